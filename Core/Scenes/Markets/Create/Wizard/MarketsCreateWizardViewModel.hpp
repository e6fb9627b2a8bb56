/*
 * Runs the wizard as a loop: an input changes the store or the page, and the cells, button states
 * and page index are then published again from the result. One builder turns page items into
 * cells, the data source holds the position, and the view model joins them to the network
 * repository and the router. The forward path runs from the tap through the optional date check to
 * the page move, and from there to the save when the last page passes. A failed save may remain
 * unsettled, and the next tap on the last page then goes through the settle object first. The
 * streams, the flags and the position have no locking and rely on a single thread.
 */
#pragma once
// The wizard's view model, one per kind: from the screen's close, forward,
// back and cell taps it publishes the current page's cells, the buttons'
// states, the progress bar, the overlay and the toast of a save, and it
// forwards the routes cells and popups ask for. A forward tap checks a new
// market's start date first (a newer tap replaces a running check), then
// leaves the page or shows its errors; on the last page, flagged and without
// errors, it saves. Taps are ignored while a save is in flight, so two quick
// taps send one request. A save whose reply never came is told as the
// server's markets then say (MarketsPlayUnsettledTap), and Salva tapped
// meanwhile waits for that. Main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateWizardQuotation.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardLiveAuction.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateCoordinator.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopups.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"
#include "Core/Scenes/Markets/Create/Services/MarketsCreateWizardNetworkRepository.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardTokenExclusions.hpp"
#include "Core/Scenes/Markets/MarketsKinds.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnsettledTap.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/Rx/SerialDisposable.hpp"
#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

// What a wizard page lists: one of seventeen cells, each with the view model
// it shows, and the one builder that turns a page item of any kind into its
// cell from the kind's store. An item whose value or choices are of another
// case than its input kind needs gets no cell. Included by the wizard's own
// files only (it pulls in every cell's view model).
class MarketsCreateWizardCellType {
public:
    // Each position here must match the alternative at the same position in the variant below,
    // since the kind is read from the variant's index. Adding or moving a cell means changing both
    // lists alike: date is third here and the date model is third there, both index 2.
    enum class Kind {
        text,
        color,
        date,
        contextual,
        popup,
        boolean,
        newRound,
        sealedBidNewRound,
        sealedBidRoundsList,
        roundsList,
        intInput,
        purchases,
        playersAvailability,
        playersToExclude,
        maxExchangeNumber,
        participants,
        auctionManagers,
    };
    // In the order of `Kind`.
    using Model = std::variant<
        MarketsCreateWizardTextCellViewModel, MarketsCreateWizardColorCellViewModel, MarketsCreateWizardDateCellViewModel,
        MarketsCreateWizardContextualCellViewModel, MarketsCreateWizardPopupCellViewModel, MarketsCreateWizardBoolCellViewModel,
        std::shared_ptr<MarketsCreateWizardNewRoundCellViewModel>,
        std::shared_ptr<MarketsCreateWizardNewSealedBidRoundCellViewModel>, MarketsCreateWizardSealedBidRoundsListCellViewModel,
        MarketsCreateWizardRoundsListCellViewModel, MarketsCreateWizardIntInputCellViewModel,
        std::shared_ptr<MarketsCreateWizardPurchasesCellViewModel>,
        std::shared_ptr<MarketsCreateWizardPlayersAvailabilityCellViewModel>,
        std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>, MarketsCreateWizardMaxNumberCellViewModelPtr,
        MarketsCreateWizardParticipantsCellViewModel, MarketsCreateWizardAuctionManagerCellViewModel>;

    // The model's type alone selects the kind, so a cell cannot carry a kind that disagrees with
    // its content.
    template <class T>
    explicit MarketsCreateWizardCellType(T model) : model(std::move(model)) {}

    // The cast holds only while the two lists keep the same order and length.
    Kind kind() const { return static_cast<Kind>(model.index()); }
    template <class T>
    const T* viewModel() const {
        // Null when the cell holds another model, which lets a caller test and read in one step.
        // The pointer leads into this cell and must not outlive it.
        return std::get_if<T>(&model);
    }

    Model model;
};

CORE_EXPORT std::string marketsCreateCellClassName(MarketsCreateWizardCellType::Kind kind);
// Every cell class under its class name.
CORE_EXPORT void marketsCreateRegisterCells(ui::CollectionView& collectionView);
// Dequeues the cell of the value's kind and configures it as the wizard does.
CORE_EXPORT std::shared_ptr<ui::CollectionViewCell> marketsCreateDequeueCell(
    ui::CollectionView& collectionView, ui::IndexPath indexPath, const MarketsCreateWizardCellType& cell,
    const std::shared_ptr<MarketsCreateWizardCellDelegate>& delegate);

