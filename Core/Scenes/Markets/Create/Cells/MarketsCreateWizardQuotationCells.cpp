/*
 * Builds the quotation cells and the two per-team screens in code, and connects them to their view
 * models. Data flows one way: configure() copies a model into the views, and taps or finished
 * edits go back as calls or actions, whose result arrives as a new model or new rows. The views
 * are held through weak outlets, so the view tree owns them; closures and subscriptions hold views
 * weakly as well. Each text field has a Link as delegate, which writes the accepted text itself.
 * Reuse has to clear a cell's subscriptions before it is configured for another row.
 */
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardQuotationCells.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateQuotationTeamsSearchController.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateQuotationTeamsSelectionsListController.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardTyping.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopups.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/BodyLarge.hpp"
#include "Core/View/Components/BodyMedium.hpp"
#include "Core/View/Components/CheckBoxButton.hpp"
#include "Core/View/Components/ImageTinting.hpp"
#include "Core/View/Components/KeyboardToolbar.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelSmall.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/MenuButton.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

// The views of both team lists: a plain table with a placeholder text above it.
struct QuotationTeamsListViews {
    // The table, placeholder and label end up in weak outlets, so the root has to be handed to
    // setView before this struct goes out of scope.
    std::shared_ptr<ui::View> root;
    std::shared_ptr<ui::TableView> table;
    std::shared_ptr<ui::StackView> placeholder;
    std::shared_ptr<BodyLarge> label;
};

// The id is a prefix that already ends in a dot: the search screen's table becomes
// "MarketsCreateQuotationTeamsSearchController.tableView". The placeholder's outlet name is passed
// in because the two screens call it differently.
QuotationTeamsListViews quotationTeamsListViews(const std::string& id, const std::string& placeholderOutlet) {
    QuotationTeamsListViews views;
    views.root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    views.table = std::make_shared<ui::TableView>(views.root->bounds(), ui::TableViewStyle::plain);
    views.table->accessibilityIdentifier = id + "tableView";
    views.placeholder = std::make_shared<ui::StackView>();
    views.placeholder->setFrame({24, 300, 342, 60});
    views.placeholder->accessibilityIdentifier = id + placeholderOutlet;
    views.label = std::make_shared<BodyLarge>(ui::Rect{0, 0, 342, 60});
    views.label->accessibilityIdentifier = id + "placeHolderLabel";
    // Zero means no limit, so a long localized text wraps instead of being cut to one line.
    views.label->numberOfLines = 0;
    views.placeholder->addArrangedSubview(views.label);
    // The table goes in first so that the placeholder lies over it and stays visible while the
    // table is empty.
    views.root->addSubview(views.table);
    views.root->addSubview(views.placeholder);
    return views;
}

// Creates a view, names it and adds it to its parent in one step. The parent then keeps it alive,
// which the weak outlets rely on; later calls put their views above earlier ones.
template <class V>
std::shared_ptr<V> marketsCreateQuotationView(ui::View& parent, ui::Rect frame, const std::string& identifier) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = identifier;
    parent.addSubview(view);
    return view;
}

} // namespace

// ---- purchases

class MarketsCreateWizardPurchasesCell::Link final : public ui::TextFieldDelegate {
public:
    // A plain reference is enough because the cell owns this object through link_; a shared
    // pointer back to the cell would make a cycle.
    explicit Link(MarketsCreateWizardPurchasesCell& cell) : cell(cell) {}
    // The answer is false in every case, since the accepted text has already been set here and
    // true would let the field apply the edit a second time. When marketsCreatePurchasesTyping
    // gives no text, the keystroke is dropped and the field stays as it was.
    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override {
        if (auto text = marketsCreatePurchasesTyping(field.text(), {range.location, range.length, replacement}))
            field.setText(*text);
        return false;
    }
    // The number is sent when editing ends, not on each keystroke. A cell without a model, as
    // after prepareForReuse, sends nothing.
    void textFieldDidEndEditing(ui::TextField& field) override {
        if (cell.viewModel) cell.viewModel->sendPurchasesNumber(field.text());
    }
    MarketsCreateWizardPurchasesCell& cell;
};

