#include "commands.h"

#include <iostream>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "usage: cryoshrink-cli calc [--measured] [--decimal-separator=.|,] CASEFILE\n"
    "       cryoshrink-cli calc --csv [--measured] [--decimal-separator=.|,] CASES.csv\n"
    "       cryoshrink-cli materials encode [--seed N] MATERIALS.csv -o metalEnc.dat\n"
    "       cryoshrink-cli materials decode metalEnc.dat\n"
    "       cryoshrink-cli report [--decimal-separator=.|,] CASEFILE -o REPORT.pdf\n";

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::cout << kUsage;
        return args.empty() ? 2 : 0;
    }
    const std::string_view command = args[0];
    const std::span<const std::string_view> rest(args.data() + 1, args.size() - 1);
    if (command == "calc")
        return RunCalcCommand(rest);
    if (command == "materials")
        return RunMaterialsCommand(rest);
    if (command == "report")
        return RunReportCommand(rest);
    std::cerr << "cryoshrink-cli: unknown command '" << command << "'\n" << kUsage;
    return 2;
}
