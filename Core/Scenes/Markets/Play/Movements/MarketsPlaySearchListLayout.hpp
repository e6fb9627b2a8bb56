#pragma once
// The movements lists' layout (the search bar in its container on top, the
// list below, the empty state over the list; each view named
// "<name>.<outlet>") and the search bar's sizing to its container; for the
// lists' .cpp files only. The owner keeps the views weakly.
#include <memory>
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

template <class Owner>
std::shared_ptr<ui::View> marketsPlaySearchListRoot(Owner& owner, const std::string& name) {
    auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 390, 760});
    auto container = std::make_shared<ui::View>(ui::Rect{16, 8, 358, 44});
    container->accessibilityIdentifier = name + ".searchBarContainer";
    auto bar = std::make_shared<ui::SearchBar>(ui::Rect{0, 0, 358, 44});
    bar->accessibilityIdentifier = name + ".searchBar";
    container->addSubview(bar);
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 60, 390, 700}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    auto empty = std::make_shared<MarketsPlayEmptyView>(ui::Rect{0, 160, 390, 300});
    empty->accessibilityIdentifier = name + ".emptyView";
    root->addSubview(container);
    root->addSubview(table);
    root->addSubview(empty);
    owner.searchBarContainer = container;
    owner.searchBar = bar;
    owner.tableView = table;
    owner.emptyView = empty;
    return root;
}

// The bar as wide as it wants within its container (the container's width when it has no say).
inline void marketsPlayFitSearchBar(const std::weak_ptr<ui::SearchBar>& searchBar, const std::weak_ptr<ui::View>& searchBarContainer) {
    auto container = searchBarContainer.lock();
    if (auto bar = searchBar.lock(); bar && container) {
        const double width = bar->sizeThatFits(container->bounds().size).width;
        bar->setFrame({0, 0, width > 0 ? width : container->bounds().width(), 44});
        bar->setNeedsLayout();
        bar->layoutIfNeeded();
    }
}

} // namespace drovo
