/*
 * Names the stored properties of a farm once, in a macro, and declares the class whose fields come
 * from it. The macro takes another macro, PROP_, as its argument, so the class body can turn the
 * rows into fields while the source file passes the same rows to the class definition. Month
 * grids, wetland values and contract activities are stored as Text rows, and getters turn a
 * position into one parsed item. Other getters choose between paired fields by kind, or return
 * child objects. A row name is also a member name, so renaming one breaks the getters that use it.
 */
#pragma once
// The farm root class: farm-wide inputs, its blocks and its settings children.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataFarvelinFarm.h"
#include "farm/data/UdataOtherStock.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TFarmDataV6_PROPS(PROP_) \
  PROP_(Text, CaseName, 0, 0) \
  PROP_(Int32, ExpressEffluentArea, 0, 0) \
  PROP_(Double, TotalFarmArea, 0, 0) \
  PROP_(Text, AssessmentYear, 0, 0) \
  PROP_(Int32, Region, 0, 0) \
  PROP_(Int32, NearestTown, 0, 0) \
  PROP_(Int32, FarmType, 0, 0) \
  PROP_(Int32, RelProdMethod, 0, 0) \
  PROP_(Text, WetEffAreast, 0, 0) \
  PROP_(Text, WetCatchAreast, 0, 0) \
  PROP_(Text, WetConditionst, 0, 0) \
  PROP_(Text, WetConvergencest, 0, 0) \
  PROP_(Text, WetTypest, 0, 0) \
  PROP_(Text, WetAquitardst, 0, 0) \
  PROP_(Text, WetBlockRatiost, 0, 0) \
  PROP_(Text, WetoffFarmTypest, 0, 0) \
  PROP_(Bool, UpdateStockRatios, 0, 0) \
  PROP_(Int32, BlockStockRatios, 0, 0) \
  PROP_(Int32, SRSheep, 0, 0) \
  PROP_(Int32, SRBeef, 0, 0) \
  PROP_(Int32, SRDeer, 0, 0) \
  PROP_(Int32, propmale, 0, 0) \
  PROP_(Int32, WoolIn, 0, 0) \
  PROP_(Int32, VelvetIn, 0, 0) \
  PROP_(Int32, AntlerIn, 0, 0) \
  PROP_(Int32, GoatMilkYield, 0, 0) \
  PROP_(Int32, SRDairy, 0, 0) \
  PROP_(Bool, ConstantPeak, 0, 0) \
  PROP_(Int32, CowBreed, 0, 0) \
  PROP_(Int32, MilkSolids, 0, 0) \
  PROP_(Int32, OADmilk, 0, 0) \
  PROP_(Int32, LactLen, 0, 0) \
  PROP_(Int32, MilkYield, 0, 0) \
  PROP_(Int32, Fat, 0, 0) \
  PROP_(Int32, DairyWeight, 0, 0) \
  PROP_(Int32, DairyReplacement, 0, 0) \
  PROP_(Int32, DairyReplaceFate, 0, 0) \
  PROP_(Bool, Expressyearlings, 0, 0) \
  PROP_(Int32, Midcarvday, 0, 0) \
  PROP_(Int32, dryday, 0, 0) \
  PROP_(Int32, Midcarvmonth, 0, 0) \
  PROP_(Int32, drymonth, 0, 0) \
  PROP_(Int32, CalvingHerdPercent, 0, 0) \
  PROP_(Int32, Midcarvday2, 0, 0) \
  PROP_(Int32, dryday2, 0, 0) \
  PROP_(Int32, Midcarvmonth2, 0, 0) \
  PROP_(Int32, drymonth2, 0, 0) \
  PROP_(Int32, CalvingHerdPercent2, 0, 0) \
  PROP_(Int32, Midcarvday3, 0, 0) \
  PROP_(Int32, dryday3, 0, 0) \
  PROP_(Int32, Midcarvmonth3, 0, 0) \
  PROP_(Int32, drymonth3, 0, 0) \
  PROP_(Int32, CalvingHerdPercent3, 0, 0) \
  PROP_(Int32, FDEeffmethod, 0, 0) \
  PROP_(Int32, FDEpondsludge, 0, 0) \
  PROP_(Int32, FDEPondFrequency, 0, 0) \
  PROP_(Bool, FDESolidSeparation, 0, 0) \
  PROP_(Int32, FDEsoliddisposal, 0, 0) \
  PROP_(Int32, FDELiquidDisposal, 0, 0) \
  PROP_(Int32, FDESepSolidStorage, 0, 0) \
  PROP_(Int32, FDESepSolidStorageTime, 0, 0) \
  PROP_(Text, propLactationDairyst, 0, 0) \
  PROP_(Text, propLactationDairyGoatsst, 0, 0) \
  PROP_(Text, spadmongrazeoffDairy, 0, 0) \
  PROP_(Text, spadmongrazeoffSheep, 0, 0) \
  PROP_(Text, spadmongrazeoffBeef, 0, 0) \
  PROP_(Text, spadmongrazeoffDeer, 0, 0) \
  PROP_(Int32, Grazeoffprop_dairy, 0, 0) \
  PROP_(Int32, Grazeoffmonthoff_dairy, 0, 0) \
  PROP_(Int32, Grazeoffmonthreturn_dairy, 0, 0) \
  PROP_(Bool, GrazeoffAutumnHard_dairy, 0, 0) \
  PROP_(Bool, ApplyGrazeOffAll_dairy, 0, 0) \
  PROP_(Int32, Grazeoffprop_sheep, 0, 0) \
  PROP_(Int32, Grazeoffmonthoff_sheep, 0, 0) \
  PROP_(Int32, Grazeoffmonthreturn_sheep, 0, 0) \
  PROP_(Bool, GrazeoffAutumnHard_sheep, 0, 0) \
  PROP_(Bool, ApplyGrazeOffAll_sheep, 0, 0) \
  PROP_(Int32, Grazeoffprop_beef, 0, 0) \
  PROP_(Int32, Grazeoffmonthoff_beef, 0, 0) \
  PROP_(Int32, Grazeoffmonthreturn_beef, 0, 0) \
  PROP_(Bool, GrazeoffAutumnHard_beef, 0, 0) \
  PROP_(Bool, ApplyGrazeOffAll_beef, 0, 0) \
  PROP_(Int32, Grazeoffprop_deer, 0, 0) \
  PROP_(Int32, Grazeoffmonthoff_deer, 0, 0) \
  PROP_(Int32, Grazeoffmonthreturn_deer, 0, 0) \
  PROP_(Bool, GrazeoffAutumnHard_deer, 0, 0) \
  PROP_(Bool, ApplyGrazeOffAll_deer, 0, 0) \
  PROP_(Text, spadmonFeedPadDairy, 0, 0) \
  PROP_(Double, FeedPadtime_dairy, 0, 0) \
  PROP_(Int32, FeedPadprop_dairy, 0, 0) \
  PROP_(Bool, FeedPadSolidSeparation_dairy, 0, 0) \
  PROP_(Int32, FeedPadSolidDisposalMethod_dairy, 0, 0) \
  PROP_(Int32, FeedPadManureMethod_dairy, 0, 0) \
  PROP_(Int32, FeedPadSolidStorageMethod_dairy, 0, 0) \
  PROP_(Int32, FeedPadTimeStorage_dairy, 0, 0) \
  PROP_(Bool, FeedPadScrapToFDE_dairy, 0, 0) \
  PROP_(Text, spadmonInShedDairy, 0, 0) \
  PROP_(Text, spadmonInShedDairygoats, 0, 0) \
  PROP_(Int32, InShedprop_dairy, 0, 0) \
  PROP_(Int32, InShedprop_dairygoats, 0, 0) \
  PROP_(Text, spadmonStandoffDairy, 0, 0) \
  PROP_(Int32, Standoffprop_dairy, 0, 0) \
  PROP_(Int32, Standofftimeday_dairy, 0, 0) \
  PROP_(Int32, Standofftimemonth_dairy, 0, 0) \
  PROP_(Bool, Standofflined_dairy, 0, 0) \
  PROP_(Bool, StandoffScraped_dairy, 0, 0) \
  PROP_(Int32, StandoffSawdust_dairy, 0, 0) \
  PROP_(Int32, StandoffPadSurface_dairy, 0, 0) \
  PROP_(Int32, StandoffSolidStore_dairy, 0, 0) \
  PROP_(Int32, StandoffTimeStore_dairy, 0, 0) \
  PROP_(Int32, StandoffTimeUnits_dairy, 0, 0) \
  PROP_(Int32, TotalMgOdairy, 0, 0) \
  PROP_(Int32, TotalMgCldairy, 0, 0) \
  PROP_(Int32, TotalMgSO4dairy, 0, 0) \
  PROP_(Int32, TotalSaltdairy, 0, 0) \
  PROP_(Int32, TotalLimeFlourdairy, 0, 0) \
  PROP_(Int32, TotalPdairy, 0, 0) \
  PROP_(Int32, TotalNdairy, 0, 0) \
  PROP_(Int32, TotalMgOnondairy, 0, 0) \
  PROP_(Int32, TotalMgClnondairy, 0, 0) \
  PROP_(Int32, TotalMgSO4nondairy, 0, 0) \
  PROP_(Int32, TotalSaltnondairy, 0, 0) \
  PROP_(Int32, TotalLimeFlournondairy, 0, 0) \
  PROP_(Int32, TotalPnondairy, 0, 0) \
  PROP_(Int32, TotalNnondairy, 0, 0) \
  PROP_(Int32, Mgsourcedairy, 0, 0) \
  PROP_(Int32, Mgsourcenondairy, 0, 0) \
  PROP_(Int32, Mgratedairy, 0, 0) \
  PROP_(Int32, Mgratenondairy, 0, 0) \
  PROP_(Int32, Mgweekdairy, 0, 0) \
  PROP_(Int32, Mgweeknondairy, 0, 0) \
  PROP_(Int32, Naratedairy, 0, 0) \
  PROP_(Int32, Naratenondairy, 0, 0) \
  PROP_(Int32, Naweekdairy, 0, 0) \
  PROP_(Int32, Naweeknondairy, 0, 0) \
  PROP_(Int32, Caratedairy, 0, 0) \
  PROP_(Int32, Caratenondairy, 0, 0) \
  PROP_(Int32, Caweekdairy, 0, 0) \
  PROP_(Int32, Caweeknondairy, 0, 0) \
  PROP_(Int32, Mgdustratedairy, 0, 0) \
  PROP_(Int32, Mgdustratenondairy, 0, 0) \
  PROP_(Int32, Nadustratedairy, 0, 0) \
  PROP_(Int32, Nadustratenondairy, 0, 0) \
  PROP_(Int32, Cadustratedairy, 0, 0) \
  PROP_(Int32, Cadustratenondairy, 0, 0) \
  PROP_(Int32, saltblocktype_dairy1, 0, 0) \
  PROP_(Int32, saltblocktype_nondairy1, 0, 0) \
  PROP_(Int32, saltblocktype_dairy2, 0, 0) \
  PROP_(Int32, saltblocktype_nondairy2, 0, 0) \
  PROP_(Int32, saltblockrate_dairy1, 0, 0) \
  PROP_(Int32, saltblockrate_nondairy1, 0, 0) \
  PROP_(Int32, saltblockrate_dairy2, 0, 0) \
  PROP_(Int32, saltblockrate_nondairy2, 0, 0) \
  PROP_(Text, salt_dairy1Name, 0, 0) \
  PROP_(Double, salt_dairy1Wt, 0, 0) \
  PROP_(Double, salt_dairy1N, 0, 0) \
  PROP_(Double, salt_dairy1P, 0, 0) \
  PROP_(Double, salt_dairy1S, 0, 0) \
  PROP_(Double, salt_dairy1K, 0, 0) \
  PROP_(Double, salt_dairy1Ca, 0, 0) \
  PROP_(Double, salt_dairy1Mg, 0, 0) \
  PROP_(Double, salt_dairy1Na, 0, 0) \
  PROP_(Double, salt_dairy1Cl, 0, 0) \
  PROP_(Text, salt_dairy2Name, 0, 0) \
  PROP_(Double, salt_dairy2Wt, 0, 0) \
  PROP_(Double, salt_dairy2N, 0, 0) \
  PROP_(Double, salt_dairy2P, 0, 0) \
  PROP_(Double, salt_dairy2S, 0, 0) \
  PROP_(Double, salt_dairy2K, 0, 0) \
  PROP_(Double, salt_dairy2Ca, 0, 0) \
  PROP_(Double, salt_dairy2Mg, 0, 0) \
  PROP_(Double, salt_dairy2Na, 0, 0) \
  PROP_(Double, salt_dairy2Cl, 0, 0) \
  PROP_(Text, salt_nondairy1Name, 0, 0) \
  PROP_(Double, salt_nondairy1Wt, 0, 0) \
  PROP_(Double, salt_nondairy1N, 0, 0) \
  PROP_(Double, salt_nondairy1P, 0, 0) \
  PROP_(Double, salt_nondairy1S, 0, 0) \
  PROP_(Double, salt_nondairy1K, 0, 0) \
  PROP_(Double, salt_nondairy1Ca, 0, 0) \
  PROP_(Double, salt_nondairy1Mg, 0, 0) \
  PROP_(Double, salt_nondairy1Na, 0, 0) \
  PROP_(Double, salt_nondairy1Cl, 0, 0) \
  PROP_(Text, salt_nondairy2Name, 0, 0) \
  PROP_(Double, salt_nondairy2Wt, 0, 0) \
  PROP_(Double, salt_nondairy2N, 0, 0) \
  PROP_(Double, salt_nondairy2P, 0, 0) \
  PROP_(Double, salt_nondairy2S, 0, 0) \
  PROP_(Double, salt_nondairy2K, 0, 0) \
  PROP_(Double, salt_nondairy2Ca, 0, 0) \
  PROP_(Double, salt_nondairy2Mg, 0, 0) \
  PROP_(Double, salt_nondairy2Na, 0, 0) \
  PROP_(Double, salt_nondairy2Cl, 0, 0) \
  PROP_(Int32, TotalMgOdairyrep, 0, 0) \
  PROP_(Int32, TotalMgCldairyrep, 0, 0) \
  PROP_(Int32, TotalMgSO4dairyrep, 0, 0) \
  PROP_(Int32, TotalSaltdairyrep, 0, 0) \
  PROP_(Int32, TotalLimeFlourdairyrep, 0, 0) \
  PROP_(Int32, TotalPdairyrep, 0, 0) \
  PROP_(Int32, TotalNdairyrep, 0, 0) \
  PROP_(Int32, saltblocktype_dairyrep1, 0, 0) \
  PROP_(Int32, saltblocktype_dairyrep2, 0, 0) \
  PROP_(Int32, saltblockrate_dairyrep1, 0, 0) \
  PROP_(Int32, saltblockrate_dairyrep2, 0, 0) \
  PROP_(Text, salt_dairyrep1Name, 0, 0) \
  PROP_(Double, salt_dairyrep1Wt, 0, 0) \
  PROP_(Double, salt_dairyrep1N, 0, 0) \
  PROP_(Double, salt_dairyrep1P, 0, 0) \
  PROP_(Double, salt_dairyrep1S, 0, 0) \
  PROP_(Double, salt_dairyrep1K, 0, 0) \
  PROP_(Double, salt_dairyrep1Ca, 0, 0) \
  PROP_(Double, salt_dairyrep1Mg, 0, 0) \
  PROP_(Double, salt_dairyrep1Na, 0, 0) \
  PROP_(Double, salt_dairyrep1Cl, 0, 0) \
  PROP_(Text, salt_dairyrep2Name, 0, 0) \
  PROP_(Double, salt_dairyrep2Wt, 0, 0) \
  PROP_(Double, salt_dairyrep2N, 0, 0) \
  PROP_(Double, salt_dairyrep2P, 0, 0) \
  PROP_(Double, salt_dairyrep2S, 0, 0) \
  PROP_(Double, salt_dairyrep2K, 0, 0) \
  PROP_(Double, salt_dairyrep2Ca, 0, 0) \
  PROP_(Double, salt_dairyrep2Mg, 0, 0) \
  PROP_(Double, salt_dairyrep2Na, 0, 0) \
  PROP_(Double, salt_dairyrep2Cl, 0, 0) \
  PROP_(Int32, TotalMgOsheep, 0, 0) \
  PROP_(Int32, TotalMgClsheep, 0, 0) \
  PROP_(Int32, TotalMgSO4sheep, 0, 0) \
  PROP_(Int32, TotalSaltsheep, 0, 0) \
  PROP_(Int32, TotalLimeFloursheep, 0, 0) \
  PROP_(Int32, TotalPsheep, 0, 0) \
  PROP_(Int32, TotalNsheep, 0, 0) \
  PROP_(Int32, saltblocktype_sheep1, 0, 0) \
  PROP_(Int32, saltblocktype_sheep2, 0, 0) \
  PROP_(Int32, saltblockrate_sheep1, 0, 0) \
  PROP_(Int32, saltblockrate_sheep2, 0, 0) \
  PROP_(Text, salt_sheep1Name, 0, 0) \
  PROP_(Double, salt_sheep1Wt, 0, 0) \
  PROP_(Double, salt_sheep1N, 0, 0) \
  PROP_(Double, salt_sheep1P, 0, 0) \
  PROP_(Double, salt_sheep1S, 0, 0) \
  PROP_(Double, salt_sheep1K, 0, 0) \
  PROP_(Double, salt_sheep1Ca, 0, 0) \
  PROP_(Double, salt_sheep1Mg, 0, 0) \
  PROP_(Double, salt_sheep1Na, 0, 0) \
  PROP_(Double, salt_sheep1Cl, 0, 0) \
  PROP_(Text, salt_sheep2Name, 0, 0) \
  PROP_(Double, salt_sheep2Wt, 0, 0) \
  PROP_(Double, salt_sheep2N, 0, 0) \
  PROP_(Double, salt_sheep2P, 0, 0) \
  PROP_(Double, salt_sheep2S, 0, 0) \
  PROP_(Double, salt_sheep2K, 0, 0) \
  PROP_(Double, salt_sheep2Ca, 0, 0) \
  PROP_(Double, salt_sheep2Mg, 0, 0) \
  PROP_(Double, salt_sheep2Na, 0, 0) \
  PROP_(Double, salt_sheep2Cl, 0, 0) \
  PROP_(Int32, TotalMgObeef, 0, 0) \
  PROP_(Int32, TotalMgClbeef, 0, 0) \
  PROP_(Int32, TotalMgSO4beef, 0, 0) \
  PROP_(Int32, TotalSaltbeef, 0, 0) \
  PROP_(Int32, TotalLimeFlourbeef, 0, 0) \
  PROP_(Int32, TotalPbeef, 0, 0) \
  PROP_(Int32, TotalNbeef, 0, 0) \
  PROP_(Int32, saltblocktype_beef1, 0, 0) \
  PROP_(Int32, saltblocktype_beef2, 0, 0) \
  PROP_(Int32, saltblockrate_beef1, 0, 0) \
  PROP_(Int32, saltblockrate_beef2, 0, 0) \
  PROP_(Text, salt_beef1Name, 0, 0) \
  PROP_(Double, salt_beef1Wt, 0, 0) \
  PROP_(Double, salt_beef1N, 0, 0) \
  PROP_(Double, salt_beef1P, 0, 0) \
  PROP_(Double, salt_beef1S, 0, 0) \
  PROP_(Double, salt_beef1K, 0, 0) \
  PROP_(Double, salt_beef1Ca, 0, 0) \
  PROP_(Double, salt_beef1Mg, 0, 0) \
  PROP_(Double, salt_beef1Na, 0, 0) \
  PROP_(Double, salt_beef1Cl, 0, 0) \
  PROP_(Text, salt_beef2Name, 0, 0) \
  PROP_(Double, salt_beef2Wt, 0, 0) \
  PROP_(Double, salt_beef2N, 0, 0) \
  PROP_(Double, salt_beef2P, 0, 0) \
  PROP_(Double, salt_beef2S, 0, 0) \
  PROP_(Double, salt_beef2K, 0, 0) \
  PROP_(Double, salt_beef2Ca, 0, 0) \
  PROP_(Double, salt_beef2Mg, 0, 0) \
  PROP_(Double, salt_beef2Na, 0, 0) \
  PROP_(Double, salt_beef2Cl, 0, 0) \
  PROP_(Int32, TotalMgOdeer, 0, 0) \
  PROP_(Int32, TotalMgCldeer, 0, 0) \
  PROP_(Int32, TotalMgSO4deer, 0, 0) \
  PROP_(Int32, TotalSaltdeer, 0, 0) \
  PROP_(Int32, TotalLimeFlourdeer, 0, 0) \
  PROP_(Int32, TotalPdeer, 0, 0) \
  PROP_(Int32, TotalNdeer, 0, 0) \
  PROP_(Int32, saltblocktype_deer1, 0, 0) \
  PROP_(Int32, saltblocktype_deer2, 0, 0) \
  PROP_(Int32, saltblockrate_deer1, 0, 0) \
  PROP_(Int32, saltblockrate_deer2, 0, 0) \
  PROP_(Text, salt_deer1Name, 0, 0) \
  PROP_(Double, salt_deer1Wt, 0, 0) \
  PROP_(Double, salt_deer1N, 0, 0) \
  PROP_(Double, salt_deer1P, 0, 0) \
  PROP_(Double, salt_deer1S, 0, 0) \
  PROP_(Double, salt_deer1K, 0, 0) \
  PROP_(Double, salt_deer1Ca, 0, 0) \
  PROP_(Double, salt_deer1Mg, 0, 0) \
  PROP_(Double, salt_deer1Na, 0, 0) \
  PROP_(Double, salt_deer1Cl, 0, 0) \
  PROP_(Text, salt_deer2Name, 0, 0) \
  PROP_(Double, salt_deer2Wt, 0, 0) \
  PROP_(Double, salt_deer2N, 0, 0) \
  PROP_(Double, salt_deer2P, 0, 0) \
  PROP_(Double, salt_deer2S, 0, 0) \
  PROP_(Double, salt_deer2K, 0, 0) \
  PROP_(Double, salt_deer2Ca, 0, 0) \
  PROP_(Double, salt_deer2Mg, 0, 0) \
  PROP_(Double, salt_deer2Na, 0, 0) \
  PROP_(Double, salt_deer2Cl, 0, 0) \
  PROP_(Int32, TotalMgOdairygoat, 0, 0) \
  PROP_(Int32, TotalMgCldairygoat, 0, 0) \
  PROP_(Int32, TotalMgSO4dairygoat, 0, 0) \
  PROP_(Int32, TotalSaltdairygoat, 0, 0) \
  PROP_(Int32, TotalLimeFlourdairygoat, 0, 0) \
  PROP_(Int32, TotalPdairygoat, 0, 0) \
  PROP_(Int32, TotalNdairygoat, 0, 0) \
  PROP_(Int32, saltblocktype_dairygoat1, 0, 0) \
  PROP_(Int32, saltblocktype_dairygoat2, 0, 0) \
  PROP_(Int32, saltblockrate_dairygoat1, 0, 0) \
  PROP_(Int32, saltblockrate_dairygoat2, 0, 0) \
  PROP_(Text, salt_dairygoat1Name, 0, 0) \
  PROP_(Double, salt_dairygoat1Wt, 0, 0) \
  PROP_(Double, salt_dairygoat1N, 0, 0) \
  PROP_(Double, salt_dairygoat1P, 0, 0) \
  PROP_(Double, salt_dairygoat1S, 0, 0) \
  PROP_(Double, salt_dairygoat1K, 0, 0) \
  PROP_(Double, salt_dairygoat1Ca, 0, 0) \
  PROP_(Double, salt_dairygoat1Mg, 0, 0) \
  PROP_(Double, salt_dairygoat1Na, 0, 0) \
  PROP_(Double, salt_dairygoat1Cl, 0, 0) \
  PROP_(Text, salt_dairygoat2Name, 0, 0) \
  PROP_(Double, salt_dairygoat2Wt, 0, 0) \
  PROP_(Double, salt_dairygoat2N, 0, 0) \
  PROP_(Double, salt_dairygoat2P, 0, 0) \
  PROP_(Double, salt_dairygoat2S, 0, 0) \
  PROP_(Double, salt_dairygoat2K, 0, 0) \
  PROP_(Double, salt_dairygoat2Ca, 0, 0) \
  PROP_(Double, salt_dairygoat2Mg, 0, 0) \
  PROP_(Double, salt_dairygoat2Na, 0, 0) \
  PROP_(Double, salt_dairygoat2Cl, 0, 0) \
  PROP_(Int32, TotalMgOother, 0, 0) \
  PROP_(Int32, TotalMgClother, 0, 0) \
  PROP_(Int32, TotalMgSO4other, 0, 0) \
  PROP_(Int32, TotalSaltother, 0, 0) \
  PROP_(Int32, TotalLimeFlourother, 0, 0) \
  PROP_(Int32, TotalPother, 0, 0) \
  PROP_(Int32, TotalNother, 0, 0) \
  PROP_(Int32, saltblocktype_other1, 0, 0) \
  PROP_(Int32, saltblocktype_other2, 0, 0) \
  PROP_(Int32, saltblockrate_other1, 0, 0) \
  PROP_(Int32, saltblockrate_other2, 0, 0) \
  PROP_(Text, salt_other1Name, 0, 0) \
  PROP_(Double, salt_other1Wt, 0, 0) \
  PROP_(Double, salt_other1N, 0, 0) \
  PROP_(Double, salt_other1P, 0, 0) \
  PROP_(Double, salt_other1S, 0, 0) \
  PROP_(Double, salt_other1K, 0, 0) \
  PROP_(Double, salt_other1Ca, 0, 0) \
  PROP_(Double, salt_other1Mg, 0, 0) \
  PROP_(Double, salt_other1Na, 0, 0) \
  PROP_(Double, salt_other1Cl, 0, 0) \
  PROP_(Text, salt_other2Name, 0, 0) \
  PROP_(Double, salt_other2Wt, 0, 0) \
  PROP_(Double, salt_other2N, 0, 0) \
  PROP_(Double, salt_other2P, 0, 0) \
  PROP_(Double, salt_other2S, 0, 0) \
  PROP_(Double, salt_other2K, 0, 0) \
  PROP_(Double, salt_other2Ca, 0, 0) \
  PROP_(Double, salt_other2Mg, 0, 0) \
  PROP_(Double, salt_other2Na, 0, 0) \
  PROP_(Double, salt_other2Cl, 0, 0) \
  PROP_(Int32, petrol, 0, 0) \
  PROP_(Int32, diesel, 0, 0) \
  PROP_(Int32, Aviation, 0, 0) \
  PROP_(Int32, FuelOnFarmSup, 0, 0) \
  PROP_(Int32, FuelOnFarmN, 0, 0) \
  PROP_(Int32, FuelOnFarmFert, 0, 0) \
  PROP_(Int32, FuelOnFarmLime, 0, 0) \
  PROP_(Int32, FuelOnFarmOrg, 0, 0) \
  PROP_(Int32, FuelOnFarmAnimals, 0, 0) \
  PROP_(Int32, FuelOtherTransport1, 0, 0) \
  PROP_(Int32, FuelOtherTransport2, 0, 0) \
  PROP_(Int32, FuelOtherTransport3, 0, 0) \
  PROP_(Int32, FuelOtherTransport4, 0, 0) \
  PROP_(Int32, FertAppFlatN, 0, 0) \
  PROP_(Int32, FertAppFlatFert, 0, 0) \
  PROP_(Int32, FertAppFlatLime, 0, 0) \
  PROP_(Int32, FertAppRollN, 0, 0) \
  PROP_(Int32, FertAppRollFert, 0, 0) \
  PROP_(Int32, FertAppRollLime, 0, 0) \
  PROP_(Int32, FertAppEasyN, 0, 0) \
  PROP_(Int32, FertAppEasyFert, 0, 0) \
  PROP_(Int32, FertAppEasyLime, 0, 0) \
  PROP_(Int32, FertAppHillN, 0, 0) \
  PROP_(Int32, FertAppHillFert, 0, 0) \
  PROP_(Int32, FertAppHillLime, 0, 0) \
  PROP_(Int32, DistFert, 0, 0) \
  PROP_(Int32, DistLime, 0, 0) \
  PROP_(Int32, Distorg, 0, 0) \
  PROP_(Int32, DistSilage, 0, 0) \
  PROP_(Int32, DistOtherSupp, 0, 0) \
  PROP_(Int32, DistAnStore, 0, 0) \
  PROP_(Int32, DistAnWorks, 0, 0) \
  PROP_(Int32, DistAnBrought, 0, 0) \
  PROP_(Int32, DistRep, 0, 0) \
  PROP_(Int32, DistWinOff, 0, 0) \
  PROP_(Int32, unitelectricity, 0, 0) \
  PROP_(Int32, electricity, 0, 0) \
  PROP_(Text, SAdvContracting, 0, 0) \
  PROP_(Text, SFuelContracting, 0, 0) \
  PROP_(Text, SAdvContractingCrop, 0, 0) \
  PROP_(Text, SFuelContractingCrop, 0, 0) \
  PROP_(Text, SUserContractActivity, 0, 0) \
  PROP_(Text, SUserContractFuel, 0, 0) \
  PROP_(Text, SUserContractArea, 0, 0) \
  PROP_(Text, sanimalfedDairy, 0, 0) \
  PROP_(Text, sanimalfedDairyRep, 0, 0) \
  PROP_(Text, sanimalfedSheep, 0, 0) \
  PROP_(Text, sanimalfedBeef, 0, 0) \
  PROP_(Text, sanimalfedDeer, 0, 0) \
  PROP_(Text, sanimalfedDairygoats, 0, 0) \
  PROP_(Text, sanimalfedother, 0, 0) \
  PROP_(Text, sanimalfedsuppinDairy, 0, 0) \
  PROP_(Text, sanimalfedsuppinDairyRep, 0, 0) \
  PROP_(Text, sanimalfedsuppinSheep, 0, 0) \
  PROP_(Text, sanimalfedsuppinBeef, 0, 0) \
  PROP_(Text, sanimalfedsuppinDeer, 0, 0) \
  PROP_(Text, sanimalfedsuppinDairyGoats, 0, 0) \
  PROP_(Text, sanimalfedsuppinother, 0, 0) \
  PROP_(Int32, AcidAlkali, 0, 0) \
  PROP_(Int32, AnRemedies, 0, 0) \
  PROP_(Int32, OtherChem, 0, 0) \
  PROP_(Int32, RaceAggre, 0, 0) \
  PROP_(Int32, SeedWeight, 0, 0) \
  PROP_(Int32, StorageLoss1, 0, 0) \
  PROP_(Int32, StorageLoss2, 0, 0) \
  PROP_(Int32, StorageLoss3, 0, 0) \
  PROP_(Int32, StorageLoss4, 0, 0) \
  PROP_(Int32, UtilInPaddock1, 0, 0) \
  PROP_(Int32, UtilInPaddock2, 0, 0) \
  PROP_(Int32, UtilInPaddock3, 0, 0) \
  PROP_(Int32, UtilInPaddock4, 0, 0) \
  PROP_(Int32, UtilInBin1, 0, 0) \
  PROP_(Int32, UtilInBin2, 0, 0) \
  PROP_(Int32, UtilInBin3, 0, 0) \
  PROP_(Int32, UtilInBin4, 0, 0) \
  PROP_(Int32, PigNumber1, 0, 0) \
  PROP_(Int32, PigNumber2, 0, 0) \
  PROP_(Int32, PigNumber3, 0, 0) \
  PROP_(Int32, PigNumber4, 0, 0) \
  PROP_(Int32, PigNumber5, 0, 0) \
  PROP_(Int32, PigNumber6, 0, 0) \
  PROP_(Int32, PigNumber7, 0, 0) \
  PROP_(Bool, PigImportLiquid, 0, 0) \
  PROP_(Bool, PigSeparation, 0, 0) \
  PROP_(Bool, PigPond, 0, 0) \
  PROP_(Int32, PigTreatMethod, 0, 0) \
  PROP_(Text, ImpDairyFile, 0, 0) \
  PROP_(Bool, DairyImportLiquid, 0, 0) \
  PROP_(Bool, DairyImportSolid, 0, 0) \
  PROP_(Text, ImportDairySolidst, 0, 0) \
  PROP_(Text, ImportDairyLiqst, 0, 0) \
  PROP_(Text, ImportDairyLiqNst, 0, 0) \
  PROP_(Bool, RSClearWPDairy, 0, 0)

