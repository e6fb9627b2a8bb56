// The wizard's vocabulary: option codes and texts, the market-name rule, the
// kinds' pages and page items, and the payloads of data items and actions.
#include <gtest/gtest.h>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPages.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"

namespace drovo::test {
namespace {

using Common = MarketsCreateWizardCommonPageItem;
using ItemType = MarketsCreateWizardPageItemType;
using Display = MarketsCreateWizardCellErrorDisplay;

// Converting a code to an option yields an optional, so the rejected codes are checked for
// emptiness while the accepted ones are dereferenced directly. Texts with no entry in the
// localization table come out as their own key, which is why the descriptions below are compared
// with keys.
TEST(MarketsCreateWizardValues, SelectionOptionCodesAndNumbers) {
    for (auto raw : {0, 4}) EXPECT_FALSE(MarketsCreateStandardReleaseRecovery::fromRaw(raw)) << raw;
    EXPECT_EQ(MarketsCreateStandardReleaseRecovery::fromRaw(3)->value, MarketsCreateStandardReleaseRecovery::Case::fixedValue);
    // Kept in a variable because it is used again near the end, where its type, value(0, 0, 999),
    // supplies the number shown in the display text.
    auto fixedValue = *MarketsCreateQuotationReleaseRecovery::fromRaw(3);
    EXPECT_EQ(fixedValue.type(), MarketsCreateWizardSelectionItemType::value(0, 0, 999));
    EXPECT_EQ(fixedValue.description(), "markets.quotation_fixed_value.title");
    // The standard and the quotation kinds both have a fixedValue case, but each reads its title
    // from a key of its own, so changing one text leaves the other kind untouched.
    EXPECT_EQ(MarketsCreateStandardReleaseRecovery(MarketsCreateStandardReleaseRecovery::Case::fixedValue).description(),
              "markets_wizard.release_recovery.fixed_value.title");
    EXPECT_EQ(MarketsCreateQuotationReleaseRecovery::fromRaw(1)->type(), MarketsCreateWizardSelectionItemType::percentage(100));

    EXPECT_EQ(MarketsCreateWizardReleaseRecovery::one().id(), 4);
    EXPECT_EQ(MarketsCreateWizardReleaseRecovery::zero().id(), 5);
    // Collects the codes in the order the options are listed. That order is separate from the
    // numbering: zero (5) and one (4) come first, then 1, 2 and 3, so sorting by code would change
    // the list.
    std::vector<std::int64_t> ids;
    for (const auto& option : MarketsCreateWizardReleaseRecovery::allCases()) ids.push_back(option.id());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{5, 4, 1, 2, 3}));
    // The two selections differ both in the option's default (100 against 50) and in the stored
    // value (80 against none). They still denote the same option, so a saved choice can be matched
    // to an offered one after either number changes.
    auto stored = marketsCreateSelection(MarketsCreateWizardReleaseRecovery::purchasePercentage(100), 80);
    auto offered = marketsCreateSelection(MarketsCreateWizardReleaseRecovery::purchasePercentage(50));
    EXPECT_TRUE(stored.denotesSameOption(offered)) << "options compare by code, not by default";

    // Code 3 is the highest one accepted here, with 0 and 4 rejected on either side of it.
    EXPECT_FALSE(MarketsCreateWizardStartingBid::fromRaw(0));
    EXPECT_FALSE(MarketsCreateWizardStartingBid::fromRaw(4));
    EXPECT_EQ(MarketsCreateWizardStartingBid::fromRaw(3)->type(), MarketsCreateWizardSelectionItemType::percentage(50));
    // Codes need not start at 1: this option set rejects 1 yet accepts 3, so a code cannot be
    // treated as a list position.
    EXPECT_FALSE(MarketsCreateWizardPromiseFreeAgency::fromRaw(1));
    EXPECT_EQ(MarketsCreateWizardPromiseFreeAgency::fromRaw(3)->info(), "markets_wizard.free_agency_plus_info");
    EXPECT_EQ(MarketsCreateTradesReleaseRecovery::allCases().front().id(), 5);

