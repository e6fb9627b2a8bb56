// The wizard's stores of the standard, hidden-releases, live-auction,
// trades, token, quotation, smart-auction
// and sealed-bid kinds over a real database file: what a new or opened market starts with,
// how the cells' actions change it, which items are shown, locked or in
// error, the bodies sent, and the page checks. The clock stands at
// 2026-03-01 10:00 UTC, the device in Rome.
#include <gtest/gtest.h>

#include <functional>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateKindDataStores.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateLiveAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSealedBidItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateStandardItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTestSupport.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesItem.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Create/Records/MarketsCreateRequests.hpp"
#include "Core/Scenes/Markets/MarketsTestSupport.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Foundation/TimeZone.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

using Common = MarketsCreateWizardCommonPageItem;
using Action = MarketWizardCreateDataAction;
using Availability = MarketsCreateWizardCellAvailability;

// Each test gets a fresh surrounding for the stores: a stopped clock, a fixed device zone, known
// texts, two teams, a logged-in user and one league repository. The tests then drive a store
// through handle() and read back its fields, validation, availability, structures and request
// bodies, so nothing here goes through a view.
class MarketsCreateDataStoresTest : public MarketsStoreTest {
protected:
    // The base class runs first, and everything below builds on what it prepares. Both stored
    // teams belong to division A, so a store opened without further set-up knows a single
    // division.
    void SetUp() override {
        MarketsStoreTest::SetUp();
        // New stores derive their start from this moment: with the clock at 10:00 they pick 10:15.
        // Several tests move the clock later to carry it past that start.
        dispatch::TestMode::setWallClock(marketsCreateDate("2026-03-01 10:00:00").timeIntervalSince1970());
        // Rome is one hour ahead of UTC on this day, so a body written in device time would say
        // 1115 where the expected bodies say 1015. The zone differs from UTC so that such a mix-up
        // shows.
        fnd::TimeZone::setCurrent(fnd::TimeZone::named("Europe/Rome"));
        auto& texts = fnd::LocalizationTable::main();
        // Tests compare validation messages and help texts with these exact words. A key that gets
        // no text here is answered as the key itself, which the help-text test relies on.
        texts.setText("markets.name_validator.error", "Inserisci un nome");
        texts.setText("markets.name_validator.counter_error", "Nome troppo corto");
        texts.setText("markets.mandatory_field.error_title", "Campo obbligatorio");
        texts.setText("markets_play.rules.max_releases_number.description", "Svincoli massimi");
        // The auction mode's cell action carries the shown title, so these three titles are also
        // input: without them "Chiamata" would match no mode and fall back to random.
        texts.setText("markets_wizard.live_auction.mode_random", "Casuale");
        texts.setText("markets_wizard.live_auction.mode_call", "Chiamata");
        texts.setText("markets_wizard.live_auction.mode_quotation", "Quotazione");
        // The placeholder takes the division's letter, giving "Divisione A" for division A.
        texts.setText("division.selector", "Divisione %@");
        storeTeam(12, "Dodici", "A");
        storeTeam(4, "Quattro", "A");
        logIn(12);
        league = std::make_shared<DefaultMarketsLeagueRepository>();
    }
    // The zone override is shared by the whole process, so it is dropped before the base class
    // cleans up; left in place, it would reach tests that run later.
    void TearDown() override {
        fnd::TimeZone::setCurrent(std::nullopt);
        MarketsStoreTest::TearDown();
    }

    // Turns an optional body into text that can be compared in one step. An absent body and a
    // failed encoding become plain words that are not JSON, so neither can match an expected body
    // and the failure message says which of the two happened.
    template <class Body>
    static std::string encoded(const std::optional<Body>& body) {
        if (!body) return "none";
        auto text = fnd::json::encode(*body);
        return text.isSuccess() ? text.value() : "unencodable";
    }

    // Builds a market the way a stored record arrives: JSON to the kind's DTO, then DTO to the
    // item. If decoding fails the test is marked failed with the JSON printed, and a default DTO
    // lets it run on instead of reading a missing value.
    template <class Item>
    static Item item(const std::string& json) {
        auto dto = fnd::json::decode<typename Item::DTO>(json);
        EXPECT_TRUE(dto.isSuccess()) << json;
        return Item(dto.isSuccess() ? dto.value() : typename Item::DTO{});
    }

    // Shared by every store a test opens. It also reports teams stored after its creation, which
    // the division test needs.
    std::shared_ptr<MarketsLeagueRepository> league;
};

// A quarter of an hour after the fixture's clock, and so equal to the start a new market picks by
// itself. Both constants are built outside any test, so they cannot depend on the clock or zone
// that SetUp installs.
const fnd::Date marketsStoresStart = marketsCreateDate("2026-03-01 10:15:00");
const fnd::Date marketsStoresEnd = marketsCreateDate("2026-03-08 17:30:00");

} // namespace

// Walks one table over seven kinds and compares the two recovery selections each new store starts
// with. A new kind needs a row of its own here.
TEST_F(MarketsCreateDataStoresTest, ANewMarketStartsWithItsKindsRecoveries) {
    // The option's id together with its number. An empty value means the option carries no number,
    // as for code 5 of trades and token, which is different from a number of zero.
    struct Recovery {
        std::int64_t code;
        std::optional<std::int64_t> value;
    };
    // The two recoveries have separate columns because they can differ within a kind: smart
    // auction and sealed bid start at 50 for released players and at 100 for unavailable ones.
    struct Case {
        const char* kind;
        // Holds a function, not a store, since the stores have different types and could not share
        // one column. Each store is built when its row is reached.
        std::function<std::pair<MarketsCreateWizardSelectionItem, MarketsCreateWizardSelectionItem>()> open;
        Recovery released, unavailable;
    };
    // Takes any kind's store and returns copies of its two selections. The pair must own them,
    // because the store itself is gone when the lambda returns.
    auto opened = [](auto store) { return std::pair{store.releaseRecovery, store.unavailableReleaseRecovery}; };
    // The rows capture by reference and use the fixture's league, so they are valid only inside
    // this test body.
    const Case cases[] = {
        {"standard", [&] { return opened(MarketsCreateStandardDataStore("A", league)); }, {3, 1}, {3, 1}},
        {"quotation", [&] { return opened(MarketsCreateQuotationDataStore("A", league)); }, {2, 100}, {2, 100}},
        {"hidden releases", [&] { return opened(MarketsCreateHiddenReleasesDataStore("A", league)); }, {1, 50}, {1, 50}},
        {"smart auction", [&] { return opened(MarketsCreateSmartAuctionDataStore("A", league)); }, {3, 50}, {3, 100}},
        {"sealed bid", [&] { return opened(MarketsCreateSealedBidDataStore("A", league)); }, {3, 50}, {3, 100}},
        {"trades", [&] { return opened(MarketsCreateTradesDataStore("A", league)); }, {5, std::nullopt}, {5, std::nullopt}},
        {"token", [&] { return opened(MarketsCreateTokenDataStore("A", league)); }, {5, std::nullopt}, {5, std::nullopt}},
    };
    for (const auto& c : cases) {
        const auto [released, unavailable] = c.open();
        EXPECT_EQ(released.id(), c.released.code) << c.kind;
        EXPECT_EQ(released.value, c.released.value) << c.kind;
        EXPECT_EQ(unavailable.id(), c.unavailable.code) << c.kind;
        EXPECT_EQ(unavailable.value, c.unavailable.value) << c.kind;
    }
    // An id does not tell which option set it came from: code 3 also appears for smart auction and
    // sealed bid. The shown text settles it, being the standard set's short description for a
    // fixed value followed by the number 1.
    const auto standard = MarketsCreateStandardDataStore("A", league).releaseRecovery;
    EXPECT_EQ(
        standard.displayText(),
        MarketsCreateStandardReleaseRecovery(MarketsCreateStandardReleaseRecovery::Case::fixedValue).shortDescription() + " 1")
        << "the standard kind's own option set";
}

