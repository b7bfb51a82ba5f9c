/*
 * Declares the block, the central record that ties soil, climate, stock, irrigation and cropping
 * settings together, along with the smaller records that describe parts of it. Plain values are
 * fields generated from the property tables, while months and single records are child components
 * found by class. Getters that return a child may add it first, so even a read can change the
 * child list. GetSmapSibling relies on the change count of that list to know when its remembered
 * pointer is still good. A new block is Reset, given its BlockType and then passed through
 * SetBlockDefaults.
 */
#pragma once
// A block of the farm and its single children (soil description, water contents, pigs, lysimeter, urine).
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TBlockV6_PROPS(PROP_) \
  PROP_(Text, Name, 0, 0) \
  PROP_(Int32, versioncode, 0, 0) \
  PROP_(Int32, ReleaseYear, 0, 0) \
  PROP_(Text, VersionNumber, 0, 0) \
  PROP_(Double, Area, 0, 0) \
  PROP_(Int32, BlockType, 0, 0) \
  PROP_(Double, RelProduct, 0, 0) \
  PROP_(Int32, PastureBlockType, 0, 0) \
  PROP_(Int32, topography, 0, 0) \
  PROP_(Int32, Coast, 0, 0) \
  PROP_(Bool, PastureCultivated, 0, 0) \
  PROP_(Int32, Rain, 0, 0) \
  PROP_(Int32, PET, 0, 0) \
  PROP_(Double, MeanTemp, 0, 0) \
  PROP_(Int32, RainSeason, 0, 0) \
  PROP_(Int32, AnnualPET, 0, 0) \
  PROP_(Int32, PETseason, 0, 0) \
  PROP_(Int32, Altitude, 0, 0) \
  PROP_(Double, Latitude, 0, 0) \
  PROP_(Double, LatitudeGR, 0, 0) \
  PROP_(Double, LongitudeGR, 0, 0) \
  PROP_(Int32, DailyRainCat, 0, 0) \
  PROP_(Int32, ClimateDataSource, 0, 0) \
  PROP_(Double, VCSRain, 0, 0) \
  PROP_(Double, VCSPET, 0, 0) \
  PROP_(Double, VCSMeanTemp, 0, 0) \
  PROP_(Double, VCSRain1, 0, 0) \
  PROP_(Double, VCSRain2, 0, 0) \
  PROP_(Double, VCSRain3, 0, 0) \
  PROP_(Double, VCSRain4, 0, 0) \
  PROP_(Double, VCSRain5, 0, 0) \
  PROP_(Double, VCSRain6, 0, 0) \
  PROP_(Double, VCSRain7, 0, 0) \
  PROP_(Double, VCSRain8, 0, 0) \
  PROP_(Double, VCSRain9, 0, 0) \
  PROP_(Double, VCSRain10, 0, 0) \
  PROP_(Double, VCSRain11, 0, 0) \
  PROP_(Double, VCSRain12, 0, 0) \
  PROP_(Double, VCSTemp1, 0, 0) \
  PROP_(Double, VCSTemp2, 0, 0) \
  PROP_(Double, VCSTemp3, 0, 0) \
  PROP_(Double, VCSTemp4, 0, 0) \
  PROP_(Double, VCSTemp5, 0, 0) \
  PROP_(Double, VCSTemp6, 0, 0) \
  PROP_(Double, VCSTemp7, 0, 0) \
  PROP_(Double, VCSTemp8, 0, 0) \
  PROP_(Double, VCSTemp9, 0, 0) \
  PROP_(Double, VCSTemp10, 0, 0) \
  PROP_(Double, VCSTemp11, 0, 0) \
  PROP_(Double, VCSTemp12, 0, 0) \
  PROP_(Double, VCSPET1, 0, 0) \
  PROP_(Double, VCSPET2, 0, 0) \
  PROP_(Double, VCSPET3, 0, 0) \
  PROP_(Double, VCSPET4, 0, 0) \
  PROP_(Double, VCSPET5, 0, 0) \
  PROP_(Double, VCSPET6, 0, 0) \
  PROP_(Double, VCSPET7, 0, 0) \
  PROP_(Double, VCSPET8, 0, 0) \
  PROP_(Double, VCSPET9, 0, 0) \
  PROP_(Double, VCSPET10, 0, 0) \
  PROP_(Double, VCSPET11, 0, 0) \
  PROP_(Double, VCSPET12, 0, 0) \
  PROP_(Bool, LiquidEffluentBlock, 0, 0) \
  PROP_(Int32, effapprate, 0, 0) \
  PROP_(Bool, BlockEffWPliquid, 0, 0) \
  PROP_(Bool, EffImportDairy, 0, 0) \
  PROP_(Bool, EffImportPig, 0, 0) \
  PROP_(Bool, EffVillage, 0, 0) \
  PROP_(Bool, EffActiveManagement, 0, 0) \
  PROP_(Int32, AreaEffluent, 0, 0) \
  PROP_(Text, SMonEffApp, 0, 0) \
  PROP_(Double, DrEffectiveArea, 0, 0) \
  PROP_(Int32, DrCondition, 0, 0) \
  PROP_(Double, ripCatchArea, 0, 0) \
  PROP_(Int32, ripSurfaceDrain, 0, 0) \
  PROP_(Int32, ripRunoffPass, 0, 0) \
  PROP_(Int32, ripLengthPond, 0, 0) \
  PROP_(Int32, ripStripAge, 0, 0) \
  PROP_(Int32, ripPathLength, 0, 0) \
  PROP_(Int32, ripCondition, 0, 0) \
  PROP_(Int32, ripValleyWidth, 0, 0) \
  PROP_(Int32, ripStripLength, 0, 0) \
  PROP_(Int32, ripRunoffChannels, 0, 0) \
  PROP_(Int32, ripDryChannels, 0, 0) \
  PROP_(Int32, RipEntry, 0, 0) \
  PROP_(Bool, Ripconditionbypass, 0, 0) \
  PROP_(Text, RipBlockContributionst, 0, 0) \
  PROP_(Double, WetEffArea, 0, 0) \
  PROP_(Int32, WetCatchArea, 0, 0) \
  PROP_(Int32, WetConvergence, 0, 0) \
  PROP_(Int32, WetType, 0, 0) \
  PROP_(Int32, WetAquitard, 0, 0) \
  PROP_(Int32, WetCondition, 0, 0) \
  PROP_(Text, WetBlockRatiost, 0, 0) \
  PROP_(Int32, WetOffFarmType, 0, 0) \
  PROP_(Bool, StockTypeDairy, 0, 0) \
  PROP_(Bool, StockTypeSheep, 0, 0) \
  PROP_(Bool, StockTypeBeef, 0, 0) \
  PROP_(Bool, StockTypeDeer, 0, 0) \
  PROP_(Bool, StockTypeDairyGoats, 0, 0) \
  PROP_(Bool, StockTypeOther, 0, 0) \
  PROP_(Bool, StockTypeOutdoorPig, 0, 0) \
  PROP_(Bool, StockTypeDairyRep, 0, 0) \
  PROP_(Int32, StockUnitDairy, 0, 0) \
  PROP_(Int32, StockUnitSheep, 0, 0) \
  PROP_(Int32, StockUnitBeef, 0, 0) \
  PROP_(Int32, StockUnitDeer, 0, 0) \
  PROP_(Int32, StockUnitDairyGoats, 0, 0) \
  PROP_(Int32, StockUnitOther, 0, 0) \
  PROP_(Int32, StockUnitOutdoorPig, 0, 0) \
  PROP_(Int32, StockUnitDairyRep, 0, 0) \
  PROP_(Bool, Merino, 0, 0) \
  PROP_(Bool, FinishingBeef, 0, 0) \
  PROP_(Bool, FinishingDeer, 0, 0) \
  PROP_(Bool, StreamAccess, 0, 0) \
  PROP_(Bool, DeerWallow, 0, 0) \
  PROP_(Bool, DeerPace, 0, 0) \
  PROP_(Int32, pasturetype, 0, 0) \
  PROP_(Int32, Cloverlevel, 0, 0) \
  PROP_(Int32, utilisation, 0, 0) \
  PROP_(Double, pastureN, 0, 0) \
  PROP_(Bool, HighSupplementRemoval, 0, 0) \
  PROP_(Int32, NumberGrazings, 0, 0) \
  PROP_(Int32, NumberGrazingsAut, 0, 0) \
  PROP_(Int32, Soilgroup, 0, 0) \
  PROP_(Int32, Soilorder, 0, 0) \
  PROP_(Int32, Soiltype, 0, 0) \
  PROP_(Int32, Topsoiltexture, 0, 0) \
  PROP_(Bool, TopStony, 0, 0) \
  PROP_(Bool, TopCompacted, 0, 0) \
  PROP_(Int32, DepthToStones, 0, 0) \
  PROP_(Int32, TextureGroup, 0, 0) \
  PROP_(Int32, ParentMaterial, 0, 0) \
  PROP_(Int32, NonStdDepth, 0, 0) \
  PROP_(Int32, MaxRootDepth, 0, 0) \
  PROP_(Int32, ImpededLayerDepth, 0, 0) \
  PROP_(Int32, ProfileDrainageClass, 0, 0) \
  PROP_(Bool, WaterTablePresent, 0, 0) \
  PROP_(Int32, Hydrophobicity, 0, 0) \
  PROP_(Int32, DrainageMethod, 0, 0) \
  PROP_(Int32, PugOccurrence, 0, 0) \
  PROP_(Int32, PropDrained, 0, 0) \
  PROP_(Int32, DepthToDrain, 0, 0) \
  PROP_(Int32, DrainSpace, 0, 0) \
  PROP_(Int32, Olsenp, 0, 0) \
  PROP_(Int32, QtK, 0, 0) \
  PROP_(Int32, QTCa, 0, 0) \
  PROP_(Int32, QTMg, 0, 0) \
  PROP_(Int32, QTna, 0, 0) \
  PROP_(Double, KreserveTest, 0, 0) \
  PROP_(Int32, PESo, 0, 0) \
  PROP_(Int32, TotalStest, 0, 0) \
  PROP_(Int32, QTSO4, 0, 0) \
  PROP_(Double, KleachingPot, 0, 0) \
  PROP_(Int32, Kres, 0, 0) \
  PROP_(Int32, NImmobPotential, 0, 0) \
  PROP_(Int32, BD, 0, 0) \
  PROP_(Double, pH, 0, 0) \
  PROP_(Int32, SMwp, 0, 0) \
  PROP_(Int32, SMfc, 0, 0) \
  PROP_(Int32, SMmax, 0, 0) \
  PROP_(Int32, OMstatus, 0, 0) \
  PROP_(Int32, OMChange, 0, 0) \
  PROP_(Double, OMchange1, 0, 0) \
  PROP_(Double, OMchange2, 0, 0) \
  PROP_(Int32, OMchangeyears, 0, 0) \
  PROP_(Int32, Ctype, 0, 0) \
  PROP_(Double, structinteg, 0, 0) \
  PROP_(Int32, AEC, 0, 0) \
  PROP_(Int32, clay, 0, 0) \
  PROP_(Int32, sand, 0, 0) \
  PROP_(Double, carbon, 0, 0) \
  PROP_(Int32, Subclay, 0, 0) \
  PROP_(Int32, ksat, 0, 0) \
  PROP_(Int32, typIndex, 0, 0) \
  PROP_(Text, typName, 0, 0) \
  PROP_(Int32, typorder, 0, 0) \
  PROP_(Int32, typgroup, 0, 0) \
  PROP_(Int32, typASC, 0, 0) \
  PROP_(Int32, typBD, 0, 0) \
  PROP_(Int32, typclay, 0, 0) \
  PROP_(Double, typcarbon, 0, 0) \
  PROP_(Double, typStruct, 0, 0) \
  PROP_(Double, typkc, 0, 0) \
  PROP_(Double, typhydroclass, 0, 0) \
  PROP_(Double, typDrainClass, 0, 0) \
  PROP_(Int32, IrrAppMethod, 0, 0) \
  PROP_(Bool, IrrHasMon, 0, 0) \
  PROP_(Int32, irrsource, 0, 0) \
  PROP_(Int32, irrunits, 0, 0) \
  PROP_(Double, irrconcN, 0, 0) \
  PROP_(Double, irrconcP, 0, 0) \
  PROP_(Double, irrconcK, 0, 0) \
  PROP_(Double, irrconcS, 0, 0) \
  PROP_(Double, irrconcCa, 0, 0) \
  PROP_(Double, irrconcMg, 0, 0) \
  PROP_(Double, irrconcNa, 0, 0) \
  PROP_(Double, FodderRotationArea, 0, 0) \
  PROP_(Bool, LowNMinPasture, 0, 0) \
  PROP_(Int32, FodPastureFert, 0, 0) \
  PROP_(Int32, People, 0, 0) \
  PROP_(Int32, SewageDisposal, 0, 0) \
  PROP_(Int32, AreaCultivated, 0, 0) \
  PROP_(Int32, BushType, 0, 0) \
  PROP_(Int32, HortSystem, 0, 0) \
  PROP_(Double, ProductYield, 0, 0) \
  PROP_(Int32, Reject, 0, 0) \
  PROP_(Int32, FruitAge, 0, 0) \
  PROP_(Int32, Understorey, 0, 0) \
  PROP_(Int32, Prunings, 0, 0) \
  PROP_(Bool, Cult_Est, 0, 0) \
  PROP_(Bool, HortAnimals, 0, 0) \
  PROP_(Int32, HortAnimalSource, 0, 0) \
  PROP_(Int32, HortAnimalType, 0, 0) \
  PROP_(Int32, HortSpray1, 0, 0) \
  PROP_(Int32, HortSpray2, 0, 0) \
  PROP_(Int32, HortSpray3, 0, 0) \
  PROP_(Bool, BandedNfert, 0, 0) \
  PROP_(Int32, CultivatedArea, 0, 0) \
  PROP_(Int32, HeadlandArea, 0, 0) \
  PROP_(Int32, OtherArea, 0, 0) \
  PROP_(Int32, FinalMonth, 0, 0) \
  PROP_(Int32, YIP, 0, 0) \
  PROP_(Int32, PreCrop, 0, 0) \
  PROP_(Int32, PriorAnimalSource, 0, 0) \
  PROP_(Int32, PriorAnimalType, 0, 0) \
  PROP_(Bool, PriorFarmRatio, 0, 0) \
  PROP_(Int32, PriorSUdairy, 0, 0) \
  PROP_(Int32, PriorSUdairyrep, 0, 0) \
  PROP_(Int32, PriorSUsheep, 0, 0) \
  PROP_(Int32, PriorSUbeef, 0, 0) \
  PROP_(Int32, PriorSUdeer, 0, 0) \
  PROP_(Int32, PriorSUDairyGoats, 0, 0) \
  PROP_(Int32, PriorSUOutdoorPigs, 0, 0) \
  PROP_(Int32, PriorSUother, 0, 0) \
  PROP_(Bool, PriorShowSupplements, 0, 0) \
  PROP_(Int32, PriorMonthSeedHarvest, 0, 0) \
  PROP_(Int32, ExpressIrr, 0, 0) \
  PROP_(Bool, ExpressAddIrr, 0, 0) \
  PROP_(Int32, ExpressSuppOut, 0, 0)

