// The farm data tree: a new farm, its accessors and comma-list elements, persistence of current
// and older-version trees.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "farm/data/UDataFertiliser.h"
#include "farm/data/UdataBlock.h"
#include "farm/data/UdataFarm.h"
#include "farm/data/UdataFarmStructure.h"
#include "farm/data/UdataFertiliserVersion5.h"
#include "farm/data/UdataMonthlyData.h"
#include "farm/data/UdataOtherStock.h"
#include "farm/data/UdataStockreconcil.h"
#include "farm/data/UdataSupplement.h"
#include "farm/data/UdataVersion4.h"
#include "farm/data/UdataVersion5.h"
#include "farm/data/startup.h"
#include "platform/error.h"

namespace tarvo::farm {
namespace {

// FarmLibraryStartup runs before each test, many times in one process, so it has to return true on
// repeated calls too. When it fails, the fatal assertion in SetUp keeps the test body from
// running.
class DataClassesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FarmLibraryStartup()); }
};

// "n1,n2,..." with `count` items, item k (0-based) given by `item`.
std::string List(int count, const std::function<std::string(int)>& item) {
  std::string s;
  for (int k = 0; k < count; ++k) {
    // The comma goes in front of each item but the first, so the result has no final comma. That
    // matters because the list readers count items: the "final comma" case below turns a
    // twelve-item list into one that reads as 0.
    if (k > 0) s.push_back(',');
    s.append(item(k));
  }
  return s;
}
// Item n holds the value n, so an accessor that counts from 1 should return its own argument. A
// result off by one then shows which way the index slipped.
std::string Numbers(int count) {
  return List(count, [](int k) { return std::to_string(k + 1); });
}

// Gives class names in child order, so comparing two results checks the number, the kind and the
// sequence of children in one step.
std::vector<std::string> ChildClassNames(const TDefinedStream* node) {
  std::vector<std::string> names;
  for (int k = 0; k < node->ChildCount(); ++k) names.emplace_back(node->GetChild(k)->ClassName());
  return names;
}

TEST_F(DataClassesTest, NewFarmHasOnePastoralBlockWithItsMonthsAndDefaultChildren) {
  TFarmDataV6 farm(nullptr);
  farm.SetDefaults();

  EXPECT_EQ(farm.FarmType, 1);
  EXPECT_EQ(farm.BlockStockRatios, 1);
  EXPECT_EQ(farm.RelProdMethod, 1);
  EXPECT_EQ(farm.StorageLoss4, 3);
  EXPECT_EQ(farm.UtilInPaddock3, 2);
  EXPECT_EQ(farm.UtilInPaddock4, 3);
  EXPECT_EQ(farm.UtilInBin1, 1);

  ASSERT_EQ(farm.ChildCount(), 1);  // no settings object until an accessor asks for it
  auto* block = dynamic_cast<TBlockV6*>(farm.GetChild(0));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->Name, "Block 1");
  EXPECT_EQ(block->BlockType, 1);
  EXPECT_EQ(block->pasturetype, 1);
  EXPECT_EQ(block->RelProduct, 1.0);
  EXPECT_EQ(block->PastureBlockType, 1);
  EXPECT_EQ(block->OMstatus, 3);
  EXPECT_EQ(block->typIndex, -1);
  EXPECT_EQ(block->typkc, -1.0);

  // The expected order is 12 pastoral months, 24 crop months and 12 fruit months, 48 in all,
  // followed by one each of the four single children. Code that finds months by position depends
  // on this order.
  std::vector<std::string> expected;
  for (int k = 0; k < 12; ++k) expected.emplace_back("TBlockMonthV6");
  for (int k = 0; k < 24; ++k) expected.emplace_back("TCropBlockMonthV6");
  for (int k = 0; k < 12; ++k) expected.emplace_back("THortBlockMonthV6");
  for (const char* c : {"TSmapSiblingV6", "TDCDV6", "TLimeV6", "TFertListV6"}) expected.emplace_back(c);
  EXPECT_EQ(ChildClassNames(block), expected);
  // ChildOfClass counts from 0 among children of the given class, while GetChild counts among all
  // children. With 12 pastoral months in front, crop month 12 is child 12 + 12 = 24.
  EXPECT_EQ(ChildOfClass<TCropBlockMonthV6>(block, 12),
            block->GetChild(24));  // first month of the assessment year
}

TEST_F(DataClassesTest, PropertyCountsOfFarmAndBlock) {
  TFarmDataV6 farm(nullptr);
  farm.BuildPropertyList();
  // The two counts are kept apart because base-class properties come first: indexes 0 to 16 belong
  // to the base, and index 17 is the first property the farm class declares itself.
  EXPECT_EQ(farm.PropertyCount(), 17 + 472);  // base class first
  EXPECT_STREQ(farm.PropertyInfo(0).name, "DateLastSaved");
  EXPECT_STREQ(farm.PropertyInfo(17).name, "CaseName");

  TBlockV6 block(nullptr);
  block.BuildPropertyList();
  EXPECT_EQ(block.PropertyCount(), 240 - 1);  // Name stands in for the component name
  EXPECT_STREQ(block.PropertyInfo(0).name, "versioncode");
}

