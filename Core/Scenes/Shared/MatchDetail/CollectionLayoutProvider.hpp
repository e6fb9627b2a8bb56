#pragma once
// The layout providers of match-detail collection screens: each answers its
// screen's compositional layout, whose sections it builds from the screen's
// current section kinds. A provider whose data source is gone answers the
// shared placeholder section.
#include <memory>

#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"

namespace drovo {

class CollectionLayoutProvider {
public:
    virtual ~CollectionLayoutProvider() = default;
    virtual std::shared_ptr<ui::CollectionViewLayout> layout() = 0;
    // One item of 1 by 1 point in a row: what a compositional provider answers
    // once its data source is gone.
    static ui::LayoutSection emptySection() {
        const ui::LayoutSize size{ui::LayoutDimension::absolute(1), ui::LayoutDimension::absolute(1)};
        ui::LayoutSection section;
        section.group = ui::LayoutGroup::horizontal(size, {ui::LayoutItem{size}});
        return section;
    }
};

} // namespace drovo
