// The trades hub headless and on screen: reloads from the second appearance,
// a failed reload rebuilt from the relay's current item, the sections of a
// phone and a tablet, another division's administrator, the proposals'
// cards and the "Nessuna proposta in arrivo" line, and opening a card.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHub.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHubController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Platform/UI/CollectionView.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using K = MarketsPlayHubSectionKind;

// Puts a hub over the real repositories, the loopback server and the stored league, with a
// recording router in place of navigation. Tests drive the hub through its relays and read the
// outcome from the item relay, the sections or the recorded routes.
class MarketsTradesHub : public MarketsTradesTest {
protected:
    std::shared_ptr<MarketsPlayTradesHubViewModel> makeHub(const MarketsPlayTradesItem& item) {
        // The member is replaced before it is handed over, so the hub and the test work on the
        // same relay: what a reload writes is read back through relay.value(). A second call
        // leaves an earlier hub on the relay it was given.
        relay = rx::BehaviorRelay<MarketsPlayTradesItem>(item);
        auto league = std::make_shared<DefaultMarketsLeagueRepository>();
        return std::make_shared<MarketsPlayTradesHubViewModel>(
            relay, std::make_shared<DefaultMarketsPlayTradesRepository>(), nullptr,
            std::make_shared<DefaultMarketsUserRepository>(),
            std::make_shared<MarketsPlayTradesHubUseCases>(league, std::make_shared<RealmMarketsPlayRepository>()), nullptr,
            router());
    }
    // Reduces the sections to their kinds in order, so one comparison checks which sections there
    // are, how many, and their sequence.
    static std::vector<K> kinds(const std::vector<MarketsPlayHubSection>& sections) {
        std::vector<K> out;
        for (const auto& section : sections) out.push_back(section.model);
        return out;
    }
    // Two proposals in opposite directions between teams 7 and 40. The user's team is 7, so p1
    // reads as sent and p2 as received, which gives each card a different line of text.
    static MarketsPlayTradesItem withTwoProposals() {
        auto item = runningItem();
        item.proposals = {itemProposal("p1", 7, 40, {10}), itemProposal("p2", 40, 7, {}, {12})};
        return item;
    }
    rx::BehaviorRelay<MarketsPlayTradesItem> relay{MarketsPlayTradesItem()};
};

} // namespace

TEST_F(MarketsTradesHub, TheFirstAppearanceAsksNothingTheSecondReloadsTheOpenedMarket) {
    storeLeague();
    // The market sits under mkt, while prchs stands beside it. The reload joins both into one
    // item: the title becomes its name, and the 2 becomes the limit on remaining operations.
    answer("v1/trades/action/A/m1", 200, R"({"mkt":{"id":"m1","divis":"A","mLabl":{"title":"Ricaricato"}},"prchs":2})");
    auto hub = makeHub(runningItem());
    hub->refreshData.accept(rx::Void{});
    // Lets a request go out if there were one. Checking straight after the event could pass just
    // because the request had not yet reached the server.
    settle();
    EXPECT_TRUE(requestsTo("v1/trades/action/A/m1").empty());
    hub->refreshData.accept(rx::Void{});
    pumpUntil([&] { return relay.value().name == "Ricaricato"; });
    EXPECT_EQ(requestsTo("v1/trades/action/A/m1").size(), 1u);
    EXPECT_EQ(relay.value().remainingOpertions, MarketsPlayRemainingOperations::limited(2));
}

