/*
 * Turns eight property tables into stream classes: each _PROPS macro lists the fields once, and
 * both TARVO_FIELDS here and TARVO_DEFINE_CLASS in the .cpp take that same list, so the two can't
 * drift apart. Some Text properties pack a whole comma list into one string, and the accessors
 * take it apart again on each call, with no parsed copy to go stale. The capital and pad accessors
 * are const, but GetDCDStock may lengthen its list and GetAddedSupplement may create a child, so a
 * mere query through either can change the object.
 */
#pragma once
// Farm-wide settings held as single children: nitrification inhibitor, emission factors, report and
// scenario settings, left-overs, wintering pads and capital inputs.
#include <array>
#include <cstdint>
#include <string>

#include "farm/data/UdataSupplement.h"
#include "farm/data/defstream.h"

// Published properties, in stream order: PROP_(kind, name, hasDefault, defaultValue).
// clang-format off
#define TDCDV6_PROPS(PROP_) \
  PROP_(Bool, DCDApplied, 0, 0) \
  PROP_(Bool, DCDNfertTime, 0, 0) \
  PROP_(Text, DCDstockst, 0, 0) \
  PROP_(Int32, DCDLongterm, 0, 0) \
  PROP_(Int32, DCDApp1, 0, 0) \
  PROP_(Int32, DCDApp2, 0, 0) \
  PROP_(Int32, DCDApp3, 0, 0) \
  PROP_(Int32, DCDRotlength1, 0, 0) \
  PROP_(Int32, DCDRotlength2, 0, 0) \
  PROP_(Int32, DCDRotlength3, 0, 0)

// SCapital and SCapitalImp are parallel lists: the same item number picks the matching entry in
// both, so an item added to one needs its partner in the other and a new kCapitalItems.
#define TCapitalInputsV6_PROPS(PROP_) \
  PROP_(Bool, Capital3WireElectric, 0, 0) \
  PROP_(Bool, CapitalReticulated, 0, 0) \
  PROP_(Int32, Paddocks, 0, 0) \
  PROP_(Text, SCapital, 0, 0) \
  PROP_(Text, SCapitalImp, 0, 0)

// The methaneDMI and methaneDung groups run in step only from Dairy to Deer. After that the DMI
// group goes on with Goats, Camelids, Horses, UserDefined and youngsheep, while the dung group has
// just DairyGoats and Other, so one group's offset must not be used to index the other.
#define TGHGEmissionFactorsV6_PROPS(PROP_) \
  PROP_(Double, EFN2OUrine, 0, 0) \
  PROP_(Double, EFN2ODung, 0, 0) \
  PROP_(Double, EFN2OFert, 0, 0) \
  PROP_(Double, EFN2OEffSpary, 0, 0) \
  PROP_(Double, EFN2OEff2pond, 0, 0) \
  PROP_(Double, EFN2OEffOther, 0, 0) \
  PROP_(Double, EFN2OIndirectExcrVolat, 0, 0) \
  PROP_(Double, EFN2OIndirectExcrLeach, 0, 0) \
  PROP_(Double, EFN2OIndirectBkgdVolat, 0, 0) \
  PROP_(Double, EFN2OIndirectBkgdLeach, 0, 0) \
  PROP_(Double, methaneDMIDairy, 0, 0) \
  PROP_(Double, methaneDMIDairyrep, 0, 0) \
  PROP_(Double, methaneDMISheep, 0, 0) \
  PROP_(Double, methaneDMIBeef, 0, 0) \
  PROP_(Double, methaneDMIDeer, 0, 0) \
  PROP_(Double, methaneDMIGoats, 0, 0) \
  PROP_(Double, methaneDMICamelids, 0, 0) \
  PROP_(Double, methaneDMIHorses, 0, 0) \
  PROP_(Double, methaneDMIUserDefined, 0, 0) \
  PROP_(Double, methaneDMIyoungsheep, 0, 0) \
  PROP_(Double, methaneDungDairy, 0, 0) \
  PROP_(Double, methaneDungDairyrep, 0, 0) \
  PROP_(Double, methaneDungSheep, 0, 0) \
  PROP_(Double, methaneDungBeef, 0, 0) \
  PROP_(Double, methaneDungDeer, 0, 0) \
  PROP_(Double, methaneDungDairyGoats, 0, 0) \
  PROP_(Double, methaneDungOther, 0, 0) \
  PROP_(Double, EFCO2Diesel, 0, 0) \
  PROP_(Double, EFCO2Petrol, 0, 0) \
  PROP_(Double, EFCO2Electricity, 0, 0) \
  PROP_(Double, EFEnergyDiesel, 0, 0) \
  PROP_(Double, EFEnergyPetrol, 0, 0) \
  PROP_(Double, EFEnergyElectricity, 0, 0) \
  PROP_(Double, GWPmethane, 0, 0) \
  PROP_(Double, GWPN2O, 0, 0) \
  PROP_(Double, GWPmethaneNZ, 0, 0) \
  PROP_(Double, GWPN2ONZ, 0, 0) \
  PROP_(Bool, UseFarmN2O, 0, 0) \
  PROP_(Bool, UseAnnualN2O, 0, 0) \
  PROP_(Int32, GWPoption, 0, 0) \
  PROP_(Int32, AllocationDairy, 0, 0) \
  PROP_(Int32, AllocationSheep, 0, 0) \
  PROP_(Int32, AllocationDeer, 0, 0) \
  PROP_(Int32, AllocationGoats, 0, 0) \
  PROP_(Bool, PriceUse, 0, 0) \
  PROP_(Double, PriceWoolLamb, 0, 0) \
  PROP_(Double, PriceWoolOther, 0, 0) \
  PROP_(Double, PriceMeatLamb, 0, 0) \
  PROP_(Double, PriceMeatOther, 0, 0) \
  PROP_(Double, PriceVelvet, 0, 0) \
  PROP_(Double, PriceVenison, 0, 0)

