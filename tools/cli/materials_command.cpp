#include "commands.h"

#include "arguments.h"
#include "output.h"

#include "fileio/readfile.h"
#include "files/datafiles.h"
#include "files/pathtext.h"
#include "materials/codepage1252.h"
#include "materials/materialsfile.h"
#include "materials/materialslist.h"

#include <charconv>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace {

constexpr std::string_view kUsage =
    "usage: cryoshrink-cli materials encode [--seed N] MATERIALS.csv -o metalEnc.dat\n"
    "       cryoshrink-cli materials decode [metalEnc.dat]\n";

int UsageError(std::string_view what)
{
    std::cerr << "cryoshrink-cli materials: " << what << "\n" << kUsage;
    return 2;
}

std::optional<std::uint32_t> ParseSeed(std::string_view text)
{
    std::uint32_t seed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

int Encode(std::span<const std::string_view> args)
{
    std::optional<std::uint32_t> seed;
    std::string_view input;
    std::string_view output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--seed" || arg.starts_with("--seed=")) {
            std::string_view value;
            if (arg == "--seed") {
                if (++i == args.size())
                    return UsageError("--seed needs a number");
                value = args[i];
            } else {
                value = arg.substr(7);
            }
            seed = ParseSeed(value);
            if (!seed)
                return UsageError("the seed must be a whole number from 0 to 4294967295");
        } else if (arg == "-o") {
            if (++i == args.size())
                return UsageError("-o needs a file name");
            output = args[i];
        } else if (arg.starts_with("-") && arg.size() > 1) {
            return UsageError("unknown option '" + std::string(arg) + "'");
        } else if (input.empty()) {
            input = arg;
        } else {
            return UsageError("more than one materials list given");
        }
    }
    if (input.empty() || output.empty())
        return UsageError("encode needs a materials list and -o with the file to write");

    if (SameFile(std::string(input), std::string(output)))
        return UsageError("the scrambled file would overwrite the materials list");

    FileFault fault;
    const std::optional<std::string> list = ReadWholeFile(PathFromText(input), fault);
    if (!list) {
        std::cerr << "cryoshrink-cli materials: the materials list \"" << input
                  << "\" cannot be read: " << DescribeFault(fault) << ".\n";
        return 1;
    }
    const ScrambledList scrambled =
        ScrambleMaterialsList(*list, seed ? *seed : std::random_device{}());
    if (!scrambled.problems.empty()) {
        std::cerr << ListedProblems(std::string(input) + ": ", scrambled.problems,
                                    static_cast<std::size_t>(scrambled.nProblemsNotKept))
                  << "cryoshrink-cli materials: nothing written\n";
        return 1;
    }

    std::string error;
    if (!WriteOutputFile(std::string(output), scrambled.sContents, error)) {
        if (!error.empty())
            std::cerr << "cryoshrink-cli materials: " << error << "; nothing written\n";
        return 1;
    }
    std::cerr << scrambled.nMaterials << " materials scrambled into " << output << "\n";
    return 0;
}

int Decode(std::span<const std::string_view> args)
{
    if (args.size() > 1 || (args.size() == 1 && args[0].starts_with("-") && args[0].size() > 1))
        return UsageError("decode takes one scrambled file, or none for the program's own");
    std::filesystem::path file;
    if (args.empty()) {
        const DataFileLookup lookup = FindDataFile(kMaterialsFileName);
        if (!lookup.Found()) {
            std::cerr << MaterialsNotFoundMessage(lookup);
            return 1;
        }
        file = lookup.file;
    } else {
        file = PathFromText(args[0]);
    }
    // The table is large; it lives on the heap, not the stack.
    const auto table = std::make_unique<MaterialTable>();
    // A line that is not well formed is written as it descrambles, or as it
    // stands when it does not, so that whoever keeps the list sees what is
    // there to mend; the reader keeps it as an empty row.
    std::map<int, std::string> asFound;
    std::vector<std::string> problems;
    const MaterialsReadReport report =
        ReadMaterialsFile(file, *table, [&](const MalformedMaterialsLine& malformed) {
            const std::string line = std::to_string(malformed.line);
            if (malformed.decoded != nullptr) {
                asFound[malformed.row] = Windows1252ToUtf8(*malformed.decoded);
                problems.push_back("line " + line +
                                   " is not a material (seven fields, the last three numbers); "
                                   "written as it descrambles");
            } else {
                asFound[malformed.row] = Windows1252ToUtf8(malformed.scrambled);
                problems.push_back("line " + line + " is not a scrambled line; written as it is");
            }
        });
    if (!report.bRead) {
        std::cerr << MaterialsReportMessage(report);
        return 1;
    }
    std::string list(kMaterialsListHeader);
    list += kLineEnd;
    for (int row = 0; row < table->AantalItems; ++row) {
        const auto found = asFound.find(row);
        list += found != asFound.end() ? found->second : MaterialsListLine(*table, row);
        list += kLineEnd;
    }
    if (!WriteStandardOutput(list) || !StandardOutputWritten())
        return OutputFailed();
    std::cerr << report.nLinesRead << (report.nLinesRead == 1 ? " line" : " lines") << " read from "
              << report.sPath << "\n"
              << ListedProblems(report.sPath + ": ", problems) << MaterialsReportMessage(report);
    return problems.empty() ? 0 : 1;
}

} // namespace

int RunMaterialsCommand(std::span<const std::string_view> args)
{
    if (args.empty())
        return UsageError("encode or decode?");
    const std::span<const std::string_view> rest = args.subspan(1);
    if (args[0] == "encode")
        return Encode(rest);
    if (args[0] == "decode")
        return Decode(rest);
    return UsageError("unknown materials command '" + std::string(args[0]) + "'");
}
