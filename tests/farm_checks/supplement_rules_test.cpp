/*
 * Runs the supplement entry rules on tables of inputs and compares the exact message, checking
 * alongside that the returned flag is true just when the message is empty. Rules with few
 * arguments list them in the row; the calculator and the animal health rules start from a struct
 * of defaults that passes, which a small function in the row then spoils. The checks differ in how
 * they treat an existing message: left-overs and storage keep it and return false, whereas the
 * others must replace a stale one. Tests of stored items also need the farm library started first.
 */
#include "farm/checks/supplement_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "farm/data/startup.h"

namespace tarvo::farm {
namespace {

TEST(SupplementRules, PaddockLeftOvers) {
  // The rate comes first, then the shares eaten by six animal types. Rate 0 is treated as missing,
  // while -1 and 101 are invalid. Shares 60 + 40 make 100 and pass, 60 + 30 make 90 and fail, and
  // shares that are all zero get a message of their own instead of the one about the sum.
  struct Case {
    int rate, dairy, rep, sheep, beef, deer, other;
    const char* message;
  } cases[] = {
      {10, 60, 0, 40, 0, 0, 0, ""},
      {100, 0, 0, 0, 0, 0, 100, ""},
      {10, 60, 0, 30, 0, 0, 0, "Percentage of pasture eaten by animals must add up to be 100%"},
      {0, 60, 0, 40, 0, 0, 0, "Enter percentage of fed supplements that are left over"},
      {-1, 60, 0, 40, 0, 0, 0, "Enter a valid percentage of fed supplements that are left over"},
      {101, 60, 0, 40, 0, 0, 0, "Enter a valid percentage of fed supplements that are left over"},
      {10, 0, 0, 0, 0, 0, 0, "Enter percentage of pasture eaten by each animal type"},
  };
  for (const Case& c : cases) {
    // Must start empty for each row, because this check does not clear the message; the block
    // after the loop shows that.
    std::string msg;
    const bool ok = CheckLeftOvers(c.rate, c.dairy, c.rep, c.sheep, c.beef, c.deer, c.other, msg);
    EXPECT_EQ(msg, c.message) << c.rate << " " << c.sheep;
    EXPECT_EQ(ok, msg.empty());
  }
  std::string msg = "earlier";
  // The input is valid, since one type eats 100 percent, but the earlier message makes the result
  // false and stays as it was.
  EXPECT_FALSE(CheckLeftOvers(10, 100, 0, 0, 0, 0, 0, msg));
  EXPECT_EQ(msg, "earlier");
}

TEST(SupplementRules, Distribution) {
  // One set has no block selected. The other selects a single block at subscript 30, so a search
  // that stopped sooner would miss it.
  SupplementBlockFlags none{}, some{};
  some[30] = true;
  struct Case {
    bool imported;
    int method;
    // Rows point at the two sets declared above, which outlive the table.
    const SupplementBlockFlags* flags;
    const char* message;
  } cases[] = {
      {true, 1, &none, ""},
      {true, 2, &some, ""},
      {false, 4, &none, ""},
      {false, 5, &none, "Select a valid method for distributing supplements around blocks"},
      {false, -1, &some, "Select a valid method for distributing supplements around blocks"},
      {false, 0, &none, "Select a method for distributing supplements between blocks"},
      {true, 3, &none,
       "When importing supplements, the options of 'This block' and 'Not this block' are not valid"},
      {true, 2, &none,
       "The option to feed supplements to a specific block has been selected but no blocks have been "
       "selected"},
      {false, 1, &some,
       "Specific blocks to feed supplements have been selected but the option to apply supplements to a "
       "specific "
       "block was not - please clarify"},
  };
  for (const Case& c : cases) {
    std::string msg = "stale";
    const bool ok = CheckSupplementDistribution(c.imported, c.method, *c.flags, msg);
    EXPECT_EQ(msg, c.message) << c.imported << " " << c.method;
    EXPECT_EQ(ok, msg.empty());
  }
}

class StoredItem : public ::testing::Test {
 protected:
  // A fatal assertion in SetUp keeps the test body from running, so a failed start is reported
  // once and not as a string of wrong messages.
  void SetUp() override { ASSERT_TRUE(FarmLibraryStartup()); }
  // Constructed together with the fixture object, so before SetUp starts the library. GoogleTest
  // builds a new fixture for each test, hence blocks selected in one test are not seen in another.
  TBlockAppliedV6 applied{nullptr};
};

TEST_F(StoredItem, Ladder) {
  // Invalid values are looked for before missing ones: with type 0 and amount -1 the amount is
  // reported, and the missing type only once the amount is in range. The last two rows differ in
  // destination alone. Destination 1 accepts an animal type or blocks as target, while destination
  // 3 asks for an animal type. The applied blocks stay empty throughout, so animal, category or
  // the monthly flag must supply the target.
  struct Case {
    const char* name;
    int supType, amount, destination, animal, category;
    bool monthly;
    const char* message;
  } cases[] = {
      {"fed to an animal type", 1, 20, 1, 3, 0, false, ""},
      {"fed on a block category", 2, 20, 1, 0, 2, false, ""},
      {"fed by month", 2, 20, 1, 0, 0, true, ""},
      {"type invalid", 5, 20, 1, 3, 0, false, "Select a valid supplement type"},
      {"amount negative", 0, -1, 1, 3, 0, false, "Enter a valid supplement amount"},
      {"type missing", 0, 20, 1, 3, 0, false, "Select a supplement type"},
      {"amount missing", 1, 0, 1, 3, 0, false, "Enter a supplement amount"},
      {"destination invalid", 1, 20, 5, 3, 0, false, "Select a valid supplement destination"},
      {"destination missing", 1, 20, 0, 3, 0, false, "Select a supplement destination"},
      {"animal invalid", 1, 20, 1, 9, 0, false, "Select a valid animal type"},
      {"category invalid", 1, 20, 1, 0, 5, false, "Select a valid block category"},
      {"paddocks without target", 1, 20, 1, 0, 0, false, "Select an animal type or block(s) to feed on"},
      {"feed pad without target", 1, 20, 3, 0, 0, false, "Select an animal type"},
  };
  for (const Case& c : cases) {
    // Stale on purpose, as this check is expected to empty the message when an item passes.
    std::string msg = "stale";
    const bool ok = CheckSupplementItem(c.supType, c.amount, c.destination, c.animal, c.category, applied,
                                        c.monthly, msg);
    EXPECT_EQ(msg, c.message) << c.name;
    EXPECT_EQ(ok, msg.empty()) << c.name;
  }
}

TEST_F(StoredItem, SelectedBlocksAreATarget) {
  std::string list;
  // Builds thirty comma-separated flags with a 1 in seventh place. The first entry has no comma
  // before it, which keeps the list from starting with an empty field.
  for (int i = 1; i <= 30; ++i) list += i == 1 ? "0" : (i == 7 ? ",1" : ",0");
  applied.BlockAppliedst = list;
  std::string msg;
  // The same numbers as the "paddocks without target" row above, so the seventh block is the only
  // thing that can make this pass.
  EXPECT_TRUE(CheckSupplementItem(1, 20, 1, 0, 0, applied, false, msg)) << msg;
}

// Calculator inputs; a case changes what it needs from a complete hay item weighed on a dry basis.
struct Calc {
  bool imported = false;
  // The rows show the codes: method 1 estimates by weight, 2 by volume, 3 by bales and 4 by cuts;
  // supplement type 1 is hay, 3 silage and 4 direct feeding; pasture type 6 is lucerne.
  int pastureType = 1, suppType = 1, method = 1, wilted = 0;
  bool wrapped = false, stack = false, contained = false;
  // Not zero by default, so a row for another method has to clear it or it will run into the clash
  // between two methods.
  int weight = 5;
  bool dryBasis = true;
  // Packaging 1 is a rectangular bale and 2 a round one. This also decides what the second
  // dimension is called in messages: width for 1, diameter for 2.
  int volume = 0, packaging = 0, d1 = 0, d2 = 0, d3 = 0, bales = 0;
  double equivalents = 0;
  int cuts = 0, cutsAut = 0;
  double areaCut = 0;
};

// Spreads the struct over the long argument list in one place, so a change of the signature is
// made here and not in the rows.
std::string Conservation(const Calc& c) {
  std::string msg = "stale";
  const bool ok =
      CheckSupplementConservation(c.imported, c.pastureType, c.suppType, c.method, c.wilted, c.wrapped,
                                  c.stack, c.contained, c.weight, c.dryBasis, c.volume, c.packaging, c.d1,
                                  c.d2, c.d3, c.bales, c.equivalents, c.cuts, c.cutsAut, c.areaCut, msg);
  EXPECT_EQ(ok, msg.empty());
  return msg;
}

// The calculator ends its messages with this text. Rows leave it out, and the loops add it when a
// message is expected.
constexpr const char* kTail = " in the supplement calculator";

TEST(SupplementRules, ConservationByWeightAndVolume) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the rows must not capture anything.
    void (*change)(Calc&);
    const char* message;  // without the calculator tail
  } cases[] = {
      {"hay by weight", [](Calc&) {}, nullptr},
      {"type invalid", [](Calc& c) { c.suppType = 5; }, "Select valid conservation type"},
      {"method invalid", [](Calc& c) { c.method = 0; }, "Select valid supplement estimation method"},
      {"type missing", [](Calc& c) { c.suppType = 0; }, "Select conservation type"},
      {"weight negative", [](Calc& c) { c.weight = -1; }, "Enter valid number for weight"},
      {"weight missing", [](Calc& c) { c.weight = 0; }, "Enter weight"},
      {"wet silage needs a cutting method",
       [](Calc& c) {
         c.suppType = 3;
         c.dryBasis = false;
       },
       "Select silage cutting method"},
      {"wet silage with a cutting method",
       [](Calc& c) {
         c.suppType = 3;
         c.dryBasis = false;
         c.wilted = 2;
       },
       nullptr},
      {"wet silage cutting method invalid",
       [](Calc& c) {
         c.suppType = 3;
         c.dryBasis = false;
         c.wilted = 3;
       },
       "Select valid silage cutting method"},
      {"dry silage with a cutting method",
       [](Calc& c) {
         c.suppType = 3;
         // The basis is still dry here, and there a cutting method is refused instead of required.
         c.wilted = 1;
       },
       "Can't have silage cut method except when removing silage on a wet weight basis"},
      {"weight and volume", [](Calc& c) { c.volume = 3; },
       "Can't have a weight and weight at the same time - please clarify"},
      {"weight and round bale diameter",
       [](Calc& c) {
         // Packaging is set merely to choose the word in the message; the clash itself comes from
         // a dimension being present beside the weight.
         c.packaging = 2;
         c.d2 = 120;
       },
       "Can't have bale diameter and weight at the same time - please clarify"},
      {"weight and bale width",
       [](Calc& c) {
         c.packaging = 1;
         c.d2 = 120;
       },
       "Can't have bale width and weight at the same time - please clarify"},
      {"first other entry named",
       [](Calc& c) {
         // Two foreign entries are present, and the number of bales is named ahead of the autumn
         // cuts, whatever order the row sets them in.
         c.cutsAut = 1;
         c.bales = 3;
       },
       "Can't have have number of bales and weight at the same time - please clarify"},
      {"volume of hay needs packaging",
       [](Calc& c) {
         c.method = 2;
         c.weight = 0;
         c.volume = 30;
       },
       "Select a packaging method"},
      {"volume of silage stack",
       [](Calc& c) {
         c.method = 2;
         // Silage by volume without packaging is taken as a stack and passes, though the stack
         // flag stays false. Hay in the same position has to name its packaging.
         c.suppType = 3;
         c.weight = 0;
         c.volume = 30;
       },
       nullptr},
      {"silage stack with packaging",
       [](Calc& c) {
         c.method = 2;
         c.suppType = 3;
         c.weight = 0;
         c.volume = 30;
         c.packaging = 1;
       },
       "You can't have a packaging method with a silage stack"},
      {"volume missing",
       [](Calc& c) {
         c.method = 2;
         c.weight = 0;
       },
       "Enter volume of supplement (m3)"},
      {"volume and weight",
       [](Calc& c) {
         // The default weight of 5 is left in place deliberately; it is what clashes with the
         // volume.
         c.method = 2;
         c.volume = 30;
         c.packaging = 1;
       },
       "Can't have a weight and volume at the same time - please clarify"},
      {"volume and bale depth",
       [](Calc& c) {
         c.method = 2;
         c.weight = 0;
         c.volume = 30;
         c.packaging = 1;
         c.d3 = 50;
       },
       "Can't have  bale depth and volume at the same time - please clarify"},
      {"direct feeding with bale data",
       [](Calc& c) {
         // Still on the weight method, so the bales are the entry that does not belong. The next
         // row repeats the idea by volume, with bale equivalents.
         c.suppType = 4;
         c.bales = 2;
       },
       "Can't have have number of bales and weight at the same time - please clarify"},
      {"direct feeding with bale equivalents by volume",
       [](Calc& c) {
         c.suppType = 4;
         c.method = 2;
         c.weight = 0;
         c.volume = 10;
         c.equivalents = 2;
       },
       "Can't have number of bale equivalents and volume at the same time - please clarify"},
      {"imported silage stack",
       [](Calc& c) {
         // The stack is refused because of the import flag; the rest of the item is the valid
         // default.
         c.imported = true;
         c.stack = true;
       },
       "You cannot have silage stack for imported supplements"},
      {"contained effluent without a stack", [](Calc& c) { c.contained = true; },
       "You cannot have effluent from the silage stack contained without the presence of a silage stack"},
  };
  for (const Case& c : cases) {
    Calc calc;
    c.change(calc);
    // A null message marks a row that must pass. It becomes an empty string without the tail.
    EXPECT_EQ(Conservation(calc), c.message ? std::string(c.message) + kTail : "") << c.name;
  }
}