// What the builder reads of the wizard beside the store.
struct MarketsCreateWizardCellContext {
    std::size_t currentPageIndex = 0;
    // A copy of the flags, so later page moves do not alter a context already made.
    std::set<std::size_t> pagesShowingError;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardRouteRelay routeRelay;
    // Passed in rather than read inside the builder, so all limits worked out for one cell compare
    // with the same moment.
    fnd::Date now;
    // Asks about the page on screen, whichever item is being built; the items given to the builder
    // are expected to belong to that page.
    bool pageShowsErrors() const { return pagesShowingError.count(currentPageIndex) > 0; }
};

// The cell of one page item, or none (hidden, or value or choices of another case).
template <class Page, class Item>
std::optional<MarketsCreateWizardCellType> marketsCreateCellType(const typename Page::PageItem& item,
                                                                 const MarketsCreateWizardDataStore<Page, Item>& store,
                                                                 const MarketsCreateWizardCellContext& context) {
    using Type = MarketsCreateWizardPageItemType;
    using DataKind = MarketsCreateWizardDataItemKind;
    using StructureKind = MarketsCreateWizardStructureKind;
    using Cell = MarketsCreateWizardCellType;
    // Hidden items leave before their value or structure is read.
    if (!store.isVisible(item)) return std::nullopt;
    const auto availability = store.itemAvailability(item);
    // Depends on the flagged pages as well as the value, so the same content can show as an error
    // after a forward tap and without one before it.
    const auto state =
        marketsCreateDisplayedValidationState<Page, Item>(item, store, context.currentPageIndex, context.pagesShowingError);
    const auto description = store.description(item);
    // Availability, state and description are combined once here for the cells that use a
    // container; some others below take the availability or the error flag directly.
    const auto container = item.cellContainer(availability, state, description);
    const auto value = store.dataItem(item);
    const auto structure = store.structure(item);
    const auto pageItem = marketsCreatePageItem(item);
    const auto& relay = context.actionRelay;
    const auto& routes = context.routeRelay;
    const bool showsErrors = context.pageShowsErrors();
    const bool isVelandra = store.isVelandraLeague();

    // The item's type picks the cell, but the store supplies value and structure separately, so a
    // case checks their kinds before dereferencing a payload. A mismatch drops the cell or leaves
    // its content blank, depending on what the cell can do without.
    switch (item.itemType()) {
    case Type::text: {
        // The structure is required for the placeholder, validator and limit, while a value of
        // another kind merely leaves the field empty.
        if (structure.kind() != StructureKind::text) return std::nullopt;
        const auto& text = *structure.template payload<MarketsCreateWizardTextStructure>();
        const auto* current = value.kind() == DataKind::text ? value.template value<std::optional<std::string>>() : nullptr;
        return Cell(MarketsCreateWizardTextCellViewModel{container, current ? *current : std::nullopt, text.placeholder, relay,
                                                         pageItem, text.validator, showsErrors, text.charactersLimit});
    }
    case Type::color: {
        // No structure is needed here, and a value of another kind becomes an empty string, so
        // this case gives a cell whatever the store answers.
        const auto* current = value.kind() == DataKind::color ? value.template value<std::string>() : nullptr;
        return Cell(
            MarketsCreateWizardColorCellViewModel::make(current ? *current : std::string(), item.title(), relay, pageItem));
    }
    case Type::startingDate: {
        std::optional<fnd::Date> minimum;
        // A disabled date gets no minimum, so a start that already lies in the past is not set
        // against the present moment.
        if (availability != MarketsCreateWizardCellAvailability::disabled) minimum = context.now;
        return Cell(MarketsCreateWizardDateCellViewModel::make(value, minimum, container, relay, pageItem));
    }
    case Type::endingDate: {
        // The end must be at least 60 past the start and not before now, so the later of the two
        // is the minimum. In the date's own units, a start of 1000 gives 1060 when now is 900, and
        // 2000 when now is 2000.
        const auto afterStart = store.startingDate + 60;
        return Cell(MarketsCreateWizardDateCellViewModel::make(value, context.now < afterStart ? afterStart : context.now,
                                                               container, relay, pageItem));
    }
    case Type::contextual: {
        if (structure.kind() != StructureKind::contextual) return std::nullopt;
        MarketsCreateWizardContextualCellViewModel model;
        model.title = item.title();
        model.items = *structure.template payload<std::vector<MarketsCreateWizardContextualItem>>();
        // Without a value of this kind the model keeps its initial selection; a value of the right
        // kind may itself hold no choice.
        if (value.kind() == DataKind::contextual)
            model.selectedItem = *value.template value<std::optional<MarketsCreateWizardContextualItem>>();
        model.actionRelay = relay;
        model.pageItem = pageItem;
        // Only the disabled availability switches the control off; the comparison lets any other
        // one through as enabled.
        model.isEnabled = availability != MarketsCreateWizardCellAvailability::disabled;
        return Cell(std::move(model));
    }
    case Type::selection:
    case Type::slider: {
        // Stays empty for a selection and for a slider structure without a slider; the popup cell
        // is made either way and receives the empty function.
        std::function<std::string(std::int64_t)> formatter;
        if (structure.kind() == StructureKind::slider) {
            if (const auto& slider = *structure.template payload<MarketsCreateWizardSliderStructurePtr>())
                formatter = slider->valueFormatter();
        }
        return Cell(MarketsCreateWizardPopupCellViewModel::make(value, container, pageItem, formatter));
    }
    case Type::boolSelection: {
        if (structure.kind() != StructureKind::boolSelection) return std::nullopt;
        return Cell(MarketsCreateWizardBoolCellViewModel::make(
            value, container, *structure.template payload<std::vector<MarketsCreateWizardBoolSelectionStructurePtr>>(), relay,
            pageItem));
    }
    case Type::newRound:
    case Type::roundsList: {
        // Both round cells need the list and the structure, so a mismatch removes the entry cell
        // and the list cell alike.
        if (value.kind() != DataKind::rounds || structure.kind() != StructureKind::rounds) return std::nullopt;
        const auto& rounds = *value.template value<std::vector<MarketsCreateSmartAuctionRound>>();
        const auto& shape = *structure.template payload<MarketsCreateSmartAuctionRoundStructure>();
        // The two cells share their data but not their role: the entry cell gets the whole
        // structure and the routes, the list cell just the rounds, the saved rounds and the action
        // relay.
        if (item.itemType() == Type::newRound)
            return Cell(std::make_shared<MarketsCreateWizardNewRoundCellViewModel>(rounds, shape, relay, routes, isVelandra));
        return Cell(MarketsCreateWizardRoundsListCellViewModel(rounds, shape.savedRounds, relay));
    }
    case Type::sealedBidNewRound:
    case Type::sealedBidRoundList: {
        // Same rule as for the auction rounds above, with the sealed-bid types: the two kinds of
        // round are not interchangeable, and one in place of the other gives no cell.
        if (value.kind() != DataKind::sealedBidRounds || structure.kind() != StructureKind::sealedBidRounds) return std::nullopt;
        const auto& rounds = *value.template value<std::vector<MarketsCreateSealedBidRound>>();
        const auto& shape = *structure.template payload<MarketsCreateSealedBidRoundStructure>();
        if (item.itemType() == Type::sealedBidNewRound)
            return Cell(
                std::make_shared<MarketsCreateWizardNewSealedBidRoundCellViewModel>(rounds, shape, relay, routes, isVelandra));
        return Cell(MarketsCreateWizardSealedBidRoundsListCellViewModel(rounds, shape.savedRounds, relay));
    }
    case Type::intInput: {
        if (structure.kind() != StructureKind::intInput) return std::nullopt;
        return Cell(MarketsCreateWizardIntInputCellViewModel::make(
            value, container, *structure.template payload<MarketsCreateWizardIntStructure>(), relay, pageItem));
    }
    case Type::purchases: {
        // The value alone is checked because this cell reads no structure.
        if (value.kind() != DataKind::purchases) return std::nullopt;
        return Cell(std::make_shared<MarketsCreateWizardPurchasesCellViewModel>(
            *value.template value<MarketsCreateQuotationPurchasesType>(), relay, routes, availability, showsErrors));
    }
    case Type::playersAvailability: {
        if (value.kind() != DataKind::playersAvailability || structure.kind() != StructureKind::playersAvailability)
            return std::nullopt;
        // The structure's payload is a plain integer here, passed on unchanged beside the value.
        return Cell(std::make_shared<MarketsCreateWizardPlayersAvailabilityCellViewModel>(
            *value.template value<MarketsCreateQuotationPlayersAvailabilityType>(), relay, availability,
            *structure.template payload<std::int64_t>(), showsErrors));
    }
    case Type::playersToExclude: {
        if (value.kind() != DataKind::playersToExclude) return std::nullopt;
        return Cell(std::make_shared<MarketsCreateWizardPlayersToExcludeCellViewModel>(
            *value.template value<MarketsCreateTokenExcludedType>(), availability, relay, routes, showsErrors));
    }
    case Type::maxExchangeNumber: {
        // The value and its limits come in different forms: the choice has its own type, while the
        // structure is the one used for integer inputs.
        if (value.kind() != DataKind::maxExchangeNumber || structure.kind() != StructureKind::intInput) return std::nullopt;
        return Cell(MarketsCreateWizardMaxNumberCellViewModel::maxTradesNumber(
            *value.template value<MarketsCreateMaxTradesNumberType>(),
            *structure.template payload<MarketsCreateWizardIntStructure>(), relay, availability, description));
    }
    case Type::numberOfReleases: {
        if (value.kind() != DataKind::numberOfReleases || structure.kind() != StructureKind::intInput) return std::nullopt;
        std::optional<std::string> error;
        // The message is passed on only in an error state, so a message attached to another state
        // is not presented as an error.
        if (state.isError) error = state.message;
        return Cell(MarketsCreateWizardMaxNumberCellViewModel::numberOfReleases(
            *value.template value<MarketsCreateHiddenReleasesLimitType>(),
            *structure.template payload<MarketsCreateWizardIntStructure>(), relay, error, availability, description));
    }
    case Type::participants: {
        // Needs no structure; the division comes straight from the store, as it does for the
        // auction manager below.
        if (value.kind() != DataKind::participants) return std::nullopt;
        return Cell(MarketsCreateWizardParticipantsCellViewModel::make(*value.template value<MarketsCreateParticipantsType>(),
                                                                       routes, relay, store.division, showsErrors));
    }
    case Type::auctionManager: {
        if (value.kind() != DataKind::auctionManager || structure.kind() != StructureKind::auctionManager) return std::nullopt;
        // The structure's payload is an optional text, so the cell is still made when that text is
        // absent.
        return Cell(MarketsCreateWizardAuctionManagerCellViewModel(
            relay, routes, *value.template value<MarketsCreateAuctionManagerType>(),
            *structure.template payload<std::optional<std::string>>(), store.division, showsErrors));
    }
    }
    // Reached when the item's type matches no case above, which gives no cell rather than a wrong
    // one.
    return std::nullopt;
}

