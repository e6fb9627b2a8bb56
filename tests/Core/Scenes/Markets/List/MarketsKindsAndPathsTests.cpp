// Market kinds, list tabs and the paths of the markets back-end.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "Core/Manager/ConfigurationKey.hpp"
#include "Core/Resources/ImageCatalogue.hpp"
#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsKinds.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "support/LocalizedTexts.hpp"

using namespace drovo;

namespace {

// Whether a kind row can be written naming only some of the fields every row must name. Templates, so that
// a row that does not compile answers false instead of failing this file.
template <class Row>
constexpr bool markets_row_without_type = requires {
    Row{.createType = MarketsCreateItemType::standard, .recoveries = MarketsCreateRecoveries::none};
};
// Names the kind and the recoveries but not createType, so that field is the one difference from
// the whole row below.
template <class Row>
constexpr bool markets_row_without_create_type = requires {
    Row{.type = MarketsType::token, .recoveries = MarketsCreateRecoveries::none};
};
template <class Row>
constexpr bool markets_row_without_recoveries = requires {
    Row{.type = MarketsType::token, .createType = MarketsCreateItemType::token};
};
template <class Row>
constexpr bool markets_row_whole = requires {
    Row{.type = MarketsType::token, .createType = MarketsCreateItemType::token, .recoveries = MarketsCreateRecoveries::none};
};
// The control for the three negative checks. Without it they would also hold if a field had been
// renamed or the row could not be built at all, since a requires-expression answers false for
// whatever reason the row fails to compile.
static_assert(markets_row_whole<MarketsKindRow>, "a row naming the three fields compiles");
static_assert(!markets_row_without_type<MarketsKindRow> && !markets_row_without_create_type<MarketsKindRow> &&
                  !markets_row_without_recoveries<MarketsKindRow>,
              "a markets kind row that leaves out its kind, its wizard's item or its recoveries does not compile");
template <class Row>
constexpr bool type_row_without_type = requires {
    Row{.icon = "x"};
};
// The second half names the kind alone and must compile, so the other fields of the shared row
// have to stay optional. The first half shows that an icon without a kind is not enough.
static_assert(
    !type_row_without_type<MarketsTypeRow> && requires { MarketsTypeRow{.type = MarketsType::draft}; },
    "a kind's shared row names its kind");

// The first number past the kinds: no kind, whichever kind is the last.
const auto pastTheKinds = static_cast<std::int64_t>(marketsTypeCount) + 1;

} // namespace

TEST(MarketsKinds, RawValuesIconsAndDescriptions) {
    EXPECT_EQ(marketsTypeFromRaw(9), MarketsType::admin);
    EXPECT_EQ(toRaw(MarketsType::hiddenReleases), 10);
    // Kinds are numbered from 1, so 0 and -1 fall below the range and marketsTypeCount + 1 falls
    // just above it. Such a number gives an empty optional, not a default kind.
    for (std::int64_t raw : {std::int64_t{0}, pastTheKinds, std::int64_t{-1}}) EXPECT_FALSE(marketsTypeFromRaw(raw)) << raw;
    // The tabs have their own numbering, where 2 is the last valid number and 3 gives no value.
    EXPECT_EQ(marketsListTypeFromRaw(2), MarketsListType::expired);
    EXPECT_FALSE(marketsListTypeFromRaw(3));
    EXPECT_EQ(toRaw(MarketsListType::scheduled), 1);

    EXPECT_EQ(iconName(MarketsType::sealedBid), "markets_sealedBid_icon");
    EXPECT_EQ(iconName(MarketsType::admin), "");
    // The word has its own spelling and is not simply the enumerator in lower case: hiddenReleases
    // loses its final s. Changing it also changes the service paths, which are checked further
    // down with "hiddenrelease". A draft has no word.
    EXPECT_EQ(kindWord(MarketsType::hiddenReleases), "hiddenrelease");
    EXPECT_EQ(kindWord(MarketsType::playerQuotation), "playerquotation");
    EXPECT_EQ(kindWord(MarketsType::draft), "");

    auto& texts = fnd::LocalizationTable::main();
    // Both texts are set here, so the expected strings do not depend on a loaded language. The
    // kind's description takes the place of %@ in the general text: "Mercato %@" with "a gettoni"
    // gives "Mercato a gettoni".
    texts.setText("markets.token_type.description", "a gettoni");
    texts.setText("markets.description", "Mercato %@");
    EXPECT_EQ(kindDescription(MarketsType::token), "a gettoni");
    EXPECT_EQ(localizedDescription(MarketsType::token), "Mercato a gettoni");
    EXPECT_EQ(kindDescription(MarketsType::admin), "");
    // A kind without a description puts an empty string in the placeholder, so the space before it
    // stays at the end.
    EXPECT_EQ(localizedDescription(MarketsType::admin), "Mercato ");
}

