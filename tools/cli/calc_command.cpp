#include "commands.h"

#include <iostream>

int RunCalcCommand(std::span<const std::string_view>)
{
    std::cerr << "cryoshrink-cli: 'calc' is not available in this build\n";
    return 2;
}
