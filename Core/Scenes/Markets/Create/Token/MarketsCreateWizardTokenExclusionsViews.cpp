/*
 * Builds the wizard cell and the two player tables from hand-set frames and ties them to their
 * view models. The view tree owns the subviews, while the cells and controllers keep weak pointers
 * to them and lock these before use. User input leaves as a value sent to a view model or relay,
 * and the look comes back through configure or, for the tables, through a stream of rows. Cells
 * gather their subscriptions in a bag that prepareForReuse replaces, so one configure belongs
 * between two reuses. In both controllers loadView has to run before bindOutputs, which copies the
 * weak table and placeholder pointers.
 */
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardTokenExclusionsViews.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardTyping.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersSearchController.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayersSelectionsListController.hpp"
#include "Core/View/Components/BodyLarge.hpp"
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
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

// Creates a view, names it for accessibility and hangs it under the parent. Callers mostly store
// the result in a weak member, so it is the parent's hold on the subview that keeps it alive once
// the returned pointer is gone.
template <class V, class... A>
std::shared_ptr<V> tokenView(ui::View& parent, const std::string& identifier, A&&... args) {
    auto view = std::make_shared<V>(std::forward<A>(args)...);
    view->accessibilityIdentifier = identifier;
    parent.addSubview(view);
    return view;
}

// A table with an empty-state text above it, both filling the screen.
struct TokenListParts {
    // These strong pointers carry the tree only until loadView passes root to setView. The
    // controllers then keep the table, placeholder and label weakly, so root must be installed
    // before the parts go out of scope.
    std::shared_ptr<ui::View> root;
    std::shared_ptr<ui::TableView> table;
    std::shared_ptr<ui::StackView> placeholder;
    std::shared_ptr<BodyLarge> label;
};

// The id is used as a bare prefix, so callers pass it with its closing dot. The table is added
// first and the placeholder second, which puts the text in front of the table when both are
// visible.
TokenListParts tokenListScreen(const std::string& id, const std::string& placeholderName) {
    TokenListParts parts;
    parts.root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    parts.table = tokenView<ui::TableView>(*parts.root, id + "tableView", parts.root->bounds(), ui::TableViewStyle::plain);
    // Must agree with the 72 point height that both list cells give themselves in their
    // constructors.
    parts.table->rowHeight = 72;
    parts.placeholder = tokenView<ui::StackView>(*parts.root, id + placeholderName);
    // A margin of 24 on either side of a 342 wide text makes up the 390 of the root view: 24 + 342
    // + 24.
    parts.placeholder->setFrame({24, 300, 342, 60});
    parts.label = std::make_shared<BodyLarge>(ui::Rect{0, 0, 342, 60});
    parts.label->accessibilityIdentifier = id + "placeHolderLabel";
    parts.label->numberOfLines = 0;
    parts.placeholder->addArrangedSubview(parts.label);
    return parts;
}

// One section of rows, each in its cell.
template <class Row, class Cell>
class TokenTableSource : public ui::TableViewSectionedReloadDataSource<ui::SectionModel<int, Row>> {
public:
    using Section = ui::SectionModel<int, Row>;
    using Base = ui::TableViewSectionedReloadDataSource<Section>;
    // Row and Cell are tied together by Cell::typeName, which serves as the reuse identifier, so
    // loadView has to register the same class under that name. The cell configures itself from the
    // row, which means that a new kind of list needs only a row type and a cell with typeName and
    // configure.
    TokenTableSource()
        : Base([](Base&, ui::TableView& table, ui::IndexPath path, const Row& row) -> std::shared_ptr<ui::TableViewCell> {
              // The cast gives null if the table hands back a cell of another class; such a cell
              // is not configured and null is returned.
              auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCell(Cell::typeName, path));
              if (cell) cell->configure(row);
              return cell;
          }) {
        // Starts with one empty section, so that the table has a section 0 to ask about before the
        // first rows arrive.
        this->setSections({Section{0, {}}});
    }
};

