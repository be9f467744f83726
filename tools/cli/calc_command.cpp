#include "commands.h"

#include "arguments.h"
#include "job/casefile.h"
#include "job/csv.h"
#include "job/csvinput.h"
#include "job/escape.h"
#include "joining/jobfit.h"
#include "fitcalc.h"
#include "measuredoutput.h"
#include "output.h"
#include "planoutput.h"

#include "engine/calculation.h"
#include "engine/calculationrun.h"
#include "engine/pagechecks.h"
#include "plan/plantexts.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "usage: cryoshrink-cli calc [--measured] [--decimal-separator=.|,] CASEFILE [-o FILE]\n"
    "       cryoshrink-cli calc --csv [--measured] [--decimal-separator=.|,] CASES.csv [-o FILE]\n";

// The results window's fields in the order the tool writes them.
struct Output {
    const char* name;
    std::string_view (*value)(const ResultFieldSet&);
};

std::string_view ColourName(TextColour colour)
{
    switch (colour) {
    case TextColour::Red:
        return "red";
    case TextColour::Green:
        return "green";
    case TextColour::Normal:
        break;
    }
    return "normal";
}

std::string_view Flag(bool on)
{
    return on ? "1" : "0";
}

constexpr std::array<Output, 17> kOutputs = {{
    {"dfnStartDimension",
     [](const ResultFieldSet& r) -> std::string_view { return r.dfnStartDimension; }},
    {"dfnShrink", [](const ResultFieldSet& r) -> std::string_view { return r.dfnShrink; }},
    {"dfnStartTemp", [](const ResultFieldSet& r) -> std::string_view { return r.dfnStartTemp; }},
    {"dfnTempDiff", [](const ResultFieldSet& r) -> std::string_view { return r.dfnTempDiff; }},
    {"dfnHeat", [](const ResultFieldSet& r) -> std::string_view { return r.dfnHeat; }},
    {"dfnNitrogen", [](const ResultFieldSet& r) -> std::string_view { return r.dfnNitrogen; }},
    {"dfnCO2", [](const ResultFieldSet& r) -> std::string_view { return r.dfnCO2; }},
    {"dfnResidence", [](const ResultFieldSet& r) -> std::string_view { return r.dfnResidence; }},
    {"dfnResMin", [](const ResultFieldSet& r) -> std::string_view { return r.dfnResMin; }},
    {"dfnResSec", [](const ResultFieldSet& r) -> std::string_view { return r.dfnResSec; }},
    {"dfsRemark", [](const ResultFieldSet& r) -> std::string_view { return r.dfsRemark; }},
    {"dfnTempDiff.color", [](const ResultFieldSet& r) { return ColourName(r.dfnTempDiffColour); }},
    {"dfsRemark.color", [](const ResultFieldSet& r) { return ColourName(r.dfsRemarkColour); }},
    {"frmNitroCons.visible", [](const ResultFieldSet& r) { return Flag(r.frmNitroConsVisible); }},
    {"frmCO2Cons.visible", [](const ResultFieldSet& r) { return Flag(r.frmCO2ConsVisible); }},
    {"frmResidence.visible", [](const ResultFieldSet& r) { return Flag(r.frmResidenceVisible); }},
    {"pbPrint.enabled", [](const ResultFieldSet& r) { return Flag(r.pbPrintEnabled); }},
}};

void AppendLine(std::string& out, std::string_view name, std::string_view value)
{
    out += name;
    out += '=';
    AppendEscaped(out, value);
    out += kLineEnd;
}

// The measured opinion on a run: the main window's fields as it left them.
MeasuredOpinion OpinionOn(const MainFieldSet& main, bool stopped)
{
    const MeasuredSources& sources = ProgramMeasuredSources();
    return MeasuredOpinionOf(main, stopped, sources.list, sources.data);
}

int InputFault(const std::string& message);

