// Choosing one side's players as a person does, on the screen the trades
// market opens for the route: taps toggle players in the order chosen,
// "Seleziona" closes the screen and only then writes the side's relay (an
// empty list when nothing is chosen), leaving otherwise writes nothing; the
// roster in role order, its figures, the under badge and the empty roster.
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesPlayersSelection.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesPlayersSelectionController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHub.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHubController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

using Selection = MarketsPlayTradesPlayersSelectionController;

// Runs the players selection screen inside a trades market opened from the markets list, and
// watches what it writes to the side's relay. open() builds the market, subscribes to a fresh
// relay and triggers the route. The tests then tap by visible text and compare the rows, the order
// of the working selection and the recorded writes. Each write also records whether the screen was
// still on top, which is how the tests prove that closing comes before writing. tradable() makes
// the roster entries, with figures that a test can override.
MarketsPlayGenericFreeAgent tradable(std::int64_t id, const std::string& name, std::vector<MarketsPlayerRole> classic,
                                     std::vector<MarketsPlayerRole> velandra = {}) {
    MarketsPlayGenericFreeAgent agent;
    agent.id = id;
    agent.playerName = name;
    agent.teamName = "Club";
    agent.classicRoles = std::move(classic);
    agent.velandraRoles = std::move(velandra);
    // Over the limit of 21 that the badge test sets, so that test gives its players ages of their
    // own.
    agent.age = 25;
    agent.playedGames = 12;
    agent.averageFantasyMark = 6.5;
    agent.xevQuotation = 31;
    return agent;
}

// Keeps the state of the market opened last. Each open() replaces the router, the relay and the
// screen below and empties the writes, so a test can open several markets in turn and check each
// one alone.
class MarketsTradesPlayersSelection : public MarketsPlayScreenTest {
protected:
    using R = MarketsPlayerRole;

    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        registerMarketsPlayResources();
        storeTeam(1, "Mia", "A");
        storeTeam(40, "I Rossi", "A", {"Luigi"});
        // The screen turns chosen identifiers back into players through the store, so 11, 12 and
        // 13 have to be stored for a write to contain them.
        storePlayer(11, "Alfa", "P", 10);
        storePlayer(12, "Beta", "D", 10);
        storePlayer(13, "Gamma", "C", 10);
        logIn(1);
    }
    void TearDown() override {
        // The fixture's hold on the market's router ends before the base class takes the window
        // and the stack down.
        router.reset();
        MarketsPlayScreenTest::TearDown();
    }

    // The market from the markets list, then the route as the proposal detail triggers it.
    void open(std::vector<MarketsPlayer> chosen, std::vector<MarketsPlayGenericFreeAgent> roster) {
        // Leaving the market opened before ends the module it keeps.
        router.reset();
        // Presented screens go first, one at a time, then the pushed ones, so that the new market
        // does not open on top of the old one.
        if (navigation) {
            while (navigation->presentedViewController()) {
                navigation->dismiss(false);
                settle();
            }
            navigation->popToRootViewController(false);
            settle();
        }
        openStack();
        play(MarketsPlayRoute::make(MarketsType::trades, item<MarketsPlayTradesItem>("m1", "A", MarketsType::trades)));
        auto tabs = tabBar();
        if (!tabs) {
            auto tablet = std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(navigation->topViewController());
            // A failed assertion here leaves only open(). The test itself goes on, which is why
            // several tests assert shown() before they use the screen.
            ASSERT_TRUE(tablet);
            tabs = std::dynamic_pointer_cast<MarketsPlayTabBarController>(tablet->tabBarContentController);
        }
        ASSERT_TRUE(tabs);
        auto hub = std::dynamic_pointer_cast<MarketsPlayTradesHubController>(tabs->viewControllers().front());
        ASSERT_TRUE(hub);
        router = hub->viewModel->router;
        // Taken before the route is triggered, so a test can check that closing the selection
        // returns to this same controller.
        below = navigation->topViewController();
        // A new relay for each call, holding the players that the side already has.
        relay.emplace(std::move(chosen));
        writes.clear();
        // A behavior relay replays its current value to a new subscriber. Skipping that one leaves
        // only the writes made by the screen.
        relay->asObservable()
            .skip(1)
            .subscribe([this](const std::vector<MarketsPlayer>& players) {
                // shown() is evaluated at the moment of the write: true would mean that the screen
                // was still on top when the relay changed.
                writes.push_back({ids(players), shown() != nullptr});
            })
            .disposed(bag);
        MarketsTeam team;
        team.id = 40;
        team.name = "I Rossi";
        router->trigger(MarketsPlayTradesRoute::playersSelection(team, *relay, std::move(roster)));
        settle();
    }

    // The screen on top of the stack, or of the presented stack.
    std::shared_ptr<Selection> shown() const {
        // A presented stack wins over the main one, so the same helper serves tablet and phone.
        // Null means that the selection is not the top screen, and the write record relies on
        // this.
        if (auto modal = std::dynamic_pointer_cast<ModalNavigationController>(navigation->presentedViewController()))
            return std::dynamic_pointer_cast<Selection>(modal->topViewController());
        return std::dynamic_pointer_cast<Selection>(navigation->topViewController());
    }
    // Finds its target by visible text, so a player's name in the roster has to be unique on
    // screen for the tap to be clear.
    void tap(const std::string& text) {
        ASSERT_TRUE(UIDriver(window).tap(text));
        settle();
    }
    // Each row's name, and whether it shows as chosen.
    std::vector<std::pair<std::string, bool>> rows() const {
        std::vector<std::pair<std::string, bool>> out;
        auto screen = shown();
        if (!screen) return out;
        // Reads the cells in display order, so the result checks the sorting as well as the
        // choice. Without a selection screen the list is empty, and a row without a cell of the
        // expected type is skipped.
        for (int i = 0; i < screen->tableView->numberOfRows(0); ++i) {
            auto cell = std::dynamic_pointer_cast<MarketsTradesPlayersSelectionCell>(screen->tableView->cellForRow({0, i}));
            if (!cell) continue;
            // A row counts as chosen by the background colour of its container, that is, by what a
            // person sees and not by the view model's state.
            out.emplace_back(labelText(cell->playerName),
                             cell->containerView->backgroundColor() == assetColor("secondaryContainer"));
        }
        return out;
    }
    static std::vector<std::int64_t> ids(const std::vector<MarketsPlayer>& players) {
        std::vector<std::int64_t> out;
        for (const auto& p : players) out.push_back(p.id);
        return out;
    }
    // The identifier alone is enough to mark a row as chosen, so the other fields keep their
    // defaults.
    static MarketsPlayer stored(std::int64_t id) {
        MarketsPlayer player;
        player.id = id;
        return player;
    }
    // Listed in the reverse of role order, so rows reading Alfa, Beta, Gamma prove that the screen
    // sorts its roster.
    std::vector<MarketsPlayGenericFreeAgent> threePlayers() const {
        return {tradable(13, "Gamma", {R::Centrocampista}), tradable(12, "Beta", {R::Difensore}),
                tradable(11, "Alfa", {R::Portiere})};
    }

    std::optional<ui::StrongRouter<MarketsPlayTradesRoute>> router;
    std::optional<rx::BehaviorRelay<std::vector<MarketsPlayer>>> relay;
    // Each write: the players' identifiers, and whether the screen was still showing.
    std::vector<std::pair<std::vector<std::int64_t>, bool>> writes;
    std::shared_ptr<ui::ViewController> below;
    rx::DisposeBag bag;
};

