/*
 * Checks the sentences that BuildEmissionFactorNote composes from a case number, a case name and a
 * set of factors, and leaves in the global RunResultTables. Case 1 writes the source sentence and
 * starts the fuel note again; later cases fill the list of non-default groups, which holds the
 * latest case, and append to the fuel note when a fuel factor differs. Because of this carry-over
 * the order of case numbers matters. Most tests edit a full set of defaults and compare whole
 * strings, and the last one reaches the same notes through BuildCaseReport.
 */
#include "farm/system/emission_factor_notes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "farm/data/UdataFarm.h"
#include "farm/data/model_state.h"
#include "farm/run/case_report.h"

namespace tarvo::farm {
namespace {

using Edit = std::function<void(TGHGEmissionFactorsV6&)>;

// Expected for untouched factors with monthly N2O and GWPoption 1; a change to any of these
// wordings shows up as a failed whole-string comparison.
const std::string kAllDefaultSource =
    "This report has been developed using default methane and monthly adjusted default nitrous oxide "
    "emission factors, and default global warming potentials.";

// The notes are global, so they are cleared before and after each test. Reset renews the factors
// but not the notes, so within a table loop each row starts with the notes of the row before.
class EmissionFactorNotes : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearModelResults();
    Reset();
  }
  void TearDown() override { ClearModelResults(); }

  // A fresh object holding every default, for each case of a table.
  void Reset() {
    // The earlier object is destroyed here, so a reference obtained from factors() must not be
    // kept across a Reset.
    owned_ = std::make_unique<TGHGEmissionFactorsV6>(nullptr);
    TGHGEmissionFactorsV6& f = *owned_;
    // The defaults have to be filled in one by one: a factor left at 0 counts as changed, as the
    // case report test at the end shows.
    f.EFN2OUrine = f.EFN2OFert = f.EFN2OEffSpary = f.EFN2OIndirectExcrVolat = f.EFN2OIndirectBkgdVolat = 0.01;
    f.EFN2ODung = 0.0025;
    f.EFN2OEff2pond = 0.001;
    f.EFN2OEffOther = 0.02;
    f.EFN2OIndirectExcrLeach = 0.025;
    f.EFN2OIndirectBkgdLeach = 0.0075;
    f.methaneDMIDairy = f.methaneDMIDairyrep = f.methaneDMIBeef = 21.6;
    f.methaneDMISheep = f.methaneDMIGoats = f.methaneDMICamelids = 20.9;
    f.methaneDMIDeer = 21.25;
    f.methaneDMIHorses = 1.8;
    f.methaneDMIyoungsheep = 16.8;
    f.methaneDMIUserDefined = 1.5;
    f.methaneDungDairy = f.methaneDungDairyrep = f.methaneDungBeef = 0.98198;
    f.methaneDungSheep = f.methaneDungDairyGoats = 0.691;
    f.methaneDungDeer = 0.915;
    f.methaneDungOther = 0.69;
    f.EFCO2Diesel = 2.989;
    f.EFCO2Petrol = 2.773;
    f.EFCO2Electricity = 0.271;
    f.EFEnergyDiesel = 42.24;
    f.EFEnergyPetrol = 42.4;
    f.EFEnergyElectricity = 8.21;
    f.GWPmethaneNZ = 25;
    f.GWPN2ONZ = 298;
    // Option 1 selects the NZ potentials set just above; the user-defined ones, GWPmethane among
    // them, stay unset.
    f.GWPoption = 1;
  }

  // Returns a reference to the live tables, so each call sees what the latest build wrote.
  static const TRunResultTables& Notes() { return RunResultTables; }

  std::unique_ptr<TGHGEmissionFactorsV6> owned_;
  TGHGEmissionFactorsV6& factors() { return *owned_; }
};