// Follows one store from its defaults to a complete body. The first half fixes what an untouched
// market holds and sends, the second applies four cell actions and compares with the stored
// fixture.
TEST_F(MarketsCreateDataStoresTest, ANewStandardMarketStartsAQuarterOfAnHourAheadAndSendsItsActions) {
    MarketsCreateStandardDataStore store("A", league);
    using Item = MarketsCreateStandardPageItem;
    // 10:00 plus fifteen minutes gives 10:15. The end and the name stay absent until the user sets
    // them.
    EXPECT_EQ(store.startingDate, marketsStoresStart);
    EXPECT_FALSE(store.endingDate);
    EXPECT_FALSE(store.marketName);
    EXPECT_EQ(store.colorHexString, "#FF6A6A");
    EXPECT_EQ(store.state, MarketsCreateWizardState::new_);
    EXPECT_EQ(store.startingBid.id(), 1);
    // The starting bid has a chosen option from the outset, but that option has no number yet.
    EXPECT_FALSE(store.startingBid.value);
    EXPECT_TRUE(store.enableRepurchaseReleased.isOn);
    // An unset end goes out as an empty string, while an unset name leaves its key out of "mLabl"
    // altogether. The comparison is on text, so the order of the keys counts as well as their
    // values.
    EXPECT_EQ(encoded(store.newRequest()), R"({"divis":"A","msDat":"202603011015","meDat":"","mLabl":{"color":"#FF6A6A"},)"
                                           R"("frees":{"fType":3,"value":1},"frews":{"fType":3,"value":1}})");
    EXPECT_EQ(encoded(store.modifyRequest()), "none") << "a new market has nothing to modify";

    store.handle(Action::setString("Mercato"), Item::standard(Common::marketName));
    store.handle(Action::setString("#AC6AFF"), Item::standard(Common::color));
    // The start goes before the end because setting a start clears the end; in the reverse order
    // the body would lose its end date.
    store.handle(Action::setDate(marketsStoresStart), Item::standard(Common::startingDate));
    store.handle(Action::setDate(marketsStoresEnd), Item::standard(Common::endingDate));
    EXPECT_EQ(encoded(store.newRequest()), marketsCreateFixture("standard-create.json"));
}

// Checks the round trip from record to item to store to modify body with no action in between.
// Anything the store failed to load from the record would show up as a difference from the
// fixture.
TEST_F(MarketsCreateDataStoresTest, AnOpenedStandardMarketSendsItsRecordBackUnchanged) {
    // The released recovery of 1 with 80 and the colour both differ from a new market's defaults
    // (3 with 1, and #FF6A6A), so a store that ignored the record could not pass. The other
    // recovery equals its default.
    auto market = item<MarketsCreateStandardItem>(
        R"({"id":"m7","lid":"L9","divis":"A","mType":1,"msDat":"202603011015","meDat":"202603081730",)"
        R"("mLabl":{"title":"Mercato","color":"#AC6AFF"},"frees":{"fType":1,"value":80},"frews":{"fType":3,"value":1},)"
        R"("tmstp":"1711111111","vers":"2"})");
    // The state is passed in by the caller. Nothing in the record says whether the market has
    // begun.
    MarketsCreateStandardDataStore store(market, league, MarketsCreateWizardState::modifyBeforeStart);
    EXPECT_EQ(store.releaseRecovery.id(), 1);
    EXPECT_EQ(store.releaseRecovery.value, 80);
    EXPECT_EQ(encoded(store.modifyRequest()), marketsCreateFixture("standard-modify.json"));
}

// Uses the standard kind to check behaviour that belongs to the common items. The steps build on
// each other: the end cleared near the top is still missing when the end-date rule is checked at
// the bottom.
TEST_F(MarketsCreateDataStoresTest, TheCommonItemsActionsAndTheirLimits) {
    MarketsCreateStandardDataStore store("A", league);
    using Item = MarketsCreateStandardPageItem;
    const auto start = Item::standard(Common::startingDate);
    const auto end = Item::standard(Common::endingDate);
    const auto name = Item::standard(Common::marketName);

    // An end date and a start error have to be in place first, so that the new start below has
    // both of them to clear.
    store.handle(Action::setDate(marketsStoresEnd), end);
    // The outcome of checking the start with the server is handed to the store from outside. A
    // failure puts the start's cell in error until a new start or a successful outcome replaces
    // it.
    store.setStartingDateValidation(fnd::Error("Server error", 400, {{"code", fnd::Value("MK3")}}));
    EXPECT_TRUE(store.validationState(start).isError);
    store.handle(Action::setDate(marketsCreateDate("2026-03-02 09:00:00")), start);
    EXPECT_FALSE(store.endingDate) << "a new start clears the end";
    EXPECT_FALSE(store.validationState(start).isError) << "and the overlap error";
    // The server's no to the start itself names the date's fault; another failure keeps its own words.
    store.setStartingDateValidation(fnd::Error("Errore Generico", 1001));
    // Error code 1001 is shown with the overlap text. The 400 below, which has no detail code,
    // must still give some text, but a different one.
    EXPECT_EQ(store.validationState(start).message, localizedString("markets_wizard.start_date_overlap"));
    store.setStartingDateValidation(fnd::Error("Server error", 400));
    EXPECT_TRUE(store.validationState(start).isError);
    EXPECT_NE(store.validationState(start).message, "");
    EXPECT_NE(store.validationState(start).message, localizedString("markets_wizard.start_date_overlap"));
    // A Unit stands for a successful check and removes the error without touching the date.
    store.setStartingDateValidation(fnd::Unit{});
    EXPECT_FALSE(store.validationState(start).isError);

    // A cleared colour becomes an empty string, whereas a cleared name further down becomes
    // absent. Code reading the two fields has to treat "nothing" differently.
    store.handle(Action::setString(std::nullopt), Item::standard(Common::color));
    EXPECT_EQ(store.colorHexString, "");
    // Two characters are too few and three are enough, as "Abc" shows below. An absent name gets a
    // message of its own instead of the too-short one.
    store.handle(Action::setString("Me"), name);
    EXPECT_EQ(store.validationState(name).message, "Nome troppo corto");
    store.handle(Action::setString(std::nullopt), name);
    EXPECT_FALSE(store.marketName);
    EXPECT_EQ(store.validationState(name).message, "Inserisci un nome");
    // The validator judges a text passed to it without storing it, so the store's name is still
    // unset after this call.
    EXPECT_EQ(store.textValidator(name)(std::string("Abc")).isError, false);
    EXPECT_EQ(store.textValidator(Item::standard(Common::color))(std::nullopt).isError, false) << "accepts anything";

    // An action a common item does not take changes nothing.
    store.handle(Action::setInt(4), name);
    // The starting bid changes through a selection, so a plain string leaves its option at id 1.
    store.handle(Action::setString("B"), Item::standard(Common::startingBid));
    EXPECT_FALSE(store.marketName);
    EXPECT_EQ(store.startingBid.id(), 1);
    // An action may arrive without an item. A number then has no target, and the call has to be
    // harmless.
    store.handle(Action::setInt(4), std::nullopt);

    // The end-date rule of the four ruled kinds.
    EXPECT_EQ(store.validationState(end).message, "Devi selezionare una data di fine");
    // The clock is stopped, so the store sees exactly the same "now" as this line. That hits the
    // boundary: an end equal to the current time is refused, and it must be strictly later.
    store.handle(Action::setDate(fnd::Date::now()), end);
    EXPECT_EQ(store.validationState(end).message, "Devi selezionare una data successiva a quella attuale");
    // Sixty seconds past 10:00 is already enough, and it gives the minute 1001 in the string
    // below.
    store.handle(Action::setDate(fnd::Date::now() + 60), end);
    EXPECT_FALSE(store.validationState(end).isError);
    EXPECT_EQ(store.endingDateString(), "202603011001");

    // A new live auction has no end either, yet its end item is not in error, unlike the standard
    // store above.
    MarketsCreateLiveAuctionDataStore live("A", league);
    EXPECT_FALSE(live.validationState(MarketsCreateLiveAuctionPageItem::standard(Common::endingDate)).isError)
        << "a live auction has no end-date rule";
}

