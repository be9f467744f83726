#include "app/checkmaterials.h"

#include "files/pathtext.h"
#include "materials/materialssource.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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
    if (FinishStandardOutput() != 0)
        return 1;
    return trouble.empty() ? 0 : 1;
}

int FinishStandardOutput()
{
    errno = 0;
    if (!std::ferror(stdout) && std::fflush(stdout) == 0)
        return 0;
    const std::string reason = errno != 0 ? std::string(": ") + std::strerror(errno) : "";
    std::fputs(("cryoshrink: cannot write the output" + reason + "\n").c_str(), stderr);
    return 1;
}
