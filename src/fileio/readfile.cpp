/*
 * Reads a whole file or standard input into a string under a byte limit, turning each failure into
 * a FileFault that DescribeFault words as the end of a sentence. ReadWholeFile rejects a missing
 * path or a folder, then a regular file whose reported size exceeds the limit, then opens it and
 * hands the stream to ReadToEnd. ReadToEnd reads in 64 KiB blocks and checks the limit again as
 * data arrives, which bounds devices and pipes whose size is unknown.
 */
#include "fileio/readfile.h"

#include "fileio/openfile.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

std::string SystemReason()
{
    // Callers clear errno before the failing call, so 0 here means the system gave no reason and
    // the detail stays empty.
    return errno != 0 ? std::string(std::strerror(errno)) : std::string();
}

std::string WithDetail(const std::string& what, const std::string& detail)
{
    return detail.empty() ? what : what + ": " + detail;
}

} // namespace

std::string DescribeFault(const FileFault& fault)
{
    switch (fault.kind) {
    case ReadFault::Missing:
        return "the file does not exist";
    case ReadFault::Folder:
        return "it is a folder, not a file";
    case ReadFault::CannotOpen:
        return WithDetail("it cannot be opened", fault.detail);
    case ReadFault::CannotRead:
        // Falls through to the generic reading failure text, with the system's reason appended.
        break;
    case ReadFault::TooLarge:
        // With the default limit, 64 << 20 shifted right by 20 gives 64.
        return "it is larger than " + std::to_string(kMostInputBytes >> 20) + " MB";
    case ReadFault::NoMemory:
        return "there is not enough memory to read it";
    }
    return WithDetail("reading it failed", fault.detail);
}

namespace {

// Everything left in the stream, or nothing with the fault.
std::optional<std::string> ReadToEnd(std::FILE* file, FileFault& fault, std::uintmax_t most,
                                     std::uintmax_t expected)
{
    try {
        std::string contents;
        // Only a hint from the file's size; the loop still appends whatever the stream yields.
        if (expected > 0 && expected <= most)
            contents.reserve(static_cast<std::size_t>(expected));
        std::vector<char> buffer(std::size_t{1} << 16);
        for (;;) {
            errno = 0;
            const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
            if (got > 0) {
                // Checked before appending, so the string never grows past the limit.
                if (contents.size() + got > most) {
                    fault = {ReadFault::TooLarge, {}};
                    return std::nullopt;
                }
                contents.append(buffer.data(), got);
            }
            // A short block means end of file or an error; ferror below tells which.
            if (got < buffer.size())
                break;
        }
        // Whatever was read before an error is not the file.
        if (std::ferror(file) != 0) {
            fault = {ReadFault::CannotRead, SystemReason()};
            return std::nullopt;
        }
        return contents;
    } catch (const std::bad_alloc&) {
        fault = {ReadFault::NoMemory, {}};
    } catch (const std::length_error&) {
        fault = {ReadFault::NoMemory, {}};
    }
    return std::nullopt;
}

} // namespace

bool CheckReadablePath(const std::filesystem::path& path, FileFault& fault)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // A failed status query also lands here, since exists is false for it.
    if (!std::filesystem::exists(status)) {
        fault = {ReadFault::Missing, {}};
        return false;
    }
    if (std::filesystem::is_directory(status)) {
        fault = {ReadFault::Folder, {}};
        return false;
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileFault& fault,
                                         std::uintmax_t most)
{
    if (!CheckReadablePath(path, fault))
        return std::nullopt;
    std::error_code ec;
    // A device or pipe is not a regular file, so its size counts as 0 and only ReadToEnd's running
    // check bounds it.
    const std::uintmax_t size = std::filesystem::is_regular_file(path, ec)
                                    ? std::filesystem::file_size(path, ec)
                                    : std::uintmax_t{0};
    if (!ec && size > most) {
        fault = {ReadFault::TooLarge, {}};
        return std::nullopt;
    }
    errno = 0;
    FileHandle file = OpenFile(path, "rb");
    if (!file) {
        fault = {ReadFault::CannotOpen, SystemReason()};
        return std::nullopt;
    }
    // A failed size query passes 0, so nothing is reserved.
    return ReadToEnd(file.get(), fault, most, ec ? 0 : size);
}

std::optional<std::string> ReadWholeStandardInput(FileFault& fault, std::uintmax_t most)
{
    // Switched to binary before reading, so the bytes read are those sent.
    TakeStandardInputAsIs();
    return ReadToEnd(stdin, fault, most, 0);
}

void TakeStandardInputAsIs()
{
#ifdef _WIN32
    // Text mode would turn CR LF into LF and stop at a Ctrl+Z byte.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
}
