// The sealed-bid movements: the records' statuses and defaults, grouping by
// round, the paged repositories on a loopback host, the list's round labels,
// rows and cancellation, and the envelope detail.
#include <gtest/gtest.h>

#include <map>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsSealedBidTestSupport.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/View/Components/Popups/PopupStyle.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo::test {
namespace {

// 2024-03-<day> 20:00 UTC.
fnd::Date sealedMarch(int day) { return fnd::Date::fromTimeIntervalSince1970(1709251200.0 + (day - 1) * 86'400.0 + 72'000); }

// Records what the list asks to open instead of showing it, so a test can read a popup and run its
// button blocks itself.
class SealedBidMovementsRouter : public MarketsPlayMovementsRouter {
public:
    void popup(const std::shared_ptr<PopupViewModel>& popup) override { popups.push_back(popup); }
    void movementDetail(const MarketsPlaySealedBidMovementDetail& detail) override { details.push_back(detail); }
    std::vector<std::shared_ptr<PopupViewModel>> popups;
    std::vector<MarketsPlaySealedBidMovementDetail> details;
};

// Gives each test a league with two teams and a store that knows players 101 and 102. A record
// naming another player, such as 999, counts as unknown unless the test stores that player first.
class MarketsSealedBidMovements : public MarketsSealedBidTest {
protected:
    void SetUp() override {
        MarketsSealedBidTest::SetUp();
        enterLeague(std::nullopt, {"A", "A"}); // the user's team 1, team 2 beside it
        storePlayer(101, "Rossi", "D", 40);
        storePlayer(102, "Bianchi", "A", 30);
        // The toast checks compare whole texts, so the table must hold these entries before a
        // message is looked up.
        fnd::LocalizationTable::main().addTexts(
            {{"markets.toast_success_message", "Operazione riuscita"}, {"general.error", "Si è verificato un errore"}});
    }
    // The router may stay null for tests that only group records, read details or search; the
    // cancellation test passes one because its popup goes through it.
    std::shared_ptr<MarketsPlaySealedBidMovementsListUseCases> useCases(
        std::shared_ptr<MarketsPlayMovementsRouter> router = nullptr) const {
        return std::make_shared<MarketsPlaySealedBidMovementsListUseCases>(
            std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
            std::make_shared<RealmMarketsPlayRepository>(), std::move(router));
    }
    // Replaces the rounds of the shared sample market with r1 to rN. Round i starts on i March at
    // 20:00 UTC and ends an hour later, so a higher number also means a later end: with a count of
    // 3, r3 ends last, on 3 March at 21:00 UTC.
    static MarketsPlaySealedBidItem roundsMarket(int count) {
        MarketsPlaySealedBidItem market = sealedMarket();
        market.rounds.clear();
        for (int i = 1; i <= count; ++i)
            market.rounds.push_back({"r" + std::to_string(i), sealedMarch(i), sealedMarch(i).addingTimeInterval(3600), {}});
        return market;
    }
};

// Sends single records through the same grouping the list uses, so the defaults checked are those
// a row would really get. A missing status counts as assigned, while 9, 4 and 2 each select their
// own status.
TEST_F(MarketsSealedBidMovements, StatusesAndDefaultsOfTheMovementRecords) {
    using Status = MarketsPlaySealedBidMovement::Status;
    const auto cases = useCases();
    // A lone record of the market's round, as the list converts it.
    const auto movementOf = [&](const char* json) -> std::optional<MarketsPlaySealedBidMovement> {
        const auto groups =
            cases->groupedMovements({decodeSealedBidRecord<MarketsPlaySealedBidMovementDTO>(json)}, roundsMarket(1));
        // The market has one round, so a kept record gives exactly one group with one movement. A
        // record that was dropped leaves no movement, and the empty result is how the last check
        // of this test sees it.
        if (groups.size() != 1 || groups[0].second.size() != 1) return std::nullopt;
        return groups[0].second[0];
    };
    struct Case {
        const char* json;
        Status status;
    };
    // None of the records has an id or a cost, so each case also checks the two fallbacks, "-" and
    // 1.
    for (const Case& c :
         {Case{R"({"rndid":"r1","pid":101,"status":9})", Status::deleted},
          Case{R"({"rndid":"r1","pid":101,"status":4})", Status::error}, Case{R"({"rndid":"r1","pid":101})", Status::assigned},
          Case{R"({"rndid":"r1","pid":101,"status":2})", Status::unassaigned}}) {
        SCOPED_TRACE(c.json);
        auto movement = movementOf(c.json);
        ASSERT_TRUE(movement);
        EXPECT_EQ(movement->status, c.status);
        EXPECT_EQ(movement->winningBid, 1) << "no cost is one credit for a sealed-bid movement";
        EXPECT_EQ(movement->id, "-");
    }
    // The status is expected as a number; the text "2" is not converted, and it fails the whole
    // response instead of dropping the one record.
    EXPECT_FALSE(fnd::json::decode<MarketsPlaySealedBidMovementsResponse>(R"({"auct":[{"status":"2"}]})").isSuccess())
        << "a text status fails the page";
    // The same missing fields go through the other conversion, which has its own fallbacks: 0 and
    // an empty id here, against 1 and "-" above. Merging the two conversions would change one of
    // them.
    const auto generic = toMovement(fnd::Value(fnd::Value::Object{{"pid", fnd::Value(101)}}), "eDate");
    EXPECT_EQ(generic.winningBid, 0) << "as a generic movement no cost is 0";
    EXPECT_EQ(generic.id, "");
    EXPECT_FALSE(movementOf(R"({"rndid":"r1","pid":999})")) << "a player the store does not know";
}

TEST_F(MarketsSealedBidMovements, RecordsGroupByTheItemsRoundsLatestEndFirstKeepingTheirOrder) {
    // The ends rise from r1 to r3, so the expected group order r3, r2, r1 is the reverse of the
    // market's own.
    auto market = roundsMarket(3);
    // Each record covers one case: a and c share r1 with b between them, d names a round the
    // market lacks, e names none, and f belongs to r2 but has an unknown player.
    const auto records = decodeSealedBidRecord<std::vector<MarketsPlaySealedBidMovementDTO>>(
        R"([{"id":"a","rndid":"r1","pid":101},{"id":"b","rndid":"r3","pid":101},{"id":"c","rndid":"r1","pid":102},)"
        R"({"id":"d","rndid":"zz","pid":101},{"id":"e","pid":101},{"id":"f","rndid":"r2","pid":999}])");
    const auto groups = useCases()->groupedMovements(records, market);
    // There is one group for each round of the market; d and e neither add a group nor land in
    // another one.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].first.id, "r3");
    EXPECT_EQ(groups[1].first.id, "r2");
    EXPECT_TRUE(groups[1].second.empty()) << "a round whose players are unknown keeps its group";
    EXPECT_EQ(groups[2].first.id, "r1");
    ASSERT_EQ(groups[2].second.size(), 2u);
    // Within r1 the records stay as they arrived, a before c, although b of another round stood
    // between them.
    EXPECT_EQ(groups[2].second[0].id, "a");
    EXPECT_EQ(groups[2].second[1].id, "c");
    // The lookup by id goes through the groups, so it finds c in the last of them.
    EXPECT_EQ(MarketsPlaySealedBidMovementsListUseCases::movement("c", groups)->player.id, 102);
    // Record d was left out while grouping, so the lookup has nothing to return for it.
    EXPECT_FALSE(MarketsPlaySealedBidMovementsListUseCases::movement("d", groups));
}

TEST_F(MarketsSealedBidMovements, RoundsAreNumberedFromTheTotalWithTwoDigits) {
    // The fixture sets no zone, so this test fixes one to keep its result independent of the
    // machine.
    fnd::TimeZone::setCurrent(fnd::TimeZone::utc());
    // Builds count groups without movements and returns only the section titles, since the
    // numbering depends on the number of groups and not on their content.
    auto titles = [&](int count) {
        std::vector<MarketsPlaySealedBidRoundGroup> groups;
        for (const auto& round : roundsMarket(count).rounds) groups.push_back({round, {}});
        std::vector<std::string> out;
        for (const auto& section :
             marketsPlaySealedBidRoundSections(groups, MarketsPlaySealedBidState::running, false, std::nullopt, nullptr))
            out.push_back(section.title);
        return out;
    };
    EXPECT_EQ(titles(3), (std::vector<std::string>{"Tornata 03", "Tornata 02", "Tornata 01"}));
    const auto twelve = titles(12);
    EXPECT_EQ(twelve.front(), "Tornata 12");
    // Counting down from twelve, index 9 gets 12 - 9 = 3. The leading zero must stay even when
    // other titles have two real digits.
    EXPECT_EQ(twelve[9], "Tornata 03");
    // The checks above are EXPECTs, which go on after a failure, so this line is still reached and
    // the zone does not leak into the next test. A failing ASSERT would leave the test before it.
    fnd::TimeZone::setCurrent(std::nullopt);
}

// Builds single rows straight from a movement, with no repository, to check how status, deletion
// flag, market state and administrator flag combine.
TEST_F(MarketsSealedBidMovements, RowsSayWhoWonOrWhyNobodyAndAdministratorsMayCancelUntilTheMarketCloses) {
    MarketsPlaySealedBidMovement movement;
    movement.id = "m1";
    movement.teamName = "Team 1";
    movement.winningBid = 30;
    movement.isUserTeam = true;
    movement.isAdmin = true;
    using Status = MarketsPlaySealedBidMovement::Status;
    // Reads the movement at the moment of the call and changes only a copy. A later change to the
    // outer movement therefore affects the rows built after it, while one row's status never
    // carries over to the next.
    auto row = [&](Status status, bool deleted, MarketsPlaySealedBidState state = MarketsPlaySealedBidState::running) {
        auto copy = movement;
        copy.status = status;
        copy.isDeleted = deleted;
        return MarketsPlayMovementCellViewModel(copy, false, nullptr, state, std::nullopt);
    };
    // The deletion flag is set in both of these rows. An unassigned movement still says that
    // nobody won; only an assigned one says that the administrator cancelled it.
    EXPECT_EQ(row(Status::unassaigned, true).winningTeamName, "Non assegnata");
    EXPECT_EQ(row(Status::assigned, true).winningTeamName, "Annullata dall'admin");
    const auto won = row(Status::assigned, false);
    EXPECT_EQ(won.winningTeamName, "Team 1");
    EXPECT_EQ(won.winningBidValue, "30");
    EXPECT_EQ(won.winningBidContainerColor, assetColor("D"));
    EXPECT_EQ(won.winningBidContentColor, assetColor("onPrimary"));
    // An administrator, an open market and a movement not deleted: all three hold here, and the
    // next checks take one away at a time.
    EXPECT_FALSE(won.isDeleteButtonHidden);
    // The same administrator loses the button once the market is closed.
    EXPECT_TRUE(row(Status::assigned, false, MarketsPlaySealedBidState::closed).isDeleteButtonHidden);
    // Must come after the administrator's rows, because the helper copies the movement as it is at
    // each call.
    movement.isAdmin = false;
    EXPECT_TRUE(row(Status::assigned, false).isDeleteButtonHidden) << "a member cannot cancel";
}

// Follows the cursor over two pages, then over a page that fails. The first page comes as a result
// that can fail, while the next page comes as the whole list so far.
TEST_F(MarketsSealedBidMovements, TheClosedRepositoryPagesAppendsAndKeepsItsCursorAfterAFailedPage) {
    MarketsPlaySealedBidMovementsNetworkRepository repository("m1", "A");
    // The first request has an empty lastId; the "lstid" of the answer becomes the cursor for the
    // next request.
    answerMarket("v1/sealedbid/purchases/closed/A/m1?lastId=",
                 R"({"auct":[{"id":"a","pid":101},{"id":"b","pid":101}],"lstid":"c1"})");
    auto first = firstValue(repository.loadFirstPage());
    ASSERT_TRUE(first && first->isSuccess());
    EXPECT_EQ(first->value().size(), 2u);
    EXPECT_EQ(repository.lastId(), "c1");
    // The answer is registered only for lastId=c1, so the second page arrives only if the cursor
    // was really sent. It has no "lstid", which marks the end and clears the cursor.
    answerMarket("v1/sealedbid/purchases/closed/A/m1?lastId=c1", R"({"auct":[{"id":"c","pid":102}]})");
    auto all = firstValue(repository.loadNextPage());
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 3u) << "n + m";
    EXPECT_FALSE(repository.lastId()) << "the last page";

