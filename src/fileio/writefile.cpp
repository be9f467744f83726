#include "fileio/writefile.h"

#include "fileio/openfile.h"

#include <cerrno>
#include <cstring>
#include <random>

namespace fs = std::filesystem;

namespace {

std::string SystemReason(int code)
{
    return code != 0 ? std::string(std::strerror(code)) : std::string("the write failed");
}

// Writes and closes; false with the reason on the first failure.
bool WriteAndClose(FileHandle file, std::string_view contents, std::string& error)
{
    errno = 0;
    const std::size_t written =
        contents.empty() ? 0 : std::fwrite(contents.data(), 1, contents.size(), file.get());
    if (written != contents.size()) {
        error = SystemReason(errno);
        CloseFile(std::move(file));
        return false;
    }
    errno = 0;
    if (!CloseFile(std::move(file))) {
        error = SystemReason(errno);
        return false;
    }
    return true;
}

// A name beside the target that no file has yet: ".NAME.XXXXXXXX.tmp".
fs::path TemporaryBeside(const fs::path& target)
{
    static std::mt19937 random{std::random_device{}()};
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    fs::path candidate;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
        // Built as a path, not through string(): on Windows that would
        // fail for a name outside the ANSI code page.
        fs::path name(".");
        name += target.filename().native();
        name += suffix;
        candidate = folder / name;
        if (!fs::exists(candidate, ec))
            break;
    }
    return candidate;
}

} // namespace

bool WriteWholeFile(const fs::path& path, std::string_view contents, std::string& error)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) {
        error = "it is a folder";
        return false;
    }
    const bool exists = fs::exists(status);
    // /dev/stdout and its kind name an open descriptor, which may well be a
    // regular file the shell opened: that file is written, not replaced.
    const std::string name = path.generic_string();
    const bool descriptor = name.starts_with("/dev/") || name.starts_with("/proc/");
    if (exists && (descriptor || !fs::is_regular_file(status))) {
        errno = 0;
        FileHandle file = OpenFile(path, "wb");
        if (!file) {
            error = SystemReason(errno);
            return false;
        }
        return WriteAndClose(std::move(file), contents, error);
    }

    // A link keeps pointing at the file it named; the file is what is replaced.
    fs::path target = path;
    if (exists && fs::is_symlink(fs::symlink_status(path, ec))) {
        const fs::path resolved = fs::canonical(path, ec);
        if (!ec)
            target = resolved;
    }

    const fs::path temporary = TemporaryBeside(target);
    errno = 0;
    FileHandle file = OpenFile(temporary, "wb");
    if (!file) {
        error = SystemReason(errno);
        return false;
    }
    if (!WriteAndClose(std::move(file), contents, error)) {
        fs::remove(temporary, ec);
        return false;
    }
    if (exists)
        fs::permissions(temporary, status.permissions(), ec);
    fs::rename(temporary, target, ec);
    if (ec) {
        error = ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}
