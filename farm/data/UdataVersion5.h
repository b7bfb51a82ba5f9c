/*
 * Describes the version-5 and 5.1 records as plain data, without any reading logic of their own. A
 * class is a property list plus a few lines: TARVO_FIELDS takes the list here for the members, and
 * TARVO_DEFINE_CLASS takes it again in the source file. Four farm classes derive from TFarmV5 and
 * share its properties; the rest derive straight from TDefinedStream. Blocks, months and items do
 * not refer to one another through members, only the owner passed at construction ties an object
 * to another. Names, kinds and order describe saved data and should not be tidied.
 */
#pragma once
// Version-5 and 5.1 farm, block, crop, supplement and stock classes, kept so that streams of those
// versions load.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TBlockV5_PROPS(PROP_) \
  PROP_(Text, Name, 0, 0) \
  PROP_(Int32, Region, 0, 0) \
  PROP_(Int32, Age, 0, 0) \
  PROP_(Single, Area, 0, 0) \
  PROP_(Int32, Distance, 0, 0) \
  PROP_(Bool, HeavyTexturedSoil, 0, 0) \
  PROP_(Single, Kc, 0, 0) \
  PROP_(Single, KLeaching, 0, 0) \
  PROP_(Int32, Kres, 0, 0) \
  PROP_(Single, OlsenP, 0, 0) \
  PROP_(Single, QTK, 0, 0) \
  PROP_(Single, QTCa, 0, 0) \
  PROP_(Single, QTMg, 0, 0) \
  PROP_(Single, QTNa, 0, 0) \
  PROP_(Int32, Rainfall, 0, 0) \
  PROP_(Int32, SoilGroup, 0, 0)

// One month of management on a crop block. Apart from TriggerMonth no entry names a month, so the
// properties do not by themselves give the record's place in the year. The soil test figures from
// OlsenP to QTNa are stored here, month by month, and TCropBlockV5 has no such entries; code that
// wants them for a crop block has to go to a month record.
#define TCropBlockMonthV5_PROPS(PROP_) \
  PROP_(Int32, Cropmanagement, 0, 0) \
  PROP_(Int32, CropSeqNumber, 0, 0) \
  PROP_(Int32, IrrMethod, 0, 0) \
  PROP_(Int32, IrrigationRate, 0, 0) \
  PROP_(Double, ProductYld, 0, 0) \
  PROP_(Bool, ChineseCut, 0, 0) \
  PROP_(Int32, CultPractice, 0, 0) \
  PROP_(Int32, ResidTreatment, 0, 0) \
  PROP_(Int32, TriggerMonth, 0, 0) \
  PROP_(Int32, Defolmethod, 0, 0) \
  PROP_(Int32, AnimalType, 0, 0) \
  PROP_(Bool, Finalharvest, 0, 0) \
  PROP_(Double, OlsenP, 0, 0) \
  PROP_(Double, QTK, 0, 0) \
  PROP_(Double, QTCa, 0, 0) \
  PROP_(Double, QTMg, 0, 0) \
  PROP_(Double, QTNa, 0, 0)

// The title of the block is BlockName here, while the other block lists call it Name. The twelve
// typ entries, from typIndex to typhydroclass, appear with the same names, kinds and order in
// THortBlockV5 and TPastoralBlockv5, so a change to one copy has to be weighed for the other two.
// The irrigation concentrations do differ: this list writes irrNconc where THortBlockV5, TCropV5
// and TPastoralBlockv5 write irrconcN, which stops one piece of code from serving all four by
// name.
#define TCropBlockV5_PROPS(PROP_) \
  PROP_(Text, BlockName, 0, 0) \
  PROP_(Double, Area, 0, 0) \
  PROP_(Double, CultivatedArea, 0, 0) \
  PROP_(Double, HeadlandArea, 0, 0) \
  PROP_(Double, OtherArea, 0, 0) \
  PROP_(Int32, Region, 0, 0) \
  PROP_(Double, Distance, 0, 0) \
  PROP_(Double, Rainfall, 0, 0) \
  PROP_(Double, AnnualTemp, 0, 0) \
  PROP_(Int32, RainSeasonality, 0, 0) \
  PROP_(Int32, AnnualPET, 0, 0) \
  PROP_(Int32, PETSeasonality, 0, 0) \
  PROP_(Int32, FinalMonth, 0, 0) \
  PROP_(Int32, YIP, 0, 0) \
  PROP_(Int32, PreCrop, 0, 0) \
  PROP_(Int32, SoilGroup, 0, 0) \
  PROP_(Int32, SoilOrder, 0, 0) \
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
  PROP_(Double, typkreserve, 0, 0) \
  PROP_(Double, typhydroclass, 0, 0) \
  PROP_(Int32, SoilTextureGroup, 0, 0) \
  PROP_(Int32, DepthToStones, 0, 0) \
  PROP_(Double, Kc, 0, 0) \
  PROP_(Double, KLeaching, 0, 0) \
  PROP_(Int32, Kres, 0, 0) \
  PROP_(Int32, num_irrsource, 0, 0) \
  PROP_(Int32, num_irrunits, 0, 0) \
  PROP_(Double, irrNconc, 0, 0) \
  PROP_(Double, irrPconc, 0, 0) \
  PROP_(Double, irrKconc, 0, 0) \
  PROP_(Double, irrSconc, 0, 0) \
  PROP_(Double, irrCaconc, 0, 0) \
  PROP_(Double, irrMgconc, 0, 0) \
  PROP_(Double, irrNaconc, 0, 0)

// The first nine texts repeat the version-4 TFarm list in the same order, and the notes and
// version entries follow. versioncode declares a default of 0, which a stream leaves out. Since 0
// is also what an unset field reads back as, TFarmV5 needs no special constructor, unlike
// TCropFertItemV5 with its -1. VersionNumber is Text and versioncode is Int32, so they are two
// separate facts and neither replaces the other.
#define TFarmV5_PROPS(PROP_) \
  PROP_(Text, ClientName, 0, 0) \
  PROP_(Text, PropertyName, 0, 0) \
  PROP_(Text, Address1, 0, 0) \
  PROP_(Text, Address2, 0, 0) \
  PROP_(Text, Address3, 0, 0) \
  PROP_(Text, Ref_Number, 0, 0) \
  PROP_(Text, Consultant, 0, 0) \
  PROP_(Text, Company1, 0, 0) \
  PROP_(Text, Company2, 0, 0) \
  PROP_(Text, Notes, 0, 0) \
  PROP_(Text, NotesAnalysis, 0, 0) \
  PROP_(Int32, versioncode, 1, 0) \
  PROP_(Int32, ReleaseYear, 0, 0) \
  PROP_(Text, VersionNumber, 0, 0)

// Follows the fourteen properties inherited from TFarmV5. AssessmentYear is separate from the
// inherited ReleaseYear, so a crop farm carries two year numbers that must not be mixed up.
#define TCropFarmV5_PROPS(PROP_) \
  PROP_(Double, TotalArea, 0, 0) \
  PROP_(Int32, AssessmentYear, 0, 0)

// Same start as the version-4 TCropFertItem list, with three more Single entries placed between S
// and NType, so positions after S are shifted by three. NType declares -1 as its default, and the
// constructor has to assign that same number: an item saved with -1 has no NType entry, and
// whatever the constructor set is what remains after loading.
#define TCropFertItemV5_PROPS(PROP_) \
  PROP_(Int32, CropIndex, 0, 0) \
  PROP_(Single, Amount, 0, 0) \
  PROP_(Single, N, 0, 0) \
  PROP_(Single, P, 0, 0) \
  PROP_(Single, K, 0, 0) \
  PROP_(Single, S, 0, 0) \
  PROP_(Single, Ca, 0, 0) \
  PROP_(Single, Mg, 0, 0) \
  PROP_(Single, Na, 0, 0) \
  PROP_(Int32, NType, 1, -1) \
  PROP_(Int32, Month, 0, 0)

// The flag is stored once for the whole set and not in TCropFertItemV5, so an item's Amount cannot
// be interpreted from the item alone.
#define TCropFertV5_PROPS(PROP_) \
  PROP_(Bool, perhafert, 0, 0)

// Opens with the ten entries of the version-4 TCrop list, unchanged in name, kind and order; lime,
// irrigation and the remaining additions come after them. A version-4 crop therefore fills the
// first ten and leaves the rest at their starting values. annuallimerate is Single here but Double
// in THortBlockV5 and TPastoralBlockv5. A Single of 0.1 becomes about 0.1000000015 when widened,
// so comparing the two for exact equality can fail even for the same typed figure.
#define TCropV5_PROPS(PROP_) \
  PROP_(Text, Name, 0, 0) \
  PROP_(Int32, Crop, 0, 0) \
  PROP_(Int32, CropType, 0, 0) \
  PROP_(Int32, CultMethod, 0, 0) \
  PROP_(Int32, Har, 0, 0) \
  PROP_(Int32, HarTech, 0, 0) \
  PROP_(Int32, Irr, 0, 0) \
  PROP_(Single, Product, 0, 0) \
  PROP_(Int32, Sow, 0, 0) \
  PROP_(Bool, TypicalYield, 0, 0) \
  PROP_(Int32, num_annuallimematerial, 0, 0) \
  PROP_(Single, annuallimerate, 0, 0) \
  PROP_(Int32, num_irrsource, 0, 0) \
  PROP_(Int32, num_irrunits, 0, 0) \
  PROP_(Double, irrconcN, 0, 0) \
  PROP_(Double, irrconcP, 0, 0) \
  PROP_(Double, irrconcK, 0, 0) \
  PROP_(Double, irrconcS, 0, 0) \
  PROP_(Double, irrconcCa, 0, 0) \
  PROP_(Double, irrconcMg, 0, 0) \
  PROP_(Double, irrconcNa, 0, 0) \
  PROP_(Double, MineralN, 0, 0) \
  PROP_(Text, SAdvContracting, 0, 0)

// The target block is stored in the item itself, as the number bltrans and the text blname.
// TFarmSuppItemV6 has neither entry and uses block child objects in their place, so one version-5
// item names a single block where the later form can mark many. The entries from SupDM to SupCl
// are the same in both lists. WinFeedPad is a flag that the later list no longer has.
#define TFarmSuppItemV5_PROPS(PROP_) \
  PROP_(Int32, SuppCat, 0, 0) \
  PROP_(Int32, SuppType, 0, 0) \
  PROP_(Text, SuppTypeName, 0, 0) \
  PROP_(Double, Amount, 0, 0) \
  PROP_(Bool, DryWeight, 0, 0) \
  PROP_(Int32, AnimalType, 0, 0) \
  PROP_(Int32, suppindestin, 0, 0) \
  PROP_(Int32, bltrans, 0, 0) \
  PROP_(Text, blname, 0, 0) \
  PROP_(Bool, WinFeedPad, 0, 0) \
  PROP_(Double, SupDM, 0, 0) \
  PROP_(Double, SupME, 0, 0) \
  PROP_(Double, SupDigest, 0, 0) \
  PROP_(Double, SupN, 0, 0) \
  PROP_(Double, SupP, 0, 0) \
  PROP_(Double, SupK, 0, 0) \
  PROP_(Double, SupS, 0, 0) \
  PROP_(Double, SupCa, 0, 0) \
  PROP_(Double, SupMg, 0, 0) \
  PROP_(Double, SupNa, 0, 0) \
  PROP_(Double, SupCl, 0, 0)

