// The roster market as the administrator uses it, on a stack with a loopback
// markets host: the module's division and lifetime, the teams list's market
// state, the import address, the purchase and release carts with their
// requests, the presets, and the home's tab bar.
#include <gmock/gmock.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListScreenTestSupport.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsShoppingCartButton.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterCarts.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterMovementsList.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterPurchase.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterReleasablePlayers.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsList.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsListCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterHomeController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsRosterScreensTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/View/Components/Buttons/FloatingButton.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/TabBar.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

using testing::ElementsAre;

// The user's team 1 is in B, while A is what the container starts on without a user. A division of
// "B" can therefore only come from the login, not from the default.
TEST_F(MarketsRosterScreens, TheModuleStartsOnTheUsersDivisionAndGoesWithItsLastScreen) {
    storeTeam(1, "Zeta", "B");
    storeTeam(2, "Alfa", "B");
    storeTeam(3, "Gamma", "A");
    logIn(1, 1);
    // The clock is fixed before the module opens because the overlap check writes the time into
    // its query: 10:00 plus one minute becomes 202603011001.
    dispatch::TestMode::setWallClock(1772359200); // 2026-03-01 10:00:00 UTC
    answer("v1/overlaps/B/9", 200, "true");
    openRoster();

    auto container = weakContainer.lock();
    ASSERT_TRUE(container);
    EXPECT_EQ(container->selectedDivision.value(), "B") << "the user's team's division";
    // A locked container would keep itself alive and make the expiry check at the end fail. The
    // row, the list and the home are let go before the pop for the same reason.
    container.reset();
    auto shown = home();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "Gestione rose");
    EXPECT_EQ(shown->selectedIndex(), 0u) << "the teams come first";
    ASSERT_EQ(shown->viewControllers().size(), 2u);
    EXPECT_EQ(shown->viewControllers()[0]->tabBarItem().title, "Squadre");
    EXPECT_EQ(shown->viewControllers()[1]->tabBarItem().title, "Movimenti");

    pumpUntil([&] { return !requestsTo("v1/overlaps/B/9").empty(); });
    const auto checks = requestsTo("v1/overlaps/B/9");
    // Exactly one check: opening the module must not ask the host twice.
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].method, "GET");
    EXPECT_EQ(checks[0].query, "startDate=202603011001") << "a minute from now, in UTC";
    auto list = teams();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->tableView);
    // Three teams are stored but two rows are expected, as Gamma plays in A. Zeta was stored
    // before Alfa, so the first row also tells name order from insertion order.
    pumpUntil([&] { return list->tableView->numberOfRows(0) == 2; });
    ASSERT_EQ(list->tableView->numberOfRows(0), 2);
    auto firstRow = std::dynamic_pointer_cast<MarketsPlayRosterTeamsListCell>(list->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(firstRow);
    EXPECT_EQ(firstRow->teamNameLabel->text(), "Alfa") << "by name";
    EXPECT_EQ(firstRow->rosterStateLabel->text(), "Incompleta");
    EXPECT_EQ(firstRow->rosterStateLabel->textColor, assetColor("error"));

    // Leaving the last screen of the module releases it all.
    firstRow.reset();
    list.reset();
    shown.reset();
    navigation->popToRootViewController(false);
    settle(4);
    EXPECT_TRUE(weakRoster.expired());
    EXPECT_TRUE(weakContainer.expired());
}

TEST_F(MarketsRosterScreens, WithoutALoginTheDivisionIsA) {
    // The container is built on its own, with neither storeTeam nor logIn called in this test, so
    // it has no division of the user to start on and takes "A".
    MarketsPlayRosterDIContainer container;
    EXPECT_EQ(container.selectedDivision.value(), "A");
}

// What the market state says for each kind of user and answer.
struct StateCase {
    const char* name;
    std::optional<std::int64_t> adminKind;
    bool hiddenRosters;
    int status;
    const char* body;
    bool expectRequest;
    MarketsPlayRosterState state;
};