// Comparing the bytes of two saves covers the whole tree without listing its fields. The single
// checks further down guard against a value that is lost in the same way on both saves.
TEST_F(DataClassesTest, SaveLoadSaveGivesIdenticalBytes) {
  TFarmDataV6 farm(nullptr);
  farm.SetDefaults();
  // Quotes and commas inside the text must survive, above all in the text form, where such
  // characters can clash with the syntax. Likewise 123.456 and 0.1 have no exact binary form, so
  // the text has to carry enough digits to restore the same double.
  farm.CaseName = "Case \"A\", with commas";
  farm.TotalFarmArea = 123.456;
  farm.propLactationDairyst = Numbers(12);
  TBlockV6* crop = farm.AddBlock();
  crop->BlockType = 5;
  // BlockType has to be set first, because SetBlockDefaults chooses its values by the type it
  // finds.
  crop->SetBlockDefaults();
  crop->Area = 0.1;
  // Builds a deep branch: block, crop month, second dressing, soluble fertiliser. The save must
  // therefore follow children through several levels and not just those of the farm.
  ChildOfClass<TCropBlockMonthV6>(crop, 3)->GetFertInput2()->GetSolubleFert()->N = 40;
  farm.GetStockRecon()->stNumberJuly_sheep = Numbers(30);
  farm.GetWinterPad(3)->sPadmonTime = "1.5 2.5 3 4 5 6 7 8 9 10 11 12";
  farm.GetScenarioSettings()->GetAddedSupplement()->SuppTypeName = "Barley grain";

  std::vector<uint8_t> first;
  farm.SaveToStream(first);
  TFarmDataV6 copy(nullptr);
  copy.LoadFromStream(first);
  std::vector<uint8_t> second;
  copy.SaveToStream(second);
  EXPECT_EQ(first, second);

  EXPECT_EQ(ChildCountOfClass<TBlockV6>(&copy), 2);
  EXPECT_EQ(ChildOfClass<TBlockV6>(&copy, 1)->Name, "Block 2");
  // Field 3 selects the July sheep list, and item 30 of Numbers(30) is 30. The read goes through
  // the accessor, so the list must have come back with its full item count.
  EXPECT_EQ(copy.GetStockRecon()->GetSheepValue(3, 30), 30);
  EXPECT_EQ(copy.GetWinterPad(3)->GetPadMonthTime(1), 1.5);
  EXPECT_EQ(copy.CaseName, farm.CaseName);

  // The text form carries the same tree.
  std::vector<std::string> text;
  farm.SaveToStrings(text);
  TFarmDataV6 fromText(nullptr);
  fromText.LoadFromStrings(text);
  std::vector<uint8_t> third;
  fromText.SaveToStream(third);
  // The tree that went through text is saved in binary again and compared with the first save, so
  // both formats are held to the same content.
  EXPECT_EQ(first, third);
}

TEST_F(DataClassesTest, OlderVersionFarmLoadsWithDeclaredDefaults) {
  TPastoralFarmV51 farm(nullptr);
  // TARVO_TEST_DATA must expand to a string literal, since it is joined to the file name by
  // literal concatenation at compile time.
  farm.LoadFromTextFile(TARVO_TEST_DATA "/farm_v51.txt");
  EXPECT_FALSE(farm.LoadError);
  EXPECT_EQ(farm.ClientName, "Old client");
  EXPECT_EQ(farm.Region, 3);

  ASSERT_EQ(ChildCountOfClass<TPastoralBlockv5>(&farm), 2);
  const TPastoralBlockv5* first = ChildOfClass<TPastoralBlockv5>(&farm, 0);
  EXPECT_EQ(first->Name, "Block 1");
  EXPECT_EQ(first->Area, 12.5);
  const TMonthFertInputV5* dressing = ChildOfClass<TMonthFertInputV5>(first, 0);
  EXPECT_EQ(dressing->N, 30);
  EXPECT_EQ(dressing->NType, -1);  // left out of the stream: the declared default
  EXPECT_EQ(dressing->Incorporated, -1);
  EXPECT_TRUE(ChildOfClass<TFertV5>(first, 0)->PerHa);

  const TPastoralBlockv5* second = ChildOfClass<TPastoralBlockv5>(&farm, 1);
  EXPECT_EQ(ChildOfClass<TCropFertItemV5>(second, 0)->NType, -1);
  const TFodderFertItemV51* fodder = ChildOfClass<TFodderFertItemV51>(second, 0);
  EXPECT_EQ(fodder->fodderfertNtype, 1);
  EXPECT_EQ(fodder->fodderfertGridPo, -1);
  EXPECT_EQ(fodder->fodderfertN, 20.0);
}

// A stored value equal to the declared default is left out of the stream; a value of 0 is not, so
// both come back as they were.
TEST_F(DataClassesTest, DeclaredMinusOneDefaultsSurviveARoundTrip) {
  // A plain TDefinedStream serves as the container, so items can be streamed without a farm or
  // block around them. On loading, the children are created from the class names in the stream,
  // which is why their classes must be registered first.
  TDefinedStream root(nullptr);
  auto* keep = root.AddNewChild<TCropFertItem>();
  auto* zero = root.AddNewChild<TCropFertItem>();
  // This 0 is the critical case. If the writer left out zeros here, the loaded item would keep its
  // constructor's -1 and the stored 0 would be lost.
  zero->NType = 0;
  auto* dest = root.AddNewChild<TSuppItem>();
  auto* item = root.AddNewChild<TFertItem>();
  EXPECT_EQ(keep->NType, -1);
  EXPECT_EQ(dest->Dest, -1);
  EXPECT_EQ(item->NType, -1);

  std::vector<uint8_t> stream;
  root.SaveToStream(stream);
  TDefinedStream copy(nullptr);
  copy.LoadFromStream(stream);
  EXPECT_EQ(ChildOfClass<TCropFertItem>(&copy, 0)->NType, -1);
  EXPECT_EQ(ChildOfClass<TCropFertItem>(&copy, 1)->NType, 0);
  EXPECT_EQ(ChildOfClass<TSuppItem>(&copy, 0)->Dest, -1);
  EXPECT_EQ(ChildOfClass<TFertItem>(&copy, 0)->NType, -1);
}

