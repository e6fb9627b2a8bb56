/*
 * Runs the wizard's two modal popups, one for picking a choice with an optional number, the other
 * for setting a slider. The base controller builds the card around the rows its subclass makes and
 * sends confirm taps on the view model's confirm relay. Each subclass listens to that relay, reads
 * the present state and passes an action, paired with the page item, to the action relay. Numbers
 * being edited live in relays, so confirm reads the latest one. loadView has to run before
 * binding, because it creates the outlets.
 */
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopups.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardSelectionPopupController.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardSliderPopupController.hpp"

#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateWizardLists.hpp"
#include "Core/Scenes/Markets/Create/Popups/MarketsCreateWizardPopupController.hpp"
#include "Core/Scenes/Markets/List/MarketsListControls.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeButton.hpp"
#include "Core/View/Components/Buttons/SurfaceTwoLargeButton.hpp"
#include "Core/View/Components/Labels/DisplaySmallLabel.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/Slider.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// 50 becomes "50%" with the flag and "50" without it. No range is checked here.
std::string marketsCreatePopupNumberText(std::int64_t value, bool percent) {
    return std::to_string(value) + (percent ? "%" : "");
}

} // namespace

// ---- selection popup

MarketsCreateWizardSelectionPopupCellViewModel MarketsCreateWizardSelectionPopupCellViewModel::make(
    MarketsCreateWizardSelectionItem item, bool isSelected) {
    MarketsCreateWizardSelectionPopupCellViewModel row;
    row.description = item.structure ? item.structure->description() : std::string();
    row.isSelected = isSelected;
    // An item without a structure counts as simple and gets an empty description, so the block
    // below is skipped and the number fields keep their defaults.
    auto type = item.structure ? item.structure->type() : MarketsCreateWizardSelectionItemType::simple();
    if (type.kind != MarketsCreateWizardSelectionItemType::Kind::simple) {
        row.isPercent = type.kind == MarketsCreateWizardSelectionItemType::Kind::percentage;
        // A percentage has fixed bounds of 0 and 100, whatever the type carries; a value option
        // brings its own.
        row.lowerBound = row.isPercent ? 0 : type.lowerBound;
        row.upperBound = row.isPercent ? 100 : type.upperBound;
        row.isTextFieldHidden = false;
        // The default appears as the placeholder, while real text is set only when the item holds
        // a number. An empty field therefore means that no number has been given yet.
        row.formattedPlaceHolderValue = marketsCreatePopupNumberText(type.defaultValue, row.isPercent);
        if (item.value) row.formattedValue = marketsCreatePopupNumberText(*item.value, row.isPercent);
        row.valueRelay.setValue(item.value);
    }
    // Moved last, because the lines above still read the item.
    row.item = std::move(item);
    return row;
}

MarketsCreateWizardSelectionPopupViewModel::MarketsCreateWizardSelectionPopupViewModel(
    MarketsCreateWizardSelectionItem current, const std::vector<MarketsCreateWizardSelectionStructurePtr>& options,
    MarketsCreateWizardActionRelay actionRelay, MarketsCreateWizardPageItemPtr pageItem, std::string title)
    : actionRelay(std::move(actionRelay)), pageItem(std::move(pageItem)), title(std::move(title)) {
    for (const auto& option : options) {
        // Null options get no row, so a row's index can differ from the option's index in the list
        // passed in.
        if (!option) continue;
        // Matched by id and not by pointer, so a current choice held in another structure object
        // is still found.
        const bool chosen = current.structure && option->id() == current.structure->id();
        // Only the chosen option's row takes over the current number. With the second of three
        // options current at 30, the second row starts with 30 and the others with none.
        dataSource.push_back(
            MarketsCreateWizardSelectionPopupCellViewModel::make({option, chosen ? current.value : std::nullopt}, chosen));
    }
}

MarketsCreateWizardActionPair MarketsCreateWizardSelectionPopupViewModel::selectionAction(
    const MarketsCreateWizardSelectionItem& item) const {
    auto stored = item;
    // A row confirmed with no number still gets one if its type needs it: a percentage takes its
    // default, a value option its lower bound. A simple option stays without a number.
    if (item.structure && !item.value) {
        auto type = item.structure->type();
        if (type.kind == MarketsCreateWizardSelectionItemType::Kind::percentage) stored.value = type.defaultValue;
        else if (type.kind == MarketsCreateWizardSelectionItemType::Kind::value) stored.value = type.lowerBound;
    }
    return {MarketWizardCreateDataAction::setSelection(stored), pageItem};
}