// Ten settings, all whole numbers, so depths and points lose any fraction when they are assigned.
#define TIrrManageSetupV6_PROPS(PROP_) \
  PROP_(Int32, SMassessment, 0, 0) \
  PROP_(Int32, SMuse, 0, 0) \
  PROP_(Int32, DefaultOption, 0, 0) \
  PROP_(Int32, MaximumDepth, 0, 0) \
  PROP_(Int32, SpecifiedDepth, 0, 0) \
  PROP_(Int32, ReturnPeriod, 0, 0) \
  PROP_(Int32, CriticalMethod, 0, 0) \
  PROP_(Int32, TriggerPoint, 0, 0) \
  PROP_(Int32, TargetPoint, 0, 0) \
  PROP_(Int32, UseOutwash, 0, 0)

// Seven general settings are followed by five runs of twelve numbered values: UptakeN, FertN,
// EffluentN, Irrigation and Drainage, 67 entries in all. FertN3, for instance, is entry 7 + 12 + 3
// = 22. The numbered values are separate fields and not an array, so code that loops over them
// needs its own mapping from number to field.
#define TLysimeterV6_PROPS(PROP_) \
  PROP_(Int32, MonthStart, 0, 0) \
  PROP_(Int32, UrineNApplied, 0, 0) \
  PROP_(Int32, BaseUpdate, 0, 0) \
  PROP_(Int32, LysimeterDepth, 0, 0) \
  PROP_(Int32, EffluentType, 0, 0) \
  PROP_(Int32, EffluentInorg, 0, 0) \
  PROP_(Double, NinOrg, 0, 0) \
  PROP_(Int32, UptakeN1, 0, 0) \
  PROP_(Int32, UptakeN2, 0, 0) \
  PROP_(Int32, UptakeN3, 0, 0) \
  PROP_(Int32, UptakeN4, 0, 0) \
  PROP_(Int32, UptakeN5, 0, 0) \
  PROP_(Int32, UptakeN6, 0, 0) \
  PROP_(Int32, UptakeN7, 0, 0) \
  PROP_(Int32, UptakeN8, 0, 0) \
  PROP_(Int32, UptakeN9, 0, 0) \
  PROP_(Int32, UptakeN10, 0, 0) \
  PROP_(Int32, UptakeN11, 0, 0) \
  PROP_(Int32, UptakeN12, 0, 0) \
  PROP_(Int32, FertN1, 0, 0) \
  PROP_(Int32, FertN2, 0, 0) \
  PROP_(Int32, FertN3, 0, 0) \
  PROP_(Int32, FertN4, 0, 0) \
  PROP_(Int32, FertN5, 0, 0) \
  PROP_(Int32, FertN6, 0, 0) \
  PROP_(Int32, FertN7, 0, 0) \
  PROP_(Int32, FertN8, 0, 0) \
  PROP_(Int32, FertN9, 0, 0) \
  PROP_(Int32, FertN10, 0, 0) \
  PROP_(Int32, FertN11, 0, 0) \
  PROP_(Int32, FertN12, 0, 0) \
  PROP_(Int32, EffluentN1, 0, 0) \
  PROP_(Int32, EffluentN2, 0, 0) \
  PROP_(Int32, EffluentN3, 0, 0) \
  PROP_(Int32, EffluentN4, 0, 0) \
  PROP_(Int32, EffluentN5, 0, 0) \
  PROP_(Int32, EffluentN6, 0, 0) \
  PROP_(Int32, EffluentN7, 0, 0) \
  PROP_(Int32, EffluentN8, 0, 0) \
  PROP_(Int32, EffluentN9, 0, 0) \
  PROP_(Int32, EffluentN10, 0, 0) \
  PROP_(Int32, EffluentN11, 0, 0) \
  PROP_(Int32, EffluentN12, 0, 0) \
  PROP_(Int32, Irrigation1, 0, 0) \
  PROP_(Int32, Irrigation2, 0, 0) \
  PROP_(Int32, Irrigation3, 0, 0) \
  PROP_(Int32, Irrigation4, 0, 0) \
  PROP_(Int32, Irrigation5, 0, 0) \
  PROP_(Int32, Irrigation6, 0, 0) \
  PROP_(Int32, Irrigation7, 0, 0) \
  PROP_(Int32, Irrigation8, 0, 0) \
  PROP_(Int32, Irrigation9, 0, 0) \
  PROP_(Int32, Irrigation10, 0, 0) \
  PROP_(Int32, Irrigation11, 0, 0) \
  PROP_(Int32, Irrigation12, 0, 0) \
  PROP_(Int32, Drainage1, 0, 0) \
  PROP_(Int32, Drainage2, 0, 0) \
  PROP_(Int32, Drainage3, 0, 0) \
  PROP_(Int32, Drainage4, 0, 0) \
  PROP_(Int32, Drainage5, 0, 0) \
  PROP_(Int32, Drainage6, 0, 0) \
  PROP_(Int32, Drainage7, 0, 0) \
  PROP_(Int32, Drainage8, 0, 0) \
  PROP_(Int32, Drainage9, 0, 0) \
  PROP_(Int32, Drainage10, 0, 0) \
  PROP_(Int32, Drainage11, 0, 0) \
  PROP_(Int32, Drainage12, 0, 0)