// Forty rectangular bales, sized by neither equivalents nor dimensions yet.
void RectangularBales(Calc& c) {
  // Used as the first step of a row. Later statements may then override the bale count or
  // packaging, and a size has to be added before the item passes.
  c.method = 3;
  c.weight = 0;
  c.bales = 40;
  c.packaging = 1;
}

TEST(SupplementRules, ConservationByBalesAndCuts) {
  struct Case {
    const char* name;
    void (*change)(Calc&);
    const char* message;
  } cases[] = {
      {"bales with equivalents",
       [](Calc& c) {
         // Equivalents alone are enough to size the bales, just as three dimensions are in the
         // next row. Giving both is an error, even when the dimensions are incomplete.
         RectangularBales(c);
         c.equivalents = 1.5;
       },
       nullptr},
      {"bales with three dimensions",
       [](Calc& c) {
         RectangularBales(c);
         c.d1 = 40;
         c.d2 = 50;
         c.d3 = 100;
       },
       nullptr},
      {"bales without size", [](Calc& c) { RectangularBales(c); },
       "Enter either number of bale equivalents, or enter the dimensions of the bales"},
      {"bales with size twice",
       [](Calc& c) {
         RectangularBales(c);
         c.equivalents = 1;
         c.d1 = 40;
       },
       "Enter either number of bale equivalents, or enter the dimensions of the bales, not both"},
      {"rectangular bale without depth",
       [](Calc& c) {
         RectangularBales(c);
         c.d1 = 40;
         // Two dimensions suffice for a round bale, but a rectangular one also needs its depth.
         c.d2 = 50;
       },
       "Enter depth (cm)"},
      {"round bale without diameter",
       [](Calc& c) {
         RectangularBales(c);
         // Changes the shape after the helper has set it to rectangular. A round bale is complete
         // with the first dimension and the diameter, so here the missing diameter is reported,
         // and a third dimension is refused in the row after this.
         c.packaging = 2;
         c.d1 = 120;
       },
       "Enter diameter (cm)"},
      {"round bale with a third dimension",
       [](Calc& c) {
         RectangularBales(c);
         c.packaging = 2;
         c.d1 = 120;
         c.d2 = 120;
         c.d3 = 60;
       },
       "Entered a third dimension for round bales - unsure of intent?"},
      {"negative diameter",
       [](Calc& c) {
         RectangularBales(c);
         c.packaging = 2;
         // The bales have no usable size either, yet the negative value is reported first.
         c.d2 = -1;
       },
       "Enter valid number for diameter"},
      {"negative depth reads as height",
       [](Calc& c) {
         RectangularBales(c);
         c.d3 = -1;
       },
       "Enter valid number for height"},
      {"no bales",
       [](Calc& c) {
         RectangularBales(c);
         c.bales = 0;
       },
       "Enter number of bales"},
      {"no packaging",
       [](Calc& c) {
         RectangularBales(c);
         c.packaging = 0;
       },
       "Select a packaging method"},
      {"bales and volume",
       [](Calc& c) {
         RectangularBales(c);
         // The size is completed so that the volume is the one remaining fault.
         c.equivalents = 1;
         c.volume = 4;
       },
       "Can't have a weight and number of bales  at the same time - please clarify"},
      {"silage in bales is packaged",
       [](Calc& c) {
         RectangularBales(c);
         // Baled silage must have packaging like other bales. The ban on packaging applies to
         // silage estimated by volume or by cuts, where it would be a stack.
         c.suppType = 3;
         c.equivalents = 1;
       },
       nullptr},
      {"lucerne may have autumn cuts",
       [](Calc& c) {
         c.method = 4;
         c.weight = 0;
         // Lucerne allows autumn cuts, and 4 + 4 = 8 is the highest total that passes. The
         // following row has 5 + 4 = 9 and fails.
         c.pastureType = 6;
         c.cuts = 4;
         c.cutsAut = 4;
         c.packaging = 1;
       },
       nullptr},
      {"more than 8 cuts",
       [](Calc& c) {
         c.method = 4;
         c.weight = 0;
         c.pastureType = 6;
         c.cuts = 5;
         c.cutsAut = 4;
         c.packaging = 1;
       },
       "Maximum number of cuts in 8"},
      {"autumn cuts of other pasture",
       [](Calc& c) {
         c.method = 4;
         c.weight = 0;
         c.cuts = 2;
         // The pasture type is the default 1, so one autumn cut is refused although the total is
         // only 3.
         c.cutsAut = 1;
         c.packaging = 1;
       },
       "Autumn number of cuts only applies to lucerne"},
      {"no cuts",
       [](Calc& c) {
         c.method = 4;
         c.weight = 0;
       },
       "Enter number for cuts"},
      {"imported cuts need an area",
       [](Calc& c) {
         // An imported item has no area of its own to fall back on, so the area cut must be
         // entered. The next row is identical except for the import flag and passes without an
         // area.
         c.imported = true;
         c.method = 4;
         c.weight = 0;
         c.cuts = 2;
         c.packaging = 2;
       },
       "Enter area cut (ha)"},
      {"made on a block needs no area",
       [](Calc& c) {
         c.method = 4;
         c.weight = 0;
         c.cuts = 2;
         c.packaging = 2;
       },
       nullptr},
      {"cuts and weight",
       [](Calc& c) {
         // The weight is not cleared, so the default 5 clashes with the number of cuts.
         c.method = 4;
         c.cuts = 2;
         c.packaging = 2;
       },
       "Can't have a weigth and number of cuts at the same time - please clarify"},
      {"silage stack by cuts with packaging",
       [](Calc& c) {
         // Hay needs packaging when estimated by cuts, but silage is again taken as a stack and
         // must not have any.
         c.method = 4;
         c.suppType = 3;
         c.weight = 0;
         c.cuts = 2;
         c.packaging = 1;
       },
       "You can't have a packaging method with a silage stack"},
  };
  for (const Case& c : cases) {
    Calc calc;
    c.change(calc);
    EXPECT_EQ(Conservation(calc), c.message ? std::string(c.message) + kTail : "") << c.name;
  }
}

