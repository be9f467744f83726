/*
 * Splits text into lines one call at a time and strips a UTF-8 byte order mark.
 */
#include "fileio/textlines.h"

std::string_view NextTextLine(std::string_view text, std::size_t& at)
{
    std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos)
        end = text.size();
    const std::string_view line = text.substr(at, end - at);
    // CR LF is skipped as one line end; after a last line without one, at ends one past the size.
    at = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    return line;
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    return text;
}
