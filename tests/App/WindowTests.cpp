// The desktop window on the sample back-end, on SDL's offscreen driver: the
// person's clicks, typing and wheel reach the screens through the toolkit's
// touches, and the window's pixels show what they changed; a still screen is
// not drawn again until something may have changed it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <thread>
#include <vector>

#include "App/WindowPointer.hpp"
#include "Core/AppDelegate/StartupTestSupport.hpp"
#include "Core/Shell/MainTabBarController.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/PresentedValues.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/ViewDump.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/VisualEffectView.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

class DesktopWindowTest : public StartupTest {
protected:
    void TearDown() override {
        pointer.desktop.reset();
        StartupTest::TearDown();
    }
    void clickOn(const std::string& identifier) {
        auto view = driver().find(identifier);
        ASSERT_TRUE(view) << identifier << "\n" << ui::dumpViewTree(*window());
        pointer.click(*view);
    }
    WindowPointer pointer{[this] { return window(); },
                          [] {
                              settle();
                              advance(0.5);
                          }};
};

TEST_F(DesktopWindowTest, ClicksAndTypingLogInAndTheWheelScrollsTheDashboard) {
    launch();
    loadToEnd();
    pointer.open();
    ASSERT_TRUE(driver().find("OnBoardingChoice.login")) << ui::dumpViewTree(*window());
    const auto size = ui::Screen::main().bounds().size;
    ASSERT_EQ(pointer.surface().width, static_cast<int>(std::floor(size.width * pointer.desktop->factor())));
    const auto onboarding = pointer.surface();

    clickOn("OnBoardingChoice.login");
    ASSERT_TRUE(driver().find("Login.username.field")) << ui::dumpViewTree(*window());
    const auto login = pointer.surface();
    EXPECT_NE(login, onboarding) << "the login screen is drawn";

    clickOn("Login.username.field");
    pointer.typeKeys(sample::SampleBackend::demoUsername);
    clickOn("Login.password.field");
    pointer.typeKeys(sample::SampleBackend::demoPassword);
    EXPECT_EQ(driver().text("Login.username.field"), sample::SampleBackend::demoUsername);
    EXPECT_NE(pointer.surface(), login) << "the typed name and the password's bullets are drawn";
    clickOn("Login.login");
    ASSERT_TRUE(pump([&] {
        settle();
        advance(0.25);
        return std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController()) != nullptr;
    })) << ui::dumpViewTree(*window());
    advance(2);
    pointer.desktop->redraw();
    auto tabs = std::dynamic_pointer_cast<MainTabBarController>(rootStack()->topViewController());
    ASSERT_TRUE(tabs);
    auto bar = tabs->tabBar();
    ASSERT_TRUE(bar);
    const auto barFrame = bar->convertToWindow({0, 0});
    const ui::Rect barRect{barFrame.x, barFrame.y, bar->bounds().width(), bar->bounds().height()};
    EXPECT_NE(pointer.region(pointer.surface(), barRect), pointer.region(login, barRect)) << "the tab bar is drawn";

    // The wheel over the dashboard's cards moves them up.
    std::shared_ptr<ui::ScrollView> cards;
    ASSERT_TRUE(pump([&] {
        settle();
        advance(0.25);
        cards = driver().find<ui::ScrollView>("DashboardController.collectionView");
        return cards && cards->contentSize().height > cards->bounds().height() + 200;
    })) << ui::dumpViewTree(*window());
    pointer.desktop->redraw();
    const auto origin = cards->convertToWindow({cards->bounds().minX(), cards->bounds().minY()});
    const ui::Rect shownRect{origin.x, origin.y, cards->bounds().width(), cards->bounds().height()};
    const auto before = pointer.region(pointer.surface(), shownRect);
    const double offset = cards->contentOffset().y;
    pointer.wheel({shownRect.midX(), shownRect.midY()}, -2);
    EXPECT_GT(cards->contentOffset().y, offset) << "a turn towards the person moves the cards up";
    EXPECT_NE(pointer.region(pointer.surface(), shownRect), before) << "the moved cards are drawn";

    // The tabs and the bar's side-menu button are clicked where they are drawn.
    const auto tabButtons = bar->itemButtons();
    ASSERT_EQ(tabButtons.size(), bar->items.size());
    ASSERT_GE(tabButtons.size(), 2u);
    const auto tabRect = tabButtons[1]->convertToWindow({0, 0});
    EXPECT_DOUBLE_EQ(tabRect.y + tabButtons[1]->bounds().height(), size.height - ui::Screen::main().safeAreaInsets().bottom);
    pointer.click(*tabButtons[1]);
    EXPECT_EQ(tabs->selectedIndex(), 1u) << ui::dumpViewTree(*window());
    pointer.click(*tabButtons[0]);
    EXPECT_EQ(tabs->selectedIndex(), 0u) << ui::dumpViewTree(*window());
    const auto menuShown = [&] {
        auto menu = driver().find("SideMenu.root");
        return menu && menu->isEffectivelyVisible();
    };
    // A drag from the screen's left edge to the right opens the side menu, however slow; Escape closes it.
    pointer.drag({4, size.height / 2}, {240, size.height / 2});
    EXPECT_TRUE(pump([&] {
        settle();
        advance(0.25);
        return menuShown();
    })) << ui::dumpViewTree(*window());
    pointer.key(SDLK_ESCAPE);
    EXPECT_TRUE(pump([&] {
        settle();
        advance(0.25);
        return !menuShown();
    })) << ui::dumpViewTree(*window());
    clickOn("MainTabBar.sideMenu");
    EXPECT_TRUE(pump([&] {
        settle();
        advance(0.25);
        auto menu = driver().find("SideMenu.root");
        return menu && menu->isEffectivelyVisible();
    })) << ui::dumpViewTree(*window());
}

