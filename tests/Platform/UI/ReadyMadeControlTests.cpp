/*
 * Drives controls through the calls a timer or a finger would cause, on the dispatch test clock,
 * so time passes when a test advances it and no real waiting is needed. A test builds a control,
 * hands it a small recording delegate where it has one, acts on it and compares both the control's
 * state and what the delegate wrote down. The crop screen is also put in a real window, laid out,
 * rendered to pixels and tapped by button title. That test clears the shared application state
 * itself at its end, since the fixture adds no clean-up of its own.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "Platform/UI/AnimatedImageView.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/ImageCropViewController.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/FixtureFiles.hpp"

using namespace drovo::test;
using testing::ElementsAre;

namespace {

class ReadyMade : public DispatchTestMode {};

TEST_F(ReadyMade, AnimatedImagePlaysFramesWithTheirDelaysAndStopsAfterItsLoops) {
    auto view = std::make_shared<ui::AnimatedImageView>();
    // The 2 is the image scale: the file's 4 × 3 pixels come out below as 2 × 1.5 points.
    auto set = view->setImageData(drovo::test::fixtureBytes("ui/two-frames-4x3.gif"), 2);
    ASSERT_TRUE(set.isSuccess()) << set.error().localizedDescription();
    ASSERT_EQ(view->frameCount(), 2u);
    EXPECT_EQ(view->image->size(), (ui::Size{2, 1.5}));
    // Kept to compare pointers later: a new frame index must also put another image object into
    // the view.
    ui::ImagePtr first = view->image;
    view->loopCount = 2;
    view->startAnimating();
    dispatch::TestMode::advance(0.09);
    EXPECT_EQ(view->currentFrameIndex(), 0u);
    dispatch::TestMode::advance(0.02); // the first frame's 0.1 s are over
    EXPECT_EQ(view->currentFrameIndex(), 1u);
    EXPECT_NE(view->image, first);
    // The clock now stands at 0.31 s. The second frame began at 0.1 s and its delay is over too,
    // so the index wraps to 0 and one loop counts as completed.
    dispatch::TestMode::advance(0.2);
    EXPECT_EQ(view->currentFrameIndex(), 0u);
    EXPECT_EQ(view->completedLoops(), 1);
    // At 0.61 s the second loop has ended as well. A loop counts when the last frame's delay is
    // over, and the final loop does not wrap back to frame 0.
    dispatch::TestMode::advance(0.3);
    EXPECT_FALSE(view->isAnimating()); // two loops done: it rests on the last frame
    EXPECT_EQ(view->currentFrameIndex(), 1u);
    // A further second must change nothing, which shows that no timer still turns the frames after
    // the last loop.
    dispatch::TestMode::advance(1);
    EXPECT_EQ(view->currentFrameIndex(), 1u);

    view->loopCount = 0;
    view->startAnimating(); // starts over
    EXPECT_EQ(view->currentFrameIndex(), 0u);
    // Exactly the first frame's delay: a timer due at the very moment the clock reaches has to
    // fire. Stopping then keeps frame 1 on show, however long the clock runs on.
    dispatch::TestMode::advance(0.1);
    view->stopAnimating();
    dispatch::TestMode::advance(5);
    EXPECT_EQ(view->currentFrameIndex(), 1u);

    auto truncated = drovo::test::fixtureBytes("ui/two-frames-4x3.gif");
    truncated.resize(truncated.size() / 2);
    EXPECT_TRUE(view->setImageData(truncated).isFailure());
    EXPECT_EQ(view->frameCount(), 2u); // what it showed stays

    // The view going away ends its timer quietly.
    std::weak_ptr<ui::AnimatedImageView> weak = view;
    view->startAnimating();
    // This drops the last strong reference while the animation runs, so the pointer can expire
    // only if the timer does not own the view. The advance afterwards gives a leftover timer the
    // chance to fire on the destroyed view.
    view.reset();
    EXPECT_TRUE(weak.expired());
    dispatch::TestMode::advance(1);
}

// Holds the last delivered image and a count of cancels. A second delivery overwrites the first,
// so a test that expects no delivery has to reset `cropped` beforehand.
struct CropLog : ui::ImageCropViewControllerDelegate {
    ui::ImagePtr cropped;
    int cancels = 0;
    void didCropImage(ui::ImageCropViewController&, const ui::ImagePtr& image) override { cropped = image; }
    void didCancel(ui::ImageCropViewController&) override { ++cancels; }
};

TEST_F(ReadyMade, CropScreenMovesAndZoomsInsideTheImageAndDeliversTheCircle) {
    // 200 × 100 pixels: left half red, right half blue.
    auto bitmap = std::make_shared<ui::Bitmap>(200, 100);
    // Two plain halves let a single pixel of the result tell which part of the image was cut out.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) bitmap->setPixel(x, y, x < 100 ? ui::RGBA{1, 0, 0, 1} : ui::RGBA{0, 0, 1, 1});
    // The circle is 100 across and the short side has 100 pixels, so at zoom 1 a point of the
    // circle is a pixel of the image. Centred, the crop begins at (200 - 100) / 2 = 50.
    auto crop = std::make_shared<ui::ImageCropViewController>(ui::Image::withBitmap(bitmap), 100);
    auto log = std::make_shared<CropLog>();
    crop->delegate = log;
    EXPECT_EQ(crop->cropRect(), (ui::Rect{50, 0, 100, 100})); // the circle starts centred, filling the short side

    // A positive move drags the image right and down, so the crop rectangle travels left within
    // it. Vertically there is no room at all, the circle already taking the full height.
    crop->move(1000, 1000); // as far as the image allows: its left edge under the circle
    EXPECT_EQ(crop->cropRect(), (ui::Rect{0, 0, 100, 100}));
    ASSERT_TRUE(crop->done());
    ASSERT_TRUE(log->cropped);
    // The result is the square around the circle, 100 × 100, with the corners transparent. Its
    // centre is red because the crop covers x from 0 to 100, the left half.
    auto out = log->cropped->bitmap();
    EXPECT_EQ(out->width, 100);
    EXPECT_EQ(out->pixel(50, 50), (ui::RGBA{1, 0, 0, 1}));
    EXPECT_EQ(out->pixel(0, 0).alpha, 0); // outside the circle

    crop->zoom(2); // the point under the centre stays: (50, 50)
    EXPECT_EQ(crop->cropRect(), (ui::Rect{25, 25, 50, 50}));
    // Moves are counted in points of the screen: at zoom 2, 150 points are 75 pixels of the image,
    // which takes the left edge from 25 to 100.
    crop->move(-150, 0);
    EXPECT_EQ(crop->cropRect(), (ui::Rect{100, 25, 50, 50}));
    crop->zoom(0.1); // never smaller than the circle
    EXPECT_EQ(crop->zoomScale(), 1);
    EXPECT_EQ(crop->cropRect().width(), 100);
    crop->cancel();
    EXPECT_EQ(log->cancels, 1);

    // An image made from a name and a size carries no bitmap, so `done` has to refuse and leave
    // the delegate uncalled.
    auto named = std::make_shared<ui::ImageCropViewController>(std::make_shared<ui::Image>("avatar", ui::Size{10, 10}));
    named->delegate = log;
    // The earlier crop is still stored here; without the reset the null check below would fail
    // although nothing new was delivered.
    log->cropped.reset();
    EXPECT_FALSE(named->done()); // no pixels to crop
    EXPECT_EQ(log->cropped, nullptr);
}

// The crop screen as a person meets it, pushed on the picker's stack in a
// window: full screen without the bar, a heading at the top, the circle in
// the middle of what lies above its two buttons with the image centred under it, nothing cut or
// blank; "Scegli" hands the circle over, "Annulla" nothing, and going back
// brings the bar back.
TEST_F(ReadyMade, CropScreenShowsTheCircleOverTheImageAndItsButtonsFinishIt) {
    // One plain colour all over, so a difference between two pixels inside the picture can come
    // only from the dimming laid over it.
    auto bitmap = std::make_shared<ui::Bitmap>(400, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) bitmap->setPixel(x, y, ui::RGBA{0.2, 0.6, 0.3, 1});
    auto crop = std::make_shared<ui::ImageCropViewController>(ui::Image::withBitmap(bitmap), 280);
    auto log = std::make_shared<CropLog>();
    crop->delegate = log;
    // The crop screen is pushed above a plain root, so that popping it at the end has a screen to
    // return to and a bar to bring back.
    auto navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    auto window = std::make_shared<ui::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    navigation->pushViewController(crop, false);
    // The work queued by the push runs before the layout, so that the frames read below are the
    // final ones.
    dispatch::TestMode::runUntilIdle();
    window->layoutIfNeeded();
    EXPECT_TRUE(navigation->isNavigationBarHidden());

    const ui::ScreenActions person(window);
    const auto circle = person.find("ImageCrop.circle"), bar = person.find("ImageCrop.bar");
    ASSERT_TRUE(circle && bar);
    const auto root = crop->view();
    // The circle's frame is compared with the root view's bounds and insets, which makes sense
    // only while the root view is its direct parent.
    ASSERT_EQ(circle->superview(), root);
    const auto ring = circle->frame(), foot = bar->frame();
    EXPECT_EQ(ring.width(), 280);
    EXPECT_NEAR(ring.midX(), root->bounds().midX(), 0.01);
    EXPECT_LT(ring.maxY(), foot.minY()) << "the circle above the buttons";
    EXPECT_GT(ring.minY(), root->safeAreaInsets().top);
    // The heading above the circle tells what to do with the picture.
    const auto heading = person.find("ImageCrop.title");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->visibleTexts(), (std::vector<std::string>{"Sposta e ridimensiona"}));
    EXPECT_GE(heading->frame().minY(), root->safeAreaInsets().top);
    EXPECT_LT(heading->frame().maxY(), ring.minY());
    // The image's shorter side fills the circle, centred on it.
    const auto picture = crop->imageView()->frame();
    EXPECT_NEAR(picture.height(), 280, 0.01);
    EXPECT_NEAR(picture.midX(), ring.midX(), 0.01);
    EXPECT_NEAR(picture.midY(), ring.midY(), 0.01);
    // One failure is added per fault found, so a broken layout names all its faulty views in a
    // single run.
    for (const auto& fault : ui::checkLooks(*window)) ADD_FAILURE() << fault.kind << " " << fault.view << "  " << fault.detail;
    // Inside the circle the picture shows as it is; on either side of it, and
    // above and below it, the same picture is dimmed.
    const auto shown = ui::renderWindow(*window, window->bounds().size, 1.0);
    const auto at = [&](double x, double y) { return shown.pixel(static_cast<int>(x), static_cast<int>(y)); };
    const auto inside = at(ring.midX(), ring.midY());
    EXPECT_NEAR(inside.green, 0.6, 0.02);
    EXPECT_NEAR(inside.red, 0.2, 0.02);
    // All four points lie on the picture but off the circle. The picture is 400 × 280 / 300 =
    // 373.3 wide and reaches 46.7 past the ring on either side, so 20 is still on it. The corner
    // points are 130 from the centre both ways, about 184 in all, more than the radius of 140.
    for (const auto& [x, y] : {std::pair{ring.minX() - 20, ring.midY()}, std::pair{ring.maxX() + 20, ring.midY()},
                               std::pair{ring.minX() + 10, ring.minY() + 10}, std::pair{ring.maxX() - 10, ring.maxY() - 10}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        ASSERT_TRUE(picture.contains({x, y}));
        const auto outside = at(x, y);
        // With 0.6 green inside, the dimmed pixel must stay below 0.36, yet above 0.1 so that it
        // is not simply black.
        EXPECT_LT(outside.green, inside.green * 0.6) << "dimmed outside the circle";
        EXPECT_GT(outside.green, 0.1) << "the picture still shows through";
    }

    ASSERT_TRUE(person.tap("Scegli"));
    ASSERT_TRUE(log->cropped);
    // The crop is measured in pixels of the image, 300 on the short side, and not in the 280
    // points of the circle.
    EXPECT_EQ(log->cropped->bitmap()->width, 300) << "the circle over the whole shorter side";
    // The delegate here does not leave the screen after the crop, so the second button can still
    // be tapped in the same showing.
    ASSERT_TRUE(person.tap("Annulla"));
    EXPECT_EQ(log->cancels, 1);

    navigation->popViewController(false);
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(navigation->isNavigationBarHidden()) << "the bar comes back as it was";
    // The window lets go of its controllers first, then the clock runs out whatever is pending,
    // and the shared application is cleared last for the next test.
    window->setRootViewController(nullptr);
    dispatch::TestMode::advance(5);
    ui::Application::shared().reset();
}

// Both callbacks write into one list, so the order of changes and the end of the touch can be
// checked together. The values are cut to whole numbers, which loses nothing for those used here.
struct RangeLog : ui::RangeSliderDelegate {
    std::vector<std::string> log;
    void didChange(ui::RangeSlider&, double lo, double hi) override {
        log.push_back(std::to_string(int(lo)) + "-" + std::to_string(int(hi)));
    }
    void didEndTouches(ui::RangeSlider&) override { log.push_back("end"); }
};

TEST_F(ReadyMade, RangeSliderKeepsItsHandlesOrderedSteppedAndInBounds) {
    auto slider = std::make_shared<ui::RangeSlider>();
    auto d = std::make_shared<RangeLog>();
    slider->delegate = d;
    int changes = 0, ends = 0;
    // The control's events are counted apart from the delegate's calls: both ways of listening
    // must report the same three changes and one end.
    slider->addAction(ui::valueChanged, [&](ui::Control&) { ++changes; });
    slider->addAction(ui::editingDidEnd, [&](ui::Control&) { ++ends; });
    ASSERT_TRUE(slider->setRange(1, 40));
    // A minimum above the maximum is refused and the earlier bounds stay: the upper handle still
    // stops at 40 further down.
    EXPECT_FALSE(slider->setRange(10, 5));
    slider->setSelectedValues(30, 5); // ordered, no events
    EXPECT_EQ(slider->selectedMinValue(), 5);
    EXPECT_EQ(slider->selectedMaxValue(), 30);
    EXPECT_EQ(changes, 0);

    slider->enableStep = true;
    slider->step = 5;
    // Steps count from the minimum of 1 and not from 0: (13 - 1) / 5 = 2.4 goes to the nearest
    // step, 2.
    EXPECT_TRUE(slider->drag(ui::RangeSliderHandle::lower, 13)); // 1 + 2 × 5
    EXPECT_EQ(slider->selectedMinValue(), 11);
    // The other handle's value wins over the step grid: 30 is not on 1, 6, 11 … 26, 31, and the
    // lower handle still takes it exactly. The two may meet but not cross.
    EXPECT_TRUE(slider->drag(ui::RangeSliderHandle::lower, 99)); // stops at the upper handle
    EXPECT_EQ(slider->selectedMinValue(), 30);
    EXPECT_TRUE(slider->drag(ui::RangeSliderHandle::upper, 100)); // stops at the maximum
    EXPECT_EQ(slider->selectedMaxValue(), 40);
    // `drag` returns true because the touch was taken, not because a value moved. That is why four
    // drags give three changes.
    EXPECT_TRUE(slider->drag(ui::RangeSliderHandle::upper, 40)); // no change, no event
    EXPECT_TRUE(slider->endTouches());
    // The first call ended the touch; with none going on, a second one returns false and sends
    // nothing.
    EXPECT_FALSE(slider->endTouches());
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(d->log, ElementsAre("11-30", "30-30", "30-40", "end"));

    // The old selection of 30 to 40 lies wholly above the new maximum, so both ends land on 20.
    slider->setRange(0, 20); // the selection follows the new bounds
    EXPECT_EQ(slider->selectedMinValue(), 20);
    EXPECT_EQ(slider->selectedMaxValue(), 20);
    slider->setEnabled(false);
    EXPECT_FALSE(slider->drag(ui::RangeSliderHandle::lower, 0));
}

// Writes a selection as the index of the set, a colon and the entry's value, so "1:8" is the value
// 8 in the second set.
struct Selection : ui::ChartViewDelegate {
    std::vector<std::string> log;
    void chartValueSelected(ui::ChartView&, const ui::ChartDataEntry& e, const ui::ChartHighlight& h) override {
        log.push_back(std::to_string(h.dataSetIndex) + ":" + std::to_string(int(e.y)));
    }
    void chartValueNothingSelected(ui::ChartView&) override { log.push_back("none"); }
};

TEST_F(ReadyMade, ChartsHoldTheirDataRangesGroupsAndSelection) {
    auto bars = std::make_shared<ui::ChartView>(ui::ChartKind::bar);
    EXPECT_THAT(bars->visibleTexts(), ElementsAre("No chart data available."));
    ui::ChartDataSet grades({{0, 6}, {1, 7}, {2, 5}}, "Voto");
    ui::ChartDataSet fanta({{0, 8}, {1, 4}}, "Fantavoto");
    fanta.colors = {ui::Color::hex(0x00AAE5)};
    ui::ChartData data({grades, fanta});
    // The bar width has to be set before grouping, since the bars' places are worked out from it.
    data.barWidth = 0.3;
    data.groupBars(0, 0.3, 0.05);
    // One group is the gap between groups plus both bars with their own gaps: 0.3 + 2 × (0.3 +
    // 0.05) = 1.0. At exactly 1 the groups keep step with the whole numbers of the x axis.
    EXPECT_DOUBLE_EQ(data.groupWidth(0.3, 0.05), 1.0);
    EXPECT_DOUBLE_EQ(data.dataSets[0].entries[1].x, 1.325); // 1 + 0.15 + 0.025 + 0.15
    // One bar and one gap further than the first set's entry: 1.325 + 0.3 + 0.05.
    EXPECT_DOUBLE_EQ(data.dataSets[1].entries[1].x, 1.675);
    bars->setData(data);
    // The fixed maximum stands in place of one taken from the data, whose highest value is 8.
    bars->leftAxis.axisMaximum = 10;
    auto y = bars->yRange();
    ASSERT_TRUE(y);
    EXPECT_EQ(y->min, 0); // bars grow from zero
    EXPECT_EQ(y->max, 10);
    // Neither set is tied to the right axis, so that axis has no range at all rather than an empty
    // one.
    EXPECT_FALSE(bars->yRange(ui::ChartAxisDependency::right));
    bars->xAxis.valueFormatter = [](double v) { return "G" + std::to_string(int(v) + 1); };
    EXPECT_EQ(bars->xAxis.label(2), "G3");

    auto sel = std::make_shared<Selection>();
    bars->delegate = sel;
    EXPECT_TRUE(bars->tapEntry(1, 0));
    // The second set has two entries, so index 5 is refused and no call reaches the delegate; the
    // log below goes straight from "1:8" to "none".
    EXPECT_FALSE(bars->tapEntry(1, 5));
    bars->tapEmptySpace();
    EXPECT_THAT(sel->log, ElementsAre("1:8", "none"));

    auto pie = std::make_shared<ui::ChartView>(ui::ChartKind::pie);
    ui::ChartDataSet doubts(
        {ui::ChartDataEntry::slice(50, "A"), ui::ChartDataEntry::slice(30, "B"), ui::ChartDataEntry::slice(20, "C")}, "");
    // Two colours for three slices: index 2 wraps round to 0, the first colour.
    doubts.colors = {ui::Color::red(), ui::Color::white()};
    doubts.drawValuesEnabled = false;
    pie->setData(ui::ChartData({doubts}));
    EXPECT_EQ(pie->data()->percentages(0), (std::vector<double>{50, 30, 20}));
    EXPECT_EQ(pie->data()->dataSets[0].color(2), ui::Color::red()); // colours repeat
    bool animated = false;
    // The callback writes to a local by reference, so the animation has to end within the test.
    // Its full second is run just below.
    pie->animate(1, [&] { animated = true; });
    EXPECT_TRUE(pie->isAnimating());
    dispatch::TestMode::advance(1);
    EXPECT_TRUE(animated);
    EXPECT_FALSE(pie->isAnimating());
}

TEST_F(ReadyMade, ChartLegendFollowsTheSetsUntilFixedAndTheViewMovesToAnX) {
    auto chart = std::make_shared<ui::ChartView>(ui::ChartKind::bar);
    EXPECT_TRUE(chart->legendEntries().empty());
    ui::ChartDataSet grades({{0, 6}}, "Voto");
    grades.colors = {ui::Color::red()};
    // A set with an empty label gets no legend entry, though it stays in the data.
    ui::ChartDataSet unnamed({{0, 1}}, "");
    ui::ChartDataSet fanta({{0, 8}}, "Fantavoto");
    fanta.colors = {ui::Color::white()};
    chart->setData(ui::ChartData({grades, unnamed, fanta}));
    EXPECT_EQ(chart->legendEntries(),
              (std::vector<ui::ChartLegendEntry>{{"Voto", ui::Color::red()}, {"Fantavoto", ui::Color::white()}}));
    // Fixed entries replace those taken from the sets: the chart next receives just "Voto", and
    // the legend goes on showing "Fantavoto".
    chart->fixedLegendEntries = std::vector<ui::ChartLegendEntry>{{"Fantavoto", ui::Color::white()}};
    chart->setData(ui::ChartData({grades}));
    EXPECT_EQ(chart->legendEntries(), (std::vector<ui::ChartLegendEntry>{{"Fantavoto", ui::Color::white()}}));

    EXPECT_FALSE(chart->viewXOrigin());
    // The position is kept as given, even though the only entry lies at x = 0. Before the first
    // move there is no origin at all.
    chart->moveViewToX(37);
    EXPECT_EQ(chart->viewXOrigin(), 37);
}

} // namespace
