// Form fields driven as a person does: typing, Return, picking rows, tapping
// the toolbar; their state colours, toggles and delegate questions.
#include <gmock/gmock.h>

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Forms/FormDropDown.hpp"
#include "Core/View/Components/Forms/FormIconTextField.hpp"
#include "Core/View/Components/Forms/FormPickerTextField.hpp"
#include "Core/View/Components/Forms/FormTextField.hpp"
#include "Core/View/Components/Forms/KeyboardToolbar.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ControlProperty.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/PickerItemTitles.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "UIKitTest.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo {
namespace {

using Status = FormTextField::FormTextFieldStatus;

// A form of a layout file: an e-mail field and a password field.
struct LoginForm {
    // All three pointers stay empty until the builder registered in SetUp runs; the tests
    // dereference them without a check, so they rely on that step.
    std::shared_ptr<FormTextField> email, password;
    std::shared_ptr<FormPickerTextField> club;
};

class FormFields : public test::UIKitTest {
protected:
    // The order matters: the base fixture goes first, the builder is registered before
    // instantiateNib asks for it by name, and the driver is made last, over a window that already
    // holds the form.
    void SetUp() override {
        UIKitTest::SetUp();
        // The builder captures this fixture, so the fields it makes land in form. Each test's
        // SetUp registers the name again with its own fixture.
        ui::LayoutBuilderRegistry::shared().registerNib("LoginForm", [this](ui::NibOwner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 390, 400});
            form.email = std::make_shared<FormTextField>(ui::fromNib, ui::Rect{16, 100, 358, 28});
            form.email->accessibilityIdentifier = "email";
            form.email->setPlaceholder("E-mail");
            form.password = std::make_shared<FormTextField>(ui::fromNib, ui::Rect{16, 150, 358, 28});
            form.password->accessibilityIdentifier = "password";
            form.club = std::make_shared<FormPickerTextField>(ui::fromNib, ui::Rect{16, 200, 358, 28});
            form.club->accessibilityIdentifier = "club";
            // The list mixes two pointer types, so each entry is converted to ViewPtr to give the
            // loop one element type.
            for (ui::ViewPtr v : {ui::ViewPtr(form.email), ui::ViewPtr(form.password), ui::ViewPtr(form.club)})
                root->addSubview(v);
            // The layout's own identifiers of the inner fields, for the driver.
            form.email->textfield.lock()->accessibilityIdentifier = "email.field";
            // The driver finds a field by identifier. The outer control and its inner text field
            // therefore need different names: "password" is the control, "password.field" is what
            // gets the typing.
            form.password->textfield.lock()->accessibilityIdentifier = "password.field";
            return root;
        });
        show(ui::LayoutBuilderRegistry::shared().instantiateNib("LoginForm"));
        driver = std::make_unique<test::UIDriver>(window);
    }
    // The localization table is shared by the whole process, so a text set by one test, such as
    // "done", is removed here before the next one runs. The driver goes before the base teardown,
    // as it was built over the window.
    void TearDown() override {
        fnd::LocalizationTable::main().removeAll();
        driver.reset();
        UIKitTest::TearDown();
    }
    // The control keeps its inner field through a weak pointer. The reference outlives the
    // temporary lock only because the view tree still owns the field, so it must not be kept after
    // the form is gone.
    ui::TextField& field(FormTextField& f) { return *f.textfield.lock(); }
    ui::View& strip(FormTextField& f) { return *f.indicator.lock(); }

    LoginForm form;
    std::unique_ptr<test::UIDriver> driver;
};

