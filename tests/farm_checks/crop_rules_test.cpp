/*
 * Tests the rules for one crop month: which crop it is, which animals eat it, and how it is grazed
 * or cut. Each test walks a table of cases, and a case changes a few inputs of a baseline that
 * passes, then names the exact message expected. The helpers Identify and Defoliate spread a
 * struct of inputs over the long argument lists of the checks and compare the returned flag with
 * the message. Several cases leave two inputs wrong at once to fix which one is reported first.
 */
#include "farm/checks/crop_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::farm {
namespace {

// Crop numbers of the crop table used below.
constexpr int kBarley = 1, kLettuce = 16, kPotato = 24, kClover = 30, kBrassica = 36, kAnnualRyegrass = 41,
              kMaizeSilage = 45, kFallow = 50, kKale = 59, kPasture = 64;

// A crop month as the crop management section hands it over.
struct Identity {
  // The defaults describe a barley month that passes. The crop number identifies the crop, so
  // category, type and name can stay empty; clearing the number forces the check to go by those
  // three.
  bool fodderBlock = false;
  int month = 13, crop = kBarley, category = 0, cropType = 0;
  std::string name;
  double yield = 0;
  int cult = 1, residue = 1, harvests = 0, seedMonth = 0, defolMan = 0, source = 0, animalType = 0;
  bool stockRatio = false;
  CropEatenShares shares{};
};

// The message starts as stale text, so a passing case also proves that CheckCropIdentity empties
// it.
std::string Identify(const Identity& c) {
  std::string msg = "stale";
  // Most of these arguments are plain ints next to each other, so two in the wrong order would
  // still compile. Keep the order in step with the declaration when a parameter is added.
  const bool ok = CheckCropIdentity(c.fodderBlock, c.month, c.crop, c.category, c.cropType, c.name, c.yield,
                                    c.cult, c.residue, c.harvests, c.seedMonth, c.defolMan, c.source,
                                    c.animalType, c.stockRatio, c.shares, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

TEST(CropRules, CropIdentity) {
  struct Case {
    const char* name;
    // A plain function pointer takes lambdas without captures only, so a case must set fixed
    // values and cannot use variables of the test.
    void (*change)(Identity&);
    const char* message;
  } cases[] = {
      {"grain crop", [](Identity&) {}, ""},
      {"no number and no name", [](Identity& c) { c.crop = 0; }, "Select crop category"},
      {"name without type",
       [](Identity& c) {
         // Without a crop number the inputs are asked for one at a time: category, then type, then
         // name. Each of the following cases fills in one more of them to reach the next message.
         c.crop = 0;
         c.category = 3;
       },
       "Select crop type"},
      {"type without name",
       [](Identity& c) {
         c.crop = 0;
         c.category = 3;
         c.cropType = 1;
       },
       "Crop name is required"},
      {"unknown name",
       [](Identity& c) {
         c.crop = 0;
         c.category = 3;
         c.cropType = 1;
         c.name = "Quinoa";
       },
       "Invalid crop name"},
      {"known name takes the given category",
       [](Identity& c) {
         c.crop = 0;
         c.category = 7;
         c.cropType = 1;
         c.name = "Lettuce";
       },
       ""},
      {"crop 67", [](Identity& c) { c.crop = 67; }, "Identify a valid crop number"},
      {"crop without category", [](Identity& c) { c.crop = kFallow; }, "Invalid crop category"},
      {"no cultivation", [](Identity& c) { c.cult = 0; }, "Select cultivation practice at sowing"},
      {"cultivation 4", [](Identity& c) { c.cult = 4; }, "Select a valid cultivation practice at sowing"},
      {"vegetable without residue",
       [](Identity& c) {
         c.crop = kLettuce;
         c.residue = 0;
       },
       "Select residue management method"},
      {"residue 5", [](Identity& c) { c.residue = 5; }, "Select a valid residue management method"},
      {"forage without yield is asked before cultivation",
       [](Identity& c) {
         c.crop = kMaizeSilage;
         c.cult = 0;
       },
       "Enter yield at final defoliation"},
      {"forage with yield",
       [](Identity& c) {
         c.crop = kMaizeSilage;
         // With a yield of 18 the forage crop passes although its residue is 0, so residue
         // management is not asked for on this kind of crop.
         c.yield = 18;
         c.residue = 0;
       },
       ""},
      {"fodder crop needs no residue",
       [](Identity& c) {
         c.crop = kKale;
         c.residue = 0;
       },
       ""},
      {"green manure cultivation",
       [](Identity& c) {
         c.crop = kBrassica;
         c.cult = 0;
       },
       "Select cultivation practice at sowing"},
      {"root crop harvests",
       [](Identity& c) {
         c.crop = kPotato;
         c.harvests = 2;
       },
       ""},
      {"grain crop harvests", [](Identity& c) { c.harvests = 2; },
       "Number of harvests can only be entered for root crops"},
      {"seed month on a grain crop", [](Identity& c) { c.seedMonth = 3; },
       "Month seed harvested can only be selected for seed crops"},
      {"seed crop without residue",
       [](Identity& c) {
         c.crop = kClover;
         // Defoliation management is missing here too, so this case shows that residue is asked
         // for first. The next one keeps the residue and gets the defoliation message.
         c.residue = 0;
       },
       "Select residue management method"},
      {"seed crop without defoliation management",
       [](Identity& c) {
         c.crop = kClover;
         c.seedMonth = 2;
       },
       "Select defoliation management "},
      {"grazed seed crop asks for its animals",
       [](Identity& c) {
         c.crop = kClover;
         // Management 1 is grazing, and source is still 0, so the check goes on to the animal
         // rules. Annual ryegrass below has management 2 and passes without a source.
         c.defolMan = 1;
       },
       "Select source of animal information"},
      {"annual ryegrass needs no residue",
       [](Identity& c) {
         c.crop = kAnnualRyegrass;
         c.residue = 0;
         c.defolMan = 2;
       },
       ""},
      {"pasture defoliation 6",
       [](Identity& c) {
         c.crop = kPasture;
         c.defolMan = 6;
       },
       "Select a valid defoliation management"},
      {"pasture grazed by pigs",
       [](Identity& c) {
         c.crop = kPasture;
         c.defolMan = 2;
         // Index 6 is the outdoor pig share. Any animal rules for grazing do not apply to
         // management 2, as the ryegrass case shows, yet the pigs are still refused.
         c.shares[6] = 10;
       },
       "Permanent pasture sown in a crop rotation cannot be grazed by outdoor pigs"},
      {"grazed pasture shares short",
       [](Identity& c) {
         c.crop = kPasture;
         c.defolMan = 3;
         c.source = 1;
         c.shares[0] = 90;
       },
       "Percentage of pasture eaten by animals must add up to be 100%"},
      {"grazed pasture on a fodder block is not asked about its animals",
       [](Identity& c) {
         // Source is 0 here as in the grazed seed crop case, which fails; the fodder block flag is
         // what makes this one pass.
         c.fodderBlock = true;
         c.crop = kPasture;
         c.defolMan = 1;
       },
       ""},
  };
  for (const Case& c : cases) {
    Identity id;
    c.change(id);
    EXPECT_EQ(Identify(id), c.message) << c.name;
  }
}

TEST(CropRules, AnimalSource) {
  struct Case {
    const char* name;
    bool fodderBlock;
    // Month decides whether the rules apply at all. With source, type and shares all at 0, month
    // 24 passes, while the same inputs in month 13 are asked for a source.
    int month, source, animalType;
    bool stockRatio;
    int dairy, sheep;
    const char* message;
  } cases[] = {
      {"farm animals by share", false, 13, 1, 0, false, 60, 40, ""},
      {"farm animals by stock ratio", false, 13, 1, 0, true, 0, 0, ""},
      {"off-farm animals", false, 13, 2, 2, false, 0, 0, ""},
      {"month 24 is not tested", false, 24, 0, 0, false, 0, 0, ""},
      {"no source", false, 13, 0, 0, false, 0, 0, "Select source of animal information"},
      {"no shares", false, 13, 1, 0, false, 0, 0, "Enter percentage of pasture eaten by each animal type"},
      {"shares short", false, 13, 1, 0, false, 60, 30,
       "Percentage of pasture eaten by animals must add up to be 100%"},
      {"shares and a generalised type", false, 13, 1, 2, false, 60, 40,
       "A generalised animal type and percentage of pasture eaten by an animal type has been selected - "
       "please "
       "clarify"},
      {"off-farm without type", false, 13, 2, 0, false, 0, 0, "Select generalised animal type"},
      {"off-farm with shares", false, 13, 2, 1, false, 100, 0,
       "A generalised animal type and percentage of pasture eaten by an animal type has been selected - "
       "please "
       "clarify"},
      {"fodder block from off the farm", true, 13, 2, 1, false, 0, 0,
       "Source of animal information must be farm animals"},
      {"fodder block with shares", true, 13, 1, 0, false, 100, 0,
       "Percentage of pasture eaten by animals must be zero"},
      {"fodder block farm animals", true, 5, 1, 0, false, 0, 0, ""},
  };
  for (const Case& c : cases) {
    // The shares are indexed by animal type from 0, and the table fills two of the entries: 0 for
    // dairy and 2 for sheep. The rest stay 0, so 60 and 30 give 90, short of 100.
    CropEatenShares shares{};
    shares[0] = c.dairy;
    shares[2] = c.sheep;
    std::string msg;
    const bool ok =
        CheckAnimalSource(c.fodderBlock, c.month, c.source, c.animalType, c.stockRatio, shares, msg);
    EXPECT_EQ(msg, c.message) << c.name;
    EXPECT_EQ(ok, msg.empty()) << c.name;
  }
  // These inputs would pass on their own, so the false result comes from the text already in msg.
  // Unlike the identity and defoliation checks, this one does not clear the message; a caller must
  // pass an empty one to start afresh.
  std::string msg = "earlier";
  CropEatenShares shares{};
  EXPECT_FALSE(CheckAnimalSource(false, 13, 2, 1, false, shares, msg));
  EXPECT_EQ(msg, "earlier");
}

// A crop month's defoliation; cases start from grazing in situ by farm animals.
struct Defoliation {
  // The defaults are a passing case: kale in month 15, grazed by farm animals with the whole share
  // going to dairy. Cases that turn to another source or to cutting have to deal with this share
  // of 100, because it stays unless they clear it.
  bool fodderBlock = false;
  int crop = kKale, month = 15;
  bool finalHarvest = false;
  int method = 2, added = 0, destination = 0, source = 1, animalType = 0;
  CropEatenShares shares{100, 0, 0, 0, 0, 0, 0, 0};
  int exported = 0, grazingTime = 0;
  bool specific = false;
  int endMonth = 0, endYear = 0;
  CropPlaceGrid places{};
  bool farmAnimals = true;
};

std::string Defoliate(const Defoliation& d) {
  std::string msg = "stale";
  // The eighteen arguments go by position, and neighbouring ints can be swapped without a compile
  // error, so the struct fields must be passed in the declared order.
  const bool ok =
      CheckCropDefoliation(d.fodderBlock, d.crop, d.month, d.finalHarvest, d.method, d.added, d.destination,
                           d.source, d.animalType, d.shares, d.exported, d.grazingTime, d.specific,
                           d.endMonth, d.endYear, d.places, d.farmAnimals, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

// Turns the grazing baseline into a cut crop that passes. The dairy share of 100 is kept on
// purpose, since destination 1 needs shares adding up to 100. The cutting cases call this first
// and then spoil one input; one case uses the function directly as its change.
void CutForTheShed(Defoliation& d) {
  d.method = 1;
  d.destination = 1;
  d.source = 0;
}

TEST(CropRules, Defoliation) {
  // The first cases go one past the range of a code. Destination 8 is refused even though the crop
  // is grazed, so the range is tested whether or not the method uses the field.
  struct Case {
    const char* name;
    void (*change)(Defoliation&);
    const char* message;
  } cases[] = {
      {"grazed by farm animals", [](Defoliation&) {}, ""},
      {"method 3", [](Defoliation& d) { d.method = 3; }, "Select a valid defoliation method"},
      {"destination 8", [](Defoliation& d) { d.destination = 8; }, "Select a valid destination of the crop"},
      {"source 3", [](Defoliation& d) { d.source = 3; }, "Select a valid source of animal data"},
      {"animal type 4", [](Defoliation& d) { d.animalType = 4; }, "Select a valid animal type"},
      {"no method", [](Defoliation& d) { d.method = 0; }, "Select valid defoliation method"},
      {"added with final harvest",
       [](Defoliation& d) {
         d.added = 1;
         d.finalHarvest = true;
         // Month 24 allows an additional defoliation, as a later case shows, so the clash with the
         // final harvest is the one thing wrong.
         d.month = 24;
       },
       "Additional defolations and final harvest cannot occur in the same month"},
      {"added before the last month", [](Defoliation& d) { d.added = 2; },
       "Additional defolations can only be entered for the final month of the grid"},
      {"added in the last month",
       [](Defoliation& d) {
         d.added = 2;
         d.month = 24;
       },
       ""},
      {"cut for the shed", CutForTheShed, ""},
      {"cut without destination",
       [](Defoliation& d) {
         CutForTheShed(d);
         d.destination = 0;
       },
       "Select the destination of the crop"},
      {"cut shares short",
       [](Defoliation& d) {
         CutForTheShed(d);
         d.shares[0] = 95;
       },
       "Percentage of pasture eaten by animals must add up to be 100%"},
      {"cut and exported with shares",
       [](Defoliation& d) {
         CutForTheShed(d);
         d.destination = 5;
       },
       "For cut and carry systems where the crop is exported, then the animal types should not be specified"},
      {"cut and exported",
       [](Defoliation& d) {
         CutForTheShed(d);
         d.destination = 5;
         // Exported crop feeds no animals on the farm, so the shares must be cleared; the case
         // above keeps them at 100 and is refused.
         d.shares = {};
       },
       ""},
      {"cut with a specific defoliation",
       [](Defoliation& d) {
         CutForTheShed(d);
         d.specific = true;
       },
       "The option to specific defoliation only applies to the grazing option"},
      {"cut with an end year",
       [](Defoliation& d) {
         CutForTheShed(d);
         d.endYear = 2;
       },
       "The year defoliation ends to only applies to the grazing option"},
      {"cut to multiple places adding to 95",
       [](Defoliation& d) {
         CutForTheShed(d);
         d.destination = 6;
         d.shares = {};
         // The total runs over the whole grid plus the exported part: 50 + 40 + 5 = 95, and the
         // message quotes that sum. The next case exports 10 instead and reaches 100.
         d.places[0][0] = 50;
         d.places[7][3] = 40;
         d.exported = 5;
       },
       "Total percentage over all animal types and places plus exported must be 100% - it is currently 95%"},
      {"cut to multiple places adding to 100",
       [](Defoliation& d) {
         CutForTheShed(d);
         d.destination = 6;
         d.shares = {};
         d.places[0][0] = 50;
         d.places[7][3] = 40;
         d.exported = 10;
       },
       ""},
      {"multiple places with shares",
       [](Defoliation& d) {
         CutForTheShed(d);
         d.destination = 6;
         // Exporting 100 makes the total correct without using the grid, which leaves the dairy
         // share from the baseline as the reason for refusal.
         d.exported = 100;
       },
       "Place distribution and animal distribution cannot both be specified - please clarify"},
      {"cut without farm animals to the shed",
       [](Defoliation& d) {
         CutForTheShed(d);
         d.farmAnimals = false;
       },
       "For cut and carry options with no Farm animals, the only option is to export the crop"},
      {"cut without farm animals and no destination",
       [](Defoliation& d) {
         CutForTheShed(d);
         d.farmAnimals = false;
         // The case above, with the shed as destination, gets a shorter message. Leaving the
         // destination at 0 while the dairy share is still 100 adds the part about animal types.
         d.destination = 0;
       },
       "For cut and carry options with no Farm animals, the only option is to export the crop - animal types "
       "fed "
       "to should not be specified"},
      {"grazed without source", [](Defoliation& d) { d.source = 0; }, "Select source of animal information"},
      {"grazed fodder block by off-farm animals",
       [](Defoliation& d) {
         d.fodderBlock = true;
         d.source = 2;
       },
       "On fodder crop blocks, source of animals must be farm animals"},
      {"grazed without shares", [](Defoliation& d) { d.shares = {}; },
       "Enter percentage of pasture eaten by each animal type"},
      {"restricted grazing 20 hours", [](Defoliation& d) { d.grazingTime = 20; }, ""},
      {"restricted grazing 21 hours", [](Defoliation& d) { d.grazingTime = 21; },
       "Period of restricted grazing must be less than or equal to 20 hours"},
      {"off-farm animals without type",
       [](Defoliation& d) {
         d.source = 2;
         d.shares = {};
       },
       "Select animal type grazing pasture"},
      {"off-farm animals with restricted grazing",
       [](Defoliation& d) {
         d.source = 2;
         d.animalType = 1;
         d.grazingTime = 4;
       },
       "Can have period of restricted grazing with off-farm animal types"},
      {"end month on maize",
       [](Defoliation& d) {
         d.crop = kMaizeSilage;
         d.endMonth = 3;
       },
       "The month defoliation ends only applies to seed crop and annual ryegrass crops"},
      {"end year on kale", [](Defoliation& d) { d.endYear = 1; },
       "The year defoliation ends only applies to seed crop and annual ryegrass crops"},
      {"annual ryegrass end month without year",
       [](Defoliation& d) {
         d.crop = kAnnualRyegrass;
         // For crops that allow an end, month and year go together: a month alone asks for the
         // year, and the next case, a year alone, asks for the month.
         d.endMonth = 3;
       },
       "Select year defoliations end"},
      {"annual ryegrass end year without month",
       [](Defoliation& d) {
         d.crop = kAnnualRyegrass;
         d.endYear = 2;
       },
       "Select month defoliations end"},
      {"clover seed with both ends",
       [](Defoliation& d) {
         d.crop = kClover;
         d.endMonth = 3;
         d.endYear = 2;
       },
       ""},
      {"ends and a specific defoliation",
       [](Defoliation& d) {
         d.crop = kClover;
         d.specific = true;
         // The end month is missing as well, but the clash with the specific defoliation is
         // reported before the incomplete pair.
         d.endYear = 2;
       },
       "You cannot use the year defoliation ends and a specific defoliation at the same time"},
      {"specific defoliation alone",
       [](Defoliation& d) {
         d.crop = kClover;
         d.specific = true;
       },
       ""},
  };
  for (const Case& c : cases) {
    // A new struct for each case, so that no change carries over to the next.
    Defoliation d;
    c.change(d);
    EXPECT_EQ(Defoliate(d), c.message) << c.name;
  }
}

}  // namespace
}  // namespace tarvo::farm
