// Views made from layout files wake once their outlets are connected; views
// drawn by hand draw after setNeedsDisplay; fonts follow the window's text
// size; layer transitions, context menus and header/supplementary nibs.
#include <gmock/gmock.h>

#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/FontMetrics.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

namespace {

// A view that records when it wakes and what its outlet held then.
class WakingView : public ui::View {
public:
    using ui::View::View;
    // Weak, so the outlet does not keep the label alive. A builder has to add the label to the
    // tree before its local pointer goes away, or the outlet is already empty when the view wakes.
    std::weak_ptr<ui::Label> titleLabel;
    int wakes = 0;
    bool outletConnectedAtWake = false;
    void awakeFromNib() override {
        ui::View::awakeFromNib();
        ++wakes;
        // Taken at the moment of waking, because checking the outlet after loading could not tell
        // whether it was connected before or after the wake.
        outletConnectedAtWake = titleLabel.lock() != nullptr;
    }
};

class Canvas : public ui::View {
public:
    using ui::View::View;
    std::vector<ui::Rect> drawn;
    void draw(ui::Rect rect) override { drawn.push_back(rect); }
};

// Fills itself in its constructor, as views that load their layout do.
class SelfFilling : public ui::View {
public:
    // No shared pointer owns the view yet while its constructor runs, so the child cannot be
    // handed one to its superview here. The link has to work once the view is owned.
    SelfFilling() {
        content = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
        addSubview(content);
    }
    std::shared_ptr<ui::View> content;
};

class MenuButton : public ui::Button {
public:
    using ui::Button::Button;
    std::vector<std::string> heard;

protected:
    // Notes whether the menu already counts as visible when the hook runs, which pins down the
    // hook's place in the sequence: before the menu becomes visible here, and while it still is at
    // the end.
    void contextMenuWillDisplay() override { heard.push_back(isContextMenuVisible() ? "display (visible)" : "display"); }
    void contextMenuWillEnd() override { heard.push_back(isContextMenuVisible() ? "end (visible)" : "end"); }
};

class LayoutFiles : public drovo::test::DispatchTestMode {
protected:
    // The registry is shared by all tests, and some builders capture locals of a test body by
    // reference. They must be removed, or a later test could run one whose locals are gone.
    void TearDown() override {
        ui::LayoutBuilderRegistry::shared().removeAll();
        DispatchTestMode::TearDown();
    }
};

TEST_F(LayoutFiles, ViewsFromALayoutWakeOnceAfterTheirOutletsAndCodeBuiltViewsNever) {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    std::shared_ptr<WakingView> inner;
    registry.registerNib("Inner", [&](ui::NibOwner) {
        // The fromNib tag marks a view as made by a layout. Only views built with it are woken
        // when the builder finishes.
        inner = std::make_shared<WakingView>(ui::fromNib, ui::Rect{0, 0, 50, 20});
        auto label = std::make_shared<ui::Label>(ui::fromNib);
        inner->addSubview(label);
        inner->titleLabel = label;
        return inner;
    });
    // Declared outside the builder so that the test can look at both views after loading.
    std::shared_ptr<WakingView> outer, codeBuilt;
    registry.registerNib("Outer", [&](ui::NibOwner) {
        outer = std::make_shared<WakingView>(ui::fromNib);
        codeBuilt = std::make_shared<WakingView>(ui::Rect{0, 0, 10, 10}); // made by code inside a builder
        outer->addSubview(codeBuilt);
        // The nested layout is loaded while the outer one is still being built and before the
        // outer outlet is connected. If finishing the inner one also woke the outer view,
        // outletConnectedAtWake would be false there.
        outer->addSubview(registry.instantiateNib("Inner"));
        EXPECT_EQ(inner->wakes, 1); // the nested layout woke its own views when it finished
        auto label = std::make_shared<ui::Label>();
        outer->addSubview(label);
        outer->titleLabel = label;
        return outer;
    });
    auto root = registry.instantiateNib("Outer");
    ASSERT_EQ(root, outer);
    EXPECT_EQ(outer->wakes, 1);
    EXPECT_TRUE(outer->outletConnectedAtWake);
    // Still 1: finishing the outer layout does not wake the inner views a second time, though they
    // are now part of its tree.
    EXPECT_EQ(inner->wakes, 1);
    EXPECT_TRUE(inner->outletConnectedAtWake);
    EXPECT_EQ(codeBuilt->wakes, 0);
    EXPECT_TRUE(outer->isFromNib());
    EXPECT_FALSE(codeBuilt->isFromNib());

    auto standalone = std::make_shared<WakingView>(ui::fromNib); // never loaded by a builder: never woken
    EXPECT_EQ(standalone->wakes, 0);
}

// The builders set only the accessibility identifier. Finding it on the dequeued view proves that
// the view came from the layout and not from a default, while the reuse identifier is put on by
// the table.
TEST_F(LayoutFiles, HeaderAndSupplementaryNibsDequeueTheirLayout) {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    registry.registerNib("Header", [](ui::NibOwner) {
        auto header = std::make_shared<ui::TableViewHeaderFooterView>(ui::fromNib);
        header->accessibilityIdentifier = "from-layout";
        return header;
    });
    registry.registerNib("Badge", [](ui::NibOwner) {
        auto badge = std::make_shared<ui::CollectionReusableView>(ui::fromNib);
        badge->accessibilityIdentifier = "badge";
        return badge;
    });
    ui::TableView table;
    table.registerHeaderFooterNib("Header", "Header");
    auto header = table.dequeueReusableHeaderFooterView("Header");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->accessibilityIdentifier, "from-layout");
    EXPECT_EQ(header->reuseIdentifier(), "Header");

