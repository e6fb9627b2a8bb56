// The cards as a person sees them: the information card's situations and
// buttons, the form card's days, the winner card and its share image, the
// season-end countdown and shop button, the won-match model, and the kinds'
// identities, heights and equality.
#include <gtest/gtest.h>

#include <optional>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardAnimatedInfoCell.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardCollectionCellType.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFormCell.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFormCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardCompetitionWinCell.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardCompetitionWinCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardEndGameCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardSeasonEndCells.hpp"
#include "Core/Scenes/Dashboard/MatchWin/DashboardMatchWinViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorView.hpp"
#include "Core/Scenes/Shared/Live/Match.hpp"
#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Window.hpp"
#include "support/LocalizedTexts.hpp"
#include "support/ServerConfiguration.hpp"
#include "support/ShellTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {
namespace {

// Loads cells from their registered layouts, configures them with view models built from in-memory
// records, then reads labels, colours and taps through a driver, as a user would meet them.
// Actions travel from a tapped view through a relay into a vector the test inspects, so each test
// subscribes before it taps. Work queued on the main queue has to be drained before results that
// depend on it are read. Several tests reuse one cell for a second model to show that the first
// leaves nothing behind. The last two tests need no views and check the card kinds as plain
// values.
ui::Color cardsScreensRGB(int r, int g, int b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0); }

// Registers the layout before asking the registry for it under the cell's own type name. The cast
// gives null when the built view is of another class, which is why callers assert the result
// before using it.
template <class Cell>
std::shared_ptr<Cell> cardsScreensLoad() {
    Cell::registerLayout();
    return std::dynamic_pointer_cast<Cell>(ui::LayoutBuilderRegistry::shared().instantiateNib(Cell::typeName));
}

// Shared ground for the screen tests: the Italian texts, a builder for calendar days and the relay
// that receives the form card's taps.
class DashboardCardsScreensTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        LiveIndicatorView::registerLayout();
        texts.emplace();
        // A fatal failure here keeps the test body from running, so no test goes on to compare
        // labels against texts that did not load.
        ASSERT_TRUE(texts->loaded());
    }
    void TearDown() override {
        // Drops any addresses a test has set, so the next one starts from an empty configuration.
        // The texts go last, after the shell has been torn down.
        applyServerConfiguration({});
        ShellTest::TearDown();
        texts.reset();
    }
    // Optional so that the texts live exactly from SetUp to TearDown rather than for the whole
    // life of the fixture object.
    std::optional<ItalianTexts> texts;
    // A view counts as visible when neither it nor any view above it is hidden, since a hidden
    // container hides its children without changing their own flag. An unknown id also gives
    // false, so a false answer means hidden or absent.
    bool visible(const UIDriver& driver, const std::string& id) {
        auto view = driver.find(id);
        for (auto v = view; v; v = v->superview())
            if (v->isHidden()) return false;
        return view != nullptr;
    }
    // Builds a calendar day holding a single match. The Serie A day is the league day plus 2, and
    // the match key is the day's id with "-m" added, so "d1" gives "d1-m", the key the tap checks
    // look for. Points default to 0 for days where they do not matter.
    std::shared_ptr<RLM_Calendario_Incontri> day(const std::string& id, std::int64_t leagueDay, bool calculated,
                                                 std::int64_t home, std::int64_t away, const std::string& result,
                                                 double homePoints = 0, double awayPoints = 0) {
        auto calendar = std::make_shared<RLM_Calendario_Incontri>();
        calendar->id = id;
        calendar->giornata_lega = leagueDay;
        calendar->giornata_serie_a = leagueDay + 2;
        calendar->calcolata = calculated;
        auto match = std::make_shared<RLM_Calendario_Incontri_Incontri>();
        match->pk = id + "-m";
        match->id_squadra_a = home;
        match->id_squadra_b = away;
        match->risultato = result;
        match->punti_a = homePoints;
        match->punti_b = awayPoints;
        calendar->incontri.append(match);
        return calendar;
    }
    // Filled by the form card's test, which subscribes to the relay below; the matches opened are
    // then read back in tap order.
    std::vector<DashboardPrimaryAction> primaryActions;
    rx::PublishRelay<DashboardPrimaryAction> primary;
};