// Lays the cell out from the given width with 16 points on each side: a frame 390 wide gives a
// width of 358, and the number field then starts at 278 inside the fixed part. Views are
// positioned once here; configure() only changes their content, colours and visibility.
MarketsCreateWizardPurchasesCell::MarketsCreateWizardPurchasesCell(ui::Rect frame)
    : ui::CollectionViewCell(frame), link_(std::make_shared<Link>(*this)) {
    accessibilityIdentifier = "MarketsCreateWizardPurchasesCell";
    auto& content = *contentView();
    content.setFrame(bounds());
    const double width = frame.width() - 32;
    const std::string id = "MarketsCreateWizardPurchasesCell.";
    auto typeTitle = marketsCreateQuotationView<TitleMedium>(content, {16, 0, width, 28}, id + "purchasesNumberTypeDescriptionLabel");
    typeTitle->setText("Numero acquisti possibili");
    auto typeFrame = marketsCreateQuotationView<ui::View>(content, {16, 32, width, 44}, id + "purchaseTypeButtonContainer");
    auto typeButton = marketsCreateQuotationView<ui::MenuButton>(*typeFrame, {0, 0, width, 44}, id + "purchaseTypeButton");
    // Makes a plain tap open the menu that configure() fills.
    typeButton->showsMenuAsPrimaryAction = true;
    // The number, its error and the per-team row all sit in this one container, so a free rule
    // hides them together with a single setHidden.
    auto fixedPart = marketsCreateQuotationView<ui::View>(content, {16, 84, width, 136}, id + "fixedPurchasesContainer");
    auto numberTitle = marketsCreateQuotationView<TitleMedium>(*fixedPart, {0, 0, width - 96, 44}, id + "purchasesNumberDescriptionLabel");
    numberTitle->setText("Numero acquisti");
    auto fieldFrame = marketsCreateQuotationView<ui::View>(*fixedPart, {width - 80, 0, 80, 44}, id + "textFieldContainer");
    auto field = marketsCreateQuotationView<ui::TextField>(*fieldFrame, {0, 0, 80, 44}, id + "textField");
    field->keyboardType = ui::KeyboardType::numberPad;
    field->delegate = link_;
    std::weak_ptr<ui::TextField> weakField = field;
    // The number pad has no return key, so this button is the way to finish; ending the edit is
    // what makes the link send the number. The field is captured weakly because its own toolbar
    // would otherwise keep it alive.
    addDoneToolbar(*field, "Fatto", [weakField] {
        if (auto alive = weakField.lock()) alive->endEditing(true);
    });
    auto error = marketsCreateQuotationView<LabelSmall>(*fixedPart, {0, 48, width, 20}, id + "errorLabel");
    auto customFrame = marketsCreateQuotationView<ui::View>(*fixedPart, {0, 76, width, 52}, id + "customTeamsContainer");
    auto customText = marketsCreateQuotationView<BodyMedium>(*customFrame, {16, 0, width - 80, 52}, id + "customTeamsDescriptionLabel");
    customText->setText("Personalizza per squadra");
    auto plus = marketsCreateQuotationView<ui::ImageView>(*customFrame, {width - 40, 14, 24, 24}, id + "customPlusImage");
    plus->image = ui::Image::systemNamed("plus");
    // The counter shares the right end of the row with the plus image. For a fixed rule the model
    // shows exactly one of them: the plus without entries, the counter with at least one.
    auto counterFrame = marketsCreateQuotationView<ui::View>(*customFrame, {width - 56, 10, 40, 32}, id + "customTeamsNumberLabelContainer");
    auto counter = marketsCreateQuotationView<LabelLarge>(*counterFrame, {0, 0, 40, 32}, id + "customTeamsNumberLabel");
    // Added last and as large as the row, so it lies over the text, the plus and the counter and
    // takes the taps on them.
    auto customButton = marketsCreateQuotationView<ui::Button>(*customFrame, {0, 0, width, 52}, id + "customTeamsButton");
    purchasesNumberTypeDescriptionLabel = typeTitle;
    purchasesNumberDescriptionLabel = numberTitle;
    customTeamsDescriptionLabel = customText;
    purchaseTypeButton = typeButton;
    purchaseTypeButtonContainer = typeFrame;
    customTeamsButton = customButton;
    textField = field;
    textFieldContainer = fieldFrame;
    errorLabel = error;
    customTeamsNumberLabel = counter;
    customTeamsNumberLabelContainer = counterFrame;
    customPlusImage = plus;
    fixedPurchasesContainer = fixedPart;
    customTeamsContainer = customFrame;
}

MarketsCreateWizardPurchasesCell::~MarketsCreateWizardPurchasesCell() = default;

// Writes the whole state of the model into the views, so that nothing of the previous model shows
// through, and then binds the per-team button again. A null model only clears viewModel and leaves
// the views as they are.
void MarketsCreateWizardPurchasesCell::configure(const std::shared_ptr<MarketsCreateWizardPurchasesCellViewModel>& model) {
    viewModel = model;
    if (!model) return;
    // The menu and the tap hold the model weakly; the cell's viewModel is what keeps it alive
    // here. A pick that arrives after the model is gone does nothing.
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
        button->menu = std::move(menu);
        // The title comes from the model only: picking an entry sends an action, and the button
        // changes when the cell is configured with the resulting model.
        button->setTitle(model->purchaseTypeButtonTitle);
        button->setEnabled(model->isPurchaseButtonEnabled);
    }
    if (auto frameView = purchaseTypeButtonContainer.lock()) frameView->setAlpha(model->purchaseButtonAlpha);
    auto field = textField.lock();
    if (field) {
        field->setEnabled(model->isTextFieldEnabled);
        field->setAlpha(model->textFiedlAlpha);
        field->setText(model->purchasesNumber);
        // The border always has width 2 and is told apart by colour: clear normally, "error" when
        // a required number is missing and errors are shown.
        field->layer().borderColor = model->textFieldBorderColor;
        field->layer().borderWidth = 2;
    }
    if (auto frameView = textFieldContainer.lock()) frameView->setAlpha(model->textFiedlAlpha);
    if (auto part = fixedPurchasesContainer.lock()) part->setHidden(model->isFixedPurchasesHidden);
    if (auto label = errorLabel.lock()) {
        // The text may be present while the label is hidden, so the hidden flag alone decides
        // whether the error is seen.
        label->setText(model->errorMessage);
        label->setHidden(model->isErrorLabelHidden);
        label->textColor = assetColor("error");
    }
    if (auto button = customTeamsButton.lock()) button->setEnabled(model->isCustomTeamsEnabled);
    // Border, plus image and description take the same colour, "primary" once a number is set and
    // "surface3" before, so the row's look matches whether its button is enabled.
    if (auto frameView = customTeamsContainer.lock()) {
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
    // A new bag drops the previous binding first; otherwise a cell configured twice would open the
    // per-team screen twice for one tap.
    disposeBag_ = rx::DisposeBag();
    if (auto button = customTeamsButton.lock())
        disposeBag_.insert(ui::reactive::tap(button).subscribe([weak](const rx::Void&) {
            if (auto alive = weak.lock()) alive->openCustomTeams();
        }));
}

