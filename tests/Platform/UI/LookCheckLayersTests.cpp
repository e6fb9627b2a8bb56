// The look check over layers and moments: a notice read under what is drawn
// after it in any layer, a band floating over a list from a layer above it, a
// row marked selected drawn as the others, a push caught half-way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/ViewDump.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/PushedScreenTest.hpp"

namespace look_layers {

using Found = std::multiset<std::pair<std::string, std::string>>;

// The identifier matters as much as the text: faults name views by it, and the tests compare those
// names.
std::shared_ptr<ui::Label> label(const char* id, const char* text, ui::Rect frame) {
    auto l = std::make_shared<ui::Label>();
    l->setFrame(frame);
    l->setText(std::string(text));
    l->textColor = ui::Color(0, 0, 0);
    l->accessibilityIdentifier = id;
    return l;
}

// The fill may be see-through, as the popup's dim is with its alpha of 0.4.
std::shared_ptr<ui::View> box(const char* id, ui::Rect frame, ui::Color fill) {
    auto v = std::make_shared<ui::View>(frame);
    v->setBackgroundColor(fill);
    v->accessibilityIdentifier = id;
    return v;
}

// The faults of the given kinds, by kind and view.
Found faultsOf(ui::Window& window, const std::set<std::string>& kinds) {
    // A multiset keeps repeats, so a fault reported twice for one view does not pass for a single
    // one.
    Found got;
    for (const auto& f : ui::checkLooks(window))
        if (kinds.count(f.kind)) got.insert({f.kind, f.view});
    return got;
}

// An empty white screen; the tests add their views to it and take them off again between cases.
class PlainScreen : public ui::ViewController {
public:
    std::string className() const override { return "PlainScreen"; }
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        root->setBackgroundColor(ui::Color(1, 1, 1));
        setView(root);
    }
};

using LookLayersTest = drovo::test::PushedScreenTest<PlainScreen>;

// A toast on the screen: its box and its text.
std::shared_ptr<ui::View> notice(ui::View& host) {
    auto toast = box("Notice", {16, 300, 358, 56}, ui::Color(0.2, 0.2, 0.2));
    // The trait marks this box as a notice; or-ing it in keeps the traits already set.
    toast->accessibilityTraits |= ui::accessibilityTraitNotice;
    auto text = label("Notice.text", "Salvataggio non riuscito", {12, 16, 300, 24});
    text->textColor = ui::Color(1, 1, 1);
    toast->addSubview(text);
    host.addSubview(toast);
    return toast;
}