    // The short texts must be in place before displayText() is called. The main table is shared by
    // the whole process, so these entries stay set for tests that run later.
    fnd::LocalizationTable::main().setText("markets.quotation_fixed_value.short_title", "Fisso");
    fnd::LocalizationTable::main().setText("markets_wizard.release_recovery.xevPercentage_short_description", "XEV");
    fnd::LocalizationTable::main().setText("markets_wizard.release_recovery.zero_short_description", "Zero");
    // A stored value wins over the option's default: xevPercentage(50) with 30 stored shows "XEV
    // 30%", and without a stored value "XEV 50%". The fixed value has nothing stored and falls
    // back to 0, giving "Fisso 0". An option without a number, such as zero, shows its short text
    // alone.
    EXPECT_EQ(marketsCreateSelection(fixedValue).displayText(), "Fisso 0");
    EXPECT_EQ(marketsCreateSelection(MarketsCreateWizardReleaseRecovery::xevPercentage(50), 30).displayText(), "XEV 30%");
    EXPECT_EQ(marketsCreateSelection(MarketsCreateWizardReleaseRecovery::xevPercentage(50)).displayText(), "XEV 50%");
    EXPECT_EQ(marketsCreateSelection(MarketsCreateWizardReleaseRecovery::zero()).displayText(), "Zero");
}

TEST(MarketsCreateWizardValues, ColoursAndTheMarketName) {
    EXPECT_EQ(allMarketsCreateWizardColors().size(), 8u);
    EXPECT_EQ(marketsCreateWizardColorFromRaw("#FF6A6A"), MarketsCreateWizardColor::pastelRed);
    // Raw colours are matched as exact text, so lower-case hex digits find no colour.
    EXPECT_FALSE(marketsCreateWizardColorFromRaw("#ff6a6a"));
    EXPECT_EQ(toRaw(MarketsCreateWizardColor::lavander), "#AC6AFF");

    // Both messages have to be set before the expected states are built and the validator runs,
    // since each state is compared together with its text.
    fnd::LocalizationTable::main().setText("markets.name_validator.error", "Inserisci un nome");
    fnd::LocalizationTable::main().setText("markets.name_validator.counter_error", "Almeno 3 caratteri");
    struct Case {
        std::optional<std::string> name;
        MarketsCreateWizardCellState state;
    };
    const auto missing = MarketsCreateWizardCellState::error("Inserisci un nome");
    const auto shortName = MarketsCreateWizardCellState::error("Almeno 3 caratteri");
    // No name and an empty name give the same error, while one or two characters short of three
    // give the other. Length counts visible characters, not bytes: "Me" plus the accent is four
    // bytes and three code points but two characters. In the next name the accent joins the letter
    // before it, so M, the accented e and x make three. The escape ends at the x because x is not
    // a hex digit; a letter from a to f there would be read as part of it.
    for (const auto& c : std::vector<Case>{{std::nullopt, missing},
                                           {"", missing},
                                           {"Me", shortName},
                                           {"Me\xCC\x81", shortName}, // "e" with a combining accent is one character
                                           {"Mé\xCC\x81x", MarketsCreateWizardCellState::normal()},
                                           {"Mer", MarketsCreateWizardCellState::normal()},
                                           {std::string(20, 'a'), MarketsCreateWizardCellState::normal()}})
        EXPECT_EQ(marketNameValidator(c.name), c.state) << c.name.value_or("<none>");
    const auto& field = MarketsCreateWizardTextStructure::marketName();
    EXPECT_EQ(field.charactersLimit, 20);
    // The field carries its own validator, and two characters give the same short-name error as
    // calling the rule directly.
    EXPECT_EQ(field.validator(std::string("ab")), shortName);
    EXPECT_EQ(marketsCreateAcceptAllValidator(std::nullopt), MarketsCreateWizardCellState::normal());
}

