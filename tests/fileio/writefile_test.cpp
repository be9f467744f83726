// Writing a file whole or not at all: through links, never over a file the
// user may not write, never into a file that exists already, and nothing
// left behind when stopped before the rename.

#include "fileio/writefile.h"

#include "support/testfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class WriteWholeFileTest : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(m_dir); }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(m_dir / "target", fs::perms::owner_all, ec);
        fs::remove_all(m_dir);
    }

    // The names in the folder: no temporary file may be left behind.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.insert(entry.path().filename().string());
        return names;
    }

    const fs::path m_dir = FolderOfTheTest("cs-writefile-");
};

TEST_F(WriteWholeFileTest, ReplacesAFileAndLeavesNothingElse)
{
    std::ofstream(m_dir / "target") << "earlier";
    std::string error;
    ASSERT_TRUE(WriteWholeFile(m_dir / "target", "new", error)) << error;
    EXPECT_EQ(ReadFile(m_dir / "target"), "new");
    EXPECT_EQ(Names(), std::set<std::string>{"target"});
}

#ifndef _WIN32
// As an editor does: the link stays a link, its file gets the content.
TEST_F(WriteWholeFileTest, WritesThroughASymbolicLink)
{
    fs::create_directories(m_dir / "real");
    std::ofstream(m_dir / "real" / "file") << "earlier";
    fs::create_symlink("real/file", m_dir / "link");
    std::string error;
    ASSERT_TRUE(WriteWholeFile(m_dir / "link", "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(m_dir / "link")));
    EXPECT_EQ(ReadFile(m_dir / "real" / "file"), "new");

    // A link to a file not there yet makes the file.
    fs::create_symlink("real/later", m_dir / "dangling");
    ASSERT_TRUE(WriteWholeFile(m_dir / "dangling", "made", error)) << error;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(m_dir / "dangling")));
    EXPECT_EQ(ReadFile(m_dir / "real" / "later"), "made");
}
#endif

// A read-only file is refused, not replaced, even where the folder would
// allow a rename over it (and for an administrator, whom the system lets
// write anything).
TEST_F(WriteWholeFileTest, RefusesAReadOnlyFile)
{
    std::ofstream(m_dir / "target") << "earlier";
    fs::permissions(m_dir / "target",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string error;
    EXPECT_FALSE(WriteWholeFile(m_dir / "target", "new", error));
    EXPECT_EQ(error, "the file is read-only");
    EXPECT_EQ(ReadFile(m_dir / "target"), "earlier");
    EXPECT_EQ(Names(), std::set<std::string>{"target"});
}

TEST_F(WriteWholeFileTest, PiecesBecomeTheFileOnlyWhenCommitted)
{
    std::ofstream(m_dir / "target") << "earlier";
    std::string error;
    {
        WholeFileWriter writer;
        ASSERT_TRUE(writer.Open(m_dir / "target", error)) << error;
        ASSERT_TRUE(writer.Write("half ", error)) << error;
        // Dropped without Commit: a batch stopped halfway.
    }
    EXPECT_EQ(ReadFile(m_dir / "target"), "earlier");
    EXPECT_EQ(Names(), std::set<std::string>{"target"});

    WholeFileWriter writer;
    ASSERT_TRUE(writer.Open(m_dir / "target", error)) << error;
    ASSERT_TRUE(writer.Write("one ", error) && writer.Write("two", error)) << error;
    EXPECT_EQ(ReadFile(m_dir / "target"), "earlier");
    ASSERT_TRUE(writer.Commit(error)) << error;
    EXPECT_EQ(ReadFile(m_dir / "target"), "one two");
    EXPECT_EQ(Names(), std::set<std::string>{"target"});
}

#ifndef _WIN32
class StoppedWriting : public WriteWholeFileTest, public testing::WithParamInterface<int> {};

// Stopped between the writing and the rename, the program removes its
// temporary file and stops as the signal would have stopped it.
TEST_P(StoppedWriting, LeavesNoTemporaryFile)
{
    std::ofstream(m_dir / "target") << "earlier";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        WholeFileWriter writer;
        if (writer.Open(m_dir / "target", error) && writer.Write("new", error))
            ::raise(GetParam());
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), GetParam());
    EXPECT_EQ(ReadFile(m_dir / "target"), "earlier");
    EXPECT_EQ(Names(), std::set<std::string>{"target"});
}

INSTANTIATE_TEST_SUITE_P(Signals, StoppedWriting, testing::Values(SIGINT, SIGTERM),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == SIGINT ? "SIGINT" : "SIGTERM";
                         });
#endif

} // namespace
