/*
 * Checks how a block's soil data is resolved and turned into model inputs: depths and texture,
 * layer water limits, irrigation defaults, pasture N and P, nutrient release, effluent and monthly
 * spreading. Many values can come from the block itself or from its soil map description, and much
 * of the testing concerns which one wins. Layer limits are compared with a direct call of the
 * layer routine, so a result kept for the wrong soil shows up. The effluent tests build on the
 * soil fixture and also reset a global flag array.
 */
#include "farm/processes/block_soil_inputs.h"

#include <gtest/gtest.h>

#include "farm/data/UdataFarm.h"
#include "farm/inputs/farm_queries.h"
#include "farm/data/startup.h"
#include "farm/science/soil_parameters.h"

namespace tarvo::farm {
namespace {

constexpr double kTol = 1e-12;

class BlockSoilInputsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FarmLibraryStartup());
    block = farm.AddBlock();
  }
  // Months are numbered from 1, children from 0.
  TBlockMonthV6& Month(int m) { return *ChildOfClass<TBlockMonthV6>(block, m - 1); }
  TFarmDataV6 farm{nullptr};
  TBlockV6* block = nullptr;
};

// A description counts as present once it has a soil order; without one its 80 is ignored. Entries
// are in cm and results in m, so 80 becomes 0.8.
TEST_F(BlockSoilInputsTest, SoilValuesFallBackToAPresentDescription) {
  struct Case {
    const char* name;
    int own, descriptionOrder, described;
    double depth;
  };
  const Case cases[] = {{"description without a soil order", 0, 0, 80, 0},
                        {"present description", 0, 3, 80, 0.8},
                        {"own entry first", 120, 3, 80, 1.2}};
  for (const Case& c : cases) {
    block->NonStdDepth = c.own;
    block->MaxRootDepth = c.own;
    block->ImpededLayerDepth = c.own;
    TSmapSiblingV6& d = *block->GetSmapSibling();
    d.Soilorder = c.descriptionOrder;
    d.NonStdDepth = d.MaxRootDepth = d.ImpededLayerDepth = c.described;
    EXPECT_DOUBLE_EQ(GetBlockSoilDepth(*block), c.depth) << c.name;
    EXPECT_DOUBLE_EQ(GetBlockMaxRootDepth(*block), c.depth) << c.name;
    EXPECT_DOUBLE_EQ(GetBlockImpededLayerDepth(*block), c.depth) << c.name;
  }
  // The description is still present here, because the last case left it with soil order 3.
  TSmapSiblingV6& d = *block->GetSmapSibling();
  d.TextureGroup = 4;
  d.TopStony = true;
  d.ParentMaterial = 2;
  block->ParentMaterial = 5;
  int32_t texture = -1, parent = -1;
  bool stony = false;
  GetBlockSoilTexture(*block, texture, stony, parent);
  // The block has no texture group and is not marked stony, so both come from the description,
  // while its own parent material, 5, wins over the described 2.
  EXPECT_EQ(texture, 4);
  EXPECT_TRUE(stony);
  EXPECT_EQ(parent, 5);
}

// 1 means water contents from the soil map, 2 the block's own and 3 none entered, so that layers
// are worked out. The first wilting point decides, and the map wins when both have one.
TEST_F(BlockSoilInputsTest, SoilWaterSource) {
  EXPECT_EQ(GetBlockSoilWaterSource(*block), 3);
  block->GetSoilwatercontents()->SMWP1 = 12;
  EXPECT_EQ(GetBlockSoilWaterSource(*block), 2);
  block->GetSmapSibling()->SMWP1 = 14;
  EXPECT_EQ(GetBlockSoilWaterSource(*block), 1);
}