// Walks one field through editing, error, normal and editing again. The strip and the error button
// follow the status at once, while the text colour is put back only when editing begins.
TEST_F(FormFields, InvalidWhileTypingTurnsRedAndValidOutsideEditingKeepsTheRedText) {
    auto error = FormTextField::color(Status::error);
    auto& email = *form.email;
    ASSERT_TRUE(driver->type("email.field", "mario@"));
    EXPECT_EQ(email.status(), Status::editing);
    EXPECT_EQ(strip(email).backgroundColor(), assetColor("azul"));
    EXPECT_EQ(field(email).textColor, ui::Color::black());
    EXPECT_EQ(field(email).tintColor(), assetColor("azul"));

    // The message has to be there before setIsValid(false), since it is the validity call that
    // decides whether the error button shows.
    email.setErrorMessage("Indirizzo non valido");
    // The field is still being edited here, and the error status wins over the editing one,
    // replacing the strip, text and tint colours together.
    email.setIsValid(false);
    EXPECT_EQ(email.status(), Status::error);
    EXPECT_EQ(strip(email).backgroundColor(), error);
    EXPECT_EQ(field(email).textColor, error);
    EXPECT_EQ(field(email).tintColor(), error);
    EXPECT_FALSE(email.errorButton()->isHidden());

    // Typing in the second field takes the focus from the first. Losing focus would normally lead
    // to the normal status, but an invalid field must keep its error.
    ASSERT_TRUE(driver->type("password.field", "x")); // editing moves on: the e-mail stays in error
    EXPECT_EQ(email.status(), Status::error);
    // The e-mail field is no longer focused, so turning valid leads to normal and not to editing.
    // The strip changes with it; the text keeps the error colour.
    email.setIsValid(true);
    EXPECT_EQ(email.status(), Status::normal);
    EXPECT_EQ(strip(email).backgroundColor(), assetColor("iceBlueTwo"));
    EXPECT_EQ(field(email).textColor, error); // until editing begins again
    EXPECT_TRUE(email.errorButton()->isHidden());
    // Focus alone is enough to reset the text colour; no keystroke is needed.
    email.becomeFirstResponder();
    EXPECT_EQ(field(email).textColor, ui::Color::black());
}

// The button shows when two things hold at the moment setIsValid runs: the field is invalid and a
// message exists. Setting the message later has no effect by itself, so the same validity must be
// sent again.
TEST_F(FormFields, TheErrorButtonFollowsTheMessageOnlyAtTheNextValidity) {
    auto& email = *form.email;
    email.setIsValid(false);
    EXPECT_TRUE(email.errorButton()->isHidden()); // no message
    email.setErrorMessage("Obbligatorio");
    EXPECT_TRUE(email.errorButton()->isHidden()); // the message alone changes nothing
    // Repeating false is not skipped as an equal value: this second call is what picks up the
    // message.
    email.setIsValid(false);
    EXPECT_FALSE(email.errorButton()->isHidden());

    // Each event carries the validity and its message together, so a bound screen cannot send one
    // without the other. An absent message is written too and clears the old one.
    rx::PublishRelay<std::pair<bool, std::optional<std::string>>> validation;
    auto subscription = validation.asObservable().bind(validationBinder(form.email));
    validation.accept({true, std::nullopt});
    // The bound value is delivered through the dispatch queue, so the queue is drained before the
    // field is read.
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(email.status(), Status::normal);
    EXPECT_EQ(email.errorMessage(), std::nullopt);
    subscription.dispose();
}