    // Another market id gives the second repository its own paths, so the answers registered above
    // cannot serve it.
    MarketsPlaySealedBidMovementsNetworkRepository failing("m2", "A");
    // The record has no player, yet it counts below: the repository keeps the records as they were
    // decoded, and unknown players are dropped later, when they are grouped.
    answerMarket("v1/sealedbid/purchases/closed/A/m2?lastId=", R"({"auct":[{"id":"a"}],"lstid":"k"})");
    ASSERT_TRUE(firstValue(failing.loadFirstPage()));
    answerMarket("v1/sealedbid/purchases/closed/A/m2?lastId=k", "{}", 500);
    // A failed next page still emits the list loaded so far, so the rows on screen do not vanish.
    auto kept = firstValue(failing.loadNextPage());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), 1u) << "the list again";
    EXPECT_EQ(failing.lastId(), "k") << "kept for a retry";
    // The loading flag must be cleared after a failure too; together with the kept cursor it
    // leaves the repository ready to ask for the same page again.
    EXPECT_FALSE(failing.isLoading());
}

// Covers two routes that are read, all the releases and those of one team, and two operations that
// answer with an error without using the network.
TEST_F(MarketsSealedBidMovements, TheReleasesRepositoryReadsTheSmartAuctionPageAndRefusesDeletionsUnsent) {
    MarketsPlaySealedBidMovementsReleasesNetworkRepository repository("m1", "A");
    // The answer has no "lstid", so the first page is also the last one, which is what hasMore
    // reports below.
    answerMarket("v1/sealedbid/purchases/freeagency/A/m1?lastId=", R"({"auct":[{"id":"x","pid":101,"tid":1,"cost":8}]})");
    auto page = firstValue(repository.loadFirstPage());
    ASSERT_TRUE(page && page->isSuccess());
    ASSERT_EQ(page->value().size(), 1u);
    EXPECT_FALSE(repository.hasMore());

    // The team's identifier, 12, comes after the market's in this path. The page is handed back
    // with its cursor in lastId.
    answerMarket("v1/sealedbid/purchases/freeagency/team/A/m1/12?lastId=",
                 R"({"auct":[{"id":"t","rndid":"r1","pid":101}],"lstid":"n"})");
    auto team = firstValue(repository.teamMovements("A", "m1", 12));
    ASSERT_TRUE(team && team->isSuccess()) << "one team's releases decode as the sealed-bid page";
    EXPECT_EQ(team->value().lastId, "n");

    // Taken after the two loads, so the comparison at the end covers only the deletion and the
    // detail.
    const auto before = server.requestCount();
    auto refused = firstValue(repository.deleteMovement("A", "m1", "x"));
    ASSERT_TRUE(refused && refused->isFailure());
    EXPECT_EQ(refused->error().domain(), "Cannot delete players releases");
    // The detail is refused in the same way as the deletion, as a failed result rather than an
    // empty stream, so a subscriber still gets an answer.
    auto detail = firstValue(repository.auctionDetail("A", "m1", "x"));
    ASSERT_TRUE(detail && detail->isFailure());
    EXPECT_EQ(detail->error().code(), 1001);
    // Gives a request that was queued by mistake the time to reach the server; without it the
    // counts could match too early.
    settle();
    EXPECT_EQ(server.requestCount(), before) << "nothing sent";
}

