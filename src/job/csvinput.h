#pragma once

#include "fileio/bytesource.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// The CSV is read twice: once to check all of it, then to run it. A regular
// file is read from the disk both times, so its length costs no memory. A
// pipe, a device or standard input ("-") cannot be read twice: while it is
// checked it is copied as it comes into a temporary file of its own, which
// the run then reads as a file and which is removed when done (or when the
// program is stopped). A check that refuses the input stops the copying too.
class CsvInput {
public:
    CsvInput() = default;
    ~CsvInput();
    CsvInput(const CsvInput&) = delete;
    CsvInput& operator=(const CsvInput&) = delete;

    // False with a message when the input cannot be had.
    bool Open(const std::string& path, std::string& error);

    // A fresh reading from the start, for the next pass.
    bool OpenPass(std::string& error);

    ByteSource& Source() { return *m_source; }

    // Set when the file failed halfway: what was read is not the file.
    std::optional<std::string> FailedReading() const;

private:
    class Copying;
    bool StartCopy(std::string& error);

    std::string m_path;
    std::filesystem::path m_spool; // the copy of a pipe; empty for a file
    int m_spoolMark = -1;
    std::unique_ptr<ByteSource> m_source;
    FileSource* m_file = nullptr;  // what is read, for its faults
    Copying* m_copying = nullptr;  // the first pass over a pipe
};
