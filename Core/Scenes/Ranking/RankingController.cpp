/*
 * Builds the standings screen in code and wires its controls to the view model in both directions.
 * `loadView` creates the views and keeps weak references to them, `viewDidLoad` registers the
 * table's cells and headers, and `bindOutputs` and `bindInputs` carry state out of and back into
 * the view model. Sections arriving from the model land in `dataSource_`, which the cell factory
 * and the header and footer callbacks then read by index. The settings panel has two inputs, what
 * the competition offers and whether the user has expanded it, held in `compactSwitchAvailable`
 * and `viewSettingsHidden` so that either can change without losing the other.
 */
#include "Core/Scenes/Ranking/RankingController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Scenes/Ranking/RankingCells.hpp"
#include "Core/Scenes/Ranking/RankingStandings.hpp"
#include "Core/Scenes/Ranking/RankingViewModel.hpp"
#include "Core/Scenes/Shared/Ranking/RankingHeaderViews.hpp"
#include "Core/Scenes/Teams/Teams.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Core/View/Components/Game/CompetitionSwitchHeader.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// Picks the cell class from the section, not from the row, so all rows of a section share one
// layout. The identifiers used here must have been registered on the table beforehand, which
// `viewDidLoad` does through `registerRankingCells`.
std::shared_ptr<ui::TableViewCell> rankingControllerCell(ui::TableView& table, const RankingSectionViewModel& section,
                                                         ui::IndexPath path, const RankingCellViewModel& row) {
    std::shared_ptr<RankingBaseCell> cell;
    switch (section.cellType) {
    case RankingCellType::base: cell = table.dequeue<RankingBaseCell>(RankingBaseCell::prototypeIdentifier, path); break;
    case RankingCellType::extended:
        cell = table.dequeue<RankingExtendedCell>(RankingExtendedCell::prototypeIdentifier, path);
        break;
    case RankingCellType::battleRoyale:
        cell = table.dequeue<RankingBattleRoyaleCell>(RankingBattleRoyaleCell::prototypeIdentifier, path);
        break;
    // A section without a cell type gets a plain placeholder cell, returned before the `configure`
    // call because it is not a `RankingBaseCell`.
    case RankingCellType::none: return table.dequeueReusableCell("BaseXIBTableCell", path);
    }
    // The item index goes in with the row so that the cell knows its position in the section;
    // `viewForFooter` relies on the same parity for its colour. A dequeue that yields null is
    // passed on unconfigured.
    if (cell) cell->configure(row, path.item);
    return cell;
}

// A panel row of its height across the stack; its parts placed by constraints.
std::shared_ptr<ui::View> rankingControllerRow(ui::Identifier::Set identifier, double height,
                                               std::source_location where = std::source_location::current()) {
    auto row = std::make_shared<ui::View>();
    row->accessibilityIdentifier = std::move(identifier);
    // `where` defaults to the caller's source location, and handing it on ties the constraint to
    // the line that asked for the row instead of to this helper.
    auto tall = layout::heightOf(*row, height, layout::required, where);
    // Below required, so a hidden row folds to nothing without a conflict.
    tall->priority = ui::LayoutPriority::required - 1;
    layout::activate({tall});
    return row;
}

// `view` across `row` with the given side insets, centred vertically.
void rankingControllerPin(ui::View& row, ui::View& view, double leading, double trailing, double height = -1,
                          std::source_location where = std::source_location::current()) {
    // A negative `trailing` leaves that edge unpinned, as for the compact title, whose right side
    // is bounded by the switch instead. A negative `height`, the default, likewise adds no height
    // constraint.
    const unsigned which = layout::edges::leading | layout::edges::centerY | (trailing >= 0 ? layout::edges::trailing : 0u);
    auto pins = layout::edgesTo(view, row, {0, leading, 0, trailing}, which, where);
    if (height >= 0) pins.push_back(layout::heightOf(view, height, layout::required, where));
    layout::activate({pins});
}

