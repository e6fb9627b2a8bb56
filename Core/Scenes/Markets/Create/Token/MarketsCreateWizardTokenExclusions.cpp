/*
 * Runs the wizard's exclusion of players from a token market: a cell with a switch and two
 * thresholds, a list of players excluded one by one, and the search that fills it. The cell's
 * model turns an option into display values, and user input becomes a complete new option sent
 * over the action relay. The cell opens the list over the route relay, passing its option along.
 * List and search share one relay of chosen players, and confirmSelection writes the outcome back
 * into the option.
 */
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardTokenExclusions.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateWizardLists.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/Buttons/CheckBoxButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
namespace drovo {

// ==== the models

namespace {

// Searches without inserting, and a league type without an entry gets the caller's fallback. With
// 12 stored for one type, that type gives 12 and another gives the fallback.
std::int64_t tokenQuotation(const std::map<LeagueType, std::int64_t>& values, LeagueType type, std::int64_t fallback) {
    auto found = values.find(type);
    return found == values.end() ? fallback : found->second;
}

} // namespace

MarketsCreateWizardPlayerRowValues MarketsCreateWizardPlayerRowValues::of(const MarketsPlayer& player, LeagueType leagueType) {
    // The braces fill the members by position, so this order must follow the struct's declaration.
    // The two quotations are both integers, and swapping them would still compile.
    return {player.name,
            player.teamName,
            marketsCreateCurrentQuotation(player, leagueType),
            marketsCreateXevQuotation(player, leagueType),
            player.imageURL,
            player.id};
}

MarketsCreateWizardPageItemPtr marketsCreateTokenExcludedPlayersItem() {
    return marketsCreatePageItem(MarketsCreateTokenPageItem(MarketsCreateTokenPageItem::Own::excludedPlayersEnabled));
}

std::int64_t marketsCreateCurrentQuotation(const MarketsPlayer& player, LeagueType leagueType) {
    return tokenQuotation(player.currentQuotations, leagueType, 0);
}

std::int64_t marketsCreateXevQuotation(const MarketsPlayer& player, LeagueType leagueType) {
    return tokenQuotation(player.xevQuotations, leagueType, 1);
}

// ---- the wizard cell

MarketsCreateWizardPlayersToExcludeCellViewModel::MarketsCreateWizardPlayersToExcludeCellViewModel(
    MarketsCreateTokenExcludedType item, MarketsCreateWizardCellAvailability availability, MarketsCreateWizardActionRelay actions,
    MarketsCreateWizardRouteRelay routes, bool isShowingErrors)
    : actionRelay(std::move(actions)), routeRelay(std::move(routes)), dataItem(std::move(item)) {
    // Availability affects interaction and opacity alone; a disabled cell still shows the values
    // of its option.
    const bool disabled = availability == MarketsCreateWizardCellAvailability::disabled;
    isUserInteractionEnabled = !disabled;
    containerAlpha = disabled ? 0.5 : 1.0;
    // Without data nobody is excluded, and the members keep their defaults: switch off, thresholds
    // hidden, neither plus nor count.
    if (!dataItem.data) return;
    const auto& data = *dataItem.data;
    isExcludedPlayersActive = true;
    isQuotationChecked = data.isQuotationActive;
    isXEVpChecked = data.isXEVpActive;
    if (data.quotationValue) quotationFormattedValue = std::to_string(*data.quotationValue);
    if (data.xevpValue) xevpFormattedValue = std::to_string(*data.xevpValue);
    if (isShowingErrors) {
        const auto mandatory = localizedString("markets.mandatory_field.error_title");
        // A message needs three things: errors being shown, the box ticked and its value missing.
        // With the quotation ticked at 15 and the XEVp box clear, neither line gets one.
        if (isQuotationChecked && !data.quotationValue) quotationErrorMessage = mandatory;
        if (isXEVpChecked && !data.xevpValue) xevpErrorMessage = mandatory;
    }
    // The hidden flags and border colours are read off the messages, so they have to be set after
    // them.
    isQuotationErrorHidden = !quotationErrorMessage;
    isXevpErrorHidden = !xevpErrorMessage;
    quotationTextFieldBorderColor = quotationErrorMessage ? assetColor("error") : ui::Color::clear();
    xevpTextFieldBorderColor = xevpErrorMessage ? assetColor("error") : ui::Color::clear();
    isCheckBoxesContainerHidden = false;
    const auto count = data.customPlayers.size();
    // Plus and count exclude each other: 0 players show the plus, 3 players hide it and give the
    // text "3". The text is set for 0 as well, and the cell hides its box then.
    isPlusIconImageHidden = count > 0;
    formattedCustomPlayersCount = std::to_string(count);
    // A field takes input while its own box is ticked, and its opacity follows the same flag.
    isQuotationTextFieldEnabled = isQuotationChecked;
    isXevpTextFieldEnabled = isXEVpChecked;
    quotationTextFieldAlpha = isQuotationChecked ? 1.0 : 0.5;
    xevpTextFieldAlpha = isXEVpChecked ? 1.0 : 0.5;
}

MarketsCreateTokenExcludedType MarketsCreateWizardPlayersToExcludeCellViewModel::tappingBox(bool isQuotation,
                                                                                            bool isChecked) const {
    // Starting from fresh data instead of a copy is what drops both typed values and the other
    // box's tick. The players excluded one by one are carried over.
    MarketsCreateTokenExcludedData data;
    if (dataItem.data) data.customPlayers = dataItem.data->customPlayers;
    (isQuotation ? data.isQuotationActive : data.isXEVpActive) = !isChecked;
    // isChecked is the state the box showed at the tap, so its opposite is stored: a clear
    // quotation box gives isQuotationActive true, a ticked one gives false. Even with both boxes
    // clear the option stays playersExcluded, so the switch remains on.
    return MarketsCreateTokenExcludedType::playersExcluded(data);
}

MarketsCreateTokenExcludedType MarketsCreateWizardPlayersToExcludeCellViewModel::withThreshold(bool isQuotation,
                                                                                               std::int64_t value) const {
    if (!dataItem.data) return dataItem;
    // The change goes into a copy, and dataItem stays the option this model was built from. Unlike
    // in tappingBox, the ticks, the other threshold and the chosen players are kept.
    auto data = *dataItem.data;
    (isQuotation ? data.quotationValue : data.xevpValue) = value;
    return MarketsCreateTokenExcludedType::playersExcluded(data);
}

void MarketsCreateWizardPlayersToExcludeCellViewModel::send(const MarketsCreateTokenExcludedType& option) const {
    // The complete option is sent, not just the changed part. The model's own dataItem and display
    // values stay as they were.
    actionRelay.accept({MarketWizardCreateDataAction::setPlayersToExclude(option), marketsCreateTokenExcludedPlayersItem()});
}

// ---- the list

MarketsCreateWizardPlayersSelectionsListViewModel::MarketsCreateWizardPlayersSelectionsListViewModel(
    std::vector<MarketsPlayer> players, LeagueType type, MarketsCreateWizardActionRelay relay,
    MarketsCreateTokenExcludedType item, std::vector<MarketsPlayer> released)
    : MarketsCreateKindWizChoice(std::move(players),
                                 [type](const std::vector<MarketsPlayer>& chosen, const rx::PublishRelay<std::int64_t>& cancel) {
                                     // The closure takes the league type from the constructor's
                                     // parameter, as the leagueType member is not yet initialised
                                     // while the base is being built.
                                     std::vector<MarketsCreateWizardPlayerSelectionListCellViewModel> rows;
                                     // All rows share the cancel relay and send their own
                                     // identifier over it, so one subscription serves the whole
                                     // list.
                                     for (const auto& p : chosen)
                                         rows.push_back({MarketsCreateWizardPlayerRowValues::of(p, type), cancel});
                                     // The names are compared as plain strings, so capitals come
                                     // before small letters: "Zed" stands ahead of "abel". Players
                                     // of the same name keep the order in which they were chosen.
                                     // The rows are sorted, not the list in the relay.
                                     std::ranges::stable_sort(rows, {}, &MarketsCreateWizardPlayerRowValues::playerName);
                                     return rows;
                                 }),
      leagueType(type),
      actionRelay(std::move(relay)),
      initialItem(std::move(item)),
      releasedPlayers(std::move(released)) {
    // The subscription takes the relay and not `this`, so it holds no pointer to the view model.
    // It relies on copies of a relay sharing one state.
    auto added = addedPlayers;
    playerToCancel.asObservable()
        .subscribe([added](std::int64_t id) {
            // The list is edited as a copy and reaches the observers through accept. An identifier
            // that is not in it leaves the players as they are, and the same list is published
            // again.
            auto players = added.value();
            players.erase(std::remove_if(players.begin(), players.end(), [id](const MarketsPlayer& p) { return p.id == id; }),
                          players.end());
            added.accept(players);
        })
        .disposed(disposeBag);
}

void MarketsCreateWizardPlayersSelectionsListViewModel::confirmSelection() const {
    // The option from the opening supplies the ticks and thresholds. If it held players 4 and 8,
    // and the list now holds 8 and then 2, the players sent are 8, 2.
    auto option = initialItem;
    // An option without data has no place for players and is sent on as it came.
    if (option.data) {
        option.data->customPlayers.clear();
        for (const auto& player : addedPlayers.value()) option.data->customPlayers.push_back(player.id);
    }
    actionRelay.accept({MarketWizardCreateDataAction::setPlayersToExclude(option), marketsCreateTokenExcludedPlayersItem()});
}

// ---- the search

std::vector<MarketsPlayer> marketsCreateMatchingPlayers(const std::vector<MarketsPlayer>& players,
                                                        const std::optional<std::string>& text) {
    // A missing or short text gives an empty result and not the full list: "ro" finds nobody,
    // while "ron" finds "Aaron".
    if (!text || fnd::characterCount(*text) < 3) return {};
    // Both sides are lowercased once per comparison, and the match may sit anywhere in the name,
    // so "RON" finds "Aaron" too. The text is not trimmed: a space typed at the end has to occur
    // in the name.
    const auto needle = fnd::lowercased(*text);
    std::vector<MarketsPlayer> out;
    for (const auto& player : players)
        if (fnd::lowercased(player.name).find(needle) != std::string::npos) out.push_back(player);
    return out;
}

// Creates the tap relay as an argument of the private constructor. The base's row closure and the
// selectedPlayer member need the same relay, and the base is built before the member.
MarketsCreateWizardPlayersSearchViewModel::MarketsCreateWizardPlayersSearchViewModel(
    LeagueType type, rx::BehaviorRelay<std::vector<MarketsPlayer>> selected, std::vector<MarketsPlayer> players)
    : MarketsCreateWizardPlayersSearchViewModel(type, std::move(selected), std::move(players), {}) {}

// The order of initialisation matters. The base's closure first copies the players and the tap
// relay; after that the relay is moved into selectedPlayer, and the body moves the players into
// its subscription. Moving either of them earlier would leave the rows without candidates or
// without a working tap.
MarketsCreateWizardPlayersSearchViewModel::MarketsCreateWizardPlayersSearchViewModel(
    LeagueType type, rx::BehaviorRelay<std::vector<MarketsPlayer>> selected, std::vector<MarketsPlayer> players,
    rx::PublishRelay<std::int64_t> taps)
    : MarketsCreateKindWizSearch(std::move(selected),
                                 [type, players = std::make_shared<const std::vector<MarketsPlayer>>(players), taps](
                                     const std::optional<std::string>& text, const auto& chosen) {
                                     std::vector<MarketsCreateWizardPlayerSearchListCellViewModel> rows;
                                     for (const auto& p : marketsCreateMatchingPlayers(*players, text)) {
                                         // A player counts as chosen by identifier, not by
                                         // comparing whole players, so differing names or
                                         // quotations do not lose the tick.
                                         const bool selected = std::any_of(chosen.begin(), chosen.end(),
                                                                           [&p](const MarketsPlayer& c) { return c.id == p.id; });
                                         rows.push_back({MarketsCreateWizardPlayerRowValues::of(p, type), selected, taps});
                                     }
                                     // The same key as in the list of chosen players, so both
                                     // screens order names alike; equal names keep the candidates'
                                     // order.
                                     std::ranges::stable_sort(rows, {}, &MarketsCreateWizardPlayerRowValues::playerName);
                                     return rows;
                                 }),
      selectedPlayer(std::move(taps)) {
    // This is the relay shared with the list, so accepting a new value below changes the list as
    // well as the ticks.
    auto chosen = selectedPlayers;
    auto candidates = std::move(players);
    selectedPlayer.asObservable()
        .subscribe([chosen, candidates](std::int64_t id) {
            // A tap toggles. With 5 and 9 chosen, a tap on 9 leaves 5, and a tap on 7 gives 5, 9,
            // 7. New players go to the end, and confirmSelection writes them in that order.
            auto list = chosen.value();
            auto isId = [id](const MarketsPlayer& p) { return p.id == id; };
            if (std::any_of(list.begin(), list.end(), isId)) {
                std::erase_if(list, isId);
            } else {
                auto found = std::find_if(candidates.begin(), candidates.end(), isId);
                // An identifier outside the candidates changes nothing, and nothing is published.
                if (found == candidates.end()) return;
                list.push_back(*found);
            }
            chosen.accept(list);
        })
        .disposed(disposeBag);
}

// ==== the screens

// ---- the wizard cell

MarketsCreateWizardPlayersToExcludeCell::MarketsCreateWizardPlayersToExcludeCell(ui::Rect frame)
    : MarketsCreateKindModelCell(frame), link_(std::make_shared<MarketsCreateNumberFieldLink>()) {
    // Tells the fields apart by address, and whatever is not the first field is treated as the
    // XEVp's. The closures hold a plain `this`, so they must not run once the cell is gone.
    auto isFirst = [this](const ui::TextField& field) { return firstCheckBoxTextField.lock().get() == &field; };
    link_->typing = [isFirst](const ui::TextField& field, const MarketsCreateTextEdit& edit) {
        const bool first = isFirst(field);
        // The typing check gets the present text, the pending edit and the limits of the field
        // concerned: 1 to 99 for the quotation, 0 to 9999 for the XEVp.
        return marketsCreateTokenThresholdTyping(field.text(), edit, first ? quotationLower : xevpLower,
                                                 first ? quotationUpper : xevpUpper);
    };
    link_->ended = [this, isFirst](ui::TextField& field) {
        // The model is read when editing ends, not when the closure is made, so a cell configured
        // anew sends through its current model. The local pointer keeps that model alive during
        // the call.
        auto model = viewModel;
        if (!model || field.text().empty()) return;
        auto digits = marketsCreateDigits(field.text());
        // A difference in length means the text held something besides digits. It is then ignored
        // as a whole, so that "1x2" is not sent as 12.
        if (digits.size() != field.text().size()) return;
        auto value = parseDecimalInteger(digits);
        if (!value) return;
        model->send(model->withThreshold(isFirst(field), *value));
    };
    accessibilityIdentifier = className();
    const std::string id = className() + ".";
    const auto ink = assetColor("onSurface");
    // The title beside the switch.
    auto heading = marketsPlayNamed<TitleMedium>(id + "title", ui::Rect{});
    heading->numberOfLines = 0;
    heading->textColor = ink;
    auto control = marketsPlayNamed<ui::Switch>(id + "toggle", ui::Rect{});
    layout::fixSize(*control, 51, 31);
    auto head = layout::row(12, {heading, control});
    // Centring keeps the switch in the middle when a long title runs over several lines.
    head->alignment = ui::StackView::Alignment::center;
    // A threshold: its box, its text and its number field on one line, its error under them.
    struct Threshold {
        std::shared_ptr<CheckBoxButton> box;
        std::shared_ptr<TitleMedium> text;
        std::shared_ptr<ui::TextField> field;
        std::shared_ptr<LabelSmall> error;
        std::shared_ptr<ui::StackView> line;
    };
    // The prefix completes the outlet names: "first" gives firstCheckBoxButton,
    // firstCheckBoxTitle, firstCheckBoxTextField and firstCheckBoxErrorLabel, the same names as
    // the members.
    auto threshold = [&](const std::string& prefix) {
        Threshold t;
        t.box = marketsPlayNamed<CheckBoxButton>(id + prefix + "CheckBoxButton", ui::Rect{});
        markets_create_lists::styleCheckBox(*t.box);
        layout::fixSize(*t.box, 24, 24);
        t.text = marketsPlayNamed<TitleMedium>(id + prefix + "CheckBoxTitle", ui::Rect{});
        t.text->numberOfLines = 0;
        t.text->textColor = ink;
        t.field = marketsPlayNamed<ui::TextField>(id + prefix + "CheckBoxTextField", ui::Rect{});
        t.field->textAlignment = ui::TextAlignment::right;
        t.field->textColor = assetColor("onPrimaryContainer");
        // A tinted box, as the wizard's other fields: an empty one on the white row would show nothing of itself.
        t.field->setBackgroundColor(assetColor("surface2"));
        t.field->layer().cornerRadius = 8;
        layout::fixSize(*t.field, 88, 40);
        // The error label is left out of this line. It becomes a row of its own in the column
        // below, where it can be hidden without disturbing the box and the field.
        t.line = layout::row(12, {t.box, t.text, t.field});
        t.line->alignment = ui::StackView::Alignment::center;
        t.error = marketsPlayNamed<LabelSmall>(id + prefix + "CheckBoxErrorLabel", ui::Rect{});
        t.error->numberOfLines = 0;
        t.error->textColor = assetColor("error");
        return t;
    };
    const auto first = threshold("first");
    const auto second = threshold("second");
    // The button to the players excluded one by one: its text, the plus or their count at the end.
    auto specific = marketsPlayNamed<ui::View>(id + "excludeSpecificPlayerContainer", ui::Rect{});
    specific->layer().cornerRadius = 12;
    auto specificText = marketsPlayNamed<LabelLarge>(id + "excludeSpecificPlayerLabel", ui::Rect{});
    specificText->numberOfLines = 0;
    specificText->textColor = assetColor("primary");
    // Builds the button inside the given view; the names in braces are its outlets in the order
    // button, plus, count's box, count's label.
    auto players = markets_create_lists::listButton(
        *specific, specificText, id,
        {"excludePlayerButton", "plusIconImage", "customPlayerContainer", "customPlayerCounterLabel"}, 56, 44);
    players.plus->setTintColor(assetColor("primary"));
    // All of it in the row's rounded box, at the wizard's margins.
    auto box = marketsPlayNamed<ui::View>(id + "container", ui::Rect{});
    box->layer().cornerRadius = 12;
    box->setBackgroundColor(assetColor("surface"));
    // While the exclusions are off the switch shows alone: the thresholds and the players' button go with them.
    auto boxes = layout::column(8, {first.line, first.error, second.line, second.error, specific});
    boxes->accessibilityIdentifier = id + "checkBoxStackView";
    // Sets the players' button further apart from the thresholds than the 8 points used between
    // the other rows.
    boxes->setCustomSpacing(16, second.error);
    layout::pin(layout::column(16, {head, boxes}), *box, {16, 16, 16, 16});
    layout::pin(box, *contentView(), {0, 16, 0, 16});
    // The outlets are weak, so the views must already hang in the cell's tree by now; one left out
    // would vanish with this constructor's local pointers.
    container = box;
    title = heading;
    toggle = control;
    checkBoxStackView = boxes;
    firstCheckBoxButton = first.box;
    firstCheckBoxTitle = first.text;
    firstCheckBoxErrorLabel = first.error;
    secondCheckBoxButton = second.box;
    secondCheckBoxTitle = second.text;
    secondCheckBoxErrorLabel = second.error;
    excludeSpecificPlayerContainer = specific;
    excludeSpecificPlayerLabel = specificText;
    plusIconImage = players.plus;
    customPlayerContainer = players.countBox;
    customPlayerCounterLabel = players.count;
    excludePlayerButton = players.button;
    // Both fields write their own text and end editing from the keyboard's toolbar.
    for (const auto& field : {first.field, second.field}) marketsCreateNumberPad(field, link_, localizedString("done"));
    // From here on isFirst recognises the quotation's field. While this outlet is empty, both
    // fields would pass for the second one.
    firstCheckBoxTextField = first.field;
    secondCheckBoxTextField = second.field;
}

void MarketsCreateWizardPlayersToExcludeCell::configure(
    const std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>& model) {
    // Stored before the null check: with a null model the end of editing finds nothing to send to,
    // while the views keep what they last showed.
    viewModel = model;
    if (!model) return;
    if (auto box = container.lock()) {
        // The box holds all the controls, so one setting covers the switch, the thresholds and the
        // players' button.
        box->setUserInteractionEnabled(model->isUserInteractionEnabled);
        box->setAlpha(model->containerAlpha);
    }
    if (auto specific = excludeSpecificPlayerContainer.lock()) {
        specific->layer().borderWidth = 2;
        specific->layer().borderColor = assetColor("primary");
    }
    marketsCreateLocalizedTexts({{excludeSpecificPlayerLabel, "markets.token.excluded_specific_players_number.title"},
                                 {title, "markets.token.excluded_players_number.title"},
                                 {firstCheckBoxTitle, "markets.token.excluded_players_firstCheckBox.title"},
                                 {secondCheckBoxTitle, "markets.token.excluded_players_secondCheckBox.title"}});
    if (auto control = toggle.lock()) control->setOn(model->isExcludedPlayersActive, true);
    auto first = firstCheckBoxTextField.lock();
    auto second = secondCheckBoxTextField.lock();
    // A missing value empties the field, so a number left from an earlier model does not remain.
    if (first) first->setText(model->quotationFormattedValue.value_or(""));
    if (second) second->setText(model->xevpFormattedValue.value_or(""));
    if (auto box = firstCheckBoxButton.lock()) box->setChecked(model->isQuotationChecked);
    if (auto box = secondCheckBoxButton.lock()) box->setChecked(model->isXEVpChecked);
    marketsCreateShowLine(firstCheckBoxErrorLabel, model->isQuotationErrorHidden, model->quotationErrorMessage);
    marketsCreateShowLine(secondCheckBoxErrorLabel, model->isXevpErrorHidden, model->xevpErrorMessage);
    if (auto boxes = checkBoxStackView.lock()) boxes->setHidden(model->isCheckBoxesContainerHidden);
    // The count shows where the plus does not, and only with a count to show.
    if (auto counter = customPlayerContainer.lock())
        counter->setHidden(!model->isPlusIconImageHidden || !model->formattedCustomPlayersCount);
    // The two flags give three cases: 0 players show the plus, 3 players show "3", and with the
    // exclusions off both are hidden, the plus by its flag and the count for lack of a text.
    if (auto label = customPlayerCounterLabel.lock()) label->setText(model->formattedCustomPlayersCount);
    if (auto plus = plusIconImage.lock()) plus->setHidden(model->isPlusIconImageHidden);
    marketsCreateShowField(first, model->isQuotationTextFieldEnabled, model->quotationTextFieldAlpha,
                           model->quotationTextFieldBorderColor);
    marketsCreateShowField(second, model->isXevpTextFieldEnabled, model->xevpTextFieldAlpha, model->xevpTextFieldBorderColor);
    // Binding comes last, after the controls show the model's values. It only adds to the dispose
    // bag, so the bag has to be emptied before the cell is configured again, or one tap could be
    // handled twice.
    bind(model);
}

void MarketsCreateWizardPlayersToExcludeCell::bind(
    const std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>& model) {
    // The subscriptions hold the model weakly and do nothing once it is gone.
    std::weak_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel> weak = model;
    // The switch's stream begins with its present state, which skip(1) drops. Without that, merely
    // configuring the cell would send an option and replace the stored exclusions.
    if (auto control = toggle.lock())
        ui::reactive::isOn(control)
            .skip(1)
            .subscribe([weak](bool on) {
                // Switching on starts from the empty exclusion data and not from the previous
                // option, so turning the switch off and on again does not bring back earlier
                // thresholds or players.
                if (auto alive = weak.lock())
                    alive->send(on ? MarketsCreateTokenExcludedType::playersExcluded(MarketsCreateTokenExcludedData::empty())
                                   : MarketsCreateTokenExcludedType::noPlayersExcluded());
            })
            .disposed(disposeBag);
    // A box's tap ticks it and clears the other, dropping both typed values.
    auto bindBox = [this, weak](const std::weak_ptr<CheckBoxButton>& box, bool isQuotation) {
        auto button = box.lock();
        if (!button) return;
        // The button's own tap handler must not hold the button strongly, or the two could keep
        // each other alive.
        std::weak_ptr<CheckBoxButton> weakBox = button;
        ui::reactive::tap(button)
            .subscribe([weak, weakBox, isQuotation](const rx::Void&) {
                auto alive = weak.lock();
                auto shown = weakBox.lock();
                if (!alive || !shown) return;
                // The state the box shows goes in, and tappingBox stores the opposite: a tap on a
                // clear box asks for a ticked one.
                alive->send(alive->tappingBox(isQuotation, shown->isChecked()));
            })
            .disposed(disposeBag);
    };
    bindBox(firstCheckBoxButton, true);
    bindBox(secondCheckBoxButton, false);
    if (auto button = excludePlayerButton.lock())
        ui::reactive::tap(button)
            .subscribe([weak](const rx::Void&) {
                auto alive = weak.lock();
                // With the exclusions off there is no option to add players to, so the tap opens
                // nothing.
                if (!alive || !alive->dataItem.data) return;
                // The list gets the current option and this same action relay, so its confirmed
                // selection travels the way the cell's own changes do.
                alive->routeRelay.accept(MarketsCreateWizardRoute::playersSelection(alive->dataItem, alive->actionRelay));
            })
            .disposed(disposeBag);
}

// ---- list rows

namespace {

// What both rows show of a player, the quotations in their columns.
MarketsCreateKindWizRowShown tokenRow(const MarketsCreateWizardPlayerRowValues& player) {
    // The two values go into the columns by position, quotation first and XEVp second, as both
    // constructors below declare them.
    return {.picture = player.playerImage,
            .title = player.playerName,
            .detail = player.teamName,
            .values = {std::to_string(player.quotationValue), std::to_string(player.xevValue)}};
}

} // namespace

// A column names its value's outlet, its caption's outlet and the key of the caption's text. The
// order of the columns decides which index of valueLabels and captionLabels the header's aliases
// must use.
MarketsCreateWizardPlayerSelectionListCell::MarketsCreateWizardPlayerSelectionListCell()
    : MarketsCreateKindWizRowCell(
          {.typeName = typeName,
           .picture = "playerImage",
           .title = "playerNameLabel",
           .detail = "playerTeamLabel",
           .columns = {{"playerQuotationLabel", "quotationTitle", "markets.selection_cell.quotation_title", 68},
                       {"playerXEVpLabel", "xevpTitle", "markets.selection_cell.xevp_title", 48}},
           .removable = true}) {}

void MarketsCreateWizardPlayerSelectionListCell::configure(const MarketsCreateWizardPlayerSelectionListCellViewModel& model) {
    auto shown = tokenRow(model);
    // The closure copies the relay and the identifier, so it does not depend on the model, which
    // is passed by reference.
    shown.removed = [taps = model.cancelButtonTapped, id = model.playerId] { taps.accept(id); };
    show(std::move(shown));
}

// Declares the same two columns as the chosen player's row, with a check box in place of the
// remove button.
MarketsCreateWizardPlayersSearchListCell::MarketsCreateWizardPlayersSearchListCell()
    : MarketsCreateKindWizRowCell({.typeName = typeName,
                                   .picture = "playerImage",
                                   .title = "playerName",
                                   .detail = "playerTeam",
                                   .columns = {{"quotationValue", "quotationTitle", "markets.selection_cell.quotation_title", 68},
                                               {"xevpValue", "xevpTitle", "markets.selection_cell.xevp_title", 48}},
                                   .check = "addPlayerCheckBoxButton"}) {}

void MarketsCreateWizardPlayersSearchListCell::configure(const MarketsCreateWizardPlayerSearchListCellViewModel& model) {
    auto shown = tokenRow(model);
    shown.isSelected = model.isSelected;
    // The tick is not flipped here. The tap goes to the view model, which changes the chosen
    // players, and isSelected is worked out anew when the rows are rebuilt.
    shown.tapped = [taps = model.checkButtonTapped, id = model.playerId] { taps.accept(id); };
    show(std::move(shown));
}

// ---- the search's results

class MarketsCreateWizardPlayersSearchController::Link final
    : public markets_create_lists::RowsSource<MarketsCreateWizardPlayerSearchListCellViewModel,
                                              MarketsCreateWizardPlayersSearchListCell> {};

// The settings are filled by position and must keep the order the list's constructor uses below.
// The close and add buttons get neither a name nor an action, since both belong to the list's
// screen.
MarketsCreateWizardPlayersSearchController::MarketsCreateWizardPlayersSearchController(
    std::shared_ptr<MarketsCreateWizardPlayersSearchViewModel> model)
    : MarketsCreateKindListController(ClassName("MarketsCreateWizardPlayersSearchController"),
                                      {markets_create_lists::registering<MarketsCreateWizardPlayersSearchListCell>(
                                           MarketsCreateWizardPlayersSearchListCell::typeName),
                                       "placeHolderView",
                                       "markets.search_player_to_exclude.placeholder",
                                       false,
                                       "",
                                       std::nullopt,
                                       {},
                                       "",
                                       {},
                                       markets_create_lists::rowsOf<Link>(this)},
                                      std::make_shared<Link>()),
      viewModel(std::move(model)) {
    // A null model ends the program here. The base is already built by then, so nothing handed to
    // it may read the model during its construction.
    if (!viewModel) std::abort();
}

// ---- the list

class MarketsCreateWizardPlayersSelectionsListController::Link final
    : public markets_create_lists::RowsSource<MarketsCreateWizardPlayerSelectionListCellViewModel,
                                              MarketsCreateWizardPlayerSelectionListCell>,
      public ui::SearchResultsUpdating,
      public ui::SearchControllerDelegate {
public:
    void updateSearchResults(ui::SearchController& controller) override {
        // A text change that arrives after the search model is gone is ignored.
        auto model = search.lock();
        if (!model) return;
        const auto& text = controller.searchBar()->text();
        // An emptied search bar is passed on as no text at all, matching the state before anything
        // was typed.
        model->updateSearchResults(text.empty() ? std::nullopt : std::optional<std::string>(text));
    }
    // The search bar goes with the search, until "+" brings it back.
    void willDismissSearchController(ui::SearchController&) override {
        // This takes the bar off the screen, while the screen's searchController member keeps the
        // object for the next use.
        if (auto screen = owner.lock()) screen->navigationItem().searchController = nullptr;
    }
    // Both pointers are weak: the screen holds this link and the search model, and a strong
    // pointer back to the screen would close a cycle.
    std::weak_ptr<MarketsCreateWizardPlayersSearchViewModel> search;
    std::weak_ptr<ui::ViewController> owner;
};

// The base receives the two closures before viewModel is initialised. They reach it through `this`
// when they run, so the base may store them but must not call them while it is being built. The
// first commits the selection, the second opens the search.
MarketsCreateWizardPlayersSelectionsListController::MarketsCreateWizardPlayersSelectionsListController(
    std::shared_ptr<MarketsCreateWizardPlayersSelectionsListViewModel> model)
    : MarketsCreateKindListController(
          ClassName("MarketsCreateWizardPlayersSelectionsListController"),
          {markets_create_lists::registering<MarketsCreateWizardPlayerSelectionListCell>(
               MarketsCreateWizardPlayerSelectionListCell::typeName),
           "placeHolderStackView", "markets.exclude_player.placeholder", true,
           "MarketsCreateWizardPlayersSelectionsListController.closeButton", std::nullopt,
           [this] { viewModel->confirmSelection(); }, "MarketsCreateWizardPlayersSelectionsListController.addPlayerButton",
           [this] { activateSearch(); }, markets_create_lists::rowsOf<Link>(this)},
          std::make_shared<Link>()),
      viewModel(std::move(model)) {
    if (!viewModel) std::abort();
    // The list's relay itself is handed over, not a snapshot of its players, so ticks in the
    // search and removals in the list act on one selection. The released players are the search's
    // candidates.
    searchViewModel = std::make_shared<MarketsCreateWizardPlayersSearchViewModel>(viewModel->leagueType, viewModel->addedPlayers,
                                                                                  viewModel->releasedPlayers);
    searchController =
        ui::SearchController::create(std::make_shared<MarketsCreateWizardPlayersSearchController>(searchViewModel));
    // The link gets its model before it becomes the updater; a text change arriving without one
    // would be dropped.
    rowsSource<Link>()->search = searchViewModel;
    searchController->searchResultsUpdater = rowsSource<Link>();
}

void MarketsCreateWizardPlayersSelectionsListController::viewDidLoad() {
    MarketsCreateKindListController::viewDidLoad();
    setupSearchController();
    searchController->searchBar()->setPlaceholder(localizedString("searchMarket.searchBar.title"));
    setTitle(localizedString("markets.token.excluded_specific_players_number.title"));
    definesPresentationContext = false;
}

void MarketsCreateWizardPlayersSelectionsListController::setupSearchController() {
    searchController->obscuresBackgroundDuringPresentation = false;
    // weak_from_this is empty until a shared_ptr owns the screen, so the owner is set on loading
    // and not in the constructor. Without it the dismissal could not reach the navigation item.
    rowsSource<Link>()->owner = weak_from_this();
    searchController->delegate = rowsSource<Link>();
    markets_create_lists::styleSearchBar(*searchController->searchBar(), "searchMarket.searchBar.title", *this);
    if (auto field = searchController->searchBar()->searchTextField())
        field->accessibilityIdentifier = "MarketsCreateWizardPlayersSelectionsListController.searchTextField";
    // The search bar is there from the first load; after a dismissal, activateSearch brings it
    // back.
    navigationItem().searchController = searchController;
}

void MarketsCreateWizardPlayersSelectionsListController::activateSearch() {
    // A dismissal has emptied the navigation item, so the search controller must be attached again
    // before setActive, or there would be no bar on the screen to search with.
    if (!navigationItem().searchController) navigationItem().searchController = searchController;
    if (auto field = searchController->searchBar()->searchTextField())
        field->textColor = markets_create_lists::searchBarInk(*this);
    searchController->setActive(true);
    // Lets the navigation bar fit its height to the search bar it has just regained.
    if (auto navigation = navigationController()) navigation->navigationBar()->sizeToFit();
}

} // namespace drovo
