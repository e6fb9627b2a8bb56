#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCells.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateGenericDataStore.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindNamedView.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/Buttons/PrimaryLargeButton.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/LabelSmall.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewLayout.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Popover.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

// The page items the rounds lists send with.
using SmartRounds = MarketsCreateSmartAuctionPageItem;
using SealedRounds = MarketsCreateSealedBidPageItem;

namespace {

template <class V, class... A>
std::shared_ptr<V> roundsCellView(ui::View& parent, const std::string& identifier, A&&... args) {
    auto view = marketsPlayNamed<V>(identifier, std::forward<A>(args)...);
    parent.addSubview(view);
    return view;
}

// A text in as many lines as it needs.
std::shared_ptr<ui::Label> roundsCellWrapping(std::shared_ptr<ui::Label> label) {
    label->numberOfLines = 0;
    return label;
}

// The roles' area: the caption over the badges, the edit button at the end,
// centred on them; as high as they need and at least the button.
void roundsCellLayOutRoles(ui::View& roles, ui::Label& caption, MarketsCreateWizardRoundsRolesView& badges, ui::Button& edit) {
    caption.numberOfLines = 0;
    for (ui::View* view : std::initializer_list<ui::View*>{&caption, &badges, &edit})
        view->translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        layout::edgesTo(caption, roles, {}, layout::edges::top | layout::edges::leading),
        layout::after(edit, caption, 8),
        layout::below(badges, caption, 8),
        layout::edgesTo(badges, roles, {}, layout::edges::leading | layout::edges::bottom),
        layout::atMost(badges.trailingAnchor(), edit.leadingAnchor(), -8),
        layout::heightOf(badges, 22),
        layout::edgesTo(edit, roles, {}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(edit, 44, 44),
        layout::atLeast(roles.heightAnchor(), edit.heightAnchor()),
    });
}

