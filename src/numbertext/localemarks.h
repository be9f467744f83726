#pragma once

// The decimal mark of a locale named as the environment names it
// ("de_CH.UTF-8", "sr_RS@latin", "es-419"), from Qt's locale data compiled
// in, so that a program without Qt writes numbers as the windows do.

#include <string_view>

// "," or "."; "." for "C", "POSIX", an empty name and a language Qt does not
// know. Case does not matter; a codeset or modifier is ignored, as is a
// territory Qt does not know (the language's own mark then holds).
char DecimalSeparatorOfLocale(std::string_view name);
