/*
 * Builds the purchases and players-availability rows of the wizard, and the two lists that give
 * single teams their own number of purchases. View models turn a quotation type into display
 * state; cells copy it into views and send input back as actions paired with a page item. The list
 * of customised teams and the team search share one selectedTeams relay: both send team actions to
 * one relay, whose subscriber reduces them into a new list. Those edits reach the wizard only when
 * commit posts them.
 */
#include "Core/Scenes/Markets/Create/Cells/Quotation/MarketsCreateWizardQuotation.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateWizardLists.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopups.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/Labels/BodyLarge.hpp"
#include "Core/View/Components/Labels/BodyMedium.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Foundation/StringCharacters.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

// Each setPurchases action in these sources carries this item, whether it comes from the menu, the
// number field or the commit of the per-team list.
MarketsCreateWizardPageItemPtr marketsCreateQuotationPurchasesItem() {
    return marketsCreatePageItem(MarketsCreateQuotationPageItem(MarketsCreateQuotationPageItem::Own::purchases));
}

// Members are initialised in the order the class declares them, so the title is read from type
// before purchasesType moves it away. Declaring purchasesType ahead of purchaseTypeButtonTitle
// would call title() on a moved-from value.
MarketsCreateWizardPurchasesCellViewModel::MarketsCreateWizardPurchasesCellViewModel(
    MarketsCreateQuotationPurchasesType type, MarketsCreateWizardActionRelay relay, MarketsCreateWizardRouteRelay routes,
    MarketsCreateWizardCellAvailability availability, bool isShowingErrors)
    : actionRelay(std::move(relay)),
      purchaseTypeButtonTitle(type.title()),
      purchasesType(std::move(type)),
      routeRelay(std::move(routes)) {
    const bool enabled = availability == MarketsCreateWizardCellAvailability::enabled;
    isPurchaseButtonEnabled = isTextFieldEnabled = enabled;
    purchaseButtonAlpha = textFiedlAlpha = enabled ? 1 : 0.4;
    // Free purchases stop here: the fixed part stays hidden, and the number, the entry count and
    // the error keep the defaults from the class.
    if (!purchasesType.isFixed) return;
    const auto& teams = purchasesType.customTeams;
    isFixedPurchasesHidden = false;
    if (purchasesType.count) purchasesNumber = std::to_string(*purchasesType.count);
    // The plus and the count box exclude each other: with no entries the plus shows, with two
    // entries the box shows "2".
    isCustomPlusImageHidden = !teams.empty();
    isCustomTeamsNumberLabelContainerHidden = teams.empty();
    customTeamsNumber = std::to_string(teams.size());
    // The per-team screen needs the general number as the default for added teams, so the button
    // waits for it. The test is for presence, so a count of 0 enables it too.
    isCustomTeamsEnabled = purchasesType.count.has_value();
    if (purchasesType.count) {
        customTeamsColor = assetColor("primary");
        return;
    }
    // Reached only by a fixed type without a number. The message is prepared at once, but the
    // label and the error border wait for isShowingErrors, so a fresh choice of "Fisso" is not
    // marked straight away.
    customTeamsColor = assetColor("surface3");
    errorMessage = "Campo obbligatorio";
    if (isShowingErrors) {
        isErrorLabelHidden = false;
        textFieldBorderColor = assetColor("error");
    }
}

// Sends a complete new purchases value; neither the current number nor the current entries are
// passed on.
void MarketsCreateWizardPurchasesCellViewModel::selectFreePurchases() const {
    actionRelay.accept({MarketWizardCreateDataAction::setPurchases(MarketsCreateQuotationPurchasesType::free()),
                        marketsCreateQuotationPurchasesItem()});
}

// Passes no number even when the model is already fixed. Picking "Fisso" again on a row with 5
// therefore sends a fixed type without the 5, which brings back the required-field state.
void MarketsCreateWizardPurchasesCellViewModel::selectFixedPurchases() const {
    actionRelay.accept({MarketWizardCreateDataAction::setPurchases(MarketsCreateQuotationPurchasesType::fixed(std::nullopt)),
                        marketsCreateQuotationPurchasesItem()});
}

// Entries survive a change of the general number: with 5 and two customised teams, typing 8 sends
// 8 and the same two entries with their own numbers. A free model contributes no entries. Text
// that parses to no number is still sent, as a fixed type without a count.
void MarketsCreateWizardPurchasesCellViewModel::sendPurchasesNumber(const std::string& text) const {
    auto teams = purchasesType.isFixed ? purchasesType.customTeams : std::vector<MarketsCreateQuotationPurchasesCustomTeam>{};
    actionRelay.accept({MarketWizardCreateDataAction::setPurchases(
                            MarketsCreateQuotationPurchasesType::fixed(parseDecimalInteger(text), std::move(teams))),
                        marketsCreateQuotationPurchasesItem()});
}

void MarketsCreateWizardPurchasesCellViewModel::openCustomTeams() const {
    // Protects the dereference of count below, so the method does not depend on the button having
    // been disabled.
    if (!purchasesType.isFixed || !purchasesType.count) return;
    // The action relay travels with the route, so the result of the per-team screen can come back
    // on the same channel as this row's own actions.
    routeRelay.accept(MarketsCreateWizardRoute::teamsSelection(purchasesType.customTeams, *purchasesType.count, actionRelay));
}

