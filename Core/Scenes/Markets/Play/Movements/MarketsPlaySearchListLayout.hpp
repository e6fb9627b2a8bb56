#pragma once
// The movements lists' layout (the search bar in its container on top under
// the bars, the list below down to the tab bar, the empty state over the
// list; each view named
// "<name>.<outlet>") and the search bar's sizing to its container; for the
// lists' .cpp files only. The owner keeps the views weakly.
#include <memory>
#include <string>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

template <class Owner>
std::shared_ptr<ui::View> marketsPlaySearchListRoot(Owner& owner, const std::string& name) {
    auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
    root->setBackgroundColor(assetColor("background"));
    auto container = std::make_shared<ui::View>();
    container->accessibilityIdentifier = name + ".searchBarContainer";
    auto bar = std::make_shared<ui::SearchBar>(ui::Rect{});
    bar->accessibilityIdentifier = name + ".searchBar";
    // Named of its own, so the console can type a search into it.
    bar->searchTextField()->accessibilityIdentifier = name + ".searchTextField";
    container->addSubview(bar);
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    table->setBackgroundColor(ui::Color::clear());
    auto empty = std::make_shared<MarketsPlayEmptyView>();
    empty->accessibilityIdentifier = name + ".emptyView";
    root->addSubview(container);
    root->addSubview(table);
    root->addSubview(empty);
    markets_layout::picker(*root, {container, bar, table, empty, nullptr, nullptr});
    owner.searchBarContainer = container;
    owner.searchBar = bar;
    owner.tableView = table;
    owner.emptyView = empty;
    return root;
}

// The bar as wide as it wants within its container (the container's width
// when it has no say); a bar its container's constraints place is left to them.
inline void marketsPlayFitSearchBar(const std::weak_ptr<ui::SearchBar>& searchBar, const std::weak_ptr<ui::View>& searchBarContainer) {
    auto container = searchBarContainer.lock();
    if (auto bar = searchBar.lock(); bar && container && bar->translatesAutoresizingMaskIntoConstraints) {
        const double width = bar->sizeThatFits(container->bounds().size).width;
        bar->setFrame({0, 0, width > 0 ? width : container->bounds().width(), 44});
        bar->setNeedsLayout();
        bar->layoutIfNeeded();
    }
}

} // namespace drovo