TEST_F(MarketsTradesHub, AFailedReloadRebuildsTheHubFromTheRelaysCurrentItem) {
    storeLeague();
    answer("v1/trades/action/A/m1", 500, R"({"code":"9","message":"no"})");
    auto hub = makeHub(runningItem());
    int built = 0;
    auto subscription = hub->dataSource().subscribe([&](const std::vector<MarketsPlayHubSection>&) { ++built; });
    auto newer = runningItem();
    newer.name = "Più recente";
    hub->refreshData.accept(rx::Void{});
    hub->refreshData.accept(rx::Void{});
    // The newer item arrives after the reload was asked and before the wait for its answer. The
    // rebuild after the failure must therefore read the relay at that moment; an item remembered
    // from the time of the request would bring back the old name.
    relay.accept(newer);
    // Taken after the newer item went in, so builds already delivered do not count and the wait
    // needs a further one.
    const int before = built;
    pumpUntil([&] { return built > before; });
    EXPECT_EQ(relay.value().name, "Più recente") << "the newer item is not undone";
    // The callback writes to a local counter, so the subscription ends before that local goes out
    // of scope. The hub was created first and is destroyed after it.
    subscription.dispose();
}

TEST_F(MarketsTradesHub, APhoneShowsHeaderStateAndProposalsATabletStateAndProposals) {
    storeLeague();
    auto hub = makeHub(withTwoProposals());
    auto sections = hub->sections(withTwoProposals());
    EXPECT_EQ(kinds(sections), (std::vector<K>{K::header, K::hubState, K::kind}));
    ASSERT_EQ(sections.back().items.size(), 2u);
    // The row holds one of several cell models. std::get throws if it holds another kind, so a
    // wrong row fails the test here and cannot be misread.
    auto first = std::get<std::shared_ptr<const MarketsPlayTradesHubProposalCellViewModel>>(sections.back().items[0].kindRow);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->proposalViewModel.dateText, "In attesa di risposta") << "sent by the user's team";
    auto second = std::get<std::shared_ptr<const MarketsPlayTradesHubProposalCellViewModel>>(sections.back().items[1].kindRow);
    EXPECT_EQ(second->proposalViewModel.dateText, "Rispondi all'offerta");

    // The device is switched after the hub was built, and the same hub then leaves the header out.
    // The choice is made on each call to sections, not once at construction.
    useTablet();
    EXPECT_EQ(kinds(hub->sections(withTwoProposals())), (std::vector<K>{K::hubState, K::kind}));
}

TEST_F(MarketsTradesHub, ProposalsOfUnknownTeamsLeaveTheNoProposalsLine) {
    storeLeague();
    auto item = runningItem();
    // Each proposal has one known side, team 7, and one that the league does not store: 99 as
    // receiver in the first, 98 as sender in the second. Either gap is enough to drop the
    // proposal.
    item.proposals = {itemProposal("x", 7, 99), itemProposal("y", 98, 7)};
    auto hub = makeHub(item);
    auto section = hub->proposalsSection(item);
    ASSERT_EQ(section.items.size(), 1u);
    ASSERT_TRUE(section.items[0].info);
    EXPECT_EQ(section.items[0].info->labelText, "Nessuna proposta in arrivo");
    // The section does have a row at position 0, but the index is looked up among the resolved
    // proposals, and there are none.
    hub->selectedProposalIndex.accept(0);
    EXPECT_TRUE(recorder->routes.empty()) << "the line opens nothing";
}

TEST_F(MarketsTradesHub, AnotherDivisionsAdministratorSeesTheOtherDivisionLineAndNoProposals) {
    storeLeague(50, 0);
    auto item = withTwoProposals();
    auto hub = makeHub(item);
    auto sections = hub->sections(item);
    // The item still carries its two proposals. The info section takes the place of the proposals
    // section, so the number of sections stays at three.
    EXPECT_EQ(kinds(sections), (std::vector<K>{K::header, K::hubState, K::info}));
    ASSERT_TRUE(sections.back().items[0].info);
    EXPECT_EQ(sections.back().items[0].info->labelText, "Non puoi partecipare al mercato di un'altra divisione");
    ASSERT_TRUE(sections[1].items[0].hubState);
    EXPECT_TRUE(sections[1].items[0].hubState->isInfoContainerHidden);
}