TEST(MarketsCreateWizardValues, SliderTexts) {
    // Singular and plural are separate keys, so both forms are set for players, minutes and
    // seconds before any formatter runs.
    for (const auto& [key, text] :
         std::vector<std::pair<const char*, const char*>>{{"markets_wizard_player.title", "Giocatore"},
                                                          {"markets_wizard_players.title", "Giocatori"},
                                                          {"markets.time_minute.value.description", "minuto"},
                                                          {"markets.time_minutes.value.description", "minuti"},
                                                          {"markets.time_second.value.description", "secondo"},
                                                          {"markets.time_seconds.value.description", "secondi"}})
        fnd::LocalizationTable::main().setText(key, text);
    using Slider = MarketsCreateWizardSliderStructureType;
    // The range 1 to 50 does not restrict the formatters: the title for 0 is still answered, in
    // the singular.
    Slider roundSize(Slider::Case::roundSize, 1, 50);
    EXPECT_EQ(roundSize.titleFormatter()(0), "Giocatore");
    EXPECT_EQ(roundSize.valueFormatter()(1), "1 giocatore");
    EXPECT_EQ(roundSize.valueFormatter()(30), "30 giocatori");
    Slider timeout(Slider::Case::timeout, 10, 30);
    EXPECT_EQ(timeout.valueFormatter()(1), "1 minuto");
    EXPECT_EQ(timeout.valueFormatter()(2), "2 minuti");
    // Values are in seconds and shown as minutes and two-digit seconds: 90 is 1 * 60 + 30, so
    // "1:30". The unit is chosen from the total: below 60 it is seconds, singular at 1, and from
    // 60 on the plural for minutes, even for exactly "1:00". A title for 0 is a dash.
    Slider timeshift(Slider::Case::timeshift, 30, 300);
    EXPECT_EQ(timeshift.sliderItemType(), MarketsCreateWizardSliderItemType::time);
    EXPECT_EQ(roundSize.sliderItemType(), MarketsCreateWizardSliderItemType::simple);
    EXPECT_EQ(timeshift.titleFormatter()(0), "-");
    EXPECT_EQ(timeshift.titleFormatter()(59), "secondi");
    EXPECT_EQ(timeshift.valueFormatter()(60), "1:00 minuti");
    EXPECT_EQ(timeshift.valueFormatter()(90), "1:30 minuti");
    EXPECT_EQ(timeshift.valueFormatter()(1), "0:01 secondo");
    EXPECT_EQ(std::tuple(timeshift.minimum(), timeshift.maximum()), std::tuple(30, 300));
}

TEST(MarketsCreateWizardValues, KindsOwnOptions) {
    // Texts that are not numbers are dropped, and the rest are parsed and sorted by value. "x"
    // disappears, "+3" becomes 3 and "007" becomes 7, which stays beside the other 7 because
    // duplicates are kept.
    auto participants = MarketsCreateParticipantsType::participantsAdded({"7", "x", "12", "+3", "007"});
    EXPECT_EQ(participants.participantIdentifiers(), (std::vector<std::int64_t>{3, 7, 7, 12}));
    // The texts are rebuilt from the parsed numbers, so the sign and leading zeros are gone. The
    // order is numeric: sorting as text would put "12" before "3".
    EXPECT_EQ(participants.participantIdentifierTexts(), (std::vector<std::string>{"3", "7", "7", "12"}));
    EXPECT_TRUE(MarketsCreateParticipantsType::noParticipants().participantIdentifierTexts().empty());

    EXPECT_EQ(MarketsCreateHiddenReleasesLimitType::fixed(std::nullopt),
              MarketsCreateHiddenReleasesLimitType::fixed(std::nullopt));
    // A fixed limit with no number yet is a state of its own, distinct from a limit of 0 and from
    // no fixed limit at all.
    EXPECT_NE(MarketsCreateHiddenReleasesLimitType::fixed(std::nullopt), MarketsCreateHiddenReleasesLimitType::fixed(0));
    EXPECT_NE(MarketsCreateHiddenReleasesLimitType::fixed(std::nullopt), MarketsCreateHiddenReleasesLimitType::free());

    EXPECT_FALSE(marketsCreateAuctionModeFromRaw(0));
    EXPECT_FALSE(marketsCreateAuctionModeFromRaw(9));
    EXPECT_EQ(marketsCreateAuctionModeFromRaw(8), MarketsCreateAuctionModeType::quotationRole);
    // The mode is looked up by its localized text, so the entry must exist before the lookup.
    // Unknown or absent text falls back to random instead of yielding nothing, unlike the lookup
    // by raw code above.
    fnd::LocalizationTable::main().setText("markets_wizard.live_auction.mode_call_role", "Chiamata per ruolo");
    EXPECT_EQ(marketsCreateAuctionMode(std::string("Chiamata per ruolo")), MarketsCreateAuctionModeType::callRole);
    EXPECT_EQ(marketsCreateAuctionMode(std::string("Altro")), MarketsCreateAuctionModeType::random);
    EXPECT_EQ(marketsCreateAuctionMode(std::nullopt), MarketsCreateAuctionModeType::random);

    EXPECT_FALSE(marketsCreateQuotationMarketTypeFromRaw("Starting"));
    EXPECT_EQ(marketsCreateQuotationMarketTypeFromRaw("waiverWire"), MarketsCreateQuotationMarketType::waiverWire);
    EXPECT_EQ(marketsCreateQuotationMarketTypeDescription(MarketsCreateQuotationMarketType::starting), "Iniziale");
}