TEST(SupplementRules, Storage) {
  std::string msg;
  EXPECT_TRUE(CheckSupplementStorage(1, 2, 3, 4, 1, 2, 3, 0, 1, 2, 3, 1, msg));  // paddock type 4 not tested
  struct Case {
    int position;  // 0..11 in the order of the arguments
    int value;
    const char* message;
  } cases[] = {
      {0, 0, "Select storage condition for supplement type 1"},
      {3, 5, "Select storage condition for supplement type 4"},
      {6, 4, "Select feeding out conditions in paddock for supplement type 3"},
      {8, 0, "Select feeding out conditions in bins for supplement type 1"},
      {11, 4, "Select feeding out conditions in bins for supplement type 4"},
  };
  for (const Case& c : cases) {
    // Ones pass in every position, which leaves the replaced value as the sole cause of the
    // message.
    int v[12] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    v[c.position] = c.value;
    // Needed because this check keeps an existing message: without clearing, the second row would
    // still see the text of the first.
    msg.clear();
    EXPECT_FALSE(CheckSupplementStorage(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                                        v[11], msg));
    EXPECT_EQ(msg, c.message);
  }
  msg = "earlier";
  // Valid conditions throughout, so false here comes from the earlier message and not from the
  // input.
  EXPECT_FALSE(CheckSupplementStorage(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, msg));
  EXPECT_EQ(msg, "earlier");
}

