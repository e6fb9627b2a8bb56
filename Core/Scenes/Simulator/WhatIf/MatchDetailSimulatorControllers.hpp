/*
 * Declares the three controllers of the flow, each built around one shared view model and filled
 * in through BaseViewController's overrides: view creation in loadView, setup in viewDidLoad, then
 * the bind methods that tie views and view model together. The results and edit screens look at
 * their collection view through weak pointers, while the popup owns its views outright. Working
 * data of the two list screens sits in a nested State whose definition is left to the
 * implementation, so this header needs just forward declarations of the UI types.
 */
#pragma once
// The what-if screens: results (the projected match, its header with back,
// edit and sponsor), edit (both line-ups, a player tap opens the set-vote
// popup, the calculate button sends the simulation) and the set-vote popup.
// Views made in code; identifiers "<class>.<outlet>".
#include <memory>
#include <optional>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"

namespace ui {
class Button;
class CollectionView;
class Label;
class Switch;
class TapGestureRecognizer;
class View;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class CollectionLayoutProvider;
class MatchDetailSimulatorEditViewModel;
class MatchDetailSimulatorResultsViewModel;
class MatchDetailSimulatorSetVotePopupViewModel;
class RoundedView;

// Overrides bindOutputs but not bindInputs. The view model it is given by the container carries
// the strong router, so while this controller lives the coordinator lives too; a lasting extra
// reference to either would keep the whole flow alive after the pop.
class CORE_EXPORT MatchDetailSimulatorResultsController : public BaseViewController {
public:
    static constexpr const char* typeName = "MatchDetailSimulatorResultsController";
    explicit MatchDetailSimulatorResultsController(std::shared_ptr<MatchDetailSimulatorResultsViewModel> viewModel);
    ~MatchDetailSimulatorResultsController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;

    // Returns a reference to the member, valid as long as the controller; copy the pointer to hold
    // the view model longer.
    const std::shared_ptr<MatchDetailSimulatorResultsViewModel>& viewModel() const { return viewModel_; }
    // Doesn't keep the view alive and is empty until one is assigned, so lock it and check the
    // result before use.
    std::weak_ptr<ui::CollectionView> collectionView;

    // Incomplete here; code that reads or creates a State needs the full definition from the
    // implementation.
    struct State;

private:
    void setupCollectionView();
    std::shared_ptr<MatchDetailSimulatorResultsViewModel> viewModel_;
    std::shared_ptr<State> state_;
};

// Its view model gets weak routing from the container, so unlike the results screen this one
// doesn't keep the coordinator alive.
class CORE_EXPORT MatchDetailSimulatorEditController : public BaseViewController {
public:
    static constexpr const char* typeName = "MatchDetailSimulatorEditController";
    explicit MatchDetailSimulatorEditController(std::shared_ptr<MatchDetailSimulatorEditViewModel> viewModel);
    ~MatchDetailSimulatorEditController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;

    const std::shared_ptr<MatchDetailSimulatorEditViewModel>& viewModel() const { return viewModel_; }
    std::weak_ptr<ui::CollectionView> collectionView;
    // Weak like collectionView: lock it before use, since the controller alone doesn't keep the
    // button alive.
    std::weak_ptr<ui::Button> calculateButton;

    struct State;

private:
    void setupCollectionView();
    void setupNavigationBar();
    std::shared_ptr<MatchDetailSimulatorEditViewModel> viewModel_;
    std::shared_ptr<State> state_;
};

// Gets the player to edit through its view model and has no State: its views are public members
// held by shared pointers, which stay valid for as long as the popup does, even if they are taken
// out of the view tree.
class CORE_EXPORT MatchDetailSimulatorSetVotePopupController : public BaseViewController {
public:
    static constexpr const char* typeName = "MatchDetailSimulatorSetVotePopupController";
    explicit MatchDetailSimulatorSetVotePopupController(std::shared_ptr<MatchDetailSimulatorSetVotePopupViewModel> viewModel);
    ~MatchDetailSimulatorSetVotePopupController() override;

    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    const std::shared_ptr<MatchDetailSimulatorSetVotePopupViewModel>& viewModel() const { return viewModel_; }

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
    // Shared with the popup's lifetime, so the filter can't disappear while the popup still
    // exists.
    std::shared_ptr<SetVotePopupTapFilter> tapFilter_;
};

} // namespace drovo
