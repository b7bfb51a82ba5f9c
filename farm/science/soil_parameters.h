#pragma once
// Soil constants of the farm model: one row of parameters per soil group and per soil order, and the
// single lookup through which every soil-dependent constant is read.

namespace tarvo::farm {

inline constexpr int SoilGroupCount = 7;        // soil groups 1..7 (Sedimentary .. Recent/YGE/BGE)
inline constexpr int SoilOrderCount = 14;       // soil orders 1..14 (Allophanic .. Ultic)
inline constexpr int SoilGroupParamCount = 44;  // parameter keys of the group table
inline constexpr int SoilOrderParamCount = 45;  // the order table adds key 45, the order's soil group
inline constexpr int SandSoilGroup = 5;         // "Sand (High P loss)"
inline constexpr int SandTopsoilTexture = 11;   // topsoil texture "Sand"
inline constexpr int SoilGroupOfOrderParam = 45;
inline constexpr int DrainageClassParam = 31;

// [parameter 1..44][soil group 1..7]; row and column 0 unused so that keys and codes index directly.
extern const double SoilGroupParameterTable[SoilGroupParamCount + 1][SoilGroupCount + 1];
// [parameter 1..45][soil order 1..14]
extern const double SoilOrderParameterTable[SoilOrderParamCount + 1][SoilOrderCount + 1];

namespace soil_parameter_detail {

// The first value that counts as entered; 0 when none does. The typical-profile value is a real value
// from -1 up, except for the drainage class, where 0 means "no class".
inline double CandidateValue(int Param, double Value3, double Value2, double Value1) {
  if (Value1 > 0) return Value1;
  if (Value2 > 0) return Value2;
  const double floor3 = Param == DrainageClassParam ? 0.0 : -1.0;
  if (Value3 > floor3) return Value3;
  return 0.0;
}

inline double GroupValue(int Param, int SoilGroup) {
  if (Param < 1 || Param > SoilGroupParamCount || SoilGroup > SoilGroupCount) return 0.0;
  return SoilGroupParameterTable[Param][SoilGroup];
}

}  // namespace soil_parameter_detail

// Precedence: Value1 (entered), Value2 (soil map), Value3 (typical profile), the Sand column, the soil
// order, the soil group. A key, order or group outside its table gives 0, as a soil with neither order
// nor group does. Inline: it is asked some hundreds of times a farm run, mostly with constant keys and
// no entered values, which the callers' code then folds away.
inline double SoilParameter(int Param, int SoilOrder, int SoilGroup, double Value3, double Value2,
                            double Value1, bool UseSandColumn) {
  using namespace soil_parameter_detail;
  const double candidate = CandidateValue(Param, Value3, Value2, Value1);
  if (candidate != 0.0) return candidate;
  if (UseSandColumn) return GroupValue(Param, SandSoilGroup);
  if (SoilOrder >= 1) {
    if (Param < 1 || Param > SoilOrderParamCount || SoilOrder > SoilOrderCount) return 0.0;
    return SoilOrderParameterTable[Param][SoilOrder];
  }
  if (Param == SoilGroupOfOrderParam) return SoilGroup;
  if (SoilGroup >= 1) return GroupValue(Param, SoilGroup);
  return 0.0;
}

}  // namespace tarvo::farm
