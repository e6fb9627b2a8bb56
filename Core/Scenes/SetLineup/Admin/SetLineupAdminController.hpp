#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class ImageView;
class Label;
class SearchBar;
class TableView;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class SetLineupAdminViewModel;

// The administrator's team list: competition and matchday on top, the teams
// with their line-up mark (rows and footer coloured by parity), a search by
// team or coach; a tap opens the team's editor. Identifiers
// "SetLineupAdminController.<outlet>".
class CORE_EXPORT SetLineupAdminController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupAdminController";
    static std::shared_ptr<SetLineupAdminController> make(std::shared_ptr<SetLineupAdminViewModel> viewModel);
    ~SetLineupAdminController() override;
    const std::shared_ptr<SetLineupAdminViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_admin"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    std::weak_ptr<ui::View> tableFooterContainerView, topTableHeader, noDaysView;
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Label> competitionLabel, leagueDayLabel;
    std::weak_ptr<ui::SearchBar> searchBar;
    // The two areas' chevrons; on a tablet their pickers point at them.
    std::weak_ptr<ui::ImageView> competitionArrowImageView, leagueDayArrowImageView;
    std::shared_ptr<ui::View> tableHeaderView, tableFooterView;
    std::shared_ptr<ui::TapGestureRecognizer> competitionTapGestureRecognizer, dayTapGestureRecognizer;

private:
    explicit SetLineupAdminController(std::shared_ptr<SetLineupAdminViewModel> viewModel);
    struct Parts;
    std::shared_ptr<SetLineupAdminViewModel> viewModel_;
    std::shared_ptr<Parts> parts_;
};

} // namespace drovo
