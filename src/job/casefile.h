#pragma once

// Reading a job: the main window's fields given by name, from a case file
// (one name=text per line) or from a row of a CSV file. The names, their
// kinds, defaults and order are the table in job/jobfields.h.

#include "engine/fieldset.h"
#include "fileio/readfile.h"
#include "job/jobfields.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The most characters a text box of the main window takes (a one-line box
// holds no more); a longer text in a case is refused with the field's name,
// the project's box held to the same.
inline constexpr std::size_t kMostFieldCharacters = 32767;

// The length of a UTF-8 text as the window counts it (UTF-16 units).
std::size_t WindowLength(std::string_view utf8);

struct CaseFileError {
    int line = 0; // 1-based; 0 when no one line is at fault
    std::string message;
};

// Fills a case field by field, starting from DefaultCaseFields(). Texts are
// kept exactly; cmbType, the option buttons and the choices take 0 or 1.
// Giving one option button of a pair (rbLIN/rbCO2, rbHorizontal/rbVertical)
// sets the other to the opposite, as clicking it in the window would.
class CaseBuilder {
public:
    CaseBuilder();

    // Back to DefaultCaseFields() and nothing given, for the next case of a
    // batch.
    void Reset();

    // A fault when the name is unknown, given twice or its value is not
    // allowed. `line` is where the value stands, for the messages.
    std::optional<CaseFileError> Set(std::string_view name, std::string_view text, int line = 0);
    std::optional<CaseFileError> Set(std::size_t field, std::string_view text, int line = 0);

    // A fault when the case cannot run: not exactly one of cbShrinkage and
    // cbTempDiff is 1, or both buttons of a pair were given the same state.
    // It names the later of the lines involved. A product row given a
    // shrinkage coefficient or a heat content but no name is named
    // "Product N", since only named rows count in the mix. A fit fills the
    // dimensions of the road from its keys (joining/jobfit.h).
    std::optional<CaseFileError> Finish();

    const MainFieldSet& Fields() const { return m_fields; }
    MainFieldSet& Fields() { return m_fields; }

    // Whether the field was given, by its key.
    bool Given(std::string_view name) const;

private:
    int LaterLine(std::string_view first, std::string_view second) const;
    // A fit's keys fill the dimensions of the road; a fault when they make
    // no fit or a dimension they fill is given too.
    std::optional<CaseFileError> FillFromFit();

    MainFieldSet m_fields;
    // By field, in the order of the table.
    std::vector<bool> m_given;
    std::vector<int> m_line;
};

struct CaseFile {
    MainFieldSet fields;
    std::optional<CaseFileError> error;
};

// Reads a case file's text: one name=text per line, where text is everything
// after the first "=" up to the end of the line, blanks kept, its escapes
// (job/escape.h) undone. A line ends at CR LF, LF or a lone CR. Blank lines
// and lines whose first character after any blanks is "#" are skipped. A
// zero byte makes the file no text: it is refused. (A CSV cell has quoting of
// its own and is taken as it stands.)
CaseFile ParseCaseFile(std::string_view text);

// How messages name an input path: "-" is "standard input".
std::string InputName(const std::string& path);

// "cannot open PATH: ..." or "cannot read PATH: ...".
std::string ReadFaultMessage(const std::string& path, const FileFault& fault);

// The whole content of a file of at most kMostInputBytes ("-": standard
// input), or nothing with a message in `error`.
std::optional<std::string> ReadTextFile(const std::string& path, std::string& error);