// The layers as the layer routine works them out from the block's resolved soil values.
void DirectSoilLayers(TBlockV6& b, int order, int group, int clay, SoilLayerValues& sat, SoilLayerValues& fc,
                      SoilLayerValues& wp) {
  int32_t texture = 0, material = 0;
  bool stony = false;
  GetBlockSoilTexture(b, texture, stony, material);
  const BlockSoilConstants c = GetBlockSoilConstants(b, order, group);
  CalcSoilLayerWaterLimits(order, group, texture, sat, fc, wp, GetBlockSoilDepth(b), GetBlockImpededLayerDepth(b),
                           material, c.Carbon, c.Sand, clay, c.BulkDensity, b.TopCompacted, stony);
}

// Worked-out layers are kept by their soil: every input of the soil, changed alone, gives that
// soil's own layers, asked for the first time or again after another soil.
TEST_F(BlockSoilInputsTest, WorkedOutLayersFollowEveryInputOfTheSoil) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; what they
    // change comes in as arguments.
    void (*change)(TBlockV6&, int& order, int& group, int& clay);
  };
  // Each case changes one input of the base soil. The described depth also clears the block's own
  // 60, which would otherwise win over the description.
  const Case cases[] = {
      {"soil order", [](TBlockV6&, int& o, int&, int&) { o = 9; }},
      {"soil group of a soil without order", [](TBlockV6&, int& o, int& g, int&) { o = 0, g = 2; }},
      {"peat group", [](TBlockV6&, int& o, int& g, int&) { o = 0, g = 6; }},
      {"topsoil clay", [](TBlockV6&, int&, int&, int& c) { c = 35; }},
      {"own texture group", [](TBlockV6& b, int&, int&, int&) { b.TextureGroup = 2; }},
      {"described texture group", [](TBlockV6& b, int&, int&, int&) { b.GetSmapSibling()->TextureGroup = 3; }},
      {"parent material", [](TBlockV6& b, int&, int&, int&) { b.ParentMaterial = 2; }},
      {"stony topsoil", [](TBlockV6& b, int&, int&, int&) { b.TopStony = true; }},
      {"described stony topsoil", [](TBlockV6& b, int&, int&, int&) { b.GetSmapSibling()->TopStony = true; }},
      {"compacted topsoil", [](TBlockV6& b, int&, int&, int&) { b.TopCompacted = true; }},
      {"soil depth", [](TBlockV6& b, int&, int&, int&) { b.NonStdDepth = 35; }},
      {"described soil depth",
       [](TBlockV6& b, int&, int&, int&) { b.NonStdDepth = 0, b.GetSmapSibling()->NonStdDepth = 45; }},
      {"impeded layer depth", [](TBlockV6& b, int&, int&, int&) { b.ImpededLayerDepth = 90; }},
      {"topsoil texture", [](TBlockV6& b, int&, int&, int&) { b.Topsoiltexture = 6; }},
      {"entered carbon", [](TBlockV6& b, int&, int&, int&) { b.carbon = 9.5; }},
      {"described carbon", [](TBlockV6& b, int&, int&, int&) { b.GetSmapSibling()->carbon = 7.25; }},
      {"typical carbon", [](TBlockV6& b, int&, int&, int&) { b.typcarbon = 3.5; }},
      {"entered bulk density", [](TBlockV6& b, int&, int&, int&) { b.BD = 1250; }},
      {"described bulk density", [](TBlockV6& b, int&, int&, int&) { b.GetSmapSibling()->BD = 700; }},
      {"typical bulk density", [](TBlockV6& b, int&, int&, int&) { b.typBD = 1400; }},
  };
  // Has to restore every field that some case changes. A new case that touches another field needs
  // it added here, or its change would leak into the cases after it.
  auto setBase = [](TBlockV6& b, int& order, int& group, int& clay) {
    b.TextureGroup = b.ImpededLayerDepth = b.Topsoiltexture = b.BD = b.typBD = 0;
    b.ParentMaterial = 1;  // below the soil's depth
    b.NonStdDepth = 60;
    b.TopStony = b.TopCompacted = false;
    b.carbon = b.typcarbon = 0;
    TSmapSiblingV6& d = *b.GetSmapSibling();
    d.Soilorder = 3;  // present, without water contents
    d.TextureGroup = d.ParentMaterial = d.NonStdDepth = d.ImpededLayerDepth = d.BD = 0;
    d.TopStony = false;
    d.carbon = 0;
    order = 3, group = 1, clay = 20;
  };
  SoilLayerValues baseSat{}, baseFC{}, baseWP{};
  int order = 0, group = 0, clay = 0;
  setBase(*block, order, group, clay);
  DirectSoilLayers(*block, order, group, clay, baseSat, baseFC, baseWP);
  // In the second round each soil has been asked for before, with others in between, so a result
  // stored under too few inputs would be returned for the wrong soil.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      setBase(*block, order, group, clay);
      c.change(*block, order, group, clay);
      SoilLayerValues sat{}, fc{}, wp{}, wantSat{}, wantFC{}, wantWP{};
      DirectSoilLayers(*block, order, group, clay, wantSat, wantFC, wantWP);
      // With entered water contents the layers would not depend on the soil inputs at all.
      ASSERT_EQ(GetBlockSoilWaterSource(*block), 3) << c.name;
      // A change without effect would prove nothing, since layers of the wrong soil would then
      // look right.
      EXPECT_TRUE(wantSat != baseSat || wantFC != baseFC || wantWP != baseWP) << c.name << " changes nothing";
      CalcBlockSoilLayers(*block, order, group, clay, sat, fc, wp);
      // Exact equality is meant: the same routine with the same inputs must give identical
      // numbers.
      EXPECT_EQ(sat, wantSat) << c.name << ", round " << round;
      EXPECT_EQ(fc, wantFC) << c.name << ", round " << round;
      EXPECT_EQ(wp, wantWP) << c.name << ", round " << round;
      // The base soil again, after this one.
      setBase(*block, order, group, clay);
      CalcBlockSoilLayers(*block, order, group, clay, sat, fc, wp);
      EXPECT_EQ(sat, baseSat) << "base after " << c.name;
      EXPECT_EQ(fc, baseFC) << "base after " << c.name;
      EXPECT_EQ(wp, baseWP) << "base after " << c.name;
    }
  }
}