// The type is copied into playersAvailabilityType, not moved, because the body goes on reading the
// parameter.
MarketsCreateWizardPlayersAvailabilityCellViewModel::MarketsCreateWizardPlayersAvailabilityCellViewModel(
    MarketsCreateQuotationPlayersAvailabilityType type, MarketsCreateWizardActionRelay relay,
    MarketsCreateWizardCellAvailability availability, std::int64_t maxTeams, bool isShowingErrors)
    : actionRelay(std::move(relay)), playersAvailabilityType(type), maxNumberOfTeams(maxTeams) {
    using Kind = MarketsCreateQuotationPlayersAvailabilityType::Kind;
    const bool enabled = availability == MarketsCreateWizardCellAvailability::enabled;
    isAllPlayersChecked = type.kind == Kind::all;
    isFreePlayersChecked = type.kind == Kind::free;
    isLimitedRostersChecked = type.kind == Kind::limited;
    isAllPlayersButtonEnabled = isFreePlayersButtonEnabled = isLimitedRostersButtonEnabled = enabled;
    allPlayersCheckAlpha = freePlayersCheckAlpha = limitedRostersCheckAlpha = enabled ? 1 : 0.4;
    // Without a limit there is no number to show and no error to raise, so the field just follows
    // the availability. It stays enabled on an enabled row because touching it is a way to switch
    // to the limited kind, as touchBegan does.
    if (type.kind != Kind::limited) {
        isTextFieldEnabled = enabled;
        textFieldAlpha = enabled ? 1 : 0.4;
        return;
    }
    // The limit stays editable whatever the availability.
    if (type.count) numberOfTeams = std::to_string(*type.count);
    else if (isShowingErrors) {
        // Limited without a count is the one incomplete state of this row. Unlike in the purchases
        // model, the message itself is filled in only when errors are being shown.
        isErrorLabelHidden = false;
        errorMessage = localizedString("markets.name_validator.error");
        textFieldBorderColor = assetColor("error");
    }
}

// The marks of this model stay as they were built; the tapped choice becomes visible once the cell
// is configured with a model made from the new type.
void MarketsCreateWizardPlayersAvailabilityCellViewModel::send(MarketsCreateQuotationPlayersAvailabilityType type) const {
    using Item = MarketsCreateQuotationPageItem;
    actionRelay.accept({MarketWizardCreateDataAction::setPlayersAvailability(type),
                        marketsCreatePageItem(Item(Item::Own::playersAvailability))});
}

// Works on its own copy of the list and returns it, so the caller's list changes only when the
// result is stored. If the ids are unique on entry they remain so: adding skips a known id, and
// modifying takes the old entry out before putting the new one in.
std::vector<MarketsCreateQuotationPurchasesCustomTeam> marketsCreateReduceCustomTeams(
    std::vector<MarketsCreateQuotationPurchasesCustomTeam> teams, const MarketsCreateQuotationTeamsSelectionAction& action,
    std::int64_t defaultNumberOfPurchases) {
    using Kind = MarketsCreateQuotationTeamsSelectionAction::Kind;
    auto sameTeam = [&](const MarketsCreateQuotationPurchasesCustomTeam& team) { return team.id == action.teamId; };
    switch (action.kind) {
    case Kind::addTeam:
        // Adding a team that is already listed keeps its own number. With a default of 5 and an
        // entry of 7 for the team, the entry stays 7.
        if (std::none_of(teams.begin(), teams.end(), sameTeam)) teams.push_back({action.teamId, defaultNumberOfPurchases});
        break;
    case Kind::removeTeam: std::erase_if(teams, sameTeam); break;
    case Kind::modifyTeamPurchases:
        // A team that is not in the list is ignored, so a number that arrives after its row was
        // removed does not bring the entry back.
        if (auto found = std::find_if(teams.begin(), teams.end(), sameTeam); found != teams.end()) {
            teams.erase(found);
            // The changed entry moves to the end: A with 5 and B with 5, then A set to 7, gives B
            // with 5 and A with 7. The screen does not follow this order, as the rows are sorted
            // by name.
            teams.push_back({action.teamId, action.numberOfPurchases});
        }
        break;
    }
    return teams;
}

namespace {

// Joins the stored entries, which hold only an id and a number, with the team data needed for
// display.
std::vector<MarketsCreateQuotationTeamsSelectionListCellViewModel> marketsCreateSelectionRows(
    const std::vector<MarketsCreateQuotationPurchasesCustomTeam>& entries, const std::vector<MarketsTeam>& teams,
    const MarketsCreateQuotationTeamsActionRelay& relay) {
    std::vector<MarketsCreateQuotationTeamsSelectionListCellViewModel> rows;
    for (const auto& entry : entries) {
        auto team = std::find_if(teams.begin(), teams.end(), [&](const MarketsTeam& t) { return t.id == entry.id; });
        // An entry whose team is not among the known ones gets no row, yet it stays in the entries
        // and is still sent by commit.
        if (team == teams.end()) continue;
        rows.push_back({team->name, team->managerName, team->logoURL, std::to_string(entry.numberOfPurchases), team->id, relay});
    }
    // Compares the names with a plain less-than, without folding case. Teams with equal names keep
    // the order of their entries.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.teamName < b.teamName; });
    return rows;
}

std::vector<MarketsCreateQuotationTeamsSearchListCellViewModel> marketsCreateSearchRows(
    const std::vector<MarketsTeam>& matching, const std::vector<MarketsCreateQuotationPurchasesCustomTeam>& entries,
    const MarketsCreateQuotationTeamsActionRelay& relay) {
    std::vector<MarketsCreateQuotationTeamsSearchListCellViewModel> rows;
    for (const auto& team : matching) {
        // The flag is a snapshot taken while the rows are built. It drives both the check box and
        // the choice between adding and removing on a tap, so rows have to be rebuilt after the
        // entries change.
        const bool selected = std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.id == team.id; });
        rows.push_back({team.id, team.name, team.managerName, team.logoURL, selected, relay});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.teamName < b.teamName; });
    return rows;
}

} // namespace