TEST_F(MarketsRosterScreens, TheMarketStateChecksRostersRightsThenOverlaps) {
    using R = MarketsPlayRosterStateReason;
    // The order of the checks shows in expectRequest. Hidden rosters close the market even for an
    // administrator, then a member is turned away, and neither reaches the host. Only after both
    // does the overlap answer count, where "true" means the market is free and "false" means
    // another one is running.
    const std::vector<StateCase> cases = {
        {"hidden rosters", 1, true, 200, "true", false, MarketsPlayRosterState::closed(R::hiddenRosters)},
        {"member", std::nullopt, false, 200, "true", false, MarketsPlayRosterState::closed(R::notAdmin)},
        {"free", 0, false, 200, "true", true, MarketsPlayRosterState::open()},
        {"overlap", 1, false, 200, "false", true, MarketsPlayRosterState::closed(R::overlap)},
        // No answer is no overlap: the screen says the check failed.
        {"failure", 1, false, 500, "", true, MarketsPlayRosterState::closed(R::loadFailed)},
        {"html page", 1, false, 200, "<html>down</html>", true, MarketsPlayRosterState::closed(R::loadFailed)},
    };
    storeTeam(1, "Alfa", "A");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps its record across the loop, so each case is measured against the count
        // taken before it, not against zero.
        const auto before = requestsTo("v1/overlaps/A/9").size();
        logIn(1, c.adminKind);
        storeOptions(0, false, c.hiddenRosters);
        answer("v1/overlaps/A/9", c.status, c.body);
        // A new container for each case, made after the login, options and answer of that case are
        // in place.
        MarketsPlayRosterDIContainer container;
        auto useCase = container.makeMarketStateUseCase();
        std::optional<MarketsPlayRosterState> got;
        auto subscription = useCase->execute("A").subscribe([&](const MarketsPlayRosterState& s) { got = s; });
        pumpUntil([&] { return got.has_value(); });
        subscription.dispose();
        EXPECT_EQ(got, c.state);
        // The host is asked once or not at all. A state that is right but was reached through a
        // needless request fails here.
        EXPECT_EQ(requestsTo("v1/overlaps/A/9").size(), before + (c.expectRequest ? 1 : 0));
        // The placeholder mirrors the state: hidden when the market is open, shown with the cart
        // image for each closed reason.
        const auto empty = MarketsPlayRosterTeamsListGetEmptyViewModelUseCase().execute(c.state);
        EXPECT_EQ(empty.isHidden, c.state.isOpen);
        if (!c.state.isOpen) {
            EXPECT_EQ(empty.imageName, "markets_placeholder_cart");
        }
    }
    EXPECT_EQ(MarketsPlayRosterTeamsListGetEmptyViewModelUseCase().execute(MarketsPlayRosterState::closed(R::notAdmin)).text,
              "Solo gli amministratori");
    EXPECT_EQ(MarketsPlayRosterTeamsListGetEmptyViewModelUseCase().execute(MarketsPlayRosterState::closed(R::loadFailed)).text,
              localizedString("markets_play.roster.teams_list.load_failed"));
    EXPECT_NE(localizedString("markets_play.roster.teams_list.load_failed"),
              localizedString("markets_play.roster.teams_list.overlaps"));
}

TEST_F(MarketsRosterScreens, ADivisionChosenMidRequestKeepsOnlyTheNewAnswer) {
    storeTeam(1, "Alfa", "A");
    storeTeam(2, "Beta", "B");
    logIn(1, 1);
    // The answer of A is "false", an overlap, and comes half a second late. If it were still
    // listened to after the switch, it would show up as a visible placeholder.
    Route slow(200, {}, "false", "application/json");
    slow.delaySeconds = 0.5;
    server.route("/ms/market/v1/overlaps/A/9", slow);
    answer("v1/overlaps/B/9", 200, "true");
    rx::BehaviorRelay<std::string> division(std::string("A"));
    MarketsPlayRosterDIContainer container;
    MarketsPlayRosterTeamsListViewModel model(division, container.makeTeamsListUseCases({}));
    std::vector<MarketsPlayEmptyViewModel> empties;
    std::vector<MarketsPlayRosterTeamsListViewModel::Cells> rows;
    auto a = model.emptyViewModel().subscribe([&](const MarketsPlayEmptyViewModel& e) { empties.push_back(e); });
    auto b = model.dataSource().subscribe([&](const MarketsPlayRosterTeamsListViewModel::Cells& c) { rows.push_back(c); });
    EXPECT_TRUE(model.showDivisionSelector());
    model.refreshData().accept(rx::Void{});
    // The division changes only once the request for A is out. Switching earlier would leave no
    // pending answer to discard, and the test would prove nothing.
    pumpUntil([&] { return !requestsTo("v1/overlaps/A/9").empty(); });
    division.accept("B");
    pumpUntil([&] { return !rows.empty() && rows.back().size() == 1; });
    // B's row is already there; this further wait gives the delayed answer of A time to land, so
    // that a leak would be recorded before the checks.
    settle(1);
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows.back().size(), 1u);
    EXPECT_EQ(rows.back()[0].teamName, "Beta");
    for (const auto& e : empties) EXPECT_TRUE(e.isHidden) << "the overlap of A never shows";
    a.dispose();
    b.dispose();
}

TEST_F(MarketsRosterScreens, TheImportAddressGetsTheAliasEncodedWhereItStands) {
    using U = MarketsPlayRosterTeamsListImportRosterUseCase;
    // The slash inside the alias becomes %2F, so "a b/c" stays one segment of the path and does
    // not add a level.
    EXPECT_EQ(U::importURL("https://web.example/[ALIAS-LEGA]/import", "a b/c")->absoluteString(),
              "https://web.example/a%20b%2Fc/import");
    // In a query the ampersand must become %26, or "b" would be read as a second parameter and the
    // alias cut to "a".
    EXPECT_EQ(U::importURL("https://web.example/import?lega=[ALIAS-LEGA]", "a&b")->absoluteString(),
              "https://web.example/import?lega=a%26b");
    EXPECT_EQ(U::importURL("https://web.example/import", "lega")->absoluteString(), "https://web.example/import")
        << "an address without the placeholder is opened unchanged";
    // Text that is no address gives a null result, which a caller must test before opening it.
    EXPECT_FALSE(U::importURL("not an address", "lega")) << "nothing opens";
}

