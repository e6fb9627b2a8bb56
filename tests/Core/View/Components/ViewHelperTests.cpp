// The shared view helpers: content from a layout file, shadows,
// corners, fades, snapshots, template images, gradients and tinting.
#include <gmock/gmock.h>

#include "Core/View/Components/Helpers/DeviceModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/Device.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/GradientLayer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/ShapeLayer.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "UIKitTest.hpp"

namespace drovo {
namespace {

// A view whose content is its layout file, loaded when it is made.
class BadgeView : public ui::View {
public:
    // The loader runs in the constructor body, after the members exist, so the outlet it sets on
    // titleLabel stays set. Calling it from a member initialiser would let titleLabel's own
    // default construction wipe the outlet again.
    explicit BadgeView(ui::Rect frame) : ui::View(frame) { loadXIBContent(*this); }
    // Held weakly because the label belongs to the loaded content, which is a subview of this
    // view. The outlet is therefore valid only as long as that content stays in place.
    std::weak_ptr<ui::Label> titleLabel;
};

// Asks for BadgeView's layout by name, although the builder registered in SetUp expects a
// BadgeView as its owner and this class is not one.
class BadgeHeader : public ui::TableViewHeaderFooterView {
public:
    BadgeHeader() {
        // Set before the load, so that a loader that cleared the background of a header would be
        // noticed.
        setBackgroundColor(ui::Color::red());
        loadXIBContent(*this, "BadgeView");
    }
};

class ViewHelpers : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The builder receives the owner by its type, makes the tree, connects the outlet and
        // returns the root. It must be registered before a BadgeView is constructed, because the
        // constructor already loads the layout.
        ui::LayoutBuilderRegistry::shared().registerNibFor<BadgeView>("BadgeView", [](BadgeView& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib);
            auto label = std::make_shared<ui::Label>(ui::fromNib);
            label->setText("3");
            // The root takes the label here, which keeps it alive once the local pointer goes out
            // of scope; the owner's outlet alone would not.
            root->addSubview(label);
            owner.titleLabel = label;
            return root;
        });
    }
};

TEST_F(ViewHelpers, LayoutContentFillsItsOwnerWithOutletsConnected) {
    auto fresh = std::make_shared<BadgeView>(ui::Rect{0, 0, 30, 20});
    EXPECT_EQ(fresh->backgroundColor(), ui::Color::clear());
    ASSERT_EQ(fresh->subviews().size(), 1u);
    auto content = fresh->subviews()[0];
    EXPECT_EQ(content->accessibilityIdentifier, "XIBView");
    EXPECT_EQ(content->frame(), (ui::Rect{0, 0, 30, 20}));
    EXPECT_EQ(content->superview(), fresh);
    // Loaded while the owner is constructed (nothing to pin to yet), the
    // content follows the owner's size by its mask.
    EXPECT_TRUE(content->translatesAutoresizingMaskIntoConstraints);
    // The new size differs in both directions (30 to 60 wide, 20 to 24 high), so content that
    // stretched along one axis only would be caught.
    fresh->setFrame({0, 0, 60, 24});
    fresh->layoutIfNeeded();
    EXPECT_EQ(content->frame(), (ui::Rect{0, 0, 60, 24}));
    // Put into an owned view, it is pinned by four constraints.
    auto owned = std::make_shared<ui::View>(ui::Rect{0, 0, 30, 20});
    // The filling view is a temporary: after the call, the subview list of the holder is what
    // keeps it alive.
    layout::fill(std::make_shared<ui::View>(), *owned);
    ASSERT_EQ(owned->subviews().size(), 1u);
    EXPECT_FALSE(owned->subviews()[0]->translatesAutoresizingMaskIntoConstraints);
    EXPECT_EQ(owned->constraints().size(), 4u) << "kept by the holder";
    owned->setFrame({0, 0, 50, 30});
    owned->layoutIfNeeded();
    EXPECT_EQ(owned->subviews()[0]->frame(), (ui::Rect{0, 0, 50, 30}));
    ASSERT_NE(fresh->titleLabel.lock(), nullptr);
    EXPECT_EQ(fresh->titleLabel.lock()->text(), "3");

    // A header keeps its background; a layout the owner does not fit loads nothing.
    auto header = std::make_shared<BadgeHeader>();
    EXPECT_EQ(header->backgroundColor(), ui::Color::red());
    ASSERT_EQ(header->subviews().size(), 1u); // its content view only
    EXPECT_EQ(header->subviews()[0], header->contentView());
    ui::View plain;
    // No builder is registered under this name. The call returns normally and leaves the view
    // without subviews.
    loadXIBContent(plain, "Missing");
    EXPECT_TRUE(plain.subviews().empty());
    EXPECT_EQ(plain.backgroundColor(), ui::Color::clear());
}

