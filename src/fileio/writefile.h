#pragma once

// Writing a file whole or not at all.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

// Writes a file piece by piece and makes it the target's new content only
// when every piece is written. A regular file (new or replacing an earlier
// one) is written to a temporary file created beside it (never one that
// exists), synced to the disk and renamed over the target, whose folder is
// synced after; on any failure, and when the program is stopped by SIGINT or
// SIGTERM before the rename, the temporary file is removed and the earlier
// file is untouched. A symbolic link is written through to the file it names
// (the link stays); a target the user may not write (read-only) is refused.
// A device, a pipe or a descriptor's name (/dev/stdout) is written straight.
class WholeFileWriter {
public:
    WholeFileWriter() = default;
    ~WholeFileWriter(); // without Commit(), nothing of the new content stays
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // False with the reason in `error` ("Permission denied").
    bool Open(const std::filesystem::path& path, std::string& error);
    bool Write(std::string_view bytes, std::string& error);
    bool Commit(std::string& error);

private:
    void Abandon();

    std::FILE* m_file = nullptr;
    std::filesystem::path m_target;
    std::filesystem::path m_temporary; // empty when written straight
    int m_signalMark = -1;             // the temporary file's, for the stopping signals
    bool m_keepPermissions = false;
    std::filesystem::perms m_permissions = std::filesystem::perms::none;
};

// Makes `contents` the file's new content through a WholeFileWriter. On
// failure returns false with the reason in `error` ("No space left on
// device").
bool WriteWholeFile(const std::filesystem::path& path, std::string_view contents,
                    std::string& error);