// Covers when the division cell appears, what its menu offers, and which cells lock once a market
// exists. The locks depend on both the kind and the state the store was opened in.
TEST_F(MarketsCreateDataStoresTest, TheDivisionIsShownForSeveralAndLockedWhenModifying) {
    using Item = MarketsCreateStandardPageItem;
    const auto division = Item::standard(Common::division);
    // Must be checked before the team of division B is stored, since the league knows only
    // division A at this point.
    MarketsCreateStandardDataStore single("A", league);
    EXPECT_FALSE(single.isVisible(division)) << "one division";
    EXPECT_TRUE(single.isVisible(Item::standard(Common::color)));

    // The second division is all that changes. The next store, on the same league, now shows the
    // cell.
    storeTeam(5, "Cinque", "B");
    MarketsCreateStandardDataStore two("A", league);
    EXPECT_TRUE(two.isVisible(division));
    EXPECT_EQ(two.itemAvailability(division), Availability::enabled);
    // payload() hands back a pointer, so the structure it was asked of stays in a named local for
    // as long as the pointer is read.
    const auto menuStructure = two.structure(division);
    auto menu = menuStructure.payload<std::vector<MarketsCreateWizardContextualItem>>();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->size(), 2u);
    // A menu entry pairs a shown title with the raw value that is stored: "Divisione A" is what
    // the user reads, "B" is what the second choice sets.
    EXPECT_EQ((*menu)[0].description, "Divisione A");
    EXPECT_EQ((*menu)[1].value, "B");
    const auto divisionValue = two.dataItem(division);
    // Two things are tested in one condition: the pointer says the item holds a value of this
    // type, and the optional inside it says that a division is chosen.
    auto value = divisionValue.value<std::optional<MarketsCreateWizardContextualItem>>();
    ASSERT_TRUE(value && *value);
    EXPECT_EQ((*value)->description, "Divisione A");
    // Clearing leaves an empty string here too, as with the colour.
    two.handle(Action::setString(std::nullopt), division);
    EXPECT_EQ(two.division, "");

    // A record with just a division and a type still decodes, so the other fields may be missing
    // from a stored market.
    auto market = item<MarketsCreateStandardItem>(R"({"divis":"B","mType":1})");
    MarketsCreateStandardDataStore after(market, league, MarketsCreateWizardState::modifyAfterStart);
    EXPECT_EQ(after.itemAvailability(division), Availability::disabled);
    EXPECT_EQ(after.itemAvailability(Item::standard(Common::startingDate)), Availability::disabled);
    EXPECT_EQ(after.itemAvailability(Item::standard(Common::endingDate)), Availability::enabled)
        << "a standard market's end stays editable";
    // In the same state the hidden-releases kind locks its end date as well, so the standard
    // kind's editable end cannot be taken as a rule for all kinds.
    auto hidden = item<MarketsCreateHiddenReleasesItem>(R"({"divis":"B","mType":10})");
    MarketsCreateHiddenReleasesDataStore hiddenAfter(hidden, league, MarketsCreateWizardState::modifyAfterStart);
    EXPECT_EQ(hiddenAfter.itemAvailability(MarketsCreateHiddenReleasesPageItem::standard(Common::endingDate)),
              Availability::disabled);
    EXPECT_EQ(hiddenAfter.itemAvailability(MarketsCreateHiddenReleasesPageItemTag::Own::numberOfReleases),
              Availability::disabled);
}

// The help text under each cell, as the kinds' stores answer it (keys stand for their texts).
TEST_F(MarketsCreateDataStoresTest, StoresAnswerEachKindsHelpTexts) {
    // The fixture stores no text for this key, so the store's answer is the key itself. This shows
    // which text a cell asks for without depending on any translation.
    const std::optional<std::string> unavailable("markets_wizard.market_unavailable_release_recovery_sub_description");
    const std::optional<std::string> none;
    MarketsCreateTokenDataStore token("A", league);
    using TokenOwn = MarketsCreateTokenPageItemTag::Own;
    EXPECT_EQ(token.description(TokenOwn::purchasesNumber), "markets.token.purchase_number.description");
    EXPECT_EQ(token.description(TokenOwn::repeatablePurchasesEnabled), "markets.token.repeatable_purchases.description");
    // A cell without help answers with an absent text, not with an empty one.
    EXPECT_EQ(token.description(TokenOwn::tokenPrice), none);
    EXPECT_EQ(token.description(TokenOwn::excludedPlayersEnabled), none);
    EXPECT_EQ(token.description(MarketsCreateTokenPageItem::standard(Common::startingDate)), none);
    MarketsCreateQuotationDataStore quotation("A", league);
    using QuotationOwn = MarketsCreateQuotationPageItemTag::Own;
    // Of the quotation cells checked here, the recovery for unavailable players is the one with
    // help. Its released counterpart has none, so the two cannot share an answer.
    EXPECT_EQ(quotation.description(MarketsCreateQuotationPageItem::standard(Common::unavailableReleaseRecovery)), unavailable);
    EXPECT_EQ(quotation.description(MarketsCreateQuotationPageItem::standard(Common::releaseRecovery)), none);
    for (auto own : {QuotationOwn::pauseDuringMatchDay, QuotationOwn::purchases, QuotationOwn::marketType})
        EXPECT_EQ(quotation.description(own), none);
    MarketsCreateSealedBidDataStore sealed("A", league);
    using SealedOwn = MarketsCreateSealedBidPageItemTag::Own;
    // The sealed-bid kind answers for one cell of its own in addition to the common recovery text.
    EXPECT_EQ(sealed.description(SealedOwn::showSealedBid), "markets_wizard.show_sealedBid_description");
    EXPECT_EQ(sealed.description(MarketsCreateSealedBidPageItem::standard(Common::unavailableReleaseRecovery)), unavailable);
    EXPECT_EQ(sealed.description(SealedOwn::promiseFreeAgency), none);
    EXPECT_EQ(sealed.description(MarketsCreateSealedBidPageItem::standard(Common::startingBid)), none);
    MarketsCreateHiddenReleasesDataStore hidden("A", league);
    EXPECT_EQ(hidden.description(MarketsCreateHiddenReleasesPageItem::standard(Common::unavailableReleaseRecovery)), unavailable);
    EXPECT_EQ(hidden.description(MarketsCreateHiddenReleasesPageItem::standard(Common::releaseRecovery)), none);
}

