// The sent and received lists headless over a loopback server: loading only
// while running in the user's division, the empty states, paging by the
// cursor, a pull restarting the paging without the overlay, and a card
// opening its detail; the container's two tabs.
#include <gtest/gtest.h>

#include <algorithm>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesLists.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/TableView.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Runs the sent and received proposal lists against canned server pages, first through the view
// model alone and then inside their screens. The fixture feeds the market through a relay, so a
// test can change its state while the list lives, and mirrors the model's outputs into plain
// fields. A test stores the league and sets the reply before it asks for a load, then pumps until
// the mirrored state shows the result. The last two tests put controllers in a window, where
// showing the screen starts the loading.
class MarketsTradesLists : public MarketsTradesTest {
protected:
    // The flag picks the service and also tells the model its side, so the two agree. A second
    // call in one test replaces relay and repository, and both lists then write into the same
    // mirrored fields.
    std::shared_ptr<MarketsPlayTradesProposalsListViewModel> makeList(const MarketsPlayTradesItem& item, bool isSent = true) {
        // Set before the model is built, since the model takes its market from this relay; a later
        // accept() on it reaches the list.
        relay = rx::BehaviorRelay<MarketsPlayTradesItem>(item);
        std::shared_ptr<MarketsPlayTradesProposalsListService> service;
        if (isSent) service = std::make_shared<MarketsPlayTradesSentProposalsService>(item.id, item.division, std::nullopt);
        else service = std::make_shared<MarketsPlayTradesReceivedProposalsService>(item.id, item.division, std::nullopt);
        repository = std::make_shared<DefaultMarketsPlayTradesProposalsListRepository>(service);
        auto model = std::make_shared<MarketsPlayTradesProposalsListViewModel>(
            relay.asObservable(), repository, router(),
            std::make_shared<MarketsPlayTradesProposalsListUseCases>(std::make_shared<DefaultMarketsLeagueRepository>(),
                                                                     std::make_shared<RealmMarketsPlayRepository>(),
                                                                     std::make_shared<DefaultMarketsUserRepository>()),
            isSent);
        // The outputs are subscribed before the model is returned, so nothing a test triggers is
        // missed. Cards and the empty state keep the latest value, overlays the whole sequence.
        subscriptions.insert(model->dataSource().subscribe([this](const MarketsPlayTradesProposalsListViewModel::Cards& c) {
            cards = c;
            ++pages;
        }));
        subscriptions.insert(model->emptyViewModel().subscribe([this](const MarketsPlayEmptyViewModel& e) { empty = e; }));
        subscriptions.insert(model->showActivityIndicator().subscribe([this](bool shown) { overlays.push_back(shown); }));
        subscriptions.insert(model->isRefreshControlEnabled().subscribe([this](bool enabled) { pullEnabled = enabled; }));
        return model;
    }
    // Matches on the path without the query, so first and later pages count together.
    std::size_t sent(const std::string& path = "v1/trades/sent/A/m1") const { return requestsTo(path).size(); }

    rx::BehaviorRelay<MarketsPlayTradesItem> relay{MarketsPlayTradesItem()};
    std::shared_ptr<DefaultMarketsPlayTradesProposalsListRepository> repository;
    MarketsPlayTradesProposalsListViewModel::Cards cards;
    int pages = 0;
    std::optional<MarketsPlayEmptyViewModel> empty;
    std::vector<bool> overlays;
    // Unset until the model speaks, which keeps a published false apart from no value at all; the
    // empty state uses an optional for the same reason.
    std::optional<bool> pullEnabled;
    rx::DisposeBag subscriptions;
};

} // namespace

TEST_F(MarketsTradesLists, AnEmptyIncomingListSaysSo) {
    storeLeague();
    answer("v1/trades/received/A/m1", 200, R"({"oprs":[]})");
    auto list = makeList(runningItem(), false);
    EXPECT_EQ(list->analyticsIdentifier, std::optional<std::string>("mkt_tra_received_proposal"));
    list->refreshData.accept(rx::Void{});
    // Waits for an overlay that was shown and then hidden; the check for an empty list stops
    // back() from reading a value that isn't there.
    pumpUntil([&] { return !overlays.empty() && !overlays.back(); });
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, "Nessuna proposta da visualizzare");
    EXPECT_EQ(empty->imageName, "markets_placeholder_cart");
    EXPECT_FALSE(empty->isHidden);
    EXPECT_EQ(overlays, (std::vector<bool>{true, false}));
}