// A text field has one right view, and two flags want it: secure entry for the eye button, shown
// error for the info button. Each flag set to true takes the place over, whatever was there.
TEST_F(FormFields, SecureEntryAndErrorButtonShareTheRightViewLastFlagWins) {
    auto& password = *form.password;
    password.setSecureField(true);
    auto& inner = field(password);
    EXPECT_TRUE(inner.isSecureTextEntry);
    EXPECT_EQ(inner.textContentType, "newPassword");
    EXPECT_EQ(inner.rightView, password.passwordButton());
    EXPECT_EQ(password.passwordButton()->frame(), (ui::Rect{0, 0, 23, 19}));
    EXPECT_EQ(password.passwordButton()->currentImage()->name(), "password_icon");
    // A tap flips the hidden entry and the icon together: password_icon goes with hidden text,
    // password_visible_icon with readable text.
    ASSERT_TRUE(password.passwordButton()->tap());
    EXPECT_FALSE(inner.isSecureTextEntry);
    EXPECT_EQ(password.passwordButton()->currentImage()->name(), "password_visible_icon");
    // Turning the flag off does not undo what turning it on did. The entry stays readable because
    // of the tap above, not because of this call.
    password.setSecureField(false); // leaves both in place
    EXPECT_FALSE(inner.isSecureTextEntry);
    EXPECT_EQ(inner.rightView, password.passwordButton());

    password.setShowsError(true);
    EXPECT_EQ(inner.rightView, password.errorButton());
    EXPECT_EQ(password.errorButton()->currentImage()->name(), "textfield.error_info.icon");
    EXPECT_EQ(inner.rightViewMode, ui::TextFieldViewMode::always);
    // Showing an error earlier does not reserve the place: the password button comes back although
    // setShowsError(false) was never called.
    password.setSecureField(true);
    EXPECT_EQ(inner.rightView, password.passwordButton());
}

// Covers both directions of the text property: what a person types is reported, while what the
// program writes is shown but not reported back. Without that difference a two-way binding would
// echo its own writes.
TEST_F(FormFields, TextPropertySeesEveryKeystrokeAndReturnEndsEditingOnce) {
    std::vector<std::optional<std::string>> seen;
    rx::DisposeBag bag;
    textProperty(form.email).subscribe([&](const std::optional<std::string>& t) { seen.push_back(t); }).disposed(bag);
    int returns = 0;
    // Return and the loss of focus both end editing, so this counter would show 2 if each of them
    // reported it.
    form.email->editingDidEndObservable().subscribe([&](const rx::Void&) { ++returns; }).disposed(bag);
    ASSERT_TRUE(driver->type("email.field", "ab"));
    // Deleting goes to the inner field directly and must send an event just as typing does: "ab"
    // becomes "a", which is then the last value seen.
    ASSERT_TRUE(field(*form.email).deleteBackward());
    EXPECT_EQ(seen.back(), "a");
    // Contains leaves open what else was sent, such as a value at subscription; only the presence
    // of "ab" matters.
    EXPECT_THAT(seen, testing::Contains(std::optional<std::string>("ab")));
    ASSERT_TRUE(driver->pressReturn("email.field"));
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(field(*form.email).isEditing());
    EXPECT_EQ(form.email->status(), Status::normal);

    rx::PublishRelay<std::optional<std::string>> written;
    written.asObservable().bind(textProperty(form.email)).disposed(bag);
    // The subscription from the start of the test is still live, so an equal count after the write
    // proves that no event was sent.
    auto before = seen.size();
    written.accept(std::string("nuovo"));
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(form.email->text(), "nuovo");
    EXPECT_EQ(seen.size(), before); // a write sends no event
    EXPECT_EQ(field(*form.email).attributedPlaceholder()->runs[0].attributes.foregroundColor,
              ui::Color(143 / 255.0, 155 / 255.0, 179 / 255.0));
    // A width of -1 means the field has no width of its own and takes what the layout gives it;
    // only the height of 28 is fixed.
    EXPECT_EQ(form.email->intrinsicContentSize(), (ui::Size{-1, 28}));
}