TEST(MarketsCreateWizardValues, CommonPageItemAnswers) {
    struct Case {
        Common item;
        ItemType type;
        Display display;
    };
    const std::vector<Case> cases = {
        {Common::marketName, ItemType::text, Display::afterNext},
        {Common::color, ItemType::color, Display::never},
        {Common::startingDate, ItemType::startingDate, Display::always},
        {Common::endingDate, ItemType::endingDate, Display::afterNext},
        {Common::division, ItemType::contextual, Display::never},
        {Common::startingBid, ItemType::selection, Display::never},
        {Common::releaseRecovery, ItemType::selection, Display::never},
        {Common::unavailableReleaseRecovery, ItemType::selection, Display::never},
        {Common::enableRepurchaseReleased, ItemType::boolSelection, Display::never},
    };
    // The token kind serves only as a carrier here; the expected answers belong to the common item
    // it wraps. The last two checks compare with a condition, so they also prove that the other
    // items in the table have no external title and no description.
    for (const auto& c : cases) {
        auto item = MarketsCreateTokenPageItem::standard(c.item);
        EXPECT_EQ(item.itemType(), c.type);
        EXPECT_EQ(item.errorDisplay(), c.display);
        EXPECT_EQ(item.commonItem(), c.item);
        EXPECT_EQ(item.hasExternalTitle(), c.item == Common::marketName);
        EXPECT_EQ(item.description().has_value(), c.item == Common::unavailableReleaseRecovery);
    }
    // The help text is never the title.
    auto unavailable = MarketsCreateTradesPageItem::standard(Common::unavailableReleaseRecovery);
    EXPECT_EQ(unavailable.title(), "markets_wizard.market_unavailable_release_recovery_description");
    EXPECT_EQ(unavailable.description(), "markets_wizard.market_unavailable_release_recovery_sub_description");
    // The help passed in ends up in the container, not the item's own description, which was
    // checked just above and differs from "help".
    auto container = unavailable.cellContainer(MarketsCreateWizardCellAvailability::disabled,
                                               MarketsCreateWizardCellState::error("x"), std::string("help"));
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ(container, (MarketsCreateWizardCellContainerViewModel{unavailable.title(), false, std::string("help"),
                                                                    MarketsCreateWizardCellAvailability::disabled,
                                                                    MarketsCreateWizardCellState::error("x")}));
    // A kind may replace the title of a common item with its own, as sealed bids do for the
    // starting bid.
    EXPECT_EQ(MarketsCreateSealedBidPageItem::standard(Common::startingBid).title(),
              "markets_wizard.sealedBid.lowestBid_cell_title");
}