std::shared_ptr<ui::Label> rankingControllerLabel(ui::Rect frame, ui::Identifier::Set identifier, const std::string& text) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(LatoFace::bold, 13);
    label->setText(text);
    return label;
}

} // namespace

// Adapts table requests to `rankingControllerCell`. The section is looked up through the data
// source passed in as `self`, so the closure captures nothing and cannot keep the controller
// alive.
struct RankingController::DataSource : ui::TableViewSectionedReloadDataSource<RankingSection> {
    DataSource()
        : ui::TableViewSectionedReloadDataSource<RankingSection>(
              [](Self& self, ui::TableView& table, ui::IndexPath path, const RankingCellViewModel& row) {
                  return rankingControllerCell(table, self.sectionAt(path.section).model, path, row);
              }) {}
};

// The view model receives the competition identifier as an observable, not as a value read once,
// so a later switch of competition can reach it without this screen being rebuilt.
RankingController::RankingController()
    : MainBaseController(ClassName(typeName)),
      viewModel(std::make_shared<RankingViewModel>(LeagueInfo::shared().competitionIdentifierSubject().asObservable())),
      dataSource_(std::make_shared<DataSource>()) {}

RankingController::~RankingController() = default;

// Creates the whole view tree, then stores weak references to the parts used later. The local
// shared pointers keep the parts alive until the tree owns them. `shared_from_this` requires that
// the controller is already held by a shared pointer, so this work could not be done in the
// constructor.
void RankingController::loadView() {
    const std::string name = typeName;
    auto root = layout::rootView();
    root->setBackgroundColor(assetColor("iceBlueTwo"));
    std::weak_ptr<RankingController> weak = std::static_pointer_cast<RankingController>(shared_from_this());
    auto switchHeader = addCompetitionSwitchHeader(*root, name, [weak] {
        if (auto self = weak.lock()) self->competitionButtonPressed();
    });
    auto competitionButton = switchHeader.button;
    auto label = switchHeader.label;
    auto chevron = switchHeader.chevron;

    // The panel: its header with the toggle, the compact row, the range row.
    auto stack = layout::column(0, {});
    stack->accessibilityIdentifier = name + ".viewSettings";
    auto header = rankingControllerRow(name + ".viewSettingsHeader", 44);
    auto toggle = std::make_shared<ui::Button>();
    toggle->accessibilityIdentifier = name + ".viewSettingsButton";
    // The button belongs to the view tree, which the controller owns, so a strong capture here
    // would form a cycle and neither would be released.
    toggle->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) self->viewSettingsButtonPressed();
    });
    header->addSubview(toggle);
    auto title = rankingControllerLabel({}, name + ".viewSettingsTitle", "Impostazioni di visualizzazione");
    // The title lies on top of the button; with interaction off, a touch on the text reaches the
    // button beneath it.
    title->setUserInteractionEnabled(false);
    toggle->addSubview(title);
    auto compactRow = rankingControllerRow(name + ".viewSettingsCompactSwitch", 44);
    auto compactTitle = rankingControllerLabel({}, name + ".compactTitle", "Vista compatta");
    compactRow->addSubview(compactTitle);
    auto compactSwitch = std::make_shared<ui::Switch>(ui::Rect{0, 0, 51, 31});
    compactSwitch->accessibilityIdentifier = name + ".compactViewSwitch";
    compactRow->addSubview(compactSwitch);
    auto rangeRow = rankingControllerRow(name + ".viewSettingsRange", 44);
    auto slider = std::make_shared<ui::RangeSlider>();
    slider->accessibilityIdentifier = name + ".dayRangeSlider";
    rangeRow->addSubview(slider);
    for (const auto& row : {header, compactRow, rangeRow}) stack->addArrangedSubview(row);
    // The switch keeps its 51 by 31 size 16 points from the right edge, and the title must end at
    // least 8 points before it, so a long title gives way instead of running under the switch.
    layout::activate({
        layout::edgesTo(*toggle, *header),
        layout::edgesTo(*compactSwitch, *compactRow, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*compactSwitch, 51, 31),
        layout::atMost(compactTitle->trailingAnchor(), compactSwitch->leadingAnchor(), -8),
    });
    rankingControllerPin(*toggle, *title, 16, 16);
    rankingControllerPin(*compactRow, *compactTitle, 16, -1);
    // At 36 points high and centred in a 44 point row, the slider leaves 4 points above and below.
    rankingControllerPin(*rangeRow, *slider, 16, 16, 36);

    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    table->separatorStyle = ui::TableView::SeparatorStyle::none;
    table->setBackgroundColor(assetColor("iceBlueTwo"));
    auto empty = std::make_shared<EmptyTableView>(ui::Rect{});
    empty->accessibilityIdentifier = name + ".emptyView";
    for (ui::ViewPtr v : {ui::ViewPtr(stack), ui::ViewPtr(table), ui::ViewPtr(empty)}) root->addSubview(v);
    const auto safe = root->safeAreaLayoutGuide();
    // With every row of the panel hidden (a format without view settings) the
    // panel takes no room: nothing else would say how tall it is.
    auto collapsed = layout::heightOf(*stack, 0);
    collapsed->priority = ui::LayoutPriority::defaultLow;
    // The views chain downwards: competition button, panel, table. Since the table's top hangs on
    // the panel's bottom, expanding the panel shrinks the table. The empty view has the same edges
    // as the table and takes its place when there is nothing to list.
    layout::activate({
        collapsed,
        layout::below(*stack, *competitionButton),
        layout::edgesTo(*stack, *root, {}, layout::edges::sides),
        layout::below(*table, *stack),
        layout::edgesTo(*table, *root, {}, layout::edges::sides),
        layout::edgesTo(*table, safe, {}, layout::edges::bottom),
        layout::edgesTo(*empty, *table),
    });
    competitionLabel = label;
    competitionChevronImageView = chevron;
    viewSettingsStackView = stack;
    viewSettingsHeader = header;
    viewSettingsCompactSwitch = compactRow;
    viewSettingsRange = rangeRow;
    compactViewSwitch = compactSwitch;
    dayRangeSlider = slider;
    tableView = table;
    emptyView = empty;
    // The panel starts collapsed.
    compactRow->setHidden(true);
    rangeRow->setHidden(true);
    setView(std::move(root));
}

