// The drovo program on the sample back-end, driven through its console with
// commands piped in, on the virtual clock.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Foundation/FileManager.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "support/BuildPaths.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {
namespace {

struct ProgramRun {
    int status = -1;
    std::string output;
};

// Runs drovo with the arguments, feeds it the input and collects what it
// prints until it exits (killed after the bound).
// With `permissionBitsBind`, a program started by root lacks root's right to
// pass over permission bits, as a user's program does.
ProgramRun runDrovo(const std::vector<std::string>& args, const std::string& input,
                    std::chrono::seconds bound = std::chrono::seconds(120), bool permissionBitsBind = false) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        int devnull = ::open("/dev/null", O_WRONLY);
        dup2(devnull, 2);
        close(in[1]);
        close(out[0]);
        if (permissionBitsBind)
            for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
        std::vector<std::string> copy = args;
        std::string binary = DROVO_BINARY;
        std::vector<char*> argv{binary.data()};
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    // The commands are small: they fit the pipe at once.
    [[maybe_unused]] const auto written = write(in[1], input.data(), input.size());
    close(in[1]);
    ProgramRun run;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    char buffer[4096];
    for (;;) {
        pollfd fd{out[0], POLLIN, 0};
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            break;
        }
        if (poll(&fd, 1, 100) > 0) {
            auto n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            run.output.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(out[0]);
    waitpid(pid, &run.status, 0);
    return run;
}

class StartupProgram : public ::testing::Test {
protected:
    void SetUp() override {
        config = tmp.path() / "config.json";
        std::ofstream(config) << backend.configurationJson();
        data = tmp.path() / "data";
    }
    std::vector<std::string> args(bool withConfig = true) const {
        std::vector<std::string> out{"--data-dir", data.string(), "--virtual-clock", "--tracking", "denied"};
        if (withConfig) {
            out.push_back("--config");
            out.push_back(config.string());
        }
        return out;
    }
    static bool exitedCleanly(const ProgramRun& run) { return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0; }

