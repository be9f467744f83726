// The built tool at the edges of the process: outputs that fail, inputs that
// fail or never end, resource limits and a session without a display. Each
// case runs the tool from a shell, as a user or a script would.

#include "toolrun.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kEarlier = "the earlier file of this name\n";

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

void Replace(std::string& text, const std::string& mark, const std::string& by)
{
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.replace(at, mark.size(), by), at += by.size();
}

// A folder of its own for each case, holding a case file, a CSV of cases, a
// materials list and "target", an earlier file that a failed write must
// leave as it was.
class Edges : public testing::Test {
protected:
    void SetUp() override
    {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        Replace(name, "/", "-");
        m_dir = fs::temp_directory_path() / ("cs-edges-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        fs::copy_file(std::string(CS_CLI_CASES) + "/shrinkage_immersion.case", m_dir / "case");
        fs::copy_file(std::string(CS_CLI_CASES) + "/cases.csv", m_dir / "cases.csv");
        fs::copy_file(CS_MATERIALS_LIST, m_dir / "list.csv");
        WriteFile(m_dir / "target", kEarlier);
    }

    void TearDown() override { fs::remove_all(m_dir); }

    // Runs a shell command; {cli}, {dir}, {shim} and {golden} stand for the
    // tool, the folder, the read-fault shim and the small scrambled file.
    Result Run(std::string command) const
    {
        Replace(command, "{cli}", std::string("'") + CS_CLI_PATH + "'");
        Replace(command, "{dir}", m_dir.string());
        Replace(command, "{shim}", CS_READFAULT_SHIM);
        Replace(command, "{golden}", CS_MATERIALS_GOLDEN);
        const fs::path errors = m_dir / "stderr.txt";
        const std::string shell = "( " + command + " ) 2>'" + errors.string() + "'";
        Result result;
        FILE* pipe = ::popen(shell.c_str(), "r");
        if (pipe == nullptr)
            return result;
        result.out = ReadToEnd(pipe);
        const int status = ::pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = ReadFile(errors);
        fs::remove(errors);
        return result;
    }

    std::string Expand(std::string text) const
    {
        Replace(text, "{dir}", m_dir.string());
        return text;
    }

    // The names in the folder: no temporary file may be left behind.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Every file of the folder with its bytes.
    std::map<std::string, std::string> Contents() const
    {
        std::map<std::string, std::string> contents;
        for (const auto& entry : fs::directory_iterator(m_dir))
            contents[entry.path().filename().string()] = ReadFile(entry.path());
        return contents;
    }

    fs::path m_dir;
};

struct EdgeCase {
    const char* name;
    const char* command;
    int status;
    const char* message; // what standard error holds
    bool emptyOutput = true;
};

void PrintTo(const EdgeCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string CaseName(const testing::TestParamInfo<EdgeCase>& info)
{
    return info.param.name;
}

bool Sanitized()
{
#ifdef CS_SANITIZED
    return true;
#else
    return false;
#endif
}

class EdgeTable : public Edges, public testing::WithParamInterface<EdgeCase> {
protected:
    void Check() { Check(GetParam().command); }

    void Check(const std::string& command)
    {
        const EdgeCase& c = GetParam();
        const std::map<std::string, std::string> before = Contents();
        const Result result = Run(command);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_NE(result.err.find(Expand(c.message)), std::string::npos) << result.err;
        if (c.emptyOutput) {
            EXPECT_EQ(result.out, "");
        }
        EXPECT_EQ(ReadFile(m_dir / "target"), kEarlier);
        EXPECT_TRUE(Contents() == before) << "a file of the folder changed, came or went";
        // A message is a few lines, however large the input was.
        EXPECT_LT(result.err.size(), 4000u) << result.err.substr(0, 400);
    }
};

// A write that fails leaves the earlier file untouched and no part of the new
// one, says what failed and does not exit with 0.
class Writing : public EdgeTable {};

TEST_P(Writing, FailsWholeAndSaysSo)
{
    Check();
}

std::vector<EdgeCase> WritingCases()
{
    std::vector<EdgeCase> cases = {
        {"EncodeToAFullDevice", "{cli} materials encode {dir}/list.csv -o /dev/full", 1,
         "cannot write /dev/full: No space left on device"},
        {"EncodePastAFileSizeLimit",
         "ulimit -f 1; {cli} materials encode {dir}/list.csv -o {dir}/target", 1,
         "cannot write {dir}/target: File too large"},
        {"EncodeOverItsList", "{cli} materials encode {dir}/target -o {dir}/./target", 2,
         "would overwrite the materials list"},
        {"DecodeToAFullOutput", "{cli} materials decode {golden} >/dev/full", 2,
         "cannot write the output"},
        {"CalcToAFullOutput", "{cli} calc {dir}/case >/dev/full", 2, "cannot write the output"},
        {"CsvToAFullOutput", "{cli} calc --csv {dir}/cases.csv >/dev/full", 2,
         "cannot write the output"},
        // -o writes a batch whole or not at all: stopped halfway, the earlier
        // file stays and no part of the new one is left.
        {"CsvToAFilePastASizeLimit", "ulimit -f 1; {cli} calc --csv {dir}/cases.csv -o {dir}/target",
         2, "cannot write {dir}/target: File too large"},
        {"CsvToAReadOnlyFile", "chmod 444 {dir}/target; {cli} calc --csv {dir}/cases.csv -o "
                               "{dir}/target; s=$?; chmod 644 {dir}/target; exit $s",
         2, "cannot write {dir}/target: the file is read-only"},
        {"CalcOverItsCase", "{cli} calc {dir}/case -o {dir}/./case", 2,
         "the output would overwrite its input"},
        {"HelpToAFullOutput", "{cli} --help >/dev/full", 2, "cannot write the output"},
    };
#ifdef CS_CLI_HAS_REPORT
    const std::vector<EdgeCase> report = {
        {"ReportToAFullDevice", "{cli} report {dir}/case -o /dev/full", 1,
         "cannot write /dev/full: No space left on device"},
        {"ReportPastAFileSizeLimit", "ulimit -f 20; {cli} report {dir}/case -o {dir}/target", 1,
         "cannot write {dir}/target: File too large"},
        {"ReportIntoAMissingFolder", "{cli} report {dir}/case -o {dir}/none/report.pdf", 1,
         "cannot write {dir}/none/report.pdf"},
        {"ReportOverItsCase", "{cli} report {dir}/case -o {dir}/./case", 2,
         "would overwrite the case file"},
        {"ReportToAFullOutput", "{cli} report {dir}/case -o - >/dev/full", 2,
         "cannot write the output"},
    };
    cases.insert(cases.end(), report.begin(), report.end());
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Edges, Writing, testing::ValuesIn(WritingCases()), CaseName);

// A failed or endless input is refused whole, with exit 2 (1 for the
// materials commands), instead of a result from the part that was read.
class Reading : public EdgeTable {};

TEST_P(Reading, RefusesTheInput)
{
    std::string command = GetParam().command;
    if (Sanitized()) {
        // The sanitizers take the preload and the address space for their
        // own; the bound on the input holds without a memory limit.
        if (command.find("{shim}") != std::string::npos ||
            command.find("ulimit -v 80000") != std::string::npos)
            GTEST_SKIP() << "needs a preload or a small address space";
        Replace(command, "ulimit -v 1500000; ", "");
    }
    Check(command);
}

// 1000 rows of cases, about 90 kB.
constexpr const char* kManyRows =
    "(head -1 {dir}/cases.csv; yes \"$(sed -n 2p {dir}/cases.csv)\" | head -1000) "
    ">{dir}/many.csv; ";

std::vector<EdgeCase> ReadingCases()
{
    static const std::string many = kManyRows;
    static const std::string csvFault =
        many + "LD_PRELOAD={shim} CS_FAIL_READ_PATH={dir}/many.csv CS_FAIL_READ_AFTER=30000 "
               "{cli} calc --csv {dir}/many.csv; s=$?; rm {dir}/many.csv; exit $s";
    std::vector<EdgeCase> cases = {
        {"CaseFileFailsHalfway",
         "LD_PRELOAD={shim} CS_FAIL_READ_PATH={dir}/case CS_FAIL_READ_AFTER=100 {cli} calc "
         "{dir}/case",
         2, "cannot read {dir}/case: reading it failed: Input/output error"},
        {"CsvFailsHalfway", csvFault.c_str(), 2,
         "cannot read {dir}/many.csv: reading it failed: Input/output error"},
        {"MaterialsListFailsHalfway",
         "LD_PRELOAD={shim} CS_FAIL_READ_PATH={dir}/list.csv CS_FAIL_READ_AFTER=500 {cli} "
         "materials encode {dir}/list.csv -o {dir}/target",
         1, "reading it failed: Input/output error"},
        {"ZeroAsCaseFile", "ulimit -v 1500000; {cli} calc /dev/zero", 2,
         "cannot read /dev/zero: it is larger than 64 MB"},
        // A device streams as a file does; its first row never ends.
        {"ZeroAsCsv", "ulimit -v 1500000; {cli} calc --csv /dev/zero", 2,
         "/dev/zero:1: a row longer than 256 KB"},
        {"ZeroAsMaterialsList",
         "ulimit -v 1500000; {cli} materials encode /dev/zero -o {dir}/target", 1,
         "cannot be read: it is larger than 64 MB"},
        {"ZeroAsScrambledFile", "ulimit -v 1500000; {cli} materials decode /dev/zero", 1,
         "cannot be read: it is larger than 64 MB"},
        {"EndlessPipeAsCaseFile", "ulimit -v 1500000; yes dfsNaam=x | {cli} calc /dev/stdin", 2,
         "cannot read /dev/stdin: it is larger than 64 MB"},
        // Too little memory even for the bound: said, not aborted.
        {"ZeroUnderALowMemoryLimit", "ulimit -v 80000; {cli} calc /dev/zero", 2,
         "cannot read /dev/zero"},
        {"ARowThatNeverEnds",
         "head -c 1000000 /dev/zero | tr '\\0' a >{dir}/row.csv; {cli} calc --csv {dir}/row.csv; "
         "s=$?; rm {dir}/row.csv; exit $s",
         2, "row.csv:1: a row longer than 256 KB"},
        {"FolderToEncode", "{cli} materials encode {dir} -o {dir}/target", 1,
         "the materials list \"{dir}\" cannot be read: it is a folder, not a file."},
        {"FolderToDecode", "{cli} materials decode {dir}", 1,
         "cannot be read: it is a folder, not a file."},
    };
#ifdef CS_CLI_HAS_REPORT
    cases.push_back({"ZeroAsReportCase",
                     "ulimit -v 1500000; {cli} report /dev/zero -o {dir}/target", 2,
                     "cannot read /dev/zero: it is larger than 64 MB"});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Edges, Reading, testing::ValuesIn(ReadingCases()), CaseName);

// Inputs of any size are quoted by a short prefix, and a long list of
// problems ends in a count.
class Messages : public EdgeTable {};

TEST_P(Messages, StayShort)
{
    Check();
}

INSTANTIATE_TEST_SUITE_P(
    Edges, Messages,
    testing::Values(
        EdgeCase{"HugeFieldName",
                 "head -c 10000000 /dev/zero | tr '\\0' x >{dir}/big; echo =1 >>{dir}/big; "
                 "{cli} calc {dir}/big; s=$?; rm {dir}/big; exit $s",
                 2, "big:1: unknown field \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""},
        EdgeCase{"HugeFlagValue",
                 "(printf cbShrinkage=; head -c 1000000 /dev/zero | tr '\\0' 7) >{dir}/big; "
                 "{cli} calc {dir}/big; s=$?; rm {dir}/big; exit $s",
                 2,
                 "cbShrinkage takes 0 or 1, not \"7777777777777777777777777777777777777777...\""},
        EdgeCase{"HugeCsvHeaderName",
                 "head -c 200000 /dev/zero | tr '\\0' y >{dir}/big.csv; {cli} calc --csv "
                 "{dir}/big.csv; s=$?; rm {dir}/big.csv; exit $s",
                 2, "unknown field \"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy...\" in the header"},
        EdgeCase{"ManyBadMaterials",
                 "(sed -n 1p {dir}/list.csv; yes 'A;B;C;D;x;2;3' | head -5000) >{dir}/bad.csv; "
                 "{cli} materials encode {dir}/bad.csv -o {dir}/target; s=$?; rm {dir}/bad.csv; "
                 "exit $s",
                 1, "... and 4970 more problems"},
        EdgeCase{"UsageWhenCalledWrongly", "{cli}", 2, "usage: cryoshrink-cli calc"}),
    CaseName);

#ifdef CS_CLI_HAS_REPORT
// The report is drawn off screen whatever platform the session names.
class Platform : public Edges, public testing::WithParamInterface<EdgeCase> {};

TEST_P(Platform, NeedsNoDisplay)
{
    const Result result = Run(GetParam().command);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(ReadFile(m_dir / "target").starts_with("%PDF-"));
    EXPECT_EQ(Names(), (std::set<std::string>{"case", "cases.csv", "list.csv", "target"}));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, Platform,
    testing::Values(
        EdgeCase{"XcbWithoutDisplay",
                 "env -u DISPLAY QT_QPA_PLATFORM=xcb {cli} report {dir}/case -o {dir}/target", 0,
                 ""},
        EdgeCase{"WaylandWithoutCompositor",
                 "env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/nonexistent QT_QPA_PLATFORM=wayland "
                 "{cli} report {dir}/case -o {dir}/target",
                 0, ""},
        EdgeCase{"SetButEmpty", "QT_QPA_PLATFORM= {cli} report {dir}/case -o {dir}/target", 0, ""},
        EdgeCase{"NoSuchPlatform", "QT_QPA_PLATFORM=nosuch {cli} report {dir}/case -o {dir}/target",
                 0, ""}),
    CaseName);

TEST_F(Edges, ReportToStandardOutputIsThePdf)
{
    const Result result = Run("{cli} report {dir}/case -o -");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("%PDF-"));
    EXPECT_FALSE(fs::exists(m_dir / "-"));

    // /dev/stdout redirected to a file writes that file, not a file put in
    // its place.
    const Result named = Run("{cli} report {dir}/case -o /dev/stdout >{dir}/target");
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_TRUE(ReadFile(m_dir / "target").starts_with("%PDF-"));
}
#endif

// A lone CR ends a line: the name stays the name and the type of cooling is
// read, as with any other line end.
TEST_F(Edges, ALoneCarriageReturnEndsACaseLine)
{
    std::string lf = ReadFile(m_dir / "case") + "cmbType=1\n";
    std::string cr = lf;
    Replace(cr, "\n", "\r");
    WriteFile(m_dir / "lf", lf);
    WriteFile(m_dir / "cr", cr);
    const Result withLf = Run("{cli} calc --decimal-separator=. {dir}/lf");
    const Result withCr = Run("{cli} calc --decimal-separator=. {dir}/cr");
    EXPECT_EQ(withCr.status, withLf.status) << withCr.err;
    EXPECT_EQ(withCr.out, withLf.out);
    EXPECT_EQ(withCr.err, withLf.err);
    EXPECT_NE(withLf.out.find("frmResidence.visible"), std::string::npos);
}

// Measured data a user has damaged: the tool names each fault by file and
// line on standard error before it runs, and the note of a material the data
// no longer serves says which.
TEST_F(Edges, DamagedMeasuredDataIsNamed)
{
    const fs::path bin = fs::path(CS_CLI_PATH).parent_path();
    fs::create_directories(m_dir / "bin");
    fs::copy_file(CS_CLI_PATH, m_dir / "bin" / "cryoshrink-cli");
    fs::copy_file(bin / "metalEnc.dat", m_dir / "bin" / "metalEnc.dat");
    fs::copy_file(bin / "measured-families.csv", m_dir / "bin" / "measured-families.csv");
    std::string curves = ReadFile(bin / "reference-curves.csv");
    Replace(curves, "6061-T6,150,-2946.9,", "6061-T6,150,nan,");
    WriteFile(m_dir / "bin" / "reference-curves.csv", curves);
    fs::copy_file(std::string(CS_CLI_CASES) + "/measured_mix.case", m_dir / "mix.case");

    const Result result =
        Run("{dir}/bin/cryoshrink-cli calc --measured --decimal-separator=. {dir}/mix.case");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err,
              "cryoshrink-cli: reference-curves.csv line 18: 6061-T6: a number does not read\n");
    EXPECT_NE(result.out.find("measured.note=no measured data for 6061-T6: reference-curves.csv "
                              "line 18: 6061-T6: a number does not read\n"),
              std::string::npos)
        << result.out;

    // Nothing found: every place looked is named.
    fs::remove(m_dir / "bin" / "reference-curves.csv");
    const Result missing =
        Run("XDG_DATA_DIRS={dir}/share {dir}/bin/cryoshrink-cli calc --measured {dir}/mix.case");
    EXPECT_NE(missing.err.find("reference-curves.csv was not found; it was looked for as \"" +
                               (m_dir / "bin" / "reference-curves.csv").string() + "\""),
              std::string::npos)
        << missing.err;
    EXPECT_NE(missing.err.find((m_dir / "share" / "cryoshrink" / "reference-curves.csv").string()),
              std::string::npos)
        << missing.err;
}

// -o writes what standard output would have had, through a link to its file.
TEST_F(Edges, CalcWritesItsOutputFile)
{
    const Result shown = Run("{cli} calc --csv --decimal-separator=. {dir}/cases.csv");
    fs::create_symlink("target", m_dir / "link");
    const Result written =
        Run("{cli} calc --csv --decimal-separator=. {dir}/cases.csv -o {dir}/link");
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(ReadFile(m_dir / "target"), shown.out);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(m_dir / "link")));

    const Result one = Run("{cli} calc --decimal-separator=. {dir}/case -o {dir}/one");
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(ReadFile(m_dir / "one"), Run("{cli} calc --decimal-separator=. {dir}/case").out);
}