TEST_F(DashboardCardsScreensTest, TheInformationCardShowsItsSituationAndSendsItsButtons) {
    rx::PublishRelay<DashboardAnimatedAction> actions;
    std::vector<DashboardAnimatedAction> sent;
    // The vector is captured by reference and both models in this test send into the same relay,
    // so a button still tied to the earlier model would show up here as an extra entry.
    auto subscription = actions.asObservable().subscribe([&](DashboardAnimatedAction a) { sent.push_back(a); });

    auto cell = cardsScreensLoad<DashboardAnimatedInfoCell>();
    ASSERT_NE(cell, nullptr);
    // Neither a calendar day nor a live stream is given, so the card has nothing to put in its
    // header and no calendar button to offer.
    DashboardAnimatedInfoCellViewModel incomplete(DashboardAnimatedInfo::teamNotCompleted, nullptr, std::nullopt, actions,
                                                  std::nullopt);
    cell->configure(incomplete);
    // Lets queued updates reach the labels before they are read; the same drain follows each new
    // live value below.
    dispatch::TestMode::runUntilIdle();
    UIDriver driver(cell);
    EXPECT_FALSE(visible(driver, "DashboardAnimatedInfoCell.headerLeft")) << "no calendar day: no header";
    EXPECT_EQ(driver.text("DashboardAnimatedInfoCell.action"), "Completa la tua squadra");
    EXPECT_EQ(driver.find("DashboardAnimatedInfoCell.action")->backgroundColor(), cardsScreensRGB(0, 170, 229));
    EXPECT_FALSE(visible(driver, "DashboardAnimatedInfoCell.calendar"));
    ASSERT_TRUE(driver.tap("DashboardAnimatedInfoCell.action"));
    EXPECT_EQ(sent, (std::vector<DashboardAnimatedAction>{DashboardAnimatedAction::goToCompleteTeam}));
    EXPECT_EQ(incomplete.animationName, "teamNotCompleted_animation");
    EXPECT_EQ(incomplete.title, "Completa la rosa della tua squadra");

    // A resting team on the current day, following the live phase.
    rx::BehaviorRelay<LiveInfo> live{LiveInfo{}};
    RLM_Calendario_Incontri calendar;
    calendar.giornata_lega = 12;
    calendar.giornata_serie_a = 14;
    DashboardAnimatedInfoCellViewModel resting(DashboardAnimatedInfo::restingTeam, &calendar, MatchDayStatus::current, actions,
                                               live.asObservable());
    // Cuts the ties to the first model before the second is set. Without it one tap could send
    // both models' actions, and the exact list checked below would fail.
    cell->prepareForReuse();
    cell->configure(resting);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(driver.text("DashboardAnimatedInfoCell.headerRight"), "12ª di Lega - 14ª di Serie A");
    EXPECT_EQ(driver.text("DashboardAnimatedInfoCell.headerLeft"), title(MatchDayStatus::current));
    EXPECT_FALSE(visible(driver, "DashboardAnimatedInfoCell.action")) << "not live: no action";
    // The card is not configured again: the new value alone must change the header, reveal the
    // button and recolour it.
    live.accept(LiveInfo{true, true, false});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(driver.text("DashboardAnimatedInfoCell.headerLeft"), "Live");
    EXPECT_TRUE(visible(driver, "DashboardAnimatedInfoCell.action"));
    EXPECT_EQ(driver.text("DashboardAnimatedInfoCell.action"), "Vai al live");
    EXPECT_EQ(driver.find("DashboardAnimatedInfoCell.action")->backgroundColor(), cardsScreensRGB(76, 229, 131));
    // Two taps add two entries to the one already sent, so the list must read complete team,
    // calendar, live, in that order.
    ASSERT_TRUE(driver.tap("DashboardAnimatedInfoCell.calendar"));
    ASSERT_TRUE(driver.tap("DashboardAnimatedInfoCell.action"));
    EXPECT_EQ(sent,
              (std::vector<DashboardAnimatedAction>{DashboardAnimatedAction::goToCompleteTeam,
                                                    DashboardAnimatedAction::goToCalendar, DashboardAnimatedAction::goToLive}))
        << "the reused card's buttons feed only the new model";
    live.accept(LiveInfo{true, false, true});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(driver.text("DashboardAnimatedInfoCell.headerLeft"), title(MatchDayStatus::current)) << "the live ended";

    struct Case {
        DashboardAnimatedInfo info;
        const char* animation;
        ui::AnimationLoopMode loop;
        bool live;
    };
    // Some situations share an animation and differ elsewhere: a paused competition and a live
    // resting team both use the resting one, but only the second counts as live. The two error
    // situations play once while the others loop.
    for (const auto& c : std::vector<Case>{
             {DashboardAnimatedInfo::competitionIsPaused, "restingTeam_animation", ui::AnimationLoopMode::loop, false},
             {DashboardAnimatedInfo::genericError, "genericError_animation", ui::AnimationLoopMode::playOnce, false},
             {DashboardAnimatedInfo::notParticipantNotStarted, "competitionNotStarted_animation", ui::AnimationLoopMode::loop,
              false},
             {DashboardAnimatedInfo::eliminatedLive, "eliminated_animation", ui::AnimationLoopMode::loop, true},
             {DashboardAnimatedInfo::restingTeamLive, "restingTeam_animation", ui::AnimationLoopMode::loop, true},
             {DashboardAnimatedInfo::teamNotFounded, "genericError_animation", ui::AnimationLoopMode::playOnce, false},
             {DashboardAnimatedInfo::waitingForWinner, "waitingForWinner_animation", ui::AnimationLoopMode::loop, false}}) {
        // Built with no calendar, status, relay or live stream, which shows that these fields
        // follow from the situation alone.
        DashboardAnimatedInfoCellViewModel model(c.info, nullptr, std::nullopt, std::nullopt, std::nullopt);
        EXPECT_EQ(model.animationName, c.animation);
        EXPECT_EQ(model.loopMode, c.loop);
        EXPECT_EQ(model.isInfoLive, c.live);
        EXPECT_FALSE(model.showsCalendar);
    }
    subscription.dispose();
}

