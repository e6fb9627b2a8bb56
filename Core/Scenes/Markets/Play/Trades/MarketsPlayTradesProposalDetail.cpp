/*
 * Builds the trade proposal screen in its two modes, composing a new proposal and showing a stored
 * one, plus the popup about a sent one. View models publish flags, texts and observable states;
 * the views subscribe on configure and send taps back through relays. A tap goes from control to
 * relay to the screen's view model, which runs a request through its shared State and reports by
 * overlay, toast or route. Both sides of a proposal use the same participant view, and an isSender
 * flag tells them apart. Views built by make_shared must be pinned or wired after construction,
 * because weak pointers to them do not exist earlier.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetail.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Formatting.hpp"
#include "Core/Helper/IntegerText.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindSponsorPicture.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidView.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/GradientView.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/LabelSmall.hpp"
#include "Core/View/Components/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/PopupViewModel.hpp"
#include "Core/View/Components/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/ReadableInk.hpp"
#include "Core/View/Components/TitleLarge.hpp"
#include "Core/View/Components/TitleMedium.hpp"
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
    // The closure holds the model weakly, so a control that outlives its model does not keep it
    // alive, and a tap after that does nothing. The relay is chosen by member pointer, which lets
    // one helper serve different models and buttons.
    control.addAction(ui::ControlEvent::touchUpInside, [model, relay](ui::Control&) {
        if (auto m = model.lock()) ((*m).*relay).accept(rx::Void{});
    });
}

} // namespace

// Turns taps and typed amounts into one stream of states for the credits control. Four sources
// feed it in edit mode: the other side's flag, the add tap, an inserted amount and the remove tap.
// The latest event decides the state, so nothing has to be stored between events.
MarketPlayTradesProposalDetailCreditsViewModel::MarketPlayTradesProposalDetailCreditsViewModel(
    std::int64_t credits, bool isEditable, rx::Observable<bool> isOtherCreditsFilled, bool isSender)
    : buttonTitle(localizedString(isSender ? "markets_play.trades.offer_credits.button_title"
                                           : "markets_play.trades.request_credits.button_title")) {
    using State = MarketPlayTradesProposalDetailCreditsViewState;
    // A stored proposal has a single fixed state carrying its amount. The tap relays and the other
    // side's flag are left unconnected here, so they cannot change what is shown.
    if (!isEditable) {
        state_ = std::make_shared<rx::Observable<State>>(rx::Observable<State>::just(State::existing(credits)));
        return;
    }
    // distinctUntilChanged is what keeps the two sides from resetting each other. Say the sender
    // fills in 50: its flag turns true and the receiver becomes disabled, which sets the
    // receiver's flag to false again. That repeated false comes back here and is dropped; passed
    // on, it would map to enabled and wipe the 50 just typed.
    auto other = isOtherCreditsFilled.distinctUntilChanged()
                     .map([](bool filled) { return filled ? State::disabled() : State::enabled(); })
                     .share();
    // Filling means the user is typing. It carries no amount, so during typing this side counts as
    // having no credits and the other side stays usable.
    auto add = addCreditsTapped.asObservable().map([](const rx::Void&) { return State::filling(); }).share();
    auto inserted = creditsInserted.asObservable().map([](std::int64_t n) { return State::filled(n); }).share();
    auto removed = removeCreditsTapped.asObservable().map([](const rx::Void&) { return State::enabled(); }).share();
    // An error in a source ends in the enabled state, so the control falls back to its add button.
    // The states are delivered on the main scheduler because their subscriber changes views.
    state_ = std::make_shared<rx::Observable<State>>(
        rx::merge(other, add, inserted, removed).catchAndReturn(State::enabled()).observeOn(rx::MainScheduler::instance()));
}

rx::Observable<MarketPlayTradesProposalDetailCreditsViewState> MarketPlayTradesProposalDetailCreditsViewModel::state() const {
    return *state_;
}

// Builds three stacked containers, the add button, the text entry and the stored amount, and keeps
// weak pointers to their parts while the view tree owns them. No model is needed yet: configure()
// supplies the caption and the states later.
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
    // With these two hidden, the button is what shows before a state arrives, which is also the
    // look of the enabled state.
    typing->setHidden(true);
    amount->setHidden(true);
    // One of the three shows at a time, filling the view.
    namespace layout = markets_layout;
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
    // The entry box has a fixed height of 48, while -1 leaves its width to the surrounding layout.
    // The 32 point remove button gets 8 points above and below it, which adds up to the same 48.
    layout::fixSize(*typing, -1, 48);
    auto credits = creditsLabel.lock();
    credits->textAlignment = ui::TextAlignment::center;
    layout::pin(credits, *amount, {12, 12, 12, 12});
    // Pinned to the view by make(), once the view is owned.
    addSubview(layout::column(0, {buttons, typing, amount}));
}

// Use this instead of the constructor when the control must work: pinning the content, the field's
// delegate and the weak pointer in the toolbar's action all need a view that a shared_ptr already
// owns. Without the delegate, typed text would not pass through shouldChangeCharacters and no
// amount would reach the model.
std::shared_ptr<MarketPlayTradesProposalDetailCreditsView> MarketPlayTradesProposalDetailCreditsView::make(
    const std::string& name) {
    auto view = std::make_shared<MarketPlayTradesProposalDetailCreditsView>(name);
    markets_layout::pinContent(*view);
    // The keyboard's toolbar: "done" ends the editing.
    auto done = std::make_shared<ui::Button>();
    done->setTitle(localizedString("done"));
    std::weak_ptr<MarketPlayTradesProposalDetailCreditsView> weak = view;
    // The field holds this button as its accessory and the view holds the field, so a strong
    // capture of the view would close an ownership cycle.
    done->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) self->dismissTextField();
    });
    if (auto field = view->textField.lock()) {
        field->inputAccessoryView = done;
        field->delegate = view;
    }
    return view;
}

// Connects the control to a model and may be called again with another one. The view must be owned
// by a shared_ptr, since shared_from_this() is used below. With a null model the old subscription
// ends and the control keeps its last look.
void MarketPlayTradesProposalDetailCreditsView::configure(
    const std::shared_ptr<MarketPlayTradesProposalDetailCreditsViewModel>& model) {
    // Replacing the bag ends the previous model's subscription first, so states of two models
    // cannot both reach apply().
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
            // Actions add up on a control. Without clearing them, a second configure would make
            // one tap reach the old model as well as the new one. The toolbar's done button is not
            // touched, as its action belongs to the view and not to a model.
            tapped->removeAllActions();
            marketsTradesTapTo(*tapped, weakModel, relay);
        }
    std::weak_ptr<MarketPlayTradesProposalDetailCreditsView> weak =
        std::static_pointer_cast<MarketPlayTradesProposalDetailCreditsView>(shared_from_this());
    disposeBag_.insert(model->state().subscribe([weak](const MarketPlayTradesProposalDetailCreditsViewState& state) {
        if (auto self = weak.lock()) self->apply(state);
    }));
}

// Shows one of the three containers according to the state: the button for enabled and disabled,
// the entry for filling and filled, the amount for existing. Enabled and disabled differ in the
// button's opacity and in whether it takes taps.
void MarketPlayTradesProposalDetailCreditsView::apply(const MarketPlayTradesProposalDetailCreditsViewState& state) {
    using K = MarketPlayTradesProposalDetailCreditsViewState::Kind;
    auto buttons = buttonContainer.lock();
    auto typing = textFieldContainer.lock();
    auto amount = creditsContainer.lock();
    auto field = textField.lock();
    auto add = button.lock();
    auto box = buttonView.lock();
    // Either the listed parts are all alive or nothing changes, so a half torn down view is not
    // left with a mixed look.
    if (!buttons || !typing || !amount || !field || !add || !box) return;
    // Visibility is settled before the switch, so that the field's container is already showing
    // when filling asks the field to take the focus.
    buttons->setHidden(state.kind != K::enabled && state.kind != K::disabled);
    typing->setHidden(state.kind != K::filling && state.kind != K::filled);
    amount->setHidden(state.kind != K::existing);
    switch (state.kind) {
    case K::enabled:
    case K::disabled:
        box->setAlpha(state.kind == K::enabled ? 1 : 0.5);
        // The text is cleared before the focus is given up. Ending the editing calls
        // textFieldDidEndEditing, which reads the field's text; with the old order of digits still
        // there, a removed amount would be sent to the model again as filled.
        field->setText(std::string());
        field->resignFirstResponder();
        add->setEnabled(state.kind == K::enabled);
        break;
    case K::filling: field->becomeFirstResponder(); break;
    // The typed digits stay in the field, so the state's amount is not written back here. Giving
    // up the focus closes the keyboard if it is still open.
    case K::filled: field->resignFirstResponder(); break;
    case K::existing:
        // A stored amount is written as plain digits without grouping: 1500 gives "1500".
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
    // An empty replacement is how a deletion arrives. The range is ignored in this branch, so
    // deleting a selection of several digits also removes just one.
    if (replacement.empty()) {
        // A deletion drops the last digit wherever the cursor is.
        auto digits = digitsOnly(current);
        // "125" becomes "12" and "10" becomes "1". With "5" nothing is left, and the empty string
        // is returned as a real change, which clears the field; it must not be confused with the
        // none result, which leaves the text alone.
        if (!digits.empty()) digits.pop_back();
        if (digits.empty()) return std::string();
        auto value = parseDecimalInteger(digits);
        if (value && *value >= 1) return std::to_string(*value);
        return std::nullopt;
    }
    // The range is cut to the current text, because std::string::replace throws when the position
    // lies past the end. With "12" and a range at 5 of length 3, the location becomes 2 and the
    // length 0, so the replacement is appended.
    const auto location = std::min(range.location, current.size());
    const auto length = std::min(range.length, current.size() - location);
    auto edited = current;
    edited.replace(location, length, replacement);
    // Typing "5" after "12" gives 125. Other characters are filtered out, so "a" after "12" leaves
    // 12, and printing the parsed number drops leading zeros: "0" typed before "12" still gives
    // "12". Digits that do not parse count as 1.
    auto value = parseDecimalInteger(digitsOnly(edited)).value_or(1);
    // A zero result is tried again with the replacement alone. Typing "0" into an empty field
    // gives 0 both times, fails the test below and returns none, so the field stays empty.
    // Replacing the whole of "12" by "0" likewise leaves "12" standing.
    if (value == 0) value = parseDecimalInteger(digitsOnly(replacement)).value_or(1);
    if (value >= 1) return std::to_string(value);
    return std::nullopt;
}

} // namespace

// The new text is written here and the answer is false in every case. Returning true would let the
// field apply the same edit a second time on top of the text just set. A none result leaves the
// text as it was.
bool MarketPlayTradesProposalDetailCreditsView::shouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                                                       const std::string& replacement) {
    if (auto text = marketsTradesEditedCredits(field.text(), range, replacement)) field.setText(*text);
    return false;
}

void MarketPlayTradesProposalDetailCreditsView::textFieldDidEndEditing(ui::TextField& field) {
    if (!viewModel) return;
    // A typed amount becomes part of the proposal at this point, when editing ends, and not at
    // each keystroke. The relay's value turns into the filled state, which the screen's view model
    // reads as this side's credits and which disables the other side.
    if (auto value = parseDecimalInteger(field.text())) {
        viewModel->creditsInserted.accept(*value);
        return;
    }
    field.setText(std::string());
}

// Giving up the focus ends the editing, so this is also the way the toolbar's button commits the
// typed amount through textFieldDidEndEditing.
void MarketPlayTradesProposalDetailCreditsView::dismissTextField() {
    if (auto field = textField.lock()) field->resignFirstResponder();
}

// Holds one side's list of players for display or editing. The relays are handed in by the owner,
// and this model works on them directly, so a removal here is seen by whoever else observes the
// same list, such as the send button's condition.
MarketPlayTradesProposalDetailPlayersSelectionViewModel::MarketPlayTradesProposalDetailPlayersSelectionViewModel(
    rx::BehaviorRelay<std::vector<MarketsPlayer>> selected, rx::PublishRelay<bool> selectTapped, bool isVelandra,
    std::optional<std::int64_t> underAge, bool isEditable, bool sender)
    : isSender(sender),
      selectPlayersTapped(std::move(selectTapped)),
      selectedPlayers(std::move(selected)),
      isVelandra_(isVelandra),
      underAge_(underAge),
      isEditable_(isEditable) {
    // Every occurrence of the tapped player goes; the others keep their order.
    auto players = selectedPlayers;
    // The closure takes a copy of the relay instead of this object, and relies on both standing
    // for the same list. Players are matched by id, so differences in their other fields do not
    // matter.
    disposeBag_.insert(removePlayerTapped.asObservable().subscribe([players](const MarketsPlayer& tapped) {
        // The list is changed in a local copy and then accepted whole, which is what makes the
        // observers redraw the section and recompute the hidden flags. An id that is not in the
        // list causes an accept of an unchanged list.
        auto list = players.value();
        std::erase_if(list, [&](const MarketsPlayer& p) { return p.id == tapped.id; });
        players.accept(std::move(list));
    }));
}

namespace {

// Hidden while the side has no players (`whenEmpty`), or while it has some.
rx::Observable<bool> marketsTradesHidden(const rx::BehaviorRelay<std::vector<MarketsPlayer>>& players, bool whenEmpty) {
    // The flag is true when emptiness equals whenEmpty. For an empty list, true hides the
    // collection and false shows the select button; with one player both answers flip. On an error
    // the stream ends with the value an empty list would give: true for whenEmpty true, false for
    // whenEmpty false.
    return players.asObservable()
        .map([whenEmpty](const std::vector<MarketsPlayer>& list) { return list.empty() == whenEmpty; })
        .catchAndReturn(whenEmpty)
        .observeOn(rx::MainScheduler::instance());
}

} // namespace

// This and isSelectButtonHidden apply opposite tests to the same list, so the collection and the
// select button take turns: one appears as the other goes.
rx::Observable<bool> MarketPlayTradesProposalDetailPlayersSelectionViewModel::isCollectionViewHidden() const {
    return marketsTradesHidden(selectedPlayers, true);
}

rx::Observable<bool> MarketPlayTradesProposalDetailPlayersSelectionViewModel::isSelectButtonHidden() const {
    return marketsTradesHidden(selectedPlayers, false);
}

rx::Observable<std::vector<MarketPlayTradesProposalDetailPlayersSelectionSection>>
MarketPlayTradesProposalDetailPlayersSelectionViewModel::dataSource() const {
    using Item = MarketPlayTradesProposalDetailPlayersSelectionCellType;
    // These settings are copied out so that the mapping below does not refer to this object, which
    // the observable may outlive.
    const bool editable = isEditable_;
    const bool velandra = isVelandra_;
    const auto under = underAge_;
    const auto remove = removePlayerTapped;
    return selectedPlayers.asObservable()
        .map([editable, velandra, under, remove](const std::vector<MarketsPlayer>& list) {
            // An editable list starts with a section holding the add cell, and the players follow
            // in their own section. That second section is present even with no players. In a
            // read-only list the players are therefore section 0, and in an editable one section
            // 1.
            std::vector<Section> sections;
            if (editable) sections.push_back({"Add", {Item{Item::Kind::add, std::nullopt}}});
            Section players{"Players", {}};
            for (const auto& player : list) {
                // Editing decides two things together: the remove button is shown and the cell
                // gets the relay to report to. In a read-only list the button is hidden and there
                // is no relay, so the cell has nothing to send.
                MarketPlayTradesProposalDetailPlayersSelectionCellViewModel cell{
                    player,
                    MarketsPlayPlayerViewModel(player, velandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
                    player.name,
                    player.teamAbbreviation,
                    !editable,
                    editable ? std::optional(remove) : std::nullopt,
                    marketsPlayKindBidUnderBadge(under, player.age)};
                players.items.push_back(Item{Item::Kind::player, std::move(cell)});
            }
            sections.push_back(std::move(players));
            return sections;
        })
        .catchAndReturn(std::vector<Section>{})
        .observeOn(rx::MainScheduler::instance());
}

// Lays out the cell with fixed frames in a 96 by 132 box, the same size as the collection layout's
// itemSize. A change to one of them has to be made in the other too, or the contents will not fit
// their item.
MarketPlayTradesProposalDetailPlayersSelectionCell::MarketPlayTradesProposalDetailPlayersSelectionCell() {
    setFrame({0, 0, 96, 132});
    auto& content = *contentView();
    content.setFrame(bounds());
    const std::string p = typeName;
    // The photo below the under-age badge's corner and left of the remove button, above the roles.
    playerImageView = marketsPlayFramedOutlet<pictoran::DownloadableImageView>(content, p, "playerImageView", {22, 18, 50, 50});
    // The badges' letters centred in their rounded boxes side by side, the name and the team centred under the photo.
    buildRoleBadges(p, [&content](const std::shared_ptr<ui::Label>& text, int k) {
        // Box k starts at 4 + 30k and is 28 wide, leaving gaps of 2. The first three take 4 to 32,
        // 34 to 62 and 64 to 92, within the cell's 96 points. The label fills its box, which is
        // why its frame starts at 0,0.
        auto box = std::make_shared<ui::View>(ui::Rect{4.0 + 30 * k, 72, 28, 16});
        content.addSubview(box);
        text->setFrame({0, 0, 28, 16});
        box->addSubview(text);
        box->layer().cornerRadius = 4;
        box->setClipsToBounds(true);
        text->font = ui::Font::system(10, ui::FontWeight::bold);
        text->textAlignment = ui::TextAlignment::center;
        return box;
    });
    auto name = marketsPlayFramedOutlet<LabelMedium>(content, p, "playerNameLabel", {0, 92, 96, 18});
    auto team = marketsPlayFramedOutlet<LabelSmall>(content, p, "teamAbbreviationLabel", {0, 112, 96, 16});
    name->textAlignment = ui::TextAlignment::center;
    team->textAlignment = ui::TextAlignment::center;
    playerNameLabel = name;
    teamAbbreviationLabel = team;
    auto remove = marketsPlayFramedOutlet<ui::View>(content, p, "removeButtonContainer", {72, 0, 24, 24});
    removeButtonContainer = remove;
    removeButton = marketsPlayFramedOutlet<ui::Button>(*remove, p, "removeButton", {0, 0, 24, 24});
    if (auto button = removeButton.lock()) {
        button->setImage(ui::Image::systemNamed("xmark"), ui::controlStateNormal);
        button->setTintColor(assetColor("error"));
        button->accessibilityLabel = "Rimuovi";
    }
    underView = marketsPlayFramedOutlet<MarketsPlayUnderView>(content, p, "underView", {0, 0, 28, 16});
}

MarketPlayTradesProposalDetailPlayersSelectionCell::~MarketPlayTradesProposalDetailPlayersSelectionCell() = default;

void MarketPlayTradesProposalDetailPlayersSelectionCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    // Only the picture is reset here, since it is fetched by URL and the earlier player's could
    // still be showing. The texts, badges and button states are overwritten by configure().
    if (auto image = playerImageView.lock()) image->prepareForReuse();
}

// Cells are reused for other players, so whatever one player turns on must be turned off for the
// next. That is why the hidden flags are written in both cases and the button's actions are
// cleared even when no relay follows.
void MarketPlayTradesProposalDetailPlayersSelectionCell::configure(
    const MarketPlayTradesProposalDetailPlayersSelectionCellViewModel& model) {
    const auto& player = model.playerViewModel;
    if (auto image = playerImageView.lock()) image->fetchImage(player.imageURL, pictoran::ImageDownloader::shared());
    if (auto label = playerNameLabel.lock()) label->setText(model.playerName);
    if (auto label = teamAbbreviationLabel.lock()) label->setText(model.teamAbbreviation);
    showRoleBadgesOf(player);
    if (auto remove = removeButtonContainer.lock()) remove->setHidden(model.isRemoveButtonHidden);
    if (auto button = removeButton.lock()) {
        // Without this, a reused cell would keep the tap action of its earlier player, and one tap
        // would remove both players from the list.
        button->removeAllActions();
        if (model.removeRelay) {
            // The relay and the player are copied into the action because the model is a reference
            // that need not live until the tap.
            auto relay = *model.removeRelay;
            const auto tapped = model.player;
            button->addAction(ui::ControlEvent::touchUpInside, [relay, tapped](ui::Control&) { relay.accept(tapped); });
        }
    }
    if (auto under = underView.lock()) {
        under->setHidden(!model.underViewModel);
        if (model.underViewModel) {
            under->configure(*model.underViewModel);
            // The badge as wide as its text ("U21"), never narrower than its place.
            auto frame = under->frame();
            // The width is rounded up so that the text is not cut: 31.2 becomes 32, while 20 stays
            // at the minimum of 28. Since the frame is computed from the text again each time, a
            // wide badge does not stay wide after reuse.
            frame.size.width = std::max(28.0, std::ceil(under->intrinsicContentSize().width));
            under->setFrame(frame);
        }
    }
}

// Shares the player cell's 96 by 132 size, so both kinds line up in the one row. It has no button
// of its own: the tap is received as an item selection by the view that owns the collection.
MarketPlayTradesProposalDetailPlayersSelectionAddCell::MarketPlayTradesProposalDetailPlayersSelectionAddCell() {
    setFrame({0, 0, 96, 132});
    auto& content = *contentView();
    content.setFrame(bounds());
    auto box = marketsPlayFramedOutlet<ui::View>(content, typeName, "container", {8, 8, 80, 80});
    box->layer().borderWidth = 2;
    box->layer().borderColor = assetColor("primary");
    // A plus in the middle of the dashed place: what the cell adds.
    auto plus = marketsPlayFramedOutlet<ui::ImageView>(*box, typeName, "plusImageView", {28, 28, 24, 24});
    plus->image = ui::Image::systemNamed("plus");
    plus->setTintColor(assetColor("primary"));
    container = box;
}

MarketPlayTradesProposalDetailPlayersSelectionAddCell::~MarketPlayTradesProposalDetailPlayersSelectionAddCell() = default;

using MarketsTradesPlayersDataSource =
    ui::CollectionViewSectionedReloadDataSource<MarketPlayTradesProposalDetailPlayersSelectionSection>;

// Lives behind a shared_ptr so that the content size observer can hold it weakly. A report that
// arrives after the view has gone then finds no state and stops.
struct MarketPlayTradesProposalDetailPlayersSelectionView::State {
    std::shared_ptr<MarketsTradesPlayersDataSource> dataSource;
    // Identifies the observer at the collection; the destructor needs it to take the observer off
    // again.
    std::size_t contentSizeToken = 0;
    // Both start at -1, which no handled width and no computed inset can equal, so the first real
    // report is not mistaken for a repeated one.
    double lastWidth = -1;
    double lastInset = -1;
    // The row wrapped around the select button for its margins. It is hidden together with the
    // button, so it is kept here for configure().
    std::weak_ptr<ui::View> selectRow;
};

// Builds the select button and the horizontal list as two rows of one column, together with the
// data source that makes the cells. The data source takes its contents later, when configure()
// binds a model's sections to it.
MarketPlayTradesProposalDetailPlayersSelectionView::MarketPlayTradesProposalDetailPlayersSelectionView(ui::Rect frame,
                                                                                                       const std::string& name)
    : ui::View(frame), state_(std::make_shared<State>()) {
    const std::string& p = name;
    accessibilityIdentifier = name;
    namespace kinds = markets_layout;
    auto select = marketsPlayFramedOutlet<ui::View>(*this, p, "selectButtonContainer", {});
    select->layer().cornerRadius = 8;
    select->layer().borderWidth = 2;
    select->layer().borderColor = assetColor("secondary");
    selectButtonContainer = select;
    // The caption lies inside the button, so that the button shows what it does;
    // it takes no touches, the tap is the button's.
    auto selectTap = marketsPlayFramedOutlet<ui::Button>(*select, p, "selectButton", {});
    selectButton = selectTap;
    auto selectLabel = marketsPlayFramedOutlet<LabelLarge>(*selectTap, p, "selectButtonLabel", {});
    selectLabel->textAlignment = ui::TextAlignment::center;
    selectLabel->setUserInteractionEnabled(false);
    selectButtonLabel = selectLabel;
    kinds::pin(selectTap, *select);
    kinds::pin(selectLabel, *select, {12, 16, 12, 16});
    if (auto label = selectButtonLabel.lock()) label->setText("Seleziona");
    auto holder = marketsPlayFramedOutlet<ui::View>(*this, p, "collectionViewContainer", {});
    collectionViewContainer = holder;
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->scrollDirection = ui::ScrollDirection::horizontal;
    layout->itemSize = {96, 132};
    auto collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collection->accessibilityIdentifier = p + ".collectionView";
    // Both cell classes are registered under the names that the data source dequeues them by. A
    // kind of item added later needs its class registered here as well, before the first section
    // arrives.
    collection->registerClass<MarketPlayTradesProposalDetailPlayersSelectionCell>(
        MarketPlayTradesProposalDetailPlayersSelectionCell::typeName);
    collection->registerClass<MarketPlayTradesProposalDetailPlayersSelectionAddCell>(
        MarketPlayTradesProposalDetailPlayersSelectionAddCell::typeName);
    collection->contentInset = {0, 16, 0, 16};
    // At rest the first item lies at the leading inset, as the list shows it before any scroll.
    collection->setContentOffset({-16, 0});
    kinds::pin(collection, *holder);
    // The holder is as high as one item, 132, which gives the horizontal list exactly one line of
    // cells.
    kinds::fixSize(*holder, -1, 132);
    collectionView = collection;
    // The select button at its own width, from the leading margin.
    auto selectRow = kinds::atLeadingEdge(select, {0, 16, 0, 16});
    state_->selectRow = selectRow;
    // Pinned to the view by its maker (pinContent), once the view is owned.
    addSubview(kinds::column(0, {selectRow, holder}));
    state_->dataSource = std::make_shared<MarketsTradesPlayersDataSource>(
        [](MarketsTradesPlayersDataSource&, ui::CollectionView& view, ui::IndexPath path,
           const MarketPlayTradesProposalDetailPlayersSelectionCellType& item) -> std::shared_ptr<ui::CollectionViewCell> {
            using Kind = MarketPlayTradesProposalDetailPlayersSelectionCellType::Kind;
            // The add item is returned before item.player is used, because it is created without a
            // player. Other items get their cell configured from that player model.
            if (item.kind == Kind::add)
                return view.dequeue<MarketPlayTradesProposalDetailPlayersSelectionAddCell>(
                    MarketPlayTradesProposalDetailPlayersSelectionAddCell::typeName, path);
            return marketsPlayConfiguredRow<MarketPlayTradesProposalDetailPlayersSelectionCell>(view, path, item.player);
        });
    // Narrow content gets wider equal side insets.
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<ui::CollectionView> weakCollection = collection;
    // Recomputes the side insets as players come and go. The closure holds the state and the
    // collection weakly, as the collection itself keeps this observer and a strong capture would
    // hold it alive.
    state_->contentSizeToken = collection->observeContentSize([weakState, weakCollection](ui::Size size) {
        auto state = weakState.lock();
        auto view = weakCollection.lock();
        // An empty size and a width already handled are skipped, so repeated reports of the same
        // content do no work.
        if (!state || !view || size.width <= 0 || size.width == state->lastWidth) return;
        state->lastWidth = size.width;
        const double inset = sideInset(view->frame().width(), size.width);
        if (inset == state->lastInset) return;
        state->lastInset = inset;
        // A list at rest stays at rest with the new inset (its first item after it).
        const auto offset = view->contentOffset();
        // At rest the offset is the negative of the left inset, for example -16 with an inset of
        // 16, and the sum is 0; half a point is allowed for rounding. This has to be read before
        // the inset changes below. A list the user has scrolled keeps its offset.
        const bool atRest = std::abs(offset.x + view->contentInset.left) < 0.5;
        view->contentInset.left = inset;
        view->contentInset.right = inset;
        if (atRest) view->setContentOffset({-inset, offset.y});
    });
}

MarketPlayTradesProposalDetailPlayersSelectionView::~MarketPlayTradesProposalDetailPlayersSelectionView() {
    // The collection can outlive this view if someone else holds it, so the observer is removed by
    // its token. If the collection is already gone there is nothing left to remove.
    if (auto collection = collectionView.lock()) collection->removeContentSizeObserver(state_->contentSizeToken);
}

double MarketPlayTradesProposalDetailPlayersSelectionView::sideInset(double collectionWidth, double contentWidth) {
    // Half the free width plus 8, but at least 16. In a 375 wide collection, content of 200 gives
    // (375 - 200 + 16) / 2 = 95.5 on both sides. Content of 400 gives -4.5, so 16 is used and the
    // list scrolls. The two rules meet when the content is 16 narrower than the collection.
    return std::max(16.0, (collectionWidth - contentWidth + 16) * 0.5);
}

// Binds one model's sections, hidden flags and taps. The earlier model's bindings go first, even
// when the new model is null; in that case the list and the buttons stay as they last were.
void MarketPlayTradesProposalDetailPlayersSelectionView::configure(
    const std::shared_ptr<MarketPlayTradesProposalDetailPlayersSelectionViewModel>& model) {
    disposeBag_ = rx::DisposeBag();
    auto collection = collectionView.lock();
    if (!model || !collection) return;
    disposeBag_.insert(ui::bindSections(model->dataSource(), collection, state_->dataSource));
    disposeBag_.insert(model->isCollectionViewHidden().bind(ui::reactive::hiddenBinder(collectionViewContainer.lock())));
    // The button's row goes with it: a hidden one leaves no gap over the players.
    disposeBag_.insert(model->isSelectButtonHidden().bind(ui::reactive::hiddenBinder(selectButtonContainer.lock())));
    disposeBag_.insert(model->isSelectButtonHidden().bind(ui::reactive::hiddenBinder(state_->selectRow.lock())));
    // The actions below take the relay and the side flag by value, not the model, so they neither
    // keep the model alive nor depend on its address.
    const auto tapped = model->selectPlayersTapped;
    const bool isSender = model->isSender;
    std::weak_ptr<MarketsTradesPlayersDataSource> source = state_->dataSource;
    // The add cell asks for the selection; a player cell does nothing.
    disposeBag_.insert(collection->itemSelected().subscribe([tapped, isSender, source](const ui::IndexPath& path) {
        auto data = source.lock();
        // The path is looked up in the data source at the time of the tap. If the source is gone
        // or has no item there, the tap is ignored.
        const auto item = data ? data->model(path) : std::nullopt;
        if (item && item->kind == MarketPlayTradesProposalDetailPlayersSelectionCellType::Kind::add) tapped.accept(isSender);
    }));
    if (auto button = selectButton.lock()) {
        // A repeated configure would otherwise leave the earlier action in place and ask for the
        // selection twice. The button and the add cell send the same flag, so the screen's view
        // model does not need to know which of them was used.
        button->removeAllActions();
        button->addAction(ui::ControlEvent::touchUpInside, [tapped, isSender](ui::Control&) { tapped.accept(isSender); });
    }
}

namespace {

const char* marketsTradesPlayersCaption(bool isSender) { return isSender ? "Calciatori offerti" : "Calciatori Richiesti"; }

} // namespace

// Describes one side of a stored proposal, read-only. The flag picks the sender's team with the
// offered players and credits, or the receiver's team with the requested ones. A part the side
// does not have gets no view model, and its hidden flag is left as declared.
MarketsPlayTradesProposalDetailParticipantViewModel::MarketsPlayTradesProposalDetailParticipantViewModel(
    const MarketsPlayTradesProposal& proposal, bool isVelandra, std::optional<std::int64_t> underAge, bool isSender) {
    const auto& team = isSender ? proposal.senderTeam : proposal.receiverTeam;
    const auto& players = isSender ? proposal.playersOffered : proposal.playersRequested;
    const auto credits = isSender ? proposal.creditsOffered : proposal.creditsRequested;
    teamLogoURL = team.logoURL;
    teamName = team.name;
    if (!players.empty()) {
        isPlayersViewHidden = false;
        playersViewDescription = marketsTradesPlayersCaption(isSender);
        // The counter appears from three players on: with 2 it stays hidden and its text is not
        // set, with 3 it reads "3".
        isPlayersCounterHidden = players.size() < 3;
        if (!isPlayersCounterHidden) playersCount = std::to_string(players.size());
        // Nothing observes the taps of a read-only section.
        playersViewModel = std::make_shared<MarketPlayTradesProposalDetailPlayersSelectionViewModel>(
            rx::BehaviorRelay<std::vector<MarketsPlayer>>(players), rx::PublishRelay<bool>(), isVelandra, underAge, false,
            isSender);
    }
    // This tests whether an amount is present and not its value: a stored 0 is shown as "0", while
    // a missing amount shows no credits section.
    if (credits) {
        isCreditsViewHidden = false;
        // Since the control is not editable, it shows the amount at once and does not look at the
        // other side's flag; the constant false just fills the parameter.
        creditsViewModel = std::make_shared<MarketPlayTradesProposalDetailCreditsViewModel>(
            *credits, false, rx::Observable<bool>::just(false), isSender);
    }
}

// Describes one side while composing. Players and credits are shown from the start, as the user
// fills them in. The relays come from the screen's view model, so both sides report their select
// taps to one place and each edits its own list.
MarketsPlayTradesProposalDetailParticipantViewModel::MarketsPlayTradesProposalDetailParticipantViewModel(
    const std::optional<MarketsTeam>& team, bool isVelandra, std::optional<std::int64_t> underAge, bool isSender,
    rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers, rx::PublishRelay<bool> selectPlayersTapped,
    rx::Observable<bool> isOtherCreditsFilled) {
    teamLogoURL = team ? team->logoURL : std::string();
    // The user's own side reads "Tu" instead of the team's name. The other side shows its team's
    // name, or "-" when there is no team.
    teamName = isSender ? "Tu" : (team ? team->name : "-");
    isPlayersViewHidden = false;
    playersViewDescription = marketsTradesPlayersCaption(isSender);
    playersViewModel = std::make_shared<MarketPlayTradesProposalDetailPlayersSelectionViewModel>(
        std::move(selectedPlayers), std::move(selectPlayersTapped), isVelandra, underAge, true, isSender);
    isCreditsViewHidden = false;
    // The 0 is not shown: an editable control ignores its starting amount and begins with the add
    // button.
    creditsViewModel =
        std::make_shared<MarketPlayTradesProposalDetailCreditsViewModel>(0, true, std::move(isOtherCreditsFilled), isSender);
}

// Builds the side as a column of heading, players and credits. Hiding the container of players or
// credits is enough to take that part out, so configure() does not touch the inner views for it.
MarketsPlayTradesProposalDetailParticipantView::MarketsPlayTradesProposalDetailParticipantView(const std::string& name,
                                                                                               ui::Rect frame)
    : ui::View(frame) {
    namespace layout = markets_layout;
    accessibilityIdentifier = name;
    auto logo = marketsPlayFramedOutlet<pictoran::DownloadableImageView>(*this, name, "teamLogoImage", {});
    teamLogoImage = logo;
    layout::fixSize(*logo, 40, 40);
    auto team = marketsPlayFramedOutlet<LabelLarge>(*this, name, "teamNameLabel", {});
    team->numberOfLines = 0;
    teamNameLabel = team;
    auto heading = layout::row(8, {logo, team});
    heading->alignment = ui::StackView::Alignment::center;
    auto players = marketsPlayFramedOutlet<ui::View>(*this, name, "playersViewContainer", {});
    playersViewContainer = players;
    auto description = marketsPlayFramedOutlet<TitleMedium>(*players, name, "playersViewDescriptionLabel", {});
    description->numberOfLines = 0;
    playersViewDescriptionLabel = description;
    auto counter = marketsPlayFramedOutlet<ui::View>(*players, name, "playersCounterContainer", {});
    counter->layer().cornerRadius = 8;
    counter->setBackgroundColor(assetColor("primaryContainer"));
    playersCounterContainer = counter;
    auto count = marketsPlayFramedOutlet<LabelSmall>(*counter, name, "playersCounterLabel", {});
    count->textColor = assetColor("onPrimaryContainer");
    count->textAlignment = ui::TextAlignment::center;
    playersCounterLabel = count;
    layout::pin(count, *counter, {3, 8, 3, 8});
    auto title = layout::row(8, {description, counter});
    title->alignment = ui::StackView::Alignment::center;
    auto section = std::make_shared<MarketPlayTradesProposalDetailPlayersSelectionView>(ui::Rect{}, name + ".playersView");
    playersView = section;
    // The section cannot pin its own content in its constructor, so it is done here, as soon as a
    // shared_ptr owns it.
    layout::pinContent(*section);
    // The title gets side margins of 16 but the player section runs the full width. The list
    // brings its own side insets, so its cells can scroll up to the edges of the screen.
    layout::pin(layout::column(8, {layout::boxed(title, {0, 16, 0, 16}), section}), *players);
    auto credits = marketsPlayFramedOutlet<ui::View>(*this, name, "creditsViewContainer", {});
    creditsViewContainer = credits;
    auto control = MarketPlayTradesProposalDetailCreditsView::make(name + ".creditsView");
    layout::pin(control, *credits, {0, 16, 0, 16});
    creditsView = control;
    // Pinned to the view by its maker (pinContent), once the view is owned.
    addSubview(layout::column(8, {layout::boxed(heading, {8, 16, 0, 16}), players, credits}));
}

MarketsPlayTradesProposalDetailParticipantView::~MarketsPlayTradesProposalDetailParticipantView() = default;

// Writes the whole model to the views, texts of hidden parts included, so nothing of an earlier
// side remains. A missing players or credits model is passed on as null, which makes that part
// drop its old subscriptions.
void MarketsPlayTradesProposalDetailParticipantView::configure(const MarketsPlayTradesProposalDetailParticipantViewModel& model) {
    if (auto logo = teamLogoImage.lock()) logo->fetchImage(model.teamLogoURL, pictoran::ImageDownloader::shared());
    if (auto label = teamNameLabel.lock()) label->setText(model.teamName);
    if (auto players = playersViewContainer.lock()) players->setHidden(model.isPlayersViewHidden);
    if (auto label = playersViewDescriptionLabel.lock()) label->setText(model.playersViewDescription);
    if (auto counter = playersCounterContainer.lock()) counter->setHidden(model.isPlayersCounterHidden);
    if (auto label = playersCounterLabel.lock()) label->setText(model.playersCount);
    if (auto section = playersView.lock()) section->configure(model.playersViewModel);
    if (auto credits = creditsViewContainer.lock()) credits->setHidden(model.isCreditsViewHidden);
    if (auto credits = creditsView.lock()) credits->configure(model.creditsViewModel);
}

// What the requests of the screen share, in both modes. The view model owns it, and callbacks
// reach it through weak pointers, so a late result does not bring back a closed screen. Requests
// go through run(), which keeps the overlay and the answering flag in step with them.
struct MarketsPlayTradesProposalDetailViewModel::State : std::enable_shared_from_this<State> {
    // Keeps its last value for whoever subscribes later, so a screen that binds after a request
    // has started still shows the overlay. Before the first request it has nothing to emit.
    rx::ReplaySubject<bool> overlay = rx::ReplaySubject<bool>::create(1);
    // True while a send, accept, reject or delete is running. Taps test it to refuse a second
    // answer, and the buttons are disabled by it.
    rx::BehaviorRelay<bool> answering{false};
    rx::ReplaySubject<Toast> toast = rx::ReplaySubject<Toast>::create(1);
    // The market that the requests are made for. It is empty until the observable gives its first
    // value, and taps that need it do nothing until then.
    std::optional<MarketsPlayTradesItem> item;
    rx::Disposable running;
    rx::Disposable refresh;
    // Compose mode.
    std::optional<std::int64_t> senderCredits;
    std::optional<std::int64_t> receiverCredits;
    // Separate from `running`, so that asking for a roster does not cancel a proposal being sent.
    rx::Disposable roster;
    // Shown first to the screen: the failures of a compose without a team of the user.
    std::vector<Toast> bindingToasts;

    // One request under the overlay, in `slot` (a newer one replaces it); `answers`: it is also
    // the one answer running. A failure toasts, a success goes to `done`.
    template <class T>
    void run(rx::Disposable State::*slot, bool answers, rx::Observable<fnd::Result<T>> request,
             std::function<void(State&, const T&)> done) {
        // The flags are raised before the request is subscribed. A request that answers at once
        // would lower them inside subscribe, and raising them afterwards would leave the overlay
        // up with nothing running.
        if (answers) answering.accept(true);
        overlay.onNext(true);
        (this->*slot).dispose();
        std::weak_ptr<State> weakState = weak_from_this();
        // take(1) ends the subscription with the first result, so each request lowers the flags
        // and calls `done` at most once.
        this->*slot = request.take(1).subscribe([weakState, answers, done](const fnd::Result<T>& result) {
            auto state = weakState.lock();
            if (!state) return;
            // Both flags are lowered before the result is handled, because `done` may trigger a
            // route or close the screen. They are lowered on a failure too, which lets the user
            // try again after the toast.
            state->overlay.onNext(false);
            if (answers) state->answering.accept(false);
            if (result.isFailure())
                state->toast.onNext(Toast({ToastView::ToastType::marketsError, marketsErrorMessage(result.error())}));
            else done(*state, result.value());
        });
    }
    // The market's item as it changes.
    void follow(rx::Observable<MarketsPlayTradesItem> item, rx::DisposeBag& bag) {
        // Only the latest value is kept. Requests read it at the time of the tap, so a market that
        // changes while the screen is open is used in its newest form.
        std::weak_ptr<State> weakState = weak_from_this();
        bag.insert(item.subscribe([weakState](const MarketsPlayTradesItem& value) {
            if (auto state = weakState.lock()) state->item = value;
        }));
    }
};

// Sets up composing: the user's team is the sender and the counterpart the receiver. The sides are
// built first, then the credits are tied together, and the send and select taps are connected
// last, provided the user has a team.
MarketsPlayTradesProposalDetailViewModel::MarketsPlayTradesProposalDetailViewModel(
    MarketsTeam counterpart, std::shared_ptr<MarketsPlayTradesProposalDetailUseCases> detailUseCases,
    rx::Observable<MarketsPlayTradesItem> item, Router strong)
    : proposal(), isComposing(true), router(std::move(strong)), state_(std::make_shared<State>()) {
    analyticsIdentifier = std::string("mkt_tra_open_trade");
    isButtonsContainerHidden = false;
    isSendProposalHidden = false;
    isStateViewHidden = true;
    stateViewColors = {ui::Color::clear()};

    // Missing use cases or a missing league repository end up as no own team, no age limit and the
    // plain league type, so the rest of the constructor can run without further null checks.
    const auto league = detailUseCases ? detailUseCases->leagueRepository : nullptr;
    const auto ownTeam = league ? league->userTeam() : std::nullopt;
    const bool isVelandra = league && league->leagueType() == LeagueType::velandra;
    const auto underAge = league ? league->underLimit() : std::nullopt;
    // The flags are crossed on purpose: the sender's control listens to the receiver's flag, and
    // the receiver's to the sender's. Passing a side its own flag would disable the control as
    // soon as it was filled.
    senderViewModel = std::make_shared<MarketsPlayTradesProposalDetailParticipantViewModel>(
        ownTeam, isVelandra, underAge, true, senderSelectedPlayers, selectPlayersTapped, isReceiverCreditsFilled.asObservable());
    receiverViewModel = std::make_shared<MarketsPlayTradesProposalDetailParticipantViewModel>(
        std::optional<MarketsTeam>(counterpart), isVelandra, underAge, false, receiverSelectedPlayers, selectPlayersTapped,
        isSenderCreditsFilled.asObservable());

    state_->follow(std::move(item), disposeBag_);
    std::weak_ptr<State> weakState = state_;
    // An amount on one side disables the other side's control.
    const auto bindCredits = [&](const std::shared_ptr<MarketsPlayTradesProposalDetailParticipantViewModel>& side,
                                 rx::BehaviorRelay<bool> flag, std::optional<std::int64_t> State::*amount) {
        // A side without a credits model has no states to follow, so its amount and its flag are
        // left alone.
        if (!side || !side->creditsViewModel) return;
        disposeBag_.insert(side->creditsViewModel->state().subscribe(
            [weakState, flag, amount](const MarketPlayTradesProposalDetailCreditsViewState& value) {
                // Only a finished amount counts. Filling, enabled and disabled all clear the
                // stored amount, so removing 50 credits also takes them out of the proposal that
                // would be sent.
                const bool filled = value.kind == MarketPlayTradesProposalDetailCreditsViewState::Kind::filled;
                if (auto state = weakState.lock()) (*state).*amount = filled ? std::optional(value.amount) : std::nullopt;
                // Raised after the amount is stored, since the flag sets off the change on the
                // other side, whose own callback writes its amount.
                flag.accept(filled);
            }));
    };
    bindCredits(senderViewModel, isSenderCreditsFilled, &State::senderCredits);
    bindCredits(receiverViewModel, isReceiverCreditsFilled, &State::receiverCredits);

    if (!ownTeam) {
        // Nothing can be sent nor chosen: the screen shows why, once, and taps start nothing.
        state_->bindingToasts = {
            Toast({ToastView::ToastType::marketsError, marketsErrorMessage(fnd::Error("Sender team doesn't exist", 0))}),
            Toast({ToastView::ToastType::marketsError, marketsErrorMessage(fnd::Error("Errore Generico", 1001))})};
        // Leaving here means that the send and select relays get no subscriber. The credits above
        // are already bound, so that part of the screen still reacts.
        return;
    }
    const auto sender = *ownTeam;
    auto cases = std::move(detailUseCases);
    auto offered = senderSelectedPlayers;
    auto requested = receiverSelectedPlayers;
    // The tap handlers may use the plain pointer because their subscriptions sit in this object's
    // own bag. The callbacks of the requests take a copy of the router instead.
    auto* self = this;
    disposeBag_.insert(sendProposalTapped.asObservable().subscribe([weakState, cases, sender, counterpart, offered, requested,
                                                                    self](const rx::Void&) {
        auto state = weakState.lock();
        // A send needs a known market and no other answer running. The test is repeated here
        // although the button is disabled meanwhile, because a tap can arrive before the button
        // has been updated.
        if (!state || !cases || !state->item || state->answering.value()) return;
        // Follows the same rule as isSendProposalButtonEnabled: at least one player on either
        // side. Credits of 50 with no players send nothing.
        if (offered.value().empty() && requested.value().empty()) return;
        // The proposal is assembled from the values at the time of the tap, then used twice: its
        // parts make the request body, and the whole is kept for the popup in case the reply
        // carries no proposal.
        MarketsPlayTradesProposal composed;
        composed.senderTeam = sender;
        composed.receiverTeam = counterpart;
        composed.playersOffered = offered.value();
        composed.creditsOffered = state->senderCredits;
        composed.playersRequested = requested.value();
        composed.creditsRequested = state->receiverCredits;
        composed.date = fnd::Date::now();
        const auto body = MarketsPlayTradesProposalDetailUseCases::request(sender.id, composed.playersOffered,
                                                                           composed.creditsOffered, counterpart.id,
                                                                           composed.playersRequested, composed.creditsRequested);
        auto strongRouter = self->router;
        // Marked as an answer, so the send button is disabled until the result arrives. A failure
        // is shown as a toast by run() and the composed players stay chosen.
        state->run<std::optional<MarketsPlayTradesProposal>>(
            &State::running, true, cases->createProposal(*state->item, body),
            [composed, strongRouter](State&, const std::optional<MarketsPlayTradesProposal>& sent) {
                // Sent either way: teams not stored here still show what was composed.
                // The closing screen may hold the module's last reference: keep it for the transition.
                auto keep = strongRouter;
                keep.trigger(MarketsPlayTradesRoute::proposalPopup(sent.value_or(composed)));
            });
    }));
    disposeBag_.insert(selectPlayersTapped.asObservable().subscribe(
        [weakState, cases, sender, counterpart, offered, requested, self](bool isSenderSide) {
            auto state = weakState.lock();
            if (!state || !cases || !state->item) return;
            // The flag sent by the select button or the add cell picks both the team whose roster
            // is fetched and the list the choice belongs to: true means the user's team and the
            // offered players.
            const auto side = isSenderSide ? sender : counterpart;
            auto relay = isSenderSide ? offered : requested;
            auto strongRouter = self->router;
            // A newer tap replaces the roster request still running.
            state->run<std::vector<MarketsPlayGenericFreeAgent>>(
                &State::roster, false, cases->teamRoster(*state->item, side.id),
                [side, relay, strongRouter](State&, const std::vector<MarketsPlayGenericFreeAgent>& tradable) {
                    auto keep = strongRouter;
                    keep.trigger(MarketsPlayTradesRoute::playersSelection(side, relay, tradable));
                });
        }));
}

// Sets up a stored proposal. The user's role and the proposal's status decide what shows: the
// receiver of an open one can accept or reject, its sender can delete, and everyone else, or
// anyone once it is settled, just reads it.
MarketsPlayTradesProposalDetailViewModel::MarketsPlayTradesProposalDetailViewModel(
    MarketsPlayTradesProposal shown, std::shared_ptr<MarketsPlayTradesProposalDetailUseCases> detailUseCases,
    std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeams, rx::Observable<MarketsPlayTradesItem> item, Router strong)
    : proposal(std::move(shown)), router(std::move(strong)), state_(std::make_shared<State>()) {
    using S = MarketsPlayTradesProposalStatus;
    const auto league = detailUseCases ? detailUseCases->leagueRepository : nullptr;
    const auto userTeam = league ? league->userTeam() : std::nullopt;
    // Teams are compared by id. Without a user team both roles are false, which leaves the buttons
    // hidden and the banner showing.
    const bool isSender = userTeam && userTeam->id == proposal.senderTeam.id;
    const bool isReceiver = userTeam && userTeam->id == proposal.receiverTeam.id;
    const bool isOpen = proposal.status == S::open;
    const bool answers = isOpen && (isSender || isReceiver);
    isButtonsContainerHidden = !answers;
    isRespondProposalHidden = !answers;
    // An open proposal gives the receiver the accept button. The sender gets the delete role on
    // the other button, which changes its title below and its relay in the controller's
    // bindInputs.
    isAcceptButtonHidden = !(isOpen && isReceiver);
    isDeleteButtonHidden = !(isOpen && isSender);
    // Only the receiver of an open proposal sees no banner: a third team reads it.
    isStateViewHidden = isOpen && isReceiver;
    rejectButtonTitle = localizedString(isOpen && isSender ? "markets_play.trades.delete_offer.button_title"
                                                           : "markets_play.trades.reject_offer.button_title");
    // Two equal colours make a flat banner. This is what open and canceled proposals keep; the
    // settled states below replace it.
    stateViewColors = {assetColor("onSurfaceVariant"), assetColor("onSurfaceVariant")};
    // An answered proposal's banner on its state's gradient ("<state>1" to "<state>2"), with that state's arrows.
    const auto settled = [this](const char* text, const std::string& state) {
        stateViewText = text;
        stateViewColors = {assetColor(state + "1"), assetColor(state + "2")};
        // For "accepted" this gives "markets_play_trades_proposal_accepted_up_arrows" and the
        // colours "accepted1" and "accepted2". A new state therefore needs two colours and two
        // images that follow this naming.
        arrowUpImageName = "markets_play_trades_proposal_" + state + "_up_arrows";
        arrowDownImageName = "markets_play_trades_proposal_" + state + "_down_arrows";
    };
    switch (proposal.status) {
    // The receiver's banner is hidden, so its text is left empty; the sender and third teams read
    // that a reply is awaited.
    case S::open: stateViewText = isStateViewHidden ? "" : "In attesa di risposta"; break;
    case S::rejected: settled("Proposta rifiutata", "rejected"); break;
    case S::canceled: stateViewText = "Annullato dall'utente"; break;
    case S::accepted: settled("Proposta accettata", "accepted"); break;
    }

    const bool isVelandra = league && league->leagueType() == LeagueType::velandra;
    const auto underAge = league ? league->underLimit() : std::nullopt;
    receiverViewModel =
        std::make_shared<MarketsPlayTradesProposalDetailParticipantViewModel>(proposal, isVelandra, underAge, false);
    senderViewModel = std::make_shared<MarketsPlayTradesProposalDetailParticipantViewModel>(proposal, isVelandra, underAge, true);

    state_->follow(std::move(item), disposeBag_);
    std::weak_ptr<State> weakState = state_;

    using Repository = MarketsPlayTradesProposalDetailRepository;
    using Action =
        rx::Observable<fnd::VoidResult> (Repository::*)(const std::string&, const std::string&, const std::string&) const;
    auto cases = std::move(detailUseCases);
    // The handlers work on their own copy of the proposal and on shared or weak pointers, so this
    // lambda can be handed to a popup without referring to the view model.
    const auto answered = proposal;
    // One answer at a time: a tap while one runs is ignored.
    auto answer = [weakState, cases, answered, refreshTeams](Action action, bool refreshesTeams) {
        auto state = weakState.lock();
        // The same test as for sending. It runs again when a deletion is confirmed, as the market
        // or a running answer may have changed while the popup was open.
        if (!state || !cases || !state->item || state->answering.value()) return;
        const auto& market = *state->item;
        // The member pointer selects accept, reject or delete, which share one signature. The
        // market's division and id come from the latest item, the proposal's id from the copy made
        // at the start.
        state->run<fnd::Unit>(&State::running, true, ((*cases->repository).*action)(market.division, market.id, answered.id),
                              [refreshTeams, refreshesTeams](State& self, const fnd::Unit&) {
                                  // The success toast does more than inform: the controller closes
                                  // the screen once it has gone. Dropping it would leave an
                                  // answered proposal open on the screen.
                                  self.toast.onNext(Toast(
                                      {ToastView::ToastType::marketsSuccess, localizedString("markets.toast_success_message")}));
                                  // Just an accepted trade asks for this, as it moves players or
                                  // credits between teams; a rejection or deletion leaves the
                                  // teams as they were.
                                  if (refreshesTeams && refreshTeams) {
                                      self.refresh.dispose();
                                      self.refresh = refreshTeams->execute().subscribe([](const rx::Void&) {});
                                  }
                              });
    };
    disposeBag_.insert(
        acceptProposalTapped.asObservable().subscribe([answer](const rx::Void&) { answer(&Repository::acceptProposal, true); }));
    disposeBag_.insert(
        rejectProposalTapped.asObservable().subscribe([answer](const rx::Void&) { answer(&Repository::rejectProposal, false); }));
    auto* self = this;
    disposeBag_.insert(deleteProposalTapped.asObservable().subscribe([self, weakState, answer](const rx::Void&) {
        auto state = weakState.lock();
        // Checked before the popup opens, so the question is not asked while another answer is
        // still running.
        if (!state || state->answering.value()) return;
        // Deleting goes through a confirmation first. The delete button's action starts the
        // request; the cancel button has no action, so it leaves the proposal unchanged.
        PopupDoubleActionConfiguration configuration{PopupStyle::standard(),
                                                     ui::AttributedString("Attenzione"),
                                                     ui::AttributedString("Sei sicuro di voler eliminare questo scambio?"),
                                                     localizedString("popup.button_delete"),
                                                     localizedString("popup.button_cancel"),
                                                     [answer] { answer(&Repository::deleteProposal, false); },
                                                     nullptr};
        self->router.trigger(
            MarketsPlayTradesRoute::popup(std::make_shared<PopupViewModel>(PopupViewModel::Configuration(), configuration)));
    }));
}

MarketsPlayTradesProposalDetailViewModel::~MarketsPlayTradesProposalDetailViewModel() {
    // These three subscriptions are kept outside the bag, because a newer request replaces them in
    // their slot, and so they have to be ended here by hand.
    state_->running.dispose();
    state_->refresh.dispose();
    state_->roster.dispose();
}

void MarketsPlayTradesProposalDetailViewModel::closeProposal() { router.trigger(MarketsPlayTradesRoute::closeProposal()); }

rx::Observable<bool> MarketsPlayTradesProposalDetailViewModel::showActivityIndicator() const {
    return state_->overlay.asObservable();
}
rx::Observable<bool> MarketsPlayTradesProposalDetailViewModel::isAnswering() const { return state_->answering.asObservable(); }
rx::Observable<MarketsPlayTradesProposalDetailViewModel::Toast> MarketsPlayTradesProposalDetailViewModel::toastMessage() const {
    const auto& first = state_->bindingToasts;
    // The list has either no toasts or the two set when composing without a user team. Those two
    // are put before later toasts, in the order in which they were stored.
    if (first.size() == 2) return state_->toast.asObservable().startWith(first[0], first[1]);
    return state_->toast.asObservable();
}

rx::Observable<bool> MarketsPlayTradesProposalDetailViewModel::isSendProposalButtonEnabled() const {
    // The send button plays no part for a stored proposal, so the stream is a constant and does
    // not follow the player lists.
    if (!isComposing) return rx::Observable<bool>::just(true);
    // Credits alone never enable it.
    return rx::combineLatest([](const std::vector<MarketsPlayer>& offered, const std::vector<MarketsPlayer>& requested,
                                bool answering) { return (!offered.empty() || !requested.empty()) && !answering; },
                             senderSelectedPlayers.asObservable(), receiverSelectedPlayers.asObservable(),
                             state_->answering.asObservable())
        .distinctUntilChanged()
        .observeOn(rx::MainScheduler::instance());
}

MarketsPlayTradeProposalDetailGradientButton::MarketsPlayTradeProposalDetailGradientButton(ui::Rect frame, std::string first,
                                                                                           std::string second)
    : ui::Button(frame), firstColor_(std::move(first)), secondColor_(std::move(second)) {}

// Makes the gradient on the first layout, fits it to the button on each one, and then picks a
// title colour that can be read on the part of the gradient behind the text. The title's frame is
// needed for that, so the base class has to lay it out first.
void MarketsPlayTradeProposalDetailGradientButton::layoutSubviews() {
    ui::Button::layoutSubviews();
    if (!gradientLayer) {
        gradientLayer = std::make_shared<ui::GradientLayer>();
        gradientLayer->colors = {assetColor(firstColor_), assetColor(secondColor_)};
        gradientLayer->startPoint = {0.25, 0.5};
        gradientLayer->endPoint = {0.75, 0.5};
        // Half of the 50 point height that registerLayout gives these buttons, which makes the
        // ends fully round. Change the two together.
        gradientLayer->cornerRadius = 25;
        // Below the title.
        layer().insertSublayer(gradientLayer, 0);
    }
    gradientLayer->frame = bounds();
    // The title reads on the part of the gradient it lies over: white while
    // the lighter end under it carries white, else the dark ink.
    const auto& title = titleLabel();
    const double width = bounds().width();
    // Without a title there is nothing to colour, a width of 0 would be a division by zero in
    // at(), and front and back need colours to read.
    if (!title || width <= 0 || gradientLayer->colors.size() < 2) return;
    const auto from = gradientLayer->colors.front().light(), to = gradientLayer->colors.back().light();
    const double start = gradientLayer->startPoint.x, end = gradientLayer->endPoint.x;
    auto at = [&](double x) {
        // Places x on the gradient, which runs from a quarter to three quarters of the width. In a
        // 200 wide button, x = 50 gives 0, x = 100 gives 0.5 and x = 150 gives 1; x = 20 is
        // clamped to 0, as the colour is flat outside the two points.
        const double t = end == start ? 0 : std::clamp((x / width - start) / (end - start), 0.0, 1.0);
        return ui::RGBA{from.red + (to.red - from.red) * t, from.green + (to.green - from.green) * t,
                        from.blue + (to.blue - from.blue) * t, 1};
    };
    const auto left = at(title->frame().minX()), right = at(title->frame().maxX());
    auto onWhite = [](const ui::RGBA& c) { return ui::contrastRatio(1, 1, 1, c.red, c.green, c.blue); };
    // Of the colours under the title's two ends, the one with less contrast to white is the
    // lighter, so it is the harder case for white text. The ink is chosen for that end.
    const ui::Color ink = readableInk(ui::Color(onWhite(left) < onWhite(right) ? left : right));
    // Written only when it differs, so that a layout pass with nothing new does not touch the
    // button again.
    if (titleColor(ui::controlStateNormal) != ink) setTitleColor(ink);
}

MarketsPlayTradeProposalDetailAcceptButton::MarketsPlayTradeProposalDetailAcceptButton(ui::Rect frame)
    : MarketsPlayTradeProposalDetailGradientButton(frame, "accepted1", "accepted2") {}

void MarketsPlayTradeProposalDetailAcceptButton::layoutSubviews() {
    // Set before the base layout, because the ink is picked from the place the title takes. As
    // this runs on every layout, it also stands over a title set from outside.
    setTitle("Accetta");
    MarketsPlayTradeProposalDetailGradientButton::layoutSubviews();
}

MarketsPlayTradeProposalDetailRejectButton::MarketsPlayTradeProposalDetailRejectButton(ui::Rect frame)
    : MarketsPlayTradeProposalDetailGradientButton(frame, "rejected1", "rejected2") {}

// The class name passed on is the key under which registerLayout stores the view's builder, so
// that registration has to happen before the view is loaded. The model must not be null: it is
// used without a test throughout.
MarketsPlayTradesProposalDetailController::MarketsPlayTradesProposalDetailController(
    std::shared_ptr<MarketsPlayTradesProposalDetailViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {}

MarketsPlayTradesProposalDetailController::~MarketsPlayTradesProposalDetailController() = default;

std::optional<std::string> MarketsPlayTradesProposalDetailController::screenName() const {
    // Set while composing; the constructor for a stored proposal does not assign it.
    return viewModel->analyticsIdentifier;
}

void MarketsPlayTradesProposalDetailController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // The outlets are filled by the registered builder, so they can be used only after the base
    // class has loaded the view.
    marketsPlayBidScreenPrepareScroll(scrollView);
    if (auto b = sendProposalButton.lock()) b->setTitle(localizedString("markets_play.trades.send_offer.button_title"));
    if (auto b = acceptProposalButton.lock()) b->setTitle(localizedString("markets_play.trades.accept_offer.button_title"));
    // This one title comes from the view model, since the same button deletes for the sender and
    // rejects for the receiver.
    if (auto b = rejectProposalButton.lock()) b->setTitle(viewModel->rejectButtonTitle);
    auto& item = navigationItem();
    item.title = localizedString("markets_play.trades.proposal");
    marketsPlayApplyStandardAppearance(item);
    observeKeyboardNotifications();
}

void MarketsPlayTradesProposalDetailController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

void MarketsPlayTradesProposalDetailController::keyboardWillShow(ui::Rect frame, double duration) {
    // The credits fields can lie low on the screen, so the scroll view is adjusted by the
    // keyboard's height. keyboardWillHide passes 0 through the same helper to undo it.
    marketsPlayBidScreenFollowKeyboard(scrollView, frame.height(), duration);
}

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
    // Use this just for views that were wrapped by layout::boxed. For an unwrapped view the
    // superview is the shared column or root, and hiding that would take the neighbouring views
    // along.
    if (auto box = view->superview()) box->setHidden(hidden);
}

} // namespace

// Writes the fixed values of the view model once and subscribes to the changing ones. The flags
// and texts are not observed, so a change to them after this call would not show.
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
        // Accept and reject share one stream, so both are blocked whichever was tapped, and both
        // return when the request fails.
        const auto idle = model.isAnswering().map([](bool answering) { return !answering; });
        disposeBag.insert(idle.bind(ui::reactive::enabledBinder(acceptProposalButton.lock())));
        disposeBag.insert(idle.bind(ui::reactive::enabledBinder(rejectProposalButton.lock())));
    }
    // Two requests in a row can report the same overlay value twice; repeated values are filtered
    // out so that showing and hiding stay paired.
    marketsPlayBindOverlay(model.showActivityIndicator().distinctUntilChanged(), disposeBag);
    std::weak_ptr<MarketsPlayTradesProposalDetailViewModel> weakModel = viewModel;
    disposeBag.insert(model.toastMessage().subscribe([weakModel](const MarketsPlayTradesProposalDetailViewModel::Toast& toast) {
        if (!toast) return;
        std::function<void()> done;
        // Only a success closes the screen, once its toast has gone.
        if (toast->first == ToastView::ToastType::marketsSuccess)
            done = [weakModel] {
                // The toast may outlast the screen, so the view model is held weakly and closing
                // is skipped if it has gone by then.
                if (auto m = weakModel.lock()) m->closeProposal();
            };
        ToastPresenter::shared()->showOn(toast->second, ToastView::styleOf(toast->first), nullptr, std::move(done));
    }));
}

// Connects the buttons to the view model's relays. The same helper serves all three, and the rules
// about when a tap counts stay in the view model.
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

// Registers the function that builds the screen's views in code under the controller's type name.
// The builder fills the controller's outlets and returns the root. The stack made near the end
// fixes the order from top to bottom, so the order in which the views are created does not matter
// for the screen.
void MarketsPlayTradesProposalDetailController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayTradesProposalDetailController>(
        typeName, [](MarketsPlayTradesProposalDetailController& owner) {
            namespace layout = markets_layout;
            auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
            root->setBackgroundColor(assetColor("background"));
            auto scroll = marketsPlayFramedOutlet<ui::ScrollView>(*root, typeName, "scrollView", {});
            owner.scrollView = scroll;
            // Only the scroll view is tied to the safe area; the root's background reaches the
            // edges of the screen.
            layout::pinToSafeArea(scroll, *root);
            auto banner = marketsPlayFramedOutlet<ui::View>(*root, typeName, "stateViewContainer", {});
            banner->layer().cornerRadius = 8;
            banner->setClipsToBounds(true);
            owner.stateViewContainer = banner;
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
            auto arrows = layout::row(6, {down, up});
            // The arrows keep their size in the middle of a row that the column may stretch to
            // full width. The row's bottom is tied to the arrows, as it would otherwise have no
            // height of its own.
            auto arrowsRow = std::make_shared<ui::View>();
            layout::adopt(arrows, *arrowsRow);
            ::drovo::layout::activate({
                ::drovo::layout::edgesTo(*arrows, *arrowsRow, {}, ::drovo::layout::edges::top | ::drovo::layout::edges::centerX),
                arrowsRow->bottomAnchor().constraintEqualTo(arrows->bottomAnchor()),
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
            // An amount reaches the view model when its field ends editing. Ending it as the
            // button is touched lets credits still being typed count in the proposal that this tap
            // sends.
            layout::endsEditingOnTouch(*send);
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
            // Sending and responding share one place at the bottom; the view model's hidden flags
            // choose between them, and a hidden one takes no room in the column.
            layout::pin(layout::column(0, {sendContainer, respond}), *buttons);
            // The sender comes first, the arrows next and the receiver last. The banner and the
            // buttons are boxed for their margins, which is what marketsTradesHideBoxed depends
            // on. The two sides carry margins of their own.
            auto content = layout::column(
                8, {layout::boxed(banner, {8, 16, 0, 16}), sender, arrowsRow, receiver, layout::boxed(buttons, {0, 16, 16, 16})});
            layout::pin(content, *scroll);
            // Pinning alone leaves the content's width free inside a scroll view. Tying it to the
            // scroll view's width makes long texts wrap and limits scrolling to the vertical
            // direction.
            ui::LayoutConstraint::activate({layout::widthAs(*content, *scroll)});
            return root;
        });
}

MarketsPlayTradesProposalPopupController::MarketsPlayTradesProposalPopupController(
    std::shared_ptr<MarketsPlayTradesProposalPopupViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {
    // Keeps the screen below in place and visible around the card; a plain full screen
    // presentation would remove it.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

MarketsPlayTradesProposalPopupController::~MarketsPlayTradesProposalPopupController() = default;

// Builds the card in code and stores its parts in owning members, unlike the weak outlets of the
// detail screen. The texts and models are filled in by viewDidLoad, once the view is set.
void MarketsPlayTradesProposalPopupController::loadView() {
    namespace layout = markets_layout;
    auto root = std::make_shared<ui::View>();
    sponsorImageView = marketsPlayOutlet<pictoran::DownloadableImageView>(*root, typeName, "sponsorImageView");
    // Image views ignore touches by default, so without this the tap recognizer added in
    // viewDidLoad would not fire.
    sponsorImageView->setUserInteractionEnabled(true);
    titleLabel = marketsPlayOutlet<TitleMedium>(*root, typeName, "titleLabel");
    titleLabel->textAlignment = ui::TextAlignment::center;
    titleLabel->numberOfLines = 0;
    sentPlayersView = marketsPlayOutlet<MarketsPlayTradesProposalPlayersView>(*root, typeName, "sentPlayersView");
    receivedPlayersView = marketsPlayOutlet<MarketsPlayTradesProposalPlayersView>(*root, typeName, "receivedPlayersView");
    // Both sides get the same height of 64, so the sent and received players line up whatever they
    // contain.
    for (const auto& side : {sentPlayersView, receivedPlayersView}) layout::fixSize(*side, -1, 64);
    auto sides = ::drovo::layout::evenRow(8, {sentPlayersView, receivedPlayersView});
    closeButton = marketsPlayOutlet<ui::Button>(*root, typeName, "closeButton");
    closeButton->setTitle("Chiudi", ui::controlStateNormal);
    closeButton->setTitleColor(assetColor("primary"));
    layout::fixSize(*closeButton, -1, 44);
    // Without a sponsor picture its strip would stay an empty band over the title.
    if (marketsPlayHasSponsorPicture(viewModel->sponsorItem))
        layout::popupCard(*root, {titleLabel, sides, closeButton}, sponsorImageView, 120);
    else layout::popupCard(*root, {titleLabel, sides, closeButton});
    setView(root);
}

void MarketsPlayTradesProposalPopupController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    marketsPlayShowSponsorPicture(*sponsorImageView, viewModel->sponsorItem);
    titleLabel->setText("Proposta di scambio inviata!");
    sentPlayersView->configure(viewModel->sentPlayersViewModel);
    receivedPlayersView->configure(viewModel->receivedPlayersViewModel);
    // The controller owns the recognizer and the button, and these own their actions. A strong
    // pointer to the controller in them would form a cycle and keep the popup alive after it is
    // dismissed.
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