// Takes the limit on releases through its three forms, which are not yet filled in, free and a
// number, then checks the create body and the modify body.
TEST_F(MarketsCreateDataStoresTest, HiddenReleasesLimitItsBodiesAndDescriptions) {
    MarketsCreateHiddenReleasesDataStore store("A", league);
    const MarketsCreateHiddenReleasesPageItem limit = MarketsCreateHiddenReleasesPageItemTag::Own::numberOfReleases;
    // The cell is in error although the body below already says 1. The body alone therefore does
    // not reveal that the limit is missing; the validation has to hold the page.
    EXPECT_EQ(store.validationState(limit).message, "Campo obbligatorio") << "a new market starts invalid";
    EXPECT_EQ(store.newRequest()->lmapr, 1);
    EXPECT_EQ(store.description(limit), std::optional<std::string>("Svincoli massimi"));
    const auto limitStructure = store.structure(limit);
    auto range = limitStructure.payload<MarketsCreateWizardIntStructure>();
    ASSERT_TRUE(range);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The payload is the range the cell offers, 1 to 50.
    EXPECT_EQ(*range, (MarketsCreateWizardIntStructure{1, 50}));

    // A free limit is sent as 0, and its help becomes an empty text. That differs from the absent
    // text other cells answer with.
    store.handle(Action::setNumberOfReleases(MarketsCreateHiddenReleasesLimitType::free()), limit);
    EXPECT_EQ(store.newRequest()->lmapr, 0);
    EXPECT_EQ(store.description(limit), std::optional<std::string>(""));
    // The number is sent to the name's cell while the limit is free, so a store that looked only
    // at the action and not at the item would turn the limit into 3.
    store.handle(Action::setInt(3), MarketsCreateHiddenReleasesPageItem::standard(Common::marketName));
    EXPECT_EQ(store.numberOfReleases, MarketsCreateHiddenReleasesLimitType::free()) << "not the limit's action";
    // A number sent to the right cell replaces the free choice with a limit of 3, which is valid.
    store.handle(Action::setInt(3), limit);
    EXPECT_FALSE(store.validationState(limit).isError);

    // Colour and start are not set here, so the fixture carries their defaults.
    store.handle(Action::setString("Svincoli"), MarketsCreateHiddenReleasesPageItem::standard(Common::marketName));
    store.handle(Action::setDate(marketsStoresEnd), MarketsCreateHiddenReleasesPageItem::standard(Common::endingDate));
    EXPECT_EQ(encoded(store.newRequest()), marketsCreateFixture("hiddenrelease-create.json"));

    // The recovery for released players has a type and no value, the other has both, and a limit
    // of 0 stands for free. All of these have to survive loading.
    auto market = item<MarketsCreateHiddenReleasesItem>(
        R"({"id":"h5","lid":"L9","divis":"A","mType":10,"msDat":"202603011015","meDat":"202603081730",)"
        R"("mLabl":{"title":"Svincoli","color":"#FF6A6A"},"frees":{"fType":4},"frews":{"fType":2,"value":70},)"
        R"("lmapr":0,"tmstp":"1711111111","vers":"7"})");
    MarketsCreateHiddenReleasesDataStore opened(market, league, MarketsCreateWizardState::modifyBeforeStart);
    EXPECT_EQ(opened.unavailableReleaseRecovery.id(), 2);
    EXPECT_EQ(opened.unavailableReleaseRecovery.value, 70);
    // The start passes through an action before the body is built, so the fixture describes an
    // edited market and not an untouched record.
    opened.handle(Action::setDate(marketsStoresStart), MarketsCreateHiddenReleasesPageItem::standard(Common::startingDate));
    EXPECT_EQ(encoded(opened.modifyRequest()), marketsCreateFixture("hiddenrelease-modify.json"));
}

// Checks the kind's three own cells (teams, manager and mode), then the two bodies. The manager
// chosen midway stays in place and is part of the create body.
TEST_F(MarketsCreateDataStoresTest, LiveAuctionTeamsManagerModeAndBodies) {
    MarketsCreateLiveAuctionDataStore store("A", league);
    using Own = MarketsCreateLiveAuctionPageItemTag::Own;
    const MarketsCreateLiveAuctionPageItem participants = Own::participants, manager = Own::auctionManager,
                                           mode = Own::auctionMode;
    // Makes the ids "1" up to the count. teams(4), for instance, holds "1", "2", "3" and "4". The
    // checks depend on how many there are, not on whether such teams are stored.
    auto teams = [](int count) {
        std::set<std::string> ids;
        for (int i = 1; i <= count; ++i) ids.insert(std::to_string(i));
        return MarketsCreateParticipantsType::participantsAdded(ids);
    };
    EXPECT_TRUE(store.validationState(participants).isError);
    // Together with the next loop this pins both ends of the allowed range: 3 and 15 are refused,
    // 4 and 14 accepted.
    for (int count : {3, 15}) {
        store.handle(Action::addParticipants(teams(count)), participants);
        EXPECT_TRUE(store.validationState(participants).isError) << count;
    }
    for (int count : {4, 14}) {
        store.handle(Action::addParticipants(teams(count)), participants);
        EXPECT_FALSE(store.validationState(participants).isError) << count;
    }
    // An empty message does not mean valid. Whoever reads the state must look at isError, since
    // this cell is in error with no text to show.
    EXPECT_EQ(store.validationState(manager).message, "") << "no manager: an error without text";
    EXPECT_TRUE(store.validationState(manager).isError);
    // With no manager chosen the body sends "0" instead of leaving the field out.
    EXPECT_EQ(store.newRequest()->aid, "0");
    // The temporary structure lives until the end of the full expression, so reading through the
    // pointer within this one statement is fine. The pointer is never empty here; the optional
    // behind it is.
    EXPECT_EQ(*store.structure(manager).payload<std::optional<std::string>>(), std::nullopt);
    store.handle(Action::addManager(MarketsCreateAuctionManagerType::managerAdded(12)), manager);
    // The structure gives the team's name and not its id: 12 was stored as "Dodici" in SetUp.
    EXPECT_EQ(*store.structure(manager).payload<std::optional<std::string>>(), std::optional<std::string>("Dodici"));

    // The mode is found by its shown title. Moving to call first makes the next step telling: an
    // unknown title does not keep the current mode but falls back to random.
    store.handle(Action::setString("Chiamata"), mode);
    EXPECT_EQ(store.auctionMode, MarketsCreateAuctionModeType::call);
    store.handle(Action::setString("Nessuna"), mode);
    EXPECT_EQ(store.auctionMode, MarketsCreateAuctionModeType::random) << "an unknown title";
    // Unlike the number without an item in the common test, this action takes effect on its own,
    // because it already says which field it is for.
    store.handle(Action::setMode(MarketsCreateAuctionModeType::quotation), std::nullopt);
    EXPECT_EQ(store.auctionMode, MarketsCreateAuctionModeType::quotation);
    const auto modeStructure = store.structure(mode);
    auto modes = modeStructure.payload<std::vector<MarketsCreateWizardContextualItem>>();
    ASSERT_TRUE(modes);
    // All eight modes are offered, although the fixture gives titles to three of them.
    EXPECT_EQ(modes->size(), 8u);
    EXPECT_EQ(modes->front().value, "Casuale");

    store.handle(Action::setString("Asta live"), MarketsCreateLiveAuctionPageItem::standard(Common::marketName));
    store.handle(Action::setString("#93E577"), MarketsCreateLiveAuctionPageItem::standard(Common::color));
    store.handle(Action::setString("Chiamata"), mode);
    // Four teams is the smallest accepted number. As strings the ids sort to 12, 4, 40, 7 and not
    // by number.
    store.handle(Action::addParticipants(MarketsCreateParticipantsType::participantsAdded({"40", "12", "7", "4"})), participants);
    EXPECT_EQ(encoded(store.newRequest()), marketsCreateFixture("liveauction-create.json"));

    // A sparse record: no end date, no name, an empty team list and "0" for the manager. It has to
    // open and be sent back without any of these being filled in.
    auto market = item<MarketsCreateLiveAuctionItem>(
        R"({"id":"la1","lid":"L9","divis":"B","mType":5,"msDat":"202603011015","mLabl":{"color":"#FF6A6A"},)"
        R"("tmsis":[],"aid":"0","tmky":7,"tmstp":"","vers":""})");
    MarketsCreateLiveAuctionDataStore opened(market, league, MarketsCreateWizardState::modifyAfterStart);
    // After the start the cells that shape the auction are locked, while the colour, checked next,
    // can still be changed.
    for (const auto& locked : {participants, manager, mode, MarketsCreateLiveAuctionPageItem::standard(Common::startingDate)})
        EXPECT_EQ(opened.itemAvailability(locked), Availability::disabled);
    EXPECT_EQ(opened.itemAvailability(MarketsCreateLiveAuctionPageItem::standard(Common::color)), Availability::enabled);
    opened.handle(Action::setString(std::nullopt), MarketsCreateLiveAuctionPageItem::standard(Common::marketName));
    EXPECT_EQ(encoded(opened.modifyRequest()), marketsCreateFixture("liveauction-modify.json"));
}

