#include "farm/system/animal_class_energy.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "farm/system/animal_production_setup.h"

namespace tarvo::farm {
namespace {

AnimalClassInput Steer() {
  AnimalClassInput in;
  in.Type = 4;
  in.Male = true;
  in.Liveweight = 450;
  in.MatureWeight = 550;
  in.FirstWeight = 450;
  in.BirthDay = 258;
  in.ReferenceDay = 80;
  in.TerrainFactor = 2.0;
  in.WalkHorizontal = 1.0;
  in.WalkVertical = 0.1;
  in.DietME.Fill(11.0);
  return in;
}

AnimalClassInput MilkingCow() {
  AnimalClassInput in;
  in.Type = 1;
  in.Breeding = true;
  in.Adult = true;
  in.Liveweight = 500;
  in.MatureWeight = 500;
  in.FirstWeight = 500;
  in.BirthDay = 213;  // 1 August
  in.ReferenceDay = 217;
  in.LactationLength = 270;
  in.AnnualMilk = 4500;
  in.MilkFat = 4.8;
  in.MilkProtein = 3.7;
  in.OADmilk = 1;
  in.TerrainFactor = 2.0;
  in.WalkHorizontal = 1.0;
  in.DietME.Fill(11.5);
  CalcLactationCurve(1, in.LactationLength, in.BirthDay, in.LactationCurve);
  return in;
}

TEST(TerrainCoefficient, InterpolatesBetweenClassesAndClampsOutside) {
  struct Case {
    int type;
    double factor, expected;
  } cases[] = {
      {4, 2.5, 1.95}, {4, 1.0, 2.2}, {4, 4.0, 1.8}, {4, 0.0, 2.2},  {4, 9.0, 1.8},
      {1, 3.3, 2.5},  {3, 3.0, 1.4}, {5, 3.5, 1.6}, {7, 1.5, 1.65},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(TerrainCoefficient(c.type, c.factor), c.expected, 1e-12)
        << "type " << c.type << " factor " << c.factor;
}

TEST(CalcLambingSplit, WeighsLittersBySurvivalAndBreed) {
  double factor = 0, young = 0;
  // Singles only: survival scales the singles share.
  CalcLambingSplit(1, factor, young, 0, 0, 0, 1.0, 0.85);
  EXPECT_NEAR(factor, 1.002884363 * 0.85, 1e-12);
  EXPECT_NEAR(young, 0.85, 1e-12);
  // Half twins, half singles; East Friesian twins count 1.2 young.
  CalcLambingSplit(6, factor, young, 0, 0, 0.5, 0.5, 1.0);
  EXPECT_NEAR(factor, 1.002884363 * 0.5 + 1.287356551 * 0.5, 1e-12);
  EXPECT_NEAR(young, 0.5 + 0.5 * 1.2, 1e-12);
  // Triplets and rest at 0.75 survival, breed 16 with w = 0.1.
  CalcLambingSplit(16, factor, young, 1.0, 1.0, 0, 0, 1.0);
  EXPECT_NEAR(factor, 1.368048232 * 2.0, 1e-12);
  EXPECT_NEAR(young, 0.375 * 1.15 + 0.375 * 1.18, 1e-12);
  // Nothing born: no division by zero.
  CalcLambingSplit(1, factor, young, 0, 0, 0, 0, 0.85);
  EXPECT_EQ(factor, 0.0);
  EXPECT_EQ(young, 0.0);
}

TEST(PrepareAnimalClass, DairyReferenceWeightFromBirthWeightAndSpan) {
  AnimalClassInput in = MilkingCow();
  const ClassSetup s = PrepareAnimalClass(in);
  EXPECT_NEAR(s.Litter.BirthWeight[0], 40.0, 1e-12);
  EXPECT_NEAR(s.ReferenceWeight, 42.0, 1e-12);
  EXPECT_EQ(s.DaysToReference, 90);
  EXPECT_EQ(s.StartAge, 48);
  EXPECT_TRUE(s.Mature);
  EXPECT_EQ(s.FirstMonth, 7);
  in.ReferenceWeight = 95;
  EXPECT_EQ(PrepareAnimalClass(in).ReferenceWeight, 95.0);
}

TEST(PrepareAnimalClass, SheepLitterSplit) {
  AnimalClassInput in;
  in.Type = 3;
  in.Liveweight = 60;
  in.MatureWeight = 60;
  in.BirthDay = 258;
  in.ReferenceDay = 350;
  // P at most 101 is the singles share: 125 / 85 is kept at 1, every ewe one litter.
  in.BirthFigure = 125;
  ClassSetup s = PrepareAnimalClass(in);
  EXPECT_EQ(s.Litter.Fraction[0], 1.0);
  in.BirthFigure = 60;
  EXPECT_NEAR(PrepareAnimalClass(in).Litter.Fraction[0], 60.0 / 85.0, 1e-12);
  in.BirthFigure = 125;
  EXPECT_EQ(s.Litter.Fraction[1], 0.0);
  EXPECT_EQ(s.Litter.Fraction[3], 0.0);
  EXPECT_NEAR(s.Litter.BirthWeight[0], 6.0, 1e-12);
  EXPECT_NEAR(s.Litter.BirthWeight[3], 3.3, 1e-12);
  EXPECT_EQ(s.ReferenceWeight, 20.0);
  EXPECT_EQ(s.DaysToReference, 92);
  // P = 150 percent: the quadratics, fractions summing to 1.
  in.BirthFigure = 150 * 85;
  s = PrepareAnimalClass(in);
  const double p = 150;
  const double singles = p * p * 0.5164 / 1e4 - p * 2.3561 / 100 + 2.8679;
  const double twins = -p * p * 0.9478 / 1e4 + p * 3.4823 / 100 - 2.5846;
  // Triplets come out slightly negative at 150 % and count 0; singles and twins already pass 1
  // together, so both are scaled back: every ewe has one litter.
  ASSERT_GT(singles + twins, 1.0);
  EXPECT_NEAR(s.Litter.Fraction[0], singles / (singles + twins), 1e-12);
  EXPECT_NEAR(s.Litter.Fraction[1], twins / (singles + twins), 1e-12);
  EXPECT_EQ(s.Litter.Fraction[2], 0.0);
  EXPECT_EQ(s.Litter.Fraction[3], 0.0);
  // A high P drives the singles quadratic down to its floor of 0.19.
  in.BirthFigure = 220 * 85;
  s = PrepareAnimalClass(in);
  EXPECT_EQ(s.Litter.Fraction[0], 0.19);
  for (double f : s.Litter.Fraction) EXPECT_GE(f, 0.0);
}

TEST(PrepareAnimalClass, DefaultsOfTheOtherTypes) {
  AnimalClassInput in;
  in.Liveweight = 100;
  in.MatureWeight = 100;
  in.BirthFigure = 90;
  in.Type = 4;
  in.Breed = 13;
  ClassSetup s = PrepareAnimalClass(in);
  EXPECT_EQ(s.ReferenceWeight, 120.0);
  EXPECT_EQ(s.BreedConstant, 16.5);
  EXPECT_NEAR(s.Litter.BirthWeight[1], 5.5, 1e-12);
  EXPECT_NEAR(s.Litter.Fraction[0], 1.0, 1e-12);
  in.Type = 5;
  s = PrepareAnimalClass(in);
  EXPECT_NEAR(s.Litter.BirthWeight[0], std::log(100.0) * 3.1351 - 7.2375, 1e-12);
  EXPECT_NEAR(s.ReferenceWeight, std::log(100.0) * 31.351 - 97.375, 1e-12);
  in.Type = 6;
  in.Age = 12;
  s = PrepareAnimalClass(in);
  EXPECT_EQ(s.ReferenceWeight, 16.0);
  EXPECT_EQ(s.StartAge, 12);
  EXPECT_FALSE(s.Mature);
}

TEST(SolveIntake, StopsAfterFiveRoundsOrOnceSettled) {
  // A grazing cost that outgrows the requirement never settles.
  ClassMaintenance m = SolveIntake(10, 0, 0, 0.6, 0, 0, 1.0, 0, 10000, 0.02);
  EXPECT_EQ(m.rounds, 5);
  m = SolveIntake(30, 1, 1, 0.7, 5, 0, 11, 72, 450, 0.0025);
  EXPECT_LT(m.rounds, 5);
  EXPECT_GT(m.grazing, 0.0);
  // No diet: no intake, the grazing floor of 0.1 x W x C x 0 is nothing.
  m = SolveIntake(30, 0, 0, 0.5, 0, 0, 0, 0, 450, 0.0025);
  EXPECT_EQ(m.grazing, 0.0);
}

TEST(CalcAnimalClassMonths, DryAdultAtConstantWeightNeedsMaintenanceOnly) {
  AnimalClassMonths out;
  CalcAnimalClassMonths(Steer(), out);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(out.Growth(m), 0.0) << m;
    EXPECT_EQ(out.Lactation(m), 0.0) << m;
    EXPECT_EQ(out.Pregnancy(m), 0.0) << m;
    EXPECT_EQ(out.Wool(m), 0.0) << m;
    EXPECT_GT(out.Basal(m), 0.0) << m;
    EXPECT_GT(out.GrazingActivity(m), 0.0) << m;
    EXPECT_NEAR(out.ME(m),
                out.Basal(m) + out.GrazingActivity(m) + out.GrazingWalk(m) + out.TerrainMovement(m), 1e-9)
        << m;
  }
}

TEST(CalcAnimalClassMonths, GainCostsEnergyAndCarriesTheLiveweight) {
  AnimalClassInput in = Steer();
  in.FirstMonth = 10;
  in.Gain.Fill(15.0);
  AnimalClassMonths out;
  CalcAnimalClassMonths(in, out);
  EXPECT_EQ(out.Liveweight(10), 450.0);
  EXPECT_EQ(out.Liveweight(12), 480.0);
  EXPECT_EQ(out.Liveweight(9), 450.0 + 11 * 15.0);
  for (int m = 1; m <= 12; ++m) EXPECT_GT(out.Growth(m), 0.0) << m;
}

TEST(CalcAnimalClassMonths, PadTimeRemovesWalkingButNotTheWalkToTheShed) {
  AnimalClassInput steer = Steer();
  steer.PadFraction.Fill(1.0);
  AnimalClassMonths out;
  CalcAnimalClassMonths(steer, out);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(out.GrazingWalk(m), 0.0);
    EXPECT_EQ(out.TerrainMovement(m), 0.0);
  }
  AnimalClassInput cow = MilkingCow();
  cow.PadFraction.Fill(1.0);
  AnimalClassMonths cowOut;
  CalcAnimalClassMonths(cow, cowOut);
  EXPECT_EQ(cowOut.GrazingWalk(9), 0.0);
  EXPECT_GT(cowOut.TerrainMovement(9), 0.0);  // milking all September
  EXPECT_EQ(cowOut.TerrainMovement(6), 0.0);  // dry in June
}

TEST(CalcAnimalClassMonths, MilkingCowLactatesAndCarriesACalf) {
  AnimalClassMonths out;
  CalcAnimalClassMonths(MilkingCow(), out);
  // Calving 1 August, 270 days: milking September to March, dry June and July.
  EXPECT_EQ(out.LactationShare(9), 1.0);
  EXPECT_EQ(out.LactationShare(6), 0.0);
  EXPECT_GT(out.Lactation(9), 0.0);
  EXPECT_EQ(out.Lactation(6), 0.0);
  EXPECT_GT(out.LactationShare(4), 0.0);  // the lactation ends on 27 April
  EXPECT_LT(out.LactationShare(4), 1.0);
  EXPECT_EQ(out.LactationShare(5), 0.0);
  EXPECT_GT(out.Pregnancy(6), 0.0);
  EXPECT_GT(out.PregnancyDays(7), 0);
  EXPECT_EQ(out.PregnancyDays(9), 0);  // the 285 days start again in late October
  for (int m = 1; m <= 12; ++m) {
    EXPECT_GE(out.LactationShare(m), 0.0);
    EXPECT_LE(out.LactationShare(m), 1.0);
    EXPECT_GE(out.ME(m), 0.0);
  }
}

// A cow's milk energy is the month's share of her year's milk, unconditionally: also in the 20 days
// before calving that the lactation curve ramps up in, and none in a month the curve leaves out.
TEST(CalcAnimalClassMonths, MilkEnergyIsTheMonthsShareOfTheLactationCurve) {
  const AnimalClassInput cow = MilkingCow();
  const double ev = 0.376 * 4.8 + 0.209 * 3.7 + 0.948, kl = 0.35 * 11.5 / 18.4 + 0.42;
  const double yearsMilkME = 4500 * 1.032 * ev / kl;
  AnimalClassMonths out;
  CalcAnimalClassMonths(cow, out);
  double year = 0.0;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_NEAR(out.Lactation(m), yearsMilkME * cow.LactationCurve(m), 1e-9) << m;
    year += out.Lactation(m);
  }
  EXPECT_NEAR(year, yearsMilkME, 1e-9 * yearsMilkME);
  // Calving 1 August: July has no lactating day but holds the ramp before calving.
  EXPECT_GT(cow.LactationCurve(7), 0.0);
  EXPECT_GT(out.Lactation(7), 0.0);
  EXPECT_EQ(out.LactationShare(7), 0.0);
  AnimalClassInput gap = cow;
  gap.LactationCurve(10) = 0.0;
  CalcAnimalClassMonths(gap, out);
  EXPECT_EQ(out.Lactation(10), 0.0);
  EXPECT_EQ(out.LactationShare(10), 1.0);  // still lactating every day of October
}

