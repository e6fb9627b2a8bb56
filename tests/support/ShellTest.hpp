#pragma once
// Fixture of the app shell's tests: the deterministic dispatch mode, a
// private data folder (so "default.realm" is a real file there), recording
// crash reporting and analytics, the kit's colours, and a server clock that
// starts unknown.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/ObjectStore/Database.hpp"
#include "support/RecordingServices.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {

class ShellTest : public RecordingServices {
protected:
    void SetUp() override {
        RecordingServices::SetUp();
        dispatch::TestMode::enable();
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path()));
        registerUIKitResources();
        resetServerClock();
    }
    void TearDown() override {
        resetServerClock();
        dispatch::TestMode::disable();
        RecordingServices::TearDown();
    }

    static void resetServerClock() {
        auto& clock = TimerManager::shared();
        clock.setServerDate(std::nullopt);
        clock.setServerDateRelativeUptime(std::nullopt);
        clock.setCurrentDay(0);
        clock.setSeasonId(0);
        clock.setRetrievedFreshDate(false);
    }
    // The server's now is `now` from this moment on.
    static void setServerNow(fnd::Date now) {
        auto& clock = TimerManager::shared();
        clock.setServerDate(now);
        clock.setServerDateRelativeUptime(deviceUptime());
    }

    odb::Database database() {
        auto realm = RealmManager::shared().realm();
        EXPECT_TRUE(realm.has_value());
        return *realm;
    }
    // Saves the unmanaged objects in one transaction.
    template <typename... Objects>
    void store(const Objects&... objects) {
        auto realm = database();
        bool added = true;
        ASSERT_TRUE(realm.write([&] { ((added = realm.add(objects).isSuccess() && added), ...); }).isSuccess());
        ASSERT_TRUE(added);
    }
    // Moves the data folder to one whose database file is a folder, so no handle opens.
    void useFolderWithoutDatabase() {
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path() / "unusable"));
        std::filesystem::create_directories(fnd::FileManager::defaultManager().documentsDirectory() / RealmManager::fileName);
    }

    TempDir dir;
};

} // namespace drovo::test
