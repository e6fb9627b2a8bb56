/*
 * Builds the proposal detail screen, its credits box, the gradient answer buttons and the popup
 * that confirms a sent proposal. The detail controller copies fixed values from its view model
 * once, subscribes to the model's streams for what changes, and passes taps back through the
 * model's relays. The credits box works as a loop: taps and typed amounts go to its model, the
 * model merges them into one state stream, and the view shows the latest state. Views hold many
 * outlets weakly because the view tree owns them, so code locks an outlet before use. The layout
 * builder of the detail controller must be registered before that controller loads its view.
 */
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketPlayTradesProposalDetailCreditsView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradeProposalDetailGradientButton.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailController.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailParticipantView.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalPopupController.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindSponsorPicture.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleLarge.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Popups/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/LookCheck.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// A tap on the control goes to the model's relay while the model lives.
template <class Model>
void marketsTradesTapTo(ui::Control& control, std::weak_ptr<Model> model, const rx::PublishRelay<rx::Void> Model::*relay) {
    // The closure holds the model weakly, so a button never keeps its model alive, and a tap that
    // comes after the model has gone does nothing. The relay is a pointer to a member, which lets
    // one helper serve each button and each model type.
    control.addAction(ui::ControlEvent::touchUpInside, [model, relay](ui::Control&) {
        if (auto m = model.lock()) ((*m).*relay).accept(rx::Void{});
    });
}

} // namespace

// The constructor sets up the whole state machine: an editable box follows events, any other shows
// one fixed amount. isSender only picks the caption (offer or request) and has no effect on the
// states.
MarketPlayTradesProposalDetailCreditsViewModel::MarketPlayTradesProposalDetailCreditsViewModel(
    std::int64_t credits, bool isEditable, rx::Observable<bool> isOtherCreditsFilled, bool isSender)
    : buttonTitle(localizedString(isSender ? "markets_play.trades.offer_credits.button_title"
                                           : "markets_play.trades.request_credits.button_title")) {
    using State = MarketPlayTradesProposalDetailCreditsViewState;
    // A box that can't be edited gets a stream of exactly one state, the stored amount. The relays
    // and the other side's stream are not connected here, so nothing can move the box out of that
    // state. The credits argument is used on this path only.
    if (!isEditable) {
        state_ = std::make_shared<rx::Observable<State>>(rx::Observable<State>::just(State::existing(credits)));
        return;
    }
    // Only one side of a trade can hold credits, so a filled other side disables this box. Repeats
    // are dropped because each false becomes enabled, and enabled clears the field: with 50 typed
    // here, a second false in a row from the other side would otherwise wipe the 50.
    auto other = isOtherCreditsFilled.distinctUntilChanged()
                     .map([](bool filled) { return filled ? State::disabled() : State::enabled(); })
                     .share();
    auto add = addCreditsTapped.asObservable().map([](const rx::Void&) { return State::filling(); }).share();
    // Filled carries the amount that was typed, while a tap on the add button leads to filling,
    // which has no amount yet. Removing goes back to enabled, the same state as a box that was
    // never used.
    auto inserted = creditsInserted.asObservable().map([](std::int64_t n) { return State::filled(n); }).share();
    auto removed = removeCreditsTapped.asObservable().map([](const rx::Void&) { return State::enabled(); }).share();
    // The sources are merged, not combined, so the most recent event alone decides the state. An
    // error in a source is turned into a last enabled state, after which the stream ends. The move
    // to the main scheduler comes last so that this fallback too reaches the views on the main
    // thread.
    state_ = std::make_shared<rx::Observable<State>>(
        rx::merge(other, add, inserted, removed).catchAndReturn(State::enabled()).observeOn(rx::MainScheduler::instance()));
}

rx::Observable<MarketPlayTradesProposalDetailCreditsViewState> MarketPlayTradesProposalDetailCreditsViewModel::state() const {
    return *state_;
}

