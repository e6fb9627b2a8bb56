// The notice board with a back-end that stalls: a post saved while the
// insert is held says nothing until the request's time-out (60 s) and then
// its toast, keeps the form, and once the back-end has carried the insert out
// a second save sends nothing: the list shows the post once, as the back-end
// holds it.
#include "TourSupport.hpp"

#include <algorithm>
#include <chrono>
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
    backend().armStall({{"POST", "v1_legaComunicazioni/inserisci"}, 70, true});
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
    while (seconds() < 110 && posts() == 0) held("wait 1");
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

} // namespace drovo::tour
