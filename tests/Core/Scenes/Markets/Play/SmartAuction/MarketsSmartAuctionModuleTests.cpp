// A smart-auction market opened from the market-play shell as a person uses
// it: the five tabs (and the sealed-bid variant of the bar), where each route
// opens on a phone and on a tablet, the popup after a created auction, the
// hub's sections and reloads, the movements pages on a loopback server with
// the administrator's cancel, and the two detail screens.
#include <set>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Pictoran/DownloadableImageView.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindBidKindPages.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidMarketTabBar.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPopupController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayCreateBidViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHub.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHubController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionModule.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchase.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovements.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailBidCell.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsContainerController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo::test {
namespace {

// The address the hub asks when it reloads its item. Its "A" and "m1" are the values market() puts
// in the item, so the two must change together.
constexpr const char* itemPath = "/ms/market/v1/smartauction/action/A/m1";

// Tests reach the market in two ways: open() goes through the shell's route, while coordinate()
// hands back the market's coordinator so that a test can trigger single routes. Both end on the
// same navigation stack, which the lookup helpers below read through tabBar(). Those lookups give
// null or an empty list when the expected screen is not there, so a test asserts on the result
// before using it.
class MarketsSmartAuctionModuleTest : public MarketsPlayScreenTest {
protected:
    void SetUp() override {
        MarketsPlayScreenTest::SetUp();
        registerMarketsPlayBidMarketResources();
        // The assertions below quote these texts literally: the reason of an annulled auction, the
        // toast after a cancel that worked, and the generic error. Changing a value here breaks
        // those comparisons.
        fnd::LocalizationTable::main().addTexts({
            {"general.error", "Errore generico"},
            {"markets.smart_auction.closed_reason.0.description", "Annullata dall'admin"},
            {"markets.toast_success_message", "Operazione riuscita"},
        });
        // These two ids are the stored players the tests rely on. Id 99 is left out on purpose, so
        // that one test can show what happens to an outcome without a player.
        storePlayer(10, "Rossi", "D", 12);
        storePlayer(20, "Bianchi", "P", 8);
    }
    void TearDown() override {
        // The screens come down first, while the base fixture's stack and server still exist. The
        // zone override set by the closed-auction test is then cleared, so that dates in the next
        // test are not written in Rome time.
        leave();
        fnd::TimeZone::setCurrent(std::nullopt);
        MarketsPlayScreenTest::TearDown();
    }
    // The end is given in seconds from now: the default 7 * 86400 = 604800 is a market with a week
    // to go, and a negative value such as -60 is one that ended a minute ago.
    static MarketsPlaySmartAuctionItem market(bool paused = false, double endsIn = 7 * 86400) {
        return item<MarketsPlaySmartAuctionItem>("m1", "A", MarketsType::smartAuction, paused, endsIn);
    }
    // A market still shown is left first, so its coordinator goes with its screens.
    void leave() {
        // There is no stack before the first open() or coordinate(), and both call this first, as
        // does TearDown.
        if (!navigation) return;
        // Presented screens are not part of the pushed stack, so they are dismissed one after
        // another before the pop. The settle inside the loop lets a dismissal finish before the
        // condition looks again.
        while (navigation->presentedViewController()) {
            navigation->dismiss(false);
            settle();
        }
        navigation->popToRootViewController(false);
        settle();
    }
    // The market pushed by the shell, as the markets list opens it.
    void open(const MarketsPlaySmartAuctionItem& value) {
        // Leaving first lets a test open a second market without the first one's screens still
        // alive beneath it.
        leave();
        openStack();
        play(MarketsPlayRoute::make(MarketsType::smartAuction, value));
    }
    // The market's own coordinator on the stack, kept by the test to trigger routes.
    std::shared_ptr<MarketsPlaySmartAuctionCoordinator> coordinate(const MarketsPlaySmartAuctionItem& value) {
        leave();
        openStack();
        // The container takes the real repositories, so the routes read the league, user and
        // players the fixture stored. The sponsor is the fixture's own, which lets a test inspect
        // what was asked of it.
        auto container = std::make_shared<MarketsPlaySmartAuctionDIContainer>(
            std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
            std::make_shared<RealmMarketsPlayRepository>(), sponsor, value);
        auto coordinator = std::make_shared<MarketsPlaySmartAuctionCoordinator>(navigation, container);
        // The main route puts the tab bar on the stack. It has to run before the others, which are
        // then pushed or presented over it.
        coordinator->trigger(MarketsPlaySmartAuctionRoute::main());
        settle();
        return coordinator;
    }
    std::vector<std::string> tabTitles() const {
        // A tab without a title gives an empty string in its place, so the positions still line up
        // and the comparison shows which tab is wrong.
        std::vector<std::string> out;
        if (auto tabs = tabBar())
            for (const auto& controller : tabs->viewControllers()) out.push_back(controller->tabBarItem().title.value_or(""));
        return out;
    }
    // The hub is looked up by position and then by type: null means that no tab bar is shown or
    // that its first tab is another kind of screen.
    std::shared_ptr<MarketsPlaySmartAuctionHubController> auctionHub() const {
        auto tabs = tabBar();
        return tabs ? std::dynamic_pointer_cast<MarketsPlaySmartAuctionHubController>(tabs->viewControllers().front()) : nullptr;
    }
    std::vector<std::shared_ptr<ui::CollectionViewCell>> hubCells() const {
        std::vector<std::shared_ptr<ui::CollectionViewCell>> out;
        auto h = auctionHub();
        if (!h) return out;
        // The layout pass makes the collection build its cells before they are asked for. The
        // callers cast what they get, and a cast of a null pointer gives null, so they need no
        // check of their own.
        h->collectionView->layoutIfNeeded();
        for (int s = 0; s < h->collectionView->numberOfSections(); ++s)
            for (int i = 0; i < h->collectionView->numberOfItems(s); ++i) out.push_back(h->collectionView->cellForItem({s, i}));
        return out;
    }
    // Player rows and other cells are skipped. Comparing the result with a list of one text
    // therefore also proves that no second message is shown.
    std::vector<std::string> hubInfoTexts() const {
        std::vector<std::string> out;
        for (const auto& cell : hubCells())
            if (auto info = std::dynamic_pointer_cast<MarketsPlayInfoHubCell>(cell)) out.push_back(labelText(info->label));
        return out;
    }
    // The movements tab's page (0 closed auctions, 1 released players), shown.
    std::shared_ptr<MarketsPlaySmartAuctionMovementsListController> movementsPage(std::size_t index) {
        auto tabs = tabBar();
        if (!tabs) return nullptr;
        // The movements are the fifth tab, index 4. Selecting it and settling comes before the
        // cast, so that the container has set up its pages by the time the index is checked
        // against them.
        tabs->setSelectedIndex(4);
        settle();
        auto container =
            std::dynamic_pointer_cast<MarketsPlaySmartAuctionMovementsContainerController>(tabs->selectedViewController());
        if (!container || index >= container->controllers.size()) return nullptr;
        // The page is chosen through the swipe item, as a tap on its header would do, and the
        // second settle lets it appear before the caller looks for rows.
        if (container->tabSwipeItem) container->tabSwipeItem->selectTab(index);
        settle();
        return std::dynamic_pointer_cast<MarketsPlaySmartAuctionMovementsListController>(container->controllers[index]);
    }
    static std::shared_ptr<MarketsPlayMovementCell> movementRow(
        const std::shared_ptr<MarketsPlaySmartAuctionMovementsListController>& page, int row) {
        // The page holds its table weakly, so it is locked here and a missing table gives null.
        // The tests call this after waitForMovementRows has confirmed the count, and for that
        // reason use the row directly.
        auto table = page->tableView.lock();
        if (!table) return nullptr;
        table->layoutIfNeeded();
        return std::dynamic_pointer_cast<MarketsPlayMovementCell>(table->cellForRow({0, row}));
    }
    bool waitForMovementRows(const std::shared_ptr<MarketsPlaySmartAuctionMovementsListController>& page, int count) {
        // The rows arrive from the loopback server, so the count is polled. The section check
        // comes first because a table that has not loaded may have no section 0 to count. The
        // result is false when the time runs out.
        return pumpUntil([&] {
            settle(0.1);
            auto table = page->tableView.lock();
            return table && table->numberOfSections() > 0 && table->numberOfRows(0) == count;
        });
    }
    void answerList(const std::string& list, int status, const std::string& body) {
        // The list is "closed" or "freeagency". A lastId without a value is the request for the
        // first page; a later page carries a cursor instead, as "lastId=c2" does in the team
        // detail test.
        server.route("/ms/market/v1/smartauction/purchases/" + list + "/A/m1?lastId=",
                     Route(status, {}, body, "application/json"));
    }
    static MarketsPlaySmartAuctionOutcome outcome(std::int64_t playerId, std::int64_t cost, bool deleted) {
        MarketsPlaySmartAuctionOutcome value;
        // The id follows from the player, so player 10 gives "o10" and outcomes of different
        // players never share one.
        value.id = "o" + std::to_string(playerId);
        value.playerId = playerId;
        value.cost = cost;
        value.isDeleted = deleted;
        // The reason is set together with the flag, so an annulled outcome has a text to show and
        // a normal one stays undefined.
        value.deletedReason =
            deleted ? MarketsPlaySmartAuctionClosedReason::deletedByAdmin : MarketsPlaySmartAuctionClosedReason::undefined;
        return value;
    }
};

TEST_F(MarketsSmartAuctionModuleTest, TheBidMarketBarsNameTheirFiveTabsInOrder) {
    struct Case {
        bool sealed;
        const char* purchase;
        const char* listImage;
    };
    // The two bars differ in three things, all checked below: the second tab's title, the list's
    // icon and the sponsor section.
    for (const Case& c :
         {Case{false, "Apri", "markets_play_auctions_tabbar_icon"}, Case{true, "Crea", "markets_play_sealed_bids_tabbar_icon"}}) {
        // Plain controllers are enough, since the bar factories put the titles, tags and images on
        // them. Five separate instances let the pointer comparisons below show where each one
        // went.
        MarketsPlayBidMarketTabs tabs{std::make_shared<ui::ViewController>(), std::make_shared<ui::ViewController>(),
                                      std::make_shared<ui::ViewController>(), std::make_shared<ui::ViewController>(),
                                      std::make_shared<ui::ViewController>()};
        auto bar = c.sealed ? makeSealedBidTabBar(tabs, sponsor) : makeSmartAuctionTabBar(tabs, sponsor);
        const auto& shown = bar->viewControllers();
        // Fatal, because the lines below index up to position 3.
        ASSERT_EQ(shown.size(), 5u);
        // Built hub, purchase, release, list, movements; shown with the list before the release.
        EXPECT_EQ(shown[2], tabs.list);
        EXPECT_EQ(shown[3], tabs.release);
        std::vector<std::string> titles;
        std::vector<int> tags;
        for (const auto& screen : shown) {
            titles.push_back(screen->tabBarItem().title.value_or(""));
            tags.push_back(screen->tabBarItem().tag);
        }
        EXPECT_EQ(titles, (std::vector<std::string>{"Hub", c.purchase, "In corso", "Svincola", "Movimenti"}));
        // The hub has tag 0 and the four others share tag 1, so a tag tells the hub from the rest
        // but does not identify a tab. Position does that.
        EXPECT_EQ(tags, (std::vector<int>{0, 1, 1, 1, 1}));
        ASSERT_TRUE(shown[2]->tabBarItem().image);
        EXPECT_EQ(shown[2]->tabBarItem().image->name(), c.listImage);
        EXPECT_EQ(bar->sponsorSection,
                  c.sealed ? SectionSponsor::Section::sealedBidsMarket : SectionSponsor::Section::smartAuctionMarket);
    }
}

TEST_F(MarketsSmartAuctionModuleTest, OpeningPushesTheTabBarOnAPhoneAndTheTabletContainerOnATablet) {
    enterLeague(std::nullopt);
    open(market());
    EXPECT_EQ(tabTitles(), (std::vector<std::string>{"Hub", "Apri", "In corso", "Svincola", "Movimenti"}));
    ASSERT_TRUE(auctionHub());
    // The titles alone would pass with the wrong screens behind them, so the free agents' tab and
    // the movements' tab are also checked by type.
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlaySmartAuctionPurchaseController>(tabBar()->viewControllers()[1]));
    EXPECT_TRUE(std::dynamic_pointer_cast<MarketsPlaySmartAuctionMovementsContainerController>(tabBar()->viewControllers()[4]));

