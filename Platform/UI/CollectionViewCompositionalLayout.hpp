#pragma once
// A collection layout made of sections that a provider describes for each
// section index: the items' sizes (a fraction of the container, absolute
// points, or an estimate taken as the height), the group that repeats them,
// the section's content insets (negative ones move the section over the one
// before) and its boundary headers or footers by element kind. A section the
// provider answers none for takes no place and shows nothing; the
// configuration's spacing separates the sections that do. Vertical
// scrolling only; estimated heights are not measured again.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/DirectionalEdgeInsets.hpp"

namespace ui {

struct LayoutDimension {
    enum class Kind { fractionalWidth, fractionalHeight, absolute, estimated };
    Kind kind = Kind::fractionalWidth;
    double value = 1;
    static LayoutDimension fractionalWidth(double v) { return {Kind::fractionalWidth, v}; }
    static LayoutDimension fractionalHeight(double v) { return {Kind::fractionalHeight, v}; }
    static LayoutDimension absolute(double v) { return {Kind::absolute, v}; }
    static LayoutDimension estimated(double v) { return {Kind::estimated, v}; }
    // Points in a container of that size.
    double resolve(Size container) const;
    bool operator==(const LayoutDimension&) const = default;
};

struct LayoutSize {
    LayoutDimension width;
    LayoutDimension height;
    bool operator==(const LayoutSize&) const = default;
};

struct LayoutItem {
    LayoutSize size;
    bool operator==(const LayoutItem&) const = default;
};

// Its items one under the other (vertical) or side by side (horizontal).
struct LayoutGroup {
    enum class Axis { vertical, horizontal };
    LayoutSize size;
    std::vector<LayoutItem> subitems;
    Axis axis = Axis::vertical;
    static LayoutGroup vertical(LayoutSize size, std::vector<LayoutItem> items) { return {size, std::move(items), Axis::vertical}; }
    static LayoutGroup horizontal(LayoutSize size, std::vector<LayoutItem> items) {
        return {size, std::move(items), Axis::horizontal};
    }
    bool operator==(const LayoutGroup&) const = default;
};

struct LayoutBoundarySupplementaryItem {
    enum class Alignment { top, bottom };
    LayoutSize size;
    std::string elementKind;
    Alignment alignment = Alignment::top;
    bool operator==(const LayoutBoundarySupplementaryItem&) const = default;
};

struct LayoutSection {
    LayoutGroup group;
    DirectionalEdgeInsets contentInsets;
    double interGroupSpacing = 0;
    std::vector<LayoutBoundarySupplementaryItem> boundarySupplementaryItems;
    bool operator==(const LayoutSection&) const = default;
};

struct LayoutEnvironment {
    Size containerSize;
};

// What applies to the whole layout: the space between two sections that take place.
struct CompositionalLayoutConfiguration {
    double interSectionSpacing = 0;
};

class UI_EXPORT CollectionViewCompositionalLayout : public CollectionViewLayout {
public:
    using SectionProvider = std::function<std::optional<LayoutSection>(int section, const LayoutEnvironment&)>;
    explicit CollectionViewCompositionalLayout(SectionProvider provider) : provider_(std::move(provider)) {}
    CollectionViewCompositionalLayout(SectionProvider provider, CompositionalLayoutConfiguration configuration)
        : provider_(std::move(provider)), configuration_(configuration) {}
    const CompositionalLayoutConfiguration& configuration() const { return configuration_; }

    void prepare() override;
    Size collectionViewContentSize() const override { return contentSize_; }
    std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(Rect rect) const override;

private:
    SectionProvider provider_;
    CompositionalLayoutConfiguration configuration_;
    std::vector<CollectionViewLayoutAttributes> all_;
    Size contentSize_;
};

} // namespace ui