TEST_F(DesktopWindowTest, EscapeGoesBackAndWithoutADisplayOpeningFails) {
    launch();
    loadToEnd();
    pointer.open();
    clickOn("OnBoardingChoice.login");
    ASSERT_TRUE(driver().find("Login.username.field"));
    const auto login = pointer.surface();
    pointer.key(SDLK_ESCAPE);
    EXPECT_TRUE(driver().find("OnBoardingChoice.login")) << ui::dumpViewTree(*window());
    EXPECT_NE(pointer.surface(), login);

    pointer.desktop.reset();
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_FALSE(app::DesktopWindow::open([this] { return window(); }, error));
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_FALSE(error.empty());
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

// A square sliding across in one second, on a loop.
constexpr const char* slideAnimationJson = R"({"v":"5.7.4","fr":30,"ip":0,"op":30,"w":100,"h":40,
 "layers":[{"ddd":0,"ind":1,"ty":4,"nm":"square","sr":1,"ao":0,"ip":0,"op":30,"st":0,"bm":0,
  "ks":{"o":{"a":0,"k":100},"r":{"a":0,"k":0},"a":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[100,100,100]},
        "p":{"a":1,"k":[{"t":0,"s":[10,20,0],"i":{"x":[1],"y":[1]},"o":{"x":[0],"y":[0]}},{"t":30,"s":[90,20,0]}]}},
  "shapes":[{"ty":"gr","it":[{"ty":"rc","p":{"a":0,"k":[0,0]},"s":{"a":0,"k":[20,20]},"r":{"a":0,"k":0}},
   {"ty":"fl","c":{"a":0,"k":[1,0,0,1]},"o":{"a":0,"k":100},"r":1},
   {"ty":"tr","p":{"a":0,"k":[0,0]},"a":{"a":0,"k":[0,0]},"s":{"a":0,"k":[100,100]},"r":{"a":0,"k":0},"o":{"a":0,"k":100}}]}]}]})";

// A still screen in the window: a label on a white page, and an animation
// that may play in a corner.
class DesktopWindowIdleTest : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        ui::Application::shared().reset();
        animationsWere_ = ui::View::areAnimationsEnabled();
        ui::View::setAnimationsEnabled(true);
        window = std::make_shared<ui::Window>();
        auto root = std::make_shared<ui::ViewController>();
        root->view()->setBackgroundColor(ui::Color::white());
        label = std::make_shared<ui::Label>(ui::Rect{20, 200, 300, 40});
        label->setText("Ferma");
        root->view()->addSubview(label);
        ui::VectorAnimation::registerNamed("idle_test_slide", slideAnimationJson);
        player = std::make_shared<ui::AnimationView>("idle_test_slide");
        player->setFrame({20, 300, 100, 40});
        player->loopMode = ui::AnimationLoopMode::loop;
        root->view()->addSubview(player);
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        pointer.open();
    }
    void TearDown() override {
        pointer.desktop.reset();
        window.reset();
        ui::VectorAnimation::removeAllNamed();
        ui::View::setAnimationsEnabled(animationsWere_);
        ui::Application::shared().reset();
        DispatchTestMode::TearDown();
    }
    // Runs the change as the program's work runs: on the main queue.
    static void onMain(std::function<void()> change) {
        dispatch::Queue::main()->async(std::move(change));
        dispatch::TestMode::runUntilIdle();
    }
    // Pictures the window makes over `frames` frames with nothing else
    // happening (at the display's pace when asked: the real clock runs too;
    // the virtual clock moved by `clockStep` before each).
    std::size_t picturesOver(int frames, bool paced = false, double clockStep = 0) {
        const auto before = pointer.desktop->picturesMade();
        for (int i = 0; i < frames; ++i) {
            if (paced) std::this_thread::sleep_for(std::chrono::milliseconds(16));
            if (clockStep > 0) dispatch::TestMode::advance(clockStep);
            EXPECT_TRUE(pointer.desktop->pump());
        }
        return pointer.desktop->picturesMade() - before;
    }
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::Label> label;
    std::shared_ptr<ui::AnimationView> player;
    WindowPointer pointer{[this] { return window; }, [] { dispatch::TestMode::runUntilIdle(); }};

