#pragma once
// The first screen of the onboarding: the paged presentation with its page
// indicator, and the login and registration buttons.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseViewController.hpp"

namespace ui {
class Button;
class CollectionView;
class PageControl;
class ScrollView;
} // namespace ui

namespace drovo {

class GradientView;
class OnBoardingChoiceViewModel;
class RemoteAnimationView;

class CORE_EXPORT OnBoardingChoiceController : public BaseViewController {
public:
    explicit OnBoardingChoiceController(std::shared_ptr<OnBoardingChoiceViewModel> viewModel);
    ~OnBoardingChoiceController() override;

    // Whatever the user wanted to open before logging in.
    std::shared_ptr<ui::ViewController> loadedController;

    std::weak_ptr<ui::PageControl> pageControl;
    std::weak_ptr<ui::CollectionView> collectionView;
    std::weak_ptr<GradientView> gradientView;
    std::weak_ptr<ui::Button> loginButton;
    std::weak_ptr<ui::Button> registerButton;
    std::shared_ptr<OnBoardingChoiceViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "onboarding"; }
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::lightContent; }
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void bindOutputs() override;
    void bindInputs() override;
    // The page under the offset (halves to the even page); nothing without a width.
    void scrollViewDidScroll(ui::ScrollView& scrollView);
};

} // namespace drovo