// The base is initialised before the members, so the row builder gets its own copy of teams first
// and only then is the parameter moved into allTeams_. Moving it in the base call would leave
// allTeams_ empty. The builder captures that shared list and not this object.
MarketsCreateQuotationTeamsSelectionsListViewModel::MarketsCreateQuotationTeamsSelectionsListViewModel(
    std::vector<MarketsCreateQuotationPurchasesCustomTeam> customTeams, std::int64_t defaultNumber,
    MarketsCreateWizardActionRelay relay, std::vector<MarketsTeam> teams)
    : MarketsCreateKindWizChoice(
          std::move(customTeams),
          [teams = std::make_shared<const std::vector<MarketsTeam>>(teams)](const auto& entries, const auto& taps) {
              return marketsCreateSelectionRows(entries, *teams, taps);
          }),
      actionRelay(std::move(relay)),
      defaultNumberOfPurchases(defaultNumber),
      allTeams_(std::make_shared<const std::vector<MarketsTeam>>(std::move(teams))) {
    // The callback holds a copy of the relay instead of this. Values set through the copy reach
    // selectedTeams, because a relay is a handle to shared state.
    auto selected = selectedTeams;
    disposeBag_.insert(cellActionRelay.asObservable().subscribe(
        [selected, defaultNumber](const MarketsCreateQuotationTeamsSelectionAction& action) {
            // Reads the latest list, applies one action and publishes the whole result, so what
            // observers receive is a complete list and not a half-made edit.
            selected.setValue(marketsCreateReduceCustomTeams(selected.value(), action, defaultNumber));
        }));
}

// The action replaces the whole purchases value, so the general number goes back together with the
// entries; sending the entries alone would lose it. Leaving the screen without this call sends
// nothing to the wizard.
void MarketsCreateQuotationTeamsSelectionsListViewModel::commit() const {
    actionRelay.accept({MarketWizardCreateDataAction::setPurchases(
                            MarketsCreateQuotationPurchasesType::fixed(defaultNumberOfPurchases, selectedTeams.value())),
                        marketsCreateQuotationPurchasesItem()});
}

std::vector<MarketsTeam> marketsCreateMatchingTeams(const std::vector<MarketsTeam>& teams,
                                                    const std::optional<std::string>& text) {
    // Three cases follow: no text gives all teams, one or two characters give none, and three or
    // more filter the list. So "ro" yields an empty result, while "rom" finds a team named "Roma"
    // or a manager named "Jerome".
    if (!text || text->empty()) return teams;
    if (fnd::characterCount(*text) < 3) return {};
    // Both sides are lowercased, and a match may start anywhere in the team's or the manager's
    // name. The text is not trimmed, so a space typed at the end has to match as well.
    auto needle = fnd::lowercased(*text);
    std::vector<MarketsTeam> out;
    for (const auto& team : teams)
        if (fnd::lowercased(team.name).find(needle) != std::string::npos ||
            fnd::lowercased(team.managerName).find(needle) != std::string::npos)
            out.push_back(team);
    return out;
}

// Reading and writing take separate paths. The rows are computed from the text and the entries in
// selectedTeams, while taps go out through actionRelay, whose subscriber has to update
// selectedTeams for the check boxes to change. The teams sit in a shared constant list, so copies
// of the row function do not copy them.
MarketsCreateQuotationTeamsSearchViewModel::MarketsCreateQuotationTeamsSearchViewModel(
    rx::BehaviorRelay<std::vector<MarketsCreateQuotationPurchasesCustomTeam>> selectedTeams, std::vector<MarketsTeam> teams,
    MarketsCreateQuotationTeamsActionRelay actionRelay)
    : MarketsCreateKindWizSearch(std::move(selectedTeams),
                                 [teams = std::make_shared<const std::vector<MarketsTeam>>(std::move(teams)),
                                  relay = std::move(actionRelay)](const std::optional<std::string>& text, const auto& entries) {
                                     return marketsCreateSearchRows(marketsCreateMatchingTeams(*teams, text), entries, relay);
                                 }) {}

