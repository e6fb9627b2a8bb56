#pragma once
// The videos tab of the main tab bar: a bar of category chips above the list
// of the selected category's videos, with the category's banner heading it.
// The model is made with the screen, so the feed of category 1 is asked for
// when the tab bar is made; every appearance, pull and invalidation asks again.
#include <map>
#include <memory>

#include "Core/ViewControllers/MainBaseController.hpp"

namespace ui {
class CollectionView;
class Label;
class LayoutConstraint;
class RefreshControl;
class TableView;
class TableViewDataSource;
class TableViewDelegate;
class CollectionViewDataSource;
class CollectionViewDelegate;
} // namespace ui

namespace drovo {

class VideosViewModel;

class CORE_EXPORT VideosController : public MainBaseController {
public:
    static constexpr const char* typeName = "VideosController";
    static constexpr const char* hideVideoNotificationPopupKey = "hide_video_notification_popup";
    VideosController();
    ~VideosController() override;

    std::optional<std::string> screenName() const override { return "dashboard_video"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void invalidateData() override;

    // The chip's measured width, else 80; 36 high.
    double chipWidth(int position) const;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<ui::View> collectionViewContainer;
    // The constants the screen sets (points): the bar follows a pull; hidden gives 0, shown 60.
    std::weak_ptr<ui::LayoutConstraint> collectionViewTopConstraint;
    std::weak_ptr<ui::LayoutConstraint> collectionContainerHeightConstraint;
    std::weak_ptr<ui::LayoutConstraint> tableViewTopContraint;
    // "Not loaded" over the list while the feed request fails.
    std::weak_ptr<ui::Label> loadFailedLabel;
    std::map<int, double> cellWidth;
    std::shared_ptr<ui::RefreshControl> refreshControl;
    std::shared_ptr<VideosViewModel> viewModel;

    void bindOutputs() override;
    void bindInputs() override;

private:
    void applyBarHidden(bool hidden);
    std::shared_ptr<ui::TableViewDataSource> rows_;
    std::shared_ptr<ui::CollectionViewDataSource> chips_;
};

} // namespace drovo