// Drives a table and its empty state from the rows.
template <class Source, class Rows>
rx::Disposable tokenBindRows(const Rows& rows, const std::shared_ptr<Source>& source, const std::weak_ptr<ui::TableView>& table,
                             const std::weak_ptr<ui::StackView>& placeholder) {
    // The subscription holds the source, table and placeholder weakly. It therefore keeps no part
    // of the screen alive, and an emission that comes after the source or table is gone does
    // nothing.
    std::weak_ptr<Source> link = source;
    return rows.subscribe([link, table, placeholder](const auto& values) {
        auto alive = link.lock();
        auto shown = table.lock();
        if (!alive || !shown) return;
        // The whole content is replaced on each emission, as a single section with the constant
        // identity 0. Rows are not compared with the earlier ones.
        alive->apply(*shown, {typename Source::Section{0, values}});
        // The placeholder follows the same emission as the table: with 0 rows it is shown, with 1
        // or more it is hidden.
        if (auto view = placeholder.lock()) view->setHidden(!values.empty());
    });
}

// Colours both icons and the text in the surface colour on a field of white at 20 percent opacity.
// An icon that the system does not supply is skipped, and the bar keeps the one it had.
void tokenStyleSearchBar(ui::SearchBar& bar) {
    const auto surface = assetColor("surface");
    if (auto glass = ui::Image::systemNamed("magnifyingglass"))
        bar.setImage(tinted(*glass, surface), ui::SearchBarIcon::search, ui::controlStateNormal);
    if (auto cross = ui::Image::systemNamed("x.circle.fill"))
        bar.setImage(tinted(*cross, surface), ui::SearchBarIcon::clear, ui::controlStateNormal);
    if (auto field = bar.searchTextField()) {
        field->setBackgroundColor(ui::Color::white().withAlpha(0.2));
        field->textColor = surface;
        field->setPlaceholder(localizedString("searchMarket.searchBar.title"));
        field->setPlaceholderTextColor(surface);
    }
}

} // namespace

// ---- the wizard cell

class MarketsCreateWizardPlayersToExcludeCell::Link final : public ui::TextFieldDelegate {
public:
    // The link holds its cell by plain reference. That works because the cell creates the link and
    // owns it through link_, so nothing should keep the link beyond the cell's life.
    explicit Link(MarketsCreateWizardPlayersToExcludeCell& cell) : cell(cell) {}
    // Tells the fields apart by address. A field that is not the first is treated as the second,
    // so a third field with this delegate would be read as the xevp one.
    bool isFirst(const ui::TextField& field) const { return cell.firstCheckBoxTextField.lock().get() == &field; }
    // Returns false in all cases, so the field does not apply the keystroke itself. The accepted
    // text is written here instead, and a refused edit leaves the field as it was.
    bool shouldChangeCharacters(ui::TextField& field, ui::TextRange range, const std::string& replacement) override {
        const bool first = isFirst(field);
        const auto lower = first ? quotationLower : xevpLower;
        const auto upper = first ? quotationUpper : xevpUpper;
        // The edit is passed on as position, length and replacement. Typing 5 at the end of "12"
        // gives 2, 0, "5"; deleting the last character of "125" gives 2, 1 and an empty
        // replacement. An empty result means that the edit is refused.
        if (auto text = marketsCreateTokenThresholdTyping(field.text(), {range.location, range.length, replacement}, lower, upper))
            field.setText(*text);
        return false;
    }
    // The model hears of a typed value only here, when editing ends, and not on each keystroke. An
    // empty field sends nothing, and neither does a cell that has no model, as after
    // prepareForReuse.
    void textFieldDidEndEditing(ui::TextField& field) override {
        auto model = cell.viewModel;
        if (!model || field.text().empty()) return;
        auto digits = marketsCreateDigits(field.text());
        // Compares lengths to find text that is not made of digits alone: if 3 digits come back
        // from a text of 4 characters, the value is not sent.
        if (digits.size() != field.text().size()) return;
        auto value = marketsCreateDigitsNumber(digits);
        if (!value) return;
        model->send(isFirst(field) ? model->withQuotation(*value) : model->withXevp(*value));
    }
    MarketsCreateWizardPlayersToExcludeCell& cell;
};