// Each kind's menu entry, analytics code and movement detail name come from its table row; the kinds the
// menu never offers and those that report no screen names answer "" (a value outside the kinds too).
TEST(MarketsKinds, TableRowsOfEveryKind) {
    // The expected answers for one kind. An empty string here is an expected value and is compared
    // like the others, so a kind that suddenly gains a menu entry or a code fails too.
    struct Case {
        MarketsType type;
        std::string titleKey, icon, code, movementDetail;
    };
    // The columns are independent: admin has no menu entry and no code but does have a movement
    // prefix, while trades has the first two and no prefix. The last row is a value past the
    // kinds, so a lookup has to check its range before it reaches the table.
    const Case cases[] = {
        {MarketsType::standard, "markets.standard_type.title", "markets_standard_contextIcon", "sta", "mkt_sta_mov_closed_by_"},
        {MarketsType::playerQuotation, "markets.quotation_type.title", "markets_playerQuotation_icon", "quo",
         "mkt_quo_mov_closed_by_"},
        {MarketsType::trades, "markets.trades_type.title", "markets_trades_contextIcon", "tra", ""},
        {MarketsType::smartAuction, "markets.smart_type.title", "markets_smartAuction_contextIcon", "auc", ""},
        {MarketsType::liveAuction, "", "", "", ""},
        {MarketsType::sealedBid, "markets.sealedBid_type.title", "markets_sealedBid_contextIcon", "bid",
         "mkt_bid_mov_closed_by_"},
        {MarketsType::token, "", "", "", ""},
        {MarketsType::draft, "", "", "", ""},
        {MarketsType::admin, "", "", "", "mkt_adm_mov_closed_by_"},
        {MarketsType::hiddenReleases, "markets.hiddenReleases_type.title", "markets_hiddenReleases_contextIcon", "hfa",
         "mkt_hfa_mov_freeagency_by_"},
        {static_cast<MarketsType>(pastTheKinds), "", "", "", ""},
    };
    // A kind added to the kinds is stated here too.
    for (std::int64_t raw = 1; raw < pastTheKinds; ++raw)
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [raw](const Case& c) { return toRaw(c.type) == raw; }))
            << "no case for kind " << raw;
    for (const auto& c : cases) {
        // Adds the kind's number to a failure below, since several rows expect the same empty
        // strings and the values alone would not tell them apart.
        SCOPED_TRACE(toRaw(c.type));
        EXPECT_EQ(newMarketTitleKey(c.type), c.titleKey);
        EXPECT_EQ(newMarketIconName(c.type), c.icon);
        EXPECT_EQ(analyticsCode(c.type), c.code);
        EXPECT_EQ(movementDetailAnalyticsPrefix(c.type), c.movementDetail);
    }
    // The cases above cover the upper end of the range; zero covers the lower one, where an index
    // computed as raw - 1 would turn negative.
    EXPECT_EQ(iconName(static_cast<MarketsType>(0)), "");
    EXPECT_EQ(kindWord(static_cast<MarketsType>(pastTheKinds)), "");
}

// What a kind's rows name reaches a person through a key or a picture name the code only passes on, so no
// scan of the sources follows them: each one is the Italian table's and the catalogue's.
TEST(MarketsKinds, EveryKindsTextsAndPicturesExist) {
    test::ItalianTexts italian;
    // The lookups below go through the main table. If the Italian texts did not load, the test
    // stops here instead of reporting a missing text for key after key.
    ASSERT_TRUE(italian.loaded());
    const auto& texts = fnd::LocalizationTable::main();
    for (std::int64_t raw = 1; raw < pastTheKinds; ++raw) {
        SCOPED_TRACE(raw);
        const auto type = static_cast<MarketsType>(raw);
        // A kind is described by two rows, the one shared with other scenes and the markets list's
        // own, and both hold keys to be checked.
        const auto& shared = marketsTypeRow(type);
        const auto& own = marketsKind(type);
        // An empty key means the kind has no such text and is skipped. The loop therefore proves
        // that a key which is named has a text, not that every kind names one.
        for (const char* key : {shared.descriptionKey, shared.newMarket.titleKey, own.listActions.closeTitleKey,
                                own.listActions.closeMessageKey, own.listActions.cancelMessageKey, own.winningRosterRuleKey})
            if (*key) {
                EXPECT_TRUE(texts.find(key)) << "\"" << key << "\" has no text";
            }
        for (const char* picture : {shared.icon, shared.newMarket.icon})
            if (*picture) {
                EXPECT_TRUE(imageCatalogueEntry(picture)) << "\"" << picture << "\" has no artwork";
            }
        // The guide is optional. When a kind has one, its configuration key must translate to a
        // non-empty name.
        if (own.guideKey) {
            EXPECT_FALSE(toRaw(*own.guideKey).empty()) << "the guide's key has no name in the configuration";
        }
    }
}

