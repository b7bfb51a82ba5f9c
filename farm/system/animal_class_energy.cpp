#include "farm/system/animal_class_energy.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "farm/data/float_compare.h"
#include "farm/inputs/farm_queries.h"
#include "farm/science/kept_results.h"

namespace tarvo::farm {
namespace {

// Tables by animal type 1..7 (index 0 unused).
constexpr std::array<int32_t, 8> kAdultAgeMonths = {0, 48, 48, 48, 60, 72, 48, 40};
constexpr std::array<int32_t, 8> kDefaultAgeMonths = {0, 60, 60, 60, 60, 60, 60, 24};
// Dairy replacements take the cows' gestation: heifers mated in their second year carry a calf.
constexpr std::array<int32_t, 7> kGestationDays = {0, 285, 285, 150, 285, 233, 150};
constexpr std::array<double, 7> kBasePercent = {0, 100, 100, 85, 90, 87, 100};
constexpr std::array<double, 8> kBasalCoefficient = {0, 1.4, 1.4, 1.0, 1.4, 1.4, 1.25, 1.0};
constexpr std::array<int32_t, 7> kMinPregnancyAgeDays = {0, 385, 385, 155, 385, 437, 155};
constexpr std::array<int32_t, 7> kMinLactationAgeDays = {0, 670, 670, 305, 670, 670, 300};
// Terrain coefficient by topography class 1..4.
constexpr std::array<std::array<double, 4>, 8> kTerrainByClass = {{{0, 0, 0, 0},
                                                                   {2.5, 2.5, 2.5, 2.5},
                                                                   {2.2, 2.0, 1.9, 1.8},
                                                                   {1.8, 1.5, 1.4, 1.2},
                                                                   {2.2, 2.0, 1.9, 1.8},
                                                                   {2.0, 1.8, 1.7, 1.5},
                                                                   {1.8, 1.5, 1.4, 1.2},
                                                                   {1.8, 1.5, 1.4, 1.2}}};
constexpr std::array<int32_t, 13> kMonthStartDay = {0, 1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
constexpr std::array<int32_t, 13> kDaysInMonth = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Liveweight of breeding females as a fraction of mature weight, by month 1..12.
using Season = std::array<double, 13>;
constexpr Season kSheepSeason = {0,    0.936, 0.94,  0.982, 1.0,   0.995, 0.957,
                                 0.93, 0.9,   0.856, 0.892, 0.924, 0.926};
constexpr Season kBeefSeason = {0, 1.0, 0.978, 0.945, 0.913, 0.88, 0.86, 0.87, 0.891, 0.91, 0.93, 0.956, 1.0};
constexpr Season kDeerHindSeason = {0,     0.872, 0.9,   0.921, 1.0,   1.0,  1.0,
                                    0.973, 0.947, 0.921, 0.895, 0.868, 0.842};
constexpr Season kDeerStagSeason = {0, 0.98, 1.0, 0.95, 0.9, 0.84, 0.83, 0.81, 0.8, 0.84, 0.88, 0.91, 0.94};
constexpr Season kGoatSeason = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Pregnancy: standard birth weights as fractions of mature weight, per young in the litter.
constexpr std::array<double, 4> kCattleStandardBirth = {0.07, 0.055, 0, 0};
constexpr std::array<double, 4> kSheepStandardBirth = {0.1, 0.085, 0.07, 0.055};
struct ConceptusCurve {
  double g1, g2, h1, h2, c;
  int litters;
  const std::array<double, 4>* standard;
};
constexpr ConceptusCurve kCattleConceptus = {
    1.77, 2.2, 0.0164, 343.5, 1.8 * 4.11 * 5.6334, 2, &kCattleStandardBirth};
constexpr ConceptusCurve kSheepConceptus = {
    2.625, 1.304, 0.965, 5.37, 1.43 * 4.33 * 4.21705, 4, &kSheepStandardBirth};
constexpr ConceptusCurve kGoatConceptus = {
    2.625, 1.304, 0.965, 4.37, 1.43 * 4.33 * 4.21705, 4, &kSheepStandardBirth};

constexpr double kMilkOfDeliveredMilk = 1.032;  // kg per litre
constexpr double kPregnancyEfficiency = 0.13;
constexpr int kMaxIntakeRounds = 5;
constexpr double kIntakeTolerance = 0.1;  // MJ
constexpr double kYoungSexFactor = 1.075;
constexpr double kLambWoolMEPerDay = 3.6 / 365.0 * 24.0 / 0.18;
constexpr int32_t kDaysInYear = 365;

bool IsCattle(int32_t type) { return type == 1 || type == 2 || type == 4; }

double GrazingCoefficient(int32_t type, double weight) {
  if (IsCattle(type)) return 0.0025;
  if (type != 5) return 0.02;
  if (weight <= 100) return 0.02;
  if (weight > 300) return 0.0025;
  return -8.75e-5 * weight + 0.02875;
}

const Season* SeasonOf(int32_t type, bool male) {
  switch (type) {
    case 3:
      return &kSheepSeason;
    case 4:
      return &kBeefSeason;
    case 5:
      return male ? &kDeerStagSeason : &kDeerHindSeason;
    case 6:
      return &kGoatSeason;
    default:
      return nullptr;
  }
}

// Day of the lactation (1 on the birth day), 0 outside it.
int32_t LactationDay(int32_t dayOfYear, int32_t birthDay, int32_t length) {
  int32_t d = dayOfYear - birthDay + 1;
  if (d < 1) d += kDaysInYear;
  return d > length ? 0 : d;
}

// Days pregnant on a day of the year, 0 when not pregnant.
int32_t PregnancyDay(int32_t dayOfYear, int32_t birthDay, int32_t gestation) {
  const int32_t untilBirth = dayOfYear < birthDay ? birthDay - dayOfYear : birthDay + kDaysInYear - dayOfYear;
  const int32_t g = gestation - untilBirth;
  return (g < 0 || g > gestation) ? 0 : g;
}

double MilkingCountOfDay(int32_t setting, int32_t d, int32_t length) {
  const bool early = d <= 30;
  const bool late = d > length - 30;
  switch (setting) {
    case 1:
      return 1.0;
    case 2:
      return 0.5;
    case 3:
      return early ? 0.5 : 1.0;
    case 4:
      return late ? 0.5 : 1.0;
    case 5:
      return (early || late) ? 0.5 : 1.0;
    case 6:
      return d <= length / 2 ? 1.0 : 0.5;
    default:
      return 0.0;
  }
}

// Length of the lactation the daily terms count: dairy and goats milk for the lactation length,
// the others until the young reach the reference day.
int32_t LactationEnd(int32_t type, const AnimalClassInput& in, const ClassSetup& setup) {
  if (type == 1 || type == 2 || type == 6) return in.LactationLength;
  return setup.DaysToReference;
}

// Dairy cows lose weight early in the lactation and regain it by its end.
double LactationCycleWeight(double weight, int32_t d, int32_t length) {
  if (length <= 0 || d <= 0) return weight;
  const double e = length * 100.0 / 263.0;
  const double f = length * 0.1 / 263.0;
  double w;
  if (d <= e)
    w = weight * (1.0 - f * d / e);
  else
    w = weight * (1.0 - f + f * (d - e) / std::max(length - e, 1.0));
  return std::min(w, weight);
}

}  // namespace

// Grazing activity depends on intake, intake on maintenance: a short fixed-point iteration.
ClassMaintenance SolveIntake(double basal, double walk, double terrain, double km, double production,
                             double pregnancy, double md, double dmd, double weight, double c) {
  ClassMaintenance m;
  m.grazing = 0.046 * basal;
  m.m0 = (basal + m.grazing + walk + terrain) / km + 0.1 * production;
  for (int round = 0; round < kMaxIntakeRounds; ++round) {
    const double intake = md > 0 ? std::max(0.0, (m.m0 + production + pregnancy) / md) : 0.0;
    m.grazing = std::max(0.1, 0.9 - dmd / 100.0) * weight * c * intake;
    const double next = (basal + m.grazing + walk + terrain) / km + 0.1 * production;
    const bool settled = std::fabs(next - m.m0) < kIntakeTolerance;
    m.m0 = next;
    ++m.rounds;
    if (settled) break;
  }
  return m;
}

double TerrainCoefficient(int32_t type, double terrainFactor) {
  if (type < 1 || type > 7) return 0.0;
  const double x = std::clamp(terrainFactor, 1.0, 4.0);
  const int lower = std::min(static_cast<int>(std::floor(x)), 3);
  const auto& row = kTerrainByClass[type];
  const double t = x - lower;
  return row[lower - 1] + t * (row[lower] - row[lower - 1]);
}

void CalcLambingSplit(int32_t breed, double& birthWeightFactor, double& youngPerBirth, double rest,
                      double triplets, double twins, double singles, double survival) {
  const double total = singles + twins + triplets + rest;
  double t = singles * survival, r = twins * survival, o = triplets * 0.75, m = rest * 0.75;
  if (total > 0) {
    t /= total;
    r /= total;
    o /= total;
    m /= total;
  }
  birthWeightFactor = 1.002884363 * t + 1.287356551 * r + 1.368048232 * (triplets + rest);
  const double w = breed == 6 ? 0.2 : (breed == 16 ? 0.1 : 0.01);
  youngPerBirth = t + r * (w + 1) + (1.5 * w + 1) * o + (1.8 * w + 1) * m;
}

namespace {

// The age term of basal metabolism, max(exp(-8e-5 a), 0.84): it reaches its floor after about six
// years, so the whole-day ages below that are tabled once.
constexpr int kAgeTermDays = 2400;
constexpr double kAgeTermFloor = 0.84;  // exp(-8e-5 a) is below it from about day 2180
const std::array<double, kAgeTermDays>& AgeTermTable() {
  static const std::array<double, kAgeTermDays> table = [] {
    std::array<double, kAgeTermDays> t{};
    for (int d = 0; d < kAgeTermDays; ++d)
      t[static_cast<std::size_t>(d)] = std::max(std::exp(-8e-5 * d), kAgeTermFloor);
    return t;
  }();
  return table;
}

// The conceptus growth terms G(r) and H(r) of each day pregnant g, r = 1 - g / gestation, by type:
// the same for every class of a type, so worked out once.
struct ConceptusTerms {
  std::array<double, 286> G{}, H{};
};
const ConceptusTerms& ConceptusTermsOf(int32_t type) {
  static const std::array<ConceptusTerms, 7> terms = [] {
    std::array<ConceptusTerms, 7> t{};
    for (int32_t ty = 1; ty <= 6; ++ty) {
      const int32_t gestation = kGestationDays[static_cast<std::size_t>(ty)];
      if (gestation <= 0 || ty == 5) continue;
      const ConceptusCurve& cc =
          IsCattle(ty) ? kCattleConceptus : (ty == 6 ? kGoatConceptus : kSheepConceptus);
      for (int32_t g = 1; g <= gestation; ++g) {
        const double r = 1.0 - static_cast<double>(g) / gestation;
        t[static_cast<std::size_t>(ty)].G[static_cast<std::size_t>(g)] =
            std::exp((1.0 - std::exp(cc.g1 * r)) * cc.g2);
        t[static_cast<std::size_t>(ty)].H[static_cast<std::size_t>(g)] =
            std::exp(cc.h1 * r + (1.0 - std::exp(cc.h1 * r)) * cc.h2);
      }
    }
    return t;
  }();
  return terms[static_cast<std::size_t>(std::clamp(type, 0, 6))];
}

// mature^0.75, asked for by every month of a class with the same mature weight.
double MatureScale(double mature) {
  static double lastMature = 0.0, lastScale = 0.0;
  if (!(mature > 0)) return 0.0;
  if (mature != lastMature) {
    lastScale = std::pow(mature, 0.75);
    lastMature = mature;
  }
  return lastScale;
}

}  // namespace

namespace {

// The growth energy of one day from its growth term z. The efficiencies are the only terms of the
// day loop that the diet enters (through Km, Kl and Kg).
void AddDayGrowth(const DayEnergyInput& day, double z, double milkFraction, bool lactating, double& growth) {
  auto efficiency = [&](double gain) {
    if (day.MilkFed) return day.Kg * (1.0 - milkFraction) + 0.7 * milkFraction;
    if (lactating) return gain >= 0 ? 0.95 * day.Kl : day.Kl / 0.84;
    return gain >= 0 ? day.Kg : day.Km / 0.8;
  };
  if (day.FollowsCycle) {
    if (day.Kg > 0) growth += z * 0.92 * day.DailyGain / day.Kg;
    const double e = efficiency(day.EnteredGain);
    if (e > 0) growth += z * 0.92 * day.EnteredGain / e;
  } else {
    const double e = efficiency(day.DailyGain);
    if (e > 0) growth += z * 0.92 * day.DailyGain / e;
  }
}

// Adds each growing day's energy as the day is summed.
struct AddGrowthNow {
  const DayEnergyInput& day;
  void operator()(double z, double milkFraction, bool lactating, double& growth) const {
    AddDayGrowth(day, z, milkFraction, lactating, growth);
  }
};

// Keeps each growing day's terms, to be added for the diet of the month.
struct KeepGrowthTerms {
  DayGrowthTerms& terms;
  void operator()(double z, double milkFraction, bool lactating, double&) const {
    const auto k = static_cast<std::size_t>(terms.Days++);
    terms.Z[k] = z;
    terms.MilkFraction[k] = milkFraction;
    terms.Lactating[k] = lactating;
  }
};

template <class GrowthSink>
void SumClassDays(int32_t firstDay, int32_t lastDay, const DayEnergyInput& day, const AnimalClassInput& in,
                  const ClassSetup& setup, DayEnergySums& total, const GrowthSink& addGrowth) {
  // Sums kept in a local so that the loop's reads of the inputs need not be repeated after each store.
  DayEnergySums sums = total;
  const int32_t type = day.Type;
  const double mature = in.MatureWeight;
  const int32_t gestation = kGestationDays[type];
  const int32_t lactationEnd = LactationEnd(type, in, setup);
  const bool countsPregnancy = day.MayBreed && !day.MilkFed && gestation > 0;
  const bool standardCondition = in.ConditionFactor == 1.0;
  const bool dairyClass = type == 1 || type == 2 || type == 6;
  double a = day.AgeDays;
  double w = day.Weight;
  const double matureScale = MatureScale(mature);
  double lastWb = -1.0, wbScale = 0.0;  // metabolic weight of the last weight seen
  // The maturity term exp(-6 (w / mature - 0.4)) of the growth energy, carried from day to day by the
  // constant factor of the daily gain.
  // Ages are whole days in practice; the table serves them.
  const std::array<double, kAgeTermDays>& ageTable = AgeTermTable();
  const bool wholeDays = a >= 0.0 && a == std::floor(a) && a < 1.0e9;
  int64_t ageDay = wholeDays ? static_cast<int64_t>(a) : 0;
  const bool grows = day.Grows && mature > 0;
  double maturity = grows ? std::exp(-6.0 * (w / mature - 0.4)) : 0.0;
  const double maturityStep = grows ? std::exp(-6.0 * day.DailyGain / mature) : 1.0;
  // What every day of the loop reads of the class.
  const LitterTerms& lit = setup.Litter;
  const ConceptusCurve& cc =
      IsCattle(type) ? kCattleConceptus : (type == 6 ? kGoatConceptus : kSheepConceptus);
  const ConceptusTerms& terms = ConceptusTermsOf(type);
  const int32_t pregnancyAge = kMinPregnancyAgeDays[type], lactationAge = kMinLactationAgeDays[type];
  const bool milks = day.MayBreed && !day.MilkFed;
  const double sg = in.MilkScale * 1000.0;
  for (int32_t n = firstDay; n <= lastDay; ++n) {
    const int32_t doy = (n - 1) % kDaysInYear + 1;
    // Pregnancy.
    if (countsPregnancy && a >= pregnancyAge) {
      const int32_t g = PregnancyDay(doy, in.BirthDay, gestation);
      if (g > 0) {
        ++sums.PregnantDays;
        if (type == 5) {
          sums.Pregnancy +=
              lit.Fraction[0] * std::max(0.0, 0.2 * std::exp(0.0173 * g) - 0.2) * lit.BirthWeight[0] / 8.0;
        } else {
          const double gr = terms.G[static_cast<std::size_t>(g)];
          const double hr = terms.H[static_cast<std::size_t>(g)];
          for (int k = 0; k < cc.litters; ++k) {
            const double b = lit.BirthWeight[k];
            const double s = (*cc.standard)[k] * mature;
            if (!(b > 0) || !(s > 0)) continue;
            // A dam of standard condition leaves the conceptus weight as it is: the condition term
            // is exactly 1 for any finite birth weight.
            if (standardCondition && std::isfinite(b)) {
              sums.Pregnancy += lit.Fraction[k] * hr * b * (k + 1) * cc.c / gestation;
              continue;
            }
            sums.Pregnancy += lit.Fraction[k] * hr * b * (k + 1) *
                              (1.0 + (in.ConditionFactor - 1.0) * b * gr / s) * cc.c / gestation;
          }
        }
      }
    }
    // Lactation.
    bool lactating = false;
    // Only a class that may breed milks: a steer or a ram never does.
    if (milks && a >= lactationAge) {
      const int32_t d = LactationDay(doy, in.BirthDay, lactationEnd);
      if (d > 0) {
        lactating = true;
        ++sums.LactatingDays;
        double term = 0.0;
        if (type == 3) {
          term = (std::pow(d, 0.41) * std::exp(-0.0287 * d) * 1.01 * setup.Litter.BirthWeightFactor *
                      setup.Litter.YoungPerBirth * 1000.0 +
                  (sg - 1300.0) * 0.4144 - 0.001 * (sg - 1300.0) * (sg - 1300.0)) /
                 1000.0;
        } else if (type == 4) {
          term = (std::pow(d, 0.113) * 4.26 * std::exp(-0.00495 * d) + (sg + 200.0) * 0.000651 +
                  0.291 * in.DamCondition) *
                 in.LactationFactor / 100.0;
        } else if (type == 5) {
          term =
              day.MilkFigure * 0.68 * std::max(0.0, 0.0166202 - 0.00013698 * d) * in.LactationFactor / 100.0;
        }
        sums.Lactation += day.MilkEnergyFactor * std::max(0.0, term);
        if (type == 1) sums.MilkingCount += MilkingCountOfDay(in.OADmilk, d, lactationEnd);
      }
    }
    // Milk-fed young.
    double factor = 1.0, milkFraction = 0.0;
    if ((day.MilkFed || dairyClass) && a < setup.DaysToReference) {
      const double m = 1.0 + 0.26 - a / 7.0 * (IsCattle(type) ? 0.01 : 0.015);
      if (m >= 1.0) {
        milkFraction = (m - 1.0) / 0.26;
        factor = m;
      }
    }
    sums.MilkFraction += milkFraction;
    // Basal.
    const double wb = std::max(w, 0.01 * mature);
    if (wb != lastWb) {
      // wb^0.75 as sqrt(wb) x wb^0.25: two square roots cost a fraction of a general power.
      lastWb = wb;
      const double root = std::sqrt(wb);
      wbScale = root * std::sqrt(root);
    }
    const double ageTerm = !wholeDays              ? std::max(std::exp(-8e-5 * a), kAgeTermFloor)
                           : ageDay < kAgeTermDays ? ageTable[static_cast<std::size_t>(ageDay)]
                                                   : kAgeTermFloor;
    ++ageDay;
    sums.Basal += kBasalCoefficient[type] * day.SexFactor * factor * 0.28 * wbScale * ageTerm;
    // Growth.
    if (grows) {
      const double rr = day.DailyGain * 1000.0 * 0.92 / (4.0 * matureScale) - 1.0;
      const double z = (rr + 6.7) + (setup.BreedConstant - rr) / (1.0 + maturity);
      maturity *= maturityStep;
      addGrowth(z, milkFraction, lactating, sums.Growth);
    }
    w += day.DailyGain;
    a += 1.0;
  }
  total = sums;
}

}  // namespace

void CalcClassDayEnergy(int32_t firstDay, int32_t lastDay, const DayEnergyInput& day,
                        const AnimalClassInput& in, const ClassSetup& setup, DayEnergySums& total) {
  SumClassDays(firstDay, lastDay, day, in, setup, total, AddGrowthNow{day});
}

namespace {

// The days of one month with their growth terms kept: the month's growth is added afterwards by
// AddKeptGrowth, day by day in the same order.
void SumMonthDays(int32_t firstDay, int32_t lastDay, const DayEnergyInput& day, const AnimalClassInput& in,
                  const ClassSetup& setup, DayEnergySums& total, DayGrowthTerms& terms) {
  terms.Days = 0;
  SumClassDays(firstDay, lastDay, day, in, setup, total, KeepGrowthTerms{terms});
}

void AddKeptGrowth(const DayEnergyInput& day, const DayGrowthTerms& terms, double& growth) {
  for (int i = 0; i < terms.Days; ++i) {
    const auto k = static_cast<std::size_t>(i);
    AddDayGrowth(day, terms.Z[k], terms.MilkFraction[k], terms.Lactating[k], growth);
  }
}

}  // namespace

namespace {

// The sums CalcClassDayEnergy gives the young at foot (milk-fed, not growing, not breeding, of the
// age of the day: AgeDays = firstDay) from the day terms of the cache, in the same order.
void SumYoungAtFootDays(int32_t firstDay, int32_t lastDay, const DayEnergyInput& day,
                        const AnimalClassInput& in, const ClassSetup& setup, YoungAtFootCache& cache,
                        DayEnergySums& total) {
  const int32_t type = day.Type;
  const double mature = in.MatureWeight;
  const std::array<double, kAgeTermDays>& ageTable = AgeTermTable();
  // The weight stays that of the first day, and with it the metabolic weight (the day loop starts
  // from a last weight of -1 and a metabolic weight of 0).
  const double wb = std::max(day.Weight, 0.01 * mature);
  double wbScale = 0.0;
  if (wb != -1.0) {
    const double root = std::sqrt(wb);
    wbScale = root * std::sqrt(root);
  }
  for (int32_t n = cache.TermDays + 1; n <= lastDay; ++n) {
    const double a = n;
    double factor = 1.0, milkFraction = 0.0;
    if (a < setup.DaysToReference) {
      const double m = 1.0 + 0.26 - a / 7.0 * (IsCattle(type) ? 0.01 : 0.015);
      if (m >= 1.0) {
        milkFraction = (m - 1.0) / 0.26;
        factor = m;
      }
    }
    const double ageTerm = n < kAgeTermDays ? ageTable[static_cast<std::size_t>(n)] : kAgeTermFloor;
    const auto k = static_cast<std::size_t>(n);
    cache.Milk[k] = milkFraction;
    cache.Basal[k] = kBasalCoefficient[type] * day.SexFactor * factor * 0.28 * wbScale * ageTerm;
  }
  cache.TermDays = std::max(cache.TermDays, lastDay);
  DayEnergySums sums = total;
  for (int32_t n = firstDay; n <= lastDay; ++n) {
    const auto k = static_cast<std::size_t>(n);
    sums.MilkFraction += cache.Milk[k];
    sums.Basal += cache.Basal[k];
  }
  total = sums;
}

// The young at foot's sums from the days `youngFirst`..`youngLast`, through the class call's cache
// where it has one.
void YoungAtFootSums(int32_t youngFirst, int32_t youngLast, const DayEnergyInput& yi,
                     const AnimalClassInput& in, const ClassSetup& setup, YoungAtFootCache* cache,
                     DayEnergySums& ys) {
  if (cache != nullptr)
    for (int i = 0; i < cache->Count; ++i)
      if (cache->First[static_cast<std::size_t>(i)] == youngFirst &&
          cache->Last[static_cast<std::size_t>(i)] == youngLast) {
        ys = cache->Sums[static_cast<std::size_t>(i)];
        return;
      }
  // Not milk-producing, not growing and not breeding: the young's sums depend on their days only.
  if (cache != nullptr && youngFirst >= 1 && youngLast <= YoungAtFootCache::kTermDays)
    SumYoungAtFootDays(youngFirst, youngLast, yi, in, setup, *cache, ys);
  else
    CalcClassDayEnergy(youngFirst, youngLast, yi, in, setup, ys);
  if (cache != nullptr && cache->Count < YoungAtFootCache::kEntries) {
    const auto i = static_cast<std::size_t>(cache->Count++);
    cache->First[i] = youngFirst, cache->Last[i] = youngLast, cache->Sums[i] = ys;
  }
}

}  // namespace

void CalcClassMonth(int32_t month, int32_t type, int32_t ageDays, double weight, const AnimalClassInput& in,
                    const ClassSetup& setup, ClassMonthResult& out, YoungAtFootCache* cache,
                    ClassMonthDaySums* daySums) {
  const bool knownSums = daySums != nullptr && daySums->Known;
  out = ClassMonthResult{};
  const int32_t days = kDaysInMonth[month];
  const double md = in.DietME(month);
  const double pad = std::clamp(in.PadFraction(month), 0.0, 1.0);
  const double mature = in.MatureWeight;
  // Diet terms.
  const double dmd = METoDigestibility(md);
  const double qm = md / 18.4;
  const double km = 0.35 * qm + 0.503;
  const double kl = 0.35 * qm + 0.42;
  const double kg = 0.042 * md + 0.006;
  const double sex = in.Male ? 1.15 : (in.Mixed ? 1.075 : 1.0);
  // Liveweight through the month.
  double dailyGain = in.Gain(month) / days;
  const double enteredGain = dailyGain;
  double start = weight;
  bool cycle = false;
  const bool female = in.Breeding && !in.Male;
  const int32_t lactationEnd = LactationEnd(type, in, setup);
  const int32_t firstDay = kMonthStartDay[month];
  const int32_t lastDay = firstDay + days - 1;
  if (type == 1 && female && ageDays >= 731) {
    int32_t first = 0, last = 0;
    for (int32_t n = firstDay; n <= lastDay; ++n) {
      const int32_t d = LactationDay(n, in.BirthDay, lactationEnd);
      if (d > 0) {
        if (first == 0) first = d;
        last = d;
      }
    }
    if (first > 0) {
      cycle = true;
      start = LactationCycleWeight(weight, first, lactationEnd);
      dailyGain = (LactationCycleWeight(weight, last, lactationEnd) - start) / days;
    }
  } else if (in.Breeding && (female || type == 5)) {
    const Season* season = SeasonOf(type, in.Male);
    const int32_t oldEnough = (type == 4 || type == 5) ? 1096 : 731;
    if (season && ageDays >= oldEnough) {
      cycle = true;
      const int32_t next = month == 12 ? 1 : month + 1;
      start = mature * (*season)[month];
      dailyGain = ((*season)[next] - (*season)[month]) * mature / days;
    }
  }
  const double w = dailyGain * 15.0 + start;
  // Milk energy value, MJ/kg.
  const double base = 0.376 * in.MilkFat + 0.209 * in.MilkProtein;
  double ev = 0.0;
  switch (type) {
    case 1:
      ev = base + 0.948;
      break;
    case 3:
    case 4:
      ev = base + 0.976;
      break;
    case 5:
      ev = 1.0;
      break;
    case 6:
      ev = (base + 0.976) * 0.95;
      break;
    default:
      ev = 0.0;
      break;
  }
  const double deerMilk = type == 5 ? (in.AnnualMilk * 52.5 + 812.5) * kl : 0.0;
  // Daily terms.
  DayEnergyInput di;
  di.Type = type;
  di.AgeDays = ageDays;
  di.Weight = start;
  di.DailyGain = dailyGain;
  di.EnteredGain = cycle ? enteredGain : 0.0;
  di.FollowsCycle = cycle;
  di.MayBreed = (in.Mated || setup.Mature) && !in.Male;
  di.SexFactor = sex;
  di.Km = km;
  di.Kl = kl;
  di.Kg = kg;
  di.MilkEnergyFactor = ev;
  di.MilkFigure = deerMilk;
  DayEnergySums sums;
  if (knownSums) {
    // Kept without their growth, which the diet enters.
    sums = daySums->Main;
    AddKeptGrowth(di, daySums->Growth, sums.Growth);
  } else if (daySums != nullptr) {
    SumMonthDays(firstDay, lastDay, di, in, setup, sums, daySums->Growth);
    daySums->Main = sums;
    AddKeptGrowth(di, daySums->Growth, sums.Growth);
  } else {
    CalcClassDayEnergy(firstDay, lastDay, di, in, setup, sums);
  }
  out.PregnancyDays = sums.PregnantDays;
  // Walking.
  const double t = setup.Terrain;
  const double walk = w * 0.0026 * t / (t * 0.057 + 0.16) * (1.0 - pad);
  double terrain = (in.WalkHorizontal * 0.0026 + in.WalkVertical * 0.028) * w * (1.0 - pad);
  if (type == 1 && sums.LactatingDays > 0)
    terrain += w * 0.0026 * 2.0 * std::max(sums.LactatingDays - 1, 0) / days * sums.MilkingCount / days;
  // Per day.
  const double pregnancy = sums.Pregnancy / kPregnancyEfficiency / days;
  const double growth = sums.Growth / days;
  const double basal = sums.Basal / days;
  // Cows and does make the month's share of their year's milk, whether or not a day of the month is
  // lactating: the curve also ramps up in the days before calving.
  const double milkEnergy = (type == 1 || type == 6)
                                ? in.AnnualMilk * kMilkOfDeliveredMilk * in.LactationCurve(month) * ev
                                : sums.Lactation;
  const double lactation = kl > 0 ? milkEnergy / kl / days : 0.0;
  const double wool = type == 3 ? std::max(0.0, in.Wool / 365.0 * 1.15 * 0.7 - 0.004) * 24.0 / 0.18 : 0.0;
  const double stag = (type == 5 && in.Male && ageDays >= 366 && month >= 9 && month <= 11) ? 0.5 : 0.0;
  const double production = lactation + wool + growth + stag;
  const double c = GrazingCoefficient(type, w);
  const ClassMaintenance m = SolveIntake(basal, walk, terrain, km, production, pregnancy, md, dmd, w, c);
  // Month totals.
  out.Basal = basal / km * days;
  out.GrazingActivity = m.grazing / km * days;
  out.GrazingWalk = walk / km * days;
  out.TerrainMovement = terrain / km * days;
  out.Pregnancy = pregnancy * days;
  out.Lactation = lactation * days;
  out.Wool = wool * days;
  out.Growth = growth * days;
  const double productionMonth = out.Lactation + out.Wool + out.Growth + stag * days;
  const double maintenanceMonth =
      out.Basal + out.GrazingActivity + out.GrazingWalk + out.TerrainMovement + 0.1 * productionMonth;
  out.ME = productionMonth + maintenanceMonth + out.Pregnancy;
  // Lactation share.
  if (sums.LactatingDays >= days) {
    out.LactationShare = 1.0;
  } else if (sums.LactatingDays > 0 && m.m0 + production > 0) {
    const double share = ((pregnancy + wool + growth + stag + m.m0) * sums.LactatingDays / days + lactation) /
                         (m.m0 + production);
    out.LactationShare = std::clamp(share, 0.0, 1.0);
  }
  // Young at foot.
  if (female && sums.LactatingDays >= 1 && ageDays > kMinLactationAgeDays[type]) {
    const int32_t youngFirst = sums.LactatingDays + 1;
    const int32_t youngLast = lactationEnd;
    const int32_t youngDays = youngLast - youngFirst + 1;
    if (youngDays >= 2) {
      DayEnergyInput yi;
      yi.Type = type;
      yi.AgeDays = youngFirst;
      double birth = 0.0;
      for (int k = 0; k < 4; ++k) birth += setup.Litter.Fraction[k] * setup.Litter.BirthWeight[k];
      yi.Weight = birth;
      yi.DailyGain = 0.0;
      yi.Grows = false;
      yi.MilkFed = true;
      yi.SexFactor = kYoungSexFactor;
      yi.Km = km;
      yi.Kl = kl;
      yi.Kg = kg;
      DayEnergySums ys;
      if (knownSums)
        ys = daySums->Young;
      else
        YoungAtFootSums(youngFirst, youngLast, yi, in, setup, cache, ys);
      if (daySums != nullptr) daySums->Young = ys;
      const double milkFraction = ys.MilkFraction / youngDays;
      const double youngKm = (1.0 - milkFraction) * km + milkFraction * 0.85;
      const double calfWalk = type == 1 ? 0.07 : 1.0;
      const double yWalk = w * 0.0026 * t * calfWalk / (t * 0.057 + 0.16);
      const double yTerrain = (in.WalkHorizontal * 0.0026 + in.WalkVertical * 0.028) * w;
      const double yBasal = ys.Basal / youngDays;
      const double yGrowth = ys.Growth / youngDays;
      const double yPregnancy = ys.Pregnancy / youngDays;
      const double yWool = type == 3 ? kLambWoolMEPerDay : 0.0;
      const double yProduction = yGrowth + yWool;
      const ClassMaintenance ym =
          SolveIntake(yBasal, yWalk, yTerrain, youngKm, yProduction, yPregnancy, md, dmd, w, c);
      const double youngME = youngDays * (ym.m0 + yProduction);
      double milkME = type == 1 ? youngME * milkFraction : out.Lactation;
      milkME = std::clamp(milkME, 0.0, std::max(youngME, 0.0));
      out.YoungMilkME = milkME;
      if (type == 3 && youngFirst < 365) out.YoungAtFootME += youngME;
    }
  }
}

ClassSetup PrepareAnimalClass(const AnimalClassInput& in) {
  const int32_t type = in.Type;
  ClassSetup setup;
  if (type < 1 || type > 6) return setup;
  const double l = in.Liveweight;
  const double mw = in.MatureWeight;
  const double p = in.BirthFigure / kBasePercent[type];
  setup.BreedConstant = in.BreedConstant;
  double r = in.ReferenceWeight;
  LitterTerms& lit = setup.Litter;
  const double y = mw > 0 ? 1.0 - (1.0 - l / mw) * 0.33 : 1.0;
  switch (type) {
    case 1:
    case 2: {
      lit.BirthWeight[0] = l * 0.1 - 10.0;
      if (!IsNonZero(r)) {
        int32_t span = in.ReferenceDay - in.BirthDay;
        if (span < 0) span += kDaysInYear;
        r = lit.BirthWeight[0] + span * 0.5;
      }
      lit.Fraction[0] = 1.0;
      break;
    }
    case 3: {
      constexpr double kSheepBirth[4] = {0.1, 0.085, 0.07, 0.055};
      for (int k = 0; k < 4; ++k) lit.BirthWeight[k] = mw * y * kSheepBirth[k];
      if (p > 101) {
        lit.Fraction[0] = std::max(0.19, p * (p * 0.5164 / 100) / 100 - p * 2.3561 / 100 + 2.8679);
        lit.Fraction[1] = std::max(0.0, p * (p * -0.9478 / 100) / 100 + p * 3.4823 / 100 - 2.5846);
        lit.Fraction[2] = std::max(0.0, p * (p * 0.3106 / 100) / 100 - p * 0.7495 / 100 + 0.4189);
        lit.Fraction[3] = std::max(0.0, 1.0 - lit.Fraction[0] - lit.Fraction[1] - lit.Fraction[2]);
        // Each ewe has one litter: shares that pass 1 together are scaled back to 1.
        const double sum = lit.Fraction[0] + lit.Fraction[1] + lit.Fraction[2] + lit.Fraction[3];
        if (sum > 1.0)
          for (double& f : lit.Fraction) f /= sum;
      } else {
        // A share, not a lamb count: the caller counts the lambs by the lambing percentage.
        lit.Fraction[0] = std::clamp(p, 0.0, 1.0);
      }
      CalcLambingSplit(in.Breed, lit.BirthWeightFactor, lit.YoungPerBirth, lit.Fraction[3], lit.Fraction[2],
                       lit.Fraction[1], lit.Fraction[0], kBasePercent[type] / 100.0);
      if (!IsNonZero(r)) r = 20.0;
      break;
    }
    case 4: {
      lit.BirthWeight[0] = mw * y * 0.07;
      lit.BirthWeight[1] = mw * y * 0.055;
      if (!IsNonZero(r)) r = 120.0;
      const int32_t b = in.Breed;
      setup.BreedConstant = (b == 5 || b == 6 || b == 12 || b == 13 || b == 14) ? 16.5 : 20.3;
      lit.Fraction[0] = p;
      break;
    }
    case 5: {
      const double logL = l > 0 ? std::log(l) : 0.0;
      lit.BirthWeight[0] = logL * 3.1351 - 7.2375;
      if (!IsNonZero(r)) r = logL * 31.351 - 97.375;
      lit.Fraction[0] = p;
      break;
    }
    case 6: {
      lit.BirthWeight[0] = l * 0.07;
      if (!IsNonZero(r)) r = 16.0;
      lit.Fraction[0] = p;
      break;
    }
    default:
      break;
  }
  setup.ReferenceWeight = r;
  setup.StartAge = in.Adult ? kAdultAgeMonths[type] : (in.Age != 0 ? in.Age : kDefaultAgeMonths[type]);
  setup.Mature = in.Adult || setup.StartAge >= kDefaultAgeMonths[type];
  setup.FirstMonth = (in.FirstMonth >= 1 && in.FirstMonth <= 12) ? in.FirstMonth : 7;
  if (type == 1 || type == 2) {
    setup.DaysToReference = 90;
  } else {
    setup.DaysToReference = in.ReferenceDay - in.BirthDay;
    if (setup.DaysToReference < 0) setup.DaysToReference += kDaysInYear;
  }
  setup.Terrain = TerrainCoefficient(type, in.TerrainFactor);

  return setup;
}

namespace {

using ClassDaySums = std::array<ClassMonthDaySums, 12>;  // by step 0..11 of the class's year

void StepAnimalClassMonths(const AnimalClassInput& in, AnimalClassMonths& out, ClassDaySums& daySums) {
  const int32_t type = in.Type;
  const ClassSetup setup = PrepareAnimalClass(in);
  double weight = in.FirstWeight;
  int32_t month = setup.FirstMonth;
  YoungAtFootCache young;
  for (int32_t step = 0; step < 12; ++step) {
    const int32_t ageMonths = setup.StartAge + step;
    const int32_t ageDays = RoundToInt(ageMonths * 365.0 / 12.0);
    ClassMonthResult res;
    CalcClassMonth(month, type, ageDays, weight, in, setup, res, &young,
                   &daySums[static_cast<std::size_t>(step)]);
    double me = res.ME;
    if (!IsNonZero(res.YoungAtFootME) && res.YoungMilkME > 0) me = std::max(0.0, me - res.YoungMilkME);
    out.ME(month) = me;
    out.LactationShare(month) = res.LactationShare;
    out.YoungAtFootME(month) = res.YoungAtFootME;
    out.YoungMilkME(month) = res.YoungMilkME;
    out.Basal(month) = res.Basal;
    out.GrazingActivity(month) = res.GrazingActivity;
    out.GrazingWalk(month) = res.GrazingWalk;
    out.TerrainMovement(month) = res.TerrainMovement;
    out.Growth(month) = res.Growth;
    out.Lactation(month) = res.Lactation;
    out.Wool(month) = res.Wool;
    out.Pregnancy(month) = res.Pregnancy;
    out.PregnancyDays(month) = res.PregnancyDays;
    out.Liveweight(month) = weight;
    weight += in.Gain(month);
    month = month == 12 ? 1 : month + 1;
  }
}

// The class figures are a pure function of the class description, and a run asks for the same
// classes again (the second animal pass, a farm called again for another scenario): the last
// few descriptions and their figures are kept. Inputs match only bit for bit.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
bool SameMonths(const PerMonth& a, const PerMonth& b) {
  return std::memcmp(a.data(), b.data(), sizeof(double) * PerMonth::size()) == 0;
}
// Only milking cows, deer and goats read their annual milk: deer in their daily terms, cows and
// goats in the month's milk energy alone.
bool ReadsAnnualMilk(int32_t type) { return type == 1 || type == 5 || type == 6; }
// The day sums of deer read their milk and, through it, their diet.
bool DaysReadMilkOrDiet(int32_t type) { return type == 5; }

// Whether two classes give the same figures; with `compareMilk` false, whether they differ at most in
// their annual milk, and with `compareDiet` false also in their diet.
bool SameClassInput(const AnimalClassInput& a, const AnimalClassInput& b, bool compareMilk,
                    bool compareDiet = true) {
  // A new member of AnimalClassInput must be compared here.
  static_assert(sizeof(AnimalClassInput) == 4 * sizeof(PerMonth) + 184, "compare every member");
  // The diet first: classes kept for other parcels differ in it most often.
  return a.Type == b.Type && (!compareDiet || SameMonths(a.DietME, b.DietME)) && a.Breed == b.Breed && a.BirthDay == b.BirthDay && a.FirstMonth == b.FirstMonth &&
         a.OADmilk == b.OADmilk && a.Age == b.Age && a.LactationLength == b.LactationLength &&
         a.ReferenceDay == b.ReferenceDay && a.Mixed == b.Mixed && a.Male == b.Male && a.Adult == b.Adult &&
         a.Mated == b.Mated && a.Breeding == b.Breeding &&
         (!compareMilk || SameBits(a.AnnualMilk, b.AnnualMilk)) && SameBits(a.MilkFat, b.MilkFat) &&
         SameBits(a.MilkProtein, b.MilkProtein) && SameBits(a.WalkHorizontal, b.WalkHorizontal) &&
         SameBits(a.WalkVertical, b.WalkVertical) && SameBits(a.Liveweight, b.Liveweight) &&
         SameBits(a.MatureWeight, b.MatureWeight) && SameBits(a.FirstWeight, b.FirstWeight) &&
         SameBits(a.ReferenceWeight, b.ReferenceWeight) && SameBits(a.TerrainFactor, b.TerrainFactor) &&
         SameBits(a.BirthFigure, b.BirthFigure) && SameBits(a.BreedConstant, b.BreedConstant) &&
         SameBits(a.Wool, b.Wool) && SameBits(a.ConditionFactor, b.ConditionFactor) &&
         SameBits(a.MilkScale, b.MilkScale) && SameBits(a.DamCondition, b.DamCondition) &&
         SameBits(a.LactationFactor, b.LactationFactor) &&
         SameMonths(a.PadFraction, b.PadFraction) && SameMonths(a.Gain, b.Gain) &&
         SameMonths(a.LactationCurve, b.LactationCurve);
}

// Months 1..12 of every table: what a class call writes.
void CopyClassMonths(const AnimalClassMonths& from, AnimalClassMonths& to) {
  for (int m = 1; m <= 12; ++m) {
    to.ME(m) = from.ME(m);
    to.LactationShare(m) = from.LactationShare(m);
    to.YoungAtFootME(m) = from.YoungAtFootME(m);
    to.YoungMilkME(m) = from.YoungMilkME(m);
    to.Basal(m) = from.Basal(m);
    to.GrazingActivity(m) = from.GrazingActivity(m);
    to.GrazingWalk(m) = from.GrazingWalk(m);
    to.TerrainMovement(m) = from.TerrainMovement(m);
    to.Growth(m) = from.Growth(m);
    to.Lactation(m) = from.Lactation(m);
    to.Wool(m) = from.Wool(m);
    to.Pregnancy(m) = from.Pregnancy(m);
    to.PregnancyDays(m) = from.PregnancyDays(m);
    to.Liveweight(m) = from.Liveweight(m);
  }
}

struct ClassMonthsMemo {
  static constexpr int kEntries = 16;
  std::array<AnimalClassInput, kEntries> Input{};
  std::array<AnimalClassMonths, kEntries> Months{};
  int Count = 0, Next = 0;
  // The day sums of the last few classes apart from their milk and diet, read where they are kept.
  static constexpr int kDayEntries = 8;
  std::array<AnimalClassInput, kDayEntries> DayInput{};
  std::array<ClassDaySums, kDayEntries> DaySums{};
  int DayCount = 0, DayNext = 0;
  ClassDaySums Scratch{};  // the days of a class whose days are not kept
};
ClassMonthsMemo& Memo() {
  static ClassMonthsMemo memo;
  return memo;
}

}  // namespace

void CalcAnimalClassMonths(const AnimalClassInput& in, AnimalClassMonths& out) {
  const int32_t type = in.Type;
  if (type < 1 || type > 6) return;
  ClassMonthsMemo& memo = Memo();
  const bool compareMilk = ReadsAnnualMilk(type);
  for (int i = 0; i < memo.Count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (SameClassInput(memo.Input[k], in, compareMilk)) {
      CopyClassMonths(memo.Months[k], out);
      return;
    }
  }
  // A herd of another size milks another amount per cow, and a parcel of other pasture feeds another
  // diet; where nothing else differs, the days are summed already.
  const bool keepsDays = !DaysReadMilkOrDiet(type);
  ClassDaySums* days = nullptr;
  if (keepsDays)
    for (int i = 0; i < memo.DayCount; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (SameClassInput(memo.DayInput[k], in, false, false)) {
        days = &memo.DaySums[k];
        break;
      }
    }
  // Otherwise they are summed straight into the slot they will be kept in, whose class is given up.
  const bool newDays = days == nullptr;
  const auto daySlot = static_cast<std::size_t>(memo.DayNext);
  if (newDays) {
    days = keepsDays ? &memo.DaySums[daySlot] : &memo.Scratch;
    if (keepsDays) memo.DayInput[daySlot].Type = 0;
    for (ClassMonthDaySums& d : *days) d.Known = false;
  }
  // The figures are worked out in the slot they will be kept in, whose class is given up.
  const auto k = static_cast<std::size_t>(memo.Next);
  memo.Input[k].Type = 0;
  AnimalClassMonths& fresh = memo.Months[k];
  bool raised = false;
  {
    FloatErrorScope flags;
    StepAnimalClassMonths(in, fresh, *days);
    raised = FloatErrorScope::Raised();
  }
  CopyClassMonths(fresh, out);
  // Only a computation that raised no floating-point error is kept: repeating it raises it again.
  if (raised) return;
  memo.Input[k] = in;
  memo.Count = std::max(memo.Count, memo.Next + 1);
  memo.Next = (memo.Next + 1) % ClassMonthsMemo::kEntries;
  if (!newDays || !keepsDays) return;
  memo.DayInput[daySlot] = in;
  for (ClassMonthDaySums& d : *days) d.Known = true;
  memo.DayCount = std::max(memo.DayCount, memo.DayNext + 1);
  memo.DayNext = (memo.DayNext + 1) % ClassMonthsMemo::kDayEntries;
}

}  // namespace tarvo::farm
