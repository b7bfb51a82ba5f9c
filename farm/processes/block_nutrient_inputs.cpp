/*
 * Converts entered fertiliser, lime and other inputs to amounts per hectare, splits grazing
 * between animal types and caps plant N uptake. Fertiliser records pass through a common result of
 * nutrients, chemical forms and product masses, so that the three kinds of monthly entry can
 * simply be added. Acidity is derived from the forms, which is why it is worked out after they are
 * filled. The animal share functions read the global ModelWorkingArrays, so its block, stock unit
 * and ME figures must be in place before they are called. They fall back on each other, from
 * monthly ME or rotation areas to stock units, and finally to sheep alone.
 */
#include "farm/processes/block_nutrient_inputs.h"

#include <algorithm>
#include <cmath>

#include "farm/data/float_compare.h"
#include "farm/science/kept_math.h"

namespace tarvo::farm {

namespace {

// Nutrient slots are 1-based with slot 0 unused. The local tables of percentages and entered
// amounts below are laid out in this same order, so a changed number here means reordering them
// too.
constexpr int kN = 1, kP = 2, kK = 3, kS = 4, kCa = 5, kMg = 6, kNa = 7, kH = 8;
// Animal type slots, matching the third and fourth places of the eight-entry percentage lists
// further down.
constexpr int kSheep = 3, kBeef = 4;

// Fertiliser product contents (fraction of the product mass).
constexpr double kUreaN = 0.46, kSuperP = 0.093, kDapP = 0.201, kRockP = 0.127, kPotashK = 0.5, kSerpMg = 0.2,
                 kOxideMg = 0.52, kDolomiteMg = 0.09, kOtherMg = 0.15, kSaltNa = 0.39, kOtherNP = 0.25,
                 kGypsumS = 0.18;
// Acidity of P in DAP and rock phosphate, and of elemental S.
constexpr double kDapAcidity = -0.032, kRockAcidity = -0.064, kElementalSAcidity = 0.063;
constexpr double kKgPerTonne = 1000;

// Imported fertiliser totals: winter N in June, the rest in dressings of about 35 kg N in this order.
constexpr int kJune = 6, kOctober = 10;
constexpr double kDressingN = 35;
constexpr int kMaxDressings = 6;
// The first k months are used for k dressings. June is absent, so a dressing cannot overwrite the
// winter share stored there.
constexpr int kDressingMonths[kMaxDressings] = {9, 10, 11, 4, 8, 3};

// Lime.
constexpr double kCapitalLimeFrom = 500, kRateFactorFrom = 2500, kRateFactorTo = 7500,
                 kRateFactorSpan = 10000, kRateFactorMin = 0.5;
constexpr double kLimeCaAcidity = 20, kLimeMgAcidity = 14.2857;

// Other inputs.
constexpr double kFactoryNPerLitre = 0.0014, kFactoryKPerLitre = 0.0015, kLitresPerMm = 10000;
constexpr double kFactoryRateScale = 5.6 / 100;

// N uptake limit.
constexpr double kUptakeCap = 0.8;

double Percent(double amount, double percent) { return amount * percent / 100; }

// Form slots are P 2 for DAP, P 3 for rock phosphate and S 2 for elemental S. Positive values
// acidify; lime enters with the opposite sign.
double AcidityOf(const FertiliserForms& f) {
  return kDapAcidity * f.P[2] + kRockAcidity * f.P[3] + kElementalSAcidity * f.S[2];
}

// Units of a fertiliser or its item: 3 kg/ha, 2 kg for the block, 1 tonnes for the block.
double ItemFactor(int units, double area) {
  // Kilograms per hectare need no area, so they still convert when the area is zero. Two tonnes on
  // 4 ha give 2 * 1000 / 4 = 500 kg/ha. An unknown unit gives 0, which the caller treats as
  // nothing to apply.
  if (units == 3) return 1;
  if (!IsPositive(area)) return 0;
  if (units == 2) return 1 / area;
  if (units == 1) return kKgPerTonne / area;
  return 0;
}

// N type 1 alone is not enough: a blend that also carries another nutrient counts as other
// product, not as urea.
template <class Item>
bool IsUreaItem(const Item& item) {
  return item.FertNtype == 1 && IsZero(item.FertP) && IsZero(item.FertK) && IsZero(item.FertS) &&
         IsZero(item.FertCa) && IsZero(item.FertMg) && IsZero(item.FertNa);
}

// Takes the applied mass and contents in percent, so 200 kg/ha at 46 % N gives 92 kg. The acidity
// slot stays 0 because it depends on forms, not on contents.
template <class Item>
NutrientValues ItemNutrients(const Item& item, double a) {
  NutrientValues v{};
  const double pct[] = {0,          item.FertN,  item.FertP,  item.FertK,
                        item.FertS, item.FertCa, item.FertMg, item.FertNa};
  for (int k = kN; k <= kNa; ++k) v[k] = Percent(a, pct[k]);
  return v;
}

// An amount whose form has no slot is left out: it cannot be placed.
bool IsForm(int form, int count) { return form >= 1 && form <= count; }

void AddToNutrients(NutrientValues& total, const NutrientValues& v) {
  for (int k = 1; k <= NutrientCount; ++k) total[k] += v[k];
}

void Add(FertiliserInput& total, const FertiliserInput& part) {
  AddToNutrients(total.Nutrients, part.Nutrients);
  for (int i = 1; i <= NFormCount; ++i) total.Forms.N[i] += part.Forms.N[i];
  for (int i = 1; i <= PFormCount; ++i) total.Forms.P[i] += part.Forms.P[i];
  for (int i = 1; i <= SFormCount; ++i) total.Forms.S[i] += part.Forms.S[i];
  for (int i = 1; i <= MgFormCount; ++i) total.Forms.Mg[i] += part.Forms.Mg[i];
  total.ProductMass += part.ProductMass;
  total.UreaMass += part.UreaMass;
}

// Moves a 0-based list into 1-based slots. The shares are not rescaled: percentages adding up to
// 90 give shares adding up to 0.9.
void SetAnimalSharesFromPercent(AnimalShares& shares, const int32_t (&percent)[8]) {
  for (int t = 1; t <= kAnimalTypes; ++t) shares[t] = percent[t - 1] / 100.0;
}

}  // namespace

// Takes the amounts as entered, without an area, and places all N in form 1. Urea mass is worked
// back from N: 46 kg N means 100 kg urea.
FertiliserInput CalcSolubleFertNutrients(const TSolubleFertV6& f) {
  FertiliserInput r;
  r.Nutrients = {
      0, double(f.N), double(f.P), double(f.K), double(f.S), double(f.Ca), double(f.Mg), double(f.Na), 0};
  r.Forms.N[1] = f.N;
  r.UreaMass = f.N / kUreaN;
  // Mass is inferred from P, K, Mg and Na; S and Ca add nutrients but no mass of their own.
  r.ProductMass = f.P / kSuperP + f.K / kPotashK + f.Mg / kSerpMg + f.Na / kSaltNa;
  return r;
}

FertiliserInput CalcFertFormNutrients(const TFertFormV6& f) {
  FertiliserInput r;
  const double p = f.PSuper + f.PDAP + f.Prock + f.Pother;
  r.Nutrients[kN] = f.Nurea + f.NDAP + f.NotherNH4 + f.NNO3;
  r.Nutrients[kP] = p;
  r.Nutrients[kK] = f.K;
  r.Nutrients[kS] = f.Ssulphate + f.Selemental;
  r.Nutrients[kCa] = f.Ca;
  r.Nutrients[kMg] = f.MgSerp + f.MgOxide + f.MgOther;  // dolomite Mg is counted with the lime
  r.Nutrients[kNa] = f.Na;
  // Uses the same three acidity terms as AcidityOf, read straight from the entered forms.
  r.Nutrients[kH] = kDapAcidity * f.PDAP + kRockAcidity * f.Prock + kElementalSAcidity * f.Selemental;
  r.Forms.N = {0, double(f.Nurea), double(f.NDAP), double(f.NotherNH4), double(f.NNO3), double(f.NNO3)};
  r.Forms.P = {0, double(f.PSuper), double(f.PDAP), double(f.Prock), double(f.Pother)};
  r.Forms.S = {0, double(f.Ssulphate), double(f.Selemental)};
  r.Forms.Mg = {0, double(f.MgSerp), double(f.MgOxide), double(f.MgDolomite), double(f.MgOther)};
  r.UreaMass = f.Nurea / kUreaN;
  r.ProductMass = f.PSuper / kSuperP + f.PDAP / kDapP + f.Prock / kRockP + f.Selemental + f.MgSerp / kSerpMg +
                  f.MgOxide / kOxideMg + f.MgDolomite / kDolomiteMg + f.MgOther / kOtherMg + f.K / kPotashK +
                  f.Na / kSaltNa + (f.Pother + f.NotherNH4 + 2.0 * f.NNO3) / kOtherNP;
  // Sulphate S adds gypsum mass only when no P was entered: 9 kg S alone adds 50 kg. With P
  // present the phosphate products stand for the mass.
  if (p == 0) r.ProductMass += f.Ssulphate / kGypsumS;
  return r;
}

// Sums the child items of one fertiliser record. Product mass is counted before the form checks,
// so an item whose N or P form has no slot still adds mass while that nutrient is left out.
FertiliserInput CalcFertItemNutrients(TFertV6& fert, double area) {
  FertiliserInput r;
  const double fertFactor = ItemFactor(fert.Units, area);
  const int n = ChildCountOfClass<TFertItemV6>(&fert);
  for (int i = 0; i < n; ++i) {
    const TFertItemV6& item = *ChildOfClass<TFertItemV6>(&fert, i);
    // An item's own unit wins; without one it inherits the unit of the fertiliser it belongs to.
    const double factor = item.Units > 0 ? ItemFactor(item.Units, area) : fertFactor;
    if (item.Amount == 0 || !(factor > 0)) continue;
    const double a = factor * item.Amount;
    (IsUreaItem(item) ? r.UreaMass : r.ProductMass) += a;
    const NutrientValues v = ItemNutrients(item, a);
    if (v[kN] > 0) {
      // N type 5 is shared equally between forms 3 and 4, so 20 kg becomes 10 and 10. It must be
      // tested before the general form check, which would put everything in one slot.
      if (item.FertNtype == 5) {
        r.Forms.N[3] += v[kN] / 2;
        r.Forms.N[4] += v[kN] / 2;
        r.Nutrients[kN] += v[kN];
      } else if (IsForm(item.FertNtype, NFormCount)) {
        r.Forms.N[item.FertNtype] += v[kN];
        r.Nutrients[kN] += v[kN];
      }
    }
    if (v[kP] > 0 && IsForm(item.FertPtype, PFormCount)) {
      r.Forms.P[item.FertPtype] += v[kP];
      r.Nutrients[kP] += v[kP];
    }
    if (v[kS] > 0) {
      // FertElemS is the percentage of the S that is elemental: 40 kg S at 25 gives 30 kg in form
      // 1 and 10 kg in form 2.
      r.Forms.S[1] += v[kS] * (1 - item.FertElemS / 100.0);
      r.Forms.S[2] += v[kS] * item.FertElemS / 100.0;
      r.Nutrients[kS] += v[kS];
    }
    if (v[kMg] > 0) {
      // Mg without a type is taken as form 1 instead of being dropped.
      const int form = item.FertMgtype == 0 ? 1 : item.FertMgtype;
      if (IsForm(form, MgFormCount)) {
        r.Forms.Mg[form] += v[kMg];
        r.Nutrients[kMg] += v[kMg];
      }
    }
    for (int k : {kK, kCa, kNa})
      if (v[k] > 0) r.Nutrients[k] += v[k];
  }
  // Must follow the loop, since it reads the form totals of all items.
  r.Nutrients[kH] = AcidityOf(r.Forms);
  return r;
}

// Replaces whatever total held. Only the item list needs the area; the other two entries are added
// as they stand.
void SumBlockNutrientInputs(TMonthFertInputV6& month, FertiliserInput& total, double area) {
  total = FertiliserInput{};
  Add(total, CalcSolubleFertNutrients(*month.GetSolubleFert()));
  Add(total, CalcFertFormNutrients(*month.GetFertForm()));
  Add(total, CalcFertItemNutrients(*month.GetFert(), area));
}

// Builds the annual picture of a block's fertiliser list. Entered items keep their own month,
// while imported items are first totalled by form and then spread over the year by fixed rules.
void CalcBlockFertiliserItems(TFertListV6& list, double area, BlockFertiliserList& out) {
  out = BlockFertiliserList{};
  // Must come after the reset, so that a block without area returns an empty result, and before
  // the divisions by area.
  if (!IsPositive(area)) return;
  const bool imported = list.ImportData;
  std::array<double, NFormCount + 1> nTotals{};
  std::array<double, PFormCount + 1> pTotals{};
  const int n = ChildCountOfClass<TFertListItemV6>(&list);
  for (int i = 0; i < n; ++i) {
    const TFertListItemV6& item = *ChildOfClass<TFertListItemV6>(&list, i);
    if (item.Amount == 0) continue;
    // Units 2 is kilograms for the block and 3 is kilograms per hectare; any other value is read
    // as tonnes for the block.
    const double factor = item.Units == 2 ? 1 / area : item.Units == 3 ? 1.0 : kKgPerTonne / area;
    const double a = item.Amount * factor;
    const bool urea = IsUreaItem(item);
    (urea ? out.UreaProduct : out.OtherProduct) += a;
    const int m = item.Month;
    const bool inYear = m >= 1 && m <= MonthsPerYear;
    // Imported months are not marked here, because they are known only after the spreading below.
    if (!imported && inYear) (urea ? out.UreaMonths : out.OtherMonths)[m] = true;
    const NutrientValues v = ItemNutrients(item, a);
    // N and P go to their form in the item's month, or to the annual form totals of imported data.
    auto placeN = [&](int form, double amount) {
      // Imported amounts gather per form whatever month the item names. For entered data a month
      // outside 1..12 is not placed, though the caller still adds the amount to the annual
      // nutrient total.
      if (imported)
        nTotals[form] += amount;
      else if (inYear)
        out.NFormMonths[form][m] += amount;
    };
    if (v[kN] > 0) {
      if (item.FertNtype == 5) {
        placeN(3, v[kN] / 2);
        placeN(4, v[kN] / 2);
        out.Nutrients[kN] += v[kN];
      } else if (IsForm(item.FertNtype, NFormCount)) {
        placeN(item.FertNtype, v[kN]);
        out.Nutrients[kN] += v[kN];
      }
    }
    if (v[kP] > 0 && IsForm(item.FertPtype, PFormCount)) {
      if (imported)
        pTotals[item.FertPtype] += v[kP];
      else if (inYear)
        out.PFormMonths[item.FertPtype][m] += v[kP];
      out.Nutrients[kP] += v[kP];
    }
    if (v[kS] > 0) {
      out.SForms[1] += v[kS] * (1 - item.FertElemS / 100.0);
      out.SForms[2] += v[kS] * item.FertElemS / 100.0;
      out.Nutrients[kS] += v[kS];
    }
    if (v[kMg] > 0 && IsForm(item.FertMgtype, MgFormCount)) {
      out.MgForms[item.FertMgtype] += v[kMg];
      out.Nutrients[kMg] += v[kMg];
    }
    for (int k : {kK, kCa, kNa})
      if (v[k] > 0) out.Nutrients[k] += v[k];
  }

  if (imported) {
    const double nTotal = out.Nutrients[kN], pTotal = out.Nutrients[kP];
    if (nTotal > 0) {
      // The winter fraction is the same for every N form, and is capped at 1 so that a winter
      // figure above the total cannot leave a negative rest.
      const double w = std::min(list.WinterN / nTotal, 1.0);
      for (int form = 1; form <= NFormCount; ++form) {
        out.NFormMonths[form][kJune] = w * nTotals[form];
        const double rest = (1 - w) * nTotals[form];
        if (!(rest > 0)) continue;
        // With 100 kg in a form and w = 0.2, June gets 20 and the remaining 80 / 35 rounds to 2,
        // giving 40 each in September and October. The lower bound of 1 keeps small amounts from
        // dividing by zero; above it, 300 kg is held to six dressings of 50.
        const int k = std::clamp(RoundToInt(rest / kDressingN), 1, kMaxDressings);
        for (int d = 0; d < k; ++d) out.NFormMonths[form][kDressingMonths[d]] = rest / k;
      }
    }
    if (pTotal > 0) {
      // P is not split into dressings: the high-risk fraction falls in June and the rest in
      // October.
      const double h = std::min(list.HighRiskP / pTotal, 1.0);
      for (int form = 1; form <= PFormCount; ++form) {
        out.PFormMonths[form][kJune] = h * pTotals[form];
        out.PFormMonths[form][kOctober] = (1 - h) * pTotals[form];
      }
    }
    if (nTotal > 0 || pTotal > 0) {
      // Derives the month marks from the spread amounts: N form 1 marks a urea month, any other N
      // form or any P form marks a month of other product.
      for (int m = 1; m <= MonthsPerYear; ++m) {
        out.UreaMonths[m] = out.NFormMonths[1][m] > 0;
        bool other = false;
        for (int form = 2; form <= NFormCount; ++form) other = other || out.NFormMonths[form][m] > 0;
        for (int form = 1; form <= PFormCount; ++form) other = other || out.PFormMonths[form][m] > 0;
        out.OtherMonths[m] = other;
      }
      out.OtherNutrients = out.Nutrients[kK] > 0 || out.Nutrients[kS] > 0 || out.Nutrients[kCa] > 0 ||
                           out.Nutrients[kMg] > 0 || out.Nutrients[kNa] > 0;
    }
  }

  // Runs after the spreading, because P acidity is read from the monthly amounts of forms 2 and 3
  // for both entered and imported data.
  double h = kElementalSAcidity * out.SForms[2];
  for (int m = 1; m <= MonthsPerYear; ++m)
    h += kDapAcidity * out.PFormMonths[2][m] + kRockAcidity * out.PFormMonths[3][m];
  out.Nutrients[kH] = h;
}

// The shares for years 0 and 1 add up to 1, and from the second year on nothing is left.
double LimeCapitalShare(int capitalYears) {
  if (capitalYears == 0) return 0.67;
  if (capitalYears == 1) return 0.33;
  return 0;
}

// Falls in a straight line from 1 at 2500 kg/ha to 0.5 at 7500; 5000 kg/ha gives 0.75. Both ends
// meet the constant parts without a jump.
double LimeRateFactor(double rate) {
  if (rate <= kRateFactorFrom) return 1;
  if (rate > kRateFactorTo) return kRateFactorMin;
  return 1 - (rate - kRateFactorFrom) / kRateFactorSpan;
}

// Fills applied with this year's nutrients and carried with the amount moved between years, where
// a negative value is a release from earlier lime. All outputs are zero when there is no rate or
// no area.
void CalcBlockLimeInputs(const TLimeV6& lime, double area, NutrientValues& applied, NutrientValues& carried,
                         double& rate) {
  applied.fill(0);
  carried.fill(0);
  rate = 0;
  if (!(lime.limerate > 0) || !IsPositive(area)) return;
  rate = lime.Units == 2   ? lime.limerate / area
         : lime.Units == 1 ? lime.limerate * kKgPerTonne / area
                           : lime.limerate;
  const int years = lime.LimeCapitalYears;
  // Lime counts as capital only above 500 kg/ha and when it does not dissolve within the year;
  // otherwise the share is 1.
  const double e = rate > kCapitalLimeFrom && !lime.DissolvesYear ? LimeCapitalShare(years) : 1.0;
  const double f = LimeRateFactor(rate), g = 1 - f;
  double thisYear = 0, carry = 0;
  if (!lime.DissolvesYear || years != 0) {
    if (years == 0) {
      thisYear = rate;
      // At 1000 kg/ha the share is 0.67 and the rate factor 1, so 330 kg is carried forward.
      carry = rate * (1 - e) + g * e * rate;
    } else if (years == 1) {
      // The following year gives back what was held: for the same 1000 kg/ha this is -330 kg, with
      // nothing newly applied.
      carry = -f * e * rate;
    }
  } else {
    thisYear = rate;
    carry = rate * g;
  }
  // The last entry is acidity, negative because lime neutralises. It is a percentage like the
  // others: 40 % Ca without Mg gives -2, or -20 for 1000 kg/ha.
  const double pct[] = {
      0,           lime.limeN,  lime.limeP,
      lime.limeK,  lime.limeS,  lime.limeCa,
      lime.limeMg, lime.limeNa, -(lime.limeCa / kLimeCaAcidity + lime.limeMg / kLimeMgAcidity)};
  for (int k = 1; k <= NutrientCount; ++k) {
    applied[k] = Percent(thisYear, pct[k]);
    carried[k] = Percent(carry, pct[k]);
  }
}

// Each input type derives its rate, nutrients, plant-available N and acidity in its own way. An
// unknown type returns the default result.
OtherInputNutrients CalcOtherInputNutrients(const TOtherFertV6& o, double area) {
  OtherInputNutrients r;
  // Amounts are entered for the block: without an area there is nothing per ha.
  if (!IsPositive(area)) return r;
  // The meaning depends on the type: percentages of dry matter for types 1 and 5, kilograms for
  // the block where enteredPerHa is used.
  const double entered[] = {0, o.N, o.P, o.K, o.S, o.Ca, o.Mg, o.Na};
  auto enteredPerHa = [&] {
    for (int k = kN; k <= kNa; ++k) r.Nutrients[k] = entered[k] / area;
  };
  switch (o.othertype) {
    case 1:
    case 5: {
      // Ten tonnes on 2 ha is 5000 kg/ha; at 20 % dry matter that leaves 1000 kg, and 2 % N then
      // gives 20 kg/ha.
      r.Rate = o.rate * kKgPerTonne / area;
      const double dm = o.DMcontent / 100.0 * r.Rate;
      for (int k = kN; k <= kNa; ++k) r.Nutrients[k] = Percent(dm, entered[k]);
      r.MaterialFactor = o.N;
      if (o.othertype == 5) r.AvailableN = Percent(r.Nutrients[kN], o.InorganicN);
      break;
    }
    case 2:
      if (!(o.source > 0)) {
        // Without a source the volume is worked back from the N: 14 kg N corresponds to 10000
        // litres, divided by the area.
        r.Rate = o.N / kFactoryNPerLitre / area;
        enteredPerHa();
      } else {
        r.Rate = o.rate * kFactoryRateScale;
        const double scale = o.rate * (o.units == 2 ? 0.001 : 0.01);
        const double effluent[] = {0,           o.Neffluent,  o.Peffluent,  o.Keffluent,
                                   o.Seffluent, o.Caeffluent, o.Mgeffluent, o.Naeffluent};
        for (int k = kN; k <= kNa; ++k) r.Nutrients[k] = scale * effluent[k];
      }
      r.MaterialFactor = 2.5;
      r.AvailableN = 0.8 * r.Nutrients[kN];
      break;
    case 3:
      r.Piggery = true;
      r.EffluentForm = o.EffForm;
      enteredPerHa();
      if (o.EffForm == 1 || o.EffForm == 2) {
        // Available N and acidity are fractions of the N and P per hectare, so enteredPerHa has to
        // run first. For 100 kg N, form 1 makes 68 kg available and form 2 makes 56.
        r.AvailableN = (o.EffForm == 1 ? 0.68 : 0.56) * r.Nutrients[kN];
        r.MaterialFactor = 2.5;
        r.Nutrients[kH] = -0.69 * r.Nutrients[kP];
      } else {
        r.MaterialFactor = 0.5;
        r.AvailableN = 0.12 * r.Nutrients[kN];
        r.Nutrients[kH] = -0.105 * r.Nutrients[kP];
      }
      break;
    case 4:
      r.ImportedDairy = true;
      r.EffluentForm = o.EffForm;
      enteredPerHa();
      r.MaterialFactor = 2.5;
      r.AvailableN = (o.EffForm == 1 ? 0.25 : 0.1) * r.Nutrients[kN];
      r.Nutrients[kH] = (o.EffForm == 1 ? -0.23 : -0.105) * r.Nutrients[kP];
      break;
    default:
      break;
  }
  return r;
}

// Returns millimetres of water and is 0 for any other input type. The source is tested before the
// area because an entered rate needs no area.
double CalcDairyFactoryWaterDepth(const TOtherFertV6& o, double area) {
  if (o.othertype != 2) return 0;
  // One millimetre over a hectare is 10000 litres, so a rate of 20000 gives 2 mm.
  if (o.source > 0) return o.rate / kLitresPerMm;
  if (!IsPositive(area)) return 0;
  // Averages two estimates of the same depth. Per hectare, 28 kg N and 30 kg K each imply 20000
  // litres, so the result is 2 mm.
  return (o.N / area / kFactoryNPerLitre / kLitresPerMm + o.K / area / kFactoryKPerLitre / kLitresPerMm) / 2;
}

// Chooses one of three sources: the block's own shares for fodder or month 0, the ME eaten in a
// month (or in the whole year for month -1), or the farm's stock units.
void GetFarmAnimalShares(int month, int blockNo, int kind, AnimalShares& shares, bool fodder) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  shares.fill(0);
  // Block shares are stored as percentages and are passed on without rescaling.
  if (fodder || month == 0) {
    for (int t = 1; t <= kAnimalTypes; ++t) shares[t] = w.BlockAnimalTypeShare(blockNo, t) / 100;
    return;
  }
  // Overwrites every slot, so it can also replace the zeros left by a failed ME pass. With no
  // stock units at all, sheep take the full share instead of dividing by zero.
  auto byStockUnits = [&] {
    double sum = 0;
    for (int t = 1; t <= kAnimalTypes; ++t) sum += w.AnimalTypeStockUnits(t);
    if (!IsPositive(sum)) {
      shares.fill(0);
      shares[kSheep] = 1;
      return;
    }
    for (int t = 1; t <= kAnimalTypes; ++t) shares[t] = w.AnimalTypeStockUnits(t) / sum;
  };
  // Kind 1 uses stock units whatever the month, as does a month that is neither -1 nor 1..12.
  if (kind == 1 || (month != -1 && (month < 1 || month > MonthsPerYear))) {
    byStockUnits();
    return;
  }
  double total = 0;
  for (int t = 1; t <= kAnimalTypes; ++t) {
    double me = 0;
    if (month == -1)
      for (int m = 1; m <= MonthsPerYear; ++m) me += w.AnimalMonthlyME(t, m);
    else
      me = w.AnimalMonthlyME(t, month);
    shares[t] = me;
    total += me;
  }
  if (!IsPositive(total)) {
    byStockUnits();
    return;
  }
  for (int t = 1; t <= kAnimalTypes; ++t) shares[t] /= total;
}

