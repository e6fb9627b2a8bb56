// The picture of a scroll view's whole content: one image the size of the
// content (drawn past what shows), the view put back where it was.
#include <gtest/gtest.h>

#include <memory>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ScrollViewSnapshot.hpp"

namespace drovo::test {
namespace {

class ScrollViewSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scale belongs to the shared main screen, so it is saved here and restored in
        // TearDown for the tests that follow. At scale 1 a pixel's position equals its position in
        // points, which the pixel checks rely on.
        savedScale = ui::Screen::main().scale();
        ui::Screen::main().setScale(1);
    }
    void TearDown() override { ui::Screen::main().setScale(savedScale); }

    // A list 100 wide with a red band at the top and a blue one at `blueY`.
    static std::shared_ptr<ui::ScrollView> list(ui::Rect frame, double contentHeight, double blueY) {
        auto view = std::make_shared<ui::ScrollView>(frame);
        view->setContentSize({100, contentHeight});
        auto red = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 10});
        red->setBackgroundColor(ui::Color(1, 0, 0, 1));
        auto blue = std::make_shared<ui::View>(ui::Rect{0, blueY, 100, 10});
        blue->setBackgroundColor(ui::Color(0, 0, 1, 1));
        view->addSubview(red);
        view->addSubview(blue);
        return view;
    }

    double savedScale = 1;
};

TEST_F(ScrollViewSnapshotTest, ALongListIsDrawnWholeAndTheViewEndsWhereItWas) {
    auto view = list({5, 7, 100, 50}, 200, 180);
    // The view shows rows 60 to 110 of the content, so neither the red band at 0 to 10 nor the
    // blue one at 180 to 190 is on show. An offset and an origin other than zero also tell a
    // restored view from one merely reset.
    view->setContentOffset({0, 60});
    auto image = ui::contentSnapshot(*view);
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->bitmap());
    EXPECT_EQ(image->size(), (ui::Size{100, 200}));
    const auto top = image->bitmap()->pixel(50, 5);
    // Row 185 is the middle of the blue band.
    const auto bottom = image->bitmap()->pixel(50, 185);
    EXPECT_NEAR(top.red, 1, 0.01);
    EXPECT_NEAR(top.blue, 0, 0.01);
    EXPECT_NEAR(bottom.blue, 1, 0.01) << "the part below what showed is in the picture";
    EXPECT_NEAR(bottom.red, 0, 0.01);
    EXPECT_EQ(view->frame(), (ui::Rect{5, 7, 100, 50}));
    EXPECT_EQ(view->contentOffset(), (ui::Point{0, 60}));
}

TEST_F(ScrollViewSnapshotTest, AShortListGivesOnePageOfTheContentSize) {
    auto view = list({0, 0, 100, 300}, 120, 100);
    auto image = ui::contentSnapshot(*view);
    ASSERT_TRUE(image);
    // The height is the content's 120, not the frame's 300, so no blank space is added below.
    EXPECT_EQ(image->size(), (ui::Size{100, 120}));
    ASSERT_TRUE(image->bitmap());
    EXPECT_NEAR(image->bitmap()->pixel(50, 105).blue, 1, 0.01);
    EXPECT_EQ(view->frame(), (ui::Rect{0, 0, 100, 300}));
    EXPECT_EQ(view->contentOffset(), (ui::Point{0, 0}));
}

TEST_F(ScrollViewSnapshotTest, NoVisibleHeightIsOnePageAndNoContentIsNoPicture) {
    auto hidden = list({0, 0, 100, 0}, 80, 60);
    auto image = ui::contentSnapshot(*hidden);
    ASSERT_TRUE(image);
    // The size comes from the content even though the frame is 0 high, and the frame must be 0
    // high again afterwards.
    EXPECT_EQ(image->size(), (ui::Size{100, 80}));
    EXPECT_EQ(hidden->frame(), (ui::Rect{0, 0, 100, 0}));

    auto empty = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 100, 50});
    // No content size was set, so the result is null and not an empty image.
    EXPECT_EQ(ui::contentSnapshot(*empty), nullptr);
}

} // namespace
} // namespace drovo::test
