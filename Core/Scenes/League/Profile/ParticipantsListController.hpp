#pragma once
// The current league's participants, first managers with their seconds, read
// from the accepted invitations (pull to refresh), one cell each.
#include <memory>
#include <vector>

#include "Core/Scenes/League/Profile/Participant.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class ImageView;
class Label;
class RefreshControl;
class TableView;
class TableViewDataSource;
} // namespace ui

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

} // namespace drovo
