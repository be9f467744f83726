#include "commands.h"

#include <iostream>

// Built without the windows: there is no page renderer.
int RunReportCommand(std::span<const std::string_view>)
{
    std::cerr << "cryoshrink-cli: 'report' needs a build with the windows (CS_BUILD_GUI=ON)\n";
    return 2;
}