// Follows a choice from the wheel to the control: the row's title becomes the text, one
// valueChanged goes out, and Done closes the wheel without touching the selection.
TEST_F(FormFields, APickedRowWritesThePickerFieldsTextAndSendsValueChangedOnce) {
    fnd::LocalizationTable::main().setText("done", "Fatto");
    auto club = form.club;
    rx::BehaviorRelay<std::vector<std::string>> clubs{{"Atalanta", "Bologna", "Cagliari"}};
    rx::DisposeBag bag;
    ui::reactive::itemTitles(clubs.asObservable(), club->picker()).disposed(bag);
    // The titles reach the wheel through the queue. Without this drain there might be no row 1 to
    // pick.
    dispatch::TestMode::runUntilIdle();
    int changes = 0;
    club->addAction(ui::valueChanged, [&](ui::Control&) { ++changes; });
    auto& inner = field(*club);
    EXPECT_EQ(inner.inputView, club->picker());
    ASSERT_TRUE(club->becomeFirstResponder());
    EXPECT_EQ(club->status(), Status::editing);
    EXPECT_EQ(inner.tintColor(), ui::Color::clear()); // no cursor in any status
    // Row 1 of column 0, counted from zero, is "Bologna", the second title.
    ASSERT_TRUE(club->picker()->pick(1, 0));
    EXPECT_EQ(club->text(), "Bologna");
    EXPECT_EQ(changes, 1);
    // A plain field takes the error tint here, as the first test shows. The picker field must stay
    // clear, or a cursor would appear in a text nobody can type into.
    club->setIsValid(false);
    EXPECT_EQ(inner.tintColor(), ui::Color::clear());

    auto toolbar = std::dynamic_pointer_cast<ui::Toolbar>(inner.inputAccessoryView);
    ASSERT_NE(toolbar, nullptr);
    // The size is asserted, not just expected, because the next lines index both items and would
    // read past the end of a shorter list.
    ASSERT_EQ(toolbar->items.size(), 2u);
    EXPECT_EQ(toolbar->items[0]->systemItem, ui::BarButtonItem::SystemItem::flexibleSpace);
    EXPECT_EQ(toolbar->items[1]->style, ui::BarButtonItem::Style::done);
    ASSERT_TRUE(toolbar->items[1]->tap());
    EXPECT_FALSE(inner.isEditing()); // the wheel closes, the selection stays
    EXPECT_EQ(club->text(), "Bologna");
    EXPECT_EQ(club->picker()->selectedRow(0), 1);
}

TEST_F(FormFields, DoneToolbarIsAFlexibleSpaceAndAPlainButton) {
    // This field belongs to no form and no window, which shows that the helper needs nothing but a
    // text field.
    ui::TextField plain;
    int done = 0;
    addDoneToolbar(plain, "Fatto", [&] { ++done; });
    auto toolbar = std::dynamic_pointer_cast<ui::Toolbar>(plain.inputAccessoryView);
    ASSERT_NE(toolbar, nullptr);
    // The flexible space has no text, so the button's title is the only one listed. It is still
    // item 0, which pushes the button to index 1.
    EXPECT_THAT(toolbar->visibleTexts(), testing::ElementsAre("Fatto"));
    EXPECT_EQ(toolbar->items[1]->style, ui::BarButtonItem::Style::plain);
    toolbar->items[1]->tap();
    EXPECT_EQ(done, 1);
}

// Answers two of the delegate's questions and leaves the rest to the base class. The question
// about clearing is one of those, and the field takes the missing answer as a refusal.
class RecordingIconDelegate : public FormIconTextFieldDelegate {
public:
    std::vector<std::string> proposed;
    std::optional<bool> formTextFieldWithIconShouldReturn(FormIconTextField&) override { return true; }
    // The text is the whole content the field would have after the change, not the characters
    // typed. With "ab" present, typing "cd" proposes "abcd": four characters, over the limit of
    // three.
    std::optional<bool> formTextFieldWithIconShouldChangeTextWith(FormIconTextField&, const std::string& text) override {
        proposed.push_back(text);
        return text.size() <= 3;
    }
};

// Counts the control's layout passes.
class CountingIconField : public FormIconTextField {
public:
    using FormIconTextField::FormIconTextField;
    int layouts = 0;
    // The base class does its layout first, so a counted pass is always a finished one.
    void layoutSubviews() override {
        FormIconTextField::layoutSubviews();
        ++layouts;
    }
};

