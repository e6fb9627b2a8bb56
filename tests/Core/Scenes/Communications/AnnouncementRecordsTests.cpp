// The inbox's list over the loopback server and a real database file: the
// kinds, the read flag, the placeholders filled from the stored names, and
// the records that fail the whole list.
#include <gtest/gtest.h>

#include <limits>

#include "AnnouncementsTestSupport.hpp"
#include "CommunicationsTestSupport.hpp"
#include "Core/Network/Services/Account/AnnouncementsCenterCountResponse.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterServices.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Shared/Communications/AnnouncementRecords.hpp"

namespace drovo::test {
namespace {

class AnnouncementRecordsTest : public CommunicationsTest {
protected:
    static constexpr const char* listPath = "/v1_messaggi/lista";

    // Serves the given messages and runs the list service on them. A run that never finishes is
    // turned into a failure with domain "test", which sets it apart in the output, and a reply
    // without data becomes an empty list.
    fnd::Result<std::vector<Announcement>> load(const std::vector<std::string>& items) {
        server.route(listPath, Route(200, {}, announcementsListJson(items), "application/json"));
        auto result = run(AnnouncementsCenterListService());
        if (!result) return fnd::Error("test", 0);
        if (result->isFailure()) return result->error();
        return result->value().data.value_or(std::vector<Announcement>{});
    }
};

TEST_F(AnnouncementRecordsTest, ASealedBidMessageDecodesReadWithItsPlayersName) {
    // The player is stored before the list is loaded, so the name is there when the placeholder is
    // filled.
    storeAnnouncementPlayer(12, "Barella");
    AnnouncementWire wire;
    wire.type = 11;
    wire.read = 2;
    // The sign is accepted in the id, so "+12" finds player 12.
    wire.playersId = "+12";
    wire.message = "Busta chiusa per {IdCalciatori}";
    auto loaded = load({announcementJson(wire)});
    ASSERT_TRUE(loaded.isSuccess()) << loaded.error().domain();
    ASSERT_EQ(loaded.value().size(), 1u);
    const auto& message = loaded.value()[0];
    EXPECT_EQ(message.type, AnnouncementType::sealedBidMarket);
    EXPECT_TRUE(message.isRead);
    EXPECT_EQ(message.parsedMessage, "Busta chiusa per Barella");
    EXPECT_EQ(message.message, "Busta chiusa per {IdCalciatori}") << "the text as sent is kept";
    // This test does not set the division or the bid id; both come from the defaults of
    // AnnouncementWire and show that the metadata is carried over.
    EXPECT_EQ(message.metaData.division, "A");
    EXPECT_EQ(message.metaData.sealedBidId, "20240301120000");
    EXPECT_EQ(message.iconName(), "icon_envelope_market");
}

TEST_F(AnnouncementRecordsTest, PlaceholdersTakeTheStoredNamesAndVanishWhenNothingIsStored) {
    storeAnnouncementTeam(120, "Real Bosco", 3, "Mario");
    AnnouncementWire named;
    named.message = "{IdLega}: {IdUtente} di {IdSquadra} ({IdLega})";
    AnnouncementWire unknown;
    // Nothing is stored under these three ids, so their placeholders must vanish and leave the
    // brackets empty.
    unknown.teamId = 999;
    unknown.userId = 998;
    unknown.leagueId = 997;
    unknown.message = "[{IdSquadra}] [{IdUtente}] [{IdLega}] [{IdCalciatori}]";
    AnnouncementWire plain;
    plain.message = "Nessun segnaposto {idlega}";
    auto loaded = load({announcementJson(named), announcementJson(unknown), announcementJson(plain)});
    ASSERT_TRUE(loaded.isSuccess()) << loaded.error().domain();
    ASSERT_EQ(loaded.value().size(), 3u);
    // Both occurrences of {IdLega} are replaced, unlike the activity log, where a repeated
    // placeholder stays literal.
    EXPECT_EQ(loaded.value()[0].parsedMessage, "Lega 12: Mario di Real Bosco (Lega 12)");
    EXPECT_EQ(loaded.value()[1].parsedMessage, "[] [] [] []");
    EXPECT_EQ(loaded.value()[2].parsedMessage, "Nessun segnaposto {idlega}") << "replacement is case-sensitive";
}

TEST_F(AnnouncementRecordsTest, TheReadFlagIsOnForEveryIntegerButZero) {
    const std::vector<std::pair<int, bool>> cases{{0, false}, {1, true}, {2, true}, {-1, true}};
    for (const auto& [flag, read] : cases) {
        AnnouncementWire wire;
        wire.read = flag;
        auto loaded = load({announcementJson(wire)});
        ASSERT_TRUE(loaded.isSuccess()) << flag;
        EXPECT_EQ(loaded.value().at(0).isRead, read) << flag;
    }
}

TEST_F(AnnouncementRecordsTest, OneBadMessageFailsTheWholeList) {
    AnnouncementWire good;
    // Types 12 and 0 lie just outside the accepted range of 1 to 11, one on each side; the third
    // bad message lacks a metadata key.
    AnnouncementWire outside;
    outside.type = 12;
    AnnouncementWire zero;
    zero.type = 0;
    AnnouncementWire noMarketType;
    noMarketType.missingMeta = {"TipoMercato"};
    for (const auto& bad : {outside, zero, noMarketType}) {
        // The good message comes first, so a decoder that kept what it had read so far would
        // return one message instead of failing.
        auto loaded = load({announcementJson(good), announcementJson(bad)});
        EXPECT_TRUE(loaded.isFailure()) << announcementJson(bad);
    }
    auto nullKey = announcementJson(good);
    // The 10 is the length of the replaced text "Key":"k1", quotes included. The key stays present
    // but null, and that fails the list too.
    nullKey.replace(nullKey.find(R"("Key":"k1")"), 10, R"("Key":null)");
    EXPECT_TRUE(load({nullKey}).isFailure());
}

TEST_F(AnnouncementRecordsTest, TheCountsListFailsWholeWhenAnElementLacksItsDate) {
    server.route("/v1_messaggi/conta",
                 Route(200, {}, R"({"success":true,"update":true,"data":[{"IdLega":12,"IdUtente":3,"Conta":4,"Data":"d"}]})",
                       "application/json"));
    auto counted = run(AnnouncementsCenterCountService());
    ASSERT_TRUE(counted && counted->isSuccess() && counted->value().data);
    EXPECT_EQ(*counted->value().data, (std::vector<AnnouncementsCenterCountResponse>{{12, 3, 4, "d"}}));
    // The first element is the one that decoded above; the second has no "Data", and that alone
    // must fail the reply.
    server.route("/v1_messaggi/conta",
                 Route(200, {},
                       R"({"success":true,"update":true,"data":[{"IdLega":12,"IdUtente":3,"Conta":4,"Data":"d"},)"
                       R"({"IdLega":13,"IdUtente":3,"Conta":1}]})",
                       "application/json"));
    auto missing = run(AnnouncementsCenterCountService());
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->isFailure());
}

TEST(AnnouncementPlayerId, OnlyASignAndDigitsWithinSixtyFourBitsReadAsANumber) {
    // The whole text has to be a number: "12,13" gives 0, not 12, and a leading space also gives
    // 0. One past the largest 64-bit value gives 0 instead of being clamped. The smallest value
    // comes from numeric_limits because its digits without the sign do not fit a signed 64-bit
    // literal.
    const std::vector<std::pair<std::string, std::int64_t>> cases{
        {"12", 12},
        {"+12", 12},
        {"-7", -7},
        {"12,13", 0},
        {"abc", 0},
        {"", 0},
        {"+", 0},
        {" 12", 0},
        {"9223372036854775807", 9223372036854775807},
        {"9223372036854775808", 0},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()}};
    for (const auto& [text, id] : cases) EXPECT_EQ(announcementPlayerId(text), id) << text;
}