// Two functions work on a store's validation. One says whether a page holds any error; the other
// says whether an item's error is displayed, which also depends on the pages the user has tried to
// leave.
TEST_F(MarketsCreateDataStoresTest, PageChecksHoldThePageAndShowAfterNextErrorsOnlyOnAFlaggedPage) {
    MarketsCreateLiveAuctionDataStore store("A", league);
    const auto pages = MarketsCreateLiveAuctionPage::allCases();
    using Own = MarketsCreateLiveAuctionPageItemTag::Own;
    const auto name = MarketsCreateLiveAuctionPageItem::standard(Common::marketName);
    // The text has three code points but two visible characters. Counting code points would reach
    // the minimum of three and accept it.
    store.handle(Action::setString("Me\xCC\x81"), name);
    EXPECT_EQ(store.validationState(name).message, "Nome troppo corto") << "a combining accent counts once";
    EXPECT_TRUE(marketsCreateCurrentPageHasErrors(pages, store, 0));

    // Name and manager are made valid first, so the three teams are the one remaining reason for
    // the page's error, and the fourth team can clear it.
    store.handle(Action::setString("Asta"), name);
    store.handle(Action::addManager(MarketsCreateAuctionManagerType::managerAdded(4)), Own::auctionManager);
    store.handle(Action::addParticipants(MarketsCreateParticipantsType::participantsAdded({"1", "2", "3"})), Own::participants);
    EXPECT_TRUE(marketsCreateCurrentPageHasErrors(pages, store, 0)) << "three teams";
    store.handle(Action::addParticipants(MarketsCreateParticipantsType::participantsAdded({"1", "2", "3", "4"})),
                 Own::participants);
    EXPECT_FALSE(marketsCreateCurrentPageHasErrors(pages, store, 0));
    // The page was just found free of errors, so the refused start is what turns it back. It
    // remains in force to the end of the test.
    store.setStartingDateValidation(fnd::Error("Server error", 400));
    EXPECT_TRUE(marketsCreateCurrentPageHasErrors(pages, store, 0)) << "a refused start";

    // Name and manager are now both in error. The lines below leave the store alone and vary the
    // set of flagged pages, so a change in the answer comes from the flags.
    store.handle(Action::setString(""), name);
    const MarketsCreateLiveAuctionPageItem manager = Own::auctionManager;
    store.handle(Action::addManager(MarketsCreateAuctionManagerType::noManager()), manager);
    // The last two arguments are the current page and the flagged pages. With page 0 current, {}
    // hides the name's error, {0} shows it and {1} does not.
    EXPECT_FALSE(marketsCreateDisplayedValidationState(name, store, 0, {}).isError) << "not yet tried to leave";
    EXPECT_TRUE(marketsCreateDisplayedValidationState(name, store, 0, {0}).isError);
    EXPECT_FALSE(marketsCreateDisplayedValidationState(name, store, 0, {1}).isError) << "another page's flag";
    EXPECT_TRUE(marketsCreateDisplayedValidationState(manager, store, 0, {0}).isError);
    // No page is flagged here, yet the error appears: a refused start does not wait for the user
    // to press on.
    EXPECT_TRUE(
        marketsCreateDisplayedValidationState(MarketsCreateLiveAuctionPageItem::standard(Common::startingDate), store, 0, {})
            .isError)
        << "the start's error always shows";
    // A flag reveals existing errors and creates none, so a valid colour stays without one.
    EXPECT_FALSE(
        marketsCreateDisplayedValidationState(MarketsCreateLiveAuctionPageItem::standard(Common::color), store, 0, {0}).isError);
}

// Covers the maximum number of trades through its forms, then a record whose promise, recovery and
// pause values must come back in the modify body.
TEST_F(MarketsCreateDataStoresTest, TradesMaximumPromiseAndPauseTravelInBothBodies) {
    MarketsCreateTradesDataStore store("A", league);
    const MarketsCreateTradesPageItem maximum = MarketsCreateTradesPageItemTag::Own::maxTradesNumber;
    // A free maximum is sent as type 2 with value 0. The recovery of type 5 has no value key, and
    // this kind sends "frees" without a "frews".
    EXPECT_EQ(encoded(store.newRequest()),
              R"({"divis":"A","msDat":"202603011015","meDat":"","mLabl":{"color":"#FF6A6A"},)"
              R"("brks":{"brk":false,"abrkDp":false,"brkDp":false,"lbrk":false},"pfree":1,"frees":{"fType":5},)"
              R"("prchs":{"pType":2,"value":0}})");
    // A fixed maximum with no number is the state right after the user picks "fixed" and before
    // typing. It counts as an error and holds the page.
    store.handle(Action::setMaxNumber(MarketsCreateMaxTradesNumberType::fixed(std::nullopt)), maximum);
    EXPECT_EQ(store.validationState(maximum).message, "Campo obbligatorio");
    EXPECT_TRUE(marketsCreateCurrentPageHasErrors(MarketsCreateTradesPage::allCases(), store, 0));
    store.handle(Action::setInt(12), maximum);
    EXPECT_FALSE(store.validationState(maximum).isError);
    // Clearing the number returns to the fixed choice with nothing in it, not to the free one;
    // otherwise the cell would be valid again.
    store.handle(Action::setInt(std::nullopt), maximum);
    EXPECT_TRUE(store.validationState(maximum).isError) << "a cleared number";
    store.handle(Action::setInt(12), maximum);
    store.handle(Action::setString("Scambi"), MarketsCreateTradesPageItem::standard(Common::marketName));
    store.handle(Action::setString("#55D8B1"), MarketsCreateTradesPageItem::standard(Common::color));
    store.handle(Action::setDate(marketsCreateDate("2026-03-31 18:00:00")),
                 MarketsCreateTradesPageItem::standard(Common::endingDate));
    EXPECT_EQ(encoded(store.newRequest()), marketsCreateFixture("trades-create.json"));
    // Going back to free must also reach the body: the type returns to 2 although a number was
    // entered before.
    store.handle(Action::setMaxNumber(MarketsCreateMaxTradesNumberType::free()), maximum);
    EXPECT_EQ(store.newRequest()->prchs.pType, 2);

    // Promise 2, recovery 4 and a true "abrkDp" all differ from the defaults in the first body (1,
    // 5 and false), so they can only come from the record.
    auto market = item<MarketsCreateTradesItem>(
        R"({"id":"m1","lid":"L9","divis":"A","mType":3,"msDat":"202603011015","meDat":"202603311800",)"
        R"("mLabl":{"title":"Scambi","color":"#55D8B1"},"pfree":2,"frees":{"fType":4},)"
        R"("brks":{"brk":false,"abrkDp":true,"brkDp":false,"lbrk":false},"prchs":{"pType":1,"value":12},)"
        R"("tmstp":"1711111111","vers":"4"})");
    // The same record is opened in two states. Before the start the maximum is still editable and
    // the division already locked; after it the maximum is locked and the end date remains open.
    MarketsCreateTradesDataStore before(market, league, MarketsCreateWizardState::modifyBeforeStart);
    EXPECT_EQ(encoded(before.modifyRequest()), marketsCreateFixture("trades-modify.json"));
    EXPECT_EQ(before.itemAvailability(maximum), Availability::enabled);
    EXPECT_EQ(before.itemAvailability(MarketsCreateTradesPageItem::standard(Common::division)), Availability::disabled);
    MarketsCreateTradesDataStore after(market, league, MarketsCreateWizardState::modifyAfterStart);
    EXPECT_EQ(after.itemAvailability(maximum), Availability::disabled);
    EXPECT_EQ(after.itemAvailability(MarketsCreateTradesPageItem::standard(Common::endingDate)), Availability::enabled);
}