// Builds the whole tree once; configure later only fills and shows or hides it. link_ is made in
// the initializer list because the fields take it as their delegate further down.
MarketsCreateWizardPlayersToExcludeCell::MarketsCreateWizardPlayersToExcludeCell(ui::Rect frame)
    : ui::CollectionViewCell(frame), link_(std::make_shared<Link>(*this)) {
    accessibilityIdentifier = className();
    const std::string id = className() + ".";
    auto box = tokenView<ui::View>(*contentView(), id + "container", ui::Rect{0, 0, frame.size.width, frame.size.height});
    title = tokenView<ui::Label>(*box, id + "title", ui::Rect{16, 8, 290, 24});
    toggle = tokenView<ui::Switch>(*box, id + "toggle", ui::Rect{320, 8, 52, 32});
    auto boxes = tokenView<ui::StackView>(*box, id + "checkBoxStackView");
    // The children are placed by their own frames and added as plain subviews, not as arranged
    // ones. The second box repeats the first 72 points lower: its title moves from 0 to 72 and its
    // error label from 40 to 112. The area ends at 48 + 160 = 208, 8 points above the container
    // for single players.
    boxes->setFrame({16, 48, 358, 160});
    auto& area = *boxes;
    firstCheckBoxButton = tokenView<CheckBoxButton>(area, id + "firstCheckBoxButton", ui::Rect{0, 0, 24, 24});
    firstCheckBoxTitle = tokenView<TitleMedium>(area, id + "firstCheckBoxTitle", ui::Rect{32, 0, 200, 24});
    auto first = tokenView<ui::TextField>(area, id + "firstCheckBoxTextField", ui::Rect{240, 0, 100, 36});
    firstCheckBoxErrorLabel = tokenView<LabelSmall>(area, id + "firstCheckBoxErrorLabel", ui::Rect{0, 40, 340, 20});
    secondCheckBoxButton = tokenView<CheckBoxButton>(area, id + "secondCheckBoxButton", ui::Rect{0, 72, 24, 24});
    secondCheckBoxTitle = tokenView<TitleMedium>(area, id + "secondCheckBoxTitle", ui::Rect{32, 72, 200, 24});
    auto second = tokenView<ui::TextField>(area, id + "secondCheckBoxTextField", ui::Rect{240, 72, 100, 36});
    secondCheckBoxErrorLabel = tokenView<LabelSmall>(area, id + "secondCheckBoxErrorLabel", ui::Rect{0, 112, 340, 20});
    checkBoxStackView = boxes;
    auto specific = tokenView<ui::View>(*box, id + "excludeSpecificPlayerContainer", ui::Rect{16, 216, 358, 56});
    excludeSpecificPlayerLabel = tokenView<LabelLarge>(*specific, id + "excludeSpecificPlayerLabel", ui::Rect{12, 8, 260, 40});
    plusIconImage = tokenView<ui::ImageView>(*specific, id + "plusIconImage", ui::Rect{310, 16, 24, 24});
    // Lies over the same corner as the plus icon, so configure shows one of the two at a time.
    auto counter = tokenView<ui::View>(*specific, id + "customPlayerContainer", ui::Rect{300, 12, 44, 32});
    customPlayerCounterLabel = tokenView<LabelLarge>(*counter, id + "customPlayerCounterLabel", ui::Rect{0, 0, 44, 32});
    customPlayerContainer = counter;
    // Added last and as large as its container (358 by 56), so it lies in front of the label, icon
    // and counter and takes a tap anywhere on that row.
    excludePlayerButton = tokenView<ui::Button>(*specific, id + "excludePlayerButton", ui::Rect{0, 0, 358, 56});
    excludeSpecificPlayerContainer = specific;
    container = box;
    // Both fields write their own text and end editing from the keyboard's toolbar.
    for (const auto& field : {first, second}) {
        field->keyboardType = ui::KeyboardType::numberPad;
        field->delegate = link_;
        // Captured weakly so that the toolbar's closure does not hold the field that the toolbar
        // belongs to.
        std::weak_ptr<ui::TextField> weak = field;
        // The number pad has no return key, so this button is the way to close it from the
        // keyboard. Ending the edit also leads to textFieldDidEndEditing, which sends the value.
        addDoneToolbar(*field, localizedString("done"), [weak] {
            if (auto alive = weak.lock()) alive->endEditing(true);
        });
    }
    firstCheckBoxTextField = first;
    secondCheckBoxTextField = second;
}