// What the wizard's screen sees of its view model, whatever the kind: four
// inputs, the outputs (streams that replay their latest value on the main
// thread, and values fixed at construction) and the router of the wizard's
// coordinator. The helpers below are the kind tables the view model reads.
using MarketsCreateWizardSection = ui::SectionModel<std::string, MarketsCreateWizardCellType>;
using MarketsCreateWizardToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

// The screen sends into these relays and the view model subscribes to them in its constructor. A
// publish relay does not replay, so a tap reaches those listening at that moment and nobody later.
class MarketsCreateWizardViewModelInput {
public:
    virtual ~MarketsCreateWizardViewModelInput() = default;
    rx::PublishRelay<rx::Void> popController;
    rx::PublishRelay<rx::Void> requestNextPage;
    rx::PublishRelay<rx::Void> requestPreviousPage;
    // Carries the cell itself, not its index path, so a tap keeps its meaning even if the list is
    // rebuilt before it is handled.
    rx::PublishRelay<MarketsCreateWizardCellType> selectedCell;
};

// The relays are protected and handed out as observables, so the screen can listen but not
// publish. Being behaviour relays, they give a late subscriber the latest state at once.
class CORE_EXPORT MarketsCreateWizardViewModelOutput {
public:
    virtual ~MarketsCreateWizardViewModelOutput() = default;
    rx::Observable<MarketsCreateWizardForwardButtonState> forwardButtonState() const;
    rx::Observable<bool> isBackButtonEnabled() const;
    rx::Observable<bool> isForwardButtonLoading() const;
    rx::Observable<bool> isShowingActivityIndicator() const;
    // Repeats dropped.
    rx::Observable<int> progressBarIndex() const;
    rx::Observable<std::vector<MarketsCreateWizardSection>> sectionsData() const;
    rx::Observable<MarketsCreateWizardToast> toastMessage() const;

