#include "app/checkmaterials.h"
#include "app/programoptions.h"
#include "job/casewriter.h"
#include "startup/startupsequence.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// What the program prints for itself: 0, or 1 when it cannot be written.
int Print(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    return FinishStandardOutput();
}

} // namespace

int main(int argc, char* argv[])
{
    // Everything a command line can ask for without a window is answered
    // before Qt looks for a display.
    const ProgramOptions options =
        ParseProgramOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (!options.fault.empty()) {
        std::fprintf(stderr, "cryoshrink: %s\n%.*s", options.fault.c_str(),
                     static_cast<int>(kProgramUsage.size()), kProgramUsage.data());
        return 2;
    }
    if (options.help)
        return Print(kProgramUsage);
    if (options.version)
        return Print(std::string("cryoshrink ") + ProgramVersion() + "\n");
    if (options.checkMaterials)
        return CheckMaterials();

    QApplication app(argc, argv);
    // Qt has taken its own options; what is left names the file in the
    // platform's own characters.
    std::vector<std::string> rest;
    for (const QString& argument : QApplication::arguments().mid(1))
        rest.push_back(argument.toStdString());
    const ProgramOptions left = ParseProgramOptions(rest);
    return Main(left.file ? QString::fromStdString(*left.file) : QString());
}
