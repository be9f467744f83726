#include "fileio/writefile.h"

#include "fileio/openfile.h"
#include "fileio/stoppingsignals.h"

#include <cerrno>
#include <cstring>
#include <random>

#ifdef _WIN32
#include <windows.h>

#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string SystemReason(int code)
{
    return code != 0 ? std::string(std::strerror(code)) : std::string("the write failed");
}

// The file a path names once its symbolic links are followed, whether or not
// that file exists yet, as an editor writes through a link.
fs::path ThroughLinks(fs::path path)
{
    std::error_code ec;
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++hop) {
        const fs::path next = fs::read_symlink(path, ec);
        if (ec)
            break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// Why the user may not replace an existing file, or empty. A file without
// any write permission is refused even to an administrator, whom the system
// would let write anything.
std::string WriteRefusal(const fs::path& file, const fs::file_status& status)
{
    constexpr fs::perms anyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & anyWrite) == fs::perms::none)
        return "the file is read-only";
#ifndef _WIN32
    if (::access(file.c_str(), W_OK) != 0)
        return SystemReason(errno);
#else
    (void)file;
#endif
    return {};
}

// Until it is on the disk, a rename could leave an empty file after a crash.
bool SyncFile(std::FILE* file)
{
    if (std::fflush(file) != 0)
        return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return ::fsync(::fileno(file)) == 0;
#endif
}

bool Rename(const fs::path& from, const fs::path& to, std::string& error)
{
#ifdef _WIN32
    // Written through: the move is on the disk when the call returns, as a
    // synced folder is elsewhere.
    if (MoveFileExW(from.c_str(), to.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
        return true;
    error = std::system_category().message(static_cast<int>(GetLastError()));
    return false;
#else
    if (::rename(from.c_str(), to.c_str()) == 0)
        return true;
    error = SystemReason(errno);
    return false;
#endif
}

// The rename itself is only on the disk once the folder is.
void SyncFolder([[maybe_unused]] const fs::path& folder)
{
#ifndef _WIN32
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
#endif
}

fs::path FolderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

} // namespace

WholeFileWriter::~WholeFileWriter()
{
    Abandon();
}

void WholeFileWriter::Abandon()
{
    if (m_file != nullptr)
        CloseFile(FileHandle(m_file));
    m_file = nullptr;
    if (!m_temporary.empty()) {
        std::error_code ec;
        fs::remove(m_temporary, ec);
        ForgetTemporaryFile(m_signalMark);
        m_temporary.clear();
    }
}

bool WholeFileWriter::Open(const fs::path& path, std::string& error)
{
    Abandon();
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
        m_file = OpenFile(path, "wb").release();
        if (m_file == nullptr) {
            error = SystemReason(errno);
            return false;
        }
        return true;
    }

    m_target = ThroughLinks(path);
    if (exists) {
        if (std::string refusal = WriteRefusal(m_target, status); !refusal.empty()) {
            error = std::move(refusal);
            return false;
        }
        m_keepPermissions = true;
        m_permissions = status.permissions();
    }

    // ".NAME.XXXXXXXX.tmp" beside the target, a name no file has: an
    // existing file is never opened, let alone truncated.
    static std::mt19937 random{std::random_device{}()};
    const fs::path folder = FolderOf(m_target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
        // Built as a path, not through string(): on Windows that would fail
        // for a name outside the ANSI code page.
        fs::path temporary(".");
        temporary += m_target.filename().native();
        temporary += suffix;
        temporary = folder / temporary;
        // Named for the stopping signals before it exists, so that no
        // moment is left in which it could stay behind.
        m_signalMark = RememberTemporaryFile(temporary);
        errno = 0;
        m_file = CreateNewFile(temporary).release();
        if (m_file != nullptr) {
            m_temporary = temporary;
            return true;
        }
        const int reason = errno;
        ForgetTemporaryFile(m_signalMark);
        if (reason != EEXIST) {
            error = SystemReason(reason);
            return false;
        }
    }
    error = "no free name for a temporary file beside it";
    return false;
}

bool WholeFileWriter::Write(std::string_view bytes, std::string& error)
{
    if (m_file == nullptr) {
        error = "the file is not open";
        return false;
    }
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) {
        error = SystemReason(errno);
        Abandon();
        return false;
    }
    return true;
}

bool WholeFileWriter::Commit(std::string& error)
{
    if (m_file == nullptr) {
        error = "the file is not open";
        return false;
    }
    std::FILE* file = m_file;
    m_file = nullptr;
    errno = 0;
    const bool synced = m_temporary.empty() || SyncFile(file);
    const int syncError = errno;
    errno = 0;
    if (!CloseFile(FileHandle(file)) || !synced) {
        error = SystemReason(synced ? errno : syncError);
        Abandon();
        return false;
    }
    if (m_temporary.empty())
        return true;
    std::error_code ec;
    if (m_keepPermissions)
        fs::permissions(m_temporary, m_permissions, ec);
    if (!Rename(m_temporary, m_target, error)) {
        Abandon();
        return false;
    }
    ForgetTemporaryFile(m_signalMark);
    m_temporary.clear();
    SyncFolder(FolderOf(m_target));
    return true;
}

bool WriteWholeFile(const fs::path& path, std::string_view contents, std::string& error)
{
    WholeFileWriter writer;
    return writer.Open(path, error) && writer.Write(contents, error) && writer.Commit(error);
}