// Goes through a whole cancellation: load, ask, dismiss, confirm twice, get a refusal, confirm
// again and succeed. The request counts are cumulative, so each step builds on the ones before it.
TEST_F(MarketsSealedBidMovements, ACancelIsAskedFirstSentOnceAndAFalseAnswerKeepsTheRows) {
    // Done before the rows are loaded, because the delete button checked below depends on the user
    // being an administrator.
    logIn(1, 0); // an administrator
    auto router = std::make_shared<SealedBidMovementsRouter>();
    rx::BehaviorRelay<MarketsPlaySealedBidItem> relay(roundsMarket(1));
    auto repository = std::make_shared<MarketsPlaySealedBidMovementsNetworkRepository>("m1", "A");
    MarketsPlaySealedBidMovementsListViewModel model(relay, repository, std::make_shared<DefaultMarketsLeagueRepository>(),
                                                     useCases(router), false);
    std::vector<std::vector<MarketsPlayMovementsListSection>> shown;
    std::vector<MarketsPlaySealedBidMovementsToast> toasts;
    rx::DisposeBag bag;
    // Both subscriptions start before the refresh, so no list or toast is missed.
    model.dataSource().subscribe([&](const auto& sections) { shown.push_back(sections); }).disposed(bag);
    model.toastMessage().subscribe([&](const auto& toast) { toasts.push_back(toast); }).disposed(bag);
    answerMarket("v1/sealedbid/purchases/closed/A/m1?lastId=",
                 R"({"auct":[{"id":"b9","rndid":"r1","pid":101,"tid":1,"cost":30}]})");
    // The refresh is what starts the first load; the list request it sends is the one counted
    // further down.
    model.refreshData().accept({});
    ASSERT_TRUE(pumpUntil([&] { return !shown.empty(); }));
    ASSERT_EQ(shown.back().size(), 1u);
    ASSERT_EQ(shown.back()[0].items.size(), 1u);
    EXPECT_FALSE(shown.back()[0].items[0].movement->isDeleteButtonHidden);

    // Stands for a tap on the row's delete button. The popup has to be there as soon as the relay
    // accepts the id, since nothing is pumped before the check.
    model.deleteMovementRelay()->accept("b9");
    ASSERT_EQ(router->popups.size(), 1u);
    EXPECT_EQ(router->popups[0]->title.string, "Sei sicuro di voler eliminare questa asta?");
    EXPECT_EQ(router->popups[0]->description.string,
              "Se nell’asta era inclusa una promessa di svincolo il calciatore svincolato non tornerà in rosa.");
    EXPECT_EQ(router->popups[0]->numberOfButtons, PopupViewModel::PopupButtonsNumber::two);
    EXPECT_EQ(router->popups[0]->titleStyle, PopupStyle::standard().titleStyle) << "the standard style";
    EXPECT_EQ(router->popups[0]->leftButtonStyle, PopupStyle::standard().primaryButtonStyle);
    // The right block may be empty, and an empty block must not be called.
    if (router->popups[0]->rightCompletionBlock) router->popups[0]->rightCompletionBlock();
    settle();
    EXPECT_EQ(requestCount("v1/sealedbid/action/cancel/A/m1/b9"), 0u) << "the right button only closes";
    // The delayed answer keeps the first request running while the second confirmation arrives;
    // with an immediate answer the second one might count as a fresh attempt.
    answerMarket("v1/sealedbid/action/cancel/A/m1/b9", "false", 200, 0.3);
    router->popups[0]->leftCompletionBlock();
    router->popups[0]->leftCompletionBlock();
    // A toast value can also be empty, so the wait asks for one that holds a message before the
    // checks read it.
    ASSERT_TRUE(pumpUntil([&] { return toasts.size() == 1 && toasts[0]; }));
    EXPECT_EQ(toasts[0]->first, ToastView::ToastType::marketsError);
    EXPECT_EQ(toasts[0]->second, "Si è verificato un errore");
    settle();
    EXPECT_EQ(requestCount("v1/sealedbid/action/cancel/A/m1/b9"), 1u) << "one DELETE";
    // The single request is the first load; a refused cancellation leaves the list as it is.
    EXPECT_EQ(requestCount("v1/sealedbid/purchases/closed/A/m1?lastId="), 1u) << "no reload";

    // The same block sends again now that the first request has ended: a repeat is held back only
    // while a request runs, not for good.
    answerMarket("v1/sealedbid/action/cancel/A/m1/b9", "true");
    router->popups[0]->leftCompletionBlock();
    ASSERT_TRUE(pumpUntil([&] { return toasts.size() == 2; }));
    EXPECT_EQ(toasts[1]->first, ToastView::ToastType::marketsSuccess);
    // The count of 2 is the first load plus the reload that follows a successful cancellation.
    ASSERT_TRUE(pumpUntil([&] { return requestCount("v1/sealedbid/purchases/closed/A/m1?lastId=") == 2; })) << "reloads";
}

