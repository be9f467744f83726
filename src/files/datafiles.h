#pragma once

// Finding the program's data files (the materials list and the like) by
// name: beside the program first, so that a build tree and a Windows folder
// work as they are, then in the installed data folders.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct DataFileLookup {
    std::filesystem::path file;                // the first place that holds it; empty if none
    std::vector<std::filesystem::path> looked; // every place, in the order looked

    bool Found() const { return !file.empty(); }
};

// The folder of the running program ("/usr/bin", "C:\Tools\Cryoshrink").
// Empty when the system cannot tell.
std::filesystem::path ProgramFolder();

// The installed data folders, as the desktop's convention has them: the
// program's folder ("cryoshrink") in each absolute folder of XDG_DATA_DIRS,
// in order, or of /usr/local/share:/usr/share when it is unset or empty.
// None on Windows, whose installations keep their files beside the programs.
std::vector<std::filesystem::path> InstalledDataFolders();

// The places a data file of that name may be, in order: beside the program,
// then the data folder of an installation (found from the program's folder,
// so an installation moved elsewhere still finds its files), then the
// installed data folders.
std::vector<std::filesystem::path> DataFilePlaces(std::string_view name,
                                                  const std::filesystem::path& programFolder);

// The first of the places that holds a file (a folder of that name does not
// count).
DataFileLookup FindFirstPlace(std::vector<std::filesystem::path> places);

DataFileLookup FindDataFile(std::string_view name, const std::filesystem::path& programFolder);
// The same beside the running program.
DataFileLookup FindDataFile(std::string_view name);

// For the user when nothing was found: the places looked, each quoted, as
// UTF-8: "\"/usr/bin/metalEnc.dat\" and \"/usr/share/cryoshrink/metalEnc.dat\"".
std::string LookedPlacesText(const DataFileLookup& lookup);