// Entered water contents give the layers by depth band: the soil map's before the block's own.
TEST_F(BlockSoilInputsTest, EnteredWaterContentsGiveTheLayersByBand) {
  // Generic because the map description and the block's own record are different types with the
  // same field names. The first wilting point is passed separately, since it decides whether the
  // record is used.
  auto setBands = [](auto& c, int wp1, int base) {
    c.SMWP1 = wp1, c.SMFC1 = base + 1, c.SMmax1 = base + 2;
    c.SMWP2 = base + 3, c.SMFC2 = base + 4, c.SMmax2 = base + 5;
    c.SMWP3 = base + 6, c.SMFC3 = base + 7, c.SMmax3 = base + 8;
  };
  struct Case {
    const char* name;
    int mapWP1, ownWP1, wantBase;  // wantBase 0: the layers are worked out from the soil
  };
  // In the last case the other eight values are still filled in, and must be ignored because both
  // first wilting points are 0.
  const Case cases[] = {{"soil map's", 10, 20, 10}, {"block's own", 0, 20, 20}, {"neither", 0, 0, 0}};
  for (const Case& c : cases) {
    setBands(*block->GetSmapSibling(), c.mapWP1, 10);
    setBands(*block->GetSoilwatercontents(), c.ownWP1, 20);
    SoilLayerValues sat{}, fc{}, wp{}, wantSat{}, wantFC{}, wantWP{};
    if (c.wantBase > 0) {
      const int b = c.wantBase;
      // Saturation, field capacity and wilting point for each band in turn: a base of 10 gives 12,
      // 11, 10, then 15, 14, 13, then 18, 17, 16.
      const std::array<double, 9> bands = {double(b + 2), double(b + 1), double(b), double(b + 5), double(b + 4),
                                           double(b + 3), double(b + 8), double(b + 7), double(b + 6)};
      FillSoilLayersByDepthBand(false, wantSat, wantFC, wantWP, 0.0, bands);
    } else {
      DirectSoilLayers(*block, 3, 1, 20, wantSat, wantFC, wantWP);
    }
    CalcBlockSoilLayers(*block, 3, 1, 20, sat, fc, wp);
    EXPECT_EQ(sat, wantSat) << c.name;
    EXPECT_EQ(fc, wantFC) << c.name;
    EXPECT_EQ(wp, wantWP) << c.name;
  }
}