// The search fills the same data source as the movements but with team or player rows. No page is
// loaded here, so what is shown comes from the stored teams and players.
TEST_F(MarketsSealedBidMovements, TheSearchListsTeamsOrPlayersWithTheirClubAndTheYoungPlayersBadge) {
    // Sets the age limit to 21, which the two badge checks below compare with.
    storeOptions(21, false);
    // The final 21 is this player's age, exactly the limit, so that the check tells "at most" from
    // "less than".
    storePlayer(103, "Rossini", "C", 5, "", 0, 21);
    rx::BehaviorRelay<MarketsPlaySealedBidItem> relay(roundsMarket(1));
    MarketsPlaySealedBidMovementsListViewModel model(relay,
                                                     std::make_shared<MarketsPlaySealedBidMovementsNetworkRepository>("m1", "A"),
                                                     std::make_shared<DefaultMarketsLeagueRepository>(), useCases(), false);
    std::optional<std::vector<MarketsPlayMovementsListSection>> shown;
    rx::DisposeBag bag;
    model.dataSource().subscribe([&](const auto& sections) { shown = sections; }).disposed(bag);
    model.isSearchBarActive().accept(true);
    model.searchText().accept(std::string("team"));
    // Checked without pumping: the new rows must be there once the text has been accepted.
    ASSERT_TRUE(shown && shown->size() == 1u);
    EXPECT_EQ((*shown)[0].type, MarketsPlayMovementsListSectionType::teams);
    ASSERT_EQ((*shown)[0].items.size(), 2u);
    EXPECT_EQ((*shown)[0].items[1].team->teamName, "Team 2");

    // "ross" is found in both Rossi and Rossini but not in Bianchi, nor in a team name, so the
    // single section changes from teams to players.
    model.searchText().accept(std::string("ross"));
    ASSERT_TRUE(shown && shown->size() == 1u);
    EXPECT_EQ((*shown)[0].type, MarketsPlayMovementsListSectionType::players);
    // Keyed by name so that the checks do not depend on the order of the player rows.
    std::map<std::string, MarketsPlayPlayersSearchCellViewModel> players;
    for (const auto& row : (*shown)[0].items) players.emplace(row.player->playerName, *row.player);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players.at("Rossi").teamAbbreviation, "CLB") << "the club's abbreviation, not its name";
    EXPECT_FALSE(players.at("Rossi").underViewModel) << "25, over the limit";
    EXPECT_EQ(players.at("Rossini").underViewModel, MarketsPlayUnderViewModel(21, false)) << "21, at the limit";
    EXPECT_EQ(players.at("Rossini").playerViewModel->playerImageContainerColor, assetColor("onSurface").withAlpha(0.05));
}

