// A data folder the program cannot use as it is never locks the user out:
// the stored data is set aside (kept beside, never deleted), the person is
// told once, and the login works again on a new database; one whose back-end
// moved to another address follows the configuration file there.
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Tour/TourSupport.hpp"

namespace drovo::tour {
namespace {

namespace fs = std::filesystem;

constexpr const char* setAside = "I dati salvati non erano leggibili: sono stati messi da parte. Accedi di nuovo.";
constexpr const char* readOnly =
    "Non è possibile salvare i dati su questo dispositivo: la memoria è di sola lettura. Le modifiche fatte ora non "
    "verranno conservate.";
constexpr const char* loginFailed = "Si è verificato un errore, riprova";

void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::string said = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << said;
}

// The kept copies in the folder whose names start with the prefix (their
// journals, kept with them, aside).
std::vector<std::string> namesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const auto name = entry.path().filename().string();
        const auto dash = name.rfind('-');
        const auto tail = dash == std::string::npos ? std::string() : name.substr(dash);
        if (name.rfind(prefix, 0) == 0 && tail != "-wal" && tail != "-shm" && tail != "-journal") names.push_back(name);
    }
    return names;
}

struct FolderState {
    const char* name;
    // Damages the data folder of a program that has logged in and quit.
    std::function<void(const fs::path& data)> damage;
    // Where the kept copy lies and how its name starts.
    const char* keptIn;
    const char* keptAs;
    // Root passes over permission bits; the program must not, to see them.
    bool permissionBitsBind = false;
};

class DataFolderTour : public TourTest, public ::testing::WithParamInterface<FolderState> {};

