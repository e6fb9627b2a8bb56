#pragma once
// The create-league form screen: the league name with its live check, the
// game type, equal-players and roster-kind chips, the roster sizes (four
// classic or two Velandra rows, capped at their maximum while typing), the
// credits, the creator's team and coach, and proceed. The scroll view's
// bottom inset follows the keyboard; a tap outside the fields ends editing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Button;
class CollectionView;
class ImageView;
class Label;
class ScrollView;
class StackView;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class CreateLeagueFormViewModel;
class FormIconTextField;
class GradientView;

class CORE_EXPORT CreateLeagueFormController : public BaseViewController {
public:
    explicit CreateLeagueFormController(std::shared_ptr<CreateLeagueFormViewModel> viewModel);
    ~CreateLeagueFormController() override;

    std::optional<std::string> screenName() const override { return "create_league"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void bindOutputs() override;
    void bindInputs() override;
    void keyboardWillShow(ui::Rect frame, double duration) override;
    void keyboardWillHide(double duration) override;

    void configureFields();
    void setVelandraRolesHidden(bool hidden);
    void dismissKeyboard();
    // The text a role-count field keeps for a proposed edit: none accepts
    // it; a value writes "0" below zero or the maximum above it, refusing the
    // edit. Unreadable text counts as 0.
    static std::optional<std::string> clampRoleCount(const std::string& text, int maximum);

    std::weak_ptr<FormIconTextField> coachNameTextField;
    std::weak_ptr<ui::View> contentContainerView;
    std::weak_ptr<FormIconTextField> defenderCountTextField;
    std::weak_ptr<ui::CollectionView> equalPlayersTypeCollectionView;
    std::weak_ptr<ui::CollectionView> gameTypeCollectionView;
    std::weak_ptr<FormIconTextField> goalKeeperCountTextField;
    std::weak_ptr<FormIconTextField> initialCreditsTextField;
    std::weak_ptr<FormIconTextField> leagueNameTextField;
    std::weak_ptr<FormIconTextField> velandraGoalkeeperCountTextField;
    std::weak_ptr<FormIconTextField> velandraMovementPlayerCountTextField;
    std::weak_ptr<FormIconTextField> midfielderCountTextField;
    std::weak_ptr<ui::CollectionView> playersAvailabilityCollectionView;
    std::weak_ptr<ui::Button> proceedButton;
    std::weak_ptr<ui::View> rolesView;
    std::weak_ptr<ui::StackView> rolesStackView;
    std::weak_ptr<ui::ScrollView> scrollView;
    std::weak_ptr<FormIconTextField> strikerCountTextField;
    std::weak_ptr<FormIconTextField> teamNameTextField;
    std::weak_ptr<GradientView> gradientView;
    std::weak_ptr<ui::Label> leagueNameLabel;
    std::weak_ptr<ui::ImageView> headerImageView;
    std::vector<std::weak_ptr<ui::View>> classicRoleViews;
    std::vector<std::weak_ptr<ui::View>> velandraRoleViews;
    std::vector<std::weak_ptr<FormIconTextField>> rolesTextFields;
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    std::shared_ptr<CreateLeagueFormViewModel> viewModel;

private:
    struct Delegates;
    std::shared_ptr<Delegates> delegates_;
};

} // namespace drovo
