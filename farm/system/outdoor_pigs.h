#pragma once
// The outdoor pig model.

#include <array>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

// Nutrients the outdoor pig model brings onto the farm in feed and straw, kg.
extern PerNutrient OutdoorPigNutrientTotals;

// The breeding and growing herd of a year.
struct TPigHerd {
  double Gestating = 0, Lactating = 0, DrySows = 0, DevelopingGilts = 0, GiltDays = 0, PigletsPerYear = 0,
         BoarsReplaced = 0, ReplacementBoarsPresent = 0, WeanersPerYear = 0;
  double EntryAge = 0, WeanerDays = 0, GrowerDays = 0, FinisherDays = 0;
};
struct TPigStageShares {
  double Weaner = 0, Grower = 0, Finisher = 0;
};
using PigGroupValues = std::array<double, 11>;  // groups 1..10

// What one run of the pig model leaves, kg a year unless said.
struct TOutdoorPigResults {
  TPigHerd Herd;
  TPigStageShares Stages;
  PigGroupValues Numbers{}, DaysFactor{}, Gain{};  // head, days, kg liveweight gained
  PigGroupValues GroupArea{};                      // ha of each group's area class
  PerMonth FeedOffered, FeedEaten, FeedEnergy;     // kg as fed, kg DM, MJ
  PerNutrient Intake, Dung, Urine, Growth;         // the farm's pigs
  PerNutrient OffBlocks;                           // outdoor excreta with no block to land on
  double DungMethane = 0, EffluentMethane = 0, EntericMethane = 0;
  double FarmStocking = 0;  // pig-days / 365 per ha of the pig area
};
extern TOutdoorPigResults OutdoorPigResults;

void RunOutdoorPigModel(TFarmDataV6& Farm);

TPigHerd CalcPigHerd(const TOutDoorPigNumbersV6& Pigs);
TPigStageShares SplitGrowingStages(const TOutDoorPigNumbersV6& Pigs);
// Yearly liveweight gain by group; also writes the farm's pig entries of the liveweight flows.
PigGroupValues CalcPigLiveweights(const TOutDoorPigNumbersV6& Pigs, const TPigHerd& Herd);
// Share of month m that group g spends off the blocks (time off and village).
double CalcPigGroupMonthsOn(const TOutDoorPigNumbersV6& Pigs, int Group, int Month);
// Waste and bird losses (fractions) of a feeding method 1..7, pelleted or meal.
void CalcPigFeedLosses(int Method, bool Pelleted, bool NoBirdLoss, double& Waste, double& Birds);

// Dung, urine and growth of one group in a month, per nutrient, from its eaten dry matter E, its
// pasture nutrients and yearly gain.
struct TPigExcreta {
  PerNutrient Intake, Dung, Urine, Growth;
};
TPigExcreta CalcPigGroupExcreta(const TOutDoorPigNumbersV6& Pigs, int Feed, double Eaten,
                                const PerNutrient& Pasture, double DailyGain, int Days);
double CalcPigEntericMethane(const TOutDoorPigNumbersV6& Pigs, const TPigHerd& Herd);

// Monthly values of an outdoor-pig block scaled down where the pigs' demand exceeds the supply.
void ScaleByMonthlyRatio(int BlockNo, std::array<double, 13>& Values);
// A value of an outdoor-pig block raised where the ground is bare.
double AdjustForPigGroundCover(TBlockV6& Block, double X);
double PigletsPerWeek(const TOutDoorPigNumbersV6& Pigs);

}  // namespace tarvo::farm
