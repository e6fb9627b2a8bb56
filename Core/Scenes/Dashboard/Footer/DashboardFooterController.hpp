#pragma once
// The footer sheet of a team card: the probables or the votes entries as a
// table exactly as tall as its rows; a tapped row closes the sheet and opens
// its destination through the view model.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class ImageView;
class Label;
class LayoutConstraint;
class TableView;
} // namespace ui

namespace drovo {

class DashboardFooterViewModel;

class CORE_EXPORT DashboardFooterCell : public ui::TableViewCell {
public:
    static constexpr const char* reuseIdentifier = "DashboardFooterCell";
    DashboardFooterCell();
    std::string className() const override { return "DashboardFooterCell"; }
    // The title runs from beside the icon to 16 points short of the row's end.
    void layoutSubviews() override;

    std::weak_ptr<ui::ImageView> iconImage;
    std::weak_ptr<ui::Label> titleLabel;
};

class CORE_EXPORT DashboardFooterController : public BaseXIBController {
public:
    static constexpr const char* typeName = "DashboardFooterController";
    explicit DashboardFooterController(std::shared_ptr<DashboardFooterViewModel> viewModel);
    ~DashboardFooterController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::LayoutConstraint> tableViewHeightConstraint;
    const std::shared_ptr<DashboardFooterViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "dashboard_menu_bottom_sheet"; }
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    static void registerLayout();
};

// The sheet of `probables` (true) or `votes` in the kit's bottom sheet, its
// model's reference screen `from`.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeDashboardFooterSheet(bool probables,
                                                                         const std::shared_ptr<ui::ViewController>& from);

} // namespace drovo