// clang-format on

namespace tarvo::farm {

// A two-row month grid: [row 0..1][month 0..11].
using MonthGrid = std::array<std::array<double, 12>, 2>;

class TFarmDataV6;

// Root of the farm data tree: one object per farm.
class TFarmDataV6 : public TFarmV6 {
  // The class name here, the base in the class head and the arguments of TARVO_DEFINE_CLASS in the
  // source file have to agree, so a change of name or base touches all of them.
  TARVO_CLASS(TFarmDataV6)
 public:
  // Passes the owner on and sets nothing itself. The new-farm values come from SetDefaults, which
  // has to be called on the finished object: a virtual call made while TFarmV6 is being
  // constructed would not reach the override of this class. The explicit keyword keeps a component
  // pointer from turning silently into a farm.
  explicit TFarmDataV6(platform::TComponent* owner) : TFarmV6(owner) {}

  // Members come from the property rows, which is why a name such as WetTypest has no declaration
  // of its own in the class. Several Text rows hold whole lists: assigning to such a field
  // replaces the entire list, and one item too many or too few makes all its positions read as 0,
  // not just the last.
  TARVO_FIELDS(TFarmDataV6_PROPS)

  // New-farm defaults: a few farm values and one pastoral block "Block 1" with its block defaults.
  void SetDefaults() override;