// Weights each rotation block's animal shares by its area. A 10 ha block all in sheep and a 30 ha
// block all in beef give 0.25 and 0.75.
void GetRotationAnimalShares(AnimalShares& shares) {
  const TModelWorkingArrays& w = ModelWorkingArrays;
  shares.fill(0);
  double sum = 0;
  const int blocks = std::clamp(w.ModelBlockCount, 0, kMaxBlocks);
  for (int b = 1; b <= blocks; ++b) {
    if (!w.BlockInFodderRotation(b)) continue;
    for (int t = 1; t <= kAnimalTypes; ++t) {
      const double x = w.ModelBlockAreas(b) * w.BlockAnimalTypeShare(b, t);
      shares[t] += x;
      sum += x;
    }
  }
  // With no rotation blocks that carry animals the farm's stock units set the shares.
  if (!IsPositive(sum)) {
    // Kind 1 leads straight to the stock units, so the month and block number passed here have no
    // effect.
    GetFarmAnimalShares(-1, 1, 1, shares, false);
    return;
  }
  for (int t = 1; t <= kAnimalTypes; ++t) shares[t] /= sum;
}

// Crop months 1..24 look at what grazes the crop in that month, and 0 looks at the rotation or at
// the animals before the crop. Shares left at zero mean that no grazing animal was found, so
// callers cannot assume a sum of 1.
void GetGrazingAnimalShares(TBlockV6& block, int blockNo, int cropMonth, int month, AnimalShares& shares) {
  shares.fill(0);
  if (cropMonth >= 1 && cropMonth <= 24) {
    if (cropMonth > ChildCountOfClass<TCropBlockMonthV6>(&block)) return;
    // Crop months count from 1 but children from 0; the count check above must come first.
    const TCropBlockMonthV6& c = *ChildOfClass<TCropBlockMonthV6>(&block, cropMonth - 1);
    if (c.FCAnimalType == 1 || c.FCAnimalType == 2) {
      shares[kBeef] = 1;
    } else if (c.FCAnimalType == 3) {
      shares[kSheep] = 1;
    } else if (c.Cropmanagement == 1 || c.Cropmanagement == 4) {
      if (c.DefolDestin == 5) return;
      if (c.FCStockRatio) {
        const bool fodder =
            blockNo >= 1 && blockNo <= kMaxBlocks && ModelWorkingArrays.ModelBlockTypes(blockNo) == 2;
        // Cropmanagement doubles as the kind: outside fodder blocks and month 0, management 1
        // gives stock unit shares, while 4 gives that month's ME shares.
        GetFarmAnimalShares(month, blockNo, c.Cropmanagement, shares, fodder);
      } else {
        const int32_t pct[8] = {c.FCSUdairy, c.FCSUdairyrep,   c.FCSUsheep,       c.FCSUbeef,
                                c.FCSUdeer,  c.FCSUDairyGoats, c.FCSUOutdoorPigs, c.FCSUother};
        SetAnimalSharesFromPercent(shares, pct);
      }
    }
    return;
  }
  if (cropMonth != 0) return;
  if (block.BlockType == 2) {
    GetRotationAnimalShares(shares);
    return;
  }
  // Only these earlier crops can have carried animals; any other leaves the shares at zero.
  if (block.PreCrop != 1 && block.PreCrop != 5 && block.PreCrop != 6) return;
  if (block.PriorFarmRatio) {
    // Month -1 with kind 0 asks for shares by ME over the whole year.
    GetFarmAnimalShares(-1, blockNo, 0, shares, false);
  } else if (block.PriorAnimalSource == 1) {
    const int32_t pct[8] = {block.PriorSUdairy,       block.PriorSUdairyrep, block.PriorSUsheep,
                            block.PriorSUbeef,        block.PriorSUdeer,     block.PriorSUDairyGoats,
                            block.PriorSUOutdoorPigs, block.PriorSUother};
    SetAnimalSharesFromPercent(shares, pct);
  } else if (block.PriorAnimalType == 1 || block.PriorAnimalType == 2) {
    shares[kBeef] = 1;
  } else if (block.PriorAnimalType == 3) {
    shares[kSheep] = 1;
  }
}

