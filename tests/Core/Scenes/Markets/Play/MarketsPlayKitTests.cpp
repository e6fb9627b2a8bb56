// The market-play kit: the market state on the server clock, the countdown
// text, roles and the role order, player badges and empty states.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlaySmartTimer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"

using namespace drovo;

namespace {

// Only the name and the two role lists are set; the rest of the player keeps its defaults, so a
// test that uses these players turns on roles and names alone. The Velandra list defaults to
// empty, which lets the classic tests leave it out.
MarketsPlayer marketsKitPlayer(std::string name, std::vector<PlayerRole> classic, std::vector<PlayerRole> velandra = {}) {
    MarketsPlayer player;
    player.name = std::move(name);
    player.classicRole = std::move(classic);
    player.velandraRoles = std::move(velandra);
    return player;
}

// Turns a sorted list into its names, so an expected order can be written as plain strings and a
// failure prints them.
std::vector<std::string> marketsKitNames(const std::vector<MarketsPlayer>& players) {
    std::vector<std::string> out;
    for (const auto& p : players) out.push_back(p.name);
    return out;
}

// The timer manager is shared by the whole process, so a server date left by one test would decide
// the market states of the next. Both halves of the server clock are therefore cleared before and
// after each test, inside the span in which the dispatch test mode is on.
class MarketsPlayStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        dispatch::TestMode::enable();
        TimerManager::shared().setServerDate(std::nullopt);
        TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
    }
    void TearDown() override {
        TimerManager::shared().setServerDate(std::nullopt);
        TimerManager::shared().setServerDateRelativeUptime(std::nullopt);
        dispatch::TestMode::disable();
    }
};

} // namespace

TEST_F(MarketsPlayStateTest, EndAgainstTheServerClock) {
    MarketsPlayItem item;
    // The start lies an hour ahead and the market still counts as running: the state comes from
    // the end and the pause flag.
    item.startDate = fnd::Date::now() + 3600;
    item.endDate = fnd::Date::now() + 1;
    EXPECT_EQ(item.state(), MarketsPlayGenericState::running) << "the start takes no part";
    item.isPaused = true;
    EXPECT_EQ(item.state(), MarketsPlayGenericState::paused);
    // The pause flag is still set here, so this also fixes the precedence: an end that has been
    // reached gives closed, whether or not the market is paused.
    item.endDate = fnd::Date::now();
    EXPECT_EQ(item.state(), MarketsPlayGenericState::closed) << "an end equal to now";

    // The server is an hour behind the device; its clock rules from now on.
    const fnd::Date server = fnd::Date::now() - 3600;
    // The server clock is a pair: a date and the device uptime at which that date held. Setting
    // the uptime to its present value makes the server's time equal to `server` at this moment; a
    // date paired with an older uptime would read later.
    TimerManager::shared().setServerDate(server);
    TimerManager::shared().setServerDateRelativeUptime(dispatch::Clock::uptime());
    item.isPaused = false;
    item.endDate = server;
    EXPECT_EQ(item.state(), MarketsPlayGenericState::closed) << "end = server now";
    // This end tells the two clocks apart: it is a minute ahead for the server but 59 minutes past
    // for the device, so running can only come from the server's time.
    item.endDate = server + 60;
    // Moves the wall clock by 3650 days and leaves the server pair as it was. The market must stay
    // running, because the server's time advances with the uptime and not with a device date the
    // user can change.
    dispatch::TestMode::setWallClock(dispatch::Clock::now() + 10 * 365 * 86400.0);
    EXPECT_EQ(item.state(), MarketsPlayGenericState::running) << "the device clock ten years on";
}