// Mated replacement heifers (dairy replacements) carry their calves as cows do.
TEST(CalcAnimalClassMonths, MatedHeifersArePregnantAsCowsAre) {
  AnimalClassInput heifer = MilkingCow();
  heifer.Adult = heifer.Breeding = false;
  heifer.Mated = true;
  heifer.Age = 15;  // months, in July
  heifer.AnnualMilk = 0.0;
  heifer.LactationCurve.Fill(0.0);
  auto yearsPregnancy = [&](int type) {
    AnimalClassInput in = heifer;
    in.Type = type;
    AnimalClassMonths out;
    CalcAnimalClassMonths(in, out);
    double sum = 0.0;
    for (int m = 1; m <= 12; ++m) sum += out.Pregnancy(m);
    return sum;
  };
  const double cow = yearsPregnancy(1);
  EXPECT_GT(cow, 0.0);
  EXPECT_NEAR(yearsPregnancy(2), cow, 1e-9 * cow);
}

// Figures kept from an earlier call serve only a description equal to it in every member.
TEST(CalcAnimalClassMonths, AClassAskedForAgainGetsTheSameFiguresAndAChangedOneItsOwn) {
  AnimalClassMonths first;
  CalcAnimalClassMonths(MilkingCow(), first);
  AnimalClassInput richer = MilkingCow();
  richer.MilkFat = 5.2;
  AnimalClassInput later = MilkingCow();
  later.LactationCurve(10) = 0.2;
  AnimalClassMonths richerOut, laterOut;
  CalcAnimalClassMonths(richer, richerOut);
  CalcAnimalClassMonths(later, laterOut);
  EXPECT_GT(richerOut.Lactation(10), first.Lactation(10));
  EXPECT_GT(laterOut.Lactation(10), first.Lactation(10));
  EXPECT_EQ(laterOut.Lactation(9), first.Lactation(9));
  // More classes than are kept, then the first again.
  for (int k = 0; k < 20; ++k) {
    AnimalClassInput other = Steer();
    other.FirstWeight = 400 + k;
    AnimalClassMonths out;
    CalcAnimalClassMonths(other, out);
  }
  for (int pass = 0; pass < 2; ++pass) {
    AnimalClassMonths again;
    again.ME(0) = -5;  // month 0 is not the class's to write
    CalcAnimalClassMonths(MilkingCow(), again);
    EXPECT_EQ(again.ME(0), -5.0);
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(again.ME(m), first.ME(m)) << m;
      EXPECT_EQ(again.Lactation(m), first.Lactation(m)) << m;
      EXPECT_EQ(again.Liveweight(m), first.Liveweight(m)) << m;
      EXPECT_EQ(again.PregnancyDays(m), first.PregnancyDays(m)) << m;
    }
  }
}