    // This and the next three values are filled in the view model's constructor and are plain
    // members, not streams: a later change would not reach a screen that has already read them.
    std::vector<MarketsCreateWizardProgressBarItemViewModel> progressBarItems;
    bool showsProgressBar = false;
    bool showsBackButton = false;
    std::string marketName;

    virtual std::optional<fnd::URL> guideURL() const = 0;
    virtual std::optional<std::string> analyticsIdentifier() const = 0;

    // The latest values (inspection and the screen's reads).
    MarketsCreateWizardForwardButtonState currentForwardButtonState() const { return forwardState.value(); }
    std::vector<MarketsCreateWizardSection> currentSections() const { return sections.value(); }

protected:
    // Placeholder until the constructor publishes the first page, which may set it to save or to a
    // disabled button.
    rx::BehaviorRelay<MarketsCreateWizardForwardButtonState> forwardState{MarketsCreateWizardForwardButtonState::next(true)};
    rx::BehaviorRelay<bool> backButtonEnabled{false};
    rx::BehaviorRelay<bool> forwardLoading{false};
    // Two things drive this overlay: a save in flight, and a tap waiting for an earlier save to
    // settle.
    rx::BehaviorRelay<bool> activityIndicator{false};
    rx::BehaviorRelay<int> pageIndex{0};
    rx::BehaviorRelay<std::vector<MarketsCreateWizardSection>> sections{{}};
    // Starts without a toast; since the relay replays, a subscriber must treat an empty value as
    // nothing to show.
    rx::BehaviorRelay<MarketsCreateWizardToast> toast{std::nullopt};
};

