/*
 * Builds the cells of the round forms and round lists and connects them to their view models.
 * Constructors lay the views out in fixed frames and set the fixed texts; subviews are owned by
 * their parents, while the cells keep weak pointers and lock them before use. Binding or
 * configuring then adds subscriptions to the cell's disposeBag, and prepareForReuse replaces that
 * bag, so a cell must be bound again after reuse. In the smart auction form, bindOutputs has to
 * run before bindInputs, because the inputs start from the date the picker shows. The two list
 * cells share their building and configuring code through templates and differ in row type, cell
 * types and texts.
 */
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsCells.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardRoundsRolesView.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardNewRoundCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardNewSealedBidRoundCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsListItemCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardSealedBidRoundsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardSealedBidRoundsListItemCellViewModel.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/PrimaryLargeButton.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// Makes a view, names it for accessibility and hands it to parent, whose subview list keeps it
// alive. Callers can therefore store the result in a weak pointer and still lock it right
// afterwards. The order of calls is also the stacking order: a later view lies above an earlier
// one.
template <class V, class... A>
std::shared_ptr<V> roundsCellView(ui::View& parent, const std::string& identifier, A&&... args) {
    auto view = std::make_shared<V>(std::forward<A>(args)...);
    view->accessibilityIdentifier = identifier;
    parent.addSubview(view);
    return view;
}

// The picker's date after each change a person makes.
rx::Observable<fnd::Date> roundsCellPickedDates(const std::shared_ptr<ui::DatePicker>& picker) {
    // A weak pointer keeps the event stream from holding on to the picker whose events it carries.
    std::weak_ptr<ui::DatePicker> weak = picker;
    return ui::reactive::controlEvent(picker, ui::valueChanged).compactMap([weak](const rx::Void&) -> std::optional<fnd::Date> {
        auto alive = weak.lock();
        // An event without a living picker has no date to give, and compactMap drops the empty
        // result.
        if (!alive) return std::nullopt;
        return alive->date();
    });
}

// A tap on the roles button hands the roles' container (the popover's anchor) to `relay`.
template <class Relay>
void roundsCellBindRolesTap(const std::weak_ptr<ui::Button>& rolesButton, const std::weak_ptr<ui::View>& rolesContainer,
                            const Relay& relay, rx::DisposeBag& bag) {
    // Without the button nothing is bound. The container is checked later, at the tap, because it
    // could go away in the meantime.
    auto roles = rolesButton.lock();
    if (!roles) return;
    std::weak_ptr<ui::View> anchor = rolesContainer;
    ui::reactive::tap(roles)
        .subscribe([anchor, relay](const rx::Void&) {
            // A tap after the container is gone sends nothing, so the receiver is not handed a
            // null anchor.
            if (auto view = anchor.lock()) relay.accept(view);
        })
        .disposed(bag);
}

// The roles' button shows what it does: it edits the round's roles.
void roundsCellRolesButton(ui::Button& button) {
    button.setImage(ui::Image::named("edit.icon"), ui::controlStateNormal);
    button.setTintColor(assetColor("primary"));
}

// Both images are set once, and the enabled state picks between them: configure needs only
// setEnabled to turn the trash into a lock for a saved round.
void roundsCellDeleteButton(ui::Button& button) {
    button.setImage(ui::Image::systemNamed("trash"), ui::controlStateNormal);
    button.setImage(ui::Image::systemNamed("lock"), ui::controlStateDisabled);
}

