/*
 * Builds a wizard row in two stages: marketsCreateCellType reads a page item from the store and
 * wraps the matching view model, and marketsCreateDequeueCell later turns that value into a view.
 * The builder drops hidden items first, then reads availability, validation state, value and
 * structure, and switches on the item's type. Value and structure are tagged separately, so a
 * branch checks a tag before it dereferences the payload behind it. The row's kind is never
 * stored, since it follows from which view model the variant holds.
 */
#pragma once
// What a wizard page lists: one of seventeen cells, each with the view model
// it shows, and the one builder that turns a page item of any kind into its
// cell from the kind's store. An item whose value or choices are of another
// case than its input kind needs gets no cell. Included by the wizard's own
// files only (it pulls in every cell's view model).
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellViewModels.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardNumberCells.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardQuotation.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardValueCells.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardLiveAuction.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardTokenExclusions.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace ui {
class CollectionView;
class CollectionViewCell;
} // namespace ui

namespace drovo {

class MarketsCreateWizardCellDelegate;

class MarketsCreateWizardCellType {
public:
    // The enumerators' positions are the variant's indexes: text is 0, color is 1, auctionManagers
    // is 16. A new kind must go in at the same position here, in Model and in the tuple of cell
    // classes, and needs a name in marketsCreateCellClassName.
    enum class Kind {
        text, color, date, contextual, popup, boolean, newRound, sealedBidNewRound, sealedBidRoundsList, roundsList,
        intInput, purchases, playersAvailability, playersToExclude, maxExchangeNumber, participants, auctionManagers,
    };
    // In the order of `Kind`.
    using Model = std::variant<MarketsCreateWizardTextCellViewModel, MarketsCreateWizardColorCellViewModel,
                               MarketsCreateWizardDateCellViewModel, MarketsCreateWizardContextualCellViewModel,
                               MarketsCreateWizardPopupCellViewModel, MarketsCreateWizardBoolCellViewModel,
                               std::shared_ptr<MarketsCreateWizardNewRoundCellViewModel>,
                               std::shared_ptr<MarketsCreateWizardNewSealedBidRoundCellViewModel>,
                               MarketsCreateWizardSealedBidRoundsListCellViewModel,
                               MarketsCreateWizardRoundsListCellViewModel, MarketsCreateWizardIntInputCellViewModel,
                               std::shared_ptr<MarketsCreateWizardPurchasesCellViewModel>,
                               std::shared_ptr<MarketsCreateWizardPlayersAvailabilityCellViewModel>,
                               std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>,
                               MarketsCreateWizardMaxNumberCellViewModelPtr,
                               MarketsCreateWizardParticipantsCellViewModel,
                               MarketsCreateWizardAuctionManagerCellViewModel>;

    // T must convert to one alternative of Model; that choice alone decides the kind. For the
    // models held by shared pointer, pass the pointer, not the object.
    template <class T>
    explicit MarketsCreateWizardCellType(T model) : model(std::move(model)) {}

    // Derived from the variant, so kind and model can't disagree. A held
    // MarketsCreateWizardPlayersToExcludeCellViewModel pointer has index 13, which is
    // Kind::playersToExclude.
    Kind kind() const { return static_cast<Kind>(model.index()); }
    template <class T>
    const T* viewModel() const {
        // Null when another alternative is held. For a model kept by shared pointer, T is the
        // shared_ptr type, so the result points to that pointer and takes two dereferences.
        return std::get_if<T>(&model);
    }
    // The cell class that shows it, also its reuse identifier.
    std::string cellClassName() const;

    // Assigning a model of another type also changes what kind() and cellClassName() return.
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
    // Indexes of the pages whose errors are displayed; the current page counts only if its own
    // index is in the set.
    std::set<std::size_t> pagesShowingError;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardRouteRelay routeRelay;
    // One instant for the whole context, so the start and end date limits built from it are
    // measured against the same moment.
    fnd::Date now;
    // With currentPageIndex 2, the set {0, 2} gives true and {0, 1} gives false.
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
    // Comes first, so a hidden item costs no further store reads and yields no row.
    if (!store.isVisible(item)) return std::nullopt;
    const auto availability = store.itemAvailability(item);
    // Works from the page index and the set of pages, so the state belongs to the page being
    // shown. It reaches the cells through the container, and the releases cell also through its
    // error text.
    const auto state = marketsCreateDisplayedValidationState<Page, Item>(item, store, context.currentPageIndex,
                                                                         context.pagesShowingError);
    const auto description = store.description(item);
    MarketsCreateWizardCellContainerViewModel container{item.title(), item.hasExternalTitle(), description, availability,
                                                        state};
    // Value and structure carry independent tags, and one can match while the other doesn't. The
    // pointers from value() and payload() are dereferenced in the branches below, so the tag check
    // has to come before them.
    const auto value = store.dataItem(item);
    const auto structure = store.structure(item);
    // The cell view models aren't templates on Page, so the page's own item is converted once into
    // the form they take.
    const auto pageItem = marketsCreatePageItem(item);
    const auto& relay = context.actionRelay;
    const auto& routes = context.routeRelay;
    const bool showsErrors = context.pageShowsErrors();
    // False when the store has no league repository; the order of the test keeps the null pointer
    // from being dereferenced. Only the two new-round cells use the result.
    const bool isVelandra = store.leagueRepository && store.leagueRepository->leagueType() == LeagueType::velandra;