  // Single children, created on first use.
  TCapitalInputsV6* GetCapitalInputs();
  // The pointer refers to the child in the farm's own tree and not to a copy, so writing through
  // it changes the farm.
  TDCDV6* GetDCD();
  // Not const, since the first call may add the child; code that holds a const farm cannot use
  // these accessors.
  TGHGEmissionFactorsV6* GetGHGEmissionFactors();
  TleftOverV6* GetleftOver();
  // Searches by the type TPastleftOverV6, whereas GetleftOver searches by TleftOverV6; the type
  // argument alone decides which child is meant.
  TPastleftOverV6* GetPastleftOver();
  // Even a call made just to read a setting adds the child to a farm that has none, and it then
  // stays part of the data tree.
  TReportSettingsV6* GetReportSettings();
  TScenarioSettingsV6* GetScenarioSettings();
  TOtherStockV6* GetOtherStock();
  TFarmSuppV6* GetFarmSupp();
  // A stock reconciliation made here starts with CalvesMilkPowder set.
  TStockReconV6* GetStockRecon();
  // The wintering pad of an animal class, appended with that class when there is none.
  TWinterPadV6* GetWinterPad(int32_t animalClass);

  // Appends a reset block named by NewBlockName; its type and values stay 0.
  TBlockV6* AddBlock();
  // First "Block n" (n = 1, 2, ...) that no block carries, letter case ignored.
  std::string NewBlockName() const;

