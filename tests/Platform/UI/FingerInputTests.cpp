// A finger on the toolkit's controls through the window's own touch input:
// sliders' thumbs follow it and send their value events.
#include <gmock/gmock.h>

#include "Platform/UI/ContextMenu.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/SystemTexts.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

using namespace drovo::test;
using testing::ElementsAre;

namespace {

class FingerInput : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        window = std::make_shared<ui::Window>(ui::Rect{0, 0, 320, 480});
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        DispatchTestMode::TearDown();
    }
    std::shared_ptr<ui::Window> window;
};

TEST_F(FingerInput, ASlidersThumbFollowsTheFingerAndSendsItsEvents) {
    // Inside a scroll view: the thumb takes the finger before the scroll's pan.
    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 320, 480});
    scroll->setContentSize({320, 2000});
    window->addSubview(scroll);
    auto slider = std::make_shared<ui::Slider>(ui::Rect{10, 100, 300, 40});
    slider->minimumValue = 0;
    slider->maximumValue = 100;
    slider->setValue(50);
    scroll->addSubview(slider);
    std::vector<std::string> events;
    slider->addAction(ui::touchDown, [&](ui::Control&) { events.push_back("down"); });
    slider->addAction(ui::valueChanged, [&](ui::Control& c) {
        events.push_back("value " + std::to_string(static_cast<int>(std::lround(static_cast<ui::Slider&>(c).value()))));
    });
    slider->addAction(ui::touchUpInside | ui::touchUpOutside, [&](ui::Control&) { events.push_back("up"); });
    const ui::Rect all{0, 0, 300, 40};
    const auto thumb = slider->convertToWindow({slider->thumbCentreX(all, 50), 20});
    const auto quarter = slider->convertToWindow({slider->thumbCentreX(all, 25), 20});

    ui::TouchInput touch(window);
    touch.stroke({thumb.x + 4, thumb.y}, {quarter.x + 4, quarter.y + 60}, {});
    EXPECT_NEAR(slider->value(), 25, 0.5) << "the grab point stays under the finger; moving off the line keeps the thumb";
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "down");
    EXPECT_EQ(events[events.size() - 2], "value 25");
    EXPECT_EQ(events.back(), "up");
    EXPECT_EQ(scroll->contentOffset().y, 0) << "the list did not scroll";

    // Past the end it stops at the maximum; not continuous: one value event at the lift.
    events.clear();
    slider->isContinuous = false;
    touch.stroke(quarter, {quarter.x + 500, quarter.y}, {});
    EXPECT_EQ(slider->value(), 100);
    EXPECT_THAT(events, ElementsAre("down", "value 100", "up"));

    // Away from the thumb the finger scrolls the list and the value stays.
    events.clear();
    const auto track = slider->convertToWindow({slider->thumbCentreX(all, 10), 20});
    touch.stroke(track, {track.x, track.y - 80}, {});
    EXPECT_EQ(slider->value(), 100);
    EXPECT_TRUE(events.empty());
    EXPECT_GT(scroll->contentOffset().y, 0);

    // A disabled slider takes no finger.
    slider->setEnabled(false);
    const auto end = slider->convertToWindow({slider->thumbCentreX(all, 100), 20});
    touch.stroke(end, {end.x - 100, end.y}, {});
    EXPECT_EQ(slider->value(), 100);
}