// The version-6 container has no such flag, so its meaning has to be taken into account while the
// amounts of a version-5 set are still at hand.
#define TFarmSuppV5_PROPS(PROP_) \
  PROP_(Bool, perhasupp, 0, 0)

// Frost and irrigation settings for one month. No entry gives the month, so two records with equal
// settings cannot be told apart by their properties. Only FrostDegree is Double; hours, days and
// the irrigation rate are whole numbers, so half an hour of frost cannot be stored.
#define THortBlockMonthV5_PROPS(PROP_) \
  PROP_(Int32, IrrMethod, 0, 0) \
  PROP_(Int32, IrrigationRate, 0, 0) \
  PROP_(Double, FrostDegree, 0, 0) \
  PROP_(Int32, FrostHours, 0, 0) \
  PROP_(Int32, FrostDays, 0, 0)

// Mixes kinds for historyless reasons of layout that code must respect: soil tests such as Olsen
// are Single, while the typ, lime rate and irrigation concentration entries are Double. NType is
// present without a declared default, unlike in TCropFertItemV5, so this class has no need to set
// it in its constructor. Lime is kept as two sets, an annual one with material and rate, and
// another that also has limeyears. Sprays, Sprays1 and Sprays2 are three separate members.
#define THortBlockV5_PROPS(PROP_) \
  PROP_(Text, Name, 0, 0) \
  PROP_(Int32, System, 0, 0) \
  PROP_(Bool, PerHa, 0, 0) \
  PROP_(Single, Area, 0, 0) \
  PROP_(Int32, Region, 0, 0) \
  PROP_(Single, Dist, 0, 0) \
  PROP_(Single, Rain, 0, 0) \
  PROP_(Int32, RainSeasonality, 0, 0) \
  PROP_(Int32, AnnualPET, 0, 0) \
  PROP_(Int32, PETSeasonality, 0, 0) \
  PROP_(Int32, Soil, 0, 0) \
  PROP_(Int32, SoilOrder, 0, 0) \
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
  PROP_(Double, typkreserve, 0, 0) \
  PROP_(Double, typhydroclass, 0, 0) \
  PROP_(Int32, TextureGroup, 0, 0) \
  PROP_(Int32, DepthToStones, 0, 0) \
  PROP_(Single, Olsen, 0, 0) \
  PROP_(Single, QTK, 0, 0) \
  PROP_(Single, QTCa, 0, 0) \
  PROP_(Single, QTMg, 0, 0) \
  PROP_(Single, QTNa, 0, 0) \
  PROP_(Single, Kc, 0, 0) \
  PROP_(Single, PESo, 0, 0) \
  PROP_(Single, KLeaching, 0, 0) \
  PROP_(Int32, KRes, 0, 0) \
  PROP_(Single, ProductYield, 0, 0) \
  PROP_(Single, Reject, 0, 0) \
  PROP_(Single, Last_S, 0, 0) \
  PROP_(Bool, Cult_Est, 0, 0) \
  PROP_(Int32, Age, 0, 0) \
  PROP_(Int32, Understorey, 0, 0) \
  PROP_(Int32, Prunings, 0, 0) \
  PROP_(Int32, Sprays, 0, 0) \
  PROP_(Int32, Sprays1, 0, 0) \
  PROP_(Int32, Sprays2, 0, 0) \
  PROP_(Single, Irr, 0, 0) \
  PROP_(Bool, Waterlog, 0, 0) \
  PROP_(Int32, num_annuallimematerial, 0, 0) \
  PROP_(Double, annuallimerate, 0, 0) \
  PROP_(Int32, num_limematerial, 0, 0) \
  PROP_(Double, limerate, 0, 0) \
  PROP_(Int32, limeyears, 0, 0) \
  PROP_(Single, XN, 0, 0) \
  PROP_(Single, XP, 0, 0) \
  PROP_(Single, XK, 0, 0) \
  PROP_(Single, XS, 0, 0) \
  PROP_(Single, XCa, 0, 0) \
  PROP_(Single, XMg, 0, 0) \
  PROP_(Single, XNa, 0, 0) \
  PROP_(Int32, NType, 0, 0) \
  PROP_(Bool, UseFertiliserobject, 0, 0) \
  PROP_(Int32, num_irrsource, 0, 0) \
  PROP_(Int32, num_irrunits, 0, 0) \
  PROP_(Double, irrconcN, 0, 0) \
  PROP_(Double, irrconcP, 0, 0) \
  PROP_(Double, irrconcK, 0, 0) \
  PROP_(Double, irrconcS, 0, 0) \
  PROP_(Double, irrconcCa, 0, 0) \
  PROP_(Double, irrconcMg, 0, 0) \
  PROP_(Double, irrconcNa, 0, 0)

// Adds nothing to TFarmV5, but the empty list is still passed to TARVO_FIELDS and
// TARVO_DEFINE_CLASS. A property that belongs to horticultural farms alone would go here and not
// in the shared farm list.
#define THortFarmV5_PROPS(PROP_)

// Ten numbered slots for each of four kinds of animal, stored as separate members and not as an
// array, so a loop over them has to name each member. Numbering runs from 1 to 10 with no slot 0.
// The others group has two companion groups: others3 goes with SUothers3 and NameOthers3, and
// these three must be moved or cleared together. Goats, horses and camelids have no such
// companions. Counts are Int32, while the SUothers values are Double.
#define TOtherStock_PROPS(PROP_) \
  PROP_(Int32, goat1, 0, 0) \
  PROP_(Int32, goat2, 0, 0) \
  PROP_(Int32, goat3, 0, 0) \
  PROP_(Int32, goat4, 0, 0) \
  PROP_(Int32, goat5, 0, 0) \
  PROP_(Int32, goat6, 0, 0) \
  PROP_(Int32, goat7, 0, 0) \
  PROP_(Int32, goat8, 0, 0) \
  PROP_(Int32, goat9, 0, 0) \
  PROP_(Int32, goat10, 0, 0) \
  PROP_(Int32, horses1, 0, 0) \
  PROP_(Int32, horses2, 0, 0) \
  PROP_(Int32, horses3, 0, 0) \
  PROP_(Int32, horses4, 0, 0) \
  PROP_(Int32, horses5, 0, 0) \
  PROP_(Int32, horses6, 0, 0) \
  PROP_(Int32, horses7, 0, 0) \
  PROP_(Int32, horses8, 0, 0) \
  PROP_(Int32, horses9, 0, 0) \
  PROP_(Int32, horses10, 0, 0) \
  PROP_(Int32, camelids1, 0, 0) \
  PROP_(Int32, camelids2, 0, 0) \
  PROP_(Int32, camelids3, 0, 0) \
  PROP_(Int32, camelids4, 0, 0) \
  PROP_(Int32, camelids5, 0, 0) \
  PROP_(Int32, camelids6, 0, 0) \
  PROP_(Int32, camelids7, 0, 0) \
  PROP_(Int32, camelids8, 0, 0) \
  PROP_(Int32, camelids9, 0, 0) \
  PROP_(Int32, camelids10, 0, 0) \
  PROP_(Int32, others1, 0, 0) \
  PROP_(Int32, others2, 0, 0) \
  PROP_(Int32, others3, 0, 0) \
  PROP_(Int32, others4, 0, 0) \
  PROP_(Int32, others5, 0, 0) \
  PROP_(Int32, others6, 0, 0) \
  PROP_(Int32, others7, 0, 0) \
  PROP_(Int32, others8, 0, 0) \
  PROP_(Int32, others9, 0, 0) \
  PROP_(Int32, others10, 0, 0) \
  PROP_(Double, SUothers1, 0, 0) \
  PROP_(Double, SUothers2, 0, 0) \
  PROP_(Double, SUothers3, 0, 0) \
  PROP_(Double, SUothers4, 0, 0) \
  PROP_(Double, SUothers5, 0, 0) \
  PROP_(Double, SUothers6, 0, 0) \
  PROP_(Double, SUothers7, 0, 0) \
  PROP_(Double, SUothers8, 0, 0) \
  PROP_(Double, SUothers9, 0, 0) \
  PROP_(Double, SUothers10, 0, 0) \
  PROP_(Text, NameOthers1, 0, 0) \
  PROP_(Text, NameOthers2, 0, 0) \
  PROP_(Text, NameOthers3, 0, 0) \
  PROP_(Text, NameOthers4, 0, 0) \
  PROP_(Text, NameOthers5, 0, 0) \
  PROP_(Text, NameOthers6, 0, 0) \
  PROP_(Text, NameOthers7, 0, 0) \
  PROP_(Text, NameOthers8, 0, 0) \
  PROP_(Text, NameOthers9, 0, 0) \
  PROP_(Text, NameOthers10, 0, 0)