int RunOneCase(const std::string& path, const std::string& text, bool measured,
               const std::optional<std::string>& outputPath)
{
    const std::string shown = InputName(path);
    CaseFile caseFile = ParseCaseFile(text);
    if (caseFile.error) {
        std::cerr << "cryoshrink-cli: " << shown;
        if (caseFile.error->line > 0)
            std::cerr << ':' << caseFile.error->line;
        std::cerr << ": " << caseFile.error->message << '\n';
        return 2;
    }

    // The main window would not let such a case reach Calculate.
    if (const std::optional<FieldVerdict> broken = FirstRuleBroken(caseFile.fields)) {
        std::cerr << "cryoshrink-cli: " << shown << ": " << RuleBrokenMessage(*broken) << '\n';
        return 2;
    }
    if (const std::optional<std::string> refusal = PlanRefusalMessage(caseFile.fields)) {
        std::cerr << "cryoshrink-cli: " << path << ": " << *refusal << '\n';
        return 2;
    }

    MainFieldSet main = caseFile.fields;
    ResultFieldSet results = ResultFieldSet::AfterLoad(main.rbCO2);
    const std::optional<CalculationError> error = RunCalculation(main, results);

    std::string out;
    for (const Output& output : kOutputs)
        AppendLine(out, output.name, output.value(results));
    const auto before = MainTexts(caseFile.fields);
    const auto after = MainTexts(main);
    for (std::size_t i = 0; i < after.size(); ++i)
        if (*after[i].second != *before[i].second)
            AppendLine(out, "main." + after[i].first, *after[i].second);
    if (error)
        AppendLine(out, "error", error->message);
    std::optional<MeasuredOpinion> opinion;
    if (measured) {
        opinion = OpinionOn(main, error.has_value());
        const auto cells = MeasuredCells(*opinion);
        // Each figure only where it could be had; the note always.
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (!cells[i].empty() || i + 1 == cells.size())
                AppendLine(out, kMeasuredColumns[i], cells[i]);
    }
    for (const auto& [name, value] : FitCalcFields(main, results, error.has_value(), opinion))
        AppendLine(out, name, value);
    // The plan comes last and leaves the exit status to the run.
    for (const auto& [name, value] : PlanLinesFor(main, results, error.has_value()))
        AppendLine(out, name, value);

    CommandOutput output;
    std::string failure;
    if (!output.Open(outputPath, failure) || !output.Write(out, failure) ||
        !output.Finish(failure))
        return failure.empty() ? 2 : InputFault(failure);
    return error ? 1 : 0;
}

int CsvFault(const std::string& path, int line, const std::string& message)
{
    std::cerr << "cryoshrink-cli: " << path << ':' << line << ": " << message << '\n';
    return 2;
}

int InputFault(const std::string& message)
{
    std::cerr << "cryoshrink-cli: " << message << '\n';
    return 2;
}

// A fault of the reader, or of the file under it, which comes first.
int ReaderFault(const CsvInput& input, const CsvReader& reader, const std::string& path)
{
    if (const std::optional<std::string> fault = input.FailedReading())
        return InputFault(*fault);
    return CsvFault(path, reader.Error()->line, reader.Error()->message);
}

