// The two form check boxes and the shrinking floating button, shown in a
// window, tapped, scrolled and read.
#include <gmock/gmock.h>

#include "Core/View/Components/Buttons/CheckBoxButton.hpp"
#include "Core/View/Components/Buttons/FloatingButton.hpp"
#include "Core/View/Components/Forms/FormCheckBox.hpp"
#include "Core/View/Components/Forms/FormRoundCheckBox.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/ControlProperty.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "UIKitTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo {
namespace {

// Shows a control in a test window, works it by touches, scrolling or its property, and reads back
// its state and look. The round box toggles itself before observers of the tap hear of it. The
// form check box flips the plain box it contains. The floating button follows the offset of a
// scroll view that it does not own. Inner views and constraints are reached through weak pointers,
// so they are locked before being read.
class RoundCheckBoxes : public test::UIKitTest {
protected:
    // A box at (100, 100) in the window.
    std::shared_ptr<FormRoundCheckBox> shownBox() {
        return show(std::make_shared<FormRoundCheckBox>(ui::Rect{100, 100, 20, 20}));
    }
    rx::DisposeBag bag;
};

TEST_F(RoundCheckBoxes, ANewBoxIsCheckedAndItsPropertyStartsTrue) {
    auto box = shownBox();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->style(), FormRoundCheckBox::Style::dark);
    // Subscribing delivers the current value at once, so one true arrives without any change to
    // the box.
    std::vector<bool> seen;
    isCheckedProperty(box).subscribe([&seen](const bool& v) { seen.push_back(v); }).disposed(bag);
    EXPECT_THAT(seen, testing::ElementsAre(true));
    EXPECT_EQ(box->intrinsicContentSize(), (ui::Size{20, 20}));
}

// The box starts checked, so two taps give false and then true. The tap's observer already reads
// the new value, and the property reports its starting value followed by both changes.
TEST_F(RoundCheckBoxes, ObserversOfATapReadTheToggledStateAndThePropertyFollows) {
    auto box = shownBox();
    std::vector<bool> readByObserver, property;
    tapEvent(box).subscribe([&](const rx::Void&) { readByObserver.push_back(box->isChecked()); }).disposed(bag);
    isCheckedProperty(box).subscribe([&property](const bool& v) { property.push_back(v); }).disposed(bag);
    test::UIDriver driver(window);
    ASSERT_TRUE(driver.tapAt({110, 110}));
    ASSERT_TRUE(driver.tapAt({110, 110}));
    EXPECT_THAT(readByObserver, testing::ElementsAre(false, true));
    EXPECT_THAT(property, testing::ElementsAre(true, false, true));
    EXPECT_FALSE(box->checkImage.lock()->isHidden());
    // Writes through the property go through the setter.
    isCheckedProperty(box).onNext(false);
    // Runs the queued work first, so that the written value has reached the box when it is read.
    dispatch::TestMode::runUntilIdle();
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(box->checkImage.lock()->isHidden());
}

TEST_F(RoundCheckBoxes, TouchesCountUpTo20PointsAroundTheMark) {
    struct Case {
        ui::Point at;
        bool toggles;
    };
    // The mark covers 100..120 both ways.
    for (const auto& c : std::vector<Case>{{{81, 110}, true}, {{79, 110}, false}, {{110, 139}, true}, {{110, 141}, false}}) {
        auto box = shownBox();
        test::UIDriver driver(window);
        driver.tapAt(c.at);
        // A new box is checked, so a touch that counts leaves it unchecked, hence the negation.
        EXPECT_EQ(box->isChecked(), !c.toggles) << c.at.x << ", " << c.at.y;
        // The next box goes to the same place, so this one has to leave the window before the next
        // touch.
        box->removeFromSuperview();
    }
}

