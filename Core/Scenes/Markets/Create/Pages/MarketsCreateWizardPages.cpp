/*
 * Sets out the wizard of each market kind as a table of pages, and holds the header builder and
 * the key-to-text helper that page items use. A row gives the page's case, its name key (empty for
 * the kinds with one page) and its items in order, with shared and kind-specific items mixed in
 * one list. The tables are filled during static initialisation, so a global object in another
 * source file must not read them while it is being constructed.
 */
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPages.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"

namespace drovo {

MarketsCreateWizardCellContainerViewModel MarketsCreateWizardPageItem::cellContainer(
    MarketsCreateWizardCellAvailability itemAvailability, MarketsCreateWizardCellState state,
    std::optional<std::string> description) const {
    // Filled by position, so this order must match the members of the view model. The title and
    // its placement come from the concrete item through virtual calls, the rest from the caller.
    return {title(), hasExternalTitle(), std::move(description), itemAvailability, std::move(state)};
}

// With literal set, the key itself is the text: "markets.token.structure_name" comes back
// unchanged, otherwise it is looked up.
std::string marketsCreatePageItemText(const char* key, bool literal) {
    // The null test must come first, since the second test reads the first character. Both cases
    // give an empty text without a lookup.
    if (!key || !*key) return "";
    return literal ? std::string(key) : localizedString(key);
}

// ---- pages

namespace {

using PagesCommon = MarketsCreateWizardCommonPageItem;
using PagesHiddenOwn = MarketsCreateHiddenReleasesPageItemTag::Own;
using PagesLiveOwn = MarketsCreateLiveAuctionPageItemTag::Own;
using PagesQuotationOwn = MarketsCreateQuotationPageItemTag::Own;
using PagesSealedOwn = MarketsCreateSealedBidPageItemTag::Own;
using PagesSmartOwn = MarketsCreateSmartAuctionPageItemTag::Own;
using PagesTokenOwn = MarketsCreateTokenPageItemTag::Own;
using PagesTradesOwn = MarketsCreateTradesPageItemTag::Own;

} // namespace

// The common items a kind's first page opens with.
#define DROVO_MARKETS_CREATE_PAGE_HEAD PagesCommon::marketName, PagesCommon::color, PagesCommon::startingDate

// The plain case: the three head items, an end date and the division, all of them shared items.
const std::vector<MarketsCreateWizardPageRow<MarketsCreateStandardPageTag::Case, MarketsCreateStandardPageItem>>
    MarketsCreateStandardPageTag::pages = {
        {Case::main, "", {DROVO_MARKETS_CREATE_PAGE_HEAD, PagesCommon::endingDate, PagesCommon::division}},
};

// The first page repeats the standard kind's five items. The second adds the two recovery items
// and the one item this kind owns.
const std::vector<MarketsCreateWizardPageRow<MarketsCreateHiddenReleasesPageTag::Case, MarketsCreateHiddenReleasesPageItem>>
    MarketsCreateHiddenReleasesPageTag::pages = {
        {Case::structure,
         "markets_wizard.hidden_releases.structure_name",
         {DROVO_MARKETS_CREATE_PAGE_HEAD, PagesCommon::endingDate, PagesCommon::division}},
        {Case::rules,
         "markets_wizard.hidden_releases.rules_name",
         {PagesCommon::releaseRecovery, PagesCommon::unavailableReleaseRecovery, PagesHiddenOwn::numberOfReleases}},
};

// No end date here, nor in the sealed-bid and smart auction tables; the other five kinds ask for
// one.
const std::vector<MarketsCreateWizardPageRow<MarketsCreateLiveAuctionPageTag::Case, MarketsCreateLiveAuctionPageItem>>
    MarketsCreateLiveAuctionPageTag::pages = {
        {Case::main,
         "",
         {DROVO_MARKETS_CREATE_PAGE_HEAD, PagesCommon::division, PagesLiveOwn::participants, PagesLiveOwn::auctionManager,
          PagesLiveOwn::auctionMode}},
};

// The standard page's five items followed by one of the kind's own.
const std::vector<MarketsCreateWizardPageRow<MarketsCreateTradesPageTag::Case, MarketsCreateTradesPageItem>>
    MarketsCreateTradesPageTag::pages = {
        {Case::main,
         "",
         {DROVO_MARKETS_CREATE_PAGE_HEAD, PagesCommon::endingDate, PagesCommon::division, PagesTradesOwn::maxTradesNumber}},
};

// The one table without the division item. Its releases page is made of shared items alone.
const std::vector<MarketsCreateWizardPageRow<MarketsCreateQuotationPageTag::Case, MarketsCreateQuotationPageItem>>
    MarketsCreateQuotationPageTag::pages = {
        {Case::structure,
         "markets.quotation_structure",
         {DROVO_MARKETS_CREATE_PAGE_HEAD, PagesCommon::endingDate, PagesQuotationOwn::pauseDuringMatchDay}},
        {Case::purchases,
         "markets.quotation_purchases",
         {PagesQuotationOwn::marketType, PagesQuotationOwn::purchases, PagesCommon::enableRepurchaseReleased}},
        {Case::releases, "markets.quotation_releases", {PagesCommon::releaseRecovery, PagesCommon::unavailableReleaseRecovery}},
};

// Own items follow the shared ones on the rules page, while the rounds page has own items only.
// The starting bid appears here and in the smart auction table.
const std::vector<MarketsCreateWizardPageRow<MarketsCreateSealedBidPageTag::Case, MarketsCreateSealedBidPageItem>>
    MarketsCreateSealedBidPageTag::pages = {
        {Case::structure, "markets.sealedBid.structure_name", {DROVO_MARKETS_CREATE_PAGE_HEAD, PagesCommon::division}},
        {Case::rules,
         "markets.sealedBid.rules_name",
         {PagesCommon::startingBid, PagesCommon::releaseRecovery, PagesCommon::unavailableReleaseRecovery,
          PagesCommon::enableRepurchaseReleased, PagesSealedOwn::promiseFreeAgency, PagesSealedOwn::showSealedBid}},
        {Case::rounds, "markets.sealedBid.rounds_name", {PagesSealedOwn::newRound, PagesSealedOwn::roundsList}},
};

// The second page consists of the kind's own items; the release and repurchase items of other
// kinds do not occur.
const std::vector<MarketsCreateWizardPageRow<MarketsCreateTokenPageTag::Case, MarketsCreateTokenPageItem>>
    MarketsCreateTokenPageTag::pages = {
        {Case::structure,
         "markets.token.structure_name",
         {DROVO_MARKETS_CREATE_PAGE_HEAD, PagesCommon::endingDate, PagesCommon::division}},
        {Case::purchased,
         "markets.token.purchased_name",
         {PagesTokenOwn::purchasesNumber, PagesTokenOwn::repeatablePurchasesEnabled, PagesTokenOwn::tokenPrice,
          PagesTokenOwn::excludedPlayersEnabled}},
};

// The longest wizard, with four pages. Its rules page has the same four shared items as the
// sealed-bid one, but promiseFreeAgency comes from this kind's own enum. Enumerators with equal
// names in two kinds are separate values and must not be swapped.
const std::vector<MarketsCreateWizardPageRow<MarketsCreateSmartAuctionPageTag::Case, MarketsCreateSmartAuctionPageItem>>
    MarketsCreateSmartAuctionPageTag::pages = {
        {Case::structure,
         "markets.smart_auction_structure.title",
         {DROVO_MARKETS_CREATE_PAGE_HEAD, PagesCommon::division, PagesSmartOwn::roundSize, PagesSmartOwn::numberOfAuctions,
          PagesSmartOwn::timeout}},
        {Case::rules,
         "markets.smart_auction_laws.title",
         {PagesCommon::startingBid, PagesCommon::releaseRecovery, PagesCommon::unavailableReleaseRecovery,
          PagesCommon::enableRepurchaseReleased, PagesSmartOwn::promiseFreeAgency}},
        {Case::options,
         "markets.smart_auction_options.title",
         {PagesSmartOwn::timeshift, PagesSmartOwn::autobid, PagesSmartOwn::showHighestBidder}},
        {Case::rounds, "markets.smart_auction_rounds.title", {PagesSmartOwn::newRound, PagesSmartOwn::roundsList}},
};

#undef DROVO_MARKETS_CREATE_PAGE_HEAD

} // namespace drovo