TEST_F(FingerInput, ARangeSlidersNearerHandleFollowsTheFingerInSteps) {
    auto slider = std::make_shared<ui::RangeSlider>(ui::Rect{20, 100, 280, 60});
    slider->setRange(1, 38);
    slider->setSelectedValues(1, 38);
    slider->enableStep = true;
    slider->step = 1;
    window->addSubview(slider);
    struct Delegate : ui::RangeSliderDelegate {
        std::vector<std::pair<double, double>> changes;
        int ended = 0;
        void didChange(ui::RangeSlider&, double low, double high) override { changes.emplace_back(low, high); }
        void didEndTouches(ui::RangeSlider&) override { ++ended; }
    };
    auto delegate = std::make_shared<Delegate>();
    slider->delegate = delegate;
    int editingEnded = 0;
    slider->addAction(ui::editingDidEnd, [&](ui::Control&) { ++editingEnded; });
    const ui::Rect all{0, 0, 280, 60};
    auto at = [&](double value) { return slider->convertToWindow({slider->handleCentreX(all, value), slider->lineY(all)}); };

    ui::TouchInput touch(window);
    touch.stroke(at(38), at(20.2), {});
    EXPECT_EQ(slider->selectedMaxValue(), 20);
    EXPECT_EQ(slider->selectedMinValue(), 1);
    ASSERT_FALSE(delegate->changes.empty());
    EXPECT_EQ(delegate->changes.back(), (std::pair<double, double>{1, 20}));
    EXPECT_EQ(delegate->ended, 1);
    EXPECT_EQ(editingEnded, 1);

    // The lower handle stops at the upper one.
    touch.stroke(at(1), {at(30).x, at(30).y}, {});
    EXPECT_EQ(slider->selectedMinValue(), 20);
    EXPECT_EQ(slider->selectedMaxValue(), 20);
    EXPECT_EQ(delegate->ended, 2);

    // Between the handles' reach nothing moves.
    slider->setSelectedValues(1, 38);
    touch.stroke(at(19), at(25), {});
    EXPECT_EQ(slider->selectedMinValue(), 1);
    EXPECT_EQ(slider->selectedMaxValue(), 38);
}

TEST_F(FingerInput, AHeldFingerIsALongPressAndAShortOneATap) {
    auto pad = std::make_shared<ui::View>(ui::Rect{20, 20, 100, 100});
    window->addSubview(pad);
    std::vector<std::string> states;
    auto press = std::make_shared<ui::LongPressGestureRecognizer>([&](ui::GestureRecognizer& g) {
        states.push_back(g.state() == ui::GestureRecognizer::State::began     ? "began"
                         : g.state() == ui::GestureRecognizer::State::changed ? "changed"
                                                                              : "ended");
    });
    pad->addGestureRecognizer(press);
    int taps = 0;
    pad->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([&](ui::GestureRecognizer&) { ++taps; }));

    // The window's held button: began once the hold is long enough, ended at the lift.
    ui::TouchInput touch(window);
    touch.press({50, 50});
    dispatch::TestMode::advance(0.4);
    EXPECT_TRUE(states.empty());
    dispatch::TestMode::advance(0.2);
    EXPECT_THAT(states, ElementsAre("began"));
    touch.move({52, 51});
    touch.lift({52, 51});
    EXPECT_THAT(states, ElementsAre("began", "changed", "ended"));
    EXPECT_EQ(taps, 0) << "a long press is no tap";

    // A quick click is a tap, and its timer does not fire later.
    states.clear();
    touch.press({50, 50});
    touch.lift({50, 50});
    dispatch::TestMode::advance(1);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(taps, 1);

    // The console's press: held for the seconds given, shorter than the recogniser wants is a tap.
    ui::ScreenActions actions(window);
    ASSERT_TRUE(actions.pressAt({50, 50}, 1));
    EXPECT_THAT(states, ElementsAre("began", "ended"));
    ASSERT_TRUE(actions.pressAt({50, 50}, 0.1));
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(actions.pressAt({300, 400}, 1)) << "nothing there takes a long press";
}

TEST_F(FingerInput, AHeldMenuButtonShowsItsMenuAndAnEntryOrATouchOutsideEndsIt) {
    auto button = std::make_shared<ui::MenuButton>(ui::ButtonType::system);
    button->setFrame({200, 40, 80, 44});
    button->accessibilityIdentifier = "more";
    std::vector<std::string> picked;
    button->menu = ui::Menu{"",
                            {{"Rinomina", nullptr, "", false, [&] { picked.push_back("Rinomina"); }},
                             {"Elimina", nullptr, "trash", true, [&] { picked.push_back("Elimina"); }}}};
    window->addSubview(button);
    ui::ScreenActions actions(window);
    ASSERT_TRUE(actions.press("more", 0.6));
    ASSERT_TRUE(button->isContextMenuVisible());
    ASSERT_TRUE(actions.tap("Elimina"));
    EXPECT_THAT(picked, ElementsAre("Elimina"));
    EXPECT_FALSE(button->isContextMenuVisible());
    EXPECT_EQ(window->subviews().size(), 1u) << "the panel and its backdrop are gone";

    ASSERT_TRUE(actions.press("more", 0.6));
    ui::TouchInput touch(window);
    touch.press({20, 400});
    touch.lift({20, 400});
    EXPECT_FALSE(button->isContextMenuVisible());
    EXPECT_FALSE(ui::ContextMenuPresentation::current());
    EXPECT_THAT(picked, ElementsAre("Elimina"));
}