  // Dairy (kind 1) or non-dairy (any other kind) mineral supplement values.
  int32_t GetCaDustRate(int32_t kind) const;
  // Kind 1 reads Caratedairy; 0, 2 and every other number read Caratenondairy, so a mistaken kind
  // raises no error but gives the non-dairy figure.
  int32_t GetCaRate(int32_t kind) const;
  int32_t GetCaWeek(int32_t kind) const;
  // Reads TotalMgOdairy or TotalMgOnondairy. The fields of single classes, such as TotalMgOsheep
  // or TotalMgObeef, are separate properties that no kind leads to; code that needs them has to
  // use the fields themselves.
  int32_t GetTotalMgO(int32_t kind) const;
  // The magnesium compounds are kept apart: MgO, MgSO4 and MgCl each have a getter, and none of
  // these adds the figures together.
  int32_t GetTotalMgSO4(int32_t kind) const;
  int32_t GetTotalMgCl(int32_t kind) const;
  // Independent of the mineral blocks: this reads TotalSaltdairy or TotalSaltnondairy, while block
  // types and rates are stored in fields of their own with the getters further down.
  int32_t GetTotalSalt(int32_t kind) const;
  // The property list also has TotalLimeFlourdairyrep, which is a separate figure; kind 1 returns
  // TotalLimeFlourdairy and does not include it.
  int32_t GetTotalLimeFlour(int32_t kind) const;
  int32_t GetTotalP(int32_t kind) const;
  // With kind 2 the result is TotalNnondairy, which is stored and not derived: changing
  // TotalNsheep or TotalNbeef does not change what is returned here.
  int32_t GetTotalN(int32_t kind) const;
  // Reads the Mgdustrate fields, not the Mgrate fields of GetMgRate; the two are stored separately
  // and neither getter computes one from the other.
  int32_t GetMgDustRate(int32_t kind) const;
  int32_t GetMgRate(int32_t kind) const;
  int32_t GetMgWeek(int32_t kind) const;
  int32_t GetNaDustRate(int32_t kind) const;
  // Follows the same rule as GetMgRate and GetCaRate, so one kind value serves all three minerals:
  // kind 1 gives Mgratedairy, Naratedairy and Caratedairy.
  int32_t GetNaRate(int32_t kind) const;
  int32_t GetNaWeek(int32_t kind) const;
  // Exists for magnesium alone; the property list has no matching source field for Na or Ca.
  int32_t GetMgSource(int32_t kind) const;
  // Block number 1 gives the first mineral block, any other number the second.
  int32_t GetSaltBlockType(int32_t kind, int32_t blockNumber) const;
  // The block number is tested before the kind. Kind 1 with number 2 gives saltblockrate_dairy2,
  // and so does kind 1 with 0 or 7; kind 2 with number 1 gives saltblockrate_nondairy1. Pass the
  // same two arguments to GetSaltBlockType, or the rate is paired with the type of another block.
  int32_t GetSaltBlockRate(int32_t kind, int32_t blockNumber) const;

