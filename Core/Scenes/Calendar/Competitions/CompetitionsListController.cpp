#include "Core/Scenes/Calendar/Competitions/CompetitionsListController.hpp"

#include <cstdlib>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Update.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsListCellViewModel.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsListViewModel.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/RangeSlider.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// The season's matchdays, from the stored update record; 2 when unknown.
double competitionsListSeasonDays() {
    auto realm = RealmManager::shared().realm();
    auto update = realm ? realm->object<RLM_Update>(odb::PropertyValue(std::int64_t{0})) : nullptr;
    if (!update) return 2;
    const std::string text = update->matchDays();
    if (text.empty()) return 2;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0') return 2;
    return value;
}

} // namespace

// ---- cell

void CompetitionsListCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    if (auto slider = daysSlider.lock()) {
        slider->handleImage = ui::Image::named("competitions_slider_handler");
        slider->handleDiameter = 10;
        slider->setRange(slider->minValue(), competitionsListSeasonDays());
    }
}

void CompetitionsListCell::configure(const CompetitionsListCellViewModel& model) {
    if (auto label = competitionNameLabel.lock()) {
        label->setText(model.competitonName);
        label->textColor = model.competitonTextColor;
    }
    if (auto label = startLabel.lock()) label->setText(model.startDayText);
    if (auto label = endLabel.lock()) label->setText(model.endDayText);
    if (auto label = calendarLabel.lock()) label->setText(model.calendarText);
    if (auto image = competitionImageView.lock()) image->image = model.competitionImage;
    if (auto slider = daysSlider.lock()) slider->setSelectedValues(model.startDay, model.endDay);
    if (auto button = menuButton.lock()) {
        button->setHidden(model.isMenuButtonHidden);
        auto relay = model.menuRelay;
        const auto identifier = model.competitionId;
        disposeBag.insert(
            ui::reactive::tap(button).subscribe([relay, identifier](const rx::Void&) { relay.accept(identifier); }));
    }
}

void CompetitionsListCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

// ---- screen

CompetitionsListController::CompetitionsListController(CompetitionStatus status)
    : BaseXIBController(ClassName(typeName)), viewModel(std::make_shared<CompetitionsListViewModel>(status)) {}

CompetitionsListController::~CompetitionsListController() = default;

void CompetitionsListController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    auto table = tableView.lock();
    if (!table) return;
    viewModel->referenceController = std::static_pointer_cast<ui::ViewController>(shared_from_this());
    registerCellNib<CompetitionsListCell>(*table);
    disposeBag.insert(ui::reactive::items<CompetitionsListCell, CompetitionsListCellViewModel>(
        viewModel->data().asObservable(), table, CompetitionsListCell::typeName,
        [](int, const CompetitionsListCellViewModel& model, CompetitionsListCell& cell) { cell.configure(model); }));
    std::weak_ptr<ui::TableView> weakTable = table;
    std::weak_ptr<ui::Label> weakLabel = noDataLabel;
    disposeBag.insert(viewModel->isTableViewHidden().drive([weakTable, weakLabel](const bool& hidden) {
        if (auto table = weakTable.lock()) table->setHidden(hidden);
        if (auto label = weakLabel.lock()) label->setHidden(!hidden);
    }));
    if (auto title = viewModel->title())
        setNavigationTitle(*this, *title, "", std::vector<ui::BarButtonItemPtr>{}, std::vector<ui::BarButtonItemPtr>{}, false);
}

void CompetitionsListController::registerLayout() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    registry.registerNibFor<CompetitionsListController>(typeName, [](CompetitionsListController& owner) {
        auto root = layout::rootViewFromNib();
        const double width = root->bounds().width();
        root->setBackgroundColor(ui::Color::white());
        auto table = std::make_shared<ui::TableView>(root->bounds(), ui::TableViewStyle::plain);
        table->autoresizingMask = ui::flexibleSize;
        table->accessibilityIdentifier = "CompetitionsList.tableView";
        table->rowHeight = 96;
        auto empty = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{24, 320, width - 48, 40});
        empty->autoresizingMask = ui::flexibleWidth;
        empty->accessibilityIdentifier = "CompetitionsList.noData";
        empty->setText("Nessuna competizione");
        empty->textAlignment = ui::TextAlignment::center;
        root->addSubview(table);
        root->addSubview(empty);
        owner.tableView = table;
        owner.noDataLabel = empty;
        return root;
    });
    registry.registerNib(CompetitionsListCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // Laid out at the layout file's width; the table then sizes the row.
        auto cell = std::make_shared<CompetitionsListCell>(ui::fromNib, ui::Rect{0, 0, 375, 96});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        auto icon = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{16, 16, 32, 32});
        icon->accessibilityIdentifier = "CompetitionsListCell.icon";
        auto name = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{60, 16, 255, 22});
        name->autoresizingMask = ui::flexibleWidth;
        name->accessibilityIdentifier = "CompetitionsListCell.name";
        name->font = latoFont(LatoFace::bold, 15);
        auto menu = std::make_shared<ui::Button>(ui::fromNib, ui::Rect{325, 12, 36, 36});
        menu->autoresizingMask = ui::flexibleLeftMargin;
        menu->accessibilityIdentifier = "CompetitionsListCell.menu";
        menu->setImage(ui::Image::named("competitions_menu_icon"), ui::controlStateNormal);
        // Under the name: the first matchday, the season's bar of the
        // competition's matchdays under its caption, the last matchday.
        auto start = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 62, 40, 20});
        start->accessibilityIdentifier = "CompetitionsListCell.start";
        start->font = latoFont(LatoFace::bold, 14);
        auto calendar = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{60, 44, 255, 16});
        calendar->autoresizingMask = ui::flexibleWidth;
        calendar->accessibilityIdentifier = "CompetitionsListCell.calendar";
        calendar->font = latoFont(LatoFace::medium, 12);
        calendar->textColor = ui::Color::grey(0.4);
        calendar->textAlignment = ui::TextAlignment::center;
        auto slider = std::make_shared<ui::RangeSlider>(ui::Rect{60, 62, 255, 20});
        slider->autoresizingMask = ui::flexibleWidth;
        slider->accessibilityIdentifier = "CompetitionsListCell.days";
        slider->setRange(0, 2);
        // The row's own labels give the matchdays.
        slider->hideLabels = true;
        // It shows the competition's span, which no finger changes here.
        slider->setUserInteractionEnabled(false);
        auto end = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{319, 62, 40, 20});
        end->autoresizingMask = ui::flexibleLeftMargin;
        end->accessibilityIdentifier = "CompetitionsListCell.end";
        end->font = latoFont(LatoFace::bold, 14);
        end->textAlignment = ui::TextAlignment::right;
        for (ui::ViewPtr v : {ui::ViewPtr(icon), ui::ViewPtr(name), ui::ViewPtr(menu), ui::ViewPtr(start), ui::ViewPtr(calendar),
                              ui::ViewPtr(slider), ui::ViewPtr(end)})
            content.addSubview(v);
        cell->competitionImageView = icon;
        cell->competitionNameLabel = name;
        cell->menuButton = menu;
        cell->startLabel = start;
        cell->calendarLabel = calendar;
        cell->daysSlider = slider;
        cell->endLabel = end;
        return cell;
    });
    ui::Image::registerNamed("competitions_slider_handler", {10, 10}, 3);
    ui::Image::registerNamed("competitions_menu_icon", {24, 24}, 3);
}

} // namespace drovo