TEST_F(BlockSoilInputsTest, StoresLayerMeansIntoTheDescription) {
  SoilLayerValues wp{}, fc{}, sat{};
  // Index 0 is unused. Layers 1 to 3, 4 to 6 and 7 onwards form the three bands. The zero in layer
  // 11 ends the last one: 92 / 4 = 23, whereas adding layer 12 would make it 24.
  const double wpLayers[] = {0, 10, 11, 13.5, 14, 15, 16, 20, 22, 23, 27, 0, 30};
  for (int i = 1; i <= 12; ++i) {
    wp[i] = wpLayers[i];
    fc[i] = wpLayers[i] + 20;
    sat[i] = wpLayers[i] + 30;
  }
  StoreBlockSmapValues(*block, 7, wp, 0.455, 0.6, fc, sat);
  const TSmapSiblingV6& d = *block->GetSmapSibling();
  EXPECT_EQ(d.SMWP1, 12);  // 11.5 to even
  // 31.5 rounds to the even 32.
  EXPECT_EQ(d.SMFC1, 32);
  EXPECT_EQ(d.SMWP2, 15);
  EXPECT_EQ(d.SMmax2, 45);
  // The field capacity and saturation of this band stop at the same layer, although layer 11 has
  // nonzero values for both.
  EXPECT_EQ(d.SMWP3, 23);  // layers 7..10: layer 11 has no wilting point
  EXPECT_EQ(d.SMFC3, 43);
  EXPECT_EQ(d.SMmax3, 53);
  EXPECT_EQ(d.Soilorder, 7);
  // Depths are turned from m into whole cm, here 45.5 to 46.
  EXPECT_EQ(d.ImpededLayerDepth, 46);
  EXPECT_EQ(d.MaxRootDepth, 60);
  // Without a wilting point in layer 7 the third band is left as it was.
  wp[7] = 0;
  StoreBlockSmapValues(*block, 7, wp, 0.455, 0.6, fc, sat);
  EXPECT_EQ(d.SMWP3, 23);
  EXPECT_EQ(d.SMmax3, 53);
}

