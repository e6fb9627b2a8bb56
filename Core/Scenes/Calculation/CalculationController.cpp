/*
 * Builds the league-day screen in code, feeds it from the view model and sends taps back to it.
 * The constructor registers layouts and texts, loadView makes the views and keeps references to
 * them, and the bind methods connect those to the view model, so loadView must have run first.
 * Rows arrive through the sectioned data source, whose section models are read again for header
 * titles and for the day behind a tapped row.
 */
#include "Core/Scenes/Calculation/CalculationController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Calculation/CalculationResources.hpp"
#include "Core/View/Components/Feedback/EmptyTableView.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Label> calculationListLabel(ui::Identifier::Set identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = std::move(identifier);
    return label;
}

} // namespace

// A reused cell keeps nothing of its previous day, since texts, colour and icon are all set again;
// a view that is gone is skipped.
void CalculationCell::configure(const CalculationCellViewModel& model) {
    if (auto label = dayLabel.lock()) {
        label->setText(model.day);
        label->textColor = model.dayTextColor;
    }
    if (auto label = serieADayLabel.lock()) label->setText(model.calendarDay);
    if (auto icon = calculationIcon.lock()) icon->image = ui::Image::named(model.iconName);
}

// Registers a builder that makes a new cell per call, under the same name the data source dequeues
// by.
void CalculationCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // Drawn at one width; the texts grow with the row's and the icon keeps to its end.
        constexpr double drawnWidth = 390;
        auto cell = std::make_shared<CalculationCell>(ui::fromNib, ui::Rect{0, 0, drawnWidth, 56});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        content.autoresizingMask = ui::flexibleSize;
        auto day = calculationListLabel("CalculationCell.day", {16, 8, drawnWidth - 80, 22});
        auto serieA = calculationListLabel("CalculationCell.serieADay", {16, 30, drawnWidth - 80, 18});
        day->autoresizingMask = serieA->autoresizingMask = ui::flexibleWidth;
        // Spans 342 to 366 of the drawn 390. In a row 430 wide the flexible left margin moves it
        // to 382, and the labels grow from 310 to 350, so the gap of 16 between them stays.
        auto icon = std::make_shared<ui::ImageView>(ui::Rect{drawnWidth - 48, 16, 24, 24});
        icon->autoresizingMask = ui::flexibleLeftMargin;
        icon->accessibilityIdentifier = "CalculationCell.icon";
        for (ui::ViewPtr v : {ui::ViewPtr(day), ui::ViewPtr(serieA), ui::ViewPtr(icon)}) content.addSubview(v);
        // The outlets are weak, so after the return only the content view keeps these three alive;
        // one not added above would leave its outlet empty.
        cell->dayLabel = day;
        cell->serieADayLabel = serieA;
        cell->calculationIcon = icon;
        return cell;
    });
}

// The drawn height of 40 is the one heightForHeader returns, with the title between 8 and 32.
void CalculationHeader::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        constexpr double drawnWidth = 390;
        auto header = std::make_shared<CalculationHeader>(ui::fromNib, ui::Rect{0, 0, drawnWidth, 40});
        auto title = calculationListLabel("CalculationHeader.title", {16, 8, drawnWidth - 32, 24});
        title->autoresizingMask = ui::flexibleWidth;
        header->contentView()->setFrame(header->bounds());
        header->contentView()->autoresizingMask = ui::flexibleSize;
        // Opaque: it stays at the top while the rows scroll under it.
        header->contentView()->setBackgroundColor(ui::Color::white());
        header->contentView()->addSubview(title);
        header->titleLabel = title;
        return header;
    });
}