TEST_F(EmissionFactorNotes, AllDefaultsGiveOnlyTheSourceSentence) {
  BuildEmissionFactorNote(1, "Base", factors());
  EXPECT_EQ(Notes().GHGFactorSourceNote, kAllDefaultSource);
  EXPECT_EQ(Notes().GHGNonDefaultNote, "");
  EXPECT_EQ(Notes().FuelFactorNote, "");

  BuildEmissionFactorNote(2, "Other", factors());
  EXPECT_EQ(Notes().GHGNonDefaultNote, "");
  EXPECT_EQ(Notes().FuelFactorNote, "");
  EXPECT_EQ(Notes().GHGFactorSourceNote, kAllDefaultSource);  // case 1's sentence stays
}

TEST_F(EmissionFactorNotes, SourceSentenceFollowsTheNitrousOxideBasisAndPotentials) {
  struct Case {
    const char* name;
    Edit edit;
    std::string expected;
  };
  const std::string start = "This report has been developed using ";
  const Case cases[] = {
      {"farm specific ignores changed N2O",
       [](TGHGEmissionFactorsV6& f) {
         // Both flags are set to show that the farm-specific basis wins over the annual one. Its
         // wording also stays "(default)" although the urine factor has doubled.
         f.UseFarmN2O = true;
         f.UseAnnualN2O = true;
         f.EFN2OUrine = 0.02;
       },
       start +
           "default methane and farm specific (default) nitrous oxide emission factors, and default global "
           "warming potentials."},
      {"annual default", [](TGHGEmissionFactorsV6& f) { f.UseAnnualN2O = true; },
       start +
           "default methane and annual default nitrous oxide emission factors, and default global warming "
           "potentials."},
      {"annual changed",
       [](TGHGEmissionFactorsV6& f) {
         // Changing one factor, here 0.0075 to 0.008, is enough to turn the whole N2O wording to
         // non default.
         f.UseAnnualN2O = true;
         f.EFN2OIndirectBkgdLeach = 0.008;
       },
       start + "default methane and annual non default nitrous oxide emission factors, and default global "
               "warming potentials."},
      {"monthly changed, user methane, option 2",
       [](TGHGEmissionFactorsV6& f) {
         f.EFN2OEffOther = 0.03;
         f.methaneDungOther = 0.7;
         // The option alone makes the potentials "user-defined" in this sentence; no user
         // potential is set here.
         f.GWPoption = 2;
       },
       start + "user-defined methane and monthly adjusted non default nitrous oxide emission factors, and "
               "user-defined global warming potentials."},
      {"option 0 is user-defined", [](TGHGEmissionFactorsV6& f) { f.GWPoption = 0; },
       start +
           "default methane and monthly adjusted default nitrous oxide emission factors, and user-defined "
           "global warming potentials."},
  };
  for (const Case& c : cases) {
    Reset();
    c.edit(factors());
    BuildEmissionFactorNote(1, "Base", factors());
    EXPECT_EQ(Notes().GHGFactorSourceNote, c.expected) << c.name;
    EXPECT_EQ(Notes().GHGNonDefaultNote, "") << c.name;  // case 1 never lists non-default factors
  }
}