TEST_F(MarketsTradesPlayersSelection, TapsToggleInChosenOrderAndSelezionaWritesOnceTheScreenHasClosed) {
    open({}, threePlayers());
    auto screen = shown();
    ASSERT_TRUE(screen) << "pushed on a phone";
    EXPECT_EQ(screen->title().value_or(""), "I Rossi");
    EXPECT_EQ(screen->selectButton->title(ui::controlStateNormal).value_or(""), "Seleziona");

    // The selection runs 11, then 11 and 12, then 12 alone, and the fourth tap adds 11 at the end.
    // A player chosen again loses the earlier place, hence 12, 11.
    tap("Alfa");
    tap("Beta");
    tap("Alfa");
    EXPECT_EQ(rows(), (std::vector<std::pair<std::string, bool>>{{"Alfa", false}, {"Beta", true}, {"Gamma", false}}));
    tap("Alfa");
    EXPECT_EQ(screen->viewModel->workingSelection(), (std::vector<std::int64_t>{12, 11}));
    EXPECT_TRUE(writes.empty()) << "nothing leaves the screen before Seleziona";

    std::weak_ptr<Selection> weak = screen;
    // The local pointer has to go before the screen closes, or the expiry check at the end would
    // fail because of the test itself.
    screen.reset();
    tap("Seleziona");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].first, (std::vector<std::int64_t>{12, 11})) << "B, then A chosen again";
    EXPECT_FALSE(writes[0].second) << "written after the screen closed";
    EXPECT_EQ(navigation->topViewController(), below);
    EXPECT_TRUE(weak.expired());
}

