// The documents folder: the file manager's, and the same text for the rest
// of the process even when the data folder moves.
#include <gtest/gtest.h>

#include "Core/Helper/DocumentsDirectory.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {
namespace {

TEST(DocumentsDirectory, IsReadOnceAndKept) {
    auto& files = fnd::FileManager::defaultManager();
    TempDir first, second;
    ASSERT_TRUE(files.setDataFolder(first.path()).isSuccess());
    const std::string path = documentsDirectoryPath();
    EXPECT_EQ(path, files.documentsDirectory().string());
    EXPECT_EQ(path.rfind(first.path().string(), 0), 0u) << "under the data folder";
    ASSERT_TRUE(files.setDataFolder(second.path()).isSuccess());
    EXPECT_EQ(documentsDirectoryPath(), path) << "computed once per process";
    EXPECT_EQ(&documentsDirectoryPath(), &documentsDirectoryPath());
}

} // namespace
} // namespace drovo::test
