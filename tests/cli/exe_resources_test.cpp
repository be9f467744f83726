// What Windows reads from cryoshrink-cli.exe itself: its version, its icon,
// its manifest, and no symbols left in it.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Converts UTF-8 to UTF-16 in two calls: with a null buffer and length -1 the first returns the
// size including the terminator, the second fills it, and pop_back drops that terminator; "a.exe"
// gives size 6 and a string of 5.
std::wstring Wide(const std::string& utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), size);
    wide.pop_back();
    return wide;
}

// Built once at static initialisation; every test below reads the same exe path.
const std::wstring kExe = Wide(CS_CLI_PATH);

// The exe's resources, mapped as data: nothing of it runs.
class Resources : public testing::Test {
protected:
    // Loading as data file and image resource maps the exe without running its code, which is
    // enough for the resource lookups; a failed load stops the test with the Windows error code.
    void SetUp() override
    {
        module = LoadLibraryExW(kExe.c_str(), nullptr,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr) << GetLastError();
    }
    void TearDown() override
    {
        // A failed SetUp leaves module null, so TearDown must not free it.
        if (module != nullptr)
            FreeLibrary(module);
    }

    // Returns the raw bytes of one resource, or an empty string when it is missing or cannot be
    // locked; callers read empty as missing.
    std::string Bytes(LPCWSTR name, LPCWSTR type) const
    {
        HRSRC found = FindResourceW(module, name, type);
        if (found == nullptr)
            return {};
        HGLOBAL loaded = LoadResource(module, found);
        const auto* data = static_cast<const char*>(LockResource(loaded));
        return data == nullptr ? std::string() : std::string(data, SizeofResource(module, found));
    }

    HMODULE module = nullptr;
};

std::wstring VersionText(const std::vector<char>& info, const wchar_t* name)
{
    wchar_t* text = nullptr;
    UINT length = 0;
    // Looks in the string table for language 0409 and code page 04B0 (US English, Unicode); a
    // value kept under any other language is not found.
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    // A missing key or null text gives an empty string, so a comparison fails instead of crashing.
    if (!VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&text), &length) ||
        text == nullptr)
        return {};
    return std::wstring(text);
}

TEST(ExeVersion, NamesTheProgramItsMakerAndItsVersion)
{
    DWORD ignored = 0;
    // Returns 0 when the exe has no version resource, which stops the test before the buffer is
    // sized.
    const DWORD size = GetFileVersionInfoSizeW(kExe.c_str(), &ignored);
    ASSERT_GT(size, 0u) << GetLastError();
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(kExe.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // The fixed info packs major in the high and minor in the low word of dwFileVersionMS, and
    // patch in the high word of dwFileVersionLS; the low word of LS is not checked.
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), CS_VERSION_MAJOR);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), CS_VERSION_MINOR);
    EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), CS_VERSION_PATCH);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    EXPECT_EQ(VersionText(info, L"ProductVersion"), Wide(CS_VERSION));
    EXPECT_EQ(VersionText(info, L"FileVersion"), Wide(CS_VERSION));
    EXPECT_EQ(VersionText(info, L"ProductName"), L"Cryogenic Shrinkage");
    EXPECT_EQ(VersionText(info, L"CompanyName"), L"Tervalon NV");
    EXPECT_EQ(VersionText(info, L"OriginalFilename"), L"cryoshrink-cli.exe");
}

TEST_F(Resources, ManifestMakesUtf8TheCodePage)
{
    const std::string manifest =
        Bytes(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    ASSERT_FALSE(manifest.empty());
    // Only the markers are searched for, so attribute order and spacing in the manifest do not
    // matter.
    EXPECT_NE(manifest.find("<activeCodePage"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find(">UTF-8</activeCodePage>"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos) << manifest;
}

// The program's icon at the sizes Windows shows a program at; a lone icon at
// one size would be scaled, blurred, everywhere else.
TEST_F(Resources, IconComesAtWindowsSizes)
{
#ifndef CS_EXE_HAS_ICON
    GTEST_SKIP() << "built without the program's icon (CS_WINDOWS_ICON)";
#endif
    const std::string group = Bytes(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_GE(group.size(), 6u);
    // The count is the little-endian 16-bit field at offset 4 of the 6-byte group header; bytes 04
    // 00 give 4 entries, so the group must be 6 + 56 = 62 bytes.
    const auto count = static_cast<std::size_t>(static_cast<unsigned char>(group[4]) |
                                                (static_cast<unsigned char>(group[5]) << 8));
    ASSERT_EQ(group.size(), 6 + 14 * count); // the entries of a group are 14 bytes
    std::set<int> sizes;
    for (std::size_t i = 0; i < count; ++i) {
        const int side = static_cast<unsigned char>(group[6 + 14 * i]);
        // The first byte of an entry is its width, and 0 stands for 256, which a byte cannot hold.
        sizes.insert(side == 0 ? 256 : side);
    }
    for (int size : {16, 32, 48, 256})
        EXPECT_TRUE(sizes.count(size)) << size;

    // Loading at 32 by 32 shows the group resolves to an icon Windows can draw, not just a
    // well-formed table.
    HICON icon = static_cast<HICON>(
        LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
    EXPECT_NE(icon, nullptr) << GetLastError();
    if (icon != nullptr)
        DestroyIcon(icon);
}

// Symbols and debug information would double the file for nothing a user
// can use.
TEST(ExeFile, IsStripped)
{
    std::ifstream file(std::filesystem::path(kExe), std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file),
                                           std::istreambuf_iterator<char>()};
    // At least 0x40 bytes are needed to read the header offset stored at 0x3c.
    ASSERT_GT(bytes.size(), 0x40u);
    // Reads a little-endian 32-bit value; at() throws if an offset points past the file, and the
    // top byte is widened first so the shift cannot reach the sign bit.
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes.at(at) | bytes.at(at + 1) << 8 |
                                          bytes.at(at + 2) << 16 |
                                          static_cast<std::uint32_t>(bytes.at(at + 3)) << 24);
    };
    const std::size_t pe = u32(0x3c);
    ASSERT_EQ(u32(pe), 0x00004550u); // "PE\0\0"
    // After the 4-byte signature the COFF header holds the symbol table pointer at offset 8 and
    // the symbol count at 12; both zero means no symbols remain.
    EXPECT_EQ(u32(pe + 4 + 8), 0u) << "symbol table";
    EXPECT_EQ(u32(pe + 4 + 12), 0u) << "symbols";
}

} // namespace