TEST_F(MarketsRosterScreens, TheImportPillFloatsAboveTheTabBarWithItsTitleOnItAtBothSizes) {
    storeTeam(1, "Zeta", "A");
    logIn(1, 1);
    answer("v1/overlaps/A/9", 200, "true");
    // A phone's width and a tablet's. Each pass resizes the window first and then opens the module
    // anew, so the layout is made at that size.
    for (const double width : {390.0, 820.0}) {
        SCOPED_TRACE(width);
        window->setFrame({0, 0, width, width * 1.44});
        openRoster();
        auto list = teams();
        ASSERT_TRUE(list);
        window->layoutIfNeeded();
        // The pill, its title, the button and the tab bar each have their own coordinates. Their
        // boxes can be compared only after being moved into the window's.
        auto inWindow = [](const ui::View& view) {
            const auto origin = view.convertToWindow({0, 0});
            return ui::Rect{origin, view.bounds().size};
        };
        auto button = list->importRosterButton;
        // The button's container and label are weak pointers, so both are locked and checked
        // before their boxes are read.
        auto pill = button->container.lock();
        auto title = button->label.lock();
        ASSERT_TRUE(pill && title);
        const auto pillBox = inWindow(*pill), titleBox = inWindow(*title), buttonBox = inWindow(*button);
        EXPECT_NEAR(pillBox.height(), 50, 0.5);
        EXPECT_NEAR(buttonBox.width(), pillBox.width(), 0.5) << "the control as wide as its pill";
        // With the 16 point margin, the pill's right edge is expected at 374 on the 390 wide
        // window and at 804 on the 820 wide one.
        EXPECT_NEAR(pillBox.maxX(), width - 16, 0.5) << "at the screen's margin";
        EXPECT_LE(pillBox.maxY(), inWindow(*home()->tabBar()).minY() - 16 + 0.5) << "above the tab bar";
        EXPECT_EQ(title->text().value_or(""), "Importa rose");
        EXPECT_GT(titleBox.width(), 0);
        EXPECT_GE(titleBox.minX(), pillBox.minX());
        EXPECT_LE(titleBox.maxX(), pillBox.maxX() + 0.5) << "the title on the pill";
        EXPECT_LE(titleBox.maxY(), pillBox.maxY() + 0.5);
        // The room the pill needs is the title's offset from its left edge, plus the text's own
        // width, plus 16 at the end. A title starting 40 points in and needing 90 would ask for
        // 146; anything smaller would clip it.
        EXPECT_NEAR(button->maxWidth, titleBox.minX() - pillBox.minX() + title->intrinsicContentSize().width + 16, 0.5)
            << "the full width holds the title";
        // Its title reads on the pill (the icon's artwork is the catalogue's, not installed here).
        for (const auto& fault : ui::checkLooks(*window))
            EXPECT_NE(fault.view, "FloatingButton.label") << fault.kind << " " << fault.detail;
        // Takes this pass's module off the stack before the next pass replaces the window's root.
        navigation->popToRootViewController(false);
        settle(4);
    }
}

TEST_F(MarketsRosterScreens, TheHomeBarIsSixteenPointsTallerOnce) {
    MarketsPlayRosterHomeController home;
    // Loading the view gives the bar its frame, and the natural height must be read before the
    // layout calls below change it.
    home.view();
    const double natural = home.tabBar()->frame().size.height;
    home.viewDidLayoutSubviews();
    // The second call is the point of the test, since layout can run many times on one screen.
    // Adding 16 to the current height at each pass would end at natural plus 32.
    home.viewDidLayoutSubviews();
    EXPECT_DOUBLE_EQ(home.tabBar()->frame().size.height, natural + 16);
    // The bar still ends at the bottom of the view, so the extra 16 points go upwards.
    EXPECT_DOUBLE_EQ(home.tabBar()->frame().maxY(), home.view()->bounds().height());
    EXPECT_EQ(home.title(), "Gestione rose");
}

// ---- carts

class MarketsRosterCarts : public MarketsRosterScreens {
protected:
    // The user owns team 42 in division A and is an administrator. The carts below are built for
    // the same pair, hence the paths ending in A/42.
    void SetUp() override {
        MarketsRosterScreens::SetUp();
        storeTeam(42, "Alfa", "A");
        logIn(42, 1);
    }
    static MarketsPlayGenericFreeAgent agent(std::int64_t id, std::string name, MarketsPlayerRole role,
                                             std::int64_t quotation = 0) {
        MarketsPlayGenericFreeAgent a;
        a.id = id;
        a.playerName = std::move(name);
        a.classicRoles = {role};
        a.currentQuotation = quotation;
        return a;
    }
    // One goalkeeper of at most one, 100 credits.
    static std::string rosterInfo(std::int64_t goalkeepers = 0) {
        // The argument fills the first slot of rstln, the goalkeepers', and the first slot of
        // maxrl is 1. With 0 there is room for one goalkeeper; with 1 the role is already full and
        // one more goes over.
        return R"({"rstln":[)" + std::to_string(goalkeepers) +
               R"(,0,0,0],"plyrs":[],"budg":100,"msltc":0,"xsltc":25,"minrl":[0,0,0,0],"maxrl":[1,8,8,6]})";
    }
    std::shared_ptr<MarketsPlayRosterPurchaseCartViewModel> purchaseCart(
        rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> s) {
        // The relay is passed by value, but its copies share one state: what the cart removes is
        // seen in the test's own relay. Tests rely on this when they check that the selection was
        // emptied.
        return std::make_shared<MarketsPlayRosterPurchaseCartViewModel>(
            std::make_shared<DefaultMarketsLeagueRepository>(), std::move(s),
            std::make_shared<MarketsPlayRosterCartNetworkRepository>(), std::make_shared<MarketsPlayRefreshFantaTeamsUseCase>(),
            "A", 42);
    }
    template <class T>
    static std::optional<T> latest(const rx::Observable<T>& stream) {
        // Subscribes and disposes at once, so it catches only what the stream emits during the
        // subscription itself. A stream with nothing to replay gives an empty optional; nothing is
        // waited for.
        std::optional<T> got;
        stream.subscribe([&](const T& v) { got = v; }).dispose();
        return got;
    }
};