MarketsCreateWizardPlayersToExcludeCell::~MarketsCreateWizardPlayersToExcludeCell() = default;

// Writes the model's state into the views and then subscribes to the controls. Each call with a
// model adds subscriptions to the bag, so prepareForReuse has to run before the cell is configured
// again, or one tap would be sent twice. A null model clears viewModel and leaves the look
// untouched.
void MarketsCreateWizardPlayersToExcludeCell::configure(const std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>& model) {
    viewModel = model;
    if (!model) return;
    if (auto box = container.lock()) {
        box->setUserInteractionEnabled(model->isUserInteractionEnabled);
        box->setAlpha(model->containerAlpha);
    }
    if (auto specific = excludeSpecificPlayerContainer.lock()) {
        specific->layer().borderWidth = 2;
        specific->layer().borderColor = assetColor("primary");
    }
    auto setText = [](const auto& weak, const std::string& text) {
        if (auto label = weak.lock()) label->setText(text);
    };
    setText(excludeSpecificPlayerLabel, localizedString("markets.token.excluded_specific_players_number.title"));
    setText(title, localizedString("markets.token.excluded_players_number.title"));
    setText(firstCheckBoxTitle, localizedString("markets.token.excluded_players_firstCheckBox.title"));
    setText(secondCheckBoxTitle, localizedString("markets.token.excluded_players_secondCheckBox.title"));
    // Set before bind subscribes to the switch, so that showing the model's state is not taken for
    // a user's change.
    if (auto control = toggle.lock()) control->setOn(model->isExcludedPlayersActive, true);
    auto first = firstCheckBoxTextField.lock();
    auto second = secondCheckBoxTextField.lock();
    // A missing value becomes an empty text, which also wipes what a reused cell still showed.
    if (first) first->setText(model->quotationFormattedValue.value_or(""));
    if (second) second->setText(model->xevpFormattedValue.value_or(""));
    if (auto box = firstCheckBoxButton.lock()) box->setChecked(model->isQuotationChecked);
    if (auto box = secondCheckBoxButton.lock()) box->setChecked(model->isXEVpChecked);
    if (auto label = firstCheckBoxErrorLabel.lock()) {
        label->setHidden(model->isQuotationErrorHidden);
        label->setText(model->quotationErrorMessage);
    }
    if (auto label = secondCheckBoxErrorLabel.lock()) {
        label->setHidden(model->isXevpErrorHidden);
        label->setText(model->xevpErrorMessage);
    }
    if (auto boxes = checkBoxStackView.lock()) boxes->setHidden(model->isCheckBoxesContainerHidden);
    // The counter takes the opposite of the icon's flag: when the plus is hidden the count is
    // shown, and the other way round.
    if (auto counter = customPlayerContainer.lock()) counter->setHidden(!model->isPlusIconImageHidden);
    if (auto label = customPlayerCounterLabel.lock()) label->setText(model->formattedCustomPlayersCount);
    if (auto plus = plusIconImage.lock()) plus->setHidden(model->isPlusIconImageHidden);
    if (first) {
        first->layer().borderWidth = 2;
        first->layer().borderColor = model->quotationTextFieldBorderColor;
        first->setEnabled(model->isQuotationTextFieldEnabled);
        first->setAlpha(model->quotationTextFieldAlpha);
    }
    if (second) {
        second->layer().borderWidth = 2;
        second->layer().borderColor = model->xevpTextFieldBorderColor;
        second->setEnabled(model->isXevpTextFieldEnabled);
        second->setAlpha(model->xevpTextFieldAlpha);
    }
    bind(model);
}

