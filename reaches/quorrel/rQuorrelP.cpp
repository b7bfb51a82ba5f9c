// Phosphorus reach loads: the kernel with the phosphorus record and parameter layouts, five
// accumulation stages, the load table and "quorrelP.dat".
#include <algorithm>

#include "tarvo/rQuorrelP.h"
#include "platform/export.h"
#include "reaches/quorrel/reach_network.h"

namespace tarvo::reaches {
namespace {

namespace fio = platform::fortran;
constexpr auto kWide = fio::Overflow::Widen;  // readers split on commas, so no asterisks

constexpr float kLoadScale = 1000.0f;  // loads in the tables
constexpr float kAreaScale = 100.0f;   // source values and areas in the diagnostic table
constexpr float kSquareMetresPerHa = 10000.0f;
constexpr float kSquareMetresPerKm2 = 1000000.0f;
constexpr float kConcentrationScale = 1000000000.0f;
constexpr float kSecondsPerYear = 31557600.0f;

// The order is that of the values in a reach record after its four leading integers. ReadReachFile
// walks a pointer along this list, so moving an entry changes the meaning of the values behind it.
constexpr RecordField kRecord[] = {
    RecordField::UpstreamShare,       RecordField::Flow,         RecordField::TravelTime,
    RecordField::HydraulicLoad,       RecordField::UpstreamArea, RecordField::LocalArea,
    RecordField::ConcentrationFactor, RecordField::SourceValues, RecordField::DeliveryValues,
    RecordField::Attributes,          RecordField::ExtraLoads,   RecordField::ExtraAreas,
};

// The order matters beyond the layout of the file: the count must be known before the coefficients
// are read, and the switch before the thresholds, which are read only when it is 2.
constexpr ParamLine kParameters[] = {
    {ParamStep::Skip, 3},         {ParamStep::Sources},
    {ParamStep::Skip, 2},         {ParamStep::Means},
    {ParamStep::Skip, 1},         {ParamStep::Reservoir, 2},
    {ParamStep::Skip, 1},         {ParamStep::DecaySwitch},
    {ParamStep::DecayCount},      {ParamStep::DecayCoefficients},
    {ParamStep::ClassThresholds},
};

// The attribute stage writes its totals back over the attributes as read, so LoadLine finds
// accumulated values in the leading columns. Source values are accumulated too, for the remaining
// areas in DiagnosticLine.
constexpr Stage kStages[] = {
    {Pass::Routed, StageInput::Incremental}, {Pass::Routed, StageInput::ExtraLoads},
    {Pass::Plain, StageInput::SourceValues}, {Pass::Plain, StageInput::ExtraAreas},
    {Pass::Plain, StageInput::Attributes},
};

// The comma goes in front, so a line has to start with a number written directly by AppendI.
void Field(std::string& line, float v, int w, int d) {
  line += ',';
  fio::AppendF(line, v, w, d, kWide);
}

float SumExtra(const Columns& c, std::size_t i) {
  float s = 0;
  for (int k = 1; k <= kExtraColumns; ++k) s += c.Col(i, k);
  return s;
}

void LoadLine(const ReachNetwork& net, std::size_t i, std::string& line) {
  const float flag = static_cast<float>(net.TransmitFlag(i));
  fio::AppendI(line, net.seq[i], 8, 1, kWide);
  Field(line, net.SumOut(i), 16, 6);
  // These leading attributes hold upstream totals by now, and a flag of 0 blanks them; the
  // remaining ones are written as they were read.
  for (int a = 1; a <= kAccumulatedAttributes; ++a) Field(line, net.attributes.Col(i, a) * flag, 16, 6);
  for (int a = kAccumulatedAttributes + 1; a <= kAttributesWritten; ++a)
    Field(line, net.attributes.Col(i, a), 16, 6);
  Field(line, net.upstreamArea[i], 15, 1);
  // A local load of 2 with flag 1 on 40000 square metres (4 ha) gives 2 * 1000 / 4 = 500.
  const float yield = net.SumInc(i) * kLoadScale * flag / (net.localArea[i] / kSquareMetresPerHa);
  Field(line, yield, 12, 2);
  // With load, flow and factor all 1 this is 1000000000 / 31557600, about 31.69.
  const float concentration =
      net.SumOut(i) * kConcentrationScale / (net.Q[i] * kSecondsPerYear) * net.concentrationFactor[i];
  Field(line, concentration, 18, 6);
  line += ',';
  // An outlet writes its own number here, other reaches write 0.
  fio::AppendI(line, net.isOutlet[i] ? net.seq[i] : 0, 8, 1, kWide);
}

void DiagnosticLine(const ReachNetwork& net, std::size_t i, std::string& line) {
  const Columns& inc = net.inc;
  const Columns& out = net.out;
  const Columns& src = net.sourceValues;
  const Columns& acc = net.accSource;
  const float incCombined = inc.Col(i, 5) + inc.Col(i, 1) + inc.Col(i, 7) + inc.Col(i, 8);
  const float outCombined = out.Col(i, 5) + out.Col(i, 1) + out.Col(i, 7) + out.Col(i, 8);
  // The local area left after sources 4 and 6 and the extra areas, which must therefore be in
  // square kilometres. For 5000000 square metres less 2, 1 and 0.5, 1.5 remains and is written as
  // 150.
  const float localLeft =
      net.localArea[i] / kSquareMetresPerKm2 - src.Col(i, 4) - src.Col(i, 6) - SumExtra(net.extraAreas, i);
  const float upstreamLeft = net.upstreamArea[i] / kSquareMetresPerKm2 - acc.Col(i, 4) - acc.Col(i, 6) -
                             SumExtra(net.accExtraArea, i);
  fio::AppendI(line, net.seq[i], 10, 2, kWide);
  Field(line, inc.Col(i, 4) * kLoadScale, 15, 4);
  Field(line, src.Col(i, 4) * kAreaScale, 15, 4);
  Field(line, incCombined * kLoadScale, 15, 4);
  Field(line, localLeft * kAreaScale, 15, 4);
  for (int k = 1; k <= kExtraColumns; ++k) {
    Field(line, net.extraLoads.Col(i, k) * kLoadScale, 15, 4);
    Field(line, net.extraAreas.Col(i, k) * kAreaScale, 15, 4);
  }
  Field(line, out.Col(i, 4) * kLoadScale, 15, 4);
  Field(line, acc.Col(i, 4) * kAreaScale, 15, 4);
  Field(line, outCombined * kLoadScale, 15, 4);
  Field(line, upstreamLeft * kAreaScale, 15, 4);
  for (int k = 1; k <= kExtraColumns; ++k) {
    Field(line, net.routedExtra.Col(i, k) * kLoadScale, 15, 4);
    Field(line, net.accExtraArea.Col(i, k) * kAreaScale, 15, 4);
  }
}

// Source loads are computed after the read rather than during it, because the accumulation stages
// and DiagnosticLine need the stored source values; a load computed at read keeps none.
const ReachModel kPhosphorus{
    .library = "rQuorrelP",
    .record = kRecord,
    .parameters = kParameters,
    .sources = SourceRule::PerSource,
    .reservoir = ReservoirRule::Type2,
    .decay = DecayRule::PowerOrLowFlow,
    .precision = Precision::DoubleDecay,
    .stages = kStages,
    .scaleOutByLoadFactor = false,
    .takesAttributeCount = true,
    .sourcesAtRead = false,
    .capacity = {.sources = 10, .delivery = 3, .attributes = 18, .decayCoefficients = 4},
    .header = " Header..",
    .diagnosticFile = "quorrelP.dat",
    .loadLine = LoadLine,
    .diagnosticLine = DiagnosticLine,
};

}  // namespace
}  // namespace tarvo::reaches

// The names come with explicit lengths and may be padded with blanks. The counts are sources,
// delivery variables and attributes; a null pointer counts as 0.
TARVO_EXPORT void rquorrelP(const char* reachFile, int32_t reachFileLength, const char* paramFile,
                            int32_t paramFileLength, const char* outFile, int32_t outFileLength,
                            const int32_t* n1, const int32_t* n2, const int32_t* n3) {
  using namespace tarvo::reaches;
  RunReachModel(kPhosphorus, FileNameArgument(reachFile, reachFileLength),
                FileNameArgument(paramFile, paramFileLength), FileNameArgument(outFile, outFileLength), n1,
                n2, n3);
}