// Builds the three alternative contents (button, text field, stored amount) and stacks them in one
// column. Locals keep strong references while the tree is put together, since the outlets
// themselves are weak. The constructor can't set the field's delegate to this view, because no
// shared pointer to it exists yet; use make() to get a working view.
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
    // Until the first state arrives only the button shows, which matches the look of the enabled
    // state.
    typing->setHidden(true);
    amount->setHidden(true);
    // One of the three shows at a time, filling the view.
    box->layer().cornerRadius = 8;
    // The field draws its own frame, the amount centred in it as the stored one is.
    field->layer().cornerRadius = 8;
    field->layer().borderWidth = 1;
    field->layer().borderColor = assetColor("outline");
    field->textAlignment = ui::TextAlignment::center;
    auto description = buttonDescriptionLabel.lock();
    description->textAlignment = ui::TextAlignment::center;
    description->numberOfLines = 0;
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
    layout::pin(entry, *typing);
    layout::fixSize(*typing, -1, 48);
    auto credits = creditsLabel.lock();
    credits->textAlignment = ui::TextAlignment::center;
    layout::pin(credits, *amount, {12, 12, 12, 12});
    // Pinned to the view by make(), once the view is owned.
    addSubview(layout::column(0, {buttons, typing, amount}));
}

// Finishes what needs a shared pointer to the view: pinning the content, the delegate and the
// toolbar. The number pad has no return key, so the "done" button is what lets the user end the
// editing and thereby send the amount.
std::shared_ptr<MarketPlayTradesProposalDetailCreditsView> MarketPlayTradesProposalDetailCreditsView::make(
    const std::string& name) {
    auto view = std::make_shared<MarketPlayTradesProposalDetailCreditsView>(name);
    layout::pinContent(*view);
    // The keyboard's toolbar: "done" ends the editing.
    auto done = std::make_shared<ui::Button>();
    done->setTitle(localizedString("done"));
    // The view holds the field, the field holds the toolbar button and the button holds this
    // action. A strong capture would close that circle and the view would never be freed.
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

// Can be called again with another model. Dropping the old subscription first keeps late states of
// the previous model out of the view. A null model only unbinds: what was last shown stays on
// screen, and amounts typed afterwards go nowhere.
void MarketPlayTradesProposalDetailCreditsView::configure(
    const std::shared_ptr<MarketPlayTradesProposalDetailCreditsViewModel>& model) {
    disposeBag_ = rx::DisposeBag();
    viewModel = model;
    if (!model) return;
    if (auto label = buttonDescriptionLabel.lock()) label->setText(model->buttonTitle);
    using Model = MarketPlayTradesProposalDetailCreditsViewModel;
    std::weak_ptr<Model> weakModel = model;
    // The new model's taps replace the previous one's.
    for (const auto& [control, relay] :
         {std::pair{button, &Model::addCreditsTapped}, std::pair{removeCreditsButton, &Model::removeCreditsTapped}})
        if (auto tapped = control.lock()) {
            tapped->removeAllActions();
            marketsTradesTapTo(*tapped, weakModel, relay);
        }
    // shared_from_this needs the view to be owned by a shared pointer already, otherwise it
    // throws, so configure must not be called on a view made on the stack or from a constructor.
    // The subscription keeps only the weak pointer, as the view itself owns the bag.
    std::weak_ptr<MarketPlayTradesProposalDetailCreditsView> weak =
        std::static_pointer_cast<MarketPlayTradesProposalDetailCreditsView>(shared_from_this());
    disposeBag_.insert(model->state().subscribe([weak](const MarketPlayTradesProposalDetailCreditsViewState& state) {
        if (auto self = weak.lock()) self->apply(state);
    }));
}

// The one place that turns a state into a look. Enabled and disabled share the button, filling and
// filled share the text field, and existing has the label to itself, so exactly one of the three
// containers is visible after each call.
void MarketPlayTradesProposalDetailCreditsView::apply(const MarketPlayTradesProposalDetailCreditsViewState& state) {
    using K = MarketPlayTradesProposalDetailCreditsViewState::Kind;
    auto buttons = buttonContainer.lock();
    auto typing = textFieldContainer.lock();
    auto amount = creditsContainer.lock();
    auto field = textField.lock();
    auto add = button.lock();
    auto box = buttonView.lock();
    // Either all the outlets are there or nothing is touched, which avoids a half-applied state
    // with two contents visible.
    if (!buttons || !typing || !amount || !field || !add || !box) return;
    buttons->setHidden(state.kind != K::enabled && state.kind != K::disabled);
    typing->setHidden(state.kind != K::filling && state.kind != K::filled);
    amount->setHidden(state.kind != K::existing);
    switch (state.kind) {
    case K::enabled:
    case K::disabled:
        box->setAlpha(state.kind == K::enabled ? 1 : 0.5);
        // The text must be cleared before the field gives up the focus. Losing the focus ends the
        // editing, and textFieldDidEndEditing sends whatever number it finds: in the other order,
        // removing 50 while the field is active would send 50 again and bring the box straight
        // back to filled.
        field->setText(std::string());
        field->resignFirstResponder();
        add->setEnabled(state.kind == K::enabled);
        break;
    case K::filling: field->becomeFirstResponder(); break;
    // The amount isn't written to the field here, because the filled state comes from the field's
    // own text in textFieldDidEndEditing. Giving up a focus that is already lost changes nothing,
    // so this doesn't start a second round.
    case K::filled: field->resignFirstResponder(); break;
    case K::existing:
        if (auto label = creditsLabel.lock()) label->setText(std::to_string(state.amount));
        add->setEnabled(false);
        break;
    }
}

namespace {

// The field's text after an edit of `range` by `replacement`, or none when the edit changes nothing. Ranges
// count bytes of the current text.
std::optional<std::string> marketsTradesEditedCredits(const std::string& current, ui::TextRange range,
                                                      const std::string& replacement) {
    if (replacement.empty()) {
        // A deletion drops the last digit wherever the cursor is.
        auto digits = digitsOnly(current);
        // "120" becomes "12", and "5" becomes empty text, which is accepted so that the field can
        // be emptied.
        if (!digits.empty()) digits.pop_back();
        if (digits.empty()) return std::string();
        auto value = parseDecimalInteger(digits);
        // Writing the parsed number back also strips leading zeros. When only zeros remain, as
        // when "007" shrinks to "00", there is no valid amount and the edit is refused.
        if (value && *value >= 1) return std::to_string(*value);
        return std::nullopt;
    }
    // std::string::replace throws when the position lies past the end, so the location is clamped
    // first. The subtraction in the next step can't wrap around because the location is by then at
    // most the size. With "12", a range at 5 of length 3 becomes position 2 and length 0, an
    // append.
    const auto location = std::min(range.location, current.size());
    const auto length = std::min(range.length, current.size() - location);
    auto edited = current;
    edited.replace(location, length, replacement);
    // Only the digits of the edited text count: "12" with "5" typed at the end gives 125, and "12"
    // with "a" stays 12. Text that yields no number counts as 1, the smallest amount allowed.
    auto value = parseDecimalInteger(digitsOnly(edited)).value_or(1);
    // A zero is looked at once more through the replacement alone. Typing "0" into an empty field
    // gives 0 both times, falls below the minimum of 1 and leaves the field as it was.
    if (value == 0) value = parseDecimalInteger(digitsOnly(replacement)).value_or(1);
    if (value >= 1) return std::to_string(value);
    return std::nullopt;
}

} // namespace

// Returns false in every case because the new text is set here. If the field also applied the edit
// itself, typing "5" after "12" would first be written as "125" and then get a second "5".
bool MarketPlayTradesProposalDetailCreditsView::shouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                                                       const std::string& replacement) {
    if (auto text = marketsTradesEditedCredits(field.text(), range, replacement)) field.setText(*text);
    return false;
}