// A num_ prefix does not fix the kind in this list: num_slope is Int32, num_kleaching and
// num_suppoutrate1 are Double, and num_suppoutDW1 is Bool. Supplements taken off the block have
// three slots of six entries each, and a slot is complete only with its type, rate, destination,
// dry-weight flag, block number and block name. Spelling also varies by case, as in qtK beside
// QTCa, and OMChange beside OMchange1, so names have to be copied exactly.
#define TPastoralBlockv5_PROPS(PROP_) \
  PROP_(Text, Name, 0, 0) \
  PROP_(Double, Area, 0, 0) \
  PROP_(Int32, BlockType, 0, 0) \
  PROP_(Double, InterAssess, 0, 0) \
  PROP_(Int32, People, 0, 0) \
  PROP_(Int32, num_SewageDisposal, 0, 0) \
  PROP_(Int32, AreaCultivated, 0, 0) \
  PROP_(Int32, num_BushType, 0, 0) \
  PROP_(Bool, LiquidEffluentBlock, 0, 0) \
  PROP_(Bool, BlockEffpondsludge, 0, 0) \
  PROP_(Bool, BlockWPpondsludge, 0, 0) \
  PROP_(Bool, BlockEffWPliquid, 0, 0) \
  PROP_(Bool, BlockEffSolidsHP, 0, 0) \
  PROP_(Bool, BlockEffSolidsFP, 0, 0) \
  PROP_(Bool, BlockEffSolidsWP, 0, 0) \
  PROP_(Bool, BlockEffLoafing, 0, 0) \
  PROP_(Int32, num_slope, 0, 0) \
  PROP_(Double, Coast, 0, 0) \
  PROP_(Double, Drainage, 0, 0) \
  PROP_(Bool, DrainageDefault, 0, 0) \
  PROP_(Bool, BlockEffStored, 0, 0) \
  PROP_(Double, Rain, 0, 0) \
  PROP_(Double, MeanTemp, 0, 0) \
  PROP_(Bool, MeanTempDefault, 0, 0) \
  PROP_(Int32, num_RainSeason, 0, 0) \
  PROP_(Int32, num_AnnualPET, 0, 0) \
  PROP_(Int32, num_PETseason, 0, 0) \
  PROP_(Int32, num_hydrophobicity, 0, 0) \
  PROP_(Double, Latitude, 0, 0) \
  PROP_(Double, Altitude, 0, 0) \
  PROP_(Bool, UseDrainage, 0, 0) \
  PROP_(Double, DrEffectiveArea, 0, 0) \
  PROP_(Int32, num_DrCondition, 0, 0) \
  PROP_(Bool, UseRiparian, 0, 0) \
  PROP_(Double, ripCatchArea, 0, 0) \
  PROP_(Int32, ripSurfaceDrain, 0, 0) \
  PROP_(Int32, ripRunoffPass, 0, 0) \
  PROP_(Int32, ripLengthPond, 0, 0) \
  PROP_(Int32, ripStripAge, 0, 0) \
  PROP_(Double, ripPathLength, 0, 0) \
  PROP_(Int32, num_ripCondition, 0, 0) \
  PROP_(Int32, ripValleyWidth, 0, 0) \
  PROP_(Int32, ripStripLength, 0, 0) \
  PROP_(Int32, num_ripRunoffChannels, 0, 0) \
  PROP_(Int32, ripDryChannels, 0, 0) \
  PROP_(Int32, num_RipEntry, 0, 0) \
  PROP_(Bool, Ripconditionbypass, 0, 0) \
  PROP_(Bool, UseRipBlockContribution, 0, 0) \
  PROP_(Text, RipBlockContributionst, 0, 0) \
  PROP_(Bool, StockTypeDairy, 0, 0) \
  PROP_(Bool, StockTypeSheep, 0, 0) \
  PROP_(Bool, StockTypeBeef, 0, 0) \
  PROP_(Bool, StockTypeDeer, 0, 0) \
  PROP_(Bool, StockTypeOther, 0, 0) \
  PROP_(Bool, StockTypeDairyRep, 0, 0) \
  PROP_(Double, StockUnitDairy, 0, 0) \
  PROP_(Double, StockUnitSheep, 0, 0) \
  PROP_(Double, StockUnitBeef, 0, 0) \
  PROP_(Double, StockUnitDeer, 0, 0) \
  PROP_(Double, StockUnitOther, 0, 0) \
  PROP_(Double, StockUnitDairyRep, 0, 0) \
  PROP_(Bool, Merino, 0, 0) \
  PROP_(Bool, Finishing, 0, 0) \
  PROP_(Bool, DeerFinishing, 0, 0) \
  PROP_(Bool, StreamAccess, 0, 0) \
  PROP_(Bool, DeerWallow, 0, 0) \
  PROP_(Bool, DeerPace, 0, 0) \
  PROP_(Int32, num_clover, 0, 0) \
  PROP_(Int32, num_development, 0, 0) \
  PROP_(Int32, num_pasturetype, 0, 0) \
  PROP_(Double, utilisation, 0, 0) \
  PROP_(Text, pasturequaldigest, 0, 0) \
  PROP_(Text, pasturequalme, 0, 0) \
  PROP_(Bool, usepasturequality, 0, 0) \
  PROP_(Int32, num_soil, 0, 0) \
  PROP_(Int32, num_soilorder, 0, 0) \
  PROP_(Int32, num_soiltype, 0, 0) \
  PROP_(Bool, stony, 0, 0) \
  PROP_(Int32, SoilDepth, 0, 0) \
  PROP_(Bool, SandySoil, 0, 0) \
  PROP_(Bool, heavy, 0, 0) \
  PROP_(Double, olsenp, 0, 0) \
  PROP_(Double, qtK, 0, 0) \
  PROP_(Double, QTCa, 0, 0) \
  PROP_(Double, QTMg, 0, 0) \
  PROP_(Double, QTna, 0, 0) \
  PROP_(Double, kc, 0, 0) \
  PROP_(Double, PESo, 0, 0) \
  PROP_(Double, TotalStest, 0, 0) \
  PROP_(Double, QTSO4, 0, 0) \
  PROP_(Double, num_kleaching, 0, 0) \
  PROP_(Text, kleachdefault, 0, 0) \
  PROP_(Double, BD, 0, 0) \
  PROP_(Int32, num_Kres, 0, 0) \
  PROP_(Double, pH, 0, 0) \
  PROP_(Int32, num_OMstatus, 0, 0) \
  PROP_(Double, OMChange, 0, 0) \
  PROP_(Double, OMchange1, 0, 0) \
  PROP_(Double, OMchange2, 0, 0) \
  PROP_(Int32, OMchangeyears, 0, 0) \
  PROP_(Int32, Ctype, 0, 0) \
  PROP_(Bool, moled, 0, 0) \
  PROP_(Int32, num_soiltexture, 0, 0) \
  PROP_(Double, structinteg, 0, 0) \
  PROP_(Int32, num_DrainageClass, 0, 0) \
  PROP_(Double, AEC, 0, 0) \
  PROP_(Double, clay, 0, 0) \
  PROP_(Double, carbon, 0, 0) \
  PROP_(Int32, num_effapprate, 0, 0) \
  PROP_(Bool, AECDefault, 0, 0) \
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
  PROP_(Double, typkreserve, 0, 0) \
  PROP_(Double, typhydroclass, 0, 0) \
  PROP_(Double, FertN, 0, 0) \
  PROP_(Double, FertP, 0, 0) \
  PROP_(Double, FertK, 0, 0) \
  PROP_(Double, FertS, 0, 0) \
  PROP_(Double, FertCa, 0, 0) \
  PROP_(Double, FertMg, 0, 0) \
  PROP_(Double, FertNa, 0, 0) \
  PROP_(Double, Nwin, 0, 0) \
  PROP_(Double, highPrisk, 0, 0) \
  PROP_(Bool, DCDfertN, 0, 0) \
  PROP_(Double, Slast, 0, 0) \
  PROP_(Bool, UseFertForm, 0, 0) \
  PROP_(Double, fertformNurea, 0, 0) \
  PROP_(Double, fertformNDAP, 0, 0) \
  PROP_(Double, fertformNotherNH4, 0, 0) \
  PROP_(Double, fertformNNO3, 0, 0) \
  PROP_(Double, fertformPSuper, 0, 0) \
  PROP_(Double, fertformPDAP, 0, 0) \
  PROP_(Double, fertformProck, 0, 0) \
  PROP_(Double, fertformPother, 0, 0) \
  PROP_(Double, fertformSsulphate, 0, 0) \
  PROP_(Double, fertformSelemental, 0, 0) \
  PROP_(Double, fertformK, 0, 0) \
  PROP_(Double, fertformCa, 0, 0) \
  PROP_(Double, fertformMg, 0, 0) \
  PROP_(Double, fertformNa, 0, 0) \
  PROP_(Double, fertformNwinter, 0, 0) \
  PROP_(Double, fertformPhighrisk, 0, 0) \
  PROP_(Bool, UseFertiliserobject, 0, 0) \
  PROP_(Double, fertCalNwinter, 0, 0) \
  PROP_(Double, fertCalPhighrisk, 0, 0) \
  PROP_(Double, fertcalNurea, 0, 0) \
  PROP_(Double, fertcalNDAP, 0, 0) \
  PROP_(Double, fertcalNotherNH4, 0, 0) \
  PROP_(Double, fertcalNNO3, 0, 0) \
  PROP_(Double, fertcalPSuper, 0, 0) \
  PROP_(Double, fertcalPDAP, 0, 0) \
  PROP_(Double, fertcalProck, 0, 0) \
  PROP_(Double, fertcalPother, 0, 0) \
  PROP_(Double, fertcalSsulphate, 0, 0) \
  PROP_(Double, fertcalSelemental, 0, 0) \
  PROP_(Double, fertcalK, 0, 0) \
  PROP_(Double, fertcalCa, 0, 0) \
  PROP_(Double, fertcalMg, 0, 0) \
  PROP_(Double, fertcalNa, 0, 0) \
  PROP_(Int32, num_annuallimematerial, 0, 0) \
  PROP_(Double, annuallimerate, 0, 0) \
  PROP_(Int32, num_limematerial, 0, 0) \
  PROP_(Double, limerate, 0, 0) \
  PROP_(Int32, limeyears, 0, 0) \
  PROP_(Double, annuallimeN, 0, 0) \
  PROP_(Double, annuallimeP, 0, 0) \
  PROP_(Double, annuallimeS, 0, 0) \
  PROP_(Double, annuallimeK, 0, 0) \
  PROP_(Double, annuallimeCa, 0, 0) \
  PROP_(Double, annuallimeMg, 0, 0) \
  PROP_(Double, annuallimeNa, 0, 0) \
  PROP_(Double, capitallimeN, 0, 0) \
  PROP_(Double, capitallimeP, 0, 0) \
  PROP_(Double, capitallimeS, 0, 0) \
  PROP_(Double, capitallimeK, 0, 0) \
  PROP_(Double, capitallimeCa, 0, 0) \
  PROP_(Double, capitallimeMg, 0, 0) \
  PROP_(Double, capitallimeNa, 0, 0) \
  PROP_(Int32, num_effluenttype, 0, 0) \
  PROP_(Int32, num_effluentsource, 0, 0) \
  PROP_(Double, effluentrate, 0, 0) \
  PROP_(Double, effluentwin, 0, 0) \
  PROP_(Double, ferteffloadingN, 0, 0) \
  PROP_(Double, ferteffloadingP, 0, 0) \
  PROP_(Double, ferteffloadingK, 0, 0) \
  PROP_(Double, ferteffloadingS, 0, 0) \
  PROP_(Double, ferteffloadingCa, 0, 0) \
  PROP_(Double, ferteffloadingMg, 0, 0) \
  PROP_(Double, ferteffloadingNa, 0, 0) \
  PROP_(Bool, ferteffIsLoading, 0, 0) \
  PROP_(Bool, UseNomFertobject, 0, 0) \
  PROP_(Double, NomP, 0, 0) \
  PROP_(Double, NomK, 0, 0) \
  PROP_(Double, NomS, 0, 0) \
  PROP_(Double, NomCa, 0, 0) \
  PROP_(Double, NomMg, 0, 0) \
  PROP_(Double, NomNa, 0, 0) \
  PROP_(Bool, perhasuppout, 0, 0) \
  PROP_(Int32, num_suppouttype1, 0, 0) \
  PROP_(Double, num_suppoutrate1, 0, 0) \
  PROP_(Int32, num_suppoutdestin1, 0, 0) \
  PROP_(Bool, num_suppoutDW1, 0, 0) \
  PROP_(Int32, supoutbltrans1, 0, 0) \
  PROP_(Text, supoutblname1, 0, 0) \
  PROP_(Int32, num_suppouttype2, 0, 0) \
  PROP_(Double, num_suppoutrate2, 0, 0) \
  PROP_(Int32, num_suppoutdestin2, 0, 0) \
  PROP_(Bool, num_suppoutDW2, 0, 0) \
  PROP_(Int32, supoutbltrans2, 0, 0) \
  PROP_(Text, supoutblname2, 0, 0) \
  PROP_(Int32, num_suppouttype3, 0, 0) \
  PROP_(Double, num_suppoutrate3, 0, 0) \
  PROP_(Int32, num_suppoutdestin3, 0, 0) \
  PROP_(Bool, num_suppoutDW3, 0, 0) \
  PROP_(Int32, supoutbltrans3, 0, 0) \
  PROP_(Text, supoutblname3, 0, 0) \
  PROP_(Double, irr, 0, 0) \
  PROP_(Bool, borderdyke, 0, 0) \
  PROP_(Bool, Outwash, 0, 0) \
  PROP_(Int32, StartIrrMonth, 0, 0) \
  PROP_(Int32, StartIrrDay, 0, 0) \
  PROP_(Int32, EndIrrMonth, 0, 0) \
  PROP_(Int32, EndIrrDay, 0, 0) \
  PROP_(Int32, num_irrsource, 0, 0) \
  PROP_(Int32, num_irrunits, 0, 0) \
  PROP_(Double, irrconcN, 0, 0) \
  PROP_(Double, irrconcP, 0, 0) \
  PROP_(Double, irrconcK, 0, 0) \
  PROP_(Double, irrconcS, 0, 0) \
  PROP_(Double, irrconcCa, 0, 0) \
  PROP_(Double, irrconcMg, 0, 0) \
  PROP_(Double, irrconcNa, 0, 0) \
  PROP_(Bool, borderHighRisk, 0, 0) \
  PROP_(Int32, num_watersource, 0, 0) \
  PROP_(Int32, num_waterlocation, 0, 0) \
  PROP_(Int32, num_foddercrop, 0, 0) \
  PROP_(Int32, num_foddercropdestin, 0, 0) \
  PROP_(Double, FodderCropYield, 0, 0) \
  PROP_(Bool, FodderCropTypical, 0, 0) \
  PROP_(Int32, num_resown, 0, 0) \
  PROP_(Int32, num_FinGraze, 0, 0) \
  PROP_(Int32, num_StGraze, 0, 0) \
  PROP_(Int32, num_cult, 0, 0) \
  PROP_(Int32, num_CultMethod, 0, 0) \
  PROP_(Bool, FodderCropPasture, 0, 0) \
  PROP_(Bool, FodderCropDairy, 0, 0) \
  PROP_(Bool, FodderCropSheep, 0, 0) \
  PROP_(Bool, FodderCropBeef, 0, 0) \
  PROP_(Bool, FodderCropDeer, 0, 0) \
  PROP_(Int32, FodderCropPriorAnimal, 0, 0) \
  PROP_(Double, FodderCropN, 0, 0) \
  PROP_(Double, FodderCropP, 0, 0) \
  PROP_(Double, FodderCropS, 0, 0) \
  PROP_(Double, FodderCropK, 0, 0) \
  PROP_(Double, FodderCropCa, 0, 0) \
  PROP_(Double, FodderCropMg, 0, 0) \
  PROP_(Double, FodderCropNa, 0, 0) \
  PROP_(Bool, AddPadEff, 0, 0) \
  PROP_(Bool, EffluentBlock, 0, 0) \
  PROP_(Double, highp, 0, 0) \
  PROP_(Double, NUrea, 0, 0) \
  PROP_(Double, NDAP, 0, 0) \
  PROP_(Double, NOtherNH4, 0, 0) \
  PROP_(Double, NNO3, 0, 0) \
  PROP_(Double, PSuper, 0, 0) \
  PROP_(Double, PDAP, 0, 0) \
  PROP_(Double, PRock, 0, 0) \
  PROP_(Double, POther, 0, 0) \
  PROP_(Double, K, 0, 0) \
  PROP_(Double, SSulphate, 0, 0) \
  PROP_(Double, SElemental, 0, 0) \
  PROP_(Double, Ca, 0, 0) \
  PROP_(Double, Mg, 0, 0) \
  PROP_(Double, Na, 0, 0)