// Clearing viewModel matters as much as the bag: the field's delegate stays attached, and an edit
// that ends after recycling must not send its text for the old item.
void MarketsCreateWizardPurchasesCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    viewModel = nullptr;
    disposeBag_ = rx::DisposeBag();
}

// ---- players availability

class MarketsCreateWizardPlayersAvailabilityCell::Link final : public ui::TextFieldDelegate {
public:
    explicit Link(MarketsCreateWizardPlayersAvailabilityCell& cell) : cell(cell) {}
    // Runs before textFieldDidEndEditing, so the request to edit is withdrawn before the number is
    // sent. If it were still set when the cell is shown again, the keyboard would come straight
    // back.
    bool textFieldShouldEndEditing(ui::TextField&) override {
        cell.textFieldShouldBecomeFirstResponder = false;
        return true;
    }
    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override {
        // Without a model there is no maximum to check the typed number against, so the edit is
        // refused.
        if (!cell.viewModel) return false;
        if (auto text = marketsCreateAvailabilityTyping(field.text(), {range.location, range.length, replacement},
                                                        cell.viewModel->maxNumberOfTeams))
            field.setText(*text);
        return false;
    }
    // Finishing an edit always selects the limited kind, with the number or, when
    // marketsCreateWholeNumber gives none, without it.
    void textFieldDidEndEditing(ui::TextField& field) override {
        if (cell.viewModel)
            cell.viewModel->send(MarketsCreateQuotationPlayersAvailabilityType::limited(marketsCreateWholeNumber(field.text())));
    }
    MarketsCreateWizardPlayersAvailabilityCell& cell;
};

MarketsCreateWizardPlayersAvailabilityCell::MarketsCreateWizardPlayersAvailabilityCell(ui::Rect frame)
    : ui::CollectionViewCell(frame), link_(std::make_shared<Link>(*this)) {
    accessibilityIdentifier = "MarketsCreateWizardPlayersAvailabilityCell";
    auto& content = *contentView();
    content.setFrame(bounds());
    const double width = frame.width() - 32;
    const std::string id = "MarketsCreateWizardPlayersAvailabilityCell.";
    auto heading = marketsCreateQuotationView<ui::Label>(content, {16, 0, width, 28}, id + "playersAvailabilityDescriptionLabel");
    heading->setText("Disponibilità calciatori");
    // Holds references to the cell's outlets, so that assigning to a row inside the loop fills the
    // members themselves.
    struct Row {
        const char* name;
        const char* text;
        std::weak_ptr<ui::Label>& label;
        std::weak_ptr<MarketsCheckView>& check;
        std::weak_ptr<ui::Button>& button;
    };
    Row rows[] = {
        {"allPlayers", "Calciatori non presenti in alcuna rosa", allPlayersDescriptionLabel, allPlayersCheckView, allPlayersButton},
        {"freePlayers", "Personalizza per squadra", freePlayersDescriptionLabel, freePlayersCheckView, freePlayersButton},
        {"limitedRosters", "Escludi calciatori presenti in un numero massimo di squadre", limitedRostersDescriptionLabel,
         limitedRostersCheckView, limitedRostersButton},
    };
    // The rows start at 32, 84 and 136, each 48 high with a gap of 4. The loop leaves top at 188,
    // where the field goes, and the error label follows at 232.
    double top = 32;
    for (auto& row : rows) {
        // The 24-point check is centred in the 48-point row by the offset of 12.
        auto check = marketsCreateQuotationView<MarketsCheckView>(content, {16, top + 12, 24, 24}, id + row.name + "CheckView");
        auto label = marketsCreateQuotationView<ui::Label>(content, {52, top, width - 36, 48}, id + row.name + "DescriptionLabel");
        label->setText(row.text);
        label->numberOfLines = 0;
        // Created after the check and the label so that it covers both and the whole row can be
        // tapped.
        auto button = marketsCreateQuotationView<ui::Button>(content, {16, top, width, 48}, id + row.name + "Button");
        row.label = label;
        row.check = check;
        row.button = button;
        top += 52;
    }
    auto field = marketsCreateQuotationView<MarketsCreateWizardSelectionPopupCellTextField>(content, {52, top, 80, 40}, id + "textField");
    field->keyboardType = ui::KeyboardType::numberPad;
    field->delegate = link_;
    std::weak_ptr<MarketsCreateWizardSelectionPopupCellTextField> weakField = field;
    // Ends the edit, which first clears the editing request and then sends the limit through the
    // link.
    addDoneToolbar(*field, "Fatto", [weakField] {
        if (auto alive = weakField.lock()) alive->endEditing(true);
    });
    auto error = marketsCreateQuotationView<ui::Label>(content, {52, top + 44, width - 36, 20}, id + "errorLabel");
    error->textColor = assetColor("error");
    textField = field;
    playersAvailabilityDescriptionLabel = heading;
    errorLabel = error;
}