// The only step here that sends a typed amount to the model. The path is: "done" or a state change
// takes the focus away, the field ends its editing, the number goes to creditsInserted, and the
// model answers with the filled state. Text that isn't a number is cleared without an event, so
// the state stays as it was.
void MarketPlayTradesProposalDetailCreditsView::textFieldDidEndEditing(ui::TextField& field) {
    if (!viewModel) return;
    if (auto value = parseDecimalInteger(field.text())) {
        viewModel->creditsInserted.accept(*value);
        return;
    }
    field.setText(std::string());
}

void MarketPlayTradesProposalDetailCreditsView::dismissTextField() {
    if (auto field = textField.lock()) field->resignFirstResponder();
}

// Keeps only the names of the two colours; they are looked up when the gradient is first built in
// layoutSubviews.
MarketsPlayTradeProposalDetailGradientButton::MarketsPlayTradeProposalDetailGradientButton(ui::Rect frame, std::string first,
                                                                                           std::string second)
    : ui::Button(frame), firstColor_(std::move(first)), secondColor_(std::move(second)) {}

// The gradient layer is created on the first pass and reused afterwards, while its frame and the
// title's colour are worked out on each pass. The base class lays out first because the code below
// reads the title's frame.
void MarketsPlayTradeProposalDetailGradientButton::layoutSubviews() {
    ui::Button::layoutSubviews();
    if (!gradientLayer) {
        gradientLayer = std::make_shared<ui::GradientLayer>();
        gradientLayer->colors = {assetColor(firstColor_), assetColor(secondColor_)};
        gradientLayer->startPoint = {0.25, 0.5};
        gradientLayer->endPoint = {0.75, 0.5};
        gradientLayer->cornerRadius = 25;
        // Below the title.
        layer().insertSublayer(gradientLayer, 0);
    }
    gradientLayer->frame = bounds();
    // The title reads on the part of the gradient it lies over: white while
    // the lighter end under it carries white, else the dark ink.
    const auto& title = titleLabel();
    const double width = bounds().width();
    // A width of zero, as before the first real layout, would make the division in the sampling
    // below meaningless, and a gradient needs two colours to be sampled. The title then keeps its
    // colour until a later pass.
    if (!title || width <= 0 || gradientLayer->colors.size() < 2) return;
    const auto from = gradientLayer->colors.front().light(), to = gradientLayer->colors.back().light();
    const double start = gradientLayer->startPoint.x, end = gradientLayer->endPoint.x;
    // Gives the gradient's colour at a horizontal position in the button. With a width of 200 and
    // stops at 0.25 and 0.75 the colours blend between x = 50 and x = 150: x = 70 is 0.35 of the
    // width, so t = (0.35 - 0.25) / 0.5 = 0.2, a fifth of the way to the second colour. Outside
    // the stops the clamp gives the plain end colour.
    auto at = [&](double x) {
        const double t = end == start ? 0 : std::clamp((x / width - start) / (end - start), 0.0, 1.0);
        return ui::RGBA{from.red + (to.red - from.red) * t, from.green + (to.green - from.green) * t,
                        from.blue + (to.blue - from.blue) * t, 1};
    };
    const auto left = at(title->frame().minX()), right = at(title->frame().maxX());
    auto onWhite = [](const ui::RGBA& c) { return ui::contrastRatio(1, 1, 1, c.red, c.green, c.blue); };
    // The colour with the lower contrast against white is the lighter one. If the left end has a
    // contrast of 3 and the right end 5, the ink is chosen for the left, where white text would be
    // hardest to read.
    const ui::Color ink = readableInk(ui::Color(onWhite(left) < onWhite(right) ? left : right));
    // Set only when it differs, so that a pass that changes nothing leaves the title alone and
    // can't prompt another layout.
    if (titleColor(ui::controlStateNormal) != ink) setTitleColor(ink);
}