namespace {

// A text in as many lines as it needs, in the ink of the wizard's rows.
template <class L>
std::shared_ptr<L> quotationText(const std::string& identifier, const char* colour = "onSurface") {
    auto label = marketsPlayNamed<L>(identifier, ui::Rect{});
    label->numberOfLines = 0;
    label->textColor = assetColor(colour);
    return label;
}

// A rounded box of the wizard's rows.
std::shared_ptr<ui::View> quotationBox(const std::string& identifier) {
    auto box = marketsPlayNamed<ui::View>(identifier, ui::Rect{});
    box->layer().cornerRadius = 12;
    box->setBackgroundColor(assetColor("surface"));
    return box;
}

} // namespace

// ---- purchases

// The kind's title over its menu's box; for fixed purchases the number beside
// its field, its error, and the box of the teams with a number of their own
// (its text, the plus or their count at the end).
MarketsCreateWizardPurchasesCell::MarketsCreateWizardPurchasesCell(ui::Rect frame)
    : MarketsCreateKindModelCell(frame), link_(std::make_shared<MarketsCreateNumberFieldLink>()) {
    // Needs nothing from the cell, since the rule for purchases depends only on the current text
    // and the edit.
    link_->typing = [](const ui::TextField& field, const MarketsCreateTextEdit& edit) {
        return marketsCreatePurchasesTyping(field.text(), edit);
    };
    // Looks up viewModel when editing ends, not when the cell is built, so a reused cell sends the
    // number to the model it shows at that time. With no model the number is dropped.
    link_->ended = [this](ui::TextField& field) {
        if (viewModel) viewModel->sendPurchasesNumber(field.text());
    };
    accessibilityIdentifier = "MarketsCreateWizardPurchasesCell";
    const std::string id = "MarketsCreateWizardPurchasesCell.";
    auto typeTitle = quotationText<TitleMedium>(id + "purchasesNumberTypeDescriptionLabel");
    typeTitle->setText("Numero acquisti possibili");
    auto typeFrame = quotationBox(id + "purchaseTypeButtonContainer");
    auto typeButton = marketsPlayNamed<ui::MenuButton>(id + "purchaseTypeButton", ui::Rect{});
    // The menu opens on a plain tap instead of a long press; its entries are put in by configure.
    typeButton->showsMenuAsPrimaryAction = true;
    typeButton->setTitleColor(assetColor("onSurface"), ui::controlStateNormal);
    layout::pin(typeButton, *typeFrame);
    // The button is pinned to the box, so this one height of 52 sizes both.
    layout::activate({layout::heightOf(*typeFrame, 52)});
    auto numberTitle = quotationText<TitleMedium>(id + "purchasesNumberDescriptionLabel");
    numberTitle->setText("Numero acquisti");
    auto fieldFrame = quotationBox(id + "textFieldContainer");
    auto field = marketsPlayNamed<ui::TextField>(id + "textField", ui::Rect{});
    field->textAlignment = ui::TextAlignment::center;
    field->textColor = assetColor("onPrimaryContainer");
    field->layer().cornerRadius = 12;
    layout::pin(field, *fieldFrame);
    layout::fixSize(*fieldFrame, 80, 44);
    marketsCreateNumberPad(field, link_, "Fatto");
    auto numberLine = layout::row(12, {numberTitle, fieldFrame});
    numberLine->alignment = ui::StackView::Alignment::center;
    auto error = quotationText<LabelSmall>(id + "errorLabel", "error");
    auto customFrame = quotationBox(id + "customTeamsContainer");
    auto customText = quotationText<BodyMedium>(id + "customTeamsDescriptionLabel");
    customText->setText("Personalizza per squadra");
    auto custom = markets_create_lists::listButton(
        *customFrame, customText, id,
        {"customTeamsButton", "customPlusImage", "customTeamsNumberLabelContainer", "customTeamsNumberLabel"}, 52, 40);
    // Everything that makes sense only for fixed purchases sits in this one column, so configure
    // can hide the number, its error and the per-team box with a single call.
    auto fixedPart = layout::column(8, {numberLine, error, customFrame});
    fixedPart->accessibilityIdentifier = id + "fixedPurchasesContainer";
    layout::pin(layout::column(8, {typeTitle, typeFrame, fixedPart}), *contentView(), {0, 16, 8, 16});
    // The outlets are weak and the local pointers end with the constructor. The views live on
    // because they were placed under the content view first.
    purchasesNumberTypeDescriptionLabel = typeTitle;
    purchasesNumberDescriptionLabel = numberTitle;
    customTeamsDescriptionLabel = customText;
    purchaseTypeButton = typeButton;
    purchaseTypeButtonContainer = typeFrame;
    customTeamsButton = custom.button;
    textField = field;
    textFieldContainer = fieldFrame;
    errorLabel = error;
    customTeamsNumberLabel = custom.count;
    customTeamsNumberLabelContainer = custom.countBox;
    customPlusImage = custom.plus;
    fixedPurchasesContainer = fixedPart;
    customTeamsContainer = customFrame;
}