TEST_F(LookLayersTest, ANoticeIsCoveredByWhatAnyLaterLayerDrawsOverIt) {
    struct Case {
        const char* what;
        std::function<void(ui::Window&, ui::View& screen)> build;
        // A case that leaves this out gets an empty set, meaning that no fault may be found.
        Found expected;
    };
    const Case cases[] = {
        {"a menu's panel over it, in a layer of its own",
         [](ui::Window& w, ui::View& s) {
             notice(s);
             // Added to the window and not to the screen, the panel is drawn after the whole
             // screen and so over the notice inside it.
             w.addSubview(box("Menu.panel", {0, 0, 300, 844}, ui::Color(1, 1, 1)));
         },
         {{"covered", "Notice + Menu.panel"}}},
        {"a popup's dim over the whole window",
         [](ui::Window& w, ui::View& s) {
             notice(s);
             w.addSubview(box("Popup.dim", {0, 0, 390, 844}, ui::Color(0, 0, 0, 0.4)));
         },
         {{"covered", "Notice + Popup.dim"}}},
        {"a sheet over its lower half",
         [](ui::Window& w, ui::View& s) {
             notice(s);
             // The notice spans 300 to 356, so a sheet from 328 covers exactly its lower 28
             // points; part of it under cover is enough for the fault.
             w.addSubview(box("Sheet.card", {0, 328, 390, 516}, ui::Color(1, 1, 1)));
         },
         {{"covered", "Notice + Sheet.card"}}},
        {"a panel beside it",
         [](ui::Window& w, ui::View& s) {
             notice(s);
             // The panel starts at 500, well below the notice's end at 356, so the two do not
             // meet.
             w.addSubview(box("Menu.panel", {0, 500, 390, 344}, ui::Color(1, 1, 1)));
         }},
        {"the notice drawn above the panel",
         [](ui::Window& w, ui::View&) {
             // The panel has the same frame as in the first case, but goes in before the notice:
             // the order decides, not the overlap alone.
             w.addSubview(box("Menu.panel", {0, 0, 300, 844}, ui::Color(1, 1, 1)));
             notice(w);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto host = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        screen->view()->addSubview(host);
        // Cases may add views straight to the window. The loop at the end removes those beyond
        // this count and leaves the window's own layers in place.
        const auto before = window->subviews().size();
        c.build(*window, *host);
        EXPECT_EQ(faultsOf(*window, {"covered"}), c.expected);
        host->removeFromSuperview();
        while (window->subviews().size() > before) window->subviews().back()->removeFromSuperview();
    }
}

// A band floating over the screen's list from a layer of the window's own:
// the list's inset lets its last row scroll clear of it, or the row stays
// under it at the list's end.
TEST_F(LookLayersTest, ABandInALayerAboveAListIsPassedUnderOnlyWhereTheListCanScrollClearOfIt) {
    for (const bool insetClear : {true, false}) {
        SCOPED_TRACE(insetClear ? "inset clear of the band" : "no inset");
        auto list = std::make_shared<ui::ScrollView>(ui::Rect{0, 100, 390, 600});
        for (int i = 0; i < 20; ++i)
            list->addSubview(label(i == 19 ? "List.last" : "List.row", "Partita", {16, 50.0 * i + 13, 200, 24}));
        list->setContentSize({390, 1000});
        // The inset lengthens the scroll range: the furthest offset is 1000 - 600 = 400 without it
        // and 480 with it.
        if (insetClear) list->contentInset.bottom = 80;
        screen->view()->addSubview(list);
        window->layoutIfNeeded();
        // Both offsets are the list's end. The last label starts at 19 * 50 + 13 = 963 in the
        // content; with the screen's view at the window's top it shows at 100 + 963 - 400 = 663,
        // inside the band's 640 to 690, or at 583 with the inset, ending at 607 above it.
        list->setContentOffset({0, insetClear ? 480.0 : 400.0});
        auto band = box("Floating.others", {100, 640, 190, 50}, ui::Color(0.1, 0.3, 0.8));
        window->addSubview(band);
        Found got;
        for (const auto& f : ui::checkLooks(*window))
            if (f.kind == "covered" && f.view.rfind("List.", 0) == 0) got.insert({f.kind, f.view});
        if (insetClear) {
            EXPECT_EQ(got, Found{}) << "every row scrolls clear of the band";
        } else {
            // Only the last row is named: the one before it shows from 613 to 637 and ends just
            // above the band.
            EXPECT_EQ(got, (Found{{"covered", "List.last + Floating.others"}}));
        }
        // The band hangs from the window and the list from the screen, so both must go or the next
        // pass would find them still there.
        band->removeFromSuperview();
        list->removeFromSuperview();
    }
}

TEST_F(LookLayersTest, ARowMarkedSelectedMustNotBeDrawnAsTheOthers) {
    struct Case {
        const char* what;
        std::function<void(ui::TableViewCell&)> mark;
        Found expected;
    };
    const Case cases[] = {
        {"selected and drawn as the others", [](ui::TableViewCell&) {}, {{"selection-unseen", "Article.1"}}},
        {"on a tint of its own", [](ui::TableViewCell& c) { c.setBackgroundColor(ui::Color(0.85, 0.9, 1)); }},
        {"with a tick the others hide", [](ui::TableViewCell& c) { c.subviews().back()->setHidden(false); }},
        {"with a bar beside it",
         [](ui::TableViewCell& c) {
             // The bar is added to the selected cell only, so it sets that row apart without a
             // change of background.
             c.addSubview(box("Article.mark", {0, 0, 6, 60}, ui::Color(0.1, 0.6, 0.3)));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = std::make_shared<ui::ScrollView>(ui::Rect{0, 100, 390, 600});
        std::shared_ptr<ui::TableViewCell> selected;
        for (int i = 0; i < 4; ++i) {
            auto cell = std::make_shared<ui::TableViewCell>();
            cell->setFrame({0, 60.0 * i, 390, 60});
            cell->setBackgroundColor(ui::Color(1, 1, 1));
            cell->accessibilityIdentifier = i == 1 ? "Article.1" : "Article";
            // Its look is the screen's to give, not the platform's selection grey.
            cell->selectionStyle = ui::TableViewCellSelectionStyle::none;
            cell->addSubview(label("Article.title", "Titolo della notizia", {16, 18, 250, 24}));
            auto tick = box("Article.tick", {350, 22, 16, 16}, ui::Color(0, 0, 0));
            tick->setHidden(true);
            // The tick has to be the last subview, because the tick case reaches it through
            // subviews().back().
            cell->addSubview(tick);
            list->addSubview(cell);
            if (i == 1) selected = cell;
        }
        list->setContentSize({390, 240});
        selected->setSelected(true);
        // The mark comes after setSelected, so that the cell already has its selected state when
        // the case changes its look.
        c.mark(*selected);
        screen->view()->addSubview(list);
        EXPECT_EQ(faultsOf(*window, {"selection-unseen"}), c.expected);
        list->removeFromSuperview();
    }
}

// A screen whose content starts under where the bar stood: the bar goes as
// it comes in, and above its content neither screen draws.
class BarlessScreen : public ui::ViewController {
public:
    explicit BarlessScreen(bool fillsTop) : fillsTop_(fillsTop) {}
    std::string className() const override { return "BarlessScreen"; }
    void loadView() override {
        auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
        // With no fill the root draws nothing from 0 to 91, above the content; that bare strip is
        // what the transition test looks for.
        if (fillsTop_) root->setBackgroundColor(ui::Color(0.1, 0.2, 0.5));
        root->addSubview(box("Barless.content", {0, 91, 390, 753}, ui::Color(1, 1, 1)));
        root->addSubview(label("Barless.title", "Dettaglio", {16, 120, 200, 24}));
        setView(root);
    }

private:
    bool fillsTop_;
};

// Builds its own window and runs on the dispatch test clock, so a test can stop a transition at a
// chosen moment and look at it.
class TransitionLookTest : public ::testing::Test {
protected:
    void SetUp() override { dispatch::TestMode::enable(); }
    // The order matters: the root is detached while the test clock still runs, the five seconds
    // let pending work finish, then the application is reset and the clock given back. The window
    // is null if a test ended before making one.
    void TearDown() override {
        if (window) window->setRootViewController(nullptr);
        dispatch::TestMode::advance(5);
        ui::Application::shared().reset();
        dispatch::TestMode::disable();
    }
    // A member and not a local, so that TearDown can detach the root even when an ASSERT leaves
    // the test early.
    std::shared_ptr<ui::Window> window;
};

TEST_F(TransitionLookTest, APushCaughtHalfWayShowsNoBandWhereNeitherScreenDraws) {
    for (const bool fillsTop : {false, true}) {
        SCOPED_TRACE(fillsTop ? "the new screen fills its top" : "the new screen draws from under the bar");
        // The leaving screen never fills its top, so only the arriving one decides whether a band
        // shows.
        auto first = std::make_shared<BarlessScreen>(false);
        auto navigation = std::make_shared<ui::NavigationController>(first);
        // Hidden without animation before the window is shown, so no bar draws over the strip
        // being tested.
        navigation->setNavigationBarHidden(true, false);
        window = std::make_shared<ui::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        dispatch::TestMode::runUntilIdle();
        EXPECT_EQ(faultsOf(*window, {"transition-band"}), Found{}) << "at rest nothing moves";
        navigation->pushViewController(std::make_shared<BarlessScreen>(fillsTop), true);
        dispatch::TestMode::advance(ui::NavigationController::transitionDuration / 2);
        // The checks that follow mean something only while the screens are still moving.
        ASSERT_TRUE(navigation->isTransitioning());
        if (fillsTop) {
            EXPECT_EQ(faultsOf(*window, {"transition-band"}), Found{});
        } else {
            // The screen's root has no identifier, and the fault carries its className instead.
            EXPECT_EQ(faultsOf(*window, {"transition-band"}), (Found{{"transition-band", "BarlessScreen"}}));
        }
        dispatch::TestMode::advance(1);
        EXPECT_FALSE(navigation->isTransitioning());
        // The unfilled strip is still there in the first pass, yet at rest it is not a fault: only
        // a moving screen can show the band.
        EXPECT_EQ(faultsOf(*window, {"transition-band"}), Found{});
        // The next pass replaces the window, so this one lets go of its root and gets a second of
        // test time to finish what is pending.
        window->setRootViewController(nullptr);
        dispatch::TestMode::advance(1);
    }
}

// A screen that hides the stack's bar as it comes in: the bar leaves with the
// screen going, still its bar, and goes once the screens have moved; the
// screen coming slides in over it, laid from the top, so no old bar lies over
// its own header.
class HidesTheBar : public BarlessScreen {
public:
    HidesTheBar() : BarlessScreen(false) {}
    void viewWillAppear(bool animated) override {
        BarlessScreen::viewWillAppear(animated);
        // The controller may be null when the screen is not on a stack. Passing on animated lets
        // the bar's leaving follow the push.
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    }
};

TEST_F(TransitionLookTest, ABarHiddenByTheArrivingScreenLeavesOnlyOnceTheScreensHaveMoved) {
    auto first = std::make_shared<BarlessScreen>(false);
    auto navigation = std::make_shared<ui::NavigationController>(first);
    window = std::make_shared<ui::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    dispatch::TestMode::runUntilIdle();
    auto arriving = std::make_shared<HidesTheBar>();
    navigation->pushViewController(arriving, true);
    dispatch::TestMode::advance(ui::NavigationController::transitionDuration / 2);
    ASSERT_TRUE(navigation->isTransitioning());
    // The flag already tells the state asked for, while the bar's own view stays visible until the
    // move ends; the two agree again after the transition.
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    const auto bar = navigation->navigationBar();
    EXPECT_FALSE(bar->isHidden()) << "shown while the screens move";
    EXPECT_EQ(bar->topItem(), first->navigationItemPtr()) << "the leaving screen's bar, no back button to the new one";
    EXPECT_EQ(arriving->view()->frame().minY(), 0) << "laid from the top as it comes";
    // Subviews are drawn in order, so a higher index lies on top. The list is held by reference
    // because the same comparison is made again, the other way round, after the push.
    const auto& layers = navigation->view()->subviews();
    const auto at = [&](const std::shared_ptr<ui::View>& v) {
        return std::find(layers.begin(), layers.end(), v) - layers.begin();
    };
    EXPECT_GT(at(arriving->view()), at(bar)) << "it slides in over the bar";
    // No band is found although the arriving screen leaves its own top unfilled.
    EXPECT_EQ(faultsOf(*window, {"transition-band"}), Found{});
    dispatch::TestMode::advance(1);
    EXPECT_FALSE(navigation->isTransitioning());
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->topItem(), arriving->navigationItemPtr());
    EXPECT_EQ(arriving->view()->frame().minY(), 0) << "laid from the top once the bar has gone";
    EXPECT_GT(at(bar), at(arriving->view())) << "the bar back above the screens, for when it shows again";
}

// A flip turns the view's picture edge-on half-way: drawn narrowed about its
// middle, then widened again showing its new look.
TEST_F(TransitionLookTest, AFlipDrawsThePictureNarrowedAboutItsMiddle) {
    auto screen = std::make_shared<PlainScreen>();
    window = std::make_shared<ui::Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    // The card spans 95 to 295 across, with its middle at 195, and 300 to 400 down, so y = 350 is
    // half its height.
    auto card = box("Flip.card", {95, 300, 200, 100}, ui::Color(1, 0, 0));
    screen->view()->addSubview(card);
    dispatch::TestMode::runUntilIdle();
    const auto size = window->bounds().size;
    // Renders the window anew on each call, so every sample shows the moment the clock has
    // reached. At scale 1 a pixel is a point.
    const auto at = [&](int x, int y) {
        const auto picture = ui::renderWindow(*window, size, 1.0);
        const auto* p = picture.at(x, y);
        // The three channels are copied out, since p points into a picture that ends with the
        // call.
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const std::array<int, 3> white{255, 255, 255}, red{255, 0, 0}, blue{0, 0, 255};
    ASSERT_EQ(at(100, 350), red);
    ui::View::transition(card, 0.5, ui::transitionFlipFromLeft, [&] { card->setBackgroundColor(ui::Color(0, 0, 1)); }, {});
    // 0.2 of 0.5 seconds is short of the half-way mark at 0.25. The sample at 100 is 95 points
    // from the middle of a card reaching 100, so a little narrowing already bares the white behind
    // it.
    dispatch::TestMode::advance(0.2);
    EXPECT_EQ(at(100, 350), white) << "its edge turned away";
    // Compared with white only, so the test does not fix which look the middle shows at this
    // moment.
    EXPECT_NE(at(195, 350), white) << "its middle still drawn";
    // At 0.3 the flip is past half-way and widening, but has not yet reached the sampled edge.
    dispatch::TestMode::advance(0.1);
    EXPECT_EQ(at(100, 350), white) << "coming back round";
    // That makes 0.8 in all, beyond the flip's end: the card is at full width again with the
    // colour set in the changes block.
    dispatch::TestMode::advance(0.5);
    EXPECT_EQ(at(100, 350), blue);
}

// The check reads the tree and changes nothing in it: a button whose title is
// cut keeps no title label it did not make, a search bar's field stays where it was.
TEST_F(LookLayersTest, TheCheckMakesNoViewAndMovesNone) {
    // 40 points are too narrow for this title, so the check has a cut title to measure.
    auto button = std::make_shared<ui::Button>(ui::Rect{16, 200, 40, 44});
    button->setTitle(std::string("Avanti al prossimo passo"));
    button->setTitleColor(ui::Color(0, 0, 0));
    button->accessibilityIdentifier = "Plain.next";
    screen->view()->addSubview(button);
    auto search = std::make_shared<ui::SearchBar>(ui::Rect{0, 260, 390, 56});
    search->accessibilityIdentifier = "Plain.search";
    screen->view()->addSubview(search);
    auto iconOnly = std::make_shared<ui::Button>(ui::Rect{200, 200, 44, 44});
    iconOnly->accessibilityIdentifier = "Plain.icon";
    screen->view()->addSubview(iconOnly);
    // Pending layout is done before the dump, so that a difference afterwards can only come from
    // the check.
    window->layoutIfNeeded();
    const std::string before = ui::dumpViewTree(*window);
    const auto buttonViews = button->subviews().size();
    (void)ui::checkLooks(*window);
    // This accessor gives null when no label exists; one that made the label on request would
    // spoil the test.
    EXPECT_EQ(button->titleLabelIfMade(), nullptr);
    EXPECT_EQ(iconOnly->titleLabelIfMade(), nullptr);
    EXPECT_EQ(button->subviews().size(), buttonViews);
    // The dump covers the whole window, so it also holds the search bar and its field to where
    // they were.
    EXPECT_EQ(ui::dumpViewTree(*window), before);
}

} // namespace look_layers
