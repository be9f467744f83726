#pragma once

// Cases for the command-line tool: the main window's fields given by name,
// from a case file (one name=text per line) or from a row of a CSV file.

#include "engine/fieldset.h"
#include "fileio/readfile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The main window after its load and a first product added: texts empty,
// the product rows' numbers "0", a standing vessel, liquid nitrogen, an
// immersion bath, and no calculation chosen yet.
MainFieldSet DefaultCaseFields();

// True for a name of the main window's field set: dfsNaam ... dfProject,
// dfsProd1 ... dfnWarmte8, dfnFactor_sum, dfnWeight, the temperatures and
// dimensions, dfnPressure, dfnVolume, cmbType, the option buttons and the
// two choices cbShrinkage and cbTempDiff.
bool IsCaseFieldName(std::string_view name);

// The field's place in the order of the field set, for callers that set
// many cases by the same names.
std::optional<std::size_t> CaseFieldIndex(std::string_view name);

struct CaseFileError {
    int line = 0; // 1-based; 0 when no one line is at fault
    std::string message;
};

// Fills a case field by field. Texts are kept exactly; cmbType, the option
// buttons and the choices take 0 or 1. Giving one option button of a pair
// (rbLIN/rbCO2, rbHorizontal/rbVertical) sets the other to the opposite, as
// clicking it in the window would.
class CaseBuilder {
public:
    CaseBuilder();

    // A fault when the name is unknown, given twice or its value is not
    // allowed. `line` is where the value stands, for the messages.
    std::optional<CaseFileError> Set(std::string_view name, std::string_view text, int line = 0);
    std::optional<CaseFileError> Set(std::size_t field, std::string_view text, int line = 0);

    // A fault when the case cannot run: not exactly one of cbShrinkage and
    // cbTempDiff is 1, or both buttons of a pair were given the same state.
    // It names the later of the lines involved. A product row given a
    // shrinkage coefficient or a heat content but no name is named
    // "Product N", since only named rows count in the mix.
    std::optional<CaseFileError> Finish();

    const MainFieldSet& Fields() const { return m_fields; }
    MainFieldSet& Fields() { return m_fields; }

private:
    bool Given(std::string_view name) const;
    int LaterLine(std::string_view first, std::string_view second) const;

    MainFieldSet m_fields;
    // By field, in the order of the field set.
    std::vector<bool> m_given;
    std::vector<int> m_line;
};

struct CaseFile {
    MainFieldSet fields;
    std::optional<CaseFileError> error;
};

// Reads a case file's text: one name=text per line, where text is everything
// after the first "=" up to the end of the line, blanks kept. A line ends at
// CR LF, LF or a lone CR. Blank lines and lines whose first character after
// any blanks is "#" are skipped.
CaseFile ParseCaseFile(std::string_view text);

// The decimal mark an argument "--decimal-separator=." or "=," chooses.
// IsDecimalSeparatorOption tells whether the argument is that option at all;
// ParseDecimalSeparatorOption gives nothing for a value other than "." or ",".
bool IsDecimalSeparatorOption(std::string_view argument);
std::optional<char> ParseDecimalSeparatorOption(std::string_view argument);

// Sets the decimal mark the engine and the number texts use: the chosen
// one, or else the locale's, as the program finds it at start-up.
void ApplyDecimalSeparator(std::optional<char> chosen);

// The main window's texts by name, in the order of the field set.
std::vector<std::pair<std::string, const std::string*>> MainTexts(const MainFieldSet& fields);

// "cannot open PATH: ..." or "cannot read PATH: ...".
std::string ReadFaultMessage(const std::string& path, const FileFault& fault);

// The whole content of a file of at most kMostInputBytes, or nothing with a
// message in `error`.
std::optional<std::string> ReadTextFile(const std::string& path, std::string& error);
