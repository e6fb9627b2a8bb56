// The token free agents: the line-up state from its status code, the
// line-up row, the avatar's ring and badges, and a row of the purchase list.
#include <gtest/gtest.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsTokenTestSupport.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenServices.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/ViewControllers/UIKitResources.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using TokenKind = MarketsPlayTokenFreeAgentState::Kind;

// Checks how a free agent turns into what the screen shows, one conversion at a time: status code
// to line-up state, state to match or reason row, agent to avatar ring and role badges, and agent
// to a row of the purchase list. Most tests start from one hand-made agent and change only the
// kind, the percentage or the purchasable flag, while the last test builds its agents from a
// stored player and a server record. Colours are compared by asset name, so the fixture registers
// the resource sets before each test.
class MarketsTokenFreeAgentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerUIKitResources();
        registerMarketsKitResources();
        registerMarketsPlayTokenResources();
    }
};

// Fixes all the values that the later expectations spell out, so a changed number here must be
// changed there too. The classic list has one role and the velandra list two, both starting with
// Difensore, so it is the second badge that tells which list was read.
MarketsPlayTokenFreeAgent marketsTokenAgent(TokenKind kind, std::optional<std::int64_t> percentage, bool purchasable = true) {
    MarketsPlayTokenFreeAgent agent;
    agent.id = 9;
    agent.playerName = "Rossi";
    agent.imageURL = "https://img/9.png";
    agent.classicRoles = {MarketsPlayerRole::Difensore};
    agent.velandraRoles = {MarketsPlayerRole::Difensore, MarketsPlayerRole::Centrocampista};
    agent.availabilityIndex = percentage;
    agent.isPurchasable = purchasable;
    // The teams and the home flag are set for every kind, including kinds whose display does not
    // use them, such as injured.
    agent.state = MarketsPlayTokenFreeAgentState(kind, "INT", "MIL", true);
    agent.playedGames = 12;
    agent.averageFantasyMark = 6.5;
    // This differs from the current quotation, so the third statistic of a row reveals its source:
    // "40" comes from here and "25" from the next field.
    agent.xevQuotation = 40;
    agent.currentQuotation = 25;
    return agent;
}

} // namespace

// Codes 0 to 4 each have their own kind. Code 5, the unlisted 7, the negative -1 and a missing
// code all end in noInfo, so an unexpected number from the server never picks a real state.
TEST_F(MarketsTokenFreeAgentsTest, TheStatusCodeGivesTheLineUpState) {
    MarketsPlayTokenFreeAgentDTO record;
    // Only the two teams are filled in. The home flag stays unset, which the expectation on isHome
    // below depends on.
    record.tmchm = "INT";
    record.tmcaw = "MIL";
    const std::vector<std::pair<std::optional<std::int64_t>, TokenKind>> cases{
        {1, TokenKind::starter}, {0, TokenKind::bench},     {2, TokenKind::injured},
        {3, TokenKind::banned},  {4, TokenKind::notCalled}, {5, TokenKind::noInfo},
        {7, TokenKind::noInfo},  {-1, TokenKind::noInfo},   {std::nullopt, TokenKind::noInfo}};
    for (const auto& [status, kind] : cases) EXPECT_EQ(MarketsPlayTokenFreeAgentState(status, &record).kind, kind);

    // A starter takes both team names from the record, unlike the injured state below, which comes
    // out equal to one built without any teams.
    const MarketsPlayTokenFreeAgentState starter(1, &record);
    EXPECT_EQ(starter.homeTeam, "INT");
    EXPECT_EQ(starter.awayTeam, "MIL");
    EXPECT_FALSE(starter.isHome) << "no \"home\" is away";
    // A null record is accepted: the kind still comes from the code, and the match part stays as
    // in a state built from the kind alone.
    EXPECT_EQ(MarketsPlayTokenFreeAgentState(1, nullptr), MarketsPlayTokenFreeAgentState(TokenKind::starter));
    EXPECT_EQ(MarketsPlayTokenFreeAgentState(2, &record), MarketsPlayTokenFreeAgentState(TokenKind::injured))
        << "reasons carry no match";
    // Equality has to cover the home flag and the kind as well as the names. Without that, the
    // EXPECT_EQ lines above could pass on states that differ.
    EXPECT_NE(MarketsPlayTokenFreeAgentState(TokenKind::starter, "A", "B", true),
              MarketsPlayTokenFreeAgentState(TokenKind::starter, "A", "B", false));
    EXPECT_NE(MarketsPlayTokenFreeAgentState(TokenKind::starter, "A", "B"),
              MarketsPlayTokenFreeAgentState(TokenKind::bench, "A", "B"));
}