class MarketsCreateWizardViewModelDependency {
public:
    virtual ~MarketsCreateWizardViewModelDependency() = default;
    // The way out of the wizard: closing, popups and the routes requested by cells all go through
    // it.
    MarketsCreateRouter router;
};

// The one value the screen holds.
class MarketsCreateWizardViewModelType : public MarketsCreateWizardViewModelInput,
                                         public MarketsCreateWizardViewModelOutput,
                                         public MarketsCreateWizardViewModelDependency {
public:
    // Owns the subscriptions on the inputs and on the data source's relays, so they end with the
    // view model.
    rx::DisposeBag disposeBag;
};

// ---- kind tables

// One step per page title, numbered from "1".
CORE_EXPORT std::vector<MarketsCreateWizardProgressBarItemViewModel> marketsCreateProgressBarItems(
    const std::vector<std::string>& pageTitles);
// "markets_wizard.create_title" with the kind's description ("-" without one), or "markets_wizard.modify_title".
CORE_EXPORT std::string marketsCreateWizardTitle(MarketsType type, MarketsCreateWizardState state);
// The kind's prefix and "create" or "update"; none for kinds without a prefix.
CORE_EXPORT std::optional<std::string> marketsCreateAnalyticsIdentifier(MarketsType type, MarketsCreateWizardState state);
// The kind's guide link from the configuration; none without a key, an entry or a valid link.
CORE_EXPORT std::optional<fnd::URL> marketsCreateGuideURL(MarketsType type);
// Success: "markets.create_wizard.success_info" (new) or "...modify_success_info"; failure: the error's text.
CORE_EXPORT MarketsCreateWizardToast marketsCreateSaveToast(const fnd::VoidResult& result, bool isNew);

// The state of one wizard: the kind's pages, its store, the page on screen
// and the pages whose errors show; the relays on which cells send their
// actions and routes; and what the wizard asks of a page (its cells, the
// forward button, whether the start date is to be checked, the popups of
// a tapped cell). Main thread only.
template <class Store>
class MarketsCreateWizardGenericDataSource {
public:
    using DataStore = Store;
    using Page = typename Store::Page;
    using Item = typename Store::Item;
    using PageItem = typename Store::PageItem;

    MarketsCreateWizardGenericDataSource(std::shared_ptr<Store> store, std::vector<Page> kindPages)
        : pages(std::move(kindPages)), dataStore(std::move(store)) {}

    std::vector<Page> pages;
    // Shared and changed in place: the view model writes actions and the date check's result into
    // it, and the next cell build reads them back.
    std::shared_ptr<Store> dataStore;
    std::size_t currentPageIndex = 0;
    // Also tells arriving on the last page from tapping forward there, which the view model uses
    // to decide when to save.
    std::set<std::size_t> pagesShowingError;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardRouteRelay routeRelay;

    // This kind's page item, or none for one of another kind.
    static std::optional<PageItem> pageItem(const MarketsCreateWizardPageItemPtr& item) {
        // An action can name no item or one of another kind; the store then receives the action
        // without an item.
        if (auto own = std::dynamic_pointer_cast<const PageItem>(item)) return *own;
        return std::nullopt;
    }

    // A wizard of a single page is on its last page from the start, so its button reads save at
    // once.
    bool isLastPage() const { return currentPageIndex + 1 >= pages.size(); }

    std::vector<MarketsCreateWizardCellType> currentPageCells() const {
        std::vector<MarketsCreateWizardCellType> cells;
        // An index outside the pages gives an empty list instead of reading past the end.
        if (currentPageIndex >= pages.size()) return cells;
        for (const auto& item : pages[currentPageIndex].items())
            if (auto cell = marketsCreateCellType<Page, Item>(
                    item, *dataStore, {currentPageIndex, pagesShowingError, actionRelay, routeRelay, fnd::Date::now()}))
                cells.push_back(std::move(*cell));
        return cells;
    }

    // The page being left shows its errors from now on; it is left only without any.
    std::vector<MarketsCreateWizardCellType> nextPageCells() {
        // Comes first because the cells built at the end depend on it. The insertion also happens
        // on the last page, where the index cannot advance, and so marks that a save was asked
        // for.
        pagesShowingError.insert(currentPageIndex);
        if (!currentPageHasErrors() && currentPageIndex + 1 < pages.size()) ++currentPageIndex;
        return currentPageCells();
    }