// The row order is the stream order, so a new row or a swap changes the layout of what is written,
// not just the look of the table.
#define TleftOverV6_PROPS(PROP_) \
  PROP_(Int32, LeftOverRate, 0, 0) \
  PROP_(Int32, LeftOverFate, 0, 0) \
  PROP_(Int32, LeftOverDairy, 0, 0) \
  PROP_(Int32, LeftOverDairyRep, 0, 0) \
  PROP_(Int32, LeftOverSheep, 0, 0) \
  PROP_(Int32, LeftOverBeef, 0, 0) \
  PROP_(Int32, LeftOverDeer, 0, 0) \
  PROP_(Int32, LeftOverOther, 0, 0) \
  PROP_(Int32, LeftOverPlace, 0, 0)

// Shares its names with TleftOverV6_PROPS but has no LeftOverFate or LeftOverPlace. Positions
// therefore differ: LeftOverDairy is the third row there and the second here, so copy between the
// two classes by name.
#define TPastleftOverV6_PROPS(PROP_) \
  PROP_(Int32, LeftOverRate, 0, 0) \
  PROP_(Int32, LeftOverDairy, 0, 0) \
  PROP_(Int32, LeftOverDairyRep, 0, 0) \
  PROP_(Int32, LeftOverSheep, 0, 0) \
  PROP_(Int32, LeftOverBeef, 0, 0) \
  PROP_(Int32, LeftOverDeer, 0, 0) \
  PROP_(Int32, LeftOverOther, 0, 0)

#define TReportSettingsV6_PROPS(PROP_) \
  PROP_(Text, FileName, 0, 0) \
  PROP_(Text, DirectoryName, 0, 0) \
  PROP_(Int32, BenchMarkFarm, 0, 0) \
  PROP_(Int32, GreenHouseUnits, 0, 0) \
  PROP_(Int32, TargetEffluent, 0, 0) \
  PROP_(Double, FertCostN, 0, 0) \
  PROP_(Double, FertCostP, 0, 0) \
  PROP_(Double, FertCostK, 0, 0) \
  PROP_(Double, FertCostS, 0, 0) \
  PROP_(Double, FertCostCa, 0, 0) \
  PROP_(Double, FertCostMg, 0, 0) \
  PROP_(Double, FertCostNa, 0, 0)

