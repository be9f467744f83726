// A readable list: either refused, or scrambled into a file that reads back
// as the list says.

#include "materials/codepage1252.h"
#include "materials/materialsfile.h"
#include "materials/materialslist.h"
#include "materials/recordsplit.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos;
         start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto table = std::make_unique<MaterialTable>();
    if (size < 1)
        return 0;
    const std::string list = std::string(kMaterialsListHeader) + "\n" +
                             std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
    const ScrambledList scrambled = ScrambleMaterialsList(list, data[0]);
    if (!scrambled.problems.empty()) {
        if (!scrambled.sContents.empty())
            std::abort();
        return 0;
    }

    const MaterialsReadReport report = ReadMaterialsText(scrambled.sContents, *table);
    if (!report.IsClean() || report.nLinesRead != scrambled.nMaterials)
        std::abort();

    int row = 0;
    bool header = true;
    for (std::string_view line : Split(list, '\n')) {
        if (header) {
            header = false;
            continue;
        }
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        const std::string record = Utf8ToWindows1252(line).text;
        const auto fields = Split(record, ';');
        const auto r = static_cast<std::size_t>(row++);
        if (fields.size() != 7 || table->Aard[r] != fields[0] || table->Soort[r] != fields[1] ||
            table->Categorie[r] != fields[2] || table->Bestanddeel[r] != fields[3] ||
            table->Krimp[r] != ReadMaterialNumber(fields[4]) ||
            table->Densiteit[r] != ReadMaterialNumber(fields[5]) ||
            table->WarmteInhoud[r] != ReadMaterialNumber(fields[6]))
            std::abort();
    }
    if (row != scrambled.nMaterials)
        std::abort();
    return 0;
}
