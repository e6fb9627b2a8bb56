/*
 * Fills and runs a cart row and works out what its amount field may hold. configure() puts a row
 * model on screen and ties the remove button to that model's relay, while the amount takes a
 * longer path. Each keystroke goes to the field's delegate, which asks
 * MarketsPlayRosterAmountField for the resulting text and writes it; when editing ends the
 * delegate parses that text and the cell sends it out with the player's id. The cell keeps the
 * current model for this last step, so a row must be configured before an edit can be reported.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCell.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Formatting.hpp"
#include "Core/Helper/IntegerText.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/View/Components/KeyboardToolbar.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

// The limit itself still counts: with a limit of 21, age 21 gets the badge and age 22 gets none.
// Without a limit no age qualifies.
std::optional<MarketsPlayUnderViewModel> cartUnderBadge(std::int64_t age, std::optional<std::int64_t> limit) {
    if (!limit || age > *limit) return std::nullopt;
    return MarketsPlayUnderViewModel(*limit, false);
}

} // namespace

// The value stays none, so equality between two removals depends on the player id alone.
MarketsPlayRosterPurchaseCartActions MarketsPlayRosterPurchaseCartActions::removePlayer(std::int64_t id) {
    return {Kind::removePlayer, id, std::nullopt};
}

MarketsPlayRosterPurchaseCartActions MarketsPlayRosterPurchaseCartActions::changeValue(std::int64_t playerId,
                                                                                        std::optional<std::int64_t> value) {
    return {Kind::changeValue, playerId, value};
}

// The badge limit is applied once, here, and the result is stored; configure() only shows or hides
// it. A null relay is accepted and gives a row that reports nothing.
MarketsPlayRosterPurchaseCartCellViewModel::MarketsPlayRosterPurchaseCartCellViewModel(
    const MarketsPlayGenericFreeAgent& player, std::optional<std::int64_t> value, bool isVelandra,
    MarketsPlayRosterPurchaseCartActionRelay action, std::optional<std::int64_t> underAgeLimit)
    : playerViewModel(player, isVelandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
      playerName(player.playerName),
      teamName(player.teamName),
      playerValue(value),
      playerId(player.id),
      playerCellAction(std::move(action)),
      underViewModel(cartUnderBadge(player.age, underAgeLimit)) {}

// Same steps as for a free agent; the name comes from `name` instead of `playerName`.
MarketsPlayRosterPurchaseCartCellViewModel::MarketsPlayRosterPurchaseCartCellViewModel(
    const MarketsPlayer& player, std::optional<std::int64_t> value, bool isVelandra,
    MarketsPlayRosterPurchaseCartActionRelay action, std::optional<std::int64_t> underAgeLimit)
    : playerViewModel(player, isVelandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
      playerName(player.name),
      teamName(player.teamName),
      playerValue(value),
      playerId(player.id),
      playerCellAction(std::move(action)),
      underViewModel(cartUnderBadge(player.age, underAgeLimit)) {}

MarketsPlayRosterPurchaseCartCell::MarketsPlayRosterPurchaseCartCell() : MarketsPlayRosterPurchaseCartCell(typeName) {}

// `owner` goes only into the outlets, so a derived row gets its own outlet names while the base
// still receives this class's typeName.
MarketsPlayRosterPurchaseCartCell::MarketsPlayRosterPurchaseCartCell(const char* owner)
    : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    auto& content = *contentView();
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(content, owner, "playerView");
    playerName = marketsPlayOutlet<TitleMedium>(content, owner, "playerName");
    teamName = marketsPlayOutlet<LabelMedium>(content, owner, "teamName");
    // The under-age badge, the field and the button get explicit sizes; the outlets above are made
    // without one.
    underView = marketsPlayOutlet<MarketsPlayUnderView>(content, owner, "underView", {0, 0, 36, 20});
    playerValueTextField = marketsPlayOutlet<ui::TextField>(content, owner, "playerValueTextField", {0, 0, 64, 40});
    playerValueTextField->keyboardType = ui::KeyboardType::numberPad;
    playerValueTextField->textAlignment = ui::TextAlignment::center;
    // A box of its own, so the "-" of a missing amount reads as a field to type into.
    playerValueTextField->setBackgroundColor(assetColor("surface2"));
    playerValueTextField->layer().cornerRadius = 8;
    playerValueTextField->layer().borderWidth = 1;
    playerValueTextField->layer().borderColor = assetColor("outline");
    tappableButton = marketsPlayOutlet<ui::Button>(content, owner, "tappableButton", {0, 0, 40, 40});
    tappableButton->setImage(ui::Image::systemNamed("xmark"));
    markets_layout::row(content, {.badge = playerView, .badgeSide = 56, .texts = {playerName, teamName},
                                  .trailing = {playerValueTextField, tappableButton}, .besideLastText = underView,
                                  .cardInsets = {4, 8, 4, 8},
                                  .spacing = markets_layout::cardRowSpacing});
    // The delegate lives with the cell; neither holds the other strongly.
    amountDelegate_ = std::make_shared<MarketsPlayRosterAmountFieldDelegate>(
        [this](std::optional<std::int64_t> value) { endEditing(value); });
    playerValueTextField->delegate = amountDelegate_;
    // A raw pointer, so the toolbar's callback does not own the field it is attached to.
    ui::TextField* field = playerValueTextField.get();
    addDoneToolbar(*playerValueTextField, localizedString("done"), [field] { field->endEditing(true); });
}

MarketsPlayRosterPurchaseCartCell::~MarketsPlayRosterPurchaseCartCell() = default;

void MarketsPlayRosterPurchaseCartCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    // Replacing the bag drops the old subscription, so a tap on the recycled button cannot remove
    // the previous player.
    disposeBag_ = rx::DisposeBag();
    if (playerView->playerImageView) playerView->playerImageView->prepareForReuse();
    // Without a model endEditing() returns early, so an edit that ends after recycling is not
    // booked on the player who was shown before.
    viewModel.reset();
}

void MarketsPlayRosterPurchaseCartCell::configure(const MarketsPlayRosterPurchaseCartCellViewModel& model) {
    // Stored because endEditing() reads the id and the relay from it much later, when the user
    // leaves the field.
    viewModel = model;
    playerView->configure(model.playerViewModel);
    playerName->setText(model.playerName);
    teamName->setText(model.teamName);
    playerValueTextField->setText(MarketsPlayRosterAmountField::text(model.playerValue));
    // One remove binding per shown row, even when configured twice.
    disposeBag_ = rx::DisposeBag();
    // Without a relay the button stays unbound. Relay and id are captured by value, so the tap
    // handler needs neither the cell nor its current model.
    if (auto relay = model.playerCellAction) {
        const auto id = model.playerId;
        disposeBag_.insert(ui::reactive::tap(tappableButton).subscribe([relay, id](const rx::Void&) {
            relay->accept(MarketsPlayRosterPurchaseCartActions::removePlayer(id));
        }));
    }
    // Set in both directions, since a reused cell may still show or hide the badge of its former
    // row. The badge is configured only when there is something to show.
    underView->setHidden(!model.underViewModel);
    if (model.underViewModel) underView->configure(*model.underViewModel);
}

void MarketsPlayRosterPurchaseCartCell::dismissTextField() { playerValueTextField->endEditing(true); }

// Runs at every end of editing, even if the amount did not change, and passes none on when the
// field holds no number. The receiver therefore has to accept repeated values and none.
void MarketsPlayRosterPurchaseCartCell::endEditing(std::optional<std::int64_t> value) {
    if (!viewModel || !viewModel->playerCellAction) return;
    viewModel->playerCellAction->accept(MarketsPlayRosterPurchaseCartActions::changeValue(viewModel->playerId, value));
}

namespace {

// Bounds what typing can produce. text() does not apply it, so an amount from the model is shown
// as it is, even above 999.
constexpr std::int64_t maximumAmount = 999;

// The digits as a number: 0 for none; none when they do not fit 64 bits, so
// a long paste counts as too large rather than as 0.
std::optional<std::int64_t> digitsValue(const std::string& text) {
    const auto digits = digitsOnly(text);
    if (digits.empty()) return 0;
    return parseDecimalInteger(digits, false);
}

} // namespace

std::string MarketsPlayRosterAmountField::text(std::optional<std::int64_t> amount) {
    return amount ? std::to_string(*amount) : std::string("-");
}

// "12" with "3" typed at the end gives "123". "999" with "5" added would be 9995, so the text
// restarts as "5". "1234" pasted into "12" fits neither way and leaves "12". Typing "7" behind the
// "-" gives "7", as only digits count.
std::optional<std::string> MarketsPlayRosterAmountField::textAfterChange(const std::optional<std::string>& current,
                                                                         std::size_t location, std::size_t length,
                                                                         const std::string& replacement) {
    const std::string before = current.value_or("");
    if (!replacement.empty()) {
        std::string changed = before;
        // std::string::replace throws when the position lies past the end, so the location is
        // clamped first; the length is then cut to what remains behind it, and that subtraction
        // cannot wrap.
        location = std::min(location, changed.size());
        length = std::min(length, changed.size() - location);
        changed.replace(location, length, replacement);
        // Going through a number drops leading zeros: "0" followed by "5" becomes "05" and is
        // written as "5".
        if (auto number = digitsValue(changed); number && *number <= maximumAmount) return std::to_string(*number);
        if (auto typed = digitsValue(replacement); typed && *typed <= maximumAmount) return std::to_string(*typed);
        return current;
    }
    // An empty replacement is a deletion, and range and caret are ignored: "120" becomes "12".
    // Removing the last digit, or deleting in "-", gives no text rather than "0".
    if (before.empty()) return std::nullopt;
    auto digits = digitsOnly(before);
    if (!digits.empty()) digits.pop_back();
    if (digits.empty()) return std::nullopt;
    const auto number = parseDecimalInteger(digits, false).value_or(0);
    if (number <= maximumAmount) return std::to_string(number);
    return current;
}

// None and zero stay apart: "0" is an amount of 0, while a field emptied by deleting reports no
// amount.
std::optional<std::int64_t> MarketsPlayRosterAmountField::value(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return parseDecimalInteger(*text);
}

// optionalText() keeps a field without text distinct from one with text, which textAfterChange()
// takes as its `current`.
bool MarketsPlayRosterAmountFieldDelegate::shouldChangeCharacters(ui::TextField& field, ui::TextRange range,
                                                                  const std::string& replacement) {
    field.setText(MarketsPlayRosterAmountField::textAfterChange(field.optionalText(), range.location, range.length,
                                                                replacement));
    // The new text is already in the field; returning true would let the field apply the typed
    // change a second time on top of it.
    return false;
}

void MarketsPlayRosterAmountFieldDelegate::textFieldDidEndEditing(ui::TextField& field) {
    if (onEndEditing_) onEndEditing_(MarketsPlayRosterAmountField::value(field.optionalText()));
}

} // namespace drovo
