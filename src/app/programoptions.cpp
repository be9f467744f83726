#include "app/programoptions.h"

#include <algorithm>
#include <iterator>

const std::string_view kProgramUsage =
    "usage: cryoshrink [OPTION...] [FILE.case]\n"
    "Opens the calculator; after the terms of use are accepted it opens the job\n"
    "saved in FILE.case.\n"
    "\n"
    "  --check-materials  read the materials list, tell where it was found, and end\n"
    "  --help             show this text and end\n"
    "  --version          show the version and end\n"
    "\n"
    "Qt's own options are taken too, e.g. -platform NAME, -style NAME, -reverse.\n";

namespace {

// Qt's options that take the next argument as their value.
constexpr std::string_view kQtWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet", "display", "geometry", "title", "name",
    "font", "fn", "bg", "background", "fg", "foreground", "btn", "button", "visual", "ncols", "im",
    "inputstyle"};

// Qt's options that stand alone.
constexpr std::string_view kQtAlone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync",
                                         "testability", "qmljsdebugger", "cmap"};

bool Among(std::string_view name, const auto& names)
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

} // namespace

ProgramOptions ParseProgramOptions(const std::vector<std::string>& arguments)
{
    ProgramOptions options;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnd || argument.empty() || argument[0] != '-' || argument == "-") {
            if (options.file) {
                options.fault = "one file only";
                return options;
            }
            options.file = std::string(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnd = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--check-materials") {
            options.checkMaterials = true;
        } else {
            // Qt takes "-style" and "--style", "-style NAME" and "-style=NAME".
            std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
            const std::size_t equals = name.find('=');
            const bool valueGiven = equals != std::string_view::npos;
            name = name.substr(0, equals);
            if (Among(name, kQtWithValue)) {
                if (!valueGiven && ++i >= arguments.size()) {
                    options.fault = "option " + std::string(argument) + " needs a value";
                    return options;
                }
            } else if (!Among(name, kQtAlone) || (valueGiven && name != "qmljsdebugger")) {
                options.fault = "unknown option " + std::string(argument);
                return options;
            }
        }
    }
    return options;
}
