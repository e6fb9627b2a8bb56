#pragma once
// The model behind a creation wizard's cells: one store per wizard, holding
// the options every kind shares and answering, for each page item, its value,
// choices, visibility, availability, validity and help text, and applying the
// cells' actions. A page item whose code is 0-8 wraps one of the nine common
// items and is answered here; a kind's own items (codes from 9) go to the
// hooks a kind's store overrides. Confined to the main thread; no operation
// fails: problems are cell states.
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPages.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

// ---- helpers shared by every kind

// The bodies' dates (MarketsCreateRequests.hpp, which this header does not pull in): "yyyyMMddHHmm" in UTC, "" for none.
CORE_EXPORT std::string marketsCreateDateText(const fnd::Date& date);
CORE_EXPORT std::string marketsCreateDateText(const std::optional<fnd::Date>& date);
// The recovery choices of a kind (built once).
CORE_EXPORT const std::vector<MarketsCreateWizardSelectionStructurePtr>& marketsCreateReleaseRecoveryOptions(
    MarketsType type, bool unavailablePlayers);
// A market's recovery rule as the option to show selected (percentages with default 50).
CORE_EXPORT MarketsCreateWizardSelectionItem marketsCreateRecoverySelection(const MarketsReleasedPlayersRecoveryValue& value);
// The end-date rule of the standard, quotation, trades and token kinds; `normal` for the others.
CORE_EXPORT MarketsCreateWizardCellState marketsCreateEndingDateState(MarketsType type,
                                                                      const std::optional<fnd::Date>& endingDate);
// One "division.selector" entry per division, in the repository's order.
CORE_EXPORT std::vector<MarketsCreateWizardContextualItem> marketsCreateDivisionMenu(const std::vector<std::string>& divisions);
CORE_EXPORT void marketsCreateLogUnhandledAction();
// The error of a mandatory value left empty.
CORE_EXPORT MarketsCreateWizardCellState marketsCreateMandatoryFieldError();
// A market's starting bid as the option to show selected.
CORE_EXPORT MarketsCreateWizardSelectionItem marketsCreateStartingBidSelection(const MarketsStartingBid& bid);
// A market's release promise as a switch: none off, basic and plus on with their level.
CORE_EXPORT MarketsCreateWizardBoolSelectionItem marketsCreatePromiseSelection(MarketsPromiseFreeAgency promise);
CORE_EXPORT MarketsCreateWizardBoolSelectionItem marketsCreateSwitch(bool on);
// The roles a new round offers: the four classic ones, or the two of a Velandra league.
CORE_EXPORT std::vector<MarketsPlayerRole> marketsCreateRoundRoles(bool velandra);

template <class PageType, class ItemType>
class MarketsCreateGenericDataStore;
// What the wizard's screens and page checks read or set of a kind's store.
template <class Page, class Item>
using MarketsCreateWizardDataStore = MarketsCreateGenericDataStore<Page, Item>;

// ---- page checks

// Whether the wizard may leave its current page, and what error text a cell
// shows: `always` at once, `afterNext` only on a page the administrator has
// tried to leave forward (its index is in `pagesShowingError`), `never` and
// `disableNext` never. Both only read.
// True when an item of the current page holds the wizard there; the first such item ends the walk.
template <class Page, class Item>
bool marketsCreateCurrentPageHasErrors(const std::vector<Page>& pages, const MarketsCreateWizardDataStore<Page, Item>& store,
                                       std::size_t currentPageIndex) {
    if (currentPageIndex >= pages.size()) return false;
    for (const auto& item : pages[currentPageIndex].items())
        if (store.holdsPage(item)) return true;
    return false;
}

template <class Page, class Item>
MarketsCreateWizardCellState marketsCreateDisplayedValidationState(const typename Page::PageItem& item,
                                                                   const MarketsCreateWizardDataStore<Page, Item>& store,
                                                                   std::size_t currentPageIndex,
                                                                   const std::set<std::size_t>& pagesShowingError) {
    switch (item.errorDisplay()) {
    case MarketsCreateWizardCellErrorDisplay::always: return store.validationState(item);
    case MarketsCreateWizardCellErrorDisplay::afterNext:
        if (pagesShowingError.count(currentPageIndex)) return store.validationState(item);
        return MarketsCreateWizardCellState::normal();
    case MarketsCreateWizardCellErrorDisplay::never:
    case MarketsCreateWizardCellErrorDisplay::disableNext: break;
    }
    return MarketsCreateWizardCellState::normal();
}

// ---- the generic store

