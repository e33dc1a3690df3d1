/*
 * Checks that XdgOpenDesktop::open passes a link to the xdg-open found on PATH as exactly one
 * unchanged argument, and returns false when none can be started. The fixture writes a script of
 * that name into a per-process temporary folder, puts that folder first on PATH, and afterwards
 * restores PATH and removes the folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "Desktop.h"

namespace {

namespace fs = std::filesystem;

// Puts a stand-in "xdg-open" first on PATH that writes each argument it gets
// on a line of its own, so the test sees exactly what the desktop would get.
class XdgOpen : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("numirex-desktop-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        record_ = folder_ / "arguments";
        std::ofstream script(folder_ / "xdg-open");
        // The script writes to a .tmp file and then renames it, so the record file only appears
        // once it is complete.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << record_.string()
               << ".tmp\"\nmv \"" << record_.string() << ".tmp\" \"" << record_.string() << "\"\n";
        script.close();
        fs::permissions(folder_ / "xdg-open", fs::perms::owner_all);
        oldPath_ = std::getenv("PATH");
        setenv("PATH", (folder_.string() + ":" + oldPath_).c_str(), 1);
    }

    void TearDown() override
    {
        setenv("PATH", oldPath_.c_str(), 1);
        fs::remove_all(folder_);
    }

    std::string recordedArguments() const
    {
        // Polls up to 500 times at 10 ms, about five seconds, because open may return before the
        // script has run.
        for (int i = 0; i < 500 && !fs::exists(record_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record_);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    fs::path folder_;
    fs::path record_;
    std::string oldPath_;
};

TEST_F(XdgOpen, LinkArrivesAsOneUnchangedArgumentWithoutAShell)
{
    // Spaces, a semicolon, $(...), backticks, quotes and a non-ASCII letter would be split,
    // expanded or run by any shell that parsed the link.
    const std::string link = "mailto:a@b.example?subject=SPENDE FÜR NUMIREX; touch pwned $(id) `id` \"'";
    XdgOpenDesktop desktop;
    ASSERT_TRUE(desktop.open(link));
    EXPECT_EQ(recordedArguments(), link + "\n");
}

TEST(XdgOpenMissing, ReportsThatNoHandlerStarted)
{
    const std::string oldPath = std::getenv("PATH");
    setenv("PATH", "/nonexistent", 1);
    XdgOpenDesktop desktop;
    EXPECT_FALSE(desktop.open("https://example.org/"));
    setenv("PATH", oldPath.c_str(), 1);
}

}  // namespace