TEST_F(MarketsTokenFreeAgentsTest, TheLineUpRowDrawsTheOwnSideStronger) {
    const auto strong = assetColor("onBackground");
    const auto weak = assetColor("onBackground").withAlpha(0.65);
    const MarketsPlayTokenFreeAgentStateViewModel away(MarketsPlayTokenFreeAgentState(TokenKind::starter, "INT", "MIL", false));
    EXPECT_FALSE(away.isMatchConainerHidden);
    EXPECT_TRUE(away.isStateContainerHidden);
    EXPECT_EQ(away.homeTeamText, "INT");
    EXPECT_EQ(away.homeTeamTextColor, weak);
    EXPECT_EQ(away.awayTeamText, "MIL");
    EXPECT_EQ(away.awayTeamTextColor, strong);
    // A bench player gets the same match row as a starter; only the reasons further down replace
    // it.
    const MarketsPlayTokenFreeAgentStateViewModel home(MarketsPlayTokenFreeAgentState(TokenKind::bench, "INT", "MIL", true));
    EXPECT_EQ(home.homeTeamTextColor, strong);
    EXPECT_EQ(home.awayTeamTextColor, weak);

    // A default state still shows the match container, but with empty text in a clear colour. It
    // must not fall into the reason branch, which would need an icon and a description.
    const MarketsPlayTokenFreeAgentStateViewModel none{MarketsPlayTokenFreeAgentState()};
    EXPECT_FALSE(none.isMatchConainerHidden);
    EXPECT_TRUE(none.isStateContainerHidden);
    EXPECT_EQ(none.homeTeamText, "");
    EXPECT_EQ(none.homeTeamTextColor, ui::Color::clear());

    // For these three kinds the two containers swap: the match is hidden and the reason shown. The
    // named colour is used at 0.1 alpha behind the icon.
    const std::vector<std::tuple<TokenKind, std::string, std::string, std::string>> reasons{
        {TokenKind::injured, "error", "markets_play_token_injured_icon", "Infortunato"},
        {TokenKind::banned, "error", "markets_play_token_redcard_icon", "Squalificato"},
        {TokenKind::notCalled, "starterTokenLow", "markets_play_token_house_icon", "Non convocato"}};
    for (const auto& [kind, colour, icon, text] : reasons) {
        // The kind alone is enough here, since a reason's icon, colour and text do not depend on
        // the teams.
        const MarketsPlayTokenFreeAgentStateViewModel model{MarketsPlayTokenFreeAgentState(kind)};
        EXPECT_TRUE(model.isMatchConainerHidden) << text;
        EXPECT_FALSE(model.isStateContainerHidden) << text;
        EXPECT_EQ(model.stateIconContainerColor, assetColor(colour).withAlpha(0.1)) << text;
        EXPECT_EQ(model.stateIconName, icon);
        EXPECT_EQ(model.stateDescription, text);
    }
}

