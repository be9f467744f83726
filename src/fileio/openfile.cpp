#include "fileio/openfile.h"

FileHandle OpenFile(const std::filesystem::path& path, const char* mode)
{
    return FileHandle(std::fopen(path.string().c_str(), mode));
}

bool CloseFile(FileHandle file)
{
    std::FILE* raw = file.release();
    if (raw == nullptr)
        return false;
    const bool flushed = std::fflush(raw) == 0 && std::ferror(raw) == 0;
    return std::fclose(raw) == 0 && flushed;
}
