// Roster records and rules, the roster strip, the roster market's requests
// and the kinds' roster endpoints.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/MarketsTestSupport.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Rx/Rx.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using MarketsRosterC = MarketsPlayRosterConstraint;

// Feeds roster JSON and canned server answers through decoding, limits, the strip of counts, the
// cart's requests and the kinds' endpoints, and checks the result at each stage. Checks on plain
// values stand alone, while those that need stored players or the server use
// MarketsRosterStoreTest and wait on its first(). This helper turns the roster keys into options;
// JSON that does not decode is reported with its text and replaced by an empty record, so the
// calling test can go on to its other checks.
MarketsPlayRosterOptions marketsRosterOptions(const std::string& json) {
    auto decoded = fnd::json::decode<MarketsPlayRosterOptionsItemDTO>(json);
    EXPECT_TRUE(decoded.isSuccess()) << json;
    return MarketsPlayRosterOptions(decoded.isSuccess() ? decoded.value() : MarketsPlayRosterOptionsItemDTO{});
}

// Adds a blocking read to the store fixture, so that a test can treat an asynchronous repository
// call as a plain value.
class MarketsRosterStoreTest : public MarketsStoreTest {
protected:
    // Subscribes, pumps until a value has arrived and returns it. The result is empty if none
    // came, so callers check it before looking inside; where T is itself optional, the outer level
    // says that something was delivered and the inner one what it was.
    template <class T>
    std::optional<T> first(rx::Observable<T> stream) {
        std::optional<T> got;
        // Values after the first are ignored, so a stream that emits again does not change the
        // result.
        auto subscription = stream.subscribe([&](const T& value) {
            if (!got) got = value;
        });
        pumpUntil([&] { return got.has_value(); });
        // The callback writes to a local variable by reference, so the subscription must end
        // before the function returns.
        subscription.dispose();
        return got;
    }
};

} // namespace

TEST(MarketsRosterRules, ConstraintsFromTheRosterKeys) {
    // msltc is the minimum and xsltc the maximum. Equal bounds become a fixed limit and a lower
    // minimum becomes a range; a missing maximum or a reversed pair gives no constraint at all.
    EXPECT_EQ(marketsRosterOptions(R"({"msltc":25,"xsltc":25})").playersConstraint, MarketsRosterC::fixed(25));
    EXPECT_EQ(marketsRosterOptions(R"({"msltc":23,"xsltc":30})").playersConstraint, MarketsRosterC::range(23, 30));
    auto alone = marketsRosterOptions(R"({"msltc":23})");
    EXPECT_EQ(alone.playersConstraint, MarketsRosterC::none());
    // The raw bounds are kept even when they form no constraint: the minimum stays 23 and the
    // absent maximum reads 0.
    EXPECT_EQ(alone.minNumberOfPlayers, 23);
    EXPECT_EQ(alone.maxNumberOfPlayers, 0);
    EXPECT_EQ(marketsRosterOptions(R"({"msltc":30,"xsltc":23})").playersConstraint, MarketsRosterC::none())
        << "minimum above maximum";

    // minrl and maxrl are paired by position, in the order goalkeepers, defenders, movement
    // players, strikers. The first pair, 3 and 3, is fixed; the last, 6 and 8, is a range.
    auto roles = marketsRosterOptions(R"({"minrl":[3,8,8,6],"maxrl":[3,10,10,8],"under":{"age":21}})");
    EXPECT_EQ(roles.goalkepersConstraint, MarketsRosterC::fixed(3));
    EXPECT_EQ(roles.defendersConstraint, MarketsRosterC::range(8, 10));
    EXPECT_EQ(roles.movementPlayersConstraint, MarketsRosterC::range(8, 10));
    EXPECT_EQ(roles.strikersConstraint, MarketsRosterC::range(6, 8));
    ASSERT_TRUE(roles.underOptions);
    // An under rule that gives just an age is still present, with 0 as its number of players.
    EXPECT_EQ(*roles.underOptions, (MarketsPlayRosterUnderOptions{0, 21}));
    // The second role has a minimum of 8 but no maximum at the same position, so it gets no
    // constraint, while the complete first pair still counts.
    auto short_ = marketsRosterOptions(R"({"minrl":[3,8],"maxrl":[3]})");
    EXPECT_EQ(short_.goalkepersConstraint, MarketsRosterC::fixed(3));
    EXPECT_EQ(short_.defendersConstraint, MarketsRosterC::none());
    EXPECT_FALSE(short_.underOptions);

    // The market's record carries the players and the limits side by side, and cpidf becomes a
    // player's releaseValue.
    auto info = fnd::json::decode<MarketsPlayRosterMarketInfoDTO>(
        R"({"plyrs":[{"id":1,"cpidf":4,"cost":9},{"id":2,"cpidf":5,"cost":0}],"msltc":25,"xsltc":25})");
    ASSERT_TRUE(info.isSuccess());
    MarketsPlayRosterMarketInfo market(info.value());
    ASSERT_EQ(market.playersInRoster.size(), 2u);
    EXPECT_EQ(market.playersInRoster[0].releaseValue, 4);
    EXPECT_EQ(market.playersConstraint, MarketsRosterC::fixed(25));
    EXPECT_FALSE(MarketsPlayRosterMarketInfo::make(std::nullopt));
    // cpidf is required: a player without it fails the whole decode and does not default to 0.
    EXPECT_TRUE(fnd::json::decode<MarketsPlayRosterMarketInfoDTO>(R"({"plyrs":[{"id":1,"cost":9}]})").isFailure());
}