// A run fails on a floating-point error raised in it: a class whose figures overflow must raise it
// every time it is worked out, not only the first.
TEST(CalcAnimalClassMonths, AClassThatOverflowsRaisesTheErrorEachTime) {
  constexpr int kErrors = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
  AnimalClassInput in = Steer();
  in.FirstWeight = 1e308;
  in.Gain.Fill(1e308);
  for (int call = 0; call < 2; ++call) {
    std::feclearexcept(FE_ALL_EXCEPT);
    AnimalClassMonths out;
    CalcAnimalClassMonths(in, out);
    EXPECT_NE(std::fetestexcept(kErrors), 0) << "call " << call;
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

// The young at foot summed from the day terms a class call keeps are the young worked out day by
// day: cows, ewes with lambs, beef cows and does, every month, bit for bit.
TEST(CalcClassMonth, YoungAtFootFromKeptDayTermsAreTheDayByDaySums) {
  AnimalClassInput ewe;
  ewe.Type = 3;
  ewe.Breeding = ewe.Adult = true;
  ewe.Liveweight = ewe.MatureWeight = ewe.FirstWeight = 60;
  ewe.BirthDay = 258;
  ewe.ReferenceDay = 350;
  ewe.BirthFigure = 125;
  ewe.DietME.Fill(10.5);
  AnimalClassInput beefCow = Steer();
  beefCow.Male = false;
  beefCow.Breeding = beefCow.Adult = true;
  AnimalClassInput doe = ewe;
  doe.Type = 6;
  doe.LactationLength = 280;
  doe.AnnualMilk = 600;
  CalcLactationCurve(6, doe.LactationLength, doe.BirthDay, doe.LactationCurve);
  AnimalClassInput longCow = MilkingCow();
  longCow.LactationLength = 420;  // past the days kept
  const AnimalClassInput classes[] = {MilkingCow(), longCow, ewe, beefCow, doe};
  for (const AnimalClassInput& in : classes) {
    SCOPED_TRACE(in.Type);
    const ClassSetup setup = PrepareAnimalClass(in);
    YoungAtFootCache cache;
    bool young = false;
    for (int pass = 0; pass < 2; ++pass)
      for (int month = 1; month <= 12; ++month) {
        ClassMonthResult kept, daily;
        CalcClassMonth(month, in.Type, 2000, in.FirstWeight, in, setup, kept, &cache);
        CalcClassMonth(month, in.Type, 2000, in.FirstWeight, in, setup, daily, nullptr);
        young = young || daily.YoungMilkME > 0;
        EXPECT_EQ(std::bit_cast<uint64_t>(kept.YoungMilkME), std::bit_cast<uint64_t>(daily.YoungMilkME))
            << month;
        EXPECT_EQ(std::bit_cast<uint64_t>(kept.YoungAtFootME), std::bit_cast<uint64_t>(daily.YoungAtFootME))
            << month;
        EXPECT_EQ(std::bit_cast<uint64_t>(kept.ME), std::bit_cast<uint64_t>(daily.ME)) << month;
      }
    EXPECT_TRUE(young);
  }
}

// The dam's condition scales the conceptus: better condition, more pregnancy energy; standard
// condition gives the standard figures.
TEST(CalcAnimalClassMonths, DamConditionScalesThePregnancy) {
  AnimalClassMonths standard, better, poorer;
  CalcAnimalClassMonths(MilkingCow(), standard);
  AnimalClassInput cow = MilkingCow();
  cow.ConditionFactor = 1.2;
  CalcAnimalClassMonths(cow, better);
  cow.ConditionFactor = 0.8;
  CalcAnimalClassMonths(cow, poorer);
  EXPECT_GT(better.Pregnancy(6), standard.Pregnancy(6));
  EXPECT_LT(poorer.Pregnancy(6), standard.Pregnancy(6));
  EXPECT_GT(standard.Pregnancy(6), 0.0);
}

TEST(CalcAnimalClassMonths, TypesOutsideTheRangeWriteNothing) {
  for (int type : {0, 7, -1}) {
    AnimalClassInput in = Steer();
    in.Type = type;
    AnimalClassMonths out;
    out.ME.Fill(-5);
    CalcAnimalClassMonths(in, out);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(out.ME(m), -5.0) << type;
  }
}

TEST(CalcAnimalClassMonths, ZeroInputsGiveNoNaN) {
  for (int type = 1; type <= 6; ++type) {
    for (bool breeding : {false, true}) {
      AnimalClassInput in;
      in.Type = type;
      in.Breeding = breeding;
      in.Adult = breeding;
      AnimalClassMonths out;
      CalcAnimalClassMonths(in, out);
      const PerMonth* tables[] = {&out.ME,     &out.LactationShare,  &out.YoungAtFootME, &out.YoungMilkME,
                                  &out.Basal,  &out.GrazingActivity, &out.GrazingWalk,   &out.TerrainMovement,
                                  &out.Growth, &out.Lactation,       &out.Wool,          &out.Pregnancy};
      for (const PerMonth* t : tables)
        for (int m = 1; m <= 12; ++m) EXPECT_TRUE(std::isfinite((*t)(m))) << type << " " << m;
    }
  }
}

TEST(CalcAnimalClassMonths, SheepWoolAndLambsAtFoot) {
  AnimalClassInput in;
  in.Type = 3;
  in.Breeding = true;
  in.Adult = true;
  in.Liveweight = 60;
  in.MatureWeight = 60;
  in.FirstWeight = 60;
  in.BirthDay = 258;  // 15 September
  in.ReferenceDay = 350;
  in.BirthFigure = 125;
  in.Wool = 4.5;
  in.TerrainFactor = 2.0;
  in.DietME.Fill(10.5);
  AnimalClassMonths out;
  CalcAnimalClassMonths(in, out);
  EXPECT_NEAR(out.Wool(1), (4.5 / 365 * 1.15 * 0.7 - 0.004) * 24 / 0.18 * 31, 1e-9);
  EXPECT_GT(out.Lactation(10), 0.0);
  EXPECT_GT(out.YoungAtFootME(10), 0.0);
  EXPECT_EQ(out.YoungAtFootME(6), 0.0);
  EXPECT_GT(out.Pregnancy(8), out.Pregnancy(5));  // the conceptus grows towards lambing
}

// Works out enough other classes that none asked for before is kept.
void ForgetKeptClasses() {
  for (int k = 0; k < 20; ++k) {
    AnimalClassInput other = Steer();
    other.FirstWeight = 300.25 + k;
    AnimalClassMonths out;
    CalcAnimalClassMonths(other, out);
  }
}

// Every figure of months 1..12, bit for bit.
void ExpectSameFigures(const AnimalClassMonths& a, const AnimalClassMonths& b) {
  constexpr PerMonth AnimalClassMonths::*kTables[] = {&AnimalClassMonths::ME,
                                                      &AnimalClassMonths::LactationShare,
                                                      &AnimalClassMonths::YoungAtFootME,
                                                      &AnimalClassMonths::YoungMilkME,
                                                      &AnimalClassMonths::Basal,
                                                      &AnimalClassMonths::GrazingActivity,
                                                      &AnimalClassMonths::GrazingWalk,
                                                      &AnimalClassMonths::TerrainMovement,
                                                      &AnimalClassMonths::Growth,
                                                      &AnimalClassMonths::Lactation,
                                                      &AnimalClassMonths::Wool,
                                                      &AnimalClassMonths::Pregnancy,
                                                      &AnimalClassMonths::Liveweight};
  for (int m = 1; m <= 12; ++m) {
    for (std::size_t t = 0; t < std::size(kTables); ++t)
      EXPECT_EQ(std::bit_cast<uint64_t>((a.*kTables[t])(m)), std::bit_cast<uint64_t>((b.*kTables[t])(m)))
          << "table " << t << " month " << m;
    EXPECT_EQ(a.PregnancyDays(m), b.PregnancyDays(m)) << m;
  }
}

// One class of each kind whose kept day sums another class may take over: a replacement calf and a
// ewe grow, the cow follows her liveweight cycle, the deer hind's days read her milk.
struct ClassCase {
  const char* name;
  AnimalClassInput in;
  bool readsMilk;
};
std::vector<ClassCase> ClassesOfEachKind() {
  AnimalClassInput calf = MilkingCow();
  calf.Type = 2;
  calf.Adult = calf.Breeding = false;
  calf.Age = 1;
  calf.FirstWeight = 60;
  calf.Gain.Fill(20.0);
  calf.LactationCurve.Fill(0.0);
  AnimalClassInput doe = MilkingCow();
  doe.Type = 6;
  doe.Liveweight = doe.MatureWeight = doe.FirstWeight = 55;
  doe.BirthDay = 258;
  doe.ReferenceDay = 350;
  doe.LactationLength = 280;
  doe.AnnualMilk = 600;
  AnimalClassInput hind = MilkingCow();
  hind.Type = 5;
  hind.Liveweight = hind.MatureWeight = hind.FirstWeight = 100;
  hind.BirthDay = 335;
  hind.ReferenceDay = 60;
  hind.BirthFigure = 87;
  hind.AnnualMilk = 2;
  AnimalClassInput ewe = doe;
  ewe.Type = 3;
  ewe.BirthFigure = 125;
  return {{"milking cow", MilkingCow(), true},
          {"replacement calf", calf, false},
          {"ewe", ewe, false},
          {"deer hind", hind, true},
          {"milking doe", doe, true}};
}

// A class asked for after one that differs from it only in its annual milk gets, bit for bit, the
// figures it gets when worked out alone; only cows, deer and goats read their milk at all.
TEST(CalcAnimalClassMonths, AClassDifferingOnlyInItsMilkGetsTheFiguresOfItsOwnMilk) {
  const std::vector<ClassCase> cases = ClassesOfEachKind();
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.name);
    AnimalClassInput more = c.in;
    more.AnnualMilk = c.in.AnnualMilk * 1.25 + 1.0;
    ForgetKeptClasses();
    AnimalClassMonths alone;
    CalcAnimalClassMonths(more, alone);
    ForgetKeptClasses();
    AnimalClassMonths first, after;
    CalcAnimalClassMonths(c.in, first);
    CalcAnimalClassMonths(more, after);
    ExpectSameFigures(alone, after);
    bool differs = false;
    for (int m = 1; m <= 12; ++m) differs = differs || first.ME(m) != alone.ME(m);
    EXPECT_EQ(differs, c.readsMilk);
  }
}