// Dairy and nondairy settings alternate, and where there are two slots the order is dairy1,
// nondairy1, dairy2, nondairy2. Reading them as all dairy followed by all nondairy would swap the
// middle two. The mineral rates, such as Mgratedairy, are Single here, while the weekly entries
// beside them are Int32 and the stock and milk figures are Double. InterAssess is Int32 in this
// list but Double in TPastoralBlockv5, so a block's fraction does not fit in the farm's entry.
#define TPastoralFarmV5_PROPS(PROP_) \
  PROP_(Int32, Region, 0, 0) \
  PROP_(Int32, InterAssess, 0, 0) \
  PROP_(Bool, PerHaStock, 0, 0) \
  PROP_(Int32, CowBreed, 0, 0) \
  PROP_(Bool, dairygrazeron, 0, 0) \
  PROP_(Double, SRDairy, 0, 0) \
  PROP_(Double, SRSheep, 0, 0) \
  PROP_(Double, SRBeef, 0, 0) \
  PROP_(Double, SRDeer, 0, 0) \
  PROP_(Double, propmale, 0, 0) \
  PROP_(Bool, OnceMilk, 0, 0) \
  PROP_(Double, MilkIn, 0, 0) \
  PROP_(Double, WoolIn, 0, 0) \
  PROP_(Double, VelvetIn, 0, 0) \
  PROP_(Double, MilkYield, 0, 0) \
  PROP_(Double, Fat, 0, 0) \
  PROP_(Double, DairyWeight, 0, 0) \
  PROP_(Double, DairyReplacement, 0, 0) \
  PROP_(Double, LactLen, 0, 0) \
  PROP_(Double, HerdMilking, 0, 0) \
  PROP_(Int32, DairyReplaceFate, 0, 0) \
  PROP_(Int32, startcarvday, 0, 0) \
  PROP_(Int32, endcarvday, 0, 0) \
  PROP_(Int32, dryday, 0, 0) \
  PROP_(Int32, num_startcarvmonth, 0, 0) \
  PROP_(Int32, num_endcarvmonth, 0, 0) \
  PROP_(Int32, num_drymonth, 0, 0) \
  PROP_(Double, EffArea, 0, 0) \
  PROP_(Int32, num_effmethod, 0, 0) \
  PROP_(Int32, winman_method_dairy1, 0, 0) \
  PROP_(Int32, winman_method_nondairy1, 0, 0) \
  PROP_(Int32, winman_method_dairy2, 0, 0) \
  PROP_(Int32, winman_method_nondairy2, 0, 0) \
  PROP_(Single, propanimals_win_dairy1, 0, 0) \
  PROP_(Single, propanimals_win_nondairy1, 0, 0) \
  PROP_(Single, propanimals_win_dairy2, 0, 0) \
  PROP_(Single, propanimals_win_nondairy2, 0, 0) \
  PROP_(Int32, monthon_dairy1, 0, 0) \
  PROP_(Int32, monthon_nondairy1, 0, 0) \
  PROP_(Int32, monthon_dairy2, 0, 0) \
  PROP_(Int32, monthon_nondairy2, 0, 0) \
  PROP_(Int32, monthoff_dairy1, 0, 0) \
  PROP_(Int32, monthoff_nondairy1, 0, 0) \
  PROP_(Int32, monthoff_dairy2, 0, 0) \
  PROP_(Int32, monthoff_nondairy2, 0, 0) \
  PROP_(Bool, autumnharddairy, 0, 0) \
  PROP_(Bool, autumnhardnondairy, 0, 0) \
  PROP_(Bool, sawdustdairy, 0, 0) \
  PROP_(Bool, sawdustnondairy, 0, 0) \
  PROP_(Int32, num_padeffdairy, 0, 0) \
  PROP_(Int32, num_padeffnondairy, 0, 0) \
  PROP_(Bool, storeeffluentdairy, 0, 0) \
  PROP_(Bool, storeeffluentnondairy, 0, 0) \
  PROP_(Int32, num_sawdustdairy, 0, 0) \
  PROP_(Int32, num_sawdustnondairy, 0, 0) \
  PROP_(Int32, num_padtypedairy, 0, 0) \
  PROP_(Int32, num_padtypenondairy, 0, 0) \
  PROP_(Int32, num_containmentdairy, 0, 0) \
  PROP_(Int32, num_containmentnondairy, 0, 0) \
  PROP_(Int32, num_Mgsourcedairy, 0, 0) \
  PROP_(Int32, num_Mgsourcenondairy, 0, 0) \
  PROP_(Single, Mgratedairy, 0, 0) \
  PROP_(Single, Mgratenondairy, 0, 0) \
  PROP_(Int32, Mgweekdairy, 0, 0) \
  PROP_(Int32, Mgweeknondairy, 0, 0) \
  PROP_(Single, Naratedairy, 0, 0) \
  PROP_(Single, Naratenondairy, 0, 0) \
  PROP_(Int32, Naweekdairy, 0, 0) \
  PROP_(Int32, Naweeknondairy, 0, 0) \
  PROP_(Single, Caratedairy, 0, 0) \
  PROP_(Single, Caratenondairy, 0, 0) \
  PROP_(Int32, Caweekdairy, 0, 0) \
  PROP_(Int32, Caweeknondairy, 0, 0) \
  PROP_(Int32, num_Mgdustsourcedairy, 0, 0) \
  PROP_(Int32, num_Mgdustsourcenondairy, 0, 0) \
  PROP_(Single, Mgdustratedairy, 0, 0) \
  PROP_(Single, Mgdustratenondairy, 0, 0) \
  PROP_(Single, Nadustratedairy, 0, 0) \
  PROP_(Single, Nadustratenondairy, 0, 0) \
  PROP_(Single, Cadustratedairy, 0, 0) \
  PROP_(Single, Cadustratenondairy, 0, 0) \
  PROP_(Int32, num_saltblocktype_dairy1, 0, 0) \
  PROP_(Int32, num_saltblocktype_nondairy1, 0, 0) \
  PROP_(Int32, num_saltblocktype_dairy2, 0, 0) \
  PROP_(Int32, num_saltblocktype_nondairy2, 0, 0) \
  PROP_(Double, saltblockrate_dairy1, 0, 0) \
  PROP_(Double, saltblockrate_nondairy1, 0, 0) \
  PROP_(Double, saltblockrate_dairy2, 0, 0) \
  PROP_(Double, saltblockrate_nondairy2, 0, 0) \
  PROP_(Bool, perhafuel, 0, 0) \
  PROP_(Double, petrol, 0, 0) \
  PROP_(Double, diesel, 0, 0) \
  PROP_(Double, contracting, 0, 0) \
  PROP_(Bool, unitelectricity, 0, 0) \
  PROP_(Double, electricity, 0, 0) \
  PROP_(Bool, useadvancedfuel, 0, 0) \
  PROP_(Double, TotalArea, 0, 0) \
  PROP_(Bool, ExpressMode, 0, 0) \
  PROP_(Bool, useanimalfedDairy, 0, 0) \
  PROP_(Bool, useanimalfedSheep, 0, 0) \
  PROP_(Bool, useanimalfedBeef, 0, 0) \
  PROP_(Bool, useanimalfedDeer, 0, 0) \
  PROP_(Text, sanimalfedDairy, 0, 0) \
  PROP_(Text, sanimalfedSheep, 0, 0) \
  PROP_(Text, sanimalfedBeef, 0, 0) \
  PROP_(Text, sanimalfedDeer, 0, 0) \
  PROP_(Double, MCI, 0, 0) \
  PROP_(Int32, num_forest, 0, 0) \
  PROP_(Text, SCapital, 0, 0) \
  PROP_(Text, SAdvContracting, 0, 0) \
  PROP_(Text, SCapitalImp, 0, 0) \
  PROP_(Bool, Capital3WireElectric, 0, 0) \
  PROP_(Bool, CapitalReticulated, 0, 0) \
  PROP_(Int32, Paddocks, 0, 0) \
  PROP_(Single, Other1, 0, 0) \
  PROP_(Single, Other2, 0, 0) \
  PROP_(Single, Other3, 0, 0) \
  PROP_(Single, Other4, 0, 0) \
  PROP_(Single, Other5, 0, 0) \
  PROP_(Single, Other6, 0, 0) \
  PROP_(Single, Other7, 0, 0)