    // The phone's market is taken down before the device changes. The leave() inside open() would
    // come too late for that, as it runs after useTablet().
    navigation->popToRootViewController(false);
    settle();
    useTablet();
    open(market());
    // On a tablet the top of the stack is a container that holds the bar as its content, so the
    // five tabs are counted through it.
    auto tablet = std::dynamic_pointer_cast<MarketsPlayTabletContainerController>(navigation->topViewController());
    ASSERT_TRUE(tablet) << "the tab bar inside the tablet container";
    EXPECT_EQ(tablet->tabBarContentController->viewControllers().size(), 5u);
}

TEST_F(MarketsSmartAuctionModuleTest, SecondaryScreensPushOnAPhoneAndPresentInTheirOwnStackOnATablet) {
    enterLeague(std::nullopt);
    MarketsTeam team;
    team.id = 1;
    team.name = "Team 1";
    MarketsPlayer player;
    player.id = 10;
    player.name = "Rossi";
    // An empty response will do: this test looks at where a screen opens, not at what it lists.
    const auto response = std::make_shared<const MarketsPlayMovementsResponse>();
    const std::vector<MarketsPlaySmartAuctionRoute> adaptive = {
        MarketsPlaySmartAuctionRoute::rules(),
        MarketsPlaySmartAuctionRoute::myRoster(MarketsPlayRosterInfo(std::nullopt), std::nullopt),
        MarketsPlaySmartAuctionRoute::teamDetail(response, team, MarketsPlayMovementsListType::movements),
        MarketsPlaySmartAuctionRoute::playerDetail(response, player, MarketsPlayMovementsListType::releasedPlayers)};
    // The phone comes first because useTablet() is not undone within the test. The four routes run
    // on both devices, which makes eight openings.
    for (bool tablet : {false, true}) {
        if (tablet) useTablet();
        for (const auto& route : adaptive) {
            // A new coordinator for each route starts again from a stack with just the market on
            // it, so "below" is the market's own screen and not the one opened by the previous
            // route.
            auto coordinator = coordinate(market());
            const auto below = navigation->topViewController();
            coordinator->trigger(route);
            settle();
            if (!tablet) {
                EXPECT_NE(navigation->topViewController(), below) << "pushed";
                EXPECT_FALSE(navigation->presentedViewController());
            } else {
                // The stack must stay as it was here: the screen comes up over the market inside a
                // navigation controller of its own, not as one more push.
                EXPECT_EQ(navigation->topViewController(), below);
                EXPECT_TRUE(std::dynamic_pointer_cast<ui::NavigationController>(navigation->presentedViewController()))
                    << "presented as the root of its own stack";
            }
            while (navigation->presentedViewController()) {
                navigation->dismiss(false);
                settle();
            }
        }
    }
    // The closed auction's detail is presented on every device, sliding up over the full screen.
    auto coordinator = coordinate(market());
    // The tablet from the loop's last round is still in force. Unlike the routes above, the
    // presented controller is the detail itself, with no navigation controller around it, and the
    // cast below checks exactly that.
    coordinator->trigger(MarketsPlaySmartAuctionRoute::auctionDetail(MarketsPlaySmartAuctionClosedDetail{}));
    settle();
    auto detail =
        std::dynamic_pointer_cast<MarketsPlaySmartAuctionMovementsAuctionDetailController>(navigation->presentedViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->modalPresentationStyle, ui::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(detail->modalTransitionStyle, ui::ModalTransitionStyle::coverVertical);
}

TEST_F(MarketsSmartAuctionModuleTest, TheCreatedPopupReplacesTheBidFlowAndADismissWithNothingShownDoesNothing) {
    enterLeague(std::nullopt);
    auto coordinator = coordinate(market());
    // A dismiss route with nothing presented must not reach the market underneath, so the tab bar
    // is looked up again afterwards.
    coordinator->trigger(MarketsPlaySmartAuctionRoute::dismiss());
    settle();
    EXPECT_TRUE(tabBar()) << "nothing was presented: the market stays";
    EXPECT_FALSE(navigation->presentedViewController());

    MarketsPlayGenericFreeAgent rossi;
    rossi.id = 10;
    rossi.playerName = "Rossi";
    rossi.teamAbbreviation = "INT";
    MarketsPlayCreateBidRoundModel round;
    coordinator->trigger(MarketsPlaySmartAuctionRoute::createAuction(
        {rossi, MarketsPlayCreateBidModel::opening(100), round, MarketsPlaySmartAuctionCreateResultRelay()}));
    settle();
    auto flow = navigation->presentedViewController();
    ASSERT_TRUE(std::dynamic_pointer_cast<ui::NavigationController>(flow)) << "the bid flow's own stack";
    std::weak_ptr<ui::ViewController> weakFlow = flow;
    flow.reset();

    // Triggered while the bid flow is still up. If the flow stayed, the presented controller would
    // still be its navigation controller and the cast below would give null.
    coordinator->trigger(MarketsPlaySmartAuctionRoute::createPopup({rossi, 15}));
    settle();
    auto popup = std::dynamic_pointer_cast<MarketsPlaySmartAuctionCreatePopupController>(navigation->presentedViewController());
    ASSERT_TRUE(popup) << "the flow is dismissed first, then the popup shows over the market";
    EXPECT_EQ(labelText(popup->titleLabel), "Asta creata con successo!");
    EXPECT_EQ(labelText(popup->nameLabel), "Rossi");
    EXPECT_EQ(labelText(popup->teamAbbreviationLabel), "INT");
    EXPECT_EQ(labelText(popup->creditsLabel), "15");
    EXPECT_EQ(popup->modalTransitionStyle, ui::ModalTransitionStyle::crossDissolve);
    // A precondition of the next check: with a sponsor in the list the picture would rightly be
    // visible.
    ASSERT_TRUE(sponsor->items.empty());
    EXPECT_TRUE(popup->sponsorImageView->isHidden()) << "no sponsor: no empty strip over the title";
    // The positions measured below exist only after a layout pass.
    popup->view()->layoutIfNeeded();
    // The walk climbs from the title until the next parent is the popup's own view, which leaves
    // the card. The title's origin is then converted to the card's coordinates, so the result does
    // not depend on where the card sits on the screen.
    const ui::View* card = popup->titleLabel.get();
    while (card->superview() && card->superview() != popup->view()) card = card->superview().get();
    const double titleTop = popup->titleLabel->convert(ui::Point{0, 0}, card).y;
    // Hiding the sponsor picture is not enough if it keeps its height. That would push the title
    // down, so its top has to fall from 16 up to, but not including, 40 points inside the card.
    EXPECT_GE(titleTop, 16) << "the card's own margin above the title";
    EXPECT_LT(titleTop, 40) << "the title opens the card";
}

TEST_F(MarketsSmartAuctionModuleTest, PoppingTheMarketReleasesCoordinatorContainerAndScreens) {
    enterLeague(std::nullopt);
    open(market());
    // Weak pointers watch the bar and the hub's model without prolonging their lives. A strong
    // pointer kept here would make the test fail by itself.
    std::weak_ptr<ui::ViewController> weakTabs = tabBar();
    auto hub = auctionHub();
    ASSERT_TRUE(hub);
    std::weak_ptr<MarketsPlaySmartAuctionHubViewModel> weakModel = hub->viewModel;
    // The test's own hold on the hub ends before the pop; otherwise the hub, and the model it
    // owns, would outlive the market.
    hub.reset();
    navigation->popToRootViewController(false);
    settle();
    EXPECT_TRUE(weakTabs.expired());
    EXPECT_TRUE(weakModel.expired()) << "the hub's model holds the coordinator, which holds the container";
}

TEST_F(MarketsSmartAuctionModuleTest, AClosedMarketShowsWhyAndIsNeverReloaded) {
    enterLeague(std::nullopt);
    // An end 60 seconds in the past makes the market closed from its first appearance.
    open(market(false, -60));
    settle();
    EXPECT_EQ(hubInfoTexts(), (std::vector<std::string>{"Il mercato è chiuso"}));
    // Leaving the hub and coming back asks nothing of a closed market.
    tabBar()->setSelectedIndex(4);
    settle();
    tabBar()->setSelectedIndex(0);
    settle();
    // The same trip to another tab and back sends a request in the running market's test further
    // down, so the empty list here is due to the closed state.
    EXPECT_TRUE(requestsTo(itemPath).empty());
}

TEST_F(MarketsSmartAuctionModuleTest, ARunningMarketListsTheLatestAuctionsWithTheAnnulledOnesReason) {
    enterLeague(std::nullopt);
    auto empty = market();
    open(empty);
    settle();
    EXPECT_EQ(hubInfoTexts(), (std::vector<std::string>{"Non ti sei aggiudicato nessuna asta"}));
    auto hub = auctionHub();
    ASSERT_TRUE(hub);
    // The header is asked of the last section, which is where the won auctions are. Its index is
    // computed, so sections added above it do not disturb the test.
    auto header = std::dynamic_pointer_cast<MarketsPlayHubGenericHeader>(hub->collectionView->supplementaryView(
        MarketsPlayHubGenericHeader::typeName, {hub->collectionView->numberOfSections() - 1, 0}));
    ASSERT_TRUE(header);
    EXPECT_EQ(labelText(header->label), "Ultime aste vinte");

    auto withOutcomes = market();
    // Three outcomes give two rows: player 99 is not stored and drops out, and the other two keep
    // their order.
    withOutcomes.auctions = {outcome(10, 30, false), outcome(99, 5, false), outcome(20, 12, true)};
    // The new item goes straight into the model's relay, so the hub redraws without a request to
    // the server.
    hub->viewModel->itemRelay.accept(withOutcomes);
    settle();
    std::vector<std::shared_ptr<MarketsPlaySmartAuctionHubPlayerCell>> rows;
    for (const auto& cell : hubCells())
        if (auto row = std::dynamic_pointer_cast<MarketsPlaySmartAuctionHubPlayerCell>(cell)) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u) << "an outcome whose player is not stored gets no row";
    EXPECT_EQ(labelText(rows[0]->playerNameLabel), "Rossi");
    EXPECT_EQ(labelText(rows[0]->playerValue), "30");
    EXPECT_FALSE(rows[0]->creditsContainer->isHidden());
    EXPECT_TRUE(rows[0]->adminContainer->isHidden());
    // The annulled auction cost 12, but its row shows "-" and hides the credits. The
    // administrator's reason takes their place.
    EXPECT_EQ(labelText(rows[1]->playerValue), "-");
    EXPECT_TRUE(rows[1]->creditsContainer->isHidden());
    EXPECT_FALSE(rows[1]->adminContainer->isHidden());
    EXPECT_EQ(labelText(rows[1]->notAssignedReasonLabel), "Annullata dall'admin");
}