MarketsCreateWizardSelectionPopupCell::MarketsCreateWizardSelectionPopupCell()
    : link_(std::make_shared<MarketsCreateNumberFieldLink>()) {
    // Once editing ends, the remembered touch no longer counts, so a later selection does not
    // bring the keyboard back by itself.
    link_->endingEditing = [this] { textFieldShouldBecomeFirstResponder = false; };
    // The row's number follows what the field shows.
    link_->typing = [this](const ui::TextField& field, const MarketsCreateTextEdit& edit) -> std::optional<std::string> {
        // There is no row before the first configure or after prepareForReuse; typing then changes
        // no number.
        if (!row_) return std::nullopt;
        auto typed = marketsCreatePopupRowTyping(field.text(), edit, row_->lowerBound, row_->upperBound, row_->isPercent);
        if (!typed) return std::nullopt;
        // Stored only for an edit the typing helper accepted. The relay is shared with the list's
        // row, so this is the number confirm will find.
        row_->valueRelay.setValue(typed->value);
        return typed->text;
    };
    // The frames below fit this starting size of 320 by 56; layoutSubviews recomputes them for the
    // real width and height.
    setFrame({0, 0, 320, 56});
    accessibilityIdentifier = "MarketsCreateWizardSelectionPopupCell";
    auto& content = *contentView();
    const std::string id = "MarketsCreateWizardSelectionPopupCell.";
    auto check = marketsPlayNamed<MarketsCheckView>(id + "checkView", ui::Rect{16, 16, 24, 24});
    auto description = marketsPlayNamed<TitleMedium>(id + "descriptionLabel", ui::Rect{52, 0, 168, 56});
    description->numberOfLines = 0;
    auto field = marketsPlayNamed<MarketsCreateWizardSelectionPopupCellTextField>(id + "textField", ui::Rect{232, 10, 72, 36});
    field->keyboardType = ui::KeyboardType::numberPad;
    field->delegate = link_;
    content.addSubview(check);
    content.addSubview(description);
    content.addSubview(field);
    checkView = check;
    descriptionLabel = description;
    textField = field;
}

void MarketsCreateWizardSelectionPopupCell::configure(const MarketsCreateWizardSelectionPopupCellViewModel& model) {
    if (auto label = descriptionLabel.lock()) label->setText(model.description);
    marketsCreateShowCheck(checkView, model.isSelected);
    if (auto field = textField.lock()) {
        // Set on every configure, hidden or not, since a reused cell may come from a row of the
        // other sort.
        field->setHidden(model.isTextFieldHidden);
        field->setPlaceholder(model.formattedPlaceHolderValue);
        field->setText(model.formattedValue);
    }
    // The copy shares its relay with the list's row, which is how typing in this cell reaches the
    // data that confirm reads.
    row_ = model;
}

void MarketsCreateWizardSelectionPopupCell::setChecked(bool checked) {
    marketsCreateShowCheck(checkView, checked);
    auto field = textField.lock();
    if (checked) {
        // The keyboard comes up only if the touch that selected the row began on the number field;
        // a tap on the description just selects.
        if (textFieldShouldBecomeFirstResponder && field) field->becomeFirstResponder();
        return;
    }
    // Deselecting drops the remembered touch, closes the keyboard and empties the field, so the
    // placeholder can show again.
    textFieldShouldBecomeFirstResponder = false;
    if (field) {
        field->endEditing(true);
        field->setText(std::nullopt);
    }
}

void MarketsCreateWizardSelectionPopupCell::touchBegan(ui::Point point) {
    auto field = textField.lock();
    // Remembers where the touch began for setChecked, which runs later, when the table reports the
    // selection. A hidden field never counts, so simple choices do not ask for the keyboard.
    textFieldShouldBecomeFirstResponder =
        field && !field->isHidden() && field->frame().contains(contentView()->convert(point, contentView().get()));
}

void MarketsCreateWizardSelectionPopupCell::layoutSubviews() {
    // The base class goes first, so that the content view has its new size before it is measured
    // below.
    ui::TableViewCell::layoutSubviews();
    // The text takes the row's width and height; the box and the field keep to their sides, centred.
    const ui::Rect b = contentView()->bounds();
    // In a row of 320 by 56 the box sits at y = 16 and the field at x = 232, y = 10. The label's
    // width is held at zero or more, so a very narrow row cannot give it a negative one.
    if (auto check = checkView.lock()) check->setFrame({16, (b.height() - 24) / 2, 24, 24});
    if (auto field = textField.lock()) field->setFrame({b.width() - 16 - 72, (b.height() - 36) / 2, 72, 36});
    if (auto label = descriptionLabel.lock())
        label->setFrame({52, 0, std::max(0.0, b.width() - 52 - textTrailingRoom), b.height()});
}

void MarketsCreateWizardSelectionPopupCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    // Without a row the typing callback stops, so a late edit cannot write into the number of the
    // row shown before.
    row_.reset();
}

// The screen dimmed, the card centred on it 24 points in from the sides (at
// most 420 wide), its rows one under the other 16 points in, then cancel and
// confirm side by side.
MarketsCreateWizardPopupController::MarketsCreateWizardPopupController(const char* name) : BaseViewController(ClassName(name)) {
    // The full-screen overlay style leaves the presenting screen in place, so it stays visible
    // through the dimmed background.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

void MarketsCreateWizardPopupController::loadView() {
    // The class name starts every identifier, so each popup's views are named after its own
    // controller.
    const std::string id = className() + ".";
    auto root = std::make_shared<ui::View>(ui::Rect{});
    auto title = marketsPlayNamed<TitleMedium>(id + "titleLabel", ui::Rect{});
    auto cancel = marketsPlayNamed<SurfaceTwoLargeButton>(id + "cancelButton", ui::fromNib, ui::Rect{});
    auto confirm = marketsPlayNamed<PrimaryLargeButton>(id + "confirmButton", ui::fromNib, ui::Rect{});
    // The subclass creates its views and sets its own outlets during this call. The title then
    // goes in front, so the list is not empty even if the subclass returns no rows.
    auto rows = makeRows();
    rows.insert(rows.begin(), title);
    root->setBackgroundColor(ui::Color::black().withAlpha(0.4));
    for (const auto& [button, key] : {std::pair<ui::Button*, const char*>{cancel.get(), "popup.button_cancel"},
                                      std::pair<ui::Button*, const char*>{confirm.get(), "popup.button_confirm"}}) {
        button->setTitle(localizedString(key), ui::controlStateNormal);
        layout::center(button->titleLabel(), *button);
    }
    auto card = marketsPlayNamed<ui::View>(id + "containerView", ui::Rect{});
    card->setBackgroundColor(assetColor("surface"));
    card->layer().cornerRadius = 16;
    auto buttons = layout::evenRow(16, {cancel, confirm});
    // A copy, so that rows.back() below still means the last row before the buttons. That row gets
    // a gap of 24, the others keep 16.
    auto all = rows;
    all.push_back(buttons);
    auto stack = layout::column(16, all);
    stack->setCustomSpacing(24, rows.back());
    layout::fill(stack, *card, {16, 16, 16, 16});
    layout::adopt(card, *root);
    // Below required priority, so the 420 limit can win: a screen 390 wide gives a card of 342,
    // while one 800 wide would give 752 and is held at 420.
    auto width = layout::widthAs(*card, *root, -48);
    width->priority = ui::LayoutPriority::defaultHigh;
    // Kept as a member because the keyboard handling moves the card by changing this constant.
    cardCenter_ = layout::edgesTo(*card, *root, {}, layout::edges::centerY).front();
    layout::activate({
        layout::edgesTo(*card, *root, {}, layout::edges::centerX),
        cardCenter_,
        width,
        layout::atMost(card->widthAnchor(), 420),

        layout::heightOf(*buttons, 48),
    });
    // Below the safe area's top unless a keyboard lifts it higher.
    auto belowTop = layout::atLeast(card->topAnchor(), root->safeAreaLayoutGuide().topAnchor(), 16);
    belowTop->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({belowTop});
    // From here the root view holds the whole tree, which keeps alive the views that the weak
    // outlets below point to.
    setView(root);
    titleLabel = title;
    cancelButton = cancel;
    confirmButton = confirm;
    containerView = card;
}

bool MarketsCreateWizardPopupController::bindButtons(const rx::PublishRelay<rx::Void>& confirmRelay) {
    auto confirm = confirmButton.lock();
    auto cancel = cancelButton.lock();
    // Nothing is bound unless both buttons exist; callers take false as a sign to skip their own
    // subscriptions too.
    if (!confirm || !cancel) return false;
    disposeBag.insert(ui::reactive::tap(confirm).subscribe([confirmRelay](const rx::Void&) { confirmRelay.accept({}); }));
    // The subscription sits in the controller's own bag, so a strong pointer here would make the
    // controller keep itself alive. shared_from_this also requires that a shared pointer already
    // owns it, which rules out a call from the constructor.
    std::weak_ptr<ui::ViewController> weak = shared_from_this();
    // Closing is subscribed separately from sending, so cancel can share it without touching the
    // confirm relay.
    disposeBag.insert(rx::merge(ui::reactive::tap(cancel), ui::reactive::tap(confirm)).subscribe([weak](const rx::Void&) {
        if (auto screen = weak.lock()) screen->dismiss(true);
    }));
    return true;
}

// The choices, one row each; a row's number lives in its relay, shared with its cell.
class MarketsCreateWizardSelectionPopupController::Link final
    : public markets_create_lists::RowsSource<MarketsCreateWizardSelectionPopupCellViewModel,
                                              MarketsCreateWizardSelectionPopupCell>,
      public ui::TableViewDelegate {
public:
    Link() : RowsSource("MarketsCreateWizardSelectionPopupCell") {}
    // A person's tap: the row confirm sends, with the number it holds by then.
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        if (!contains(path)) return;
        // Only the index is stored. The number is read at confirm time, so digits typed after the
        // tap still count.
        lastTapped = static_cast<std::size_t>(path.item);
        if (auto cell = std::dynamic_pointer_cast<MarketsCreateWizardSelectionPopupCell>(table.cellForRow(path)))
            cell->setChecked(true);
    }
    void didDeselectRow(ui::TableView& table, ui::IndexPath path) override {
        // A row may have no cell at the moment; the cast then gives null and nothing is unchecked.
        if (auto cell = std::dynamic_pointer_cast<MarketsCreateWizardSelectionPopupCell>(table.cellForRow(path)))
            cell->setChecked(false);
    }
    // A choice's row is as tall as its text needs in the room the row leaves it
    // (56 at least): a long choice shows whole instead of cut after two lines.
    std::optional<double> heightForRow(ui::TableView& table, ui::IndexPath path) override {
        if (!contains(path)) return std::nullopt;
        const auto& row = sections_.front().items.at(static_cast<std::size_t>(path.item));
        TitleMedium probe(ui::Rect{});
        probe.numberOfLines = 0;
        probe.setText(row.description);
        // The same width that layoutSubviews gives the label. The two must change together, or the
        // measured height will not fit the text shown.
        const double width = std::max(0.0, table.bounds().width() - 52 - MarketsCreateWizardSelectionPopupCell::textTrailingRoom);
        // Text 60.2 points high rounds up to 61 and gives a row of 77; text of 20 would give 36
        // and is raised to 56.
        return std::max(56.0, std::ceil(probe.textSizeFitting(width).height) + 16);
    }
    // The stored item still holds the number from when the popup opened, so the relay's present
    // number replaces it in the copy. The index must be that of an existing row; at() throws
    // otherwise.
    MarketsCreateWizardSelectionItem currentItem(std::size_t index) const {
        const auto& row = sections_.front().items.at(index);
        auto item = row.item;
        item.value = row.valueRelay.value();
        return item;
    }
    // Empty until a person taps a row. The row selected on opening does not set it.
    std::optional<std::size_t> lastTapped;
};