TEST_F(BlockSoilInputsTest, IrrigationDefaults) {
  struct Case {
    const char* name;
    int system, option, assessment, use;
    double awc;
    IrrigationDefaults expected;
  };
  // An assessment of 1 gives defaults for depth and return period alone, varying with the water
  // capacity. The measured rows also fill critical points: SMuse 1 is for a fixed depth, 2 for a
  // fixed period and 3 for both points.
  const Case cases[] = {
      {"travelling irrigator, halved", 2, 2, 1, 1, 100, {28, 5, 0, 0, 0, 0, 0, 0}},
      {"travelling irrigator, halved small", 2, 2, 1, 1, 60, {22, 3, 0, 0, 0, 0, 0, 0}},
      {"pivot by awc", 1, 1, 1, 1, 60, {22, 4, 0, 0, 0, 0, 0, 0}},
      {"pivot, measured, fixed depth", 1, 1, 3, 1, 100, {25, 0, 0, 0, 3, 0, 63, 1}},
      {"irrigator, measured, fixed period", 2, 1, 3, 2, 100, {0, 10, 10, 60, 0, 95, 0, 1}},
      {"spraylines, measured, both", 3, 1, 4, 3, 50, {0, 0, 0, 0, 0, 95, 55, 1}},
      {"spraylines option 2", 3, 2, 3, 3, 130, {0, 0, 0, 0, 0, 95, 55, 1}},
      {"border dyke", 7, 1, 3, 1, 80, {85, 0, 0, 0, 0, 0, 50, 1}},
      {"pivot with option 2 is not valid", 1, 2, 3, 1, 100, {}},
  };
  for (const Case& c : cases) {
    TIrrManagementMonV6 month(nullptr);
    month.DefaultOption = c.option;
    month.SMassessment = c.assessment;
    month.SMuse = c.use;
    // The last case expects an empty result, so a combination that is not valid must leave every
    // field at 0.
    const IrrigationDefaults d = GetIrrigationDefaults(month, c.system, c.awc);
    EXPECT_EQ(d.Depth, c.expected.Depth) << c.name;
    EXPECT_EQ(d.ReturnPeriod, c.expected.ReturnPeriod) << c.name;
    EXPECT_EQ(d.MinimumDepth, c.expected.MinimumDepth) << c.name;
    EXPECT_EQ(d.MaximumDepth, c.expected.MaximumDepth) << c.name;
    EXPECT_EQ(d.MinimumReturnPeriod, c.expected.MinimumReturnPeriod) << c.name;
    EXPECT_EQ(d.TargetPoint, c.expected.TargetPoint) << c.name;
    EXPECT_EQ(d.TriggerPoint, c.expected.TriggerPoint) << c.name;
    EXPECT_EQ(d.CriticalMethod, c.expected.CriticalMethod) << c.name;
  }
  // An application depth or frost input asks for no defaults; nor does a month without settings.
  TIrrManagementMonV6 month(nullptr);
  month.SMassessment = 3;
  month.SMuse = 1;
  month.ApplicationDepth = 20;
  // Each output starts at -1, so one that is not written would pull the sum below 0.
  int depth = -1, ret = -1, minD = -1, maxD = -1, minR = -1, target = -1, trigger = -1, critical = -1;
  // This overload returns the defaults through references, in contrast to the struct result used
  // above.
  GetIrrigationDefaults(month, 1, depth, 100, ret, minD, maxD, minR, target, trigger, critical);
  EXPECT_EQ(depth + ret + minD + maxD + minR + target + trigger + critical, 0);
  month.ApplicationDepth = 0;
  month.FrostDegree = 1e-13;  // zero by the tolerant test
  // With no application depth the defaults are back, so the critical method is 1 again.
  EXPECT_EQ(GetIrrigationDefaults(month, 1, 100).CriticalMethod, 1);
  month.FrostDegree = 0;
  month.FrostDays = 2;
  // Frost days alone also suppress the defaults.
  EXPECT_EQ(GetIrrigationDefaults(month, 1, 100).CriticalMethod, 0);
  EXPECT_EQ(GetIrrigationDefaults(TIrrManagementMonV6(nullptr), 1, 100).Depth, 0);
}

// Systems 1 and 7 refuse option 2 but accept 3; systems 2 and 3 refuse 3. Systems 0 and 8 are not
// held to these limits. On a failure the two numbers print together, so 12 means system 1 with
// option 2.
TEST(IrrigationType, ValidityBySystemAndOption) {
  struct Case {
    int system, option;
    bool valid;
  };
  const Case cases[] = {{1, 2, false}, {1, 3, true},  {2, 3, false}, {3, 3, false}, {3, 2, true},
                        {4, 2, false}, {7, 2, false}, {7, 3, true},  {0, 2, true},  {8, 2, true}};
  for (const Case& c : cases)
    EXPECT_EQ(IsIrrigationTypeValid(c.system, c.option), c.valid) << c.system << c.option;
}