  // Comma-list elements (positions from 1 unless stated); a list of the wrong count reads as 0.
  // Two rows of 12 months: grid[row - 1][month - 1]; all 0.0 unless the list holds exactly 24 numbers.
  static void ReadMonthGrid(const std::string& list, MonthGrid& grid);
  // Classes 1, 3, 4 and 5 (dairy, sheep, beef, deer) each have a list. Row is 1 or 2 and month 1
  // to 12, and anything outside gives 0.0. For class 3, row 2, month 1 the value is item 12,
  // counted from 0, of spadmongrazeoffSheep.
  double GetGrazeOffValue(int32_t animalClass, int32_t row, int32_t month) const;
  // Dairy (1) alone has this grid. Sheep or beef read as 0.0, just as a dairy cell holding zero
  // does, so the result does not tell the two cases apart.
  double GetFeedPadValue(int32_t animalClass, int32_t row, int32_t month) const;
  // Takes classes 1 and 6. Dairy goats have an in-shed list but no graze-off list, so a class that
  // gives values here may give nothing but zeros from GetGrazeOffValue.
  double GetInShedValue(int32_t animalClass, int32_t row, int32_t month) const;
  // Goes back to the text of spadmonStandoffDairy for each single cell. To walk a whole grid, one
  // ReadMonthGrid call on the list fills all 24 cells; its array is indexed from 0, while row and
  // month count from 1 here.
  double GetStandoffValue(int32_t animalClass, int32_t row, int32_t month) const;
  // Month 7 reads item 6 of the 12 in propLactationDairyst. A single row has no neighbouring row
  // for a wrong month to land in, so the month goes on to the list reader without a check of its
  // own.
  int32_t GetLactationPropDairy(int32_t month) const;
  // Has a list of its own: when the goat list does not hold 12 items the result is 0, with no
  // fallback to the dairy figures.
  int32_t GetLactationPropGoats(int32_t month) const;
  // Read as a floating-point number, so this list may hold fractions, in contrast to
  // WetCatchAreast, which is read as integers.
  double GetWetEffArea(int32_t wetland) const;
  // Wetland n is item n - 1 in each of the single-row wetland lists, so one number picks matching
  // entries: wetland 3 is item 2 here and in WetTypest.
  int32_t GetWetCatchArea(int32_t wetland) const;
  // The lists are judged one by one: a WetConvergencest of 11 items reads as 0 for all wetlands,
  // while the other wetland values still come through.
  int32_t GetWetConvergence(int32_t wetland) const;
  // A result of 0 may be the stored type or may mean that the list does not hold 12 items; the
  // number alone does not show which.
  int32_t GetWetType(int32_t wetland) const;
  int32_t GetWetAquitard(int32_t wetland) const;
  int32_t GetWetCondition(int32_t wetland) const;
  // Block slot 0..30 (0 off the farm), wetland 1..12.
  int32_t GetWetBlockRatio(int32_t slot, int32_t wetland) const;
  // Indexed by wetland alone, so its list has 12 items, unlike that of GetWetBlockRatio, which has
  // a row of 12 for each of 31 slots.
  int32_t GetWetOffFarmType(int32_t wetland) const;
  // Activities 1 to 23 are items 0 to 22. The crop getters use lists of 10 with a numbering of
  // their own, so an activity number must not be carried over from one group to the other.
  int32_t GetAdvContracting(int32_t activity) const;
  // Uses the same count constant as GetAdvContracting, so a change to the number of activities
  // applies to both lists, and farms stored with the old count would read as 0.
  int32_t GetFuelContracting(int32_t activity) const;
  int32_t GetAdvContractingCrop(int32_t activity) const;
  // SFuelContractingCrop needs an item for each of its 10 activities, also for those without a
  // figure: leaving one out changes the count, and then the other nine are lost to the reader as
  // well.
  int32_t GetFuelContractingCrop(int32_t activity) const;
  // A single blank, not an empty text, when the list does not hold 10 names.
  std::string GetUserContractActivity(int32_t activity) const;
  // Activity n here belongs to name n of GetUserContractActivity. Name, fuel and area are stored
  // in three separate lists, so moving or removing an activity has to be done at the same position
  // in each of them, keeping 10 items.
  int32_t GetUserContractFuel(int32_t activity) const;
  // Read as an integer; a list of the wrong count gives 0 here, whereas the name getter answers
  // with a blank, so test the name and the numbers differently.
  int32_t GetUserContractArea(int32_t activity) const;
  // Nutrients 1 to 8 are items 0 to 7 of ImportDairySolidst. Nothing in the list names the
  // nutrients, so whoever writes it has to use the order that the readers expect.
  double GetImportDairySolid(int32_t nutrient) const;
  double GetImportDairyLiq(int32_t nutrient) const;
  // Goes by month and not by nutrient: ImportDairyLiqNst has to hold 12 items, where
  // ImportDairyLiqst holds 8. A nutrient number passed here by mistake would still pick a month's
  // value.
  double GetImportDairyLiqN(int32_t month) const;
};

}  // namespace tarvo::farm