// One animal group's health supplements; cases change what they need.
struct Health {
  // A group with nothing entered passes, and zero stands for not entered in the numbers below.
  bool dairy = true;
  // The first seven are total amounts, up to and including n. The source after them already
  // belongs to drenching, which needs source, rate and weeks together.
  int mgO = 0, mgSO4 = 0, mgCl = 0, salt = 0, limeFlour = 0, p = 0, n = 0, mgSource = 0;
  double mgRate = 0;
  int mgWeek = 0;
  double naRate = 0;
  int naWeek = 0;
  double caRate = 0;
  // Salt blocks come in two lines, pairing type1 with rate1 and type2 with rate2. A line needs
  // both halves or neither.
  int caWeek = 0, mgDust = 0, naDust = 0, caDust = 0, type1 = 0, type2 = 0, rate1 = 0, rate2 = 0;
};

// A complete year of Mg drenching.
void MgDrench(Health& h) {
  // All three parts are filled in, with the weeks at their upper limit of 52, so blanking one part
  // or adding a week gives exactly one fault.
  h.mgSource = 2;
  h.mgRate = 0.5;
  h.mgWeek = 52;
}

TEST(SupplementRules, DrenchAndMgRates) {
  // Each drench is judged as a whole: a rate without weeks and weeks without a rate both fail, and
  // 52 weeks is the limit for Mg, salt and lime flour alike.
  struct Case {
    const char* name;
    void (*change)(Health&);
    const char* message;
  } cases[] = {
      {"nothing entered", [](Health&) {}, ""},
      {"totals only",
       [](Health& h) {
         // Totals without a drenching regime are a complete entry in themselves.
         h.mgO = 20;
         h.p = 3;
       },
       ""},
      {"drenching Mg 52 weeks", [](Health& h) { MgDrench(h); }, ""},
      {"drenching Mg 53 weeks",
       [](Health& h) {
         // The helper runs first and the row then changes one field; the other way round the
         // helper would undo the change.
         MgDrench(h);
         h.mgWeek = 53;
       },
       "Number of weeks of drenching with Mg must be less than or equal to 52"},
      {"Mg drench without source",
       [](Health& h) {
         MgDrench(h);
         h.mgSource = 0;
       },
       "Enter a valid Mg drenching rate"},
      {"Mg drench without rate",
       [](Health& h) {
         MgDrench(h);
         h.mgRate = 0;
       },
       "Enter drenching rate"},
      {"Mg drench without weeks",
       [](Health& h) {
         MgDrench(h);
         h.mgWeek = 0;
       },
       "Enter number of weeks that drenching of Mg occurred"},
      {"salt drench without rate", [](Health& h) { h.naWeek = 4; }, "Enter salt drenching rate"},
      {"salt drench without weeks", [](Health& h) { h.naRate = 1.5; },
       "Enter number of weeks for drenching salt"},
      {"salt drench 60 weeks",
       [](Health& h) {
         h.naRate = 1.5;
         h.naWeek = 60;
       },
       "Number of weeks of drenching with salt must be less than or equal to 52"},
      {"lime flour without weeks", [](Health& h) { h.caRate = 2; },
       "Enter number of weeks for drenching lime flour"},
      {"lime flour without rate", [](Health& h) { h.caWeek = 2; }, "Enter lime flour drenching rate"},
      {"lime flour 53 weeks",
       [](Health& h) {
         h.caRate = 2;
         h.caWeek = 53;
       },
       "Number of weeks of drenching with lime flour must be less than or equal to 52"},
      {"non-dairy drenching",
       [](Health& h) {
         h.dairy = false;
         h.naDust = 1;
       },
       "Total rate and drenching regime cannot be entered at the same time"},
      {"totals and drenching",
       [](Health& h) {
         MgDrench(h);
         // Salt is a different mineral from the drenched Mg, yet the two clash, because the rule
         // compares totals with drenching in general and not mineral by mineral.
         h.salt = 5;
       },
       "Total rate and drenching regime cannot be entered at the same time"},
      {"total P and N are no totals for the clash",
       [](Health& h) {
         MgDrench(h);
         // These two totals are exempt, so the same Mg drench passes beside them.
         h.p = 5;
         h.n = 5;
       },
       ""},
      {"negative total first",
       [](Health& h) {
         // Both the total and the source are invalid, and the total is reported because totals are
         // examined first.
         h.limeFlour = -1;
         h.mgSource = 4;
       },
       "Enter valid total lime flour rate"},
      {"Mg source invalid", [](Health& h) { h.mgSource = 4; }, "Select a valid Mg source for drenching"},
      {"negative Mg rate", [](Health& h) { h.mgRate = -0.5; }, "Enter a valid salt drenching Mg"},
      {"negative lime flour weeks", [](Health& h) { h.caWeek = -1; },
       "Enter a valid number of weeks for drenching lime flour"},
      {"salt block type invalid", [](Health& h) { h.type2 = 10; },
       "Enter a valid salt block type for block 2"},
      {"salt block rate negative", [](Health& h) { h.rate1 = -1; },
       "Enter a valid salt block rate for block 1"},
      {"salt block type without number", [](Health& h) { h.type1 = 3; },
       "Enter number of salt blocks or bags for the first line"},
      {"salt block number without type", [](Health& h) { h.rate1 = 3; },
       "Enter stock block type for the first line"},
      {"second salt block line",
       [](Health& h) {
         // The first line is complete, so the message has to come from the second, where a number
         // stands without a type.
         h.type1 = 3;
         h.rate1 = 2;
         h.rate2 = 1;
       },
       "Enter stock block type for the second line"},
      {"drench before salt blocks",
       [](Health& h) {
         // Salt weeks without a rate and a block type without a number are both incomplete; the
         // drench is reported first.
         h.naWeek = 4;
         h.type1 = 3;
       },
       "Enter salt drenching rate"},
  };
  for (const Case& c : cases) {
    Health h;
    c.change(h);
    std::string msg = "stale";
    // The last four numbers go in as type, type, rate, rate, not line by line. They are all
    // integers, so a mix-up would compile and could be noticed only through the messages.
    const bool ok =
        CheckDrenchAndMgRates(h.dairy, h.mgO, h.mgSO4, h.mgCl, h.salt, h.limeFlour, h.p, h.n, h.mgSource,
                              h.mgRate, h.mgWeek, h.naRate, h.naWeek, h.caRate, h.caWeek, h.mgDust, h.naDust,
                              h.caDust, h.type1, h.type2, h.rate1, h.rate2, msg);
    EXPECT_EQ(msg, c.message) << c.name;
    // Guards against a check that writes the right text but returns the wrong flag, or the
    // reverse.
    EXPECT_EQ(ok, msg.empty()) << c.name;
  }
}

}  // namespace
}  // namespace tarvo::farm