// January decides separately for N and P whether monthly values are used.
TEST_F(BlockSoilInputsTest, MonthlyPastureNAndP) {
  MonthValues n{}, p{};
  block->BlockType = 1;
  block->pastureN = 3.9;
  Month(2).PastureN = 4.4;
  Month(1).PastureP = 0.35;
  Month(2).PastureP = 0.4;
  GetBlockMonthlyPastureNP(*block, n, p);
  EXPECT_EQ(n[2], 3.9);  // first month not entered: the block's own value throughout
  EXPECT_EQ(p[1], 0.35);
  EXPECT_EQ(p[2], 0.4);
  // Once monthly P is in use, a month without an entry stays 0 and does not fall back to a block
  // value.
  EXPECT_EQ(p[3], 0);
  Month(1).PastureN = 4.1;
  GetBlockMonthlyPastureNP(*block, n, p);
  EXPECT_EQ(n[1], 4.1);
  // With January entered, February's own 4.4 replaces the 3.9.
  EXPECT_EQ(n[2], 4.4);
  block->BlockType = 4;  // fruit crop
  GetBlockMonthlyPastureNP(*block, n, p);
  // The arrays still held pasture values, so they must be cleared for this block type.
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(n[m] + p[m], 0) << m;
}

TEST_F(BlockSoilInputsTest, SoilNutrientRelease) {
  block->Soilorder = 5;
  NutrientValues release{};
  // The release array is both read and written: stale N and S have to be reset to 0, while H is
  // left as the caller set it.
  release[1] = release[4] = 9;
  release[8] = -2;
  CalcBlockSoilNutrientRelease(*block, release, 1, 20, 12, 1100);
  int32_t order = 0, group = 0;
  // Resolves order and group from the block, so that the expected values below are looked up for
  // the same soil.
  GetBlockSoilOrderAndGroup(*block, order, group);
  EXPECT_EQ(release[1], 0);
  EXPECT_EQ(release[4], 0);
  EXPECT_EQ(release[8], -2);
  EXPECT_EQ(release[2], SoilParameter(1, order, group, 0, 0, 0, false));
  EXPECT_EQ(release[5], CalcSoilCaRelease(order, group, 12, 1100, 0));
}

// One nutrient's release is the full routine's entry, for a K curve from the reserve class and from
// an entered reserve test; H and anything outside 1..7 give 0.
TEST_F(BlockSoilInputsTest, OneNutrientReleaseMatchesTheFullRoutine) {
  block->Soilorder = 5;
  // At 0 the K release comes from the reserve class, 2; at 4 the entered test is used.
  for (const double reserveTest : {0.0, 4.0}) {
    block->KreserveTest = reserveTest;
    block->Kres = 2;
    NutrientValues release{};
    CalcBlockSoilNutrientRelease(*block, release, 1.5, 120, 11, 900);
    for (int n = 1; n <= 7; ++n)
      EXPECT_EQ(CalcBlockSoilNutrientReleaseOf(*block, n, 1.5, 120, 11, 900), release[n]) << reserveTest << n;
    EXPECT_EQ(CalcBlockSoilNutrientReleaseOf(*block, 8, 1.5, 120, 11, 900), 0);
    EXPECT_EQ(CalcBlockSoilNutrientReleaseOf(*block, 0, 1.5, 120, 11, 900), 0);
  }
}

// Gives half of a pastoral block farm dairy effluent: 100 kg N, 20 P and 4 H from a 20 ha area.
// The fixture has to clear the effluent month flags, which are global and which one of its tests
// sets.
class BlockEffluentTest : public BlockSoilInputsTest {
 protected:
  void SetUp() override {
    BlockSoilInputsTest::SetUp();
    ModelWorkingArrays.BlockInputFlags.EffluentMonths.Fill(false);
    block->BlockType = 1;
    block->AreaEffluent = 50;
    sources.FarmDairy.Area = 20;
    sources.FarmDairy.Amounts = {0, 100, 20, 80, 10, 30, 8, 12, 4};
    // The two month lists are combined. The values 1 and 2 just mark a month; September and
    // October receive the same amount.
    sources.FarmDairyMonthsA[9] = 1;
    sources.FarmDairyMonthsB[10] = 2;
  }
  EffluentSources sources;
  BlockEffluentInputs out;
};

