#pragma once
// The layout providers of match-detail collection screens: a vertical list
// of sections, each asked of a section provider by index (item height and
// width fraction, an optional top header of a kind and height, insets). The
// estimated heights are the heights: rows do not size themselves. A provider
// whose data source is gone answers the shared placeholder section.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"

namespace drovo {

struct CollectionLayoutSection {
    double itemHeight = 1;
    // The width of an item as a share of the collection's width.
    double itemWidthFraction = 1;
    std::optional<std::string> headerKind;
    double headerHeight = 0;
    ui::EdgeInsets contentInsets{};
    // One item of 1 by 1 point in a row.
    static CollectionLayoutSection placeholder() { return {1, 0, std::nullopt, 0, {}}; }
};

class CORE_EXPORT CollectionListLayout : public ui::CollectionViewLayout {
public:
    // None: the section is left out of the layout.
    using SectionProvider = std::function<std::optional<CollectionLayoutSection>(int section)>;
    explicit CollectionListLayout(SectionProvider provider) : provider_(std::move(provider)) {}

    void prepare() override;
    ui::Size collectionViewContentSize() const override { return contentSize_; }
    std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElements(ui::Rect rect) const override;
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForItem(ui::IndexPath p) const override;
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(const std::string& kind,
                                                                                          ui::IndexPath p) const override;

private:
    SectionProvider provider_;
    std::vector<ui::CollectionViewLayoutAttributes> all_;
    ui::Size contentSize_;
};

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