TEST(MarketsCreateWizardValues, OwnPageItemAnswers) {
    using Token = MarketsCreateTokenPageItem;
    EXPECT_EQ(Token(Token::Own::purchasesNumber).code(), 9);
    EXPECT_EQ(Token(Token::Own::excludedPlayersEnabled).code(), 12);
    // An item is either the kind's own or a common one; an own item answers commonItem() with
    // nothing.
    EXPECT_FALSE(Token(Token::Own::tokenPrice).commonItem());
    EXPECT_EQ(Token(Token::Own::purchasesNumber).description(), "markets.token.purchase_number.description");
    EXPECT_EQ(Token(Token::Own::repeatablePurchasesEnabled).errorDisplay(), Display::never);
    EXPECT_EQ(Token(Token::Own::tokenPrice).errorDisplay(), Display::afterNext);
    // Own and common items share one numbering: 9 and 12 are own items, 4 gives back the common
    // division, and 13 matches no item.
    EXPECT_FALSE(Token::fromCode(13));
    EXPECT_EQ(Token::fromCode(4)->commonItem(), Common::division);

    using Smart = MarketsCreateSmartAuctionPageItem;
    EXPECT_EQ(Smart(Smart::Own::roundsList).errorDisplay(), Display::disableNext);
    EXPECT_EQ(Smart(Smart::Own::roundsList).code(), 17);
    EXPECT_EQ(Smart(Smart::Own::timeshift).itemType(), ItemType::slider);
    using Live = MarketsCreateLiveAuctionPageItem;
    EXPECT_EQ(Live(Live::Own::auctionMode).itemType(), ItemType::contextual);
    EXPECT_EQ(Live(Live::Own::participants).errorDisplay(), Display::afterNext);
    using Quotation = MarketsCreateQuotationPageItem;
    EXPECT_EQ(Quotation(Quotation::Own::marketType).title(), "Tipologia mercato");
    EXPECT_EQ(Quotation(Quotation::Own::purchases).title(), "");
    using Trades = MarketsCreateTradesPageItem;
    EXPECT_EQ(Trades(Trades::Own::promiseOfReleaseBasic).description(),
              "markets_wizard.trades.promise_of_releaseBasic.description");
    EXPECT_FALSE(Trades(Trades::Own::maxTradesNumber).description());
    EXPECT_FALSE(Trades(Trades::Own::pauseDuringGameTurn).description());
    using Sealed = MarketsCreateSealedBidPageItem;
    EXPECT_EQ(Sealed(Sealed::Own::roundsList).itemType(), ItemType::sealedBidRoundList);
    EXPECT_EQ(Sealed(Sealed::Own::newRound).itemType(), ItemType::sealedBidNewRound);
    using Hidden = MarketsCreateHiddenReleasesPageItem;
    // Only the title is under test, so availability and state are passed as default values.
    EXPECT_EQ(Hidden(Hidden::Own::numberOfReleases).cellContainer({}, {}, std::nullopt).title,
              "markets_wizard.hidden_releases.number_of_releases.title");
}

// Returns one item count per page, in page order, so a single comparison checks both the number of
// pages and their sizes: {7, 5, 3, 2} means four pages, the first with seven items. Page cannot be
// deduced from an argument and must be named in the call.
template <class Page>
std::vector<std::size_t> marketsCreatePageSizes() {
    std::vector<std::size_t> sizes;
    for (const auto& page : Page::allCases()) sizes.push_back(page.items().size());
    return sizes;
}

