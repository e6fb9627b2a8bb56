/*
 * Holds a wizard's position and turns it into cells: a page's items are read against the store,
 * and an item that yields no cell is skipped. The page index and the set of flagged pages change
 * together in the two page moves, and both moves return the cells of the page they end on. Edits
 * do not rebuild anything here: after an action reaches the store, the owner has to ask for the
 * current cells again. Popup models carry the same action relay as the cells, so a choice made in
 * a popup travels the same way as one made in a cell.
 */
#pragma once
// The state of one wizard: the kind's pages, its store, the page on screen
// and the pages whose errors show; the relays on which cells send their
// actions and routes; and what the wizard asks of a page (its cells, the
// forward button, whether the start date is to be checked, the popups of
// a tapped cell). Main thread only.
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopups.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardSelectionPopupViewModel.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardSliderPopupViewModel.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardCellType.hpp"
#include "Platform/Rx/DisposeBag.hpp"

namespace drovo {

template <class Store>
class MarketsCreateWizardGenericDataSource {
public:
    using DataStore = Store;
    using Page = typename Store::Page;
    using Item = typename Store::Item;
    using PageItem = typename Store::PageItem;
    using NewRequest = typename Store::NewRequest;
    using ModifyRequest = typename Store::ModifyRequest;

    MarketsCreateWizardGenericDataSource(std::shared_ptr<Store> store, std::vector<Page> kindPages)
        : pages(std::move(kindPages)), dataStore(std::move(store)) {}

    // The order matters: the index and the flagged set both refer to pages by their position in
    // this vector.
    std::vector<Page> pages;
    std::shared_ptr<Store> dataStore;
    // Moves one page at a time and stays below the page count; with no pages it remains 0, which
    // is why the readers below check it against the size.
    std::size_t currentPageIndex = 0;
    // Positions, not pages. Forward adds the current position and back removes it, so a page
    // passed without errors stays flagged while the wizard is ahead of it.
    std::set<std::size_t> pagesShowingError;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateWizardRouteRelay routeRelay;
    rx::DisposeBag disposeBag;

    // This kind's page item, or none for one of another kind.
    static std::optional<PageItem> pageItem(const MarketsCreateWizardPageItemPtr& item) {
        // The cast gives null both for a null pointer and for another kind's item, so the two
        // cases end alike. The result is a copy and does not depend on the caller's pointer.
        if (auto own = std::dynamic_pointer_cast<const PageItem>(item)) return *own;
        return std::nullopt;
    }

    // Adding to the index rather than subtracting from the size keeps an empty list from wrapping
    // around. With three pages this is true at index 2; with none it is true at 0.
    bool isLastPage() const { return currentPageIndex + 1 >= pages.size(); }

    std::optional<MarketsCreateWizardCellType> cellType(const PageItem& item) const {
        // The context is made anew on each call, so the cell sees the index, the flags and the
        // time of that moment.
        return marketsCreateCellType<Page, Item>(item, *dataStore,
                                                 {currentPageIndex, pagesShowingError, actionRelay, routeRelay, fnd::Date::now()});
    }

    std::vector<MarketsCreateWizardCellType> currentPageCells() const {
        std::vector<MarketsCreateWizardCellType> cells;
        if (currentPageIndex >= pages.size()) return cells;
        // Skipped items leave no gap, so a cell's position in the result can differ from its
        // item's position on the page.
        for (const auto& item : pages[currentPageIndex].items())
            if (auto cell = cellType(item)) cells.push_back(std::move(*cell));
        return cells;
    }

    // The page being left shows its errors from now on; it is left only without any.
    std::vector<MarketsCreateWizardCellType> nextPageCells() {
        // Flagged before the cells are built, so a page that is not left comes back with its
        // errors visible. On page 0 with an error the set becomes {0} and the index stays 0.
        pagesShowingError.insert(currentPageIndex);
        if (!currentPageHasErrors() && currentPageIndex + 1 < pages.size()) ++currentPageIndex;
        return currentPageCells();
    }

    std::vector<MarketsCreateWizardCellType> previousPageCells() {
        if (currentPageIndex > 0) {
            // The flag dropped is that of the page being left, not of the one returned to: from
            // page 2 with {0, 1, 2} the wizard lands on page 1 with {0, 1}.
            pagesShowingError.erase(currentPageIndex);
            --currentPageIndex;
        }
        return currentPageCells();
    }