// Many names here, such as Soilorder, clay, sand, carbon and AEC, also exist on TBlockV6 itself.
// They are separate values: SetBlockDefaults clears the clay of this record and leaves the block's
// own clay as it was. Names ending in 1, 2 and 3 form sets of three and are assigned together
// there.
#define TSmapSiblingV6_PROPS(PROP_) \
  PROP_(Text, Siblingname, 0, 0) \
  PROP_(Int32, Soilorder, 0, 0) \
  PROP_(Int32, SMWP1, 0, 0) \
  PROP_(Int32, SMWP2, 0, 0) \
  PROP_(Int32, SMWP3, 0, 0) \
  PROP_(Int32, SMFC1, 0, 0) \
  PROP_(Int32, SMFC2, 0, 0) \
  PROP_(Int32, SMFC3, 0, 0) \
  PROP_(Int32, SMmax1, 0, 0) \
  PROP_(Int32, SMmax2, 0, 0) \
  PROP_(Int32, SMmax3, 0, 0) \
  PROP_(Int32, Topsoiltexture, 0, 0) \
  PROP_(Bool, TopStony, 0, 0) \
  PROP_(Int32, TextureGroup, 0, 0) \
  PROP_(Int32, ParentMaterial, 0, 0) \
  PROP_(Int32, NonStdDepth, 0, 0) \
  PROP_(Int32, ProfileDrainageClass, 0, 0) \
  PROP_(Int32, MaxRootDepth, 0, 0) \
  PROP_(Int32, ImpededLayerDepth, 0, 0) \
  PROP_(Int32, AEC, 0, 0) \
  PROP_(Int32, BD, 0, 0) \
  PROP_(Double, carbon, 0, 0) \
  PROP_(Int32, clay, 0, 0) \
  PROP_(Int32, sand, 0, 0) \
  PROP_(Int32, Subclay, 0, 0) \
  PROP_(Int32, kc, 0, 0) \
  PROP_(Int32, SMAWC1, 0, 0) \
  PROP_(Int32, SMAWC2, 0, 0) \
  PROP_(Int32, SMAWC3, 0, 0) \
  PROP_(Int32, MacroPorosity1, 0, 0) \
  PROP_(Int32, MacroPorosity2, 0, 0) \
  PROP_(Int32, MacroPorosity3, 0, 0) \
  PROP_(Int32, SMpropIndex, 0, 0)

