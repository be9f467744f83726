#pragma once

// Runs the built cryoshrink-cli as a shell would, capturing what it writes,
// for the tests that define CS_CLI_PATH.

#include "toolrun.h"

#ifdef _WIN32
#include <windows.h>
#include <process.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

inline std::string Quoted(const std::string& text)
{
#ifdef _WIN32
    return "\"" + text + "\"";
#else
    return "'" + text + "'";
#endif
}

inline std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

#ifdef _WIN32
inline std::wstring Wide(const std::string& utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), size);
    wide.pop_back();
    return wide;
}
#endif

// This process's id, to keep a test's files apart from another run's.
inline std::string OwnProcessId()
{
#ifdef _WIN32
    return std::to_string(::_getpid());
#else
    return std::to_string(::getpid());
#endif
}

// `environment` goes before the command, as in a shell: "LC_ALL=C". Windows
// takes the decimal mark from the regional settings, not from the
// environment, so there it is left out. `arguments` are UTF-8.
inline Result RunCli(const std::string& arguments, const std::string& environment = "LC_ALL=C")
{
#ifdef _WIN32
    (void)environment;
    const fs::path errors =
        fs::temp_directory_path() / ("cryoshrink-cli-test-" + OwnProcessId());
    // cmd drops the outer quotes of a command that starts with one.
    const std::string command = "\"" + Quoted(CS_CLI_PATH) + " " + arguments + " 2>" +
                                Quoted(errors.string()) + "\"";
    FILE* pipe = ::_wpopen(Wide(command).c_str(), L"rb");
#else
    const fs::path errors =
        fs::temp_directory_path() / ("cryoshrink-cli-test-" + OwnProcessId());
    const std::string command = "env -u LC_ALL -u LANG -u LC_NUMERIC " + environment + " " +
                                Quoted(CS_CLI_PATH) + " " + arguments + " 2>" +
                                Quoted(errors.string());
    FILE* pipe = ::popen(command.c_str(), "r");
#endif
    Result result;
    if (pipe == nullptr)
        return result;
    result.out = ReadToEnd(pipe);
#ifdef _WIN32
    result.status = ::_pclose(pipe);
#else
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    result.err = ReadFile(errors);
#ifdef _WIN32
    // Messages go through the text mode of standard error, which ends lines
    // with CR LF there; the tests compare them by their words.
    for (std::size_t at = result.err.find("\r\n"); at != std::string::npos;
         at = result.err.find("\r\n", at))
        result.err.erase(at, 1);
#endif
    fs::remove(errors);
    return result;
}