// Grazing off repeats one group of entries for dairy, sheep, beef and deer. The winter pad groups
// cover dairy, beef and deer but not sheep, and the feed pad and stand-off groups cover dairy
// alone. Calving has three sets: the first has no number, the others end in 2 and 3, and only the
// first has an end day and month. Salt types alternate dairy1, nondairy1, dairy2, nondairy2,
// whereas the salt_ details run dairy1, dairy2, nondairy1, nondairy2, so matching them by position
// gives wrong pairs.
#define TPastoralFarmV51_PROPS(PROP_) \
  PROP_(Double, EffArea, 0, 0) \
  PROP_(Bool, ExpressMode, 0, 0) \
  PROP_(Double, TotalArea, 0, 0) \
  PROP_(Int32, Region, 0, 0) \
  PROP_(Int32, NumInterAssess, 0, 0) \
  PROP_(Bool, useDCD, 0, 0) \
  PROP_(Text, DCDmonthst, 0, 0) \
  PROP_(Text, DCDstockst, 0, 0) \
  PROP_(Text, DCDpropmonthst, 0, 0) \
  PROP_(Bool, usewetlands, 0, 0) \
  PROP_(Bool, UseWetBlockRatio, 0, 0) \
  PROP_(Text, WetEffAreast, 0, 0) \
  PROP_(Text, WetCatchAreast, 0, 0) \
  PROP_(Text, WetConditionst, 0, 0) \
  PROP_(Text, WetConvergencest, 0, 0) \
  PROP_(Text, WetTypest, 0, 0) \
  PROP_(Text, WetAquitardst, 0, 0) \
  PROP_(Text, WetBlockRatiost, 0, 0) \
  PROP_(Text, WetoffFarmTypest, 0, 0) \
  PROP_(Bool, UpdateStockRatios, 0, 0) \
  PROP_(Bool, PerHaStock, 0, 0) \
  PROP_(Double, SRSheep, 0, 0) \
  PROP_(Double, SRBeef, 0, 0) \
  PROP_(Double, SRDeer, 0, 0) \
  PROP_(Double, propmale, 0, 0) \
  PROP_(Double, WoolIn, 0, 0) \
  PROP_(Double, VelvetIn, 0, 0) \
  PROP_(Bool, PerHaStockDairy, 0, 0) \
  PROP_(Double, SRDairy, 0, 0) \
  PROP_(Int32, CowBreed, 0, 0) \
  PROP_(Double, MilkIn, 0, 0) \
  PROP_(Bool, OnceMilk, 0, 0) \
  PROP_(Int32, OADmilk, 0, 0) \
  PROP_(Double, LactLen, 0, 0) \
  PROP_(Bool, DefaultCalving, 0, 0) \
  PROP_(Double, MilkYield, 0, 0) \
  PROP_(Double, Fat, 0, 0) \
  PROP_(Double, DairyWeight, 0, 0) \
  PROP_(Double, DairyReplacement, 0, 0) \
  PROP_(Double, HerdMilking, 0, 0) \
  PROP_(Int32, DairyReplaceFate, 0, 0) \
  PROP_(Int32, startcarvday, 0, 0) \
  PROP_(Int32, endcarvday, 0, 0) \
  PROP_(Int32, dryday, 0, 0) \
  PROP_(Int32, num_startcarvmonth, 0, 0) \
  PROP_(Int32, num_endcarvmonth, 0, 0) \
  PROP_(Int32, num_drymonth, 0, 0) \
  PROP_(Int32, CalvingHerdPercent, 0, 0) \
  PROP_(Int32, startcarvday2, 0, 0) \
  PROP_(Int32, dryday2, 0, 0) \
  PROP_(Int32, num_startcarvmonth2, 0, 0) \
  PROP_(Int32, num_drymonth2, 0, 0) \
  PROP_(Int32, CalvingHerdPercent2, 0, 0) \
  PROP_(Int32, startcarvday3, 0, 0) \
  PROP_(Int32, dryday3, 0, 0) \
  PROP_(Int32, num_startcarvmonth3, 0, 0) \
  PROP_(Int32, num_drymonth3, 0, 0) \
  PROP_(Int32, CalvingHerdPercent3, 0, 0) \
  PROP_(Int32, num_effmethod, 0, 0) \
  PROP_(Bool, UseBlockEffluent, 0, 0) \
  PROP_(Int32, num_HPmethod, 0, 0) \
  PROP_(Int32, num_pondsludge, 0, 0) \
  PROP_(Int32, num_HPsolid, 0, 0) \
  PROP_(Text, spadmongrazeoffDairy, 0, 0) \
  PROP_(Text, spadmongrazeoffSheep, 0, 0) \
  PROP_(Text, spadmongrazeoffBeef, 0, 0) \
  PROP_(Text, spadmongrazeoffDeer, 0, 0) \
  PROP_(Bool, UseGrazeoff_dairy, 0, 0) \
  PROP_(Double, Grazeoffprop_dairy, 0, 0) \
  PROP_(Int32, num_Grazeoffmonthoff_dairy, 0, 0) \
  PROP_(Int32, num_Grazeoffmonthreturn_dairy, 0, 0) \
  PROP_(Bool, GrazeoffAutumnHard_dairy, 0, 0) \
  PROP_(Bool, ApplyGrazeOffAll_dairy, 0, 0) \
  PROP_(Bool, UseGrazeoffMon_dairy, 0, 0) \
  PROP_(Bool, UseGrazeoff_sheep, 0, 0) \
  PROP_(Double, Grazeoffprop_sheep, 0, 0) \
  PROP_(Int32, num_Grazeoffmonthoff_sheep, 0, 0) \
  PROP_(Int32, num_Grazeoffmonthreturn_sheep, 0, 0) \
  PROP_(Bool, GrazeoffAutumnHard_sheep, 0, 0) \
  PROP_(Bool, ApplyGrazeOffAll_sheep, 0, 0) \
  PROP_(Bool, UseGrazeoffMon_sheep, 0, 0) \
  PROP_(Bool, UseGrazeoff_beef, 0, 0) \
  PROP_(Double, Grazeoffprop_beef, 0, 0) \
  PROP_(Int32, num_Grazeoffmonthoff_beef, 0, 0) \
  PROP_(Int32, num_Grazeoffmonthreturn_beef, 0, 0) \
  PROP_(Bool, GrazeoffAutumnHard_beef, 0, 0) \
  PROP_(Bool, ApplyGrazeOffAll_beef, 0, 0) \
  PROP_(Bool, UseGrazeoffMon_beef, 0, 0) \
  PROP_(Bool, UseGrazeoff_deer, 0, 0) \
  PROP_(Double, Grazeoffprop_deer, 0, 0) \
  PROP_(Int32, num_Grazeoffmonthoff_deer, 0, 0) \
  PROP_(Int32, num_Grazeoffmonthreturn_deer, 0, 0) \
  PROP_(Bool, GrazeoffAutumnHard_deer, 0, 0) \
  PROP_(Bool, ApplyGrazeOffAll_deer, 0, 0) \
  PROP_(Bool, UseGrazeoffMon_deer, 0, 0) \
  PROP_(Text, spadmonWinPadDairy, 0, 0) \
  PROP_(Text, spadmonWinPadBeef, 0, 0) \
  PROP_(Text, spadmonWinPadDeer, 0, 0) \
  PROP_(Bool, UseWinPad_dairy, 0, 0) \
  PROP_(Int32, num_WinPadmethod_dairy, 0, 0) \
  PROP_(Double, WinPadprop_dairy, 0, 0) \
  PROP_(Int32, num_WinPadmonthoff_dairy, 0, 0) \
  PROP_(Int32, num_WinPadmonthreturn_dairy, 0, 0) \
  PROP_(Bool, WinPadAutumnHard_dairy, 0, 0) \
  PROP_(Double, WinPadgrazetime_dairy, 0, 0) \
  PROP_(Bool, WinPadstored_dairy, 0, 0) \
  PROP_(Int32, num_WinPadStoreDisposalMethod_dairy, 0, 0) \
  PROP_(Int32, num_WinPadSolidDisposalMethod_dairy, 0, 0) \
  PROP_(Bool, UseWinPadMon_dairy, 0, 0) \
  PROP_(Bool, UseWinPad_beef, 0, 0) \
  PROP_(Int32, num_WinPadmethod_beef, 0, 0) \
  PROP_(Double, WinPadprop_beef, 0, 0) \
  PROP_(Int32, num_WinPadmonthoff_beef, 0, 0) \
  PROP_(Int32, num_WinPadmonthreturn_beef, 0, 0) \
  PROP_(Bool, WinPadAutumnHard_beef, 0, 0) \
  PROP_(Double, WinPadgrazetime_beef, 0, 0) \
  PROP_(Bool, WinPadstored_beef, 0, 0) \
  PROP_(Int32, num_WinPadStoreDisposalMethod_beef, 0, 0) \
  PROP_(Int32, num_WinPadSolidDisposalMethod_beef, 0, 0) \
  PROP_(Bool, UseWinPadMon_beef, 0, 0) \
  PROP_(Bool, UseWinPad_deer, 0, 0) \
  PROP_(Int32, num_WinPadmethod_deer, 0, 0) \
  PROP_(Double, WinPadprop_deer, 0, 0) \
  PROP_(Int32, num_WinPadmonthoff_deer, 0, 0) \
  PROP_(Int32, num_WinPadmonthreturn_deer, 0, 0) \
  PROP_(Bool, WinPadAutumnHard_deer, 0, 0) \
  PROP_(Double, WinPadgrazetime_deer, 0, 0) \
  PROP_(Bool, WinPadstored_deer, 0, 0) \
  PROP_(Int32, num_WinPadStoreDisposalMethod_deer, 0, 0) \
  PROP_(Int32, num_WinPadSolidDisposalMethod_deer, 0, 0) \
  PROP_(Bool, UseWinPadMon_deer, 0, 0) \
  PROP_(Bool, WinpadCovered_dairy, 0, 0) \
  PROP_(Int32, num_WinPadASsurface_dairy, 0, 0) \
  PROP_(Int32, WinPadASTimeBunker_dairy, 0, 0) \
  PROP_(Int32, num_WinPadASsoliddisposal_dairy, 0, 0) \
  PROP_(Int32, WinPadASTimeStorage_dairy, 0, 0) \
  PROP_(Int32, num_WinPadASsolidstorage_dairy, 0, 0) \
  PROP_(Int32, num_WinPadASmanure_dairy, 0, 0) \
  PROP_(Bool, WinPadASSolidSeparation_dairy, 0, 0) \
  PROP_(Bool, WinPadASAddedFDE_dairy, 0, 0) \
  PROP_(Bool, WinPadASScrapedStack_dairy, 0, 0) \
  PROP_(Int32, num_WinPadASLiquidTreatment_dairy, 0, 0) \
  PROP_(Int32, num_WinPadASpondslurry_dairy, 0, 0) \
  PROP_(Int32, num_WinPadsurface_dairy, 0, 0) \
  PROP_(Bool, WinpadLined_dairy, 0, 0) \
  PROP_(Bool, WinpadScraped_dairy, 0, 0) \
  PROP_(Int32, num_WinPadsoliddisposal_dairy, 0, 0) \
  PROP_(Int32, WinPadTimeStorage_dairy, 0, 0) \
  PROP_(Int32, num_WinPadsolidstorage_dairy, 0, 0) \
  PROP_(Int32, num_WinPadmanure_dairy, 0, 0) \
  PROP_(Bool, WinPadSolidSeparation_dairy, 0, 0) \
  PROP_(Bool, WinPadAddedFDE_dairy, 0, 0) \
  PROP_(Bool, WinPadScrapedStack_dairy, 0, 0) \
  PROP_(Int32, num_WinPadLiquidTreatment_dairy, 0, 0) \
  PROP_(Int32, num_WinPadpondslurry_dairy, 0, 0) \
  PROP_(Int32, WinPadConcrete_dairy, 0, 0) \
  PROP_(Bool, WinpadCovered_beef, 0, 0) \
  PROP_(Int32, num_WinPadASsurface_beef, 0, 0) \
  PROP_(Int32, WinPadASTimeBunker_beef, 0, 0) \
  PROP_(Int32, num_WinPadASsoliddisposal_beef, 0, 0) \
  PROP_(Int32, WinPadASTimeStorage_beef, 0, 0) \
  PROP_(Int32, num_WinPadASsolidstorage_beef, 0, 0) \
  PROP_(Int32, num_WinPadASmanure_beef, 0, 0) \
  PROP_(Bool, WinPadASSolidSeparation_beef, 0, 0) \
  PROP_(Bool, WinPadASAddedFDE_beef, 0, 0) \
  PROP_(Bool, WinPadASScrapedStack_beef, 0, 0) \
  PROP_(Int32, num_WinPadASLiquidTreatment_beef, 0, 0) \
  PROP_(Int32, num_WinPadASpondslurry_beef, 0, 0) \
  PROP_(Int32, num_WinPadsurface_beef, 0, 0) \
  PROP_(Bool, WinpadLined_beef, 0, 0) \
  PROP_(Bool, WinpadScraped_beef, 0, 0) \
  PROP_(Int32, num_WinPadsoliddisposal_beef, 0, 0) \
  PROP_(Int32, WinPadTimeStorage_beef, 0, 0) \
  PROP_(Int32, num_WinPadsolidstorage_beef, 0, 0) \
  PROP_(Int32, num_WinPadmanure_beef, 0, 0) \
  PROP_(Bool, WinPadSolidSeparation_beef, 0, 0) \
  PROP_(Bool, WinPadAddedFDE_beef, 0, 0) \
  PROP_(Bool, WinPadScrapedStack_beef, 0, 0) \
  PROP_(Int32, num_WinPadLiquidTreatment_beef, 0, 0) \
  PROP_(Int32, num_WinPadpondslurry_beef, 0, 0) \
  PROP_(Int32, WinPadConcrete_beef, 0, 0) \
  PROP_(Bool, WinpadCovered_deer, 0, 0) \
  PROP_(Int32, num_WinPadASsurface_deer, 0, 0) \
  PROP_(Int32, WinPadASTimeBunker_deer, 0, 0) \
  PROP_(Int32, num_WinPadASsoliddisposal_deer, 0, 0) \
  PROP_(Int32, WinPadASTimeStorage_deer, 0, 0) \
  PROP_(Int32, num_WinPadASsolidstorage_deer, 0, 0) \
  PROP_(Int32, num_WinPadASmanure_deer, 0, 0) \
  PROP_(Bool, WinPadASSolidSeparation_deer, 0, 0) \
  PROP_(Bool, WinPadASAddedFDE_deer, 0, 0) \
  PROP_(Bool, WinPadASScrapedStack_deer, 0, 0) \
  PROP_(Int32, num_WinPadASLiquidTreatment_deer, 0, 0) \
  PROP_(Int32, num_WinPadASpondslurry_deer, 0, 0) \
  PROP_(Int32, num_WinPadsurface_deer, 0, 0) \
  PROP_(Bool, WinpadLined_deer, 0, 0) \
  PROP_(Bool, WinpadScraped_deer, 0, 0) \
  PROP_(Int32, num_WinPadsoliddisposal_deer, 0, 0) \
  PROP_(Int32, WinPadTimeStorage_deer, 0, 0) \
  PROP_(Int32, num_WinPadsolidstorage_deer, 0, 0) \
  PROP_(Int32, num_WinPadmanure_deer, 0, 0) \
  PROP_(Bool, WinPadSolidSeparation_deer, 0, 0) \
  PROP_(Bool, WinPadAddedFDE_deer, 0, 0) \
  PROP_(Bool, WinPadScrapedStack_deer, 0, 0) \
  PROP_(Int32, num_WinPadLiquidTreatment_deer, 0, 0) \
  PROP_(Int32, num_WinPadpondslurry_deer, 0, 0) \
  PROP_(Int32, WinPadConcrete_deer, 0, 0) \
  PROP_(Text, spadmonFeedPadDairy, 0, 0) \
  PROP_(Bool, UseFeedPad_dairy, 0, 0) \
  PROP_(Double, FeedPadtime_dairy, 0, 0) \
  PROP_(Double, FeedPadprop_dairy, 0, 0) \
  PROP_(Bool, FeedPadSolidSeparation_dairy, 0, 0) \
  PROP_(Int32, num_FeedPadSolidDisposalMethod_dairy, 0, 0) \
  PROP_(Bool, UseFeedPadMon_dairy, 0, 0) \
  PROP_(Int32, num_FeedPadManureMethod_dairy, 0, 0) \
  PROP_(Int32, num_FeedPadSolidStorageMethod_dairy, 0, 0) \
  PROP_(Int32, FeedPadTimeStorage_dairy, 0, 0) \
  PROP_(Bool, FeedPadMealFed_dairy, 0, 0) \
  PROP_(Bool, FeedPadScrapToFDE_dairy, 0, 0) \
  PROP_(Text, spadmonStandoffDairy, 0, 0) \
  PROP_(Bool, UseStandoff_dairy, 0, 0) \
  PROP_(Double, Standoffprop, 0, 0) \
  PROP_(Double, Standoffprop_dairy, 0, 0) \
  PROP_(Double, Standofftimeday_dairy, 0, 0) \
  PROP_(Double, Standofftimemonth_dairy, 0, 0) \
  PROP_(Bool, Standofflined_dairy, 0, 0) \
  PROP_(Bool, StandoffScraped_dairy, 0, 0) \
  PROP_(Int32, num_StandoffSawdust_dairy, 0, 0) \
  PROP_(Bool, UseStandoffMon_dairy, 0, 0) \
  PROP_(Int32, num_StandoffPadSurface_dairy, 0, 0) \
  PROP_(Int32, num_StandoffSolidStore_dairy, 0, 0) \
  PROP_(Int32, StandoffTimeStore_dairy, 0, 0) \
  PROP_(Int32, TotalMgOdairy, 0, 0) \
  PROP_(Int32, TotalMgCldairy, 0, 0) \
  PROP_(Int32, TotalMgSO4dairy, 0, 0) \
  PROP_(Int32, TotalSaltdairy, 0, 0) \
  PROP_(Int32, TotalLimeFlourdairy, 0, 0) \
  PROP_(Int32, TotalMgOnondairy, 0, 0) \
  PROP_(Int32, TotalMgClnondairy, 0, 0) \
  PROP_(Int32, TotalMgSO4nondairy, 0, 0) \
  PROP_(Int32, TotalSaltnondairy, 0, 0) \
  PROP_(Int32, TotalLimeFlournondairy, 0, 0) \
  PROP_(Int32, num_Mgsourcedairy, 0, 0) \
  PROP_(Int32, num_Mgsourcenondairy, 0, 0) \
  PROP_(Double, Mgratedairy, 0, 0) \
  PROP_(Double, Mgratenondairy, 0, 0) \
  PROP_(Int32, Mgweekdairy, 0, 0) \
  PROP_(Int32, Mgweeknondairy, 0, 0) \
  PROP_(Double, Naratedairy, 0, 0) \
  PROP_(Double, Naratenondairy, 0, 0) \
  PROP_(Int32, Naweekdairy, 0, 0) \
  PROP_(Int32, Naweeknondairy, 0, 0) \
  PROP_(Double, Caratedairy, 0, 0) \
  PROP_(Double, Caratenondairy, 0, 0) \
  PROP_(Int32, Caweekdairy, 0, 0) \
  PROP_(Int32, Caweeknondairy, 0, 0) \
  PROP_(Double, Mgdustratedairy, 0, 0) \
  PROP_(Double, Mgdustratenondairy, 0, 0) \
  PROP_(Double, Nadustratedairy, 0, 0) \
  PROP_(Double, Nadustratenondairy, 0, 0) \
  PROP_(Double, Cadustratedairy, 0, 0) \
  PROP_(Double, Cadustratenondairy, 0, 0) \
  PROP_(Int32, num_saltblocktype_dairy1, 0, 0) \
  PROP_(Int32, num_saltblocktype_nondairy1, 0, 0) \
  PROP_(Int32, num_saltblocktype_dairy2, 0, 0) \
  PROP_(Int32, num_saltblocktype_nondairy2, 0, 0) \
  PROP_(Double, saltblockrate_dairy1, 0, 0) \
  PROP_(Double, saltblockrate_nondairy1, 0, 0) \
  PROP_(Double, saltblockrate_dairy2, 0, 0) \
  PROP_(Double, saltblockrate_nondairy2, 0, 0) \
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
  PROP_(Bool, perhafuel, 0, 0) \
  PROP_(Double, petrol, 0, 0) \
  PROP_(Double, diesel, 0, 0) \
  PROP_(Bool, unitelectricity, 0, 0) \
  PROP_(Double, electricity, 0, 0) \
  PROP_(Bool, useadvancedfuel, 0, 0) \
  PROP_(Double, changepetrol, 0, 0) \
  PROP_(Double, changediesel, 0, 0) \
  PROP_(Double, changeelectricity, 0, 0) \
  PROP_(Bool, useanimalfedDairy, 0, 0) \
  PROP_(Bool, useanimalfedSheep, 0, 0) \
  PROP_(Bool, useanimalfedBeef, 0, 0) \
  PROP_(Bool, useanimalfedDeer, 0, 0) \
  PROP_(Text, sanimalfedDairy, 0, 0) \
  PROP_(Text, sanimalfedSheep, 0, 0) \
  PROP_(Text, sanimalfedBeef, 0, 0) \
  PROP_(Text, sanimalfedDeer, 0, 0) \
  PROP_(Double, MCI, 0, 0) \
  PROP_(Int32, num_forest, 0, 0) \
  PROP_(Text, SAdvContracting, 0, 0) \
  PROP_(Text, SCapital, 0, 0) \
  PROP_(Text, SCapitalImp, 0, 0) \
  PROP_(Bool, Capital3WireElectric, 0, 0) \
  PROP_(Bool, CapitalReticulated, 0, 0) \
  PROP_(Int32, Paddocks, 0, 0) \
  PROP_(Double, Other1, 0, 0) \
  PROP_(Double, Other2, 0, 0) \
  PROP_(Double, Other3, 0, 0) \
  PROP_(Double, Other4, 0, 0) \
  PROP_(Double, Other5, 0, 0) \
  PROP_(Double, Other6, 0, 0) \
  PROP_(Double, Other7, 0, 0) \
  PROP_(Bool, sawdustdairy, 0, 0) \
  PROP_(Bool, sawdustnondairy, 0, 0)