MarketsCreateWizardPlayersAvailabilityCell::~MarketsCreateWizardPlayersAvailabilityCell() = default;

// Applies the model to the three options, the field and the error, and binds the buttons last.
// With a null model only viewModel is cleared.
void MarketsCreateWizardPlayersAvailabilityCell::configure(
    const std::shared_ptr<MarketsCreateWizardPlayersAvailabilityCellViewModel>& model) {
    viewModel = model;
    if (!model) return;
    const std::pair<std::weak_ptr<MarketsCheckView>*, bool> checks[] = {{&allPlayersCheckView, model->isAllPlayersChecked},
                                                                         {&freePlayersCheckView, model->isFreePlayersChecked},
                                                                         {&limitedRostersCheckView, model->isLimitedRostersChecked}};
    for (const auto& [check, on] : checks)
        if (auto view = check->lock()) {
            view->isSelected = on;
            // isSelected is a plain assignment, so the view is told separately to show the new
            // state.
            view->updateAppearance();
        }
    // The request to edit survives only a model that has the limit chosen. After a touch on the
    // field the next model is limited and the flag stays; if another option was picked meanwhile,
    // the keyboard must not open.
    if (!model->isLimitedRostersChecked) textFieldShouldBecomeFirstResponder = false;
    if (auto button = allPlayersButton.lock()) button->setEnabled(model->isAllPlayersButtonEnabled);
    if (auto button = freePlayersButton.lock()) button->setEnabled(model->isFreePlayersButtonEnabled);
    if (auto button = limitedRostersButton.lock()) button->setEnabled(model->isLimitedRostersButtonEnabled);
    if (auto view = allPlayersCheckView.lock()) view->setAlpha(model->allPlayersCheckAlpha);
    if (auto view = freePlayersCheckView.lock()) view->setAlpha(model->freePlayersCheckAlpha);
    if (auto view = limitedRostersCheckView.lock()) view->setAlpha(model->limitedRostersCheckAlpha);
    if (auto field = textField.lock()) {
        field->setText(model->numberOfTeams);
        field->layer().borderColor = model->textFieldBorderColor;
        field->layer().borderWidth = 2;
        field->setEnabled(model->isTextFieldEnabled);
        field->setAlpha(model->textFieldAlpha);
    }
    if (auto label = errorLabel.lock()) {
        label->setHidden(model->isErrorLabelHidden);
        label->setText(model->errorMessage);
    }
    bindAvailabilityButtons();
}

// Merges the three taps into one stream of types, so a single subscription serves all options. If
// one button or the model is missing, none is bound.
void MarketsCreateWizardPlayersAvailabilityCell::bindAvailabilityButtons() {
    auto all = allPlayersButton.lock();
    auto free = freePlayersButton.lock();
    auto limited = limitedRostersButton.lock();
    if (!all || !free || !limited || !viewModel) return;
    using Type = MarketsCreateQuotationPlayersAvailabilityType;
    // The subscription holds this model strongly; it is released when the bag is replaced, here at
    // the next configuration or in prepareForReuse.
    auto model = viewModel;
    // One binding per configuration: the taps go to the latest model only.
    disposeBag_ = rx::DisposeBag();
    // The limited row sends no number even if one was set before; the number comes from the field
    // afterwards.
    disposeBag_.insert(rx::merge(ui::reactive::tap(all).map([](const rx::Void&) { return Type::all(); }),
                                 ui::reactive::tap(free).map([](const rx::Void&) { return Type::free(); }),
                                 ui::reactive::tap(limited).map([](const rx::Void&) { return Type::limited(std::nullopt); }))
                           .subscribe([model](const Type& type) { model->send(type); }));
}

// The frame of the field can be compared with a point of the cell because the content view was
// laid out at the cell's own bounds. A touch anywhere else withdraws a pending request to edit.
void MarketsCreateWizardPlayersAvailabilityCell::touchBegan(ui::Point point) {
    auto field = textField.lock();
    const bool onField = field && field->frame().contains(point);
    if (!onField) {
        textFieldShouldBecomeFirstResponder = false;
        return;
    }
    if (!field->isEnabled() || !viewModel) return;
    if (viewModel->playersAvailabilityType.kind != MarketsCreateQuotationPlayersAvailabilityType::Kind::limited) {
        // Set before sending: the action may lead to the cell being configured and shown again
        // before send returns, and the request must be there by then.
        textFieldShouldBecomeFirstResponder = true;
        viewModel->send(MarketsCreateQuotationPlayersAvailabilityType::limited(std::nullopt));
    } else {
        // The limit is already chosen, so no new model is needed and editing can start at once.
        field->becomeFirstResponder();
    }
}