// Two whole numbers only: each object describes a single month and type, so several months need
// several objects.
#define TSolidEffAppV6_PROPS(PROP_) \
  PROP_(Int32, Month, 0, 0) \
  PROP_(Int32, SolidEffType, 0, 0)

// Everything is a Double except SouthIslandFactor. That includes UptakeMethod, which therefore
// cannot be used directly in a switch and has to be converted first.
#define TUrineParametersV6_PROPS(PROP_) \
  PROP_(Double, Volatilisation, 0, 0) \
  PROP_(Double, Denitrification, 0, 0) \
  PROP_(Double, BaseUptake, 0, 0) \
  PROP_(Double, ImmobInitial, 0, 0) \
  PROP_(Double, ImmobMonth, 0, 0) \
  PROP_(Double, ImmobFert, 0, 0) \
  PROP_(Double, PaddockFactor, 0, 0) \
  PROP_(Double, UptakeMethod, 0, 0) \
  PROP_(Int32, SouthIslandFactor, 0, 0) \
  PROP_(Double, Backgroundfactor, 0, 0) \
  PROP_(Double, NPV1, 0, 0) \
  PROP_(Double, NPV2, 0, 0) \
  PROP_(Double, NPV3, 0, 0)

// The same nine names, in the same order, as the first three sets of TSmapSiblingV6. The two
// records are independent, so a change to one does not reach the other.
#define TSoilwatercontentsV6_PROPS(PROP_) \
  PROP_(Int32, SMWP1, 0, 0) \
  PROP_(Int32, SMWP2, 0, 0) \
  PROP_(Int32, SMWP3, 0, 0) \
  PROP_(Int32, SMFC1, 0, 0) \
  PROP_(Int32, SMFC2, 0, 0) \
  PROP_(Int32, SMFC3, 0, 0) \
  PROP_(Int32, SMmax1, 0, 0) \
  PROP_(Int32, SMmax2, 0, 0) \
  PROP_(Int32, SMmax3, 0, 0)