TEST(AnnouncementMarketPaths, ValuesFromAMessageStayOneSegmentEach) {
    // The second argument comes first in the path. The space becomes %20, the slash %2F and the
    // question mark %3F, so "M 1/.." stays a single segment, "M%201%2F..", whose dots no longer
    // stand alone.
    MarketsPlaySealedBidMovementDetailService service("M 1/..", "A?x", 12, "2024/03");
    EXPECT_EQ(service.path(), "v1/sealedbid/purchases/detail/A%3Fx/M%201%2F../12/2024%2F03");
    EXPECT_FALSE(service.buildError()) << "no segment of its own is a dot segment";
}

TEST(AnnouncementIcons, EachKindHasItsOwnIcon) {
    EXPECT_EQ(announcementIconName(AnnouncementType::tradeAccepted), "icon_succesful_exchange");
    EXPECT_EQ(announcementIconName(AnnouncementType::brindavello), "icon_brindavello");
    EXPECT_EQ(announcementIconName(AnnouncementType::hiddenReleasesMarket), "icon_released_player");
    // fromRaw reports success through its result and writes the kind to out, so out is read only
    // after the successful call with 10.
    AnnouncementType out{};
    EXPECT_FALSE(fromRaw(0, out));
    EXPECT_FALSE(fromRaw(12, out));
    ASSERT_TRUE(fromRaw(10, out));
    EXPECT_EQ(out, AnnouncementType::smartAuctionMarket);
}

} // namespace
} // namespace drovo::test
