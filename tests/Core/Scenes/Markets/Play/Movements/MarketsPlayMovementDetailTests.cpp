// The movement detail over the stored league and a detail endpoint answering
// through the dispatch queues: the first page handed over, paging by cursor
// (none without a key, one request while loading, a failed page asked again),
// the rows of a team's and of a player's detail, the header and the empty state.
#include <gtest/gtest.h>

#include <deque>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/MarketsTestSupport.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo::test {
namespace {

using Movements = std::vector<MarketsPlayMovementDTO>;
using Page = fnd::Result<MarketsPlayMovementsResponse>;

// Runs the movement detail's view model and its paging repository without a screen, and checks the
// values their streams deliver. The fixture stores teams, players and an age limit, builds a model
// over a first page and subscribes to the sections, the empty state and the loading indicator. A
// loadNext event reaches a fake service through the repository, and the answer comes back over two
// queues, so tests drain the queues before reading. The cursor kept by the service ties the
// requests together: a loaded page replaces it, a failed one leaves it alone, and a page without a
// key ends the paging.
MarketsPlayMovementDTO detailRecord(const std::string& id, std::optional<std::int64_t> playerId,
                                    std::optional<std::int64_t> teamId, std::int64_t cost, bool deleted = false) {
    fnd::Value::Object object{{"id", fnd::Value(id)},
                              {"cost", fnd::Value(static_cast<long>(cost))},
                              {"date", fnd::Value("20240305210700")},
                              {"del", fnd::Value(deleted)}};
    // An absent id gets no key in the record, which is how a movement without a team is made.
    if (playerId) object["pid"] = fnd::Value(static_cast<long>(*playerId));
    if (teamId) object["tid"] = fnd::Value(static_cast<long>(*teamId));
    return {fnd::Value(object)};
}

// Answers queued pages in order, remembering the cursor of every request.
class QueuedDetailService : public MarketsPlayMovementDetailService {
public:
    const std::optional<std::string>& lastId() const override { return cursor; }
    void setLastId(std::optional<std::string> value) override { cursor = std::move(value); }
    void requestPage(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                     Completion completion) const override {
        asked.push_back(cursor.value_or("<none>"));
        // An unplanned request gets an error instead of reading an empty deque.
        Page page = pages.empty() ? Page(fnd::Error("Test", 1)) : pages.front();
        if (!pages.empty()) pages.pop_front();
        // Two hops keep the request open until the queues are drained, so a test can send another
        // loadNext while the first is still loading.
        queue->async([completionQueue, completion, page] { completionQueue->async([completion, page] { completion(page); }); });
    }
    std::optional<std::string> cursor;
    mutable std::deque<Page> pages;
    mutable std::vector<std::string> asked;
};

class MarketsPlayMovementDetail : public MarketsStoreTest {
protected:
    void SetUp() override {
        MarketsStoreTest::SetUp();
        registerUIKitResources();
        registerMarketsKitResources();
        storeTeam(7, "Dinamo", "A", {"Mario"});
        storeTeam(8, "Astori", "A", {"Luca"});
        // Against the limit of 21 stored below, Rossi's 21 still counts as under and Verdi's 22
        // doesn't.
        storePlayer(1, "Rossi", "A", 20, "", 0, 21);
        storePlayer(2, "Verdi", "D", 10, "", 0, 22);
        storeOptions(21, false);
        logIn(7);
    }
    // The model goes first, then the new bag drops the old subscriptions, whose closures hold this
    // fixture. Draining the queues afterwards finishes leftover work before the base fixture is
    // torn down.
    void TearDown() override {
        model.reset();
        bag = rx::DisposeBag();
        dispatch::TestMode::runUntilIdle();
        MarketsStoreTest::TearDown();
    }
    // May be called again within a test: the new model replaces the old one, and the members below
    // then hold what the new one delivers.
    void build(const MarketsPlayMovementsResponse& first, MarketsPlayMovementDetailType type,
               MarketsType kind = MarketsType::standard) {
        repository = std::make_shared<DefaultMarketsPlayMovementDetailNetworkRepository>(service);
        auto user = std::make_shared<DefaultMarketsUserRepository>();
        MarketsPlayMovementDetailUseCases useCases{std::make_shared<DefaultMarketsLeagueRepository>(), user,
                                                   std::make_shared<RealmMarketsPlayRepository>()};
        model = std::make_unique<MarketsPlayMovementDetailViewModel>(first, std::move(type), repository, useCases, kind);
        // Tests read the sections right after build without draining the queues, so the first page
        // has to arrive during this subscription. Sections and empty state keep only the newest
        // value, while the spinner keeps its whole history.
        model->dataSource().subscribe([this](const auto& s) { sections = s; }).disposed(bag);
        model->emptyViewModel().subscribe([this](const MarketsPlayEmptyViewModel& e) { empty = e; }).disposed(bag);
        model->showActivityIndicator().subscribe([this](bool on) { spinner.push_back(on); }).disposed(bag);
    }
    static MarketsTeam team(std::int64_t id) { return *DefaultMarketsLeagueRepository().team(id); }
    static MarketsPlayer player(std::int64_t id) { return *RealmMarketsPlayRepository().player(id); }
    // Having no section counts as zero rows, which also avoids reading a first section that isn't
    // there.
    std::size_t rows() const { return sections.empty() ? 0 : sections[0].items.size(); }

