#pragma once
// Supplement feeding: dry matter and energy of each supplement by destination, animal type, block and
// month (the first supplement pass). The item set-up, the eaten fractions and the paddock spreading
// weights are shared with the nutrient partition, so that both passes send an item down one road.

#include <vector>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

void CalcImportedSupplement(TFarmSuppItemV6& Item, TleftOverV6& PadLeftovers,
                            TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                            bool GoatsPresent, const PerBlock<bool>& Carries, double& ItemME,
                            double& ForageME, PerType<double>& FedDM, PerType<double>& FedDigestDM);
void CalcStoredSupplement(TSupStoredV6& Item, TleftOverV6& PadLeftovers, TPastleftOverV6& PastureLeftovers,
                          const BlockByType<double>& Shares, bool GoatsPresent, const PerBlock<bool>& Carries,
                          PerType<double>& FedDM, PerType<double>& FedDigestDM);
void CalcBlockRemovedSupplement(TBlockSuppRemovedV6& Item, TleftOverV6& PadLeftovers,
                                TPastleftOverV6& PastureLeftovers, const BlockByType<double>& Shares,
                                bool GoatsPresent, const PerBlock<bool>& Carries, bool NoStorageLoss,
                                int SourcePastureType, int SourceBlock, int ItemIndex, PerType<double>& FedDM,
                                PerType<double>& FedDigestDM);

// Fractions of fed supplement that animals eat. Outputs a call does not set keep the caller's values.
// A class outside its wastage table is read as not entered (the general type's default class); a
// default class above the last row of its table takes the last row, so feeding-out condition 3 in
// bins takes the structure row 2 "Poor"; a general type outside 1..5 counts as 5 "Other".
void GetSupplementUtilisation(int GeneralType, int PadLeftoverRate, int PastureLeftoverRate, int Destination,
                              int Utilisation, bool Fixed, double& GoatPasture, double& GoatPad,
                              double& Paddock, double& Structure);

// One month item on a block among the animal types that are there in each month.
void SplitSupplementByAnimalClass(const TSupplementMonthV6& Month, int Block,
                                  const BlockByType<double>& Shares, TypeByMonth<double>& Split,
                                  double& SplitTotal, double& MonthTotal);

// ---------------------------------------------------------------------------------------------
// What both passes need of one item.

enum class SupplementKind { Imported, Stored, Removed };

inline constexpr int kSupplementDairyGoats = 6;
inline constexpr int kMaxRemovedSupplementItems = 16;  // per block

struct SupplementItemSetup {
  SupplementKind Kind = SupplementKind::Imported;
  bool Feeds = false;                                // the item has DM and a road the tables can hold
  double DMBeforeLoss = 0.0, DM = 0.0, Fresh = 0.0;  // kg; DM after storage loss
  double StorageLoss = 0.0;                          // fraction of DM
  double ME = 0.0, METotal = 0.0;                    // MJ/kg DM, MJ
  double Digestibility = 0.0;                        // %
  int GeneralType = 1;                               // for utilisation, 1..5
  int Destination = 0;
  int AnimalType = 0;  // 0: the item names no animal type
  int BlockCategory = 0;
  int SourceBlock = 0;  // removed items
  bool MonSupForBlock = false;
  std::vector<const TSupplementMonthV6*> Months;
  const TBlockAppliedV6* Applied = nullptr;
  bool SilageStack = false, StackContained = false;
  double Structure = 0.0;  // S of the item's own type and destination
  double Paddock = 0.0;    // the item's paddock fraction (b)
  double GoatPad = 0.0, GoatPasture = 0.0;
  // Paddock fraction of an animal type: the goats' own where the item is spread over types.
  double PaddockOf(int type) const { return type == kSupplementDairyGoats ? GoatPasture : Paddock; }
  // S, or the goats' pad fraction for goats on the wintering pad.
  double StructureFraction() const;
  // P of the item's own type, or the goats' pasture fraction for goats in paddocks.
  double PaddockFraction() const;
};

SupplementItemSetup SetupImportedSupplement(TFarmSuppItemV6& Item, const TleftOverV6& PadLeftovers,
                                            const TPastleftOverV6& PastureLeftovers);
SupplementItemSetup SetupStoredSupplement(TSupStoredV6& Item, const TleftOverV6& PadLeftovers,
                                          const TPastleftOverV6& PastureLeftovers);
// DMBeforeLoss below 0: estimated from the item's calculation item.
SupplementItemSetup SetupRemovedSupplement(TBlockSuppRemovedV6& Item, const TleftOverV6& PadLeftovers,
                                           const TPastleftOverV6& PastureLeftovers, bool NoStorageLoss,
                                           int SourcePastureType, int SourceBlock, double DMBeforeLoss);

// The paddock road of an item without month items: fractions of the item by block, type and month.
enum class PaddockRoad { None, ByAnimalType, ByBlockArea, ByBlockMonth };
struct PaddockShare {
  int Block = 0, Type = 0, Month = 0;  // Month 0 on the annual roads
  double Fraction = 0.0;               // of the item's DM
};
struct PaddockSpread {
  PaddockRoad Road = PaddockRoad::None;
  std::vector<int> Candidates;  // blocks of the block roads
  double CandidateArea = 0.0;   // A of the block-area road, ha
  std::vector<PaddockShare> Entries;
};
// PresentOnly: on the animal-type road count and spread only the pastoral blocks on which the type
// is present in some month (removed items in the first pass).
PaddockSpread SpreadPaddockSupplement(const SupplementItemSetup& Item, const BlockByType<double>& Shares,
                                      const PerBlock<bool>& Carries, bool PresentOnly);

// W_t of the per-type form: area of all blocks weighted by the type's share (ha).
double TypeShareArea(int Type, const BlockByType<double>& Shares);

}  // namespace tarvo::farm
