#include "checkmaterials.h"

#include "files/pathtext.h"
#include "materials/materialssource.h"

#include <cstdio>
#include <string>

int CheckMaterials()
{
    MaterialsSource& materials = ProgramMaterials();
    const std::string trouble = materials.Load();
    if (!materials.FileRead().empty()) {
        const std::string line = std::to_string(materials.Table().AantalItems) +
                                 " materials read from " + PathText(materials.FileRead()) + "\n";
        std::fputs(line.c_str(), stdout);
    }
    std::fputs(trouble.c_str(), stderr);
    return trouble.empty() && std::fflush(stdout) == 0 ? 0 : 1;
}