TEST_F(ViewHelpers, ShadowsCornersFadesAndTemplates) {
    ui::View view(ui::Rect{0, 0, 10, 10});
    // A path of 1 by 1, smaller than the view's own bounds, stands in for one set by a caller.
    // Setting a shadow must not drop it.
    view.layer().shadowPath = ui::BezierPath::rect({0, 0, 1, 1});
    applyShadow(view, ui::Color::black(), 3, 0.3, {2, 5});
    EXPECT_EQ(view.layer().shadowColor, ui::Color::black());
    EXPECT_EQ(view.layer().shadowOffset, (ui::Size{2, 5}));
    EXPECT_EQ(view.layer().shadowRadius, 3);
    // Both sides are compared as float, so the check holds whether the layer keeps 0.3 in single
    // or in double precision.
    EXPECT_FLOAT_EQ(static_cast<float>(view.layer().shadowOpacity), 0.3f);
    EXPECT_TRUE(view.layer().shadowPath.has_value()); // untouched

    // The corners are bits of one mask, joined with |. Only the two with the smallest y are asked
    // for, and the radius is stored separately from the mask.
    roundCorners(view, ui::minXMinYCorner | ui::maxXMinYCorner, 12);
    EXPECT_EQ(view.layer().cornerRadius, 12);
    EXPECT_EQ(view.layer().maskedCorners, unsigned(ui::minXMinYCorner | ui::maxXMinYCorner));

    fadeTransition(view, 0.3);
    ASSERT_NE(view.layer().transition("fade"), nullptr);
    EXPECT_EQ(view.layer().transition("fade")->duration, 0.3);

    ui::ImageView icon;
    EXPECT_FALSE(renderingTemplateMode(icon));
    setRenderingTemplateMode(icon, true); // nothing without an image
    EXPECT_EQ(icon.image, nullptr);
    icon.image = ui::Image::named("Chiudi");
    EXPECT_FALSE(renderingTemplateMode(icon));
    setRenderingTemplateMode(icon, true);
    EXPECT_TRUE(renderingTemplateMode(icon));
    setRenderingTemplateMode(icon, false); // false changes nothing
    EXPECT_TRUE(renderingTemplateMode(icon));
}

TEST_F(ViewHelpers, SnapshotMovesTheViewToTheOriginAndDrawsAtTheScreenScale) {
    // The origin is away from zero on purpose: taking the snapshot changes the frame of the view
    // itself, and callers that still need the old position have to keep it themselves.
    auto view = std::make_shared<ui::View>(ui::Rect{100, 200, 20, 10});
    view->setBackgroundColor(ui::Color::red());
    auto image = snapshotImage(*view);
    EXPECT_EQ(view->frame(), (ui::Rect{0, 0, 20, 10}));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (ui::Size{20, 10}));
    EXPECT_EQ(image->scale(), 3);
    ASSERT_NE(image->bitmap(), nullptr);
    // At scale 3 the 20 by 10 points become 60 by 30 pixels, so (30, 15) is the middle of the
    // picture. Drawn at the old origin of (100, 200), the red would lie outside it.
    EXPECT_EQ(image->bitmap()->pixel(30, 15), (ui::RGBA{1, 0, 0, 1}));
    // With a width of zero there is nothing to draw and the result is null, yet the origin still
    // goes from (5, 5) to (0, 0). A null result does not mean that the view was left alone.
    ui::View empty(ui::Rect{5, 5, 0, 10});
    EXPECT_EQ(snapshotImage(empty), nullptr);
    EXPECT_EQ(empty.frame(), (ui::Rect{0, 0, 0, 10}));
}

