// The Velandra simulator as a person uses it, against a loopback server and a
// real database file: marking players on the selection screen, simulating,
// reading the results, and the answers that open nothing.
#include <gtest/gtest.h>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/Shared/Projections/VelandraSimulatorService.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Simulator/SimulatorResources.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultController.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimResultViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionCellViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionPlayerViewModel.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimSelectionViewModel.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/MainNavigationController.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Services/RecordingAnalytics.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// All simulations go to this one path; answer() replaces what it returns between taps.
constexpr const char* simulatorPath = "/v1_legaFormazioni/simulatore";

// The defaults describe a player who played without malus, so {101} is enough for the plain case.
struct AnswerPlayer {
    std::int64_t id;
    bool played = true;
    double malus = 0;
};

// Writes one team of the answer as JSON text. The from module goes under "modulo" and the to
// module under "moduloS", an empty text meaning no change. Without rank the players lack a field
// the app needs, which makes the answer fail to decode.
std::string answerTeam(std::int64_t id, const std::string& from, const std::string& to, const std::vector<AnswerPlayer>& players,
                       bool withRank = true) {
    std::string out = "{\"id\":" + std::to_string(id) + ",\"modulo\":\"" + from + "\",\"moduloS\":\"" + to + "\",\"players\":[";
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto& p = players[i];
        // The comma goes before each player but the first, so an empty list gives a valid empty
        // array.
        if (i) out += ",";
        out += "{\"id\":" + std::to_string(p.id) + (withRank ? ",\"rank\":6" : "") +
               ",\"played\":" + (p.played ? "true" : "false") +
               ",\"malus\":" + (p.malus == 0 ? std::string("0") : std::to_string(p.malus)) + "}";
    }
    return out + "]}";
}

// Takes the teams as finished JSON text; an empty text gives a successful answer with no team.
std::string envelope(const std::string& teams) { return "{\"success\":true,\"data\":{\"teams\":[" + teams + "]}}"; }

// Fixture with the selection screen open for one team of thirteen players. Taps go through the
// window as a user's would, the answers come from the loopback server, and the events land in a
// recorder owned by the fixture.
class VelandraSimulatorTest : public MatchDetailTest {
protected:
    void SetUp() override {
        MatchDetailTest::SetUp();
        // Set before the screen is built, so events are recorded from its first moment.
        services::Analytics::setShared(analytics);
        registerSimulatorResources();
        // Team 77 in 4-3-1-2: 101-111 on the field, 112 and 113 on the bench.
        rx::PublishRelay<std::int64_t> taps;
        std::vector<VelandraSimSelectionCellViewModel> rows;
        for (std::int64_t id = 101; id <= 113; ++id) {
            // The players are stored as well, because the answer names them only by identifier and
            // the results screen shows their names.
            storePlayer(id, "C", "Player " + std::to_string(id));
            VelandraSimSelectionPlayerViewModel left(id, false, "Player " + std::to_string(id), {PlayerRole::C},
                                                     "select.gray.icon");
            left.bindSelect(taps);
            // The right side has no player: identifier 0 with the placeholder flag set. It must
            // stay both invisible and out of the request.
            VelandraSimSelectionPlayerViewModel right(0, true, "", {}, "select.gray.icon");
            right.bindSelect(taps);
            // The flag in the middle hides the right side; the two-team test below passes false.
            rows.push_back({left, true, right});
        }
        // The view model gets the same relay the rows were bound to, which is how a tap on a row
        // reaches the set of marks. The second absent value is the away team, and the false says
        // there is only one team.
        viewModel = std::make_shared<VelandraSimSelectionViewModel>(rows, VelandraSimulatorTeamInfo{77, "4-3-1-2"}, std::nullopt,
                                                                    std::nullopt, false, taps, VelandraSimulatorService());
        selection = VelandraSimSelectionController::make(viewModel);
        show(selection);
        settle();
    }
    void TearDown() override {
        // The toast is dismissed and given time to leave before the screen it was shown over is
        // released.
        ToastView::handleTapGesture();
        settle(4);
        selection.reset();
        viewModel.reset();
        // The shared slot would otherwise keep this test's recorder for the next test.
        services::Analytics::setShared(nullptr);
        MatchDetailTest::TearDown();
    }

