/*
 * Defines the pages of the market creation wizard for each market kind, along with the input type,
 * texts and error timing of the common items. A kind's page tag lists its pages in `allCases`; one
 * of those cases then goes to `titleKey` for the page's title and to `items` for its contents.
 * Common items pass through one shared helper that wraps them in the kind's own item type, and the
 * kind's own items are added to the result. The order inside a returned vector is the order
 * written here. Apart from the constant page lists no state is kept, so each call to `items`
 * builds a new vector that the caller may change.
 */
#include "Core/Scenes/Markets/Create/MarketsCreateWizardPages.hpp"

#include "Core/Helper/LocalizedString.hpp"

namespace drovo {

using MarketsCreatePagesCommon = MarketsCreateWizardCommonPageItem;

// Title and external-title flag come from the item itself, while availability, state and
// description come from the caller. The description given here is used as it is, even when it is
// empty; the item's own help text is not looked up in its place.
MarketsCreateWizardCellContainerViewModel MarketsCreateWizardPageItem::cellContainer(
    MarketsCreateWizardCellAvailability itemAvailability, MarketsCreateWizardCellState state,
    std::optional<std::string> description) const {
    return {title(), hasExternalTitle(), std::move(description), itemAvailability, std::move(state)};
}

// The null test has to come before the dereference. Both a null and an empty key give an empty
// text without a lookup; otherwise `literal` decides whether the key itself is the text or the
// name of a localised one.
std::string marketsCreatePageItemText(const char* key, bool literal) {
    if (!key || !*key) return "";
    return literal ? std::string(key) : localizedString(key);
}

// Picks the input control for a common item. Three items share `selection`, so code that needs to
// tell `startingBid` from the two recoveries must look at the item, not at its type.
MarketsCreateWizardPageItemType itemType(MarketsCreateWizardCommonPageItem item) {
    using T = MarketsCreateWizardPageItemType;
    // There is no `default`, so a compiler that checks enum switches can point out a newly added
    // item that has no case here.
    switch (item) {
    case MarketsCreatePagesCommon::marketName: return T::text;
    case MarketsCreatePagesCommon::color: return T::color;
    case MarketsCreatePagesCommon::startingDate: return T::startingDate;
    case MarketsCreatePagesCommon::endingDate: return T::endingDate;
    case MarketsCreatePagesCommon::division: return T::contextual;
    case MarketsCreatePagesCommon::startingBid:
    case MarketsCreatePagesCommon::releaseRecovery:
    case MarketsCreatePagesCommon::unavailableReleaseRecovery: return T::selection;
    case MarketsCreatePagesCommon::enableRepurchaseReleased: break;
    }
    // Reached by `enableRepurchaseReleased`, and by a value outside the enum, so the function
    // returns on every path. A new item left out of the switch would also become a yes/no choice.
    return T::boolSelection;
}

// Looks the text up again on each call and keeps no copy. As in `itemType`, an item without a case
// of its own ends at the last return and would get the repurchase title.
std::string title(MarketsCreateWizardCommonPageItem item) {
    switch (item) {
    case MarketsCreatePagesCommon::marketName: return localizedString("markets_wizard.market_name_description");
    case MarketsCreatePagesCommon::color: return localizedString("markets_wizard.market_color_description");
    case MarketsCreatePagesCommon::startingDate: return localizedString("markets_wizard.market_starting_date_description");
    case MarketsCreatePagesCommon::endingDate: return localizedString("markets_wizard.market_ending_date_description");
    case MarketsCreatePagesCommon::division: return localizedString("markets_wizard.market_division_description");
    case MarketsCreatePagesCommon::startingBid: return localizedString("markets_wizard.market_starting_bid_description");
    case MarketsCreatePagesCommon::releaseRecovery:
        return localizedString("markets_wizard.market_release_recovery_description");
    case MarketsCreatePagesCommon::unavailableReleaseRecovery:
        return localizedString("markets_wizard.market_unavailable_release_recovery_description");
    case MarketsCreatePagesCommon::enableRepurchaseReleased: break;
    }
    return localizedString("markets_wizard.market_enable_repurchase_released_description");
}

// Absent means the item has no help text, which differs from a present but empty one. Just
// `unavailableReleaseRecovery` has a text.
std::optional<std::string> description(MarketsCreateWizardCommonPageItem item) {
    if (item != MarketsCreatePagesCommon::unavailableReleaseRecovery) return std::nullopt;
    return localizedString("markets_wizard.market_unavailable_release_recovery_sub_description");
}

// The starting date shows its error at all times, the name and the ending date after the next step
// is asked for, and the other items not at all.
MarketsCreateWizardCellErrorDisplay errorDisplay(MarketsCreateWizardCommonPageItem item) {
    switch (item) {
    case MarketsCreatePagesCommon::marketName:
    case MarketsCreatePagesCommon::endingDate: return MarketsCreateWizardCellErrorDisplay::afterNext;
    case MarketsCreatePagesCommon::startingDate: return MarketsCreateWizardCellErrorDisplay::always;
    // Unlike the switches above, this one has a `default`: a new common item gets `never` without
    // a compiler warning, so an item that can be invalid needs its own case.
    default: break;
    }
    return MarketsCreateWizardCellErrorDisplay::never;
}

// ---- pages

namespace {

// `Item` cannot be deduced from the arguments, so callers name it. Order and duplicates are kept:
// {marketName, color} gives two items in that order, each made by `Item::standard`.
template <class Item>
std::vector<Item> marketsCreatePagesCommonItems(std::initializer_list<MarketsCreateWizardCommonPageItem> commons) {
    std::vector<Item> items;
    for (auto common : commons) items.push_back(Item::standard(common));
    return items;
}

} // namespace

// Filled during static initialisation, like the other kinds' lists below. A static initialiser in
// another source file must not read it, since the order between files is not fixed.
const std::vector<MarketsCreateStandardPageTag::Case> MarketsCreateStandardPageTag::allCases = {Case::main};
const char* MarketsCreateStandardPageTag::titleKey(Case) { return ""; }
std::vector<MarketsCreateStandardPageItem> MarketsCreateStandardPageTag::items(Case) {
    return marketsCreatePagesCommonItems<PageItem>({MarketsCreatePagesCommon::marketName, MarketsCreatePagesCommon::color, MarketsCreatePagesCommon::startingDate, MarketsCreatePagesCommon::endingDate, MarketsCreatePagesCommon::division});
}

const std::vector<MarketsCreateHiddenReleasesPageTag::Case> MarketsCreateHiddenReleasesPageTag::allCases = {
    Case::structure, Case::rules};
// Anything other than `structure` is taken as the rules page, here and in `items`. A third case
// would need its own branch in both, besides its entry in `allCases`.
const char* MarketsCreateHiddenReleasesPageTag::titleKey(Case value) {
    return value == Case::structure ? "markets_wizard.hidden_releases.structure_name"
                                    : "markets_wizard.hidden_releases.rules_name";
}
std::vector<MarketsCreateHiddenReleasesPageItem> MarketsCreateHiddenReleasesPageTag::items(Case value) {
    if (value == Case::structure)
        return marketsCreatePagesCommonItems<PageItem>({MarketsCreatePagesCommon::marketName, MarketsCreatePagesCommon::color, MarketsCreatePagesCommon::startingDate, MarketsCreatePagesCommon::endingDate, MarketsCreatePagesCommon::division});
    // The common items go in first because the helper creates the vector; the kind's own item is
    // then appended, making three items with `numberOfReleases` last.
    auto items = marketsCreatePagesCommonItems<PageItem>({MarketsCreatePagesCommon::releaseRecovery, MarketsCreatePagesCommon::unavailableReleaseRecovery});
    items.push_back(PageItem::Own::numberOfReleases);
    return items;
}

const std::vector<MarketsCreateLiveAuctionPageTag::Case> MarketsCreateLiveAuctionPageTag::allCases = {Case::main};
const char* MarketsCreateLiveAuctionPageTag::titleKey(Case) { return ""; }
std::vector<MarketsCreateLiveAuctionPageItem> MarketsCreateLiveAuctionPageTag::items(Case) {
    // This kind asks for no ending date, so its list is written out rather than shared with the
    // standard page. With the three own items below, the page has seven.
    auto items = marketsCreatePagesCommonItems<PageItem>({MarketsCreatePagesCommon::marketName, MarketsCreatePagesCommon::color, MarketsCreatePagesCommon::startingDate, MarketsCreatePagesCommon::division});
    for (auto own : {PageItem::Own::participants, PageItem::Own::auctionManager, PageItem::Own::auctionMode})
        items.push_back(own);
    return items;
}

const std::vector<MarketsCreateTradesPageTag::Case> MarketsCreateTradesPageTag::allCases = {Case::main};
const char* MarketsCreateTradesPageTag::titleKey(Case) { return ""; }
std::vector<MarketsCreateTradesPageItem> MarketsCreateTradesPageTag::items(Case) {
    auto items =
        marketsCreatePagesCommonItems<PageItem>({MarketsCreatePagesCommon::marketName, MarketsCreatePagesCommon::color, MarketsCreatePagesCommon::startingDate, MarketsCreatePagesCommon::endingDate, MarketsCreatePagesCommon::division});
    // The page is the standard one plus this item, which comes sixth and last.
    items.push_back(PageItem::Own::maxTradesNumber);
    return items;
}

const std::vector<MarketsCreateQuotationPageTag::Case> MarketsCreateQuotationPageTag::allCases = {
    Case::structure, Case::purchases, Case::releases};
// The last case breaks out to the final return, so the result is never null. The keys are string
// literals and stay valid for the whole run.
const char* MarketsCreateQuotationPageTag::titleKey(Case value) {
    switch (value) {
    case Case::structure: return "markets.quotation_structure";
    case Case::purchases: return "markets.quotation_purchases";
    case Case::releases: break;
    }
    return "markets.quotation_releases";
}
std::vector<MarketsCreateQuotationPageItem> MarketsCreateQuotationPageTag::items(Case value) {
    using Own = PageItem::Own;
    switch (value) {
    case Case::structure: {
        // The dates are both here but the division is not, unlike on the standard page.
        auto items = marketsCreatePagesCommonItems<PageItem>({MarketsCreatePagesCommon::marketName, MarketsCreatePagesCommon::color, MarketsCreatePagesCommon::startingDate, MarketsCreatePagesCommon::endingDate});
        items.push_back(Own::pauseDuringMatchDay);
        return items;
    }
    case Case::purchases:
        // The common item comes last on this page, so the vector is written out directly: the
        // helper would start it with the common item.
        return {PageItem(Own::marketType), PageItem(Own::purchases), PageItem::standard(MarketsCreatePagesCommon::enableRepurchaseReleased)};
    case Case::releases: break;
    }
    // The releases page has no items of its own. The final return also serves a value outside the
    // enum, so the page falls back to the two recoveries.
    return marketsCreatePagesCommonItems<PageItem>({MarketsCreatePagesCommon::releaseRecovery, MarketsCreatePagesCommon::unavailableReleaseRecovery});
}

const std::vector<MarketsCreateSealedBidPageTag::Case> MarketsCreateSealedBidPageTag::allCases = {
    Case::structure, Case::rules, Case::rounds};
const char* MarketsCreateSealedBidPageTag::titleKey(Case value) {
    switch (value) {
    case Case::structure: return "markets.sealedBid.structure_name";
    case Case::rules: return "markets.sealedBid.rules_name";
    case Case::rounds: break;
    }
    return "markets.sealedBid.rounds_name";
}
std::vector<MarketsCreateSealedBidPageItem> MarketsCreateSealedBidPageTag::items(Case value) {
    using Own = PageItem::Own;
    switch (value) {
    case Case::structure:
        return marketsCreatePagesCommonItems<PageItem>({MarketsCreatePagesCommon::marketName, MarketsCreatePagesCommon::color, MarketsCreatePagesCommon::startingDate, MarketsCreatePagesCommon::division});
    case Case::rules: {
        // Four common items followed by two own ones, six in all. The smart auction's rules page
        // starts with the same four, but each kind has its own copy of the list, so a change here
        // does not reach the other.
        auto items = marketsCreatePagesCommonItems<PageItem>(
            {MarketsCreatePagesCommon::startingBid, MarketsCreatePagesCommon::releaseRecovery, MarketsCreatePagesCommon::unavailableReleaseRecovery, MarketsCreatePagesCommon::enableRepurchaseReleased});
        items.push_back(Own::promiseFreeAgency);
        items.push_back(Own::showSealedBid);
        return items;
    }
    case Case::rounds: break;
    }
    // The rounds page has no common items: the entry for a new round stands above the list of
    // rounds.
    return {PageItem(Own::newRound), PageItem(Own::roundsList)};
}

const std::vector<MarketsCreateTokenPageTag::Case> MarketsCreateTokenPageTag::allCases = {Case::structure,
                                                                                          Case::purchased};
const char* MarketsCreateTokenPageTag::titleKey(Case value) {
    return value == Case::structure ? "markets.token.structure_name" : "markets.token.purchased_name";
}
std::vector<MarketsCreateTokenPageItem> MarketsCreateTokenPageTag::items(Case value) {
    using Own = PageItem::Own;
    if (value == Case::structure)
        return marketsCreatePagesCommonItems<PageItem>({MarketsCreatePagesCommon::marketName, MarketsCreatePagesCommon::color, MarketsCreatePagesCommon::startingDate, MarketsCreatePagesCommon::endingDate, MarketsCreatePagesCommon::division});
    // No common items here. The four own items appear in this order, which need not match their
    // declaration order.
    return {PageItem(Own::purchasesNumber), PageItem(Own::repeatablePurchasesEnabled), PageItem(Own::tokenPrice),
            PageItem(Own::excludedPlayersEnabled)};
}

const std::vector<MarketsCreateSmartAuctionPageTag::Case> MarketsCreateSmartAuctionPageTag::allCases = {
    Case::structure, Case::rules, Case::options, Case::rounds};
// The keys do not follow the case names: `rules` uses a key with `laws` in it, so a key cannot be
// built from its case.
const char* MarketsCreateSmartAuctionPageTag::titleKey(Case value) {
    switch (value) {
    case Case::structure: return "markets.smart_auction_structure.title";
    case Case::rules: return "markets.smart_auction_laws.title";
    case Case::options: return "markets.smart_auction_options.title";
    case Case::rounds: break;
    }
    return "markets.smart_auction_rounds.title";
}
std::vector<MarketsCreateSmartAuctionPageItem> MarketsCreateSmartAuctionPageTag::items(Case value) {
    using Own = PageItem::Own;
    switch (value) {
    case Case::structure: {
        // Four common items without an ending date, then three own ones, seven in all.
        auto items = marketsCreatePagesCommonItems<PageItem>({MarketsCreatePagesCommon::marketName, MarketsCreatePagesCommon::color, MarketsCreatePagesCommon::startingDate, MarketsCreatePagesCommon::division});
        for (auto own : {Own::roundSize, Own::numberOfAuctions, Own::timeout}) items.push_back(own);
        return items;
    }
    case Case::rules: {
        auto items = marketsCreatePagesCommonItems<PageItem>(
            {MarketsCreatePagesCommon::startingBid, MarketsCreatePagesCommon::releaseRecovery, MarketsCreatePagesCommon::unavailableReleaseRecovery, MarketsCreatePagesCommon::enableRepurchaseReleased});
        items.push_back(Own::promiseFreeAgency);
        return items;
    }
    case Case::options:
        return {PageItem(Own::timeshift), PageItem(Own::autobid), PageItem(Own::showHighestBidder)};
    case Case::rounds: break;
    }
    // Same two entries as the sealed bid's rounds page, but in this kind's own item type, so the
    // two vectors are not interchangeable.
    return {PageItem(Own::newRound), PageItem(Own::roundsList)};
}

} // namespace drovo
