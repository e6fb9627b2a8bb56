// Vector animations as a person sees them: the view draws the frame of the
// moment where its frame and content mode put it, the clock moves the picture,
// and a file that cannot be drawn or is too large shows nothing without
// stopping anything.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "tests/support/DispatchTestMode.hpp"

namespace {

// A red 20 × 20 square that slides from x 10 to x 90 (its centre) across a
// 100 × 40 canvas over 30 frames at 30 fps, at mid-height.
const char* slidingSquare = R"({"v":"5.7.4","fr":30,"ip":0,"op":30,"w":100,"h":40,"nm":"slide","ddd":0,"assets":[],
 "layers":[{"ddd":0,"ind":1,"ty":4,"nm":"square","sr":1,"ao":0,"ip":0,"op":30,"st":0,"bm":0,
  "ks":{"o":{"a":0,"k":100},"r":{"a":0,"k":0},"a":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[100,100,100]},
        "p":{"a":1,"k":[{"t":0,"s":[10,20,0],"i":{"x":[1],"y":[1]},"o":{"x":[0],"y":[0]}},{"t":30,"s":[90,20,0]}]}},
  "shapes":[{"ty":"gr","it":[{"ty":"rc","p":{"a":0,"k":[0,0]},"s":{"a":0,"k":[20,20]},"r":{"a":0,"k":0}},
   {"ty":"fl","c":{"a":0,"k":[1,0,0,1]},"o":{"a":0,"k":100},"r":1},
   {"ty":"tr","p":{"a":0,"k":[0,0]},"a":{"a":0,"k":[0,0]},"s":{"a":0,"k":[100,100]},"r":{"a":0,"k":0},"o":{"a":0,"k":100}}]}]}]})";

bool red(const ui::Bitmap& b, int x, int y) {
    const auto* p = b.at(x, y);
    return p[0] > 200 && p[1] < 60 && p[2] < 60 && p[3] > 200;
}

// The leftmost and rightmost red columns on row y (-1 when none).
std::pair<int, int> redSpan(const ui::Bitmap& b, int y) {
    int first = -1, last = -1;
    for (int x = 0; x < b.width; ++x)
        if (red(b, x, y)) {
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

class VectorAnimationDrawing : public drovo::test::DispatchTestMode {
protected:
    void TearDown() override {
        ui::VectorAnimation::removeAllNamed();
        DispatchTestMode::TearDown();
    }
    // The view drawn alone on a white ground at its own size, a point a pixel.
    static ui::Bitmap picture(ui::View& view) {
        ui::GraphicsContext g(view.bounds().size, 1, true);
        ui::drawViewTree(g, view);
        return g.makeBitmap();
    }
};

TEST_F(VectorAnimationDrawing, TheFrameOfTheMomentIsDrawnWhereTheClockPutsIt) {
    ui::VectorAnimation::registerNamed("slide", slidingSquare);
    auto view = std::make_shared<ui::AnimationView>("slide");
    ASSERT_TRUE(view->animation() && view->animation()->drawable());
    view->setFrame({0, 0, 100, 40});
    view->contentMode = ui::ContentMode::scaleToFill;
    // Paused at three points of its course, then moved by the clock while it plays.
    struct Case {
        double progress;
        int centre;
    } cases[] = {{0, 10}, {0.5, 50}, {0.75, 70}};
    for (const auto& c : cases) {
        view->setCurrentProgress(c.progress);
        const auto [first, last] = redSpan(picture(*view), 20);
        ASSERT_GE(first, 0) << "nothing drawn at progress " << c.progress;
        EXPECT_NEAR((first + last) / 2.0, c.centre, 2) << "at progress " << c.progress;
        EXPECT_NEAR(last - first + 1, 20, 2);
    }
    view->setCurrentProgress(0);
    view->play();
    dispatch::TestMode::advance(0.25);
    const auto [first, last] = redSpan(picture(*view), 20);
    EXPECT_NEAR((first + last) / 2.0, 10 + 80 * 0.25, 3) << "a quarter of a second in";
    // Nothing red above or below the square's rows.
    EXPECT_EQ(redSpan(picture(*view), 5).first, -1);
}

TEST_F(VectorAnimationDrawing, TheContentModePlacesTheAnimationInTheViewsBounds) {
    ui::VectorAnimation::registerNamed("slide", slidingSquare);
    auto view = std::make_shared<ui::AnimationView>("slide");
    // 200 × 200: fitted, the 100 × 40 animation is drawn twice as large in a
    // band from y 80 to 120; the square's first frame then spans x 0 … 40.
    view->setFrame({0, 0, 200, 200});
    view->contentMode = ui::ContentMode::scaleAspectFit;
    auto fitted = picture(*view);
    auto [first, last] = redSpan(fitted, 100);
    EXPECT_NEAR(first, 0, 2);
    EXPECT_NEAR(last, 39, 2);
    EXPECT_EQ(redSpan(fitted, 70).first, -1) << "drawn above the fitted band";
    // Centred at its own size: the square's first frame at x 50 … 70, y 90 … 110.
    view->contentMode = ui::ContentMode::center;
    auto centred = picture(*view);
    std::tie(first, last) = redSpan(centred, 100);
    EXPECT_NEAR(first, 50, 2);
    EXPECT_NEAR(last, 69, 2);
    EXPECT_EQ(redSpan(centred, 85).first, -1);
}

TEST_F(VectorAnimationDrawing, WhatCannotBeDrawnShowsNothingAndWhatIsTooLargeIsRefused) {
    // Timing only (no layers), and layers rlottie cannot read: both play, neither draws.
    ui::VectorAnimation::registerNamed("timing", R"({"fr":30,"ip":0,"op":60,"w":24,"h":24})");
    ui::VectorAnimation::registerNamed("broken", R"({"fr":30,"ip":0,"op":60,"w":24,"h":24,"layers":[{"ty":"nonsense"}]})");
    for (const char* name : {"timing", "broken"}) {
        auto view = std::make_shared<ui::AnimationView>(name);
        ASSERT_TRUE(view->animation()) << name;
        view->setFrame({0, 0, 24, 24});
        view->play();
        dispatch::TestMode::advance(0.5);
        EXPECT_TRUE(view->isAnimationPlaying()) << name;
        const auto b = picture(*view);
        int drawn = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) drawn += b.at(x, y)[0] < 250 ? 1 : 0;
        EXPECT_EQ(drawn, 0) << name << " drew something";
    }
    // Over the bounds: a side, a length, a layer count, a file size.
    std::string manyLayers = R"({"fr":30,"ip":0,"op":60,"w":24,"h":24,"layers":[)";
    for (std::size_t i = 0; i <= ui::VectorAnimation::maximumLayers; ++i) manyLayers += (i ? ",{}" : "{}");
    manyLayers += "]}";
    const std::string cases[] = {
        R"({"fr":30,"ip":0,"op":60,"w":100000,"h":24,"layers":[]})",
        R"({"fr":30,"ip":0,"op":100000000,"w":24,"h":24,"layers":[]})",
        manyLayers,
        std::string(ui::VectorAnimation::maximumBytes + 1, ' '),
    };
    for (const auto& json : cases) {
        const auto read = ui::VectorAnimation::fromJSON(json, "huge");
        ASSERT_TRUE(read.isFailure()) << json.substr(0, 80);
        EXPECT_NE(read.error().localizedDescription().find("limit"), std::string::npos) << read.error().localizedDescription();
    }
}

} // namespace