// A round's row: its dates (each a caption over its date, one under the
// other, so that the badges keep their room on a narrow row) from the
// leading edge, the role badges after them, the separator and the remove
// button at the end, each centred on the row.
void roundsCellLayOutItem(ui::View& content, const std::vector<std::shared_ptr<ui::View>>& columns,
                          MarketsCreateWizardRoundsRolesView& badges, ui::View& separator, ui::Button& remove) {
    for (ui::View* view : std::initializer_list<ui::View*>{&badges, &separator, &remove})
        view->translatesAutoresizingMaskIntoConstraints = false;
    auto dates = layout::column(6, columns);
    layout::adopt(dates, content);
    for (const auto& column : columns)
        if (auto stack = std::dynamic_pointer_cast<ui::StackView>(column))
            for (const auto& text : stack->arrangedSubviews())
                if (auto label = std::dynamic_pointer_cast<ui::Label>(text)) label->numberOfLines = 0;
    badges.setContentCompressionResistancePriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    // At least the row's 64 points, more when the dates wrap.
    layout::activate({
        layout::atLeast(content.heightAnchor(), 64),
        layout::heightOf(content, 64, ui::LayoutPriority::defaultLow),
        layout::atLeast(dates->topAnchor(), content.topAnchor(), 8),
        layout::atMost(dates->bottomAnchor(), content.bottomAnchor(), -8),
        layout::edgesTo(*dates, content, {0, 12, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::atMost(dates->trailingAnchor(), badges.leadingAnchor(), -8),
        layout::edgesTo(badges, content, {}, layout::edges::centerY),
        layout::heightOf(badges, 22),
        layout::after(separator, badges, 8),
        layout::edgesTo(separator, content, {}, layout::edges::centerY),
        layout::sizeOf(separator, 1, 40),
        layout::after(remove, separator, 6),
        layout::edgesTo(remove, content, {0, 0, 0, 4}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(remove, 44, 44),
    });
}

// A list's row at the size the table first lays it out, named by its class;
// the prefix of its outlets' identifiers.
std::string roundsRowFrame(ui::TableViewCell& cell) {
    cell.setFrame({0, 0, 358, 64});
    cell.accessibilityIdentifier = cell.className();
    return cell.className() + ".";
}

// The list's row while it has no round: its text, in as many lines as it
// needs, centred on a row of at least 64 points.
template <class Text, class... A>
std::shared_ptr<Text> roundsCellEmpty(ui::TableViewCell& cell, const char* key, A&&... args) {
    auto& content = *cell.contentView();
    auto text = roundsCellView<Text>(content, roundsRowFrame(cell) + "label", std::forward<A>(args)...);
    text->numberOfLines = 0;
    text->setText(localizedString(key));
    text->translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        layout::atLeast(content.heightAnchor(), 64),
        layout::edgesTo(*text, content, {0, 12, 0, 12}, layout::edges::sides | layout::edges::centerY),
        layout::atLeast(text->topAnchor(), content.topAnchor(), 8),
        // No higher than that least height or the text asks for.
        layout::heightOf(content, 64, ui::LayoutPriority::defaultLow),
    });
    return text;
}

// The picker's date after each change a person makes.
rx::Observable<fnd::Date> roundsCellPickedDates(const std::shared_ptr<ui::DatePicker>& picker) {
    std::weak_ptr<ui::DatePicker> weak = picker;
    return ui::reactive::controlEvent(picker, ui::valueChanged).compactMap([weak](const rx::Void&) -> std::optional<fnd::Date> {
        auto alive = weak.lock();
        if (!alive) return std::nullopt;
        return alive->date();
    });
}

// The picker follows the dates: as its earliest date, as the date it shows, or both.
rx::Disposable roundsCellFollowDates(const rx::Observable<fnd::Date>& dates, const std::weak_ptr<ui::DatePicker>& picker,
                                     bool asMinimum, bool asShown) {
    return dates.subscribe([picker, asMinimum, asShown](const fnd::Date& date) {
        auto alive = picker.lock();
        if (!alive) return;
        if (asMinimum) alive->minimumDate = date;
        if (asShown) alive->setDate(date);
    });
}

// A tap on the roles button hands the roles' container (the popover's anchor) to `relay`.
template <class Relay>
void roundsCellBindRolesTap(const std::weak_ptr<ui::Button>& rolesButton, const std::weak_ptr<ui::View>& rolesContainer,
                            const Relay& relay, rx::DisposeBag& bag) {
    auto roles = rolesButton.lock();
    if (!roles) return;
    std::weak_ptr<ui::View> anchor = rolesContainer;
    ui::reactive::tap(roles)
        .subscribe([anchor, relay](const rx::Void&) {
            if (auto view = anchor.lock()) relay.accept(view);
        })
        .disposed(bag);
}

struct RoundsCellRoles {
    std::shared_ptr<ui::View> container;
    std::shared_ptr<ui::Label> caption;
    std::shared_ptr<MarketsCreateWizardRoundsRolesView> badges;
    std::shared_ptr<ui::Button> edit;
};

// A new round's roles area, made inside `parent` and laid out.
RoundsCellRoles roundsCellRoles(ui::View& parent, const std::string& id) {
    auto roles = roundsCellView<ui::View>(parent, id + "rolesContainer");
    auto caption = roundsCellView<ui::Label>(*roles, id + "rolesDescriptionLabel");
    auto badges = roundsCellView<MarketsCreateWizardRoundsRolesView>(*roles, id + "rolesView", ui::Rect{});
    auto edit = roundsCellView<ui::Button>(*roles, id + "rolesButton");
    // The roles' button shows what it does: it edits the round's roles.
    edit->setImage(ui::Image::named("edit.icon"), ui::controlStateNormal);
    edit->setTintColor(assetColor("primary"));
    roundsCellLayOutRoles(*roles, *caption, *badges, *edit);
    return {roles, caption, badges, edit};
}

// A round's row: its date columns, then its badges, separator and remove button.
void roundsRowParts(MarketsCreateWizardRoundRowCell& cell, const std::vector<std::shared_ptr<ui::View>>& columns) {
    auto& content = *cell.contentView();
    const std::string id = cell.className() + ".";
    auto badges = roundsCellView<MarketsCreateWizardRoundsRolesView>(content, id + "rolesView", ui::Rect{});
    auto separator = roundsCellView<ui::View>(content, id + "verticalSeparator");
    auto remove = roundsCellView<ui::Button>(content, id + "button");
    remove->setImage(ui::Image::systemNamed("trash"), ui::controlStateNormal);
    remove->setImage(ui::Image::systemNamed("lock"), ui::controlStateDisabled);
    roundsCellLayOutItem(content, columns, *badges, *separator, *remove);
    cell.rolesView = badges;
    cell.verticalSeparator = separator;
    cell.button = remove;
}

// The table's height follows its rows: positive heights only, changes only.
void roundsCellFollowHeight(const std::shared_ptr<ui::TableView>& table, const std::shared_ptr<ui::LayoutConstraint>& height,
                            rx::DisposeBag& bag) {
    std::weak_ptr<ui::LayoutConstraint> weak = height;
    std::weak_ptr<ui::TableView> weakTable = table;
    ui::reactive::contentSize(table)
        .map([](const ui::Size& size) { return size.height; })
        .filter([](double h) { return h > 0; })
        .distinctUntilChanged()
        .subscribe([weak, weakTable](double h) {
            if (auto constraint = weak.lock()) constraint->setConstant(h);
            // The table sits in the cell by its frame: it grows with its rows too,
            // so every round shows, not only the first.
            if (auto shown = weakTable.lock()) {
                auto frame = shown->frame();
                frame.size.height = h;
                shown->setFrame(frame);
                // The wizard's list measures its rows again: the rounds' row grows, and what follows moves down.
                for (auto up = shown->superview(); up; up = up->superview())
                    if (auto list = std::dynamic_pointer_cast<ui::CollectionView>(up)) {
                        if (auto layout = list->collectionViewLayout()) {
                            // The rows are measured once when shown: this one's height is known anew only if asked again.
                            layout->clearMeasuredSizes();
                            layout->invalidateLayout();
                        }
                        list->setNeedsLayout();
                        break;
                    }
            }
        })
        .disposed(bag);
}

// One section of rows, each an item (its own cell, configured) or the empty row.
template <class Row, class ItemCell, class EmptyCell>
class RoundsTableSource : public ui::TableViewSectionedReloadDataSource<ui::SectionModel<int, Row>> {
public:
    using Section = ui::SectionModel<int, Row>;
    using Base = ui::TableViewSectionedReloadDataSource<Section>;
    RoundsTableSource()
        : Base([](Base&, ui::TableView& table, ui::IndexPath path, const Row& row) -> std::shared_ptr<ui::TableViewCell> {
              if (!row.viewModel) return table.dequeueReusableCell(EmptyCell::typeName, path);
              return marketsPlayConfiguredRow<ItemCell>(table, path, *row.viewModel);
          }) {
        this->setSections({Section{0, {}}});
    }
};

// The two lists of rounds: the same layout and bindings over their own rows, cells and texts.
template <class ItemCell, class EmptyCell, class ListCell>
void roundsListCellBuild(ListCell& cell, const char* descriptionKey, const std::shared_ptr<ui::TableViewDataSource>& source) {
    cell.accessibilityIdentifier = cell.className();
    auto& content = *cell.contentView();
    const std::string id = cell.className() + ".";
    auto description = roundsCellWrapping(roundsCellView<ui::Label>(content, id + "descriptionLabel"));
    description->setText(localizedString(descriptionKey));
    cell.descriptionLabel = description;
    auto number = roundsCellView<ui::Label>(content, id + "roundsNumberLabel");
    number->textAlignment = ui::TextAlignment::right;
    number->setContentHuggingPriority(ui::LayoutPriority::defaultHigh, ui::LayoutConstraintAxis::horizontal);
    number->setContentCompressionResistancePriority(ui::LayoutPriority::required, ui::LayoutConstraintAxis::horizontal);
    cell.roundsNumberLabel = number;
    auto table = roundsCellView<ui::TableView>(content, id + "tableView", ui::Rect{}, ui::TableViewStyle::plain);
    // A round's dates wrap where the row is narrow: its row grows with them.
    layout::selfSizingRows(*table, 64);
    table->template registerClass<ItemCell>(ItemCell::typeName);
    table->template registerClass<EmptyCell>(EmptyCell::typeName);
    table->setDataSource(source);
    // The caption and the count on one line, the rounds under them at the
    // cell's width, the row as high as they are.
    for (ui::View* view : std::initializer_list<ui::View*>{description.get(), number.get(), table.get()})
        view->translatesAutoresizingMaskIntoConstraints = false;
    cell.tableViewHeightConstraint = layout::heightOf(*table, 64);
    layout::activate({
        layout::edgesTo(*description, content, {8, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::after(*number, *description, 8),
        layout::edgesTo(*number, content, {0, 0, 0, 16}, layout::edges::trailing),
        layout::equal(number->firstBaselineAnchor(), description->firstBaselineAnchor()),
        layout::below(*table, *description, 8),
        layout::edgesTo(*table, content, {0, 16, 8, 16}, layout::edges::sides | layout::edges::bottom),
        cell.tableViewHeightConstraint,
    });
    cell.tableView = table;
}

// `rows` is the cell's rows source, a `Source`.
template <class Source, class ListCell, class Model>
void roundsListCellConfigure(ListCell& cell, const std::shared_ptr<ui::TableViewDataSource>& rows, const Model& model) {
    auto table = cell.tableView.lock();
    if (!table) return;
    std::static_pointer_cast<Source>(rows)->apply(*table, {typename Source::Section{0, model.rows}});
    if (auto counter = cell.roundsNumberLabel.lock()) counter->setText(model.counter);
    roundsCellFollowHeight(table, cell.tableViewHeightConstraint, cell.disposeBag);
}

} // namespace

// ---- the roles

MarketsCreateWizardRoundsRolesView::MarketsCreateWizardRoundsRolesView(ui::Rect frame)
    : ui::View(frame), stackView(layout::row(6, {})) {
    accessibilityIdentifier = "MarketsCreateWizardRoundsRolesView";
    stackView->accessibilityIdentifier = "MarketsCreateWizardRoundsRolesView.stackView";
    // The badges keep their size from the leading edge, centred on the box: a
    // box larger than they need leaves the rest empty, a narrower one lets them
    // run past its end rather than squeezing them.
    layout::adopt(stackView, *this);
    auto trailing = layout::atMost(stackView->trailingAnchor(), trailingAnchor());
    trailing->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({
        layout::edgesTo(*stackView, *this, {}, layout::edges::leading | layout::edges::centerY),
        trailing,
    });
}

void MarketsCreateWizardRoundsRolesView::configure(const std::vector<MarketsPlayerRole>& roles) {
    marketsCreateEmptyStack(*stackView);
    for (auto role : roles) addRoleBadge(role);
    invalidateIntrinsicContentSize();
}

ui::Size MarketsCreateWizardRoundsRolesView::intrinsicContentSize() const {
    const auto count = static_cast<double>(stackView->arrangedSubviews().size());
    if (count == 0) return {0, 22};
    return {count * 22 + (count - 1) * stackView->spacing, 22};
}

void MarketsCreateWizardRoundsRolesView::addRoleBadge(MarketsPlayerRole role) {
    auto badge = std::make_shared<RoundedView>(ui::Rect{0, 0, 22, 22});
    badge->translatesAutoresizingMaskIntoConstraints = false;
    badge->setBackgroundColor(color(role));
    layout::activate({layout::heightOf(*badge, 22)});
    layout::activate({layout::widthOf(*badge, 22)});
    auto label = std::make_shared<LabelSmall>(ui::Rect{});
    label->translatesAutoresizingMaskIntoConstraints = false;
    // White letters while they read on the role's fill, dark ones on the light fills.
    label->textColor = readableInk(color(role), assetColor("onPrimary"));
    label->setText(abbreviation(role));
    label->textAlignment = ui::TextAlignment::center;
    label->adjustsFontSizeToFitWidth = true;
    label->minimumScaleFactor = 0.8;
    layout::fill(label, *badge, {3, 0, 3, 0});
    stackView->addArrangedSubview(badge);
    invalidateIntrinsicContentSize();
}

std::vector<std::string> MarketsCreateWizardRoundsRolesView::badgeTexts() const {
    std::vector<std::string> texts;
    for (const auto& badge : stackView->arrangedSubviews())
        for (const auto& view : badge->subviews())
            if (auto label = std::dynamic_pointer_cast<ui::Label>(view)) texts.push_back(label->text().value_or(""));
    return texts;
}

// ---- both lists

void MarketsCreateWizardRoundRowCell::showRound(const std::set<MarketsPlayerRole>& roles, bool removable,
                                                std::function<void()> remove) {
    if (auto badges = rolesView.lock()) badges->configure({roles.begin(), roles.end()});
    if (auto separator = verticalSeparator.lock()) separator->setHidden(!removable);
    auto removeButton = button.lock();
    if (!removeButton) return;
    removeButton->setEnabled(removable);
    ui::reactive::tap(removeButton).subscribe([remove = std::move(remove)](const rx::Void&) { remove(); }).disposed(disposeBag);
}

MarketsCreateWizardRoundsTableCell::MarketsCreateWizardRoundsTableCell(ui::Rect frame,
                                                                       std::shared_ptr<ui::TableViewDataSource> rows)
    : MarketsCreateKindBoundCell(frame), rows_(std::move(rows)) {}

// ---- both forms

std::pair<std::shared_ptr<ui::View>, std::shared_ptr<PrimaryLargeButton>> MarketsCreateWizardNewRoundFormCell::makeRolesAndButton(
    ui::View& holder) {
    const std::string id = className() + ".";
    auto [roles, caption, badges, edit] = roundsCellRoles(holder, id);
    auto create = roundsCellView<PrimaryLargeButton>(holder, id + "button", ui::fromNib, ui::Rect{});
    layout::fixSize(*create, -1, 48);
    rolesDescriptionLabel = caption;
    rolesView = badges;
    rolesButton = edit;
    rolesContainer = roles;
    button = create;
    return {roles, create};
}

void MarketsCreateWizardNewRoundFormCell::showRoles(const rx::BehaviorRelay<std::set<MarketsPlayerRole>>& roles) {
    std::weak_ptr<MarketsCreateWizardRoundsRolesView> badges = rolesView;
    roles.asObservable()
        .subscribe([badges](const std::set<MarketsPlayerRole>& set) {
            if (auto view = badges.lock()) view->configure({set.begin(), set.end()});
        })
        .disposed(disposeBag);
}

// ---- smart auction: the form

MarketsCreateWizardNewRoundCell::MarketsCreateWizardNewRoundCell(ui::Rect frame) : MarketsCreateWizardNewRoundFormCell(frame) {
    accessibilityIdentifier = className();
    auto& content = *contentView();
    const std::string id = className() + ".";
    auto start = roundsCellWrapping(roundsCellView<ui::Label>(content, id + "startDateLabel"));
    auto description = roundsCellWrapping(roundsCellView<ui::Label>(content, id + "descriptionLabel"));
    auto endDescription = roundsCellWrapping(roundsCellView<ui::Label>(content, id + "roundEndDescriptionLabel"));
    auto picker = roundsCellView<ui::DatePicker>(content, id + "datePicker");
    layout::fixSize(*picker, -1, 40);
    auto [roles, create] = makeRolesAndButton(content);
    // The form's pieces one under the other at the cell's width, the row as
    // high as they are.
    auto form = layout::column(8, {start, description, endDescription, picker, roles, create});
    form->setCustomSpacing(16, roles);
    layout::pin(form, content, {8, 16, 8, 16});
    startDateLabel = start;
    descriptionLabel = description;
    roundEndDescriptionLabel = endDescription;
    datePicker = picker;
    setupTexts();
}

void MarketsCreateWizardNewRoundCell::setupTexts() {
    marketsCreateLocalizedTexts({{descriptionLabel, "markets_wizard.rounds_title"},
                                 {roundEndDescriptionLabel, "markets_wizard.rounds_end_description"},
                                 {rolesDescriptionLabel, "markets_wizard.rounds_role_description"}});
    if (auto create = button.lock())
        create->setTitle(localizedString("markets_wizard.rounds.button_title"), ui::controlStateNormal);
}

void MarketsCreateWizardNewRoundCell::configure(const std::shared_ptr<MarketsCreateWizardNewRoundCellViewModel>& model) {
    if (!model) return;
    // Configured again without a reuse, the form binds to this model alone: one tap, one round.
    disposeBag = rx::DisposeBag();
    if (auto label = startDateLabel.lock()) label->setText(model->formattedMarketsStartDate);
    bindOutputs(*model);
    bindInputs(*model);
}

void MarketsCreateWizardNewRoundCell::bindOutputs(MarketsCreateWizardNewRoundCellViewModel& model) {
    showRoles(model.rolesRelay);
    roundsCellFollowDates(model.nextRoundDefaultDate(), datePicker, true, true).disposed(disposeBag);
    if (auto create = button.lock()) model.isCreateButtonEnabled().bind(ui::reactive::enabledBinder(create)).disposed(disposeBag);
}

void MarketsCreateWizardNewRoundCell::bindInputs(MarketsCreateWizardNewRoundCellViewModel& model) {
    if (auto create = button.lock()) ui::reactive::tap(create).bind(model.createRelay).disposed(disposeBag);
    // The picker's date at binding and at every change.
    if (auto picker = datePicker.lock())
        roundsCellPickedDates(picker).startWith(picker->date()).bind(model.selectedDate).disposed(disposeBag);
    roundsCellBindRolesTap(rolesButton, rolesContainer, model.tapOnRolesRelay, disposeBag);
}

// ---- smart auction: the list

MarketsCreateWizardRoundsListItemCell::MarketsCreateWizardRoundsListItemCell() {
    const std::string id = roundsRowFrame(*this);
    auto endCaption = marketsPlayNamed<ui::Label>(id + "endRoundDescriptionLabel");
    auto endTime = marketsPlayNamed<ui::Label>(id + "endRoundTimeLabel");
    roundsRowParts(*this, {layout::column(4, {endCaption, endTime})});
    endRoundDescriptionLabel = endCaption;
    endRoundTimeLabel = endTime;
    if (auto label = endRoundDescriptionLabel.lock()) label->setText(localizedString("markets_wizard.rounds_end_description"));
}

void MarketsCreateWizardRoundsListItemCell::configure(const MarketsCreateWizardRoundsListItemCellViewModel& model) {
    if (auto label = endRoundTimeLabel.lock()) label->setText(model.formattedDate);
    showRound(model.roles, model.isButtonEnabled, [relay = model.actionRelay, round = model.item] {
        relay.accept(
            {MarketWizardCreateDataAction::removeRound(round), marketsCreatePageItem(SmartRounds(SmartRounds::Own::roundsList))});
    });
}

MarketsCreateWizardRoundsListEmptyCell::MarketsCreateWizardRoundsListEmptyCell() {
    label = roundsCellEmpty<ui::Label>(*this, "markets_wizard.empty_cell_title");
}

using SmartRoundsSource = RoundsTableSource<MarketsCreateWizardRoundsListItemCellType, MarketsCreateWizardRoundsListItemCell,
                                            MarketsCreateWizardRoundsListEmptyCell>;

MarketsCreateWizardRoundsListCell::MarketsCreateWizardRoundsListCell(ui::Rect frame)
    : MarketsCreateWizardRoundsTableCell(frame, std::make_shared<SmartRoundsSource>()) {
    roundsListCellBuild<MarketsCreateWizardRoundsListItemCell, MarketsCreateWizardRoundsListEmptyCell>(
        *this, "markets_wizard.rounds_added_description", rows_);
}

void MarketsCreateWizardRoundsListCell::configure(const MarketsCreateWizardRoundsListCellViewModel& model) {
    roundsListCellConfigure<SmartRoundsSource>(*this, rows_, model);
}

// ---- sealed bid: the form

MarketsCreateWizardNewSealedBidRoundCell::MarketsCreateWizardNewSealedBidRoundCell(ui::Rect frame)
    : MarketsCreateWizardNewRoundFormCell(frame) {
    accessibilityIdentifier = className();
    const std::string id = className() + ".";
    auto container = roundsCellView<ui::View>(*contentView(), id + "newRoundsContainerView");
    auto& box = *container;
    newRoundsContainerView = container;
    auto marketStart = roundsCellWrapping(roundsCellView<ui::Label>(box, id + "startMarketLabel"));
    auto description = roundsCellWrapping(roundsCellView<ui::Label>(box, id + "descriptionLabel"));
    auto startTitle = roundsCellWrapping(roundsCellView<ui::Label>(box, id + "startRoundTitle"));
    auto startPicker = roundsCellView<ui::DatePicker>(box, id + "startDatePicker");
    auto endTitle = roundsCellWrapping(roundsCellView<ui::Label>(box, id + "endRoundTitle"));
    // The placeholder over the end picker until a date is chosen; the nearly transparent picker takes the touches.
    auto endColumn = std::make_shared<ui::View>();
    auto placeholder = roundsCellView<ui::View>(*endColumn, id + "endDatePlaceHolder");
    auto day = roundsCellView<LabelLarge>(*placeholder, id + "dayPlaceholder", ui::Rect{});
    auto hour = roundsCellView<LabelLarge>(*placeholder, id + "hourPlaceholder", ui::Rect{});
    day->textAlignment = hour->textAlignment = ui::TextAlignment::center;
    auto dayAndHour = layout::row(8, {day, hour});
    dayAndHour->distribution = ui::StackView::Distribution::fillEqually;
    layout::pin(dayAndHour, *placeholder);
    auto endPicker = roundsCellView<ui::DatePicker>(*endColumn, id + "endDatePicker");
    layout::pin(endPicker, *endColumn);
    layout::pin(placeholder, *endColumn);
    // Over the picker, whose faint date would show through: opaque boxes that let the touches through to it.
    endColumn->bringSubviewToFront(placeholder);
    placeholder->setUserInteractionEnabled(false);
    for (const auto& label : {day, hour}) {
        label->setBackgroundColor(assetColor("surface3"));
        label->layer().cornerRadius = 8;
        label->setClipsToBounds(true);
    }
    layout::fixSize(*startPicker, -1, 40);
    layout::fixSize(*endColumn, -1, 40);
    auto [roles, create] = makeRolesAndButton(box);
    // The two dates side by side in half the form's width each, their titles
    // on one row over their pickers on the next (a title in two lines keeps
    // the pickers level); the rest one under the other; the box as high as
    // they are, the row 8 points around it.
    auto titles = layout::row(10, {startTitle, endTitle});
    titles->distribution = ui::StackView::Distribution::fillEqually;
    titles->alignment = ui::StackView::Alignment::bottom;
    auto pickers = layout::row(10, {startPicker, endColumn});
    pickers->distribution = ui::StackView::Distribution::fillEqually;
    auto form = layout::column(8, {marketStart, description, titles, pickers, roles, create});
    form->setCustomSpacing(4, titles);
    form->setCustomSpacing(16, roles);
    layout::pin(form, box, {8, 8, 8, 8});
    layout::pin(container, *contentView(), {8, 8, 8, 8});
    startMarketLabel = marketStart;
    descriptionLabel = description;
    startRoundTitle = startTitle;
    startDatePicker = startPicker;
    endRoundTitle = endTitle;
    endDatePlaceHolder = placeholder;
    dayPlaceholder = day;
    hourPlaceholder = hour;
    endDatePicker = endPicker;
    setupTexts();
}

void MarketsCreateWizardNewSealedBidRoundCell::setupTexts() {
    marketsCreateLocalizedTexts({{descriptionLabel, "markets_wizard.sealedBid_description"},
                                 {startRoundTitle, "markets_wizard.sealedBid_start_round.title"},
                                 {endRoundTitle, "markets_wizard.sealedBid_end_round.title"},
                                 {rolesDescriptionLabel, "markets_wizard.sealedBid_allowed_roles"},
                                 {dayPlaceholder, "markets_wizard.day_placeholder"},
                                 {hourPlaceholder, "markets_wizard.hour_placeholder"}});
    if (auto create = button.lock())
        create->setTitle(localizedString("markets_wizard.sealedBid_button.title"), ui::controlStateNormal);
    if (auto container = newRoundsContainerView.lock()) {
        container->layer().borderWidth = 1;
        container->layer().borderColor = assetColor("surfaceTintColor");
    }
}

void MarketsCreateWizardNewSealedBidRoundCell::configure(
    const std::shared_ptr<MarketsCreateWizardNewSealedBidRoundCellViewModel>& model) {
    if (!model) return;
    disposeBag = rx::DisposeBag();
    if (auto label = startMarketLabel.lock()) label->setText(model->formattedMarketsStartDate);
    setupTexts();
    bindInputs(*model);
    bindOutputs(*model);
}

void MarketsCreateWizardNewSealedBidRoundCell::bindInputs(MarketsCreateWizardNewSealedBidRoundCellViewModel& model) {
    if (auto create = button.lock()) ui::reactive::tap(create).bind(model.createRelay).disposed(disposeBag);
    if (auto picker = startDatePicker.lock()) roundsCellPickedDates(picker).bind(model.selectedStartDate).disposed(disposeBag);
    if (auto picker = endDatePicker.lock()) {
        auto relay = model.selectedEndDate;
        roundsCellPickedDates(picker).subscribe([relay](const fnd::Date& date) { relay.accept(date); }).disposed(disposeBag);
        // Opened, its wheels show the proposed end: that end is then the one
        // chosen, so the box shows it rather than "Giorno" and "Ora".
        std::weak_ptr<ui::DatePicker> weak = picker;
        ui::reactive::controlEvent(picker, ui::editingDidBegin)
            .subscribe([relay, weak](const rx::Void&) {
                auto alive = weak.lock();
                if (alive && !relay.value()) relay.accept(alive->date());
            })
            .disposed(disposeBag);
    }
    roundsCellBindRolesTap(rolesButton, rolesContainer, model.tapOnRolesView, disposeBag);
}

void MarketsCreateWizardNewSealedBidRoundCell::bindOutputs(MarketsCreateWizardNewSealedBidRoundCellViewModel& model) {
    showRoles(model.rolesRelay);
    roundsCellFollowDates(model.startRoundDefaultDate(), startDatePicker, true, true).disposed(disposeBag);
    roundsCellFollowDates(model.startRoundDefaultDate(), endDatePicker, true, false).disposed(disposeBag);
    roundsCellFollowDates(model.endDefaultDate(), endDatePicker, false, true).disposed(disposeBag);
    if (auto picker = endDatePicker.lock()) model.datePickerAlpha().bind(ui::reactive::alphaBinder(picker)).disposed(disposeBag);
    if (auto placeholder = endDatePlaceHolder.lock())
        model.isPlaceHolderHidden().bind(ui::reactive::hiddenBinder(placeholder)).disposed(disposeBag);
    if (auto create = button.lock()) model.isCreateButtonEnabled().bind(ui::reactive::enabledBinder(create)).disposed(disposeBag);
}

// ---- sealed bid: the list

MarketsCreateWizardSealedBidRoundsListItemCell::MarketsCreateWizardSealedBidRoundsListItemCell() {
    const std::string id = roundsRowFrame(*this);
    setBackgroundColor(ui::Color::clear());
    auto startCaption = marketsPlayNamed<LabelMedium>(id + "startRoundDescriptionLabel", ui::Rect{});
    auto startTime = marketsPlayNamed<TitleMedium>(id + "startRoundTimeLabel", ui::Rect{});
    auto endCaption = marketsPlayNamed<LabelMedium>(id + "endRoundDescriptionLabel", ui::Rect{});
    auto endTime = marketsPlayNamed<TitleMedium>(id + "endRoundTimeLabel", ui::Rect{});
    roundsRowParts(*this, {layout::column(4, {startCaption, startTime}), layout::column(4, {endCaption, endTime})});
    startRoundDescriptionLabel = startCaption;
    startRoundTimeLabel = startTime;
    endRoundDescriptionLabel = endCaption;
    endRoundTimeLabel = endTime;
    marketsCreateLocalizedTexts({{startRoundDescriptionLabel, "markets_wizard.rounds_start_description"},
                                 {endRoundDescriptionLabel, "markets_wizard.sealed_bid.rounds_end_description"}});
}

void MarketsCreateWizardSealedBidRoundsListItemCell::configure(
    const MarketsCreateWizardSealedBidRoundsListItemCellViewModel& model) {
    if (auto label = startRoundTimeLabel.lock()) label->setText(model.startFormattedDate);
    if (auto label = endRoundTimeLabel.lock()) label->setText(model.endFormattedDate);
    showRound(model.roles, model.isButtonEnabled, [relay = model.actionRelay, round = model.item] {
        relay.accept({MarketWizardCreateDataAction::removeSealedBidRound(round),
                      marketsCreatePageItem(SealedRounds(SealedRounds::Own::roundsList))});
    });
}

MarketsCreateWizardSealedBidRoundsListEmptyCell::MarketsCreateWizardSealedBidRoundsListEmptyCell() {
    setBackgroundColor(ui::Color::clear());
    label = roundsCellEmpty<TitleMedium>(*this, "markets_wizard.sealedBid.empty_cell_title", ui::Rect{});
}

using SealedRoundsSource =
    RoundsTableSource<MarketsCreateWizardSealedBidRoundsListItemCellType, MarketsCreateWizardSealedBidRoundsListItemCell,
                      MarketsCreateWizardSealedBidRoundsListEmptyCell>;

MarketsCreateWizardSealedBidRoundsListCell::MarketsCreateWizardSealedBidRoundsListCell(ui::Rect frame)
    : MarketsCreateWizardRoundsTableCell(frame, std::make_shared<SealedRoundsSource>()) {
    roundsListCellBuild<MarketsCreateWizardSealedBidRoundsListItemCell, MarketsCreateWizardSealedBidRoundsListEmptyCell>(
        *this, "markets_wizard.sealedBid.rounds_added_description", rows_);
}

void MarketsCreateWizardSealedBidRoundsListCell::configure(const MarketsCreateWizardSealedBidRoundsListCellViewModel& model) {
    roundsListCellConfigure<SealedRoundsSource>(*this, rows_, model);
}

} // namespace drovo