TEST_F(DataClassesTest, ChildrenByClassNameAndTheAbstractFarmBase) {
  TDefinedStream root(nullptr);
  EXPECT_STREQ(root.AddNewChildByName("TPastoralFarmV51")->ClassName(), "TPastoralFarmV51");
  EXPECT_STREQ(root.AddNewChildByName("TBlockV6")->ClassName(), "TBlockV6");
  try {
    root.AddNewChildByName("TFarmV6");
    // Reached only if no exception was thrown. FAIL also leaves the test at once, so the child
    // count below is checked only after the refusal.
    FAIL() << "TFarmV6 must not be creatable";
  } catch (const platform::EError& e) {
    EXPECT_STREQ(e.what(), "Class TFarmV6 not found");
  }
  // The refused class must leave nothing behind, so the root still holds just the two children
  // created by name above.
  EXPECT_EQ(root.ChildCount(), 2);

  // The abstract base still selects the farms among the children.
  root.AddNewChild<TFarmDataV6>();
  // The root now also holds a TPastoralFarmV51 and a TBlockV6, and neither counts as a TFarmV6.
  // Selection goes by C++ type, so the derived TFarmDataV6 is found through its abstract base.
  EXPECT_EQ(ChildCountOfClass<TFarmV6>(&root), 1);
}

TEST_F(DataClassesTest, NewBlockNameTakesTheFirstFreeNumberIgnoringCase) {
  TFarmDataV6 farm(nullptr);
  farm.AddBlock()->Name = "BLOCK 1";
  farm.AddBlock()->Name = "Block 3";
  // "BLOCK 1" uses up number 1 despite its capitals and "Block 3" uses up 3, so the gap at 2 is
  // filled first. Once the next block has taken 2, the first free number is 4.
  EXPECT_EQ(farm.NewBlockName(), "Block 2");
  TBlockV6* added = farm.AddBlock();
  EXPECT_EQ(added->Name, "Block 2");
  EXPECT_EQ(added->BlockType, 0);
  // AddBlock makes the 12 + 24 + 12 months and leaves the type at 0. The soil, DCD, lime and
  // fertiliser list children are added later by SetBlockDefaults.
  EXPECT_EQ(added->ChildCount(), 48);
  EXPECT_EQ(farm.NewBlockName(), "Block 4");
}

TEST_F(DataClassesTest, BlockResetKeepsTheNameAndRebuildsTheMonths) {
  TFarmDataV6 farm(nullptr);
  farm.SetDefaults();
  TBlockV6* block = ChildOfClass<TBlockV6>(&farm, 0);
  block->Area = 10;
  // An extra child beyond the defaults. Reset has to remove it together with the four single
  // children, going from 53 children back to the 48 months.
  block->AddNewChild<TMonthFertInputV6>();
  block->Reset();
  EXPECT_EQ(block->Name, "Block 1");
  EXPECT_EQ(block->Area, 0.0);
  EXPECT_EQ(block->BlockType, 0);
  EXPECT_EQ(block->ChildCount(), 48);
  EXPECT_EQ(ChildCountOfClass<TSmapSiblingV6>(block), 0);
  EXPECT_EQ(ChildCountOfClass<TMonthFertInputV6>(block), 0);
}