// Values are written even when they are defaults, such as an alpha of 1 or a cleared border,
// because the same views may still show the state of an earlier model.
void MarketsCreateWizardPurchasesCell::configure(const std::shared_ptr<MarketsCreateWizardPurchasesCellViewModel>& model) {
    viewModel = model;
    if (!model) return;
    // The menu entries and the tap handler hold the model weakly, so the views do not keep an old
    // model alive; a late tap on a released one does nothing.
    std::weak_ptr<MarketsCreateWizardPurchasesCellViewModel> weak = model;
    if (auto button = purchaseTypeButton.lock()) {
        // Menus exist only for an enabled item.
        ui::Menu menu;
        if (model->isPurchaseButtonEnabled) {
            menu.children.push_back({"Libero", nullptr, "", false, [weak] {
                                         if (auto alive = weak.lock()) alive->selectFreePurchases();
                                     }});
            menu.children.push_back({"Fisso", nullptr, "", false, [weak] {
                                         if (auto alive = weak.lock()) alive->selectFixedPurchases();
                                     }});
        }
        // Assigned even when empty, so a cell that turns from enabled to disabled loses the
        // entries bound to its former model.
        button->menu = std::move(menu);
        button->setTitle(model->purchaseTypeButtonTitle);
        button->setEnabled(model->isPurchaseButtonEnabled);
    }
    if (auto frameView = purchaseTypeButtonContainer.lock()) frameView->setAlpha(model->purchaseButtonAlpha);
    // The field stands in its box: the box's fade dims both, once, so a locked number stays readable.
    marketsCreateShowField(textField, model->isTextFieldEnabled, 1, model->textFieldBorderColor);
    if (auto field = textField.lock()) field->setText(model->purchasesNumber);
    if (auto frameView = textFieldContainer.lock()) frameView->setAlpha(model->textFiedlAlpha);
    if (auto part = fixedPurchasesContainer.lock()) part->setHidden(model->isFixedPurchasesHidden);
    marketsCreateShowLine(errorLabel, model->isErrorLabelHidden, model->errorMessage);
    if (auto button = customTeamsButton.lock()) button->setEnabled(model->isCustomTeamsEnabled);
    if (auto frameView = customTeamsContainer.lock()) {
        // Border, plus and text share one colour: "primary" once a number is set, "surface3" while
        // it is missing. For free purchases the colour is clear, but then the whole fixed part is
        // hidden.
        frameView->layer().borderColor = model->customTeamsColor;
        frameView->layer().borderWidth = 2;
    }
    if (auto plus = customPlusImage.lock()) {
        plus->setTintColor(model->customTeamsColor);
        plus->setHidden(model->isCustomPlusImageHidden);
    }
    if (auto label = customTeamsDescriptionLabel.lock()) label->textColor = model->customTeamsColor;
    if (auto counter = customTeamsNumberLabelContainer.lock()) counter->setHidden(model->isCustomTeamsNumberLabelContainerHidden);
    if (auto counter = customTeamsNumberLabel.lock()) counter->setText(model->customTeamsNumber);
    // Ends the tap subscription of the previous configuration. Without it each call would add one
    // more, and a single tap could open the teams several times while the older models were alive.
    disposeBag = rx::DisposeBag();
    if (auto button = customTeamsButton.lock())
        disposeBag.insert(ui::reactive::tap(button).subscribe([weak](const rx::Void&) {
            if (auto alive = weak.lock()) alive->openCustomTeams();
        }));
}

// ---- players availability

