#include "wizard/measuredsource.h"

#include <QCoreApplication>

#include <filesystem>

const MeasuredData& ProgramMeasuredData()
{
    static const MeasuredData data = ReadMeasuredData(
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()));
    return data;
}
