/*
 * Draws a bordered row of icon, text and status around an inner text field, and reaches those
 * views through weak outlets. setUpField runs once per construction: it loads the layout, whose
 * builder fills the outlets, then applies font, border, placeholder, icon and status. Later the
 * setters push their changes to the views, and the hidden flags of the holders and the spinner
 * tell the row how to divide its width. Events of the inner field pass through FieldLink to the
 * delegate.
 */
#include "Core/View/Components/Forms/FormIconTextField.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

// The inner field's delegate, living and dying with the control.
struct FormIconTextField::FieldLink : ui::TextFieldDelegate {
    explicit FieldLink(FormIconTextField& owner) : owner(owner) {}
    FormIconTextField& owner;
    // Locked anew for each event, so the delegate may be replaced or destroyed between events, and
    // it stays alive during the call it receives.
    std::shared_ptr<FormIconTextFieldDelegate> target() const { return owner.delegate.lock(); }

    bool textFieldShouldClear(ui::TextField&) override {
        auto d = target();
        // Refuses the clear both without a delegate and when the delegate gives no answer; the
        // return key below follows the same rule.
        return d ? d->formTextFieldWithIconShouldClear(owner).value_or(false) : false;
    }
    bool textFieldShouldReturn(ui::TextField&) override {
        auto d = target();
        return d ? d->formTextFieldWithIconShouldReturn(owner).value_or(false) : false;
    }
    void textFieldDidBeginEditing(ui::TextField&) override {
        if (auto d = target()) d->formTextFieldWithIconDidBeginEditing(owner);
    }
    void textFieldDidEndEditing(ui::TextField&) override {
        if (auto d = target()) d->formTextFieldWithIconDidEndEditing(owner);
    }
    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override {
        auto d = target();
        // Typing has the opposite default: without a delegate or an answer the change goes
        // through.
        if (!d) return true;
        const std::string& current = field.text();
        std::string proposed;
        // The first test keeps the subtraction from going below zero, and no sum of location and
        // length is formed that could overflow. In "abcd", location 1 and length 2 replaced by "X"
        // propose "aXd"; location 3 and length 2 do not fit (2 > 1), so the delegate is asked
        // about an empty string.
        if (range.location <= current.size() && range.length <= current.size() - range.location)
            proposed = std::string(current).replace(range.location, range.length, replacement);
        return d->formTextFieldWithIconShouldChangeTextWith(owner, proposed).value_or(true);
    }
};

FormIconTextField::FormIconTextField(ui::Rect frame) : ui::View(frame) { setUpField(); }
FormIconTextField::FormIconTextField(ui::FromNib nib, ui::Rect frame) : ui::View(nib, frame) { setUpField(); }

void FormIconTextField::setUpField() {
    borderColor_ = assetColor("iceBlueTwo");
    link_ = std::make_shared<FieldLink>(*this);
    // Fills the outlets, so everything below that goes through them has to come after it.
    loadXIBContent(*this);
    auto font = latoFont(LatoFace::bold, 16);
    if (auto field = textField.lock()) field->font = font;
    // Must precede restylePlaceholder, which would otherwise use its fallback font.
    placeholderFont = font;
    layer().cornerRadius = borderRadius_;
    layer().borderColor = borderColor_;
    layer().borderWidth = borderWidth_;
    // Writes the current placeholder back to give it the colour and font; with none set, it
    // becomes an empty string.
    restylePlaceholder(placeHolderText().value_or(""));
    applyIcon();
    applyStatus();
    if (auto field = textField.lock()) field->delegate = link_;
}

void FormIconTextField::setIconImage(ui::ImagePtr image) {
    iconImage_ = std::move(image);
    applyIcon();
}

void FormIconTextField::setBorderColor(ui::Color color) {
    borderColor_ = std::move(color);
    layer().borderColor = borderColor_;
}

void FormIconTextField::setBorderRadius(double radius) {
    borderRadius_ = radius;
    layer().cornerRadius = radius;
}

void FormIconTextField::setBorderWidth(double width) {
    borderWidth_ = width;
    layer().borderWidth = width;
}

std::optional<ui::Color> FormIconTextField::textColor() const {
    auto field = textField.lock();
    return field ? field->textColor : std::nullopt;
}

void FormIconTextField::setTextColor(std::optional<ui::Color> color) {
    if (auto field = textField.lock()) field->textColor = std::move(color);
}

std::string FormIconTextField::text() const {
    auto field = textField.lock();
    return field ? field->text() : std::string();
}

void FormIconTextField::setText(const std::string& text) {
    if (auto field = textField.lock()) field->setText(text);
}

std::optional<std::string> FormIconTextField::placeHolderText() const {
    auto field = textField.lock();
    if (!field || !field->attributedPlaceholder()) return std::nullopt;
    return field->attributedPlaceholder()->string;
}

void FormIconTextField::setPlaceHolderText(const std::string& text) { restylePlaceholder(text); }

void FormIconTextField::restylePlaceholder(const std::string& text) {
    auto field = textField.lock();
    if (!field) return;
    ui::TextAttributes attributes;
    attributes.foregroundColor = placeHoldertextColor;
    attributes.font = placeholderFont ? *placeholderFont : latoFont(LatoFace::black, 14);
    field->setAttributedPlaceholder(ui::AttributedString(text, attributes));
}

