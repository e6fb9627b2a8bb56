#pragma once
// Registration of a collection's cells and supplementary views from the
// layout files named after their classes. Each returns the collection.
#include <string>

#include "Core/View/Components/Lists/ReuseIdentifier.hpp"
#include "Platform/UI/CollectionView.hpp"

namespace drovo {

template <class Cell>
ui::CollectionView& registerNib(ui::CollectionView& collection) {
    collection.registerNib(reuseIdentifier<Cell>(), reuseIdentifier<Cell>());
    return collection;
}
template <class Cell>
ui::CollectionView& registerCellNib(ui::CollectionView& collection) {
    return registerNib<Cell>(collection);
}
// Under the class name, "_" and the kind.
template <class View>
ui::CollectionView& registerSupplementaryNib(ui::CollectionView& collection, const std::string& kind) {
    collection.registerSupplementaryNib(kind, reuseIdentifier<View>(), reuseIdentifier<View>() + "_" + kind);
    return collection;
}
template <class View>
ui::CollectionView& registerSupplementaryNib(ui::CollectionView& collection, const std::string& kind,
                                             const std::string& identifier) {
    collection.registerSupplementaryNib(kind, reuseIdentifier<View>(), identifier);
    return collection;
}

} // namespace drovo