TEST_F(MarketsSmartAuctionModuleTest, AnAdministratorOfAnotherDivisionSeesWhyAndNoAuctions) {
    // The league's two teams are in "B" and "A" while market() belongs to "A", which makes this
    // user, on the side of "B", an outsider to it.
    enterLeague(1, {"B", "A"});
    auto value = market();
    // Player 10 is stored, so this outcome would get a row in the user's own division. Its absence
    // below comes from the division and not from a missing player.
    value.auctions = {outcome(10, 30, false)};
    open(value);
    settle();
    EXPECT_EQ(hubInfoTexts(), (std::vector<std::string>{"Non puoi partecipare al mercato di un'altra divisione"}));
    for (const auto& cell : hubCells()) EXPECT_FALSE(std::dynamic_pointer_cast<MarketsPlaySmartAuctionHubPlayerCell>(cell));
}

TEST_F(MarketsSmartAuctionModuleTest, TheSecondAppearanceReloadsTheItemAndAFailureKeepsIt) {
    enterLeague(std::nullopt);
    // The failing answer is in place before the market opens, so an early reload would both be
    // recorded and meet the error.
    server.route(itemPath, Route(500, {}, "{}", "application/json"));
    open(market());
    settle();
    EXPECT_TRUE(requestsTo(itemPath).empty()) << "the first appearance uses the list's item";
    // Moving to another tab and back gives the hub its second appearance, the one that reloads.
    tabBar()->setSelectedIndex(1);
    settle();
    tabBar()->setSelectedIndex(0);
    ASSERT_TRUE(waitForRequests(itemPath, 1));
    // The wait above ends once the request has reached the server. Settling lets the failed answer
    // get back to the hub before its item and message are compared.
    settle();
    EXPECT_EQ(auctionHub()->viewModel->itemRelay.value().id, "m1");
    EXPECT_EQ(hubInfoTexts(), (std::vector<std::string>{"Non ti sei aggiudicato nessuna asta"}));
}