TEST_F(EmissionFactorNotes, NonDefaultListJoinsTheChangedGroups) {
  struct Case {
    const char* name;
    Edit edit;
    std::string list;
  };
  // Each edit changes one group, and the row names below use the same letters. A single changed
  // factor is enough for the first four groups, while allocations and prices need a complete set.
  const Edit n = [](TGHGEmissionFactorsV6& f) { f.EFN2OFert = 0.02; };
  const Edit m = [](TGHGEmissionFactorsV6& f) { f.methaneDMIyoungsheep = 17; };
  const Edit fuel = [](TGHGEmissionFactorsV6& f) { f.EFCO2Diesel = 3.1; };
  const Edit g = [](TGHGEmissionFactorsV6& f) { f.GWPN2ONZ = 265; };
  const Edit a = [](TGHGEmissionFactorsV6& f) {
    f.AllocationDairy = 80;
    f.AllocationSheep = 50;
    f.AllocationDeer = 40;
    f.AllocationGoats = 70;
  };
  // Prices count when PriceUse is on and all six are given; the tolerance test below covers what
  // happens when either is lacking.
  const Edit p = [](TGHGEmissionFactorsV6& f) {
    f.PriceUse = true;
    f.PriceWoolLamb = f.PriceWoolOther = f.PriceMeatLamb = 4;
    f.PriceMeatOther = f.PriceVelvet = f.PriceVenison = 6;
  };
  // The edits are copied into a vector that the lambda owns, because the array behind an
  // initializer_list is gone by the time the table rows run.
  auto all = [](std::initializer_list<Edit> edits) {
    return Edit([edits = std::vector<Edit>(edits)](TGHGEmissionFactorsV6& f) {
      for (const Edit& e : edits) e(f);
    });
  };
  // The list is joined in two steps. Nitrous oxide, methane and fuel first share one "emission
  // factors" ending, and that phrase then joins the remaining groups with commas and a final
  // "and". So N with G reads "nitrous oxide emission factors and global warming potentials", where
  // the first step has a single member.
  const Case cases[] = {
      {"fuel", fuel, "fuel emission factors"},
      {"methane", m, "methane emission factors"},
      {"N, M", all({n, m}), "nitrous oxide and methane emission factors"},
      {"M, F", all({m, fuel}), "methane and fuel emission factors"},
      {"N, M, F", all({n, m, fuel}), "nitrous oxide, methane and fuel emission factors"},
      {"G, A", all({g, a}), "global warming potentials and product allocations"},
      {"P", p, "product prices"},
      {"N, G", all({n, g}), "nitrous oxide emission factors and global warming potentials"},
      {"F, G, P", all({fuel, g, p}), "fuel emission factors, global warming potentials and product prices"},
      {"all six", all({n, m, fuel, g, a, p}),
       "nitrous oxide, methane and fuel emission factors, global warming potentials, product allocations and "
       "product prices"},
      {"user potentials",
       [](TGHGEmissionFactorsV6& f) {
         f.GWPoption = 2;
         f.GWPmethane = 28;
       },
       "global warming potentials"},
  };
  for (const Case& c : cases) {
    Reset();
    c.edit(factors());
    // Built as case 3, because case 1 leaves this list empty. Each build replaces the text of the
    // row before, so the notes need no clearing in the loop.
    BuildEmissionFactorNote(3, "Trial", factors());
    EXPECT_EQ(Notes().GHGNonDefaultNote,
              "Non-default greenhouse gas factors were used for " + c.list + " for case 3 (Trial)")
        << c.name;
  }
}

TEST_F(EmissionFactorNotes, TolerancesAndIncompleteSetsCountAsDefault) {
  struct Case {
    const char* name;
    Edit edit;
    bool changed;
  };
  // The tolerance depends on the factor. For dung a difference of 0.00001 counts and 0.0000005
  // doesn't; for urine 0.00005 is still default and 0.0002 counts.
  const Case cases[] = {
      {"dung N2O 0.00251", [](TGHGEmissionFactorsV6& f) { f.EFN2ODung = 0.00251; }, true},
      {"dung N2O 0.0025005", [](TGHGEmissionFactorsV6& f) { f.EFN2ODung = 0.0025005; }, false},
      {"urine N2O 0.01005", [](TGHGEmissionFactorsV6& f) { f.EFN2OUrine = 0.01005; }, false},
      {"urine N2O 0.0102", [](TGHGEmissionFactorsV6& f) { f.EFN2OUrine = 0.0102; }, true},
      {"three allocations",
       [](TGHGEmissionFactorsV6& f) {
         // The goat allocation is left out, so the set is incomplete and the three values given
         // are ignored.
         f.AllocationDairy = 80;
         f.AllocationSheep = 50;
         f.AllocationDeer = 40;
       },
       false},
      {"prices not in use",
       [](TGHGEmissionFactorsV6& f) {
         // All six prices are given, but PriceUse is off.
         f.PriceWoolLamb = f.PriceWoolOther = f.PriceMeatLamb = 4;
         f.PriceMeatOther = f.PriceVelvet = f.PriceVenison = 6;
       },
       false},
      {"one price missing",
       [](TGHGEmissionFactorsV6& f) {
         // The venison price is the missing one.
         f.PriceUse = true;
         f.PriceWoolLamb = f.PriceWoolOther = f.PriceMeatLamb = 4;
         f.PriceMeatOther = f.PriceVelvet = 6;
       },
       false},
      // with option 2 the NZ potentials are not looked at
      {"option 2, NZ potentials changed",
       [](TGHGEmissionFactorsV6& f) {
         f.GWPoption = 2;
         f.GWPmethaneNZ = 28;
       },
       false},
      {"option 1, user potentials set", [](TGHGEmissionFactorsV6& f) { f.GWPmethane = 28; }, false},
  };
  for (const Case& c : cases) {
    Reset();
    c.edit(factors());
    BuildEmissionFactorNote(2, "X", factors());
    // An empty note stands for "all default"; the note is printed on failure to show which group
    // was picked up.
    EXPECT_EQ(!Notes().GHGNonDefaultNote.empty(), c.changed) << c.name << ": " << Notes().GHGNonDefaultNote;
  }
}