// The heading over the three choices (each its mark beside its text, a
// button over the line), then the limit's field under the texts and its
// error. The field stays a subview of the content, where touches are read.
MarketsCreateWizardPlayersAvailabilityCell::MarketsCreateWizardPlayersAvailabilityCell(ui::Rect frame)
    : MarketsCreateKindModelCell(frame), link_(std::make_shared<MarketsCreateNumberFieldLink>()) {
    // Withdraws a pending request for focus, so a later beginEditingIfRequested does not reopen a
    // field the user has just left.
    link_->endingEditing = [this] { textFieldShouldBecomeFirstResponder = false; };
    link_->typing = [this](const ui::TextField& field, const MarketsCreateTextEdit& edit) -> std::optional<std::string> {
        // The check needs the maximum held by the model, so without a model the callback answers
        // with no text.
        if (!viewModel) return std::nullopt;
        return marketsCreateAvailabilityTyping(field.text(), edit, viewModel->maxNumberOfTeams);
    };
    // The end of an edit sends the limited kind with the parsed number. Text without a number
    // gives limited without a count, which the view model marks as an error when errors are shown.
    link_->ended = [this](ui::TextField& field) {
        if (viewModel) viewModel->send(MarketsCreateQuotationPlayersAvailabilityType::limited(parseDecimalInteger(field.text())));
    };
    accessibilityIdentifier = "MarketsCreateWizardPlayersAvailabilityCell";
    auto& content = *contentView();
    const std::string id = "MarketsCreateWizardPlayersAvailabilityCell.";
    auto heading = quotationText<TitleMedium>(id + "playersAvailabilityDescriptionLabel");
    heading->setText("Disponibilità calciatori");
    // The members are references to the cell's outlets, so one loop can build all three lines and
    // fill the right handles. Plain weak pointers here would be copies, and the outlets would stay
    // empty.
    struct Row {
        const char* name;
        const char* text;
        std::weak_ptr<ui::Label>& label;
        std::weak_ptr<MarketsCheckView>& check;
        std::weak_ptr<ui::Button>& button;
    };
    // Each name is the stem of three identifiers: "allPlayers" becomes "allPlayersButton",
    // "allPlayersCheckView" and "allPlayersDescriptionLabel", each after the cell's own prefix.
    Row rows[] = {
        {"allPlayers", "Calciatori non presenti in alcuna rosa", allPlayersDescriptionLabel, allPlayersCheckView,
         allPlayersButton},
        {"freePlayers", "Personalizza per squadra", freePlayersDescriptionLabel, freePlayersCheckView, freePlayersButton},
        {"limitedRosters", "Escludi calciatori presenti in un numero massimo di squadre", limitedRostersDescriptionLabel,
         limitedRostersCheckView, limitedRostersButton},
    };
    layout::Views lines{heading};
    for (auto& row : rows) {
        // The line's button holds its mark and its text.
        auto line = marketsPlayNamed<ui::Button>(id + row.name + "Button", ui::Rect{});
        auto check = marketsPlayNamed<MarketsCheckView>(id + row.name + "CheckView", ui::Rect{});
        auto label = quotationText<BodyLarge>(id + row.name + "DescriptionLabel");
        label->setText(row.text);
        for (ui::ViewPtr v : {ui::ViewPtr(check), ui::ViewPtr(label)}) layout::adopt(v, *line);
        layout::activate({
            layout::atLeast(line->heightAnchor(), 48),
            layout::edgesTo(*check, *line, {}, layout::edges::leading | layout::edges::centerY),
            layout::sizeOf(*check, 24, 24),
            layout::after(*label, *check, 12),
            layout::edgesTo(*label, *line, {12, 0, 0, 0}, layout::edges::top | layout::edges::trailing),
            layout::atLeast(line->bottomAnchor(), label->bottomAnchor(), 12),
        });
        lines.push_back(line);
        row.label = label;
        row.check = check;
        row.button = line;
    }
    auto choices = layout::column(4, lines);
    // Only the top and the sides are pinned here; the field and the error below carry the chain on
    // to the bottom edge.
    layout::pin(choices, content, {0, 16, 0, 16}, layout::edges::top | layout::edges::sides);
    auto field = marketsPlayNamed<MarketsCreateWizardSelectionPopupCellTextField>(id + "textField", ui::Rect{});
    field->textAlignment = ui::TextAlignment::center;
    field->textColor = assetColor("onPrimaryContainer");
    field->setBackgroundColor(assetColor("surface"));
    field->layer().cornerRadius = 8;
    marketsCreateNumberPad(field, link_, "Fatto");
    auto error = quotationText<ui::Label>(id + "errorLabel", "error");
    for (ui::ViewPtr v : {ui::ViewPtr(field), ui::ViewPtr(error)}) layout::adopt(v, content);
    // The leading 52 puts the field under the texts: 16 for the side inset, 24 for the mark and 12
    // for the gap. A change to one of these needs the same change here. The vertical chain of
    // choices, field, error and bottom edge lets the content's height follow its parts.
    layout::activate({
        layout::below(*field, *choices, 4),
        layout::edgesTo(*field, content, {0, 52, 0, 0}, layout::edges::leading),
        layout::sizeOf(*field, 80, 40),
        layout::below(*error, *field, 4),
        layout::edgesTo(*error, *field, {}, layout::edges::leading),
        layout::edgesTo(*error, content, {0, 0, 8, 16}, layout::edges::bottom | layout::edges::trailing),
    });
    textField = field;
    playersAvailabilityDescriptionLabel = heading;
    errorLabel = error;
}

void MarketsCreateWizardPlayersAvailabilityCell::configure(
    const std::shared_ptr<MarketsCreateWizardPlayersAvailabilityCellViewModel>& model) {
    viewModel = model;
    if (!model) return;
    const std::pair<std::weak_ptr<MarketsCheckView>*, bool> checks[] = {
        {&allPlayersCheckView, model->isAllPlayersChecked},
        {&freePlayersCheckView, model->isFreePlayersChecked},
        {&limitedRostersCheckView, model->isLimitedRostersChecked}};
    for (const auto& [check, on] : checks) marketsCreateShowCheck(*check, on);
    // Drops a request for focus that no longer fits the chosen kind. A request made by touchBegan
    // survives the arrival of the limited model, which is what lets beginEditingIfRequested open
    // the field afterwards.
    if (!model->isLimitedRostersChecked) textFieldShouldBecomeFirstResponder = false;
    if (auto button = allPlayersButton.lock()) button->setEnabled(model->isAllPlayersButtonEnabled);
    if (auto button = freePlayersButton.lock()) button->setEnabled(model->isFreePlayersButtonEnabled);
    if (auto button = limitedRostersButton.lock()) button->setEnabled(model->isLimitedRostersButtonEnabled);
    if (auto view = allPlayersCheckView.lock()) view->setAlpha(model->allPlayersCheckAlpha);
    if (auto view = freePlayersCheckView.lock()) view->setAlpha(model->freePlayersCheckAlpha);
    if (auto view = limitedRostersCheckView.lock()) view->setAlpha(model->limitedRostersCheckAlpha);
    if (auto field = textField.lock()) field->setText(model->numberOfTeams);
    marketsCreateShowField(textField, model->isTextFieldEnabled, model->textFieldAlpha, model->textFieldBorderColor);
    marketsCreateShowLine(errorLabel, model->isErrorLabelHidden, model->errorMessage);
    // Has to come after viewModel is set, because the binding takes its own copy of that pointer.
    bindAvailabilityButtons();
}

