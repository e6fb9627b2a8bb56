#pragma once
// Who plays in the current league. The main administrator (the stored login's
// flag, read once at creation) gets three tabs (participants, invitations,
// passphrase); everyone else the participants list alone. Every user gets the
// settings item, which opens the league website's participants page.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/League/Participant.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class ImageView;
class Label;
class RefreshControl;
class TabSwipeController;
class TabSwipeDelegate;
class TableView;
class TableViewDataSource;
}

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class CORE_EXPORT ParticipantsCell : public ui::TableViewCell {
public:
    static constexpr const char* reuseIdentifier = "ParticipantsCell";
    ParticipantsCell();
    void configure(const Participant& participant);
    void prepareForReuse() override;

    std::weak_ptr<ui::Label> teamNameLabel;
    std::weak_ptr<pictoran::DownloadableImageView> teamLogoImageView;
    std::weak_ptr<ui::Label> userNameLabel;
    std::weak_ptr<ui::Label> mailLabel;
    std::weak_ptr<ui::ImageView> adminImageView;
    std::weak_ptr<ui::Label> secondManagerLabel;
    std::weak_ptr<ui::View> secondManagerView;
};

class CORE_EXPORT ParticipantsListController : public BaseXIBController {
public:
    ParticipantsListController();
    ~ParticipantsListController() override;

    bool canPresentInterstitial() const override { return true; }
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // Also the pull's action.
    void loadAcceptedInvites();
    // The cell registration, the empty footer and the pull; once.
    void setupTableView();

    std::weak_ptr<ui::TableView> tableView;
    std::vector<Participant> participants;
    std::vector<AcceptedInvite> acceptedInvites;
    std::shared_ptr<ui::RefreshControl> refreshControl;

private:
    std::shared_ptr<ui::TableViewDataSource> rows_;
    bool tableSetUp_ = false;
};

class CORE_EXPORT ParticipantsController : public BaseXIBController {
public:
    ParticipantsController();
    ~ParticipantsController() override;

    std::optional<std::string> screenName() const override { return "setup_league_partecipants"; }
    bool canPresentInterstitial() const override { return true; }
    void loadView() override;
    void viewDidLoad() override;
    // The gear item's action: pushes the league website's participants page.
    void openSettings();

    std::weak_ptr<ui::View> carbonView;
    const bool isSuperAdmin;
    std::shared_ptr<ui::TabSwipeController> tabs;
    // The page for a tab index (list, invitations, passphrase), made anew.
    static std::shared_ptr<ui::ViewController> page(std::size_t index);

private:
    std::shared_ptr<ui::TabSwipeDelegate> tabsLink_;
};

} // namespace drovo
