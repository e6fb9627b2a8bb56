/*
 * Declares a controller around one shared popup view model, overriding the base class's hooks for
 * building the view and for binding in each direction. Its views are public shared pointers, and
 * the classes behind them are forward declared, so including this header does not pull in their
 * definitions.
 */
#pragma once
// The what-if popup that sets a player's grade and bonus and whether he
// plays. Views made in code; identifiers "<class>.<outlet>".
#include <memory>
#include <vector>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace ui {
class Button;
class Label;
class Switch;
class TapGestureRecognizer;
class View;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class MatchDetailSimulatorSetVotePopupViewModel;
class RoundedView;

class CORE_EXPORT MatchDetailSimulatorSetVotePopupController : public BaseViewController {
public:
    static constexpr const char* typeName = "MatchDetailSimulatorSetVotePopupController";
    explicit MatchDetailSimulatorSetVotePopupController(std::shared_ptr<MatchDetailSimulatorSetVotePopupViewModel> viewModel);
    ~MatchDetailSimulatorSetVotePopupController() override;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    // A reference to the controller's own pointer; copy it to keep the model beyond the
    // controller's life.
    const std::shared_ptr<MatchDetailSimulatorSetVotePopupViewModel>& viewModel() const { return viewModel_; }

    // These and the pointers below start out null and the two role vectors empty, so reading them
    // before the views are built finds nothing.
    std::shared_ptr<ui::View> borderView, popBackground;
    std::vector<std::shared_ptr<RoundedView>> roleContainers;
    std::vector<std::shared_ptr<ui::Label>> roleLabels;
    std::shared_ptr<pictoran::DownloadableImageView> playerImageView;
    std::shared_ptr<ui::Label> playerNameLabel, voteLabel, bonusLabel;
    std::shared_ptr<ui::Switch> deployedPlayerSwitch;
    std::shared_ptr<ui::Button> minusVoteButton, plusVoteButton, applyButton, minusBonusButton, plusBonusButton;
    std::shared_ptr<ui::View> voteLabelBackground, bottomStackView;
    std::shared_ptr<ui::TapGestureRecognizer> tapRecognizer;

    struct SetVotePopupTapFilter;

private:
    std::shared_ptr<MatchDetailSimulatorSetVotePopupViewModel> viewModel_;
    // A shared_ptr can be held here while its type is still incomplete, so the filter's definition
    // can stay out of this header.
    std::shared_ptr<SetVotePopupTapFilter> tapFilter_;
};

} // namespace drovo