void FormIconTextField::applyIcon() {
    auto icon = iconImageView.lock();
    if (!icon) return;
    // A null image hides the icon, and its holder with it.
    icon->setHidden(iconImage_ == nullptr);
    icon->image = iconImage_;
    if (auto container = iconContainer.lock()) {
        container->setHidden(icon->isHidden());
        // The row computes the text's frame from the holder's hidden flag, so it needs a new
        // layout pass whenever that flag may have changed.
        if (auto row = container->superview()) row->setNeedsLayout();
    }
}

void FormIconTextField::setStatus(Status status) {
    if (status == status_) return;
    status_ = status;
    applyStatus();
}

// Shows at most one of spinner and mark: none shows neither, loading the spinner, success and
// error the mark. Each outlet is checked separately, so a missing one does not stop the others
// from updating.
void FormIconTextField::applyStatus() {
    auto spinner = loadingIndicator.lock();
    auto container = statusImageContainer.lock();
    auto mark = statusImageView.lock();
    bool loading = status_ == Status::loading;
    if (spinner) {
        if (loading) spinner->startAnimating();
        else spinner->stopAnimating();
        spinner->setHidden(!loading);
        spinner->setAlpha(loading ? 1 : 0);
    }
    if (container) {
        container->setHidden(status_ == Status::none || loading);
        // Needed even when the holder stays hidden: going from none to loading changes only the
        // spinner, yet the text must still shrink to make room.
        if (auto row = container->superview()) row->setNeedsLayout();
    }
    if (mark) {
        mark->setAlpha(0);
        mark->image = status_ == Status::success ? ui::Image::named("Form.Success.Icon")
                      : status_ == Status::error ? ui::Image::named("Form.Error.Icon")
                                                 : nullptr;
        // The alpha ends at 1 in every status; whether the mark is seen depends on its holder's
        // hidden flag.
        mark->setAlpha(1);
    }
    setNeedsLayout();
    // Runs the layout now instead of at the next pass; it relies on the mark set just before.
    layoutIfNeeded();
}

bool FormIconTextField::becomeFirstResponder() {
    auto field = textField.lock();
    return field && field->becomeFirstResponder();
}

bool FormIconTextField::resignFirstResponder() {
    auto field = textField.lock();
    // Without an inner field there is no focus to give up, so resigning succeeds, whereas becoming
    // first responder fails.
    return !field || field->resignFirstResponder();
}

namespace {

// The layout file's row: icon, text and status side by side at whatever width
// the control has. A hidden holder gives its room to the text, and the text
// never runs under the status mark or the spinner; laid out from the bounds
// each pass, so no width the control passes through on its way to its form's
// leaves the text too wide (as a flexible width would).
class FormIconTextFieldRow : public ui::View {
public:
    FormIconTextFieldRow() : ui::View(ui::fromNib) {}
    void layoutSubviews() override {
        ui::View::layoutSubviews();
        const auto& views = subviews();
        // The views are found by position, so nothing is placed until all four have been added.
        if (views.size() < 4) return;
        const auto& icon = views[0];
        const auto& field = views[1];
        const auto& status = views[2];
        const auto& spinner = views[3];
        const double w = bounds().width(), h = bounds().height(), side = 44;
        // Without a holder the text keeps a margin from the box's border.
        const double margin = 12;
        const double start = icon->isHidden() ? margin : side;
        // With w = 320, a hidden icon and a visible status, the text runs from 12 to 276, 264
        // wide; with both sides hidden it runs to 308. If the control is narrower than its
        // holders, end is held at start and the width is 0: w = 40 with an icon gives 44 for both.
        const double end = std::max(start, status->isHidden() && spinner->isHidden() ? w - margin : w - side);
        icon->setFrame({0, 0, side, h});
        status->setFrame({w - side, 0, side, h});
        field->setFrame({start, 0, std::max(0.0, end - start), h});
        // Lies where the status mark does: the 44-point holder begins at w − 44 and the 20-point
        // mark is inset by 12, hence w − 32.
        spinner->setFrame({w - 32, (h - 20) / 2, 20, 20});
    }
};

} // namespace

void FormIconTextField::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<FormIconTextField>("FormIconTextField", [](FormIconTextField& owner) {
        auto root = std::make_shared<FormIconTextFieldRow>();
        root->setFrame({0, 0, 320, 44});
        auto iconBox = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 44, 44});
        auto icon = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{12, 12, 20, 20});
        iconBox->addSubview(icon);
        // Initial frame for a width of 320 with both holders in place (320 − 44 − 44 = 232); the
        // row replaces it on its first layout.
        auto field = std::make_shared<ui::TextField>(ui::fromNib, ui::Rect{44, 0, 232, 44});
        field->textColor = ui::Color::black();
        auto statusBox = std::make_shared<ui::View>(ui::fromNib, ui::Rect{276, 0, 44, 44});
        auto mark = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{12, 12, 20, 20});
        statusBox->addSubview(mark);
        auto spinner = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::medium);
        spinner->setFrame({288, 12, 20, 20});
        // This order is what the row's layoutSubviews indexes: icon holder 0, text 1, status
        // holder 2, spinner 3. Adding a view in between would give the frames to the wrong views.
        for (ui::ViewPtr v : {ui::ViewPtr(iconBox), ui::ViewPtr(field), ui::ViewPtr(statusBox), ui::ViewPtr(spinner)})
            root->addSubview(v);
        // The outlets are weak; the views stay alive through the hierarchy under root, which is
        // returned to the loader.
        owner.iconContainer = iconBox;
        owner.iconImageView = icon;
        owner.textField = field;
        owner.statusImageContainer = statusBox;
        owner.statusImageView = mark;
        owner.loadingIndicator = spinner;
        return root;
    });
}

} // namespace drovo
