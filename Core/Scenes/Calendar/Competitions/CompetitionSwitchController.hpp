#pragma once
// The competition switcher: a small modal list of the league's competitions
// in the user's order, the current one selected. Choosing a row makes it the
// current competition (the switcher stays); rows can always be dragged, and
// the order is sent when the switcher closes. Its layout is the file
// "CompetitionSwitchController"; its close button dismisses it.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "Platform/UI/TableView.hpp"

namespace ui {
class ImageView;
class Label;
class LayoutConstraint;
} // namespace ui

namespace drovo {

class CompetitionSwitchViewModel;
struct CompetitionSwitchCellViewModel;

class CORE_EXPORT CompetitionSwitchCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "CompetitionSwitchCell";
    explicit CompetitionSwitchCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> competitionNameLabel;
    std::weak_ptr<ui::ImageView> isSelectedIcon;

    void configure(const CompetitionSwitchCellViewModel& model);
    // A selected row shows its mark on a background of RGB (236, 241, 248).
    void setSelected(bool selected, bool animated = false) override;
    void prepareForReuse() override;
};

class CORE_EXPORT CompetitionSwitchController : public BaseXIBController, public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "CompetitionSwitchController";
    // Over full screen, cross-dissolving.
    CompetitionSwitchController();
    explicit CompetitionSwitchController(std::shared_ptr<CompetitionSwitchViewModel> viewModel);
    ~CompetitionSwitchController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::LayoutConstraint> tableViewHeightConstraint;
    std::shared_ptr<ui::View> tableHeaderView;
    std::shared_ptr<CompetitionSwitchViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "dashboard_select_competitions"; }

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    ui::TableViewCellEditingStyle editingStyleForRow(ui::TableView&, ui::IndexPath) override {
        return ui::TableViewCellEditingStyle::none;
    }
    bool shouldIndentWhileEditingRow(ui::TableView&, ui::IndexPath) override { return false; }
    void willDisplayCell(ui::TableView& table, ui::TableViewCell& cell, ui::IndexPath path) override;

    static void registerLayout();

private:
    void setUpTable(const std::shared_ptr<ui::TableView>& table);
    struct DataSource;
    std::shared_ptr<DataSource> dataSource_;
};

} // namespace drovo