    switch (item.itemType()) {
    case Type::text: {
        // The structure is required, as placeholder, validator and limit come from it. A value of
        // another kind is tolerated and shown as no text.
        if (structure.kind() != StructureKind::text) return std::nullopt;
        const auto& text = *structure.template payload<MarketsCreateWizardTextStructure>();
        // There are two ways to have no text: a null pointer when the value is of another kind,
        // and an empty optional inside a text value. Both reach the cell as nullopt.
        const auto* current = value.kind() == DataKind::text ? value.template value<std::optional<std::string>>() : nullptr;
        return Cell(MarketsCreateWizardTextCellViewModel{container, current ? *current : std::nullopt, text.placeholder,
                                                         relay, pageItem, text.validator, showsErrors,
                                                         text.charactersLimit});
    }
    case Type::color: {
        // No structure is needed, and a value of another kind becomes an empty string, so a
        // visible color item always gets its row.
        const auto* current = value.kind() == DataKind::color ? value.template value<std::string>() : nullptr;
        return Cell(MarketsCreateWizardColorCellViewModel::make(current ? *current : std::string(), item.title(), relay,
                                                                pageItem));
    }
    case Type::startingDate: {
        std::optional<fnd::Date> minimum;
        // A disabled start date gets no minimum, as it may already lie in the past; otherwise the
        // minimum is now.
        if (availability != MarketsCreateWizardCellAvailability::disabled) minimum = context.now;
        return Cell(MarketsCreateWizardDateCellViewModel::make(value, minimum, container, relay, pageItem));
    }
    case Type::endingDate: {
        // The end may not precede the later of now and start plus 60, in the date's own unit. With
        // now at 1000, a start of 1000 gives a minimum of 1060, while a start of 500 gives 560 and
        // so 1000 is used. Unlike the start date, the limit also applies when the cell is
        // disabled.
        const auto afterStart = store.startingDate + 60;
        return Cell(MarketsCreateWizardDateCellViewModel::make(value, context.now < afterStart ? afterStart : context.now,
                                                               container, relay, pageItem));
    }
    case Type::contextual: {
        if (structure.kind() != StructureKind::contextual) return std::nullopt;
        MarketsCreateWizardContextualCellViewModel model;
        model.title = item.title();
        model.items = *structure.template payload<std::vector<MarketsCreateWizardContextualItem>>();
        // A value of another kind leaves the selection at its default, and the row still appears
        // with its items.
        if (value.kind() == DataKind::contextual)
            model.selectedItem = *value.template value<std::optional<MarketsCreateWizardContextualItem>>();
        model.actionRelay = relay;
        model.pageItem = pageItem;
        model.isEnabled = availability != MarketsCreateWizardCellAvailability::disabled;
        return Cell(std::move(model));
    }
    // Both types become the same popup cell; they can differ in the formatter, which a slider
    // structure supplies.
    case Type::selection:
    case Type::slider: {
        std::function<std::string(std::int64_t)> formatter;
        if (structure.kind() == StructureKind::slider) {
            // The payload is itself a pointer and may be null. The formatter then stays empty, as
            // it does for any structure that isn't a slider, and calling an empty std::function
            // throws.
            if (const auto& slider = *structure.template payload<MarketsCreateWizardSliderStructurePtr>())
                formatter = slider->valueFormatter();
        }
        return Cell(MarketsCreateWizardPopupCellViewModel::make(value, container, pageItem, formatter));
    }
    case Type::boolSelection: {
        // Only the structure's tag is checked, since the value is passed on whole with its tag.
        if (structure.kind() != StructureKind::boolSelection) return std::nullopt;
        return Cell(MarketsCreateWizardBoolCellViewModel::make(
            value, container, *structure.template payload<std::vector<MarketsCreateWizardBoolSelectionStructurePtr>>(),
            relay, pageItem));
    }
    case Type::newRound:
    case Type::roundsList: {
        // Both payloads are dereferenced just below, so both tags must match, whichever of the two
        // item types is being built.
        if (value.kind() != DataKind::rounds || structure.kind() != StructureKind::rounds) return std::nullopt;
        const auto& rounds = *value.template value<std::vector<MarketsCreateSmartAuctionRound>>();
        const auto& shape = *structure.template payload<MarketsCreateSmartAuctionRoundStructure>();
        // The same rounds feed two rows: the new-round cell gets the full structure and the
        // routes, the list only the saved rounds.
        if (item.itemType() == Type::newRound)
            return Cell(std::make_shared<MarketsCreateWizardNewRoundCellViewModel>(rounds, shape, relay, routes, isVelandra));
        return Cell(MarketsCreateWizardRoundsListCellViewModel(rounds, shape.savedRounds, relay));
    }
    case Type::sealedBidNewRound:
    case Type::sealedBidRoundList: {
        // Same split as for the smart auction rounds, but with tags of its own, so rounds of one
        // auction kind never fill the other's cells.
        if (value.kind() != DataKind::sealedBidRounds || structure.kind() != StructureKind::sealedBidRounds)
            return std::nullopt;
        const auto& rounds = *value.template value<std::vector<MarketsCreateSealedBidRound>>();
        const auto& shape = *structure.template payload<MarketsCreateSealedBidRoundStructure>();
        if (item.itemType() == Type::sealedBidNewRound)
            return Cell(std::make_shared<MarketsCreateWizardNewSealedBidRoundCellViewModel>(rounds, shape, relay, routes,
                                                                                           isVelandra));
        return Cell(MarketsCreateWizardSealedBidRoundsListCellViewModel(rounds, shape.savedRounds, relay));
    }
    case Type::intInput: {
        if (structure.kind() != StructureKind::intInput) return std::nullopt;
        return Cell(MarketsCreateWizardIntInputCellViewModel::make(
            value, container, *structure.template payload<MarketsCreateWizardIntStructure>(), relay, pageItem));
    }
    case Type::purchases: {
        // No structure is read, so only the value's tag matters. As with the other shared models,
        // every call makes a new object, and state kept only in an earlier one isn't carried over.
        if (value.kind() != DataKind::purchases) return std::nullopt;
        return Cell(std::make_shared<MarketsCreateWizardPurchasesCellViewModel>(
            *value.template value<MarketsCreateQuotationPurchasesType>(), relay, routes, availability, showsErrors));
    }
    case Type::playersAvailability: {
        // The structure's payload here is a bare integer, so its tag is the only thing that tells
        // it from another structure.
        if (value.kind() != DataKind::playersAvailability || structure.kind() != StructureKind::playersAvailability)
            return std::nullopt;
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
        // The value has a tag of its own, but the structure is the general integer one, the same
        // that intInput and numberOfReleases use.
        if (value.kind() != DataKind::maxExchangeNumber || structure.kind() != StructureKind::intInput)
            return std::nullopt;
        return Cell(MarketsCreateWizardMaxNumberCellViewModel::maxTradesNumber(
            *value.template value<MarketsCreateMaxTradesNumberType>(),
            *structure.template payload<MarketsCreateWizardIntStructure>(), relay, availability, description));
    }
    case Type::numberOfReleases: {
        if (value.kind() != DataKind::numberOfReleases || structure.kind() != StructureKind::intInput)
            return std::nullopt;
        std::optional<std::string> error;
        // The message is passed on only in an error state; otherwise the cell gets no error,
        // whatever the state's message holds.
        if (state.isError) error = state.message;
        // Gives the same cell kind as maxExchangeNumber, through another factory function, so code
        // that switches on the cell's kind can't tell the two apart.
        return Cell(MarketsCreateWizardMaxNumberCellViewModel::numberOfReleases(
            *value.template value<MarketsCreateHiddenReleasesLimitType>(),
            *structure.template payload<MarketsCreateWizardIntStructure>(), relay, error, availability, description));
    }
    case Type::participants: {
        if (value.kind() != DataKind::participants) return std::nullopt;
        return Cell(MarketsCreateWizardParticipantsCellViewModel::make(*value.template value<MarketsCreateParticipantsType>(),
                                                                       routes, relay, store.division, showsErrors));
    }
    case Type::auctionManager: {
        // The tag must match, but the optional string behind it may still be empty; an empty one
        // is passed to the cell and doesn't suppress the row.
        if (value.kind() != DataKind::auctionManager || structure.kind() != StructureKind::auctionManager)
            return std::nullopt;
        return Cell(MarketsCreateWizardAuctionManagerCellViewModel(
            relay, routes, *value.template value<MarketsCreateAuctionManagerType>(),
            *structure.template payload<std::optional<std::string>>(), store.division, showsErrors));
    }
    }
    // Every case above returns, so this is reached only by an item type without a case, which gets
    // no cell.
    return std::nullopt;
}

} // namespace drovo