// Six areas come first, then cover for four seasons in the order spring, summer, autumn, winter,
// with five pig groups in each: 6 + 4 * 5 = 26 entries. Lanes have an area but no cover, so the
// area and cover lists do not line up one to one. CoverAutumnGilts is entry 6 + 2 * 5 + 4 = 20.
#define TBlockOutDoorPigsV6_PROPS(PROP_) \
  PROP_(Int32, areaSowslactating, 0, 0) \
  PROP_(Int32, areaSowsmating, 0, 0) \
  PROP_(Int32, areaSowsdry, 0, 0) \
  PROP_(Int32, areaGilts, 0, 0) \
  PROP_(Int32, areaGrowers, 0, 0) \
  PROP_(Int32, areaLanes, 0, 0) \
  PROP_(Int32, CoverSpringSowslactating, 0, 0) \
  PROP_(Int32, CoverSpringSowsmating, 0, 0) \
  PROP_(Int32, CoverSpringSowsdry, 0, 0) \
  PROP_(Int32, CoverSpringGilts, 0, 0) \
  PROP_(Int32, CoverSpringGrowers, 0, 0) \
  PROP_(Int32, CoverSummerSowslactating, 0, 0) \
  PROP_(Int32, CoverSummerSowsmating, 0, 0) \
  PROP_(Int32, CoverSummerSowsdry, 0, 0) \
  PROP_(Int32, CoverSummerGilts, 0, 0) \
  PROP_(Int32, CoverSummerGrowers, 0, 0) \
  PROP_(Int32, CoverAutumnSowslactating, 0, 0) \
  PROP_(Int32, CoverAutumnSowsmating, 0, 0) \
  PROP_(Int32, CoverAutumnSowsdry, 0, 0) \
  PROP_(Int32, CoverAutumnGilts, 0, 0) \
  PROP_(Int32, CoverAutumnGrowers, 0, 0) \
  PROP_(Int32, CoverWinterSowslactating, 0, 0) \
  PROP_(Int32, CoverWinterSowsmating, 0, 0) \
  PROP_(Int32, CoverWinterSowsdry, 0, 0) \
  PROP_(Int32, CoverWinterGilts, 0, 0) \
  PROP_(Int32, CoverWinterGrowers, 0, 0)