MarketsPlayTradeProposalDetailAcceptButton::MarketsPlayTradeProposalDetailAcceptButton(ui::Rect frame)
    : MarketsPlayTradeProposalDetailGradientButton(frame, "accepted1", "accepted2") {}

// The title is set before the base pass, so the label's frame, and the ink chosen from it, belong
// to this text.
void MarketsPlayTradeProposalDetailAcceptButton::layoutSubviews() {
    setTitle("Accetta");
    MarketsPlayTradeProposalDetailGradientButton::layoutSubviews();
}

// Sets no title of its own, unlike the accept button: the same button rejects for the receiver and
// deletes for the sender, and viewDidLoad takes the caption from the model.
MarketsPlayTradeProposalDetailRejectButton::MarketsPlayTradeProposalDetailRejectButton(ui::Rect frame)
    : MarketsPlayTradeProposalDetailGradientButton(frame, "rejected1", "rejected2") {}

// The name passed to the base class is the same typeName under which registerLayout stores its
// builder, so the two must stay equal. The model must not be null; the methods below use it
// unchecked.
MarketsPlayTradesProposalDetailController::MarketsPlayTradesProposalDetailController(
    std::shared_ptr<MarketsPlayTradesProposalDetailViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

MarketsPlayTradesProposalDetailController::~MarketsPlayTradesProposalDetailController() = default;

std::optional<std::string> MarketsPlayTradesProposalDetailController::screenName() const {
    return viewModel->analyticsIdentifier;
}

void MarketsPlayTradesProposalDetailController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    marketsPlayBidScreenPrepareScroll(scrollView);
    if (auto b = sendProposalButton.lock()) b->setTitle(localizedString("markets_play.trades.send_offer.button_title"));
    if (auto b = acceptProposalButton.lock()) b->setTitle(localizedString("markets_play.trades.accept_offer.button_title"));
    if (auto b = rejectProposalButton.lock()) b->setTitle(viewModel->rejectButtonTitle);
    auto& item = navigationItem();
    item.title = localizedString("markets_play.trades.proposal");
    marketsPlayApplyStandardAppearance(item);
    observeKeyboardNotifications();
}

