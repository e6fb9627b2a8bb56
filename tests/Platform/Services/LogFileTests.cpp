/*
 * Writes through two services that share one log file and reads the file back, checking the text
 * of the lines, the access rights of file and folder, and that opening the file again keeps its
 * content.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "Platform/Services/LogFile.hpp"
#include "Platform/Services/LogFileAnalytics.hpp"
#include "Platform/Services/LogFileCrashReporting.hpp"
#include "support/TempDir.hpp"

TEST(LogFile, ProgramStandInsAppendPrivateLines) {
    drovo::test::TempDir dir;
    // The test never creates the "Logs" folder; opening the file has to do so, with the access
    // checked below.
    auto path = dir.path() / "Logs" / "drovo.log";
    auto opened = services::LogFile::open(path);
    ASSERT_TRUE(opened) << opened.error().localizedDescription();
    auto file = opened.value();
    services::LogFileCrashReporting crash(file);
    services::LogFileAnalytics analytics(file);
    // The line break must be written as a backslash and an n, so that one entry stays one line and
    // a message cannot pass for two.
    crash.log("[Tag] first\nsecond");
    crash.recordError(fnd::Error("odb", 10, {{"k", "v"}}));
    crash.setUserIdentifier("42");
    crash.setCustomValue(fnd::Value(7), "user-id");
    analytics.logEvent("screen_view", fnd::Value::Object{{"screen_name", "home"}});

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask keeps only the permission bits of the mode. The file is for its owner to read and
    // write, the folder for its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(path.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    std::ifstream in(path);
    std::vector<std::string> lines;
    // Cuts off everything up to the first space, since that prefix is not compared. A line without
    // a space stays whole, because npos + 1 wraps to 0.
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[Tag] first\\nsecond",
                         R"(non-fatal error: domain odb, code 10, user info {"k":"v"})",
                         "user identifier: 42",
                         "custom value user-id: 7",
                         R"(analytics event: screen_view {"screen_name":"home"})",
                     }));

    // Reopening appends.
    auto again = services::LogFile::open(path);
    ASSERT_TRUE(again);
    again.value()->write("more");
    std::ifstream in2(path);
    std::stringstream all;
    all << in2.rdbuf();
    EXPECT_NE(all.str().find("more\n"), std::string::npos);
    EXPECT_NE(all.str().find("first"), std::string::npos);
}

TEST(LogFile, UnwritablePlaceIsAnError) {
    drovo::test::TempDir dir;
    auto opened = services::LogFile::open(dir.path()); // a folder, not a file
    EXPECT_FALSE(opened);
}