    std::vector<MarketsCreateWizardCellType> previousPageCells() {
        // On the first page nothing changes, not even its error flag, and its cells are simply
        // rebuilt.
        if (currentPageIndex > 0) {
            pagesShowingError.erase(currentPageIndex);
            --currentPageIndex;
        }
        return currentPageCells();
    }

    bool currentPageHasErrors() const {
        return marketsCreateCurrentPageHasErrors<Page, Item>(pages, *dataStore, currentPageIndex);
    }

    // Next before the last page, save on it; disabled on a rounds page without rounds.
    MarketsCreateWizardForwardButtonState currentForwardButtonState() const {
        // Errors do not disable the button: tapping it is what makes them visible. Missing rounds
        // are the one thing that does.
        const bool enabled = !currentPageLacksRounds();
        return isLastPage() ? MarketsCreateWizardForwardButtonState::save(enabled)
                            : MarketsCreateWizardForwardButtonState::next(enabled);
    }

    // A new market whose editable start date is on the page being left.
    bool needsStartDateCheck() const {
        // The state is tested before the items, so a change to an existing market does not scan
        // the page.
        if (dataStore->state != MarketsCreateWizardState::new_ || currentPageIndex >= pages.size()) return false;
        for (const auto& item : pages[currentPageIndex].items())
            if (item.commonItem() == MarketsCreateWizardCommonPageItem::startingDate)
                return dataStore->itemAvailability(item) == MarketsCreateWizardCellAvailability::enabled;
        return false;
    }

    // The options of a selection item with its current choice; none for anything else.
    std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> selectionPopupViewModel(const PageItem& item) const {
        // A mismatch gives null, which the caller takes as no popup to open.
        const auto structure = dataStore->structure(item);
        if (structure.kind() != MarketsCreateWizardStructureKind::selection) return nullptr;
        const auto value = dataStore->dataItem(item);
        if (item.itemType() != MarketsCreateWizardPageItemType::selection ||
            value.kind() != MarketsCreateWizardDataItemKind::selection)
            return nullptr;
        return std::make_shared<MarketsCreateWizardSelectionPopupViewModel>(
            *value.template value<MarketsCreateWizardSelectionItem>(),
            *structure.template payload<std::vector<MarketsCreateWizardSelectionStructurePtr>>(), actionRelay,
            marketsCreatePageItem(item), item.title());
    }

    std::shared_ptr<MarketsCreateWizardSliderPopupViewModel> sliderPopupViewModel(const PageItem& item) const {
        const auto structure = dataStore->structure(item);
        const auto value = dataStore->dataItem(item);
        if (item.itemType() != MarketsCreateWizardPageItemType::slider ||
            structure.kind() != MarketsCreateWizardStructureKind::slider ||
            value.kind() != MarketsCreateWizardDataItemKind::slider)
            return nullptr;
        // A reference to the pointer inside the structure; the slider is dereferenced only after
        // the null test on the next line.
        const auto& slider = *structure.template payload<MarketsCreateWizardSliderStructurePtr>();
        if (!slider) return nullptr;
        return std::make_shared<MarketsCreateWizardSliderPopupViewModel>(*value.template value<MarketsCreateWizardSliderItem>(),
                                                                         *slider, actionRelay, marketsCreatePageItem(item),
                                                                         item.title());
    }

private:
    bool currentPageLacksRounds() const {
        if (currentPageIndex >= pages.size()) return false;
        for (const auto& item : pages[currentPageIndex].items()) {
            const auto type = item.itemType();
            if (type != MarketsCreateWizardPageItemType::roundsList &&
                type != MarketsCreateWizardPageItemType::sealedBidRoundList)
                continue;
            const auto value = dataStore->dataItem(item);
            // The typed read gives null when the value holds something else, so trying both round
            // types in turn covers both kinds of auction.
            if (const auto* rounds = value.template value<std::vector<MarketsCreateSmartAuctionRound>>()) return rounds->empty();
            if (const auto* rounds = value.template value<std::vector<MarketsCreateSealedBidRound>>()) return rounds->empty();
        }
        return false;
    }
};