// Capitalisation varies between neighbours, as in NResponseSup and NresponseSaved, or changepetrol
// and ChangeLime. C++ names are case-sensitive, so take each one exactly as it is written here.
#define TScenarioSettingsV6_PROPS(PROP_) \
  PROP_(Int32, CaseType, 0, 0) \
  PROP_(Int32, changepetrol, 0, 0) \
  PROP_(Int32, changediesel, 0, 0) \
  PROP_(Int32, changeelectricity, 0, 0) \
  PROP_(Int32, ChangeLime, 0, 0) \
  PROP_(Int32, ChangeAnimal, 0, 0) \
  PROP_(Int32, changeNfert, 0, 0) \
  PROP_(Int32, changeNfertReduct, 0, 0) \
  PROP_(Int32, DCDManOption, 0, 0) \
  PROP_(Bool, ChangeDrainage, 0, 0) \
  PROP_(Bool, ChangeEffBlocks, 0, 0) \
  PROP_(Int32, NreplaceSup, 0, 0) \
  PROP_(Double, NResponseNfert, 0, 0) \
  PROP_(Double, NResponseSup, 0, 0) \
  PROP_(Double, NresponseSaved, 0, 0) \
  PROP_(Int32, NumberMilkratio, 0, 0) \
  PROP_(Double, SupplementCost, 0, 0) \
  PROP_(Int32, ChangeIncNOption, 0, 0) \
  PROP_(Int32, ChangeIncNRateAdded, 0, 0) \
  PROP_(Double, NresponseIncreaseN, 0, 0) \
  PROP_(Int32, ChangeIncNMonthAdded, 0, 0)

// Several settings occur twice, with and without the AS prefix, such as soliddisposal and
// ASsoliddisposal or TimeStorage and ASTimeStorage. They are separate fields, and setting one
// leaves the other as it was. sPadmonProp and sPadmonTime hold one entry per month, January-style
// numbering from 1 being turned into list positions by the accessors.
#define TWinterPadV6_PROPS(PROP_) \
  PROP_(Int32, animaltype, 0, 0) \
  PROP_(Int32, GrazingMethod, 0, 0) \
  PROP_(Int32, Prop, 0, 0) \
  PROP_(Int32, Monthoff, 0, 0) \
  PROP_(Int32, Monthreturn, 0, 0) \
  PROP_(Double, grazetime, 0, 0) \
  PROP_(Bool, AutumnHard, 0, 0) \
  PROP_(Int32, PadConstruction, 0, 0) \
  PROP_(Int32, ASBunkerLining, 0, 0) \
  PROP_(Int32, ASUnlineCleaning, 0, 0) \
  PROP_(Bool, ASSolidSeparation, 0, 0) \
  PROP_(Bool, ASScrapedStack, 0, 0) \
  PROP_(Int32, ASTimeBunker, 0, 0) \
  PROP_(Bool, ASLiquidDrained, 0, 0) \
  PROP_(Int32, ASsoliddisposal, 0, 0) \
  PROP_(Int32, ASsolidstorage, 0, 0) \
  PROP_(Int32, ASTimeStorage, 0, 0) \
  PROP_(Int32, ASTimeApron, 0, 0) \
  PROP_(Int32, ASManureApron, 0, 0) \
  PROP_(Bool, ASSolidSepApron, 0, 0) \
  PROP_(Bool, ASStackApron, 0, 0) \
  PROP_(Bool, ASAddedFDE, 0, 0) \
  PROP_(Int32, ASLiquidTreatment, 0, 0) \
  PROP_(Int32, ASPondslurry, 0, 0) \
  PROP_(Bool, Lined, 0, 0) \
  PROP_(Bool, Scraped, 0, 0) \
  PROP_(Int32, surface, 0, 0) \
  PROP_(Int32, soliddisposal, 0, 0) \
  PROP_(Int32, TimeStorage, 0, 0) \
  PROP_(Int32, solidstorage, 0, 0) \
  PROP_(Int32, manure, 0, 0) \
  PROP_(Bool, SolidSeparation, 0, 0) \
  PROP_(Bool, AddedFDE, 0, 0) \
  PROP_(Bool, ScrapedStack, 0, 0) \
  PROP_(Int32, LiquidTreatment, 0, 0) \
  PROP_(Int32, pondslurry, 0, 0) \
  PROP_(Int32, Concrete, 0, 0) \
  PROP_(Text, sPadmonProp, 0, 0) \
  PROP_(Text, sPadmonTime, 0, 0)

// clang-format on

