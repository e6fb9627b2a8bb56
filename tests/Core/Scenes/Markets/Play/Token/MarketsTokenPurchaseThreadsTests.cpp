// The purchase list's filter engine on real threads: new free-agent lists
// arrive on the main thread while the filter bar's choices change, and the
// rows are built on the list's own queue. The engine is only ever touched on
// that queue, so a ThreadSanitizer run of this area reports nothing; here the
// last rows must follow the last list and the last choices.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRepository.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRoute.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchaseList.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/Observable.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

// Runs the purchase list's view model with real queues while its data and its filter choices
// change together, then checks that the final rows match the final input. The fake repository
// answers each load at once, switching between two sets of identifiers, so rows from an outdated
// load can be recognised. The main queue advances only inside runMainFor, which tests its
// condition, runs the loop for a slice of about two milliseconds and repeats until the condition
// holds or the deadline passes. Nothing is delivered on the main queue between those calls.
bool runMainFor(const std::function<bool()>& done, double seconds = 20) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // The queued stop makes the run loop return. Without it runMain could block, and neither
        // the condition nor the deadline would be looked at again.
        dispatch::Queue::main()->asyncAfter(0.002, [] { dispatch::RunLoop::stop(); });
        dispatch::RunLoop::runMain();
    }
    return true;
}

MarketsPlayTokenFreeAgent tokenAgent(std::int64_t id, std::string name, std::int64_t quotation, bool purchasable) {
    MarketsPlayTokenFreeAgent agent;
    agent.id = id;
    agent.playerName = std::move(name);
    agent.currentQuotation = quotation;
    // This runs against the quotation: 49 gives 51 and 0 gives 100. The two sortings therefore
    // produce opposite orders, and the value shown tells which one was applied.
    agent.xevQuotation = 100 - quotation;
    agent.classicRoles = {MarketsPlayerRole::Attaccante};
    agent.isPurchasable = purchasable;
    return agent;
}

// Answers every load at once, alternating two lists of 200 players.
class AlternatingTokenRepository : public MarketsPlayTokenRepository {
public:
    std::optional<MarketsPlayer> player(std::int64_t) const override { return std::nullopt; }
    std::optional<MarketsPlayGenericFreeAgent> freeAgent(std::int64_t, bool) const override { return std::nullopt; }
    // Never emits, so the market item stays the one the test passes in.
    rx::Observable<MarketsPlayTokenItem> getItem(const std::string&, const std::string&) const override {
        return rx::Observable<MarketsPlayTokenItem>::never();
    }
    rx::Observable<fnd::Result<std::vector<MarketsPlayTokenFreeAgent>>> getFreeAgents(const std::string&, const std::string&,
                                                                                      LeagueType) const override {
        // Counted before the base is chosen, so the first load is odd and starts from 0, the
        // second from 1000, and the 40th again from 1000.
        ++loads;
        std::vector<MarketsPlayTokenFreeAgent> agents;
        const std::int64_t base = loads % 2 ? 0 : 1000;
        // Quotations run from 0 to 49, four times over. Every third agent, beginning with the
        // first, cannot be bought: that is 67 of 200, which leaves the 133 rows expected at the
        // end.
        for (std::int64_t i = 0; i < 200; ++i)
            agents.push_back(tokenAgent(base + i, "Giocatore " + std::to_string(base + i), i % 50, i % 3 != 0));
        return rx::Observable<fnd::Result<std::vector<MarketsPlayTokenFreeAgent>>>::just(agents);
    }
    // Mutable because the interface's load method is const.
    mutable int loads = 0;
};

// A plain member of division A, the division of the market under test, so neither administrator
// rights nor a foreign division affects the rows.
class MemberOfTheMarketsDivision : public MarketsUserRepository {
public:
    bool isAdmin() const override { return false; }
    std::int64_t teamId() const override { return 1; }
    std::string userDivision() const override { return "A"; }
    std::int64_t userId() const override { return 3; }
    bool isOtherDivision(const MarketsPlayItem&) const override { return false; }
};

// These are only the limits a range could be chosen within. The test chooses none, and the
// expected 133 rows include agents with quotation 0, below the lower limit.
class FixedFilterBounds : public MarketsPlayFreeAgentsFilterRepository {
public:
    PlayersListFilterRange xevpBounds() const override { return {1, 100}; }
    PlayersListFilterRange quotationBounds() const override { return {1, 100}; }
    std::vector<MarketsChampionshipTeam> championshipTeams() const override { return {}; }
    std::vector<MarketsChampionship> championships() const override { return {}; }
};