// Converts envelope records into the detail model, before any screen sorts them. The round must
// belong to the market, whereas a missing winner still gives a detail.
TEST_F(MarketsSealedBidMovements, TheEnvelopeDetailNeedsARoundOfTheItemAndShowsOffersInTheirOrder) {
    auto market = roundsMarket(1);
    const auto cases = useCases();
    // The envelope names team 1, the user's own. The offers are out of order on purpose, 30, 50,
    // 40, and the last one names no team.
    auto detail = cases->movementDetail(
        decodeSealedBidRecord<MarketsPlaySealedBidMovementDetailDTO>(
            R"({"sealedBidEnvelope":{"rndid":"r1","pid":101,"tid":1},"sealedBids":[{"tid":2,"cost":30},{"tid":1,"cost":50},{"cost":40}]})"),
        market);
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->bids.size(), 3u);
    EXPECT_EQ(detail->bids[0].value, 30) << "the server's order";
    // Team 1 made this offer, the same team the envelope names; the offer without a team must not
    // be taken for the winner.
    EXPECT_TRUE(detail->bids[1].isWinningBid);
    EXPECT_FALSE(detail->bids[2].isWinningBid);
    EXPECT_TRUE(detail->bid.isUserTeam);
    // The market has only r1, so an envelope of r9 gives no detail at all rather than one without
    // a round.
    EXPECT_FALSE(cases->movementDetail(
        decodeSealedBidRecord<MarketsPlaySealedBidMovementDetailDTO>(R"({"sealedBidEnvelope":{"rndid":"r9","pid":101}})"),
        market))
        << "no round of the item";
    auto unknownWinner = cases->movementDetail(
        decodeSealedBidRecord<MarketsPlaySealedBidMovementDetailDTO>(R"({"sealedBidEnvelope":{"rndid":"r1","pid":101}})"),
        market);
    ASSERT_TRUE(unknownWinner);
    EXPECT_FALSE(unknownWinner->bid.isUserTeam) << "an unknown winner is never the user's";
}