// Covers the kind's own cells and then the lock on the start, which depends on the store's state,
// the clock and the end date together.
TEST_F(MarketsCreateDataStoresTest, TokenPurchasesCostExclusionAndTheStartLock) {
    MarketsCreateTokenDataStore store("A", league);
    using Own = MarketsCreateTokenPageItemTag::Own;
    const MarketsCreateTokenPageItem purchases = Own::purchasesNumber, price = Own::tokenPrice,
                                     excluded = Own::excludedPlayersEnabled;
    const auto start = MarketsCreateTokenPageItem::standard(Common::startingDate);
    EXPECT_EQ(store.validationState(purchases).message, "Campo obbligatorio");
    EXPECT_EQ(store.newRequest()->cost, 1);
    // The cost cannot be left empty: clearing it gives 1, the value a new market has. The number
    // of purchases has no such fallback and is in error until it is filled.
    store.handle(Action::setInt(std::nullopt), price);
    EXPECT_EQ(store.tokenPrice, 1) << "a cleared cost is 1";
    // An on/off selection sent to the cost must not end up in the switch for repeatable purchases,
    // which takes the same kind of value.
    store.handle(Action::setBoolSelection(MarketsCreateWizardBoolSelectionItem::on()), price);
    EXPECT_FALSE(store.repeatablePurchasesEnabled.isOn) << "not the cost's action";

    // Switching on the exclusion by quotation without giving its number is an error without text.
    // The same data with 15 is valid.
    MarketsCreateTokenExcludedData data;
    data.isQuotationActive = true;
    store.handle(Action::setPlayersToExclude(MarketsCreateTokenExcludedType::playersExcluded(data)), excluded);
    EXPECT_TRUE(store.validationState(excluded).isError);
    EXPECT_EQ(store.validationState(excluded).message, "");
    data.quotationValue = 15;
    store.handle(Action::setPlayersToExclude(MarketsCreateTokenExcludedType::playersExcluded(data)), excluded);
    EXPECT_FALSE(store.validationState(excluded).isError);
    // The exclusion is removed again before the body is built, so the create fixture describes a
    // market without one.
    store.handle(Action::setPlayersToExclude(MarketsCreateTokenExcludedType::noPlayersExcluded()), excluded);

    store.handle(Action::setInt(3), purchases);
    store.handle(Action::setString("Gettoni"), MarketsCreateTokenPageItem::standard(Common::marketName));
    store.handle(Action::setString("#FFA06A"), MarketsCreateTokenPageItem::standard(Common::color));
    store.handle(Action::setDate(marketsStoresEnd), MarketsCreateTokenPageItem::standard(Common::endingDate));
    EXPECT_EQ(encoded(store.newRequest()), marketsCreateFixture("token-create.json"));
    EXPECT_EQ(store.itemAvailability(start), Availability::enabled);
    // Nothing in the store changes between the two checks. The clock passes from 10:00 to 10:20,
    // beyond the 10:15 start, so availability is worked out at each call and must not be cached.
    dispatch::TestMode::setWallClock(marketsCreateDate("2026-03-01 10:20:00").timeIntervalSince1970());
    EXPECT_EQ(store.itemAvailability(start), Availability::disabled) << "a start already passed";

    auto market = item<MarketsCreateTokenItem>(
        R"({"id":"t4","lid":"L9","divis":"A","mType":7,"msDat":"202603011015","meDat":"202603081730",)"
        R"("mLabl":{"title":"Gettoni","color":"#FFA06A"},"prchs":{"pType":1,"value":3},"cost":10,"otime":true,)"
        R"("elply":true,"plys":{"lply":3,"value":20,"plyrs":[5,9]},"tmstp":"1711111111","vers":"6"})");
    // The clock has to go back before the next store is checked; at 10:20 the record's 10:15 start
    // would be locked already.
    dispatch::TestMode::setWallClock(marketsCreateDate("2026-03-01 10:00:00").timeIntervalSince1970());
    MarketsCreateTokenDataStore before(market, league, MarketsCreateWizardState::modifyBeforeStart);
    EXPECT_EQ(before.purchasesNumber, std::optional<std::int64_t>(3));
    EXPECT_EQ(encoded(before.modifyRequest()), marketsCreateFixture("token-modify.json"));
    EXPECT_EQ(before.itemAvailability(start), Availability::enabled);
    EXPECT_EQ(before.itemAvailability(purchases), Availability::enabled);
    // The new start, 17:31 on 8 March, lies one minute after the record's end. It stays editable
    // because moving the start has cleared that end, leaving nothing to compare with.
    before.handle(Action::setDate(marketsStoresEnd + 60), start);
    EXPECT_EQ(before.itemAvailability(start), Availability::enabled) << "no end once the start moves";
    // Restoring an end, here 10:15 on 1 March, puts it before the start, and the start is locked
    // although its time has not come.
    before.handle(Action::setDate(marketsStoresStart), MarketsCreateTokenPageItem::standard(Common::endingDate));
    EXPECT_EQ(before.itemAvailability(start), Availability::disabled) << "a start after the end";
    MarketsCreateTokenDataStore after(market, league, MarketsCreateWizardState::modifyAfterStart);
    for (const auto& locked : {purchases, price, excluded, start})
        EXPECT_EQ(after.itemAvailability(locked), Availability::disabled);
}