    std::shared_ptr<QueuedDetailService> service = std::make_shared<QueuedDetailService>();
    std::shared_ptr<DefaultMarketsPlayMovementDetailNetworkRepository> repository;
    std::unique_ptr<MarketsPlayMovementDetailViewModel> model;
    rx::DisposeBag bag;
    MarketsPlayMovementDetailViewModel::Sections sections;
    std::optional<MarketsPlayEmptyViewModel> empty;
    std::vector<bool> spinner;
};

TEST_F(MarketsPlayMovementDetail, WithoutAKeyNothingIsAsked) {
    build({Movements{detailRecord("a", 1, 7, 12)}, std::nullopt}, team(7));
    // Forgets what arrived on subscribing, so any later entry would have to come from loadNext.
    spinner.clear();
    model->loadNext().accept({});
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(service->asked.empty());
    EXPECT_TRUE(spinner.empty());
    EXPECT_EQ(rows(), 1u);
}

TEST_F(MarketsPlayMovementDetail, OneRequestWhileLoadingAndAFailedPageIsAskedAgain) {
    // Answers in order: a failure, a page that leads on to "k2", and a last page without a key.
    service->pages = {Page(fnd::Error("Markets", 500)),
                      Page(MarketsPlayMovementsResponse{Movements{detailRecord("b", 2, 8, 4)}, "k2"}),
                      Page(MarketsPlayMovementsResponse{Movements{detailRecord("c", 1, 8, 6)}, std::nullopt})};
    build({Movements{detailRecord("a", 1, 7, 12)}, "k1"}, team(8));
    EXPECT_EQ(rows(), 1u); // the records are not compared with the subject
    spinner.clear();

    // Both events are sent before the queues run, so the second finds the first still loading and
    // must not cause another request.
    model->loadNext().accept({});
    model->loadNext().accept({});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(service->asked, (std::vector<std::string>{"k1"}));
    EXPECT_EQ(spinner.back(), false);
    EXPECT_EQ(repository->items().size(), 1u); // the failure changed nothing

    // The failure left the cursor at "k1", so this asks for the same page again. Its success
    // brings the items to two and the cursor to "k2"; the next request brings them to three and
    // finds no further key.
    model->loadNext().accept({});
    dispatch::TestMode::runUntilIdle();
    model->loadNext().accept({});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(service->asked, (std::vector<std::string>{"k1", "k1", "k2"}));
    EXPECT_EQ(repository->items().size(), 3u);
    EXPECT_FALSE(repository->hasMore());
    // With no key left, another event must leave the count of requests at three.
    model->loadNext().accept({});
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(service->asked.size(), 3u);
}

TEST_F(MarketsPlayMovementDetail, ATeamsRowsArePlayersInServerOrder) {
    // Four records give three rows: Verdi, the cancelled Rossi and Rossi again, while player 99 is
    // dropped. The last record names team 8 and still counts, because records aren't filtered by
    // the subject.
    build({Movements{detailRecord("a", 2, 7, 0), detailRecord("x", 99, 7, 3), detailRecord("b", 1, 7, 12, true),
                     detailRecord("c", 1, 8, 5)},
           std::nullopt},
          team(7), MarketsType::sealedBid);
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].type, MarketsPlayMovementDetailSectionType::players);
    ASSERT_EQ(rows(), 3u); // the unknown player has no row
    const auto& first = sections[0].items[0].playerModel.value();
    EXPECT_EQ(first.playerName, "Verdi");
    // A cost of zero is a price like any other: it is written as "0" and keeps the credits icon.
    EXPECT_EQ(first.winningBidValue, "0");
    EXPECT_FALSE(first.isCreditsiconHidden);
    EXPECT_EQ(first.winningBidContainerColor, assetColor("D")); // the user's team
    EXPECT_EQ(first.winningBidContentColor, assetColor("onPrimary"));
    EXPECT_FALSE(first.underViewModel.has_value()); // 22, the limit 21
    const auto& cancelled = sections[0].items[1].playerModel.value();
    EXPECT_EQ(cancelled.winningBidValue, "Annullata dall'admin");
    // Being cancelled outweighs ownership: this record belongs to the user's team 7 too, but
    // doesn't get that team's colour.
    EXPECT_EQ(cancelled.winningBidContainerColor, assetColor("surface2"));
    EXPECT_TRUE(cancelled.isCreditsiconHidden);
    EXPECT_TRUE(cancelled.underViewModel.has_value()); // 21, at the limit
    const auto& other = sections[0].items[2].playerModel.value();
    EXPECT_EQ(other.winningBidContainerColor, assetColor("primaryContainer"));
    EXPECT_EQ(model->analyticsIdentifier(), std::optional<std::string>("mkt_bid_mov_closed_by_ft"));
    EXPECT_EQ(model->tableHeaderViewModel().header, "Dinamo");
    EXPECT_EQ(model->tableHeaderViewModel().subHeader, "Mario");
    EXPECT_FALSE(model->tableHeaderViewModel().underViewModel.has_value());
    EXPECT_TRUE(empty->isHidden);
}