// clang-format on

namespace tarvo::farm {

// TBlockV6 comes first and names several of the classes defined after it, so they have to be
// declared here. A declaration is enough because the header only passes pointers to them around;
// code that reads their fields needs the full definitions further down.
class TBlockV6;
class TIrrManageSetupV6;
class TLysimeterV6;
class TSmapSiblingV6;
class TSolidEffAppV6;
class TUrineParametersV6;
class TSoilwatercontentsV6;
class TBlockOutDoorPigsV6;

// One block of the farm. A reset block owns 12 pastoral, 24 crop-calendar and 12 fruit-crop months.
class TBlockV6 : public TDefinedStream {
  // Pairs with the TARVO_DEFINE_CLASS line in UdataBlock.cpp, which names the same class, its base
  // and its property table. A class added to this header needs a table, this macro, TARVO_FIELDS
  // and that line.
  TARVO_CLASS(TBlockV6)
 public:
  // Adds no months itself. They come from Reset or from the Add methods below, so code that
  // expects the 12, 24 and 12 months has to Reset the block first.
  explicit TBlockV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  // Monthly climate values such as VCSRain1 to VCSRain12 are separate fields, whereas SMonEffApp,
  // RipBlockContributionst and WetBlockRatiost pack a whole list into one text, to be read through
  // the accessors below. Capitals vary between names, as in QtK, QTCa and QTna, and must be copied
  // exactly.
  TARVO_FIELDS(TBlockV6_PROPS)

