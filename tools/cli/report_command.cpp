#include "arguments.h"
#include "casecommand.h"
#include "commands.h"
#include "measuredoutput.h"
#include "offscreen.h"
#include "output.h"

#include "engine/calculation.h"
#include "joining/jobfit.h"
#include "joining/jobjoining.h"
#include "results/reportpage.h"
#include "results/resultslogo.h"

#include <QByteArray>

#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr std::string_view kReportUsage =
    "usage: cryoshrink-cli report [--decimal-separator=.|,] CASEFILE -o REPORT.pdf\n"
    "       (-o - writes the PDF to standard output)\n";

int UsageError(const std::string& message)
{
    std::cerr << "cryoshrink-cli report: " << message << "\n" << kReportUsage;
    return 2;
}

} // namespace

// Runs the case as Calculate does and writes the page Print Results would
// print, as a one-page A4 PDF file.
int RunReportCommand(std::span<const std::string_view> args)
{
    std::string fault;
    const std::optional<CaseCommandLine> line =
        ParseCaseCommandLine(args, {"PDF file", "REPORT.pdf", "report"}, fault);
    if (!line)
        return UsageError(fault);
    ApplyDecimalSeparator(line->separator);
    const std::optional<MainFieldSet> fields =
        ReadCheckedCase(line->casePath, "cryoshrink-cli report: ");
    if (!fields)
        return 2;
    const std::string& outputPath = line->outputPath;

    ReportInput input;
    input.main = *fields;
    input.results = ResultFieldSet::AfterLoad(input.main.rbCO2);
    const std::optional<CalculationError> error = RunCalculation(input.main, input.results);
    // The results window does not print a run that stopped or failed its
    // verdict; neither does the command.
    if (error || !input.results.pbPrintEnabled) {
        std::string reason = error ? error->message : input.results.dfsRemark;
        for (char& c : reason)
            if (c == '\r' || c == '\n')
                c = ' ';
        std::cerr << "cryoshrink-cli report: no report, the calculation failed: " << reason << "\n";
        return 1;
    }
    // The job's fit as the results window prints it: its line, and the
    // words of the run and of the measured data where the part will not go in.
    if (HasFit(input.main)) {
        const MeasuredSources& sources = ProgramMeasuredSources();
        const MeasuredOpinion opinion =
            MeasuredOpinionOf(input.main, false, sources.list, sources.data);
        if (const std::optional<JobJoining> joining =
                JoiningOfJob(input.main, input.results, false, opinion)) {
            input.fitLine = joining->line;
            input.joiningWords = joining->Words();
        }
    }

    const auto application = OffscreenApplication("cryoshrink-cli report: ");

    input.logo = ResultsWindowLogo().toImage();
    input.logoBoxTwips = QSizeF(kLogoBoxTwips, kLogoBoxTwips);
    const std::optional<QByteArray> pdf = ReportPdf(input);
    if (!pdf) {
        std::cerr << "cryoshrink-cli report: cannot draw the page; nothing written\n";
        return 1;
    }
    std::string writeError;
    if (!WriteOutputFile(outputPath,
                         std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())),
                         writeError)) {
        if (!writeError.empty())
            std::cerr << "cryoshrink-cli report: " << writeError << "\n";
        return 1;
    }
    return 0;
}