TEST(MarketsRosterStrip, CountsAgainstTheLimits) {
    // No fixture stands behind this test, so it registers the kits' resources itself before it
    // builds the view models and the view.
    registerUIKitResources();
    registerMarketsKitResources();
    MarketsPlayRosterOptions options;
    options.goalkepersConstraint = MarketsRosterC::range(3, 5);
    options.defendersConstraint = MarketsRosterC::fixed(3);
    // Goalkeepers have 4 within 3 to 5, and defenders have exactly their fixed 3. The list ends
    // there, so the later roles test the missing count.
    options.playersPerRole = {4, 3};
    MarketsPlayRosterSummaryViewModel inRange(options, false, std::nullopt);
    EXPECT_EQ(inRange.first.playersNumberText, "4");
    EXPECT_EQ(inRange.first.playersNumberColor.name(), "onSurface");
    EXPECT_DOUBLE_EQ(inRange.first.playersNumberColor.light().alpha, 0.5) << "within the range: half transparent";
    EXPECT_EQ(inRange.second.playersNumberText, "3/3");
    EXPECT_EQ(inRange.third.playersNumberText, "0") << "counts beyond the list are 0";
    EXPECT_FALSE(inRange.hasPlayersError);

    MarketsPlaySummaryLiveModel live;
    // The live counts take the place of the options' own 4 and 3. Both now pass their limits, 6
    // over 5 and 4 over 3; the range still shows the bare count and the fixed limit still shows
    // "4/3".
    live.playersPerRole = {6, 4};
    MarketsPlayRosterSummaryViewModel over(options, false, live);
    EXPECT_EQ(over.first.playersNumberText, "6");
    EXPECT_EQ(over.first.playersNumberColor.name(), "error");
    EXPECT_DOUBLE_EQ(over.first.playersNumberColor.light().alpha, 1.0);
    EXPECT_EQ(over.second.playersNumberText, "4/3");
    EXPECT_TRUE(over.hasPlayersError);

    // The second argument selects the two-role layout, which keeps the first two slots and hides
    // the others.
    MarketsPlayRosterSummaryViewModel velandra(options, true, live);
    EXPECT_FALSE(velandra.second.isHidden);
    EXPECT_TRUE(velandra.third.isHidden);
    EXPECT_TRUE(velandra.fourth.isHidden);
    EXPECT_EQ(velandra.third.text, "");

    MarketsPlayRosterMarketInfoDTO dto;
    dto.minrl = std::vector<std::int64_t>{3};
    dto.maxrl = std::vector<std::int64_t>{3};
    // The strip also accepts the market's record in place of options. The last argument turns
    // errors off: 6 against a fixed 3 is still written out as "6/3" but raises none.
    MarketsPlayRosterSummaryViewModel quiet(MarketsPlayRosterMarketInfo(dto), false, live, false);
    EXPECT_EQ(quiet.first.playersNumberText, "6/3");
    EXPECT_FALSE(quiet.hasPlayersError) << "errors switched off";

    auto view = std::make_shared<MarketsPlayRosterSummaryView>();
    view->configure(over);
    EXPECT_EQ(view->slots[1].playersNumbersLabel->text(), "4/3");
    EXPECT_FALSE(view->slots[3].container->isHidden());
    // The same view is configured a second time, so a slot shown by the four-role model has to be
    // hidden again.
    view->configure(velandra);
    EXPECT_TRUE(view->slots[3].container->isHidden());
}

