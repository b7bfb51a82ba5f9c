#include "estuary/estuary_model.h"

#include <cmath>
#include <string>

#include "estuary/estuary_messages.h"
#include "estuary/free_line.h"

namespace tarvo::estuary {
namespace {

// Class thresholds on the flushing number F = Q T / P and the prism ratio r = P / V'.
constexpr float kFreshwaterFlushing = 1.38f;  // F above: the river dominates
constexpr float kLuketinaFlushing = 0.25f;    // F below: well flushed by the tide
constexpr float kACExRPrismRatio = 0.09f;     // r below: prism small against the volume
constexpr float kLuketinaPrismRatio = 0.75f;  // r above: prism large against the volume
// Return-flow fraction computed from the flow: b = 0.9 exp(-1.4 Q T / P).
constexpr float kReturnFlowScale = 0.9f;
constexpr float kReturnFlowDecay = 1.4f;
constexpr float kDefaultReturnFlow = 0.5f;
// Above this Q T / P the Luketina model falls back to the tidal prism factor.
constexpr float kLuketinaTidalPrismLimit = 2.0f;

}  // namespace

std::string_view EstuaryTypeLabel(EstuaryType type) {
  switch (type) {
    case EstuaryType::TidalPrism:
      return "TidalPrism";
    case EstuaryType::Luketina:
      return "Luketina";
    case EstuaryType::ACExR:
      return "ACExR";
    case EstuaryType::Freshwater:
      return "Freshwater";
  }
  return "";
}

void ClassifyEstuary(float P, float& V, float Q, EstuaryType& type) {
  V = V + P * 0.5f;
  if (P <= 0.0f) {
    type = EstuaryType::Freshwater;
    return;
  }
  const float F = Q * kTidalPeriodSeconds / P;
  if (F > kFreshwaterFlushing) {
    type = EstuaryType::Freshwater;
    return;
  }
  const float r = P / V;
  if (r < kACExRPrismRatio) {
    type = EstuaryType::ACExR;
  } else if (F < kLuketinaFlushing || r > kLuketinaPrismRatio) {
    type = EstuaryType::Luketina;
  } else {
    type = EstuaryType::ACExR;
  }
}

void TidalPrismDilution(float& D, float P, float Q) {
  const float riverVolume = Q * kTidalPeriodSeconds;
  D = (P + riverVolume) / riverVolume;
}

void LuketinaDilution(float& D, float P, float Q, float& b, std::FILE* out) {
  const float riverVolume = Q * kTidalPeriodSeconds;
  if (b < 0.0f) b = kReturnFlowScale * std::exp(-(kReturnFlowDecay * riverVolume / P));
  if (b < 0.0f || b >= 1.0f) {
    FreeLine().Text(messages::kInvalidReturnFlow).Real(b).WriteTo(out);
    FreeLine().Text(messages::kReturnFlowRange).WriteTo(out);
    FreeLine().Text(messages::kReturnFlowDefault).WriteTo(out);
    b = kDefaultReturnFlow;
  }
  if (riverVolume / P > kLuketinaTidalPrismLimit) {
    TidalPrismDilution(D, P, Q);
    return;
  }
  D = (P * (1.0f - b) + 0.5f * riverVolume * (1.0f + b)) / riverVolume;
}

void ACExRDilution(float& D, float Q, float c, float e) {
  const float power = c * std::pow(Q, e);
  // A result that is not a number fails the comparison and also gives 1.
  D = power > 1.0f ? power : 1.0f;
}

void FreshwaterDilution(float& D, float /*P*/, float /*Q*/) { D = 1.0f; }

}  // namespace tarvo::estuary
