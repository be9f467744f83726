#pragma once

// Where the Add Product dialog takes its materials from: the table, the file
// that fills it on the first opening, and whether the file's troubles have
// been told to the user yet.

#include "materials/materialtable.h"

#include <filesystem>
#include <string>

class MaterialsSource {
public:
    MaterialsSource(MaterialTable& table, std::filesystem::path file);

    // Reads the file while the table is not loaded yet. The first time the
    // reading meets trouble (no file, bad lines) the message for the user is
    // returned, naming the file; every other time the empty text.
    std::string Load();

    const MaterialTable& Table() const { return *m_table; }
    const std::filesystem::path& File() const { return m_file; }

private:
    MaterialTable* m_table;
    std::filesystem::path m_file;
    bool m_bReported = false;
};

// The program's own: the one materials table, read from metalEnc.dat beside
// the program.
MaterialsSource& ProgramMaterials();
