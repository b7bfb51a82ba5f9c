/*
 * Runs one estuary calculation from the table lookup to the written report. RunEstuary owns the
 * report file through Report and hands the work to RunWithReport, which looks the estuary up,
 * classifies it, picks a dilution model and writes the result line. A refusal sets D to
 * kNoDilution and leaves R as the caller had it; both are set together once both are finite. The
 * report must also close without error, otherwise D is withdrawn.
 */
#include "estuary/estuary_run.h"

#include <cmath>

#include "estuary/estuary_inputs.h"
#include "estuary/estuary_messages.h"
#include "estuary/estuary_model.h"
#include "estuary/free_line.h"

namespace tarvo::estuary {
namespace {

constexpr std::size_t kLabelWidth = 10;

class Report {
 public:
  Report() : file_(std::fopen(messages::kReportFileName, "w")) {}
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;
  ~Report() {
    if (file_ != nullptr) std::fclose(file_);
  }
  bool IsOpen() const { return file_ != nullptr; }
  void Line(const FreeLine& line) { line.WriteTo(file_); }
  // Closes now; false when a line did not reach the file (a full disk shows only here).
  bool Close() {
    if (file_ == nullptr) return false;
    // The error flag has to be read before fclose, after which the stream may no longer be used.
    const bool written = std::ferror(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    // Null keeps the destructor from closing the same file a second time.
    file_ = nullptr;
    return written && closed;
  }

 private:
  std::FILE* file_;
};

void RunWithReport(const EstuaryArguments& args, float& D, float& R, std::FILE* out, Report& report) {
  EstuaryInputs table;
  if (ReadEstuaryInputs(args.number, table, out) != EstuaryLookup::Found) {
    D = kNoDilution;
    report.Line(FreeLine().Text(messages::kReportNotFound));
    return;
  }
  report.Line(FreeLine()
                  .Real(table.Q)
                  .Real(args.Q)
                  .Real(table.V)
                  .Real(args.V)
                  .Real(table.P)
                  .Real(args.P)
                  .Real(table.b)
                  .Real(args.b));

  // The table's Q, V, P and b serve only the line above; c and e come from the table.
  const float Q = args.Q;
  const float P = args.P;
  float V = args.V;
  float b = args.b;
  // The negated test also refuses a NaN flow, which a plain Q <= 0 would let through.
  if (!(Q > 0.0f)) {
    // Without river flow every model divides by zero.
    const FreeLine refusal = FreeLine().Text(messages::kNoFiniteDilution).Real(Q);
    refusal.WriteTo(out);
    report.Line(refusal);
    D = kNoDilution;
    return;
  }
  EstuaryType type{};
  ClassifyEstuary(P, V, Q, type);
  float dilution = 0.0f;
  switch (type) {
    case EstuaryType::ACExR:
      if (table.c > 0.0f) {
        ACExRDilution(dilution, Q, table.c, table.e);
        break;
      }
      report.Line(FreeLine().Text(messages::kNoACExR));
      // The class changes with the model, so that the report line names the one that was used.
      type = EstuaryType::Luketina;
      LuketinaDilution(dilution, P, Q, b, out);
      break;
    case EstuaryType::Luketina:
    case EstuaryType::TidalPrism:
      LuketinaDilution(dilution, P, Q, b, out);
      break;
    case EstuaryType::Freshwater:
      FreshwaterDilution(dilution, P, Q);
      break;
  }
  // V already holds the P/2 added by ClassifyEstuary. A caller's V of 900000 with P 200000 arrives
  // as 1000000; with Q 10 and a dilution of 2 that gives 1200000 / 20 = 60000 seconds, or 16.67
  // hours. A dilution still at 0 makes the quotient non-finite and is refused below.
  const float hours = (V + P) / (Q * dilution) / kSecondsPerHour;
  if (!std::isfinite(dilution) || !std::isfinite(hours)) {
    const FreeLine refusal = FreeLine().Text(messages::kDilutionNotFinite);
    refusal.WriteTo(out);
    report.Line(refusal);
    D = kNoDilution;
    return;
  }
  D = dilution;
  R = hours;
  report.Line(FreeLine()
                  .Real(args.number)
                  .Text(table.name)
                  .Text(Padded(EstuaryTypeLabel(type), kLabelWidth))
                  .Real(D)
                  .Real(R));
}

}  // namespace

void RunEstuary(const EstuaryArguments& args, float& D, float& R, std::FILE* out) {
  Report report;
  if (report.IsOpen()) {
    RunWithReport(args, D, R, out, report);
    if (report.Close()) return;
  }
  FreeLine().Text(messages::kReportNotWritable).Text(messages::kReportFileName).WriteTo(out);
  D = kNoDilution;
}

}  // namespace tarvo::estuary
