#pragma once

// What a run of the command-line tool gave, as the tests capture it.

#include <cstdio>
#include <string>

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Everything the command writes into the pipe, up to its end.
inline std::string ReadToEnd(FILE* pipe)
{
    std::string text;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        text.append(buffer, read);
    return text;
}