// Follows a purchase from an unpriced cart to the reload after success. The one player is a
// defender and the roster is empty, so no role limit interferes and only the cost decides whether
// the button is on.
TEST_F(MarketsRosterCarts, ThePurchaseWaitsForEveryCostAndSendsOneRequestForTheCart) {
    answer("v1/admin/action/roster/A/42", 200, rosterInfo());
    answer("v1/admin/action/purchase/A/42", 200, R"([{"id":1,"cost":10}])");
    rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selection(
        MarketsPlayRosterPurchaseSelection{agent(1, "Rossi", MarketsPlayerRole::Difensore)});
    auto cart = purchaseCart(selection);
    std::optional<bool> enabled;
    std::optional<MarketsPlayRosterCartToast> toast;
    auto a = cart->isButtonEnabled().subscribe([&](bool e) { enabled = e; });
    auto b = cart->toastMessage().subscribe([&](const MarketsPlayRosterCartToast& t) { toast = t; });
    pumpUntil([&] { return enabled.has_value(); });
    EXPECT_EQ(enabled, false) << "the field shows \"-\"";
    auto rows = latest(cart->dataSource());
    ASSERT_TRUE(rows && rows->size() == 1u);
    // A player without a price has no value at all, which is not the same as a price of 0. That
    // empty value is what keeps the button off.
    EXPECT_EQ((*rows)[0].playerValue, std::nullopt);

    cart->playerActionsRelay->accept(MarketsPlayRosterPurchaseCartActions::changeValue(1, 10));
    // A value for an id outside the cart must be dropped; otherwise player 7 would turn up in the
    // request body checked below.
    cart->playerActionsRelay->accept(MarketsPlayRosterPurchaseCartActions::changeValue(7, 3)); // not in the cart
    pumpUntil([&] { return enabled == true; });
    ASSERT_EQ(enabled, true);

    // Two quick taps: one request.
    cart->purchaseButtonTapped.accept(rx::Void{});
    // Both taps come before anything is pumped, so the second one arrives while the first purchase
    // is still under way and has to be ignored.
    cart->purchaseButtonTapped.accept(rx::Void{});
    pumpUntil([&] { return toast.has_value(); });
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->type, ToastView::ToastType::marketsSuccess);
    const auto sent = requestsTo("v1/admin/action/purchase/A/42");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body, R"([{"id":1,"cost":10}])");
    EXPECT_TRUE(selection.value().empty()) << "the list's selection empties too";
    // One load comes from opening the cart and one from the purchase. The second may still be on
    // its way when the toast appears, so it is waited for.
    pumpUntil([&] { return requestsTo("v1/admin/action/roster/A/42").size() == 2; });
    EXPECT_EQ(requestsTo("v1/admin/action/roster/A/42").size(), 2u) << "the roster is loaded again";
    a.dispose();
    b.dispose();
}

TEST_F(MarketsRosterCarts, ARoleOverItsLimitDisablesAndAFailureKeepsTheCart) {
    // The only goalkeeper slot is taken, so Rossi brings the count to 1 + 1 = 2 against a limit of
    // 1. Bianchi, a defender, is well within his.
    answer("v1/admin/action/roster/A/42", 200, rosterInfo(1));
    answer("v1/admin/action/purchase/A/42", 500, R"({"code":"E9"})");
    rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selection(MarketsPlayRosterPurchaseSelection{
        agent(1, "Rossi", MarketsPlayerRole::Portiere), agent(2, "Bianchi", MarketsPlayerRole::Difensore)});
    auto cart = purchaseCart(selection);
    std::optional<bool> enabled;
    std::optional<MarketsPlaySummaryViewModel> summary;
    auto a = cart->isButtonEnabled().subscribe([&](bool e) { enabled = e; });
    auto b = cart->summaryViewModel().subscribe([&](const MarketsPlaySummaryViewModel& s) { summary = s; });
    cart->playerActionsRelay->accept(MarketsPlayRosterPurchaseCartActions::changeValue(1, 200)); // over the credits
    // Both players are priced, so an empty cost cannot be the reason for the disabled button
    // checked below.
    cart->playerActionsRelay->accept(MarketsPlayRosterPurchaseCartActions::changeValue(2, 1));
    pumpUntil([&] { return summary.has_value() && enabled.has_value(); });
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->rosterSummaryViewModel.hasPlayersError) << "a second goalkeeper";
    EXPECT_EQ(enabled, false);

    // Removing Rossi takes away his 200 credits as well as the extra goalkeeper. What is left is
    // one defender at a cost of 1.
    cart->playerActionsRelay->accept(MarketsPlayRosterPurchaseCartActions::removePlayer(1));
    pumpUntil([&] { return enabled == true; });
    EXPECT_EQ(enabled, true) << "credits over the budget only colour the strip";
    EXPECT_EQ(selection.value().size(), 1u);

    std::optional<MarketsPlayRosterCartToast> toast;
    auto c = cart->toastMessage().subscribe([&](const MarketsPlayRosterCartToast& t) { toast = t; });
    cart->purchaseButtonTapped.accept(rx::Void{});
    pumpUntil([&] { return toast.has_value(); });
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->type, ToastView::ToastType::marketsError);
    EXPECT_EQ(selection.value().size(), 1u) << "the cart stays";
    // The typed cost survives the failed request along with the player, so the purchase can be
    // tapped again without entering it anew.
    EXPECT_EQ(cart->playersValue.value().at(2), 1);
    a.dispose();
    b.dispose();
    c.dispose();
}