TEST_F(DashboardCardsScreensTest, TheFormCardShowsEachDayAndOpensPlayedMatches) {
    auto subscription = primary.asObservable().subscribe([&](const DashboardPrimaryAction& a) { primaryActions.push_back(a); });
    const std::int64_t team = 7;
    // One day for each way a row can look. The team plays away in d1 and at home in d2 and d3, so
    // the points must be picked by side: in d1 that means 72, the second figure, and in d2 72.5,
    // the first.
    std::vector<std::shared_ptr<const RLM_Calendario_Incontri>> days{
        day("d1", 1, true, 3, team, "1-3", 60, 72),   // an away win
        day("d2", 2, true, team, 4, "2-2", 72.5, 70), // a draw
        day("d3", 3, false, team, 4, "", 0, 0),       // not calculated
        day("d4", 4, true, 5, 6, "1-0", 60, 50),      // the team has no match
    };
    DashboardFormCellViewModel card(days, team, primary);
    // The id joins the day ids with a semicolon after each one, the last included. The placeholder
    // adds nothing to it.
    EXPECT_EQ(card.id, "d1;d2;d3;d4;");
    ASSERT_EQ(card.subModels.size(), 5u) << "a placeholder fills up to five";

    auto cell = cardsScreensLoad<DashboardFormCell>();
    ASSERT_NE(cell, nullptr);
    cell->configure(card.subModels);
    // The rows need real frames before the taps below, which turn a point inside a row into a
    // point of the cell.
    cell->layoutIfNeeded();
    UIDriver driver(cell);
    auto item = [&](int i) { return driver.find<DashboardFormView>("DashboardFormView." + std::to_string(i)); };
    // Joins day, result and points into one string, with an unset label read as empty, so a row is
    // checked in one comparison. A placeholder therefore gives "||".
    auto texts = [&](int i) {
        auto v = item(i);
        return v->dayLabel.lock()->text().value_or("") + "|" + v->resultsLabel.lock()->text().value_or("") + "|" +
               v->pointsLabel.lock()->text().value_or("");
    };
    EXPECT_EQ(texts(0), "1|1 - 3|72") << "home goals first, the away team's points";
    EXPECT_EQ(item(0)->statusView.lock()->backgroundColor(), cardsScreensRGB(140, 230, 100));
    EXPECT_EQ(texts(1), "2|2 - 2|72.5");
    EXPECT_EQ(item(1)->statusView.lock()->backgroundColor(), cardsScreensRGB(195, 204, 217));
    // An uncalculated day keeps its number but shows dashes for the result and the points, so the
    // zeros in the record are not presented as a score.
    EXPECT_EQ(texts(2), "3|-|-");
    // With no match for the team, the rest text takes the result's place, the points stay empty
    // and an image replaces the coloured status.
    EXPECT_EQ(texts(3), "4|Riposo|");
    EXPECT_TRUE(item(3)->statusView.lock()->isHidden());
    EXPECT_FALSE(item(3)->restImageView.lock()->isHidden());
    EXPECT_EQ(texts(4), "||");
    EXPECT_EQ(item(4)->statusView.lock()->backgroundColor(), assetColor("iceBlueTwo"));

    // Taps 30 points in from each row's corner, converted to the cell's coordinates. The tap has
    // to land on all five rows, even those that send nothing, so the list below reflects the rows'
    // behaviour and not missed taps.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(driver.tapAt(item(i)->convert(ui::Point{30, 30}, cell.get())));
    std::vector<std::string> opened;
    for (const auto& a : primaryActions) opened.push_back(a.matchId);
    // The day that is not calculated opens its match too: what decides is whether the row has a
    // match, not whether it has a result.
    EXPECT_EQ(opened, (std::vector<std::string>{"d1-m", "d2-m", "d3-m"})) << "rests and placeholders open nothing";

    // A home defeat, 0-1, in the first row. That row showed an away win before, so the colour, the
    // match and the tap must all change with the new model.
    DashboardFormCellViewModel other({day("d9", 9, true, team, 2, "0-1", 40, 80)}, team, primary);
    cell->prepareForReuse();
    cell->configure(other.subModels);
    ASSERT_TRUE(driver.tapAt(item(0)->convert(ui::Point{30, 30}, cell.get())));
    EXPECT_EQ(primaryActions.back().matchId, "d9-m");
    // Three matches were opened before, so one more makes four; a leftover handler for d1 would
    // make it five.
    EXPECT_EQ(primaryActions.size(), 4u) << "the reused card opens only the new match";
    EXPECT_EQ(item(0)->statusView.lock()->backgroundColor(), cardsScreensRGB(255, 107, 101));

    // With no days at all the card is still filled up to five rows.
    EXPECT_EQ(DashboardFormCellViewModel({}, team, primary).subModels.size(), 5u);
    subscription.dispose();
}