// The closures hold the model weakly; the cell's viewModel member is the strong reference on this
// side. Once the model is gone, a late event has no effect.
void MarketsCreateWizardPlayersToExcludeCell::bind(const std::shared_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel>& model) {
    std::weak_ptr<MarketsCreateWizardPlayersToExcludeCellViewModel> weak = model;
    // The switch's stream begins with its present state, which skip(1) drops. Without that, merely
    // configuring the cell would send a value, and for a switch that is on it would replace the
    // model's data with empty data.
    if (auto control = toggle.lock())
        ui::reactive::isOn(control)
            .skip(1)
            .subscribe([weak](bool on) {
                // Switching on starts from empty data, and switching off sends the case without
                // exclusions. Thresholds and players from before are thus not carried over an off
                // and on.
                if (auto alive = weak.lock())
                    alive->send(on ? MarketsCreateTokenExcludedType::playersExcluded(MarketsCreateTokenExcludedData::empty())
                                   : MarketsCreateTokenExcludedType::noPlayersExcluded());
            })
            .disposed(disposeBag);
    // A box's tap ticks it and clears the other, dropping both typed values.
    auto bindBox = [this, weak](const std::weak_ptr<CheckBoxButton>& box, bool isQuotation) {
        // this is used only while bindBox runs, to reach disposeBag. The tap closure captures just
        // the weak pointers and the flag, so it does not refer to the cell.
        auto button = box.lock();
        if (!button) return;
        std::weak_ptr<CheckBoxButton> weakBox = button;
        ui::reactive::tap(button)
            .subscribe([weak, weakBox, isQuotation](const rx::Void&) {
                auto alive = weak.lock();
                auto shown = weakBox.lock();
                if (!alive || !shown) return;
                // Read when the tap arrives, not when the cell is bound, so the model gets the
                // box's state at that moment.
                const bool checked = shown->isChecked();
                alive->send(isQuotation ? alive->tappingQuotationBox(checked) : alive->tappingXevpBox(checked));
            })
            .disposed(disposeBag);
    };
    bindBox(firstCheckBoxButton, true);
    bindBox(secondCheckBoxButton, false);
    if (auto button = excludePlayerButton.lock())
        ui::reactive::tap(button)
            .subscribe([weak](const rx::Void&) {
                auto alive = weak.lock();
                // Without data there is no selection to edit, so the tap opens nothing.
                if (!alive || !alive->dataItem.data) return;
                // The route carries the item together with the action relay, which gives the list
                // both its starting data and a channel for its answer.
                alive->routeRelay.accept(MarketsCreateWizardRoute::playersSelection(alive->dataItem, alive->actionRelay));
            })
            .disposed(disposeBag);
}

// Replacing the bag disposes the old subscriptions, so that controls of a reused cell no longer
// send to the earlier model. Clearing viewModel does the same for the field delegate, which reads
// that member directly.
void MarketsCreateWizardPlayersToExcludeCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    viewModel.reset();
    disposeBag = rx::DisposeBag();
}

// ---- list rows

MarketsCreateWizardPlayerSelectionListCell::MarketsCreateWizardPlayerSelectionListCell() {
    // Sets the frame before bounds() is read for the content view. The columns are laid out for a
    // width of 390; the last one, the button, runs from 340 to 380.
    setFrame({0, 0, 390, 72});
    accessibilityIdentifier = typeName;
    auto& content = *contentView();
    content.setFrame(bounds());
    const std::string id = std::string(typeName) + ".";
    playerImage = tokenView<pictoran::DownloadableImageView>(content, id + "playerImage", ui::Rect{16, 16, 40, 40});
    playerNameLabel = tokenView<ui::Label>(content, id + "playerNameLabel", ui::Rect{68, 8, 180, 24});
    playerTeamLabel = tokenView<ui::Label>(content, id + "playerTeamLabel", ui::Rect{68, 36, 180, 24});
    quotationTitle = tokenView<ui::Label>(content, id + "quotationTitle", ui::Rect{252, 8, 40, 24});
    playerQuotationLabel = tokenView<ui::Label>(content, id + "playerQuotationLabel", ui::Rect{252, 36, 40, 24});
    xevpTitle = tokenView<ui::Label>(content, id + "xevpTitle", ui::Rect{296, 8, 40, 24});
    playerXEVpLabel = tokenView<ui::Label>(content, id + "playerXEVpLabel", ui::Rect{296, 36, 40, 24});
    auto cancel = tokenView<ui::Button>(content, id + "cancelButton", ui::Rect{340, 16, 40, 40});
    cancel->setImage(ui::Image::systemNamed("trash"));
    cancelButton = cancel;
}