TEST_P(DataFolderTour, TheStoredDataIsSetAsideOnceAndTheLoginReachesTheTabBar) {
    const FolderState& state = GetParam();
    login();
    ASSERT_TRUE(program().quit()) << program().transcript();
    const fs::path database = dataFolder() / "Documents" / "default.realm";
    ASSERT_TRUE(fs::is_regular_file(database));
    state.damage(dataFolder());

    start({}, state.permissionBitsBind);
    Screen screen = run("wait 4");
    EXPECT_EQ(screen.name(), "OnBoardingChoiceController") << screen.text;
    EXPECT_TRUE(screen.shows(setAside) || program().landed().find(setAside) != std::string::npos) << screen.text;
    const auto kept = namesStartingWith(dataFolder() / state.keptIn, state.keptAs);
    EXPECT_EQ(kept.size(), 1u) << "nothing kept as " << state.keptAs << " in " << state.keptIn;

    // The login works on the new database and reaches the tab bar.
    run("wait 4");
    run("tap OnBoardingChoice.login");
    run("wait 1");
    run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
    run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
    run("tap Login.login");
    screen = run("wait 3");
    EXPECT_FALSE(screen.shows(loginFailed)) << screen.text;
    EXPECT_EQ(screen.name(), "MainTabBarController") << screen.text;
    EXPECT_TRUE(fs::is_regular_file(database));

    // The next launch keeps the session and says nothing more.
    ASSERT_TRUE(program().quit()) << program().transcript();
    start({}, state.permissionBitsBind);
    screen = run("wait 4");
    EXPECT_EQ(screen.name(), "MainTabBarController") << screen.text;
    EXPECT_FALSE(screen.shows(setAside)) << screen.text;
    EXPECT_EQ(namesStartingWith(dataFolder() / state.keptIn, state.keptAs).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(States, DataFolderTour,
                         ::testing::Values(FolderState{"DocumentsIsAFile",
                                                       [](const fs::path& data) {
                                                           fs::remove_all(data / "Documents");
                                                           std::ofstream(data / "Documents") << "not a folder";
                                                       },
                                                       ".", "Documents.damaged-"},
                                           FolderState{"NewerSchemaVersion",
                                                       [](const fs::path& data) {
                                                           runSql(data / "Documents" / "default.realm",
                                                                  "UPDATE _odb_meta SET value = 999 WHERE key = 'schemaVersion'");
                                                       },
                                                       "Documents", "default.realm.damaged-"},
                                           FolderState{"MissingTable",
                                                       [](const fs::path& data) {
                                                           runSql(data / "Documents" / "default.realm",
                                                                  "DROP TABLE \"RLM_Login\"");
                                                       },
                                                       "Documents", "default.realm.damaged-"},
                                           FolderState{"Unreadable",
                                                       [](const fs::path& data) {
                                                           for (const char* companion : {"", "-wal", "-shm"}) {
                                                               const fs::path file =
                                                                   (data / "Documents" / "default.realm").string() + companion;
                                                               if (fs::exists(file)) ::chmod(file.c_str(), 0);
                                                           }
                                                       },
                                                       "Documents", "default.realm.damaged-", true}),
                         [](const ::testing::TestParamInfo<FolderState>& info) { return std::string(info.param.name); });

// A program ended mid-session leaves its last writes in the write-ahead log;
// that log lost or spoiled afterwards takes them with it, and the person is
// told as for any other damage instead of finding the onboarding with no word.
// A database that is simply missing is made anew, without a word.
struct LeftOver {
    const char* name;
    void (*apply)(const fs::path& database);
    bool told;
};

class KilledSessionTour : public TourTest, public ::testing::WithParamInterface<LeftOver> {};

TEST_P(KilledSessionTour, ALostLogIsToldLikeAnyDamageAndAMissingFileIsMadeAnew) {
    const LeftOver& left = GetParam();
    login();
    run("wait 2");
    program().killNow();
    const fs::path database = dataFolder() / "Documents" / "default.realm";
    ASSERT_TRUE(fs::is_regular_file(database));
    left.apply(database);

    start();
    Screen screen = run("wait 4");
    EXPECT_EQ(screen.name(), "OnBoardingChoiceController") << screen.text;
    const bool told = screen.shows(setAside) || program().landed().find(setAside) != std::string::npos;
    EXPECT_EQ(told, left.told) << screen.text;
    EXPECT_EQ(namesStartingWith(dataFolder() / "Documents", "default.realm.damaged-").size(), left.told ? 1u : 0u);

    run("tap OnBoardingChoice.login");
    run("wait 1");
    run(std::string("type Login.username.field ") + sample::SampleBackend::demoUsername);
    run(std::string("type Login.password.field ") + sample::SampleBackend::demoPassword);
    run("tap Login.login");
    screen = run("wait 3");
    EXPECT_EQ(screen.name(), "MainTabBarController") << screen.text;
    EXPECT_FALSE(screen.shows(setAside)) << screen.text;
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, KilledSessionTour,
    ::testing::Values(LeftOver{"LogGone", [](const fs::path& database) { fs::remove(database.string() + "-wal"); }, true},
                      LeftOver{"LogOverwritten",
                               [](const fs::path& database) {
                                   const fs::path log = database.string() + "-wal";
                                   const auto size = fs::file_size(log);
                                   std::ofstream(log, std::ios::binary | std::ios::trunc) << std::string(size, 'w');
                               },
                               true},
                      LeftOver{"DatabaseMissing",
                               [](const fs::path& database) {
                                   for (const char* companion : {"", "-wal", "-shm"}) fs::remove(database.string() + companion);
                               },
                               false}),
    [](const ::testing::TestParamInfo<LeftOver>& info) { return std::string(info.param.name); });

class ReadOnlyDatabaseTour : public TourTest {};

// A file that can still be read is the user's data: it stays, the session
// goes on, and the person learns that nothing done now is kept.
TEST_F(ReadOnlyDatabaseTour, ItStaysInPlaceTheSessionGoesOnAndThePersonIsTold) {
    login();
    ASSERT_TRUE(program().quit()) << program().transcript();
    const fs::path database = dataFolder() / "Documents" / "default.realm";
    ::chmod(database.c_str(), 0400);

    start({}, true);
    Screen screen = run("dump");
    bool told = false; // on the loading screen, as the first sync writes
    for (int step = 0; step < 10; ++step) {
        told = told || screen.shows(readOnly);
        screen = run("wait 1");
    }
    EXPECT_EQ(screen.name(), "MainTabBarController") << screen.text;
    EXPECT_TRUE(told) << program().transcript();
    EXPECT_FALSE(screen.shows(setAside)) << screen.text;
    EXPECT_TRUE(namesStartingWith(dataFolder() / "Documents", "default.realm.damaged-").empty());
    EXPECT_TRUE(fs::is_regular_file(database));
}

class ReadOnlyPreferencesTour : public TourTest {};

// Settings that cannot be saved (their folder and file made read-only): the
// program goes on with them in memory, and the person is told once.
TEST_F(ReadOnlyPreferencesTour, TheProgramGoesOnAndSaysOnceThatItCannotSaveItsSettings) {
    constexpr const char* unsaved =
        "Non è possibile salvare le impostazioni su questo dispositivo: le modifiche fatte ora alle impostazioni non "
        "verranno conservate.";
    login();
    ASSERT_TRUE(program().quit()) << program().transcript();
    const fs::path preferences = dataFolder() / "Library" / "Preferences";
    const fs::path file = preferences / "UserDefaults.Json";
    ASSERT_TRUE(fs::is_regular_file(file));
    const auto kept = fs::file_size(file);
    ::chmod(file.c_str(), 0400);
    ::chmod(preferences.c_str(), 0500);

    start({}, true);
    Screen screen = run("dump");
    // Each time the message comes up anew counts once (a toast stays a while).
    int told = 0;
    bool showing = false;
    for (int step = 0; step < 16; ++step) {
        const bool now = screen.shows(unsaved);
        if (now && !showing) ++told;
        showing = now;
        screen = run("wait 1");
    }
    EXPECT_EQ(told, 1) << program().transcript();
    EXPECT_EQ(screen.name(), "MainTabBarController") << screen.text;
    EXPECT_FALSE(screen.shows(readOnly)) << "the database can still be written\n" << screen.text;
    ASSERT_TRUE(program().quit()) << program().transcript();
    // The stored settings stay as they were.
    EXPECT_EQ(fs::file_size(file), kept);
    ::chmod(preferences.c_str(), 0700);
    ::chmod(file.c_str(), 0600);
}

class MovedBackEndTour : public TourTest {};

// A back-end started again on another port (its old one taken), on the same
// users' state: the program follows the configuration file's new address, not
// the one it stored, and the session goes on there.
TEST_F(MovedBackEndTour, TheProgramFollowsTheConfigurationFilesAddress) {
    login();
    run("wait 3");
    ASSERT_TRUE(program().quit()) << program().transcript();
    const fs::path state = folder() / "moved-state.json";
    fs::copy_file(folder() / "backend-state.json", state);
    sample::SampleBackend::Options options;
    options.stateFile = state;
    sample::SampleBackend moved(options);
    ASSERT_NE(moved.base(), backend().base()) << "the old port is still taken";
    std::ofstream(configFile(), std::ios::trunc) << moved.configurationJson();
    // Nothing answers at the old address any more.
    backend().stop();

    start();
    Screen screen = run("dump");
    for (int step = 0; step < 8 && screen.name() != "MainTabBarController"; ++step) screen = run("wait 1");
    screen = run("wait 3");
    EXPECT_EQ(screen.name(), "MainTabBarController") << screen.text;
    EXPECT_TRUE(screen.shows("Demo FC")) << screen.text;
    EXPECT_FALSE(screen.shows("Impossibile connettersi al server.")) << screen.text;
    EXPECT_FALSE(screen.showsError()) << screen.text;
    // The main API's host the stored check named is the new address's too.
    std::string asked;
    bool mainApi = false;
    for (const auto& request : moved.server().requests()) {
        asked += request.path + " ";
        mainApi = mainApi || request.path.rfind("/v1_", 0) == 0;
    }
    EXPECT_TRUE(mainApi) << asked;
}

} // namespace
} // namespace drovo::tour