MarketsCreateWizardSelectionPopupController::MarketsCreateWizardSelectionPopupController(
    std::shared_ptr<MarketsCreateWizardSelectionPopupViewModel> model)
    : MarketsCreateWizardPopupController("MarketsCreateWizardSelectionPopupController"),
      viewModel(std::move(model)),
      link_(std::make_shared<Link>()) {
    // The other methods use the model without testing it, so a null one ends the program here.
    if (!viewModel) std::abort();
}

std::vector<ui::ViewPtr> MarketsCreateWizardSelectionPopupController::makeRows() {
    auto table = marketsPlayNamed<ui::TableView>("MarketsCreateWizardSelectionPopupController.tableView", ui::Rect{},
                                                 ui::TableViewStyle::plain);
    table->setBackgroundColor(ui::Color::clear());
    // As high as a choice's row lays out its two lines and its field.
    table->rowHeight = 56;
    // 280 is five rows of 56, a starting height until the table's content size is known.
    tableHeight_ = layout::heightOf(*table, 280);
    layout::activate({tableHeight_});
    tableView = table;
    return {table};
}

void MarketsCreateWizardSelectionPopupController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    observeKeyboardNotifications();
}

void MarketsCreateWizardSelectionPopupController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    auto table = tableView.lock();
    if (!table || !tableHeight_) return;
    const double rows = table->contentSize().height;
    // The comparison ends the cycle: setting the constant triggers another layout pass, which then
    // finds the height already equal. Zero is ignored, so a table not yet measured keeps its
    // starting height.
    if (rows > 0 && rows != tableHeight_->constant()) {
        tableHeight_->setConstant(rows);
        view()->layoutIfNeeded();
    }
}

