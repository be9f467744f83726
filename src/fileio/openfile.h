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

// Creates a file that did not exist before and opens it for writing in
// binary; nothing when it cannot, errno telling why (EEXIST: the name is
// taken). An existing file is never opened, let alone truncated.
FileHandle CreateNewFile(const std::filesystem::path& path);

// Closes the file and tells whether everything written reached it.
bool CloseFile(FileHandle file);