private:
    bool animationsWere_ = false;
};

TEST_F(DesktopWindowIdleTest, AStillScreenIsNotDrawnAgainUntilWorkInputOrMotionMayChangeIt) {
    picturesOver(3); // what opening left to run
    EXPECT_EQ(picturesOver(30, true), 0u) << "half a second of a still screen draws nothing";

    // Main-queue work (a reply, a timer) may change the views: the next frame draws them.
    const auto still = pointer.surface();
    onMain([this] { label->setText("Mossa"); });
    EXPECT_GE(picturesOver(1), 1u);
    EXPECT_NE(pointer.surface(), still) << "the new text is on screen";
    picturesOver(2);
    EXPECT_EQ(picturesOver(30), 0u) << "still again";
    // So does a timer's firing on the virtual clock.
    dispatch::Queue::main()->asyncAfter(5, [this] { label->setText("Ferma"); });
    EXPECT_EQ(picturesOver(10), 0u) << "not before it fires";
    dispatch::TestMode::advance(5);
    EXPECT_GE(picturesOver(1), 1u);
    picturesOver(2);

    // The person's input is looked at at once: a mouse passing over changes
    // no view, so nothing is drawn; a click that changes one draws it.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(pointer.desktop->sdlWindow());
    motion.motion.x = 10;
    motion.motion.y = 10;
    pointer.queue(motion);
    EXPECT_EQ(picturesOver(1), 0u);
    EXPECT_EQ(picturesOver(30), 0u);

    // A view animation moving: every frame is drawn until it ends.
    onMain([this] { ui::View::animate(1, 0, ui::animationCurveLinear, [this] { label->setFrame({120, 200, 300, 40}); }); });
    EXPECT_EQ(picturesOver(10), 10u);
    dispatch::TestMode::advance(1.5);
    picturesOver(3);
    EXPECT_EQ(picturesOver(30), 0u) << "the animation has ended";

    // A vector animation playing: every frame it moves on to, nothing between
    // two of its frames, and nothing once it stops or while the view that
    // plays it is hidden.
    onMain([this] { player->play(); });
    picturesOver(1);
    EXPECT_EQ(picturesOver(10, false, 1.5 / 30), 10u) << "each frame the animation moves on";
    EXPECT_EQ(picturesOver(10), 0u) << "the clock stands: the square too";
    onMain([this] { player->setHidden(true); });
    picturesOver(3);
    EXPECT_EQ(picturesOver(30, false, 1.5 / 30), 0u) << "playing where nobody sees it";
    onMain([this] { player->setHidden(false); });
    picturesOver(1);
    EXPECT_EQ(picturesOver(10, false, 1.5 / 30), 10u);
    onMain([this] { player->stop(); });
    picturesOver(3);
    EXPECT_EQ(picturesOver(30), 0u);
}

