// Popover presentations (adapted to a screen on a phone unless the delegate
// keeps them, placed under their source inside the window, dismissed by a
// tap beside them) and the spacing a compositional layout puts between the
// sections that take place.
#include <gtest/gtest.h>

#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Popover.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/Window.hpp"
#include "support/DispatchTestMode.hpp"

namespace ui {
namespace {

using drovo::test::DispatchTestMode;

// Popovers are checked in two ways: by asking for the adapted style or the computed frame
// directly, and by presenting them in a real window and tapping through ScreenActions. The fixture
// supplies the window, a root screen and a source view, and its helper makes popovers anchored to
// that source. Presenting and dismissing need the dispatch queue to run, so tests that present
// drain it or advance time before looking. The last test stands apart from the fixture and reads
// item frames from a compositional layout to measure the gaps between sections.
class KeepPopover : public PopoverPresentationControllerDelegate {
public:
    ModalPresentationStyle adaptivePresentationStyle(const ViewController&, const TraitCollection&) override {
        // Here none means no adaptation, so the popover style survives on a phone too.
        return ModalPresentationStyle::none;
    }
};

class Popovers : public DispatchTestMode {
protected:
    void SetUp() override {
        DispatchTestMode::SetUp();
        window = std::make_shared<Window>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        // The source's bottom edge is at 300 + 60 = 360, the y where popovers below it start.
        source->setFrame({40, 300, 200, 60});
        root->view()->addSubview(source);
    }
    void TearDown() override {
        // The root screen leaves the window before the window is released, and both happen while
        // the test mode is still in force.
        window->setRootViewController(nullptr);
        window.reset();
        DispatchTestMode::TearDown();
    }
    std::shared_ptr<ViewController> popover(Size size) {
        auto controller = std::make_shared<ViewController>();
        controller->modalPresentationStyle = ModalPresentationStyle::popover;
        controller->popoverPresentationController().sourceView = source;
        // The rectangle is in the source view's own space, so its bounds stand for the whole view
        // wherever it lies. It is taken when the helper runs.
        controller->popoverPresentationController().sourceRect = source->bounds();
        setPreferredContentSize(*controller, size);
        return controller;
    }
    std::shared_ptr<Window> window;
    std::shared_ptr<ViewController> root = std::make_shared<ViewController>();
    std::shared_ptr<View> source = std::make_shared<View>();
};

TEST_F(Popovers, OnAPhoneAPopoverBecomesAScreenUnlessTheDelegateKeepsIt) {
    TraitCollection phone;
    phone.userInterfaceIdiom = UserInterfaceIdiom::phone;
    TraitCollection pad;
    pad.userInterfaceIdiom = UserInterfaceIdiom::pad;
    auto adapted = popover({200, 100});
    EXPECT_EQ(adaptedPresentationStyle(*adapted, phone), ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(adaptedPresentationStyle(*adapted, pad), ModalPresentationStyle::popover);
    auto keep = std::make_shared<KeepPopover>();
    setPopoverDelegate(*adapted, keep);
    EXPECT_EQ(adaptedPresentationStyle(*adapted, phone), ModalPresentationStyle::popover);
    // Dropping the last owner brings the phone adaptation back, so whoever sets a delegate must
    // keep it alive while the popover needs it.
    keep.reset();
    EXPECT_EQ(adaptedPresentationStyle(*adapted, phone), ModalPresentationStyle::overFullScreen) << "the delegate is held weakly";
    auto sheet = std::make_shared<ViewController>();
    EXPECT_EQ(adaptedPresentationStyle(*sheet, phone), sheet->modalPresentationStyle) << "other styles stay as they are";
    // No size was set on this controller, so this is the default.
    EXPECT_EQ(preferredContentSize(*sheet), (Size{320, 320}));
}

TEST_F(Popovers, AKeptPopoverSitsUnderItsSourceAndATapBesideItDismissesIt) {
    // Kept in a local for the whole test, since the controller holds its delegate weakly.
    auto keep = std::make_shared<KeepPopover>();
    auto menu = popover({200, 100});
    setPopoverDelegate(*menu, keep);
    root->present(menu, false);
    dispatch::TestMode::runUntilIdle();
    ASSERT_EQ(root->presentedViewController(), menu);
    // The left edge and width match the source's, 40 and 200, and the top is its bottom edge, 360.
    EXPECT_EQ(menu->view()->frame(), (Rect{40, 360, 200, 100}));
    EXPECT_TRUE(root->view()->window()) << "the presenter stays on screen";

    // Too wide for the window: kept inside its margins.
    const auto wide = popoverFrame(*popover({2000, 100}), window->bounds());
    EXPECT_DOUBLE_EQ(wide.minX(), 8);
    EXPECT_DOUBLE_EQ(wide.width(), window->bounds().width() - 16);
    // No room below: above the source.
    source->setFrame({40, window->bounds().height() - 80, 200, 60});
    const auto above = popoverFrame(*popover({200, 100}), window->bounds());
    EXPECT_DOUBLE_EQ(above.maxY(), source->frame().minY());

    ScreenActions actions(window);
    ASSERT_TRUE(actions.find("popover.backdrop"));
    // The point is left of the popover's edge at 40 and above its top at 360, so the tap reaches
    // the backdrop.
    const auto tapped = actions.tapAt({20, 100});
    ASSERT_TRUE(tapped) << tapped.error;
    // The dismissal is given a second to finish before the view and backdrop are expected to be
    // gone.
    dispatch::TestMode::advance(1);
    EXPECT_FALSE(root->presentedViewController());
    EXPECT_FALSE(menu->view()->superview());
    EXPECT_FALSE(actions.find("popover.backdrop")) << "the backdrop goes with the popover";
}

TEST_F(Popovers, APopoverWithoutAnArrowStandsCentredOnItsSourceInsideTheWindow) {
    struct Case {
        const char* name;
        Rect sourceRect; // in the source's own space (the source at 40,300 200x60)
        Size size;
        // In window space. In the first case the source's centre is 40 + 100 = 140 and 300 + 30 =
        // 330; taking off half of 120 x 100 gives {80, 280}. In the second the centre drops to 300
        // + 110 + 30 = 440, so the top is 390, 30 below the view's bottom at 360.
        Rect expected;
    };
    // The limits for the right and bottom edges, 8 points inside the window; the left and top
    // limits are 8 themselves.
    const double right = window->bounds().width() - 8, bottom = window->bounds().height() - 8;
    const Case cases[] = {
        {"on the source", {0, 0, 200, 60}, {120, 100}, {80, 280, 120, 100}},
        // A source moved below its view by half the popover: it drops down under the view, half the view's height apart.
        {"dropped under the view", {0, 60 + 50, 200, 60}, {120, 100}, {80, 390, 120, 100}},
        {"pushed inside the left and top margins", {-200, -400, 100, 20}, {120, 100}, {8, 8, 120, 100}},
        {"pushed inside the right and bottom margins", {2000, 2000, 10, 10}, {120, 100}, {right - 120, bottom - 100, 120, 100}},
    };
    for (const auto& c : cases) {
        auto menu = popover(c.size);
        // No permitted direction means no arrow, and that switches the placement from under the
        // source to centred on it.
        menu->popoverPresentationController().permittedArrowDirections = 0;
        menu->popoverPresentationController().sourceRect = c.sourceRect;
        EXPECT_EQ(popoverFrame(*menu, window->bounds()), c.expected) << c.name;
    }
    // With an arrow it stays under its source.
    EXPECT_EQ(popoverFrame(*popover({120, 100}), window->bounds()), (Rect{40, 360, 120, 100}));
}

// On a tablet an action sheet opens at its source as a popover: its rows
// fill it, the cancel action shows no button (a tap beside it closes it),
// and a row's tap answers as on a phone.
TEST_F(Popovers, OnATabletAnActionSheetIsAPopoverAtItsSource) {
    TraitCollection pad;
    pad.userInterfaceIdiom = UserInterfaceIdiom::pad;
    // The window's traits must say tablet before the sheet is presented, because they decide how
    // it appears.
    window->setTraits(pad);
    std::vector<std::string> answered;
    // Builds a new sheet per call, as the test presents two; both write their answers to the same
    // vector.
    const auto sheet = [&] {
        auto made = std::make_shared<AlertController>(std::nullopt, std::nullopt, AlertController::Style::actionSheet);
        for (const char* title : {"Componi", "Galleria", "Annulla"})
            made->addAction(title,
                            title == std::string("Annulla") ? AlertAction::Style::cancel : AlertAction::Style::defaultStyle,
                            [&](AlertAction& a) { answered.push_back(a.title); });
        made->popoverPresentationController().sourceView = root->view();
        // The source view is the root's view this time, so the rectangle is the source's frame in
        // that space. It marks the same place on screen as the fixture's popovers.
        made->popoverPresentationController().sourceRect = source->frame();
        return made;
    };
    auto first = sheet();
    root->present(first, false);
    dispatch::TestMode::runUntilIdle();
    // The frames below are read directly, so the layout has to be brought up to date first.
    window->layoutIfNeeded();
    const Rect frame = first->view()->frame();
    EXPECT_DOUBLE_EQ(frame.minX(), source->frame().minX());
    EXPECT_DOUBLE_EQ(frame.minY(), source->frame().maxY()) << "under its source";
    // 2 x 57 + 0.5 = 114.5; a cancel row or a header would make it taller.
    EXPECT_DOUBLE_EQ(frame.height(), 2 * 57 + 0.5) << "two rows and their separator, no cancel row";
    EXPECT_EQ(first->card()->frame(), (Rect{0, 0, frame.width(), frame.height()}));
    ScreenActions actions(window);
    const auto cancel = actions.findByText("Annulla");
    // Either outcome will do: no view with that text, or one that cannot be seen.
    EXPECT_TRUE(!cancel || !cancel->isEffectivelyVisible());
    const auto gallery = actions.findByText("Galleria");
    ASSERT_TRUE(gallery);
    // Taps are given in window coordinates, so the centre of the label is converted from its own
    // space.
    const auto at = gallery->convertToWindow({gallery->bounds().midX(), gallery->bounds().midY()});
    ASSERT_TRUE(actions.tapAt(at));
    dispatch::TestMode::advance(1);
    // Exactly one answer: the row's own, with nothing from the cancel action.
    EXPECT_EQ(answered, std::vector<std::string>{"Galleria"});
    EXPECT_FALSE(root->presentedViewController());

    root->present(sheet(), false);
    dispatch::TestMode::runUntilIdle();
    // Near the top right corner, well above the sheet, which starts at y 360.
    ASSERT_TRUE(actions.tapAt({window->bounds().maxX() - 20, 20}));
    dispatch::TestMode::advance(1);
    EXPECT_FALSE(root->presentedViewController()) << "a tap beside it closes it";
}

// Four sections of one item, so that a section without a layout can sit between others that have
// one. Its cells come from the reuse identifier the test registers.
class SpacingCounts : public CollectionViewDataSource {
public:
    int numberOfSections(CollectionView&) override { return 4; }
    int numberOfItems(CollectionView&, int) override { return 1; }
    std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& cv, IndexPath p) override {
        return cv.dequeueReusableCell("cell", p);
    }
};

TEST(CompositionalSpacing, SectionsThatTakePlaceAreSeparatedByTheConfiguredSpace) {
    auto layout = std::make_shared<CollectionViewCompositionalLayout>(
        [](int section, const LayoutEnvironment&) -> std::optional<LayoutSection> {
            // The section still has an item in the data source, but without a layout it takes no
            // place.
            if (section == 1) return std::nullopt;
            // The full width and 40 points high. Group and item share this size, so a section is
            // exactly 40 high.
            const LayoutSize size{LayoutDimension::fractionalWidth(1), LayoutDimension::absolute(40)};
            LayoutSection s;
            s.group = LayoutGroup::vertical(size, {LayoutItem{size}});
            return s;
        },
        CompositionalLayoutConfiguration{8});
    EXPECT_DOUBLE_EQ(layout->configuration().interSectionSpacing, 8);
    auto collection = std::make_shared<CollectionView>(Rect{0, 0, 300, 600}, layout);
    collection->registerClass<CollectionViewCell>("cell");
    auto source = std::make_shared<SpacingCounts>();
    collection->setDataSource(source);
    collection->layoutIfNeeded();
    layout->prepare();
    auto frame = [&](IndexPath p) { return layout->layoutAttributesForItem(p).value().frame; };
    EXPECT_EQ(frame({0, 0}), (Rect{0, 0, 300, 40}));
    // Section 0 ends at 40 and one space of 8 follows, giving 48. Had section 1 counted, a second
    // space would push this to 56.
    EXPECT_EQ(frame({2, 0}), (Rect{0, 48, 300, 40})) << "a section taking no place adds no space";
    EXPECT_EQ(frame({3, 0}), (Rect{0, 96, 300, 40}));
    // Three sections of 40 and the two spaces between them: 120 + 16 = 136.
    EXPECT_EQ(layout->collectionViewContentSize(), (Size{300, 136})) << "no space after the last";
}

} // namespace
} // namespace ui
