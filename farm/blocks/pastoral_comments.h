#pragma once
// The advisory comment of a pastoral or outdoor-pig block: fixed sentences, joined by CR LF pairs,
// chosen by thresholds on the block's budget terms, soil tests, N concentration in drainage, P loss
// terms, effluent and maintenance amounts. Runs after the maintenance solver and appends to the
// block's comment, which the final pass cleared.
#include <string>

#include "farm/data/UdataBlock.h"

namespace tarvo::farm {

// Olsen P above which pasture production is near its maximum, by soil group 1..7; 0 outside.
double OlsenPTarget(int SoilGroup);

void CommentPastoralBlock(TBlockV6& Block, int Run, int Slot, double& NInDrainage, int TargetEffluent,
                          int NImmobPotential, int SoilGroup, int SoilOrder);
// Sets Text (does not append) to the effluent part of the comment.
void CommentBlockEffluentMaintenance(int Run, int Slot, int SoilOrder, std::string& Text, int TargetEffluent,
                                     int SoilGroup);
// The K caution note of the block (BlockMaintenanceKNotes) from its K maintenance text.
void CommentMaintenanceK(int Run, int Slot);

}  // namespace tarvo::farm