TEST_F(DesktopWindowIdleTest, APlayingAnimationAloneRedrawsWhatItChangedAndTheWindowShowsWhatAWholePictureWould) {
    // A label with a shadow beside the player: drawn whole at first, kept
    // after. The player is drawn at twice its size, and a half-clear band and
    // a round dot lie over the square's path: redrawn where the square moves
    // under them (the dot's edge comes out the same only drawn whole).
    auto band = std::make_shared<ui::View>(ui::Rect{70, 300, 30, 80});
    auto dot = std::make_shared<ui::View>(ui::Rect{101.5, 322.5, 29, 29});
    // The window made two pixels a point (the test display is smaller than
    // the screen): the frame lies on the pixel grid, as on the phone.
    const auto screen = ui::Screen::main().bounds().size;
    SDL_SetWindowSize(pointer.desktop->sdlWindow(), static_cast<int>(screen.width * 2), static_cast<int>(screen.height * 2));
    ASSERT_TRUE(pointer.desktop->pump());
    ASSERT_EQ(pointer.desktop->factor(), 2);
    onMain([this, band, dot] {
        label->layer().shadowOpacity = 0.5;
        label->layer().shadowRadius = 6;
        player->setFrame({20, 300, 200, 80});
        band->setBackgroundColor(ui::Color(0, 0, 1, 0.5));
        player->superview()->addSubview(band);
        dot->setBackgroundColor(ui::Color(1, 0.8, 0, 0.9));
        dot->layer().cornerRadius = 14.5;
        player->superview()->addSubview(dot);
        player->play();
    });
    picturesOver(2);
    const auto regionsBefore = pointer.desktop->regionPicturesMade();
    const auto pixelsBefore = pointer.desktop->regionPixelsDrawn();
    const auto whole = pointer.desktop->picturesMade();
    for (int frame = 0; frame < 6; ++frame) {
        dispatch::TestMode::advance(0.1);
        ASSERT_TRUE(pointer.desktop->pump());
        const auto expected = ui::renderWindow(*window, ui::Screen::main().bounds().size, pointer.desktop->factor());
        ASSERT_EQ(pointer.desktop->shown(), expected) << "frame " << frame << " differs from the whole picture";
        EXPECT_EQ(pointer.under(*player), pointer.region(expected, player->frame())) << "frame " << frame << " on screen";
        EXPECT_EQ(pointer.under(*band), pointer.region(expected, band->frame())) << "frame " << frame << " under the band";
        EXPECT_EQ(pointer.under(*dot), pointer.region(expected, dot->frame())) << "frame " << frame << " under the dot";
    }
    EXPECT_EQ(pointer.desktop->regionPicturesMade() - regionsBefore, 6u) << "only what the square moved was drawn";
    EXPECT_EQ(pointer.desktop->picturesMade() - whole, 6u);
    const double playerPixels = 200 * 80 * pointer.desktop->factor() * pointer.desktop->factor();
    EXPECT_LT(static_cast<double>(pointer.desktop->regionPixelsDrawn() - pixelsBefore), 6 * playerPixels * 0.75)
        << "the frames' unchanged blocks are not drawn again";
    EXPECT_GT(pointer.desktop->regionPixelsDrawn(), pixelsBefore);

    // Work on the main queue that changes a view beside the player: that view
    // and what the square moved are drawn, not the whole picture.
    onMain([this] { label->setText("Mossa"); });
    dispatch::TestMode::advance(0.1);
    const auto regions = pointer.desktop->regionPicturesMade();
    ASSERT_TRUE(pointer.desktop->pump());
    EXPECT_EQ(pointer.desktop->regionPicturesMade(), regions + 1);
    EXPECT_EQ(pointer.desktop->shown(), ui::renderWindow(*window, ui::Screen::main().bounds().size, pointer.desktop->factor()));

    // The page under the player changes: the frames after start from the new page under the square.
    onMain([this] { player->superview()->setBackgroundColor(ui::Color(0.2, 0.6, 0.3, 1)); });
    dispatch::TestMode::advance(0.1);
    ASSERT_TRUE(pointer.desktop->pump());
    const auto afterPage = pointer.desktop->regionPicturesMade();
    for (int frame = 0; frame < 3; ++frame) {
        dispatch::TestMode::advance(0.1);
        ASSERT_TRUE(pointer.desktop->pump());
        ASSERT_EQ(pointer.desktop->shown(),
                  ui::renderWindow(*window, ui::Screen::main().bounds().size, pointer.desktop->factor()))
            << "frame " << frame << " over the new page";
    }
    EXPECT_EQ(pointer.desktop->regionPicturesMade() - afterPage, 3u);

    // So is a frame while a view animation moves as well.
    onMain([this] { ui::View::animate(1, 0, ui::animationCurveLinear, [this] { label->setFrame({120, 200, 300, 40}); }); });
    picturesOver(1);
    const auto during = pointer.desktop->regionPicturesMade();
    dispatch::TestMode::advance(0.2);
    picturesOver(3);
    EXPECT_EQ(pointer.desktop->regionPicturesMade(), during);
}

// A solid picture with a diagonal ramp, so that drawing it scaled filters it.
ui::ImagePtr rampPicture(int width, int height, std::uint8_t red) {
    auto bitmap = std::make_shared<ui::Bitmap>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto* p = bitmap->at(x, y);
            p[0] = red;
            p[1] = static_cast<std::uint8_t>((x * 255) / std::max(1, width - 1));
            p[2] = static_cast<std::uint8_t>((y * 255) / std::max(1, height - 1));
            p[3] = 255;
        }
    return ui::Image::withBitmap(std::move(bitmap));
}

