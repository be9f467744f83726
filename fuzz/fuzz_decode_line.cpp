// One scrambled line: descrambled, split into a row, and scrambled again.

#include "materials/encryption.h"
#include "materials/recordsplit.h"
#include "numbertext/numbertext.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto table = std::make_unique<MaterialTable>();
    const std::string_view line(reinterpret_cast<const char*>(data), size);

    const std::optional<std::string> record = DecodeWellFormedLine(line);
    if (DecodeLine(line) != record.value_or(std::string()))
        std::abort();
    if (!record) {
        if (line.empty())
            std::abort();
        return 0;
    }
    if (!line.empty() && record->size() * 2 + 10 != line.size())
        std::abort();

    SetDecimalSeparator(size % 2 == 0 ? '.' : ',');
    StoreRecord(*record, *table, static_cast<int>(size % MaterialTable::kRowCount));

    // Scrambled again under the line's selector with any key, it comes back.
    if (line.size() >= 10) {
        const auto selector = static_cast<std::uint8_t>(
            std::strtoul(std::string(line.substr(0, 2)).c_str(), nullptr, 16));
        const std::string key(line.substr(2, 8));
        const std::optional<std::string> again = EncodeLine(*record, selector, key);
        if (again && DecodeLine(*again) != *record)
            std::abort();
    }
    return 0;
}