TEST(MarketsCreateWizardValues, PagesOfEveryKind) {
    // Checked while compiling, so a page type that stops meeting the concept breaks the build
    // before any test runs.
    static_assert(MarketsCreateWizardPage<MarketsCreateSmartAuctionPage>);
    EXPECT_EQ(marketsCreatePageSizes<MarketsCreateStandardPage>(), (std::vector<std::size_t>{5}));
    EXPECT_EQ(marketsCreatePageSizes<MarketsCreateLiveAuctionPage>(), (std::vector<std::size_t>{7}));
    EXPECT_EQ(marketsCreatePageSizes<MarketsCreateSmartAuctionPage>(), (std::vector<std::size_t>{7, 5, 3, 2}));
    EXPECT_EQ(marketsCreatePageSizes<MarketsCreateSealedBidPage>(), (std::vector<std::size_t>{4, 6, 2}));
    EXPECT_EQ(marketsCreatePageSizes<MarketsCreateQuotationPage>(), (std::vector<std::size_t>{5, 3, 2}));
    EXPECT_EQ(marketsCreatePageSizes<MarketsCreateTradesPage>(), (std::vector<std::size_t>{6}));
    EXPECT_EQ(marketsCreatePageSizes<MarketsCreateTokenPage>(), (std::vector<std::size_t>{5, 4}));
    EXPECT_EQ(marketsCreatePageSizes<MarketsCreateHiddenReleasesPage>(), (std::vector<std::size_t>{5, 3}));

    EXPECT_EQ(MarketsCreateStandardPage(MarketsCreateStandardPage::Case::main).title(), "");
    EXPECT_EQ(MarketsCreateSmartAuctionPage::allCases()[1].title(), "markets.smart_auction_laws.title");
    // Own items answer with an empty optional, which never equals a value, so only a common ending
    // date could fail this loop.
    for (const auto& page : MarketsCreateLiveAuctionPage::allCases())
        for (const auto& item : page.items()) EXPECT_NE(item.commonItem(), Common::endingDate);
    // Positions matter from here on, because the items are read by index. Index 3 is the last of
    // the four items counted for this page above, so a change in page size means revisiting these
    // indexes.
    auto sealedStructure = MarketsCreateSealedBidPage::allCases()[0].items();
    EXPECT_EQ(sealedStructure[3], Common::division) << "right after the start date";
    auto quotationPurchases = MarketsCreateQuotationPage::allCases()[1].items();
    EXPECT_EQ(quotationPurchases[0], MarketsCreateQuotationPageItem::Own::marketType);
    EXPECT_EQ(quotationPurchases[2], Common::enableRepurchaseReleased);
    auto trades = MarketsCreateTradesPage::allCases()[0].items();
    EXPECT_EQ(trades.back(), MarketsCreateTradesPageItem::Own::maxTradesNumber);
    auto hiddenRules = MarketsCreateHiddenReleasesPage::allCases()[1].items();
    EXPECT_EQ(hiddenRules.back(), MarketsCreateHiddenReleasesPageItem::Own::numberOfReleases);
}

TEST(MarketsCreateWizardValues, PayloadsOfDataItemsAndActions) {
    // A payload is read back by the exact type it was stored as. Text is held as an optional
    // string, so the outer optional tells whether the type matched and the inner one whether there
    // is a text.
    auto name = MarketsCreateWizardDataItemType::text(std::string("Mercato"));
    EXPECT_EQ(name.kind(), MarketsCreateWizardDataItemKind::text);
    ASSERT_TRUE(name.value<std::optional<std::string>>());
    EXPECT_EQ(*name.value<std::optional<std::string>>(), "Mercato");
    EXPECT_FALSE(name.value<std::string>()) << "a colour holds a plain text";

    // Setting no number is still a setInt action: the outer optional is filled and the inner one
    // empty. The ASSERT stops the test before the dereference if the type did not match.
    auto limit = MarketWizardCreateDataAction::setInt(std::nullopt);
    EXPECT_EQ(limit.kind(), MarketWizardCreateDataActionKind::setInt);
    ASSERT_TRUE(limit.payload<std::optional<std::int64_t>>());
    EXPECT_FALSE(*limit.payload<std::optional<std::int64_t>>());
    // Adding and removing carry the same round type, so the payload alone cannot tell them apart;
    // the kind does.
    MarketsCreateSmartAuctionRound round{fnd::Date::fromTimeIntervalSince1970(0), {MarketsPlayerRole::Portiere}};
    EXPECT_EQ(MarketWizardCreateDataAction::addRound(round).kind(), MarketWizardCreateDataActionKind::addRound);
    EXPECT_EQ(MarketWizardCreateDataAction::removeRound(round).kind(), MarketWizardCreateDataActionKind::removeRound);
    EXPECT_EQ(*MarketWizardCreateDataAction::removeRound(round).payload<MarketsCreateSmartAuctionRound>(), round);

    auto managers = MarketsCreateWizardStructureType::manager(3);
    EXPECT_EQ(managers.kind(), MarketsCreateWizardStructureKind::manager);
    // The plain 3 is stored as an optional 64-bit integer and must be requested as that type.
    EXPECT_EQ(*managers.payload<std::optional<std::int64_t>>(), 3);
    EXPECT_EQ(MarketsCreateWizardStructureType::none().kind(), MarketsCreateWizardStructureKind::none);
}

} // namespace
} // namespace drovo::test