TEST_F(EmissionFactorNotes, FuelNoteCollectsCasesUntilCaseOneStartsAgain) {
  const std::string sentence = "Non-standard fuel factors were used for fuel emission factors";
  // The factors aren't reset between calls here, so an unchanged case has to put 8.21 back itself,
  // or the 9.0 of the case before would carry over.
  auto build = [this](int c, const char* name, bool fuelChanged) {
    factors().EFEnergyElectricity = fuelChanged ? 9.0 : 8.21;
    BuildEmissionFactorNote(c, name, factors());
  };

  build(1, "Base", true);
  EXPECT_EQ(Notes().FuelFactorNote, sentence + " for case 1 (Base)");
  build(2, "Two", false);
  // The list is empty for case 2, while the fuel note still holds case 1's sentence.
  EXPECT_EQ(Notes().GHGNonDefaultNote, "");
  build(3, "Three", true);
  EXPECT_EQ(Notes().GHGNonDefaultNote,
            "Non-default greenhouse gas factors were used for fuel emission factors for case 3 (Three)");
  build(4, "Four", false);
  EXPECT_EQ(Notes().GHGNonDefaultNote, "");  // holds the latest case only
  // Cases 2 and 4 add nothing, and the sentence of case 3 is appended directly to that of case 1.
  EXPECT_EQ(Notes().FuelFactorNote, sentence + " for case 1 (Base)" + sentence + " for case 3 (Three)");

  // Case 4 put the electricity factor back to its default, so the restarted note is empty instead
  // of opening with a sentence for this case.
  BuildEmissionFactorNote(1, "Again", factors());
  EXPECT_EQ(Notes().FuelFactorNote, "");
}

// The case report passes the farm's own factors and case name.
TEST_F(EmissionFactorNotes, CaseReportWritesTheNotesOfTheFarm) {
  TFarmDataV6 farm(nullptr);
  farm.CaseName = "Dairy plan";
  // With option 1 the source sentence calls the potentials default whatever their values, but the
  // list compares the values. The same zeros therefore read as "default" for case 1 and are listed
  // as changed for case 2. Allocations and prices at 0 count as not given and stay off the list.
  farm.GetGHGEmissionFactors()->GWPoption = 1;  // every factor left at 0
  BuildCaseReport(farm, 1);
  EXPECT_EQ(
      Notes().GHGFactorSourceNote,
      "This report has been developed using user-defined methane and monthly adjusted non default nitrous "
      "oxide emission factors, and default global warming potentials.");
  // The name is changed between the reports to show that the note takes it from the farm at the
  // time of the call.
  farm.CaseName = "Later";
  BuildCaseReport(farm, 2);
  EXPECT_EQ(
      Notes().GHGNonDefaultNote,
      "Non-default greenhouse gas factors were used for nitrous oxide, methane and fuel emission factors "
      "and global warming potentials for case 2 (Later)");
}

}  // namespace
}  // namespace tarvo::farm