TEST(MarketsRosterCart, BodyOnlyForPlayersWithAValue) {
    // Player 2 is in the cart with no amount yet, which differs from an amount of 0, so no request
    // entry is made for it.
    MarketsPlayRosterCartRepository::Values values{{1, 10}, {2, std::nullopt}};
    EXPECT_EQ(MarketsPlayRosterCartNetworkRepository::body({1, 2}, values),
              (std::vector<MarketsPlayRosterPurchasePlayerRequest>{{1, 10}}));
    auto text = fnd::json::encode(MarketsPlayRosterCartNetworkRepository::body({1, 2}, values));
    ASSERT_TRUE(text.isSuccess());
    EXPECT_EQ(text.value(), R"([{"id":1,"cost":10}])");
}

TEST_F(MarketsRosterStoreTest, FreeAgentsSkipUnknownPlayers) {
    storePlayer(3, "Tre", "D", 10);
    storePlayer(7, "Sette", "A", 20);
    // The server answers with ids alone, and the details come from the stored players. 999999 is
    // not stored and drops out, and the others keep the server's order.
    server.route("/ms/market/v1/admin/action/freeagency/A", Route(200, {}, "[3, 999999, 7]", "application/json"));
    MarketsPlayRosterPurchaseNetworkRepository repository;
    auto got = first(repository.getFreeAgents("A", false));
    ASSERT_TRUE(got && got->isSuccess());
    ASSERT_EQ(got->value().size(), 2u);
    EXPECT_EQ(got->value()[0].id, 3);
    EXPECT_EQ(got->value()[1].id, 7);
    EXPECT_EQ(got->value()[1].currentQuotation, 20);

    server.route("/ms/market/v1/admin/action/freeagency/B", Route(200, {}, "[]", "application/json"));
    auto empty = first(repository.getFreeAgents("B", true));
    ASSERT_TRUE(empty && empty->isSuccess()) << "an empty list is no failure";
    EXPECT_TRUE(empty->value().empty());
}

TEST_F(MarketsRosterStoreTest, PurchaseReleaseAndTeamRoster) {
    storeLogin("league", "T");
    server.route("/ms/market/v1/admin/action/purchase/A/42", Route(200, {}, R"([{"id":1,"cost":10}])", "application/json"));
    server.route("/ms/market/v1/admin/action/free/A/42", Route(200, {}, "[]", "application/json"));
    // The failing status shows how a roster call ends on an error: the stream still emits, and
    // what it emits is an empty record.
    server.route("/ms/market/v1/admin/action/roster/A/42", Route(500, {}, "", "application/json"));
    MarketsPlayRosterCartNetworkRepository cart;
    MarketsPlayGenericFreeAgent p1, p2;
    p1.id = 1;
    p2.id = 2;
    // Both players are passed but only the first has a value, so the body checked below holds one
    // entry.
    auto bought = first(cart.purchase({p1, p2}, MarketsPlayRosterCartRepository::Values{{1, 10}, {2, std::nullopt}}, "A", 42));
    ASSERT_TRUE(bought && bought->isSuccess());
    MarketsPlayReleasablePlayer released{MarketsPlayer{}, 4, 0};
    released.playerModel.id = 5;
    auto freed = first(cart.release({released}, MarketsPlayRosterCartRepository::Values{{5, 4}}, "A", 42));
    ASSERT_TRUE(freed && freed->isSuccess());
    auto roster = first(cart.getRosterInfo("A", 42));
    ASSERT_TRUE(roster);
    EXPECT_FALSE(*roster) << "a failure is an absent record";

    auto sent = server.requests();
    // The failed roster call counts as a request too. They are recorded in the order of the calls:
    // purchase, release, roster.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body, R"([{"id":1,"cost":10}])");
    EXPECT_FALSE(sent[0].hasHeader("state"));
    EXPECT_EQ(sent[1].method, "PUT");
    EXPECT_EQ(sent[1].body, R"([{"id":5,"cost":4}])");
}