// The percentage counts only for starter and bench. The other kinds are given 50 and must still
// show an empty ring, with "-" for noInfo and "0%" for the reasons.
TEST_F(MarketsTokenFreeAgentsTest, TheRingFollowsTheLineUp) {
    struct Case {
        TokenKind kind;
        std::optional<std::int64_t> percentage;
        const char* colour;
        double ring;
        const char* text;
        bool benchHidden;
    };
    // 64 and 65 sit on either side of the step from medium to high. A starter without a percentage
    // is drawn as 0 and keeps the medium colour, while a bench player at 30 gets the low one. The
    // bench icon is visible for the bench kind alone.
    const std::vector<Case> cases{
        {TokenKind::starter, 64, "starterTokenMedium", 64, "64%", true},
        {TokenKind::starter, 65, "starterTokenHigh", 65, "65%", true},
        {TokenKind::starter, std::nullopt, "starterTokenMedium", 0, "0%", true},
        {TokenKind::bench, 30, "starterTokenLow", 30, "30%", false},
        {TokenKind::noInfo, 50, "starterTokenLow", 0, "-", true},
        {TokenKind::injured, 50, "starterTokenUnavailable", 0, "0%", true},
        {TokenKind::banned, 50, "starterTokenUnavailable", 0, "0%", true},
        {TokenKind::notCalled, 50, "starterTokenLow", 0, "0%", true},
    };
    for (const auto& c : cases) {
        const MarketsPlayTokenPlayerViewModel model(marketsTokenAgent(c.kind, c.percentage), false);
        // The kind is added to the message because "0%" occurs in several cases and would not
        // identify the failing one.
        EXPECT_EQ(model.stateColor, assetColor(c.colour)) << c.text << " " << static_cast<int>(c.kind);
        EXPECT_EQ(model.ringPercentage, c.ring) << c.text;
        EXPECT_EQ(model.percentageText, c.text);
        EXPECT_EQ(model.isBenchIconHidden, c.benchHidden) << c.text;
    }
    // The fill is the part of a turn that is drawn: 30 gives 0.30. Past a full turn it starts
    // again, so 130 also gives 0.30, but exactly 100 must stay 1 and not wrap round to an empty
    // ring.
    EXPECT_DOUBLE_EQ(marketsPlayTokenRingFill(30), 0.30);
    EXPECT_DOUBLE_EQ(marketsPlayTokenRingFill(100), 1);
    EXPECT_DOUBLE_EQ(marketsPlayTokenRingFill(0), 0);
    EXPECT_DOUBLE_EQ(marketsPlayTokenRingFill(130), 0.30);
}

// The second constructor argument picks the role list: false reads the classic roles and true the
// velandra ones. There are three badge slots, and slots without a role are hidden.
TEST_F(MarketsTokenFreeAgentsTest, BadgesFollowTheLeaguesRoles) {
    const MarketsPlayTokenPlayerViewModel classic(marketsTokenAgent(TokenKind::starter, 80), false);
    EXPECT_EQ(classic.imageURL, "https://img/9.png");
    EXPECT_EQ(classic.roleBadges[0].text, abbreviation(MarketsPlayerRole::Difensore));
    EXPECT_EQ(classic.roleBadges[0].color, color(MarketsPlayerRole::Difensore));
    EXPECT_TRUE(classic.roleBadges[1].isHidden);
    EXPECT_TRUE(classic.roleBadges[2].isHidden);
    const MarketsPlayTokenPlayerViewModel velandra(marketsTokenAgent(TokenKind::starter, 80), true);
    EXPECT_FALSE(velandra.roleBadges[1].isHidden);
    EXPECT_EQ(velandra.roleBadges[1].text, abbreviation(MarketsPlayerRole::Centrocampista));
    EXPECT_TRUE(velandra.roleBadges[2].isHidden);
    // An unused slot is also blanked, with empty text and a clear colour, so it carries no
    // leftover role even if something reads it while hidden.
    EXPECT_EQ(velandra.roleBadges[2].text, "");
    EXPECT_EQ(velandra.roleBadges[2].color, ui::Color::clear());
}