void MarketsPlayTradesProposalDetailController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Asked for at each appearance, not just at loading, because another screen on the same
    // navigation controller may have hidden the bar in the meantime.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

void MarketsPlayTradesProposalDetailController::keyboardWillShow(ui::Rect frame, double duration) {
    marketsPlayBidScreenFollowKeyboard(scrollView, frame.height(), duration);
}

// A height of 0 undoes the room that keyboardWillShow made for the keyboard.
void MarketsPlayTradesProposalDetailController::keyboardWillHide(double duration) {
    marketsPlayBidScreenFollowKeyboard(scrollView, 0, duration);
}

namespace {

// A view laid in the content's column inside a box of its insets: the box goes
// with it, so that a hidden one leaves no gap.
void marketsTradesHideBoxed(const std::weak_ptr<ui::View>& weak, bool hidden) {
    auto view = weak.lock();
    if (!view) return;
    view->setHidden(hidden);
    // Hides the direct superview, so this is only for views wrapped in a box of their own, as
    // registerLayout does for the banner and the buttons. Used on a view placed straight in the
    // content column, it would hide the whole column.
    if (auto box = view->superview()) box->setHidden(hidden);
}

} // namespace

// The first half copies plain values that are read once, so a later change to those fields of the
// model doesn't show. What can change while the screen is open comes through the streams bound in
// the second half, which live as long as the bag.
void MarketsPlayTradesProposalDetailController::bindOutputs() {
    const auto& model = *viewModel;
    marketsTradesHideBoxed(stateViewContainer, model.isStateViewHidden);
    if (auto v = stateView.lock()) v->setColors(model.stateViewColors);
    if (auto v = stateLabel.lock()) v->setText(model.stateViewText);
    if (auto v = senderView.lock(); v && model.senderViewModel) v->configure(*model.senderViewModel);
    if (auto v = arrowUpImage.lock()) v->image = ui::Image::named(model.arrowUpImageName);
    if (auto v = arrowDownImage.lock()) v->image = ui::Image::named(model.arrowDownImageName);
    if (auto v = receiverView.lock(); v && model.receiverViewModel) v->configure(*model.receiverViewModel);
    marketsTradesHideBoxed(buttonsContainer, model.isButtonsContainerHidden);
    if (auto v = sendProposalButtonContainer.lock()) v->setHidden(model.isSendProposalHidden);
    if (auto v = respondProposalButtonsContainer.lock()) v->setHidden(model.isRespondProposalHidden);
    if (auto v = acceptProposalButton.lock()) v->setHidden(model.isAcceptButtonHidden);

    disposeBag.insert(model.isSendProposalButtonEnabled().bind(ui::reactive::enabledBinder(sendProposalButton.lock())));
    // The answers' buttons wait while one runs.
    if (!model.isComposing) {
        // While an answer is being sent both buttons are off, so accepting can't be followed by a
        // reject, or by a second accept, before the first has finished.
        const auto idle = model.isAnswering().map([](bool answering) { return !answering; });
        disposeBag.insert(idle.bind(ui::reactive::enabledBinder(acceptProposalButton.lock())));
        disposeBag.insert(idle.bind(ui::reactive::enabledBinder(rejectProposalButton.lock())));
    }
    marketsPlayBindOverlay(model.showActivityIndicator().distinctUntilChanged(), disposeBag);
    // The model's stream keeps this subscription's closure, so a strong capture could make the
    // model keep itself alive.
    std::weak_ptr<MarketsPlayTradesProposalDetailViewModel> weakModel = viewModel;
    disposeBag.insert(model.toastMessage().subscribe([weakModel](const MarketsPlayTradesProposalDetailViewModel::Toast& toast) {
        if (!toast) return;
        // Stays empty for toasts other than a success: after an error the screen remains open and
        // the user can try again.
        std::function<void()> done;
        // Only a success closes the screen, once its toast has gone.
        if (toast->first == ToastView::ToastType::marketsSuccess)
            done = [weakModel] {
                if (auto m = weakModel.lock()) m->closeProposal();
            };
        ToastPresenter::shared()->showOn(toast->second, ToastView::styleOf(toast->first), nullptr, std::move(done));
    }));
}