    // Queued work and transitions, then the tables' layout pass, as the run loop would.
    void settle(double seconds = 1) {
        MatchDetailTest::settle(seconds);
        // There may be no window to lay out.
        if (!window) return;
        window->layoutIfNeeded();
        // The tables are searched anew in each pass, so one that appears during the first is laid
        // out in the second.
        for (int pass = 0; pass < 2; ++pass)
            for (const auto& view : driver().findAll([](const ui::View& v) { return dynamic_cast<const ui::TableView*>(&v); }))
                view->layoutIfNeeded();
    }
    // Made anew on each call, so it searches the window as it is at that moment.
    UIDriver driver() const { return UIDriver(window); }
    std::shared_ptr<ui::ViewController> top() const { return navigation->topViewController(); }

    // The status is always 200; the failures tested here come from the content of the answer.
    void answer(const std::string& body) { server.route(simulatorPath, Route(200, {}, body, "application/json")); }
    // Taps "simulate" and waits for the answer to be handled.
    void simulate() {
        // Counted before the tap, so the helper works however many requests came earlier.
        const auto before = server.requestCount();
        ASSERT_TRUE(driver().tap(localizedString("velandra_sim.simulate")));
        ASSERT_TRUE(pumpUntil([&] { return server.requestCount() > before; }));
        // Ends on either outcome, a toast or another screen, and leaves it to the test to say
        // which. A toast still showing from before would end the wait at once, so tests dismiss
        // theirs first.
        pumpUntil([&] { return ToastView::currentToast() != nullptr || top() != selection; });
        settle();
    }
    // Gives an empty text when the button or its image is missing, so a lost row fails the
    // comparison instead of crashing the test.
    std::string selectImage(std::int64_t id) const {
        auto button = driver().find<ui::Button>("VelandraSimSelectionController.select." + std::to_string(id));
        auto image = button ? button->image(ui::controlStateNormal) : nullptr;
        return image ? image->name() : "";
    }
    // Adds the comparison itself, 1 for a match and 0 otherwise.
    int simulateTaps() const {
        int count = 0;
        for (const auto& event : analytics->events()) count += event.name == "event_velandra_simulator_selection_tap";
        return count;
    }
    // Searches below one view only, since the same identifiers repeat in each cell; a missing view
    // gives null.
    static std::shared_ptr<ui::View> inside(const std::shared_ptr<ui::View>& view, const std::string& identifier) {
        return view ? UIDriver(view).find(identifier) : nullptr;
    }

    std::shared_ptr<services::RecordingAnalytics> analytics = std::make_shared<services::RecordingAnalytics>();
    std::shared_ptr<VelandraSimSelectionViewModel> viewModel;
    std::shared_ptr<VelandraSimSelectionController> selection;
};