// Registration comes before the base class's `viewDidLoad`, so no work started there can ask the
// table for a cell or header it does not know yet.
void RankingController::viewDidLoad() {
    if (auto table = tableView.lock()) {
        registerRankingHeaderViews(*table);
        registerRankingCells(*table);
        table->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
    }
    MainBaseController::viewDidLoad();
    // The switch takes its starting position from the relay that `bindInputs` later writes to, so
    // control and model agree before the first tap.
    if (auto compact = compactViewSwitch.lock()) compact->setOn(viewModel->compactModeEnabled().value());
    if (auto slider = dayRangeSlider.lock()) {
        slider->handleImage = ui::Image::named("ranking-range-slider-icon");
        const auto font = latoFont(LatoFace::bold, 16);
        slider->minLabelFont = font;
        slider->maxLabelFont = font;
        slider->minLabelColor = ui::Color::hex(0x2E6BE6);
        slider->maxLabelColor = ui::Color::hex(0x2E6BE6);
        slider->selectedHandleDiameterMultiplier = 1.1;
        slider->handleColor = ui::Color::clear();
    }
}

// Connects view model streams to the views; without a table nothing is bound. The subscriptions go
// into `disposeBag`, and the closures written here hold weak references, so a late event after the
// views are gone does nothing.
void RankingController::bindOutputs() {
    auto table = tableView.lock();
    if (!table) return;
    disposeBag.insert(ui::bindSections(viewModel->rankingModel().asObservable(), table, dataSource_));
    std::weak_ptr<ui::RangeSlider> weakSlider = dayRangeSlider;
    disposeBag.insert(viewModel->dayRangeLimits()
                          .observeOn(rx::MainScheduler::instance())
                          .subscribe([weakSlider](const RankingDayRangeLimits& limits) {
                              auto slider = weakSlider.lock();
                              if (!slider) return;
                              const auto low = static_cast<double>(limits.first);
                              const auto high = static_cast<double>(limits.second);
                              // New limits also reset the selection to the full span: limits of 1
                              // and 12 leave the handles at 1 and 12, even if the user had
                              // narrowed the range to 3 and 5. The range is set first so that the
                              // selected values fall inside it.
                              slider->setRange(low, high);
                              slider->setSelectedValues(low, high);
                          }));
    std::weak_ptr<RankingController> weakSelf = std::static_pointer_cast<RankingController>(shared_from_this());
    disposeBag.insert(viewModel->rankingViewSettingsAvailable().drive([weakSelf](const RankingViewSettings& settings) {
        if (auto self = weakSelf.lock()) self->applyViewSettings(settings.first, settings.second);
    }));
    std::weak_ptr<EmptyTableView> weakEmpty = emptyView;
    std::weak_ptr<ui::TableView> weakTable = table;
    disposeBag.insert(viewModel->emptyViewVisible()
                          .asObservable()
                          .observeOn(rx::MainScheduler::instance())
                          .subscribe([weakTable, weakEmpty](const RankingEmptyState& state) {
                              if (auto empty = weakEmpty.lock()) {
                                  // The empty view and the table are driven by the same flag in
                                  // opposite senses, so one of them shows at a time.
                                  empty->setHidden(!state.first);
                                  if (auto message = empty->label.lock()) message->setText(state.second.value_or(""));
                              }
                              if (auto table = weakTable.lock()) table->setHidden(state.first);
                          }));
}

