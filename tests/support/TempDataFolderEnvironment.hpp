#pragma once
// A temporary data folder for a whole test program, for code that keeps files
// under the data folder (user defaults, disk caches): no test writes into the
// person's own data folder. Register it once per program:
//   ::testing::AddGlobalTestEnvironment(new drovo::test::TempDataFolderEnvironment);
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Foundation/FileManager.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {

class TempDataFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<TempDir>();
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(folder_->path()).isSuccess());
    }
    void TearDown() override { folder_.reset(); }

private:
    std::unique_ptr<TempDir> folder_;
};

} // namespace drovo::test
