// The side menu's transition presenting and dismissing a screen in the window:
// the slide from one screen width to the left over a darkening area in 0.4 s,
// and the fade and slide away that leaves no menu view behind.
#include <gmock/gmock.h>

#include "Core/Shell/SideMenu/SideMenuControllerTransition.hpp"
#include "Core/ViewControllers/ShellScreenTest.hpp"
#include "Platform/UI/Transitioning.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {
namespace {

// The side menu is its own transitioning delegate; this one stands in for it.
class SideMenuTransitions : public ui::ViewControllerTransitioningDelegate {
public:
    std::shared_ptr<ui::AnimatedTransitioning> animationControllerForPresented(ui::ViewController&,
                                                                               ui::ViewController&) override {
        transition->transitionMode = TransitionMode::present;
        return transition;
    }
    std::shared_ptr<ui::AnimatedTransitioning> animationControllerForDismissed(ui::ViewController&) override {
        transition->transitionMode = TransitionMode::dismiss;
        return transition;
    }
    std::shared_ptr<SideMenuControllerTransition> transition = std::make_shared<SideMenuControllerTransition>();
};

class SideMenuTransition : public test::ShellScreenTest {
protected:
    void SetUp() override {
        ShellScreenTest::SetUp();
        screen = std::make_shared<ui::ViewController>();
        window->setRootViewController(screen);
        menu = std::make_shared<ui::ViewController>();
        menu->modalPresentationStyle = ui::ModalPresentationStyle::custom;
        menu->transitioningDelegate = transitions;
    }
    // The views of the window besides the screen's.
    std::vector<std::shared_ptr<ui::View>> extraViews() const {
        std::vector<std::shared_ptr<ui::View>> out;
        for (const auto& v : window->subviews())
            if (v != screen->view()) out.push_back(v);
        return out;
    }

    std::shared_ptr<SideMenuTransitions> transitions = std::make_shared<SideMenuTransitions>();
    std::shared_ptr<ui::ViewController> screen;
    std::shared_ptr<ui::ViewController> menu;
};

TEST_F(SideMenuTransition, TheMenuSlidesInFromTheLeftInPointFourSecondsOverADarkenedArea) {
    EXPECT_EQ(transitions->transition->transitionDuration(nullptr), 0.4);
    bool presented = false;
    screen->present(menu, true, [&] { presented = true; });
    const auto& menuView = menu->view();
    EXPECT_EQ(menuView->superview(), window);
    EXPECT_EQ(menuView->frame(), window->bounds()); // the final place at once; the slide is the animation's
    EXPECT_EQ(menuView->backgroundColor(), ui::Color(0, 0, 0, 0.7));
    ASSERT_EQ(extraViews().size(), 2u);
    auto dimming = extraViews()[1];
    EXPECT_EQ(dimming->backgroundColor(), ui::Color(0, 0, 0, 0.7));
    EXPECT_EQ(dimming->frame().minX(), menuView->frame().maxX());
    wait(0.39);
    EXPECT_FALSE(presented);
    wait(0.02);
    EXPECT_TRUE(presented);
}

TEST_F(SideMenuTransition, DismissedTheMenuFadesSlidesTwoThirdsLeftAndLeavesNoViewBehind) {
    screen->present(menu, true);
    wait(0.5);
    std::weak_ptr<ui::ViewController> weakMenu = menu;
    std::weak_ptr<ui::View> weakView = menu->view();
    bool dismissed = false;
    menu->dismiss(true, [&] { dismissed = true; });
    EXPECT_EQ(menu->view()->alpha(), 0);
    EXPECT_EQ(menu->view()->transform(), ui::AffineTransform::translation(-ui::Screen::main().bounds().width() * 2 / 3, 0));
    EXPECT_EQ(window->backgroundColor(), ui::Color::clear());
    wait(0.39);
    EXPECT_FALSE(dismissed);
    wait(0.02);
    EXPECT_TRUE(dismissed);
    menu.reset();
    EXPECT_TRUE(weakMenu.expired());
    EXPECT_TRUE(weakView.expired());
    EXPECT_TRUE(extraViews().empty());
}

TEST_F(SideMenuTransition, WithoutTheScreenToShowNothingChanges) {
    auto context = std::make_shared<ui::TransitionContext>(screen, nullptr, window, true);
    bool completed = true;
    context->setCompletion([&](bool done) { completed = done; });
    const auto before = window->subviews().size();
    transitions->transition->transitionMode = TransitionMode::present;
    transitions->transition->animateTransition(context);
    transitions->transition->transitionMode = TransitionMode::dismiss;
    auto leaving = std::make_shared<ui::TransitionContext>(nullptr, screen, window, true);
    transitions->transition->animateTransition(leaving);
    EXPECT_EQ(window->subviews().size(), before);
    EXPECT_FALSE(completed);
}

} // namespace
} // namespace drovo