    bool currentPageHasErrors() const {
        return marketsCreateCurrentPageHasErrors<Page, Item>(pages, *dataStore, currentPageIndex);
    }

    MarketsCreateWizardCellState displayedValidationState(const PageItem& item) const {
        return marketsCreateDisplayedValidationState<Page, Item>(item, *dataStore, currentPageIndex, pagesShowingError);
    }

    void apply(const MarketWizardCreateDataAction& action, const std::optional<PageItem>& item) {
        dataStore->handle(action, item);
    }

    // Next before the last page, save on it; disabled on a rounds page without rounds.
    MarketsCreateWizardForwardButtonState currentForwardButtonState() const {
        const bool enabled = !currentPageLacksRounds();
        return isLastPage() ? MarketsCreateWizardForwardButtonState::save(enabled)
                            : MarketsCreateWizardForwardButtonState::next(enabled);
    }

    // A new market whose editable start date is on the page being left.
    bool needsStartDateCheck() const {
        // A modified market never asks for the check. On a new one the first start date item found
        // decides, and an availability other than enabled means no check.
        if (dataStore->state != MarketsCreateWizardState::new_ || currentPageIndex >= pages.size()) return false;
        for (const auto& item : pages[currentPageIndex].items())
            if (item.commonItem() == MarketsCreateWizardCommonPageItem::startingDate)
                return dataStore->itemAvailability(item) == MarketsCreateWizardCellAvailability::enabled;
        return false;
    }

    // The options of a selection item with its current choice; none for anything else.
    std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> selectionPopupViewModel(const PageItem& item) const {
        // Structure, item type and value are matched before the two payloads are dereferenced,
        // since the popup needs the choices and the current choice in their selection form.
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
        // The payload is itself a pointer, so a structure of the slider kind can still hold no
        // slider; the next line handles that case.
        const auto& slider = *structure.template payload<MarketsCreateWizardSliderStructurePtr>();
        if (!slider) return nullptr;
        return std::make_shared<MarketsCreateWizardSliderPopupViewModel>(
            *value.template value<MarketsCreateWizardSliderItem>(), *slider, actionRelay, marketsCreatePageItem(item),
            item.title());
    }

    // The limits' mode shortcuts: a fixed limit without its number yet, or none.
    void selectFixedTradesLimit() const { sendTradesLimit(MarketsCreateMaxTradesNumberType::fixed(std::nullopt)); }
    void selectFreeTradesLimit() const { sendTradesLimit(MarketsCreateMaxTradesNumberType::free()); }
    void selectFixedReleasesLimit() const { sendReleasesLimit(MarketsCreateHiddenReleasesLimitType::fixed(std::nullopt)); }
    void selectFreeReleasesLimit() const { sendReleasesLimit(MarketsCreateHiddenReleasesLimitType::free()); }

private:
    // The first rounds item whose value holds a list of either round type decides. A page without
    // such an item lacks nothing, so its forward button stays enabled.
    bool currentPageLacksRounds() const {
        if (currentPageIndex >= pages.size()) return false;
        for (const auto& item : pages[currentPageIndex].items()) {
            const auto type = item.itemType();
            if (type != MarketsCreateWizardPageItemType::roundsList &&
                type != MarketsCreateWizardPageItemType::sealedBidRoundList)
                continue;
            const auto value = dataStore->dataItem(item);
            if (const auto* rounds = value.template value<std::vector<MarketsCreateSmartAuctionRound>>())
                return rounds->empty();
            if (const auto* rounds = value.template value<std::vector<MarketsCreateSealedBidRound>>())
                return rounds->empty();
        }
        return false;
    }
    // Sent through the relay, not written to the store, so that the shortcut reaches the same
    // subscriber as a cell's own action and the page is refreshed with it.
    void sendTradesLimit(MarketsCreateMaxTradesNumberType type) const {
        actionRelay.accept({MarketWizardCreateDataAction::setMaxNumber(type),
                            marketsCreatePageItem(MarketsCreateTradesPageItem(MarketsCreateTradesPageItem::Own::maxTradesNumber))});
    }
    void sendReleasesLimit(MarketsCreateHiddenReleasesLimitType type) const {
        actionRelay.accept(
            {MarketWizardCreateDataAction::setNumberOfReleases(type),
             marketsCreatePageItem(MarketsCreateHiddenReleasesPageItem(MarketsCreateHiddenReleasesPageItem::Own::numberOfReleases))});
    }
};

} // namespace drovo