// Applies what the current competition offers without changing whether the panel is expanded. With
// `all` true and `compactSettings` false, an expanded panel shows the header and the range row but
// no compact row; with `all` false the three rows are hidden.
void RankingController::applyViewSettings(bool all, bool compactSettings) {
    // Remembered because `viewSettingsButtonPressed` runs later, without these arguments, and must
    // not reveal a compact row the competition does not offer.
    compactSwitchAvailable = compactSettings;
    if (auto header = viewSettingsHeader.lock()) header->setHidden(!all);
    if (auto compact = viewSettingsCompactSwitch.lock()) compact->setHidden(!(all && compactSettings) || viewSettingsHidden);
    if (auto range = viewSettingsRange.lock()) range->setHidden(!all || viewSettingsHidden);
}

// Sends user actions back: a tapped row opens its team, while the slider and the switch write to
// the view model's relays. Their closures hold the relay and not the controller, which avoids an
// ownership cycle through the controls.
void RankingController::bindInputs() {
    auto table = tableView.lock();
    if (!table) return;
    std::weak_ptr<RankingController> weakSelf = std::static_pointer_cast<RankingController>(shared_from_this());
    disposeBag.insert(table->modelSelected<RankingCellViewModel>().subscribe([weakSelf](const RankingCellViewModel& row) {
        if (auto self = weakSelf.lock()) showTeamDetail(*self, row.teamIdentifier);
    }));
    if (auto slider = dayRangeSlider.lock()) {
        auto range = viewModel->dayRange();
        slider->addAction(ui::ControlEvent::valueChanged | ui::ControlEvent::editingDidBegin | ui::ControlEvent::editingChanged |
                              ui::ControlEvent::editingDidEnd | ui::ControlEvent::editingDidEndOnExit,
                          [range](ui::Control& control) {
                              auto& s = static_cast<ui::RangeSlider&>(control);
                              // The pair is forwarded on the start, change and end events alike,
                              // so a single drag can deliver the same values more than once. They
                              // pass through as the slider reports them, without rounding to whole
                              // matchdays here.
                              range.accept(RankingDayRange{s.selectedMinValue(), s.selectedMaxValue()});
                          });
    }
    if (auto compact = compactViewSwitch.lock()) {
        auto relay = viewModel->compactModeEnabled();
        compact->addAction(ui::ControlEvent::valueChanged,
                           [relay](ui::Control& control) { relay.accept(static_cast<ui::Switch&>(control).isOn()); });
    }
}

