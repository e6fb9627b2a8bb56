#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class CollectionView;
class Label;
class TableView;
} // namespace ui

namespace drovo {

class SetLineupChooseFormationViewModel;

// The formation sheet: the league's formations in a grid of five a row (the
// current one selected) and, in classic leagues, the roster's availability
// table with a chip per role over its column. Identifiers "SetLineupChooseFormationController.<outlet>".
class CORE_EXPORT SetLineupChooseFormationController : public BaseViewController {
public:
    static constexpr const char* typeName = "SetLineupChooseFormationController";
    static std::shared_ptr<SetLineupChooseFormationController> make(std::shared_ptr<SetLineupChooseFormationViewModel> viewModel);
    ~SetLineupChooseFormationController() override;
    const std::shared_ptr<SetLineupChooseFormationViewModel>& viewModel() const { return viewModel_; }
    std::optional<std::string> screenName() const override { return "lineup_creation_select_tactic"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void viewDidLayoutSubviews() override;

    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Label> availabilityLabel;
    std::shared_ptr<ui::View> headerView;
    double collectionViewHeightConstraint = 72;
    double tableViewHeightConstraint = 129;

private:
    explicit SetLineupChooseFormationController(std::shared_ptr<SetLineupChooseFormationViewModel> viewModel);
    void placeViews();
    void fitHeight(std::size_t formations);
    struct Parts;
    std::shared_ptr<SetLineupChooseFormationViewModel> viewModel_;
    std::shared_ptr<Parts> parts_;
};

} // namespace drovo