TEST_F(RoundCheckBoxes, TheStyleSetsTheMarkAndTheBorderFollowsTheState) {
    const ui::Color grey(102 / 255.0, 112 / 255.0, 128 / 255.0);
    auto box = shownBox();
    auto frame = box->container.lock();
    EXPECT_EQ(frame->layer().borderWidth, 0) << "nothing is applied before the first assignment";
    box->setStyle(FormRoundCheckBox::Style::light);
    EXPECT_EQ(box->checkImage.lock()->image->name(), "selected_icon_light");
    EXPECT_EQ(frame->layer().borderWidth, 2);
    // A checked box keeps its border 2 points wide but clear. Unchecking shows it in the style's
    // colour, white for light and grey for dark.
    EXPECT_EQ(frame->layer().borderColor, ui::Color::clear());
    box->setChecked(false);
    EXPECT_EQ(frame->layer().borderColor, ui::Color::white());
    box->setStyle(FormRoundCheckBox::Style::dark);
    EXPECT_EQ(box->checkImage.lock()->image->name(), "selected_icon_dark");
    EXPECT_EQ(frame->layer().borderColor, grey);
    EXPECT_GE(ui::contrastRatio(grey.light().red, grey.light().green, grey.light().blue, 1, 1, 1), ui::minimumTextContrast)
        << "the unchecked ring is made out on a white form";
    EXPECT_TRUE(box->checkImage.lock()->isHidden());
}

// A form whose layout places a check box and sets its attributes, as a
// layout file would after making it.
class CheckBoxForm : public ui::View {
public:
    using ui::View::View;
    // The box belongs to the view tree built from the layout, not to the form.
    std::weak_ptr<FormCheckBox> consent;
};

class FormCheckBoxes : public test::UIKitTest {};

TEST_F(FormCheckBoxes, AttributesOfTheLayoutShowWhenTheBoxWakes) {
    ui::LayoutBuilderRegistry::shared().registerNibFor<CheckBoxForm>("CheckBoxTests.Form", [](CheckBoxForm& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 320, 40});
        auto box = std::make_shared<FormCheckBox>(ui::fromNib, ui::Rect{0, 0, 320, 40});
        // The text arrives while the outlets are not connected: it waits for the wake-up.
        auto label = box->descriptionLabel;
        // Copies of both outlets, used to read the label while the box is cut off from it and to
        // connect it again afterwards.
        auto height = box->labelHeight;
        box->descriptionLabel.reset();
        box->labelHeight.reset();
        box->setText("Accetto i termini");
        box->setTextColor(ui::Color(1, 0, 0));
        EXPECT_NE(label.lock()->text().value_or(""), "Accetto i termini");
        // The outlets must be back before the builder returns, because the waiting text and colour
        // are expected in the label once the layout has been loaded.
        box->descriptionLabel = label;
        box->labelHeight = height;
        root->addSubview(box);
        owner.consent = box;
        return root;
    });
    auto form = std::make_shared<CheckBoxForm>();
    // Holding the returned root keeps the box alive, as the form has just a weak pointer to it.
    auto content = ui::LayoutBuilderRegistry::shared().instantiateNib("CheckBoxTests.Form", {nullptr, form.get()});
    ASSERT_TRUE(content);
    auto box = form->consent.lock();
    ASSERT_TRUE(box);
    auto label = box->descriptionLabel.lock();
    EXPECT_EQ(label->textColor, ui::Color(1, 0, 0));
    EXPECT_EQ(label->text(), "Accetto i termini");
    EXPECT_EQ(box->labelHeight.lock()->constant(), label->intrinsicContentSize().height);

    // With both outlets the text shows at once and the height follows it.
    auto connected = show(std::make_shared<FormCheckBox>(ui::Rect{0, 0, 320, 40}));
    connected->setText("Accetto i termini");
    EXPECT_EQ(connected->descriptionLabel.lock()->text(), "Accetto i termini");
    EXPECT_EQ(connected->labelHeight.lock()->constant(), connected->descriptionLabel.lock()->intrinsicContentSize().height);
}

TEST_F(FormCheckBoxes, TheBoxFlipsAndShowsItsImageForTheState) {
    auto form = show(std::make_shared<FormCheckBox>(ui::Rect{0, 0, 320, 40}));
    auto box = form->checkBox.lock();
    // The plain box has no unchecked image by default, so one is set here to tell the two states
    // apart by image.
    box->unCheckedImage = ui::Image::named("Info");
    test::UIDriver driver(form);
    ASSERT_TRUE(driver.tap("FormCheckBox.box"));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->image(ui::controlStateNormal), box->checkedImage);
    ASSERT_TRUE(driver.tap("FormCheckBox.box"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->image(ui::controlStateNormal), box->unCheckedImage);
}

