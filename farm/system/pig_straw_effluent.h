#pragma once
// Straw bedding of an outdoor pig herd, and the routing of straw, barn and village effluent.

#include "farm/data/UdataStockreconcil.h"
#include "farm/data/model_state.h"

namespace tarvo::farm {

inline constexpr int kPigGroups = 10;
inline constexpr int kPigAnimalType = 7;

// The herd numbers the straw calculations read (from the herd and liveweight accounting).
struct TPigStrawHerd {
  double GrowingHerd = 0.0;  // growing-herd number of the liveweight accounting
  double WeanerShare = 0.0, GrowerShare = 0.0, FinisherShare = 0.0;
  double DrySows = 0.0, BoarsReplaced = 0.0, Gestating = 0.0, Lactating = 0.0, DevelopingGilts = 0.0,
         PigletsPerWeek = 0.0;
};

struct TPigStraw {
  Table<double, kPigGroups + 1> ByGroup;                         // straw dry matter, kg
  Table<double, kPigGroups + 1, kNutrientDim> NutrientsByGroup;  // kg
  PerNutrient Nutrients;                                         // farm totals, kg
  double BarnDryMatter = 0.0;
  PerNutrient BarnNutrients;
};

// Excreta of pigs off the blocks, by the stream that collects them, kg per nutrient.
struct TPigInsideExcreta {
  PerNutrient Barn, Village;
};

// Where the pig straw, barn and village nutrients end up, kg per nutrient.
struct TPigEffluentResults {
  PerNutrient StrawSolidsSpread, StrawExported, Liquid, LiquidExported, Discharged, SludgeSpread,
      SludgeExported;
  Table<double, kMonthDim> ExportedNByMonth;
};

extern TPigStraw PigStraw;
extern TPigInsideExcreta PigInsideExcreta;
extern TPigEffluentResults PigEffluentResults;

// Percent-months off the blocks over the year of time-off list k (1..5).
double PigTimeOffTotal(const TOutDoorPigNumbersV6& Pigs, int list);
void CalcPigStraw(const TOutDoorPigNumbersV6& Pigs, const TPigStrawHerd& Herd, TPigStraw& Straw);
void CalcPigBarnStraw(const TOutDoorPigNumbersV6& Pigs, const TPigStrawHerd& Herd, TPigStraw& Straw);
void StrawOptionShares(const TOutDoorPigNumbersV6& Pigs, double& Option1, double& Option2);
double StoredStrawShare(const TOutDoorPigNumbersV6& Pigs);
void RouteVillageEffluent(const TOutDoorPigNumbersV6& Pigs, const PerNutrient& Village,
                          TPigEffluentResults& Results);
// Routes straw, barn and village nutrients and adds them to the farm destination tables.
void RoutePigStrawAndBarn(const TOutDoorPigNumbersV6& Pigs, const TPigStraw& Straw,
                          const TPigInsideExcreta& Inside, TPigEffluentResults& Results);

}  // namespace tarvo::farm