TEST_F(ViewHelpers, HorizontalGradientReplacesItselfAtTheBottom) {
    ui::View view(ui::Rect{0, 0, 200, 40});
    // Set before the gradient is applied, since the gradient takes its corner radius from the
    // layer at that moment.
    view.layer().cornerRadius = 8;
    auto other = std::make_shared<ui::ShapeLayer>();
    // A layer of another kind goes in first. It must survive the second call and end up above the
    // gradient.
    view.layer().addSublayer(other);
    applyHorizontalGradient(view, {ui::Color::red(), ui::Color::white()});
    // The view grows between the two calls, so the frame and colours checked below can only come
    // from the second gradient.
    view.setFrame({0, 0, 300, 40});
    applyHorizontalGradient(view, {ui::Color::black(), ui::Color::white()});
    // One foreign layer and one gradient. Without the replacement there would be three, one more
    // for each call.
    ASSERT_EQ(view.layer().sublayers().size(), 2u);
    auto gradient = std::dynamic_pointer_cast<ui::GradientLayer>(view.layer().sublayers()[0]);
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->colors, (std::vector<ui::Color>{ui::Color::black(), ui::Color::white()}));
    EXPECT_EQ(gradient->frame, (ui::Rect{0, 0, 300, 40}));
    // The points are fractions of the layer's size: x runs from 0 to 1 while y stays at 0.5, which
    // makes the colours change from left to right only.
    EXPECT_EQ(gradient->startPoint, (ui::Point{0, 0.5}));
    EXPECT_EQ(gradient->endPoint, (ui::Point{1, 0.5}));
    EXPECT_EQ(gradient->cornerRadius, 8);
    EXPECT_EQ(view.layer().sublayers()[1], other);
}

TEST_F(ViewHelpers, TintingFillsTheAlphaWithTheColourAtTheImagesSizeAndScale) {
    auto bitmap = std::make_shared<ui::Bitmap>(72, 72);
    // Only the columns 0 to 35 are painted opaque; the right half keeps the alpha of a new bitmap.
    // The greenish paint shares nothing with the tint, so any of it left in the result would show.
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 36; ++x) bitmap->setPixel(x, y, {0.2, 0.9, 0.1, 1});
    auto image = ui::Image::withBitmap(bitmap, 3);
    auto result = tinted(*image, ui::Color::hex(0x0000FF));
    ASSERT_NE(result, nullptr);
    // 72 pixels at scale 3 are 24 points. A result made at scale 1 would measure 72 points
    // instead.
    EXPECT_EQ(result->size(), (ui::Size{24, 24}));
    EXPECT_EQ(result->scale(), 3);
    // Column 10 lies in the painted half and takes the tint's colour unmixed; column 60 lies in
    // the other half and stays clear.
    EXPECT_EQ(result->bitmap()->pixel(10, 10), (ui::RGBA{0, 0, 1, 1}));
    EXPECT_EQ(result->bitmap()->pixel(60, 10).alpha, 0);
    auto named = tinted(*ui::Image::named("Chiudi"), ui::Color::red()); // no pixels: a clear picture of its size
    EXPECT_EQ(named->size(), (ui::Size{24, 24}));
    EXPECT_EQ(named->bitmap()->pixel(0, 0).alpha, 0);
}

TEST(DeviceModel, TheMachineFieldWithoutItsZeroBytesReadOnce) {
    std::string expected;
    // Zero bytes are skipped one by one instead of ending the loop at the first, so the expected
    // text holds each non-zero byte of the field in order.
    for (char c : fnd::Device::unameMachine())
        if (c) expected.push_back(c);
    EXPECT_EQ(modelIdentifier(), expected);
    EXPECT_FALSE(modelIdentifier().empty());
    // Equal addresses mean that both calls return a reference to the same string, not a fresh
    // copy.
    EXPECT_EQ(&modelIdentifier(), &modelIdentifier());
}

} // namespace
} // namespace drovo
