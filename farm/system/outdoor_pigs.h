#pragma once
// The outdoor pig model.

#include <array>
#include <string>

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
// Monthly values of each group, month 13 the year's sum.
using PigGroupMonths = std::array<std::array<double, 14>, 11>;

// The pig report: each group's feed offered (kg as fed), eaten (kg DM) and energy (MJ) by month and
// their sums, and per outdoor-pig block the year's pig pasture intake.
struct TPigReport {
  PigGroupMonths Feed{}, Eaten{}, Energy{};
  // Texts of the group lines: [group 1..10][1 feed, 2 eaten, 3 energy][month 1..12, 13 sum].
  std::array<std::array<std::array<std::string, 14>, 4>, 11> Lines;
  PerBlock<std::string> BlockCells;  // pig pasture intake, kg DM/ha/yr
};

// What one run of the pig model leaves, kg a year unless said.
struct TOutdoorPigResults {
  TPigHerd Herd;
  TPigStageShares Stages;
  PigGroupValues Numbers{}, DaysFactor{}, Gain{};  // head, days, kg liveweight gained
  PigGroupValues LiveweightOut{}, LiveweightIn{};  // kg liveweight leaving and entering each group
  PigGroupValues GroupArea{};                      // ha of each group's area class
  PerMonth FeedOffered, FeedEaten, FeedEnergy;     // kg as fed, kg DM, MJ
  PerNutrient Intake, Dung, Urine, Growth;         // the farm's pigs
  PerNutrient OffBlocks;                           // outdoor excreta with no block to land on
  double DungMethane = 0, EffluentMethane = 0, EntericMethane = 0;
  double FarmStocking = 0;             // pig-days / 365 per ha of the pig area
  PerBlock<double> BlockPastureEaten;  // the pigs' pasture intake of the year, kg DM/ha
  // Each outdoor-pig block's line of the budget, kg per ha of block: the feed and straw brought onto
  // it, the pigs' liveweight gain, and what leaves it for the barn (with stored straw) and the village.
  Table<double, kBlockDim, kNutrientDim> BlockFeedIn, BlockGrowth, BlockToBarn, BlockToVillage;
  double SowDMIntake = 0;              // kg DM the sows and boars eat (groups 6..10), feed and pasture
  double GrowerDMIntake = 0;           // kg DM the growing pigs eat (groups 2..4)
  TPigReport Report;
};
extern TOutdoorPigResults OutdoorPigResults;

void RunOutdoorPigModel(TFarmDataV6& Farm);
// Clears the pig model's results and totals (the run start; the model clears them itself too).
void ResetOutdoorPigResults();

TPigHerd CalcPigHerd(const TOutDoorPigNumbersV6& Pigs);
TPigStageShares SplitGrowingStages(const TOutDoorPigNumbersV6& Pigs);
// Yearly liveweight gain by group; also writes the farm's pig entries of the liveweight flows.
// Out and In, when given, receive the liveweight leaving and entering each group; for groups 5..10,
// and for groups 2..4 together, gain = out - in.
PigGroupValues CalcPigLiveweights(const TOutDoorPigNumbersV6& Pigs, const TPigHerd& Herd,
                                  PigGroupValues* Out = nullptr, PigGroupValues* In = nullptr);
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
// Adds one group's dung methane of a month on the blocks and, for the share Off of the month it
// spends off them, its effluent methane, from the Eaten kg DM of its feed.
void CalcPigDungMethane(const TOutDoorPigNumbersV6& Pigs, int Feed, double Off, double Eaten,
                        double& DungMethane, double& EffluentMethane);
double CalcPigEntericMethane(const TOutDoorPigNumbersV6& Pigs, const TPigHerd& Herd);

// Monthly values of an outdoor-pig block scaled down where the pigs' demand exceeds the supply.
void ScaleByMonthlyRatio(int BlockNo, std::array<double, 13>& Values);
// A value of an outdoor-pig block raised where the ground is bare.
double AdjustForPigGroundCover(TBlockV6& Block, double X);
double PigletsPerWeek(const TOutDoorPigNumbersV6& Pigs);

// Stores each outdoor-pig block's pig pasture intake of the year and fills the pig report texts.
void SumPigBlockResults(TOutdoorPigResults& Results);
// Tonnes of DM a sow eats in a year (0 without sows), and kg DM the growing pigs eat per kg
// liveweight gained (0 without gain).
double SowDMIntakePerSow(const TOutDoorPigNumbersV6& Pigs, const TOutdoorPigResults& Results);
double PigGrowerEfficiency(const TOutdoorPigResults& Results);

}  // namespace tarvo::farm
