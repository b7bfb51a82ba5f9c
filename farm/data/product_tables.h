#pragma once
// Built-in product tables: supplement feeds, fertilisers, lime, mineral blocks and whey. Filled once
// from constants at library start-up, read-only afterwards, names released at shut-down. Readers
// index the tables directly by position (from 1, the mineral blocks from 0); an entry the fill does
// not touch holds an empty name and zeros.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace tarvo::farm {

// A supplement feed; nutrient contents in % of dry matter.
struct TSupplement_rec {
  std::string Name;
  double DryMatter = 0.0;      // % of fresh weight
  double Digestibility = 0.0;  // %
  double Energy = 0.0;         // MJ ME per kg DM
  double CO2Factor = 0.0;
  double EnergyFactor = 0.0;
  int32_t GeneralType = 0;  // 1 hay/silage, 2 maize/cereal silage, 3 concentrates, 4 whole grain, 5 other
  double N = 0.0, P = 0.0, K = 0.0, S = 0.0, Ca = 0.0, Mg = 0.0, Na = 0.0, Cl = 0.0;
};

// A fertiliser or lime product; contents in % by weight.
struct TFert_rec {
  std::string Name;
  double N = 0.0, P = 0.0, K = 0.0, S = 0.0, Ca = 0.0, Mg = 0.0, Na = 0.0, Cl = 0.0;
  int32_t NitrogenForm = 0;      // 0 none, 1 urea, 2 DAP, 3 other NH4, 4 NO3, 5 mixed
  int32_t PhosphorusForm = 0;    // 0 none, 1 super/MAP, 2 DAP/DCP, 3 RPR, 4 other
  int32_t ElementalSulphur = 0;  // % of the sulphur that is elemental
  int32_t MagnesiumForm = 0;     // 0 none, 1 serpentine, 2 Mg oxide, 3 dolomite, 4 other
};

// A mineral block or mineral supplement: unit weight (kg) and contents in %.
struct Tsaltblock_rec {
  std::string Name;
  double Weight = 0.0;
  double N = 0.0, P = 0.0, K = 0.0, S = 0.0, Ca = 0.0, Mg = 0.0, Na = 0.0, Cl = 0.0;
};

// A whey kind: nutrient concentrations.
struct TEffluent_rec {
  std::string Name;
  double N = 0.0, P = 0.0, K = 0.0, S = 0.0, Ca = 0.0, Mg = 0.0, Na = 0.0, Cl = 0.0;
};

inline constexpr int kSupplementCategories = 8;
inline constexpr int kSupplementItems = 30;
inline constexpr int kFertiliserGroups = 9;
inline constexpr int kFertiliserProducts = 100;
inline constexpr int kLimeProducts = 23;
inline constexpr int kMineralBlocks = 10;  // 0..9
inline constexpr int kWheyKinds = 4;

// Index 0 of the categories, groups, products and items is unused (the mineral blocks start at 0).
extern std::array<std::array<TSupplement_rec, kSupplementItems + 1>, kSupplementCategories + 1>
    SupplementFeedTable;
extern std::array<int32_t, kSupplementCategories + 1> SupplementFeedCount;
extern std::array<std::array<TFert_rec, kFertiliserProducts + 1>, kFertiliserGroups + 1>
    FertiliserProductTable;
extern std::array<int32_t, kFertiliserGroups + 1> FertiliserProductCount;
extern std::array<TFert_rec, kLimeProducts + 1> LimeProductTable;
extern std::array<Tsaltblock_rec, kMineralBlocks> MineralBlockTable;
extern std::array<TEffluent_rec, kWheyKinds + 1> WheyTable;

// Store operations: the name, then the numbers into the numeric fields in field order, as many as
// given; fields not given keep their value. A position outside its table stores nothing.
void AddFertiliserProduct(int group, int product, const std::string& name,
                          std::initializer_list<double> values, int32_t nitrogenForm, int32_t phosphorusForm,
                          int32_t elementalSulphur, int32_t magnesiumForm);
void AddLimeProduct(int index, const std::string& name, std::initializer_list<double> values,
                    int32_t nitrogenForm, int32_t phosphorusForm, int32_t elementalSulphur);
void AddMineralBlock(int index, const std::string& name, std::initializer_list<double> values);
// Note the argument order: it is not the field order of the record.
void AddSupplementFeed(int category, int item, const std::string& name, double dryMatter, double n, double p,
                       double k, double s, double ca, double mg, double na, double cl, double energy,
                       double digestibility, double co2Factor, double energyFactor, int32_t generalType);
void AddWheyKind(int index, const std::string& name, double n, double p, double k, double s, double ca,
                 double mg, double na, double cl);

// Each fills its table (and count array) from constants.
void FillFertiliserTable();
void FillLimeTable();
void FillMineralBlockTable();
void FillSupplementFeedTable();
void FillWheyTable();

// Releases the names of every entry of the five tables (shut-down).
void ReleaseProductTables();

}  // namespace tarvo::farm