void MarketsCreateWizardSelectionPopupController::placeContainer() {
    if (cardCenter_) cardCenter_->setConstant(containerVerticalOffset);
    // Laying out at once puts the move inside the caller's animation block; otherwise the card
    // would jump in a later pass.
    view()->layoutIfNeeded();
}

void MarketsCreateWizardSelectionPopupController::keyboardWillShow(ui::Rect keyboard, double duration) {
    auto card = containerView.lock();
    if (!card) return;
    const auto screen = view()->bounds();
    // Worked out from the screen's centre and not from the card's present place, so a second
    // keyboard notice does not add to the first lift.
    const double lowerEdge = screen.midY() + card->bounds().height() / 2;
    // On a screen 800 high with a card of 400 and a keyboard of 300, the lower edge is 600 and the
    // keyboard's top 500. The offset is -(100 + 16) = -116, which leaves the card 16 points above
    // the keyboard.
    containerVerticalOffset = -(std::abs(lowerEdge - (screen.height() - keyboard.height())) + 16);
    ui::View::animate(duration, [this] { placeContainer(); });
}

void MarketsCreateWizardSelectionPopupController::keyboardWillHide(double duration) {
    // A card that was not lifted needs no animation.
    if (containerVerticalOffset == 0) return;
    containerVerticalOffset = 0;
    ui::View::animate(duration, [this] { placeContainer(); });
}

void MarketsCreateWizardSelectionPopupController::bindOutputs() {
    if (auto title = titleLabel.lock()) title->setText(viewModel->title);
    if (auto table = tableView.lock()) {
        table->registerClass<MarketsCreateWizardSelectionPopupCell>("MarketsCreateWizardSelectionPopupCell");
        table->setDataSource(link_);
        table->setDelegate(link_);
        // The rows must be in the table before the loop below can select one of them.
        link_->apply(*table, {{0, viewModel->dataSource}});
        // The current choice opens selected; selecting from code is no tap.
        const auto& rows = viewModel->dataSource;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].isSelected) table->selectRow(ui::IndexPath{0, static_cast<int>(i)}, true);
        // The popup grows with its rows.
        disposeBag.insert(ui::reactive::contentSize(table)
                              .map([](const ui::Size& size) { return size.height; })
                              .distinctUntilChanged()
                              .filter([](const double& height) { return height > 0; })
                              .subscribe([height = tableHeight_](const double& rows) {
                                  // The constraint is captured by shared pointer, so this callback
                                  // does not need the controller. Equal heights and zero have been
                                  // filtered out by now.
                                  if (height) height->setConstant(rows);
                              }));
    }
    // The card stands where it shows from the start (the keyboard's lift is measured from there).
    view()->layoutIfNeeded();
}

void MarketsCreateWizardSelectionPopupController::bindInputs() {
    auto model = viewModel;
    // Without both buttons nothing could confirm, so no action is subscribed either.
    if (!bindButtons(model->confirmRelay)) return;
    // Held weakly, so that the subscription does not keep the rows and their delegate alive after
    // the controller has let go of them.
    std::weak_ptr<Link> link = link_;
    disposeBag.insert(model->confirmRelay.asObservable().subscribe([model, link](const rx::Void&) {
        auto alive = link.lock();
        // If no row was tapped, confirm sends no action and the popup just closes, which leaves
        // the earlier choice as it was.
        if (!alive || !alive->lastTapped) return;
        model->actionRelay.accept(model->selectionAction(alive->currentItem(*alive->lastTapped)));
    }));
}

// ---- slider popup