TEST_F(BlockEffluentTest, FarmDairyLiquidInItsApplicationMonths) {
  block->LiquidEffluentBlock = true;
  CalcBlockEffluentInputs(*block, 1, sources, out);
  // Half the block receives 100 kg N over 20 ha in each of September and October.
  EXPECT_NEAR(out.Liquid[1], 2 * 0.5 * 100 / 20, kTol);
  EXPECT_NEAR(out.Liquid[8], -2 * 0.5 * 4 / 20, kTol);  // H changes sign
  // 19% of the 2.5 kg N is lost, leaving 2.025. P is not reduced.
  EXPECT_NEAR(out.MonthlyN[FarmDairyLiquid][9], 2.5 * 0.81, kTol);
  EXPECT_NEAR(out.LiquidNLost[9], 2.5 * 0.19, kTol);
  EXPECT_NEAR(out.MonthlyP[FarmDairyLiquid][10], 0.5, kTol);
  EXPECT_EQ(out.MonthlyN[FarmDairyLiquid][8], 0);
  EXPECT_EQ(out.WaterDepths[3], 0.021);
}

TEST_F(BlockEffluentTest, FlaggedBlockMonthsWithoutAnyMonthGiveNothing) {
  block->LiquidEffluentBlock = block->EffImportPig = block->EffVillage = block->EffImportDairy = true;
  // All four effluent kinds share the same amounts, so differences between their results come from
  // how a kind is handled.
  sources.ImportPig = sources.Village = sources.ImportDairy = sources.FarmDairy;
  // Imported dairy N is split 60 to 40 over April and May, while the pig effluent is spread evenly
  // over twelve months.
  sources.ImportDairyMonthlyN[4] = 60;
  sources.ImportDairyMonthlyN[5] = 40;
  // Makes the block's own month list apply instead of the source's September and October.
  ModelWorkingArrays.BlockInputFlags.EffluentMonths(1) = true;
  // Twelve flags from January to December.
  block->SMonEffApp = "0,0,0,0,0,0,0,0,0,0,0,0";
  CalcBlockEffluentInputs(*block, 1, sources, out);
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(out.Liquid[k], 0) << k;
    EXPECT_EQ(out.Imported[k], 0) << k;  // imported kinds too: no month, nothing applied
  }
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(out.LiquidNLost[m], 0);
  block->SMonEffApp = "0,0,0,1,0,0,0,0,0,0,0,0";
  CalcBlockEffluentInputs(*block, 1, sources, out);
  EXPECT_NEAR(out.Liquid[1], 2 * 0.5 * 100 / 20, kTol);  // farm dairy and village in April
  // A twelfth of the year's N, 0.208 kg/ha, of which 60% remains after losses.
  EXPECT_NEAR(out.MonthlyN[ImportedPig][4], 0.5 * 100 / 12 / 20 * 0.6, kTol);
  // Farm dairy 2.5 and imported dairy 1.5 lose 19%; village 2.5 and pig 0.208 lose 40%. That is
  // 0.76 + 1.083, about 1.84.
  EXPECT_NEAR(out.LiquidNLost[4], 0.19 * (2.5 + 0.5 * 60 / 20) + 0.4 * (2.5 + 0.5 * 100 / 12 / 20), kTol);
  // The imported records are added once, however many months apply.
  EXPECT_NEAR(out.Imported[1], 2 * 0.5 * 100 / 20, kTol);
  block->SMonEffApp = "0,0,0,1,1,0,0,0,0,0,0,0";
  CalcBlockEffluentInputs(*block, 1, sources, out);
  EXPECT_NEAR(out.Imported[1], 2 * 0.5 * 100 / 20, kTol);
  // Farm dairy and village effluent repeat in full in each flagged month, so two months double the
  // 5 to 10.
  EXPECT_NEAR(out.Liquid[1], 4 * 0.5 * 100 / 20, kTol);
  // P follows the share of N in the month: May has 40 of 100, giving 0.5 x 0.4 = 0.2.
  EXPECT_NEAR(out.MonthlyP[ImportedDairy][5], 0.5 * 20 / 20 * 40 / 100, kTol);
}

