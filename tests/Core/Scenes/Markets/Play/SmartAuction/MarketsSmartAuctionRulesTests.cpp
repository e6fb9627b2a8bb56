// The smart-auction rules screen's rows and the four time texts.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRules.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo;

namespace {

// Fixes what the row texts depend on, the time zone and the localized words, so the expected
// strings don't vary with the machine.
class MarketsSmartAuctionRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dispatch::TestMode::enable();
        // Rome is two hours ahead of UTC in April, which is why 10:00 UTC is expected as 12:00
        // below.
        fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
        fnd::LocalizationTable::main().addTexts({
            {"markets.time_minute.value.description", "minuto"},
            {"markets.time_minutes.value.description", "minuti"},
            {"markets.time_second.value.description", "secondo"},
            {"markets.time_seconds.value.description", "secondi"},
            {"markets_play.rules.value.true", "Si"},
            {"markets_play.rules.value.false", "No"},
            {"markets_play.rules.round_size.value", "%@ giocatori"},
            {"markets_wizard_xev_percentage_bid.free_short_description", "XEVp"},
            {"markets_wizard.release_recovery.quotationPercentage_short_description", "Quotazione"},
            {"markets.smart_auction_timeshift.title", "Time shift"},
            {"markets.smart_auction_rounds.title", "Turni"},
        });
    }
    void TearDown() override {
        // Drops the zone override so that it doesn't carry over into tests that run later.
        fnd::TimeZone::setCurrent(std::nullopt);
        dispatch::TestMode::disable();
    }
};

} // namespace

TEST_F(MarketsSmartAuctionRulesTest, TheFourTimeTexts) {
    // The number is split into minutes and two-digit seconds: 90 is 1 and 30, so "1:30". The unit
    // is minutes from 60 up, seconds below that, singular only for 1. Zero and negative values get
    // a dash as unit, and a negative one is printed unsplit.
    const std::vector<std::pair<std::int64_t, std::string>> durations{
        {90, "1:30 minuti"}, {60, "1:00 minuti"}, {1, "0:01 secondo"}, {59, "0:59 secondi"}, {0, "0:00 -"}, {-5, "-5 -"}};
    for (const auto& [seconds, text] : durations) EXPECT_EQ(marketsPlaySmartAuctionDurationText(seconds), text) << seconds;
    // The singular is used for exactly 1.
    EXPECT_EQ(marketsPlaySmartAuctionMinutesText(1), "1 minuto");
    EXPECT_EQ(marketsPlaySmartAuctionMinutesText(20), "20 minuti");
    // Gives the unit alone, chosen from a length in seconds: 120 is two minutes, hence the plural.
    EXPECT_EQ(marketsPlaySmartAuctionSecondsUnitText(120), "minuti");
}

TEST_F(MarketsSmartAuctionRulesTest, DatesRowsThenRounds) {
    MarketsPlaySmartAuctionItem item;
    item.startDate = fnd::Date::fromTimeIntervalSince1970(1711965600); // 2024-04-01 10:00 UTC
    item.endDate = item.startDate + 86400;
    // Both bid fields are set together, as they are equal in a decoded item.
    item.startingBidType = item.startingBid = MarketsStartingBid{MarketsStartingBid::Kind::xevPercentage, 40};
    item.releasedPlayersRecoveryValue = {MarketsReleasedPlayersRecoveryValue::Kind::quotationPercentage, 50};
    item.timeshift = 90;
    item.roundSize = 12;
    item.allowsAutoBid = true;
    MarketsPlaySmartAuctionRulesGetSectionsUseCase useCase(std::make_shared<MarketsPlaySmartAuctionRulesRepository>());
    auto sections = useCase.sections(item);
    // The rows are checked by position, so adding or moving a row in the first section shifts the
    // indexes below.
    ASSERT_EQ(sections.size(), 2u);
    ASSERT_EQ(sections[0].items.size(), 13u) << "the two dates and eleven rows";
    EXPECT_EQ(sections[0].items[0].basicModel.value, "01/04/24 - 12:00") << "in the device's zone";
    EXPECT_EQ(sections[0].items[2].basicModel.value, "XEVp 40%");
    EXPECT_EQ(sections[0].items[3].basicModel.value, "Quotazione 50%");
    EXPECT_FALSE(sections[0].items[4].basicModel.isDescriptionHidden) << "the unavailable players' row explains itself";
    EXPECT_EQ(sections[0].items[7].basicModel.value, "12 giocatori");
    EXPECT_EQ(sections[0].items[10].basicModel.title, "Time shift");
    // The 90 seconds set above pass through the same minutes-and-seconds form as the duration
    // text.
    EXPECT_EQ(sections[0].items[10].basicModel.value, "1:30 minuti");
    // Automatic bids are the one flag switched on here, so this row says yes and the next one no.
    EXPECT_EQ(sections[0].items[11].basicModel.value, "Si");
    EXPECT_EQ(sections[0].items[12].basicModel.value, "No");
    EXPECT_EQ(sections[1].model, MarketsPlayRulesSectionType::header("Turni"));
    EXPECT_TRUE(sections[1].items.empty()) << "the header stays without rounds";

    // The round ends at the item's start date, so its text must match the first row's. The
    // sections are asked for again because they are built from the item passed in.
    item.rounds = {{item.startDate, {MarketsPlayerRole::Portiere}}};
    sections = useCase.sections(item);
    ASSERT_EQ(sections[1].items.size(), 1u);
    EXPECT_EQ(sections[1].items[0],
              MarketsPlayRulesCellType::smartAuctionRound({"01/04/24 - 12:00", {MarketsPlayerRole::Portiere}}));
}
