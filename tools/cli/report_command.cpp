#include "commands.h"

#include <iostream>

int RunReportCommand(std::span<const std::string_view>)
{
    std::cerr << "cryoshrink-cli: 'report' is not available in this build\n";
    return 2;
}
