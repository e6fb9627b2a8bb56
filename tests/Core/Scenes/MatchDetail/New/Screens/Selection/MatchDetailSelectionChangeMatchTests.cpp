// Picking a match of another league against the loopback server: the league
// step (profile request and league refresh), the competition step and the
// scene's `changeMatch`, after the sheet has gone; and each way it stops.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionController.hpp"
#include "MatchDetailSelectionTestSupport.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "support/FixturesDir.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Each test starts in league 12 with competition 7 and tries to move to league 40. Outcomes are
// read from the recorded shared actions, the login record and the log.
class MatchDetailSelectionChangeMatchTest : public MatchDetailSelectionTest {
protected:
    void SetUp() override {
        MatchDetailSelectionTest::SetUp();
        storeScene();
        storeLeague(12, "Lega Alfa");
        storeEntry(12);
        storeEntry(40);
        // League 40's profile lists 401 first; the match picked is in 402.
        auto league = std::make_shared<RLM_Lega>();
        league->id = 40;
        league->nome = "Lega 40";
        // The order matters: 401 comes first and is the fallback, so ending up in 402 proves that
        // the picked competition was used.
        for (std::int64_t id : {401, 402}) {
            auto competition = std::make_shared<RLM_Competizioni>();
            competition->id = id;
            competition->id_lega = 40;
            competition->nome = "Competition " + std::to_string(id);
            competition->tipo = 1;
            league->competizioni.append(competition);
        }
        RealmManager::shared().saveObject(league);
        // Recording starts before any test opens the view model, so early actions are caught as
        // well.
        recordShared();
    }
    // Name and token are built from the id, such as token-40, so the entries of two leagues cannot
    // be mistaken for each other.
    static void storeEntry(std::int64_t id) {
        auto entry = std::make_shared<RLM_Drovo>();
        entry->id = id;
        entry->nome = "Lega " + std::to_string(id);
        entry->visibile = true;
        entry->token = "token-" + std::to_string(id);
        RealmManager::shared().saveObject(entry);
    }
    // Sets the server's reply to the profile request and has to be called before a match is
    // picked. False gives a 500.
    void answerProfile(bool ok) {
        if (!ok) {
            server.route("/v1_utente/profilo", Route(500, {}, "", "application/json"));
            return;
        }
        // The stored user record is pasted unparsed into the envelope, so the file has to hold one
        // complete JSON value.
        std::ifstream in(std::string(drovo::test::fixturesDir()) + "/records/user.json");
        std::stringstream user;
        user << in.rdbuf();
        server.route("/v1_utente/profilo", Route(200, {},
                                                 R"({"success":true,"update":true,"state":0,"data":{"utente":)" + user.str() +
                                                     R"(,"sendbird_token":"sb","drovo":[]}})",
                                                 "application/json"));
    }
    // Either outcome ends the wait, a match change or a toast, so a true result says only that
    // something arrived and the caller must check which. The last settle gives a surplus action
    // time to show up, which the exact list comparisons would then catch.
    bool waitForAnswer() {
        settle(); // a sheet's dismissal
        const bool done = pumpUntil([&] {
            for (const auto& a : recordedShared)
                if (a.kind == MatchDetailSharedActions::Kind::changeMatch || a.kind == MatchDetailSharedActions::Kind::showToast)
                    return true;
            return false;
        });
        settle();
        return done;
    }
    std::vector<MatchDetailSharedActions::Kind> sharedKinds() const {
        std::vector<MatchDetailSharedActions::Kind> out;
        for (const auto& a : recordedShared) out.push_back(a.kind);
        return out;
    }
    // Searches every line logged so far for a fragment, so a text can be checked only once per
    // test as proof of a new event.
    bool logged(const std::string& text) const {
        for (const auto& line : crash->lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Fetched anew on each call, so it reflects a league switch that happened since the last one.
    static std::shared_ptr<RLM_Login> login() { return RLM_Login::current(); }
};

TEST_F(MatchDetailSelectionChangeMatchTest, AnAnsweredProfileMakesThePickedLeagueAndCompetitionCurrentAfterTheSheetHasGone) {
    answerProfile(true);
    // Match x9 is stored in 402 between teams 1 and 2, whose names give the tap below something to
    // find.
    storeCompetition(402, CompetitionType::calendar, 12, {StoredDay(12, 20, false, {StoredMatch("x9", 1, 2)})});
    storeTeam(1, "Uno");
    storeTeam(2, "Due");
    open(sceneModel("m1"));
    auto root = std::make_shared<ui::ViewController>();
    show(root);
    auto sheet = std::make_shared<MatchDetailSelectionController>(viewModel);
    root->present(sheet, false);
    settle();
    // The sheet's own league and competition: league 40's second competition.
    viewModel->selectedLeagueId().accept(40);
    viewModel->selectedCompetitionId().accept(402);
    // Lets the sheet rebuild its matches for the new choice before the test looks for a cell.
    settle();
    bool sheetGoneAtChange = false;
    // Samples the presented controller at the moment the action arrives. Looking afterwards would
    // prove nothing, since the sheet is gone by then in either order.
    bag.insert(sharedActions.asObservable().subscribe([&](const MatchDetailSharedActions& a) {
        if (a.kind == MatchDetailSharedActions::Kind::changeMatch) sheetGoneAtChange = !navigation->presentedViewController();
    }));
    std::weak_ptr<MatchDetailSelectionController> weakSheet = sheet;
    // The driver gets the view and not the controller, so it does not itself hold the sheet that
    // has to expire.
    UIDriver driver(sheet->view());
    // Layout creates the cells, and it has to run while the test still holds the sheet.
    sheet->collectionView.lock()->layoutIfNeeded();
    // The test gives up its own references; from here only the presentation and the running work
    // can keep the sheet alive, otherwise weakSheet could not expire.
    sheet.reset();
    viewModel.reset();
    ASSERT_TRUE(driver.tap("Uno"));
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(sharedKinds(), std::vector<MatchDetailSharedActions::Kind>{MatchDetailSharedActions::Kind::changeMatch});
    EXPECT_EQ(recordedShared.back().matchIdentifier.matchPK, "x9");
    EXPECT_TRUE(sheetGoneAtChange);
    EXPECT_TRUE(weakSheet.expired()) << "the sheet and its view model went with the dismissal";
    EXPECT_EQ(login()->id_lega(), 40);
    EXPECT_EQ(login()->id_competizione(), 402);
    // The shared league info has to agree with the login record, as both describe the current
    // competition.
    EXPECT_EQ(LeagueInfo::shared().competitionIdentifier(), 402);
    EXPECT_TRUE(logged("League Switched - Current: Lega 40"));
}

TEST_F(MatchDetailSelectionChangeMatchTest, AFailedProfilePutsThePreviousLeagueBackAndShowsTheError) {
    answerProfile(false);
    open(sceneModel("m1"));
    viewModel->selectedLeagueId().accept(40);
    viewModel->selectedCompetitionId().accept(402);
    // Sent straight to the relay, with no sheet on screen. The false marks an ordinary match and
    // not a favourite.
    viewModel->actionsRelay().accept(MatchDetailSelectionActions::selectMatch({"x9", std::nullopt}, false));
    ASSERT_TRUE(waitForAnswer());
    // The whole list is compared, so a match change sent along with the toast would fail too.
    EXPECT_EQ(sharedKinds(), std::vector<MatchDetailSharedActions::Kind>{MatchDetailSharedActions::Kind::showToast});
    EXPECT_EQ(recordedShared.back().toastType, ToastView::ToastType::error);
    EXPECT_FALSE(recordedShared.back().toastText.empty());
    // Both halves return to their starting values; league 12 with a competition of league 40 would
    // be a mixed state.
    EXPECT_EQ(login()->id_lega(), 12);
    EXPECT_EQ(login()->id_competizione(), 7);
}

TEST_F(MatchDetailSelectionChangeMatchTest, ACompetitionNotStoredStillSwitchesTheLeagueAndChangesMatch) {
    answerProfile(true);
    open(sceneModel("m1"));
    viewModel->selectedLeagueId().accept(40);
    // 999 is not among league 40's 401 and 402, so the login falls back to 401 while the match
    // change still goes out.
    viewModel->selectedCompetitionId().accept(999);
    // The second value, 4, is the battle royale team id, which has to survive the league switch
    // and reach the shared action.
    viewModel->actionsRelay().accept(MatchDetailSelectionActions::selectMatch({"x9", 4}, false));
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(sharedKinds(), std::vector<MatchDetailSharedActions::Kind>{MatchDetailSharedActions::Kind::changeMatch});
    EXPECT_EQ(recordedShared.back().matchIdentifier.battleRoyaleTeamId, 4);
    EXPECT_EQ(login()->id_lega(), 40);
    EXPECT_EQ(login()->id_competizione(), 401) << "the league's first";
}

TEST_F(MatchDetailSelectionChangeMatchTest, NothingHappensWithoutACompetitionAStoredLeagueOrAFavourite) {
    open(sceneModel("m1"));
    viewModel->selectedCompetitionId().accept(std::nullopt);
    viewModel->actionsRelay().accept(MatchDetailSelectionActions::selectMatch({"m1", std::nullopt}, false));
    EXPECT_TRUE(logged("[MatchDetailSelectionChangeMatchUseCase] Nil competition id"));
    // The competition is set again so that the check for a missing one passes and the unknown
    // league 77 is what stops the switch.
    viewModel->selectedLeagueId().accept(77);
    viewModel->selectedCompetitionId().accept(7);
    viewModel->actionsRelay().accept(MatchDetailSelectionActions::selectMatch({"m1", std::nullopt}, false));
    EXPECT_TRUE(logged("[MatchDetailSelectionChangeMatchUseCase] Cannot find league on DB"));
    // True takes the favourite path, which looks the match up itself and stops because gone is not
    // stored.
    viewModel->actionsRelay().accept(MatchDetailSelectionActions::selectMatch({"gone", std::nullopt}, true));
    EXPECT_TRUE(logged("[MatchDetailSelectionChangeFavouriteMatchUseCase] **** Favourite match not found"));
    // Settling first gives a late action or request the chance to appear before the test claims
    // there was none.
    settle();
    EXPECT_TRUE(recordedShared.empty());
    EXPECT_EQ(server.requestCount(), 0u);
}

} // namespace
} // namespace drovo::test
