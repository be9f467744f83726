#pragma once

// Input read piece by piece, so that a reader's memory stays the same
// whatever the length of what it reads.

#include "fileio/openfile.h"
#include "fileio/readfile.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`; 0 at the end or at a fault.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// A text already in memory.
class TextSource : public ByteSource {
public:
    explicit TextSource(std::string_view text) : m_text(text) {}
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    std::string_view m_text;
};

// A file, or a device or pipe named by a path, or standard input.
class FileSource : public ByteSource {
public:
    // False with the fault when the path cannot be opened for reading.
    bool Open(const std::filesystem::path& path, FileFault& fault);
    // Standard input, left open when the source goes.
    void OpenStandardInput();
    std::size_t Read(char* buffer, std::size_t size) override;

    // Set when reading failed halfway: what was read is then not the file.
    const std::optional<FileFault>& Fault() const { return m_fault; }

private:
    FileHandle m_file;
    std::FILE* m_stream = nullptr; // the file read: m_file's, or standard input
    std::optional<FileFault> m_fault;
};
