// Navigation-bar helpers, the modal stack and opening a stored player's
// detail, driven in a window.
#include <gmock/gmock.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Players/PlayerDetailController.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Navigation/NavigationFade.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/StackView.hpp"
#include "UIKitTest.hpp"
#include "support/TempDir.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo {
namespace {

class NavigationBars : public test::UIKitTest {
protected:
    // The appearance is reached through static calls, so a style set by one test would outlive it.
    // The reset keeps a modal stack's bar button style out of the next test.
    void TearDown() override {
        ui::BarButtonItemAppearance::reset();
        UIKitTest::TearDown();
    }
    // The two labels of the title item.
    static std::vector<std::shared_ptr<ui::Label>> titleLabels(const ui::NavigationItem& item) {
        // The title is the last left item, because a back arrow or the given items come before it.
        // The list must not be empty here, so setNavigationTitle has to run first.
        auto stack = std::dynamic_pointer_cast<ui::StackView>(item.leftBarButtonItems.back()->customView);
        std::vector<std::shared_ptr<ui::Label>> labels;
        // A view that is not a label is added as null instead of being skipped, so positions hold:
        // index 0 is the title and index 1 the subtitle.
        for (auto& v : stack->arrangedSubviews()) labels.push_back(std::dynamic_pointer_cast<ui::Label>(v));
        return labels;
    }
};

TEST_F(NavigationBars, TheTitleStandsOverItsSubtitleWhichHidesWhenEmpty) {
    auto screen = std::make_shared<ui::ViewController>();
    setNavigationTitle(*screen, "Classifica", "Serie A 2024");
    auto labels = titleLabels(screen->navigationItem());
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text(), "Classifica");
    EXPECT_EQ(labels[0]->font, latoFont(LatoFace::bold, 15));
    EXPECT_EQ(labels[0]->textColor, ui::Color::white());
    EXPECT_EQ(labels[1]->text(), "Serie A 2024");
    EXPECT_EQ(labels[1]->font, latoFont(LatoFace::medium, 11));
    // The colour takes components from 0 to 1, so 224 / 255 is about 0.88 in each channel, a light
    // grey.
    EXPECT_EQ(labels[1]->textColor, ui::Color(224 / 255.0, 224 / 255.0, 224 / 255.0));
    EXPECT_FALSE(labels[1]->isHidden());
    EXPECT_EQ(labels[0]->minimumScaleFactor, 0.5);
    EXPECT_TRUE(labels[0]->adjustsFontSizeToFitWidth);

    setNavigationTitle(*screen, "Classifica", "");
    // The labels are read again from the item, since the vector above holds those found after the
    // first call. An empty subtitle is hidden, not removed, so index 1 still exists.
    EXPECT_TRUE(titleLabels(screen->navigationItem())[1]->isHidden());
}

TEST_F(NavigationBars, NoOrEmptyLeftItemsGiveTheWhiteBackArrowThatPopsOnlyInsideAStack) {
    auto first = std::make_shared<ui::ViewController>();
    auto second = std::make_shared<ui::ViewController>();
    auto stack = std::make_shared<ui::NavigationController>(first);
    window->setRootViewController(stack);
    // Pushed without animation, so the second screen is already on top when the arrow is tapped.
    stack->pushViewController(second, false);
    // An empty list of left items counts as none given. The call on the lone screen further down
    // leaves the argument out, and both ways produce the arrow.
    setNavigationTitle(*second, "Dettaglio", "", std::vector<ui::BarButtonItemPtr>{});
    auto& left = second->navigationItem().leftBarButtonItems;
    // The arrow comes first and the title item last.
    ASSERT_EQ(left.size(), 2u);
    auto back = std::dynamic_pointer_cast<ui::Button>(left[0]->customView);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->accessibilityLabel, "Indietro");
    ASSERT_TRUE(back->image(ui::controlStateNormal));
    // The button takes the exact size of its image, so this check needs the named image to be
    // registered.
    EXPECT_EQ(back->frame().size, ui::Image::named("FrecciaBack")->size());
    ASSERT_TRUE(back->tap());
    // The arrow's pop is animated. Moving the test clock on by 0.4 seconds lets it finish before
    // the top screen is read.
    dispatch::TestMode::advance(0.4);
    EXPECT_EQ(stack->topViewController(), first);

    // Outside a stack the arrow does nothing.
    auto alone = std::make_shared<ui::ViewController>();
    setNavigationTitle(*alone, "Solo", "");
    auto arrow = std::dynamic_pointer_cast<ui::Button>(alone->navigationItem().leftBarButtonItems[0]->customView);
    // The tap itself is still accepted, because the button is enabled. Only the pop is missing,
    // and the unrelated stack keeps its top screen.
    EXPECT_TRUE(arrow->tap());
    EXPECT_EQ(stack->topViewController(), first);
}