TEST_F(FingerInput, AScreensSearchBarStandsUnderItsTitleAndItsResultsCoverTheScreenWhileActive) {
    auto screen = std::make_shared<ui::ViewController>();
    auto results = std::make_shared<ui::ViewController>();
    auto search = ui::SearchController::create(results);
    screen->navigationItem().searchController = search;
    auto stack = std::make_shared<ui::NavigationController>(screen);
    window->setRootViewController(stack);
    window->layoutIfNeeded();
    auto bar = search->searchBar();
    ASSERT_TRUE(bar->window());
    const auto navigation = stack->navigationBar();
    const double barTop = navigation->convertToWindow({0, navigation->bounds().height()}).y;
    EXPECT_DOUBLE_EQ(bar->convertToWindow({0, 0}).y, barTop);
    EXPECT_EQ(bar->accessibilityIdentifier, screen->className() + ".searchBar");
    EXPECT_GE(screen->view()->safeAreaInsets().top + screen->view()->convertToWindow({0, 0}).y,
              barTop + ui::NavigationController::searchBarHeight - 0.5)
        << "the screen's content starts under the bar";
    EXPECT_FALSE(results->isViewLoaded() && results->view()->window());

    // A tap on the field activates it: the results lie over the screen, under the bar.
    auto field = bar->searchTextField();
    ui::TouchInput touch(window);
    const auto onField = field->convertToWindow({field->bounds().midX(), field->bounds().midY()});
    touch.press(onField);
    touch.lift(onField);
    ASSERT_TRUE(search->isActive());
    window->layoutIfNeeded();
    ASSERT_TRUE(results->view()->window());
    EXPECT_DOUBLE_EQ(results->view()->convertToWindow({0, 0}).y, barTop + ui::NavigationController::searchBarHeight);
    EXPECT_TRUE(touch.typeText("Rossi"));
    EXPECT_EQ(bar->text(), "Rossi");

    // Cancel: the results go, the text is emptied; another screen on top takes the bar away.
    ASSERT_TRUE(ui::ScreenActions(window).tap(ui::systemText::cancel));
    window->layoutIfNeeded();
    EXPECT_FALSE(search->isActive());
    EXPECT_FALSE(results->view()->window());
    EXPECT_EQ(bar->text(), "");
    stack->pushViewController(std::make_shared<ui::ViewController>(), false);
    window->layoutIfNeeded();
    EXPECT_FALSE(bar->window());
    window->setRootViewController(nullptr);
}

} // namespace

// A quick stroke across a screen is a swipe for the recognisers of the views
// under it, over a list that scrolls the other way; a slow drag is not, and a
// list that scrolls the same way keeps the stroke.
TEST_F(FingerInput, AQuickStrokeIsASwipeUnlessAListMovesThatWay) {
    auto screen = std::make_shared<ui::View>(ui::Rect{0, 0, 320, 480});
    window->addSubview(screen);
    int swiped = 0;
    auto swipe = std::make_shared<ui::SwipeGestureRecognizer>([&](ui::GestureRecognizer&) { ++swiped; });
    screen->addGestureRecognizer(swipe);
    auto list = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 320, 480});
    list->setContentSize({320, 2000});
    screen->addSubview(list);
    ui::TouchInput touch(window);

    touch.stroke({40, 200}, {200, 200}, {1500, 0});
    EXPECT_EQ(swiped, 1) << "a quick right stroke over a list that scrolls down and up";
    touch.stroke({200, 200}, {40, 200}, {-1500, 0});
    EXPECT_EQ(swiped, 1) << "the recogniser takes right swipes only";
    touch.stroke({40, 200}, {200, 200}, {});
    EXPECT_EQ(swiped, 1) << "a drag held still before the lift";

    list->setContentSize({2000, 480});
    touch.stroke({40, 200}, {200, 200}, {1500, 0});
    EXPECT_EQ(swiped, 1) << "a list that scrolls sideways keeps it";
}