TEST_F(MarketsSmartAuctionModuleTest, TheClosedAuctionDetailListsOffersInServerOrderHighlightingTheWinners) {
    // Seven divisions make seven teams, so teams 5 and 7 of the offers exist and team 42 does not.
    enterLeague(std::nullopt, {"A", "A", "A", "A", "A", "A", "A"});
    // The expected text depends on the zone. On 1 March Rome is one hour ahead of UTC, so 09:05
    // UTC reads 10:05:00.
    fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
    MarketsPlaySmartAuctionClosedDetail detail;
    detail.auction.playerId = 10;
    detail.auction.teamId = 5;
    detail.auction.winningBid = 30;
    const auto at = fnd::Date::fromTimeIntervalSince1970(1709283900); // 1 March 2024 09:05 UTC
    // An offer holds the team, the amount, the time and whether it won. The amounts 30, 25, 30 are
    // deliberately out of order, so sorting by value would be noticed. The offer of team 42 must
    // disappear, leaving three rows from four.
    detail.bids = {{5, 30, at, true}, {5, 25, at, false}, {7, 30, at, false}, {42, 30, at, false}};
    // The same auction is seen by team 1, an onlooker, and by team 5, which won it. The
    // differences in colour, ink and icon below come from that alone.
    for (std::int64_t userTeam : {1, 5}) {
        logIn(userTeam);
        auto model = makeMarketsPlaySmartAuctionMovementsAuctionDetailViewModel(
            detail, std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
            std::make_shared<RealmMarketsPlayRepository>());
        const auto& sections = model->dataSource();
        ASSERT_EQ(sections.size(), 1u) << "no promised release";
        const auto& rows = sections[0].items;
        ASSERT_EQ(rows.size(), 3u) << "the offer of a team no longer in the league is left out";
        EXPECT_EQ(rows[0].bid->teamName, "Team 5");
        EXPECT_EQ(rows[1].bid->bidValue, "25");
        EXPECT_EQ(rows[2].bid->teamName, "Team 7");
        EXPECT_EQ(rows[0].bid->date, "01/03/2024 - 10:05:00");
        const bool own = userTeam == 5;
        EXPECT_EQ(rows[0].bid->bidContainerColor, assetColor(own ? "D" : "primaryContainer"));
        EXPECT_EQ(rows[0].bid->bidContentColor, assetColor(own ? "onPrimary" : "primary"));
        // The offer of 25 belongs to team 5 as well, but it did not win, so it keeps the plain
        // surface colour even when team 5 is the one looking.
        EXPECT_EQ(rows[1].bid->bidContainerColor, assetColor("surface2"));
        EXPECT_EQ(rows[0].bid->isUserTeamIconHidden, !own);
        ASSERT_TRUE(model->headerViewModel());
        EXPECT_EQ(model->headerViewModel()->winningTeamName, "Team 5");
        EXPECT_EQ(model->headerViewModel()->contentColor, assetColor(own ? "onPrimary" : "onPrimaryContainer"));

        // As a person sees it: the title over the offers and one row per offer.
        openStack();
        auto screen = std::make_shared<MarketsPlaySmartAuctionMovementsAuctionDetailController>(model);
        navigation->present(screen, false);
        settle();
        screen->tableView->layoutIfNeeded();
        // The header is asked of the screen directly, through the same method the table uses.
        auto title = std::dynamic_pointer_cast<MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader>(
            screen->viewForHeader(*screen->tableView, 0));
        ASSERT_TRUE(title);
        EXPECT_EQ(labelText(title->label), "Riepilogo offerte");
        auto cell = std::dynamic_pointer_cast<MarketsPlaySmartAuctionMovementsAuctionDetailBidCell>(
            screen->tableView->cellForRow({0, 0}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(labelText(cell->dateLabel), "01/03/2024 - 10:05:00");
        EXPECT_EQ(labelText(screen->tableHeaderView->playerNameLabel), "Rossi");
        // The user's green boxes take an ink that reads on them, not the white one.
        const auto headerInk = screen->tableHeaderView->winningBidCreditsLabel->textColor;
        const auto bidInk = cell->bidLabel->textColor;
        // The ink is worked out from the box's colour and the preferred ink. For team 5 that is
        // "D" with "onPrimary"; for team 1 it is "primaryContainer" with "onPrimaryContainer" in
        // the header and "primary" in the offer.
        EXPECT_EQ(headerInk,
                  readableInk(assetColor(own ? "D" : "primaryContainer"), assetColor(own ? "onPrimary" : "onPrimaryContainer")));
        EXPECT_EQ(bidInk, readableInk(assetColor(own ? "D" : "primaryContainer"), assetColor(own ? "onPrimary" : "primary")));
        // The comparisons above would also hold if readableInk simply handed back the preferred
        // ink. These two checks prove that on the user's own boxes it really picks another one.
        if (own) {
            EXPECT_NE(headerInk, assetColor("onPrimary"));
            EXPECT_NE(bidInk, assetColor("onPrimary"));
        }
        // The detail is dismissed before the next user's round opens a new stack.
        navigation->dismiss(false);
        settle();
    }
}

// On a tablet's full screen the detail is laid out to its width, not a
// phone's: the close button at the far edge, the photo and its badge in the
// middle, the boxes and the offers' figures reaching the other edge.
TEST_F(MarketsSmartAuctionModuleTest, TheClosedAuctionDetailSpansATabletsWidth) {
    // Five teams are needed so that team 5, the winner, is in the league.
    enterLeague(std::nullopt, {"A", "A", "A", "A", "A"});
    MarketsPlaySmartAuctionClosedDetail detail;
    detail.auction.playerId = 10;
    detail.auction.teamId = 5;
    detail.auction.winningBid = 30;
    detail.bids = {{5, 30, fnd::Date::fromTimeIntervalSince1970(1709283900), true}};
    useTablet();
    // The window belongs to the fixture, so its frame is remembered here and put back at the end
    // of the test.
    const auto phone = window->frame();
    window->setFrame({0, 0, 820, 1180});
    auto model = makeMarketsPlaySmartAuctionMovementsAuctionDetailViewModel(
        detail, std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
        std::make_shared<RealmMarketsPlayRepository>());
    openStack();
    auto screen = std::make_shared<MarketsPlaySmartAuctionMovementsAuctionDetailController>(model);
    navigation->present(screen, false);
    settle();
    // The whole window is laid out again, so the positions read below belong to the 820-point
    // width.
    window->layoutIfNeeded();
    const double width = screen->view()->bounds().width();
    // The expected positions below are computed from this width, so the test stops here if the
    // screen does not fill the window.
    ASSERT_EQ(width, 820);
    // The views compared below have different parents, so their frames cannot be compared
    // directly. This puts them all in window coordinates, using the bounds for the size.
    auto inWindow = [](const ui::View& view) {
        const auto origin = view.convertToWindow({0, 0});
        return ui::Rect(origin.x, origin.y, view.bounds().width(), view.bounds().height());
    };
    // With a width of 820 the right edge falls at 804. A layout fixed to a phone's width would end
    // far short of it.
    EXPECT_NEAR(inWindow(*screen->closeButton).maxX(), width - 16, 1e-6);
    const auto& header = *screen->tableHeaderView;
    EXPECT_NEAR(inWindow(*header.playerImageView).midX(), width / 2, 1e-6);
    // The header keeps this badge weakly, so it is locked and checked before it is measured.
    auto badge = header.firstRoleContainer.lock();
    ASSERT_TRUE(badge);
    EXPECT_NEAR(inWindow(*badge).midX(), width / 2, 1e-6);
    EXPECT_NEAR(inWindow(*header.winningBidContainer).maxX(), width - 16, 1e-6);
    // The box ends at 804 and the icon at 790, so the figure sits 14 points inside the box's right
    // edge instead of staying near its left.
    EXPECT_NEAR(inWindow(*header.winningBidCreditsIcon).maxX(), width - 30, 1e-6) << "the figure keeps the box's end";
    auto offer =
        std::dynamic_pointer_cast<MarketsPlaySmartAuctionMovementsAuctionDetailBidCell>(screen->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(offer);
    // The cell lays out its own content, so it gets a pass of its own before its box is measured.
    offer->layoutIfNeeded();
    EXPECT_NEAR(inWindow(*offer->bidContainer).maxX(), width - 16, 1e-6);
    navigation->dismiss(false);
    settle();
    window->setFrame(phone);
}

TEST_F(MarketsSmartAuctionModuleTest, ThePopupLogsTheSponsorTagWithUnderscores) {
    enterLeague(std::nullopt);
    SectionSponsorItem item(RemoteImage{fnd::URL::fromString(server.url("/sponsor.png")), std::nullopt});
    // The spaces matter: "Sponsor Aste Gold" has to be logged as "Sponsor_Aste_Gold".
    item.analyticsTag = "Sponsor Aste Gold";
    sponsor->items = {item};
    MarketsPlayGenericFreeAgent rossi;
    rossi.playerName = "Rossi";
    // The popup is built directly from its model, without the coordinator, so the sponsor's
    // behaviour is tested apart from the bid flow.
    auto model = std::make_shared<MarketsPlaySmartAuctionCreatePopupViewModel>(rossi, std::nullopt, 10, false, sponsor);
    openStack();
    auto popup = std::make_shared<MarketsPlaySmartAuctionCreatePopupController>(model);
    navigation->present(popup, false);
    settle();
    EXPECT_FALSE(popup->sponsorImageView->isHidden()) << "the sponsor's picture tops the card";
    // Other events may be logged too, so the names are collected and searched instead of expecting
    // a single one.
    std::vector<std::string> names;
    for (const auto& event : analytics->events()) names.push_back(event.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "Sponsor_Aste_Gold"), names.end());
    // The popup asks for its sponsor exactly once. The check is fatal because the next line reads
    // the first entry.
    ASSERT_EQ(sponsor->asked.size(), 1u);
    EXPECT_EQ(sponsor->asked[0].second, SectionSponsor::SubSection::extra);
}

TEST_F(MarketsSmartAuctionModuleTest, MovementPagesShowReleasedValuesWithAPlusAndWinningBidsPlain) {
    enterLeague(std::nullopt);
    // Both lists answer with the same record, so the difference between "5" and "+5" below can
    // only come from the page that shows it.
    const std::string record = R"({"auct":[{"id":"a1","pid":10,"tid":1,"cost":5,"eDate":"20240301090500"}]})";
    answerList("closed", 200, record);
    answerList("freeagency", 200, record);
    open(market());
    auto closed = movementsPage(0);
    // A missing page stops the expression before the wait, which would otherwise use a null
    // pointer.
    ASSERT_TRUE(closed && waitForMovementRows(closed, 1));
    EXPECT_EQ(movementRow(closed, 0)->winningBidLabel->text().value_or(""), "5");
    EXPECT_EQ(movementRow(closed, 0)->winningTeamNameLabel->text().value_or(""), "Team 1");
    EXPECT_TRUE(movementRow(closed, 0)->deleteButton->isHidden()) << "not an administrator";
    auto released = movementsPage(1);
    ASSERT_TRUE(released && waitForMovementRows(released, 1));
    EXPECT_EQ(movementRow(released, 0)->winningBidLabel->text().value_or(""), "+5");
}

TEST_F(MarketsSmartAuctionModuleTest, AnAdministratorsCancelAsksFirstAndAFalseAnswerKeepsTheRows) {
    // Passing 1 makes the user the administrator, while the tests that pass nullopt find the
    // delete button hidden. The second record is marked as deleted, so the first row alone can
    // still be cancelled.
    enterLeague(1);
    answerList("closed", 200,
               R"({"auct":[{"id":"a1","pid":10,"tid":1,"cost":5},{"id":"a2","pid":20,"tid":1,"cost":3,"del":true}]})");
    const std::string cancelPath = "/ms/market/v1/smartauction/action/cancel/A/m1/a1";
    // The status is 200 and the refusal is in the body. Code that looked at the status alone would
    // report success here.
    server.route(cancelPath, Route(200, {}, "false", "application/json"));
    open(market());
    auto closed = movementsPage(0);
    ASSERT_TRUE(closed && waitForMovementRows(closed, 2));
    EXPECT_TRUE(movementRow(closed, 1)->deleteButton->isHidden()) << "already cancelled";
    // Counted before the cancel, so that the equal count at the end proves the list was not asked
    // again.
    const auto pages = requestsTo("/ms/market/v1/smartauction/purchases/closed/A/m1").size();

    // Cancelling the confirmation sends nothing.
    ASSERT_TRUE(movementRow(closed, 0)->deleteButton->tap());
    settle();
    auto popup = std::dynamic_pointer_cast<GenericStyleablePopupController>(navigation->presentedViewController());
    ASSERT_TRUE(popup);
    EXPECT_EQ(labelText(popup->titleLabel), "Sei sicuro di voler eliminare questa asta?");
    // The right button backs out and the left one confirms. The empty request list after this tap
    // shows that opening the popup sends nothing by itself.
    popup->rightButtonTapped();
    settle();
    EXPECT_TRUE(requestsTo(cancelPath).empty());

    ASSERT_TRUE(movementRow(closed, 0)->deleteButton->tap());
    settle();
    popup = std::dynamic_pointer_cast<GenericStyleablePopupController>(navigation->presentedViewController());
    ASSERT_TRUE(popup);
    popup->leftButtonTapped();
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return !toastText().empty();
    }));
    EXPECT_EQ(toastText(), localizedString("general.error")) << "false: the server kept the auction, said plainly";
    // Two levels of optional: the outer one tells whether the stream delivered a value at all, the
    // inner one whether that value holds a toast. Both are checked before the type is read.
    std::optional<MarketsPlayMovementsToast> shown;
    // The subscription is disposed of at once, so it sees a value only if the stream hands over
    // its current one on subscribing.
    closed->viewModel->toastMessage().take(1).subscribe([&](const MarketsPlayMovementsToast& toast) { shown = toast; }).dispose();
    ASSERT_TRUE(shown && *shown);
    EXPECT_EQ((*shown)->first, ToastView::ToastType::marketsError);
    // One request in all, from the second popup: the one that was backed out of has added nothing.
    const auto cancels = requestsTo(cancelPath);
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0].method, "DELETE");
    EXPECT_EQ(requestsTo("/ms/market/v1/smartauction/purchases/closed/A/m1").size(), pages) << "no reload";
    auto table = closed->tableView.lock();
    ASSERT_TRUE(table);
    // The refused auction stays in the list next to the one that was already cancelled.
    EXPECT_EQ(table->numberOfRows(0), 2);
}

