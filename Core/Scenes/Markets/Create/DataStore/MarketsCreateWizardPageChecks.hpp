#pragma once
// Whether the wizard may leave its current page, and what error text a cell
// shows: `always` at once, `afterNext` only on a page the administrator has
// tried to leave forward (its index is in `pagesShowingError`), `never` and
// `disableNext` never. Both only read.
#include <cstddef>
#include <set>
#include <vector>

#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"

namespace drovo {

// True when an item of the current page holds the wizard there; the first such item ends the walk.
template <class Page, class Item>
bool marketsCreateCurrentPageHasErrors(const std::vector<Page>& pages,
                                       const MarketsCreateWizardDataStore<Page, Item>& store,
                                       std::size_t currentPageIndex) {
    if (currentPageIndex >= pages.size()) return false;
    for (const auto& item : pages[currentPageIndex].items())
        if (store.holdsPage(item)) return true;
    return false;
}

template <class Page, class Item>
MarketsCreateWizardCellState marketsCreateDisplayedValidationState(
    const typename Page::PageItem& item, const MarketsCreateWizardDataStore<Page, Item>& store,
    std::size_t currentPageIndex, const std::set<std::size_t>& pagesShowingError) {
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

} // namespace drovo