// Multiplies a base uptake from the N dressings by factors for y, f, crop stage z, temperature t
// and water, then caps the product by the N supplied.
double CalcPlantNUptakeLimit(bool flag, double n1, double n2, double n3, double n4, double n5, double t,
                             double y, double wa, double wb, double z, double f) {
  const double s = n1 + n2 + n3 + n4 + n5;
  if (!IsPositive(s)) return 0;
  // A block's dressings and its months' temperatures are the same pass after pass.
  static KeptPow<32> formsPow;
  static KeptExp<4> cropExp;
  static KeptExp<32> temperatureExp;
  const double u =
      flag ? 0.005 * s : formsPow(std::max(0.0, 0.1117 * n1 + 0.0598 * n2 + 0.0186 * n3 + 0.0181 * n4), 1.548);
  // At z = 0 this is 1 and the stage factor (v + 1.187) / 2.187 is 1; as z grows the factor falls
  // towards about 0.54.
  const double v = cropExp(-0.432 * z);
  // At t = 6.23 this is exactly 1, which makes b zero. Colder months would turn b negative, hence
  // the floor at 0.
  const double w = temperatureExp(-0.282 * (t - 6.23));
  const double b = std::max((1 - w) * 0.991, 0.0);
  // No demand means no water shortage.
  const double water = wa > wb || !IsPositive(wb) ? 1.0 : 1 + 0.153 * (1 - wa / wb);
  // The y factor is 1 at 65.9, and the f factor runs from 1 at f = 0 down to 0.6 at f = 1.
  const double limit =
      ((y / 100 - 0.659) * 0.993 + 1) * ((1 - f) * 0.4 + 0.6) * ((v + 1.187) / 2.187) * u * b * water;
  // Uptake cannot exceed 80 % of the N applied: 100 kg in total allows at most 80.
  return std::min(limit, kUptakeCap * s);
}

}  // namespace tarvo::farm