TEST_F(DesktopWindowIdleTest, WorkThatChangesAFewViewsRedrawsThemAndTheWindowShowsWhatAWholePictureWould) {
    // A page of small views at 1.5 pixels a point (off the pixel grid: scaled
    // pictures and smoothed edges), with the animation playing in its corner.
    const auto screen = ui::Screen::main().bounds().size;
    SDL_SetWindowSize(pointer.desktop->sdlWindow(), static_cast<int>(screen.width * 1.5), static_cast<int>(screen.height * 1.5));
    ASSERT_TRUE(pointer.desktop->pump());
    ASSERT_EQ(pointer.desktop->factor(), 1.5);
    auto page = label->superview();
    auto box = std::make_shared<ui::View>(ui::Rect{30, 420, 60, 40});
    auto over = std::make_shared<ui::View>(ui::Rect{60, 440, 60, 40});
    auto picture = std::make_shared<ui::ImageView>(rampPicture(37, 23, 40));
    auto holder = std::make_shared<ui::View>(ui::Rect{150, 420, 120, 90});
    auto inner = std::make_shared<ui::Label>(ui::Rect{10, 10, 100, 30});
    auto blur = std::make_shared<ui::VisualEffectView>(ui::BlurEffect{}, ui::Rect{10, 190, 200, 60});
    onMain([&] {
        box->setBackgroundColor(ui::Color(0.9, 0.2, 0.2, 1));
        over->setBackgroundColor(ui::Color(0.2, 0.2, 0.9, 0.8));
        picture->setFrame({30, 520, 55.3, 33.1});
        holder->setBackgroundColor(ui::Color(0.95, 0.9, 0.6, 1));
        holder->setClipsToBounds(true);
        inner->setText("Dentro");
        holder->addSubview(inner);
        for (auto v : std::initializer_list<ui::ViewPtr>{box, over, picture, holder}) page->addSubview(v);
        page->addSubview(blur);
        player->play();
    });
    picturesOver(3);
    const double windowPixels = screen.width * screen.height * 1.5 * 1.5;
    struct Change {
        const char* what;
        std::function<void()> change;
        bool drawnWhole;
    };
    const std::vector<Change> changes{
        {"a label's text", [&] { label->setText("Mossa"); }, false},
        {"a label's colour, a plain field", [&] { label->textColor = ui::Color(0.1, 0.5, 0.1, 1); }, false},
        {"a label under the blur", [&] { label->setText("Sotto"); }, false},
        {"a box moved",
         [&] {
             box->setFrame({40, 430, 60, 40});
         },
         false},
        {"a box's colour", [&] { box->setBackgroundColor(ui::Color(0.2, 0.8, 0.2, 1)); }, false},
        {"a box hidden", [&] { box->setHidden(true); }, false},
        {"the box shown again", [&] { box->setHidden(false); }, false},
        {"the order of two boxes", [&] { page->bringSubviewToFront(box); }, false},
        {"a border",
         [&] {
             over->layer().borderWidth = 3;
             over->layer().borderColor = ui::Color::black();
         },
         false},
        {"a shadow",
         [&] {
             box->layer().shadowOpacity = 0.6;
             box->layer().shadowRadius = 5;
         },
         false},
        {"another picture", [&] { picture->image = rampPicture(37, 23, 200); }, false},
        {"a picture moved by a fraction",
         [&] {
             picture->setFrame({30.4, 520.7, 55.3, 33.1});
         },
         false},
        {"a holder's alpha", [&] { holder->setAlpha(0.5); }, false},
        {"a holder's round corners", [&] { holder->layer().cornerRadius = 20; }, false},
        {"a label inside a holder", [&] { inner->setText("Fuori"); }, false},
        {"a view added",
         [&] {
             page->addSubview(std::make_shared<ui::Label>(ui::Rect{200, 600, 100, 30}));
         },
         false},
        {"a view removed", [&] { over->removeFromSuperview(); }, false},
        {"the whole page's colour", [&] { page->setBackgroundColor(ui::Color(0.95, 0.95, 1, 1)); }, true},
    };
    for (const auto& [what, change, drawnWhole] : changes) {
        onMain(change);
        dispatch::TestMode::advance(0.05);
        const auto regions = pointer.desktop->regionPicturesMade();
        const auto pixels = pointer.desktop->regionPixelsDrawn();
        const auto pictures = pointer.desktop->picturesMade();
        ASSERT_TRUE(pointer.desktop->pump());
        EXPECT_EQ(pointer.desktop->picturesMade(), pictures + 1) << what;
        ASSERT_EQ(pointer.desktop->shown(), ui::renderWindow(*window, screen, 1.5)) << what << ": not what a whole picture shows";
        if (drawnWhole) {
            EXPECT_EQ(pointer.desktop->regionPicturesMade(), regions) << what;
            continue;
        }
        EXPECT_EQ(pointer.desktop->regionPicturesMade(), regions + 1) << what << ": drawn whole";
        EXPECT_LT(static_cast<double>(pointer.desktop->regionPixelsDrawn() - pixels), windowPixels / 4) << what;
        // The frames after go on from it.
        picturesOver(2, false, 0.05);
        ASSERT_EQ(pointer.desktop->shown(), ui::renderWindow(*window, screen, 1.5)) << what << ", two frames later";
    }
    // A list measuring its rows runs their code in a layout pass, with no
    // work on the main queue: what that code changes is drawn too.
    struct ClockRow : ui::Label {
        using ui::Label::Label;
        void layoutSubviews() override {
            ui::Label::layoutSubviews();
            setText("Mancano " + std::to_string(static_cast<long long>(dispatch::Clock::uptime())) + "s");
            setNeedsLayout();
        }
    };
    auto row = std::make_shared<ClockRow>(ui::Rect{200, 650, 150, 30});
    onMain([&] { page->addSubview(row); });
    picturesOver(2, false, 0.05);
    for (int frame = 0; frame < 6; ++frame) {
        dispatch::TestMode::advance(0.4);
        ASSERT_TRUE(pointer.desktop->pump());
        ASSERT_EQ(pointer.desktop->shown(), ui::renderWindow(*window, screen, 1.5))
            << "frame " << frame << " of the measured row";
    }
    // Work that changes nothing shown draws nothing.
    onMain([&] { row->removeFromSuperview(); });
    picturesOver(2);
    const auto before = pointer.desktop->picturesMade();
    onMain([&] { label->setText(label->text()); });
    ASSERT_TRUE(pointer.desktop->pump());
    EXPECT_EQ(pointer.desktop->picturesMade(), before);
}

