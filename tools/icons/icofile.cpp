/*
 * Builds an icon file in memory: a 6-byte header, then one 16-byte directory entry per image, then
 * the PNG bytes in the same order, with every integer written little-endian.
 */
#include "icofile.h"

#include <cstdint>

namespace {

void Put16(std::string& out, std::uint32_t value)
{
    // Low byte first, so 0x0120 is written as 0x20 then 0x01.
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}

void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

} // namespace

std::string IcoFile(const std::vector<IcoImage>& images)
{
    constexpr std::uint32_t kHeaderSize = 6;
    constexpr std::uint32_t kEntrySize = 16;
    std::string out;
    Put16(out, 0);     // reserved
    Put16(out, 1);     // an icon, not a cursor
    Put16(out, static_cast<std::uint32_t>(images.size()));
    // The first image's data follows the header and all entries, so with two images it starts at 6
    // + 2 × 16 = 38.
    auto offset = static_cast<std::uint32_t>(kHeaderSize + kEntrySize * images.size());
    for (const IcoImage& image : images) {
        // 256 is written as 0: the field is one byte.
        const auto side = static_cast<char>(image.size >= 256 ? 0 : image.size);
        out.push_back(side);  // width
        out.push_back(side);  // height
        out.push_back(0);     // no palette
        out.push_back(0);     // reserved
        Put16(out, 1);        // colour planes
        Put16(out, 32);       // bits per pixel
        Put32(out, static_cast<std::uint32_t>(image.png.size()));
        Put32(out, offset);
        // Each later image starts where the previous one ended, which holds only because the
        // second loop appends the PNGs in this same order.
        offset += static_cast<std::uint32_t>(image.png.size());
    }
    for (const IcoImage& image : images)
        out += image.png;
    return out;
}
