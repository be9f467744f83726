#include "files/datafiles.h"

#include "files/pathtext.h"

#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

void AddOnce(std::vector<std::filesystem::path>& places, std::filesystem::path place)
{
    place = place.lexically_normal();
    for (const std::filesystem::path& known : places)
        if (known == place)
            return;
    places.push_back(std::move(place));
}

} // namespace

std::filesystem::path ProgramFolder()
{
#ifdef _WIN32
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            return std::filesystem::path(buffer).parent_path();
        }
        buffer.resize(buffer.size() * 2);
    }
#else
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : program.parent_path();
#endif
}

std::vector<std::filesystem::path> InstalledDataFolders()
{
    std::vector<std::filesystem::path> folders;
#ifndef _WIN32
    const char* value = std::getenv("XDG_DATA_DIRS");
    std::string_view list =
        value != nullptr && *value != '\0' ? value : "/usr/local/share:/usr/share";
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::filesystem::path folder = PathFromText(list.substr(0, colon));
        // The convention ignores a relative folder: it would depend on where
        // the program was started.
        if (folder.is_absolute())
            AddOnce(folders, folder / PathFromText(CS_DATA_FOLDER_NAME));
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
#endif
    return folders;
}

std::vector<std::filesystem::path> DataFilePlaces(std::string_view name,
                                                  const std::filesystem::path& programFolder)
{
    const std::filesystem::path file = PathFromText(name);
    std::vector<std::filesystem::path> places;
    if (!programFolder.empty()) {
        AddOnce(places, programFolder / file);
        AddOnce(places, programFolder / PathFromText(CS_DATA_FOLDER_FROM_PROGRAM) / file);
    }
    for (const std::filesystem::path& folder : InstalledDataFolders())
        AddOnce(places, folder / file);
    return places;
}

DataFileLookup FindFirstPlace(std::vector<std::filesystem::path> places)
{
    DataFileLookup lookup;
    lookup.looked = std::move(places);
    for (const std::filesystem::path& place : lookup.looked) {
        std::error_code ec;
        const auto status = std::filesystem::status(place, ec);
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
            lookup.file = place;
            break;
        }
    }
    return lookup;
}

DataFileLookup FindDataFile(std::string_view name, const std::filesystem::path& programFolder)
{
    return FindFirstPlace(DataFilePlaces(name, programFolder));
}

DataFileLookup FindDataFile(std::string_view name)
{
    return FindDataFile(name, ProgramFolder());
}

std::string LookedPlacesText(const DataFileLookup& lookup)
{
    std::string text;
    for (std::size_t i = 0; i < lookup.looked.size(); ++i) {
        if (i > 0)
            text += i + 1 == lookup.looked.size() ? " and " : ", ";
        text += "\"" + PathText(lookup.looked[i]) + "\"";
    }
    return text;
}
