// The loading screen's card: the sponsor of the user's team when the stored
// data allow it, else the default card on its blue; and the cards' own rules.
#include <gtest/gtest.h>

#include "Core/AppDelegate/StartupTestSupport.hpp"
#include "Core/Persistence/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/RLM_Calendario.hpp"
#include "Core/Persistence/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/RLM_Fantasquadre.hpp"
#include "Core/Persistence/RLM_Fantasquadre_Meta.hpp"
#include "Core/Persistence/RLM_Sponsor.hpp"
#include "Core/Persistence/RLM_Timer.hpp"
#include "Core/Persistence/RLM_Update.hpp"
#include "Core/Scenes/Calendar/Ranking/LastDayRankingLoadingView.hpp"
#include "Core/Scenes/LoadingScreen/LatestCalculatedRound.hpp"
#include "Core/Scenes/LoadingScreen/ShirtLoadingView.hpp"
#include "Core/Scenes/LoadingScreen/WizardLoadingView.hpp"
#include "Core/View/Components/ColorHex.hpp"

namespace drovo::test {
namespace {

// The defaults describe data complete enough for the sponsor's card, so a case needs to spell out
// just the value it breaks. The id 4 has to stay equal to the id store() gives the sponsor record:
// a team with sponsorId 0 refers to a record that store() never writes.
struct LoadingCardSponsor {
    std::int64_t sponsorId = 4;
    std::string image = "https://example.org/acme.png";
    std::string shirtSponsor = "acme";
    std::optional<std::string> matchDays; // none: no stored update record
    std::int64_t day = 13;
};

// Sets all five fields from its parameters, so the struct's own initialisers never survive a call.
// The same defaults stand in both places and have to be changed together.
LoadingCardSponsor loadingCardSponsor(std::int64_t sponsorId = 4, std::string image = "https://example.org/acme.png",
                        std::string shirtSponsor = "acme", std::optional<std::string> matchDays = std::nullopt,
                        std::int64_t day = 13) {
    LoadingCardSponsor data;
    data.sponsorId = sponsorId;
    data.image = std::move(image);
    data.shirtSponsor = std::move(shirtSponsor);
    data.matchDays = std::move(matchDays);
    data.day = day;
    return data;
}

class LoadingCardTest : public StartupTest {
protected:
    // Writes the login, the team with its sponsor id, the sponsor, the timer with the current day
    // and, if asked for, the update record. It deletes nothing, so a second call in the same test
    // works on top of what the first one left.
    void store(const LoadingCardSponsor& data) {
        storeDemoLogin();
        auto team = std::make_shared<RLM_Fantasquadre>();
        team->id = 70;
        team->nome = "Demo FC";
        team->maglia_sponsor = data.shirtSponsor;
        auto meta = std::make_shared<RLM_Fantasquadre_Meta>();
        meta->sponsor_id = data.sponsorId;
        team->maglia_meta = meta;
        RealmManager::shared().saveObject(team);
        auto sponsor = std::make_shared<RLM_Sponsor>();
        // Fixed, and not taken from data.sponsorId: the sponsor record is there in every case, and
        // a team with another id simply does not point to it.
        sponsor->id = 4;
        // Long enough that an event name built from it has to be cut.
        sponsor->nome = "Acme Big Sponsor With A Very Long Name";
        sponsor->img = data.image;
        sponsor->colore_back = "112233";
        sponsor->colore_barra = "ff0000";
        sponsor->colore_barra_back = "00ff00";
        RealmManager::shared().saveObject(sponsor);
        auto timer = std::make_shared<RLM_Timer>();
        timer->id_stagione = 2024;
        timer->giornata = data.day;
        RealmManager::shared().saveObject(timer);
        // An absent value writes no update record at all, while an empty string writes a record
        // whose matchDays is empty. These are two different cases for chooseSponsor().
        if (data.matchDays) {
            auto update = std::make_shared<RLM_Update>();
            update->id = 0;
            update->matchDays = *data.matchDays;
            RealmManager::shared().saveObject(update);
        }
    }
    // The screen loaded in a window, as the application shows it.
    std::shared_ptr<LoadingScreenController> show() {
        // A gtest ASSERT cannot be used in a function that returns a value, so this one only
        // records the failure and each caller asserts on the returned screen before using it.
        auto screen = LoadingScreenController::instantiate();
        EXPECT_TRUE(screen);
        testWindow = std::make_shared<ui::Window>();
        testWindow->setRootViewController(std::make_shared<MainNavigationController>(screen));
        testWindow->makeKeyAndVisible();
        // Runs the work queued by showing the screen, so that the card, the background and the
        // events are in place when the caller checks them.
        dispatch::TestMode::runUntilIdle();
        return screen;
    }
    // Compares whole names: "event_sponsor_progress_Acme_Big_Sponsor" does not count as
    // "event_sponsor_progress", so the tests can check the two events separately.
    bool sentEvent(const std::string& name) const {
        for (const auto& event : analytics->events())
            if (event.name == name) return true;
        return false;
    }
    // The screen leaves the window, and the window goes, before the base fixture takes down what
    // it set up. The check is for tests that never call show() and so have no window.
    void TearDown() override {
        if (testWindow) testWindow->setRootViewController(nullptr);
        testWindow.reset();
        StartupTest::TearDown();
    }
    std::shared_ptr<ui::Window> testWindow;
};

TEST_F(LoadingCardTest, MissingSponsorDataGivesTheDefaultCard) {
    struct Case {
        const char* name;
        LoadingCardSponsor data;
        bool sponsored;
    };
    // The order matters. The four cases without matchDays come first, while no update record
    // exists; placed after one that writes it, they would run with the earlier record still
    // stored. The last four each bring a matchDays value of their own.
    const std::vector<Case> cases = {
        {"complete", loadingCardSponsor(), true},
        {"sponsor_id 0", loadingCardSponsor(0), false},
        {"no img", loadingCardSponsor(4, ""), false},
        {"no maglia_sponsor", loadingCardSponsor(4, "https://example.org/acme.png", ""), false},
        {"matchDays 12 at day 13", loadingCardSponsor(4, "https://example.org/acme.png", "acme", "12", 13), false},
        {"matchDays 13 at day 13", loadingCardSponsor(4, "https://example.org/acme.png", "acme", "13", 13), true},
        {"matchDays empty", loadingCardSponsor(4, "https://example.org/acme.png", "acme", "", 13), true},
        {"matchDays letters", loadingCardSponsor(4, "https://example.org/acme.png", "acme", "abc", 13), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.data);
        EXPECT_EQ(LoadingScreenController::chooseSponsor().sponsor != nullptr, c.sponsored);
    }
}

TEST_F(LoadingCardTest, TheDefaultCardShowsOnTheBlueWithItsEvent) {
    // Id 0 is enough to lose the sponsor, although its record and the other values are complete.
    store(loadingCardSponsor(0));
    auto screen = show();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(UIDriver(screen->view()).find("WizardLoadingView"));
    EXPECT_EQ(screen->view()->backgroundColor(), colorFromHex("01417f"));
    EXPECT_TRUE(sentEvent("event_no_sponsor_progress_load_tap"));
    EXPECT_FALSE(sentEvent("event_sponsor_progress"));
}

TEST_F(LoadingCardTest, TheSponsorsCardTakesItsColoursAndNamesItInTheEvents) {
    store(loadingCardSponsor());
    auto screen = show();
    ASSERT_TRUE(screen);
    UIDriver card(screen->view());
    EXPECT_TRUE(card.find("ShirtLoadingView"));
    EXPECT_EQ(card.text("ShirtLoadingView.teamName"), "Demo FC");
    // This is the stored sponsor's colore_back, where the default card would leave its own blue.
    EXPECT_EQ(screen->view()->backgroundColor(), colorFromHex("112233"));
    EXPECT_TRUE(sentEvent("event_sponsor_progress"));
    // "event_sponsor_progress_" takes 23 characters and "Acme_Big_Sponsor" 16, which makes exactly
    // 39; the rest of the sponsor's name falls away.
    EXPECT_TRUE(sentEvent("event_sponsor_progress_Acme_Big_Sponsor")) << "blanks become _ and 39 characters stay";
    // The same rule called directly: the cut also drops the "_4" at the end, so a suffix placed
    // after a long name does not reach the event.
    EXPECT_EQ(LoadingScreenController::eventName("event sponsor progress Acme Big Sponsor With A Very Long Name_4"),
              "event_sponsor_progress_Acme_Big_Sponsor");
}

TEST_F(LoadingCardTest, LatestCalculatedDayIsTheHighestCalculatedOne) {
    storeDemoLogin();
    auto calendar = std::make_shared<RLM_Calendario>();
    calendar->id = 101;
    // Days 3 and 4 are calculated and 5 is not, so the expected 4 is neither the first calculated
    // round nor the last one in the list. Taking either of those would fail here.
    for (auto [day, calculated] : {std::pair<std::int64_t, bool>{3, true}, {4, true}, {5, false}}) {
        auto round = std::make_shared<RLM_Calendario_Incontri>();
        round->id = "101_" + std::to_string(day);
        round->giornata_serie_a = day;
        round->calcolata = calculated;
        calendar->calendario_incontri.append(round);
    }
    auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
    detail->id = 101;
    detail->id_lega = 7;
    detail->calendario = calendar;
    RealmManager::shared().saveObject(detail);
    // Checks the setup first: if the calendar could not be found by its competition, the lookups
    // below would fail for a reason of their own.
    ASSERT_TRUE(RLM_Calendario::forCompetition(101)) << "stored";
    auto explicitIds = latestCalculated(7, 101);
    ASSERT_TRUE(explicitIds);
    EXPECT_EQ(explicitIds->giornata_serie_a(), 4);
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    auto login = RLM_Login::current(realm);
    ASSERT_TRUE(login);
    // The login is already stored, so its fields are changed inside updateFields. They get the
    // same league and competition as the explicit call above, and the call without arguments must
    // then find the same round.
    RealmManager::updateFields(*realm, [&] {
        login->id_lega = 7;
        login->id_competizione = 101;
    });
    auto latest = latestCalculated();
    ASSERT_TRUE(latest) << "the ids default to the stored login's";
    EXPECT_EQ(latest->giornata_serie_a(), 4);
    // A competition with no stored calendar gives a null result, not a round of another
    // competition.
    EXPECT_FALSE(latestCalculated(7, 999));
}

} // namespace
} // namespace drovo::test