TEST_F(MarketsTradesLists, APausedMarketLoadsNothingAndOffersNoPull) {
    storeLeague();
    auto list = makeList(runningItem("m1", "A", true));
    // Both ways to load are tried, the plain refresh and the pull, and neither may send a request
    // or even touch the overlay.
    list->refreshData.accept(rx::Void{});
    list->refreshFromRefreshControl.accept(rx::Void{});
    // No event marks a request that was not sent, so the test settles instead of waiting for a
    // condition.
    settle();
    EXPECT_EQ(sent(), 0u);
    EXPECT_EQ(pullEnabled, std::optional<bool>(false));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, "Mercato in pausa");
    EXPECT_TRUE(overlays.empty());
}

TEST_F(MarketsTradesLists, AnotherDivisionsAdministratorSendsNothing) {
    storeLeague(50, 0);
    auto list = makeList(runningItem());
    list->refreshData.accept(rx::Void{});
    settle();
    EXPECT_EQ(sent(), 0u);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, "Nessuna proposta da visualizzare") << "running: no proposals";
    // The same list now sees the market pause. The division message appears in the pause, while a
    // running market shows the plain no-proposals text, and it takes the place of the usual paused
    // text. It must be there as soon as accept() returns.
    relay.accept(runningItem("m1", "A", true));
    EXPECT_EQ(empty->text, "Non puoi partecipare al mercato di un'altra divisione");
}

TEST_F(MarketsTradesLists, PagesFollowTheCursorAndAPullRestartsWithoutTheOverlay) {
    storeLeague();
    // Two proposals arrive but one card results: b names team 99 as receiver and is left out,
    // while a names 40 and stays. The cursor c1 must come back in the next request.
    answer("v1/trades/sent/A/m1", 200,
           R"({"oprs":[{"id":"a","senId":7,"recId":40},{"id":"b","senId":7,"recId":99}],"lstid":"c1"})");
    auto list = makeList(runningItem());
    list->refreshData.accept(rx::Void{});
    pumpUntil([&] { return cards.size() == 1; });
    EXPECT_EQ(cards[0].proposal.id, "a");
    EXPECT_EQ(cards[0].proposalViewModel.dateText, "In attesa di risposta") << "the sent list is the sender's side";

    // The reply is swapped before the next page is asked for. It names no cursor, which makes it
    // the last page; its card joins the first one, giving two.
    answer("v1/trades/sent/A/m1", 200, R"({"oprs":[{"id":"c","senId":7,"recId":40}]})");
    list->loadNext.accept(rx::Void{});
    // Sent while the page is still loading, so it must add nothing: one first load and one next
    // page make 2 requests.
    list->loadNext.accept(rx::Void{});
    pumpUntil([&] { return cards.size() == 2; });
    settle();
    EXPECT_EQ(sent(), 2u) << "a second bottom event while the page loads asks nothing";
    list->loadNext.accept(rx::Void{});
    settle();
    EXPECT_EQ(sent(), 2u) << "the last page named no cursor";

    answer("v1/trades/sent/A/m1", 200, R"({"oprs":[{"id":"d","senId":7,"recId":40}],"lstid":"c2"})");
    // The earlier loads left their own overlay values here; clearing them lets the count below
    // speak for the pull alone.
    overlays.clear();
    list->refreshFromRefreshControl.accept(rx::Void{});
    // The size falls from 2 to 1 and the card is d, so the pull replaced the list instead of
    // adding to it.
    pumpUntil([&] { return cards.size() == 1 && cards[0].proposal.id == "d"; });
    EXPECT_EQ(std::count(overlays.begin(), overlays.end(), true), 0) << "a pull shows only its own spinner";
    const auto requests = requestsTo("v1/trades/sent/A/m1");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].query, "lastId=c1");
    // The pull asks without c1, starting from the first page again rather than carrying on from an
    // old cursor.
    EXPECT_EQ(requests[2].query, "lastId=");
    // True again although the paging had ended, because the page loaded by the pull named c2.
    EXPECT_TRUE(repository->hasNextPage());
}

