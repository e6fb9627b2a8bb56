#pragma once
// A short sheet of matches, the shown one highlighted, from which a person
// picks another: the pick dismisses the sheet and is then reported. The
// table is as high as its rows, at most two thirds of the screen. Nothing in
// the scene presents it yet; a pick becomes a change of match through the
// scene's `changeMatch`.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/MatchDetail/New/Screens/ChangeMatch/MatchDetailChangeMatchCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/ChangeMatch/MatchDetailChangeMatchViewModel.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class Label;
class LayoutConstraint;
class TableView;
} // namespace ui

namespace drovo {

class CORE_EXPORT MatchDetailChangeMatchCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "MatchDetailChangeMatchCell";
    explicit MatchDetailChangeMatchCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<ui::Label> homeTeamLabel;
    std::weak_ptr<ui::Label> vsLabel;
    std::weak_ptr<ui::Label> awayTeamLabel;

    void configure(const MatchDetailChangeMatchCellViewModel& model);
    static void registerLayout();
};

class CORE_EXPORT MatchDetailChangeMatchController : public BaseXIBController {
public:
    static constexpr const char* typeName = "MatchDetailChangeMatchController";
    explicit MatchDetailChangeMatchController(std::shared_ptr<MatchDetailChangeMatchViewModel> viewModel);
    ~MatchDetailChangeMatchController() override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::LayoutConstraint> tableViewHeightConstraint;
    const std::shared_ptr<MatchDetailChangeMatchViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "live_match_detail_select_match"; }
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    static void registerLayout();
};

} // namespace drovo
