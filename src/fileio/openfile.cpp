/*
 * Opens, creates and closes files through FileHandle, with wide-character paths on Windows and
 * POSIX calls elsewhere.
 */
#include "fileio/openfile.h"

#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

FileHandle OpenFile(const std::filesystem::path& path, const char* mode)
{
#ifdef _WIN32
    // The wide-character name: the ANSI one loses letters outside its code page.
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return FileHandle(_wfopen(path.c_str(), wideMode.c_str()));
#else
    return FileHandle(std::fopen(path.c_str(), mode));
#endif
}

FileHandle CreateNewFile(const std::filesystem::path& path)
{
#ifdef _WIN32
    // _O_EXCL with _O_CREAT opens with CREATE_NEW.
    const int descriptor = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                                  _S_IREAD | _S_IWRITE);
    if (descriptor < 0)
        return {};
    // If the descriptor cannot be wrapped in a stream it is closed here, as nothing owns it yet.
    FileHandle file(_fdopen(descriptor, "wb"));
    if (!file)
        _close(descriptor);
    return file;
#else
    // O_EXCL makes open fail with EEXIST on a taken name, so nothing is truncated; O_CLOEXEC keeps
    // the descriptor from child processes.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return {};
    FileHandle file(::fdopen(descriptor, "wb"));
    if (!file)
        ::close(descriptor);
    return file;
#endif
}

bool CloseFile(FileHandle file)
{
    // Released first, so FileCloser cannot close the stream a second time.
    std::FILE* raw = file.release();
    if (raw == nullptr)
        return false;
    // True needs both a clean flush and a clean close; an empty handle gives false.
    const bool flushed = std::fflush(raw) == 0 && std::ferror(raw) == 0;
    return std::fclose(raw) == 0 && flushed;
}