TEST_F(MarketsRosterCarts, PresetsSetEveryValueAndTheReleaseIsOneRequest) {
    MarketsPlayReleasablePlayer rossi;
    rossi.playerModel.id = 5;
    rossi.playerModel.name = "Rossi";
    rossi.playerModel.classicRole = {PlayerRole::D};
    // Two league types with different quotations, so taking the wrong one would give 2 in place of
    // 13.
    rossi.playerModel.xevQuotations = {{LeagueType::classic, 13}, {LeagueType::velandra, 2}};
    rossi.cost = 7;
    using P = MarketsPlayRosterReleaseCartPreset;
    std::vector<std::int64_t> values;
    for (auto p : {P::fullPurchaseValue, P::halfPurchaseValue, P::fullXEVp, P::halfXEVp, P::zero, P::one})
        values.push_back(presetValue(p, rossi, LeagueType::classic));
    // Halves are cut down to whole credits: 7 / 2 gives 3 and 13 / 2 gives 6. The values stand in
    // the order of the presets listed above.
    EXPECT_THAT(values, ElementsAre(7, 3, 13, 6, 0, 1));
    rossi.playerModel.xevQuotations.clear();
    EXPECT_EQ(presetValue(P::fullXEVp, rossi, LeagueType::classic), 0) << "no quotation";
    // The six presets have indexes 0 to 5, so 6 is the first one out of range and yields no
    // preset.
    EXPECT_FALSE(marketsPlayRosterReleaseCartPreset(6));

    // This answer omits several fields that rosterInfo sends, among them the role limits, and the
    // release cart must work all the same.
    answer("v1/admin/action/roster/A/42", 200, R"({"rstln":[0,1,0,0],"plyrs":[{"id":5,"cpidf":1,"cost":7}],"budg":100})");
    answer("v1/admin/action/free/A/42", 200, "[]");
    // The quotations were cleared for the check above. They are put back before the player is
    // copied into the selection, because the half XEV preset needs them.
    rossi.playerModel.xevQuotations = {{LeagueType::classic, 13}};
    rx::BehaviorRelay<MarketsPlayRosterReleaseSelection> selection(MarketsPlayRosterReleaseSelection{rossi});
    MarketsPlayRosterReleaseCartViewModel cart(std::make_shared<MarketsPlayRosterCartNetworkRepository>(),
                                               std::make_shared<DefaultMarketsLeagueRepository>(), selection,
                                               std::make_shared<MarketsPlayRefreshFantaTeamsUseCase>(), "A", 42);
    ASSERT_TRUE(cart.showPresets());
    ASSERT_EQ(cart.presetsDatasource().size(), 6u);
    EXPECT_EQ(cart.presetsDatasource()[2].description, "XEV");
    std::optional<bool> enabled;
    auto a = cart.isButtonEnabled().subscribe([&](bool e) { enabled = e; });
    pumpUntil([&] { return enabled.has_value(); });
    EXPECT_EQ(enabled, false) << "no value yet";
    cart.playerActionsRelay->accept(MarketsPlayRosterPurchaseCartActions::changeValue(5, 4));
    // A tap carries the preset's index, so 3 is halfXEVp. It turns 13 into 6, which overwrites the
    // 4 typed just before.
    cart.presetTapped.accept(3); // half the XEV quotation replaces the typed value
    pumpUntil([&] { return enabled == true; });
    EXPECT_EQ(cart.playersValue.value().at(5), 6);
    // An empty value takes the price away instead of setting it to 0, so the button goes off
    // again, as for a player never priced.
    cart.playerActionsRelay->accept(MarketsPlayRosterPurchaseCartActions::changeValue(5, std::nullopt));
    pumpUntil([&] { return enabled == false; });
    EXPECT_EQ(enabled, false) << "a cleared value";
    // Preset 0 is the full purchase value, so the price becomes 7, the cost found in the request
    // below.
    cart.presetTapped.accept(0);
    pumpUntil([&] { return enabled == true; });

    std::optional<MarketsPlayRosterCartToast> toast;
    auto b = cart.toastMessage().subscribe([&](const MarketsPlayRosterCartToast& t) { toast = t; });
    cart.releaseButtonTapped.accept(rx::Void{});
    pumpUntil([&] { return toast.has_value(); });
    const auto sent = requestsTo("v1/admin/action/free/A/42");
    ASSERT_EQ(sent.size(), 1u);
    // A release goes out as a PUT, a purchase as a POST, but both bodies are the same list of id
    // and cost.
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_EQ(sent[0].body, R"([{"id":5,"cost":7}])");
    // The host's empty list counts as success, and the released player leaves the shared
    // selection.
    EXPECT_TRUE(selection.value().empty());
    a.dispose();
    b.dispose();
}