// Follows one whole simulation: marks, request, results, a player's detail and the way back. The
// answer differs from the request on purpose, so the results screen must be showing the answer and
// not the selection.
TEST_F(VelandraSimulatorTest, MarkedPlayersAreSentAsNotPlayedAndTheResultShowsTheNewModule) {
    EXPECT_EQ(driver().text("VelandraSimSelectionFieldHeader.homeLabel"), "4-3-1-2");
    EXPECT_TRUE(driver().find("VelandraSimSelectionFieldHeader.awayLabel")->isHidden());
    EXPECT_TRUE(driver().find("VelandraSimSelectionCell.rightPlayerView")->isHidden()) << "the home team only";
    auto right = driver().find("VelandraSimSelectionCell.rightPlayerView");
    // A horizontal scale of -1 flips the content; the left side below keeps 1.
    EXPECT_EQ(UIDriver(right).find("VelandraSimSelectionPlayerView.content")->transform().a, -1) << "the right side mirrored";
    EXPECT_EQ(
        inside(driver().find("VelandraSimSelectionCell.leftPlayerView"), "VelandraSimSelectionPlayerView.content")->transform().a,
        1);
    ASSERT_TRUE(driver().find("VelandraSimSelectionBenchHeader.benchLabel")) << "13 players: 11 rows, then the bench";
    // One starter, one bench player and one that is unmarked again; each tap settles so that the
    // next finds an updated table.
    for (auto id : {105, 113, 108}) {
        ASSERT_TRUE(driver().tap("VelandraSimSelectionController.select." + std::to_string(id)));
        settle();
    }
    ASSERT_TRUE(driver().tap("VelandraSimSelectionController.select.108")) << "a second tap unmarks";
    settle();
    // The icon is the visible sign of a mark: 105 keeps the red one, 108 is back to gray.
    EXPECT_EQ(selectImage(105), "delete.red.icon");
    EXPECT_EQ(selectImage(108), "select.gray.icon");

    std::vector<AnswerPlayer> players;
    // In the answer only 105 did not play and only 103 has a malus. Player 113 was marked but
    // comes back as having played.
    for (std::int64_t id = 101; id <= 113; ++id) players.push_back({id, id != 105, id == 103 ? 0.5 : 0});
    answer(envelope(answerTeam(77, "343", "3412", players)));
    simulate();

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // The module loses its dashes on the way out, "4-3-1-2" becoming "4312". The raw text is
    // checked as well because it pins down the field names, which decoding with the app's own type
    // would not.
    EXPECT_NE(requests[0].body.find("\"modulo\":\"4312\""), std::string::npos) << requests[0].body;
    EXPECT_NE(requests[0].body.find("\"moduloS\":\"\""), std::string::npos) << requests[0].body;
    auto body = fnd::json::decode<VelandraSimulatorRequest>(requests[0].body);
    ASSERT_TRUE(body.isSuccess()) << requests[0].body;
    ASSERT_EQ(body.value().teams.size(), 1u) << "the placeholders and the away side stay out";
    const auto& team = body.value().teams[0];
    EXPECT_EQ(team.id, 77);
    ASSERT_EQ(team.players.size(), 13u);
    for (std::size_t i = 0; i < team.players.size(); ++i) {
        const auto& p = team.players[i];
        // A marked player is sent with another rank and as not played, and this holds for 113 on
        // the bench just as for 105 on the field.
        const bool marked = p.id == 105 || p.id == 113;
        EXPECT_EQ(p.id, static_cast<std::int64_t>(101 + i)) << "row order";
        EXPECT_EQ(p.rank, marked ? 56 : 6) << p.id;
        EXPECT_EQ(p.played, !marked) << p.id;
        EXPECT_EQ(p.malus, 0);
    }
    EXPECT_EQ(simulateTaps(), 1);

    ASSERT_TRUE(std::dynamic_pointer_cast<VelandraSimResultController>(top()));
    // The digits of the answer get their dashes back, "343" becoming "3-4-3". The starting module
    // is dimmed because a different one, "3412", takes its place.
    EXPECT_EQ(driver().text("VelandraSimResultStartersHeader.homeStartingFormationLabel"), "3-4-3");
    EXPECT_DOUBLE_EQ(driver().find("VelandraSimResultStartersHeader.homeStartingFormationContainer")->alpha(), 0.3);
    EXPECT_FALSE(driver().find("VelandraSimResultStartersHeader.homeModifiedFormationContainer")->isHidden());
    EXPECT_EQ(driver().text("VelandraSimResultStartersHeader.homeModifiedFormationLabel"), "3-4-1-2");
    EXPECT_TRUE(driver().find("VelandraSimResultStartersHeader.awayFormationContainer")->isHidden());
    auto notPlayed = driver().find("VelandraSimResultPlayerCell.homePlayer.105");
    ASSERT_TRUE(notPlayed);
    // Dimmed because the answer says 105 did not play; 104 below played and stays at full
    // strength.
    EXPECT_DOUBLE_EQ(notPlayed->alpha(), 0.3);
    EXPECT_EQ(UIDriver(notPlayed).text("VelandraSimResultPlayerCell.homePlayerNameLabel"), "Player 105");
    EXPECT_DOUBLE_EQ(driver().find("VelandraSimResultPlayerCell.homePlayer.104")->alpha(), 1.0);
    // 103 has a malus of 0.5 and shows the icon, 104 has 0 and hides it.
    EXPECT_FALSE(
        inside(driver().find("VelandraSimResultPlayerCell.homePlayer.103"), "VelandraSimResultPlayerCell.homePlayerMalusIcon")
            ->isHidden());
    EXPECT_TRUE(
        inside(driver().find("VelandraSimResultPlayerCell.homePlayer.104"), "VelandraSimResultPlayerCell.homePlayerMalusIcon")
            ->isHidden());
    EXPECT_TRUE(driver().find("VelandraSimResultPlayerCell.homePlayer.113")) << "the bench under its header";
    EXPECT_TRUE(driver().find("VelandraSimResultBenchHeader.label"));

    auto half = driver().find("VelandraSimResultPlayerCell.homePlayer.104");
    // Taps a point inside the player's half of the row, converted to window coordinates, as a
    // finger would hit it.
    ASSERT_TRUE(driver().tapAt(half->convertToWindow({20, 20})));
    settle();
    EXPECT_FALSE(std::dynamic_pointer_cast<VelandraSimResultController>(top())) << "the player's detail";
    // Goes back past both the detail and the results in one step.
    navigation->popToViewController(selection, false);
    settle();
    // The marks live in the selection's view model, which outlasts the screens pushed over it.
    EXPECT_EQ(viewModel->currentSelectedPlayers().value(), (std::set<std::int64_t>{105, 113})) << "marks kept after going back";
}