TEST_F(DashboardCardsScreensTest, TheWinnerCardNamesItsManagersAndSharesACleanCopy) {
    applyServerConfiguration({{"url_maglia", "https://shirts.test/"}});
    RLM_Fantasquadre team;
    team.id = 7;
    team.nome = "Leoni";
    team.maglia = "m7.png";
    // The order of the list is the order of the names on the card, joined by an ampersand.
    for (const char* name : {"Anna", "Bruno"}) {
        auto coach = std::make_shared<RLM_Fantasquadre_All>();
        coach->nome = name;
        team.all.append(coach);
    }
    RLM_Competizioni competition;
    competition.nome = "Campionato";
    rx::PublishRelay<DashboardShareImage> share;
    std::vector<DashboardShareImage> shared;
    auto subscription = share.asObservable().subscribe([&](const DashboardShareImage& i) { shared.push_back(i); });

    DashboardCompetitionWinCellViewModel model(team, competition, share);
    EXPECT_EQ(model.managerName, "Anna & Bruno");
    auto cell = cardsScreensLoad<DashboardCompetitionWinCell>();
    ASSERT_NE(cell, nullptr);
    cell->configure(model);
    cell->layoutIfNeeded();
    UIDriver driver(cell);
    EXPECT_EQ(driver.text("DashboardCompetitionWinCell.competition"), "Campionato");
    EXPECT_EQ(driver.text("DashboardCompetitionWinCell.team"), "Leoni");
    EXPECT_EQ(driver.text("DashboardCompetitionWinCell.managers"), "Anna & Bruno");

    // The tap only schedules the picture. It is still missing straight after the tap and arrives
    // once the queue has been drained, exactly one for one tap.
    ASSERT_TRUE(driver.tap("DashboardCompetitionWinCell.share"));
    EXPECT_TRUE(shared.empty()) << "rendered on the main queue after the tap";
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(shared.size(), 1u);
    ASSERT_NE(shared[0], nullptr);
    // The picture measures 358 by 474, the same size the layout test below gives the card at its
    // phone width.
    EXPECT_EQ(shared[0]->size(), (ui::Size{358, 474}));

    competition.nome = "Campionato di lega con un nome davvero troppo lungo per la card";
    DashboardCompetitionWinCellViewModel wide(team, competition, share);
    cell->prepareForReuse();
    cell->configure(wide);
    // Marks the cell for layout so that the next call does a full pass before the title is read.
    // The name that does not fit then gives way to the short fixed word, not to a cut-off text.
    cell->setNeedsLayout();
    cell->layoutIfNeeded();
    EXPECT_EQ(driver.text("DashboardCompetitionWinCell.competition"), "CAMPIONE");
    subscription.dispose();
}

