/*
 * Sizes every column to kRowCount rows up front and keeps one function-local static table for the
 * program.
 */
#include "materials/materialtable.h"

MaterialTable::MaterialTable()
    : Aard(kRowCount), Soort(kRowCount), Categorie(kRowCount), Bestanddeel(kRowCount),
      Krimp(kRowCount, 0.0), Densiteit(kRowCount, 0.0), WarmteInhoud(kRowCount, 0.0)
{
}

MaterialTable& ProgramMaterialTable()
{
    static MaterialTable table;
    return table;
}