TEST_F(MarketsRosterCarts, TheReleasableListSearchesTicksByIdAndOpensTheCartOnItsSelection) {
    storePlayer(1, "Rossi", "D", 10);
    storePlayer(2, "ROSSINI", "C", 10);
    storePlayer(3, "Verdi", "A", 10);
    // Four players are in the answer but only three are stored. The list joins the two by id, so
    // 99 has nothing to show and gets no row.
    answer(
        "v1/admin/action/roster/A/42", 200,
        R"({"plyrs":[{"id":1,"cpidf":1,"cost":5},{"id":2,"cpidf":1,"cost":6},{"id":3,"cpidf":1,"cost":7},{"id":99,"cpidf":1,"cost":1}]})");
    // The router is left empty because this test triggers no route.
    MarketsPlayRosterReleasablePlayersViewModel model(
        MarketsPlayRosterReleasablePlayersUseCases{std::make_shared<RealmMarketsPlayRepository>(),
                                                   std::make_shared<MarketsPlayRosterCartNetworkRepository>()},
        std::make_shared<DefaultMarketsLeagueRepository>(), ui::StrongRouter<MarketsPlayRosterRoute>(), "A", 42);
    std::vector<std::string> names;
    auto a = model.dataSource().subscribe([&](const MarketsPlayRosterReleasablePlayersViewModel::Rows& rows) {
        names.clear();
        for (const auto& row : rows) names.push_back(row.playerName);
    });
    model.refreshData.accept(rx::Void{});
    pumpUntil([&] { return names.size() == 3; });
    EXPECT_EQ(names.size(), 3u) << "a player not stored is left out";
    // Matching ignores case and accepts part of a name: "ross" finds both "Rossi" and "ROSSINI"
    // and hides "Verdi".
    model.searchedText.accept(std::string("ross"));
    pumpUntil([&] { return names.size() == 2; });
    EXPECT_THAT(names, testing::UnorderedElementsAre("Rossi", "ROSSINI"));
    model.selectedPlayerId.accept(1);
    model.selectedPlayerId.accept(3); // hidden by the search, still ticked
    pumpUntil([&] { return model.selectedPlayers.value().size() == 2; });
    // The same id a second time takes the tick away. Of 1, 3 and 1 again only player 3 remains,
    // although the search still hides that row.
    model.selectedPlayerId.accept(1);
    pumpUntil([&] { return model.selectedPlayers.value().size() == 1; });
    EXPECT_EQ(model.selectedPlayers.value().begin()->playerModel.id, 3);
    // With nothing ticked the button keeps its colour at half opacity.
    EXPECT_EQ(marketsPlayRosterReleaseButtonViewModel(0).containerColor, assetColor("secondary").withAlpha(0.5));
    a.dispose();
}

// ---- movements

class MarketsRosterMovements : public MarketsRosterScreens {
protected:
    // Names and ids are chosen for the tests below: the logged movement points to player 1 and
    // team 42, and "ros" is found in both "Rossi" and "Rosanero" but not in "Blu", the user's own
    // team.
    void SetUp() override {
        MarketsRosterScreens::SetUp();
        storeTeam(42, "Rosanero", "A");
        storeTeam(43, "Blu", "A");
        storePlayer(1, "Rossi", "D", 10);
        logIn(43, 1);
        fnd::LocalizationTable::main().addTexts({{"markets.error_message", "Errore %@"}});
    }
    std::shared_ptr<MarketsPlayRosterMovementsListViewModel> list(MarketsPlayMovementsListType type,
                                                                  rx::BehaviorRelay<std::string> division) {
        auto league = std::make_shared<DefaultMarketsLeagueRepository>();
        MarketsPlayMovementsListUseCases useCases{league, std::make_shared<DefaultMarketsUserRepository>(),
                                                  std::make_shared<RealmMarketsPlayRepository>(), router};
        return std::make_shared<MarketsPlayRosterMovementsListViewModel>(
            MarketsPlayRosterMovementsNetworkRepository::make(division.value(), type),
            MarketsPlayRosterMovementsListUseCases{useCases, std::make_shared<MarketsPlayRosterGetDivisionsUseCase>(league)},
            division, type, LeagueType::classic);
    }
    // Counts what the list asks of the module.
    struct Router : MarketsPlayMovementsRouter {
        int teamDetails = 0;
        void teamDetail(const MarketsPlayMovementsResponse&, const MarketsTeam&, MarketsPlayMovementsListType) override {
            ++teamDetails;
        }
    };
    std::shared_ptr<Router> router = std::make_shared<Router>();
    // One movement of 15 credits that names its player and team by id only; the names on the row
    // come from the stored data. The null lstid carries no cursor for a further page.
    static constexpr const char* page =
        R"({"oprs":[{"id":"m1","pid":1,"tid":42,"cost":15,"date":"20240131235959"}],"lstid":null})";
};