// The defaults differ by question: with no delegate, Return and clear are refused but typing is
// allowed. With one, its answers decide, and a question it leaves unanswered is still refused.
TEST_F(FormFields, IconFieldAsksItsDelegateAndRefusesWithoutOne) {
    auto icon = show(std::make_shared<FormIconTextField>(ui::Rect{0, 0, 320, 44}));
    auto inner = icon->textField.lock();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->font, ui::Font::named("Lato-Bold", 16));
    EXPECT_EQ(icon->layer().cornerRadius, 10);
    EXPECT_EQ(icon->layer().borderColor, assetColor("iceBlueTwo"));
    EXPECT_EQ(icon->layer().borderWidth, 1);
    EXPECT_TRUE(icon->iconImageView.lock()->isHidden());
    EXPECT_TRUE(icon->iconContainer.lock()->isHidden());

    // Without a delegate: Return and clear refused, keystrokes accepted.
    int returns = 0;
    inner->addAction(ui::editingDidEndOnExit, [&](ui::Control&) { ++returns; });
    ASSERT_TRUE(inner->type("abcd"));
    EXPECT_FALSE(inner->clear());
    inner->pressReturn();
    EXPECT_EQ(returns, 0);

    auto delegate = std::make_shared<RecordingIconDelegate>();
    icon->delegate = delegate;
    // The refused clear left "abcd" in the field, which would already break the delegate's limit.
    // Setting the text from code asks the delegate nothing, so proposed starts with "ab".
    inner->setText("");
    ASSERT_TRUE(inner->type("ab"));
    EXPECT_FALSE(inner->type("cd")); // the delegate refuses the fourth character
    EXPECT_THAT(delegate->proposed, testing::ElementsAre("ab", "abcd"));
    EXPECT_EQ(icon->text(), "ab");
    // The range starts at 5 in a text of length 2. The field must not fail on it: it proposes an
    // empty text to the delegate instead.
    inner->delegate.lock()->shouldChangeCharacters(*inner, {5, 2}, "x"); // a range off the text
    EXPECT_EQ(delegate->proposed.back(), "");
    EXPECT_FALSE(inner->clear()); // not implemented: refused
    // The same key press was refused before; the count now reaches 1 because the delegate answers
    // true.
    inner->pressReturn();
    EXPECT_EQ(returns, 1);
}

