// A whole materials file: any bytes, any line ends, any number of lines.

#include "materials/materialsfile.h"
#include "numbertext/numbertext.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto table = std::make_unique<MaterialTable>();
    const std::string_view contents(reinterpret_cast<const char*>(data), size);

    SetDecimalSeparator(size % 2 == 0 ? '.' : ',');
    const MaterialsReadReport report = ReadMaterialsText(contents, *table);

    // The lines as the reader counts them: CR LF, CR or LF ends one.
    int lines = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (contents[i] == '\r' && i + 1 < size && contents[i + 1] == '\n')
            ++i;
        if (contents[i] == '\r' || contents[i] == '\n' || i + 1 == size)
            ++lines;
    }
    if (report.nLinesRead + report.nLinesNotRead != lines ||
        report.nLinesRead > MaterialTable::kRowCount || table->AantalItems != report.nLinesRead ||
        report.nMalformedLines > report.nLinesRead || !table->bMaterialsLoaded ||
        (report.nMalformedLines > 0) != (report.nFirstMalformedLine > 0))
        std::abort();
    MaterialsReportMessage(report);
    return 0;
}
