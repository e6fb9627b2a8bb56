#pragma once
// The shirt editor: the preview on top, the choices of the current tab in a
// collection, the colour and badge bars, the sponsor notice, the buy banner
// and the four bottom tabs; reset (after a confirmation) and done in the bar.
// Every decision is the view model's.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class ActivityIndicatorView;
class Button;
class CollectionView;
class ImageView;
template <class Section>
class CollectionViewSectionedReloadDataSource;
} // namespace ui

namespace drovo {

class BottomTextButton;
class EditTeamShirtViewModel;
class ShirtLogoEditorChoiceButton;
class ShirtLogoEditorCollectionLayout;
struct ShirtLogoEditorSection;
struct ShirtModel;

class CORE_EXPORT EditTeamShirtController : public BaseXIBController {
public:
    static constexpr const char* typeName = "EditTeamShirtController";
    explicit EditTeamShirtController(std::shared_ptr<EditTeamShirtViewModel> viewModel);
    ~EditTeamShirtController() override;

    const std::shared_ptr<EditTeamShirtViewModel>& viewModel() const { return viewModel_; }

    std::weak_ptr<ui::ImageView> drawImageView;
    std::weak_ptr<ui::ActivityIndicatorView> activityIndicator;
    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<ShirtLogoEditorCollectionLayout> collectionViewLayout;
    std::weak_ptr<BottomTextButton> templateButton, sponsorButton, badgeButton, colorsButton;
    std::weak_ptr<ui::View> colorsView;
    std::weak_ptr<ShirtLogoEditorChoiceButton> firstColorButton, secondColorButton, thirdColorButton;
    std::weak_ptr<ui::View> badgeView;
    std::weak_ptr<ShirtLogoEditorChoiceButton> patchButton, otherButton;
    std::weak_ptr<ui::View> sponsorAlertView;
    std::weak_ptr<ui::Button> buyShirtButton;

    std::optional<std::string> screenName() const override { return "edit_fantateam_shirt"; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    void templateButtonPressed();
    void colorsButtonPressed();
    void sponsorButtonPressed();
    void badgeButtonPressed();
    void colorButtonPressed(ShirtLogoEditorChoiceButton& sender);
    void badgeTabPressed(ShirtLogoEditorChoiceButton& sender);
    void resetButtonPressed();
    void doneButtonPressed();

private:
    void showSection(const std::shared_ptr<BottomTextButton>& pressed);
    void applyMultipleSelection();
    void applySelection(const std::set<std::string>& identifiers);
    void drawPreview(const ShirtModel& model);

    std::shared_ptr<EditTeamShirtViewModel> viewModel_;
    std::shared_ptr<ui::CollectionViewSectionedReloadDataSource<ShirtLogoEditorSection>> dataSource_;
};

} // namespace drovo
