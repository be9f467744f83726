/*
 * Serves bytes from memory, or from a file or standard input through fread, stopping for good at
 * the first read error.
 */
#include "fileio/bytesource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

std::size_t TextSource::Read(char* buffer, std::size_t size)
{
    const std::size_t count = std::min(size, m_text.size());
    std::memcpy(buffer, m_text.data(), count);
    // Dropping the copied bytes lets the next call resume there and return 0 at the end.
    m_text.remove_prefix(count);
    return count;
}

bool FileSource::Open(const std::filesystem::path& path, FileFault& fault)
{
    // Cleared first, so a failed open leaves Read returning 0.
    m_stream = nullptr;
    m_file.reset();
    if (!CheckReadablePath(path, fault))
        return false;
    errno = 0;
    m_file = OpenFile(path, "rb");
    if (!m_file) {
        fault = {ReadFault::CannotOpen, errno != 0 ? std::strerror(errno) : ""};
        return false;
    }
    m_stream = m_file.get();
    m_fault.reset();
    return true;
}

void FileSource::OpenStandardInput()
{
    TakeStandardInputAsIs();
    m_file.reset();
    m_stream = stdin;
    m_fault.reset();
}

std::size_t FileSource::Read(char* buffer, std::size_t size)
{
    if (m_stream == nullptr || m_fault)
        return 0;
    errno = 0;
    const std::size_t got = std::fread(buffer, 1, size, m_stream);
    // Once set, the fault makes every later Read return 0, so a partial read never looks complete.
    if (got < size && std::ferror(m_stream) != 0)
        m_fault = FileFault{ReadFault::CannotRead, errno != 0 ? std::strerror(errno) : ""};
    return m_fault ? 0 : got;
}
