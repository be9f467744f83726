#pragma once

// Reading a whole input file into memory, with a bound on its size so that a
// device or an endless pipe given by mistake is refused instead of filling
// the memory.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

inline constexpr std::uintmax_t kMostInputBytes = std::uintmax_t{64} << 20;

enum class ReadFault { Missing, Folder, CannotOpen, CannotRead, TooLarge, NoMemory };

struct FileFault {
    ReadFault kind = ReadFault::CannotRead;
    std::string detail; // the system's reason, where it gave one
};

// Why a file could not be read, as the end of a sentence: "the file does not
// exist", "it is a folder, not a file", "reading it failed: Input/output
// error", "it is larger than 64 MB" ...
std::string DescribeFault(const FileFault& fault);

// True when the path names something that can be opened for reading at all;
// otherwise the fault (missing, a folder).
bool CheckReadablePath(const std::filesystem::path& path, FileFault& fault);

// The whole content of the file, or nothing with the fault. A file larger
// than `most` bytes is refused whole, whatever part of it could be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileFault& fault,
                                         std::uintmax_t most = kMostInputBytes);

// The same for standard input, taken byte for byte.
std::optional<std::string> ReadWholeStandardInput(FileFault& fault,
                                                  std::uintmax_t most = kMostInputBytes);

// Standard input as bytes: on Windows not turned into text.
void TakeStandardInputAsIs();