// Fills the row and connects its button. As in the wizard cell, the tap subscription is added on
// each call and relies on prepareForReuse to remove the one before.
void MarketsCreateWizardPlayerSelectionListCell::configure(const MarketsCreateWizardPlayerSelectionListCellViewModel& model) {
    if (auto label = quotationTitle.lock()) label->setText(localizedString("markets.selection_cell.quotation_title"));
    if (auto label = xevpTitle.lock()) label->setText(localizedString("markets.selection_cell.xevp_title"));
    if (auto image = playerImage.lock()) image->fetchImage(model.playerImage, pictoran::ImageDownloader::shared());
    if (auto label = playerNameLabel.lock()) label->setText(model.playerName);
    if (auto label = playerTeamLabel.lock()) label->setText(model.teamName);
    if (auto label = playerQuotationLabel.lock()) label->setText(std::to_string(model.quotationValue));
    if (auto label = playerXEVpLabel.lock()) label->setText(std::to_string(model.xevValue));
    // The closure copies the relay and the player's id, because the row is only a reference that
    // need not outlive this call. A tap reports the id alone; the removal shows when new rows are
    // emitted.
    if (auto cancel = cancelButton.lock())
        ui::reactive::tap(cancel)
            .subscribe([taps = model.cancelButtonTapped, id = model.playerId](const rx::Void&) { taps.accept(id); })
            .disposed(disposeBag);
}

void MarketsCreateWizardPlayerSelectionListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
    // The table resets only the cell, so the image view has to be reset from here before the next
    // row fetches its picture.
    if (auto image = playerImage.lock()) image->prepareForReuse();
}

// Shows a search hit with the same columns as the list row, but with a check box in place of the
// delete button.
MarketsCreateWizardPlayersSearchListCell::MarketsCreateWizardPlayersSearchListCell() {
    setFrame({0, 0, 390, 72});
    accessibilityIdentifier = typeName;
    auto& content = *contentView();
    content.setFrame(bounds());
    const std::string id = std::string(typeName) + ".";
    playerImage = tokenView<pictoran::DownloadableImageView>(content, id + "playerImage", ui::Rect{16, 16, 40, 40});
    playerName = tokenView<ui::Label>(content, id + "playerName", ui::Rect{68, 8, 180, 24});
    playerTeam = tokenView<ui::Label>(content, id + "playerTeam", ui::Rect{68, 36, 180, 24});
    quotationValue = tokenView<ui::Label>(content, id + "quotationValue", ui::Rect{252, 24, 40, 24});
    xevpValue = tokenView<ui::Label>(content, id + "xevpValue", ui::Rect{296, 24, 40, 24});
    addPlayerCheckBoxButton = tokenView<CheckBoxButton>(content, id + "addPlayerCheckBoxButton", ui::Rect{344, 24, 24, 24});
    // Added last over the full bounds, in front of the check box. A tap anywhere on the row
    // therefore lands on this button, and the box only displays the state.
    tappableButton = tokenView<ui::Button>(content, id + "tappableButton", bounds());
}

void MarketsCreateWizardPlayersSearchListCell::configure(const MarketsCreateWizardPlayerSearchListCellViewModel& model) {
    if (auto image = playerImage.lock()) image->fetchImage(model.playerImage, pictoran::ImageDownloader::shared());
    if (auto label = playerName.lock()) label->setText(model.playerName);
    if (auto label = playerTeam.lock()) label->setText(model.teamName);
    if (auto label = quotationValue.lock()) label->setText(std::to_string(model.quotationValue));
    if (auto label = xevpValue.lock()) label->setText(std::to_string(model.xevValue));
    // The tick comes from the row and is not flipped here on a tap, so a changed choice has to
    // come back as new rows.
    if (auto check = addPlayerCheckBoxButton.lock()) check->setChecked(model.isSelected);
    if (auto button = tappableButton.lock())
        ui::reactive::tap(button)
            .subscribe([taps = model.checkButtonTapped, id = model.playerId](const rx::Void&) { taps.accept(id); })
            .disposed(disposeBag);
}