TEST_F(MarketsRosterStoreTest, KindsRosterPathsAndReleasablePlayers) {
    // The last argument is the age. 21 and 22 lie on either side of the under limit used at the
    // end of the test.
    storePlayer(1, "Uno", "P", 10, "", 0, 21);
    storePlayer(2, "Due", "D", 10, "", 0, 22);
    // The ids are out of numeric order, with an unknown 77 in the middle, so the checks can tell
    // that the list follows the server's order and closes the gap: 2, then 1.
    const std::string roster =
        R"({"plyrs":[{"id":2,"cpidf":5,"cost":9},{"id":77,"cpidf":1,"cost":1},{"id":1,"cpidf":3,"cost":4}]})";
    // The kinds' paths differ in one segment, so a service that asked for another kind's path
    // would change what the loop or the request count sees.
    for (const char* kind : {"standard", "playerquotation", "smartauction", "sealedbid", "trades", "hiddenrelease"})
        server.route(std::string("/ms/market/v1/") + kind + "/action/roster/A/m1", Route(200, {}, roster, "application/json"));
    // The services already hold the path's two ids, so the repository can take any of them through
    // the common base.
    std::vector<std::shared_ptr<const MarketsPlayRosterService>> services{
        std::make_shared<MarketsPlayStandardRosterInfoService>("A", "m1"),
        std::make_shared<MarketsPlayQuotationRosterService>("A", "m1"),
        std::make_shared<MarketsPlaySmartAuctionRosterService>("A", "m1"),
        std::make_shared<MarketsPlaySealedBidRosterService>("A", "m1"),
        std::make_shared<MarketsPlayTradesRosterService>("A", "m1"),
        std::make_shared<MarketsPlayHiddenReleasesRosterService>("A", "m1")};
    RealmMarketsPlayRepository players;
    for (const auto& service : services) {
        MarketsPlayRosterRepository repository(service);
        auto got = first(repository.getRosterInfo());
        ASSERT_TRUE(got && got->isSuccess());
        // The ids are resolved against the stored players. The JSON has a cost of 9 for player 2,
        // but this kind of roster record does not keep it; the market's record, decoded from the
        // same text below, does.
        auto list = MarketsPlayReleasablePlayer::list(*got, players);
        ASSERT_EQ(list.size(), 2u) << "the unknown player is skipped";
        EXPECT_EQ(list[0].playerModel.id, 2);
        EXPECT_EQ(list[0].cost, 0) << "the roster information carries no cost";
        EXPECT_EQ(list[1].releaseValue, 3);
    }
    // One request for each of the six services.
    EXPECT_EQ(server.requestCount(), 6u);
    // A failed result gives an empty list and not an error, so callers need no separate branch for
    // it.
    EXPECT_TRUE(MarketsPlayReleasablePlayer::list(fnd::Result<MarketsPlayRosterInfo>(fnd::Error("x", 1)), players).empty());

    auto info = fnd::json::decode<MarketsPlayRosterMarketInfoDTO>(roster);
    ASSERT_TRUE(info.isSuccess());
    auto withCost = MarketsPlayReleasablePlayer::list(MarketsPlayRosterMarketInfo::make(info.value()), players);
    ASSERT_EQ(withCost.size(), 2u);
    EXPECT_EQ(withCost[0].cost, 9);

    // The limit is inclusive: at 21 a player aged 21 has the badge and one aged 22 does not.
    // Without a limit there is no badge, whatever the age.
    MarketsPlayReleasablePlayerViewModel young(withCost[1], false, 21);
    ASSERT_TRUE(young.underViewModel);
    EXPECT_EQ(young.underViewModel->text, "U21");
    EXPECT_FALSE(MarketsPlayReleasablePlayerViewModel(withCost[0], false, 21).underViewModel) << "a year older";
    EXPECT_FALSE(MarketsPlayReleasablePlayerViewModel(withCost[1], false, std::nullopt).underViewModel);
    EXPECT_EQ(young.teamAbbreviation, "Club") << "the club's name";
    // The entries share the player and the release value 5 but differ in cost, 9 and 1. They stay
    // two, so equality covers the cost and not just the player.
    std::unordered_set<MarketsPlayReleasablePlayer> set{withCost[0], MarketsPlayReleasablePlayer{withCost[0].playerModel, 5, 1}};
    EXPECT_EQ(set.size(), 2u);
}

TEST_F(MarketsRosterStoreTest, TeamsRefreshDeliversAfterAFailureToo) {
    // Nobody is logged in and no route is set for this request, yet the stream must still emit, or
    // a caller waiting on the refresh would never go on.
    MarketsPlayRefreshFantaTeamsUseCase useCase;
    auto delivered = first(useCase.execute());
    EXPECT_TRUE(delivered) << "no login: league 0, and the failure is hidden";
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/v1_lega/squadre");
}