TEST_F(MarketsSmartAuctionModuleTest, AConfirmationWhileACancelRunsIsIgnoredAndTheFirstAnswerShows) {
    enterLeague(1);
    answerList("closed", 200, R"({"auct":[{"id":"a1","pid":10,"tid":1,"cost":5}]})");
    const std::string cancelPath = "/ms/market/v1/smartauction/action/cancel/A/m1/a1";
    Route slow(200, {}, "true", "application/json");
    // Half a second keeps the first cancel unanswered while the second popup is opened and
    // confirmed. Without the delay the second confirmation could come after the answer and prove
    // nothing.
    slow.delaySeconds = 0.5;
    server.route(cancelPath, slow);
    open(market());
    auto closed = movementsPage(0);
    ASSERT_TRUE(closed && waitForMovementRows(closed, 1));
    const auto pages = requestsTo("/ms/market/v1/smartauction/purchases/closed/A/m1").size();

    // Both rounds tap the same row. The popup has to open the second time too: what is ignored is
    // the confirmation, not the tap.
    for (int confirmation = 0; confirmation < 2; ++confirmation) {
        ASSERT_TRUE(movementRow(closed, 0)->deleteButton->tap());
        settle();
        auto popup = std::dynamic_pointer_cast<GenericStyleablePopupController>(navigation->presentedViewController());
        ASSERT_TRUE(popup) << "confirmation " << confirmation;
        popup->leftButtonTapped();
        settle();
    }
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return toastText() == "Operazione riuscita";
    })) << "the first request's answer is shown";
    EXPECT_EQ(requestsTo(cancelPath).size(), 1u);
    // The reload starts after the answer, so it is waited for. The count has to be exactly one
    // above the number taken before the cancel.
    EXPECT_TRUE(pumpUntil([&] {
        settle(0.1);
        return requestsTo("/ms/market/v1/smartauction/purchases/closed/A/m1").size() == pages + 1;
    })) << "one reload after the cancel";
}