// The list shows 600 of its 3000 points, which leaves ample room for the offsets used below. The
// button sits beneath it, at 700, and follows it from setScrollView() on.
class FloatingButtons : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        button = show(std::make_shared<FloatingButton>(ui::Rect{100, 700, 200, 50}));
        list = show(std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 390, 600}));
        list->setContentSize({390, 3000});
        button->setScrollView(list);
    }
    // Reads the constraint's constant rather than the frame, so no layout pass is needed after a
    // scroll.
    double width() const { return button->widthConstraint.lock()->constant(); }
    double alpha() const { return button->label.lock()->alpha(); }
    std::shared_ptr<FloatingButton> button;
    std::shared_ptr<ui::ScrollView> list;
};

TEST_F(FloatingButtons, TheMeasuredWidthHoldsTheTitle) {
    auto title = button->label.lock();
    // The full width is the title's left edge plus the width of its text plus 16 points after it.
    EXPECT_EQ(button->maxWidth, title->frame().minX() + title->intrinsicContentSize().width + 16);
    // A longer title measured again.
    title->setText("Importa rosa dal file");
    // fittingWidth() measures the current title, while maxWidth still has the value taken for the
    // earlier one.
    EXPECT_GT(button->fittingWidth(), button->maxWidth);
}

// Between 0 and 200 points the title's alpha is 1 - offset / 200, and the part of the width above
// 50 shrinks by the same factor. If the full width were 130, an offset of 100 would give 90 and
// one of 150 would give 70.
TEST_F(FloatingButtons, ThePillNarrowsOverTheFirst200PointsOfScrolling) {
    const double full = button->maxWidth;
    list->drag({0, 100});
    EXPECT_DOUBLE_EQ(alpha(), 0.5);
    EXPECT_DOUBLE_EQ(width(), 50 + (full - 50) / 2);
    list->setContentOffset({0, -5});
    EXPECT_DOUBLE_EQ(width(), 50 + (full - 50) / 2) << "bouncing at the top changes nothing";
    list->setContentOffset({0, 150});
    const double at150 = width();
    EXPECT_DOUBLE_EQ(at150, 50 + (full - 50) * 0.25);
    // An offset beyond 200 is ignored, not treated as 200, so width and alpha keep the values from
    // 150. A jump past the range therefore does not end at the narrowest width of 50.
    list->setContentOffset({0, 400});
    EXPECT_DOUBLE_EQ(width(), at150);
    EXPECT_DOUBLE_EQ(alpha(), 0.25);
    list->setContentOffset({0, 0});
    EXPECT_DOUBLE_EQ(width(), full);
    EXPECT_DOUBLE_EQ(alpha(), 1);
}

TEST_F(FloatingButtons, EveryEndedTouchSendsTouchUpInsideOnce) {
    int taps = 0, outside = 0;
    button->addAction(ui::touchUpInside, [&taps](ui::Control&) { ++taps; });
    button->addAction(ui::touchUpOutside, [&outside](ui::Control&) { ++outside; });
    // The button is 200 points wide, so x = 300 is outside and both events are sent; the touch at
    // (10, 10) sends touchUpInside alone.
    EXPECT_TRUE(button->endTouch({300, 10}));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(outside, 1);
    EXPECT_TRUE(button->endTouch({10, 10}));
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(outside, 1);
}

TEST_F(FloatingButtons, TheButtonLetsGoOfAListThatIsGoneAndOfAReplacedOne) {
    auto other = show(std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 390, 600}));
    other->setContentSize({390, 3000});
    button->setScrollView(other);
    list->setContentOffset({0, 100});
    EXPECT_DOUBLE_EQ(alpha(), 1) << "the old list no longer drives it";
    other->setContentOffset({0, 100});
    EXPECT_DOUBLE_EQ(alpha(), 0.5);
    std::weak_ptr<ui::ScrollView> weak = other;
    other->removeFromSuperview();
    // With the view tree and this pointer gone, a strong pointer inside the button would be enough
    // to keep the list alive and fail the check.
    other.reset();
    EXPECT_TRUE(weak.expired()) << "the button does not keep its list";
}

} // namespace
} // namespace drovo