// Each call adds actions and removes none, so it must run once per set of buttons; a second run
// would send two events for one tap.
void MarketsPlayTradesProposalDetailController::bindInputs() {
    using Model = MarketsPlayTradesProposalDetailViewModel;
    std::weak_ptr<Model> weakModel = viewModel;
    if (auto b = sendProposalButton.lock()) marketsTradesTapTo(*b, weakModel, &Model::sendProposalTapped);
    if (auto b = acceptProposalButton.lock()) marketsTradesTapTo(*b, weakModel, &Model::acceptProposalTapped);
    // Chosen once: the sender's button deletes, the receiver's rejects.
    if (auto b = rejectProposalButton.lock())
        marketsTradesTapTo(*b, weakModel,
                           viewModel->isDeleteButtonHidden ? &Model::rejectProposalTapped : &Model::deleteProposalTapped);
}

// Registers the function that builds the view tree and fills the controller's outlets. It has to
// run before the first such controller loads its view, since bindOutputs and bindInputs skip the
// outlets they find empty.
void MarketsPlayTradesProposalDetailController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayTradesProposalDetailController>(
        typeName, [](MarketsPlayTradesProposalDetailController& owner) {
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(assetColor("background"));
            auto scroll = marketsPlayFramedOutlet<ui::ScrollView>(*root, typeName, "scrollView", {});
            owner.scrollView = scroll;
            layout::pinToSafeArea(scroll, *root);
            auto banner = marketsPlayFramedOutlet<ui::View>(*root, typeName, "stateViewContainer", {});
            banner->layer().cornerRadius = 8;
            banner->setClipsToBounds(true);
            owner.stateViewContainer = banner;
            // The gradient is added before the label so that it lies behind the text. The label's
            // insets give the banner its height, which grows with the number of lines.
            auto gradient = marketsPlayFramedOutlet<GradientView>(*banner, typeName, "stateView", {});
            layout::pin(gradient, *banner);
            owner.stateView = gradient;
            auto state = marketsPlayFramedOutlet<LabelLarge>(*banner, typeName, "stateLabel", {});
            state->numberOfLines = 0;
            layout::pin(state, *banner, {10, 12, 10, 12});
            owner.stateLabel = state;
            auto sender = std::make_shared<MarketsPlayTradesProposalDetailParticipantView>(
                "MarketsPlayTradesProposalDetailController.senderView", ui::Rect{});
            layout::pinContent(*sender, {0, 0, 8, 0});
            owner.senderView = sender;
            auto down = marketsPlayFramedOutlet<ui::ImageView>(*root, typeName, "arrowDownImage", {});
            auto up = marketsPlayFramedOutlet<ui::ImageView>(*root, typeName, "arrowUpImage", {});
            for (const auto& arrow : {down, up}) layout::fixSize(*arrow, 32, 32);
            owner.arrowDownImage = down;
            owner.arrowUpImage = up;
            // The pair is centred and not stretched, so the arrows keep their size: 32 + 6 + 32
            // makes 70 points in the middle of a box as wide as the column. The box takes its
            // height from the arrows through the bottom constraint.
            auto arrows = layout::row(6, {down, up});
            auto arrowsRow = std::make_shared<ui::View>();
            layout::adopt(arrows, *arrowsRow);
            ::drovo::layout::activate({
                ::drovo::layout::edgesTo(*arrows, *arrowsRow, {}, ::drovo::layout::edges::top | ::drovo::layout::edges::centerX),
                layout::edgesTo(*arrowsRow, *arrows, {}, layout::edges::bottom),
            });
            auto receiver = std::make_shared<MarketsPlayTradesProposalDetailParticipantView>(
                "MarketsPlayTradesProposalDetailController.receiverView", ui::Rect{});
            layout::pinContent(*receiver, {0, 0, 8, 0});
            owner.receiverView = receiver;
            auto buttons = marketsPlayFramedOutlet<ui::View>(*root, typeName, "buttonsContainer", {});
            owner.buttonsContainer = buttons;
            auto sendContainer = marketsPlayFramedOutlet<ui::View>(*buttons, typeName, "sendProposalButtonContainer", {});
            owner.sendProposalButtonContainer = sendContainer;
            auto send = std::make_shared<PrimaryLargeWithShadowButton>(ui::fromNib, ui::Rect{});
            send->accessibilityIdentifier = std::string(typeName) + ".sendProposalButton";
            // A credits field hands over its amount only when its editing ends. Ending it on touch
            // keeps an amount from being left behind when the user goes from the keyboard straight
            // to sending.
            markets_layout::endsEditingOnTouch(*send);
            layout::pin(send, *sendContainer, {4, 0, 4, 0});
            layout::fixSize(*send, -1, 52);
            owner.sendProposalButton = send;
            auto respond = marketsPlayFramedOutlet<ui::View>(*buttons, typeName, "respondProposalButtonsContainer", {});
            owner.respondProposalButtonsContainer = respond;
            auto reject = marketsPlayFramedOutlet<MarketsPlayTradeProposalDetailRejectButton>(*respond, typeName,
                                                                                              "rejectProposalButton", {});
            auto accept = marketsPlayFramedOutlet<MarketsPlayTradeProposalDetailAcceptButton>(*respond, typeName,
                                                                                              "acceptProposalButton", {});
            owner.rejectProposalButton = reject;
            owner.acceptProposalButton = accept;
            layout::fixSize(*reject, -1, 50);
            auto answers = ::drovo::layout::evenRow(16, {reject, accept});
            layout::pin(answers, *respond, {5, 0, 5, 0});
            // Both containers sit in one column, so the visible one takes the place of the hidden
            // one. Their heights match, 4 + 52 + 4 for sending and 5 + 50 + 5 for the answers, 60
            // either way, which keeps the bottom of the screen the same in both modes.
            layout::pin(layout::column(0, {sendContainer, respond}), *buttons);
            auto content = layout::column(
                8, {layout::boxed(banner, {8, 16, 0, 16}), sender, arrowsRow, receiver, layout::boxed(buttons, {0, 16, 16, 16})});
            layout::pin(content, *scroll);
            // Pinning to a scroll view only sets the size of its content. The equal width is what
            // makes texts wrap and limits scrolling to the vertical direction.
            layout::activate({layout::widthAs(*content, *scroll)});
            return root;
        });
}

