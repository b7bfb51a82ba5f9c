// E. coli reach loads: the kernel with one summed source load, every type from 2 up a reservoir,
// one accumulation stage and the load table; no diagnostic table.
#include "tarvo/rQuorrelE.h"
#include "platform/export.h"
#include "reaches/quorrel/reach_network.h"

namespace tarvo::reaches {
namespace {

namespace fio = platform::fortran;
constexpr auto kWide = fio::Overflow::Widen;  // readers split on commas, so no asterisks

constexpr float kSquareMetresPerHa = 10000.0f;

constexpr RecordField kRecord[] = {
    RecordField::UpstreamShare,  RecordField::Flow,      RecordField::TravelTime,
    RecordField::HydraulicLoad,  RecordField::LocalArea, RecordField::SourceValues,
    RecordField::DeliveryValues,
};

// The reservoir step comes before the means here, the reverse of the nitrogen table, so the two
// tables cannot be exchanged.
constexpr ParamLine kParameters[] = {
    {ParamStep::Skip, 2},           {ParamStep::Sources},    {ParamStep::Skip, 2},
    {ParamStep::Reservoir, 1},      {ParamStep::Means},      {ParamStep::Skip, 1},
    {ParamStep::DecaySwitch},       {ParamStep::DecayCount}, {ParamStep::DecayCoefficients},
    {ParamStep::UnusedDecayValues},
};

constexpr Stage kStages[] = {{Pass::Routed, StageInput::Incremental}};

void LoadLine(const ReachNetwork& net, std::size_t i, std::string& line) {
  // The local area is brought to hectares before the division: an incremental load of 6 on 20000
  // square metres gives 6 / 2 = 3. Column 0 is enough because this model sums its sources into a
  // single load.
  const float yield = net.inc.At(i, 0) / (net.localArea[i] / kSquareMetresPerHa);
  fio::AppendI(line, net.seq[i], 10, 1, kWide);
  line += ',';
  fio::AppendF(line, net.out.At(i, 0), 19, 5, kWide);
  line += ',';
  fio::AppendF(line, yield, 19, 5, kWide);
}

// Designated initialisers have to follow the member order of ReachModel. The two diagnostic
// members are null together, as no second table is written.
const ReachModel kEColi{
    .library = "rQuorrelE",
    .record = kRecord,
    .parameters = kParameters,
    .sources = SourceRule::Summed,
    .reservoir = ReservoirRule::Type2OrMore,
    .decay = DecayRule::PowerOnly,
    .precision = Precision::DoubleComplements,
    .stages = kStages,
    .scaleOutByLoadFactor = false,
    .takesAttributeCount = false,
    .sourcesAtRead = true,
    .capacity = {.sources = 25, .delivery = 3, .attributes = 0, .decayCoefficients = 4},
    .header = R"( "HYDSEQ","ReachLoad")",
    .diagnosticFile = nullptr,
    .loadLine = LoadLine,
    .diagnosticLine = nullptr,
};

}  // namespace
}  // namespace tarvo::reaches

TARVO_EXPORT void rQuorrelE(const char* reachFile, int32_t reachFileLength, const char* paramFile,
                            int32_t paramFileLength, const char* outFile, int32_t outFileLength,
                            const int32_t* n1, const int32_t* n2) {
  using namespace tarvo::reaches;
  // FileNameArgument drops trailing blanks and turns a null name or a length of 0 or less into an
  // empty name. n1 and n2 go on as pointers and are not read here; the null last argument goes
  // with takesAttributeCount being false.
  RunReachModel(kEColi, FileNameArgument(reachFile, reachFileLength),
                FileNameArgument(paramFile, paramFileLength), FileNameArgument(outFile, outFileLength), n1,
                n2, nullptr);
}