// Leaves the flag set; it is cleared when the edit ends, when a touch falls outside the field or
// when a model without a limit arrives.
void MarketsCreateWizardPlayersAvailabilityCell::beginEditingIfRequested() {
    if (!textFieldShouldBecomeFirstResponder) return;
    if (auto field = textField.lock()) field->becomeFirstResponder();
}

// Does not touch textFieldShouldBecomeFirstResponder, since the request made by a touch has to
// outlive the refresh it causes; configure() drops it for the other kinds.
void MarketsCreateWizardPlayersAvailabilityCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    viewModel = nullptr;
    disposeBag_ = rx::DisposeBag();
}

// ---- per-team rows

class MarketsCreateQuotationTeamsSelectionListCell::Link final : public ui::TextFieldDelegate {
public:
    // Owned by the cell through link_, hence the plain reference back to it.
    explicit Link(MarketsCreateQuotationTeamsSelectionListCell& cell) : cell(cell) {}
    // Works like the purchases field, with the typing rule for one team: a rejected edit leaves
    // the text as it was, and false keeps the field from applying the edit itself.
    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override {
        if (auto text = marketsCreateTeamPurchasesTyping(field.text(), {range.location, range.length, replacement}))
            field.setText(*text);
        return false;
    }
    void textFieldDidEndEditing(ui::TextField& field) override {
        if (!cell.viewModel) return;
        // Unlike the common number, a text that gives no number sends nothing, so the entry keeps
        // its last value. Typing 4 for team 12 sends modifyTeamPurchases(12, 4), which replaces
        // the entry and brings new rows.
        if (auto number = marketsCreateWholeNumber(field.text()))
            cell.viewModel->actionRelay.accept(
                MarketsCreateQuotationTeamsSelectionAction::modifyTeamPurchases(cell.viewModel->teamId, *number));
    }
    MarketsCreateQuotationTeamsSelectionListCell& cell;
};

// Fixed layout for a row of 390 by 72: the texts end at 258, the field spans 266 to 326 and the
// remove button 334 to 374, which leaves a margin of 16.
MarketsCreateQuotationTeamsSelectionListCell::MarketsCreateQuotationTeamsSelectionListCell()
    : link_(std::make_shared<Link>(*this)) {
    setFrame({0, 0, 390, 72});
    accessibilityIdentifier = "MarketsCreateQuotationTeamsSelectionListCell";
    auto& content = *contentView();
    content.setFrame(bounds());
    const std::string id = "MarketsCreateQuotationTeamsSelectionListCell.";
    auto image = marketsCreateQuotationView<pictoran::DownloadableImageView>(content, {16, 16, 40, 40}, id + "teamImage");
    auto name = marketsCreateQuotationView<ui::Label>(content, {68, 12, 190, 24}, id + "teamNameLabel");
    auto manager = marketsCreateQuotationView<ui::Label>(content, {68, 36, 190, 24}, id + "managerNameLabel");
    auto field = marketsCreateQuotationView<ui::TextField>(content, {266, 16, 60, 40}, id + "textField");
    field->keyboardType = ui::KeyboardType::numberPad;
    field->delegate = link_;
    std::weak_ptr<ui::TextField> weakField = field;
    // Closes the number pad; the end of the edit then sends the team's new number.
    addDoneToolbar(*field, "Fatto", [weakField] {
        if (auto alive = weakField.lock()) alive->endEditing(true);
    });
    auto cancel = marketsCreateQuotationView<ui::Button>(content, {334, 16, 40, 40}, id + "cancelButton");
    cancel->setImage(ui::Image::systemNamed("trash"));
    teamImage = image;
    teamNameLabel = name;
    managerNameLabel = manager;
    textField = field;
    cancelButton = cancel;
}

MarketsCreateQuotationTeamsSelectionListCell::~MarketsCreateQuotationTeamsSelectionListCell() = default;

void MarketsCreateQuotationTeamsSelectionListCell::configure(const MarketsCreateQuotationTeamsSelectionListCellViewModel& model) {
    // Kept because the field's delegate needs the team id and the relay when an edit ends, long
    // after this call.
    viewModel = model;
    if (auto label = teamNameLabel.lock()) label->setText(model.teamName);
    if (auto label = managerNameLabel.lock()) label->setText(model.managerName);
    if (auto image = teamImage.lock()) image->fetchImage(model.logoURL, pictoran::ImageDownloader::shared());
    if (auto field = textField.lock()) field->setText(model.numberOfPurchases);
    // The binding is added without emptying the bag, so prepareForReuse has to run between two
    // rows; otherwise one tap would also remove the earlier team. Relay and id are captured by
    // value and do not depend on the cell.
    if (auto cancel = cancelButton.lock())
        disposeBag_.insert(ui::reactive::tap(cancel).subscribe([relay = model.actionRelay, id = model.teamId](const rx::Void&) {
            relay.accept(MarketsCreateQuotationTeamsSelectionAction::removeTeam(id));
        }));
}

// Everything tied to the old row goes: the remove tap, the picture and the model. With no model
// left, an edit that ends late changes no team.
void MarketsCreateQuotationTeamsSelectionListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    disposeBag_ = rx::DisposeBag();
    if (auto image = teamImage.lock()) image->prepareForReuse();
    viewModel.reset();
}

