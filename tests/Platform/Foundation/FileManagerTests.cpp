/*
 * Checks the file manager's data folder, atomic writes, reads, removal and error codes against
 * real files in a temporary folder. Permission bits are part of the contract: folders come out as
 * 0700 and files as 0600 unless a mode is given. The default manager is shared by the process, so
 * the test that moves its data folder saves the old one and sets it back at the end. Failed calls
 * must leave the earlier state and files as they were.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "Platform/Foundation/FileManager.hpp"
#include "support/TempDir.hpp"

using fnd::FileManager;

namespace {
// Gives the permission bits alone, without the file type. A path that cannot be read gives 0,
// which fails a comparison with any mode expected here.
unsigned modeOf(const std::filesystem::path& p) {
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) return 0;
    return st.st_mode & 0777;
}
} // namespace

TEST(FileManager, DataFolderAndItsPrivateSubfolders) {
    drovo::test::TempDir tmp;
    auto& fm = FileManager::defaultManager();
    auto previous = fm.dataFolder();
    // Neither of the two levels exists yet, so setting the data folder has to create both.
    auto root = tmp.path() / "data" / "drovo";
    ASSERT_TRUE(fm.setDataFolder(root));
    EXPECT_EQ(fm.dataFolder(), root);
    EXPECT_EQ(modeOf(root), 0700u);
    for (auto dir : {fm.documentsDirectory(), fm.cachesDirectory(), fm.preferencesDirectory(), fm.temporaryDirectory()}) {
        bool isDir = false;
        EXPECT_TRUE(fm.fileExists(dir, &isDir)) << dir;
        EXPECT_TRUE(isDir);
        EXPECT_EQ(modeOf(dir), 0700u) << dir;
        // rfind with position 0 matches at the start alone, so this checks that the folder lies
        // below the root.
        EXPECT_EQ(dir.string().rfind(root.string(), 0), 0u) << dir;
    }
    EXPECT_EQ(fm.documentsDirectory(), root / "Documents");
    EXPECT_EQ(fm.cachesDirectory(), root / "Library/Caches");

    // An existing folder open to others is made private.
    auto open = tmp.path() / "open";
    std::filesystem::create_directory(open);
    ::chmod(open.c_str(), 0755);
    ASSERT_TRUE(fm.setDataFolder(open));
    EXPECT_EQ(modeOf(open), 0700u);

    // A file where the folder should be is an error.
    std::ofstream(tmp.path() / "plain") << "x";
    EXPECT_FALSE(fm.setDataFolder(tmp.path() / "plain"));
    // The refused path did not replace the folder set before it.
    EXPECT_EQ(fm.dataFolder(), open);
    ASSERT_TRUE(fm.setDataFolder(previous));
}

TEST(FileManager, WritesAtomicallyReadsAndRemoves) {
    drovo::test::TempDir tmp;
    auto& fm = FileManager::defaultManager();
    auto file = tmp.path() / "a" / "b" / "file.json";
    // The parents a and a/b do not exist yet; the write creates them, and the direct parent is
    // checked for private permissions.
    ASSERT_TRUE(fm.writeAtomically(file, std::string_view("first")));
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(file.parent_path()), 0700u);
    // The second write goes to the same path and must replace the first text, not extend it.
    ASSERT_TRUE(fm.writeAtomically(file, fnd::dataFromString("second")));
    EXPECT_EQ(fnd::stringFromData(fm.contents(file).value()), "second");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    // An explicit mode overrides the private default, and an empty text still creates a file.
    ASSERT_TRUE(fm.writeAtomically(tmp.path() / "public.txt", std::string_view(""), 0644));
    EXPECT_EQ(modeOf(tmp.path() / "public.txt"), 0644u);
    EXPECT_TRUE(fm.contents(tmp.path() / "public.txt").value().empty());

    ASSERT_TRUE(fm.createDirectory(tmp.path() / "x" / "y"));
    EXPECT_TRUE(fm.createDirectory(tmp.path() / "x" / "y")); // already there
    // With false as the second argument missing parents are not created, so the absent folder p
    // makes this an error.
    EXPECT_EQ(fm.createDirectory(tmp.path() / "p" / "q", false).error().code(), FileManager::noSuchFile);
    // An existing folder is accepted two lines up, but a plain file on the path is an error.
    EXPECT_EQ(fm.createDirectory(file).error().code(), FileManager::fileAlreadyExists);

    ASSERT_TRUE(fm.removeItem(tmp.path() / "a"));
    EXPECT_FALSE(fm.fileExists(file));
    EXPECT_EQ(fm.removeItem(tmp.path() / "a").error().code(), FileManager::noSuchFile);
}

TEST(FileManager, ReadErrorsCarryTheirCodes) {
    drovo::test::TempDir tmp;
    auto& fm = FileManager::defaultManager();
    auto missing = fm.contents(tmp.path() / "none");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().domain(), "NSCocoaErrorDomain");
    EXPECT_EQ(missing.error().code(), FileManager::readNoSuchFile);
    EXPECT_NE(missing.error().localizedDescription().find("none"), std::string::npos);
    // A folder exists but cannot be read as a file, so it gets a different code from a missing
    // path.
    EXPECT_EQ(fm.contents(tmp.path()).error().code(), FileManager::readUnknown); // a folder
    // Root ignores the mode bits, so the permission error can be provoked only under another user.
    if (::geteuid() != 0) {
        auto locked = tmp.path() / "locked";
        std::ofstream(locked) << "secret";
        ::chmod(locked.c_str(), 0);
        EXPECT_EQ(fm.contents(locked).error().code(), FileManager::readNoPermission);
    }
    // Writing below a plain file fails without leaving anything behind.
    std::ofstream(tmp.path() / "plain") << "x";
    // A plain file cannot be a parent folder, so the write has to fail, and the file's own content
    // must survive the attempt.
    auto write = fm.writeAtomically(tmp.path() / "plain" / "child", std::string_view("x"));
    ASSERT_FALSE(write);
    EXPECT_EQ(fnd::stringFromData(fm.contents(tmp.path() / "plain").value()), "x");
}
