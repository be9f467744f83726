// Prints the decimal marks of Qt's locale data as the rows the plain number
// text compiles in: build/bin/print_locale_marks > data/locale-decimal-marks.inc

#include "localemarktable.h"

#include <cstdio>

int main()
{
    const QByteArray text = LocaleMarkFile().toUtf8();
    return std::fwrite(text.data(), 1, static_cast<std::size_t>(text.size()), stdout) ==
                       static_cast<std::size_t>(text.size()) &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
}