// The tap area is created last and covers the whole row, so touches go to it and the check box
// only displays the state.
MarketsCreateQuotationTeamsSearchListCell::MarketsCreateQuotationTeamsSearchListCell() {
    setFrame({0, 0, 390, 72});
    accessibilityIdentifier = "MarketsCreateQuotationTeamsSearchListCell";
    auto& content = *contentView();
    content.setFrame(bounds());
    const std::string id = "MarketsCreateQuotationTeamsSearchListCell.";
    auto image = marketsCreateQuotationView<pictoran::DownloadableImageView>(content, {16, 16, 40, 40}, id + "teamImage");
    auto name = marketsCreateQuotationView<ui::Label>(content, {68, 12, 250, 24}, id + "teamNameLabel");
    auto manager = marketsCreateQuotationView<ui::Label>(content, {68, 36, 250, 24}, id + "managerNameLabel");
    auto check = marketsCreateQuotationView<CheckBoxButton>(content, {334, 24, 24, 24}, id + "addTeamCheckBoxButton");
    auto tapArea = marketsCreateQuotationView<ui::Button>(content, bounds(), id + "tappableButton");
    teamImage = image;
    teamNameLabel = name;
    managerNameLabel = manager;
    addTeamCheckBoxButton = check;
    tappableButton = tapArea;
}

// Shows a found team and binds the tap for its current state. As in the selection list, the bag
// must have been emptied by prepareForReuse before.
void MarketsCreateQuotationTeamsSearchListCell::configure(const MarketsCreateQuotationTeamsSearchListCellViewModel& model) {
    if (auto label = teamNameLabel.lock()) label->setText(model.teamName);
    if (auto label = managerNameLabel.lock()) label->setText(model.managerName);
    if (auto image = teamImage.lock()) image->fetchImage(model.logoURL, pictoran::ImageDownloader::shared());
    if (auto check = addTeamCheckBoxButton.lock()) check->setChecked(model.isSelected);
    if (auto tapArea = tappableButton.lock())
        disposeBag_.insert(ui::reactive::tap(tapArea).subscribe(
            [relay = model.actionRelay, id = model.teamId, selected = model.isSelected](const rx::Void&) {
                // `selected` is the state at configuration time and the box is not flipped here.
                // The action changes the entries, and the new rows configure the cell with the
                // opposite state. A second tap before that sends the same action again, which the
                // reducer absorbs.
                relay.accept(selected ? MarketsCreateQuotationTeamsSelectionAction::removeTeam(id)
                                      : MarketsCreateQuotationTeamsSelectionAction::addTeam(id));
            }));
}

// This cell keeps no model, so dropping the tap and resetting the picture is enough.
void MarketsCreateQuotationTeamsSearchListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (auto image = teamImage.lock()) image->prepareForReuse();
    disposeBag_ = rx::DisposeBag();
}

// ---- the list of customised teams

using QuotationTeamsSelectionSection = ui::SectionModel<int, MarketsCreateQuotationTeamsSelectionListCellViewModel>;

// Data source of the list: it holds the sections and turns each row model into a configured cell.
class MarketsCreateQuotationTeamsSelectionsListController::Link final
    : public ui::TableViewSectionedReloadDataSource<QuotationTeamsSelectionSection> {
public:
    Link()
        : TableViewSectionedReloadDataSource([](auto&, ui::TableView& table, ui::IndexPath path,
                                                const MarketsCreateQuotationTeamsSelectionListCellViewModel& row)
                                                 -> std::shared_ptr<ui::TableViewCell> {
              // Dequeuing relies on the class registered under this same identifier in
              // bindOutputs. A cell of another type makes the cast give null, which is returned
              // unconfigured.
              auto cell = std::dynamic_pointer_cast<MarketsCreateQuotationTeamsSelectionListCell>(
                  table.dequeueReusableCell("MarketsCreateQuotationTeamsSelectionListCell", path));
              if (cell) cell->configure(row);
              return cell;
          }) {
        // Starts with one empty section, so the table has a valid shape before the first rows
        // arrive.
        setSections({QuotationTeamsSelectionSection{0, {}}});
    }
};

MarketsCreateQuotationTeamsSelectionsListController::MarketsCreateQuotationTeamsSelectionsListController(
    std::shared_ptr<MarketsCreateQuotationTeamsSelectionsListViewModel> model)
    : BaseViewController(ClassName("MarketsCreateQuotationTeamsSelectionsListController")), viewModel(std::move(model)),
      link_(std::make_shared<Link>()) {
    // Later methods use viewModel without a check, so a missing one stops the program at once.
    if (!viewModel) std::abort();
    // The action stays empty here because shared_from_this cannot be used inside a constructor;
    // bindInputs sets it.
    addTeamsButton = std::make_shared<ui::BarButtonItem>(ui::Image::systemNamed("plus"), ui::BarButtonItem::Style::plain, nullptr);
    addTeamsButton->accessibilityIdentifier = "MarketsCreateQuotationTeamsSelectionsListController.addTeamsButton";
}

MarketsCreateQuotationTeamsSelectionsListController::~MarketsCreateQuotationTeamsSelectionsListController() = default;

