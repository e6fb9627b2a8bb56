#pragma once
// The announcements centre, pushed by the bell of the main bar and by the
// inbox's push notifications: the current league's messages, unread ones
// marked; a tap marks the message read on the server and hands it to the view
// model, which opens the market item it names. A pull reloads without the
// overlay; the menu opens the category settings and marks all as read.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class RefreshControl;
class TableView;
class TableViewDataSource;
class View;
} // namespace ui

namespace drovo {

struct Announcement;
class AnnouncementsCenterViewModel;

class CORE_EXPORT AnnouncementsCenterController : public BaseXIBController, public AdsBannerViewDelegate {
public:
    static constexpr const char* typeName = "AnnouncementsCenterController";
    explicit AnnouncementsCenterController(std::shared_ptr<AnnouncementsCenterViewModel> viewModel);
    ~AnnouncementsCenterController() override;

    // The screen with its view model and a fresh bundle of openers, the view
    // model's reference set to the screen.
    static std::shared_ptr<AnnouncementsCenterController> make();

    std::optional<std::string> screenName() const override { return "commcenter_list"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;

    void loadData(bool silently);
    void loadDataSilently() { loadData(true); }
    void openMenu();
    void didSelectAnnouncement(std::size_t row);
    void adsBannerViewWithHeightDidChangeTo(double height) override;

    // Every change goes through here: the table reloads and fades in or out
    // against the no-data view.
    void setAnnouncements(std::vector<Announcement> announcements);
    const std::vector<Announcement>& announcements() const { return announcements_; }
    const std::shared_ptr<AnnouncementsCenterViewModel>& viewModel() const { return viewModel_; }

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::View> noDataView;
    std::shared_ptr<ui::RefreshControl> refreshControl;

private:
    void refreshList();
    void markAllAsRead();

    std::shared_ptr<AnnouncementsCenterViewModel> viewModel_;
    std::vector<Announcement> announcements_;
    std::shared_ptr<ui::TableViewDataSource> rows_;
};

} // namespace drovo
