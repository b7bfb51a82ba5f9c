// Sediment reach loads: the kernel with linear delivery, class loads and areas per delivery
// variable, no in-stream decay, a load factor on the written load, and "quorrelS.dat".
#include "tarvo/rQuorrelS.h"
#include "platform/export.h"
#include "reaches/quorrel/reach_network.h"

namespace tarvo::reaches {
namespace {

namespace fio = platform::fortran;
constexpr auto kWide = fio::Overflow::Widen;  // readers split on commas, so no asterisks

constexpr float kLoadScale = 1000.0f;
constexpr float kSquareMetresPerHa = 10000.0f;
// The capacity below allows six delivery variables, but the table has columns for the first four.
constexpr int kDiagnosticClasses = 4;

// File order, as the values follow the four leading integers. Fields not listed here, such as the
// upstream area, are filled with 0 by ReadReachFile.
constexpr RecordField kRecord[] = {
    RecordField::UpstreamShare,  RecordField::Flow,       RecordField::TravelTime,
    RecordField::HydraulicLoad,  RecordField::LocalArea,  RecordField::SourceValues,
    RecordField::DeliveryValues, RecordField::LoadFactor,
};

// The means are read and not used: sediment delivery is linear.
constexpr ParamLine kParameters[] = {
    {ParamStep::Skip, 2},      {ParamStep::Sources}, {ParamStep::Skip, 2},
    {ParamStep::Reservoir, 1}, {ParamStep::Means},
};

// The incremental stage has to come first: AccumulateLoads applies the load factor to the routed
// load right after the first stage. The class loads routed next are not scaled.
constexpr Stage kStages[] = {
    {Pass::Routed, StageInput::Incremental},
    {Pass::Routed, StageInput::ClassLoads},
    {Pass::Plain, StageInput::ClassAreas},
};

void Field(std::string& line, float v, int w, int d) {
  line += ',';
  fio::AppendF(line, v, w, d, kWide);
}

void LoadLine(const ReachNetwork& net, std::size_t i, std::string& line) {
  const float flag = static_cast<float>(net.TransmitFlag(i));
  // The linear rule merges the sources into column 0. A load of 0.5 with flag 1 on 20000 square
  // metres gives 0.5 * 1000 / 2 = 250.
  const float yield = net.inc.At(i, 0) * kLoadScale * flag / (net.localArea[i] / kSquareMetresPerHa);
  fio::AppendI(line, net.seq[i], 10, 1, kWide);
  Field(line, net.out.At(i, 0), 15, 4);
  Field(line, yield, 15, 4);
}

void DiagnosticLine(const ReachNetwork& net, std::size_t i, std::string& line) {
  fio::AppendI(line, net.seq[i], 10, 2, kWide);
  for (int d = 1; d <= kDiagnosticClasses; ++d) {
    Field(line, net.classLoad.Col(i, d) * kLoadScale, 15, 4);
    // The class area is the local area times the delivery value: 30000 square metres at 0.5 make
    // 15000, written as 1.5 ha.
    Field(line, net.classArea.Col(i, d) / kSquareMetresPerHa, 15, 4);
  }
  for (int d = 1; d <= kDiagnosticClasses; ++d) {
    Field(line, net.routedClass.Col(i, d) * kLoadScale, 15, 4);
    Field(line, net.accClassArea.Col(i, d) / kSquareMetresPerHa, 15, 4);
  }
}

// Source loads are computed while the reaches are read, which needs the parameters first and saves
// keeping the source and delivery values of the whole network. With no decay rule the travel time
// has no effect, and reservoirs alone reduce the routed load.
const ReachModel kSediment{
    .library = "rQuorrelS",
    .record = kRecord,
    .parameters = kParameters,
    .sources = SourceRule::LinearSummed,
    .reservoir = ReservoirRule::Type2,
    .decay = DecayRule::None,
    .precision = Precision::SingleDecay,
    .stages = kStages,
    .scaleOutByLoadFactor = true,
    .takesAttributeCount = false,
    .sourcesAtRead = true,
    .capacity = {.sources = 10, .delivery = 6, .attributes = 0, .decayCoefficients = 0},
    .header = R"( "HYDSEQ","ReachLoad")",
    .diagnosticFile = "quorrelS.dat",
    .loadLine = LoadLine,
    .diagnosticLine = DiagnosticLine,
};

}  // namespace
}  // namespace tarvo::reaches

// There is no attribute count in this call, so the kernel gets a null pointer and takes it as 0.
TARVO_EXPORT void rQuorrelS(const char* reachFile, int32_t reachFileLength, const char* paramFile,
                            int32_t paramFileLength, const char* outFile, int32_t outFileLength,
                            const int32_t* n1, const int32_t* n2) {
  using namespace tarvo::reaches;
  RunReachModel(kSediment, FileNameArgument(reachFile, reachFileLength),
                FileNameArgument(paramFile, paramFileLength), FileNameArgument(outFile, outFileLength), n1,
                n2, nullptr);
}