// Two different failures, an answer that does not decode and one without teams, must leave the
// user on the selection with the marks intact and able to try again.
TEST_F(VelandraSimulatorTest, AnAnswerThatCannotBeShownToastsAndKeepsTheMarks) {
    ASSERT_TRUE(driver().tap("VelandraSimSelectionController.select.105"));
    settle();
    std::vector<AnswerPlayer> players{{101}, {105, false}};
    answer(envelope(answerTeam(77, "4312", "", players, false)));
    simulate();
    EXPECT_TRUE(ToastView::currentToast()) << "a player without rank fails the answer";
    EXPECT_EQ(top(), selection);
    EXPECT_EQ(selectImage(105), "delete.red.icon");
    // The toast has to be gone before the next simulate(), whose wait would otherwise stop at this
    // old one.
    ToastView::handleTapGesture();
    settle(4);

    // This answer decodes well and reports success, but with no team there is nothing to show.
    answer(envelope(""));
    simulate();
    ASSERT_TRUE(ToastView::currentToast()) << "no team";
    EXPECT_TRUE(UIDriver(ToastView::currentToast()).findByText(localizedString("general.error")));
    EXPECT_EQ(top(), selection);
    EXPECT_EQ(server.requestCount(), 2u) << "each tap sends again";
    ToastView::handleTapGesture();
    settle(4);

    // A tap while the simulation runs is logged but sends nothing more.
    answer(envelope(answerTeam(77, "4312", "", players)));
    // simulate() is not used here because it waits for the answer; the second tap has to fall
    // while the first request is still running.
    ASSERT_TRUE(driver().tap(localizedString("velandra_sim.simulate")));
    ASSERT_TRUE(driver().tap(localizedString("velandra_sim.simulate")));
    ASSERT_TRUE(pumpUntil([&] { return top() != selection; }));
    settle();
    // Two requests from the calls above and one from the double tap.
    EXPECT_EQ(server.requestCount(), 3u);
    // Two taps through simulate() and two direct ones; the event counts taps, not requests.
    EXPECT_EQ(simulateTaps(), 4);
    EXPECT_TRUE(std::dynamic_pointer_cast<VelandraSimResultController>(top()));
}

