// What the trades lists and actions leave behind on a loopback markets host
// with a real store file: an older first page's late answer changes nothing,
// the proposal actions keep no reply while a list page does, and the list
// screen asks one page for two bottom arrivals within half a second; the
// hub's cards stand under their heading.
#include <gtest/gtest.h>

#include "Core/Persistence/Objects/ServiceStateObject.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesLists.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHub.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHubController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using MarketsTradesWire = MarketsTradesTest;
using Records = MarketsPlayTradesProposalsListRepository::Records;

// Counts the kept replies over the whole store, not for one request, so the tests compare against
// a count taken earlier. A realm that cannot be opened reads as 0 instead of crashing the test.
std::size_t storedReplies() {
    auto realm = RealmManager::shared().realm();
    return realm ? realm->objects<ServiceStateObject>().size() : 0;
}

} // namespace

TEST_F(MarketsTradesWire, AnOlderFirstPagesLateAnswerChangesNothing) {
    const std::string path = "v1/trades/sent/A/m1";
    Route slow(200, {}, R"({"oprs":[{"id":"old"}],"lstid":"o1"})", "application/json");
    slow.delaySeconds = 1;
    server.route(marketPath(path), slow);
    auto repository = std::make_shared<DefaultMarketsPlayTradesProposalsListRepository>(
        std::make_shared<MarketsPlayTradesSentProposalsService>("m1", "A", std::nullopt));

    std::optional<fnd::Result<Records>> older;
    auto first = repository->loadFirstPage().subscribe([&](const fnd::Result<Records>& page) { older = page; });
    // The slow request must have reached the server before the route is replaced. Otherwise the
    // first load could itself be served the new body, and there would be no older answer to come
    // late.
    ASSERT_TRUE(pumpUntil([&] { return requestsTo(path).size() == 1; }));
    answer(path, 200, R"({"oprs":[{"id":"new"}]})");
    // The subscription above is also called first and hides the fixture's helper of that name, so
    // the helper has to be reached through this.
    auto newer = this->first(repository->loadFirstPage());
    ASSERT_TRUE(newer && newer->isSuccess());
    // Waiting for the old page is what gives the checks below their meaning: without it they could
    // pass just because the delayed reply had not come yet.
    ASSERT_TRUE(pumpUntil([&] { return older.has_value(); })) << "the older page still answers its own subscriber";
    first.dispose();

    // Had the late page replaced the list, the id would be "old"; had it been appended, there
    // would be two items. The new reply has no lstid, so a next page could only come from the old
    // cursor "o1".
    ASSERT_EQ(repository->items().size(), 1u);
    EXPECT_EQ(repository->items()[0].id, std::optional<std::string>("new")) << "the late answer is not kept";
    EXPECT_FALSE(repository->hasNextPage()) << "nor its cursor";
    EXPECT_FALSE(repository->isLoading());
}

TEST_F(MarketsTradesWire, ProposalActionsKeepNoReplyWhileAListPageIsKept) {
    storeLeague();
    const std::vector<std::pair<std::string, std::string>> stamped = {{"timestamp", "1700000000"}};
    server.route(marketPath("v1/trades/sent/A/m1"),
                 Route(200, stamped, R"({"oprs":[{"id":"p7","senId":7,"recId":40}]})", "application/json"));
    // Taken after the league is stored, so whatever that set-up left in the store is on both sides
    // of the later comparisons.
    const auto before = storedReplies();
    auto list = std::make_shared<DefaultMarketsPlayTradesProposalsListRepository>(
        std::make_shared<MarketsPlayTradesSentProposalsService>("m1", "A", std::nullopt));
    auto page = first(list->loadFirstPage());
    ASSERT_TRUE(page && page->isSuccess());
    // This also shows that the store does keep replies here. Without it, the unchanged count at
    // the end would prove nothing about the actions.
    ASSERT_TRUE(pumpUntil([&] { return storedReplies() == before + 1; })) << "a list page is kept with its stamp";

    const std::string action = "v1/trades/action/proposal/A/m1/p7";
    // Accept and reject go to this one path, and delete does too. The replies carry the same
    // timestamp header as the list page, so a missing stamp cannot be the reason they are not
    // kept.
    server.route(marketPath(action), Route(200, stamped, R"({"id":"p7","status":4})", "application/json"));
    server.route(marketPath("v1/trades/action/proposal/A/m1"),
                 Route(200, stamped, R"({"id":"p9","senId":7,"recId":40})", "application/json"));
    DefaultMarketsPlayTradesProposalDetailRepository repository;
    auto accepted = first(repository.acceptProposal("A", "m1", "p7"));
    auto rejected = first(repository.rejectProposal("A", "m1", "p7"));
    MarketsPlayTradesCreateProposalRequest body;
    body.recId = 40;
    body.senId = 7;
    auto created = first(repository.createProposal("A", "m1", body));
    // Delete is answered with a bare true instead of a proposal. The route can be swapped only
    // now, after accept and reject have had their answers from the same path.
    server.route(marketPath(action), Route(200, stamped, "true", "application/json"));
    auto deleted = first(repository.deleteProposal("A", "m1", "p7"));
    ASSERT_TRUE(accepted && accepted->isSuccess());
    ASSERT_TRUE(rejected && rejected->isSuccess());
    ASSERT_TRUE(created && created->isSuccess());
    ASSERT_TRUE(deleted && deleted->isSuccess());
    // Gives a reply that would be stored late the time to show up before the rows are counted.
    settle();
    EXPECT_EQ(storedReplies(), before + 1) << "no change keeps its reply";
    // Covers accept, reject and delete; create posts to the path without a proposal id. The list
    // request below does carry a lastId parameter, even for its first page, so the empty query
    // belongs to the actions.
    for (const auto& request : requestsTo(action)) EXPECT_EQ(request.query, "") << request.method;
    EXPECT_NE(requestsTo("v1/trades/sent/A/m1")[0].query.find("lastId="), std::string::npos);
}