void MarketsCreateQuotationTeamsSelectionsListController::loadView() {
    auto views = quotationTeamsListViews("MarketsCreateQuotationTeamsSelectionsListController.", "placeHolderStackView");
    // From here the controller keeps the tree through its root view, and the outlets below can be
    // weak.
    setView(views.root);
    tableView = views.table;
    placeHolderStackView = views.placeholder;
    placeHolderLabel = views.label;
}

void MarketsCreateQuotationTeamsSelectionsListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (auto table = tableView.lock()) table->contentInset = {8, 0, 8, 0};
    if (auto label = placeHolderLabel.lock()) label->setText(localizedString("markets.exclude_team.placeholder"));
    navigationItem().setRightBarButtonItem(addTeamsButton);
    navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::never;
    setTitle("Acquisti per squadra");
    observeKeyboardNotifications();
}

// Registers the cell and sets the data source before subscribing, because the subscription may
// deliver the current rows at once and the table then asks for cells.
void MarketsCreateQuotationTeamsSelectionsListController::bindOutputs() {
    auto table = tableView.lock();
    auto placeholder = placeHolderStackView.lock();
    if (!table || !placeholder) return;
    table->registerClass<MarketsCreateQuotationTeamsSelectionListCell>("MarketsCreateQuotationTeamsSelectionListCell");
    table->setDataSource(link_);
    std::weak_ptr<Link> link = link_;
    std::weak_ptr<ui::TableView> weakTable = table;
    std::weak_ptr<ui::StackView> weakPlaceholder = placeholder;
    // Table, placeholder and data source are captured weakly, so the subscription stored in this
    // controller does not prolong their lives; an emission after they are gone is ignored.
    disposeBag.insert(viewModel->data().subscribe([link, weakTable, weakPlaceholder](const auto& rows) {
        auto alive = link.lock();
        auto shown = weakTable.lock();
        if (!alive || !shown) return;
        alive->apply(*shown, {QuotationTeamsSelectionSection{0, rows}});
        // Uses the rows just applied, so table and placeholder cannot disagree and the rows are
        // not computed a second time.
        if (auto view = weakPlaceholder.lock()) view->setHidden(!rows.empty());
    }));
}

void MarketsCreateQuotationTeamsSelectionsListController::bindInputs() {
    // The controller owns the button and the button owns the action, so a strong capture would
    // keep the screen alive for good.
    std::weak_ptr<ui::ViewController> weak = shared_from_this();
    addTeamsButton->action = [weak](ui::BarButtonItem&) {
        if (auto screen = std::dynamic_pointer_cast<MarketsCreateQuotationTeamsSelectionsListController>(weak.lock()))
            screen->showSearch();
    };
}

// Pushing the search also makes this screen disappear, so the entries are committed then and once
// more when it is left. Teams chosen in the search reach the wizard with that later commit.
void MarketsCreateQuotationTeamsSelectionsListController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    viewModel->commit();
}

void MarketsCreateQuotationTeamsSelectionsListController::keyboardWillShow(ui::Rect frame, double) {
    if (auto table = tableView.lock()) {
        // Leaves 30 points beyond the keyboard: a keyboard 300 high gives a bottom inset of 330,
        // so the last row's field can scroll clear of it. The scroll indicator gets the same
        // inset.
        table->contentInset.bottom = frame.height() + 30;
        auto insets = table->verticalScrollIndicatorInsets;
        insets.bottom = frame.height() + 30;
        table->setScrollIndicatorInsets(insets);
    }
}

void MarketsCreateQuotationTeamsSelectionsListController::keyboardWillHide(double) {
    if (auto table = tableView.lock()) {
        table->contentInset.bottom = 0;
        auto insets = table->verticalScrollIndicatorInsets;
        insets.bottom = 0;
        table->setScrollIndicatorInsets(insets);
    }
}

// Does nothing outside a navigation controller. The search gets this model's relays, so its taps
// are reduced here and the list is already up to date on return.
void MarketsCreateQuotationTeamsSelectionsListController::showSearch() {
    auto navigation = navigationController();
    if (!navigation) return;
    auto search = std::make_shared<MarketsCreateQuotationTeamsSearchViewModel>(viewModel->selectedTeams, viewModel->allTeams(),
                                                                                viewModel->cellActionRelay);
    navigation->pushViewController(std::make_shared<MarketsCreateQuotationTeamsSearchController>(search), true);
}

// ---- the team search

using QuotationTeamsSearchSection = ui::SectionModel<int, MarketsCreateQuotationTeamsSearchListCellViewModel>;

// Serves the search screen in three roles: data source of its table, receiver of the typed text
// and delegate of the search controller.
class MarketsCreateQuotationTeamsSearchController::Link final
    : public ui::TableViewSectionedReloadDataSource<QuotationTeamsSearchSection>,
      public ui::SearchResultsUpdating,
      public ui::SearchControllerDelegate {
public:
    // Keeps a plain reference to the model, which must therefore live as long as the link; the
    // controller holds both.
    explicit Link(MarketsCreateQuotationTeamsSearchViewModel& model)
        : TableViewSectionedReloadDataSource([](auto&, ui::TableView& table, ui::IndexPath path,
                                                const MarketsCreateQuotationTeamsSearchListCellViewModel& row)
                                                 -> std::shared_ptr<ui::TableViewCell> {
              auto cell = std::dynamic_pointer_cast<MarketsCreateQuotationTeamsSearchListCell>(
                  table.dequeueReusableCell("MarketsCreateQuotationTeamsSearchListCell", path));
              if (cell) cell->configure(row);
              return cell;
          }),
          model(model) {
        setSections({QuotationTeamsSearchSection{0, {}}});
    }
    // An empty field is passed on as no text, for which the model lists every team.
    void updateSearchResults(ui::SearchController& controller) override {
        const auto& text = controller.searchBar()->text();
        model.updateSearchResults(text.empty() ? std::nullopt : std::optional<std::string>(text));
    }
    MarketsCreateQuotationTeamsSearchViewModel& model;
};

