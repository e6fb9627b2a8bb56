// The data folder of the whole test program: the shared downloader puts its
// disk cache under it, so no test writes into the person's own data folder.
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Foundation/FileManager.hpp"
#include "support/TempDir.hpp"

namespace {

class PictoranDataFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<drovo::test::TempDir>();
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(folder_->path()).isSuccess());
    }
    void TearDown() override { folder_.reset(); }

private:
    std::unique_ptr<drovo::test::TempDir> folder_;
};

[[maybe_unused]] ::testing::Environment* const pictoranDataFolderEnvironment =
    ::testing::AddGlobalTestEnvironment(new PictoranDataFolderEnvironment);

} // namespace
