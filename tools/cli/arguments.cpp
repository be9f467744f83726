#include "arguments.h"

#include "numbertext/numbertext.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#endif

#ifdef _WIN32
namespace {

std::string Utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back(); // the terminating zero
    return utf8;
}

} // namespace
#endif

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
#ifdef _WIN32
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        std::vector<std::string> arguments;
        for (int i = 1; i < count; ++i)
            arguments.push_back(Utf8(wide[i]));
        LocalFree(wide);
        return arguments;
    }
#endif
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

#ifdef _WIN32
namespace {

UINT consoleCodePageBefore = 0;

void GiveTheConsoleItsCodePageBack()
{
    std::fflush(stdout);
    std::fflush(stderr);
    SetConsoleOutputCP(consoleCodePageBefore);
}

bool IsConsole(FILE* stream)
{
    DWORD mode = 0;
    return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))), &mode) != 0;
}

} // namespace
#endif

void WriteStandardOutputAsIs()
{
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);

    // The tool writes UTF-8. A console shows it as such in that code page
    // only, and gets its own back when the tool ends. The C library would
    // spoil it on the way: in text mode it reads the bytes in the regional
    // code page, and unbuffered it hands them over one by one, so that a
    // letter of two bytes arrives as two halves. A console is written to as
    // is, a whole text at a time; std::cerr still flushes at every message
    // and, tied to std::cout, after what came before it.
    const bool consoleOut = IsConsole(stdout);
    const bool consoleErr = IsConsole(stderr);
    if (!consoleOut && !consoleErr)
        return;
    consoleCodePageBefore = GetConsoleOutputCP();
    if (consoleCodePageBefore != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(GiveTheConsoleItsCodePageBack);
    static char outBuffer[BUFSIZ];
    static char errBuffer[BUFSIZ];
    if (consoleOut)
        std::setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);
    if (consoleErr) {
        _setmode(_fileno(stderr), _O_BINARY);
        std::setvbuf(stderr, errBuffer, _IOFBF, sizeof errBuffer);
    }
#endif
}

bool IsDecimalSeparatorOption(std::string_view argument)
{
    return argument.starts_with("--decimal-separator=") || argument == "--decimal-separator";
}

std::optional<char> ParseDecimalSeparatorOption(std::string_view argument)
{
    if (argument == "--decimal-separator=.")
        return '.';
    if (argument == "--decimal-separator=,")
        return ',';
    return std::nullopt;
}

void ApplyDecimalSeparator(std::optional<char> chosen)
{
    SetDecimalSeparator(chosen ? *chosen : SystemDecimalSeparator());
}