TEST_F(DataClassesTest, BlockDefaultsByType) {
  struct Case {
    int32_t type;
    int32_t pasturetype, cloverlevel, pastureBlockType, cultivatedArea, finalMonth;
    double relProduct;
  };
  // Each row holds the type, then the expected values in the order of the struct's fields. Types 1
  // and 11 share PastureBlockType 1, but only type 1 gets a pasturetype and a RelProduct of 1.0;
  // type 5 alone gets a cultivated area of 100 and final month 12.
  const Case cases[] = {
      {1, 1, 3, 1, 0, 0, 1.0},    {6, 7, 3, 0, 0, 0, 0.0}, {11, 0, 0, 1, 0, 0, 0.0},
      {5, 0, 0, 0, 100, 12, 0.0}, {7, 0, 0, 0, 0, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TBlockV6 block(nullptr);
    block.typDrainClass = 4;
    block.BlockType = c.type;
    block.SetBlockDefaults();
    EXPECT_EQ(block.pasturetype, c.pasturetype);
    EXPECT_EQ(block.Cloverlevel, c.cloverlevel);
    EXPECT_EQ(block.PastureBlockType, c.pastureBlockType);
    EXPECT_EQ(block.CultivatedArea, c.cultivatedArea);
    EXPECT_EQ(block.FinalMonth, c.finalMonth);
    EXPECT_EQ(block.RelProduct, c.relProduct);
    EXPECT_EQ(block.irrsource, 1);
    EXPECT_EQ(block.typDrainClass, 4);  // left as it was
  }
}

// Defaults applied again after a change of block type undo the old type's values, and the block's
// existing soil description, DCD, lime and fertiliser list are cleared in place.
TEST_F(DataClassesTest, BlockDefaultsAgainAfterATypeChange) {
  TFarmDataV6 farm(nullptr);
  TBlockV6* block = farm.AddBlock();
  // Type 5 goes first because it sets CultivatedArea to 100 and FinalMonth to 12, which gives the
  // later types something to undo.
  block->BlockType = 5;
  block->SetBlockDefaults();
  block->typIndex = 12;
  block->typName = "Loam";
  block->typhydroclass = 2.0;
  // This pointer and the one to the fertiliser list are kept across the later SetBlockDefaults
  // calls. They stay valid only because the children are cleared in place; deleting and recreating
  // them would leave both dangling.
  TSmapSiblingV6* smap = block->GetSmapSibling();
  smap->Siblingname = "Sib_1a";
  smap->SMAWC3 = 40;
  smap->carbon = 3.5;
  smap->Topsoiltexture = 2;  // not part of the soil defaults
  block->GetDCD()->DCDstockst = "1,1,1,1,1,1,1,1,1";
  block->GetLime()->AddNewChild<TLimeV6>();
  TFertListV6* list = block->GetFertList();
  list->WinterN = 7;
  list->AddNewChild<TFertListItemV6>();
  list->AddNewChild<TFertListItemV6>();
  // Taken after the accessors above have run, so a child made by one of them is not mistaken for
  // one added by the defaults.
  const std::vector<std::string> children = ChildClassNames(block);

  // The order matters: the first pass goes from type 5 to 1, the second from 1 to 6. In the
  // second, pasturetype must move from 1 to 7, and RelProduct and PastureBlockType must fall back
  // from 1 to 0.
  for (int32_t type : {1, 6}) {
    SCOPED_TRACE(type);
    block->BlockType = type;
    block->SetBlockDefaults();
    EXPECT_EQ(block->CultivatedArea, 0);
    EXPECT_EQ(block->FinalMonth, 0);
    EXPECT_EQ(block->pasturetype, type == 1 ? 1 : 7);
    EXPECT_EQ(block->RelProduct, type == 1 ? 1.0 : 0.0);
    EXPECT_EQ(block->PastureBlockType, type == 1 ? 1 : 0);
    EXPECT_EQ(block->typIndex, -1);
    EXPECT_EQ(block->typName, "");
    EXPECT_EQ(block->typhydroclass, -1.0);
    EXPECT_EQ(ChildClassNames(block), children);  // the same children, none added
    EXPECT_EQ(smap->Siblingname, "");
    EXPECT_EQ(smap->SMAWC3, 0);
    EXPECT_EQ(smap->carbon, 0.0);
    EXPECT_EQ(smap->Topsoiltexture, 2);
    EXPECT_EQ(block->GetDCD()->DCDstockst, "");
    EXPECT_EQ(block->GetLime()->ChildCount(), 0);
    EXPECT_EQ(list->WinterN, 0);
    EXPECT_EQ(list->ChildCount(), 0);
  }
}

TEST_F(DataClassesTest, GetOrCreateAndKeyedAccessorsLeaveOneChildPerKey) {
  TFarmDataV6 farm(nullptr);
  EXPECT_EQ(farm.GetDCD(), farm.GetDCD());
  // Comparing the pointers of two calls shows that the second finds the child made by the first.
  // The key is stored in animaltype, so pads 3 and 4 are two separate children.
  EXPECT_EQ(farm.GetWinterPad(3), farm.GetWinterPad(3));
  EXPECT_EQ(farm.GetWinterPad(4)->animaltype, 4);
  EXPECT_EQ(ChildCountOfClass<TWinterPadV6>(&farm), 2);

  TStockReconV6* recon = farm.GetStockRecon();
  EXPECT_TRUE(recon->CalvesMilkPowder);
  // CalvesMilkPowder starts as true, so writing false and fetching the object again shows that the
  // accessor neither replaces it nor applies its defaults a second time.
  recon->CalvesMilkPowder = false;
  EXPECT_FALSE(farm.GetStockRecon()->CalvesMilkPowder);
  EXPECT_EQ(recon->GetMonthReconcil(1, 2, 7), recon->GetMonthReconcil(1, 2, 7));
  // Differs from the previous key only in the month, 8 against 7, so all three parts of the key
  // have to be compared for the count to come to two.
  TMonthStockReconcilV6* other = recon->GetMonthReconcil(1, 2, 8);
  EXPECT_EQ(other->Month, 8);
  EXPECT_EQ(ChildCountOfClass<TMonthStockReconcilV6>(recon), 2);
  EXPECT_EQ(recon->GetOutDoorPigNumbers(), recon->GetOutDoorPigNumbers());

  TScenarioSettingsV6* scenario = farm.GetScenarioSettings();
  EXPECT_EQ(scenario->AddedSupplement(), scenario->GetAddedSupplement());
  EXPECT_EQ(scenario->ChildCount(), 1);

  TMonthFertInputV6 dressing(nullptr);
  EXPECT_EQ(dressing.GetSolubleFert(), dressing.GetSolubleFert());
  EXPECT_EQ(dressing.ChildCount(), 1);

  // DCD, two pads, the reconciliation and the scenario settings, each made once
  EXPECT_EQ(farm.ChildCount(), 5);
}

// A read of a month's irrigation settings gives the month's own child, or the declared defaults
// (those of a child GetIrrManagement makes) without adding one: the model passes read months the
// farm gave them without irrigation entries.
TEST_F(DataClassesTest, ReadingAMonthsIrrigationAddsNoChild) {
  const TIrrManagementMonV6 made(nullptr);
  auto expectDefaults = [&](const TIrrManagementMonV6& read) {
// Expands to one check per entry in the class's property list, so a property added there is
// covered without touching this test. The name is printed on failure because the source line is
// the same for all fields.
#define TARVO_EXPECT_SAME_FIELD(type, name, declared, flags) EXPECT_EQ(read.name, made.name) << #name;
    TIrrManagementMonV6_PROPS(TARVO_EXPECT_SAME_FIELD)
#undef TARVO_EXPECT_SAME_FIELD
  };
  TBlockMonthV6 pastoral(nullptr);
  THortBlockMonthV6 fruit(nullptr);
  TCropBlockMonthV6 crop(nullptr);
  for (TDefinedStream* month : std::initializer_list<TDefinedStream*>{&pastoral, &fruit, &crop}) {
    SCOPED_TRACE(month->ClassName());
    // ReadIrrManagement is called on the concrete month objects, so the loop's base pointer serves
    // only to pick which of the three to read.
    const TIrrManagementMonV6& read = month == &pastoral ? pastoral.ReadIrrManagement()
                                      : month == &fruit  ? fruit.ReadIrrManagement()
                                                         : crop.ReadIrrManagement();
    expectDefaults(read);
    EXPECT_EQ(ChildCountOfClass<TIrrManagementMonV6>(month), 0);
  }
  TIrrManagementMonV6* own = pastoral.GetIrrManagement();
  own->ApplicationDepth = 60;
  // Once Get has made the child, Read must return that very object. Equal values would not be
  // enough, because later writes through the child have to be visible to readers.
  EXPECT_EQ(&pastoral.ReadIrrManagement(), own);
  EXPECT_EQ(pastoral.ReadIrrManagement().ApplicationDepth, 60);
  // The defaults a month without a child reads are not the child written above.
  EXPECT_EQ(fruit.ReadIrrManagement().ApplicationDepth, made.ApplicationDepth);
}

TEST_F(DataClassesTest, SecondDressingOfACropMonth) {
  for (int existing : {0, 1, 3}) {
    SCOPED_TRACE(existing);
    TCropBlockMonthV6 month(nullptr);
    for (int k = 0; k < existing; ++k) month.AddNewChild<TMonthFertInputV6>()->Month = k + 1;
    TMonthFertInputV6* second = month.GetFertInput2();
    // GetFertInput2 fills up to two dressings and never beyond: 0 or 1 existing ones become 2,
    // while 3 stay 3. The second is always the child at index 1, not the last one.
    EXPECT_EQ(ChildCountOfClass<TMonthFertInputV6>(&month), std::max(existing, 2));
    EXPECT_EQ(second, ChildOfClass<TMonthFertInputV6>(&month, 1));
    if (existing == 3) {
      EXPECT_EQ(second->Month, 2);
    }
    EXPECT_EQ(month.GetFertInput(), ChildOfClass<TMonthFertInputV6>(&month, 0));
  }
}

TEST_F(DataClassesTest, DairyAndNonDairyChoices) {
  TFarmDataV6 farm(nullptr);
  farm.TotalNdairy = 11;
  farm.TotalNnondairy = 22;
  farm.saltblocktype_dairy1 = 1;
  farm.saltblocktype_dairy2 = 2;
  farm.saltblockrate_nondairy1 = 3;
  farm.saltblockrate_nondairy2 = 4;
  EXPECT_EQ(farm.GetTotalN(1), 11);
  // Only kind 1 means dairy; 0, 2 and 5 all fall to the other total, so an unknown kind gives a
  // non-dairy figure and not zero.
  for (int kind : {0, 2, 5}) EXPECT_EQ(farm.GetTotalN(kind), 22);
  EXPECT_EQ(farm.GetSaltBlockType(1, 1), 1);
  // The second argument works the same way: 1 picks the first salt block and another value, here
  // 7, picks the second.
  EXPECT_EQ(farm.GetSaltBlockType(1, 7), 2);
  EXPECT_EQ(farm.GetSaltBlockRate(2, 1), 3);
  EXPECT_EQ(farm.GetSaltBlockRate(2, 2), 4);
}

TEST_F(DataClassesTest, StockTypesAndOtherStockByIndex) {
  TBlockV6 block(nullptr);
  block.StockTypeDairyRep = true;
  block.StockUnitOther = 9;
  // Stock types are numbered, with 2 reading StockTypeDairyRep and 8 reading StockUnitOther.
  // Number 9 lies past the last field and gives 0, not an error.
  EXPECT_TRUE(block.GetStockType(2));
  EXPECT_FALSE(block.GetStockType(3));
  EXPECT_EQ(block.GetStockUnit(8), 9);
  EXPECT_EQ(block.GetStockUnit(9), 0);

  TOtherStockV6 other(nullptr);
  other.others10 = 5;
  other.goat1 = 7;
  other.NameOthers1 = "Llamas";
  EXPECT_EQ(other.GetNumber(4, 10), 5);
  EXPECT_EQ(other.GetNumber(1, 1), 7);
  EXPECT_EQ(other.GetNumber(5, 1), 0);
  EXPECT_EQ(other.GetNumber(1, 11), 0);
  EXPECT_EQ(other.GetName(4, 1), "Llamas");
  EXPECT_EQ(other.GetName(0, 1), "");
}

TEST_F(DataClassesTest, MonthGrazingByBlockType) {
  TFarmDataV6 farm(nullptr);
  TBlockV6* block = farm.AddBlock();
  // Only a pastoral month is marked as grazed. Types 1 and 3 look at these months and report true,
  // while types 4 and 5 must not be swayed by them.
  ChildOfClass<TBlockMonthV6>(block, 5)->MonthgrazedSheep = true;
  for (auto [type, expected] : {std::pair{1, true}, {3, true}, {4, false}, {5, false}}) {
    block->BlockType = type;
    EXPECT_EQ(block->HasMonthGrazing(), expected) << type;
  }
  // Index 11 is the last fruit month, so the search for type 4 has to run through all twelve, and
  // one marked month is enough.
  ChildOfClass<THortBlockMonthV6>(block, 11)->Monthgrazed = true;
  block->BlockType = 4;
  EXPECT_TRUE(block->HasMonthGrazing());
}

// ---- comma-list elements ----------------------------------------------------------------------

TEST_F(DataClassesTest, CommaListRule) {
  TFarmDataV6 farm(nullptr);
  struct Case {
    const char* what;
    std::string list;
    int month;
    int32_t expected;
  };
  // The list must split into exactly 12 items, or every month reads as 0. Commas and blanks both
  // separate, and a comma followed by a blank counts once. With the right count, a bad item gives
  // 0 for itself alone: in "1,2,x,4,..." month 3 is 0 but month 4 is still 4. A leading $ marks
  // hexadecimal, so $1F is 31.
  const Case cases[] = {
      {"12 items", Numbers(12), 12, 12},
      {"comma and blank", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12", 5, 5},
      {"blanks alone", "1 2 3 4 5 6 7 8 9 10 11 12", 7, 7},
      {"11 items", Numbers(11), 1, 0},
      {"13 items", Numbers(13), 1, 0},
      {"final comma", Numbers(12) + ",", 1, 0},
      {"letters item", "1,2,x,4,5,6,7,8,9,10,11,12", 3, 0},
      {"letters neighbour", "1,2,x,4,5,6,7,8,9,10,11,12", 4, 4},
      {"hexadecimal", "$1F,2,3,4,5,6,7,8,9,10,11,12", 1, 31},
      {"negative", "-4,2,3,4,5,6,7,8,9,10,11,12", 1, -4},
      {"empty", "", 1, 0},
      {"month 0", Numbers(12), 0, 0},
      {"month 13", Numbers(12), 13, 0},
  };
  for (const Case& c : cases) {
    farm.propLactationDairyst = c.list;
    EXPECT_EQ(farm.GetLactationPropDairy(c.month), c.expected) << c.what;
  }
  farm.propLactationDairyst = Numbers(12);
  // Starts at 100 so that the goat list cannot be confused with the dairy list, whose first item
  // is 1.
  farm.propLactationDairyGoatsst = List(12, [](int k) { return std::to_string(100 + k); });
  EXPECT_EQ(farm.GetLactationPropGoats(1), 100);
}

TEST_F(DataClassesTest, BooleanAndTextLists) {
  TBlockAppliedV6 applied(nullptr);
  applied.BlockAppliedst = List(30, [](int k) {
    return k == 0 ? "1" : k == 1 ? "true" : k == 2 ? "TRUE" : "False";
  });
  EXPECT_TRUE(applied.GetApplied(1));
  EXPECT_TRUE(applied.GetApplied(2));
  EXPECT_TRUE(applied.GetApplied(3));
  EXPECT_FALSE(applied.GetApplied(4));
  // One item short and one item over: both make the whole list unreadable, even though every item
  // says True.
  for (int count : {29, 31}) {
    applied.BlockAppliedst = List(count, [](int) { return "True"; });
    EXPECT_FALSE(applied.GetApplied(1)) << count;
  }

  TBlockNamesV6 names(nullptr);
  // The quotes hold "Block 1" together as one item. Without them the blank separates, and 30 names
  // become 60 items, which fails the count.
  names.BlockNamesst = List(30, [](int k) { return "\"Block " + std::to_string(k + 1) + "\""; });
  EXPECT_EQ(names.GetBlockName(1), "Block 1");
  EXPECT_EQ(names.GetBlockName(30), "Block 30");
  names.BlockNamesst =
      List(30, [](int k) { return "Block " + std::to_string(k + 1); });  // unquoted: 60 items
  EXPECT_EQ(names.GetBlockName(1), "");

  TFarmDataV6 farm(nullptr);
  // With no list stored, this accessor returns a single blank, unlike GetBlockName, which returns
  // an empty string.
  EXPECT_EQ(farm.GetUserContractActivity(1), " ");
  farm.SUserContractActivity = "a,b,c,d,e,f,g,h,i,\"last one\"";
  EXPECT_EQ(farm.GetUserContractActivity(10), "last one");
}

TEST_F(DataClassesTest, OldNitrificationInhibitorListGainsItsNinthClass) {
  TDCDV6 dcd(nullptr);
  dcd.DCDstockst = "0,0,0,0,0,0,0,0";
  EXPECT_FALSE(dcd.GetDCDStock(8));
  dcd.DCDstockst = "0,1,0,0,0,0,0,1";
  EXPECT_TRUE(dcd.GetDCDStock(8));  // the eighth item repeated
  // The getter rewrites the stored list while reading: eight items become nine by repeating the
  // last. Index 8 therefore reads a true taken from the eighth item, and a list of nine is left
  // alone on later reads.
  EXPECT_EQ(dcd.DCDstockst, "0,1,0,0,0,0,0,1,1");
  EXPECT_TRUE(dcd.GetDCDStock(1));
  EXPECT_FALSE(dcd.GetDCDStock(0));
  EXPECT_EQ(dcd.DCDstockst, "0,1,0,0,0,0,0,1,1");
  // Three items match neither the old nor the current length, so index 0 reads false although the
  // item there is 1.
  dcd.DCDstockst = "1,1,1";
  EXPECT_FALSE(dcd.GetDCDStock(0));
}

TEST_F(DataClassesTest, ZeroBasedBlockSlotLists) {
  TBlockV6 block(nullptr);
  // There are 31 slots, numbered from 0 to 30, with item k holding 10 * k. Slot 30 gives 300, and
  // 31 is already out of range.
  block.RipBlockContributionst = List(31, [](int k) { return std::to_string(k * 10); });
  block.WetBlockRatiost = block.RipBlockContributionst;
  EXPECT_EQ(block.GetRipBlockContribution(0), 0);
  EXPECT_EQ(block.GetRipBlockContribution(30), 300);
  EXPECT_EQ(block.GetWetBlockRatio(1), 10);
  EXPECT_EQ(block.GetWetBlockRatio(31), 0);

  block.SMonEffApp = "0 0 1 0 0 0 0 0 0 0 0 1";
  EXPECT_TRUE(block.GetMonEffApp(3));
  EXPECT_TRUE(block.GetMonEffApp(12));
  EXPECT_FALSE(block.GetMonEffApp(1));

  TFarmDataV6 farm(nullptr);
  // 372 items are 31 slots of 12 months. Slots count from 0 and months from 1, so the position is
  // slot * 12 + month - 1: slot 2, month 5 is item 28, and slot 30, month 12 is the last, 371.
  farm.WetBlockRatiost = List(372, [](int k) { return std::to_string(k); });
  EXPECT_EQ(farm.GetWetBlockRatio(0, 1), 0);
  EXPECT_EQ(farm.GetWetBlockRatio(2, 5), 2 * 12 + 4);
  EXPECT_EQ(farm.GetWetBlockRatio(30, 12), 371);
  EXPECT_EQ(farm.GetWetBlockRatio(31, 1), 0);
}

TEST_F(DataClassesTest, MonthGridsReadByAnimalClass) {
  TFarmDataV6 farm(nullptr);
  // Two rows of 12 months, stored row after row with both indexes counted from 1. Row 2, month 1
  // is the 13th item, 13.5, and row 2, month 12 is the 24th, 24.5.
  const std::string grid = List(24, [](int k) { return std::to_string(k + 1) + ".5"; });
  farm.spadmongrazeoffDairy = farm.spadmongrazeoffSheep = farm.spadmongrazeoffBeef =
      farm.spadmongrazeoffDeer = grid;
  farm.spadmonInShedDairygoats = grid;
  farm.spadmonFeedPadDairy = farm.spadmonStandoffDairy = grid;
  EXPECT_EQ(farm.GetGrazeOffValue(1, 1, 1), 1.5);
  EXPECT_EQ(farm.GetGrazeOffValue(5, 2, 12), 24.5);
  EXPECT_EQ(farm.GetGrazeOffValue(3, 2, 1), 13.5);
  // These classes have no grazing-off list to read. Each kind of grid has its own set of classes:
  // 6 gives 0 here but reads the dairy goat list in GetInShedValue.
  for (int cls : {0, 2, 6, 7, 8}) EXPECT_EQ(farm.GetGrazeOffValue(cls, 1, 1), 0.0) << cls;
  EXPECT_EQ(farm.GetInShedValue(6, 1, 2), 2.5);
  EXPECT_EQ(farm.GetInShedValue(1, 1, 2), 0.0);  // dairy list empty
  EXPECT_EQ(farm.GetFeedPadValue(1, 2, 3), 15.5);
  EXPECT_EQ(farm.GetFeedPadValue(6, 2, 3), 0.0);
  EXPECT_EQ(farm.GetStandoffValue(1, 1, 12), 12.5);
  // grid positions out of range
  EXPECT_EQ(farm.GetGrazeOffValue(1, 3, 1), 0.0);
  EXPECT_EQ(farm.GetGrazeOffValue(1, 1, 13), 0.0);
  EXPECT_EQ(farm.GetGrazeOffValue(1, 0, 0), 0.0);
  farm.spadmongrazeoffDairy = grid + ",1";
  EXPECT_EQ(farm.GetGrazeOffValue(1, 1, 1), 0.0);

  MonthGrid read;
  TFarmDataV6::ReadMonthGrid("1,2", read);
  EXPECT_EQ(read[0][0], 0.0);
}

TEST_F(DataClassesTest, CapitalItems) {
  TCapitalInputsV6 capital(nullptr);
  const std::string ones = List(15, [](int) { return "1"; });
  // Three probing values plus fifteen ones make the 18 items the reader requires.
  capital.SCapitalImp = "2.9,-2.9,0.5," + ones;
  EXPECT_EQ(capital.GetCapitalImp(1), 2);  // truncated toward zero
  EXPECT_EQ(capital.GetCapitalImp(2), -2);
  EXPECT_EQ(capital.GetCapitalImp(3), 0);
  EXPECT_EQ(capital.GetCapitalImp(18), 1);
  EXPECT_EQ(capital.GetCapitalImp(19), 0);
  capital.SCapitalImp = "1e300,0,0," + ones;  // too large for an integer
  EXPECT_EQ(capital.GetCapitalImp(1), 0);
  capital.SCapital = List(18, [](int k) { return std::to_string(k) + ".25"; });
  EXPECT_EQ(capital.GetCapital(18), 17.25);
  EXPECT_EQ(capital.GetCapital(0), 0.0);
  // The array is left uninitialised, so ReadCapitalList itself has to write zeros when the count
  // is wrong, as with the 19 items here.
  double grid[TCapitalInputsV6::kCapitalItems];
  TCapitalInputsV6::ReadCapitalList(capital.SCapital + ",1", grid);
  EXPECT_EQ(grid[17], 0.0);
}

TEST_F(DataClassesTest, StockReconciliationGridsByField) {
  TStockReconV6 recon(nullptr);
  recon.stNumberJuly_sheep = Numbers(30);
  // Values from 1000 upwards tell the June list from the July list: field 14, item 30 must give
  // 1029, where the July list would give 30.
  recon.stNumberJune_sheep = List(30, [](int k) { return std::to_string(1000 + k); });
  recon.stClass_goat = Numbers(30);
  recon.stDataSystem_dairy = Numbers(30);
  EXPECT_EQ(recon.GetSheepValue(3, 1), 1);
  EXPECT_EQ(recon.GetSheepValue(14, 30), 1029);
  EXPECT_EQ(recon.GetSheepValue(24, 1), 0);
  EXPECT_EQ(recon.GetSheepValue(0, 1), 0);
  EXPECT_EQ(recon.GetGoatValue(1, 7), 7);
  EXPECT_EQ(recon.GetDairyValue(23, 2), 2);
  EXPECT_EQ(recon.GetBeefValue(3, 1), 0);
  EXPECT_EQ(recon.GetSheepValue(3, 31), 0);
  EXPECT_EQ(TStockReconV6::GetGridValue(Numbers(29), 1), 0);
}

TEST_F(DataClassesTest, PigListsByClassDietAndFeed) {
  TOutDoorPigNumbersV6 pigs(nullptr);
  pigs.WeanersOffst = Numbers(12);
  // Feed lists have 13 items, one more than the monthly lists, so a second index of 13 is valid
  // and reads the last item, 12.5.
  pigs.LacatingSowFeed = List(13, [](int k) { return std::to_string(k) + ".5"; });
  pigs.LacatingSowAmount = Numbers(12);
  pigs.GrassFeed = pigs.LacatingSowFeed;
  EXPECT_EQ(pigs.GetMonthOff(5, 12), 12);
  EXPECT_EQ(pigs.GetMonthOff(6, 1), 0);
  EXPECT_EQ(pigs.GetFeedValue(8, 13), 12.5);
  EXPECT_EQ(pigs.GetFeedValue(9, 1), 0.0);
  EXPECT_EQ(pigs.GetFeedAmount(10, 3), 3.0);
  EXPECT_EQ(pigs.GetFeedAmount(11, 3), 0.0);
  EXPECT_EQ(pigs.GetFeedAmount(0, 3), 0.0);
}

TEST_F(DataClassesTest, SupplementAndPadMonths) {
  TSupplementMonthV6 month(nullptr);
  month.StSupplementMonth = Numbers(12);
  EXPECT_EQ(month.GetMonthValue(12), 12);
  TWinterPadV6 pad(nullptr);
  pad.sPadmonProp = Numbers(12);
  EXPECT_EQ(pad.GetPadMonthProp(4), 4);
  // The time list is empty while the proportion list is filled, so a zero here shows that the two
  // accessors do not read the same list.
  EXPECT_EQ(pad.GetPadMonthTime(4), 0.0);
}

// Every (group, place) and (group, month, place) of the crop feeding lists has an element of its
// own; lists of seven groups still read for groups 1..7.
TEST_F(DataClassesTest, CropFeedingListsGiveEveryCombinationItsOwnElement) {
  TCropBlockMonthV6 month(nullptr);
  month.CropMonPlaceSt = List(32, [](int k) { return std::to_string(k); });
  for (int place = 1; place <= 4; ++place)
    for (int group = 1; group <= 8; ++group)
      EXPECT_EQ(month.GetCropMonPlace(group, place), (place - 1) * 8 + group - 1);
  EXPECT_EQ(month.GetCropMonPlace(9, 1), 0);
  EXPECT_EQ(month.GetCropMonPlace(1, 5), 0);

  // The reader tells seven groups from eight by the item count, 7 * 4 = 28 against 8 * 4 = 32, and
  // uses that as the row width. Group 7, place 4 is then 3 * 7 + 6 = 27, and group 8 reads 0. A
  // count of 30 fits neither and reads as 0 throughout.
  month.CropMonPlaceSt = List(28, [](int k) { return std::to_string(k); });
  EXPECT_EQ(month.GetCropMonPlace(7, 4), 27);
  EXPECT_EQ(month.GetCropMonPlace(8, 4), 0);
  month.CropMonPlaceSt = Numbers(30);
  EXPECT_EQ(month.GetCropMonPlace(1, 1), 0);

  month.CropMonStorageSt = List(384, [](int k) { return std::to_string(k); });
  // The list holds 8 * 12 * 4 = 384 items, each equal to its own position. If 384 combinations
  // give 384 different values in range, no two share an element and none is left unused.
  std::vector<bool> seen(384, false);
  for (int place = 1; place <= 4; ++place)
    for (int m = 1; m <= 12; ++m)
      for (int group = 1; group <= 8; ++group) {
        const int v = month.GetCropMonStorage(group, m, place);
        // Fatal, because the value is used as an index into seen on the next lines.
        ASSERT_TRUE(v >= 0 && v < 384);
        EXPECT_FALSE(seen[static_cast<size_t>(v)]);
        seen[static_cast<size_t>(v)] = true;
      }
  EXPECT_EQ(month.GetCropMonStorage(8, 12, 4), 383);
  EXPECT_EQ(month.GetCropMonStorage(1, 13, 1), 0);
  month.CropMonStorageSt = List(336, [](int k) { return std::to_string(k); });
  EXPECT_EQ(month.GetCropMonStorage(7, 12, 4), 335);
  EXPECT_EQ(month.GetCropMonStorage(8, 12, 4), 0);
}

TEST_F(DataClassesTest, FarmListsOfWetlandsContractingAndImportedEffluent) {
  TFarmDataV6 farm(nullptr);
  farm.WetEffAreast = List(12, [](int k) { return std::to_string(k) + ".5"; });
  farm.WetTypest = Numbers(12);
  // Each list has its own fixed length: 12 wetlands, 23 advanced contracting items, 10 crop
  // contracting items, 8 dairy solids. The neighbouring lists that stay empty, such as
  // WetCondition and FuelContracting, must read 0, which shows that similar names are not mixed
  // up.
  farm.SAdvContracting = Numbers(23);
  farm.SFuelContractingCrop = Numbers(10);
  farm.ImportDairySolidst = "1.5 2 3 4 5 6 7 8.25";
  farm.ImportDairyLiqNst = Numbers(12);
  EXPECT_EQ(farm.GetWetEffArea(12), 11.5);
  EXPECT_EQ(farm.GetWetType(3), 3);
  EXPECT_EQ(farm.GetWetCondition(3), 0);
  EXPECT_EQ(farm.GetAdvContracting(23), 23);
  EXPECT_EQ(farm.GetFuelContracting(1), 0);
  EXPECT_EQ(farm.GetFuelContractingCrop(10), 10);
  EXPECT_EQ(farm.GetImportDairySolid(8), 8.25);
  EXPECT_EQ(farm.GetImportDairyLiq(1), 0.0);
  EXPECT_EQ(farm.GetImportDairyLiqN(6), 6.0);
}

}  // namespace
}  // namespace tarvo::farm