// Works with any data source and repository that offer the calls made here: the date check, the
// two saves, and the two questions whether the server holds a save. Subscriptions capture this
// object by its bare pointer, so it must not be destroyed while a subscription can still call it;
// the destructor and the dispose bag end them.
template <class DataSource, class Repository>
class MarketsCreateWizardViewModel final : public MarketsCreateWizardViewModelType {
public:
    MarketsCreateWizardViewModel(std::shared_ptr<DataSource> source, std::shared_ptr<Repository> repository,
                                 MarketsCreateRouter wizardRouter)
        : dataSource(std::move(source)), networkRepository(std::move(repository)) {
        router = std::move(wizardRouter);
        const auto& store = *dataSource->dataStore;
        std::vector<std::string> titles;
        for (const auto& page : dataSource->pages) titles.push_back(page.title());
        progressBarItems = marketsCreateProgressBarItems(titles);
        // With a single page there is nowhere to go back to and no progress to show, so both are
        // off.
        showsProgressBar = showsBackButton = dataSource->pages.size() > 1;
        marketName = marketsCreateWizardTitle(store.marketType, store.state);
        // Publishes before anything is subscribed, so the screen's first subscription already
        // receives the real page instead of the initial values.
        publish(dataSource->currentPageCells());

        dataSource->actionRelay.asObservable()
            .subscribe([this](const MarketsCreateWizardActionPair& pair) {
                // The store takes the action before the cells are rebuilt from it. Publishing
                // again also refreshes the forward button, so adding the first round on a rounds
                // page enables it.
                dataSource->dataStore->handle(pair.first, DataSource::pageItem(pair.second));
                publish(dataSource->currentPageCells());
            })
            .disposed(disposeBag);
        dataSource->routeRelay.asObservable()
            .subscribe([this](const MarketsCreateWizardRoute& route) { router.trigger(MarketsCreateRoute::from(route)); })
            .disposed(disposeBag);
        popController.asObservable()
            .subscribe([this](const rx::Void&) { router.trigger(MarketsCreateRoute::pop()); })
            .disposed(disposeBag);
        requestNextPage.asObservable().subscribe([this](const rx::Void&) { forward(); }).disposed(disposeBag);
        requestPreviousPage.asObservable()
            .subscribe([this](const rx::Void&) { publish(dataSource->previousPageCells()); })
            .disposed(disposeBag);
        selectedCell.asObservable()
            .subscribe([this](const MarketsCreateWizardCellType& cell) { openPopup(cell); })
            .disposed(disposeBag);
    }

    ~MarketsCreateWizardViewModel() override {
        // The pending answers call back into this object, so both requests are dropped before its
        // members go.
        startDateCheck_.dispose();
        save_.dispose();
    }

    // Looked up on each call, so it follows the configuration as it stands then.
    std::optional<fnd::URL> guideURL() const override { return marketsCreateGuideURL(dataSource->dataStore->marketType); }
    std::optional<std::string> analyticsIdentifier() const override {
        return marketsCreateAnalyticsIdentifier(dataSource->dataStore->marketType, dataSource->dataStore->state);
    }

    const std::shared_ptr<DataSource> dataSource;
    const std::shared_ptr<Repository> networkRepository;

private:
    // Expects the data source to have moved already: the arguments carry the new cells, but the
    // buttons and the index are read from it here. The cells go as one section with an empty name.
    void publish(std::vector<MarketsCreateWizardCellType> cells) {
        sections.accept({MarketsCreateWizardSection{"", std::move(cells)}});
        backButtonEnabled.accept(dataSource->currentPageIndex != 0);
        forwardState.accept(dataSource->currentForwardButtonState());
        pageIndex.accept(static_cast<int>(dataSource->currentPageIndex));
    }

    void forward() {
        // The flag covers the request itself. Once an answer has come, a save that may still be on
        // the server is caught by the settle test below instead.
        if (saving_) return;
        // The last save may be on the server: Salva goes again only once it is known not to be.
        if (dataSource->isLastPage() && saveSettle_.isUnsettled()) return saveSettle_.tap([this] { forwardNow(); });
        forwardNow();
    }

    // Called directly for an ordinary tap, or later by the settle object for one that waited. The
    // page is therefore examined when the call runs, not when the tap was made.
    void forwardNow() {
        if (!dataSource->needsStartDateCheck()) {
            // Replaces a check that may still be running, so its late answer cannot advance the
            // wizard a second time.
            startDateCheck_.set(rx::Disposable());
            advance();
            return;
        }
        // Stays on until the answer leads to advance, which switches it off.
        forwardLoading.accept(true);
        auto& store = *dataSource->dataStore;
        // A newer tap replaces this check: the serial disposable drops its answer.
        startDateCheck_.set(networkRepository->validateStartDate(store.startingDate, store.division)
                                .take(1)
                                .subscribe(
                                    [this](const fnd::VoidResult& result) {
                                        // Stored before advancing, because the page's errors are
                                        // judged from the store: a refused date keeps the wizard
                                        // on the page and shows there.
                                        dataSource->dataStore->setStartingDateValidation(result);
                                        advance();
                                    },
                                    [this](const fnd::Error&) {
                                        // A check that ends in a stream error is recorded as
                                        // passed, so the lack of an answer does not block the
                                        // page. A refusal arrives as a result, in the handler
                                        // above.
                                        dataSource->dataStore->setStartingDateValidation(fnd::VoidResult::success(fnd::Unit{}));
                                        advance();
                                    }));
    }

