/*
 * Checks a block's soil inputs in stages, from identification through physical properties and
 * drainage to soil tests and organic matter. A stage starts only if the ones before it left no
 * message, and it sets InputCheckState.PaneCode, so after a failure the code still points to the
 * stage that failed. The helpers either add tests to the caller's CheckChain or write to the
 * message that chain was built on, which is why chain.Ok() is asked between stages.
 * CheckBlockSoils runs them all; CheckBlockSoilsSimple leaves out the physical properties, texture
 * total and drainage.
 */
#include "farm/checks/block_soil_checks.h"

#include <string_view>

#include "farm/checks/block_section_checks.h"
#include "farm/checks/check_messages.h"
#include "farm/checks/input_check_state.h"
#include "farm/checks/pasture_rules.h"
#include "farm/checks/soil_rules.h"
#include "farm/data/float_compare.h"
#include "farm/inputs/input_defaults.h"
#include "farm/inputs/input_predicates.h"
#include "farm/science/soil_parameters.h"

namespace tarvo::farm {

namespace {

// Inputs: the soil identification (Soilgroup, Soilorder, typIndex, typclay, Topsoiltexture,
// TextureGroup, ParentMaterial, NonStdDepth, MaxRootDepth, ImpededLayerDepth), the physical
// properties, drainage (DrainageMethod, PropDrained, DepthToDrain, DrainSpace), the drained wetland
// (DrCondition, DrEffectiveArea), the grass filter strip (rip...), the soil tests, KleachingPot, the
// organic matter inputs, and the block's soil description and moisture contents.
constexpr int kMaxSoilGroup = 7, kMaxSoilOrder = 14, kMaxSoilType = 1962, kMaxTopsoilTexture = 21;
constexpr int kMaxParentMaterial = 3, kMaxDepthToDrain = 7, kMaxAEC = 100, kMaxKres = 5;
constexpr double kMaxKleachingPot = 6;
constexpr int kSandParam = 26;
constexpr int kPastoral = 1, kCutCarry = 3, kFruit = 4, kCrop = 5, kOutdoorPigs = 6;

constexpr std::string_view kTextureDefaultsExceed100 =
    "Total entered and default clay and sand levels exceed 100%";
constexpr std::string_view kValidSoilGroup = "Select a valid value for soil group";
constexpr std::string_view kValidSoilOrder = "Select a valid value for soil order";
constexpr std::string_view kValidSoilType = "Select a valid value for soil type";
constexpr std::string_view kSelectSoil = "Select a soil group, soil order or soil type";
constexpr std::string_view kSelectSoilGroup = "Select a soil group";
constexpr std::string_view kValidTopsoilTexture = "Select a valid top soil texture";
constexpr std::string_view kSelectTextureGroup = "Select a soil texture group";
constexpr std::string_view kNoTextureGroup = "Soil texture group should not be selected";
constexpr std::string_view kValidParentMaterial = "Select a valid parent material";
constexpr std::string_view kEnterValidNonStdDepth = "Enter a valid depth to non-standard layer";
constexpr std::string_view kSelectValidNonStdDepth = "Select a valid depth to non-standard layer";
constexpr std::string_view kEnterNonStdDepth = "Enter depth to non-standard layer";
constexpr std::string_view kNonStdDepthNotNeeded =
    "Depth to non-standard layer is only required if non-standard layer is selected";
constexpr std::string_view kValidRootDepth = "Select a valid depth to bottom of rooting layer";
constexpr std::string_view kValidImpededDepth = "Select a valid depth to impeded drainage layer";
constexpr std::string_view kPropDrainedRange = "Percentage of block drained should be in the range 1-100";
constexpr std::string_view kEnterPropDrained = "Enter percentage of block drained";
constexpr std::string_view kDrainageAreaMax =
    "Catchment drainage area must be less than or equal to block area";
constexpr std::string_view kValidDepthToDrains = "Select a valid depth to drains";
constexpr std::string_view kValidDrainSpacing = "Select a valid drain spacing";
constexpr std::string_view kSelectDepthToDrains = "Select a depth to drains";
constexpr std::string_view kEnterDrainSpacing = "Enter a drain spacing";
constexpr std::string_view kStripNonPastoral = "You can't have grass filter strips on non-pastoral blocks";
constexpr std::string_view kStripAndWetland =
    "You can't have mole/tile drainage system and grass filter strips on the same block";
constexpr std::string_view kStripCatchmentMax =
    "Maximum catchment area for a grass filter strip is the block area";
constexpr std::string_view kStripAndDrainage =
    "You can't have a drainage system and a grass filter strip on the same block";
constexpr std::string_view kStripAndPropDrained =
    "You can't have percentage of paddock drained and a grass filter strip on the same block";
constexpr std::string_view kEnterOlsenP = "Enter Olsen P soil test";
constexpr std::string_view kEnterQTK = "Enter QT K soil test";
constexpr std::string_view kEnterQTCa = "Enter QT Ca soil test";
constexpr std::string_view kEnterQTMg = "Enter QT Mg soil test";
constexpr std::string_view kEnterQTNa = "Enter QT Na soil test";
constexpr std::string_view kEnterSulphurTest =
    "Enter either organic S or total S, or if neither of these are available then sulphate S test.  The "
    "model estimates organic S from sulphate S test";
constexpr std::string_view kValidAEC = "Enter a valid anion storage capacity value (1-100)";
constexpr std::string_view kValidKreserve = "Enter a valid TBK reserve K test value";
constexpr std::string_view kValidKres = "Enter a valid K reserve status value";
constexpr std::string_view kValidOrganicS = "Enter valid organic S value";
constexpr std::string_view kValidTotalS = "Enter valid total S value";
constexpr std::string_view kValidKleaching = "Select a valid value for K leaching potential";
constexpr std::string_view kValidNImmob = "Select a valid N immobilisation potenital value";

bool Outside(int x, int low, int high) { return x < low || x > high; }

// Soil order of the description when it has one, else the block's; the group follows the order.
void SoilOrderAndGroup(const TBlockV6& b, int& order, int& group) {
  // A description without an order, or no description at all, falls back to the block's order. The
  // block's group is handed to the lookup along with the order chosen here.
  const TSmapSiblingV6* sibling = FindChild<TSmapSiblingV6>(&b);
  order = sibling && sibling->Soilorder > 0 ? sibling->Soilorder : b.Soilorder;
  group = RoundToInt(SoilParameter(SoilGroupOfOrderParam, order, b.Soilgroup, 0, 0, 0, false));
}

// An order, when entered, decides alone, and the group is looked at only without one: order 3 with
// group 1 needs no texture group, but order 0 with group 1 does.
bool TextureGroupNeeded(const TBlockV6& b) {
  if (b.Soilorder > 0) return b.Soilorder == 2 || b.Soilorder == 12;
  return b.Soilgroup == 1 || b.Soilgroup == 7;
}

// TextureGroup is tied to the identification both ways: required when it is needed and refused
// when it is not. Changing the order from 2 to 3 thus makes a texture group that passed before
// fail until it is set back to 0.
void CheckSoilIdentity(const TBlockV6& b, CheckChain& chain) {
  const bool needed = TextureGroupNeeded(b);
  chain.Fail(Outside(b.Soilgroup, 0, kMaxSoilGroup), kValidSoilGroup)
      .Fail(Outside(b.Soilorder, 0, kMaxSoilOrder), kValidSoilOrder)
      .Fail(b.typIndex > kMaxSoilType, kValidSoilType)
      // A new block's soil type is -1 (unknown): like 0 it names no soil.
      .Fail(b.Soilgroup == 0 && b.Soilorder == 0 && b.typIndex <= 0, kSelectSoil)
      .Fail(Outside(b.Topsoiltexture, 0, kMaxTopsoilTexture), kValidTopsoilTexture)
      .Fail(needed && b.TextureGroup == 0, kSelectTextureGroup)
      .Fail(!needed && b.TextureGroup > 0, kNoTextureGroup);
}

// The non-standard layer and the two depths; the simple section asks for a valid depth with "Select".
void CheckSoilLayers(const TBlockV6& b, CheckChain& chain, std::string_view invalidNonStdDepth) {
  chain.Fail(Outside(b.ParentMaterial, 0, kMaxParentMaterial), kValidParentMaterial);
  // The layer and its depth go together. With a layer selected, depth -1 gives the caller's text
  // and 0 asks for a depth; with none selected, any depth other than 0 is refused.
  if (b.ParentMaterial > 0)
    chain.Fail(b.NonStdDepth < 0, invalidNonStdDepth).Fail(b.NonStdDepth == 0, kEnterNonStdDepth);
  else
    chain.Fail(b.ParentMaterial == 0 && b.NonStdDepth != 0, kNonStdDepthNotNeeded);
  // Zero passes for both depths, so leaving them out is allowed.
  chain.Fail(b.MaxRootDepth < 0, kValidRootDepth).Fail(b.ImpededLayerDepth < 0, kValidImpededDepth);
}

void CheckSoilDescriptionOf(const TSmapSiblingV6& d, std::string& msg) {
  // The arguments are matched by position alone, and neighbouring numbers can be swapped without
  // an error from the compiler. Keep the order in step with the declaration of
  // CheckSoilDescription.
  CheckSoilDescription(d.Siblingname, d.Soilorder, d.SMWP1, d.SMWP2, d.SMWP3, d.SMFC1, d.SMFC2, d.SMFC3,
                       d.SMmax1, d.SMmax2, d.SMmax3, d.SMAWC1, d.SMAWC2, d.SMAWC3, d.SMpropIndex,
                       d.MacroPorosity1, d.MacroPorosity2, d.MacroPorosity3, d.ProfileDrainageClass,
                       d.MaxRootDepth, d.ImpededLayerDepth, d.AEC, d.BD, d.carbon, d.clay, d.sand, d.Subclay,
                       d.kc, msg);
}

void CheckBlockSoilProperties(const TBlockV6& b, std::string& msg) {
  const TSoilwatercontentsV6* w = FindChild<TSoilwatercontentsV6>(&b);
  // Without a record of water contents the rules still run on the block's own values, with this
  // local object supplying the rest.
  const TSoilwatercontentsV6 none(nullptr);
  const TSoilwatercontentsV6& c = w ? *w : none;
  CheckSoilProperties(b.BD, b.clay, b.sand, b.carbon, b.structinteg, b.Subclay, b.ksat, c.SMWP1, c.SMWP2,
                      c.SMWP3, c.SMFC1, c.SMFC2, c.SMFC3, c.SMmax1, c.SMmax2, c.SMmax3, msg);
}

// Takes three groups in turn: the drained percentage or wetland, the depth and spacing of drains,
// and the grass filter strip. The block's area is the upper limit for both the wetland's and the
// strip's catchment, and a catchment equal to it passes.
void CheckDrainageWetlandAndStrip(const TBlockV6& b, CheckChain& chain) {
  const bool hasWetland = HasWetlandBlockData(b);
  const bool hasStrip = HasRiparianData(b);
  // A percentage of 0 is inside this range and is refused only when a drainage method is selected.
  // The wetland inputs are examined only after the percentage has passed both tests, because they
  // sit in the last branch.
  if (Outside(b.PropDrained, 0, 100)) {
    chain.Fail(true, kPropDrainedRange);
  } else if (b.DrainageMethod > 0 && b.PropDrained == 0) {
    chain.Fail(true, kEnterPropDrained);
  } else if (hasWetland) {
    chain.Then([&](std::string& msg) { CheckWetlandInputs(b.DrCondition, msg, b.DrEffectiveArea); })
        .Fail(b.DrEffectiveArea > b.Area, kDrainageAreaMax);
  }
  // Entering either value makes the other one necessary: depth 3 with spacing 0 asks for the
  // spacing, and depth 0 with spacing 20 asks for the depth. With both at 0 nothing is tested.
  if (b.DepthToDrain > 0 || b.DrainSpace > 0)
    chain.Fail(Outside(b.DepthToDrain, 0, kMaxDepthToDrain), kValidDepthToDrains)
        .Fail(b.DrainSpace < 0, kValidDrainSpacing)
        .Fail(b.DepthToDrain == 0, kSelectDepthToDrains)
        .Fail(b.DrainSpace == 0, kEnterDrainSpacing);
  chain.Fail(hasStrip && b.BlockType != kPastoral, kStripNonPastoral)
      .Fail(hasStrip && hasWetland, kStripAndWetland);
  // The strip's own inputs are examined on pastoral blocks only, since a strip on another type is
  // already refused above. A strip also rules out a drainage method and any drained percentage
  // above 0.
  if (b.BlockType == kPastoral && hasStrip)
    chain
        .Then([&](std::string& msg) {
          CheckRiparianStripInputs(true, b.ripSurfaceDrain, b.ripRunoffPass, b.ripCatchArea, b.ripLengthPond,
                                   b.ripStripAge, b.ripPathLength, b.ripCondition, b.ripValleyWidth,
                                   b.ripStripLength, b.ripRunoffChannels, b.ripDryChannels, b.RipEntry,
                                   b.Ripconditionbypass, msg);
        })
        .Fail(b.ripCatchArea > b.Area, kStripCatchmentMax)
        .Fail(b.DrainageMethod > 0, kStripAndDrainage)
        .Fail(b.PropDrained > 0, kStripAndPropDrained);
}

// Here 0 means not entered and fails, unlike in CheckReserveTests. For sulphur one positive value
// of the three is enough: PESo 0, TotalStest 0 and QTSO4 8 pass.
void CheckPastoralSoilTests(const TBlockV6& b, CheckChain& chain) {
  chain.Fail(b.Olsenp <= 0, kEnterOlsenP)
      .Fail(b.QtK <= 0, kEnterQTK)
      .Fail(b.QTCa <= 0, kEnterQTCa)
      .Fail(b.QTMg <= 0, kEnterQTMg)
      .Fail(b.QTna <= 0, kEnterQTNa)
      .Fail(b.PESo <= 0 && b.TotalStest <= 0 && b.QTSO4 <= 0, kEnterSulphurTest);
}

// These tests are optional: 0 passes for all three values, and only a negative or too large one is
// refused.
void CheckReserveTests(const TBlockV6& b, CheckChain& chain) {
  chain.Fail(Outside(b.AEC, 0, kMaxAEC), kValidAEC)
      .Fail(b.KreserveTest < 0, kValidKreserve)
      .Fail(Outside(b.Kres, 0, kMaxKres), kValidKres);
}

// Block types that must have the full set of soil tests. Crop blocks are left out because
// CheckBlockSoils gives them a lighter set.
bool HasPastoralSoilTests(int blockType) {
  return blockType == kPastoral || blockType == kCutCarry || blockType == kFruit || blockType == kOutdoorPigs;
}

// Both ends pass, so 0 and 6 are accepted and 6.5 is not.
bool KleachingOutside(const TBlockV6& b) { return b.KleachingPot < 0 || b.KleachingPot > kMaxKleachingPot; }

}  // namespace

// Works out the clay and sand the block will have, using the same order and group for both, and
// adds the results. Clay 40 with sand 60 makes 100 and passes; 45 with 60 makes 105 and fails.
bool CheckSoilTextureDefaults(const TBlockV6& Block, std::string& Msg) {
  int order = 0, group = 0;
  SoilOrderAndGroup(Block, order, group);
  const TSmapSiblingV6* sibling = FindChild<TSmapSiblingV6>(&Block);
  // Zero is handed on as the description's value when the block has no description.
  const double siblingClay = sibling ? sibling->clay : 0;
  const double siblingSand = sibling ? sibling->sand : 0;
  // The block's own clay is the entered value and typclay the typical profile's, as every other
  // caller of the default hands them over.
  const int clay =
      DefaultTopsoilClay(Block.Topsoiltexture, order, group, Block.clay, siblingClay, Block.typclay);
  const int sand = RoundToInt(SoilParameter(kSandParam, order, group, -1, siblingSand, Block.sand,
                                            Block.Topsoiltexture == SandTopsoilTexture));
  // The return value reflects the whole message, so a text left by an earlier check gives false
  // even when this total passes.
  if (clay + sand > 100) Msg.assign(kTextureDefaultsExceed100);
  return Msg.empty();
}

bool CheckBlockSoils(const TBlockV6& Block, std::string& Msg) {
  const TBlockV6& b = Block;
  CheckChain chain(Msg);
  const TSmapSiblingV6* sibling = FindChild<TSmapSiblingV6>(&b);
  // An identification that fails belongs to the soil description pane too.
  InputCheckState.PaneCode = kPaneBlockSoilDescription;
  // A description counts only when it has a name; a record with an empty name is treated like
  // none, and the block's own identification and layers are tested instead.
  if (sibling && !sibling->Siblingname.empty()) {
    CheckSoilDescriptionOf(*sibling, Msg);
    // Runs even if the description has just failed. When both fail, the texture text is the one
    // that remains.
    CheckSoilTextureDefaults(b, Msg);
  } else {
    CheckSoilIdentity(b, chain);
    CheckSoilLayers(b, chain, kEnterValidNonStdDepth);
  }
  // Both routes meet here, so with a named description the texture total is tested a second time,
  // after the physical properties.
  if (chain.Ok()) {
    CheckBlockSoilProperties(b, Msg);
    CheckSoilTextureDefaults(b, Msg);
    // Set again after the helpers have run, so the pane is the soil description whatever they left
    // in the shared state.
    InputCheckState.PaneCode = kPaneBlockSoilDescription;
  }
  if (chain.Ok()) {
    CheckDrainageWetlandAndStrip(b, chain);
    InputCheckState.PaneCode = kPaneBlockSoilDescription;
  }
  if (chain.Ok()) {
    // A block type in neither branch has no soil tests to pass, yet the pane code still moves on
    // to this stage.
    if (HasPastoralSoilTests(b.BlockType)) {
      CheckPastoralSoilTests(b, chain);
      CheckReserveTests(b, chain);
    } else if (b.BlockType == kCrop) {
      // For crop blocks the sulphur values are optional: 0 passes and only a negative value fails.
      chain.Fail(b.PESo < 0, kValidOrganicS).Fail(b.TotalStest < 0, kValidTotalS);
      CheckReserveTests(b, chain);
    }
    InputCheckState.PaneCode = kPaneBlockSoilTests;
  }
  if (chain.Ok()) {
    // The K leaching range holds for every block type that gets here, while organic matter is
    // examined on pastoral blocks only.
    if (KleachingOutside(b))
      chain.Fail(true, kValidKleaching);
    else if (b.BlockType == kPastoral)
      CheckSoilOrganicMatter(b.NImmobPotential, b.OMstatus, b.OMChange, b.OMchange1, b.OMchange2,
                             b.OMchangeyears, b.Ctype, b.pH, Msg);
    InputCheckState.PaneCode = kPaneBlockSoilOrganicMatter;
  }
  return Msg.empty();
}

// The soil tests are required here without looking at the block type, so the caller must choose
// this check only for blocks that should have them.
bool CheckBlockSoilsSimple(const TBlockV6& Block, std::string& Msg) {
  const TBlockV6& b = Block;
  CheckChain chain(Msg);
  // The soil group itself is required here. Group 0 with order 5 fails, although the full check
  // accepts an order alone as identification.
  chain.Fail(Outside(b.Soilgroup, 0, kMaxSoilGroup), kValidSoilGroup)
      .Fail(Outside(b.Soilorder, 0, kMaxSoilOrder), kValidSoilOrder)
      .Fail(b.typIndex > kMaxSoilType, kValidSoilType)
      .Fail(b.Soilgroup == 0, kSelectSoilGroup);
  CheckSoilLayers(b, chain, kSelectValidNonStdDepth);
  InputCheckState.PaneCode = kPaneBlockSoilDescription;
  if (chain.Ok()) {
    CheckPastoralSoilTests(b, chain);
    CheckReserveTests(b, chain);
    InputCheckState.PaneCode = kPaneBlockSoilTests;
  }
  if (chain.Ok()) {
    // NImmobPotential is only held to 0 to 3 here, in place of the full organic matter check.
    chain.Fail(KleachingOutside(b), kValidKleaching)
        .Fail(b.BlockType == kPastoral && Outside(b.NImmobPotential, 0, 3), kValidNImmob);
    InputCheckState.PaneCode = kPaneBlockSoilOrganicMatter;
  }
  return Msg.empty();
}

}  // namespace tarvo::farm