// Dairy, sheep, beef and deer repeat the same twenty entries, told apart by suffix: a count, class
// and breed, twelve months, then weights and starting age. Months run from July to June, so
// January is the seventh and not the first. The count is the Int32 in a group and the other
// nineteen are Text, which means they need parsing before any arithmetic. Count_Dairy has a
// capital D while the other three counts and all the text suffixes are lower case.
#define TStockReconV5_PROPS(PROP_) \
  PROP_(Int32, Count_Dairy, 0, 0) \
  PROP_(Text, stClass_dairy, 0, 0) \
  PROP_(Text, stBreed_dairy, 0, 0) \
  PROP_(Text, stNumberJuly_dairy, 0, 0) \
  PROP_(Text, stNumberAug_dairy, 0, 0) \
  PROP_(Text, stNumberSept_dairy, 0, 0) \
  PROP_(Text, stNumberOct_dairy, 0, 0) \
  PROP_(Text, stNumberNov_dairy, 0, 0) \
  PROP_(Text, stNumberDec_dairy, 0, 0) \
  PROP_(Text, stNumberJan_dairy, 0, 0) \
  PROP_(Text, stNumberFeb_dairy, 0, 0) \
  PROP_(Text, stNumberMarch_dairy, 0, 0) \
  PROP_(Text, stNumberApril_dairy, 0, 0) \
  PROP_(Text, stNumberMay_dairy, 0, 0) \
  PROP_(Text, stNumberJune_dairy, 0, 0) \
  PROP_(Text, stMatureWeight_dairy, 0, 0) \
  PROP_(Text, stLiveWeightStart_dairy, 0, 0) \
  PROP_(Text, stLiveWeightEnd_dairy, 0, 0) \
  PROP_(Text, stCarcassWeight_dairy, 0, 0) \
  PROP_(Text, stAgeStart_dairy, 0, 0) \
  PROP_(Int32, Count_sheep, 0, 0) \
  PROP_(Text, stClass_sheep, 0, 0) \
  PROP_(Text, stBreed_sheep, 0, 0) \
  PROP_(Text, stNumberJuly_sheep, 0, 0) \
  PROP_(Text, stNumberAug_sheep, 0, 0) \
  PROP_(Text, stNumberSept_sheep, 0, 0) \
  PROP_(Text, stNumberOct_sheep, 0, 0) \
  PROP_(Text, stNumberNov_sheep, 0, 0) \
  PROP_(Text, stNumberDec_sheep, 0, 0) \
  PROP_(Text, stNumberJan_sheep, 0, 0) \
  PROP_(Text, stNumberFeb_sheep, 0, 0) \
  PROP_(Text, stNumberMarch_sheep, 0, 0) \
  PROP_(Text, stNumberApril_sheep, 0, 0) \
  PROP_(Text, stNumberMay_sheep, 0, 0) \
  PROP_(Text, stNumberJune_sheep, 0, 0) \
  PROP_(Text, stMatureWeight_sheep, 0, 0) \
  PROP_(Text, stLiveWeightStart_sheep, 0, 0) \
  PROP_(Text, stLiveWeightEnd_sheep, 0, 0) \
  PROP_(Text, stCarcassWeight_sheep, 0, 0) \
  PROP_(Text, stAgeStart_sheep, 0, 0) \
  PROP_(Int32, Count_beef, 0, 0) \
  PROP_(Text, stClass_beef, 0, 0) \
  PROP_(Text, stBreed_beef, 0, 0) \
  PROP_(Text, stNumberJuly_beef, 0, 0) \
  PROP_(Text, stNumberAug_beef, 0, 0) \
  PROP_(Text, stNumberSept_beef, 0, 0) \
  PROP_(Text, stNumberOct_beef, 0, 0) \
  PROP_(Text, stNumberNov_beef, 0, 0) \
  PROP_(Text, stNumberDec_beef, 0, 0) \
  PROP_(Text, stNumberJan_beef, 0, 0) \
  PROP_(Text, stNumberFeb_beef, 0, 0) \
  PROP_(Text, stNumberMarch_beef, 0, 0) \
  PROP_(Text, stNumberApril_beef, 0, 0) \
  PROP_(Text, stNumberMay_beef, 0, 0) \
  PROP_(Text, stNumberJune_beef, 0, 0) \
  PROP_(Text, stMatureWeight_beef, 0, 0) \
  PROP_(Text, stLiveWeightStart_beef, 0, 0) \
  PROP_(Text, stLiveWeightEnd_beef, 0, 0) \
  PROP_(Text, stCarcassWeight_beef, 0, 0) \
  PROP_(Text, stAgeStart_beef, 0, 0) \
  PROP_(Int32, Count_deer, 0, 0) \
  PROP_(Text, stClass_deer, 0, 0) \
  PROP_(Text, stBreed_deer, 0, 0) \
  PROP_(Text, stNumberJuly_deer, 0, 0) \
  PROP_(Text, stNumberAug_deer, 0, 0) \
  PROP_(Text, stNumberSept_deer, 0, 0) \
  PROP_(Text, stNumberOct_deer, 0, 0) \
  PROP_(Text, stNumberNov_deer, 0, 0) \
  PROP_(Text, stNumberDec_deer, 0, 0) \
  PROP_(Text, stNumberJan_deer, 0, 0) \
  PROP_(Text, stNumberFeb_deer, 0, 0) \
  PROP_(Text, stNumberMarch_deer, 0, 0) \
  PROP_(Text, stNumberApril_deer, 0, 0) \
  PROP_(Text, stNumberMay_deer, 0, 0) \
  PROP_(Text, stNumberJune_deer, 0, 0) \
  PROP_(Text, stMatureWeight_deer, 0, 0) \
  PROP_(Text, stLiveWeightStart_deer, 0, 0) \
  PROP_(Text, stLiveWeightEnd_deer, 0, 0) \
  PROP_(Text, stCarcassWeight_deer, 0, 0) \
  PROP_(Text, stAgeStart_deer, 0, 0) \
  PROP_(Bool, UseStockReconcil, 0, 0) \
  PROP_(Double, MinCS, 0, 0) \
  PROP_(Double, MaxCS, 0, 0) \
  PROP_(Bool, CalvesMilkPowder, 0, 0) \
  PROP_(Int32, lambingpercent, 0, 0) \
  PROP_(Int32, SheepReplacements, 0, 0) \
  PROP_(Int32, lambingday, 0, 0) \
  PROP_(Int32, lambingmonth, 0, 0) \
  PROP_(Int32, Sheepweaningday, 0, 0) \
  PROP_(Int32, Sheepweaningmonth, 0, 0) \
  PROP_(Double, Sheepweanwt, 0, 0) \
  PROP_(Int32, calvingpercent, 0, 0) \
  PROP_(Int32, BeefReplacements, 0, 0) \
  PROP_(Int32, calvingday, 0, 0) \
  PROP_(Int32, calvingmonth, 0, 0) \
  PROP_(Int32, Beefweaningday, 0, 0) \
  PROP_(Int32, Beefweaningmonth, 0, 0) \
  PROP_(Double, Beefweanwt, 0, 0) \
  PROP_(Double, antlerin, 0, 0) \
  PROP_(Int32, fawningpercent, 0, 0) \
  PROP_(Int32, DeerReplacements, 0, 0) \
  PROP_(Int32, fawningday, 0, 0) \
  PROP_(Int32, fawningmonth, 0, 0) \
  PROP_(Int32, Deerweaningday, 0, 0) \
  PROP_(Int32, Deerweaningmonth, 0, 0) \
  PROP_(Double, Deerweanwt, 0, 0)