TEST_F(DesktopWindowIdleTest, UnderASideMenuAndAPopupTheAnimationCostsWhatShowsAndTheWindowShowsWhatAWholePictureWould) {
    // A side menu over the playing square: its backdrop, black at 70 %, over
    // the whole window and its white panel over the left half of the player;
    // then a popup's card (round, a text in it) over the rest.
    const auto screen = ui::Screen::main().bounds().size;
    SDL_SetWindowSize(pointer.desktop->sdlWindow(), static_cast<int>(screen.width * 2), static_cast<int>(screen.height * 2));
    ASSERT_TRUE(pointer.desktop->pump());
    ASSERT_EQ(pointer.desktop->factor(), 2);
    auto backdrop = std::make_shared<ui::View>(ui::Rect{0, 0, screen.width, screen.height});
    auto panel = std::make_shared<ui::View>(ui::Rect{0, 0, 126, screen.height});
    auto card = std::make_shared<ui::View>(ui::Rect{150, 290, 120, 110});
    auto title = std::make_shared<ui::Label>(ui::Rect{10, 10, 100, 20});
    onMain([&] {
        player->setFrame({20, 300, 200, 80});
        player->play();
        backdrop->setBackgroundColor(ui::Color(0, 0, 0, 0.7));
        panel->setBackgroundColor(ui::Color::white());
        backdrop->addSubview(panel);
        window->addSubview(backdrop);
    });
    picturesOver(2);
    const double f = pointer.desktop->factor();
    // Each frame as a whole picture has it, on screen too; `most`: the pixels
    // of the player's rectangle that show (not under the panel).
    auto frames = [&](const char* over, double most) {
        const auto regions = pointer.desktop->regionPicturesMade();
        const auto pictures = pointer.desktop->picturesMade();
        const auto pixels = pointer.desktop->regionPixelsDrawn();
        for (int frame = 0; frame < 6; ++frame) {
            dispatch::TestMode::advance(0.1);
            ASSERT_TRUE(pointer.desktop->pump());
            const auto expected = ui::renderWindow(*window, screen, f);
            ASSERT_EQ(pointer.desktop->shown(), expected) << over << ", frame " << frame << " differs from the whole picture";
            EXPECT_EQ(pointer.under(*player), pointer.region(expected, player->frame()))
                << over << ", frame " << frame << " on screen";
        }
        // A frame whose changes all lie under the opaque views draws nothing.
        EXPECT_GT(pointer.desktop->regionPicturesMade(), regions) << over;
        EXPECT_EQ(pointer.desktop->picturesMade() - pictures, pointer.desktop->regionPicturesMade() - regions)
            << over << ": only what the square moved was drawn, never the whole window";
        EXPECT_GT(pointer.desktop->regionPixelsDrawn(), pixels) << over;
        EXPECT_LT(static_cast<double>(pointer.desktop->regionPixelsDrawn() - pixels), 6 * most * f * f)
            << over << ": nothing under the opaque views is drawn again";
    };
    // The panel's edge at 126 points: of the player's 200 x 80 points from x
    // 20, those from x 126 show.
    frames("under the side menu", 94 * 80);
    title->setText("Avviso");
    onMain([&] {
        card->setBackgroundColor(ui::Color::white());
        card->layer().cornerRadius = 12;
        card->addSubview(title);
        window->addSubview(card);
    });
    picturesOver(2);
    // A region that meets the card's round edge is widened to the whole card:
    // what is drawn stays within the player's and the card's rectangles.
    frames("under a popup over the side menu", 250 * 110);
}