void RankingController::viewSettingsButtonPressed() {
    auto range = viewSettingsRange.lock();
    auto compact = viewSettingsCompactSwitch.lock();
    if (!range || !compact) return;
    // The range row tells whether the panel is open. The compact row could not, since it stays
    // hidden in an open panel when the competition lacks that setting.
    const bool expanding = range->isHidden();
    // Stored so that a later `applyViewSettings` keeps the state the user chose.
    viewSettingsHidden = !expanding;
    range->setHidden(!expanding);
    compact->setHidden(!(expanding && compactSwitchAvailable));
    std::weak_ptr<ui::StackView> weakStack = viewSettingsStackView;
    const bool hidden = viewSettingsHidden;
    // Hidden flags change before the animation; the block then fades the rows and forces the
    // stack's layout, so the height change is animated along with them. The compact row's alpha
    // follows its own flag, because it may stay hidden while the range row appears.
    ui::View::animateWithSpring(0.4, 0, 0.9, 1, 0, [range, compact, weakStack, hidden] {
        range->setAlpha(hidden ? 0 : 1);
        compact->setAlpha(compact->isHidden() ? 0 : 1);
        if (auto stack = weakStack.lock()) stack->layoutIfNeeded();
    });
}

std::shared_ptr<ui::View> RankingController::viewForHeader(ui::TableView& table, int section) {
    // The table may ask about a section the data source does not hold, so the index is checked
    // before `sectionAt`; the other header and footer callbacks do the same.
    if (section < 0 || section >= static_cast<int>(dataSource_->sectionModels().size())) return nullptr;
    const auto& model = dataSource_->sectionAt(section).model;
    // The header gets its own copy of the section model, independent of the data source's storage,
    // which a reload can replace.
    return rankingSectionHeader(table, model.headerType, model.group, section, std::make_shared<RankingSectionViewModel>(model));
}

std::optional<double> RankingController::heightForHeader(ui::TableView&, int section) {
    if (section < 0 || section >= static_cast<int>(dataSource_->sectionModels().size())) return 1;
    switch (dataSource_->sectionAt(section).model.headerType) {
    case RankingHeaderType::none: return 1;
    case RankingHeaderType::base:
    case RankingHeaderType::extended:
    case RankingHeaderType::battleRoyale: return 40;
    case RankingHeaderType::groupBase:
    // The first group header is taller than those that follow: section 0 gets 60 points, sections
    // 1 and 2 get 28 each.
    case RankingHeaderType::groupExtended: return section == 0 ? 60 : 28;
    }
    return 1;
}

std::shared_ptr<ui::View> RankingController::viewForFooter(ui::TableView& table, int section) {
    if (section < 0 || section >= static_cast<int>(dataSource_->sectionModels().size())) return nullptr;
    const auto& current = dataSource_->sectionAt(section);
    // Sections of placeholder cells have no footer; `heightForFooter` returns 0 for the same
    // condition, and the two must stay in step.
    if (current.model.cellType == RankingCellType::none) return nullptr;
    auto footer =
        std::dynamic_pointer_cast<RankingFooterView>(table.dequeueReusableHeaderFooterView(RankingFooterView::typeName));
    if (!footer) return nullptr;
    // The colour of the section's last row.
    if (auto rounded = footer->roundedView.lock())
        rounded->setBackgroundColor(current.items.size() % 2 == 1 ? ui::Color::white() : rankingOddRowColor());
    return footer;
}

std::optional<double> RankingController::heightForFooter(ui::TableView&, int section) {
    if (section < 0 || section >= static_cast<int>(dataSource_->sectionModels().size())) return 0;
    return dataSource_->sectionAt(section).model.cellType == RankingCellType::none ? 0 : 10;
}

} // namespace drovo
