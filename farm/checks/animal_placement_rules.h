#pragma once
// Validation of where the farm's animals spend their time month by month (feed pad, milking shed,
// stand-off or loafing pad, grazed off, wintering pad) and of the calving and drying-off dates of
// up to three dairy herds. Each rule clears the message, fills it on the first failure (the
// calving lactation tests: the last) and returns true when it is empty.
#include <string>

#include "farm/data/UdataFarm.h"

namespace tarvo::farm {

// Grid row 0: percent of the animals in months 1..12; row 1: hours per day (days per month on a
// stand-off pad whose TimeUnit is 2). Kind 1 tests only the percentages, Kind 2 also demands a
// percentage wherever a time is entered and tests the time limits, Kind 3 or more tests nothing.
bool CheckMonthlyPlacement(bool IsFeedPad, bool IsStandOff, int Kind, int TimeUnit, const MonthGrid& Grid,
                           std::string& Msg);
bool CheckFeedPadInputs(int ManureMethod, int SolidsManagement, int SolidsStorage, double MonthsStored,
                        bool SolidSeparation, bool ScrapToFDE, const MonthGrid& Grid, std::string& Msg);
// AnimalKind 1 = cows, otherwise dairy goats.
bool CheckMilkingShedFeeding(int AnimalKind, const MonthGrid& Grid, std::string& Msg);
bool CheckGrazedOffProportion(int AnimalGroup, const MonthGrid& Grid, std::string& Msg);
bool CheckStandOffPad(int ScrapedLayerMethod, int PadSurface, int SolidsStorage, int MonthsStored,
                      int TimeUnit, const MonthGrid& Grid, std::string& Msg);
bool CheckCalvingDates(int Day1, int Day2, int Day3, int Month1, int Month2, int Month3, int DryDay1,
                       int DryDay2, int DryDay3, int DryMonth1, int DryMonth2, int DryMonth3, int Percent1,
                       int Percent2, int Percent3, bool UsesStockRecon, std::string& Msg);

}  // namespace tarvo::farm