// Opens the detail screen's model for four envelopes that share the same offers, so each
// difference comes from the envelope's team, status or deletion flag.
TEST_F(MarketsSealedBidMovements, TheEnvelopeDetailColoursTheBestOfferAndShowsThePromisedPlayerFirst) {
    // Player 55 is the one promised in team 1's offer below; it has to be stored for the release
    // row to be built.
    storePlayer(55, "Verdi", "C", 10);
    const auto market = roundsMarket(1);
    MarketsPlaySealedBidMovementDetailUseCases screenCases{std::make_shared<DefaultMarketsLeagueRepository>(),
                                                           std::make_shared<DefaultMarketsUserRepository>(),
                                                           std::make_shared<RealmMarketsPlayRepository>()};
    // Puts the given envelope beside three fixed offers of 30, 50 and 40. Only the one of 50, by
    // team 1, carries a promise: player 55 at a value of 12.
    auto open = [&](const std::string& envelope) {
        auto detail = useCases()->movementDetail(
            decodeSealedBidRecord<MarketsPlaySealedBidMovementDetailDTO>(
                R"({"sealedBidEnvelope":)" + envelope +
                R"(,"sealedBids":[{"tid":2,"cost":30},{"tid":1,"cost":50,"pidf":55,"cpidf":12},{"tid":2,"cost":40}]})"),
            market);
        // This has to be an EXPECT: an ASSERT returns without a value, which does not compile in a
        // lambda that returns the model.
        EXPECT_TRUE(detail);
        return std::make_shared<MarketsPlaySealedBidMovementDetailViewModel>(*detail, screenCases);
    };
    auto own = open(R"({"rndid":"r1","pid":101,"tid":1,"cost":50,"status":1})");
    EXPECT_EQ(own->headerViewModel().containerColor, assetColor("D"));
    EXPECT_EQ(own->headerViewModel().contentColor, assetColor("onPrimary"));
    EXPECT_EQ(own->headerViewModel().winningBid, "50");
    // The first section holds the promised player and the second the offers; the indexes used
    // below rely on this order.
    ASSERT_EQ(own->dataSource().size(), 2u);
    ASSERT_TRUE(own->dataSource()[0].items[0].releasedPlayer);
    // The offer's "cpidf" of 12 is shown as a gain, with a plus sign and a space.
    EXPECT_EQ(own->dataSource()[0].items[0].releasedPlayer->releaseValue, "+ 12");
    std::vector<std::string> values;
    for (const auto& cell : own->dataSource()[1].items) values.push_back(cell.bid->bidValue);
    // The sorting belongs to this model. The use case keeps 30, 50, 40 as the server sent them,
    // and the screen turns them into 50, 40, 30.
    EXPECT_EQ(values, (std::vector<std::string>{"50", "40", "30"})) << "highest first";

    // Only the envelope's team changes, from 1 to 2, so the header moves from the user's colours
    // to the neutral pair.
    auto other = open(R"({"rndid":"r1","pid":101,"tid":2,"cost":50,"status":1})");
    EXPECT_EQ(other->headerViewModel().containerColor, assetColor("primaryContainer"));
    EXPECT_EQ(other->headerViewModel().contentColor, assetColor("onPrimaryContainer"));

    // With status 2 the promise of the 50 offer is not shown, although the offer is still in the
    // list, and with no winning amount the credits are hidden.
    auto unassigned = open(R"({"rndid":"r1","pid":101,"tid":1,"status":2})");
    EXPECT_EQ(unassigned->dataSource().size(), 1u) << "no promised player when not assigned";
    EXPECT_EQ(unassigned->headerViewModel().infoText, localizedString("markets.sealedBid.bid_detail.unassigned"));
    EXPECT_TRUE(unassigned->headerViewModel().isCreditsContainerHidden);
    // The status is still 1, assigned; the deletion flag alone removes the promised player and
    // changes the text.
    auto deleted = open(R"({"rndid":"r1","pid":101,"tid":1,"status":1,"del":true})");
    EXPECT_EQ(deleted->dataSource().size(), 1u);
    EXPECT_EQ(deleted->headerViewModel().infoText, localizedString("markets.sealedBid.bid_detail.deleted"));
}

// Neither the user's team nor the winning team can be found here. Two missing teams must not
// compare as equal, or the administrator would be shown as the winner.
TEST_F(MarketsSealedBidMovements, AnAdministratorWithoutATeamSeesAnUnknownWinnerAsAnotherTeams) {
    logIn(99, 0); // an administrator whose team is not stored
    const auto market = roundsMarket(1);
    // Team 77 is not among the league's two teams, yet the envelope still gives a detail, because
    // its round and player are known.
    auto detail = useCases()->movementDetail(decodeSealedBidRecord<MarketsPlaySealedBidMovementDetailDTO>(
                                                 R"({"sealedBidEnvelope":{"rndid":"r1","pid":101,"tid":77,"status":1}})"),
                                             market);
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->bid.isUserTeam);
    MarketsPlaySealedBidMovementDetailViewModel model(
        *detail, {std::make_shared<DefaultMarketsLeagueRepository>(), std::make_shared<DefaultMarketsUserRepository>(),
                  std::make_shared<RealmMarketsPlayRepository>()});
    // The header follows the same decision as the flag above and takes the colours of another
    // team.
    EXPECT_EQ(model.headerViewModel().containerColor, assetColor("primaryContainer"));
}

} // namespace
} // namespace drovo::test