TEST_F(MarketsTradesPlayersSelection, NothingChosenWritesAnEmptyListAndGoingBackWritesNothing) {
    // Alfa starts out chosen, so one tap clears the selection. The write still happens, with an
    // empty list, which differs from no write at all.
    open({stored(11)}, threePlayers());
    EXPECT_EQ(rows(), (std::vector<std::pair<std::string, bool>>{{"Alfa", true}, {"Beta", false}, {"Gamma", false}}))
        << "the side's players show chosen";
    tap("Alfa");
    tap("Seleziona");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_TRUE(writes[0].first.empty());

    // The second open() empties the writes, so the list checked at the end covers only this visit.
    open({stored(12)}, threePlayers());
    tap("Alfa");
    tap("Gamma");
    // The taps made the working selection differ from the relay. Popping the screen drops that
    // change, and the relay still holds 12.
    navigation->popViewController(true);
    settle();
    EXPECT_EQ(navigation->topViewController(), below);
    EXPECT_TRUE(writes.empty()) << "the back button leaves the relay alone";
    EXPECT_EQ(ids(relay->value()), (std::vector<std::int64_t>{12}));
}

TEST_F(MarketsTradesPlayersSelection, OnATabletTheScreenIsPresentedAndSelezionaDismissesIt) {
    useTablet();
    open({}, threePlayers());
    // On a tablet the screen is the top of a presented stack and not of the main one.
    auto modal = std::dynamic_pointer_cast<ModalNavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(modal);
    ASSERT_TRUE(std::dynamic_pointer_cast<Selection>(modal->topViewController()));
    tap("Gamma");
    tap("Seleziona");
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].first, (std::vector<std::int64_t>{13}));
    EXPECT_FALSE(writes[0].second);
}

TEST_F(MarketsTradesPlayersSelection, AChosenPlayerWithoutARowStaysChosenAndOneTheStoreLacksIsLeftOut) {
    // 12 is stored but not offered here; 99 is not stored at all.
    open({stored(12), stored(99), stored(11)}, {tradable(11, "Alfa", {R::Portiere})});
    EXPECT_EQ(rows(), (std::vector<std::pair<std::string, bool>>{{"Alfa", true}}));
    // Nothing is tapped, so the starting list 12, 99, 11 is written back without 99. 12 survives
    // because the store has it, although it has no row, and the order is kept.
    tap("Seleziona");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].first, (std::vector<std::int64_t>{12, 11}));
}

TEST_F(MarketsTradesPlayersSelection, RowsFollowTheRoleOrderOfTheLeaguesRoleSystem) {
    // The league kind selects the role system, 1 for classic and 2 for Velandra. The same roster
    // type carries both sets of roles, and the kind decides which set orders the rows.
    struct Case {
        std::int64_t leagueKind;
        std::vector<MarketsPlayGenericFreeAgent> roster;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        // Classic: P, D, C, A, names ascending within a role; no role counts as P.
        {1,
         {tradable(1, "Zorro", {R::Attaccante}), tradable(2, "Neri", {R::Difensore}), tradable(3, "Bassi", {R::Difensore}),
          tradable(4, "Monti", {R::Centrocampista}), tradable(5, "Verdi", {R::Portiere}), tradable(6, "Aldo", {})},
         {"Aldo", "Verdi", "Bassi", "Neri", "Monti", "Zorro"}},
        // Velandra: the role order, names descending within a role, players without a role last.
        {2,
         {tradable(1, "Senza", {}, {}), tradable(2, "Bassi", {R::Difensore}, {R::Dc}),
          tradable(3, "Alti", {R::Portiere}, {R::Por}), tradable(4, "Neri", {R::Difensore}, {R::Dc}),
          tradable(5, "Conti", {R::Attaccante}, {R::A})},
         {"Alti", "Neri", "Bassi", "Conti", "Senza"}},
        // Other codes a classic league's role may hold run in the same descending code order: "W" before "P".
        {1, {tradable(1, "Rossi", {R::Portiere}), tradable(2, "Ala", {R::W})}, {"Ala", "Rossi"}},
    };
    for (const auto& c : cases) {
        // The league kind has to be in place before open(), since each pass builds a new screen
        // from it. In the first case Aldo has no role and shares the first group with Verdi, where
        // the names decide: Aldo, Verdi. In the second, Neri comes before Bassi because names run
        // backwards within Dc.
        logIn(1, std::nullopt, c.leagueKind);
        open({}, c.roster);
        std::vector<std::string> names;
        for (const auto& [name, chosen] : rows()) names.push_back(name);
        EXPECT_EQ(names, c.expected) << "league kind " << c.leagueKind;
        navigation->popViewController(false);
        settle();
    }
}

