/*
 * Runs a parcel through the farm model as dairy, sheep and beef, hill sheep and beef, and deer,
 * and turns the losses per ha into loads. StockingRates settles the animals per ha first;
 * CallFarmModel then makes each call and reports acceptance, and Load scales accepted results by
 * area, share and load factor. The calls share one message buffer, so a refusal's text has to be
 * logged before the next call. tarvoFrv must point to a loaded entry, as it is called straight
 * away.
 */
#include "catchment/farm_scenarios.h"

#include <algorithm>

namespace tarvo::catchment {
namespace {

// Items of the record read here.
constexpr int kParcelIdItem = 1;
constexpr int kDairyAreaItem = 14, kDeerAreaItem = 15, kSheepBeefAreaItem = 16, kHillAreaItem = 17;
constexpr int kDairyPercentItem = 52, kSheepPercentItem = 53, kBeefPercentItem = 54, kDeerPercentItem = 55;
constexpr int kDairyNShare = 56, kDairyPShare = 57;
constexpr int kSheepBeefNShare = 60, kSheepBeefPShare = 61;
constexpr int kHillNShare = 64, kHillPShare = 65;
constexpr int kDeerNShare = 72, kDeerPShare = 73;
constexpr int kHillSheepRateItem = 83, kHillBeefRateItem = 84, kDeerRateItem = 85;
constexpr int kLoadFactorItem = 86;

constexpr double kDairyRateMin = 1, kDairyRateMax = 4;    // cows per ha
constexpr double kDeerRateMin = 0.11, kDeerRateMax = 15;  // deer per ha
constexpr double kSquareMetresPerHa = 10000;
constexpr double kPercent = 100;

struct CallResult {
  bool ok = false;
  double n = 0, p = 0;
};

// Animals a call does not name stay at 0, so the dairy scenario runs without sheep, beef or deer.
struct Stocking {
  double dairy = 0, sheep = 0, beef = 0, deer = 0;
};

CallResult CallFarmModel(TarvoFrvFunction tarvoFrv, FarmScenario scenario, const ParcelValues& parcel,
                         const Stocking& s, unsigned char* message) {
  CallResult r;
  int32_t rc = tarvoFrv(static_cast<int32_t>(scenario), parcel.Region, parcel.SoilOrder, parcel.Topography,
                        parcel.Rainfall, parcel.SoilDepthClass, s.dairy, s.sheep, s.beef, s.deer, 0.0, 0.0, 0,
                        0, &r.n, &r.p, message);
  // The lowest bit alone decides: 1 and 3 count as accepted, 0 and 2 as refused.
  r.ok = (rc & 1) != 0;
  if (!r.ok) r.n = r.p = 0;  // a refusal counts as no loss, whatever the cells hold
  return r;
}

// Loss per ha x area in ha x share in percent x load factor, in double, stored single.
float Load(double perHa, const CatchmentInputRecord& rec, int areaItem, int shareItem) {
  // 30 per ha on 50000 square metres gives 150; a share of 40 percent makes 60, and a load factor
  // of 0.5 makes 30.
  return static_cast<float>(perHa * rec.R(areaItem) / kSquareMetresPerHa * rec.R(shareItem) / kPercent *
                            rec.R(kLoadFactorItem));
}

// Writes two lines with the same label, n first and then p; their order is what tells them apart.
void LogResults(DriverLog& log, const char* label, const ParcelValues& parcel,
                const CatchmentInputRecord& rec, const CallResult& r) {
  log.Write(LogLine().Text(label).Int(parcel.Region).Int(rec.I(kParcelIdItem)).Real(r.n));
  log.Write(LogLine().Text(label).Int(parcel.Region).Int(rec.I(kParcelIdItem)).Real(r.p));
}

}  // namespace

std::string MessageText(const unsigned char* buffer) {
  // The first byte holds the length and the text follows it, so the buffer must hold buffer[0] + 1
  // bytes, 256 at most.
  return std::string(reinterpret_cast<const char*>(buffer) + 1, buffer[0]);
}

ScenarioRates StockingRates(const CatchmentInputRecord& rec, const ParcelValues& parcel) {
  auto table = [&](StockKind kind) { return SlopeStockingRate(parcel.RegionGroup, kind, parcel.SlopeClass); };
  // The dairy clamp works on the finished rate: 50 percent of a table rate of 1.5 is 0.75, which
  // goes to the model as 1.
  ScenarioRates r;
  // Products are formed in single precision, like the items and the table, then widened.
  r.Dairy = std::clamp(static_cast<double>(rec.R(kDairyPercentItem) * table(StockKind::Dairy) / 100.0f),
                       kDairyRateMin, kDairyRateMax);
  r.Sheep = static_cast<double>(rec.R(kSheepPercentItem) * table(StockKind::Sheep) / 100.0f);
  r.Beef = static_cast<double>(rec.R(kBeefPercentItem) * table(StockKind::Beef) / 100.0f);
  r.HillSheep = r.Sheep;
  r.HillBeef = r.Beef;
  // One positive rate replaces both: with item 83 at 10 and item 84 at 0, hill beef becomes 0 and
  // not the table's rate.
  if (rec.R(kHillSheepRateItem) > 0 || rec.R(kHillBeefRateItem) > 0) {
    r.HillSheep = static_cast<double>(rec.R(kSheepPercentItem) * rec.R(kHillSheepRateItem) / 100.0f);
    r.HillBeef = static_cast<double>(rec.R(kBeefPercentItem) * rec.R(kHillBeefRateItem) / 100.0f);
  }
  // Deer fall back on the table when item 85 is 0 or negative; a deer percentage of 0 still runs
  // as 0.11 per ha.
  float deerRate = rec.R(kDeerRateItem) > 0 ? rec.R(kDeerRateItem) : table(StockKind::Deer);
  r.Deer = std::clamp(static_cast<double>(rec.R(kDeerPercentItem) * deerRate / 100.0f), kDeerRateMin,
                      kDeerRateMax);
  return r;
}

FarmLoads RunFarmScenarios(const CatchmentInputRecord& rec, const ParcelValues& parcel,
                           TarvoFrvFunction tarvoFrv, unsigned char* message, DriverLog& log) {
  namespace t = logtext;
  FarmLoads loads;
  const ScenarioRates rates = StockingRates(rec, parcel);
  auto logMessage = [&] { log.Line(MessageText(message)); };

  // Dairy.
  CallResult dairy = CallFarmModel(tarvoFrv, FarmScenario::Dairy, parcel, {.dairy = rates.Dairy}, message);
  if (dairy.ok) {
    loads.DairyN = Load(dairy.n, rec, kDairyAreaItem, kDairyNShare);
    loads.DairyP = Load(dairy.p, rec, kDairyAreaItem, kDairyPShare);
    LogResults(log, t::kDairy, parcel, rec, dairy);
  } else {
    ++loads.Refused;
    log.Write(LogLine().Text(t::kError).Int(1).Real(rates.Dairy));
    logMessage();
  }

  // Sheep and beef, then hill sheep and beef: a refusal is retried once with fixed stocking.
  struct Drystock {
    FarmScenario scenario;
    double sheep, beef;
    int areaItem, nShare, pShare;
    const char* label;
    float *n, *p;
  };
  const Drystock drystock[] = {
      {FarmScenario::SheepBeef, rates.Sheep, rates.Beef, kSheepBeefAreaItem, kSheepBeefNShare,
       kSheepBeefPShare, t::kSheepBeef, &loads.SheepBeefN, &loads.SheepBeefP},
      {FarmScenario::HillSheepBeef, rates.HillSheep, rates.HillBeef, kHillAreaItem, kHillNShare, kHillPShare,
       t::kHill, &loads.HillN, &loads.HillP},
  };
  for (const auto& d : drystock) {
    CallResult r = CallFarmModel(tarvoFrv, d.scenario, parcel, {.sheep = d.sheep, .beef = d.beef}, message);
    if (r.ok) {
      LogResults(log, d.label, parcel, rec, r);
    } else {
      // Comes before the retry because that call is given the same buffer.
      logMessage();
      if (d.scenario == FarmScenario::SheepBeef)
        log.Write(
            LogLine().Text(t::kRecalculating).Int(2).Real(d.sheep).Real(d.beef).Text(t::kRecalculatingTail));
      else
        log.Write(
            LogLine().Text(t::kHillError).Int(3).Real(d.sheep).Real(d.beef).Text(t::kHillRecalculatingTail));
      r = CallFarmModel(tarvoFrv, d.scenario, parcel, {.sheep = kRetrySheep, .beef = kRetryBeef}, message);
      log.Line(r.ok ? t::kRecalculateOk : t::kGivingUp);
      // Counted once per scenario, after both attempts have failed; a retry that succeeds leaves
      // Refused unchanged.
      if (!r.ok) ++loads.Refused;
    }
    // Reached by a first acceptance and by a good retry alike; after a retry the loads rest on the
    // fixed stocking, not on the parcel's rates.
    if (r.ok) {
      *d.n = Load(r.n, rec, d.areaItem, d.nShare);
      *d.p = Load(r.p, rec, d.areaItem, d.pShare);
    }
  }

  // Deer: its result lines are written whether or not the farm model took the scenario.
  CallResult deer = CallFarmModel(tarvoFrv, FarmScenario::Deer, parcel, {.deer = rates.Deer}, message);
  if (deer.ok) {
    loads.DeerN = Load(deer.n, rec, kDeerAreaItem, kDeerNShare);
    loads.DeerP = Load(deer.p, rec, kDeerAreaItem, kDeerPShare);
  } else {
    ++loads.Refused;
    log.Write(LogLine().Text(t::kError).Int(5).Real(rates.Deer));
    logMessage();
  }
  // After a refusal both values are 0, as CallFarmModel clears them.
  LogResults(log, t::kDeer, parcel, rec, deer);

  // Sums in the order the scenarios ran, in single precision.
  loads.FarmLoadN = loads.DairyN;
  // Single-precision addition depends on order, so regrouping these sums can change the last
  // digits.
  loads.FarmLoadP = loads.DairyP;
  loads.FarmLoadN += loads.SheepBeefN;
  loads.FarmLoadP += loads.SheepBeefP;
  loads.FarmLoadN += loads.HillN;
  loads.FarmLoadP += loads.HillP;
  loads.FarmLoadN += loads.DeerN;
  loads.FarmLoadP += loads.DeerP;
  return loads;
}

}  // namespace tarvo::catchment
