#pragma once

// Every file the programs open goes through here, so that one place decides
// how a path names a file on the platform.

#include <cstdio>
#include <filesystem>
#include <memory>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// As std::fopen; nothing when the file cannot be opened, errno telling why.
FileHandle OpenFile(const std::filesystem::path& path, const char* mode);

// Closes the file and tells whether everything written reached it.
bool CloseFile(FileHandle file);
