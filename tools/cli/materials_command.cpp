#include "commands.h"

#include <iostream>

int RunMaterialsCommand(std::span<const std::string_view>)
{
    std::cerr << "cryoshrink-cli: 'materials' is not available in this build\n";
    return 2;
}