// The winner card is drawn as a card: white on the home's background, the
// logo and the shirt as large as their box holds them and in its middle at
// the phone's width and at a tablet column's, the share button readable, the
// confetti drawn; none of it a fault the look check finds.
TEST_F(DashboardCardsScreensTest, TheWinnerCardIsACardWithItsBadgeFillingItsBoxAndAReadableShareButton) {
    RLM_Fantasquadre team;
    team.id = 7;
    team.nome = "Leoni";
    RLM_Competizioni competition;
    competition.nome = "Coppa";
    rx::PublishRelay<DashboardShareImage> share;
    DashboardCompetitionWinCellViewModel model(team, competition, share);
    // Each width gets a freshly loaded cell and its own window, so no frame from the first round
    // can carry over into the second.
    for (const double width : {358.0, 386.0}) {
        SCOPED_TRACE(width);
        auto cell = cardsScreensLoad<DashboardCompetitionWinCell>();
        ASSERT_NE(cell, nullptr);
        auto window = std::make_shared<ui::Window>();
        // Leaves 16 points on either side of the card: a card of 358 sits in a window of 390, one
        // of 386 in a window of 418.
        window->setFrame({0, 0, width + 32, 600});
        window->setBackgroundColor(ui::Color(0.89, 0.92, 0.96));
        window->makeKeyAndVisible();
        cell->setFrame({16, 60, width, 474});
        window->addSubview(cell);
        // The cell already has its frame and its window, so the layout that follows works with the
        // final width.
        cell->configure(model);
        window->layoutIfNeeded();
        EXPECT_EQ(cell->contentView()->backgroundColor(), ui::Color::white()) << "the card's own white";
        auto badge = cell->shirtLogoView.lock();
        ASSERT_TRUE(badge);
        auto logo = badge->leftContainerView.lock(), shirt = badge->rightContainerView.lock();
        ASSERT_TRUE(logo && shirt);
        // Gives a view's rectangle in the badge's coordinates. The logo and the shirt sit in
        // containers of their own, and their frames could not be compared directly.
        const auto inBadge = [&](const ui::View& v) {
            const auto origin = v.convert(ui::Point{0, 0}, badge.get());
            return ui::Rect{origin.x, origin.y, v.bounds().width(), v.bounds().height()};
        };
        const auto left = inBadge(*logo), right = inBadge(*shirt);
        // Takes the middle of the whole pair, from the logo's left edge to the shirt's right edge,
        // so the two may differ in width and still count as centred. Half a point is allowed for
        // rounding.
        EXPECT_NEAR((left.minX() + right.maxX()) / 2, badge->bounds().width() / 2, 0.5) << "the pair in its box's middle";
        EXPECT_NEAR(left.midY(), badge->bounds().height() / 2, 0.5);
        // The pair must span the box's width or 1.8 times its height, whichever is smaller, with
        // one point of slack. A box of 200 by 100 would ask for min(200, 180) = 180, so a span of
        // 179 passes and 170 fails.
        EXPECT_GE(std::max(right.maxX() - left.minX(), left.height()) + 1,
                  std::min(badge->bounds().width(), 1.8 * badge->bounds().height()))
            << "as large as the box holds it";
        auto button = cell->shareButton.lock();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->backgroundColor(), assetColor("azul"));
        EXPECT_EQ(button->currentTitleColor(), ui::Color::white());
        // The check covers the whole window, but only faults whose view name contains this cell's
        // name fail the test.
        for (const auto& fault : ui::checkLooks(*window))
            EXPECT_EQ(fault.view.find("DashboardCompetitionWinCell"), std::string::npos)
                << fault.kind << " " << fault.view << " " << fault.detail;
    }
}