MarketsCreateWizardSliderPopupViewModel::MarketsCreateWizardSliderPopupViewModel(
    MarketsCreateWizardSliderItem sliderItem, const MarketsCreateWizardSliderStructure& structure,
    MarketsCreateWizardActionRelay relay, MarketsCreateWizardPageItemPtr item, std::string popupTitle)
    : title(std::move(popupTitle)),
      minValue(static_cast<double>(structure.minimum())),
      maxValue(static_cast<double>(structure.maximum())),
      value(sliderItem.value),
      valueDescriptionFormatter(structure.titleFormatter()),
      actionRelay(std::move(relay)),
      pageItem(std::move(item)),
      valueRelay(sliderItem.value) {
    if (structure.sliderItemType() == MarketsCreateWizardSliderItemType::time)
        valueFormatter = &MarketsCreateWizardSliderPopupViewModel::durationValueText;
    else valueFormatter = &MarketsCreateWizardSliderPopupViewModel::plainValueText;
    // bindOutputs calls the formatter without testing it, so a structure that has none gets one
    // that returns an empty text.
    if (!valueDescriptionFormatter) valueDescriptionFormatter = [](std::int64_t) { return std::string(); };
}

MarketsCreateWizardSliderPopupController::MarketsCreateWizardSliderPopupController(
    std::shared_ptr<MarketsCreateWizardSliderPopupViewModel> model)
    : MarketsCreateWizardPopupController("MarketsCreateWizardSliderPopupController"), viewModel(std::move(model)) {
    // As in the selection popup, a null model ends the program before any method can use it.
    if (!viewModel) std::abort();
}

std::vector<ui::ViewPtr> MarketsCreateWizardSliderPopupController::makeRows() {
    auto value = marketsPlayNamed<DisplaySmallLabel>("MarketsCreateWizardSliderPopupController.valueLabel", ui::Rect{});
    value->textAlignment = ui::TextAlignment::center;
    auto words = marketsPlayNamed<LabelMedium>("MarketsCreateWizardSliderPopupController.valueDescriptionLabel", ui::Rect{});
    words->textAlignment = ui::TextAlignment::center;
    words->numberOfLines = 0;
    auto bar = marketsPlayNamed<ui::Slider>("MarketsCreateWizardSliderPopupController.slider", ui::Rect{});
    layout::activate({layout::heightOf(*bar, 40)});
    valueLabel = value;
    valueDescriptionLabel = words;
    slider = bar;
    // The order here is the order on the card: the number, its description, then the slider.
    return {value, words, bar};
}

void MarketsCreateWizardSliderPopupController::viewDidLoad() {
    // Done before the base class's step, so whatever runs there finds the slider with its range
    // and starting value in place.
    configureSlider();
    BaseViewController::viewDidLoad();
}

void MarketsCreateWizardSliderPopupController::configureSlider() {
    if (auto bar = slider.lock()) {
        // The range is set before the value, so that the value is placed within the popup's own
        // limits and not the slider's initial ones.
        bar->minimumValue = viewModel->minValue;
        bar->maximumValue = viewModel->maxValue;
        bar->setValue(static_cast<double>(viewModel->value), false);
    }
}

void MarketsCreateWizardSliderPopupController::bindOutputs() {
    if (auto title = titleLabel.lock()) title->setText(viewModel->title);
    auto model = viewModel;
    std::weak_ptr<ui::Label> value = valueLabel;
    std::weak_ptr<LabelMedium> words = valueDescriptionLabel;
    // The labels follow the relay and not the slider, so what they show is the same whole number
    // that confirm sends.
    disposeBag.insert(model->valueRelay.asObservable().subscribe([model, value, words](const std::int64_t& number) {
        if (auto label = value.lock()) label->setText(model->valueFormatter(number));
        if (auto label = words.lock()) label->setText(model->valueDescriptionFormatter(number));
    }));
}

// The slider's first reported value is skipped, so the relay keeps the number it was built with
// until the slider moves. After that a position of 7.9 is stored as 7.
void MarketsCreateWizardSliderPopupController::bindInputs() {
    auto bar = slider.lock();
    auto model = viewModel;
    if (!bar || !bindButtons(model->confirmRelay)) return;
    // Truncated toward zero, so the labels follow the slider while it moves.
    disposeBag.insert(ui::reactive::value(bar).skip(1).subscribe(
        [model](const double& position) { model->valueRelay.setValue(static_cast<std::int64_t>(position)); }));
    disposeBag.insert(model->confirmRelay.asObservable().subscribe([model](const rx::Void&) {
        // Reads the relay at the moment of the tap, so an untouched slider sends back the number
        // it opened with.
        model->actionRelay.accept({MarketWizardCreateDataAction::setSlider({model->valueRelay.value()}), model->pageItem});
    }));
}

} // namespace drovo
