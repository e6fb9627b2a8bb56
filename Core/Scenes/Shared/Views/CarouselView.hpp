#pragma once
// A paging view: a bar of page titles on top (the switch, 33 points), a
// one-point line, and below it a horizontally paging area showing one page
// at a time. Swiping the pages moves the switch; tapping a title scrolls both
// to it. Count, titles and pages come from a weak data source; the owner
// reloads `dataCollectionView` when its pages change.
#include <memory>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class CollectionView;
class ScrollView;
} // namespace ui

namespace drovo {

class CarouselViewDataSource;

class CORE_EXPORT CarouselView : public ui::View {
public:
    static constexpr double switchHeight = 33;
    static constexpr double borderHeight = 1;

    explicit CarouselView(ui::Rect frame = {});
    explicit CarouselView(ui::FromNib nib, ui::Rect frame = {});
    ~CarouselView() override;

    const std::shared_ptr<ui::CollectionView>& switchCollectionView() const { return switchCollectionView_; }
    const std::shared_ptr<ui::CollectionView>& dataCollectionView() const { return dataCollectionView_; }
    const std::shared_ptr<ui::View>& borderView() const { return borderView_; }
    // The page the user last scrolled to.
    int currentIndex() const { return currentIndex_; }

    std::shared_ptr<CarouselViewDataSource> dataSource() const { return dataSource_.lock(); }
    // Stored weakly; the title at `currentIndex` is selected at once, without animation.
    void setDataSource(const std::shared_ptr<CarouselViewDataSource>& dataSource);

    const ui::Color& switchBackgroundColor() const { return switchBackgroundColor_; }
    // Repaints the bar at once.
    void setSwitchBackgroundColor(ui::Color color);
    // Both take effect when titles are next configured.
    ui::Color switchTitleColor{72 / 255.0, 137 / 255.0, 200 / 255.0};
    ui::Color switchSelectedColor{0, 170 / 255.0, 229 / 255.0};
    const ui::Color& borderColor() const { return borderColor_; }
    // Repaints the line at once.
    void setBorderColor(ui::Color color);

    // Takes the page index from the page area's offset after a drag.
    virtual void updateCurrentIndex(ui::ScrollView& scrollView);
    void layoutSubviews() override;

    // The title cell's layout.
    static void registerLayout();

protected:
    virtual void setUpSwitchCollection();
    virtual void setUpBorder();
    virtual void setUpDataCollection();

private:
    class Link;
    friend class Link;
    void setUp();
    void placeParts();

    std::shared_ptr<ui::CollectionView> switchCollectionView_;
    std::shared_ptr<ui::CollectionView> dataCollectionView_;
    std::shared_ptr<ui::View> borderView_;
    std::shared_ptr<Link> link_;
    int currentIndex_ = 0;
    std::weak_ptr<CarouselViewDataSource> dataSource_;
    ui::Color switchBackgroundColor_{29 / 255.0, 66 / 255.0, 124 / 255.0};
    ui::Color borderColor_{29 / 255.0, 66 / 255.0, 124 / 255.0};
};

} // namespace drovo
