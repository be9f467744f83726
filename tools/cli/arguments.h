#pragma once

// The command line as UTF-8 texts, the decimal mark option, and standard output made ready for the
// tool's own line ends.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The arguments after the program's name. Windows hands a plain main its
// arguments in the ANSI code page, which loses every character outside it;
// there they are taken from the wide-character command line instead.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Windows would turn every LF written to standard output into CR LF, CSV's
// own CR LF into CR CR LF: the tool writes its line ends itself. A console
// there shows the tool's UTF-8 as written, "°C" and names outside the
// regional code page included.
void WriteStandardOutputAsIs();

// The decimal mark an argument "--decimal-separator=." or "=," chooses.
// IsDecimalSeparatorOption tells whether the argument is that option at all;
// ParseDecimalSeparatorOption gives nothing for a value other than "." or ",".
bool IsDecimalSeparatorOption(std::string_view argument);
std::optional<char> ParseDecimalSeparatorOption(std::string_view argument);

// Sets the decimal mark the engine and the number texts use: the chosen
// one, or else the locale's, as the program finds it at start-up.
void ApplyDecimalSeparator(std::optional<char> chosen);

// Where the tool writes lines for people, it ends them as the platform does.
#ifdef _WIN32
inline constexpr std::string_view kLineEnd = "\r\n";
#else
inline constexpr std::string_view kLineEnd = "\n";
#endif