// Checks the results model alone, without a server or a screen, first with two teams of unequal
// length and then with a single short team.
TEST(VelandraSimulatorModels, ResultModulesRowsAndSponsorlessHeader) {
    VelandraSimulatorResponse response;
    VelandraSimulatorTeam home{1, "343", "343", {}};
    // Fourteen players split into eleven starters and three on the bench, the second section
    // below.
    for (std::int64_t id = 1; id <= 14; ++id) home.players.push_back({id, 6, true, 0});
    VelandraSimulatorTeam away{2, "", "352", {}};
    // Player 22 did not play and 23 has a negative malus; they stand at rows 1 and 2 of the
    // starters, which the checks below look at.
    for (std::int64_t id = 21; id <= 31; ++id) away.players.push_back({id, 6, id != 22, id == 23 ? -0.5 : 0});
    response.teams = {home, away};
    // The second argument says that the match has two teams; it is passed and not worked out from
    // the answer.
    VelandraSimResultViewModel model(response, true);
    const auto& sections = model.sections();
    ASSERT_EQ(sections.size(), 2u);
    ASSERT_EQ(sections[0].items.size(), 11u);
    ASSERT_EQ(sections[1].items.size(), 3u);
    EXPECT_FALSE(sections[1].items[0].awayPlayerModel) << "the away list ends at 11";
    EXPECT_TRUE(sections[1].items[0].hasTwoTeams);
    // A malus of -0.5 shows the icon too: what counts is that it is not zero.
    EXPECT_FALSE(sections[0].items[2].awayPlayerModel->isMalusHidden);
    EXPECT_DOUBLE_EQ(sections[0].items[1].awayPlayerModel->viewAlpha, 0.3);
    const auto& header = *sections[0].model.header;
    EXPECT_EQ(header.homeStartingFormation, "3-4-3");
    EXPECT_TRUE(header.isHomeModifiedFormationHidden) << "an unchanged module shows once";
    EXPECT_DOUBLE_EQ(header.homeStartingFormationAlpha, 1.0);
    // An empty starting module shows the words for no formation, dimmed because the new "352"
    // replaces it.
    EXPECT_EQ(header.awayStartingFormation, localizedString("velandra_sim.no_formation"));
    EXPECT_EQ(header.awayModifiedFormation, "3-5-2");
    EXPECT_DOUBLE_EQ(header.awayStartingFormationAlpha, 0.3);
    EXPECT_TRUE(header.isSponsorHidden);

    // One team with one player, while the flag still says two teams.
    response.teams = {VelandraSimulatorTeam{1, "4312", "", {{5, 6, true, 0}}}};
    VelandraSimResultViewModel oneTeam(response, true);
    ASSERT_EQ(oneTeam.sections().size(), 1u);
    EXPECT_EQ(oneTeam.sections()[0].items.size(), 11u) << "always eleven starter rows";
    const auto& single = *oneTeam.sections()[0].model.header;
    EXPECT_TRUE(single.isHomeModifiedFormationHidden) << "an empty new module";
    // The away side stays visible because of the flag, although the answer holds no such team; its
    // new module is a dash and hidden.
    EXPECT_FALSE(single.isAwayFormationHidden);
    EXPECT_EQ(single.awayModifiedFormation, "-");
    EXPECT_TRUE(single.isAwayModifiedFormationHidden);
    // Rows beyond the only player exist but carry no home player.
    EXPECT_FALSE(oneTeam.sections()[0].items[1].homePlayerModel);
}

// Always answers the same item and remembers the last section it was asked for.
class FixedSponsor : public SectionSponsorGetSponsorItemUseCase {
public:
    explicit FixedSponsor(SectionSponsorItem item) : item_(std::move(item)) {}
    std::optional<SectionSponsorItem> execute(SectionSponsor::Section section, SectionSponsor::SubSection) override {
        asked = section;
        return item_;
    }
    // Empty until the first question, so a model that never asks would fail the comparison.
    std::optional<SectionSponsor::Section> asked;

private:
    SectionSponsorItem item_;
};

// Opens the results directly with a ready response, leaving out the simulation, and follows the
// banner from its view event to the opened link.
TEST_F(VelandraSimulatorTest, TheResultsBannerLogsItsTagAndOpensItsLink) {
    SectionSponsorItem item(RemoteImage{fnd::URL::fromString(server.url("/banner.png")), std::nullopt});
    // The tags contain blanks, while the event names checked below have underscores.
    item.analyticsTag = "velandra sim view";
    SectionSponsorItemTap tap;
    tap.analyticsTag = "velandra sim tap";
    tap.link = fnd::URL::fromString("https://sponsor.example/offer");
    item.tap = tap;
    auto sponsor = std::make_shared<FixedSponsor>(item);
    VelandraSimulatorResponse response;
    // One team with an unchanged module, so both the away side and the new home module have to be
    // hidden.
    response.teams = {VelandraSimulatorTeam{77, "343", "343", {{101, 6, true, 0}}}};
    auto model = std::make_shared<VelandraSimResultViewModel>(response, false, sponsor);
    // Checked before any screen exists: the model asks for the sponsor while it is being built.
    EXPECT_EQ(sponsor->asked, SectionSponsor::Section::velandraSimulator);
    auto results = std::make_shared<VelandraSimResultController>(model);
    // The controller takes the model in its constructor, so the model can learn of the controller
    // only afterwards.
    model->setReferenceController(results);
    navigation->pushViewController(results, false);
    settle();

    auto banner = driver().find("VelandraSimResultStartersHeader.sponsorImageView");
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->isHidden());
    EXPECT_EQ(simulateTaps(), 0);
    int views = 0;
    for (const auto& event : analytics->events()) views += event.name == "velandra_sim_view";
    // At least one, since the number of times the view is logged is not what is tested.
    EXPECT_GE(views, 1) << "blanks become underscores";
    EXPECT_TRUE(driver().find("VelandraSimResultStartersHeader.awayFormationContainer")->isHidden());
    EXPECT_TRUE(driver().find("VelandraSimResultStartersHeader.homeModifiedFormationContainer")->isHidden());
    // The list is shared by the process, so the test compares its growth and not its size.
    const auto opened = ui::Application::shared().openedURLs().size();
    // Its lower part, clear of the navigation bar.
    ASSERT_TRUE(driver().tapAt(banner->convertToWindow({10, 100})));
    settle();
    ASSERT_EQ(ui::Application::shared().openedURLs().size(), opened + 1);
    EXPECT_EQ(ui::Application::shared().openedURLs().back().absoluteString(), "https://sponsor.example/offer");
    EXPECT_EQ(analytics->events().back().name, "velandra_sim_tap");
}