// The market type controls two other cells. The test switches it there and back, then opens a
// running market whose locks depend on the values chosen.
TEST_F(MarketsCreateDataStoresTest, QuotationMarketTypeDecidesPurchasesAndRepurchase) {
    MarketsCreateQuotationDataStore store("A", league);
    using Own = MarketsCreateQuotationPageItemTag::Own;
    const MarketsCreateQuotationPageItem type = Own::marketType, purchases = Own::purchases,
                                         availability = Own::playersAvailability;
    const auto repurchase = MarketsCreateQuotationPageItem::standard(Common::enableRepurchaseReleased);
    // With the type a new market has, both cells are hidden; they belong to the other type.
    EXPECT_FALSE(store.isVisible(purchases));
    EXPECT_FALSE(store.isVisible(repurchase));
    store.handle(Action::setString("Quotazioni"), MarketsCreateQuotationPageItem::standard(Common::marketName));
    store.handle(Action::setString("#6AA6FF"), MarketsCreateQuotationPageItem::standard(Common::color));
    store.handle(Action::setDate(marketsCreateDate("2026-03-31 18:00:00")),
                 MarketsCreateQuotationPageItem::standard(Common::endingDate));
    EXPECT_EQ(encoded(store.newRequest()), marketsCreateFixture("quotation-create.json"));

    // The action carries the type's own code, not its title, unlike the live auction's mode. The
    // switch also turns repurchase on.
    store.handle(Action::setString("waiverWire"), type);
    EXPECT_TRUE(store.isVisible(purchases));
    EXPECT_TRUE(store.enableRepurchaseReleased.isOn);
    // The type is fixed but no number is given: an error without text, so isError is what counts.
    store.handle(Action::setPurchases(MarketsCreateQuotationPurchasesType::fixed(std::nullopt)), purchases);
    EXPECT_TRUE(store.validationState(purchases).isError);
    EXPECT_EQ(store.validationState(purchases).message, "");
    // The check is for a number being present, not for one above zero.
    store.handle(Action::setPurchases(MarketsCreateQuotationPurchasesType::fixed(0)), purchases);
    EXPECT_FALSE(store.validationState(purchases).isError) << "zero is a number";
    store.handle(Action::setPlayersAvailability(MarketsCreateQuotationPlayersAvailabilityType::limited(std::nullopt)),
                 availability);
    EXPECT_TRUE(store.validationState(availability).isError);
    // Going back drops the purchases and turns repurchase off as well as hiding the cells.
    // Otherwise values the user can no longer see would stay in the store.
    store.handle(Action::setString("starting"), type);
    EXPECT_EQ(store.purchases, MarketsCreateQuotationPurchasesType::free()) << "starting resets purchases";
    EXPECT_FALSE(store.enableRepurchaseReleased.isOn);
    EXPECT_FALSE(store.isVisible(purchases));
    const auto typeValue = store.dataItem(type);
    // Reads through two layers, the pointer to the held value and the optional inside it, to the
    // entry whose title is shown.
    EXPECT_EQ((*typeValue.value<std::optional<MarketsCreateWizardContextualItem>>())->description, "Iniziale");

    auto market = item<MarketsCreateQuotationItem>(
        R"({"id":"q3","lid":"L9","divis":"A","mType":2,"msDat":"202603011015","meDat":"202603311800",)"
        R"("mLabl":{"title":"Quotazioni","color":"#6AA6FF"},"tmstp":"1711111111","vers":"3",)"
        R"("brks":{"brk":false,"abrkDp":false,"brkDp":false,"lbrk":false},"plys":{"lply":3,"value":5},)"
        R"("prchs":{"pType":1,"value":3},"cprtm":[{"tid":"12","mprch":3},{"tid":"40","mprch":1}],"paftw":true,)"
        R"("frees":{"fType":3,"value":15},"frews":{"fType":1,"value":100},"imkt":false})");
    MarketsCreateQuotationDataStore after(market, league, MarketsCreateWizardState::modifyAfterStart);
    // The store's division is changed, yet the body still matches the record's "A": a modify body
    // takes the division from the opened market and not from the editable field.
    after.division = "B";
    EXPECT_EQ(encoded(after.modifyRequest()), marketsCreateFixture("quotation-modify.json")) << "the market's division";
    // In a running market a limited value is neither open nor fully locked. That holds for the
    // purchases, fixed at 3, and for the availability, limited to 5.
    EXPECT_EQ(after.itemAvailability(purchases), Availability::partiallyEnabled);
    EXPECT_EQ(after.itemAvailability(availability), Availability::partiallyEnabled);
    EXPECT_EQ(after.itemAvailability(type), Availability::disabled);
    EXPECT_EQ(after.itemAvailability(MarketsCreateQuotationPageItem::standard(Common::endingDate)), Availability::enabled);
    // Once purchases are free there is no number left to adjust, so the cell locks fully. The
    // answer follows the current value and not just the market's state.
    after.handle(Action::setPurchases(MarketsCreateQuotationPurchasesType::free()), purchases);
    EXPECT_EQ(after.itemAvailability(purchases), Availability::disabled);
}

// The size of a round bounds the number of auctions, and the presence of rounds locks the start
// and the timeout. Bodies and the three ways of opening a store follow.
TEST_F(MarketsCreateDataStoresTest, SmartAuctionSlidersRoundsAndTheirLocks) {
    fnd::LocalizationTable::main().setText("markets.smart_auction.timeout_error", "Tempo bloccato");
    fnd::LocalizationTable::main().setText("markets.smart_auction.get_error_description", "Inizio bloccato");
    MarketsCreateSmartAuctionDataStore store("A", league);
    using Own = MarketsCreateSmartAuctionPageItemTag::Own;
    using R = MarketsPlayerRole;
    const MarketsCreateSmartAuctionPageItem size = Own::roundSize, auctions = Own::numberOfAuctions, timeout = Own::timeout,
                                            newRound = Own::newRound, list = Own::roundsList;
    const auto start = MarketsCreateSmartAuctionPageItem::standard(Common::startingDate);
    // A new smart auction is invalid until it has a round. Start and timeout are free meanwhile,
    // and the timeout has no help text.
    EXPECT_EQ(store.validationState(list).message, "At least one round is required");
    EXPECT_EQ(store.itemAvailability(start), Availability::enabled);
    EXPECT_EQ(store.description(timeout), std::nullopt);

    // The size sets the upper bound of the auctions' slider: after 12, both the value and the
    // maximum are 12.
    store.handle(Action::setSlider({12}), size);
    EXPECT_EQ(store.numberOfAuctions.value, 12);
    EXPECT_EQ(store.numberOfAuctionsStructure.max, 12);
    // Raising the size to 40 widens the bound to 40 but does not pull the value up with it, so the
    // link works in one direction.
    store.handle(Action::setSlider({40}), size);
    EXPECT_EQ(store.numberOfAuctions.value, 12) << "raising the size leaves the auctions";
    const auto auctionsStructure = store.structure(auctions);
    EXPECT_EQ((*auctionsStructure.payload<MarketsCreateWizardSliderStructurePtr>())->maximum(), 40);
    // The size goes first because it sets the maximum for the auctions moved on the next line.
    store.handle(Action::setSlider({30}), size);
    store.handle(Action::setSlider({30}), auctions);

    // A round is an end moment and a set of roles. Here the second is added last and also ends
    // later.
    const MarketsCreateSmartAuctionRound first{marketsCreateDate("2026-03-02 18:00:00"), {R::Portiere, R::Difensore}};
    const MarketsCreateSmartAuctionRound second{marketsCreateDate("2026-03-03 18:00:00"), {R::Attaccante}};
    store.handle(Action::addRound(first), newRound);
    store.handle(Action::addRound(second), newRound);
    EXPECT_EQ(store.rounds, (std::vector<MarketsCreateSmartAuctionRound>{second, first})) << "newest first";
    // One round is enough to lock both cells. Each then explains itself with its own text, which
    // is why the timeout's help was absent before.
    EXPECT_EQ(store.itemAvailability(start), Availability::disabled);
    EXPECT_EQ(store.itemAvailability(timeout), Availability::disabled);
    EXPECT_EQ(store.description(timeout), std::optional<std::string>("Tempo bloccato"));
    EXPECT_EQ(store.description(start), std::optional<std::string>("Inizio bloccato"));
    // The round to remove is named by its value, so an equal round finds it and no index is
    // needed.
    store.handle(Action::removeRound(second), list);
    EXPECT_EQ(store.rounds, (std::vector<MarketsCreateSmartAuctionRound>{first}));
    const auto roundsStructure = store.structure(newRound);
    const auto* offered = roundsStructure.payload<MarketsCreateSmartAuctionRoundStructure>();
    ASSERT_TRUE(offered);
    // The remaining round already uses Portiere and Difensore, and both are still offered: roles
    // are not used up by earlier rounds.
    EXPECT_EQ(offered->availableRoles, (std::vector<R>{R::Portiere, R::Difensore, R::Centrocampista, R::Attaccante}));
    EXPECT_EQ(offered->timeout, 20);

    store.handle(Action::setString("Asta"), MarketsCreateSmartAuctionPageItem::standard(Common::marketName));
    store.handle(Action::setString("#FFC36A"), MarketsCreateSmartAuctionPageItem::standard(Common::color));
    EXPECT_EQ(encoded(store.newRequest()), marketsCreateFixture("smartauction-create.json"));

    // A running auction with two rounds, a round size of 12 and 10 auctions. Kept as a string, it
    // is decoded once and opened in two states.
    const std::string record =
        R"({"id":"sa2","lid":"L9","divis":"A","mType":4,"msDat":"202603011015","mLabl":{"title":"Asta","color":"#FFC36A"},)"
        R"("tmstp":"1711111111","vers":"5","rnds":[{"roles":[6,17],"eDate":"202603031800"},{"roles":[1],"eDate":"202603021800"}],)"
        R"("paftw":false,"tmout":15,"crnds":12,"nrnds":10,"timef":90,"abid":true,"shighb":false,"pfree":3,)"
        R"("frees":{"fType":2,"value":40},"frews":{"fType":5},"iauvs":{"iaTyp":3,"value":60}})";
    auto market = item<MarketsCreateSmartAuctionItem>(record);
    MarketsCreateSmartAuctionDataStore after(market, league, MarketsCreateWizardState::modifyAfterStart);
    // A store opened after the start remembers the rounds the market came with, while the one
    // opened before the start, further down, keeps that list empty. Only in the running market are
    // saved rounds told apart this way.
    EXPECT_EQ(after.previouslySavedRounds, market.rounds);
    // The bound comes from "crnds", 12, and not from the 10 in "nrnds".
    EXPECT_EQ(after.numberOfAuctionsStructure.max, 12);
    EXPECT_EQ(encoded(after.modifyRequest()), marketsCreateFixture("smartauction-modify.json"));
    // The list needs a single element type, so the tag is wrapped by hand. The others are page
    // items already.
    for (const auto& locked : {size, auctions, timeout, start, MarketsCreateSmartAuctionPageItem(Own::autobid)})
        EXPECT_EQ(after.itemAvailability(locked), Availability::disabled);
    // The rounds stay editable in a running auction, although a round's settings around them are
    // locked.
    EXPECT_EQ(after.itemAvailability(list), Availability::enabled);
    MarketsCreateSmartAuctionDataStore before(market, league, MarketsCreateWizardState::modifyBeforeStart);
    EXPECT_TRUE(before.previouslySavedRounds.empty());

    // A record size of 0 would otherwise become the slider's maximum as it stands. The maximum is
    // held at the minimum, so the slider has one valid position.
    auto empty = item<MarketsCreateSmartAuctionItem>(R"({"crnds":0,"nrnds":0})");
    MarketsCreateSmartAuctionDataStore zero(empty, league, MarketsCreateWizardState::modifyBeforeStart);
    EXPECT_EQ(zero.numberOfAuctionsStructure.max, zero.numberOfAuctionsStructure.min) << "bounds never invert";
}