TEST_F(MarketsTradesLists, AFailedReloadShowsTheErrorAndKeepsTheCards) {
    storeLeague();
    answer("v1/trades/sent/A/m1", 200, R"({"oprs":[{"id":"a","senId":7,"recId":40}]})");
    auto list = makeList(runningItem());
    list->refreshData.accept(rx::Void{});
    pumpUntil([&] { return cards.size() == 1; });
    answer("v1/trades/sent/A/m1", 500, R"({"code":"9","message":"no"})");
    list->refreshData.accept(rx::Void{});
    // Waits for the error picture and not just for an empty state, as the first load may already
    // have published one.
    pumpUntil([&] { return empty && empty->imageName == "markets_placeholder_error"; });
    // The failed reload must leave the card of the first load in place, with the error state
    // visible beside it.
    EXPECT_EQ(cards.size(), 1u);
    EXPECT_FALSE(empty->isHidden);
}

TEST_F(MarketsTradesLists, ATappedCardOpensThatProposal) {
    storeLeague();
    answer("v1/trades/received/A/m1", 200, R"({"oprs":[{"id":"a","senId":40,"recId":7},{"id":"b","senId":40,"recId":7}]})");
    // No refresh is sent by hand in this test: the controller has to ask for the page itself once
    // the window shows it.
    auto list = makeList(runningItem(), false);
    auto controller = std::make_shared<MarketsPlayTradesProposalsListController>(list, std::make_shared<ui::RefreshControl>());
    navigation = std::make_shared<MainNavigationController>(controller);
    window->setRootViewController(navigation);
    settle();
    pumpUntil([&] { return cards.size() == 2; });
    settle();
    EXPECT_EQ(controller->tableView->ui::ScrollView::refreshControl(), controller->refreshControl);
    // Row 1 is the second card, so the route must carry b; tapping the first row would not show a
    // mix-up of indexes. A missing cell or one of another type gives null, caught by the check
    // below.
    auto row = std::dynamic_pointer_cast<MarketsPlayTradesProposalTableCell>(
        controller->tableView->cellForRow(ui::IndexPath::forRow(1, 0)));
    ASSERT_TRUE(row);
    // The receiver is asked to reply, where the sent list tells the sender to wait.
    EXPECT_EQ(row->proposalView->dateLabel->text().value_or(""), "Rispondi all'offerta");
    window->layoutIfNeeded(); // the screen as shown
    const auto middle = row->bounds();
    // The row's middle is in its own coordinates while the tap is given in the window's, hence the
    // conversion, which needs the layout done above.
    ASSERT_TRUE(driver().tapAt(row->convert({middle.midX(), middle.midY()}, window.get())));
    ASSERT_EQ(recorder->routes.size(), 1u);
    EXPECT_EQ(recorder->routes[0].kind, MarketsPlayTradesRoute::Kind::proposalDetail);
    EXPECT_EQ(recorder->routes[0].proposal->id, "b");
}

TEST_F(MarketsTradesLists, TheContainerShowsTheOutgoingTabFirst) {
    storeLeague();
    // Both lists are built without a refresh control, and both write to the same fixture fields,
    // so this test looks at the container and not at the cards.
    auto outgoing = std::make_shared<MarketsPlayTradesProposalsListController>(makeList(runningItem()), nullptr);
    auto incoming = std::make_shared<MarketsPlayTradesProposalsListController>(makeList(runningItem(), false), nullptr);
    auto container = std::make_shared<MarketsPlayTradesProposalsListsContainer>(outgoing, incoming);
    navigation = std::make_shared<MainNavigationController>(container);
    window->setRootViewController(navigation);
    settle();
    ASSERT_TRUE(container->tabSwipeItem);
    const auto& strip = container->tabSwipeItem->segmentedControl();
    EXPECT_EQ(strip->title(0), std::optional<std::string>("Inviate"));
    EXPECT_EQ(strip->title(1), std::optional<std::string>("Ricevute"));
    // The first controller must match title 0, Inviate; swapping the two would put received
    // proposals under the sent tab.
    EXPECT_EQ(container->controllers.front(), outgoing);
}