TEST_F(BlockEffluentTest, SolidsByKindIntoTheirRecords) {
  sources.SolidAmounts[1] = {0, 60, 30, 0, 0, 0, 0, 0, 6};
  sources.SolidAreas[1] = 10;
  sources.PondSolidsFraction = 0.5;
  sources.SolidAmounts[8] = {0, 40, 20, 0, 0, 0, 0, 0, 0};
  sources.SolidAreas[8] = 4;
  sources.SolidAmounts[5] = {0, 50, 0, 0, 0, 0, 0, 0, 0};  // no area: nothing
  // Each call records one application of a kind in a month. The amounts come from the sources by
  // kind.
  auto add = [&](int kind, int month) {
    TSolidEffAppV6* app = block->AddNewChild<TSolidEffAppV6>();
    app->SolidEffType = kind;
    app->Month = month;
  };
  add(1, 3);
  add(8, 3);
  add(5, 3);
  CalcBlockEffluentInputs(*block, 1, sources, out);
  // 60 kg N x 0.5 over 10 ha is 3, and the H of 6 becomes -0.3 with its sign changed.
  EXPECT_NEAR(out.FarmSolidsRecord[1], 3, kTol);
  EXPECT_NEAR(out.FarmSolidsRecord[8], -0.3, kTol);
  EXPECT_NEAR(out.MonthlyP[FarmSolids][3], 1.5, kTol);
  // Kind 8 goes to the imported record without the halving: 40 / 4 = 10. Kind 5 would come here as
  // an infinite rate if its zero area were not caught.
  EXPECT_NEAR(out.ImportedSolidsRecord[1], 10, kTol);
  EXPECT_NEAR(out.MonthlyN[ImportedSolids][3], 10, kTol);
}

TEST(DistributeBlockValue, SpreadsBySumsFromTheMonthAfterTheStart) {
  BlockMonthPattern pattern;
  pattern.FirstValues(2) = 40;
  pattern.SecondValues(2) = 12;
  // Six months at 1 and six at 3 make the total of 24 by which the shares are divided.
  for (int m = 1; m <= 12; ++m) pattern.B(3, m) = m <= 6 ? 1 : 3;  // total 24
  BlockMonth24 values{};
  double ratio = 0;
  DistributeBlockValueByMonth(2, 1, 6, pattern, values, ratio);
  // The second half of the 24 values starts with the month after the start month: with a start of
  // 6, index 13 is July and 19 January. The first half repeats it.
  EXPECT_NEAR(values[13], 12 * 3 / 24.0, kTol);  // July first
  EXPECT_NEAR(values[19], 12 * 1 / 24.0, kTol);  // January
  EXPECT_EQ(values[1], values[13]);
  // The uncapped ratio would be 3.
  EXPECT_NEAR(ratio, 0.5, kTol);  // 12 x 10 / 40 capped
  DistributeBlockValueByMonth(2, 2, 6, pattern, values, ratio);
  // Kind 2 has no pattern here although kind 1 does, so it gets nothing and the even spread is not
  // used.
  EXPECT_EQ(values[1], 0);
  // Without any animal pattern the value is spread evenly rather than divided by 0.
  BlockMonthPattern empty;
  empty.FirstValues(1) = 5;
  empty.SecondValues(1) = 6;
  DistributeBlockValueByMonth(1, 4, 12, empty, values, ratio);
  // 6 spread over twelve months.
  EXPECT_NEAR(values[13], 0.5, kTol);
  EXPECT_EQ(ratio, 0);
}

}  // namespace
}  // namespace tarvo::farm
