#pragma once
// A private data folder for one test, so the database manager opens
// "default.realm" there, with recording crash reporting.
#include <thread>

#include "Core/Persistence/RealmManager.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "support/RecordingServices.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {

class PersistenceTest : public RecordingServices {
protected:
    void SetUp() override {
        RecordingServices::SetUp();
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path()));
    }
    std::filesystem::path databaseFile() const {
        return fnd::FileManager::defaultManager().documentsDirectory() / RealmManager::fileName;
    }
    // Moves the data folder to one whose database file is a folder, so no handle opens.
    void useFolderWithoutDatabase() {
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path() / "unusable"));
        std::filesystem::create_directories(databaseFile());
    }
    // Handles are per thread: work that must see a fresh opening runs on a thread of its own.
    template <typename F>
    static void onOwnThread(F&& f) {
        std::thread(std::forward<F>(f)).join();
    }

    TempDir dir;
};

} // namespace drovo::test