// The table's height follows its rows: positive heights only, changes only.
void roundsCellFollowHeight(const std::shared_ptr<ui::TableView>& table, const std::shared_ptr<ui::LayoutConstraint>& height,
                            rx::DisposeBag& bag) {
    // Weak pointers, so that the subscription prolongs the life of neither the table nor its
    // constraint.
    std::weak_ptr<ui::LayoutConstraint> weak = height;
    std::weak_ptr<ui::TableView> weakTable = table;
    // Three rows of 64 give a content height of 192, which goes to both the constraint and the
    // frame. The filter skips a height of 0, so the table keeps its last size while it has no
    // content. A height that repeats is not applied a second time.
    ui::reactive::contentSize(table)
        .map([](const ui::Size& size) { return size.height; })
        .filter([](double h) { return h > 0; })
        .distinctUntilChanged()
        .subscribe([weak, weakTable](double h) {
            // The constraint and the table are locked separately, so one is still updated if the
            // other is gone.
            if (auto constraint = weak.lock()) constraint->setConstant(h);
            // The table sits in the cell by its frame: it grows with its rows too,
            // so every round shows, not only the first.
            if (auto shown = weakTable.lock()) {
                // The frame is read back and only its height replaced, which keeps the table's
                // position and width.
                auto frame = shown->frame();
                frame.size.height = h;
                shown->setFrame(frame);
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
    // The base class calls this function for each row it has to show. Cells are dequeued by
    // typeName, so both cell types must have been registered under that name, as
    // roundsListCellBuild does.
    RoundsTableSource()
        : Base([](Base&, ui::TableView& table, ui::IndexPath path, const Row& row) -> std::shared_ptr<ui::TableViewCell> {
              // A row without a view model is the placeholder. It has to leave here, because the
              // item path below dereferences viewModel.
              if (!row.viewModel) return table.dequeueReusableCell(EmptyCell::typeName, path);
              // The cast yields null if another type is registered under this name; configure is
              // then skipped and the null is returned.
              auto cell = std::dynamic_pointer_cast<ItemCell>(table.dequeueReusableCell(ItemCell::typeName, path));
              if (cell) cell->configure(*row.viewModel);
              return cell;
          }) {
        // Starts with one empty section, so the table has its section 0 before the first rows
        // arrive.
        this->setSections({Section{0, {}}});
    }
};

// The row height equals the 64 points for which the item and empty cells lay out their content. If
// one changes, the other and the table's starting height have to follow.
std::shared_ptr<ui::TableView> roundsCellTable(ui::View& content, const std::string& id, ui::Rect frame) {
    auto table = roundsCellView<ui::TableView>(content, id + "tableView", frame, ui::TableViewStyle::plain);
    table->rowHeight = 64;
    return table;
}

// The two lists of rounds: the same layout and bindings over their own rows, cells and texts.
template <class ItemCell, class EmptyCell, class ListCell>
void roundsListCellBuild(ListCell& cell, const char* descriptionKey, const std::shared_ptr<ui::TableViewDataSource>& source) {
    // Identifiers start with the class name of the actual cell, so the two lists get different
    // ones although they share this code.
    cell.accessibilityIdentifier = cell.className();
    auto& content = *cell.contentView();
    const std::string id = cell.className() + ".";
    auto description = roundsCellView<ui::Label>(content, id + "descriptionLabel", ui::Rect{16, 8, 260, 20});
    description->setText(localizedString(descriptionKey));
    cell.descriptionLabel = description;
    cell.roundsNumberLabel = roundsCellView<ui::Label>(content, id + "roundsNumberLabel", ui::Rect{280, 8, 94, 20});
    auto table = roundsCellTable(content, id, {16, 36, 358, 64});
    // These names must match the ones RoundsTableSource dequeues with.
    table->template registerClass<ItemCell>(ItemCell::typeName);
    table->template registerClass<EmptyCell>(EmptyCell::typeName);
    // The source is the cell's own link_, the same object that roundsListCellConfigure later fills
    // with rows.
    table->setDataSource(source);
    // Begins at the height of one row, which suits the placeholder. The constraint is kept in the
    // cell because roundsCellFollowHeight changes its constant as rows come and go.
    cell.tableViewHeightConstraint = table->heightAnchor().constraintEqualToConstant(64);
    cell.tableViewHeightConstraint->setActive(true);
    cell.tableView = table;
}

// Connects a model's rows and counter to a list cell that is already built. The subscriptions add
// up in disposeBag, so configuring twice without prepareForReuse in between would leave the first
// model connected as well.
template <class ListCell, class Source, class Model>
void roundsListCellConfigure(ListCell& cell, const std::shared_ptr<Source>& source, const Model& model) {
    auto table = cell.tableView.lock();
    if (!table) return;
    using Rows = std::vector<typename Source::Item>;
    // The callback holds source and table weakly, since it lives in the cell's own bag and should
    // not keep the cell's parts alive.
    std::weak_ptr<Source> link = source;
    std::weak_ptr<ui::TableView> weakTable = table;
    model.dataSource()
        .subscribe([link, weakTable](const Rows& rows) {
            auto alive = link.lock();
            auto shown = weakTable.lock();
            if (!alive || !shown) return;
            // The whole content of section 0 is replaced at once; there is no merging with the
            // rows shown before.
            alive->apply(*shown, {typename Source::Section{0, rows}});
        })
        .disposed(cell.disposeBag);
    // The text is wrapped in an optional to fit the label's text binder.
    if (auto counter = cell.roundsNumberLabel.lock())
        model.numberOfRounds()
            .map([](const std::string& text) { return std::optional<std::string>(text); })
            .bind(ui::reactive::textBinder(counter))
            .disposed(cell.disposeBag);
    // Rows that arrive through the subscription above change the content size, and this is what
    // makes the table grow or shrink with them.
    roundsCellFollowHeight(table, cell.tableViewHeightConstraint, cell.disposeBag);
}

} // namespace

// ---- smart auction: the form

MarketsCreateWizardNewRoundCell::MarketsCreateWizardNewRoundCell(ui::Rect frame) : ui::CollectionViewCell(frame) {
    // The frames are fixed and meant for a content width of 390: 16 points on both sides of 358.
    // The roles' views are placed relative to their container, not to the cell.
    accessibilityIdentifier = className();
    auto& content = *contentView();
    const std::string id = className() + ".";
    startDateLabel = roundsCellView<ui::Label>(content, id + "startDateLabel", ui::Rect{16, 8, 358, 20});
    descriptionLabel = roundsCellView<ui::Label>(content, id + "descriptionLabel", ui::Rect{16, 32, 358, 40});
    roundEndDescriptionLabel = roundsCellView<ui::Label>(content, id + "roundEndDescriptionLabel", ui::Rect{16, 80, 358, 20});
    datePicker = roundsCellView<ui::DatePicker>(content, id + "datePicker", ui::Rect{16, 104, 358, 40});
    // The container is held in a local pointer while its children are added; its frame is also
    // what the role selector is anchored to.
    auto roles = roundsCellView<ui::View>(content, id + "rolesContainer", ui::Rect{16, 152, 358, 64});
    rolesDescriptionLabel = roundsCellView<ui::Label>(*roles, id + "rolesDescriptionLabel", ui::Rect{0, 0, 300, 20});
    rolesView = roundsCellView<MarketsCreateWizardRoundsRolesView>(*roles, id + "rolesView", ui::Rect{0, 28, 200, 22});
    rolesButton = roundsCellView<ui::Button>(*roles, id + "rolesButton", ui::Rect{300, 20, 44, 44});
    // Locking works here because the container already owns the button.
    roundsCellRolesButton(*rolesButton.lock());
    rolesContainer = roles;
    button = roundsCellView<PrimaryLargeButton>(content, id + "button", ui::fromNib, ui::Rect{16, 232, 358, 48});
    // The row is as high as the frames reach (the button's foot and 8 points).
    content.heightAnchor().constraintEqualToConstant(288)->setActive(true);
    setupTexts();
}

// These texts do not depend on a model, so they are set once and survive reuse.
void MarketsCreateWizardNewRoundCell::setupTexts() {
    if (auto label = descriptionLabel.lock()) label->setText(localizedString("markets_wizard.rounds_title"));
    if (auto label = roundEndDescriptionLabel.lock()) label->setText(localizedString("markets_wizard.rounds_end_description"));
    if (auto label = rolesDescriptionLabel.lock()) label->setText(localizedString("markets_wizard.rounds_role_description"));
    if (auto create = button.lock()) create->setTitle(localizedString("markets_wizard.rounds.button_title"), ui::controlStateNormal);
}

// Shows the model's state in the cell. It must run before bindInputs: that method sends the
// picker's present date to the model, and without the proposal set here it would send an outdated
// one, which create would then use.
void MarketsCreateWizardNewRoundCell::bindOutputs(MarketsCreateWizardNewRoundCellViewModel& model) {
    std::weak_ptr<MarketsCreateWizardRoundsRolesView> roles = rolesView;
    model.rolesRelay.asObservable()
        .subscribe([roles](const std::set<MarketsPlayerRole>& set) {
            // The set is put into a list order before display, so the same roles appear in the
            // same order whatever way they were chosen.
            if (auto view = roles.lock()) view->configure(marketsCreateSortedRoles(set));
        })
        .disposed(disposeBag);
    std::weak_ptr<ui::DatePicker> picker = datePicker;
    model.nextRoundDefaultDate()
        .subscribe([picker](const fnd::Date& date) {
            if (auto alive = picker.lock()) {
                // The proposal is also the lower limit, so a person can move the end later but not
                // before it. Both change together when the rounds change.
                alive->minimumDate = date;
                alive->setDate(date);
            }
        })
        .disposed(disposeBag);
    if (auto create = button.lock()) model.isCreateButtonEnabled().bind(ui::reactive::enabledBinder(create)).disposed(disposeBag);
}

// Sends what a person does to the model. The relays are those the model subscribed to in its
// constructor.
void MarketsCreateWizardNewRoundCell::bindInputs(MarketsCreateWizardNewRoundCellViewModel& model) {
    if (auto create = button.lock()) ui::reactive::tap(create).bind(model.createRelay).disposed(disposeBag);
    // The picker's date at binding and at every change.
    if (auto picker = datePicker.lock())
        roundsCellPickedDates(picker).startWith(picker->date()).bind(model.selectedDate).disposed(disposeBag);
    roundsCellBindRolesTap(rolesButton, rolesContainer, model.tapOnRolesRelay, disposeBag);
}

// Replacing the bag ends the subscriptions of the previous model. Without it a tap on a reused
// cell would also reach the old model's createRelay.
void MarketsCreateWizardNewRoundCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

// ---- smart auction: the list

MarketsCreateWizardRoundsListItemCell::MarketsCreateWizardRoundsListItemCell() {
    // The cell sets its size itself, as wide as the table (358) and as high as its rows (64), so
    // the frames below fit without further layout.
    setFrame({0, 0, 358, 64});
    accessibilityIdentifier = className();
    auto& content = *contentView();
    // The content view has to take over the cell's bounds, since the subviews are placed in it.
    content.setFrame(bounds());
    const std::string id = className() + ".";
    endRoundDescriptionLabel = roundsCellView<ui::Label>(content, id + "endRoundDescriptionLabel", ui::Rect{12, 8, 200, 20});
    endRoundTimeLabel = roundsCellView<ui::Label>(content, id + "endRoundTimeLabel", ui::Rect{12, 32, 200, 24});
    rolesView = roundsCellView<MarketsCreateWizardRoundsRolesView>(content, id + "rolesView", ui::Rect{200, 20, 100, 22});
    verticalSeparator = roundsCellView<ui::View>(content, id + "verticalSeparator", ui::Rect{304, 12, 1, 40});
    auto remove = roundsCellView<ui::Button>(content, id + "button", ui::Rect{310, 10, 44, 44});
    roundsCellDeleteButton(*remove);
    button = remove;
    if (auto label = endRoundDescriptionLabel.lock()) label->setText(localizedString("markets_wizard.rounds_end_description"));
}

// Fills the cell for one round. The texts are simply overwritten, but the tap adds a subscription,
// so prepareForReuse has to run before the next round is configured.
void MarketsCreateWizardRoundsListItemCell::configure(const MarketsCreateWizardRoundsListItemCellViewModel& model) {
    if (auto label = endRoundTimeLabel.lock()) label->setText(model.formattedDate);
    if (auto roles = rolesView.lock()) roles->configure(marketsCreateSortedRoles(model.roles));
    // A locked round shows no separator beside its lock.
    if (auto separator = verticalSeparator.lock()) separator->setHidden(!model.isButtonEnabled);
    auto remove = button.lock();
    if (!remove) return;
    // Disabling also switches the image to the lock set in roundsCellDeleteButton.
    remove->setEnabled(model.isButtonEnabled);
    // Relay and round are captured as values of their own, so the callback does not depend on the
    // model passed in, which is only a reference for the length of this call.
    ui::reactive::tap(remove)
        .subscribe([relay = model.actionRelay, round = model.item](const rx::Void&) {
            // Only asks for the removal. The row stays until the list is built again and new rows
            // arrive.
            relay.accept({MarketWizardCreateDataAction::removeRound(round), marketsCreateSmartAuctionRoundsListItem()});
        })
        .disposed(disposeBag);
}

// Ends the tap subscription of the previous round. If it stayed, one tap on a reused cell would
// ask to remove two rounds.
void MarketsCreateWizardRoundsListItemCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

// Has the size of an item row, so a list without rounds is exactly as high as a list with one. It
// needs no configure, because its text is fixed.
MarketsCreateWizardRoundsListEmptyCell::MarketsCreateWizardRoundsListEmptyCell() {
    setFrame({0, 0, 358, 64});
    accessibilityIdentifier = className();
    contentView()->setFrame(bounds());
    auto text = roundsCellView<ui::Label>(*contentView(), className() + ".label", ui::Rect{12, 0, 334, 64});
    text->setText(localizedString("markets_wizard.empty_cell_title"));
    label = text;
}

// Ties the shared table source to this list's row and cell types. The nested class is defined
// here, so the cell types it uses matter only to this file.
class MarketsCreateWizardRoundsListCell::Link final
    : public RoundsTableSource<MarketsCreateWizardRoundsListItemCellType, MarketsCreateWizardRoundsListItemCell,
                               MarketsCreateWizardRoundsListEmptyCell> {};

// link_ is created in the initialiser list because the body already passes it to the table as its
// data source.
MarketsCreateWizardRoundsListCell::MarketsCreateWizardRoundsListCell(ui::Rect frame)
    : ui::CollectionViewCell(frame), link_(std::make_shared<Link>()) {
    roundsListCellBuild<MarketsCreateWizardRoundsListItemCell, MarketsCreateWizardRoundsListEmptyCell>(*this, "markets_wizard.rounds_added_description", link_);
}

MarketsCreateWizardRoundsListCell::~MarketsCreateWizardRoundsListCell() = default;

void MarketsCreateWizardRoundsListCell::configure(const MarketsCreateWizardRoundsListCellViewModel& model) { roundsListCellConfigure(*this, link_, model); }

// Drops the subscriptions to rows, counter and content size. The table, its source and the
// registered cells stay and are used again by the next configure.
void MarketsCreateWizardRoundsListCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

// ---- sealed bid: the form

MarketsCreateWizardNewSealedBidRoundCell::MarketsCreateWizardNewSealedBidRoundCell(ui::Rect frame)
    : ui::CollectionViewCell(frame) {
    // Most views sit in a bordered box, so their frames count from the box's corner: the box
    // begins at 8, and a label at 8 inside it appears at 16 in the cell.
    accessibilityIdentifier = className();
    const std::string id = className() + ".";
    auto container = roundsCellView<ui::View>(*contentView(), id + "newRoundsContainerView", ui::Rect{8, 8, 374, 344});
    // The row is as high as its box and 8 points under it.
    contentView()->heightAnchor().constraintEqualToConstant(360)->setActive(true);
    auto& box = *container;
    newRoundsContainerView = container;
    startMarketLabel = roundsCellView<ui::Label>(box, id + "startMarketLabel", ui::Rect{8, 8, 358, 20});
    descriptionLabel = roundsCellView<ui::Label>(box, id + "descriptionLabel", ui::Rect{8, 32, 358, 40});
    startRoundTitle = roundsCellView<ui::Label>(box, id + "startRoundTitle", ui::Rect{8, 80, 170, 20});
    // Start and end share one line: the start covers 8 to 178, the end 188 to 358, with 10 points
    // between them.
    startDatePicker = roundsCellView<ui::DatePicker>(box, id + "startDatePicker", ui::Rect{8, 104, 170, 40});
    endRoundTitle = roundsCellView<ui::Label>(box, id + "endRoundTitle", ui::Rect{188, 80, 170, 20});
    // The placeholder lies under the end picker: the nearly transparent picker still takes the touches.
    auto placeholder = roundsCellView<ui::View>(box, id + "endDatePlaceHolder", ui::Rect{188, 104, 170, 40});
    // Day and hour take half of the placeholder each, 85 of 170 points, and together cover the
    // area of the end picker.
    dayPlaceholder = roundsCellView<LabelLarge>(*placeholder, id + "dayPlaceholder", ui::Rect{0, 0, 85, 40});
    hourPlaceholder = roundsCellView<LabelLarge>(*placeholder, id + "hourPlaceholder", ui::Rect{85, 0, 85, 40});
    endDatePlaceHolder = placeholder;
    // Has the same frame as the placeholder and must be added after it to lie on top; otherwise
    // the placeholder would be the upper view.
    endDatePicker = roundsCellView<ui::DatePicker>(box, id + "endDatePicker", ui::Rect{188, 104, 170, 40});
    auto roles = roundsCellView<ui::View>(box, id + "rolesContainer", ui::Rect{8, 156, 358, 64});
    rolesDescriptionLabel = roundsCellView<ui::Label>(*roles, id + "rolesDescriptionLabel", ui::Rect{0, 0, 300, 20});
    rolesView = roundsCellView<MarketsCreateWizardRoundsRolesView>(*roles, id + "rolesView", ui::Rect{0, 28, 200, 22});
    rolesButton = roundsCellView<ui::Button>(*roles, id + "rolesButton", ui::Rect{300, 20, 44, 44});
    roundsCellRolesButton(*rolesButton.lock());
    rolesContainer = roles;
    button = roundsCellView<PrimaryLargeButton>(box, id + "button", ui::fromNib, ui::Rect{8, 280, 358, 48});
    setupTexts();
}

// Sets what no model changes: the texts, the placeholder's two words and the box's border.
void MarketsCreateWizardNewSealedBidRoundCell::setupTexts() {
    auto set = [](const std::weak_ptr<ui::Label>& weak, const char* key) {
        if (auto label = weak.lock()) label->setText(localizedString(key));
    };
    set(descriptionLabel, "markets_wizard.sealedBid_description");
    set(startRoundTitle, "markets_wizard.sealedBid_start_round.title");
    set(endRoundTitle, "markets_wizard.sealedBid_end_round.title");
    set(rolesDescriptionLabel, "markets_wizard.sealedBid_allowed_roles");
    if (auto create = button.lock()) create->setTitle(localizedString("markets_wizard.sealedBid_button.title"), ui::controlStateNormal);
    if (auto label = dayPlaceholder.lock()) label->setText(localizedString("markets_wizard.day_placeholder"));
    if (auto label = hourPlaceholder.lock()) label->setText(localizedString("markets_wizard.hour_placeholder"));
    if (auto container = newRoundsContainerView.lock()) {
        container->layer().borderWidth = 1;
        container->layer().borderColor = assetColor("surfaceTintColor");
    }
}

// Unlike the smart auction form, no picker sends its present date at binding. The model already
// holds the proposed start, and an end sent here would count as chosen: the placeholder would
// vanish and create could become enabled without a pick.
void MarketsCreateWizardNewSealedBidRoundCell::bindInputs(MarketsCreateWizardNewSealedBidRoundCellViewModel& model) {
    if (auto create = button.lock()) ui::reactive::tap(create).bind(model.createRelay).disposed(disposeBag);
    if (auto picker = startDatePicker.lock()) roundsCellPickedDates(picker).bind(model.selectedStartDate).disposed(disposeBag);
    if (auto picker = endDatePicker.lock()) {
        // The relay holds an optional date while the picker gives plain ones, hence the small
        // subscription in place of a direct bind. It is captured by value, so the callback does
        // not refer to the model.
        auto relay = model.selectedEndDate;
        roundsCellPickedDates(picker)
            .subscribe([relay](const fnd::Date& date) { relay.accept(date); })
            .disposed(disposeBag);
    }
    roundsCellBindRolesTap(rolesButton, rolesContainer, model.tapOnRolesView, disposeBag);
}

// Shows the model's state in the form. Proposed dates go to the pickers only; they do not pass
// through the selected-date relays.
void MarketsCreateWizardNewSealedBidRoundCell::bindOutputs(MarketsCreateWizardNewSealedBidRoundCellViewModel& model) {
    std::weak_ptr<MarketsCreateWizardRoundsRolesView> roles = rolesView;
    model.rolesRelay.asObservable()
        .subscribe([roles](const std::set<MarketsPlayerRole>& set) {
            if (auto view = roles.lock()) view->configure(marketsCreateSortedRoles(set));
        })
        .disposed(disposeBag);
    std::weak_ptr<ui::DatePicker> start = startDatePicker;
    std::weak_ptr<ui::DatePicker> end = endDatePicker;
    model.startRoundDefaultDate()
        .subscribe([start](const fnd::Date& date) {
            if (auto picker = start.lock()) {
                // The proposed start is also the earliest one, which keeps a new round at least 15
                // minutes after the latest end already added.
                picker->minimumDate = date;
                picker->setDate(date);
            }
        })
        .disposed(disposeBag);
    // The end picker's limit and its shown date come from separate streams: this one sets only the
    // limit.
    model.minimumDate()
        .subscribe([end](const fnd::Date& date) {
            if (auto picker = end.lock()) picker->minimumDate = date;
        })
        .disposed(disposeBag);
    // Gives the picker a sensible date to open at. The end still counts as not chosen, because
    // selectedEndDate is filled only by a change in the picker.
    model.endDefaultDate()
        .subscribe([end](const fnd::Date& date) {
            if (auto picker = end.lock()) picker->setDate(date);
        })
        .disposed(disposeBag);
    // Before a pick the picker is nearly transparent and the placeholder shows through; after it
    // the picker is opaque and the placeholder hidden. Both follow selectedEndDate, so they change
    // together.
    if (auto picker = endDatePicker.lock()) model.datePickerAlpha().bind(ui::reactive::alphaBinder(picker)).disposed(disposeBag);
    if (auto placeholder = endDatePlaceHolder.lock())
        model.isPlaceHolderHidden().bind(ui::reactive::hiddenBinder(placeholder)).disposed(disposeBag);
    if (auto create = button.lock()) model.isCreateButtonEnabled().bind(ui::reactive::enabledBinder(create)).disposed(disposeBag);
}

// Ends the bindings to the previous model, for both directions at once, as inputs and outputs
// share the bag. Afterwards both have to be bound again.
void MarketsCreateWizardNewSealedBidRoundCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

// ---- sealed bid: the list

MarketsCreateWizardSealedBidRoundsListItemCell::MarketsCreateWizardSealedBidRoundsListItemCell() {
    // Five parts share the 358 points: start at 12 to 112, end at 116 to 216, roles at 220 to 300,
    // the separator at 304 and the button at 310 to 354. Widening one means moving those to its
    // right.
    setFrame({0, 0, 358, 64});
    accessibilityIdentifier = className();
    setBackgroundColor(ui::Color::clear());
    auto& content = *contentView();
    content.setFrame(bounds());
    const std::string id = className() + ".";
    startRoundDescriptionLabel = roundsCellView<LabelMedium>(content, id + "startRoundDescriptionLabel", ui::Rect{12, 8, 100, 20});
    startRoundTimeLabel = roundsCellView<TitleMedium>(content, id + "startRoundTimeLabel", ui::Rect{12, 32, 100, 24});
    endRoundDescriptionLabel = roundsCellView<LabelMedium>(content, id + "endRoundDescriptionLabel", ui::Rect{116, 8, 100, 20});
    endRoundTimeLabel = roundsCellView<TitleMedium>(content, id + "endRoundTimeLabel", ui::Rect{116, 32, 100, 24});
    rolesView = roundsCellView<MarketsCreateWizardRoundsRolesView>(content, id + "rolesView", ui::Rect{220, 20, 80, 22});
    verticalSeparator = roundsCellView<ui::View>(content, id + "verticalSeparator", ui::Rect{304, 12, 1, 40});
    auto remove = roundsCellView<ui::Button>(content, id + "button", ui::Rect{310, 10, 44, 44});
    roundsCellDeleteButton(*remove);
    button = remove;
    if (auto label = startRoundDescriptionLabel.lock()) label->setText(localizedString("markets_wizard.rounds_start_description"));
    if (auto label = endRoundDescriptionLabel.lock())
        label->setText(localizedString("markets_wizard.sealed_bid.rounds_end_description"));
}

// Works as in the smart auction's row, with a start time added. It too relies on prepareForReuse
// having dropped the earlier tap subscription.
void MarketsCreateWizardSealedBidRoundsListItemCell::configure(const MarketsCreateWizardSealedBidRoundsListItemCellViewModel& model) {
    if (auto label = startRoundTimeLabel.lock()) label->setText(model.startFormattedDate);
    if (auto label = endRoundTimeLabel.lock()) label->setText(model.endFormattedDate);
    if (auto roles = rolesView.lock()) roles->configure(marketsCreateSortedRoles(model.roles));
    if (auto separator = verticalSeparator.lock()) separator->setHidden(!model.isButtonEnabled);
    auto remove = button.lock();
    if (!remove) return;
    // False for a round the started market already had: the button shows the lock and takes no
    // taps.
    remove->setEnabled(model.isButtonEnabled);
    ui::reactive::tap(remove)
        .subscribe([relay = model.actionRelay, round = model.item](const rx::Void&) {
            // Sends the whole round, id included, together with the list's page item; the wizard
            // then builds the list anew.
            relay.accept({MarketWizardCreateDataAction::removeSealedBidRound(round), marketsCreateSealedBidRoundsListItem()});
        })
        .disposed(disposeBag);
}

// Without a new bag, the tap of the round shown before would stay active beside the new one.
void MarketsCreateWizardSealedBidRoundsListItemCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

// Stands in for the rows while there are none, at the same height of 64, so the table needs no
// special size for it.
MarketsCreateWizardSealedBidRoundsListEmptyCell::MarketsCreateWizardSealedBidRoundsListEmptyCell() {
    setFrame({0, 0, 358, 64});
    accessibilityIdentifier = className();
    setBackgroundColor(ui::Color::clear());
    contentView()->setFrame(bounds());
    auto text = roundsCellView<TitleMedium>(*contentView(), className() + ".label", ui::Rect{12, 0, 334, 64});
    text->setText(localizedString("markets_wizard.sealedBid.empty_cell_title"));
    label = text;
}

// The sealed-bid counterpart of the source above: only the three types differ, the dequeuing is
// shared.
class MarketsCreateWizardSealedBidRoundsListCell::Link final
    : public RoundsTableSource<MarketsCreateWizardSealedBidRoundsListItemCellType, MarketsCreateWizardSealedBidRoundsListItemCell,
                               MarketsCreateWizardSealedBidRoundsListEmptyCell> {};

// The source must exist before the body runs, as building the list sets it on the table.
MarketsCreateWizardSealedBidRoundsListCell::MarketsCreateWizardSealedBidRoundsListCell(ui::Rect frame)
    : ui::CollectionViewCell(frame), link_(std::make_shared<Link>()) {
    roundsListCellBuild<MarketsCreateWizardSealedBidRoundsListItemCell, MarketsCreateWizardSealedBidRoundsListEmptyCell>(*this, "markets_wizard.sealedBid.rounds_added_description", link_);
}

MarketsCreateWizardSealedBidRoundsListCell::~MarketsCreateWizardSealedBidRoundsListCell() = default;

void MarketsCreateWizardSealedBidRoundsListCell::configure(const MarketsCreateWizardSealedBidRoundsListCellViewModel& model) { roundsListCellConfigure(*this, link_, model); }

// Leaves the old rows in the source until the next configure applies new ones; only the
// subscriptions end here.
void MarketsCreateWizardSealedBidRoundsListCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

} // namespace drovo
