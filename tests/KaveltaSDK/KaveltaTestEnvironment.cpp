// The data folder of the whole test program: the library's user defaults
// ("user", "policies", "setShowDialogOnStartup") live under it, never in the
// person's own data folder.
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Foundation/FileManager.hpp"
#include "support/TempDir.hpp"

namespace {

class KaveltaDataFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<drovo::test::TempDir>();
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(folder_->path()).isSuccess());
    }
    void TearDown() override { folder_.reset(); }

private:
    std::unique_ptr<drovo::test::TempDir> folder_;
};

[[maybe_unused]] ::testing::Environment* const kaveltaDataFolderEnvironment =
    ::testing::AddGlobalTestEnvironment(new KaveltaDataFolderEnvironment);

} // namespace