MarketsCreateQuotationTeamsSearchController::MarketsCreateQuotationTeamsSearchController(
    std::shared_ptr<MarketsCreateQuotationTeamsSearchViewModel> model)
    : BaseViewController(ClassName("MarketsCreateQuotationTeamsSearchController")), viewModel(std::move(model)) {
    // Must come before the link is built, since the next line dereferences viewModel.
    if (!viewModel) std::abort();
    link_ = std::make_shared<Link>(*viewModel);
    searchController = ui::SearchController::create();
    searchController->searchResultsUpdater = link_;
    searchController->delegate = link_;
    // The results appear in this screen's own table, so it must not be dimmed or covered while
    // searching.
    searchController->obscuresBackgroundDuringPresentation = false;
    searchController->hidesNavigationBarDuringPresentation = false;
    // The search is active from the start, without a first tap on the bar.
    searchController->setActive(true);
}

MarketsCreateQuotationTeamsSearchController::~MarketsCreateQuotationTeamsSearchController() = default;

void MarketsCreateQuotationTeamsSearchController::loadView() {
    auto views = quotationTeamsListViews("MarketsCreateQuotationTeamsSearchController.", "placeHolderView");
    setView(views.root);
    tableView = views.table;
    placeHolderView = views.placeholder;
    placeHolderLabel = views.label;
}

void MarketsCreateQuotationTeamsSearchController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    navigationItem().searchController = searchController;
    navigationItem().hidesSearchBarWhenScrolling = false;
    auto bar = searchController->searchBar();
    const auto surface = assetColor("surface");
    // Each symbol is checked before it is dereferenced for tinting; without one the bar keeps its
    // own icon.
    if (auto glass = ui::Image::systemNamed("magnifyingglass"))
        bar->setImage(tinted(*glass, surface), ui::SearchBarIcon::search, ui::controlStateNormal);
    if (auto cross = ui::Image::systemNamed("x.circle.fill"))
        bar->setImage(tinted(*cross, surface), ui::SearchBarIcon::clear, ui::controlStateNormal);
    if (auto field = bar->searchTextField()) {
        field->setBackgroundColor(ui::Color::white().withAlpha(0.2));
        field->textColor = surface;
        field->setPlaceholder(localizedString("searchMarket.searchBar.team_title"));
        field->setPlaceholderTextColor(surface);
    }
    if (auto label = placeHolderLabel.lock()) label->setText(localizedString("markets.search_team_to_exclude.placeholder"));
    if (auto table = tableView.lock()) table->contentInset = {8, 0, 8, 0};
    observeKeyboardNotifications();
}

// Same order as in the list: cell class, data source, then the subscription. Rows arrive both for
// a new text and for a changed choice, so a tapped team shows its new check without a new search.
void MarketsCreateQuotationTeamsSearchController::bindOutputs() {
    auto table = tableView.lock();
    auto placeholder = placeHolderView.lock();
    if (!table || !placeholder) return;
    table->registerClass<MarketsCreateQuotationTeamsSearchListCell>("MarketsCreateQuotationTeamsSearchListCell");
    table->setDataSource(link_);
    std::weak_ptr<Link> link = link_;
    std::weak_ptr<ui::TableView> weakTable = table;
    std::weak_ptr<ui::StackView> weakPlaceholder = placeholder;
    disposeBag.insert(viewModel->data().subscribe([link, weakTable, weakPlaceholder](const auto& rows) {
        auto alive = link.lock();
        // Both are needed to apply rows, so an emission that finds either one gone is dropped.
        auto shown = weakTable.lock();
        if (!alive || !shown) return;
        alive->apply(*shown, {QuotationTeamsSearchSection{0, rows}});
        if (auto view = weakPlaceholder.lock()) view->setHidden(!rows.empty());
    }));
}

void MarketsCreateQuotationTeamsSearchController::keyboardWillShow(ui::Rect frame, double) {
    if (auto table = tableView.lock()) {
        // Exactly the keyboard's height, without the list's extra 30 points: these rows have no
        // field that needs room above the keyboard.
        table->contentInset.bottom = frame.height();
        auto insets = table->verticalScrollIndicatorInsets;
        insets.bottom = frame.height();
        table->setScrollIndicatorInsets(insets);
    }
}

void MarketsCreateQuotationTeamsSearchController::keyboardWillHide(double) {
    if (auto table = tableView.lock()) {
        table->contentInset.bottom = 0;
        auto insets = table->verticalScrollIndicatorInsets;
        insets.bottom = 0;
        table->setScrollIndicatorInsets(insets);
    }
}

} // namespace drovo
