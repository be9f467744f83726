#include "fileio/openfile.h"

#include <string>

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

bool CloseFile(FileHandle file)
{
    std::FILE* raw = file.release();
    if (raw == nullptr)
        return false;
    const bool flushed = std::fflush(raw) == 0 && std::ferror(raw) == 0;
    return std::fclose(raw) == 0 && flushed;
}