    ui::CollectionView collection(ui::Rect{0, 0, 100, 100}, std::make_shared<ui::CollectionViewFlowLayout>());
    collection.registerSupplementaryNib("kind", "Badge", "Badge_kind");
    auto badge = collection.dequeueReusableSupplementaryView("kind", "Badge_kind", {0, 0});
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->accessibilityIdentifier, "badge");
    // The reuse identifier is the same but the kind is not, so a registration counts only for its
    // own kind and a miss gives null.
    EXPECT_EQ(collection.dequeueReusableSupplementaryView("other", "Badge_kind", {0, 0}), nullptr);
}

TEST(ViewTreeInConstructors, SubviewsAddedInAConstructorKnowTheirSuperviewOnceItIsOwned) {
    auto view = std::make_shared<SelfFilling>();
    auto content = view->content;
    EXPECT_EQ(content->superview(), view);
    EXPECT_TRUE(content->isDescendant(view.get()));
    auto window = std::make_shared<ui::Window>();
    window->addSubview(view);
    EXPECT_EQ(content->window(), window);
    // The member and then the local pointer let go, which leaves the window as the last owner of
    // view. The separate local content keeps the child alive past the end of the tree.
    view->content.reset();
    view.reset();
    window.reset(); // the tree goes: the content that outlives it has no superview
    EXPECT_EQ(content->superview(), nullptr);
    EXPECT_EQ(content->window(), nullptr);
}

TEST(Drawing, DrawRunsAtTheDisplayPassAfterSetNeedsDisplayOnly) {
    auto canvas = std::make_shared<Canvas>(ui::Rect{5, 5, 40, 30});
    canvas->layoutIfNeeded(); // a new view draws once
    ASSERT_EQ(canvas->drawn.size(), 1u);
    // The rectangle is in the view's own coordinates, so its origin is {0, 0} and not the {5, 5}
    // of the frame.
    EXPECT_EQ(canvas->drawn[0], (ui::Rect{0, 0, 40, 30}));
    canvas->setNeedsLayout();
    canvas->layoutIfNeeded(); // a layout alone draws nothing
    EXPECT_EQ(canvas->drawn.size(), 1u);
    canvas->setNeedsDisplay();
    canvas->setNeedsDisplay();
    EXPECT_TRUE(canvas->needsDisplay());
    canvas->displayIfNeeded();
    // The first pass cleared the request, so this one finds nothing to draw.
    canvas->displayIfNeeded();
    EXPECT_EQ(canvas->drawn.size(), 2u); // two requests, one pass
    EXPECT_FALSE(canvas->needsDisplay());
}

// Adding a second transition under the same key replaces the first, so the key is listed once.
// Only the duration is set here; the timing function checked is the default. Removing all
// animations drops transitions too, and looking one up afterwards gives null.
TEST(Drawing, TransitionsAreKeptByKeyUntilTheAnimationsEnd) {
    ui::View view;
    ui::LayerTransition fade;
    fade.duration = 0.4;
    view.layer().addTransition(fade, "fade");
    view.layer().addTransition(fade, "fade");
    ASSERT_NE(view.layer().transition("fade"), nullptr);
    EXPECT_EQ(view.layer().transition("fade")->type, "fade");
    EXPECT_EQ(view.layer().transition("fade")->timingFunction, "easeInEaseOut");
    EXPECT_EQ(view.layer().transition("fade")->duration, 0.4);
    EXPECT_THAT(view.layer().animationKeys(), testing::ElementsAre("fade"));
    view.layer().removeAllAnimations();
    EXPECT_EQ(view.layer().transition("fade"), nullptr);
}

