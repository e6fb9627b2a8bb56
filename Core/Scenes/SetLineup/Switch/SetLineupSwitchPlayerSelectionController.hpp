#pragma once
#include <memory>

#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "Core/ViewControllers/BottomSheet/BottomSheetControllerDelegate.hpp"

namespace ui {
class CollectionView;
class Label;
} // namespace ui

namespace drovo {

class SetLineupSwitchPlayerSelectionViewModel;

// The list a switch slot's player is picked from: the candidates' rows
// (compact for an administrator; the current choice dimmed), the reason
// when there is none, and in a Velandra league the roles the leaving
// starter's slot takes. A pick goes to the model, which closes the screen.
// It stands in a bottom sheet, its navigation bar hidden while it shows.
// Identifiers "SetLineupSwitchPlayerSelectionController.<outlet>".
class CORE_EXPORT SetLineupSwitchPlayerSelectionController : public BaseViewController, public BottomSheetControllerDelegate {
public:
    static constexpr const char* typeName = "SetLineupSwitchPlayerSelectionController";
    static std::shared_ptr<SetLineupSwitchPlayerSelectionController> make(
        std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel);
    ~SetLineupSwitchPlayerSelectionController() override;
    const std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel>& viewModel() const { return viewModel_; }
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void bindOutputs() override;

    ui::Color topSheetColor() const override { return ui::Color::white(); }
    std::shared_ptr<ui::ScrollView> innerScrollView() const override;

    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<ui::View> velandraHeaderContainer, emptyView, firstRoleContainer, secondRoleContainer, thirdRoleContainer;
    std::weak_ptr<ui::Label> emptyLabel, firstRoleLabel, secondRoleLabel, thirdRoleLabel;
    // The list is at least this tall: its content's height, at most two
    // thirds of the main screen's.
    double collectionViewMinimumHeight = 0;

private:
    explicit SetLineupSwitchPlayerSelectionController(std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel);
    void showAllowedRoles();
    void followContentHeight(double height);
    void placeList();
    struct Wiring;
    std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel_;
    std::shared_ptr<Wiring> wiring_;
};

} // namespace drovo