// The movement type picks "closed" or "freeagency" in the path, and a team or player log adds its
// own segment, the division and the id. An empty cursor still leaves "lastId=" at the end, which
// is why the request below is expected with that query.
TEST_F(MarketsRosterMovements, TheLogsPathsAreByDivisionWithTheCursorInThePath) {
    using T = MarketsPlayMovementsListType;
    EXPECT_EQ(MarketsPlayRosterMovementsService("A", T::movements).path(), "v1/admin/purchases/closed/A?lastId=");
    EXPECT_EQ(MarketsPlayRosterTeamMovementsService("A", 12, T::releasedPlayers, "k").path(),
              "v1/admin/purchases/freeagency/team/A/12?lastId=k");
    EXPECT_EQ(MarketsPlayRosterPlayerMovementsService("A", 7, T::movements).path(),
              "v1/admin/purchases/closed/player/A/7?lastId=");

    answer("v1/admin/purchases/closed/B", 200, R"({"oprs":null})");
    auto repository = MarketsPlayRosterMovementsNetworkRepository::make("A", T::movements);
    // The repository is made for A and moved to B before its first load, so the request must use
    // the division held at load time and not the one given at creation.
    repository->updateDivision("B");
    std::optional<fnd::Result<MarketsPlayRosterMovementsNetworkRepository::Movements>> got;
    auto a = repository->loadFirstPage().subscribe([&](const auto& r) { got = r; });
    pumpUntil([&] { return got.has_value(); });
    ASSERT_TRUE(got && got->isSuccess());
    // A null list of movements is read as an empty page and not as a failure.
    EXPECT_TRUE(got->value().empty());
    EXPECT_FALSE(repository->hasMore()) << "no cursor: the last page";
    const auto sent = requestsTo("v1/admin/purchases/closed/B");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].query, "lastId=");

    // Nothing is cancelled through the roster market.
    const auto before = server.requestCount();
    std::optional<fnd::VoidResult> deleted;
    auto b = repository->deleteMovement("A", "", "m1").subscribe([&](const fnd::VoidResult& r) { deleted = r; });
    // Nothing is pumped after the subscription, so the refusal has to arrive during it. Together
    // with the unchanged request count this shows that the host is not involved.
    ASSERT_TRUE(deleted && deleted->isFailure());
    EXPECT_EQ(deleted->error().domain(), "Errore Generico");
    EXPECT_EQ(deleted->error().code(), 1001);
    EXPECT_EQ(server.requestCount(), before);
    a.dispose();
    b.dispose();
}

TEST_F(MarketsRosterMovements, PurchasesAndReleasesShowTheirCreditsAndNoDeletion) {
    answer("v1/admin/purchases/closed/A", 200, page);
    answer("v1/admin/purchases/freeagency/A", 200, page);
    // Both logs answer with the same page, so the sign comes from the type alone: a purchase of 15
    // shows "15" and a release shows "+15".
    for (auto [type, credits, name] : std::vector<std::tuple<MarketsPlayMovementsListType, std::string, std::string>>{
             {MarketsPlayMovementsListType::movements, "15", "mkt_adm_mov_closed"},
             {MarketsPlayMovementsListType::releasedPlayers, "+15", "mkt_adm_mov_freeagency"}}) {
        auto model = list(type, rx::BehaviorRelay<std::string>(std::string("A")));
        std::optional<MarketsPlayMovementsListViewModel::Sections> data;
        auto a = model->list->dataSource().subscribe([&](const auto& d) { data = d; });
        model->list->refreshData().accept(rx::Void{});
        pumpUntil([&] { return data.has_value(); });
        ASSERT_TRUE(data && data->size() == 1u && (*data)[0].items.size() == 1u);
        const auto& row = *(*data)[0].items[0].movement;
        EXPECT_EQ(row.winningBidValue, credits);
        EXPECT_EQ(row.winningTeamName, "Rosanero");
        EXPECT_TRUE(row.isDeleteButtonHidden);
        EXPECT_EQ(model->list->analyticsIdentifier(), name);
        a.dispose();
    }
}

// Runs one list through a failed load, a change of division, a search and a failed team detail.
// Each step starts from the state the previous one left, so their order matters.
TEST_F(MarketsRosterMovements, ErrorsSearchAndTheDivisionFollowTheModule) {
    answer("v1/admin/purchases/closed/A", 400, R"({"code":"E7"})");
    answer("v1/admin/purchases/closed/B", 200, page);
    answer("v1/admin/purchases/closed/team/A/42", 500, "");
    // The test keeps this relay and the list holds a copy of it, so accepting a division here acts
    // like a choice made elsewhere in the module.
    rx::BehaviorRelay<std::string> division(std::string("A"));
    auto model = list(MarketsPlayMovementsListType::movements, division);
    std::optional<MarketsPlayEmptyViewModel> empty;
    std::optional<MarketsPlayMovementsListViewModel::Sections> data;
    std::optional<MarketsPlayMovementsToast> toast;
    auto a = model->list->emptyViewModel().subscribe([&](const MarketsPlayEmptyViewModel& e) { empty = e; });
    auto b = model->list->dataSource().subscribe([&](const auto& d) { data = d; });
    auto c = model->list->toastMessage().subscribe([&](const MarketsPlayMovementsToast& t) { toast = t; });
    model->list->refreshData().accept(rx::Void{});
    pumpUntil([&] { return empty && !empty->isHidden; });
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, "Errore generico E7");

    // Another division reloads from its first page.
    division.accept("B");
    pumpUntil([&] { return data.has_value(); });
    ASSERT_TRUE(data && data->size() == 1u);
    // One request for B although refreshData was not used again: the change of division starts the
    // reload by itself.
    EXPECT_EQ(requestsTo("v1/admin/purchases/closed/B").size(), 1u);

    // Searching: a hint under three characters, the rows kept; then teams and players.
    division.accept("A");
    // The reload of A answers first, so its error cannot land over the search's hint.
    pumpUntil([&] { return requestsTo("v1/admin/purchases/closed/A").size() == 2u && empty && !empty->isHidden; });
    settle(0.1);
    model->list->isSearchBarActive().accept(true);
    // Two characters are below the minimum of three, so the hint appears in place of a search.
    model->list->searchText().accept(std::string("ro"));
    const std::string hint = "Cerca un calciatore o una squadra digitando almeno 3 caratteri per visualizzare i movimenti";
    pumpUntil([&] { return empty && empty->text == hint; });
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, hint);
    model->list->searchText().accept(std::string("ros"));
    // One section for Rosanero and one for Rossi, teams before players. Until then data holds at
    // most the single section of the log.
    pumpUntil([&] { return data && data->size() == 2u; });
    ASSERT_TRUE(data && data->size() == 2u);
    EXPECT_EQ((*data)[0].type, MarketsPlayMovementsListSectionType::teams);
    EXPECT_EQ((*data)[1].type, MarketsPlayMovementsListSectionType::players);

    // A team whose page fails: an error toast, no detail.
    model->list->selectedTeamId().accept(42);
    // The stream's values are themselves optional, so a toast counts only when both the received
    // value and the one inside it are set.
    pumpUntil([&] { return toast && *toast; });
    ASSERT_TRUE(toast && *toast);
    EXPECT_EQ((*toast)->first, ToastView::ToastType::marketsError);
    // The detail is opened only with a loaded page, so the router must not have been called for a
    // team whose request failed.
    EXPECT_EQ(router->teamDetails, 0);
    a.dispose();
    b.dispose();
    c.dispose();
}

