#include "farm/system/removed_supplement_rows.h"

#include <array>

#include "farm/data/float_compare.h"
#include "farm/data/product_tables.h"
#include "farm/science/soil_nutrients.h"

namespace tarvo::farm {

namespace {

constexpr int kHay = 1;
constexpr int kSuppTypes = 4;  // hay, balage, silage, direct feeding

// Supplement concentration over pasture concentration: [SuppType 1..4][nutrient 1..8].
constexpr std::array<std::array<double, 9>, kSuppTypes + 1> kSupplementPastureFactor{{
    {},
    {0, 0.46, 0.78, 0.6, 1.25, 0.77, 0.66, 0.83, 1.0},   // hay
    {0, 0.46, 0.65, 0.67, 0.85, 0.73, 0.56, 0.77, 1.0},  // balage
    {0, 0.68, 0.65, 0.67, 0.85, 0.76, 0.6, 0.77, 1.0},   // silage
    {0, 0.68, 0.65, 0.67, 0.85, 0.76, 0.6, 0.77, 1.0},   // direct feeding
}};

// Built-in lucerne records: category and item of the supplement feed table.
constexpr int kLucerneHayCategory = 1, kLucerneHayItem = 5;
constexpr int kLucerneSilageCategory = 2, kLucerneSilageItem = 8;

// Chloride (%) assumed in the ionic balance: higher on blocks given more than 10 kg K/ha.
constexpr double kHighKInput = 10.0;
constexpr double kClHighK = 1.1;
constexpr double kClLowK = 0.5;

void SetIonicBalance(double K, PerNutrient& Row) {
  const double cl = CompareFloat(K, kHighKInput) > 0 ? kClHighK : kClLowK;
  Row(8) = IonicBalance(cl, Row(7), Row(6), Row(5), Row(4), Row(3), Row(2)) / 1000.0 * 100.0;
}

}  // namespace

double GetSupplementTypeNutrient(int SuppType, int Nutrient, double X) {
  if (Nutrient < 1 || Nutrient > kNutrients) return X;
  const int type = SuppType >= 1 && SuppType <= kSuppTypes ? SuppType : kHay;
  return X * kSupplementPastureFactor[type][Nutrient];
}

void GetSupplementNutrientRow(int SuppType, double K, PerNutrient& Row) {
  const TSupplement_rec& rec = SuppType == kHay
                                   ? SupplementFeedTable[kLucerneHayCategory][kLucerneHayItem]
                                   : SupplementFeedTable[kLucerneSilageCategory][kLucerneSilageItem];
  Row(1) = rec.N;
  Row(2) = rec.P;
  Row(3) = rec.K;
  Row(4) = rec.S;
  Row(5) = rec.Ca;
  Row(6) = rec.Mg;
  Row(7) = rec.Na;
  SetIonicBalance(K, Row);
}

void GetSupplementNutrientRowByType(int SuppType, const PerNutrient& Pasture, double K, PerNutrient& Row) {
  for (int n = 1; n <= 7; ++n) Row(n) = GetSupplementTypeNutrient(SuppType, n, Pasture(n));
  SetIonicBalance(K, Row);
}

}  // namespace tarvo::farm