// Spinner and status mark exclude each other: loading runs the spinner and hides the mark's
// holder, success and error do the opposite, and none clears the image too.
TEST_F(FormFields, IconFieldShowsItsStatusOnceAndStylesItsPlaceholder) {
    auto icon = show(std::make_shared<CountingIconField>(ui::Rect{0, 0, 320, 44}));
    auto spinner = icon->loadingIndicator.lock();
    auto mark = icon->statusImageView.lock();
    auto container = icon->statusImageContainer.lock();
    icon->setStatus(FormIconTextField::Status::loading);
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_FALSE(spinner->isHidden());
    EXPECT_EQ(spinner->alpha(), 1);
    EXPECT_TRUE(container->isHidden());
    icon->setStatus(FormIconTextField::Status::success);
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_EQ(spinner->alpha(), 0);
    EXPECT_FALSE(container->isHidden());
    EXPECT_EQ(mark->image->name(), "Form.Success.Icon");
    EXPECT_EQ(mark->alpha(), 1);
    // The text ends where the mark's holder begins, at any width the field
    // passes through (a narrow one first, then the screen's).
    const auto text = icon->textField.lock();
    for (double width : {120.0, 390.0}) {
        // A new frame only marks the layout as stale, so the pass is forced before any frame is
        // read.
        icon->setFrame({0, 0, width, 44});
        icon->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(container->frame().maxX(), width);
        EXPECT_LE(text->frame().maxX(), container->frame().minX()) << "at " << width;
    }
    EXPECT_DOUBLE_EQ(text->frame().minX(), 12) << "without an icon its room goes to the text, but a margin";
    // The mark's holder takes 44 at the right end, so at width 390 the text ends at 346.
    EXPECT_DOUBLE_EQ(text->frame().maxX(), 390 - 44);
    int layouts = icon->layouts;
    icon->setStatus(FormIconTextField::Status::success); // the same status: nothing runs
    EXPECT_EQ(icon->layouts, layouts);
    icon->setStatus(FormIconTextField::Status::error);
    // No layoutIfNeeded is called here: a changed status runs one layout pass by itself, and only
    // one.
    EXPECT_EQ(icon->layouts, layouts + 1);
    EXPECT_EQ(mark->image->name(), "Form.Error.Icon");
    icon->setStatus(FormIconTextField::Status::none);
    EXPECT_TRUE(container->isHidden());
    EXPECT_EQ(mark->image, nullptr);

    icon->setPlaceHolderText("Nome squadra");
    auto run = icon->textField.lock()->attributedPlaceholder()->runs[0];
    EXPECT_EQ(run.attributes.font, ui::Font::named("Lato-Bold", 16));
    EXPECT_EQ(run.attributes.foregroundColor, ui::Color(163 / 255.0, 172 / 255.0, 195 / 255.0));
    // These two are plain values that the field reads when it builds the placeholder, so assigning
    // them leaves the shown one as it was. The next setPlaceHolderText applies both.
    icon->placeHoldertextColor = ui::Color::red();
    icon->placeholderFont.reset();
    EXPECT_EQ(icon->textField.lock()->attributedPlaceholder()->runs[0].attributes.foregroundColor,
              ui::Color(163 / 255.0, 172 / 255.0, 195 / 255.0)); // until the next restyling
    icon->setPlaceHolderText("Allenatore");
    run = icon->textField.lock()->attributedPlaceholder()->runs[0];
    EXPECT_EQ(run.attributes.foregroundColor, ui::Color::red());
    // With the font reset, the field falls back to its own default, which is not the font it
    // started with.
    EXPECT_EQ(run.attributes.font, ui::Font::named("Lato-Black", 14));
    EXPECT_EQ(icon->placeHolderText(), "Allenatore");

    icon->setIconImage(ui::Image::named("Chiudi"));
    EXPECT_FALSE(icon->iconImageView.lock()->isHidden());
    EXPECT_FALSE(icon->iconContainer.lock()->isHidden());
    icon->setBorderColor(ui::Color::red());
    icon->setBorderRadius(4);
    EXPECT_EQ(icon->layer().borderColor, ui::Color::red());
    EXPECT_EQ(icon->layer().cornerRadius, 4);
}

// The drop-down tells a choice from its placeholder by comparing the label's text with
// placeholderText. A chosen value equal to the placeholder therefore counts as no choice.
TEST_F(FormFields, DropDownReportsOnlyAChosenValue) {
    std::shared_ptr<FormDropDown> province;
    // The builder writes to a local by reference, so the layout must be instantiated while this
    // test is still running.
    ui::LayoutBuilderRegistry::shared().registerNib("ProfileForm", [&](ui::NibOwner) {
        province = std::make_shared<FormDropDown>(ui::fromNib, ui::Rect{16, 0, 358, 48});
        province->placeholderText = "Provincia";
        province->setTextColor(ui::Color::red()); // before waking: taken when it wakes
        province->borderColor = assetColor("iceBlueTwo");
        return province;
    });
    show(ui::LayoutBuilderRegistry::shared().instantiateNib("ProfileForm"));
    auto label = province->placeholderLabel.lock();
    EXPECT_EQ(label->text(), "Provincia");
    EXPECT_EQ(label->textColor, ui::Color::red());
    EXPECT_EQ(label->font, ui::Font::named("Lato-Medium", 16));
    EXPECT_EQ(province->borderView.lock()->backgroundColor(), assetColor("iceBlueTwo"));
    EXPECT_EQ(province->selectedText(), std::nullopt);
    label->setText("Milano");
    EXPECT_EQ(province->selectedText(), "Milano");
    // Going back to the placeholder's text withdraws the earlier "Milano"; nothing else has to be
    // reset.
    label->setText("Provincia");
    EXPECT_EQ(province->selectedText(), std::nullopt);
    province->setTextColor(ui::Color::black());
    EXPECT_EQ(label->textColor, ui::Color::black()); // at once after waking
}

} // namespace
} // namespace drovo
