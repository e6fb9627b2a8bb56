// The whole test program's data folder and the library's settings: the ad
// server is the loopback host and the accepted networks 1234 and 5678. Both
// must be in place before the facade is first made.
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Foundation/FileManager.hpp"
#include "Sellovrin/SellovrinSettings.hpp"
#include "support/TempDir.hpp"

namespace {

class SellovrinDataFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<drovo::test::TempDir>();
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(folder_->path()).isSuccess());
        sellovrin::SellovrinSettings settings;
        settings.acceptedAdServerDomain = "127.0.0.1";
        settings.acceptedNetworkCodes = {"1234", "5678"};
        settings.testAdTagUrl = "http://127.0.0.1:1/vast/test?iu=/1234/test&correlator=%%KLMZRANDOM%%";
        ASSERT_TRUE(sellovrin::SellovrinSettings::configure(settings));
    }
    void TearDown() override { folder_.reset(); }

private:
    std::unique_ptr<drovo::test::TempDir> folder_;
};

[[maybe_unused]] ::testing::Environment* const sellovrinDataFolderEnvironment =
    ::testing::AddGlobalTestEnvironment(new SellovrinDataFolderEnvironment);

} // namespace