TEST_F(MarketsSmartAuctionModuleTest, AFailedFirstPageShowsTheGenericErrorWithoutACode) {
    enterLeague(std::nullopt);
    // The body is plain text, not JSON, so there is no error code to read from it. The message
    // then ends with "-" where a code would stand.
    answerList("closed", 500, "gateway down");
    open(market());
    auto closed = movementsPage(0);
    ASSERT_TRUE(closed);
    // The page may hold its empty view before there is anything to say, so the wait ends only when
    // the view is both visible and has a text.
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        auto empty = closed->emptyView.lock();
        return empty && !empty->isHidden() && !empty->label->text().value_or("").empty();
    }));
    EXPECT_EQ(closed->emptyView.lock()->label->text().value_or(""), "Errore generico -");
}

TEST_F(MarketsSmartAuctionModuleTest, APausedMarketsFreeAgentsTabAsksNothingAndSaysWhy) {
    enterLeague(std::nullopt);
    // The text is added before the market opens, so it is there when the tab builds its empty
    // view.
    fnd::LocalizationTable::main().addTexts({{"markets_play.empty.paused_generic", "Mercato in pausa"}});
    open(market(true));
    tabBar()->setSelectedIndex(1);
    settle();
    auto list = std::dynamic_pointer_cast<MarketsPlaySmartAuctionPurchaseController>(tabBar()->selectedViewController());
    ASSERT_TRUE(list);
    // A second more than usual, so that a late request would have been recorded before the list of
    // requests is expected to be empty.
    settle(1);
    EXPECT_TRUE(requestsTo("/ms/market/v1/smartauction/action/freeagency/A/m1").empty());
    EXPECT_TRUE(list->filterView->isHidden());
    EXPECT_FALSE(list->emptyView->isHidden());
    EXPECT_EQ(list->emptyView->label->text().value_or(""), "Mercato in pausa");
    EXPECT_EQ(list->screenName(), "mkt_auc_freeagency");
}