// Drops the tap subscription, which still carries the previous player's id; otherwise a tap on the
// reused row would report both players.
void MarketsCreateWizardPlayersSearchListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
    if (auto image = playerImage.lock()) image->prepareForReuse();
}

// ---- the search's results

class MarketsCreateWizardPlayersSearchController::Link final
    : public TokenTableSource<MarketsCreateWizardPlayerSearchListCellViewModel, MarketsCreateWizardPlayersSearchListCell> {};

// A view model is required: a null one ends the program here, so later methods use it without a
// check.
MarketsCreateWizardPlayersSearchController::MarketsCreateWizardPlayersSearchController(
    std::shared_ptr<MarketsCreateWizardPlayersSearchViewModel> model)
    : BaseViewController(ClassName("MarketsCreateWizardPlayersSearchController")), viewModel(std::move(model)),
      link_(std::make_shared<Link>()) {
    if (!viewModel) std::abort();
}

MarketsCreateWizardPlayersSearchController::~MarketsCreateWizardPlayersSearchController() = default;

// The cell class is registered before the data source is attached, since the source dequeues by
// that name. setView then takes over root, and the weak members below stay valid through it.
void MarketsCreateWizardPlayersSearchController::loadView() {
    auto parts = tokenListScreen("MarketsCreateWizardPlayersSearchController.", "placeHolderView");
    parts.table->registerClass<MarketsCreateWizardPlayersSearchListCell>(MarketsCreateWizardPlayersSearchListCell::typeName);
    parts.table->setDataSource(link_);
    setView(parts.root);
    tableView = parts.table;
    placeHolderView = parts.placeholder;
    placeHolderLabel = parts.label;
}

void MarketsCreateWizardPlayersSearchController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (auto label = placeHolderLabel.lock()) label->setText(localizedString("markets.search_player_to_exclude.placeholder"));
    if (auto table = tableView.lock()) {
        table->contentInset.top = 8;
        table->contentInset.bottom = 8;
    }
}

// Needs loadView to have run: the weak table and placeholder are copied at this point, and if they
// were still empty no rows would ever be shown.
void MarketsCreateWizardPlayersSearchController::bindOutputs() {
    disposeBag.insert(tokenBindRows(viewModel->data(), link_, tableView, placeHolderView));
}

// ---- the list

class MarketsCreateWizardPlayersSelectionsListController::Link final
    : public TokenTableSource<MarketsCreateWizardPlayerSelectionListCellViewModel, MarketsCreateWizardPlayerSelectionListCell>,
      public ui::SearchResultsUpdating,
      public ui::SearchControllerDelegate {
public:
    // An empty search text is passed on as no text at all: "" becomes nullopt, while "an" arrives
    // as the string "an". This lets the model tell a missing query from a typed one.
    void updateSearchResults(ui::SearchController& controller) override {
        auto model = search.lock();
        if (!model) return;
        const auto& text = controller.searchBar()->text();
        model->updateSearchResults(text.empty() ? std::nullopt : std::optional<std::string>(text));
    }
    // The search bar goes with the search, until "+" brings it back.
    void willDismissSearchController(ui::SearchController&) override {
        // Only the navigation item lets go here. The screen keeps its own pointer in
        // searchController, so activateSearch can put the same one back.
        if (auto screen = owner.lock()) screen->navigationItem().searchController = nullptr;
    }
    // Both pointers are weak because the screen owns this link and the search model; strong ones
    // back to the screen would form a cycle.
    std::weak_ptr<MarketsCreateWizardPlayersSearchViewModel> search;
    std::weak_ptr<ui::ViewController> owner;
};

