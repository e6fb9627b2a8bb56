// Decorative shapes: the paths of the diagonal band and the triangle, the
// capsule, the circular badge and the gradient views.
#include <gmock/gmock.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Lists/GradientDecorationView.hpp"
#include "Core/View/Components/Lists/SurfaceBackgroundView.hpp"
#include "Core/View/Components/Shapes/CircleView.hpp"
#include "Core/View/Components/Shapes/DiagonalView.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Shapes/TriangleView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "UIKitTest.hpp"

namespace drovo {
namespace {

using Points = std::vector<ui::Point>;

// The corners a closed path of lines visits after its starting point.
Points corners(const ui::BezierPath& path) {
    // The starting point is a move and the end a close, so neither is listed; callers check those
    // on their own. Curves would be left out too, so this suits only paths made of straight lines.
    Points out;
    for (const auto& e : path.elements)
        if (e.kind == ui::PathElement::Kind::line) out.push_back(e.point);
    return out;
}

class Shapes : public test::UIKitTest {
protected:
    // A diagonal band of a layout file with its background and settings.
    std::shared_ptr<DiagonalView> diagonalFromLayout(const std::function<void(DiagonalView&)>& settings) {
        std::shared_ptr<DiagonalView> made;
        // Builds the band the way a layout file does. Background and settings are applied inside
        // the builder, before the band wakes, which matters for values that are read only at
        // waking, such as the shadow. The builder writes to a local by reference, so the nib is
        // instantiated within this same call.
        ui::LayoutBuilderRegistry::shared().registerNib("Band", [&](ui::NibOwner) {
            made = std::make_shared<DiagonalView>(ui::fromNib, ui::Rect{0, 0, 200, 40});
            made->setBackgroundColor(ui::Color::red());
            settings(*made);
            return made;
        });
        show(ui::LayoutBuilderRegistry::shared().instantiateNib("Band"));
        return made;
    }
};

TEST_F(Shapes, DiagonalBandLeansAsItsSettingsSay) {
    struct Case {
        const char* what;
        std::function<void(DiagonalView&)> settings;
        Points expected;
    };
    // Corners run top left, bottom left, bottom right, top right. A slanted side in this 200 by 40
    // band is shifted by 20 points: by default the upper left corner moves from 0 to 20 and the
    // lower right from 200 to 180. Leaning left shifts the opposite ends, and a hidden diagonal
    // leaves its side vertical.
    const Case cases[] = {
        {"defaults", [](DiagonalView&) {}, {{20, 0}, {0, 40}, {180, 40}, {200, 0}}},
        {"left diagonal hidden", [](DiagonalView& v) { v.leftDiagonalVisible = false; }, {{0, 0}, {0, 40}, {180, 40}, {200, 0}}},
        {"leaning left", [](DiagonalView& v) { v.diagonalDirectionToLeft = true; }, {{0, 0}, {20, 40}, {200, 40}, {180, 0}}},
        {"both hidden",
         [](DiagonalView& v) { v.leftDiagonalVisible = v.rightDiagonalVisible = false; },
         {{0, 0}, {0, 40}, {200, 40}, {200, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto band = diagonalFromLayout(c.settings);
        ASSERT_EQ(band->diagonalLayer()->path.elements.front().kind, ui::PathElement::Kind::move);
        // The outline starts in the middle of the top edge, 200 / 2 = 100, and not at a corner,
        // which is why all four corners appear as lines.
        EXPECT_EQ(band->diagonalLayer()->path.elements.front().point, (ui::Point{100, 0}));
        EXPECT_EQ(corners(band->diagonalLayer()->path), c.expected);
        EXPECT_EQ(band->diagonalLayer()->path.elements.back().kind, ui::PathElement::Kind::close);
        EXPECT_EQ(band->diagonalLayer()->fillColor, ui::Color::red()); // the layout's background is the fill
        // The view's own background must become clear once the colour has moved to the layer, or
        // the full rectangle would show behind the slanted sides.
        EXPECT_EQ(band->backgroundColor(), ui::Color::clear());
        // First in the list means drawn behind the band's other layers, so its content stays
        // visible.
        EXPECT_EQ(band->layer().sublayers().front(), band->diagonalLayer());
        EXPECT_EQ(band->diagonalLayer()->frame, (ui::Rect{0, 0, 200, 40}));
    }
}

TEST_F(Shapes, DiagonalSettingsWaitForTheNextLayoutAndTheShadowComesOnlyFromALayout) {
    auto band = diagonalFromLayout([](DiagonalView& v) { v.shadowSize = {0, 2}; });
    EXPECT_FLOAT_EQ(static_cast<float>(band->layer().shadowOpacity), 0.3f);
    EXPECT_EQ(band->layer().shadowOffset, (ui::Size{0, 2}));
    // Assigning a setting doesn't redraw the path. A maintainer who changes one at run time has to
    // request a layout, as done below.
    band->diagonalDirectionToLeft = true;
    EXPECT_EQ(corners(band->diagonalLayer()->path)[0], (ui::Point{20, 0})); // not yet
    band->setNeedsLayout();
    band->layoutIfNeeded();
    EXPECT_EQ(corners(band->diagonalLayer()->path)[0], (ui::Point{0, 0}));
    band->hasShadow = false; // after waking: changes nothing
    EXPECT_FLOAT_EQ(static_cast<float>(band->layer().shadowOpacity), 0.3f);

    auto flat = diagonalFromLayout([](DiagonalView& v) { v.hasShadow = false; });
    EXPECT_EQ(flat->layer().shadowOpacity, 0);

    // A band made in code doesn't go through waking, so it gets neither the shadow nor a fill
    // taken from its background.
    auto coded = show(std::make_shared<DiagonalView>(ui::Rect{0, 0, 100, 20}));
    EXPECT_EQ(coded->layer().shadowOpacity, 0);
    EXPECT_EQ(coded->diagonalLayer()->fillColor, std::nullopt); // no fill unless its creator sets one
}

TEST_F(Shapes, TriangleCapsuleAndSurface) {
    auto triangle = std::make_shared<TriangleView>(ui::Rect{0, 0, 30, 10});
    show(triangle);
    // The path moves to the upper left corner, draws these two lines and closes, giving a right
    // angle at the lower left.
    EXPECT_EQ(corners(triangle->triangleLayer()->path), (Points{{30, 10}, {0, 10}}));
    EXPECT_EQ(triangle->triangleLayer()->path.elements.front().point, (ui::Point{0, 0}));

    auto capsule = std::make_shared<RoundedView>(ui::Rect{0, 0, 60, 20});
    // The radius is half the height, 20 / 2, and is already set before the view is shown. After
    // the height becomes 30 it stays at 10 until a layout pass makes it 15.
    EXPECT_EQ(capsule->layer().cornerRadius, 10);
    show(capsule);
    capsule->setFrame({0, 0, 60, 30});
    EXPECT_EQ(capsule->layer().cornerRadius, 10); // until the next layout pass
    capsule->layoutIfNeeded();
    EXPECT_EQ(capsule->layer().cornerRadius, 15);

    SurfaceBackgroundView surface;
    EXPECT_EQ(surface.backgroundColor(), assetColor("iceBlueTwo"));
}

TEST_F(Shapes, CircleBadgeRadiusFollowsItsOwnHeight) {
    auto badge = std::make_shared<CircleView>(ui::Rect{0, 0, 20, 20});
    show(badge);
    // The inner view is 2 points smaller on each side, 20 - 2 * 2 = 16.
    EXPECT_EQ(badge->innerView()->frame(), (ui::Rect{2, 2, 16, 16}));
    EXPECT_EQ(badge->innerView()->layer().cornerRadius, 10); // half of 20, not of 16
    EXPECT_TRUE(badge->innerView()->clipsToBounds());
    EXPECT_EQ(badge->backgroundColor(), ui::Color::clear());
    auto& label = *badge->label();
    EXPECT_EQ(label.font, ui::Font::named("Lato-Black", 10));
    EXPECT_TRUE(label.adjustsFontSizeToFitWidth);
    EXPECT_EQ(label.minimumScaleFactor, 0.9);
    EXPECT_EQ(label.textColor, assetColor("onPrimary"));
    EXPECT_EQ(label.frame(), badge->innerView()->frame());
    // The inner view is held by constraints, not by a fixed frame, so it keeps its place when the
    // badge changes size.
    EXPECT_EQ(badge->innerView()->constraints().size(), 4u); // centre and size
}

TEST_F(Shapes, GradientStopsFromTextAndColoursAtTheNextDrawing) {
    struct Case {
        const char* text;
        std::vector<double> stops;
    };
    // Empty pieces are dropped, so "0,,1" gives two stops and not three. A piece that isn't a
    // number counts as 0, and spaces around a number are ignored.
    for (const auto& c :
         {Case{"0,0.5,1", {0, 0.5, 1}}, Case{"0,,1", {0, 1}}, Case{"a,1", {0, 1}}, Case{"0, 0.7 ,1", {0, 0.7, 1}}}) {
        GradientView view;
        view.setLocations(c.text);
        EXPECT_EQ(view.gradientLocations, c.stops) << c.text;
    }
    GradientView kept;
    // Empty text leaves the default stops in place and doesn't clear the list.
    kept.setLocations("");
    EXPECT_EQ(kept.gradientLocations, (std::vector<double>{0, 1}));

    auto gradient = show(std::make_shared<GradientView>(ui::Rect{0, 0, 100, 100}));
    auto layer = gradient->gradientLayer();
    EXPECT_EQ(layer->colors, (std::vector<ui::Color>{ui::Color::white(), ui::Color::white()})); // white to white
    EXPECT_EQ(layer->frame, (ui::Rect{0, 0, 100, 100}));
    // These properties are copied to the layer only when the view draws. A layout pass alone
    // changes nothing; setNeedsDisplay has to come first, and setColors is the way to change the
    // colours without waiting.
    gradient->firstColor = ui::Color::red();
    gradient->startPoint = {0, 0};
    gradient->layoutIfNeeded();
    EXPECT_EQ(layer->colors.front(), ui::Color::white()); // drawn already: waits for the next drawing
    gradient->setNeedsDisplay();
    gradient->layoutIfNeeded();
    EXPECT_EQ(layer->colors.front(), ui::Color::red());
    EXPECT_EQ(layer->startPoint, (ui::Point{0, 0}));
    gradient->setColors({ui::Color::black(), ui::Color::red(), ui::Color::white()});
    EXPECT_EQ(layer->colors.size(), 3u); // at once

    GradientView fromCode({0, 0, 10, 10}, {ui::Color::red(), ui::Color::black()}, {0, 0.5}, {1, 0.5});
    // The first layout also does the first drawing, so the layer takes the constructor's colours
    // and end point without the view being in a window.
    fromCode.layoutIfNeeded();
    EXPECT_EQ(fromCode.gradientLayer()->colors, (std::vector<ui::Color>{ui::Color::red(), ui::Color::black()}));
    EXPECT_EQ(fromCode.gradientLayer()->endPoint, (ui::Point{1, 0.5}));
}

TEST_F(Shapes, DecorationGradientRunsFromAzulToTheLighterBlue) {
    auto decoration = std::make_shared<GradientDecorationView>(ui::Rect{0, 0, 390, 200});
    auto gradient = decoration->gradientView();
    EXPECT_EQ(gradient->superview(), decoration);
    // The colours are on the layer as soon as the decoration is created, before it is shown or
    // laid out.
    EXPECT_EQ(gradient->gradientLayer()->colors,
              (std::vector<ui::Color>{assetColor("azul"), ui::Color(28 / 255.0, 171 / 255.0, 227 / 255.0)}));
    // The gradient view has to grow with its parent at the next layout, or a taller section would
    // have an uncovered strip at the bottom.
    decoration->setFrame({0, 0, 390, 300});
    decoration->layoutIfNeeded();
    EXPECT_EQ(gradient->frame(), (ui::Rect{0, 0, 390, 300}));
    EXPECT_EQ(gradient->gradientLayer()->startPoint, (ui::Point{0.5, 0}));
}

} // namespace
} // namespace drovo