template <class PageType, class ItemType>
class MarketsCreateGenericDataStore {
public:
    using Page = PageType;
    using Item = ItemType;
    using PageItem = typename Page::PageItem;
    using NewRequest = typename Item::NewRequest;
    using ModifyRequest = typename Item::ModifyRequest;
    using Common = MarketsCreateWizardCommonPageItem;
    using Availability = MarketsCreateWizardCellAvailability;
    using State = MarketsCreateWizardCellState;
    using Data = MarketsCreateWizardDataItemType;
    using Structure = MarketsCreateWizardStructureType;
    using Action = MarketWizardCreateDataAction;

    virtual ~MarketsCreateGenericDataStore() = default;

    // ---- questions

    MarketsCreateWizardDataItemType dataItem(const PageItem& item) const {
        auto common = item.commonItem();
        if (!common) return customDataItem(item);
        switch (*common) {
        case Common::marketName: return Data::text(this->marketName);
        case Common::color: return Data::color(this->colorHexString);
        case Common::startingDate: return Data::date(this->startingDate);
        case Common::endingDate: return Data::date(endingDate);
        case Common::division:
            return Data::contextual(MarketsCreateWizardContextualItem{"Divisione " + this->division, this->division, {}});
        case Common::startingBid: return Data::selection(startingBid);
        case Common::releaseRecovery: return Data::selection(releaseRecovery);
        case Common::unavailableReleaseRecovery: return Data::selection(unavailableReleaseRecovery);
        case Common::enableRepurchaseReleased: return Data::boolSelection(enableRepurchaseReleased);
        }
        return customDataItem(item);
    }

    MarketsCreateWizardCellAvailability itemAvailability(const PageItem& item) const {
        if (auto own = customItemAvailability(item)) return *own;
        auto common = item.commonItem();
        if (common == Common::startingDate || common == Common::endingDate) return lockedOnceStarted();
        if (common == Common::division)
            return this->state == MarketsCreateWizardState::new_ ? Availability::enabled : Availability::disabled;
        return Availability::enabled;
    }

    virtual bool isVisible(const PageItem& item) const {
        if (item.commonItem() != Common::division) return true;
        return this->leagueRepository && this->leagueRepository->divisions().size() > 1;
    }

    MarketsCreateWizardCellState validationState(const PageItem& item) const {
        auto common = item.commonItem();
        if (!common) return customValidationState(item);
        switch (*common) {
        case Common::marketName: return marketNameValidator(this->marketName);
        case Common::startingDate: return this->startingDateState;
        case Common::endingDate: return marketsCreateEndingDateState(this->marketType, endingDate);
        default: return State::normal();
        }
    }

    void handle(const MarketWizardCreateDataAction& action, const std::optional<PageItem>& item) {
        auto common = item ? item->commonItem() : std::nullopt;
        if (!common) {
            handleCustom(action, item);
            return;
        }
        using Kind = MarketWizardCreateDataActionKind;
        switch (action.kind()) {
        case Kind::setString: {
            const auto& text = *action.payload<std::optional<std::string>>();
            if (*common == Common::marketName) this->marketName = text;
            else if (*common == Common::color) this->colorHexString = text.value_or("");
            else if (*common == Common::division) this->division = text.value_or("");
            break;
        }
        case Kind::setDate: {
            const auto date = *action.payload<fnd::Date>();
            if (*common == Common::endingDate) {
                endingDate = date;
            } else if (*common == Common::startingDate) {
                this->startingDate = date;
                endingDate.reset();
                this->startingDateState = State::normal();
            }
            break;
        }
        case Kind::setSelection: {
            const auto& selection = *action.payload<MarketsCreateWizardSelectionItem>();
            if (*common == Common::startingBid) startingBid = selection;
            else if (*common == Common::releaseRecovery) releaseRecovery = selection;
            else if (*common == Common::unavailableReleaseRecovery) unavailableReleaseRecovery = selection;
            break;
        }
        case Kind::setBoolSelection:
            if (*common == Common::enableRepurchaseReleased)
                enableRepurchaseReleased = *action.payload<MarketsCreateWizardBoolSelectionItem>();
            break;
        default: break;
        }
    }

    MarketsCreateWizardTextValidator textValidator(const PageItem& item) const {
        if (item.commonItem() == Common::marketName) return marketNameValidator;
        return marketsCreateAcceptAllValidator;
    }

    void setStartingDateValidation(const fnd::VoidResult& result) {
        if (result.isSuccess()) {
            this->startingDateState = State::normal();
            return;
        }
        // The server's "no" to the start date itself says what is wrong with it:
        // it falls within another market of the same kind in the division.
        const auto& error = result.error();
        const bool overlaps = error.domain() == "Errore Generico" && error.code() == 1001;
        this->startingDateState =
            State::error(overlaps ? localizedString("markets_wizard.start_date_overlap") : marketsErrorMessage(error));
    }

