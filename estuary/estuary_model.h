#pragma once
// Estuary classification and the four dilution models. All arithmetic is single precision, as the
// estuary tables and the callers' values are.
#include <cstdio>
#include <string_view>

namespace tarvo::estuary {

// Seconds in one tidal cycle (12.42 hours): Q x T is the river volume of one cycle.
inline constexpr float kTidalPeriodSeconds = 44712.0f;
inline constexpr float kSecondsPerHour = 3600.0f;

enum class EstuaryType : int { TidalPrism = 1, Luketina = 2, ACExR = 3, Freshwater = 4 };

// The 10-character label the report carries for a class, without its padding.
std::string_view EstuaryTypeLabel(EstuaryType type);

// Sets the class from the tidal prism, volume and river flow, and replaces V by V + P/2.
void ClassifyEstuary(float P, float& V, float Q, EstuaryType& type);

void TidalPrismDilution(float& D, float P, float Q);
// A negative b is replaced by the return-flow fraction computed from the flow; a b outside 0..1 is
// reported on `out` and replaced by 0.5.
void LuketinaDilution(float& D, float P, float Q, float& b, std::FILE* out = stdout);
void ACExRDilution(float& D, float Q, float c, float e);
void FreshwaterDilution(float& D, float P, float Q);

}  // namespace tarvo::estuary
