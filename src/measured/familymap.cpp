#include "measured/familymap.h"

#include "fileio/textlines.h"

const MaterialFamily* FamilyMap::Find(std::string_view aard, std::string_view soort,
                                      std::string_view categorie) const
{
    for (const MaterialFamily& family : families)
        if (family.sAard == aard && family.sSoort == soort &&
            (family.sCategorie.empty() || family.sCategorie == categorie))
            return &family;
    return nullptr;
}

FamilyMap ReadFamilyMap(std::string_view text)
{
    FamilyMap map;
    int lineNumber = 0;
    bool header = true;
    std::size_t start = 0;
    text = WithoutByteOrderMark(text);
    while (start < text.size()) {
        const std::string_view line = NextTextLine(text, start);
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        if (header) {
            header = false;
            if (line != kFamilyMapHeader) {
                map.problems.push_back("line " + std::to_string(lineNumber) +
                                       ": the header is not " + std::string(kFamilyMapHeader));
                return map;
            }
            continue;
        }
        std::vector<std::string> cells;
        std::size_t from = 0;
        for (;;) {
            const std::size_t semicolon = line.find(';', from);
            cells.emplace_back(line.substr(from, semicolon - from));
            if (semicolon == std::string_view::npos)
                break;
            from = semicolon + 1;
        }
        if (cells.size() != 5 || cells[0].empty() || cells[1].empty() || cells[3].empty() ||
            cells[4].empty()) {
            map.problems.push_back("line " + std::to_string(lineNumber) +
                                   ": not a type, subtype, category, reference and anchor");
            continue;
        }
        map.families.push_back({cells[0], cells[1], cells[2], cells[3], cells[4], lineNumber});
    }
    if (header)
        map.problems.push_back("line 1: the header is not " + std::string(kFamilyMapHeader));
    return map;
}