void MarketsCreateWizardPlayersAvailabilityCell::bindAvailabilityButtons() {
    auto all = allPlayersButton.lock();
    auto free = freePlayersButton.lock();
    auto limited = limitedRostersButton.lock();
    if (!all || !free || !limited || !viewModel) return;
    using Type = MarketsCreateQuotationPlayersAvailabilityType;
    // The subscription owns this copy, so the model lives at least until the bag is replaced,
    // unlike the weak capture in the purchases cell.
    auto model = viewModel;
    // One binding per configuration: the taps go to the latest model only.
    disposeBag = rx::DisposeBag();
    // The three taps become one stream of types, so a single subscription serves them all. The
    // limited button carries no number; that comes later from the field.
    disposeBag.insert(rx::merge(ui::reactive::tap(all).map([](const rx::Void&) { return Type::all(); }),
                                ui::reactive::tap(free).map([](const rx::Void&) { return Type::free(); }),
                                ui::reactive::tap(limited).map([](const rx::Void&) { return Type::limited(std::nullopt); }))
                          .subscribe([model](const Type& type) { model->send(type); }));
}

// Handles a touch on the number field when the limited kind may not be chosen yet. With all
// players selected, a touch there records the wish to edit and sends limited without a count;
// after the cell is configured with the new model, beginEditingIfRequested gives the field focus.
void MarketsCreateWizardPlayersAvailabilityCell::touchBegan(ui::Point point) {
    auto field = textField.lock();
    // The frame is in the coordinates of the field's parent, so the point has to be in those of
    // the content view.
    const bool onField = field && field->frame().contains(point);
    if (!onField) {
        // A touch elsewhere cancels a request that has not been served yet.
        textFieldShouldBecomeFirstResponder = false;
        return;
    }
    if (!field->isEnabled() || !viewModel) return;
    if (viewModel->playersAvailabilityType.kind != MarketsCreateQuotationPlayersAvailabilityType::Kind::limited) {
        // Set before sending, because the action may lead to a new configuration at once, and the
        // flag has to be there when focus is asked for.
        textFieldShouldBecomeFirstResponder = true;
        viewModel->send(MarketsCreateQuotationPlayersAvailabilityType::limited(std::nullopt));
    } else {
        // The kind is already limited, so no new model is needed and the field can take focus
        // directly.
        field->becomeFirstResponder();
    }
}

// Works after configure, once the model for the limited kind is in place. It leaves the flag set;
// the end of editing, a touch outside the field or a model of another kind clears it.
void MarketsCreateWizardPlayersAvailabilityCell::beginEditingIfRequested() {
    if (!textFieldShouldBecomeFirstResponder) return;
    if (auto field = textField.lock()) field->becomeFirstResponder();
}

// ---- per-team rows

// The team's logo, its name over its manager's, its number of purchases and the remove button.
MarketsCreateQuotationTeamsSelectionListCell::MarketsCreateQuotationTeamsSelectionListCell()
    : MarketsCreateKindWizRowCell(
          {.typeName = typeName, .detail = "managerNameLabel", .typing = marketsCreateTeamPurchasesTyping, .removable = true}) {}

void MarketsCreateQuotationTeamsSelectionListCell::configure(const MarketsCreateQuotationTeamsSelectionListCellViewModel& model) {
    using Action = MarketsCreateQuotationTeamsSelectionAction;
    // The callbacks copy the relay and the team's id instead of referring to model, which is only
    // a reference for the length of this call, while taps and edits come later.
    show({.picture = model.logoURL,
          .title = model.teamName,
          .detail = model.managerName,
          .number = model.numberOfPurchases,
          .removed = [relay = model.actionRelay, id = model.teamId] { relay.accept(Action::removeTeam(id)); },
          .numberEnded =
              [relay = model.actionRelay, id = model.teamId](const std::string& text) {
                  // Text without a number sends nothing, so the entry keeps its earlier value. A 0
                  // is a number and is sent.
                  if (auto number = parseDecimalInteger(text)) relay.accept(Action::modifyTeamPurchases(id, *number));
              }});
}

// The team's logo, its name over its manager's, the box that tells a chosen team; a tap anywhere on the row.
MarketsCreateQuotationTeamsSearchListCell::MarketsCreateQuotationTeamsSearchListCell()
    : MarketsCreateKindWizRowCell({.typeName = typeName, .detail = "managerNameLabel", .check = "addTeamCheckBoxButton"}) {}

void MarketsCreateQuotationTeamsSearchListCell::configure(const MarketsCreateQuotationTeamsSearchListCellViewModel& model) {
    using Action = MarketsCreateQuotationTeamsSelectionAction;
    show({.picture = model.logoURL,
          .title = model.teamName,
          .detail = model.managerName,
          .isSelected = model.isSelected,
          .tapped = [relay = model.actionRelay, id = model.teamId, selected = model.isSelected] {
              // The direction is fixed when the row is configured. A second tap before the next
              // configuration repeats the same action, which the reducer absorbs: adding a listed
              // team or removing an absent one changes nothing.
              relay.accept(selected ? Action::removeTeam(id) : Action::addTeam(id));
          }});
}

// ---- the list of customised teams