TEST_F(DashboardCardsScreensTest, TheSeasonEndCountdownAndTheShopButton) {
    rx::BehaviorRelay<LiveInfo> live{LiveInfo{}};
    auto cell = cardsScreensLoad<DashboardEndedSeasonCell>();
    ASSERT_NE(cell, nullptr);
    // Splits the one live stream into separate days, hours and minutes, so the cell receives three
    // values and never sees the live record itself.
    auto drivers = DashboardEndedSeasonCell::countdownDrivers(live.asObservable());
    cell->configure(drivers.days, drivers.hours, drivers.minutes);
    LiveInfo left;
    left.timerInfo.day = 2;
    left.timerInfo.hour = 3;
    left.timerInfo.minute = 5;
    // Sent after the cell is configured, so the labels must follow a change and not just show the
    // value they started with.
    live.accept(left);
    dispatch::TestMode::runUntilIdle();
    UIDriver driver(cell);
    auto shown = [&] {
        return driver.text("DashboardEndedSeasonCell.days") + "," + driver.text("DashboardEndedSeasonCell.hours") + "," +
               driver.text("DashboardEndedSeasonCell.minutes");
    };
    EXPECT_EQ(shown(), "2,3,5");
    cell->prepareForReuse();
    // Only the minute moves, from 5 to 4; a cell still listening would read 2,3,4.
    left.timerInfo.minute = 4;
    live.accept(left);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(shown(), "2,3,5") << "reuse stops the countdown";

    auto shop = cardsScreensLoad<DashboardEndGameCell>();
    ASSERT_NE(shop, nullptr);
    DashboardEndGameCellViewModel model;
    std::vector<DashboardShirtAction> actions;
    // Subscribed before the tap, because the action is delivered once to whoever is listening and
    // is not kept for later.
    auto subscription = model.buttonTapped.asObservable().subscribe([&](DashboardShirtAction a) { actions.push_back(a); });
    shop->configure(model);
    UIDriver shopDriver(shop);
    ASSERT_TRUE(shopDriver.tap("DashboardEndGameCell.button"));
    EXPECT_EQ(actions, (std::vector<DashboardShirtAction>{DashboardShirtAction::goToTrophyStore}));
    // One tap has two effects, the action for the screen and one analytics event. Asserting the
    // count first keeps the index below within range.
    ASSERT_EQ(analytics->events().size(), 1u);
    EXPECT_EQ(analytics->events()[0].name, "event_final_store_tap");
    subscription.dispose();
}