class MarketsTokenPurchaseThreads : public DispatchRealThreads {
protected:
    void SetUp() override {
        DispatchRealThreads::SetUp();
        registerUIKitResources();
        registerMarketsKitResources();
        registerMarketsPlayTokenResources();
    }
};

TEST_F(MarketsTokenPurchaseThreads, NewListsAndNewChoicesMeetOnTheListsQueueOnly) {
    MarketsPlayTokenItem item;
    item.id = "m1";
    item.division = "A";
    item.startDate = fnd::Date::now() - 3600;
    item.endDate = fnd::Date::now() + 86400;
    item.endMatchDay = fnd::Date::now() + 3600;
    item.matchDay = 8;
    item.remainingCredits = 30;
    item.remainingPurchases = 2;
    item.purchaseCost = 10;
    auto repository = std::make_shared<AlternatingTokenRepository>();
    // The bar and the filter engine below both start from xevp, so they agree before the first
    // change is made.
    auto filterBar = std::make_shared<MarketsPlayFreeAgentsFilterViewModel>(
        std::vector<MarketsPlayFreeAgentsSortingCriteria>{MarketsPlayFreeAgentsSortingCriteria::xevp,
                                                          MarketsPlayFreeAgentsSortingCriteria::quotation},
        MarketsPlayFreeAgentsSortingCriteria::xevp,
        std::vector<MarketsPlayFreeAgentsFilterType>{MarketsPlayFreeAgentsFilterType::purchasable},
        std::make_shared<FixedFilterBounds>(), false, false);
    auto model = std::make_shared<MarketsPlayTokenPurchaseViewModel>(
        rx::BehaviorRelay<MarketsPlayTokenItem>(item), repository, std::make_shared<DefaultMarketsLeagueRepository>(),
        std::make_shared<MemberOfTheMarketsDivision>(),
        std::make_shared<MarketsPlayFreeAgentsFilter>(LeagueType::classic, MarketsPlayFreeAgentsSortingCriteria::xevp), filterBar,
        ui::StrongRouter<MarketsPlayTokenRoute>());

    // Written by the callback and read by the test without a lock, so updates have to arrive on
    // the thread that calls runMainFor.
    std::vector<MarketsPlayTokenPurchaseCellViewModel> rows;
    int updates = 0;
    auto subscription =
        model->dataSource.asObservable().subscribe([&](const std::vector<MarketsPlayTokenPurchaseCellViewModel>& latest) {
            rows = latest;
            ++updates;
        });
    // Each round asks for a new list and changes both choices before any rows can reach the main
    // queue. The sorting follows a cycle of two and the purchasable switch a cycle of three, so
    // the combinations vary.
    for (int i = 0; i < 40; ++i) {
        model->refreshData.accept(rx::Void{});
        filterBar->selectedSorting().accept(i % 2 ? MarketsPlayFreeAgentsSortingCriteria::quotation
                                                  : MarketsPlayFreeAgentsSortingCriteria::xevp);
        filterBar->showPurchasable().accept(i % 3 == 0);
        // The condition is false on its first call (0 > 0) and true on its second (1 > 0), so
        // exactly one slice of the main loop runs in each round.
        int turns = 0;
        runMainFor([&turns] { return turns++ > 0; });
        // Pauses of 0 to 3 milliseconds shift the rounds against the list's queue, so new input
        // meets it at different stages of its work.
        std::this_thread::sleep_for(std::chrono::milliseconds(i % 4));
    }
    // The last list (the 40th load: the one of even identifiers from 1000), by quotation, purchasable only.
    filterBar->selectedSorting().accept(MarketsPlayFreeAgentsSortingCriteria::quotation);
    filterBar->showPurchasable().accept(true);
    // Each part excludes an outdated state: identifiers from 1000 exclude the other list, 133 rows
    // a list that is not filtered, and "49" the other sorting, whose first row would show 100. The
    // empty check comes first because front() needs a row.
    const auto settled = [&] {
        return !rows.empty() && rows.front().player.id >= 1000 && rows.size() == 133u && rows.front().thirdStatisticsText == "49";
    };
    ASSERT_TRUE(runMainFor(settled)) << rows.size() << " rows after " << updates << " updates";
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i].player.isPurchasable);
        // Equal neighbours are allowed, since each quotation occurs more than once in a list.
        EXPECT_GE(rows[i - 1].player.currentQuotation, rows[i].player.currentQuotation);
    }
    // Ends the callback that writes to the local variables above before the model is released and
    // the test returns.
    subscription.dispose();
    model.reset();
    // The queue may still hold a batch; let it end before the test does.
    runMainFor([] { return false; }, 0.2);
}

} // namespace
} // namespace drovo::test