TEST(MarketsPlayCountdown, AbbreviatedTwoUnitsAtMost) {
    auto formatter = MarketsPlayCountdownHelper::makeFormatter();
    // 90061 is 86400 + 3600 + 60 + 1, four units, of which the two largest are written: "1g 1h". A
    // zero in the second place is kept (3600 gives "1h 0m"), under a minute there is one unit, and
    // fractions are cut rather than rounded, so 61.9 ends in "1s".
    const std::pair<double, std::string> cases[] = {
        {90061, "1g 1h"}, {59, "59s"}, {3661, "1h 1m"}, {3600, "1h 0m"}, {0, "0s"}, {61.9, "1m 1s"}, {86400 * 3, "3g 0h"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(formatter.string(seconds), text) << seconds;
    // An infinite time has no text at all: the result is empty, so callers must check it before
    // use.
    EXPECT_FALSE(formatter.string(std::numeric_limits<double>::infinity()));
}

TEST(MarketsPlayRoles, RawValuesReadingsAndTables) {
    // Raw values are valid from 1 to 19; the neighbours 0 and 20 give no role instead of the
    // nearest one.
    EXPECT_EQ(marketsPlayerRoleFromRaw(19), MarketsPlayerRole::B);
    EXPECT_EQ(toRaw(MarketsPlayerRole::Allenatore), 5);
    EXPECT_EQ(toRaw(MarketsPlayerRole::AllenatoreVelandra), 18);
    EXPECT_FALSE(marketsPlayerRoleFromRaw(0));
    EXPECT_FALSE(marketsPlayerRoleFromRaw(20));
    // The same player role reads differently in the two games: C becomes Centrocampista in the
    // classic one and stays C in Velandra. The classic reading also folds the finer role Cd into
    // C, so the two functions can't be swapped.
    EXPECT_EQ(classicMarketsRole(PlayerRole::C), MarketsPlayerRole::Centrocampista);
    EXPECT_EQ(velandraMarketsRole(PlayerRole::C), MarketsPlayerRole::C);
    EXPECT_EQ(classicMarketsRole(PlayerRole::Cd), MarketsPlayerRole::C);
    EXPECT_EQ(classicMarketsRole(PlayerRole::A), MarketsPlayerRole::Attaccante);
    EXPECT_EQ(velandraMarketsRole(PlayerRole::A), MarketsPlayerRole::A);
    // The list is converted entry by entry and duplicates stay: two different roles that both read
    // as C give C twice.
    EXPECT_EQ(classicMarketsRoles({PlayerRole::Cs, PlayerRole::Cc}),
              (std::vector<MarketsPlayerRole>{MarketsPlayerRole::C, MarketsPlayerRole::C}));
    EXPECT_EQ(marketsRoleColors().size(), 17u);
    EXPECT_EQ(abbreviation(MarketsPlayerRole::Allenatore), "-");
    EXPECT_EQ(color(MarketsPlayerRole::Allenatore), ui::Color::black());
    // This abbreviation comes from the localization table, so the text must be in place before it
    // is asked for.
    fnd::LocalizationTable::main().setText("markets.velandra.movements_role_abbreviation", "Mov");
    EXPECT_EQ(abbreviation(MarketsPlayerRole::MOV), "Mov");
    EXPECT_EQ(velandraRoleOrder().size(), 12u);
}

TEST(MarketsPlayRoles, ClassicOrderAsWrittenAndItsStableSort) {
    using R = PlayerRole;
    auto keeper = marketsKitPlayer("Zoff", {R::P});
    auto none = marketsKitPlayer("Nessuno", {});
    // A tie shows as false in both directions, which is why the pair is compared both ways round.
    EXPECT_FALSE(keeper.isOrderedBeforeByRole(none, false));
    EXPECT_FALSE(none.isOrderedBeforeByRole(keeper, false)) << "no role ties with a goalkeeper";
    auto a = marketsKitPlayer("Alfa", {R::D});
    auto b = marketsKitPlayer("Beta", {R::D});
    EXPECT_TRUE(a.isOrderedBeforeByRole(b, false)) << "names ascending";
    EXPECT_TRUE(keeper.isOrderedBeforeByRole(a, false)) << "P before D";

    // Abate, put in last, comes out before Nessuno by name, as both have no role. Nessuno ties
    // with Zoff in spite of their names and stays ahead of him as in the input. The others follow
    // by role, with Alfa and Beta, both D, by name.
    auto sorted = sortedByRole(
        {marketsKitPlayer("Punta", {R::A}), a, none, marketsKitPlayer("Mezz", {R::C}), keeper, b, marketsKitPlayer("Abate", {})},
        false);
    EXPECT_EQ(marketsKitNames(sorted), (std::vector<std::string>{"Abate", "Nessuno", "Zoff", "Alfa", "Beta", "Mezz", "Punta"}));
}

TEST(MarketsPlayRoles, VelandraOrderRanksThenNamesDescending) {
    using R = PlayerRole;
    auto dcA = marketsKitPlayer("Alfa", {}, {R::Dc});
    auto dcZ = marketsKitPlayer("Zeta", {}, {R::Dc});
    auto por = marketsKitPlayer("Porta", {}, {R::Por});
    auto classicP = marketsKitPlayer("Classico", {}, {R::P});
    auto empty1 = marketsKitPlayer("Primo", {}, {});
    auto empty2 = marketsKitPlayer("Secondo", {}, {});
    // Inside one rank the names run backwards here, unlike the classic order: Zeta comes before
    // Alfa.
    EXPECT_TRUE(dcZ.isOrderedBeforeByRole(dcA, true));
    // P is not ranked in the Velandra order, so a player who has only that role ties with one who
    // has none.
    EXPECT_FALSE(classicP.isOrderedBeforeByRole(empty1, true));
    EXPECT_TRUE(dcA.isOrderedBeforeByRole(classicP, true));
    // Por ranks first, then the two Dc with Zeta ahead of Alfa. The three unranked players are not
    // sorted by name: Primo, Classico and Secondo come out as they went in, which needs a stable
    // sort.
    auto sorted = sortedByRole({empty1, dcA, classicP, por, empty2, dcZ}, true);
    EXPECT_EQ(marketsKitNames(sorted), (std::vector<std::string>{"Porta", "Zeta", "Alfa", "Primo", "Classico", "Secondo"}))
        << "unranked last, in input order";
}

TEST(MarketsPlayBadges, OneClassicBadgeUpToThreeVelandra) {
    using R = PlayerRole;
    const auto disc = ui::Color::grey(0.5);
    // Two classic roles still give one badge.
    MarketsPlayPlayerViewModel classic(marketsKitPlayer("C", {R::D, R::C}), false, disc);
    EXPECT_FALSE(classic.isFirstRoleContainerHidden);
    EXPECT_TRUE(classic.isSecondRoleContainerHidden);
    EXPECT_TRUE(classic.isThirdRoleContainerHidden);
    EXPECT_EQ(classic.playerImageContainerColor, disc);

    // Four Velandra roles for three badges: the third shows Dd, and E, the fourth, is not shown.
    MarketsPlayPlayerViewModel velandra(marketsKitPlayer("V", {}, {R::Dc, R::B, R::Dd, R::E}), true, disc);
    EXPECT_FALSE(velandra.isSecondRoleContainerHidden);
    EXPECT_FALSE(velandra.isThirdRoleContainerHidden);
    EXPECT_EQ(velandra.thirdRoleText, abbreviation(MarketsPlayerRole::Dd));

    // Without any role the first badge is not hidden: it stays in place with no text and a clear
    // colour.
    MarketsPlayPlayerViewModel nobody(marketsKitPlayer("N", {}), false, disc);
    EXPECT_FALSE(nobody.isFirstRoleContainerHidden);
    EXPECT_EQ(nobody.firstRoleText, "");
    EXPECT_EQ(nobody.firstRoleContainerColor, ui::Color::clear());

    MarketsPlayGenericFreeAgent agent;
    // A free agent already carries market roles, so no conversion from player roles takes part;
    // two roles leave the third badge hidden.
    agent.velandraRoles = {MarketsPlayerRole::W, MarketsPlayerRole::T};
    MarketsPlayPlayerViewModel fromAgent(agent, true, disc);
    EXPECT_FALSE(fromAgent.isSecondRoleContainerHidden);
    EXPECT_TRUE(fromAgent.isThirdRoleContainerHidden);

    EXPECT_EQ(MarketsPlayUnderViewModel(23, false).text, "U23");
}

TEST(MarketsPlayEmptyStates, CartAndListBuilders) {
    using S = MarketsPlayGenericState;
    fnd::LocalizationTable::main().setText("markets_play.empty.paused_generic", "In pausa");
    // For another division's market a running cart shows no empty state, while a paused one does,
    // and its sentence about the other division takes precedence over the text for the pause.
    auto hiddenOther = MarketsPlayEmptyViewModel::cart(S::running, true, "Chiuso");
    EXPECT_TRUE(hiddenOther.isHidden);
    auto pausedOther = MarketsPlayEmptyViewModel::cart(S::paused, true, "Chiuso");
    EXPECT_FALSE(pausedOther.isHidden);
    EXPECT_EQ(pausedOther.text, "Non puoi partecipare al mercato di un'altra divisione");
    EXPECT_EQ(MarketsPlayEmptyViewModel::cart(S::closed, false, "Chiuso").text, "Chiuso");
    // The pause is judged before the second flag: a paused list shows the pause text and the cart
    // image even with that flag set. In a running list the flag decides between the search image
    // and a hidden, blank model.
    auto pausedSearch = MarketsPlayEmptyViewModel::list(S::paused, true, false);
    EXPECT_EQ(pausedSearch, (MarketsPlayEmptyViewModel{"In pausa", "markets_placeholder_cart", false}));
    EXPECT_EQ(MarketsPlayEmptyViewModel::list(S::running, false, false), (MarketsPlayEmptyViewModel{"", "", true}));
    EXPECT_EQ(MarketsPlayEmptyViewModel::list(S::running, true, false).imageName, "markets_placeholder_search");
}

TEST(MarketsPlayFreeAgents, EveryFieldCountsInASet) {
    MarketsPlayGenericFreeAgent a;
    a.id = 7;
    auto b = a;
    // Both agents have id 7 and differ in one mark, and the set keeps both. Equality is therefore
    // not identity: an agent whose figures have changed is a different element.
    b.averageFantasyMark = 6.5;
    std::unordered_set<MarketsPlayGenericFreeAgent> set{a, b};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_TRUE(a.isPurchasable);
    EXPECT_FALSE(a.availabilityIndex);
}

TEST(MarketsPlayMovements, OneConversionForEveryDateKey) {
    // A missing date falls back to the current time, and the comparisons below read that time
    // again; they need a clock that stands still between the two reads.
    dispatch::TestMode::enable();
    auto record = fnd::json::parse(R"({"id":"op1","pid":7,"tid":3,"cost":12,"eDate":"20240901123005","del":true})");
    ASSERT_TRUE(record.isSuccess());
    auto movement = toMovement(record.value(), "eDate");
    EXPECT_EQ(movement.id, "op1");
    EXPECT_EQ(movement.playerId, 7);
    EXPECT_EQ(movement.teamId, 3);
    EXPECT_EQ(movement.winningBid, 12);
    EXPECT_TRUE(movement.isDeleted);
    // The digits are read as year, month, day, hour, minute and second in UTC: 1725148800 is
    // midnight of 1 September 2024, and 12:30:05 adds 45005 seconds.
    EXPECT_EQ(movement.endingDate.timeIntervalSince1970(), 1725193805);
    EXPECT_EQ(toMovement(record.value(), "date").endingDate, fnd::Date::now()) << "another kind's key";

    // An object with no fields still converts: text becomes empty, numbers zero, the flag false
    // and the date the current time.
    auto empty = toMovement(fnd::Value(fnd::Value::Object{}), "date");
    EXPECT_EQ(empty, (MarketsPlayMovement{"", 0, 0, 0, fnd::Date::now(), false}));
    // Only the form without separators is read. A date with dashes and colons counts as absent and
    // gives the current time, not an error.
    auto separators = fnd::json::parse(R"({"date":"2024-09-01 12:30:05","del":false})");
    ASSERT_TRUE(separators.isSuccess());
    EXPECT_EQ(toMovement(separators.value(), "date").endingDate, fnd::Date::now());
    dispatch::TestMode::disable();
}
