// The trades container's factories: new objects on every call over one item
// relay, services that read the item current when built, the sent popup's
// sides and sponsor slot.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesLists.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHub.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHubController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRoute.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalPopupController.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

// Builds the container over the real repositories and a scripted sponsor. The sponsor is a member,
// so a test can set what it offers before a factory runs and read afterwards what it was asked
// for.
class MarketsTradesModule : public MarketsTradesTest {
protected:
    std::shared_ptr<MarketsPlayTradesDIContainer> makeContainer(const MarketsPlayTradesItem& item) {
        return std::make_shared<MarketsPlayTradesDIContainer>(
            std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
            std::make_shared<DefaultMarketsPlayTradesRepository>(), std::make_shared<RealmMarketsPlayRepository>(), nullptr,
            sponsor, item);
    }
    std::shared_ptr<MarketsPlayScriptedSponsor> sponsor = std::make_shared<MarketsPlayScriptedSponsor>();
};

} // namespace

TEST_F(MarketsTradesModule, TwoCallsGiveIndependentListsAndServicesReadTheCurrentItem) {
    storeLeague();
    auto container = makeContainer(runningItem("m1"));
    auto first = container->makeSentProposalsViewModel(router());
    auto second = container->makeSentProposalsViewModel(router());
    ASSERT_TRUE(first && second);
    // Compares the pointers and not the contents: two screens that shared a repository would also
    // share its records and its cursor.
    EXPECT_NE(first->repository, second->repository);
    // Both services stay alive until the comparison ends, so the second cannot reuse the address
    // of the first and look equal by chance.
    EXPECT_NE(container->makeMovementsService(), container->makeMovementsService());
    EXPECT_EQ(container->makeSentProposalsService()->listPath(), "v1/trades/sent/A/m1?lastId=");

    // A service takes the market and division from the relay when it is made. After this change
    // the paths name B and m2, although the container was created with A and m1.
    container->relay.accept(runningItem("m2", "B"));
    EXPECT_EQ(container->makeReceivedProposalsService()->listPath(), "v1/trades/received/B/m2?lastId=");
    EXPECT_EQ(container->makeTeamMovementsService(42)->listPath(), "v1/trades/accepted/team/B/m2/42?lastId=");
    EXPECT_FALSE(container->makeReceivedProposalsViewModel(router())->isSent);
}

TEST_F(MarketsTradesModule, TheHubWritesIntoTheContainersRelay) {
    storeLeague();
    auto container = makeContainer(runningItem("m1"));
    auto hub = container->makeHubViewModel(router());
    auto changed = runningItem("m1");
    changed.name = "Nuovo";
    // The hub was given the container's own relay, so a market reloaded in the hub is what later
    // factories read. With a relay of its own the lists would keep asking for the old item.
    hub->itemRelay.accept(changed);
    EXPECT_EQ(container->relay.value().name, "Nuovo");
    auto controller = container->makeHubController(router());
    ASSERT_TRUE(controller);
    // The provider refers back to its controller weakly, hence the lock. A strong reference would
    // make the two own each other and neither would be freed.
    EXPECT_EQ(controller->layoutProvider->delegate.lock(), controller);
    auto lists = container->makeProposalsListsContainer(router());
    ASSERT_EQ(lists->controllers.size(), 2u);
    // The order of the lists matters: the sent proposals come first, at index 0.
    auto outgoing = std::dynamic_pointer_cast<MarketsPlayTradesProposalsListController>(lists->controllers[0]);
    ASSERT_TRUE(outgoing);
    EXPECT_TRUE(outgoing->viewModel->isSent);
}

TEST_F(MarketsTradesModule, ThePopupShowsBothSidesAndTheExtraSponsor) {
    MarketsPlayTradesProposal proposal;
    proposal.creditsOffered = 5;
    // Two players without ids are enough here, because the popup shows the proposal as it is given
    // and looks nothing up; no league is stored in this test.
    proposal.playersRequested = {MarketsPlayer{}, MarketsPlayer{}};
    SectionSponsorItem item;
    item.analyticsTag = "extra";
    sponsor->items = {item};
    // The container is a temporary and this line's hold on it ends here, yet the model is read
    // below. What was offered goes to the sent side, 5 credits shown as +5 and no players. What
    // was requested goes to the received side, two players and a hidden credits label.
    auto popup = makeContainer(runningItem())->makeProposalPopupViewModel(proposal);
    EXPECT_TRUE(popup->sentPlayersViewModel.playersViewModel.empty());
    EXPECT_EQ(popup->sentPlayersViewModel.creditsText, "+5");
    EXPECT_EQ(popup->receivedPlayersViewModel.playersViewModel.size(), 2u);
    EXPECT_TRUE(popup->receivedPlayersViewModel.isCreditsLabelContainerHidden);
    ASSERT_TRUE(popup->sponsorItem);
    // One question to the sponsor for one popup, which also guards against the slot being asked
    // for again while the model is built.
    ASSERT_EQ(sponsor->asked.size(), 1u);
    EXPECT_EQ(sponsor->asked[0].first, SectionSponsor::Section::tradesMarket);
    EXPECT_EQ(sponsor->asked[0].second, SectionSponsor::SubSection::extra);
}
