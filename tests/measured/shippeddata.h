/*
 * Reads the shipped data under CS_DATA_DIR. The materials table and the measured data are each
 * read once per test process through function-local statics, while any other named file is read
 * afresh on every call.
 */
#pragma once

// The shipped materials list and measured data, read once for the tests
// that check the measured opinion against them.

#include "materials/materialsfile.h"
#include "materials/materialslist.h"
#include "measured/measureddata.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

inline const MaterialTable& ShippedMaterials()
{
    // The lambda runs on the first call only, and later calls return the same table.
    static const MaterialTable table = [] {
        // Binary mode hands the bytes over unchanged, with no translation of line ends.
        std::ifstream file(std::string(CS_DATA_DIR) + "/materials.csv", std::ios::binary);
        const std::string list((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
        MaterialTable read;
        // The raw list goes through ScrambleMaterialsList first, and only its sContents is parsed.
        ReadMaterialsText(ScrambleMaterialsList(list, 1).sContents, read);
        return read;
    }();
    return table;
}

inline const MeasuredData& ShippedMeasuredData()
{
    static const MeasuredData data = ReadMeasuredData(CS_DATA_DIR);
    return data;
}

inline std::string ShippedFileText(const std::string& name)
{
    std::ifstream file(std::string(CS_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
