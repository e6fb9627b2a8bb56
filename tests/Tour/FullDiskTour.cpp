// A disk without room, after a login: the program starts on the stored login,
// the line-up editor shows the line-up the server holds and a save still
// reaches the server, the full memory is told, nothing stored is set aside,
// and once there is room again the next start is still logged in.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleBackend/Season.hpp"
#include "SampleBackend/State.hpp"
#include "Tour/TourSupport.hpp"
#include "support/SmallDisk.hpp"

namespace drovo::tour {
namespace full_disk_tour_detail {

namespace fs = std::filesystem;

constexpr const char* fullDiskNotice =
    "La memoria del dispositivo è piena: i dati non possono essere salvati. Libera dello spazio e riprova.";

// The Demo FC player of that name, as the server's line-ups name him.
std::string fullDiskPlayerId(const sample::Season& season, const std::string& name) {
    for (const auto& team : season.league(7)->teams)
        if (team.name == "Demo FC")
            for (int id : team.roster)
                if (const auto* player = season.player(id); player && player->name == name) return std::to_string(id);
    return "";
}

// Copies what the log holds into the file and ends the log, as the last
// handle of a program that closed cleanly leaves them.
void foldLogIntoFile(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

std::vector<std::string> keptAsDamaged(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

} // namespace full_disk_tour_detail

using namespace full_disk_tour_detail;

class FullDiskTour : public TourTest {
protected:
    Screen openEditor() {
        run("scroll DashboardController.collectionView 300");
        run("wait 1");
        run("tap Schiera la formazione");
        auto editor = run("wait 3");
        EXPECT_EQ(editor.name(), "SetLineupController") << editor.text;
        return editor;
    }
    void choose(const std::string& slot, const std::string& name) {
        run("tap " + slot);
        auto chooser = run("wait 2");
        for (int i = 0; i < 12 && !chooser.shows(name); ++i)
            chooser = run("scroll SetLineupChoosePlayerController.collectionView 300");
        ASSERT_TRUE(chooser.shows(name)) << chooser.text;
        run("tap " + name);
        run("wait 2");
    }
    nlohmann::json savedCaptains() {
        return backend().state().get(
            nlohmann::json::json_pointer("/lineups/7/70/" + std::to_string(sample::Season::currentDay) + "/capitani"));
    }

    test::SmallDisk disk{dataFolder(), 64};
};

TEST_F(FullDiskTour, TheServersLineUpShowsAndASaveReachesItWhileTheDiskIsFullAndTheLoginStays) {
    if (!disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here (root's right to mount)";
    const fs::path documents = dataFolder() / "Documents";
    login();
    ASSERT_TRUE(program().quit()) << program().transcript();
    foldLogIntoFile(documents / "default.realm");
    disk.fill();
    ASSERT_LT(disk.available(), 4096u);

    // Started on a full disk: the stored login opens the tab bar, and the
    // line-up editor shows the roster and line-up of the server's reply.
    start();
    auto screen = run("wait 4");
    EXPECT_EQ(screen.name(), "MainTabBarController") << logTail() << screen.text;
    auto editor = openEditor();
    const auto pitch = editor.textsOf("SetLineupFieldPlayerCell.name");
    EXPECT_GE(pitch.size(), 11u) << editor.text;
    EXPECT_NE(std::find(pitch.begin(), pitch.end(), "Cortese Federico"), pitch.end()) << editor.text;

    // A save goes to the server as ever.
    choose("SetLineupController.captainView", "Cortese Federico");
    choose("SetLineupController.viceCaptainView", "Valli Alessio");
    run("tap Salva formazione");
    run("wait 2");
    run("tap SetLineupSaveOptionsController.saveButton");
    run("wait 3");
    const auto& season = backend().season();
    EXPECT_EQ(savedCaptains(),
              nlohmann::json::array({fullDiskPlayerId(season, "Cortese Federico"), fullDiskPlayerId(season, "Valli Alessio")}))
        << backend().state().snapshot().dump();
    EXPECT_NE(program().transcript().find(fullDiskNotice), std::string::npos) << "the full memory is told";

    // Started again, the disk still full: the editor shows the saved line-up from the server.
    restart();
    run("wait 4");
    editor = openEditor();
    EXPECT_EQ(editor.textsOf("SetLineupCaptainView.captain.name"), std::vector<std::string>{"Cortese Federico"}) << editor.text;
    EXPECT_EQ(editor.textsOf("SetLineupCaptainView.vice.name"), std::vector<std::string>{"Valli Alessio"}) << editor.text;
    ASSERT_TRUE(program().quit()) << program().transcript();
    EXPECT_TRUE(keptAsDamaged(documents).empty()) << "nothing stored is set aside";

    // Room again: the next start is still logged in.
    disk.free();
    start();
    screen = run("wait 4");
    EXPECT_EQ(screen.name(), "MainTabBarController") << logTail() << screen.text;
    editor = openEditor();
    EXPECT_EQ(editor.textsOf("SetLineupCaptainView.captain.name"), std::vector<std::string>{"Cortese Federico"}) << editor.text;
    ASSERT_TRUE(program().quit()) << program().transcript();
}

} // namespace drovo::tour
