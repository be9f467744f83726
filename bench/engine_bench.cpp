// One calculation of a typical case in each installation, the same with the
// measured opinion beside it, and the command-line tool over a CSV file of
// 100,000 cases as a whole process beside those rows' calculations alone.

#include "curve/curve.h"
#include "engine/calculation.h"
#include "engine/pagechecks.h"
#include "fits/fit.h"
#include "job/casefile.h"
#include "job/csv.h"
#include "materials/materialsfile.h"
#include "measured/measuredopinion.h"
#include "numbertext/numbertext.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

MainFieldSet TypicalCase(int type, bool co2)
{
    MainFieldSet main;
    main.dfnFactor = {"60", "40", "0", "0", "0", "0", "0", "0"};
    main.dfnKrimp = {"11.5", "23", "0", "0", "0", "0", "0", "0"};
    main.dfnDens = {"7.85", "2.7", "0", "0", "0", "0", "0", "0"};
    main.dfnWarmte = {"0.46", "0.9", "0", "0", "0", "0", "0", "0"};
    main.dfsProd = {"Steel", "Aluminium"};
    main.dfnWeight = "1500";
    main.dfnTempIn = "20";
    main.dfnTempOut = type == 0 ? "-196" : (co2 ? "-40" : "-60");
    main.dfnStartingDimension = "100";
    main.dfnPressure = co2 ? "16" : "2";
    main.dfnVolume = "900";
    main.cmbType = type;
    main.rbLIN = !co2;
    main.rbCO2 = co2;
    main.cbShrinkage = true;
    return main;
}

void RunOnce(benchmark::State& state, int type, bool co2)
{
    SetDecimalSeparator('.');
    const MainFieldSet typical = TypicalCase(type, co2);
    ResultFieldSet results = ResultFieldSet::AfterLoad(co2);
    {
        MainFieldSet check = typical;
        if (RunCalculation(check, results) || !results.pbPrintEnabled) {
            state.SkipWithError("the typical case does not run to a success");
            return;
        }
    }
    for (auto _ : state) {
        // The window's fields as they stand before Calculate; copying them is
        // part of what a press of the button costs.
        MainFieldSet main = typical;
        auto error = RunCalculation(main, results);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(results);
    }
}

void BM_RunCalculation_Immersion(benchmark::State& state)
{
    RunOnce(state, 0, false);
}
void BM_RunCalculation_NitrogenBatchFreezer(benchmark::State& state)
{
    RunOnce(state, 1, false);
}
void BM_RunCalculation_CO2BatchFreezer(benchmark::State& state)
{
    RunOnce(state, 1, true);
}

BENCHMARK(BM_RunCalculation_Immersion);
BENCHMARK(BM_RunCalculation_NitrogenBatchFreezer);
BENCHMARK(BM_RunCalculation_CO2BatchFreezer);

// The typical mix as products of the shipped list, steel and aluminium, with
// the list and the measured data read once, as the program reads them.
struct MeasuredTypical {
    MaterialTable list;
    MeasuredData data;
    MainFieldSet main;
};

MeasuredTypical ReadMeasuredTypical()
{
    SetDecimalSeparator('.');
    MeasuredTypical typical;
    ReadMaterialsFile(std::filesystem::path(CS_BIN_DIR) / "metalEnc.dat", typical.list);
    typical.data = ReadMeasuredData(CS_BIN_DIR);
    typical.main = TypicalCase(0, false);
    typical.main.dfsProd = {"C45 (1.0503)", "6061-T6"};
    typical.main.dfnKrimp = {"11.5", "23.6", "0", "0", "0", "0", "0", "0"};
    typical.main.dfnWarmte = {"0.46", "0.896", "0", "0", "0", "0", "0", "0"};
    return typical;
}

// The measured opinion formed after the run: what a press of Calculate costs
// with the second opinion.
void BM_RunCalculationWithMeasuredOpinion(benchmark::State& state)
{
    const MeasuredTypical read = ReadMeasuredTypical();
    const MaterialTable& list = read.list;
    const MeasuredData& data = read.data;
    const MainFieldSet& typical = read.main;
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    {
        MainFieldSet check = typical;
        const bool stopped = RunCalculation(check, results).has_value();
        const MeasuredOpinion opinion = MeasuredOpinionOf(check, stopped, list, data);
        if (stopped || opinion.dfnShrink.empty() || opinion.dfnNitrogen.empty()) {
            state.SkipWithError("the typical case gives no measured opinion");
            return;
        }
    }
    for (auto _ : state) {
        MainFieldSet main = typical;
        const bool stopped = RunCalculation(main, results).has_value();
        MeasuredOpinion opinion = MeasuredOpinionOf(main, stopped, list, data);
        benchmark::DoNotOptimize(opinion);
        benchmark::DoNotOptimize(results);
    }
}

BENCHMARK(BM_RunCalculationWithMeasuredOpinion);

// A fit from a drawing: both classes looked up in the compiled-in ISO 286
// tables, the Δ rule on the hole side, and the interference and kind.
void BM_FitLookup(benchmark::State& state)
{
    const fits::PartInput hole = fits::PartInput::Class("N7");
    const fits::PartInput shaft = fits::PartInput::Class("s6");
    double nominal = 50;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nominal);
        const fits::FitResult result = fits::MakeFit(nominal, hole, shaft);
        benchmark::DoNotOptimize(result.fit->LargestInterference());
        benchmark::DoNotOptimize(result.fit->Kind());
    }
}
BENCHMARK(BM_FitLookup);

