// Reading and descrambling a full materials file: 10001 lines of realistic
// records, from the disk into the table, as the first opening of the Add
// Product dialog does.

#include "materials/encryption.h"
#include "materials/materialsfile.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 8> kRecords = {
    "Steel;Carbon steel;Structural;S355J2 (1.0577) %;12;7850;0.46",
    "Steel;Stainless;Austenitic;1.4404 (316L) %;16;8000;0.5",
    "Steel;Alloy steel;Quenched and tempered;42CrMo4 (1.7225) %;11.1;7720;0.46",
    "Aluminium;Wrought;6xxx;6082-T6 %;23,4;2700;0,89",
    "Aluminium;Cast;Al-Si-Cu;AlSi9Cu3(Fe) (EN AC-46000) %;21;2750;0.88",
    "Copper;Brass;Free-cutting;CuZn39Pb3 (CW614N) %;20.9;8470;0.38",
    "Nickel alloys;Nickel-chromium;Age hardening;NiCr19Fe19Nb5Mo3 (2.4668) %;13;8190;0.435",
    "Cast iron;Ductile;Spheroidal graphite;EN-GJS-400-15 %;11.5;7100;0.46"};

// Writes the file once per run and removes it at the end.
class FullMaterialsFile {
public:
    FullMaterialsFile() : m_path(fs::temp_directory_path() / "cs_materials_bench_metalEnc.dat")
    {
        std::mt19937 random(2024);
        std::string contents;
        for (int line = 0; line < MaterialTable::kRowCount; ++line) {
            std::string record = kRecords[line % kRecords.size()];
            record.replace(record.find('%'), 1, "lot " + std::to_string(line));
            std::string key;
            for (int k = 0; k < 8; ++k)
                key.push_back(static_cast<char>('!' + random() % 94));
            contents += *EncodeLine(record, static_cast<std::uint8_t>(random() % 256), key);
            contents += "\r\n";
        }
        std::ofstream(m_path, std::ios::binary) << contents;
    }
    ~FullMaterialsFile() { fs::remove(m_path); }

    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

const FullMaterialsFile& File()
{
    static const FullMaterialsFile file;
    return file;
}

void BM_ReadFullMaterialsFile(benchmark::State& state)
{
    const fs::path& path = File().Path();
    const auto table = std::make_unique<MaterialTable>();
    for (auto _ : state) {
        const MaterialsReadReport report = ReadMaterialsFile(path, *table);
        if (!report.IsClean() || table->AantalItems != MaterialTable::kRowCount)
            state.SkipWithError("the file did not read cleanly");
        benchmark::DoNotOptimize(table->WarmteInhoud.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(path)));
}
BENCHMARK(BM_ReadFullMaterialsFile)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// As the program meets it: a fresh table, read once.
void BM_ReadFullMaterialsFileIntoFreshTable(benchmark::State& state)
{
    const fs::path& path = File().Path();
    for (auto _ : state) {
        const auto table = std::make_unique<MaterialTable>();
        ReadMaterialsFile(path, *table);
        benchmark::DoNotOptimize(table->Aard.data());
    }
}
BENCHMARK(BM_ReadFullMaterialsFileIntoFreshTable)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