// Covers adding and removing rounds by value, the roles offered for the logged-in league, and when
// the start can still be edited.
TEST_F(MarketsCreateDataStoresTest, SealedBidRoundsRolesAndTheStartLock) {
    MarketsCreateSealedBidDataStore store("A", league);
    using Own = MarketsCreateSealedBidPageItemTag::Own;
    using R = MarketsPlayerRole;
    const MarketsCreateSealedBidPageItem newRound = Own::newRound, list = Own::roundsList;
    const auto start = MarketsCreateSealedBidPageItem::standard(Common::startingDate);
    EXPECT_EQ(store.validationState(list).message, "At least one round is required");
    // The index counts pages from zero, so the rounds are on the third page. Its error comes from
    // the missing round.
    EXPECT_TRUE(marketsCreateCurrentPageHasErrors(MarketsCreateSealedBidPage::allCases(), store, 2)) << "the rounds page";

    const MarketsCreateSealedBidRound round{
        "", marketsCreateDate("2026-03-01 10:30:00"), marketsCreateDate("2026-03-01 12:30:00"), {R::Por, R::MOV}};
    // Equal to the first round in everything but the roles, so it survives below only if equality
    // compares the roles too.
    auto otherRoles = round;
    otherRoles.roles = {R::Por};
    // The list holds round, otherRoles and round again. Adding does not reject a duplicate, and
    // one removal takes out both equal copies, leaving otherRoles.
    store.handle(Action::addSealedBidRound(round), newRound);
    store.handle(Action::addSealedBidRound(otherRoles), newRound);
    store.handle(Action::addSealedBidRound(round), newRound);
    store.handle(Action::removeSealedBidRound(round), list);
    EXPECT_EQ(store.rounds, (std::vector<MarketsCreateSealedBidRound>{otherRoles})) << "every equal copy goes";
    // Leaves the list with a single known round before the body is compared.
    store.handle(Action::removeSealedBidRound(otherRoles), list);
    store.handle(Action::addSealedBidRound(round), newRound);
    EXPECT_FALSE(store.validationState(list).isError);

    using B = MarketsCreateWizardStartingBid;
    // The starting bid is set through a selection, an option together with its number, here a
    // percentage of the quotation at 50.
    store.handle(Action::setSelection(marketsCreateSelection(B(B::Case::quotationPercentage), 50)),
                 MarketsCreateSealedBidPageItem::standard(Common::startingBid));
    store.handle(Action::setString("Buste"), MarketsCreateSealedBidPageItem::standard(Common::marketName));
    store.handle(Action::setString("#5765E2"), MarketsCreateSealedBidPageItem::standard(Common::color));
    EXPECT_EQ(encoded(store.newRequest()), marketsCreateFixture("sealedbid-create.json"));

    // The login changes while the store stays the same, and the roles offered change with it. They
    // are read when the structure is asked for, not kept from the store's creation.
    logIn(12, std::nullopt, 2);
    const auto roundsStructure = store.structure(newRound);
    EXPECT_EQ(roundsStructure.payload<MarketsCreateSealedBidRoundStructure>()->availableRoles, (std::vector<R>{R::Por, R::MOV}))
        << "the other league type";

    // The record runs from 10:15 to 12:30 on the same morning, so with the clock at 10:00 the
    // start is still ahead and lies before the end.
    auto market = item<MarketsCreateSealedBidItem>(
        R"({"id":"sb1","lid":"L9","divis":"A","mType":6,"msDat":"202603011015","meDat":"202603011230",)"
        R"("mLabl":{"title":"Buste","color":"#5765E2"},"tmstp":"17","vers":"1","paftw":false,"shbid":true,)"
        R"("iauvs":{"iaTyp":1},"pfree":2,"frees":{"fType":5},"frews":{"fType":4}})");
    MarketsCreateSealedBidDataStore before(market, league, MarketsCreateWizardState::modifyBeforeStart);
    EXPECT_EQ(before.itemAvailability(start), Availability::enabled) << "ahead and before the end";
    // The start is set through its action before the modify body is compared, so the fixture
    // covers an edited market.
    before.handle(Action::setDate(marketsStoresStart), start);
    EXPECT_EQ(encoded(before.modifyRequest()), marketsCreateFixture("sealedbid-modify.json"));
    // At 10:20 the 10:15 start has passed, and the store locks it although it was opened as not
    // yet started.
    dispatch::TestMode::setWallClock(marketsCreateDate("2026-03-01 10:20:00").timeIntervalSince1970());
    EXPECT_EQ(before.itemAvailability(start), Availability::disabled) << "a start already passed";
    // After the start the rounds remain open for editing, while the choice to show the bids is
    // fixed.
    MarketsCreateSealedBidDataStore after(market, league, MarketsCreateWizardState::modifyAfterStart);
    EXPECT_EQ(after.itemAvailability(start), Availability::disabled);
    EXPECT_EQ(after.itemAvailability(list), Availability::enabled);
    EXPECT_EQ(after.itemAvailability(MarketsCreateSealedBidPageItem(Own::showSealedBid)), Availability::disabled);
}