TEST(DynamicType, ScaledFontsFollowTheWindowOnlyWhenTheLabelAdjusts) {
    ui::FontMetrics caption(ui::TextStyle::caption2);
    auto base = ui::Font::system(11, ui::FontWeight::medium);
    EXPECT_EQ(caption.scaledFont(base).pointSize(), 11); // the default size gives the base font
    // This style goes from 11 at the default size to 40 at the largest, so a base of 11 becomes
    // 40.
    EXPECT_EQ(caption.scaledFont(base, ui::ContentSizeCategory::accessibilityExtraExtraExtraLarge).pointSize(), 11.0 * 40 / 11);
    EXPECT_EQ(ui::Font::system(12).rescaled(ui::ContentSizeCategory::extraSmall), ui::Font::system(12)); // not scalable

    auto window = std::make_shared<ui::Window>();
    auto adjusting = std::make_shared<ui::Label>();
    adjusting->font = ui::FontMetrics(ui::TextStyle::largeTitle).scaledFont(ui::Font::system(57));
    adjusting->adjustsFontForContentSizeCategory = true;
    auto fixed = std::make_shared<ui::Label>();
    // Both labels start with the same scalable font, so the flag is the only difference between
    // them.
    fixed->font = adjusting->font;
    window->addSubview(adjusting);
    window->addSubview(fixed);
    window->setContentSizeCategory(ui::ContentSizeCategory::accessibilityExtraExtraExtraLarge);
    // The large title grows from 34 to 60, so 57 becomes 57 * 60 / 34, about 100.6. The base size
    // stays 57 and each scaling starts from it, which is why going back to the default size gives
    // exactly 57 with no rounding left over.
    EXPECT_DOUBLE_EQ(adjusting->font->pointSize(), 57.0 * 60 / 34);
    EXPECT_EQ(adjusting->font->baseSize(), 57);
    EXPECT_EQ(fixed->font->pointSize(), 57);
    window->setContentSizeCategory(ui::ContentSizeCategory::large);
    EXPECT_EQ(adjusting->font->pointSize(), 57);

    // A label that adjusts and enters a window of another size scales at once.
    auto late = std::make_shared<ui::Label>();
    late->font = ui::FontMetrics(ui::TextStyle::body).scaledFont(ui::Font::system(14));
    late->adjustsFontForContentSizeCategory = true;
    window->setContentSizeCategory(ui::ContentSizeCategory::extraSmall);
    // The window changed size before the label joined it, so the label never sees that change and
    // has to scale on entering. Body text goes from 17 to 14, which turns 14 into about 11.5.
    window->addSubview(late);
    EXPECT_DOUBLE_EQ(late->font->pointSize(), 14.0 * 14 / 17);
}

// The refused second show and the repeated dismissal must not reach the hooks, so heard has one
// entry for each. The disabled button then adds none, and the count stays at 2.
TEST(ContextMenu, ButtonHearsTheMenuShowAndEndOnce) {
    auto button = std::make_shared<MenuButton>(ui::Rect{0, 0, 40, 40});
    EXPECT_TRUE(button->showContextMenu());
    EXPECT_FALSE(button->showContextMenu()); // already shown
    EXPECT_TRUE(button->isContextMenuVisible());
    button->dismissContextMenu();
    button->dismissContextMenu();
    EXPECT_THAT(button->heard, testing::ElementsAre("display", "end (visible)"));
    button->setEnabled(false);
    EXPECT_FALSE(button->showContextMenu()); // a disabled button shows no menu
    EXPECT_EQ(button->heard.size(), 2u);
}

} // namespace

namespace {
TEST(Layers, ALayerRemovedByItsOnlyOwnerLeavesSafely) {
    ui::Layer host;
    host.addSublayer(std::make_shared<ui::Layer>());
    host.addSublayer(std::make_shared<ui::Layer>());
    // The host is the layer's only lasting owner, so it gives up that ownership while
    // removeFromSuperlayer is still running on the layer. The call must not depend on the host's
    // reference after the removal.
    host.sublayers().front()->removeFromSuperlayer();
    EXPECT_EQ(host.sublayers().size(), 1u);
}
} // namespace
