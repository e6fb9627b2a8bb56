#pragma once
// Stream-to-list bindings: each emission of a stream of models becomes the
// one section of a table or collection, every row a cell dequeued under one
// identifier and configured with its model. The data source the binding
// makes answers the model-selected streams; it lives as long as the
// subscription, and the list is held weakly.
#include <functional>
#include <memory>
#include <string>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace ui::reactive {

namespace detail {
template <class Cell, class Base>
std::shared_ptr<Cell> castCell(const std::shared_ptr<Base>& cell, const std::string& identifier) {
    auto typed = std::dynamic_pointer_cast<Cell>(cell);
    if (cell && !typed)
        fnd::LogSink::write("UI", "cell \"" + identifier + "\" is not of the bound cell class; left unconfigured");
    return typed;
}
} // namespace detail

template <class Cell = TableViewCell, class T>
rx::Disposable items(const rx::Observable<std::vector<T>>& source, const std::shared_ptr<TableView>& tableView,
                     std::string cellIdentifier, std::function<void(int row, const T& model, Cell& cell)> configure) {
    using Section = SectionModel<int, T>;
    using DataSource = TableViewSectionedReloadDataSource<Section>;
    auto ds = std::make_shared<DataSource>([identifier = std::move(cellIdentifier), configure = std::move(configure)](
                                               DataSource&, TableView& tv, IndexPath p, const T& model) {
        auto cell = tv.dequeueReusableCell(identifier, p);
        if (auto typed = detail::castCell<Cell>(cell, identifier); typed && configure) configure(p.item, model, *typed);
        return cell;
    });
    auto sections = source.map([](const std::vector<T>& models) { return std::vector<Section>{Section{0, models}}; });
    return ui::bindSections(sections, tableView, ds);
}

template <class Cell = CollectionViewCell, class T>
rx::Disposable items(const rx::Observable<std::vector<T>>& source, const std::shared_ptr<CollectionView>& collectionView,
                     std::string cellIdentifier, std::function<void(int item, const T& model, Cell& cell)> configure) {
    using Section = SectionModel<int, T>;
    using DataSource = CollectionViewSectionedReloadDataSource<Section>;
    auto ds = std::make_shared<DataSource>([identifier = std::move(cellIdentifier), configure = std::move(configure)](
                                               DataSource&, CollectionView& cv, IndexPath p, const T& model) {
        auto cell = cv.dequeueReusableCell(identifier, p);
        if (auto typed = detail::castCell<Cell>(cell, identifier); typed && configure) configure(p.item, model, *typed);
        return cell;
    });
    auto sections = source.map([](const std::vector<T>& models) { return std::vector<Section>{Section{0, models}}; });
    return ui::bindSections(sections, collectionView, ds);
}

} // namespace ui::reactive