TEST_F(MarketsTradesPlayersSelection, RowsShowTheFiguresAndTheUnderBadgeUpToTheLimit) {
    // The limit is stored before the screen opens, and the ages 21 and 22 sit on either side of
    // its edge.
    storeOptions(21, false);
    auto young = tradable(11, "Alfa", {R::Portiere});
    young.age = 21;
    // A whole mark, to be shown as "6". Beta keeps the default 6.5, so both formats are checked.
    young.averageFantasyMark = 6.0;
    auto older = tradable(12, "Beta", {R::Difensore});
    older.age = 22;
    // Only Alfa is chosen, which lets the colour checks compare a chosen row with one that is not.
    open({stored(11)}, {young, older});
    auto screen = shown();
    ASSERT_TRUE(screen);
    EXPECT_EQ(labelText(screen->playersColumnLabel), "Calciatori");
    EXPECT_EQ(labelText(screen->gamesPlayedColumnLabel), "PGv");
    EXPECT_EQ(labelText(screen->averageFantasyGradeColumnLabel), "FM");
    EXPECT_EQ(labelText(screen->xevpColumnLabel), "XEVp");
    EXPECT_TRUE(screen->emptyView->isHidden());

    // Row 0 is Alfa and row 1 is Beta, because a goalkeeper sorts before a defender.
    auto first = std::dynamic_pointer_cast<MarketsTradesPlayersSelectionCell>(screen->tableView->cellForRow({0, 0}));
    auto second = std::dynamic_pointer_cast<MarketsTradesPlayersSelectionCell>(screen->tableView->cellForRow({0, 1}));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(labelText(first->teamAcronym), "Club");
    EXPECT_EQ(labelText(first->firstValue), "12");
    EXPECT_EQ(labelText(first->secondValue), "6") << "a whole mark without decimals";
    EXPECT_EQ(labelText(second->secondValue), "6.5");
    EXPECT_EQ(labelText(first->thirdValue), "31");
    EXPECT_FALSE(first->underView->isHidden()) << "aged exactly the limit";
    EXPECT_EQ(labelText(first->underView->label), "U21");
    EXPECT_TRUE(second->underView->isHidden()) << "a year older";
    EXPECT_EQ(first->thirdValue->textColor, assetColor("onSecondary")) << "chosen";
    EXPECT_EQ(second->thirdValue->textColor, assetColor("primary"));
    EXPECT_EQ(first->containerView->layer().borderColor, assetColor("secondary"));
    // Each column's title centred over its values, as a person reads the table.
    window->layoutIfNeeded();
    // Titles and values sit in different parent views, so their centres are converted to window
    // coordinates before they are compared.
    const auto centreX = [](const ui::View& v) { return v.convertToWindow({v.bounds().width() / 2, 0}).x; };
    // The last column is measured by the container around its value, not by the label inside it.
    const std::pair<std::shared_ptr<ui::Label>, std::shared_ptr<ui::View>> columns[] = {
        {screen->gamesPlayedColumnLabel, first->firstValue},
        {screen->averageFantasyGradeColumnLabel, first->secondValue},
        {screen->xevpColumnLabel, first->thirdValueContainer}};
    for (const auto& [title, value] : columns) {
        SCOPED_TRACE(labelText(title));
        // A tolerance of one point leaves room for rounding in the layout.
        EXPECT_NEAR(centreX(*title), centreX(*value), 1);
        EXPECT_EQ(title->textAlignment, ui::TextAlignment::center);
    }
    EXPECT_EQ(first->firstValue->textAlignment, ui::TextAlignment::center);
    EXPECT_EQ(first->secondValue->textAlignment, ui::TextAlignment::center);

    navigation->popViewController(false);
    settle();
    // Stored after the first screen has gone and before the next one opens. A limit of 0 means no
    // limit, so the same player aged 21 who had a badge above has none here.
    storeOptions(0, false);
    open({}, {young});
    screen = shown();
    ASSERT_TRUE(screen);
    auto row = std::dynamic_pointer_cast<MarketsTradesPlayersSelectionCell>(screen->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->underView->isHidden()) << "a league without an under-age limit";
}

TEST_F(MarketsTradesPlayersSelection, AnEmptyRosterSaysSoAndSelezionaStillWrites) {
    // 11 is chosen but the roster is empty, so the player has no row and can be neither shown nor
    // deselected.
    open({stored(11)}, {});
    auto screen = shown();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 0);
    EXPECT_FALSE(screen->emptyView->isHidden());
    EXPECT_EQ(labelText(screen->emptyView->label), "Nessun calciatore disponibile");
    tap("Seleziona");
    ASSERT_EQ(writes.size(), 1u);
    // 11 is in the store from SetUp, which is why it is still written without a row.
    EXPECT_EQ(writes[0].first, (std::vector<std::int64_t>{11})) << "the chosen player without a row is written back";
}

} // namespace
} // namespace drovo::test