// A parcel of other pasture feeds a class another diet, which enters its growth through the
// efficiencies: a class asked for after one that differs from it only in its diet (and its milk) gets,
// bit for bit, the figures it gets when worked out alone.
TEST(CalcAnimalClassMonths, AClassDifferingOnlyInItsDietGetsTheFiguresOfItsOwnDiet) {
  for (const ClassCase& c : ClassesOfEachKind())
    for (const bool otherMilk : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (otherMilk ? ", other milk" : ""));
      AnimalClassInput other = c.in;
      for (int m = 1; m <= 12; ++m) other.DietME(m) = 9.6 + 0.25 * m;
      if (otherMilk) other.AnnualMilk = c.in.AnnualMilk * 1.25 + 1.0;
      ForgetKeptClasses();
      AnimalClassMonths alone;
      CalcAnimalClassMonths(other, alone);
      ForgetKeptClasses();
      AnimalClassMonths first, after;
      CalcAnimalClassMonths(c.in, first);
      CalcAnimalClassMonths(other, after);
      ExpectSameFigures(alone, after);
      // The figures the diet enters do change with it, the growth of a growing class among them.
      bool meDiffers = false, growthDiffers = false, growing = false;
      for (int m = 1; m <= 12; ++m) {
        meDiffers = meDiffers || first.ME(m) != alone.ME(m);
        growthDiffers = growthDiffers || first.Growth(m) != alone.Growth(m);
        growing = growing || first.Growth(m) != 0.0;
      }
      EXPECT_TRUE(meDiffers);
      EXPECT_EQ(growthDiffers, growing);
    }
}

}  // namespace
}  // namespace tarvo::farm
