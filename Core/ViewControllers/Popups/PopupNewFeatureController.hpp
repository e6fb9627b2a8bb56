#pragma once
// The what's-new pager: pages side by side, one per screen width, a page
// indicator and the "understood" button, which fades in on the last page and
// closes the pager. Presented over the full screen with a cross-dissolve;
// its layout is the file "PopupNewFeatureController".
#include <memory>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class CollectionView;
class PageControl;
class ScrollView;
} // namespace ui

namespace drovo {

class GradientView;
class PopupNewFeatureViewModel;

class CORE_EXPORT PopupNewFeatureController : public BaseXIBController {
public:
    static constexpr double buttonFadeDuration = 0.2;

    explicit PopupNewFeatureController(std::shared_ptr<PopupNewFeatureViewModel> viewModel);
    ~PopupNewFeatureController() override;

    std::weak_ptr<GradientView> gradientView;
    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<ui::Button> understoodButton;
    std::weak_ptr<ui::PageControl> pageController;
    const std::shared_ptr<PopupNewFeatureViewModel> viewModel;

    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    virtual void setupCollectionView();
    // The page under the offset (halves to the even page) to the indicator,
    // then the indicator's page to the view model. Nothing without a width.
    void scrollViewDidScroll(ui::ScrollView& scrollView);

    static void registerLayout();
};

} // namespace drovo