// Creates the button, the search model and the search controller up front, so that viewDidLoad and
// the bindings can rely on them. The null check comes first because the search model is built from
// viewModel's fields.
MarketsCreateWizardPlayersSelectionsListController::MarketsCreateWizardPlayersSelectionsListController(
    std::shared_ptr<MarketsCreateWizardPlayersSelectionsListViewModel> model)
    : BaseViewController(ClassName("MarketsCreateWizardPlayersSelectionsListController")), viewModel(std::move(model)),
      link_(std::make_shared<Link>()) {
    if (!viewModel) std::abort();
    // The button has no action yet; bindInputs supplies it.
    addPlayerButton = std::make_shared<ui::BarButtonItem>(ui::Image::systemNamed("plus"), ui::BarButtonItem::Style::plain, nullptr);
    addPlayerButton->accessibilityIdentifier = "MarketsCreateWizardPlayersSelectionsListController.addPlayerButton";
    // The search works on the list's own addedPlayers and releasedPlayers, which is how a choice
    // made in one reaches the other.
    searchViewModel = std::make_shared<MarketsCreateWizardPlayersSearchViewModel>(viewModel->leagueType, viewModel->addedPlayers,
                                                                                  viewModel->releasedPlayers);
    searchController = ui::SearchController::create(std::make_shared<MarketsCreateWizardPlayersSearchController>(searchViewModel));
    link_->search = searchViewModel;
    searchController->searchResultsUpdater = link_;
}

MarketsCreateWizardPlayersSelectionsListController::~MarketsCreateWizardPlayersSelectionsListController() = default;

void MarketsCreateWizardPlayersSelectionsListController::loadView() {
    auto parts = tokenListScreen("MarketsCreateWizardPlayersSelectionsListController.", "placeHolderStackView");
    parts.table->registerClass<MarketsCreateWizardPlayerSelectionListCell>(MarketsCreateWizardPlayerSelectionListCell::typeName);
    parts.table->setDataSource(link_);
    setView(parts.root);
    tableView = parts.table;
    placeHolderStackView = parts.placeholder;
    placeHolderLabel = parts.label;
}

void MarketsCreateWizardPlayersSelectionsListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (auto table = tableView.lock()) {
        table->contentInset.top = 8;
        table->contentInset.bottom = 8;
    }
    setupSearchController();
    setupTexts();
    definesPresentationContext = false;
    navigationItem().setRightBarButtonItem(addPlayerButton);
    navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::never;
}

void MarketsCreateWizardPlayersSelectionsListController::setupSearchController() {
    searchController->obscuresBackgroundDuringPresentation = false;
    // Set here and not in the constructor, because weak_from_this gives an empty pointer until a
    // shared_ptr owns the screen.
    link_->owner = weak_from_this();
    searchController->delegate = link_;
    tokenStyleSearchBar(*searchController->searchBar());
    // The bar is in place from the start; it leaves the navigation item when a search is
    // dismissed.
    navigationItem().searchController = searchController;
}

void MarketsCreateWizardPlayersSelectionsListController::setupTexts() {
    if (auto label = placeHolderLabel.lock()) label->setText(localizedString("markets.exclude_player.placeholder"));
    searchController->searchBar()->setPlaceholder(localizedString("searchMarket.searchBar.title"));
}

void MarketsCreateWizardPlayersSelectionsListController::bindOutputs() {
    disposeBag.insert(tokenBindRows(viewModel->data(), link_, tableView, placeHolderStackView));
}

void MarketsCreateWizardPlayersSelectionsListController::bindInputs() {
    // The screen owns the button and the button owns this action, so a strong pointer would keep
    // the screen alive in a circle. The cast is needed because weak_from_this yields the base
    // controller type.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    addPlayerButton->action = [weak](ui::BarButtonItem&) {
        if (auto screen = std::dynamic_pointer_cast<MarketsCreateWizardPlayersSelectionsListController>(weak.lock()))
            screen->activateSearch();
    };
}

// Puts the search controller back before making it active, since a dismissed search has taken it
// out of the navigation item. If it is still there, it is left alone.
void MarketsCreateWizardPlayersSelectionsListController::activateSearch() {
    if (!navigationItem().searchController) navigationItem().searchController = searchController;
    if (auto field = searchController->searchBar()->searchTextField()) field->textColor = assetColor("surface");
    searchController->setActive(true);
    // The bar may have gained the search field again, so its size is worked out anew. Outside a
    // navigation controller this step is skipped.
    if (auto navigation = navigationController()) navigation->navigationBar()->sizeToFit();
}

// There is no separate confirm button. This also runs when another screen covers the list, so
// confirmSelection can be called more than once for one visit.
void MarketsCreateWizardPlayersSelectionsListController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    viewModel->confirmSelection();
}

} // namespace drovo