  // Frees every child, zeroes every property but Name, then adds the 48 months.
  void Reset() override;
  // Block-type defaults, applied after a new block's type is set.
  void SetBlockDefaults();

  // The Add methods append a full set without looking for an existing one. Calling this one twice
  // leaves 24 pastoral months, so the matching Free method belongs before it, as in Reset.
  void AddBlockMonths();
  // Adds 24 months where the other two add 12, because the crop calendar covers two years.
  void AddCropMonths();
  void AddHortMonths();
  // Each Free method removes every month of its own class, however many there are, and leaves the
  // other kinds and the single children alone. It does nothing when there are none.
  void FreeBlockMonths();
  void FreeCropMonths();
  void FreeHortMonths();

  // This getter and the other child getters are not const because the first call may add the
  // child. The child belongs to the block: Reset frees it, so a pointer taken earlier must not be
  // used after a Reset but fetched again.
  TDCDV6* GetDCD();
  TFertListV6* GetFertList();
  // The block's own lime record, separate from the one that a TMonthFertInputV6 returns from its
  // getter of the same name.
  TLimeV6* GetLime();
  // Model stages ask for the soil-map description some dozens of times a run: the answer is kept
  // while the block's list of children is unchanged (every add, removal, move or free counts).
  TSmapSiblingV6* GetSmapSibling() {
    // Both tests are needed. The null test covers the time before the first lookup, when the
    // stored count of 0 could happen to match. The count test covers later changes: if the pointer
    // was stored at count 52 and a child is added or freed, the count differs and the old pointer
    // is not returned, even if it was the sibling itself that was freed.
    if (smapSibling_ != nullptr && smapSiblingChanges_ == ComponentChanges()) return smapSibling_;
    // Finds or creates the child again and refreshes both remembered values, so the next call
    // takes the quick way out above.
    return FindSmapSibling();
  }
  // Does not check BlockType: asking a block of another type for its pigs record creates one
  // there. The same holds for the three getters below.
  TBlockOutDoorPigsV6* GetOutDoorPigs();
  TSoilwatercontentsV6* GetSoilwatercontents();
  // When this or a neighbouring getter adds its child, the change count moves on, so the next
  // GetSmapSibling call looks its child up once more.
  TLysimeterV6* GetLysimeter();
  TUrineParametersV6* GetUrineParameters();