// The seven SSU entries are Text, and the SU entries that follow hold single values for sheep,
// cattle and deer. Kinds are not uniform across the species: SUewenumber and SUrams are Int32, but
// SUcownumber, SUbulls and SUdeernumber are Double, so a fractional cow number is kept and a
// fractional ewe number is not. SUR1heifers and SUR2Heifers differ in the case of the h as well as
// in the digit.
#define TSUCalcV5_PROPS(PROP_) \
  PROP_(Bool, UseCalc, 0, 0) \
  PROP_(Text, SSUCal, 0, 0) \
  PROP_(Text, SSUNumber, 0, 0) \
  PROP_(Text, SSUnum_sttype, 0, 0) \
  PROP_(Text, SSUweight1, 0, 0) \
  PROP_(Text, SSUweight2, 0, 0) \
  PROP_(Text, SSUnum_action1, 0, 0) \
  PROP_(Text, SSUnum_action2, 0, 0) \
  PROP_(Int32, SUewenumber, 0, 0) \
  PROP_(Double, SUeweweight, 0, 0) \
  PROP_(Int32, SUnum_sheeplambingmonth, 0, 0) \
  PROP_(Int32, SUnum_sheepweaningmonth, 0, 0) \
  PROP_(Int32, SUlambsweaned, 0, 0) \
  PROP_(Double, SUweaningwt, 0, 0) \
  PROP_(Int32, SUhoggetreplacement, 0, 0) \
  PROP_(Bool, SUhoggetlambed, 0, 0) \
  PROP_(Int32, SUrams, 0, 0) \
  PROP_(Double, SUcownumber, 0, 0) \
  PROP_(Double, SUcowweight, 0, 0) \
  PROP_(Int32, SUnum_cowweaningmonth, 0, 0) \
  PROP_(Double, SUR1heifers, 0, 0) \
  PROP_(Double, SUR2Heifers, 0, 0) \
  PROP_(Bool, SUheifercalved, 0, 0) \
  PROP_(Double, SUbulls, 0, 0) \
  PROP_(Double, SUdeernumber, 0, 0) \
  PROP_(Double, SUdeerweight, 0, 0) \
  PROP_(Int32, SUnum_deerweaningmonth, 0, 0) \
  PROP_(Double, SUR1hinds, 0, 0) \
  PROP_(Double, SUR2hinds, 0, 0) \
  PROP_(Double, SUstags, 0, 0) \
  PROP_(Int32, SUnum_sheepbreed, 0, 0) \
  PROP_(Int32, SUnum_beefbreed, 0, 0) \
  PROP_(Int32, SUnum_deerbreed, 0, 0) \
  PROP_(Int32, useanimalfedtype, 0, 0)