TEST_F(DashboardCardsScreensTest, TheWonMatchModelNeedsBothSidesAndForwardsEveryShare) {
    applyServerConfiguration({{"url_maglia", "https://shirts.test/"}});
    auto home = std::make_shared<RLM_Fantasquadre>();
    home->id = 7;
    home->nome = "Leoni";
    home->maglia = "m7.png";
    // The match carries ids and no teams, so the home side has to be in the store before the model
    // is made.
    store(home);
    rx::PublishRelay<DashboardShareImage> share;
    int forwarded = 0;
    auto subscription = share.asObservable().subscribe([&](const DashboardShareImage&) { ++forwarded; });

    RLM_Calendario_Incontri_Incontri match;
    match.id_squadra_a = 7;
    // -2 stands for an opponent with no stored team: it gets the fixed name and shirt, under the
    // same base address as the real one.
    match.id_squadra_b = -2;
    match.risultato = "1-3";
    auto model = DashboardMatchWinViewModel::make(match, share);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->home().name, "Leoni");
    EXPECT_EQ(model->home().shirt->absoluteString(), "https://shirts.test/m7.png");
    EXPECT_EQ(model->away().name, "Ghost");
    EXPECT_EQ(model->away().shirt->absoluteString(), "https://shirts.test/maglia-ghost.png");
    std::string result;
    // The result is read right after subscribing with no queue drained, so the stream must deliver
    // its value during the subscription.
    model->result().subscribe([&](const std::string& r) { result = r; });
    EXPECT_EQ(result, "1 - 3") << "home goals first, whoever won";
    // An empty picture is passed on like any other, and the second is not dropped as a repeat: two
    // sent, two forwarded.
    model->share().accept(nullptr);
    model->share().accept(nullptr);
    EXPECT_EQ(forwarded, 2);

    // The away side stays at -2, which was accepted above, so the refusal comes from the home id.
    // -1 and 0 name no team, and 99 looks like an ordinary id but is not in the store.
    for (std::int64_t other : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{99}}) {
        match.id_squadra_a = other;
        EXPECT_EQ(DashboardMatchWinViewModel::make(match, share), nullptr) << other;
    }
    subscription.dispose();
}

