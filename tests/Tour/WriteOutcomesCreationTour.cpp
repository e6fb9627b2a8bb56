// A league's creation whose reply never came, as a person meets it on a
// phone: the back-end stands still from the creation on, past the program's
// 60-s request time-out (on the real clock, so the case takes a minute or
// more), and then answers again, carrying the creation out. The person is
// told of the time-out and tries again; the back-end makes one league, and
// the program, once it has read the user's leagues, goes on as after a reply:
// the checklist of the new league, which the side menu's switcher lists once.
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TourSupport.hpp"

namespace drovo::tour {
namespace write_outcomes_creation_tour {

class WriteOutcomesCreationTour : public TourTest {
protected:
    std::size_t requestsTo(const std::string& method, const std::string& path) {
        std::size_t count = 0;
        for (const auto& request : backend().server().requests())
            if (request.method == method && request.path == "/" + path) ++count;
        return count;
    }
    // The leagues the back-end made with that name.
    std::size_t leaguesNamed(const std::string& name) {
        std::size_t count = 0;
        const auto made = backend().state().get(nlohmann::json::json_pointer("/createdLeagues"), nlohmann::json::array());
        for (const auto& league : made)
            if (league.value("name", "") == name) ++count;
        return count;
    }
};

} // namespace write_outcomes_creation_tour

using write_outcomes_creation_tour::WriteOutcomesCreationTour;

// Tried again while the back-end is still silent: the second tap waits for
// the user's leagues as the back-end lists them once it answers, which hold
// the first creation, so it is never sent; one league, listed once.
TEST_F(WriteOutcomesCreationTour, ALeagueCreatedWhileTheBackEndStandsStillIsMadeOnceAndListedOnce) {
    using namespace write_outcomes_creation_tour;
    start({"--reply-wait", "1"});
    login();
    stepUntilAnswered();
    run("tap MainTabBar.sideMenu");
    run("wait 1");
    run("tap SideMenu.addLeague");
    stepUntilAnswered();
    run("tap JoinLeague.create");
    stepUntilAnswered();
    run("tap JoinChoice.private");
    Screen screen = stepUntilAnswered();
    ASSERT_EQ(screen.name(), "CreateLeagueFormController") << screen.text;
    const std::string league = "Lega del Venerdi";
    run("type CreateLeague.leagueName " + league);
    // The name's check against the back-end answers after typing stops.
    run("wait 1");
    stepUntilAnswered();
    run("type CreateLeague.teamName Venerdi FC");
    run("type CreateLeague.coachName Mister");
    stallUntilReleased("PUT", "v3_lega/crea");
    run("tap CreateLeague.proceed");
    EXPECT_FALSE(backend().stallArmed()) << "the creation reached the back-end";
    stepUntilTimedOut();
    screen = stepUntilShown("La richiesta è scaduta.");
    EXPECT_EQ(screen.name(), "AlertController") << screen.text;
    EXPECT_EQ(screen.textsOf("CreateLeague.leagueName"), std::vector<std::string>{league})
        << "the form stays under it while nothing is known\n"
        << screen.text;
    // The alert closed once it has come in whole, proceed again at once, while
    // the back-end is still silent.
    run("wait 1");
    run("tap Annulla");
    run("wait 1");
    screen = run("tap CreateLeague.proceed");
    EXPECT_FALSE(screen.linesWith("#ActivityIndicatorView.animation").empty()) << "the tap waits under the overlay\n"
                                                                               << screen.text;
    backend().releaseReplies();

    // The back-end answers again: the program reads the user's leagues, finds
    // the new one and goes on as after the creation's reply.
    for (int i = 0; i < 400 && (screen.name() != "SetupLeagueController" || repliesUnderWay(screen)); ++i)
        screen = run("wait 0.5");
    ASSERT_EQ(screen.name(), "SetupLeagueController") << screen.text;
    EXPECT_TRUE(screen.shows(league)) << screen.text;
    EXPECT_FALSE(screen.shows("La richiesta è scaduta.")) << "nothing says it failed\n" << screen.text;
    EXPECT_EQ(requestsTo("PUT", "v3_lega/crea"), 1u) << "created once";
    EXPECT_EQ(leaguesNamed(league), 1u);

    // The new league's tab bar (its team's shirt warning closed), and the
    // side menu's switcher: the league listed once.
    run("tap SetupLeague.skip");
    stepUntilAnswered();
    run("back");
    stepUntilAnswered();
    run("tap MainTabBar.sideMenu");
    run("wait 1");
    run("tap SideMenu.chevron");
    screen = run("wait 1");
    const auto listed = screen.textsOf("SideMenuLeagueCell.title");
    EXPECT_EQ(std::count(listed.begin(), listed.end(), league), 1) << screen.text;
}

} // namespace drovo::tour