TEST_F(MarketsSmartAuctionModuleTest, TheFreeAgentsEmptyViewFollowsTheMarketsState) {
    using S = MarketsPlaySmartAuctionState;
    fnd::LocalizationTable::main().addTexts(
        {{"markets_play.empty.closed_generic", "Mercato chiuso"}, {"markets.search.no_results", "Nessun risultato"}});
    struct Case {
        S state;
        bool otherDivision, empty;
        const char* text;
        const char* image;
        bool hidden;
    };
    // The cases fix which condition counts first. A market without rounds shows its message
    // although the list is not empty. On a closed market the other division's message comes before
    // the closed one. While the market runs the division makes no difference: an empty list shows
    // the search message and a filled one hides the view.
    const Case cases[] = {
        {S::noRemainingRounds, false, false, "Nessuna tornata in programma", "markets_placeholder_cart", false},
        {S::closed, true, false, "Non puoi partecipare al mercato di un'altra divisione", "markets_placeholder_cart", false},
        {S::closed, false, true, "Mercato chiuso", "markets_placeholder_cart", false},
        {S::running, false, true, "Nessun risultato", "markets_placeholder_search", false},
        {S::running, true, false, "", "", true},
    };
    for (const auto& c : cases) {
        const auto model = marketsPlaySmartAuctionPurchaseEmptyViewModel(c.state, c.otherDivision, c.empty);
        EXPECT_EQ(model.text, c.text);
        EXPECT_EQ(model.imageName, c.image);
        EXPECT_EQ(model.isHidden, c.hidden);
    }
}

TEST_F(MarketsSmartAuctionModuleTest, FreeAgentsOfOpenRoundsOnlyTwoQuickTapsOpenOneBidScreenAndACreatedAuctionReloadsOnce) {
    using R = MarketsPlayerRole;
    enterLeague(std::nullopt);
    // A third player in role "A", whose round has already ended, is stored for this test alone, so
    // that his absence from the list comes from the round and not from a missing record.
    storePlayer(30, "Verdi", "A", 15);
    const char* freeAgentsPath = "/ms/market/v1/smartauction/action/freeagency/A/m1";
    answer(freeAgentsPath, "[10, 20, 30]");
    answer("/ms/market/v1/smartauction/action/roster/A/m1", R"({"plyrs":[],"budg":90})");
    // Each round answers late, so the second tap comes while the first is asked.
    for (const char* role : {"1", "2"}) {
        // The pieces join into {"id":"r1","eDate":"209912312359"} for role 1 and the same with
        // "r2" for role 2. The far end date keeps the round open whenever the test runs.
        Route round(200, {}, R"({"id":"r)" + std::string(role) + R"(","eDate":"209912312359"})", "application/json");
        round.delaySeconds = 0.3;
        server.route(std::string("/ms/market/v1/smartauction/action/round/A/m1/") + role + "/", round);
    }
    auto value = market();
    const auto now = fnd::Date::now();
    // The round of goalkeepers and defenders ends tomorrow and the strikers' ended yesterday. Of
    // the ids 10, 20 and 30 sent by the server, the list therefore keeps 10 and 20.
    value.rounds = {{now + 86400, {R::Portiere, R::Difensore}}, {now - 86400, {R::Attaccante}}};
    value.remainingCredits = 90;
    open(value);
    tabBar()->setSelectedIndex(1);
    settle();
    auto list = std::dynamic_pointer_cast<MarketsPlaySmartAuctionPurchaseController>(tabBar()->selectedViewController());
    ASSERT_TRUE(list);
    auto table = list->tableView;
    // A set, because the test does not depend on the order of the rows. The section count is
    // checked again before each row count, as the table may be asked before it has loaded.
    auto names = [&] {
        std::set<std::string> out;
        table->layoutIfNeeded();
        for (int row = 0; table->numberOfSections() > 0 && row < table->numberOfRows(0); ++row)
            if (auto cell = std::dynamic_pointer_cast<MarketsPlayGenericPurchaseCell>(table->cellForRow({0, row})))
                out.insert(labelText(cell->nameLabel));
        return out;
    };
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return names().size() == 2;
    })) << "loaded while on screen";
    EXPECT_EQ(names(), (std::set<std::string>{"Rossi", "Bianchi"})) << "the ended round's striker is not offered";

    auto nameAt = [&](int row) {
        auto cell = std::dynamic_pointer_cast<MarketsPlayGenericPurchaseCell>(table->cellForRow({0, row}));
        return cell ? labelText(cell->nameLabel) : std::string();
    };
    // Read before the taps, because the order of the rows is not assumed: whoever is in row 1 is
    // the player the bid screen has to show.
    const auto second = nameAt(1);
    // Nothing settles between the two taps, so both land before the first round's answer, which
    // takes 0.3 seconds.
    ASSERT_TRUE(table->tapRow({0, 0}));
    ASSERT_TRUE(table->tapRow({0, 1}));
    // Gives the screen only when the presented flow holds exactly one. A second bid screen pushed
    // into the same flow would therefore give null as well and fail the comparison below.
    auto flowScreen = [&]() -> std::shared_ptr<MarketsPlayCreateBidController> {
        auto flow = std::dynamic_pointer_cast<ui::NavigationController>(navigation->presentedViewController());
        if (!flow || flow->viewControllers().size() != 1) return nullptr;
        return std::dynamic_pointer_cast<MarketsPlayCreateBidController>(flow->viewControllers().front());
    };
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.05);
        return flowScreen() != nullptr;
    }));
    auto screen = flowScreen();
    EXPECT_EQ(screen->viewModel->headerViewModel.playerName, second) << "the newest tap wins";
    // The condition is never true, so this waits the full 0.6 seconds, twice the delay of a round.
    // An answer to the first tap has time to arrive and would show itself by opening a screen of
    // its own.
    pumpUntil([] { return false; }, 0.6);
    settle();
    EXPECT_EQ(flowScreen(), screen) << "one bid screen for the two taps";

    // A created auction: the popup over the market and one reload of the list.
    answer("/ms/market/v1/smartauction/action/open/A/m1/", R"({"id":"a9","tid":1,"pid":10,"cost":15})");
    // Counted before the bid is sent, since the reload may start as soon as the auction is
    // created.
    const auto loads = requestsTo(freeAgentsPath).size();
    UIDriver(window).tap("MarketsPlayCreateBidController.button");
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.05);
        return std::dynamic_pointer_cast<MarketsPlaySmartAuctionCreatePopupController>(navigation->presentedViewController()) !=
               nullptr;
    }));
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(freeAgentsPath).size() > loads; }));
    // The wait above ends with the first reload. These further 0.8 seconds give a second one the
    // time to appear, without which "exactly one" would prove little.
    pumpUntil([] { return false; }, 0.8);
    settle();
    EXPECT_EQ(requestsTo(freeAgentsPath).size(), loads + 1) << "exactly one reload";
}

