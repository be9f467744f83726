#include "output.h"

#include "fileio/writefile.h"
#include "files/pathtext.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

bool WriteStandardOutput(std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
           std::ferror(stdout) == 0;
}

bool StandardOutputWritten()
{
    std::cout.flush();
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 && !std::cout.fail();
}

int OutputFailed()
{
    static bool said = false;
    if (!said)
        std::cerr << "cryoshrink-cli: cannot write the output\n";
    said = true;
    return 2;
}

bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& error)
{
    if (path == "-") {
        if (WriteStandardOutput(bytes) && StandardOutputWritten())
            return true;
        OutputFailed();
        error.clear();
        return false;
    }
    std::string reason;
    if (WriteWholeFile(PathFromText(path), bytes, reason))
        return true;
    error = "cannot write " + path + ": " + reason;
    return false;
}

bool CommandOutput::Open(const std::optional<std::string>& path, std::string& error)
{
    m_path = path && *path != "-" ? path : std::nullopt;
    if (!m_path)
        return true;
    std::string reason;
    if (m_file.Open(PathFromText(*m_path), reason))
        return true;
    error = "cannot write " + *m_path + ": " + reason;
    return false;
}

bool CommandOutput::Write(std::string_view bytes, std::string& error)
{
    if (!m_path) {
        if (WriteStandardOutput(bytes))
            return true;
        OutputFailed();
        error.clear();
        return false;
    }
    std::string reason;
    if (m_file.Write(bytes, reason))
        return true;
    error = "cannot write " + *m_path + ": " + reason;
    return false;
}

bool CommandOutput::Finish(std::string& error)
{
    if (!m_path) {
        if (StandardOutputWritten())
            return true;
        OutputFailed();
        error.clear();
        return false;
    }
    std::string reason;
    if (m_file.Commit(reason))
        return true;
    error = "cannot write " + *m_path + ": " + reason;
    return false;
}

bool SameFile(const std::string& first, const std::string& second)
{
    std::error_code ec;
    return std::filesystem::equivalent(PathFromText(first), PathFromText(second), ec) && !ec;
}

std::string ListedProblems(const std::string& prefix, const std::vector<std::string>& problems,
                           std::size_t more)
{
    constexpr std::size_t kMostListed = 30;
    std::string text;
    for (std::size_t i = 0; i < problems.size() && i < kMostListed; ++i)
        text += prefix + problems[i] + "\n";
    const std::size_t rest =
        (problems.size() > kMostListed ? problems.size() - kMostListed : 0) + more;
    if (rest > 0)
        text += prefix + "... and " + std::to_string(rest) +
                (rest == 1 ? " more problem" : " more problems") + "\n";
    return text;
}
