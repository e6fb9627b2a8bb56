/*
 * Runs the credits box on one side of a trade proposal as a small state machine. The view model
 * merges the taps, the entered amount and the other side's state into one stream of view states;
 * the view shows the button, the text field or a fixed amount accordingly. Input travels back
 * through the model's relays: a tap or the end of editing feeds a relay, the relay yields a state,
 * and `apply` draws it. Views must come from `make`, since `configure` needs a shared owner.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCredits.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutlet.hpp"

#include <charconv>

#include "Core/Helper/Formatting.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketPlayTradesProposalDetailCreditsViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketPlayTradesProposalDetailCreditsViewState.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/TitleLarge.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// Digits read as a signed 64-bit number; none when empty or too large.
std::optional<std::int64_t> marketsTradesNumber(const std::string& digits) {
    if (digits.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // The number must use up the whole text: "12" gives 12, while "12a" stops at the "a" and gives
    // none. A value above 9223372036854775807 sets the error code.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace

// `credits` is used only when the box is not editable. An editable box takes its first state from
// `isOtherCreditsFilled`, and until then shows the button as the view's constructor left it.
MarketPlayTradesProposalDetailCreditsViewModel::MarketPlayTradesProposalDetailCreditsViewModel(
    std::int64_t credits, bool isEditable, rx::Observable<bool> isOtherCreditsFilled, bool isSender)
    : buttonTitle(localizedString(isSender ? "markets_play.trades.offer_credits.button_title"
                                           : "markets_play.trades.request_credits.button_title")) {
    using State = MarketPlayTradesProposalDetailCreditsViewState;
    // A fixed amount is a single `existing` state; the relays are not connected, so taps cannot
    // change it.
    if (!isEditable) {
        state_ = std::make_shared<rx::Observable<State>>(rx::Observable<State>::just(State::existing(credits)));
        return;
    }
    // Repeats are dropped because each `enabled` or `disabled` clears the field: a second `false`
    // in a row would otherwise wipe an amount already typed.
    auto other = isOtherCreditsFilled.distinctUntilChanged()
                     .map([](bool filled) { return filled ? State::disabled() : State::enabled(); })
                     .share();
    auto add = addCreditsTapped.asObservable().map([](const rx::Void&) { return State::filling(); }).share();
    auto inserted = creditsInserted.asObservable().map([](std::int64_t n) { return State::filled(n); }).share();
    auto removed = removeCreditsTapped.asObservable().map([](const rx::Void&) { return State::enabled(); }).share();
    // The latest event wins, whichever source sent it: if the other side becomes filled while this
    // one shows 50, the state turns `disabled` and the 50 is cleared. An error ends the stream
    // with a last `enabled`. Delivery is on the main scheduler because the states touch views.
    state_ = std::make_shared<rx::Observable<State>>(rx::merge(other, add, inserted, removed)
                                                         .catchAndReturn(State::enabled())
                                                         .observeOn(rx::MainScheduler::instance()));
}

rx::Observable<MarketPlayTradesProposalDetailCreditsViewState> MarketPlayTradesProposalDetailCreditsViewModel::state() const {
    return *state_;
}

// The outlet members are weak pointers, so the locals below hold the views while they are being
// set up.
MarketPlayTradesProposalDetailCreditsView::MarketPlayTradesProposalDetailCreditsView(const std::string& name) {
    accessibilityIdentifier = name;
    const std::string p = name + ".";
    auto buttons = marketsPlayOutlet<ui::View>(*this, p + "buttonContainer");
    auto box = marketsPlayOutlet<ui::View>(*buttons, p + "buttonView");
    box->layer().borderWidth = 2;
    box->layer().borderColor = assetColor("secondary");
    buttonContainer = buttons;
    buttonView = box;
    // The caption lies inside the button, which shows what it does; the tap is the button's.
    auto add = marketsPlayOutlet<ui::Button>(*box, p + "button");
    button = add;
    buttonDescriptionLabel = marketsPlayOutlet<LabelLarge>(*add, p + "buttonDescriptionLabel");
    auto typing = marketsPlayOutlet<ui::View>(*this, p + "textFieldContainer");
    textFieldContainer = typing;
    auto field = marketsPlayOutlet<ui::TextField>(*typing, p + "textField");
    textField = field;
    removeCreditsButton = marketsPlayOutlet<ui::Button>(*typing, p + "removeCreditsButton");
    auto amount = marketsPlayOutlet<ui::View>(*this, p + "creditsContainer");
    creditsContainer = amount;
    creditsLabel = marketsPlayOutlet<TitleLarge>(*amount, p + "creditsLabel");
    typing->setHidden(true);
    amount->setHidden(true);
    // One of the three shows at a time, filling the view.
    namespace layout = markets_layout;
    box->layer().cornerRadius = 8;
    typing->layer().cornerRadius = 8;
    typing->layer().borderWidth = 1;
    typing->layer().borderColor = assetColor("outline");
    auto description = buttonDescriptionLabel.lock();
    description->textAlignment = ui::TextAlignment::center;
    description->numberOfLines = 0;
    // The label covers the button, so it must let touches through.
    description->setUserInteractionEnabled(false);
    layout::pin(add, *box);
    layout::pin(description, *box, {12, 12, 12, 12});
    layout::pin(box, *buttons);
    field->keyboardType = ui::KeyboardType::numberPad;
    auto remove = removeCreditsButton.lock();
    remove->setImage(ui::Image::systemNamed("xmark"));
    remove->setTintColor(assetColor("onSurface"));
    layout::fixSize(*remove, 32, 32);
    // The field as high as its box, the remove button centred beside it.
    auto entry = layout::row(8, {field, layout::boxed(remove, {8, 0, 8, 0})});
    layout::pin(entry, *typing, {0, 12, 0, 8});
    layout::fixSize(*typing, -1, 48);
    auto credits = creditsLabel.lock();
    credits->textAlignment = ui::TextAlignment::center;
    layout::pin(credits, *amount, {12, 12, 12, 12});
    // Pinned to the view by make(), once the view is owned.
    addSubview(layout::column(0, {buttons, typing, amount}));
}

std::shared_ptr<MarketPlayTradesProposalDetailCreditsView> MarketPlayTradesProposalDetailCreditsView::make(
    const std::string& name) {
    auto view = std::make_shared<MarketPlayTradesProposalDetailCreditsView>(name);
    markets_layout::pinContent(*view);
    // The keyboard's toolbar: "done" ends the editing.
    auto done = std::make_shared<ui::Button>();
    done->setTitle(localizedString("done"));
    // The button belongs to the field's toolbar and the field to this view; a strong capture would
    // close a cycle and keep the view alive.
    std::weak_ptr<MarketPlayTradesProposalDetailCreditsView> weak = view;
    done->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) self->dismissTextField();
    });
    if (auto field = view->textField.lock()) {
        field->inputAccessoryView = done;
        field->delegate = view;
    }
    return view;
}

void MarketPlayTradesProposalDetailCreditsView::configure(const std::shared_ptr<MarketPlayTradesProposalDetailCreditsViewModel>& model) {
    // The old subscription goes first, so a previous model can no longer change the view. With a
    // null model the view stays as last drawn.
    disposeBag_ = rx::DisposeBag();
    viewModel = model;
    if (!model) return;
    if (auto label = buttonDescriptionLabel.lock()) label->setText(model->buttonTitle);
    std::weak_ptr<MarketPlayTradesProposalDetailCreditsViewModel> weakModel = model;
    if (auto add = button.lock()) {
        // Configuring again would otherwise stack actions, and one tap would also reach the
        // earlier model.
        add->removeAllActions();
        add->addAction(ui::ControlEvent::touchUpInside, [weakModel](ui::Control&) {
            if (auto m = weakModel.lock()) m->addCreditsTapped.accept(rx::Void{});
        });
    }
    if (auto remove = removeCreditsButton.lock()) {
        remove->removeAllActions();
        remove->addAction(ui::ControlEvent::touchUpInside, [weakModel](ui::Control&) {
            if (auto m = weakModel.lock()) m->removeCreditsTapped.accept(rx::Void{});
        });
    }
    // `shared_from_this` throws when no shared pointer owns the view. The subscription keeps only
    // a weak reference, as its bag is a member of the view.
    std::weak_ptr<MarketPlayTradesProposalDetailCreditsView> weak =
        std::static_pointer_cast<MarketPlayTradesProposalDetailCreditsView>(shared_from_this());
    disposeBag_.insert(model->state().subscribe([weak](const MarketPlayTradesProposalDetailCreditsViewState& state) {
        if (auto self = weak.lock()) self->apply(state);
    }));
}

void MarketPlayTradesProposalDetailCreditsView::apply(const MarketPlayTradesProposalDetailCreditsViewState& state) {
    using K = MarketPlayTradesProposalDetailCreditsViewState::Kind;
    auto buttons = buttonContainer.lock();
    auto typing = textFieldContainer.lock();
    auto amount = creditsContainer.lock();
    auto field = textField.lock();
    auto add = button.lock();
    auto box = buttonView.lock();
    if (!buttons || !typing || !amount || !field || !add || !box) return;
    buttons->setHidden(state.kind != K::enabled && state.kind != K::disabled);
    typing->setHidden(state.kind != K::filling && state.kind != K::filled);
    amount->setHidden(state.kind != K::existing);
    switch (state.kind) {
    case K::enabled:
    case K::disabled:
        box->setAlpha(state.kind == K::enabled ? 1 : 0.5);
        // The text is cleared before the focus is given up: ending the edit calls
        // `textFieldDidEndEditing`, which would otherwise read the old amount and send it, turning
        // the state back to `filled`.
        field->setText(std::string());
        field->resignFirstResponder();
        add->setEnabled(state.kind == K::enabled);
        break;
    case K::filling: field->becomeFirstResponder(); break;
    // The state's amount is not written here; the field already holds the typed text.
    case K::filled: field->resignFirstResponder(); break;
    case K::existing:
        if (auto label = creditsLabel.lock()) label->setText(std::to_string(state.amount));
        add->setEnabled(false);
        break;
    }
}

// Works out the field's text after an edit: an empty string clears it, none leaves it unchanged,
// and a number is written without leading zeros and is at least 1.
std::optional<std::string> MarketPlayTradesProposalDetailCreditsView::editedText(const std::string& current, ui::TextRange range,
                                                                                  const std::string& replacement) {
    if (replacement.empty()) {
        // A deletion drops the last digit wherever the cursor is.
        auto digits = digitsOnly(current);
        if (digits.empty()) return std::string();
        // "120" becomes "12", and "5" becomes empty.
        digits.pop_back();
        if (digits.empty()) return std::string();
        auto value = marketsTradesNumber(digits);
        if (!value) return std::nullopt;
        if (*value >= 1) return std::to_string(*value);
        return std::nullopt;
    }
    // Clamped because `replace` throws for a start past the end: location 5 and length 3 on "12"
    // become 2 and 0, so the replacement is appended.
    const auto location = std::min(range.location, current.size());
    const auto length = std::min(range.length, current.size() - location);
    auto edited = current;
    edited.replace(location, length, replacement);
    // Typing "3" between the digits of "12" gives "132", and "0" before "12" stays "12". A result
    // that cannot be read counts as 1.
    auto value = marketsTradesNumber(digitsOnly(edited)).value_or(1);
    // Replacing "5" with "0" gives 0 both times, so none is returned and the "5" stays.
    if (value == 0) value = marketsTradesNumber(digitsOnly(replacement)).value_or(1);
    if (value >= 1) return std::to_string(value);
    return std::nullopt;
}

bool MarketPlayTradesProposalDetailCreditsView::shouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                                                       const std::string& replacement) {
    if (auto text = editedText(field.text(), range, replacement)) field.setText(*text);
    // The edit is refused in every case because the text was already set above; accepting it would
    // apply the change twice.
    return false;
}

void MarketPlayTradesProposalDetailCreditsView::textFieldDidEndEditing(ui::TextField& field) {
    if (!viewModel) return;
    // An amount is sent once, when editing ends, not at each key. Empty text sends nothing.
    if (auto value = marketsTradesNumber(field.text())) {
        viewModel->creditsInserted.accept(*value);
        return;
    }
    field.setText(std::string());
}

void MarketPlayTradesProposalDetailCreditsView::dismissTextField() {
    // Giving up the focus ends the edit, and that is what sends the amount.
    if (auto field = textField.lock()) field->resignFirstResponder();
}

} // namespace drovo