MarketsPlayTradesProposalPopupController::MarketsPlayTradesProposalPopupController(
    std::shared_ptr<MarketsPlayTradesProposalPopupViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {
    // This style leaves the presenting screen in place behind the popup, so it stays visible
    // around the card; a plain full-screen style would take it away.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

MarketsPlayTradesProposalPopupController::~MarketsPlayTradesProposalPopupController() = default;

void MarketsPlayTradesProposalPopupController::loadView() {
    auto root = std::make_shared<ui::View>();
    // Created even when there is no sponsor picture, because viewDidLoad configures it and adds
    // the tap to it without a check. Only the choice of card below decides whether it gets a strip
    // of its own.
    sponsorImageView = marketsPlayOutlet<pictoran::DownloadableImageView>(*root, typeName, "sponsorImageView");
    sponsorImageView->setUserInteractionEnabled(true);
    titleLabel = marketsPlayOutlet<TitleMedium>(*root, typeName, "titleLabel");
    titleLabel->textAlignment = ui::TextAlignment::center;
    titleLabel->numberOfLines = 0;
    sentPlayersView = marketsPlayOutlet<MarketsPlayTradesProposalPlayersView>(*root, typeName, "sentPlayersView");
    receivedPlayersView = marketsPlayOutlet<MarketsPlayTradesProposalPlayersView>(*root, typeName, "receivedPlayersView");
    for (const auto& side : {sentPlayersView, receivedPlayersView}) layout::fixSize(*side, -1, 64);
    auto sides = ::drovo::layout::evenRow(8, {sentPlayersView, receivedPlayersView});
    closeButton = marketsPlayOutlet<ui::Button>(*root, typeName, "closeButton");
    closeButton->setTitle("Chiudi", ui::controlStateNormal);
    closeButton->setTitleColor(assetColor("primary"));
    layout::fixSize(*closeButton, -1, 44);
    // Without a sponsor picture its strip would stay an empty band over the title.
    if (marketsPlayHasSponsorPicture(viewModel->sponsorItem))
        markets_layout::popupCard(*root, {titleLabel, sides, closeButton}, sponsorImageView, 120);
    else markets_layout::popupCard(*root, {titleLabel, sides, closeButton});
    setView(root);
}

// Fills the views that loadView has created, so it relies on all of them being set. The two player
// lists get their models here once and aren't updated while the popup is open.
void MarketsPlayTradesProposalPopupController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    marketsPlayShowSponsorPicture(*sponsorImageView, viewModel->sponsorItem);
    titleLabel->setText("Proposta di scambio inviata!");
    sentPlayersView->configure(viewModel->sentPlayersViewModel);
    receivedPlayersView->configure(viewModel->receivedPlayersViewModel);
    // The controller owns both the recognizer and the close button, whose closures call back into
    // it. Holding it weakly there lets the popup be freed once it is dismissed.
    std::weak_ptr<MarketsPlayTradesProposalPopupController> weak =
        std::static_pointer_cast<MarketsPlayTradesProposalPopupController>(shared_from_this());
    tapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->tapOnSponsor();
    });
    sponsorImageView->addGestureRecognizer(tapGestureRecognizer);
    closeButton->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) self->dismissController();
    });
}

void MarketsPlayTradesProposalPopupController::tapOnSponsor() { marketsPlayOpenSponsor(viewModel->sponsorItem); }

} // namespace drovo