TEST_F(NavigationBars, AFadePopCrossFadesTheStackAndPopsAtOnce) {
    auto first = std::make_shared<ui::ViewController>();
    auto second = std::make_shared<ui::ViewController>();
    auto stack = std::make_shared<ui::NavigationController>(first);
    window->setRootViewController(stack);
    stack->pushViewController(second, false);
    // The clock is not moved after this call. The top screen has to change at once, while the fade
    // is still found on the layer of the stack's own view.
    popViewControllerWithFade(*stack, 0.3);
    EXPECT_EQ(stack->topViewController(), first) << "no slide to wait for";
    const auto* fade = stack->view()->layer().transition(ui::LayerTransition::fade);
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->duration, 0.3);
    EXPECT_EQ(fade->type, ui::LayerTransition::fade);
}

TEST_F(NavigationBars, GivenItemsComeBeforeTheTitleAndRightItemsChangeOnlyWhenGiven) {
    auto screen = std::make_shared<ui::ViewController>();
    auto menu = std::make_shared<ui::BarButtonItem>(std::optional<std::string>("Menu"), ui::BarButtonItem::Style::plain,
                                                    ui::BarButtonItem::Action{});
    auto share = std::make_shared<ui::BarButtonItem>(std::optional<std::string>("Condividi"), ui::BarButtonItem::Style::plain,
                                                     ui::BarButtonItem::Action{});
    // Set by hand before the title call, so that the test can tell items left alone from items
    // replaced.
    screen->navigationItem().rightBarButtonItems = {share};
    setNavigationTitle(*screen, "Rose", "", std::vector<ui::BarButtonItemPtr>{menu});
    auto& item = screen->navigationItem();
    ASSERT_EQ(item.leftBarButtonItems.size(), 2u);
    EXPECT_EQ(item.leftBarButtonItems[0], menu);
    EXPECT_THAT(item.rightBarButtonItems, testing::ElementsAre(share)) << "absent right items stay";
    // For the right side, absent and empty differ: leaving the argument out keeps the items, while
    // an empty list clears them. For the left side both mean the back arrow.
    setNavigationTitle(*screen, "Rose", "", std::nullopt, std::vector<ui::BarButtonItemPtr>{});
    EXPECT_TRUE(item.rightBarButtonItems.empty());
}

TEST_F(NavigationBars, TheStandardAppearanceShowsTheTintedArrowWithoutBackTitle) {
    auto appearance = makeStandardNavigationBarAppearance();
    EXPECT_EQ(appearance.backgroundColor, assetColor("surface"));
    EXPECT_EQ(appearance.shadowColor, ui::Color::clear());
    EXPECT_EQ(appearance.titleTextAttributes.font, ui::Font::system(16, ui::FontWeight::medium));
    EXPECT_EQ(appearance.titleTextAttributes.foregroundColor, assetColor("onSurface"));
    ASSERT_TRUE(appearance.backIndicatorImage);
    EXPECT_EQ(appearance.backIndicatorImage->name(), "black_back_arrow");
    EXPECT_EQ(appearance.backIndicatorImage->tintColor(), assetColor("onSurface"));
    EXPECT_EQ(appearance.backIndicatorImage->renderingMode(), ui::ImageRenderingMode::alwaysOriginal);
    EXPECT_TRUE(appearance.backIndicatorImage->isResizable());
    // The transition mask is the very same image object as the indicator, not a second copy.
    EXPECT_EQ(appearance.backIndicatorTransitionMaskImage, appearance.backIndicatorImage);
    // A clear colour makes the back title invisible, so only the arrow is seen.
    EXPECT_EQ(appearance.backButtonTitleTextAttributes.foregroundColor, ui::Color::clear());
    EXPECT_NE(makeStandardNavigationBarAppearance().backIndicatorImage, appearance.backIndicatorImage) << "a new one each call";

    // The named images are shared by all tests. With none registered the appearance is still
    // built, only without an arrow or a mask, and registering the resources again at the end
    // restores them for later tests.
    ui::Image::removeAllNamed();
    auto bare = makeStandardNavigationBarAppearance();
    EXPECT_FALSE(bare.backIndicatorImage);
    EXPECT_FALSE(bare.backIndicatorTransitionMaskImage);
    registerUIKitResources();
}