// The selection model alone, at the limit of eleven rows and with two teams, one of which is a
// player short.
TEST(VelandraSimulatorModels, ElevenRowsAnEmptyModuleAndASecondTeam) {
    rx::PublishRelay<std::int64_t> taps;
    std::vector<VelandraSimSelectionCellViewModel> rows;
    for (std::int64_t i = 0; i < 11; ++i) {
        // Home players are 1 to 11 and away players 50 to 59, so an identifier tells its side and
        // its row.
        VelandraSimSelectionPlayerViewModel left(1 + i, false, "", {}, "select.gray.icon");
        // The away side runs out after ten players: its last row is a placeholder.
        VelandraSimSelectionPlayerViewModel right(i < 10 ? 50 + i : 0, i >= 10, "", {}, "select.gray.icon");
        rows.push_back({left, false, right});
    }
    VelandraSimSelectionViewModel model(rows, {7, ""}, std::nullopt, VelandraSimulatorTeamInfo{8, "3-5-2"}, true, taps,
                                        VelandraSimulatorService());
    std::vector<std::vector<VelandraSimSelectionSection>> emitted;
    rx::DisposeBag bag;
    model.data().drive([&](const std::vector<VelandraSimSelectionSection>& d) { emitted.push_back(d); }).disposed(bag);
    // The driver delivers through queued work, so nothing may have arrived before the queue is
    // drained.
    dispatch::TestMode::runUntilIdle();
    ASSERT_FALSE(emitted.empty());
    ASSERT_EQ(emitted.back().size(), 1u) << "eleven rows: no bench";
    // On screen an empty module becomes the words for no formation, yet the request below sends it
    // as an empty text.
    EXPECT_EQ(emitted.back()[0].header->homeTeamModuleText, localizedString("velandra_sim.no_formation"));
    EXPECT_EQ(emitted.back()[0].header->awayTeamModuleText, "3-5-2");
    EXPECT_FALSE(emitted.back()[0].header->awayTeamModuleHidden);

    // One set of marks covers both teams: 3 is the third home player and 52 the third away player,
    // both at index 2.
    auto body = model.makeSimulatorRequest(emitted.back(), {3, 52});
    ASSERT_TRUE(body);
    ASSERT_EQ(body->teams.size(), 2u);
    EXPECT_EQ(body->teams[0].initialModule, "") << "an empty module is sent empty";
    EXPECT_EQ(body->teams[0].players.size(), 11u);
    EXPECT_EQ(body->teams[0].players[2].rank, 56);
    EXPECT_EQ(body->teams[1].id, 8);
    EXPECT_EQ(body->teams[1].initialModule, "352");
    // The eleventh away row has no player behind it, so eleven rows give ten players.
    ASSERT_EQ(body->teams[1].players.size(), 10u) << "the placeholder stays out";
    EXPECT_FALSE(body->teams[1].players[2].played);
    // Player 53, next to the marked 52, must not be affected.
    EXPECT_TRUE(body->teams[1].players[3].played);
    // The marks are an argument, so a second call with none starts clean and sends each player as
    // having played.
    auto unmarked = model.makeSimulatorRequest(emitted.back(), {});
    for (const auto& team : unmarked->teams)
        for (const auto& player : team.players) EXPECT_TRUE(player.played && player.rank == 6 && player.malus == 0);
}

} // namespace
} // namespace drovo::test