// One class at a large size, where the row is found furthest down the tables.
void BM_ClassLookup(benchmark::State& state)
{
    double nominal = 3000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nominal);
        benchmark::DoNotOptimize(fits::LookUpClass(nominal, "u6"));
    }
}
BENCHMARK(BM_ClassLookup);

// The curve of the same mix from 20 to -196 °C: 217 points, each a run with
// its measured opinion. Reported in microseconds; it should stay well under
// 5 ms.
void BM_Curve217Points(benchmark::State& state)
{
    const MeasuredTypical read = ReadMeasuredTypical();
    const MaterialTable& list = read.list;
    const MeasuredData& data = read.data;
    const MainFieldSet& typical = read.main;
    {
        const CurveOutcome check = BuildCurve(typical, list, data);
        if (!check.curve || check.curve->points.size() != 217 || !check.curve->bMeasured) {
            state.SkipWithError("the typical case gives no curve of 217 measured points");
            return;
        }
    }
    for (auto _ : state) {
        CurveOutcome outcome = BuildCurve(typical, list, data);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["points"] = 217;
}

BENCHMARK(BM_Curve217Points)->Unit(benchmark::kMicrosecond);

// 100,000 cases of both calculations in all three installations, with a
// mix of two materials.
std::filesystem::path GeneratedCases()
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "cryoshrink-bench-cases.csv";
    std::ofstream file(path, std::ios::binary);
    file << "cbShrinkage,cbTempDiff,dfsProd1,dfnFactor1,dfnKrimp1,dfnWarmte1,dfsProd2,dfnFactor2,"
            "dfnKrimp2,"
            "dfnWarmte2,dfnWeight,dfnTempIn,dfnTempOut,dfnStartingDimension,dfnStartTemperature,"
            "dfnStartingDimensionShrink,dfnFinalDimensionSchrink,cmbType,rbCO2,dfnPressure,"
            "dfnVolume\r\n";
    std::mt19937 random(7);
    auto between = [&](int low, int high) {
        return low + static_cast<int>(random() % (high - low + 1));
    };
    for (int i = 0; i < 100000; ++i) {
        const bool shrinkage = i % 2 == 0;
        const int installation = i % 3;
        const int inlet = between(-20, 120);
        const int outlet = installation == 0   ? between(-196, -100)
                           : installation == 1 ? between(-60, -20)
                                               : between(-40, 0);
        const int dimension = between(10, 2000);
        file << (shrinkage ? "1,0," : "0,1,") << "Steel,60,11.5,0.46,Aluminium,40,23,0.9,"
             << between(100, 50000) << ',' << inlet << ',' << outlet << ',' << dimension << ','
             << inlet << ',' << dimension << ',' << dimension - between(1, 20) * dimension / 10000.0
             << ',' << (installation == 0 ? 0 : 1) << ',' << (installation == 2 ? 1 : 0) << ','
             << (installation == 2 ? between(14, 24) : between(1, 10)) << ',' << between(100, 5000)
             << "\r\n";
    }
    return path;
}

// The rows the tool runs, as the main window's fields: each row that the
// page checks let through.
std::vector<MainFieldSet> RowsToRun(const std::filesystem::path& cases)
{
    std::ifstream file(cases, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    CsvReader reader(text);
    CsvRecord header;
    reader.Next(header);
    std::vector<std::size_t> fields;
    for (const std::string& name : header.cells)
        fields.push_back(*CaseFieldIndex(name));
    std::vector<MainFieldSet> rows;
    CsvRecord row;
    while (reader.Next(row)) {
        CaseBuilder builder;
        bool fault = false;
        for (std::size_t i = 0; i < row.cells.size() && !fault; ++i)
            fault = builder.Set(fields[i], row.cells[i]).has_value();
        if (!fault && !builder.Finish() && !FirstRuleBroken(builder.Fields()))
            rows.push_back(builder.Fields());
    }
    return rows;
}

// The whole batch in the tool, side by side with the same rows' calculations
// alone: ratio_to_runs is what reading, checking and writing add.
void BM_CliCsv100000Cases(benchmark::State& state)
{
    SetDecimalSeparator('.');
    const std::filesystem::path cases = GeneratedCases();
    const std::vector<MainFieldSet> rows = RowsToRun(cases);
    const std::string command = std::string("'") + CS_CLI_PATH +
                                "' calc --csv --decimal-separator=. '" + cases.string() +
                                "' > /dev/null";
    double toolSeconds = 0;
    double runSeconds = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("cryoshrink-cli failed");
            break;
        }
        const auto toolDone = std::chrono::steady_clock::now();
        for (const MainFieldSet& typed : rows) {
            MainFieldSet main = typed;
            ResultFieldSet results = ResultFieldSet::AfterLoad(main.rbCO2);
            auto error = RunCalculation(main, results);
            benchmark::DoNotOptimize(error);
            benchmark::DoNotOptimize(results);
        }
        const auto runsDone = std::chrono::steady_clock::now();
        const double tool = std::chrono::duration<double>(toolDone - started).count();
        toolSeconds += tool;
        runSeconds += std::chrono::duration<double>(runsDone - toolDone).count();
        state.SetIterationTime(tool);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["rows_run"] = static_cast<double>(rows.size());
    state.counters["tool_ms"] = toolSeconds * 1000 / iterations;
    state.counters["runs_ms"] = runSeconds * 1000 / iterations;
    state.counters["ratio_to_runs"] = toolSeconds / runSeconds;
    std::filesystem::remove(cases);
}

BENCHMARK(BM_CliCsv100000Cases)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
