// The notice board with a back-end that stalls: a post saved while the
// insert is held says nothing until the request's time-out (60 s) and then
// its toast, keeps the form, and once the back-end has carried the insert out
// a second save sends nothing: the list shows the post once, as the back-end
// holds it. A document uploaded while the whole back-end stalls shows its
// loader, then the time-out's toast, and once the back-end answers the form
// finds it in the list and closes: uploaded once.
#include "TourSupport.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace drovo::tour {

TEST_F(TourTest, APostSavedWhileTheBackEndStallsIsPostedOnceAfterASecondSave) {
    // Each console line answers after a second at most, replies still under way.
    start({"--reply-wait", "1"});
    login();
    const auto held = [&](const std::string& line) { return Screen{program().run(line)}; };
    for (const char* line : {"tap MainTabBar.sideMenu", "wait 1", "scroll SideMenu.table 2000", "tap Comunicazioni", "wait 3",
                             "tap Communications.new", "wait 2"})
        run(line);
    const std::string title = "Torneo di calcetto";
    run("type CommunicationNew.title " + title);
    run("type CommunicationNew.text Iscrizioni entro venerdi");
    const auto leagueId = std::to_string(backend().season().leagues().front().id);
    const auto posts = [&] {
        const auto stored =
            backend().state().get(nlohmann::json::json_pointer("/communications/" + leagueId), nlohmann::json::array());
        return std::count_if(stored.begin(), stored.end(),
                             [&](const nlohmann::json& c) { return c.value("titolo", "") == title; });
    };

    // Only the insert stalls, for longer than the program waits for it.
    stallUntilReleased("POST", "v1_legaComunicazioni/inserisci", true);
    held("tap CommunicationNew.save");
    const auto began = std::chrono::steady_clock::now();
    const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
    ASSERT_FALSE(backend().stallArmed()) << "the save began the stall";
    Screen waiting = held("wait 1");
    while (seconds() < 100 && !waiting.shows("La richiesta è scaduta.")) {
        EXPECT_TRUE(waiting.linesWith("#ToastView").empty()) << "no word before the time-out\n" << waiting.text;
        waiting = held("wait 1");
    }
    ASSERT_TRUE(waiting.shows("La richiesta è scaduta.")) << waiting.text;
    EXPECT_GE(seconds(), 50) << "the toast comes with the request's 60-s time-out";
    EXPECT_EQ(waiting.name(), "CommunicationNewController") << waiting.text;
    EXPECT_EQ(waiting.textsOf("CommunicationNew.title"), std::vector<std::string>{title}) << "the form keeps what was typed";

    // The back-end answers again and carries the insert out.
    backend().releaseReplies();
    for (int step = 0; step < 30 && posts() == 0; ++step) held("wait 1");
    ASSERT_EQ(posts(), 1) << "the held insert is carried out";
    held("wait 1");

    // The second save reads the list first: the post is there, nothing goes again.
    held("tap CommunicationNew.save");
    Screen list = held("wait 1");
    const auto rowsShown = [&] { return !list.textsOf("CommunicationCell.title").empty(); };
    for (int step = 0; step < 10 && (list.name() != "CommunicationsListController" || !rowsShown()); ++step)
        list = held("wait 1");
    ASSERT_EQ(list.name(), "CommunicationsListController") << list.text;
    EXPECT_EQ(posts(), 1) << "posted once";
    const auto rows = list.textsOf("CommunicationCell.title");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), title), 1) << list.text;
}

TEST_F(TourTest, ADocumentUploadedWhileTheBackEndStallsIsUploadedOnce) {
    std::filesystem::create_directories(dataFolder() / "Files");
    std::ofstream(dataFolder() / "Files" / "Calendario.pdf", std::ios::binary) << "%PDF-1.4\n% Calendario delle coppe\n%%EOF\n";
    start({"--reply-wait", "1"});
    login();
    const auto held = [&](const std::string& line) { return Screen{program().run(line)}; };
    for (const char* line :
         {"tap MainTabBar.sideMenu", "wait 1", "scroll SideMenu.table 2000", "tap Documenti", "wait 3", "tap Documents.new",
          "wait 2", "type DocumentNew.title Calendario coppe", "type DocumentNew.text Le date delle coppe",
          "tap DocumentNew.attach", "wait 2", "tap Calendario.pdf", "wait 2"})
        run(line);
    const auto leagueId = std::to_string(backend().season().leagues().front().id);
    const auto uploads = [&] {
        const auto stored =
            backend().state().get(nlohmann::json::json_pointer("/documents/" + leagueId), nlohmann::json::array());
        return std::count_if(stored.begin(), stored.end(),
                             [](const nlohmann::json& d) { return d.value("titolo", "") == "Calendario coppe"; });
    };

    // Every request waits, the upload's and the list's read after its time-out too.
    stallUntilReleased("PUT", "v1_legaDocumenti/set");
    held("tap DocumentNew.save");
    const auto began = std::chrono::steady_clock::now();
    const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
    const auto loading = held("wait 1");
    EXPECT_FALSE(loading.linesWith("#ActivityIndicatorView.animation").empty()) << "the upload's loader\n" << loading.text;
    Screen screen = loading;
    while (seconds() < 100 && !screen.shows("La richiesta è scaduta.")) screen = held("wait 1");
    ASSERT_TRUE(screen.shows("La richiesta è scaduta.")) << screen.text;
    EXPECT_EQ(screen.name(), "DocumentNewController") << "the form stays while nothing is known\n" << screen.text;
    EXPECT_EQ(uploads(), 0) << "still held";

    // The back-end answers: the upload is carried out, and the list read after it finds it.
    backend().releaseReplies();
    for (int step = 0; step < 60 && (screen.name() != "DocumentsListController" || screen.textsOf("DocumentCell.title").empty());
         ++step)
        screen = held("wait 1");
    ASSERT_EQ(screen.name(), "DocumentsListController") << screen.text;
    EXPECT_EQ(uploads(), 1);
    const auto rows = screen.textsOf("DocumentCell.title");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "Calendario coppe"), 1) << screen.text;
}

} // namespace drovo::tour
