#include "arguments.h"
#include "commands.h"
#include "output.h"

#include <csignal>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "usage: cryoshrink-cli calc [--measured] [--decimal-separator=.|,] CASEFILE [-o FILE]\n"
    "       cryoshrink-cli calc --csv [--measured] [--decimal-separator=.|,] CASES.csv [-o FILE]\n"
    "       cryoshrink-cli fit [--decimal-separator=.|,] NOMINAL CLASS [CLASS]\n"
    "       cryoshrink-cli materials encode [--seed N] MATERIALS.csv -o metalEnc.dat\n"
    "       cryoshrink-cli materials decode [metalEnc.dat]\n"
    "       cryoshrink-cli report [--decimal-separator=.|,] CASEFILE -o REPORT.pdf\n"
    "       cryoshrink-cli curve [--decimal-separator=.|,] CASEFILE -o CURVE.csv|.png|.svg|.pdf\n";

int RunCommand(const std::vector<std::string_view>& args)
{
    if (args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::cout << kUsage;
        return 0;
    }
    const std::string_view command = args[0];
    const std::span<const std::string_view> rest(args.data() + 1, args.size() - 1);
    if (command == "calc")
        return RunCalcCommand(rest);
    if (command == "fit")
        return RunFitCommand(rest);
    if (command == "materials")
        return RunMaterialsCommand(rest);
    if (command == "report")
        return RunReportCommand(rest);
    if (command == "curve")
        return RunCurveCommand(rest);
    std::cerr << "cryoshrink-cli: unknown command '" << command << "'\n" << kUsage;
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef SIGXFSZ
    // Past a file-size limit a write should fail and be reported, not end the
    // tool halfway with a partial file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    WriteStandardOutputAsIs();
    int status = 2;
    try {
        const std::vector<std::string> arguments = ProgramArguments(argc, argv);
        status = RunCommand(std::vector<std::string_view>(arguments.begin(), arguments.end()));
    } catch (const std::bad_alloc&) {
        std::cerr << "cryoshrink-cli: there is not enough memory\n";
        return 2;
    } catch (const std::length_error&) {
        std::cerr << "cryoshrink-cli: there is not enough memory\n";
        return 2;
    }
    // Whatever a command printed must have arrived before it counts as done.
    if (!StandardOutputWritten())
        return OutputFailed();
    return status;
}
