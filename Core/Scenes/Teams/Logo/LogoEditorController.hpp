#pragma once
// The logo editor: the preview in a round frame, the four tabs (shape,
// pattern, symbol, colours), the three colour slots under the colours tab,
// the grid of choices and the upload bar; save and reset in the bar, each
// behind a confirmation. Every decision is the view model's.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class CollectionView;
class ImageView;
class ProgressView;
template <class Section>
class CollectionViewSectionedReloadDataSource;
} // namespace ui

namespace drovo {

class BottomTextButton;
class LogoEditorViewModel;
class RoundedView;
class ShirtLogoEditorChoiceButton;
class ShirtLogoEditorCollectionLayout;
struct ShirtLogoEditorSection;

class CORE_EXPORT LogoEditorController : public BaseXIBController {
public:
    static constexpr const char* typeName = "LogoEditorController";
    explicit LogoEditorController(std::shared_ptr<LogoEditorViewModel> viewModel);
    ~LogoEditorController() override;

    std::weak_ptr<RoundedView> drawContainer;
    std::weak_ptr<ui::ImageView> drawImageView;
    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<ShirtLogoEditorCollectionLayout> collectionViewLayout;
    std::weak_ptr<BottomTextButton> shapeButton, patternButton, symbolButton, colorsButton;
    std::weak_ptr<ui::View> colorsView;
    std::weak_ptr<ShirtLogoEditorChoiceButton> firstColorButton, secondColorButton, thirdColorButton;
    std::weak_ptr<ui::ProgressView> progressView;
    const std::shared_ptr<LogoEditorViewModel> viewModel;

    std::optional<std::string> screenName() const override;
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;

    void tabPressed(const std::shared_ptr<BottomTextButton>& tab);
    void colorButtonPressed(ShirtLogoEditorChoiceButton& sender);
    void resetButtonPressed();
    void doneButtonPressed();

private:
    void showTab(const std::shared_ptr<BottomTextButton>& tab);
    void confirm(const std::string& text, bool save);
    std::shared_ptr<ui::CollectionViewSectionedReloadDataSource<ShirtLogoEditorSection>> dataSource_;
};

} // namespace drovo