// "-" is standard input, for a case file and for CSV.
TEST_F(Edges, DashIsStandardInput)
{
    const Result file = Run("{cli} calc --decimal-separator=. {dir}/case");
    const Result piped = Run("{cli} calc --decimal-separator=. - < {dir}/case");
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, file.out);

    const Result csvFile = Run("{cli} calc --csv --decimal-separator=. {dir}/cases.csv");
    const Result csvPiped =
        Run("cat {dir}/cases.csv | {cli} calc --csv --decimal-separator=. -");
    EXPECT_EQ(csvPiped.status, 0) << csvPiped.err;
    EXPECT_EQ(csvPiped.out, csvFile.out);

    const Result malformed = Run("printf 'cbShrinkage\\n\"1\"x\\n' | {cli} calc --csv -");
    EXPECT_EQ(malformed.status, 2);
    EXPECT_EQ(malformed.out, "");
    EXPECT_NE(malformed.err.find("standard input:2: text after the closing quote"),
              std::string::npos)
        << malformed.err;
}

// A text longer than the window's box takes is refused with the field's
// name, before any page is drawn.
TEST_F(Edges, OverlongTextIsRefused)
{
    WriteFile(m_dir / "long", ReadFile(m_dir / "case") + "dfsAdres=" + std::string(32768, 'x') +
                                  "\n");
    const Result result = Run("{cli} calc {dir}/long");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("dfsAdres is longer than the 32767 characters its box in the "
                              "window takes"),
              std::string::npos)
        << result.err;
    // As long as the box takes, counted as the window counts: a character
    // beyond the first 65536 takes two.
    WriteFile(m_dir / "full", ReadFile(m_dir / "case") + "dfsAdres=" + std::string(32767, 'x') +
                                  "\n");
    EXPECT_EQ(Run("{cli} calc {dir}/full").status, 0);
    std::string wide;
    for (int i = 0; i < 16384; ++i)
        wide += "\xF0\x9F\x98\x80";
    WriteFile(m_dir / "wide", ReadFile(m_dir / "case") + "dfsAdres=" + wide + "\n");
    EXPECT_EQ(Run("{cli} calc {dir}/wide").status, 2);
}