namespace tarvo::farm {

class TDCDV6;
class TCapitalInputsV6;
class TGHGEmissionFactorsV6;
class TleftOverV6;
class TPastleftOverV6;
class TReportSettingsV6;
class TScenarioSettingsV6;
class TWinterPadV6;

// Nitrification-inhibitor use.
class TDCDV6 : public TDefinedStream {
  TARVO_CLASS(TDCDV6)
 public:
  // No row of the table declares a default, so there is none to assign here. A row changed to
  // hasDefault 1 with a value such as -1 would need the constructor to set that value too, because
  // a property equal to its default is left out of the stream and must already be right before
  // loading.
  explicit TDCDV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  // DCDstockst comes from this expansion. While it is empty, GetDCDStock answers false and leaves
  // it empty. With eight items ending in 1, the first query appends another 1, so class 8 gets the
  // answer of class 7, and later queries find nine items and append nothing.
  TARVO_FIELDS(TDCDV6_PROPS)

  // Animal class 0..8 (0 all stock). An old 8-item list is first brought up to 9 items by repeating its
  // last item; the change stays in DCDstockst.
  bool GetDCDStock(int32_t animalClass);
};

// Capital inputs.
class TCapitalInputsV6 : public TDefinedStream {
  TARVO_CLASS(TCapitalInputsV6)
 public:
  explicit TCapitalInputsV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TCapitalInputsV6_PROPS)

  static constexpr int kCapitalItems = 18;
  // All 18 items into grid[0..17]; all 0.0 unless the list holds exactly 18 numbers.
  static void ReadCapitalList(const std::string& list, double (&grid)[kCapitalItems]);
  // Items count from 1, so item 3 reads grid[2] and item 18 reads grid[17]; 0 or 19 gives 0.0
  // before the list is read. GetCapitalImp applies the same range to SCapitalImp and drops the
  // fraction, 12.9 giving 12 and -12.9 giving -12, while a NaN or a value too large for int32_t
  // gives 0.
  double GetCapital(int32_t item) const;
  // The imported share truncated toward zero.
  int32_t GetCapitalImp(int32_t item) const;
};

// Purely a holder of its table's values: no accessor checks or converts them, so readers get each
// factor as it was set or loaded.
class TGHGEmissionFactorsV6 : public TDefinedStream {
  TARVO_CLASS(TGHGEmissionFactorsV6)
 public:
  explicit TGHGEmissionFactorsV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TGHGEmissionFactorsV6_PROPS)
};

class TleftOverV6 : public TDefinedStream {
  TARVO_CLASS(TleftOverV6)
 public:
  explicit TleftOverV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TleftOverV6_PROPS)
};

class TPastleftOverV6 : public TDefinedStream {
  TARVO_CLASS(TPastleftOverV6)
 public:
  explicit TPastleftOverV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TPastleftOverV6_PROPS)
};

class TReportSettingsV6 : public TDefinedStream {
  TARVO_CLASS(TReportSettingsV6)
 public:
  explicit TReportSettingsV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TReportSettingsV6_PROPS)
};

// Scenario settings.
class TScenarioSettingsV6 : public TDefinedStream {
  TARVO_CLASS(TScenarioSettingsV6)
 public:
  explicit TScenarioSettingsV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  // The added supplement has no row in this table, so code that walks the properties won't meet
  // it; it has to be reached through the child look-up below.
  TARVO_FIELDS(TScenarioSettingsV6_PROPS)

  // The added supplement: the first TFarmSuppItemV6 child, created on first use. It is held as a
  // child, not as a stored property.
  TFarmSuppItemV6* GetAddedSupplement();
  // Forwards to GetAddedSupplement, so this call can create the child as well and is not a passive
  // read.
  TFarmSuppItemV6* AddedSupplement() { return GetAddedSupplement(); }
};

// The wintering pad of one animal type, keyed by animaltype.
class TWinterPadV6 : public TDefinedStream {
  TARVO_CLASS(TWinterPadV6)
 public:
  explicit TWinterPadV6(platform::TComponent* owner) : TDefinedStream(owner) {}

  TARVO_FIELDS(TWinterPadV6_PROPS)

  int32_t GetPadMonthProp(int32_t month) const;
  // Month 1 reads position 0 of sPadmonTime and month 12 reads position 11, with a count of 12
  // handed to the reader. GetPadMonthProp does the same on sPadmonProp but yields an integer.
  double GetPadMonthTime(int32_t month) const;
};

}  // namespace tarvo::farm