class MarketsCreateQuotationTeamsSelectionsListController::Link final
    : public markets_create_lists::RowsSource<MarketsCreateQuotationTeamsSelectionListCellViewModel,
                                              MarketsCreateQuotationTeamsSelectionListCell> {};

// The callbacks passed to the base reach viewModel through this, and viewModel is set only after
// the base is built. They may therefore run only once construction is complete.
MarketsCreateQuotationTeamsSelectionsListController::MarketsCreateQuotationTeamsSelectionsListController(
    std::shared_ptr<MarketsCreateQuotationTeamsSelectionsListViewModel> model)
    : MarketsCreateKindListController(
          ClassName("MarketsCreateQuotationTeamsSelectionsListController"),
          {markets_create_lists::registering<MarketsCreateQuotationTeamsSelectionListCell>(
               MarketsCreateQuotationTeamsSelectionListCell::typeName),
           "placeHolderStackView", "markets.exclude_team.placeholder", true,
           "MarketsCreateQuotationTeamsSelectionsListController.closeButton", 30, [this] { viewModel->commit(); },
           "MarketsCreateQuotationTeamsSelectionsListController.addTeamsButton", [this] { showSearch(); },
           markets_create_lists::rowsOf<Link>(this)},
          std::make_shared<Link>()),
      viewModel(std::move(model)) {
    // The close and add callbacks use viewModel without a check, so a null model stops the program
    // here instead of at the first tap.
    if (!viewModel) std::abort();
}

void MarketsCreateQuotationTeamsSelectionsListController::viewDidLoad() {
    MarketsCreateKindListController::viewDidLoad();
    setTitle("Acquisti per squadra");
}

// Without a navigation controller there is nothing to push onto, and the call does nothing.
void MarketsCreateQuotationTeamsSelectionsListController::showSearch() {
    auto navigation = navigationController();
    if (!navigation) return;
    // The search gets this screen's own relays, so one reducer subscription handles the edits of
    // both screens. This controller holds viewModel, and with it that subscription, while the
    // search lies on top.
    auto search = std::make_shared<MarketsCreateQuotationTeamsSearchViewModel>(viewModel->selectedTeams, viewModel->allTeams(),
                                                                               viewModel->cellActionRelay);
    navigation->pushViewController(std::make_shared<MarketsCreateQuotationTeamsSearchController>(search), true);
}

// ---- the team search

class MarketsCreateQuotationTeamsSearchController::Link final
    : public markets_create_lists::RowsSource<MarketsCreateQuotationTeamsSearchListCellViewModel,
                                              MarketsCreateQuotationTeamsSearchListCell>,
      public ui::SearchResultsUpdating,
      public ui::SearchControllerDelegate {
public:
    void updateSearchResults(ui::SearchController& controller) override {
        const auto& text = controller.searchBar()->text();
        // An empty bar is passed on as no text, which brings back the full list of teams. If the
        // view model is gone the update is dropped.
        if (auto alive = model.lock()) alive->updateSearchResults(text.empty() ? std::nullopt : std::optional<std::string>(text));
    }
    // Filled in by the controller's constructor; until then lock() gives null and updates have no
    // effect.
    std::weak_ptr<MarketsCreateQuotationTeamsSearchViewModel> model;
};

MarketsCreateQuotationTeamsSearchController::MarketsCreateQuotationTeamsSearchController(
    std::shared_ptr<MarketsCreateQuotationTeamsSearchViewModel> model)
    : MarketsCreateKindListController(ClassName("MarketsCreateQuotationTeamsSearchController"),
                                      {markets_create_lists::registering<MarketsCreateQuotationTeamsSearchListCell>(
                                           MarketsCreateQuotationTeamsSearchListCell::typeName),
                                       "placeHolderView",
                                       "markets.search_team_to_exclude.placeholder",
                                       false,
                                       "",
                                       0,
                                       {},
                                       "",
                                       {},
                                       markets_create_lists::rowsOf<Link>(this)},
                                      std::make_shared<Link>()),
      viewModel(std::move(model)) {
    // Stops before the link and the search controller are set up around a missing model.
    if (!viewModel) std::abort();
    // This is the link handed to the base above, fetched by its own type, so one object supplies
    // the rows and receives the search callbacks.
    auto link = rowsSource<Link>();
    // Set before the link becomes the updater, so that even the first search update finds its
    // model.
    link->model = viewModel;
    searchController = ui::SearchController::create();
    searchController->searchResultsUpdater = link;
    searchController->delegate = link;
    // The matches appear in this very list, so it has to stay visible and open to taps during the
    // search.
    searchController->obscuresBackgroundDuringPresentation = false;
    searchController->hidesNavigationBarDuringPresentation = false;
    // Activated last, when the updater and the delegate are already in place to hear about it.
    searchController->setActive(true);
}

void MarketsCreateQuotationTeamsSearchController::viewDidLoad() {
    MarketsCreateKindListController::viewDidLoad();
    // The search controller already exists from construction; attaching it here puts its bar into
    // the navigation bar.
    navigationItem().searchController = searchController;
    // Keeps the search bar in view while the list scrolls, so the text can be changed from
    // anywhere in the results.
    navigationItem().hidesSearchBarWhenScrolling = false;
    markets_create_lists::styleSearchBar(*searchController->searchBar(), "searchMarket.searchBar.team_title", *this);
}

} // namespace drovo