TEST_F(MarketsTradesWire, TwoBottomArrivalsWithinHalfASecondAskOnePage) {
    storeLeague();
    // Builds p0 to p13, with a comma before each record but the first. The cursor in the reply
    // gives the list a next page to ask for, and the same body answers that page too.
    std::string records;
    for (int i = 0; i < 14; ++i)
        records += std::string(i ? "," : "") + R"({"id":"p)" + std::to_string(i) + R"(","senId":7,"recId":40})";
    answer("v1/trades/sent/A/m1", 200, R"({"oprs":[)" + records + R"(],"lstid":"c1"})");
    rx::BehaviorRelay<MarketsPlayTradesItem> relay(runningItem());
    auto repository = std::make_shared<DefaultMarketsPlayTradesProposalsListRepository>(
        std::make_shared<MarketsPlayTradesSentProposalsService>("m1", "A", std::nullopt));
    auto model = std::make_shared<MarketsPlayTradesProposalsListViewModel>(
        relay.asObservable(), repository, router(),
        std::make_shared<MarketsPlayTradesProposalsListUseCases>(std::make_shared<DefaultMarketsLeagueRepository>(),
                                                                 std::make_shared<RealmMarketsPlayRepository>(),
                                                                 std::make_shared<DefaultMarketsUserRepository>()),
        true);
    // The second counter counts signals on loadNext, not requests at the server, so it shows
    // directly how many bottom arrivals got through.
    std::size_t cards = 0;
    int asks = 0;
    rx::DisposeBag bag;
    bag.insert(model->dataSource().subscribe(
        [&](const MarketsPlayTradesProposalsListViewModel::Cards& shown) { cards = shown.size(); }));
    bag.insert(model->loadNext.asObservable().subscribe([&](const rx::Void&) { ++asks; }));
    auto controller = std::make_shared<MarketsPlayTradesProposalsListController>(model, std::make_shared<ui::RefreshControl>());
    navigation = std::make_shared<MainNavigationController>(controller);
    window->setRootViewController(navigation);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return cards == 14; }));
    settle();
    window->layoutIfNeeded();
    auto table = controller->tableView;
    // With cards that all fit there would be no distance to drag, and reaching the bottom would
    // mean nothing.
    ASSERT_GT(table->contentSize().height, table->bounds().size.height) << "the cards overflow the screen";
    // A person's drags: to the end (clamped there), back up, and down again.
    const ui::Point end{0, table->contentSize().height * 2};

    // Going back to the top makes the second drag a new arrival instead of a stay at the bottom.
    // Only 0.2 s of virtual time passes between the two.
    table->drag(end);
    table->drag({0, 0});
    dispatch::TestMode::advance(0.2);
    table->drag(end);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(asks, 1) << "the second arrival came 0.2 s after the first";

    table->drag({0, 0});
    // The pause is longer than the half second, whether that is measured from the first arrival or
    // from the second, dropped one.
    settle(0.6);
    table->drag(end);
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(asks, 2) << "a later arrival asks again";
    // Both subscriptions write to locals by reference. They end here, while those locals exist,
    // because the fixture's navigation keeps the controller beyond this body.
    bag = rx::DisposeBag();
}

TEST_F(MarketsTradesWire, TheHubsCardsStandUnderTheirHeading) {
    storeLeague();
    auto item = runningItem();
    item.proposals = {itemProposal("p1", 7, 40, {10}), itemProposal("p2", 40, 7, {}, {12})};
    rx::BehaviorRelay<MarketsPlayTradesItem> relay(item);
    auto league = std::make_shared<DefaultMarketsLeagueRepository>();
    auto hub = std::make_shared<MarketsPlayTradesHubViewModel>(
        relay, std::make_shared<DefaultMarketsPlayTradesRepository>(), nullptr, std::make_shared<DefaultMarketsUserRepository>(),
        std::make_shared<MarketsPlayTradesHubUseCases>(league, std::make_shared<RealmMarketsPlayRepository>()), nullptr,
        router());
    auto provider = std::make_shared<MarketsPlayTradesHubLayoutProvider>();
    auto controller = std::make_shared<MarketsPlayTradesHubController>(hub, provider);
    // The controller takes the provider in its constructor, so the link back can only be made
    // afterwards. It has to be in place before the window lays the hub out.
    provider->delegate = controller;
    navigation = std::make_shared<MainNavigationController>(controller);
    window->setRootViewController(navigation);
    settle();
    controller->collectionView->layoutIfNeeded();
    settle();
    auto heading = driver().findByText("Nuove proposte in arrivo");
    ASSERT_TRUE(heading) << "the proposals' heading";
    auto card = controller->collectionView->cellForItem(ui::IndexPath::forItem(0, 2));
    ASSERT_TRUE(card);
    // The heading and the card have different parents, so both edges are converted to window
    // coordinates first. Half a point is allowed for rounding: a heading ending at 120.4 over a
    // card starting at 120 passes, one ending at 121 does not.
    EXPECT_LE(heading->convert({0, heading->bounds().maxY()}, window.get()).y, card->convert({0, 0}, window.get()).y + 0.5)
        << "above the first card";
}
