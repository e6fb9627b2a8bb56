#pragma once
// The current league's notice board: every page of communications in the
// server's order, each with a menu (view; delete for administrators), and the
// administrator's create button. The pages come one after the other on the
// paging helper; a reload (after a deletion or a creation) starts a new first
// page: pages of older loads still arriving are dropped, so no row shows twice.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Communications/CommunicationCell.hpp"
#include "Core/Scenes/Communications/CommunicationNewControllerDelegate.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class RefreshControl;
class Label;
class TableView;
class TableViewDataSource;
}

namespace drovo {

struct Communication;

class CORE_EXPORT CommunicationsListController : public BaseXIBController,
                                                 public CommunicationCellDelegate,
                                                 public CommunicationNewControllerDelegate,
                                                 public AdsBannerViewDelegate {
public:
    CommunicationsListController();
    ~CommunicationsListController() override;

    std::optional<std::string> screenName() const override { return "communication_league_list"; }
    void loadView() override;
    void viewDidLoad() override;

    virtual void setupNavigationBar();
    virtual void loadCommunications(const std::string& date);
    virtual void deleteCommunication(const std::string& date);
    void updateViews();
    // Empties the list and loads it again from the first page.
    void reload();
    void newCommunication();
    void openCommunication(const Communication& communication);
    bool isDeleting() const { return deleting_; }

    void communicationCellDidTapMenu(CommunicationCell& cell) override;
    void communicationCreated() override;
    void adsBannerViewWithHeightDidChangeTo(double height) override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Label> noCommunicationsLabel;
    // Pulling the list loads it again from its first page.
    std::weak_ptr<ui::RefreshControl> refreshControl;
    // The communications of the pages so far.
    const std::vector<Communication>& communications() const;

private:
    struct Pages;
    std::shared_ptr<ui::TableViewDataSource> rows_;
    std::shared_ptr<Pages> pages_;
    // The last load failed: an empty list says so instead of "none".
    bool loadFailed_ = false;
    bool deleting_ = false;
};

} // namespace drovo