    virtual MarketsCreateWizardStructureType structure(const PageItem& item) const {
        auto common = item.commonItem();
        if (!common) return customStructure(item);
        switch (*common) {
        case Common::marketName: return Structure::text(MarketsCreateWizardTextStructure::marketName());
        case Common::division:
            return Structure::contextual(marketsCreateDivisionMenu(this->leagueRepository ? this->leagueRepository->divisions()
                                                                                          : std::vector<std::string>{}));
        case Common::startingBid:
            return Structure::selection(marketsCreateSelectionOptions(MarketsCreateWizardStartingBid::allCases()));
        case Common::releaseRecovery: return Structure::selection(marketsCreateReleaseRecoveryOptions(this->marketType, false));
        case Common::unavailableReleaseRecovery:
            return Structure::selection(marketsCreateReleaseRecoveryOptions(this->marketType, true));
        case Common::enableRepurchaseReleased: return Structure::boolSelection({});
        default: return customStructure(item);
        }
    }

    virtual std::optional<std::string> description(const PageItem& item) const { return item.description(); }

    virtual std::optional<NewRequest> newRequest() const = 0;
    virtual std::optional<ModifyRequest> modifyRequest() const = 0;

    std::string startingDateString() const { return marketsCreateDateText(this->startingDate); }
    std::string endingDateString() const { return marketsCreateDateText(endingDate); }

    // Whether the item keeps the wizard on its page (the page check): its validation state is an error.
    bool holdsPage(const PageItem& item) const { return validationState(item).isError; }
    bool isVelandraLeague() const { return leagueRepository && leagueRepository->leagueType() == LeagueType::velandra; }

    // Read and set directly by the wizard.
    std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    MarketsType marketType = MarketsType::standard;
    MarketsCreateWizardState state = MarketsCreateWizardState::new_;
    std::optional<std::string> marketName;
    std::string colorHexString;
    fnd::Date startingDate;
    MarketsCreateWizardCellState startingDateState;
    std::string division;
    std::optional<Item> marketItem;
    std::optional<fnd::Date> endingDate;
    MarketsCreateWizardSelectionItem startingBid =
        marketsCreateSelection(MarketsCreateWizardStartingBid(MarketsCreateWizardStartingBid::Case::free));
    MarketsCreateWizardSelectionItem releaseRecovery = marketsCreateSelection(MarketsCreateWizardReleaseRecovery::zero());
    MarketsCreateWizardSelectionItem unavailableReleaseRecovery =
        marketsCreateSelection(MarketsCreateWizardReleaseRecovery::zero());
    MarketsCreateWizardBoolSelectionItem enableRepurchaseReleased = MarketsCreateWizardBoolSelectionItem::on();

protected:
    // A new market: start a quarter of an hour from now, no end, the default colour.
    MarketsCreateGenericDataStore(std::string newDivision, std::shared_ptr<MarketsLeagueRepository> league, MarketsType type) {
        this->leagueRepository = std::move(league);
        this->marketType = type;
        this->state = MarketsCreateWizardState::new_;
        this->colorHexString = "#FF6A6A";
        this->startingDate = fnd::Date::now() + 900;
        this->division = std::move(newDivision);
    }

    // An existing market; the kind reads its own options from the item.
    MarketsCreateGenericDataStore(const Item& item, std::shared_ptr<MarketsLeagueRepository> league,
                                  MarketsCreateWizardState wizardState)
        : MarketsCreateGenericDataStore(item.division, std::move(league), item.type) {
        marketItem = item;
        this->state = wizardState;
        this->marketName = item.name;
        this->colorHexString = item.color;
        this->startingDate = item.startDate;
        endingDate = item.endDate;
    }

    // ---- rules the kinds share

    // Editable until the market has started.
    Availability lockedOnceStarted() const {
        return this->state == MarketsCreateWizardState::modifyAfterStart ? Availability::disabled : Availability::enabled;
    }
    // The start still lies ahead, and before the end when there is one.
    bool startLiesAhead() const {
        return this->startingDate > fnd::Date::now() && (!endingDate || this->startingDate < *endingDate);
    }

    // ---- hooks

    // A kind without own items never asks.
    virtual MarketsCreateWizardDataItemType customDataItem(const PageItem&) const { return Data::text(std::nullopt); }
    virtual std::optional<MarketsCreateWizardCellAvailability> customItemAvailability(const PageItem&) const {
        return std::nullopt;
    }
    virtual MarketsCreateWizardCellState customValidationState(const PageItem&) const { return State::normal(); }
    virtual void handleCustom(const MarketWizardCreateDataAction&, const std::optional<PageItem>&) {
        marketsCreateLogUnhandledAction();
    }
    virtual MarketsCreateWizardStructureType customStructure(const PageItem&) const { return Structure::none(); }
};

} // namespace drovo
