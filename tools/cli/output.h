#pragma once

// What the tool writes: standard output checked to the last byte, and output
// files written whole or not at all.

#include "fileio/writefile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Appends to standard output; false once anything written there was lost.
bool WriteStandardOutput(std::string_view bytes);

// Flushes standard output; false when anything written there since the start
// was lost.
bool StandardOutputWritten();

// Says once that the output could not be written; returns the exit status 2.
int OutputFailed();

// Writes an output file named on the command line whole or not at all, "-"
// being standard output. On failure returns false with "cannot write PATH:
// reason" in `error`; an earlier file of that name is then as it was. A
// failed standard output is told at once and leaves `error` empty.
bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error);

// A command's output, written as it comes: standard output, or the file
// given with -o ("-" is standard output again), which then is written whole
// or not at all, so a run stopped halfway leaves the earlier file as it was.
class CommandOutput {
public:
    // False with "cannot write PATH: reason" in `error`.
    bool Open(const std::optional<std::string>& path, std::string& error);
    // False once anything is lost: a file's reason in `error`; a failed
    // standard output is told at once and leaves `error` empty.
    bool Write(std::string_view bytes, std::string& error);
    bool Finish(std::string& error);

private:
    std::optional<std::string> m_path; // none: standard output
    WholeFileWriter m_file;
};

// True when both paths name one existing file, however they are spelled.
bool SameFile(const std::string& first, const std::string& second);

// At most a few dozen problems of a long list, each on its own line after
// `prefix`, and then how many more there were (`more` of them not even kept).
std::string ListedProblems(const std::string& prefix, const std::vector<std::string>& problems,
                           std::size_t more = 0);
