#include "materials/materialssource.h"

#include "materials/materialsfile.h"

#include <QCoreApplication>

#include <utility>

MaterialsSource::MaterialsSource(MaterialTable& table, std::filesystem::path file)
    : m_table(&table), m_file(std::move(file))
{
}

std::string MaterialsSource::Load()
{
    if (m_table->bMaterialsLoaded)
        return {};
    const MaterialsReadReport report = ReadMaterialsFile(m_file, *m_table);
    const std::string message = MaterialsReportMessage(report);
    // A missing file is tried again at the next opening, but told only once.
    if (message.empty() || m_bReported)
        return {};
    m_bReported = true;
    return message;
}

MaterialsSource& ProgramMaterials()
{
    static MaterialsSource source(ProgramMaterialTable(),
                                  MaterialsFilePath(std::filesystem::path(
                                      QCoreApplication::applicationDirPath().toStdU16String())));
    return source;
}
