// Nitrogen reach loads: the kernel with the nitrogen record and parameter layouts, two kinds of
// reservoir, flow-class decay, three accumulation stages, the load table and "quorreln.dat".
#include <algorithm>

#include "tarvo/rQuorrelN.h"
#include "platform/export.h"
#include "reaches/quorrel/reach_network.h"

namespace tarvo::reaches {
namespace {

namespace fio = platform::fortran;
constexpr auto kWide = fio::Overflow::Widen;  // readers split on commas, so no asterisks

constexpr float kLoadScale = 1000.0f;
constexpr float kAreaScale = 100.0f;
constexpr float kSquareMetresPerHa = 10000.0f;
constexpr float kConcentrationScale = 1000000000.0f;
// 365.25 days of 86400 seconds.
constexpr float kSecondsPerYear = 31557600.0f;
constexpr int kDiagnosticSources = 12;
// Diagnostic columns 5..8 show the extra loads 1, 4, 2, 3 in their place.
constexpr int kExtraInColumn[] = {1, 4, 2, 3};
// Column 12 gathers sources 12, 15 and 19, what source 17 holds beyond the extra loads, and the
// local area that sources 1..13 leave uncovered.
constexpr int kGathered[] = {15, 19};
constexpr int kBeyondExtra = 17;
constexpr int kCoveredSources = 13;

// LoadLine needs the concentration factor and DiagnosticLoad the extra loads, so these two fields
// have to stay in the record.
constexpr RecordField kRecord[] = {
    RecordField::UpstreamShare, RecordField::Flow,           RecordField::TravelTime,
    RecordField::HydraulicLoad, RecordField::LocalArea,      RecordField::ConcentrationFactor,
    RecordField::SourceValues,  RecordField::DeliveryValues, RecordField::ExtraLoads,
};

// The reservoir count of 2 goes with Types2And3 in the model below, and the class thresholds at
// the end go with its flow-class decay.
constexpr ParamLine kParameters[] = {
    {ParamStep::Skip, 3},         {ParamStep::Sources},
    {ParamStep::Skip, 2},         {ParamStep::Means},
    {ParamStep::Skip, 1},         {ParamStep::Reservoir, 2},
    {ParamStep::Skip, 1},         {ParamStep::DecaySwitch},
    {ParamStep::DecayCount},      {ParamStep::DecayCoefficients},
    {ParamStep::ClassThresholds},
};

constexpr Stage kStages[] = {
    {Pass::Routed, StageInput::Incremental},
    {Pass::Routed, StageInput::ExtraLoads},
    {Pass::Plain, StageInput::SourceValues},
};

// The comma goes in front, so the sequence number has to be on the line already and no comma
// trails the last field.
void Field(std::string& line, float v, int w, int d) {
  line += ',';
  fio::AppendF(line, v, w, d, kWide);
}

void LoadLine(const ReachNetwork& net, std::size_t i, std::string& line) {
  const float flag = static_cast<float>(net.TransmitFlag(i));
  // The flag acts on the yield alone: at 0 the yield is 0 while load and concentration are still
  // printed. With a summed incremental load of 3, a flag of 1 and 20000 square metres, the yield
  // is 3 * 1000 / 2 = 1500.
  const float yield = net.SumInc(i) * kLoadScale * flag / (net.localArea[i] / kSquareMetresPerHa);
  // A summed load of 31.5576 with a flow of 1 and a factor of 1 gives 31557600000 / 31557600 =
  // 1000.
  const float concentration =
      net.SumOut(i) * kConcentrationScale / (net.Q[i] * kSecondsPerYear) * net.concentrationFactor[i];
  fio::AppendI(line, net.seq[i], 10, 1, kWide);
  Field(line, net.SumOut(i), 20, 4);
  Field(line, yield, 20, 4);
  Field(line, concentration, 20, 6);
}

// Load column s of the diagnostic line, with the extra loads in columns 5..8 and the gathered
// column 12.
float DiagnosticLoad(const Columns& loads, const Columns& extra, std::size_t i, int s) {
  // Column 6, for example, takes kExtraInColumn[1], which is extra load 4; the loads of sources 5
  // to 8 themselves do not appear in this table.
  if (s >= 5 && s <= 8) return extra.Col(i, kExtraInColumn[s - 5]);
  if (s != kDiagnosticSources) return loads.Col(i, s);
  // If source 17 holds 10 and the extra loads add up to 8, 2 is left over; if they add up to 12,
  // the remainder of -2 is raised to 0 so that it cannot reduce the column. kExtraInColumn serves
  // here just as the list of extra loads 1 to 4, so its order does not matter.
  float beyond = loads.Col(i, kBeyondExtra);
  for (int k : kExtraInColumn) beyond -= extra.Col(i, k);
  float v = loads.Col(i, s);
  for (int g : kGathered) v += loads.Col(i, g);
  return v + std::max(0.0f, beyond);
}

void DiagnosticLine(const ReachNetwork& net, std::size_t i, std::string& line) {
  const Columns& src = net.sourceValues;
  float covered = 0;
  for (int s = 1; s <= kCoveredSources; ++s) covered += src.Col(i, s);
  const float uncovered = std::max(0.0f, net.localArea[i] / kSquareMetresPerHa - kAreaScale * covered);
  fio::AppendI(line, net.seq[i], 10, 2, kWide);
  // Two fields a column make 24 here and 24 in the loop below, 49 with the sequence number. Each
  // loop has to pass loads and extra loads of the same kind, incremental here and routed below,
  // because DiagnosticLoad subtracts the one from the other.
  for (int s = 1; s <= kDiagnosticSources; ++s) {
    Field(line, DiagnosticLoad(net.inc, net.extraLoads, i, s) * kLoadScale, 15, 4);
    const float value = s == kDiagnosticSources ? src.Col(i, s) + uncovered : src.Col(i, s);
    Field(line, value * kAreaScale, 15, 4);
  }
  for (int s = 1; s <= kDiagnosticSources; ++s) {
    Field(line, DiagnosticLoad(net.out, net.routedExtra, i, s) * kLoadScale, 15, 4);
    Field(line, net.accSource.Col(i, s) * kAreaScale, 15, 4);
  }
}

// The source capacity of 20 leaves room for column 19, the highest that DiagnosticLoad asks for.
const ReachModel kNitrogen{
    .library = "rQuorrelN",
    .record = kRecord,
    .parameters = kParameters,
    .sources = SourceRule::PerSource,
    .reservoir = ReservoirRule::Types2And3,
    .decay = DecayRule::PowerOrFlowClass,
    .precision = Precision::DoubleDecay,
    .stages = kStages,
    .scaleOutByLoadFactor = false,
    .takesAttributeCount = false,
    .sourcesAtRead = false,
    .capacity = {.sources = 20, .delivery = 3, .attributes = 0, .decayCoefficients = 4},
    .header = R"( "HYDSEQ","ReachLoad")",
    .diagnosticFile = "quorreln.dat",
    .loadLine = LoadLine,
    .diagnosticLine = DiagnosticLine,
};

}  // namespace
}  // namespace tarvo::reaches

TARVO_EXPORT void rQuorrelN(const char* reachFile, int32_t reachFileLength, const char* paramFile,
                            int32_t paramFileLength, const char* outFile, int32_t outFileLength,
                            const int32_t* n1, const int32_t* n2) {
  using namespace tarvo::reaches;
  RunReachModel(kNitrogen, FileNameArgument(reachFile, reachFileLength),
                FileNameArgument(paramFile, paramFileLength), FileNameArgument(outFile, outFileLength), n1,
                n2, nullptr);
}