int RunCsvCases(const std::string& path, bool measured,
                const std::optional<std::string>& outputPath)
{
    const std::string shown = InputName(path);
    CsvInput input;
    std::string error;
    if (!input.Open(path, error))
        return InputFault(error);

    // The whole file is checked before any case runs, so a malformed file
    // gives no output at all.
    CsvRecord header;
    std::vector<std::size_t> fields; // the header's names as case fields
    {
        CsvReader reader(input.Source());
        if (!reader.Next(header)) {
            if (reader.Error() || input.FailedReading())
                return ReaderFault(input, reader, shown);
            std::cerr << "cryoshrink-cli: " << shown << ": no header row\n";
            return 2;
        }
        for (std::size_t i = 0; i < header.cells.size(); ++i) {
            const std::string& name = header.cells[i];
            const std::optional<std::size_t> field = CaseFieldIndex(name);
            if (!field)
                return CsvFault(shown, header.line,
                                "unknown field " + QuotedForMessage(name) + " in the header");
            fields.push_back(*field);
            for (std::size_t j = 0; j < i; ++j)
                if (header.cells[j] == name)
                    return CsvFault(shown, header.line, name + " is in the header twice");
        }
        CsvShape row;
        while (reader.NextShape(row)) {
            if (row.cells != header.cells.size())
                return CsvFault(shown, row.line,
                                "the row has " + std::to_string(row.cells) +
                                    " fields where the header has " +
                                    std::to_string(header.cells.size()));
        }
        if (reader.Error() || input.FailedReading())
            return ReaderFault(input, reader, shown);
    }

    if (!input.OpenPass(error))
        return InputFault(error);
    CommandOutput output;
    std::string failure;
    if (!output.Open(outputPath, failure))
        return InputFault(failure);
    std::string out;
    out.reserve(1 << 20);
    bool written = true;
    AppendCsvCells(out, header);
    out += ',';
    for (const Output& output : kOutputs)
        AppendCsvCell(out, output.name), out += ',';
    out += "error";
    if (measured)
        for (std::string_view name : kMeasuredColumns)
            out += ',', AppendCsvCell(out, name);
    // Batches that give no fit keep the columns they always had.
    const bool fitColumns = std::any_of(header.cells.begin(), header.cells.end(),
                                        [](const std::string& name) { return IsFitKey(name); });
    const std::size_t fitColumnCount =
        kFitColumns.size() + (measured ? kMeasuredFitColumns.size() : 0);
    if (fitColumns) {
        for (std::string_view name : kFitColumns)
            out += ',', AppendCsvCell(out, name);
        if (measured)
            for (std::string_view name : kMeasuredFitColumns)
                out += ',', AppendCsvCell(out, name);
    }
    const bool plan = HeaderAsksForPlan(header.cells);
    if (plan)
        for (std::string_view name : kPlanColumns)
            out += ',', AppendCsvCell(out, name);
    EndCsvRecord(out);

    CsvReader reader(input.Source());
    CsvRecordView row;
    reader.NextView(row); // the header
    long long rows = 0;
    long long notRun = 0;
    CaseBuilder builder;
    while (written && reader.NextView(row)) {
        // The file changed since it was checked.
        if (row.cells.size() != fields.size())
            return CsvFault(shown, row.line, "the file changed while it was read");
        ++rows;
        // Each row is a fresh case in a freshly loaded results window.
        builder.Reset();
        std::optional<CaseFileError> fault;
        for (std::size_t i = 0; i < row.cells.size() && !fault; ++i)
            fault = builder.Set(fields[i], row.cells[i], row.line);
        if (!fault)
            fault = builder.Finish();
        if (!fault)
            if (const std::optional<FieldVerdict> broken = FirstRuleBroken(builder.Fields()))
                fault = CaseFileError{row.line, RuleBrokenMessage(*broken)};
        if (!fault)
            if (std::optional<std::string> refusal = PlanRefusalMessage(builder.Fields()))
                fault = CaseFileError{row.line, std::move(*refusal)};

        AppendCsvCells(out, row);
        out += ',';
        if (fault) {
            ++notRun;
            out.append(kOutputs.size(), ',');
            AppendCsvCell(out, fault->message);
            if (measured)
                out.append(kMeasuredColumns.size(), ',');
            if (fitColumns)
                out.append(fitColumnCount, ',');
            if (plan)
                out.append(kPlanColumns.size(), ',');
        } else {
            MainFieldSet& main = builder.Fields();
            ResultFieldSet results = ResultFieldSet::AfterLoad(main.rbCO2);
            const std::optional<CalculationError> calculationError = RunCalculation(main, results);
            for (const Output& output : kOutputs)
                AppendCsvCell(out, output.value(results)), out += ',';
            if (calculationError) {
                ++notRun;
                AppendCsvCell(out, calculationError->message);
            }
            std::optional<MeasuredOpinion> opinion;
            if (measured) {
                opinion = OpinionOn(main, calculationError.has_value());
                for (std::string_view cell : MeasuredCells(*opinion))
                    out += ',', AppendCsvCell(out, cell);
            }
            if (fitColumns)
                for (const std::string& cell : FitCalcCells(
                         FitCalcFields(main, results, calculationError.has_value(), opinion),
                         measured))
                    out += ',', AppendCsvCell(out, cell);
            if (plan)
                for (const std::string& cell :
                     PlanCellsFor(main, results, calculationError.has_value()))
                    out += ',', AppendCsvCell(out, cell);
        }
        EndCsvRecord(out);

        if (out.size() > (1 << 20) - 4096) {
            written = output.Write(out, failure);
            out.clear();
        }
    }
    if (written && (reader.Error() || input.FailedReading()))
        return ReaderFault(input, reader, shown);
    if (!written || !output.Write(out, failure) || !output.Finish(failure))
        return failure.empty() ? 2 : InputFault(failure);
    // A row's fault is in its own column; the count tells it without reading
    // them all.
    if (notRun > 0)
        std::cerr << "cryoshrink-cli: " << shown << ": " << notRun << " of " << rows
                  << (rows == 1 ? " row" : " rows")
                  << " stopped or refused; see the error column\n";
    return 0;
}

int UsageFault(const std::string& message)
{
    std::cerr << "cryoshrink-cli: " << message << '\n' << kUsage;
    return 2;
}

} // namespace

int RunCalcCommand(std::span<const std::string_view> args)
{
    bool csv = false;
    bool measured = false;
    std::optional<char> mark;
    std::optional<std::string> path;
    std::optional<std::string> outputPath;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view argument = args[i];
        if (argument == "-o") {
            if (++i == args.size())
                return UsageFault("-o needs the name of the file to write");
            if (outputPath)
                return UsageFault("-o given twice");
            outputPath = std::string(args[i]);
        } else if (argument == "--csv") {
            csv = true;
        } else if (argument == "--measured") {
            measured = true;
        } else if (IsDecimalSeparatorOption(argument)) {
            mark = ParseDecimalSeparatorOption(argument);
            if (!mark)
                return UsageFault("the decimal separator is \".\" or \",\": " +
                                  std::string(argument));
        } else if (argument.starts_with("--")) {
            return UsageFault("unknown option " + std::string(argument));
        } else if (path) {
            return UsageFault("one case file only");
        } else {
            path = std::string(argument);
        }
    }
    if (!path)
        return UsageFault(csv ? "no CSV file given" : "no case file given");
    if (outputPath && SameFile(*path, *outputPath))
        return UsageFault("the output would overwrite its input");

    ApplyDecimalSeparator(mark);
    if (measured)
        TellMeasuredDataProblems();
    if (csv)
        return RunCsvCases(*path, measured, outputPath);
    std::string error;
    const std::optional<std::string> text = ReadTextFile(*path, error);
    if (!text)
        return InputFault(error);
    return RunOneCase(*path, *text, measured, outputPath);
}