TEST(MarketsPaths, EveryOperationOverTheSegmentBuilder) {
    using E = MarketsServiceEndpoints;
    // The division and id are given as plain text, while path is the expected result after
    // escaping.
    struct Case {
        MarketsType type;
        std::string division, id;
        E endpoint;
        std::string path;
    };
    // Reading a market has no verb in its path, and cancel goes out as "updatedate". Create and
    // modify leave out the division and id even when given. An empty id keeps its slash. Reserved
    // characters are escaped inside a segment, so "A/B" becomes A%2FB and stays one segment, and
    // "è" becomes its two UTF-8 bytes, %C3%A8.
    const Case cases[] = {
        {MarketsType::sealedBid, "A", "42", E::get, "v1/sealedbid/A/42"},
        {MarketsType::hiddenReleases, "A", "42", E::cancel, "v1/hiddenrelease/updatedate/A/42"},
        {MarketsType::standard, "B", "7", E::new_, "v1/standard/create"},
        {MarketsType::liveAuction, "B", "7", E::modify, "v1/liveauction/modify"},
        {MarketsType::standard, "A", "", E::close, "v1/standard/close/A/"},
        {MarketsType::trades, "A", "9", E::delete_, "v1/trades/delete/A/9"},
        {MarketsType::token, "A", "9", E::pause, "v1/token/pause/A/9"},
        {MarketsType::smartAuction, "A", "9", E::restart, "v1/smartauction/restart/A/9"},
        {MarketsType::draft, "A", "9", E::get, "v1//A/9"},
        {MarketsType::standard, "A/B", "x?y#z", E::get, "v1/standard/A%2FB/x%3Fy%23z"},
        {MarketsType::standard, "Serie A", "è", E::close, "v1/standard/close/Serie%20A/%C3%A8"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(marketsServicePath(c.type, c.division, c.id, c.endpoint), c.path) << c.path;
    }

    // Dots are legal in a segment and pass through escaping unchanged, so "." and ".." need a
    // check of their own: URL resolution would drop or climb segments and reach a different path.
    // A segment that merely begins with dots, such as "..x", is ordinary.
    EXPECT_TRUE(marketsPathHasDotSegment(marketsServicePath(MarketsType::standard, "..", "1", E::get)));
    EXPECT_TRUE(marketsPathHasDotSegment(marketsServicePath(MarketsType::standard, "A", ".", E::close)));
    EXPECT_FALSE(marketsPathHasDotSegment(marketsServicePath(MarketsType::standard, "A", "..x", E::close)));
    // What follows the question mark is not part of the path, so a cursor of ".." does not count
    // as a segment.
    EXPECT_FALSE(marketsPathHasDotSegment("v1/scheduled/A?lastId=.."));
}

TEST(MarketsPaths, ListTabsAndTheirCursor) {
    // A cursor is passed in on purpose, to show that the current tab leaves it out of the path.
    MarketsListService service(MarketsListType::current, "A/B", "k1");
    EXPECT_EQ(service.path(), "v1/currents/A%2FB") << "no cursor on the current tab";
    // The same object is changed between the checks, so path() has to work from the fields as they
    // are at the call.
    service.type = MarketsListType::scheduled;
    service.lastMarketId.reset();
    // Without a cursor the parameter is still sent, with an empty value.
    EXPECT_EQ(service.path(), "v1/scheduled/A%2FB?lastId=");
    service.type = MarketsListType::expired;
    service.lastMarketId = "a&b=c";
    // The & and = of the cursor are escaped; left as they are, the query would be read as lastId=a
    // plus a second parameter b=c.
    EXPECT_EQ(service.path(), "v1/expired/A%2FB?lastId=a%26b%3Dc");
}