CalculationController::CalculationController(std::shared_ptr<CalculationViewModel> model)
    : BaseXIBController(ClassName(typeName)), viewModel(std::move(model)) {
    // Needed before the view loads: loadView looks up texts and the chevron by name, and the
    // table's cells need their layouts.
    registerCalculationResources();
    using DataSource = ui::TableViewSectionedReloadDataSource<CalculationSection>;
    // The closure captures nothing, so the data source does not hold the controller that owns it.
    // A cell of another type is returned unfilled.
    dataSource = std::make_shared<DataSource>([](DataSource&, ui::TableView& table, ui::IndexPath path,
                                                 const CalculationCellViewModel& row) -> std::shared_ptr<ui::TableViewCell> {
        auto cell = table.dequeueReusableCell(CalculationCell::typeName, path);
        if (auto typed = std::dynamic_pointer_cast<CalculationCell>(cell)) typed->configure(row);
        return cell;
    });
}

CalculationController::~CalculationController() = default;

void CalculationController::loadView() {
    const std::string name = typeName;
    // The container gives the root the screen's bounds: the competition tab
    // runs along the top of the safe area and the days' list fills the rest.
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto tab = std::make_shared<ui::View>();
    tab->accessibilityIdentifier = name + ".competitionTab";
    auto competition = calculationListLabel(name + ".competitionName", {});
    auto chevron = std::make_shared<ui::ImageView>();
    chevron->accessibilityIdentifier = name + ".competitionChevron";
    chevron->image = ui::Image::named("calculation_chevron");
    tab->addSubview(competition);
    tab->addSubview(chevron);
    competitionTapRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    tab->addGestureRecognizer(competitionTapRecognizer);
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    // The height the cell's layout is drawn at; its two texts take 8 to 48.
    table->rowHeight = 56;
    // Made at its layout's size, so its message follows the width the constraints give it.
    auto empty = std::make_shared<EmptyTableView>(ui::Rect{0, 0, 320, 200});
    empty->accessibilityIdentifier = name + ".emptyView";
    empty->setHidden(true);
    auto retry = std::make_shared<ui::Button>(ui::Rect{});
    retry->accessibilityIdentifier = name + ".retry";
    retry->setTitle(localizedString("general.retry"));
    retry->setTitleColor(ui::Color::white());
    retry->setBackgroundColor(assetColor("azul"));
    retry->layer().cornerRadius = 22;
    retry->setHidden(true);
    // The order sets the stacking: the empty view and the button lie over the table. As its
    // siblings they stay on screen when the table is hidden.
    for (ui::ViewPtr v : {ui::ViewPtr(tab), ui::ViewPtr(table), ui::ViewPtr(empty), ui::ViewPtr(retry)}) root->addSubview(v);
    // Without this the empty frames given above would turn into constraints of their own and
    // conflict with the ones below. The root is left out, as its container sizes it.
    for (ui::ViewPtr v : {ui::ViewPtr(tab), ui::ViewPtr(table), ui::ViewPtr(empty), ui::ViewPtr(retry), ui::ViewPtr(competition),
                          ui::ViewPtr(chevron)})
        v->translatesAutoresizingMaskIntoConstraints = false;
    const auto safe = root->safeAreaLayoutGuide();
    // Insets run top, leading, bottom, trailing. The empty view is 300 high, so its centre is 150
    // below the table's top and the button spans 198 to 242, still inside it.
    layout::activate({
        layout::edgesTo(*tab, safe, {8, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*tab, 44),
        layout::edgesTo(*competition, *tab, {0, 12, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::before(*competition, *chevron, 8),
        layout::edgesTo(*chevron, *tab, {0, 0, 0, 12}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*chevron, 24, 24),
        layout::below(*table, *tab, 8),
        layout::edgesTo(*table, *root, {}, layout::edges::sides | layout::edges::bottom),
        layout::edgesTo(*empty, *table, {}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*empty, 300),
        layout::equal(retry->topAnchor(), empty->centerYAnchor(), 48),
        layout::edgesTo(*retry, *root, {}, layout::edges::centerX),
        layout::sizeOf(*retry, 160, 44),
    });
    competitionNameLabel = competition;
    competitionChevron = chevron;
    tableView = table;
    emptyView = empty;
    retryButton = retry;
    // The table can dequeue these types only once they are registered, so this comes before any
    // rows are bound.
    registerCellNib<CalculationCell>(*table);
    registerHeaderFooterNib<CalculationHeader>(*table);
    setView(root);
}

void CalculationController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    setNavigationTitle(*this, localizedString("calculation_main.title"), "");
    // shared_from_this works only once a shared_ptr owns the controller, so this cannot move to
    // the constructor. The cast reaches the delegate interface, the controller's second base.
    if (auto table = tableView.lock()) table->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
}

// The closures hold the views weakly, so a value that arrives after a view is gone does nothing
// and no subscription keeps the screen's views alive.
void CalculationController::bindOutputs() {
    auto table = tableView.lock();
    if (table) disposeBag.insert(ui::bindSections(viewModel->sections(), table, dataSource));
    std::weak_ptr<ui::Label> label = competitionNameLabel;
    disposeBag.insert(viewModel->competitionName().subscribe([label](const std::optional<std::string>& name) {
        if (auto l = label.lock()) l->setText(name);
    }));
    std::weak_ptr<EmptyTableView> empty = emptyView;
    std::weak_ptr<ui::TableView> weakTable = tableView;
    // One state drives two views: the empty view gets the whole pair, the table only its first
    // part, true hiding the rows and false bringing them back.
    disposeBag.insert(
        viewModel->emptyViewVisible().asObservable().subscribe([empty, weakTable](const CalculationEmptyState& state) {
            if (auto view = empty.lock()) emptyState(view).onNext(state);
            if (auto t = weakTable.lock()) t->setHidden(state.first);
        }));
    std::weak_ptr<ui::Button> retry = retryButton;
    // Kept apart from the empty state, so a list that is empty without a failed load shows its
    // message and no button.
    disposeBag.insert(viewModel->loadFailed().asObservable().subscribe([retry](const bool& failed) {
        if (auto button = retry.lock()) button->setHidden(!failed);
    }));
}

void CalculationController::bindInputs() {
    if (auto retry = retryButton.lock()) disposeBag.insert(ui::reactive::tap(retry).bind(viewModel->retryTapped()));
    auto relay = viewModel->competitionsTabTapped();
    std::weak_ptr<ui::ImageView> chevron = competitionChevron;
    // The relay is captured by value and the chevron weakly, so the recognizer does not hold the
    // controller. The chevron goes along with the tap as the anchor; once it is gone, a tap sends
    // nothing.
    competitionTapRecognizer->addTarget([relay, chevron](ui::GestureRecognizer&) {
        if (auto anchor = chevron.lock()) relay.accept(anchor);
    });
}

// Titles come from the same section models as the rows. An index outside them still returns the
// header, but leaves its title as it was.
std::shared_ptr<ui::View> CalculationController::viewForHeader(ui::TableView& table, int section) {
    auto header = dequeueXIBHeaderFooter<CalculationHeader>(table);
    const auto& sections = dataSource->sectionModels();
    if (header && section >= 0 && section < static_cast<int>(sections.size()))
        if (auto title = header->titleLabel.lock()) title->setText(sections[static_cast<std::size_t>(section)].model);
    return header;
}

void CalculationController::didSelectRow(ui::TableView& table, ui::IndexPath path) {
    // Comes first so that the highlight goes even when a check below ends the method.
    table.deselectRow(path, true);
    const auto& sections = dataSource->sectionModels();
    // The negative check has to precede the cast to size_t, which would turn -1 into a huge index.
    if (path.section < 0 || path.section >= static_cast<int>(sections.size())) return;
    const auto& items = sections[static_cast<std::size_t>(path.section)].items;
    if (path.item < 0 || path.item >= static_cast<int>(items.size())) return;
    // Sends the day's own number, because the row's position does not give it: the days are split
    // over sections and each section counts its rows from 0.
    viewModel->dayTapped().accept(items[static_cast<std::size_t>(path.item)].competitionDay);
}

} // namespace drovo
