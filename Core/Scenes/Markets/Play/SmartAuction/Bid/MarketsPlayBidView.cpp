/*
 * Drives the bid entry and automatic bid controls of a bid screen: view models hold the amounts
 * and their errors, and views show them and turn typing into amounts. The bid and the ceiling live
 * in relays; errors are recomputed from those relays and the credits, then mapped to texts,
 * colours and borders that the views subscribe to in `configure`. Typing rewrites only the field's
 * text, and a relay takes the number when editing ends, so an open field has to be dismissed
 * before the amounts are read. The views become their fields' delegates once a shared pointer owns
 * them, not in their constructors.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidView.hpp"

#include <algorithm>
#include <tuple>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/Buttons/CheckBoxButton.hpp"
#include "Core/View/Components/Forms/KeyboardToolbar.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

ui::Color bidFaintText() { return assetColor("onSurface").withAlpha(0.5); }

} // namespace

// The bid starts at the minimum. Everything shown derives from `error`, which has no value until
// the credits have emitted once, because combineLatest waits for both sources. The three outputs
// split the errors: `underMinimum` colours the description, `overBudget` colours the credits line,
// and any value other than `none` turns the border to the error colour.
MarketsPlayBidViewModel::MarketsPlayBidViewModel(const rx::Observable<std::int64_t>& credits, std::int64_t minimumBid,
                                                 const MarketsPlayBidItem& item, bool isRaise)
    : bid(minimumBid),
      bidTitle(isRaise ? "Rilancio" : "Base d'asta"),
      isRaise(isRaise),
      minimumBid(minimumBid),
      availableCredits(credits) {
    // Shared with a replay of one, so the three outputs below use one computation and a late
    // subscriber still gets the current error.
    error = rx::combineLatest(bid.asObservable(), availableCredits)
                .map([minimumBid](const std::tuple<std::int64_t, std::int64_t>& values) {
                    return marketsPlayBidError(std::get<0>(values), minimumBid, std::get<1>(values));
                })
                .share(1);
    // Fixed for the model's lifetime: only the colour follows the error. A raise gets a plain
    // prompt, while an opening bid spells out its minimum and the rule behind it.
    const std::string description =
        isRaise ? "Inserisci il valore del tuo rilancio" : minimumText(minimumBid, item.startingBidType);
    bidDescription = error
                         .map([description](MarketsPlayBidError error) {
                             return MarketsPlayColoredText{
                                 description, error == MarketsPlayBidError::underMinimum ? assetColor("error") : bidFaintText()};
                         })
                         .asDriver(MarketsPlayColoredText{"", bidFaintText()});
    availableCreditsDescription =
        rx::combineLatest(availableCredits, error)
            .map([](const std::tuple<std::int64_t, MarketsPlayBidError>& values) {
                return MarketsPlayColoredText{
                    "Crediti totali: " + std::to_string(std::get<0>(values)),
                    assetColor(std::get<1>(values) == MarketsPlayBidError::overBudget ? "error" : "primary")};
            })
            .asDriver(MarketsPlayColoredText{"-", assetColor("error")});
    bidContainerBorderColor =
        error.map([](MarketsPlayBidError error) { return assetColor(error == MarketsPlayBidError::none ? "primary" : "error"); })
            .asDriver(assetColor("error"));
}

// Builds the two-line minimum. With a minimum of 12 and a 50 percent quotation rule it gives
// "Valore minimo 12 crediti", the break, then "(50% Quotazione iniziale)". The number is taken as
// given; the rule only adds the explanation and is not used to compute it.
std::string MarketsPlayBidViewModel::minimumText(std::int64_t minimumBid, const MarketsStartingBid& rule) {
    // The carriage return breaks the label into its second line.
    std::string text = "Valore minimo " + std::to_string(minimumBid) + " crediti\r";
    switch (rule.kind) {
    case MarketsStartingBid::Kind::quotationPercentage:
        return text + "(" + std::to_string(rule.percentage) + "% Quotazione iniziale)";
    case MarketsStartingBid::Kind::xevPercentage: return text + "(" + std::to_string(rule.percentage) + "% XEVp)";
    case MarketsStartingBid::Kind::free: break;
    }
    // Reached by the `free` rule, and by any kind value the switch does not list.
    return text + "(Libera)";
}

// Couples the switch, the ceiling and the current bid. A recorded ceiling starts the switch on and
// becomes the first proposal; without one the switch starts off and `autoBidValue` stays empty.
// While the switch is on, `autoBidValue` holds the proposal until an edit replaces it.
MarketsPlayAutoBidViewModel::MarketsPlayAutoBidViewModel(rx::BehaviorRelay<std::int64_t> currentBid,
                                                         const rx::Observable<std::int64_t>& credits,
                                                         std::optional<std::int64_t> recordedAutoBid)
    : autoBidValue(recordedAutoBid),
      valueToStart(recordedAutoBid.value_or(0)),
      isActive(recordedAutoBid.has_value()),
      currentBid(std::move(currentBid)),
      availableCredits(credits) {
    // `this->` is needed: the parameter of the same name has been moved from and hides the member.
    // The closures capture copies of the relays instead of `this`, which relies on copies sharing
    // one state and keeps the model from being held by its own subscriptions.
    auto bidRelay = this->currentBid;
    auto start = valueToStart;
    // Emits each time the switch reports on, including at once when the model is built with a
    // recorded ceiling. The replay lets a view configured later still receive the proposal.
    initialValue = isActive.asObservable()
                       .filter([](bool active) { return active; })
                       .map([bidRelay, start](bool) {
                           // With a recorded 50 and a current bid of 20 the first proposal is 50.
                           // After switching off, `start` is 0, so switching on again proposes 20
                           // + 1 = 21. A recorded 0 also counts as nothing to propose and gives
                           // the bid plus 1.
                           const auto proposed = start.value();
                           return proposed > 0 ? proposed : bidRelay.value() + 1;
                       })
                       .share(1);
    auto value = autoBidValue;
    initialValue.subscribe([value](std::int64_t initial) { value.accept(initial); }).disposed(disposeBag_);
    // Switching off forgets the ceiling, so switching on again proposes the bid plus 1.
    isActive.asObservable()
        .filter([](bool active) { return !active; })
        .subscribe([value, start](bool) {
            value.accept(std::nullopt);
            start.accept(0);
        })
        .disposed(disposeBag_);
    // The current bid is a source too, so a ceiling is judged again when the bid beneath it
    // changes, not just when the ceiling is edited.
    error = rx::combineLatest(this->currentBid.asObservable(), availableCredits, autoBidValue.asObservable())
                .map([](const std::tuple<std::int64_t, std::int64_t, std::optional<std::int64_t>>& values) {
                    return marketsPlayAutoBidError(std::get<2>(values), std::get<0>(values), std::get<1>(values));
                })
                .share(1);
    // The two flags are opposites of one relay, so the "Disabilitato" box and the field's box swap
    // places as the switch changes.
    isDisabledContainerHidden = isActive.asObservable().asDriver(false);
    isTextFieldContainerHidden = isActive.asObservable().map([](bool active) { return !active; }).asDriver(true);
    textFieldContainerBorderColor = error
                                        .map([](MarketsPlayBidError error) {
                                            return error == MarketsPlayBidError::none ? ui::Color::clear() : assetColor("error");
                                        })
                                        .asDriver(ui::Color::clear());
}

// Either error can hold back the confirmation on its own. Whether an error blocks is decided by
// `isBlocking`, separately from the colours, which react to any error other than `none`.
bool marketsPlayBidAllowsConfirm(MarketsPlayBidError bidError, MarketsPlayBidError autoBidError) {
    return !MarketsPlayCreateBidRules::isBlocking(bidError) && !MarketsPlayCreateBidRules::isBlocking(autoBidError);
}

namespace {

constexpr double bidScreenBottomInset = 80;

// A coloured line of the model in its label, while the label lives.
void showLines(const rx::Driver<MarketsPlayColoredText>& lines, const std::shared_ptr<LabelMedium>& label, rx::DisposeBag& bag) {
    std::weak_ptr<LabelMedium> weak = label;
    lines
        .drive([weak](const MarketsPlayColoredText& line) {
            if (auto shown = weak.lock()) {
                shown->setText(line.text);
                shown->textColor = line.color;
            }
        })
        .disposed(bag);
}

// The box's border in the model's colour, `width` wide, while the box lives.
void showBorder(const rx::Driver<ui::Color>& colors, const std::shared_ptr<ui::View>& box, double width, rx::DisposeBag& bag) {
    std::weak_ptr<ui::View> weak = box;
    colors
        .drive([weak, width](const ui::Color& color) {
            if (auto shown = weak.lock()) {
                shown->layer().borderColor = color;
                shown->layer().borderWidth = width;
            }
        })
        .disposed(bag);
}

// A number's field in its box (48 high, rounded), typed on the number pad, the keyboard's bar closing it.
std::shared_ptr<ui::TextField> bidField(ui::View& holder, std::shared_ptr<ui::View>& box, const std::string& boxId,
                                        const std::string& fieldId,
                                        std::source_location where = std::source_location::current()) {
    box = marketsPlayOutlet<ui::View>(holder, ui::Identifier::Set(boxId, where));
    auto field = marketsPlayOutlet<ui::TextField>(*box, ui::Identifier::Set(fieldId, where));
    field->keyboardType = ui::KeyboardType::numberPad;
    box->layer().cornerRadius = 8;
    layout::pin(field, *box, {0, 12, 0, 12}, layout::edges::all, where);
    layout::fixSize(*box, -1, 48, layout::required, where);
    // Weak because the handler goes to the field's own toolbar: a strong pointer there would let
    // the field keep itself alive.
    std::weak_ptr<ui::TextField> weak = field;
    addDoneToolbar(*field, localizedString("done"), [weak] {
        if (auto f = weak.lock()) f->resignFirstResponder();
    });
    return field;
}

// The field's digits after an edit: a deletion drops the last digit wherever the caret is.
std::string bidEditedDigits(const std::string& current, ui::TextRange range, const std::string& replacement) {
    // The range is ignored here, so deleting a selection also removes a single digit: "1200"
    // becomes "120" even if the whole text was selected.
    if (replacement.empty()) {
        auto digits = digitsOnly(current);
        if (!digits.empty()) digits.pop_back();
        return digits;
    }
    // Both values are clamped to the text, so `substr` cannot throw and a location past the end
    // appends. In "120", replacing one character at 1 with "5" gives "1" + "5" + "0" = "150".
    // Filtering comes last, so a pasted "1.500" goes in as 1500.
    const auto location = std::min(range.location, current.size());
    const auto length = std::min(range.length, current.size() - location);
    return digitsOnly(current.substr(0, location) + replacement + current.substr(location + length));
}

} // namespace

void marketsPlayBidScreenCloseButton(ui::Button& button) {
    button.setImage(ui::Image::systemNamed("xmark"));
    button.setTintColor(assetColor("onSurface"));
}

// Turns off the system's own inset adjustment, so the bottom inset is just what is set here and in
// `marketsPlayBidScreenFollowKeyboard`. Nothing happens if the scroll view is gone.
void marketsPlayBidScreenPrepareScroll(const std::weak_ptr<ui::ScrollView>& scroll) {
    if (auto s = scroll.lock()) {
        s->contentInset.bottom = bidScreenBottomInset;
        s->contentInsetAdjustmentBehavior = ui::ContentInsetAdjustmentBehavior::never;
    }
}

// The resting inset is added to the keyboard's height: 300 gives 380, and a height of 0 brings the
// inset back to 80 when the keyboard leaves. The animation block locks the weak pointer again, as
// the scroll view may have gone by the time it runs.
void marketsPlayBidScreenFollowKeyboard(const std::weak_ptr<ui::ScrollView>& scroll, double keyboardHeight, double duration) {
    const double inset = keyboardHeight + bidScreenBottomInset;
    ui::View::animate(duration, [scroll, inset] {
        if (auto s = scroll.lock()) s->contentInset.bottom = inset;
    });
}

// Raises the typed number to `floor` at every keystroke. With a floor of 10, adding "5" to "10"
// gives "105"; a deletion brings back "10", and one more leaves "1", which is raised to "10"
// again. A deletion that leaves no digits gives an empty field, while an insertion without usable
// digits gives the floor.
std::string marketsPlayBidFieldText(const std::string& current, ui::TextRange range, const std::string& replacement,
                                    std::int64_t floor) {
    const auto digits = bidEditedDigits(current, range, replacement);
    if (replacement.empty() && digits.empty()) return "";
    return std::to_string(std::max(parseDecimalInteger(digits).value_or(floor), floor));
}

// Has no lower limit, unlike the bid's text, so the field can be emptied. Going through the number
// also normalises the text: "0" followed by "5" shows "5". Digits that do not parse give an empty
// field.
std::string marketsPlayAutoBidFieldText(const std::string& current, ui::TextRange range, const std::string& replacement) {
    const auto value = parseDecimalInteger(bidEditedDigits(current, range, replacement));
    return value ? std::to_string(*value) : "";
}

// --- bid entry

MarketsPlayBidView::MarketsPlayBidView(ui::Rect frame) : ui::View(frame) {
    bidTitleLabel = marketsPlayOutlet<TitleMedium>(*this, "MarketsPlayBidView.bidTitleLabel");
    bidDescriptionLabel = marketsPlayOutlet<LabelMedium>(*this, "MarketsPlayBidView.bidDescriptionLabel");
    bidTextField = bidField(*this, bidContainer, "MarketsPlayBidView.bidContainer", "MarketsPlayBidView.bidTextField");
    availableCreditsLabel = marketsPlayOutlet<LabelMedium>(*this, "MarketsPlayBidView.availableCreditsLabel");
    bidDescriptionLabel->numberOfLines = 0;
    availableCreditsLabel->numberOfLines = 0;
    // Pinned to the view once it is owned (didMoveToSuperview).
    addSubview(layout::column(8, {bidTitleLabel, bidDescriptionLabel, bidContainer, availableCreditsLabel}));
}

MarketsPlayBidView::~MarketsPlayBidView() = default;

void MarketsPlayBidView::didMoveToSuperview() {
    layout::pinContent(*this);
    bidTextField->delegate = std::static_pointer_cast<MarketsPlayBidView>(shared_from_this());
}

// Can be called again with another model: the new bag drops the old subscriptions before the new
// ones are made. A null model leaves the last texts on screen and makes `textFieldDidEndEditing`
// do nothing. The delegate is set here as well as in `didMoveToSuperview`, so the field works
// whichever comes first.
void MarketsPlayBidView::configure(const std::shared_ptr<MarketsPlayBidViewModel>& model) {
    bidTextField->delegate = std::static_pointer_cast<MarketsPlayBidView>(shared_from_this());
    disposeBag_ = rx::DisposeBag();
    viewModel = model;
    if (!model) return;
    bidTitleLabel->setText(model->bidTitle);
    // Copied once, not bound: later changes of `bid` made elsewhere do not rewrite the field.
    bidTextField->setText(std::to_string(model->bid.value()));
    showLines(model->bidDescription, bidDescriptionLabel, disposeBag_);
    showBorder(model->bidContainerBorderColor, bidContainer, 2, disposeBag_);
    showLines(model->availableCreditsDescription, availableCreditsLabel, disposeBag_);
}

// Resigning ends the edit, which is what commits the typed number to the model through
// `textFieldDidEndEditing`.
void MarketsPlayBidView::dismissTextField() { bidTextField->resignFirstResponder(); }

// Returns false because the text has already been replaced here; letting the field apply its own
// edit would insert the characters a second time. The model's bid is left alone until editing
// ends, so errors and colours do not follow single keystrokes.
bool MarketsPlayBidView::shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) {
    field.setText(marketsPlayBidFieldText(field.text(), range, replacement, floor()));
    return false;
}

// Commits the number only if the text is purely digits, parses and reaches the floor. Anything
// else, such as an empty field, puts the floor in both the field and the model, so the two agree
// afterwards. The credits are not checked here: a bid over them is accepted and shows up through
// the model's error.
void MarketsPlayBidView::textFieldDidEndEditing(ui::TextField& field) {
    if (!viewModel) return;
    const auto value = parseDecimalInteger(field.text());
    if (value && digitsOnly(field.text()) == field.text() && *value >= floor()) {
        viewModel->bid.accept(*value);
        return;
    }
    field.setText(std::to_string(floor()));
    viewModel->bid.accept(floor());
}

// --- automatic bid

MarketsPlayAutoBidView::MarketsPlayAutoBidView(ui::Rect frame) : ui::View(frame) {
    checkBox = marketsPlayOutlet<CheckBoxButton>(*this, "MarketsPlayAutoBidView.checkBox");
    autobidTitleLabel = marketsPlayOutlet<TitleMedium>(*this, "MarketsPlayAutoBidView.autobidTitleLabel");
    autobidTitleLabel->setText("Autobid");
    autobidDescriptionLabel = marketsPlayOutlet<LabelMedium>(*this, "MarketsPlayAutoBidView.autobidDescriptionLabel");
    autobidDescriptionLabel->setText("Rilancio automatico fino a un valore massimo da te impostato");
    disabledContainer = marketsPlayOutlet<ui::View>(*this, "MarketsPlayAutoBidView.disabledContainer");
    disabledLabel = marketsPlayOutlet<LabelLarge>(*disabledContainer, "MarketsPlayAutoBidView.disabledLabel");
    disabledLabel->setText("Disabilitato");
    textField =
        bidField(*this, textFieldContainer, "MarketsPlayAutoBidView.textFieldContainer", "MarketsPlayAutoBidView.textField");
    autobidDescriptionLabel->numberOfLines = 0;
    disabledContainer->layer().cornerRadius = 8;
    disabledContainer->setBackgroundColor(assetColor("surfaceVariant"));
    // The field's own box: its border stays clear while the value is right, so the fill shows where to type.
    textFieldContainer->setBackgroundColor(assetColor("surface2"));
    disabledLabel->textColor = assetColor("onSurfaceVariant");
    layout::pin(disabledLabel, *disabledContainer, {0, 12, 0, 12});
    layout::fixSize(*disabledContainer, -1, 48);
    // The box draws itself: an empty square, ticked while the automatic bid is on.
    checkBox->shouldShowBorder = false;
    checkBox->unCheckedImage = ui::Image::systemNamed("square");
    checkBox->checkedImage = ui::Image::systemNamed("checkmark.square.fill");
    checkBox->setTintColor(assetColor("primary"));
    checkBox->setChecked(false);
    layout::fixSize(*checkBox, 24, 24);
    auto titles = layout::column(4, {autobidTitleLabel, autobidDescriptionLabel});
    auto heading = layout::row(12, {checkBox, titles});
    heading->alignment = ui::StackView::Alignment::center;
    addSubview(layout::column(8, {heading, disabledContainer, textFieldContainer}));
}

MarketsPlayAutoBidView::~MarketsPlayAutoBidView() = default;

void MarketsPlayAutoBidView::didMoveToSuperview() {
    layout::pinContent(*this);
    textField->delegate = std::static_pointer_cast<MarketsPlayAutoBidView>(shared_from_this());
}

// Subscribing is enough to bring the view up to date: the replayed proposal fills the field, and
// the relay's current value sets the tick and the visible box. A null model just drops the old
// subscriptions, the tap's included, so the box then stops reacting.
void MarketsPlayAutoBidView::configure(const std::shared_ptr<MarketsPlayAutoBidViewModel>& model) {
    textField->delegate = std::static_pointer_cast<MarketsPlayAutoBidView>(shared_from_this());
    disposeBag_ = rx::DisposeBag();
    viewModel = model;
    if (!model) return;
    model->isDisabledContainerHidden.drive(ui::reactive::hiddenBinder(disabledContainer)).disposed(disposeBag_);
    model->isTextFieldContainerHidden.drive(ui::reactive::hiddenBinder(textFieldContainer)).disposed(disposeBag_);
    showBorder(model->textFieldContainerBorderColor, textFieldContainer, 1, disposeBag_);
    std::weak_ptr<ui::TextField> field = textField;
    model->initialValue
        .subscribe([field](std::int64_t value) {
            if (auto f = field.lock()) f->setText(std::to_string(value));
        })
        .disposed(disposeBag_);
    std::weak_ptr<CheckBoxButton> box = checkBox;
    model->isActive.asObservable()
        .subscribe([box](bool active) {
            if (auto b = box.lock()) b->setChecked(active);
        })
        .disposed(disposeBag_);
    // The tap captures the relay and a weak view. The check box belongs to this view, so a strong
    // capture would form a cycle.
    auto active = model->isActive;
    std::weak_ptr<ui::View> weakSelf = weak_from_this();
    ui::reactive::tap(checkBox)
        .subscribe([active, weakSelf](const rx::Void&) {
            // Flips the model, not the check box: the tick, the proposal and the visible box
            // follow from the relay. It has to come before the scrolling, because it is what
            // reveals the field.
            active.accept(!active.value());
            // The field the tick opens is brought into view above the screen's button.
            auto self = weakSelf.lock();
            if (!self || !active.value()) return;
            // Looks upwards for the nearest scroll view and stops there; without one nothing
            // scrolls.
            for (auto p = self->superview(); p; p = p->superview())
                if (auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(p)) {
                    // Swapping the boxes has changed the layout, so it is settled first; otherwise
                    // the position converted next could be the one from before the swap. The
                    // rectangle covers this whole view, heading included.
                    scroll->layoutIfNeeded();
                    const ui::Point at = self->convert({0, 0}, scroll.get());
                    scroll->scrollRectToVisible({at.x, at.y, self->bounds().width(), self->bounds().height()}, true);
                    break;
                }
        })
        .disposed(disposeBag_);
}

void MarketsPlayAutoBidView::dismissTextField() { textField->resignFirstResponder(); }

bool MarketsPlayAutoBidView::shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) {
    field.setText(marketsPlayAutoBidFieldText(field.text(), range, replacement));
    return false;
}

// An empty or non-numeric text clears the ceiling while leaving the switch on, and the field's
// text is not corrected. Unlike the bid there is no fallback to a minimum: a ceiling that is too
// low is stored as typed and left for `marketsPlayAutoBidError` to judge.
void MarketsPlayAutoBidView::textFieldDidEndEditing(ui::TextField& field) {
    if (!viewModel) return;
    const auto value = digitsOnly(field.text()) == field.text() ? parseDecimalInteger(field.text()) : std::nullopt;
    viewModel->autoBidValue.accept(value);
}

} // namespace drovo