    TempDir tmp;
    sample::SampleBackend backend;
    std::filesystem::path config;
    std::filesystem::path data;
};

TEST_F(StartupProgram, LogsInOnTheConsoleAndComesBackLoggedIn) {
    const std::string login = std::string("wait 4\ndump\ntap OnBoardingChoice.login\nwait 1\n") + "type Login.username.field " +
                              sample::SampleBackend::demoUsername + "\n" + "type Login.password.field " +
                              sample::SampleBackend::demoPassword + "\n" +
                              "tap Login.login\nwait 2\ndump\nhelp\ntap MainTabBar.sideMenu\nwait 1\nquit\n";
    auto first = runDrovo(args(), login);
    ASSERT_TRUE(exitedCleanly(first)) << first.output;
    EXPECT_NE(first.output.find("landed: LoadingScreenController"), std::string::npos) << "time moves only by wait";
    EXPECT_NE(first.output.find("screen: OnBoardingChoiceController"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("screen: MainTabBarController"), std::string::npos) << first.output;
    EXPECT_EQ(first.output.find("error: "), std::string::npos) << first.output;
    // The tab bar's bar shows the league and its items, and its menu button opens the side menu.
    const auto bar = first.output.find("NavigationBar (", first.output.find("screen: MainTabBarController"));
    ASSERT_NE(bar, std::string::npos) << first.output;
    for (const char* shown : {"#MainTabBar.sideMenu", "\"Lega Demo\"", "#MainTabBar.chat", "#MainTabBar.bell"})
        EXPECT_NE(first.output.find(shown, bar), std::string::npos) << shown;
    EXPECT_NE(first.output.find("\n  tap TARGET "), std::string::npos) << "help lists the commands\n" << first.output;
    EXPECT_NE(first.output.find("screen: SideMenuController"), std::string::npos) << first.output;
    // The home tab's list: the team header and the first card of the user section, the
    // demo team's last match, at once after the first login as after a restart.
    const auto showsTheDemoTeamsCard = [](const std::string& output) {
        const auto home = output.find("screen: MainTabBarController");
        ASSERT_NE(home, std::string::npos) << output;
        EXPECT_NE(output.find("DashboardLegaHeaderView", home), std::string::npos) << output;
        const auto teamLabel = output.find("#DashboardTwoTeamCell.team ", home);
        ASSERT_NE(teamLabel, std::string::npos) << output;
        const auto line = output.substr(teamLabel, output.find('\n', teamLabel) - teamLabel);
        EXPECT_NE(line.find("\"Demo FC\""), std::string::npos) << line;
    };
    showsTheDemoTeamsCard(first.output);

    auto second = runDrovo(args(), "wait 5\ndump\n");
    ASSERT_TRUE(exitedCleanly(second)) << "the end of standard input ends it as quit does\n" << second.output;
    showsTheDemoTeamsCard(second.output);
}

// The stored data, found under the data folder.
std::filesystem::path storedDatabase(const std::filesystem::path& data) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
        if (entry.path().filename() == "default.realm") return entry.path();
    return {};
}

TEST_F(StartupProgram, ADamagedDatabaseIsMovedAsideAndALoginWorksAgain) {
    namespace fs = std::filesystem;
    const std::string login = std::string("wait 4\ntap OnBoardingChoice.login\nwait 1\n") + "type Login.username.field " +
                              sample::SampleBackend::demoUsername + "\n" + "type Login.password.field " +
                              sample::SampleBackend::demoPassword + "\n" + "tap Login.login\nwait 2\ndump\nquit\n";
    auto first = runDrovo(args(), login);
    ASSERT_TRUE(exitedCleanly(first)) << first.output;
    ASSERT_NE(first.output.find("screen: MainTabBarController"), std::string::npos) << first.output;
    const auto loggedIn = tmp.path() / "logged-in";
    fs::copy(data, loggedIn, fs::copy_options::recursive);

    struct Damage {
        const char* name;
        void (*apply)(const fs::path& file);
    } damages[] = {
        {"cut in half",
         [](const fs::path& file) {
             for (const char* companion : {"-wal", "-shm"}) fs::remove(file.string() + companion);
             fs::resize_file(file, fs::file_size(file) / 2);
         }},
        {"random bytes",
         [](const fs::path& file) {
             const auto size = fs::file_size(file);
             std::ofstream out(file, std::ios::binary | std::ios::trunc);
             std::uint32_t x = 12345;
             for (std::uintmax_t i = 0; i < size; ++i) {
                 x = x * 1103515245u + 12345u;
                 out.put(static_cast<char>(x >> 24));
             }
         }},
        {"a folder",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directories(file / "inside");
         }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(data);
        fs::copy(loggedIn, data, fs::copy_options::recursive);
        const auto file = storedDatabase(data);
        ASSERT_FALSE(file.empty());
        {
            // The program may leave its last writes in the write-ahead log (every page, even
            // the first): they go into the file first, so what is damaged is the data itself.
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        damage.apply(file);

        auto again = runDrovo(args(), login);
        ASSERT_TRUE(exitedCleanly(again)) << again.output;
        EXPECT_NE(again.output.find("screen: OnBoardingChoiceController"), std::string::npos) << "the login is asked for again\n"
                                                                                              << again.output;
        EXPECT_NE(again.output.find("screen: MainTabBarController"), std::string::npos) << "and works\n" << again.output;
        EXPECT_EQ(again.output.find("Si è verificato un errore"), std::string::npos) << again.output;
        std::size_t aside = 0;
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().rfind("default.realm.damaged-", 0) == 0) ++aside;
        EXPECT_GE(aside, 1u) << "the damaged file is kept beside the new one";
        EXPECT_TRUE(fs::is_regular_file(file));
    }
}

// The login as a person types it, from the onboarding, then a look at the screen.
std::string loginScript() {
    return std::string("wait 4\ntap OnBoardingChoice.login\nwait 1\n") + "type Login.username.field " +
           sample::SampleBackend::demoUsername + "\n" + "type Login.password.field " + sample::SampleBackend::demoPassword +
           "\n" + "tap Login.login\nwait 3\ndump\nquit\n";
}

// Runs SQL on a database file the program left, its last writes first moved
// from the write-ahead log into the file.
void runSqlOn(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::string said = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << said;
}

constexpr const char* storedLoginDropped = "I dati del tuo accesso salvati non erano leggibili: accedi di nuovo.";
constexpr const char* generalError = "Si è verificato un errore, riprova";

// A stored login the program cannot read as one (a column lost or renamed,
// values of another type) is no login: the person is told, logs in again,
// and the next launch keeps the new session.
TEST_F(StartupProgram, AStoredLoginOfTheWrongShapeIsDroppedAndTheLoginWorksAgain) {
    namespace fs = std::filesystem;
    auto first = runDrovo(args(), loginScript());
    ASSERT_TRUE(exitedCleanly(first)) << first.output;
    ASSERT_NE(first.output.find("screen: MainTabBarController"), std::string::npos) << first.output;
    const auto loggedIn = tmp.path() / "logged-in";
    fs::copy(data, loggedIn, fs::copy_options::recursive);

    struct State {
        const char* name;
        const char* sql;
    } states[] = {
        {"a column dropped", "ALTER TABLE RLM_Login DROP COLUMN sendbirdToken"},
        {"a column renamed", "ALTER TABLE RLM_Login RENAME COLUMN usertoken TO user_token"},
        {"a text identifier", "UPDATE RLM_Login SET id = 'abc'"},
        {"a number too large", "UPDATE RLM_Login SET id_lega = 1e400"},
        {"bytes for tokens", "UPDATE RLM_Login SET usertoken = X'00FF10', legatoken = X'FFFE'"},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        fs::remove_all(data);
        fs::copy(loggedIn, data, fs::copy_options::recursive);
        const auto file = storedDatabase(data);
        ASSERT_FALSE(file.empty());
        runSqlOn(file, state.sql);

        auto again = runDrovo(args(), loginScript());
        ASSERT_TRUE(exitedCleanly(again)) << again.output;
        const auto onboarding = again.output.find("screen: OnBoardingChoiceController");
        EXPECT_NE(onboarding, std::string::npos) << "the login is asked for again\n" << again.output;
        EXPECT_NE(again.output.find(storedLoginDropped), std::string::npos) << "and the person told why\n" << again.output;
        EXPECT_NE(again.output.find("screen: MainTabBarController"), std::string::npos) << "the login works\n" << again.output;
        EXPECT_EQ(again.output.find(generalError), std::string::npos) << again.output;

        auto later = runDrovo(args(), "wait 5\ndump\nquit\n");
        ASSERT_TRUE(exitedCleanly(later)) << later.output;
        EXPECT_NE(later.output.find("screen: MainTabBarController"), std::string::npos) << "the session stays\n" << later.output;
        EXPECT_EQ(later.output.find(storedLoginDropped), std::string::npos) << "told once\n" << later.output;
    }
}

// A database file that can only be read: the program still opens, the person
// reaches the login and, when it cannot be kept, is told why and what to do.
TEST_F(StartupProgram, AReadOnlyDatabaseTellsWhyTheLoginCannotBeKept) {
    namespace fs = std::filesystem;
    auto first = runDrovo(args(), "wait 4\nquit\n");
    ASSERT_TRUE(exitedCleanly(first)) << first.output;
    const auto file = storedDatabase(data);
    ASSERT_FALSE(file.empty());
    runSqlOn(file, "SELECT 1");
    for (const char* companion : {"", "-wal", "-shm"}) {
        const fs::path path = file.string() + companion;
        if (fs::exists(path)) ::chmod(path.c_str(), 0400);
    }

    auto run = runDrovo(args(), loginScript(), std::chrono::seconds(120), true);
    ASSERT_TRUE(exitedCleanly(run)) << run.output;
    EXPECT_NE(run.output.find("screen: OnBoardingChoiceController"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("L'accesso non può essere salvato: la memoria di questo dispositivo è di sola lettura. "
                              "Rendila scrivibile e riprova."),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find(generalError), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_regular_file(file)) << "the file stays where it is";
}

// A disk with 64 KB left: the person reaches the login and is told that the
// memory is full and what to do, never a generic error.
TEST_F(StartupProgram, AFullDiskTellsThePersonToFreeSpace) {
    namespace fs = std::filesystem;
    fs::create_directories(data);
    if (::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=48m,mode=0700") != 0)
        GTEST_SKIP() << "no small file system can be mounted here (root's right to mount)";
    struct Unmount {
        fs::path where;
        ~Unmount() { ::umount2(where.c_str(), MNT_DETACH); }
    } unmount{data};
    auto first = runDrovo(args(), "wait 4\nquit\n");
    ASSERT_TRUE(exitedCleanly(first)) << first.output;
    {
        // Everything but 64 KB taken.
        std::ofstream filler(data / "filler", std::ios::binary);
        const std::string block(1 << 16, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {}
    }
    const auto size = fs::file_size(data / "filler");
    ASSERT_GT(size, std::uintmax_t{1} << 16);
    fs::resize_file(data / "filler", size - (std::uintmax_t{1} << 16));

    auto run = runDrovo(args(), loginScript());
    ASSERT_TRUE(exitedCleanly(run)) << run.output;
    EXPECT_NE(run.output.find("screen: OnBoardingChoiceController"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("La memoria del dispositivo è piena: i dati non possono essere salvati. Libera dello "
                              "spazio e riprova."),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find(generalError), std::string::npos) << run.output;
}

// With --verbose, every list the launch's check stores logs its transactions, pages and bytes.
TEST_F(StartupProgram, VerboseLogsWhatEachStoredListWrote) {
    const auto storedListLines = [](const std::filesystem::path& folder) {
        std::ifstream log(folder / "Logs" / "drovo.log");
        const std::regex line(
            R"(\[RealmManager\] Replaced by [0-9]+ RLM_Province: 1 transaction, [1-9][0-9]* pages, [1-9][0-9]* bytes)");
        std::size_t found = 0;
        for (std::string text; std::getline(log, text);)
            if (std::regex_search(text, line)) ++found;
        return found;
    };
    auto verbose = args();
    verbose.push_back("--verbose");
    auto run = runDrovo(verbose, "wait 4\nquit\n");
    ASSERT_TRUE(exitedCleanly(run)) << run.output;
    EXPECT_EQ(storedListLines(data), 1u);

    const auto quiet = tmp.path() / "quiet";
    auto plain = args();
    plain[1] = quiet.string();
    run = runDrovo(plain, "wait 4\nquit\n");
    ASSERT_TRUE(exitedCleanly(run)) << run.output;
    EXPECT_TRUE(std::filesystem::exists(quiet / "Logs" / "drovo.log"));
    EXPECT_EQ(storedListLines(quiet), 0u);
}

TEST_F(StartupProgram, ShotWritesAPictureOfTheHomeScreen) {
    const auto picture = tmp.path() / "home.png";
    const std::string script = std::string("wait 4\ntap OnBoardingChoice.login\nwait 1\n") + "type Login.username.field " +
                               sample::SampleBackend::demoUsername + "\n" + "type Login.password.field " +
                               sample::SampleBackend::demoPassword + "\n" + "tap Login.login\nwait 3\nshot " + picture.string() +
                               "\nquit\n";
    auto run = runDrovo(args(), script);
    ASSERT_TRUE(exitedCleanly(run)) << run.output;
    EXPECT_NE(run.output.find("wrote " + picture.string() + " (1170 x 2532 pixels)\n"), std::string::npos) << run.output;
    auto bytes = fnd::FileManager::defaultManager().contents(picture);
    ASSERT_TRUE(bytes.isSuccess()) << run.output;
    auto decoded = ui::ImageCodec::decode(bytes.value());
    ASSERT_TRUE(decoded.isSuccess());
    const auto& image = decoded.value();
    ASSERT_EQ(image.width, 1170);
    ASSERT_EQ(image.height, 2532);
    // The header (the navigation bar in the league's colour) and the tab bar's background, in points times 3.
    const auto header = image.pixel(300 * 3, 70 * 3), bar = image.pixel(5 * 3, 830 * 3);
    EXPECT_FALSE(header == bar);
    EXPECT_GT(std::abs(header.blue - header.red), 0.3)
        << "the header is coloured: " << header.red << " " << header.green << " " << header.blue;
    EXPECT_GT(bar.red, 0.8) << "the tab bar is light";
}

TEST_F(StartupProgram, WithoutAConfigurationItLandsOnOnboardingAndRefusesBadCommands) {
    auto run = runDrovo(args(false), "wait 4\ntap Nowhere\nfly\ndump\nquit\n");
    ASSERT_TRUE(exitedCleanly(run)) << run.output;
    EXPECT_NE(run.output.find("error: no control \"Nowhere\" on screen\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("error: unknown command \"fly\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("screen: OnBoardingChoiceController"), std::string::npos) << run.output;
}

} // namespace
} // namespace drovo::test