TEST(DashboardCardKinds, IdentitiesHeightsAndEquality) {
    using T = DashboardCollectionCellType;
    auto news = std::make_shared<DashboardNewsCellViewModel>();
    EXPECT_EQ(T::news(news).identity(), "0");
    // Two separate models with the same default id make equal cards, so equality goes by the id
    // and not by the object.
    EXPECT_EQ(T::news(news), T::news(std::make_shared<DashboardNewsCellViewModel>()));
    EXPECT_EQ(T::singleTeam(nullptr, "pk1"), T::singleTeam(nullptr, "pk1")) << "the same match whatever its scores";
    EXPECT_EQ(T::singleTeam(nullptr, "pk1").identity(), "pk1");
    // The key is the same, but the kind is part of the comparison.
    EXPECT_FALSE(T::singleTeam(nullptr, "pk1") == T::doubleTeam(nullptr, "pk1"));
    // This kind is not equal even to another card of its own kind, unlike the season's end below,
    // which has no model either and is equal.
    EXPECT_FALSE(T::apps() == T::apps());
    EXPECT_EQ(T::endingSeason(), T::endingSeason());
    EXPECT_EQ(T::endingSeason().identity(), "ending_season");
    EXPECT_EQ(T::serieA(nullptr), T::serieA(nullptr));
    EXPECT_EQ(T::endingCompetitionShop(nullptr).fixedHeight(ui::UserInterfaceIdiom::pad), 450);
    EXPECT_EQ(T::endingCompetitionShop(nullptr).fixedHeight(ui::UserInterfaceIdiom::phone), 347);
    // No height is given for this kind, so a caller must handle an empty answer as well as a
    // number.
    EXPECT_FALSE(T::singleTeam(nullptr, "").fixedHeight(ui::UserInterfaceIdiom::phone));
    EXPECT_EQ(T::news(news).sizeSampleKey(), 4);
    EXPECT_EQ(T::winner(nullptr).sizeSampleKey(), -1);

    auto live = std::make_shared<DashboardAnimatedInfoCellViewModel>(DashboardAnimatedInfo::restingTeamLive, nullptr,
                                                                     std::nullopt, std::nullopt, std::nullopt);
    auto quiet = std::make_shared<DashboardAnimatedInfoCellViewModel>(DashboardAnimatedInfo::restingTeam, nullptr, std::nullopt,
                                                                      std::nullopt, std::nullopt);
    EXPECT_EQ(T::animatedInfo(live).cellIdentifier(), "DashboardLiveAnimatedInfoCell");
    EXPECT_EQ(T::animatedInfo(quiet).cellIdentifier(), "DashboardAnimatedInfoCell");
    // Equality does not tell these two apart although they use different cells. Code that has to
    // notice the switch between quiet and live must compare the cell identifiers as well.
    EXPECT_EQ(T::animatedInfo(live), T::animatedInfo(quiet)) << "the same animation";
}

// A card reads back the model its kind was made with, and no other kind's:
// a news card is no form card, even where both models have an `id`.
TEST(DashboardCardKinds, ACardGivesOnlyItsOwnKindsModel) {
    using T = DashboardCollectionCellType;
    auto story = std::make_shared<DashboardNewsCellViewModel>();
    story->id = 7;
    const auto news = T::news(story);
    // The pointer is the very model passed in, not a copy. Asking for another kind's model gives
    // null, so callers can test the answer instead of checking the kind first.
    EXPECT_EQ(news.viewModel<DashboardNewsCellViewModel>(), story.get());
    EXPECT_EQ(news.viewModel<DashboardFormCellViewModel>(), nullptr);
    EXPECT_EQ(news.viewModel<DashboardAnimatedInfoCellViewModel>(), nullptr);
    EXPECT_EQ(news.identity(), "7");
    EXPECT_EQ(T::apps().viewModel<DashboardNewsCellViewModel>(), nullptr) << "a card without a model";

    // Equal ids of two kinds' models make no equal cards, nor does a card without its model.
    auto other = std::make_shared<DashboardNewsCellViewModel>();
    other->id = 7;
    EXPECT_EQ(news, T::news(other));
    // Changes the same object to show that a new card takes the id as it stands now: 7 was equal,
    // 8 is not.
    other->id = 8;
    EXPECT_FALSE(news == T::news(other));
    EXPECT_FALSE(news == T::news(nullptr));
    // Two news cards without a model are not equal even to each other, whereas two Serie A cards
    // made with null are. The rule for a missing model therefore depends on the kind.
    EXPECT_FALSE(T::news(nullptr) == T::news(nullptr));
    EXPECT_EQ(T::news(nullptr).identity(), "");
}

} // namespace
} // namespace drovo::test