TEST_F(MarketsTokenFreeAgentsTest, ARowShowsItsPlayerAndTheSortingsValue) {
    using S = MarketsPlayFreeAgentsSortingCriteria;
    // The third argument is the sorting in use and decides the third statistic. The first two
    // statistics are the games played and the average mark, whatever the sorting.
    const MarketsPlayTokenPurchaseCellViewModel row(marketsTokenAgent(TokenKind::starter, 80), false, S::xevp, S::xevp);
    EXPECT_EQ(row.alpha, 1);
    EXPECT_EQ(row.name, "Rossi");
    EXPECT_EQ(row.firstStatisticsText, "12");
    EXPECT_EQ(row.secondStatisticsText, "6.5");
    EXPECT_EQ(row.thirdStatisticsText, "40");
    EXPECT_EQ(row.stateViewModel.homeTeamText, "INT");
    EXPECT_EQ(MarketsPlayTokenPurchaseCellViewModel(marketsTokenAgent(TokenKind::starter, 80), false, S::quotation, S::xevp)
                  .thirdStatisticsText,
              "25");
    // The average mark already has the second column, so sorting by it leaves the third at 40, the
    // value of the xevp criterion passed as the last argument.
    EXPECT_EQ(
        MarketsPlayTokenPurchaseCellViewModel(marketsTokenAgent(TokenKind::starter, 80), false, S::averageFantasyMark, S::xevp)
            .thirdStatisticsText,
        "40");
    // An agent that cannot be bought is drawn at half alpha instead of being left out. The whole
    // mark 6.0 must print as "6", without a decimal part.
    auto whole = marketsTokenAgent(TokenKind::bench, 10, false);
    whole.averageFantasyMark = 6.0;
    const MarketsPlayTokenPurchaseCellViewModel stopped(whole, false, S::xevp, S::xevp);
    EXPECT_EQ(stopped.alpha, 0.5);
    EXPECT_EQ(stopped.secondStatisticsText, "6");
}

// Built from the stored player: values of the league's mode, purchasable
// only with "stop" false.
class MarketsTokenStoredAgentTest : public MarketsTokenTest {};

// The flag has three possible values, and a missing one counts like true: only an explicit false
// opens the purchase. Testing the optional merely for "not true" would let agents without the flag
// be bought.
TEST_F(MarketsTokenStoredAgentTest, OnlyStopFalseMayBeBought) {
    logIn(7);
    storePlayer(10, "Rossi", "D", 12, "Dc;M");
    auto realm = RealmManager::shared().realm();
    ASSERT_TRUE(realm);
    auto stored = realm->object<RLM_Calciatori>(odb::PropertyValue(std::int64_t{10}));
    // Stops the test before the handle is dereferenced in the loop below.
    ASSERT_TRUE(stored);
    for (const auto& [stop, purchasable] :
         std::vector<std::pair<std::optional<bool>, bool>>{{false, true}, {true, false}, {std::nullopt, false}}) {
        MarketsPlayTokenFreeAgentDTO record;
        record.pid = 10;
        record.stop = stop;
        EXPECT_EQ(MarketsPlayTokenFreeAgent(MarketsPlayGenericFreeAgent(*stored, false), &record).isPurchasable, purchasable);
    }
    // A stored player with no server record still gives a usable agent: not purchasable, index 0
    // and no line-up information.
    const MarketsPlayTokenFreeAgent noRecord(MarketsPlayGenericFreeAgent(*stored, false), nullptr);
    EXPECT_FALSE(noRecord.isPurchasable);
    EXPECT_EQ(noRecord.availabilityIndex, 0);
    EXPECT_EQ(noRecord.state.kind, TokenKind::noInfo);
    // An empty record is enough here, because the quotation comes from the stored player. The mode
    // flag selects which one: 12 with false and 13 with true.
    MarketsPlayTokenFreeAgentDTO record;
    EXPECT_EQ(MarketsPlayTokenFreeAgent(MarketsPlayGenericFreeAgent(*stored, false), &record).currentQuotation, 12);
    EXPECT_EQ(MarketsPlayTokenFreeAgent(MarketsPlayGenericFreeAgent(*stored, true), &record).currentQuotation, 13);
}