TEST(PictureDamage, NamesThePlayersRectanglesAndNothingWhenMoreMoves) {
    ui::VectorAnimation::registerNamed("damage_test_dot", slideAnimationJson);
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 400, 800});
    auto holder = std::make_shared<ui::View>(ui::Rect{10, 100, 300, 300});
    root->addSubview(holder);
    auto first = std::make_shared<ui::AnimationView>("damage_test_dot");
    first->setFrame({20, 30, 50, 50});
    holder->addSubview(first);
    auto second = std::make_shared<ui::AnimationView>("damage_test_dot");
    second->setFrame({200, 600, 40, 40});
    root->addSubview(second);
    EXPECT_EQ(ui::pictureDamage(*root), ui::Rect{}) << "nothing plays";
    first->play();
    EXPECT_EQ(ui::pictureDamage(*root), (ui::Rect{30, 130, 50, 50})) << "in the root's points";
    second->play();
    EXPECT_EQ(ui::pictureDamage(*root), (ui::Rect{30, 130, 210, 510}));
    second->setHidden(true);
    EXPECT_EQ(ui::pictureDamage(*root), (ui::Rect{30, 130, 50, 50}));
    holder->setTransform({2, 0, 0, 2, 0, 0});
    EXPECT_FALSE(ui::pictureDamage(*root)) << "a scaled player may draw past its frame";
    ui::VectorAnimation::removeAllNamed();
}

class PictureDamageParts : public DispatchTestMode {};

TEST_F(PictureDamageParts, ARegionRedrawnIntoAWholePictureLeavesItAsItWasWhereverItCuts) {
    // Round shapes, pictures drawn scaled and a text, at the phone's 3
    // pixels a point and off the pixel grid: every pixel of any region drawn
    // again comes out as the whole picture has it.
    ui::Application::shared().reset();
    auto window = std::make_shared<ui::Window>();
    auto root = std::make_shared<ui::ViewController>();
    root->view()->setBackgroundColor(ui::Color(0.1, 0.3, 0.9, 1));
    auto dot = std::make_shared<ui::View>(ui::Rect{20.4, 30.2, 40, 40});
    dot->setBackgroundColor(ui::Color::white());
    dot->layer().cornerRadius = 20;
    root->view()->addSubview(dot);
    auto card = std::make_shared<ui::View>(ui::Rect{70.5, 25.5, 50, 30});
    card->setBackgroundColor(ui::Color(1, 0.5, 0, 0.8));
    card->layer().cornerRadius = 7;
    card->layer().borderWidth = 1.5;
    card->layer().borderColor = ui::Color::black();
    root->view()->addSubview(card);
    ui::Bitmap checks(5, 5);
    for (int i = 0; i < 25; ++i) {
        auto* p = checks.pixels.data() + i * 4;
        p[0] = i % 2 ? 255 : 0, p[1] = 40, p[2] = i % 3 ? 200 : 10, p[3] = 255;
    }
    auto picture = std::make_shared<ui::ImageView>(ui::Rect{30.3, 80.7, 37, 23});
    picture->image = ui::Image::withBitmap(std::make_shared<const ui::Bitmap>(checks), 1);
    root->view()->addSubview(picture);
    // And one drawn smaller than its pixels, as the home's pictures are.
    ui::Bitmap fine(80, 60);
    for (int i = 0; i < 80 * 60; ++i) {
        auto* p = fine.pixels.data() + i * 4;
        p[0] = static_cast<std::uint8_t>(i * 7), p[1] = static_cast<std::uint8_t>(i / 80 * 4), p[2] = 90, p[3] = 255;
    }
    auto smaller = std::make_shared<ui::ImageView>(ui::Rect{122.3, 30.4, 17, 13});
    smaller->image = ui::Image::withBitmap(std::make_shared<const ui::Bitmap>(fine), 1);
    root->view()->addSubview(smaller);
    auto text = std::make_shared<ui::Label>(ui::Rect{75, 80, 60, 20});
    text->setText("Lega");
    root->view()->addSubview(text);
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    const auto size = ui::Screen::main().bounds().size;
    const auto whole = ui::renderWindow(*window, size, 3);
    auto again = whole;
    int unlike = 0, tried = 0;
    for (int y = 60; y < 330; y += 13)
        for (int x = 40; x < 420; x += 11)
            for (const ui::Size box : {ui::Size{3, 2}, ui::Size{20, 30}, ui::Size{70, 45}}) {
                const auto drawn =
                    ui::redrawWindowRegions(*window, again, {{x / 3.0, y / 3.0, box.width / 3, box.height / 3}}, 3);
                ASSERT_TRUE(drawn);
                ++tried;
                // What was drawn is compared, and put back for the next region.
                bool same = true;
                for (const auto& part : *drawn)
                    for (int row = static_cast<int>(part.minY()); row < static_cast<int>(part.maxY()); ++row) {
                        auto* at = again.at(static_cast<int>(part.minX()), row);
                        const auto* want = whole.at(static_cast<int>(part.minX()), row);
                        const auto bytes = static_cast<std::size_t>(part.width()) * 4;
                        same = same && std::memcmp(at, want, bytes) == 0;
                        std::memcpy(at, want, bytes);
                    }
                unlike += !same;
            }
    EXPECT_EQ(again, whole) << "nothing drawn outside the regions";
    EXPECT_EQ(unlike, 0) << "of " << tried << " regions";
    window.reset();
    ui::Application::shared().reset();
}