// clang-format on

namespace tarvo::farm {

// These declarations let a pointer to a class be written before the class is defined. They do not
// serve for inheritance, so TFarmV5 has to stay above the four farm classes that derive from it.
class TBlockV5;
class TCropBlockMonthV5;
class TCropBlockV5;
class TFarmV5;
class TCropFarmV5;
class TCropFertItemV5;
class TCropFertV5;
class TCropV5;
class TFarmSuppItemV5;
class TFarmSuppV5;
class THortBlockMonthV5;
class THortBlockV5;
class THortFarmV5;
class TOtherStock;
class TPastoralBlockv5;
class TPastoralFarmV5;
class TPastoralFarmV51;
class TStockReconV5;
class TSUCalcV5;

// Compared with the version-4 TBlock, Region has moved up to second place, Area is Single instead
// of Int32, and three soil test entries follow QTK. An area of 12.5 therefore fits here and would
// be cut to 12 in the older record. Distance and Rainfall are still Int32.
class TBlockV5 : public TDefinedStream {
  TARVO_CLASS(TBlockV5)
 public:
  explicit TBlockV5(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TBlockV5_PROPS)
};

// Plain data for a month on a crop block. The class offers no link to its TCropBlockV5, and the
// block declares no member for its months, so code that needs both has to find one from the other
// through the component owner or keep both at hand.
class TCropBlockMonthV5 : public TDefinedStream {
  TARVO_CLASS(TCropBlockMonthV5)
 public:
  explicit TCropBlockMonthV5(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TCropBlockMonthV5_PROPS)
};

// Does not build on TBlockV5, although both describe blocks. Several shared ideas differ in kind
// as well: Distance and Rainfall are Double here and Int32 there, so a copy towards TBlockV5 loses
// fractions.
class TCropBlockV5 : public TDefinedStream {
  TARVO_CLASS(TCropBlockV5)
 public:
  explicit TCropBlockV5(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TCropBlockV5_PROPS)
};

// Shared base of the version-5 and 5.1 farms. An entry added to its list appears in all four
// derived farms at once, so a setting for one kind of farm belongs in that farm's own list.
class TFarmV5 : public TDefinedStream {
  TARVO_CLASS(TFarmV5)
 public:
  explicit TFarmV5(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFarmV5_PROPS)
};

// Crop farm: the inherited farm texts plus the two entries of its own. It can be handled through a
// TFarmV5 pointer wherever the client, property and version entries are enough.
class TCropFarmV5 : public TFarmV5 {
  TARVO_CLASS(TCropFarmV5)
 public:
  explicit TCropFarmV5(platform::TComponent* owner) : TFarmV5(owner) {}

  TARVO_FIELDS(TCropFarmV5_PROPS)
};

// One fertiliser application to a crop. It is the class here whose constructor sets a field,
// because its NType default is not 0.
class TCropFertItemV5 : public TDefinedStream {
  TARVO_CLASS(TCropFertItemV5)
 public:
  // Defined in the source file, where NType gets its declared default of -1 after the base has
  // been built. Writing it inline like the other constructors would drop that step, and a saved -1
  // would read back as 0.
  explicit TCropFertItemV5(platform::TComponent* owner);

  TARVO_FIELDS(TCropFertItemV5_PROPS)
};

// Holds the setting that applies to a set of crop fertiliser items. The items themselves are
// separate TCropFertItemV5 objects and are not listed as members, so a copy of these properties
// does not bring the items along.
class TCropFertV5 : public TDefinedStream {
  TARVO_CLASS(TCropFertV5)
 public:
  explicit TCropFertV5(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TCropFertV5_PROPS)
};

// Successor of TCrop without deriving from it, so a version-4 crop has to be copied field by
// field. SAdvContracting is Text here, as it is in both pastoral farm lists.
class TCropV5 : public TDefinedStream {
  TARVO_CLASS(TCropV5)
 public:
  explicit TCropV5(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TCropV5_PROPS)
};

// An imported supplement in the version-5 form, standing between TFarmSuppItem and
// TFarmSuppItemV6. Amount is Double here and Single in version 4, and the feeding target is one
// AnimalType number instead of the older Dairy flag.
class TFarmSuppItemV5 : public TDefinedStream {
  TARVO_CLASS(TFarmSuppItemV5)
 public:
  explicit TFarmSuppItemV5(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFarmSuppItemV5_PROPS)
};

// Version-5 counterpart of TFarmSuppV6. It keeps one flag for the set, while the supplements are
// TFarmSuppItemV5 objects of their own.
class TFarmSuppV5 : public TDefinedStream {
  TARVO_CLASS(TFarmSuppV5)
 public:
  explicit TFarmSuppV5(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TFarmSuppV5_PROPS)
};

// Horticultural counterpart of TCropBlockMonthV5. IrrMethod and IrrigationRate have the same names
// and kinds in both classes, but there is no common base that would let one function take either.
class THortBlockMonthV5 : public TDefinedStream {
  TARVO_CLASS(THortBlockMonthV5)
 public:
  explicit THortBlockMonthV5(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(THortBlockMonthV5_PROPS)
};

// Much wider than the version-4 THortBlock and not derived from it. Entries present in both keep
// their names, such as Dist, Rain, Olsen and KRes, but not their places: Region, for example, now
// stands between Area and Dist. A conversion should therefore go by name and not by position.
class THortBlockV5 : public TDefinedStream {
  TARVO_CLASS(THortBlockV5)
 public:
  // Sets no field: none of the entries in this list declares a default that a stream would leave
  // out, NType included.
  explicit THortBlockV5(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(THortBlockV5_PROPS)
};

// Derives from TFarmV5, so it has the client, address, notes and version entries that the
// version-4 THortFarm lacks. Moving a version-4 horticultural farm into this class leaves those
// entries unset, because the older object has nothing to copy them from.
class THortFarmV5 : public TFarmV5 {
  TARVO_CLASS(THortFarmV5)
 public:
  explicit THortFarmV5(platform::TComponent* owner) : TFarmV5(owner) {}

  TARVO_FIELDS(THortFarmV5_PROPS)
};

// Counts of animals outside the four main stock groups. The class has no V5 in its name, and the
// name must stay as it is here and in the registration, where TARVO_DEFINE_CLASS receives the same
// identifier.
class TOtherStock : public TDefinedStream {
  TARVO_CLASS(TOtherStock)
 public:
  explicit TOtherStock(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TOtherStock_PROPS)
};

// One pastoral block with its soil, fertiliser, effluent, supplement, irrigation and fodder crop
// settings in a single flat record. The six StockType flags are matched by six StockUnit figures
// in the same order, from dairy to dairy replacements, so a flag and its figure have to be changed
// together. Version 4 had four such flags and no stock unit figures.
class TPastoralBlockv5 : public TDefinedStream {
  TARVO_CLASS(TPastoralBlockv5)
 public:
  explicit TPastoralBlockv5(platform::TComponent* owner) : TDefinedStream(owner) {}

  // Three sets of fertiliser form entries end up side by side as members. The fertform set has
  // winter and high-risk shares at its end, while the second set has them at its start and spells
  // them fertCal with a capital C. The last set has no prefix and writes NUrea and PRock where the
  // others have Nurea and Prock. Copying from one set to another has to go by meaning, entry by
  // entry, since neither position nor spelling lines up.
  TARVO_FIELDS(TPastoralBlockv5_PROPS)
};

// Version-5 pastoral farm. TPastoralFarmV51 is a sibling and not a subclass, so a pointer to this
// class cannot refer to a 5.1 farm, and shared code has to work through TFarmV5 or treat the two
// apart.
class TPastoralFarmV5 : public TFarmV5 {
  TARVO_CLASS(TPastoralFarmV5)
 public:
  explicit TPastoralFarmV5(platform::TComponent* owner) : TFarmV5(owner) {}

  // Switches and the data they govern are separate members: useanimalfedSheep is a flag and
  // sanimalfedSheep is its text. Nothing in the class clears the text when the flag is off, so
  // code should look at the flag first and not conclude from a filled text that the option is in
  // use.
  TARVO_FIELDS(TPastoralFarmV5_PROPS)
};

// Version-5.1 pastoral farm. It is not a superset of TPastoralFarmV5: the winman, monthon and
// monthoff entries and contracting are gone, and InterAssess has become NumInterAssess. Entries
// such as Mgratedairy and Other1 keep their names but change from Single to Double, so a value
// carried over from version 5 brings its Single rounding with it.
class TPastoralFarmV51 : public TFarmV5 {
  TARVO_CLASS(TPastoralFarmV51)
 public:
  explicit TPastoralFarmV51(platform::TComponent* owner) : TFarmV5(owner) {}

  // Standoffprop and Standoffprop_dairy are two members with nearly the same name, and one must
  // not be used for the other. The winter pad names also change case, as in WinpadCovered_dairy
  // beside WinPadstored_dairy. The pad entries with AS in the name stand next to entries of the
  // same name without it, for example num_WinPadASsurface_beef and num_WinPadsurface_beef, and
  // both are kept for dairy, beef and deer.
  TARVO_FIELDS(TPastoralFarmV51_PROPS)
};

// Stock numbers over a year together with birth and weaning settings. After the four stock groups,
// sheep, beef and deer each have a birth percentage, replacements, birth day and month, weaning
// day and month, and a weaning weight. Dairy has no such set here; its calving dates are entries
// of the pastoral farm classes. The weaning weights are Double and the dates and percentages are
// Int32.
class TStockReconV5 : public TDefinedStream {
  TARVO_CLASS(TStockReconV5)
 public:
  explicit TStockReconV5(platform::TComponent* owner) : TDefinedStream(owner) {}

  // UseStockReconcil is an ordinary flag among the members, placed after the stock groups. Filled
  // groups do not imply that it is set, so it has to be read separately.
  TARVO_FIELDS(TStockReconV5_PROPS)
};

// Stores the inputs of a stock unit calculation and has no method that performs it. UseCalc stands
// first in the list and is a plain flag: the class neither checks it nor empties the other fields
// when it is false.
class TSUCalcV5 : public TDefinedStream {
  TARVO_CLASS(TSUCalcV5)
 public:
  // Passes the owner on and sets nothing else, since no entry in the list declares a default. The
  // explicit keyword keeps a bare component pointer from being turned into a calculation record by
  // accident.
  explicit TSUCalcV5(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TSUCalcV5_PROPS)
};

}  // namespace tarvo::farm
