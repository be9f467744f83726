#include "job/csvinput.h"

#include "fileio/openfile.h"
#include "fileio/stoppingsignals.h"
#include "files/pathtext.h"
#include "job/casefile.h"

#include <cerrno>
#include <cstring>
#include <random>

namespace fs = std::filesystem;

// The input as it comes, each piece also written into the copy.
class CsvInput::Copying : public ByteSource {
public:
    FileSource input;
    FileHandle copy;
    std::string copyFault; // the reason the copy could not be written

    std::size_t Read(char* buffer, std::size_t size) override
    {
        const std::size_t got = input.Read(buffer, size);
        if (got > 0 && copyFault.empty()) {
            errno = 0;
            if (std::fwrite(buffer, 1, got, copy.get()) != got)
                copyFault = errno != 0 ? std::strerror(errno) : "the write failed";
        }
        // A copy that lost a piece is no copy: reading stops there.
        return copyFault.empty() ? got : 0;
    }
};

CsvInput::~CsvInput()
{
    m_source.reset();
    if (!m_spool.empty()) {
        std::error_code ec;
        fs::remove(m_spool, ec);
        ForgetTemporaryFile(m_spoolMark);
    }
}

bool CsvInput::Open(const std::string& path, std::string& error)
{
    m_path = path;
    std::error_code ec;
    if (path != "-" && fs::is_regular_file(PathFromText(path), ec))
        return OpenPass(error);
    return StartCopy(error);
}

bool CsvInput::StartCopy(std::string& error)
{
    auto copying = std::make_unique<Copying>();
    if (m_path == "-") {
        copying->input.OpenStandardInput();
    } else if (FileFault fault; !copying->input.Open(PathFromText(m_path), fault)) {
        error = ReadFaultMessage(m_path, fault);
        return false;
    }
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec);
    static std::mt19937 random{std::random_device{}()};
    int reason = EEXIST;
    for (int attempt = 0; attempt < 100 && !copying->copy && reason == EEXIST; ++attempt) {
        char name[48];
        std::snprintf(name, sizeof name, ".cryoshrink-cli-%08x.csv",
                      static_cast<unsigned>(random()));
        m_spool = folder / name;
        m_spoolMark = RememberTemporaryFile(m_spool);
        errno = 0;
        copying->copy = CreateNewFile(m_spool);
        if (!copying->copy) {
            reason = errno;
            ForgetTemporaryFile(m_spoolMark);
            m_spool.clear();
        }
    }
    if (!copying->copy) {
        error = "cannot hold " + InputName(m_path) + " in " + PathText(folder) + ": " +
                (reason == EEXIST ? "no free name for a temporary file" : std::strerror(reason));
        return false;
    }
    m_file = &copying->input;
    m_copying = copying.get();
    m_source = std::move(copying);
    return true;
}

bool CsvInput::OpenPass(std::string& error)
{
    if (m_copying != nullptr) {
        // The whole input went through the check; the copy is complete once
        // it is closed without a fault.
        errno = 0;
        const bool closed = CloseFile(std::move(m_copying->copy));
        std::string fault = m_copying->copyFault;
        if (fault.empty() && !closed)
            fault = errno != 0 ? std::strerror(errno) : "the write failed";
        m_copying = nullptr;
        if (!fault.empty()) {
            error = "cannot hold " + InputName(m_path) + " in " + PathText(m_spool) + ": " + fault;
            return false;
        }
    }
    m_source.reset();
    m_file = nullptr;
    auto file = std::make_unique<FileSource>();
    FileFault fault;
    if (!file->Open(m_spool.empty() ? PathFromText(m_path) : m_spool, fault)) {
        error = ReadFaultMessage(InputName(m_path), fault);
        return false;
    }
    m_file = file.get();
    m_source = std::move(file);
    return true;
}

std::optional<std::string> CsvInput::FailedReading() const
{
    if (m_copying != nullptr && !m_copying->copyFault.empty())
        return "cannot hold " + InputName(m_path) + " in " + PathText(m_spool) + ": " +
               m_copying->copyFault;
    if (m_file == nullptr || !m_file->Fault())
        return std::nullopt;
    return ReadFaultMessage(InputName(m_path), *m_file->Fault());
}
