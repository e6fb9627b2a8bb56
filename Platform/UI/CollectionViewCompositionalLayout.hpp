#pragma once
// A collection layout made of sections that a provider describes for each
// section index: the items' sizes (a fraction of the container, absolute
// points, or an estimate taken as the height), the group that repeats them,
// the section's content insets (negative ones move the section over the one
// before), its boundary headers or footers by element kind (taking room, or
// laid over the section), its background decorations and a handler that may
// restyle the visible items. A section the provider answers none for takes no
// place and shows nothing; the configuration's spacing separates the
// sections that do. Vertical scrolling only; items of an estimated width or
// height start at the estimate and take their cells' fitted size on that side
// once shown (the groups around them grow with them).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/DirectionalEdgeInsets.hpp"
#include "Platform/UI/Geometry.hpp"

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

// Fixed room outside an item or group, on each edge: it moves the element and
// the ones after it, never resizes it.
struct LayoutEdgeSpacing {
    double leading = 0, top = 0, trailing = 0, bottom = 0;
    bool operator==(const LayoutEdgeSpacing&) const = default;
};

struct LayoutItem {
    LayoutSize size;
    LayoutEdgeSpacing edgeSpacing{};
    bool operator==(const LayoutItem&) const = default;
};

// A view of an element kind attached to a group, placed at its anchor's
// edges (top or bottom, leading) and moved by an offset: absolute points, or
// fractions of its own size (-1 vertically puts it just above the group).
struct LayoutSupplementaryItem {
    enum class Edge { top, bottom };
    enum class OffsetKind { absolute, fractional };
    LayoutSize size;
    std::string elementKind;
    Edge edge = Edge::top;
    OffsetKind offsetKind = OffsetKind::absolute;
    Point offset;
    bool operator==(const LayoutSupplementaryItem&) const = default;
};

// Its items one under the other (vertical) or side by side (horizontal), a
// fixed number of them when `count` is set; a group may hold groups
// (`subgroups`, laid out in turn, each over the cells that follow) in place of
// items. Supplementary items repeat with each group; `interItemSpacing`
// separates its items or subgroups: exactly, or at least when flexible, the
// room left along a group of definite extent (absolute, or a fraction of the
// container's height) then shared evenly between them. Content insets keep
// the members inside the group's frame; fractions resolve against that inner
// size.
struct LayoutGroup {
    enum class Axis { vertical, horizontal };
    LayoutSize size;
    std::vector<LayoutItem> subitems;
    Axis axis = Axis::vertical;
    std::optional<int> count;
    std::vector<LayoutGroup> subgroups;
    std::vector<LayoutSupplementaryItem> supplementaryItems;
    double interItemSpacing = 0;
    bool flexibleSpacing = false;
    DirectionalEdgeInsets contentInsets{};
    LayoutEdgeSpacing edgeSpacing{};
    static LayoutGroup vertical(LayoutSize size, std::vector<LayoutItem> items) {
        return {size, std::move(items), Axis::vertical, std::nullopt, {}, {}, 0};
    }
    static LayoutGroup horizontal(LayoutSize size, std::vector<LayoutItem> items) {
        return {size, std::move(items), Axis::horizontal, std::nullopt, {}, {}, 0};
    }
    // `count` copies of one item.
    static LayoutGroup vertical(LayoutSize size, LayoutItem item, int count) {
        return {size, {std::move(item)}, Axis::vertical, count, {}, {}, 0};
    }
    static LayoutGroup verticalGroups(LayoutSize size, std::vector<LayoutGroup> groups) {
        return {size, {}, Axis::vertical, std::nullopt, std::move(groups), {}, 0};
    }
    static LayoutGroup horizontalGroups(LayoutSize size, std::vector<LayoutGroup> groups) {
        return {size, {}, Axis::horizontal, std::nullopt, std::move(groups), {}, 0};
    }
    bool operator==(const LayoutGroup&) const = default;
};

// A header or footer of the section: on top or at the bottom, taking room
// (`extendsBoundary`) or laid over the section at its edge; or pinned to all
// edges, over the section's first group from its top leading corner, never
// taking room. `offset` moves it; `zIndex` stacks it.
struct LayoutBoundarySupplementaryItem {
    enum class Alignment { top, bottom, all };
    LayoutSize size;
    std::string elementKind;
    Alignment alignment = Alignment::top;
    Point offset{};
    bool extendsBoundary = true;
    int zIndex = 0;
    bool operator==(const LayoutBoundarySupplementaryItem&) const = default;
};

// A background view of the element kind behind the whole section (its
// boundary items included), made from the class the layout registered.
struct LayoutDecorationItem {
    std::string elementKind;
    int zIndex = 0;
    bool operator==(const LayoutDecorationItem&) const = default;
};

struct LayoutEnvironment {
    Size containerSize;
};

// Called with the section's visible items, in item order, each time the
// collection asks which elements a rect shows; it may change what they
// carry (z-index, alpha, hidden). Sections compare equal by its presence.
struct LayoutVisibleItemsHandler {
    using Body = std::function<void(std::vector<CollectionViewLayoutAttributes*>& items, Point contentOffset,
                                    const LayoutEnvironment& environment)>;
    Body body;
    explicit operator bool() const { return static_cast<bool>(body); }
    bool operator==(const LayoutVisibleItemsHandler& other) const {
        return static_cast<bool>(body) == static_cast<bool>(other.body);
    }
};

struct LayoutSection {
    // How the section scrolls across the layout's axis: not at all (groups
    // wrap onto new rows), or continuously along one row of groups.
    enum class OrthogonalScrolling { none, continuous };
    LayoutGroup group;
    OrthogonalScrolling orthogonalScrollingBehavior = OrthogonalScrolling::none;
    DirectionalEdgeInsets contentInsets;
    double interGroupSpacing = 0;
    std::vector<LayoutBoundarySupplementaryItem> boundarySupplementaryItems;
    std::vector<LayoutDecorationItem> decorationItems;
    LayoutVisibleItemsHandler visibleItemsInvalidationHandler;
    bool operator==(const LayoutSection&) const = default;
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
    std::optional<std::pair<float, float>> selfSizingPriorities(IndexPath p) const override;
    bool isSelfSizingSupplementary(const std::string& kind, IndexPath p) const override;

private:
    // Lays out one group at (x, y) from cell `item` on; answers its height and moves `item` past its cells.
    double placeGroup(const LayoutGroup& group, int section, int& item, int items, double x, double y, Size container);
    SectionProvider provider_;
    CompositionalLayoutConfiguration configuration_;
    std::vector<CollectionViewLayoutAttributes> all_;
    std::vector<std::pair<int, LayoutVisibleItemsHandler>> handlers_;
    // Items of an estimated width or height: their fitting priorities.
    std::map<IndexPath, std::pair<float, float>> selfSizing_;
    std::set<std::pair<std::string, IndexPath>> selfSizingSupplementary_;
    Size containerSize_;
    Size contentSize_;
};

} // namespace ui