    void advance() {
        forwardLoading.accept(false);
        // Publishing here also brings the forward button's state up to date, which the save
        // condition below reads.
        publish(dataSource->nextPageCells());
        // Arriving on the last page must not save. With three pages, forward from page 1 leads to
        // page 2 with {0, 1} flagged, so 2 is missing and this returns; the next tap adds 2 and
        // the save can go. A wizard of one page flags 0 on its first tap and can save right then.
        // The button must also be an enabled save, which holds back a page without rounds.
        if (!dataSource->isLastPage() || dataSource->currentPageHasErrors() ||
            !dataSource->pagesShowingError.count(dataSource->pages.size() - 1) ||
            forwardState.value() != MarketsCreateWizardForwardButtonState::save(true))
            return;
        const auto& store = *dataSource->dataStore;
        // Copied so that the later question to the server keeps the repository alive by itself,
        // without going through this object.
        const auto repository = networkRepository;
        if (store.state == MarketsCreateWizardState::new_) {
            // The store may give no request, and then nothing is sent and no toast appears. The
            // question keeps its own copy of the request, so edits made after the save do not
            // change what is looked for on the server.
            if (auto request = store.newRequest())
                send(repository->createMarket(*request),
                     [repository, body = *request] { return repository->holdsCreated(body); });
        } else if (auto request = store.modifyRequest()) {
            send(repository->modifyMarket(*request), [repository, body = *request] { return repository->holdsModified(body); });
        }
    }

    void send(rx::Observable<fnd::VoidResult> request, std::function<rx::Observable<fnd::Result<bool>>()> held) {
        // Set before subscribing: an answer that comes at once clears it again, whereas setting it
        // afterwards would leave the wizard refusing taps.
        saving_ = true;
        activityIndicator.accept(true);
        // Read at sending and kept with the callbacks, so the toast matches the save that was sent
        // even when it is told much later.
        const bool isNew = dataSource->dataStore->state == MarketsCreateWizardState::new_;
        auto told = [this, isNew](const fnd::VoidResult& result) { toast.accept(marketsCreateSaveToast(result, isNew)); };
        auto finish = [this, told, held](const fnd::VoidResult& result) {
            // Cleared for success and failure alike, before the failure is examined, so a tap made
            // while the save is unsettled is put on hold and not ignored.
            saving_ = false;
            activityIndicator.accept(false);
            // Nothing is told while the server may hold the save: its markets say which it was.
            if (result.isFailure() && saveSettle_.failed(
                                          result.error(), held, [told] { told(fnd::VoidResult::success(fnd::Unit{})); },
                                          [told, error = result.error()] { told(fnd::VoidResult::failure(error)); }))
                return;
            // Reached by a success and by a failure the settle object did not take over; in both
            // cases the outcome is already known.
            told(result);
        };
        // An error of the stream is turned into a failed result, so both ways of failing pass
        // through the same steps.
        save_.set(
            request.take(1).subscribe(finish, [finish](const fnd::Error& error) { finish(fnd::VoidResult::failure(error)); }));
    }

    void openPopup(const MarketsCreateWizardCellType& cell) {
        // Cells of other kinds give null here, so tapping them opens nothing.
        const auto* popup = cell.viewModel<MarketsCreateWizardPopupCellViewModel>();
        if (!popup) return;
        auto item = DataSource::pageItem(popup->pageItem);
        if (!item) return;
        using Common = MarketsCreateWizardCommonPageItem;
        const auto common = item->commonItem();
        // These three items open a list of options. Any other popup cell is tried as a slider.
        if (common == Common::startingBid || common == Common::releaseRecovery || common == Common::unavailableReleaseRecovery) {
            if (auto model = dataSource->selectionPopupViewModel(*item))
                router.trigger(MarketsCreateRoute::selectionPopup(std::move(model)));
            // Returns even when no model could be made, so a selection item does not fall through
            // to the slider part.
            return;
        }
        // The market kind's own settings decide whether sliders exist; without them the tap ends
        // here.
        if (!marketsKind(dataSource->dataStore->marketType).wizard.sliders) return;
        if (auto model = dataSource->sliderPopupViewModel(*item))
            router.trigger(MarketsCreateRoute::sliderPopup(std::move(model)));
    }

    // True from just before the request is subscribed until its result is handled, whatever that
    // result is.
    bool saving_ = false;
    // Uses the same overlay as the save itself: on when a tap starts to wait, off when the wait
    // ends.
    MarketsPlayUnsettledTap saveSettle_{[this](bool waiting) { activityIndicator.accept(waiting); }};
    // Holds one check at a time; setting another disposes the previous one, which is how a newer
    // tap wins.
    rx::SerialDisposable startDateCheck_;
    rx::SerialDisposable save_;
};

} // namespace drovo
