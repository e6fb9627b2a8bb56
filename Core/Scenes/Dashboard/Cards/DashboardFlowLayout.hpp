#pragma once
// The dashboard's masonry layout: one column on phones, two on tablets; each
// card a column wide and as tall as the delegate says, every section on a
// fresh row below the tallest column with its header across the content.
// Everything computed is cached and queries answer from the caches; the
// first header stretches while the list is pulled down; cells whose content
// changes height ask for a new layout through `layoutInvalidator`.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/TraitCollection.hpp"

namespace drovo {

// The idiom of the key window's device (a phone without one).
CORE_EXPORT ui::UserInterfaceIdiom dashboardDeviceIdiom();

class CORE_EXPORT DashboardFlowLayout : public ui::CollectionViewLayout {
public:
    explicit DashboardFlowLayout(ui::UserInterfaceIdiom idiom = dashboardDeviceIdiom());
    ~DashboardFlowLayout() override;

    // The vertical gap between cards, and between a header and its first row.
    double minimumLineSpacing = 10;

    void prepare() override;
    ui::Size collectionViewContentSize() const override;
    std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElements(ui::Rect rect) const override;
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForItem(ui::IndexPath p) const override;
    std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(const std::string& kind,
                                                                                           ui::IndexPath p) const override;
    void invalidateLayout() override;
    bool shouldInvalidateLayoutForBoundsChange(ui::Rect newBounds) override;

    // Cells emit here when their content's height changed: bursts collapse
    // into one animated re-layout per 200 ms (the first at once, the latest
    // when the window closes).
    rx::PublishRelay<rx::Void>& layoutInvalidator();

    int columns() const { return columns_; }
    double columnWidth() const { return columnWidth_; }
    double contentWidth() const { return contentWidth_; }
    ui::EdgeInsets contentInsets() const { return contentInsets_; }

private:
    struct Streams;
    void calculateLayout();
    double itemHeight(ui::IndexPath p);
    bool appendHeader(int section, double x, double y);
    void updateAnimatableElements();
    void bindLayoutInvalidator();

    std::map<ui::IndexPath, std::size_t> cellCachedIndex_;
    std::map<ui::IndexPath, ui::Size> cellCachedSizes_;
    double columnWidth_ = 0;
    int columns_ = 1;
    ui::EdgeInsets contentInsets_{0, 16, 0, 16};
    double contentWidth_ = 0;
    double firstHeaderReferenceSize_ = 0;
    std::vector<ui::CollectionViewLayoutAttributes> generalCache_;
    std::map<int, std::size_t> headersCache_;
    bool isPreparingLayout_ = false;
    std::optional<double> maxHeight_;
    bool shouldOnlyInvalidateAnimatableElements_ = false;
    std::unique_ptr<Streams> streams_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace drovo
