// The reloads every kind's hub makes of its market at its appearances: the
// first appearance shows the item the hub was opened with, later ones ask the
// opened market again, a newer reload replaces one under way, a closed market
// is left alone where the kind says so, and a failed reload writes what the
// kind's rule says.
#include "Core/Scenes/Markets/Play/MarketsPlayTestSupport.hpp"

#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "Platform/Rx/PublishSubject.hpp"

namespace drovo::test {
namespace {

using Item = MarketsPlayStandardItem;
using Failure = MarketsPlayHubReloadFailure;
using Closed = MarketsPlayHubClosedMarket;

// The markets' server: every request waits for the test to answer it.
struct PendingMarkets {
    mutable std::vector<std::pair<std::string, rx::PublishSubject<Item>>> asked;
    rx::Observable<Item> getItem(const std::string& division, const std::string& marketId) const {
        rx::PublishSubject<Item> answer;
        asked.emplace_back(division + "/" + marketId, answer);
        return answer.asObservable();
    }
};

Item named(const std::string& id, const std::string& name, double endsIn = 7 * 86400) {
    auto item = MarketsPlayScreenTest::item<Item>(id, "A", MarketsType::standard, false, endsIn);
    item.name = name;
    return item;
}

// A hub's reloads over a relay opened on `opened`, and what they write into it.
struct Reloads {
    rx::BehaviorRelay<Item> relay;
    std::shared_ptr<PendingMarkets> server = std::make_shared<PendingMarkets>();
    rx::PublishRelay<rx::Void> appearances;
    std::vector<std::string> written;
    rx::DisposeBag bag;

    Reloads(const Item& opened, Failure failure, Closed closed = Closed::reload) : relay(opened) {
        auto policy = marketsPlayKindHubPolicy(
            relay, server,
            [](const PendingMarkets& markets, const std::string& division, const std::string& marketId) {
                return markets.getItem(division, marketId);
            },
            failure, closed, static_cast<ui::StrongRouter<MarketsPlayStandardRoute>*>(nullptr),
            [](const Item&) { return std::vector<MarketsPlayHubSection>{}; });
        bag.insert(relay.asObservable().skip(1).subscribe([this](const Item& item) { written.push_back(item.name); }));
        bag.insert(policy.reloads(appearances));
    }
    void appear() { appearances.accept(rx::Void{}); }
};

TEST(MarketsPlayKindHubReloads, LaterAppearancesAskTheOpenedMarketAndOnlyTheLatestAnswerIsWritten) {
    Reloads hub(named("1", "aperto"), Failure::keep);
    hub.appear();
    EXPECT_TRUE(hub.server->asked.empty()) << "the first appearance shows the item it was opened with";

    // Another market in the relay meanwhile: the hub still reloads the one it opened.
    hub.relay.accept(named("9", "altro"));
    hub.appear();
    hub.appear();
    ASSERT_EQ(hub.server->asked.size(), 2u);
    EXPECT_EQ(hub.server->asked[0].first, "A/1");
    EXPECT_EQ(hub.server->asked[1].first, "A/1");
    hub.server->asked[0].second.onNext(named("1", "vecchio"));
    hub.server->asked[1].second.onNext(named("1", "nuovo"));
    EXPECT_EQ(hub.written, (std::vector<std::string>{"altro", "nuovo"})) << "the replaced reload's answer is dropped";
}

TEST(MarketsPlayKindHubReloads, AFailedReloadWritesWhatTheKindsRuleSays) {
    const struct {
        Failure failure;
        std::vector<std::string> written;
        const char* rule;
    } cases[] = {
        {Failure::keep, {"nuovo"}, "nothing: the newer item stays"},
        {Failure::rewrite, {"nuovo", "nuovo"}, "the relay's current item again"},
        {Failure::restore, {"nuovo", "aperto"}, "the item held when the reload began"},
    };
    for (const auto& c : cases) {
        Reloads hub(named("1", "aperto"), c.failure);
        hub.appear();
        hub.appear();
        ASSERT_EQ(hub.server->asked.size(), 1u) << c.rule;
        // A purchase writes a newer item while the reload is under way.
        hub.relay.accept(named("1", "nuovo"));
        hub.server->asked[0].second.onError(fnd::Error("Errore Generico", 1001));
        EXPECT_EQ(hub.written, c.written) << c.rule;
    }
}

TEST(MarketsPlayKindHubReloads, AClosedMarketIsReloadedOnlyWhereTheKindSaysSo) {
    Reloads kept(named("1", "chiuso", -3600), Failure::rewrite, Closed::keep);
    kept.appear();
    kept.appear();
    EXPECT_TRUE(kept.server->asked.empty());
    EXPECT_TRUE(kept.written.empty());

    Reloads reloaded(named("1", "chiuso", -3600), Failure::rewrite, Closed::reload);
    reloaded.appear();
    reloaded.appear();
    ASSERT_EQ(reloaded.server->asked.size(), 1u);
    reloaded.server->asked[0].second.onNext(named("1", "riaperto"));
    EXPECT_EQ(reloaded.written, (std::vector<std::string>{"riaperto"}));
}

} // namespace
} // namespace drovo::test