TEST_F(MarketsTradesHub, APausedMarketSaysSoAndListsNoProposals) {
    storeLeague();
    auto item = withTwoProposals();
    item.isPaused = true;
    auto hub = makeHub(item);
    auto sections = hub->sections(item);
    EXPECT_EQ(kinds(sections), (std::vector<K>{K::header, K::hubState, K::info}));
    EXPECT_EQ(sections.back().items[0].info->labelText, "Il mercato è in pausa");
}

TEST_F(MarketsTradesHub, ASelectionOpensThatResolvedProposalAndOneOutsideDoesNothing) {
    storeLeague();
    auto hub = makeHub(withTwoProposals());
    // With two proposals, 1 is the last valid index, 2 is one past the end and -1 lies before the
    // start. Just the first of the three events reaches the router.
    hub->selectedProposalIndex.accept(1);
    hub->selectedProposalIndex.accept(2);
    hub->selectedProposalIndex.accept(-1);
    ASSERT_EQ(recorder->routes.size(), 1u);
    EXPECT_EQ(recorder->routes[0].kind, MarketsPlayTradesRoute::Kind::proposalDetail);
    ASSERT_TRUE(recorder->routes[0].proposal);
    EXPECT_EQ(recorder->routes[0].proposal->id, "p2");
    hub->actionRelay.accept(MarketsPlayHubAction::openMarketInfo);
    hub->actionRelay.accept(MarketsPlayHubAction::goBack);
    ASSERT_EQ(recorder->routes.size(), 3u);
    EXPECT_EQ(recorder->routes[1].kind, MarketsPlayTradesRoute::Kind::rules);
    EXPECT_EQ(recorder->routes[2].kind, MarketsPlayTradesRoute::Kind::pop);
}

TEST_F(MarketsTradesHub, TheScreenShowsTheCardsUnderTheirHeaderAndATapOpensOne) {
    storeLeague();
    auto hub = makeHub(withTwoProposals());
    auto provider = std::make_shared<MarketsPlayTradesHubLayoutProvider>();
    auto controller = std::make_shared<MarketsPlayTradesHubController>(hub, provider);
    // The controller needs the provider to be built and the provider needs the controller as
    // delegate, so the link back is set afterwards. It has to be in place before the first layout.
    provider->delegate = controller;
    navigation = std::make_shared<MainNavigationController>(controller);
    window->setRootViewController(navigation);
    settle();
    EXPECT_TRUE(navigation->isNavigationBarHidden()) << "the header carries the back button on a phone";
    auto& collection = *controller->collectionView;
    // Cells exist once the collection has been laid out, so this comes before any cell is asked
    // for.
    collection.layoutIfNeeded();
    settle();
    ASSERT_EQ(collection.numberOfSections(), 3);
    EXPECT_EQ(collection.numberOfItems(2), 2);
    // Item 1 of section 2 is the card of p2, whose sender is team 40, stored as I Rossi.
    auto card = std::dynamic_pointer_cast<MarketsPlayTradesHubProposalCell>(collection.cellForItem(ui::IndexPath::forItem(1, 2)));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->proposalView->senderView->teamNameLabel->text().value_or(""), "I Rossi");
    auto state = collection.cellForItem(ui::IndexPath::forItem(0, 1));
    ASSERT_TRUE(state);
    // A person's taps: the state cell's corner, then the second card's middle.
    ASSERT_TRUE(driver().tapAt(state->convert({4, 4}, window.get())));
    // The middle is worked out in the card's own coordinates and converted to the window's,
    // because the tap is delivered to the window and finds its target from there.
    const auto middle = card->bounds();
    ASSERT_TRUE(driver().tapAt(card->convert({middle.midX(), middle.midY()}, window.get())));
    ASSERT_EQ(recorder->routes.size(), 1u) << "the state cell sends no position";
    EXPECT_EQ(recorder->routes[0].proposal->id, "p2");
}
