#pragma once

// Where the Add Product dialog takes its materials from: the table, the file
// that fills it on the first opening, and whether the file's troubles have
// been told to the user yet.

#include "materials/materialtable.h"

#include <filesystem>
#include <string>
#include <vector>

class MaterialsSource {
public:
    // Reads that one file.
    MaterialsSource(MaterialTable& table, std::filesystem::path file);
    // Reads the first of the places that holds the file, looked for afresh at
    // every try, so a file put in place later is found at the next opening.
    MaterialsSource(MaterialTable& table, std::vector<std::filesystem::path> places);

    // Reads the file while the table is not loaded yet. The first time the
    // reading meets trouble (no file, bad lines) the message for the user is
    // returned, naming the file or every place it was looked for; every other
    // time the empty text.
    std::string Load();

    const MaterialTable& Table() const { return *m_table; }
    // The file the table was read from; empty before.
    const std::filesystem::path& FileRead() const { return m_fileRead; }

private:
    MaterialTable* m_table;
    std::vector<std::filesystem::path> m_places;
    std::filesystem::path m_fileRead;
    bool m_bReported = false;
};

// The program's own: the one materials table, read from metalEnc.dat beside
// the program or in the installed data folder.
MaterialsSource& ProgramMaterials();