// A pipe cannot be read twice as a file is; it gives the same rows.
TEST_F(Edges, CsvFromAPipeRunsAsFromAFile)
{
    const Result file = Run("{cli} calc --csv --decimal-separator=. {dir}/cases.csv");
    const Result pipe =
        Run("cat {dir}/cases.csv | {cli} calc --csv --decimal-separator=. /dev/stdin");
    EXPECT_EQ(pipe.status, 0) << pipe.err;
    EXPECT_EQ(pipe.out, file.out);
    EXPECT_NE(pipe.out.find("Smith"), std::string::npos);
}

// The largest resident size of a command, from a child that waits for it.
long MaxResidentKilobytes(const std::string& command)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const int status = std::system(command.c_str());
        rusage usage{};
        ::getrusage(RUSAGE_CHILDREN, &usage);
        const long kilobytes = status == 0 ? usage.ru_maxrss : -1;
        (void)!::write(channel[1], &kilobytes, sizeof kilobytes);
        ::_exit(0);
    }
    ::close(channel[1]);
    long kilobytes = -1;
    (void)!::read(channel[0], &kilobytes, sizeof kilobytes);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return kilobytes;
}

// CSV is read row by row: a file of 200 000 cases takes no more memory than
// a single case does, give or take a few buffers.
TEST_F(Edges, CsvMemoryStaysFlatWhateverItsLength)
{
    if (Sanitized())
        GTEST_SKIP() << "the sanitizers' own memory hides the tool's";
    const std::string row = "1,0,Works,100,11.5,0.46,1500,20,-196,100,,,,0,0,2,900\r\n"; // 56 bytes
    {
        std::ofstream csv(m_dir / "many.csv", std::ios::binary);
        csv << ReadFile(m_dir / "cases.csv")
                   .substr(0, ReadFile(m_dir / "cases.csv").find('\n') + 1);
        for (int i = 0; i < 200000; ++i)
            csv << row;
    }
    const std::string cli = std::string("'") + CS_CLI_PATH + "'";
    const long one =
        MaxResidentKilobytes(cli + " calc '" + (m_dir / "case").string() + "' >/dev/null");
    const long many = MaxResidentKilobytes(cli + " calc --csv '" + (m_dir / "many.csv").string() +
                                           "' >/dev/null");
    ASSERT_GT(one, 0);
    ASSERT_GT(many, 0);
    // The file alone is 11 MB; held whole with its output it took far more.
    EXPECT_LT(many, one + 6 * 1024) << "one case " << one << " kB, 200 000 cases " << many << " kB";
}