TEST_F(PictureDamageParts, NameOnlyTheBlocksWhereThePlayersFrameChanged) {
    ui::VectorAnimation::registerNamed("damage_test_slide", slideAnimationJson);
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 400, 800});
    // The 100 x 40 animation at four times its size: its 20-point square is
    // 80 points, 32 blocks of 32 pixels in all at a scale of 1.
    auto player = std::make_shared<ui::AnimationView>("damage_test_slide");
    player->setFrame({0, 100, 400, 160});
    root->addSubview(player);
    ui::PlayerFrames seen;
    player->play();
    ASSERT_EQ(ui::pictureDamageParts(*root, 1, &seen), (std::vector<ui::Rect>{{0, 100, 400, 160}}))
        << "a player not drawn before: its whole rectangle";
    EXPECT_EQ(ui::pictureDamageParts(*root, 1, &seen), std::vector<ui::Rect>{}) << "the same frame";

    // A frame on, the square has moved about 11 pixels from x 0 … 80 (y 40 …
    // 120): its left and right edges changed, not its middle.
    dispatch::TestMode::advance(1.5 / 30);
    const auto parts = ui::pictureDamageParts(*root, 1, &seen);
    ASSERT_TRUE(parts);
    const auto covered = [&](ui::Point p) {
        return std::any_of(parts->begin(), parts->end(), [&](const ui::Rect& r) {
            return p.x >= r.minX() && p.x < r.maxX() && p.y >= r.minY() && p.y < r.maxY();
        });
    };
    for (const ui::Point left : {ui::Point{2, 145}, ui::Point{8, 215}}) EXPECT_TRUE(covered(left)) << "where it left";
    for (const ui::Point right : {ui::Point{82, 145}, ui::Point{89, 215}}) EXPECT_TRUE(covered(right)) << "where it came";
    EXPECT_FALSE(covered({48, 180})) << "its middle block is red in both";
    for (const auto& part : *parts) {
        EXPECT_GE(part.minX(), 0);
        EXPECT_LE(part.maxX(), 96 + 2) << "no block right of the square's";
        EXPECT_GE(part.minY(), 100 + 32 - 2) << "none above it";
        EXPECT_LE(part.maxY(), 100 + 128 + 2) << "none below it";
    }

    // At another scale the frame is drawn at another size: the whole rectangle.
    dispatch::TestMode::advance(1.0 / 30);
    EXPECT_EQ(ui::pictureDamageParts(*root, 2, &seen), (std::vector<ui::Rect>{{0, 100, 400, 160}}));
    // A frame whose pixels are those of the last picture adds nothing.
    dispatch::TestMode::advance(1.0 / 30);
    (void)ui::pictureDamageParts(*root, 1, &seen);
    ui::PlayerFrames again = seen;
    ASSERT_EQ(again.size(), 1u);
    auto& last = again.begin()->second;
    ASSERT_TRUE(last.drawn);
    last.frame = -1;
    last.drawn = std::make_shared<ui::PremultipliedFrame>(*last.drawn);
    EXPECT_EQ(ui::pictureDamageParts(*root, 1, &again), std::vector<ui::Rect>{}) << "another frame, the same pixels";
    auto changed = std::make_shared<ui::PremultipliedFrame>(*seen.begin()->second.drawn);
    changed->argb[static_cast<std::size_t>(150 * changed->width + 390)] ^= 1;
    seen.begin()->second = {-1, changed};
    EXPECT_EQ(ui::pictureDamageParts(*root, 1, &seen), (std::vector<ui::Rect>{{382, 100 + 126, 18, 34}}))
        << "one pixel of the last block changed: that block alone, cut at the frame's edges";
    // A transformed player may draw anywhere.
    player->setTransform({1, 0, 0, 1, 5, 0});
    EXPECT_FALSE(ui::pictureDamageParts(*root, 1, &seen));
    ui::VectorAnimation::removeAllNamed();
}

} // namespace
} // namespace drovo::test