TEST_F(MarketsSmartAuctionModuleTest, AHubRosterThatFailsOpensNothingAndTheNextTapRetries) {
    enterLeague(std::nullopt);
    const char* rosterPath = "/ms/market/v1/smartauction/action/roster/A/m1";
    server.route(rosterPath, Route(500, {}, "", "application/json"));
    open(market());
    auto hub = auctionHub();
    ASSERT_TRUE(hub);
    // The screen on top before the action, kept so that both halves of the test can tell whether
    // something was pushed over it.
    const auto tabs = navigation->topViewController();
    // The action is fed straight into the hub model's relay, without looking for the cell that
    // sends it.
    hub->viewModel->actionRelay.accept(MarketsPlayHubAction::openRoster);
    ASSERT_TRUE(waitForRequests(rosterPath, 1));
    settle();
    EXPECT_EQ(navigation->topViewController(), tabs) << "a failed roster opens nothing";
    EXPECT_FALSE(navigation->presentedViewController());

    // The server now answers the same address properly while the hub stays open, so the retry runs
    // on the very model that has just seen the failure.
    answer(rosterPath, R"({"plyrs":[],"budg":90})");
    hub->viewModel->actionRelay.accept(MarketsPlayHubAction::openRoster);
    // The count is cumulative: the second request shows that the failure left nothing behind that
    // blocks a new one.
    ASSERT_TRUE(waitForRequests(rosterPath, 2));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.05);
        return navigation->topViewController() != tabs;
    })) << "the second tap asks again and opens the roster";
}

TEST_F(MarketsSmartAuctionModuleTest, ATeamDetailOfTwoPagesShowsPageOneThenPageTwoAtTheBottom) {
    enterLeague(std::nullopt);
    auto coordinator = coordinate(market());
    // Builds one closed auction of team 1. Player and cost are what tell the rows apart later,
    // since a row is read as a name followed by its value.
    auto record = [](const char* id, std::int64_t player, std::int64_t cost) {
        MarketsPlaySmartAuctionClosedDTO value;
        value.id = id;
        value.pid = player;
        value.tid = 1;
        value.cost = cost;
        value.eDate = "20240301090500";
        return value;
    };
    auto firstPage = std::make_shared<MarketsPlaySmartAuctionMovementsResponse>();
    firstPage->auct = std::vector<MarketsPlaySmartAuctionClosedDTO>{record("a1", 10, 30), record("a2", 20, 12)};
    // The cursor of the next page. The detail has to send it back as "lastId=c2", the address
    // answered just below.
    firstPage->lstid = "c2";
    const std::string teamPath = "/ms/market/v1/smartauction/purchases/closed/team/A/m1/1";
    // The loopback server has an answer for page two alone. Page one reaches the detail through
    // the route, as the movements list would pass on what it already holds.
    answer(teamPath + "?lastId=c2", R"({"auct":[{"id":"a3","pid":10,"tid":1,"cost":5,"eDate":"20240301090500","del":true}]})");
    coordinator->trigger(MarketsPlaySmartAuctionRoute::teamDetail(
        std::make_shared<const MarketsPlayMovementsResponse>(marketsPlayBidMovementsResponse(*firstPage)),
        *DefaultMarketsLeagueRepository().team(1), MarketsPlayMovementsListType::movements));
    settle();
    auto detail = std::dynamic_pointer_cast<MarketsPlayMovementDetailController>(navigation->topViewController());
    ASSERT_TRUE(detail) << "pushed on a phone";
    auto table = detail->tableView;
    auto bids = [&] {
        std::vector<std::string> out;
        table->layoutIfNeeded();
        for (int row = 0; table->numberOfSections() > 0 && row < table->numberOfRows(0); ++row)
            if (auto cell = std::dynamic_pointer_cast<MarketsPlayMovementDetailPlayerCell>(table->cellForRow({0, row})))
                out.push_back(labelText(cell->playerNameLabel) + " " + labelText(cell->winningBidLabel));
        return out;
    };
    EXPECT_EQ(bids(), (std::vector<std::string>{"Rossi 30", "Bianchi 12"})) << "page one, as the list loaded it";
    EXPECT_TRUE(requestsTo(teamPath).empty()) << "the first page is not asked again";

    table->drag({0, 1}); // a person's drag to the bottom of the short table
    table->drag({0, 0});
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.1);
        return bids().size() == 3;
    }));
    // The third row is the cancelled auction: it shows the administrator's reason where the first
    // two show their cost, so its 5 credits do not appear.
    EXPECT_EQ(bids(), (std::vector<std::string>{"Rossi 30", "Bianchi 12", "Rossi Annullata dall'admin"}))
        << "page two after page one";
    const auto asked = requestsTo(teamPath);
    ASSERT_EQ(asked.size(), 1u);
    // One request, carrying the first page's cursor. It proves that the drag loaded the next page
    // and did not start again from the beginning.
    EXPECT_EQ(asked[0].query, "lastId=c2");

    // The cancelled auction still opens its closed detail.
    const std::string closedPath = "/ms/market/v1/smartauction/action/closed/detail/A/m1/a3";
    // An answer without offers is enough, as the test checks only that the detail opens and that
    // it was asked for once.
    answer(closedPath, R"({"auct":{"id":"a3","pid":10,"tid":1,"cost":5,"del":true},"bids":[]})");
    ASSERT_TRUE(table->tapRow({0, 2}));
    ASSERT_TRUE(pumpUntil([&] {
        settle(0.05);
        return std::dynamic_pointer_cast<MarketsPlaySmartAuctionMovementsAuctionDetailController>(
                   navigation->presentedViewController()) != nullptr;
    }));
    EXPECT_EQ(requestsTo(closedPath).size(), 1u);
    // The market is left here, while the coordinator and the detail are still held by the test, so
    // the presented screen and the pushed one come down before their owners go.
    leave();
}

} // namespace
} // namespace drovo::test