// Keeps the routes a screen asks for.
struct MarketsRosterRecordingRouter : ui::Router<MarketsPlayRosterRoute> {
    std::vector<MarketsPlayRosterRoute> routes;
    // The route is only stored and the completion is never called, so code that waits for the end
    // of a transition would not go on with this router.
    void trigger(MarketsPlayRosterRoute route, std::function<void()>) override { routes.push_back(std::move(route)); }
    std::shared_ptr<ui::ViewController> viewController() const override { return nullptr; }
};

TEST_F(MarketsRosterCarts, ThePurchaseListLoadsTheDivisionTogglesAndOpensTheCartOnItsSelection) {
    storePlayer(3, "Tre", "D", 10);
    storePlayer(7, "Sette", "A", 20);
    // The host sends bare ids; the players behind the rows are the two stored above.
    answer("v1/admin/action/freeagency/A", 200, "[3, 7]");
    using S = MarketsPlayFreeAgentsSortingCriteria;
    using F = MarketsPlayFreeAgentsFilterType;
    auto recorder = std::make_shared<MarketsRosterRecordingRouter>();
    auto filterModel = std::make_shared<MarketsPlayFreeAgentsFilterViewModel>(
        std::vector<S>{S::xevp, S::quotation, S::averageFantasyMark, S::gamesPlayed}, S::xevp,
        std::vector<F>{F::teams, F::classicRoles, F::age, F::range},
        std::make_shared<RealmMarketsPlayFreeAgentsFilterRepository>(), false, false);
    MarketsPlayRosterPurchaseViewModel model(std::make_shared<MarketsPlayRosterPurchaseNetworkRepository>(),
                                             std::make_shared<DefaultMarketsLeagueRepository>(),
                                             std::make_shared<MarketsPlayFreeAgentsFilter>(LeagueType::classic, S::xevp),
                                             filterModel, "A", 42, ui::StrongRouter<MarketsPlayRosterRoute>(recorder));
    std::optional<MarketsPlayRosterPurchaseViewModel::Rows> rows;
    auto a = model.dataSource().subscribe([&](const MarketsPlayRosterPurchaseViewModel::Rows& r) { rows = r; });
    filterModel->actionsRelay().accept({});
    model.refreshData.accept(rx::Void{});
    pumpUntil([&] { return rows && rows->size() == 2; });
    ASSERT_TRUE(rows && rows->size() == 2u);
    EXPECT_EQ(requestsTo("v1/admin/action/freeagency/A").size(), 1u);

    // This tap goes before the pick on purpose, as an empty selection must not open a cart. The
    // later count of one route also confirms that it left nothing behind.
    model.cartButtonTapped.accept(rx::Void{});
    EXPECT_TRUE(recorder->routes.empty()) << "nothing picked: no cart";
    // The test does not depend on how the rows are sorted, so it looks for player 3 in either
    // place.
    const auto tre = (*rows)[0].player().id == 3 ? (*rows)[0].player() : (*rows)[1].player();
    model.selectedPlayer.accept(tre);
    pumpUntil([&] { return model.selectedPlayers.value().size() == 1; });
    model.cartButtonTapped.accept(rx::Void{});
    ASSERT_EQ(recorder->routes.size(), 1u);
    // A reference into the recorder's vector, so no other route may be triggered while it is in
    // use.
    const auto& route = recorder->routes[0];
    EXPECT_EQ(route.kind, MarketsPlayRosterRoute::Kind::cart);
    EXPECT_EQ(route.teamId, 42);
    // The route must carry a selection before it can be used in the next step.
    ASSERT_TRUE(route.purchaseSelection);
    // Emptying the selection through the route empties the list's own, so the route carries the
    // shared relay and not a snapshot. A purchase made in the cart clears the list's ticks in this
    // way.
    route.purchaseSelection->accept({});
    EXPECT_TRUE(model.selectedPlayers.value().empty()) << "the cart works on the list's very selection";
    a.dispose();
}

} // namespace
} // namespace drovo::test
