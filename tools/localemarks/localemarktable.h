#pragma once

// The decimal mark of every language Qt's locale data knows, as the rows the
// plain number text compiles in (data/locale-decimal-marks.inc). Only
// languages that write "," somewhere are listed; every other one writes ".".

#include <QString>

// One row per language (and per script of it that writes otherwise):
//   {"de deu ger", "", ',', "CH LI"},
// its codes, the script or "", the mark with no territory or one not
// listed, and the territories that write the other mark.
QString LocaleMarkRows();

// The rows with the comment that says where they come from.
QString LocaleMarkFile();