TEST_F(MarketsPlayMovementDetail, APlayersRowsAreTeamsAndTheHeaderBadgeFollowsTheLimit) {
    // Only the team id matters here. The first record gives Astori, the second has no team, the
    // third gives Dinamo although it names player 5, and team 42 isn't stored.
    build({Movements{detailRecord("a", 1, 8, 9), detailRecord("b", 1, std::nullopt, 4), detailRecord("c", 5, 7, 2),
                     detailRecord("d", 1, 42, 1)},
           std::nullopt},
          player(1), MarketsType::hiddenReleases);
    EXPECT_EQ(sections[0].type, MarketsPlayMovementDetailSectionType::teams);
    ASSERT_EQ(rows(), 2u); // no team, and an unknown team, have no row; the player is not compared
    const auto& astori = sections[0].items[0].teamModel.value();
    EXPECT_EQ(astori.teamName, "Astori");
    EXPECT_EQ(astori.winningBidContainerColor, assetColor("primaryContainer"));
    // Dinamo is the team logged in by the fixture, so its badge takes the own-team colour even in
    // a player's detail.
    EXPECT_EQ(sections[0].items[1].teamModel.value().winningBidContainerColor, assetColor("D"));
    EXPECT_EQ(model->analyticsIdentifier(), std::optional<std::string>("mkt_hfa_mov_freeagency_by_sp"));
    EXPECT_EQ(model->tableHeaderViewModel().header, "Rossi");
    EXPECT_TRUE(model->tableHeaderViewModel().underViewModel.has_value()); // 21 at the limit 21

    // The first page has no list at all, which must act like an empty one: no sections, and the
    // empty state shown.
    build({std::nullopt, std::nullopt}, player(2), MarketsType::trades);
    EXPECT_FALSE(model->tableHeaderViewModel().underViewModel.has_value()); // one year older
    EXPECT_TRUE(sections.empty());
    EXPECT_EQ(*empty, (MarketsPlayEmptyViewModel{localizedString("markets_play.no_movements_available"),
                                                 "markets_placeholder_cart", false}));
    // Trades is a kind without an analytics name, so the identifier is absent and not an empty
    // string.
    EXPECT_EQ(model->analyticsIdentifier(), std::nullopt);
}

} // namespace
} // namespace drovo::test