// Piped in, a CSV larger than any file the tool reads whole streams as a
// file does, and the copy it reads twice goes when it is done.
TEST_F(Edges, PipedCsvStreamsWhateverItsLength)
{
    if (Sanitized())
        GTEST_SKIP() << "the sanitizers' own memory hides the tool's";
    const std::string name(30000, 'n');
    {
        std::ofstream csv(m_dir / "large.csv", std::ios::binary);
        csv << "cbShrinkage,dfsNaam,dfnFactor1,dfnKrimp1,dfnWarmte1,dfnWeight,dfnTempIn,dfnTempOut,"
               "dfnStartingDimension,dfnPressure,dfnVolume\r\n";
        for (int i = 0; i < 2400; ++i) // 72 MB
            csv << "1," << name << ",100,11.5,0.46,1500,20,-196,100,2,900\r\n";
    }
    fs::create_directories(m_dir / "tmp");
    const std::string cli = std::string("'") + CS_CLI_PATH + "'";
    const long kilobytes = MaxResidentKilobytes(
        "cat '" + (m_dir / "large.csv").string() + "' | TMPDIR='" + (m_dir / "tmp").string() +
        "' " + cli + " calc --csv - >/dev/null");
    const long one =
        MaxResidentKilobytes(cli + " calc '" + (m_dir / "case").string() + "' >/dev/null");
    ASSERT_GT(kilobytes, 0) << "the piped CSV was refused";
    EXPECT_LT(kilobytes, one + 8 * 1024) << "one case " << one << " kB, piped " << kilobytes;
    EXPECT_TRUE(fs::is_empty(m_dir / "tmp"));
}

} // namespace
