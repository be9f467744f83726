/*
 * Ties the materials table to the file that fills it, and to whether the file's trouble has been
 * told to the user. Load reads only while the table is not loaded, and returns a message only the
 * first time there is trouble. ProgramMaterials keeps one static instance over
 * ProgramMaterialTable.
 */
#include "materials/materialssource.h"

#include "files/datafiles.h"
#include "materials/materialsfile.h"

#include <utility>

MaterialsSource::MaterialsSource(MaterialTable& table, std::filesystem::path file)
    : m_table(&table), m_places{std::move(file)}
{
}

MaterialsSource::MaterialsSource(MaterialTable& table, std::vector<std::filesystem::path> places)
    : m_table(&table), m_places(std::move(places))
{
    // This fallback keeps m_places non-empty, so front() in Load is valid.
    if (m_places.empty())
        m_places.emplace_back(kMaterialsFileName);
}

std::string MaterialsSource::Load()
{
    if (m_table->bMaterialsLoaded)
        return {};
    std::string message;
    std::filesystem::path file = m_places.front();
    // A single place is read directly, without a lookup.
    if (m_places.size() > 1) {
        const DataFileLookup lookup = FindFirstPlace(m_places);
        file = lookup.file;
        if (!lookup.Found())
            message = MaterialsNotFoundMessage(lookup);
    }
    if (!file.empty()) {
        message = MaterialsReportMessage(ReadMaterialsFile(file, *m_table));
        // Only a successful read sets bMaterialsLoaded, so m_fileRead stays empty after a failure.
        if (m_table->bMaterialsLoaded)
            m_fileRead = file;
    }
    // A missing file is tried again at the next opening, but told only once.
    if (message.empty() || m_bReported)
        return {};
    m_bReported = true;
    return message;
}

MaterialsSource& ProgramMaterials()
{
    static MaterialsSource source(ProgramMaterialTable(),
                                  DataFilePlaces(kMaterialsFileName, ProgramFolder()));
    return source;
}