TEST_F(NavigationBars, AModalStackNeverShowsLargeTitlesAndStylesItsBarButtons) {
    // This screen asks for large titles as soon as its view loads, which puts the request up
    // against the modal stack's own settings. The checks below read the stack's item and bar.
    struct Tall : ui::ViewController {
        void viewDidLoad() override {
            navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::always;
        }
    };
    auto screen = std::make_shared<Tall>();
    auto modal = std::make_shared<ModalNavigationController>(screen);
    window->setRootViewController(modal);
    auto& bar = modal->navigationBar();
    EXPECT_FALSE(bar->prefersLargeTitles);
    EXPECT_EQ(modal->navigationItem().largeTitleDisplayMode, ui::NavigationItem::LargeTitleDisplayMode::never);
    EXPECT_FALSE(bar->isTranslucent);
    EXPECT_EQ(modal->view()->backgroundColor(), ui::Color::white());
    EXPECT_EQ(bar->standardAppearance.backgroundColor, assetColor("iceBlueTwo"));
    EXPECT_EQ(bar->standardAppearance.titleTextAttributes.font, latoFont(LatoFace::bold, 16));
    EXPECT_EQ(bar->standardAppearance.titleTextAttributes.foregroundColor, ui::Color::black());
    // These two appearances are optional and are dereferenced next, so the test stops here if
    // either is absent.
    ASSERT_TRUE(bar->scrollEdgeAppearance && bar->compactAppearance);
    EXPECT_EQ(bar->scrollEdgeAppearance->backgroundColor, assetColor("iceBlueTwo"));
    EXPECT_EQ(bar->compactAppearance->titleTextAttributes, bar->standardAppearance.titleTextAttributes);

    auto item = std::make_shared<ui::BarButtonItem>();
    // The item sits in no bar. The screen passed as the second argument decides the result: one
    // inside the modal stack gets the style, and one outside it gets nothing.
    auto inModal = ui::BarButtonItemAppearance::titleTextAttributes(*item, screen.get());
    ASSERT_TRUE(inModal);
    EXPECT_EQ(inModal->font, latoFont(LatoFace::bold, 16));
    auto elsewhere = std::make_shared<ui::ViewController>();
    EXPECT_FALSE(ui::BarButtonItemAppearance::titleTextAttributes(*item, elsewhere.get()));
}

class PlayerDetailOpening : public NavigationBars {
protected:
    void SetUp() override {
        NavigationBars::SetUp();
        // The data folder has to point to the temporary directory before the first save, so that
        // the player is written there. If this fails, SetUp returns early and the test body does
        // not run.
        ASSERT_TRUE(fnd::FileManager::defaultManager().setDataFolder(dir.path()));
        auto player = std::make_shared<RLM_Calciatori>();
        player->id = 7;
        player->n = "Rossi";
        RealmManager::shared().saveObject(player);
    }
    // As a member it is created before SetUp and removed after TearDown, so the folder exists for
    // as long as the stored player is in use.
    test::TempDir dir;
};

TEST_F(PlayerDetailOpening, AStoredPlayerOpensOnTheStackAndAnUnknownOneOrNoStackOpensNothing) {
    auto screen = std::make_shared<ui::ViewController>();
    auto stack = std::make_shared<ui::NavigationController>(screen);
    window->setRootViewController(stack);
    // Only id 7 was saved, so 8 finds no player. The stack must still hold just its first screen.
    showPlayerDetail(*screen, 8);
    EXPECT_EQ(stack->viewControllers().size(), 1u);
    showPlayerDetail(*screen, 7);
    // The new screen is on top right after the call. The clock is moved on before the name is
    // read, so that the push has finished.
    auto detail = std::dynamic_pointer_cast<PlayerDetailController>(stack->topViewController());
    ASSERT_TRUE(detail);
    dispatch::TestMode::advance(0.4);
    EXPECT_EQ(test::UIDriver(detail).text("PlayerDetail.name"), "Rossi");

    auto alone = std::make_shared<ui::ViewController>();
    showPlayerDetail(*alone, 7); // nothing to push on
    // The two are the first screen and the detail opened above. A third would mean that the lone
    // screen's call had reached this stack.
    EXPECT_EQ(stack->viewControllers().size(), 2u);
}

} // namespace
} // namespace drovo