  // Animal types 1..8: dairy, dairy replacements, sheep, beef, deer, dairy goats, outdoor pigs, other.
  bool GetStockType(int32_t animalType) const;
  // Reads the stored value whether or not the matching GetStockType flag is set, so a caller that
  // cares about the flag has to test it too. Codes outside 1..8 give 0.
  int32_t GetStockUnit(int32_t animalType) const;
  // Takes a month from 1 to 12, unlike the slot readers below, which count from 0.
  bool GetMonEffApp(int32_t month) const;
  // Block slots count from 0 (slot 0 the farm).
  int32_t GetRipBlockContribution(int32_t slot) const;
  // Reads a list of the same 31 slots as GetRipBlockContribution: 0 for the farm and 1 to 30 for
  // the blocks, so a block number is passed as it is, without subtracting 1.
  int32_t GetWetBlockRatio(int32_t slot) const;
  // Any grazed flag set in the months of a pastoral or cut-and-carry block (its 12 pastoral months)
  // or of a fruit-crop block (its 12 fruit-crop months); false for every other block type.
  bool HasMonthGrazing() const;

 private:
  // Kept apart from the inline getter so that the repeated calls pay only for two comparisons.
  // Call GetSmapSibling instead, since this one searches every time.
  TSmapSiblingV6* FindSmapSibling();
  // A borrowed pointer: the child is owned through the component list, so this class must not
  // delete it through this field. It may point to a freed child until the next lookup, so read it
  // only after the count test in GetSmapSibling.
  TSmapSiblingV6* smapSibling_ = nullptr;
  // Value of ComponentChanges at the last lookup. It is compared only for equality, so what
  // matters is that it differs after a change, not by how much. It has to be updated together with
  // smapSibling_.
  uint64_t smapSiblingChanges_ = 0;
};

class TIrrManageSetupV6 : public TDefinedStream {
  TARVO_CLASS(TIrrManageSetupV6)
 public:
  explicit TIrrManageSetupV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TIrrManageSetupV6_PROPS)
};

// Reached through TBlockV6::GetLysimeter. Block type 11 is the lysimeter type, for which
// SetBlockDefaults sets only PastureBlockType beyond the general values; it does not touch this
// record.
class TLysimeterV6 : public TDefinedStream {
  TARVO_CLASS(TLysimeterV6)
 public:
  explicit TLysimeterV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TLysimeterV6_PROPS)
};

// One per block, fetched through GetSmapSibling. SetBlockDefaults empties the name and zeroes the
// water, porosity and texture figures, so soil data has to be filled in after the defaults and not
// before.
class TSmapSiblingV6 : public TDefinedStream {
  TARVO_CLASS(TSmapSiblingV6)
 public:
  explicit TSmapSiblingV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TSmapSiblingV6_PROPS)
};

class TSolidEffAppV6 : public TDefinedStream {
  TARVO_CLASS(TSolidEffAppV6)
 public:
  explicit TSolidEffAppV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TSolidEffAppV6_PROPS)
};

// Reached through TBlockV6::GetUrineParameters. SetBlockDefaults assigns none of these values, so
// a caller that wants particular figures has to set them itself.
class TUrineParametersV6 : public TDefinedStream {
  TARVO_CLASS(TUrineParametersV6)
 public:
  explicit TUrineParametersV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TUrineParametersV6_PROPS)
};

// Reached through GetSoilwatercontents. SetBlockDefaults clears the like-named values of the
// soil-map record but not these.
class TSoilwatercontentsV6 : public TDefinedStream {
  TARVO_CLASS(TSoilwatercontentsV6)
 public:
  explicit TSoilwatercontentsV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TSoilwatercontentsV6_PROPS)
};

// Goes with block type 6 in SetBlockDefaults, whereas the animal code for outdoor pigs is 7. The
// two numberings are independent, so a block type must not be passed to GetStockType or
// GetStockUnit.
class TBlockOutDoorPigsV6 : public TDefinedStream {
  TARVO_CLASS(TBlockOutDoorPigsV6)
 public:
  explicit TBlockOutDoorPigsV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TBlockOutDoorPigsV6_PROPS)
};

}  // namespace tarvo::farm
