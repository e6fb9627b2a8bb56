#include "Core/Scenes/Calendar/Ranking/LastDayRankingLoadingView.hpp"

#include "Core/Helper/Formatting.hpp"
#include "Core/Persistence/RLM_Competizioni.hpp"
#include "Core/Persistence/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/RLM_Fantasquadre.hpp"
#include "Core/Persistence/RLM_Sponsor.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/LatoFont.hpp"
#include "Core/View/Components/RowsDataSource.hpp"
#include "Core/View/Components/TableViewRegistration.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

std::pair<std::int64_t, std::int64_t> lastDayRankingWindow(std::int64_t pos, std::int64_t count) {
    if (pos == 1) return {0, 2};
    if (pos == count) return {std::max<std::int64_t>(count - 3, 0), count - 1};
    return {pos - 2, pos};
}

std::string lastDayRankingPointsText(double points) { return doubleText(points); }

// ---- cell

void LastDayRankingLoadingViewTableCell::configure(const std::string& teamName, const RLM_Competizioni_Squadre& row,
                                                   bool isMyTeam, bool usesSumPoints) {
    const auto color = isMyTeam ? assetColor("azul") : ui::Color(85 / 255.0, 85 / 255.0, 85 / 255.0);
    if (auto label = teamLabel.lock()) {
        label->setText(teamName);
        label->textColor = color;
    }
    if (auto label = pointsLabel.lock()) label->setText(lastDayRankingPointsText(usesSumPoints ? row.s_p() : row.p()));
    if (auto label = positionLabel.lock()) {
        label->setText(std::to_string(row.pos()));
        label->textColor = color;
    }
}

// ---- view

// Each entry of the card, the user's team marked.
using LastDayRankingLoadingViewRows = RowsDataSource<LastDayRankingLoadingViewTableCell, LastDayRankingLoadingView::Entry>;

LastDayRankingLoadingView::LastDayRankingLoadingView(ui::Rect frame) : ui::View(frame) {
    auto current = RLM_Competizioni::find(0, 0);
    isVersusAll = current && current->tipo() == 2;
    loadXIBContent(*this);
    setUp();
}

LastDayRankingLoadingView::~LastDayRankingLoadingView() = default;

void LastDayRankingLoadingView::setUp() {
    auto table = tableView.lock();
    // The view owns its rows.
    rows_ = std::make_shared<LastDayRankingLoadingViewRows>(
        [this](LastDayRankingLoadingViewTableCell& cell, const Entry& entry) {
            if (entry.teamCompetition)
                cell.configure(entry.teamName, *entry.teamCompetition, entry.teamCompetition->id() == myTeamIdentifier,
                               isVersusAll);
        });
    if (table) registerCellNib<LastDayRankingLoadingViewTableCell>(*table);
    if (traitCollection().userInterfaceIdiom == ui::UserInterfaceIdiom::pad) {
        if (auto constraint = shirtBottomConstraint.lock())
            constraint->setConstant(ui::Application::shared().deviceOrientation() == ui::DeviceOrientation::portrait ? -70 : -50);
    }
    if (!table) return;
    std::weak_ptr<ui::LayoutConstraint> height = tableViewHeightConstraint;
    disposeBag.insert(ui::reactive::contentSize(table).subscribe([height](const ui::Size& size) {
        if (auto constraint = height.lock()) constraint->setConstant(size.height);
    }));
}

std::shared_ptr<LastDayRankingLoadingView> LastDayRankingLoadingView::make(const RLM_Sponsor* sponsor, const RLM_Fantasquadre& team,
                                                                           const RLM_Competizioni& competition) {
    auto view = std::make_shared<LastDayRankingLoadingView>(ui::Rect{});
    if (auto table = view->tableView.lock()) table->setDataSource(view->rows_);
    if (auto label = view->competitionLabel.lock()) label->setText(competition.nome());
    const auto rows = competition.squadre();
    std::shared_ptr<RLM_Competizioni_Squadre> mine;
    for (const auto& row : rows)
        if (row && row->id() == team.id()) {
            mine = row;
            break;
        }
    if (!mine) return view;
    view->myTeamIdentifier = mine->id();
    const auto count = static_cast<std::int64_t>(rows.size());
    const auto [first, last] = lastDayRankingWindow(mine->pos(), count);
    auto realm = RealmManager::shared().realm();
    for (auto position = first; position <= last; ++position) {
        if (position < 0 || position >= count) continue;
        const auto& row = rows[static_cast<std::size_t>(position)];
        if (!row) continue;
        auto stored = realm ? RLM_Fantasquadre::find(row->id(), realm) : nullptr;
        view->dataModel.push_back({stored ? stored->nome() : std::string(), row});
    }
    if (auto table = view->tableView.lock())
        std::static_pointer_cast<LastDayRankingLoadingViewRows>(view->rows_)->show(*table, view->dataModel);
    if (auto picture = view->sponsorImageView.lock(); picture && sponsor)
        picture->fetchImage(sponsor->img(), pictoran::ImageDownloader::shared());
    if (auto shirt = view->shirtImageView.lock()) shirt->fetchImage(team.shirtURL(), pictoran::ImageDownloader::shared());
    return view;
}

void LastDayRankingLoadingView::registerLayout() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    registry.registerNibFor<LastDayRankingLoadingView>(typeName, [](LastDayRankingLoadingView& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 342, 420});
        root->setBackgroundColor(ui::Color::white());
        auto competition = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{16, 16, 310, 24});
        competition->accessibilityIdentifier = "LastDayRankingLoadingView.competition";
        competition->font = latoFont(LatoFace::bold, 17);
        auto shirt = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{121, 52, 100, 100});
        shirt->accessibilityIdentifier = "LastDayRankingLoadingView.shirt";
        auto shirtBottom = shirt->bottomAnchor().constraintEqualTo(root->bottomAnchor(), -20);
        shirtBottom->setActive(true);
        auto table = std::make_shared<ui::TableView>(ui::Rect{16, 164, 310, 180}, ui::TableViewStyle::plain);
        table->accessibilityIdentifier = "LastDayRankingLoadingView.table";
        table->rowHeight = 44;
        auto tableHeader = ui::LayoutBuilderRegistry::shared().instantiateNib("LastDayLoadingViewTableHeader");
        table->setTableHeaderView(tableHeader ? tableHeader : std::make_shared<ui::View>());
        auto height = table->heightAnchor().constraintEqualToConstant(180);
        height->setActive(true);
        auto sponsor = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{96, 356, 150, 48});
        sponsor->accessibilityIdentifier = "LastDayRankingLoadingView.sponsor";
        for (ui::ViewPtr v : {ui::ViewPtr(competition), ui::ViewPtr(shirt), ui::ViewPtr(table), ui::ViewPtr(sponsor)})
            root->addSubview(v);
        owner.competitionLabel = competition;
        owner.shirtImageView = shirt;
        owner.shirtBottomConstraint = shirtBottom;
        owner.tableView = table;
        owner.tableViewHeightConstraint = height;
        owner.sponsorImageView = sponsor;
        return root;
    });
    registry.registerNib("LastDayLoadingViewTableHeader", [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto header = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 310, 28});
        const std::pair<const char*, ui::Rect> titles[] = {{"Pos", {0, 4, 40, 20}}, {"Squadra", {48, 4, 180, 20}}, {"Punti", {240, 4, 70, 20}}};
        for (const auto& [text, frame] : titles) {
            auto label = std::make_shared<ui::Label>(ui::fromNib, frame);
            label->setText(text);
            label->font = latoFont(LatoFace::semiBold, 12);
            header->addSubview(label);
        }
        return header;
    });
    registry.registerNib(LastDayRankingLoadingViewTableCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<LastDayRankingLoadingViewTableCell>(ui::fromNib, ui::Rect{0, 0, 310, 44});
        cell->contentView()->setFrame(cell->bounds());
        auto container = std::make_shared<ui::View>(ui::fromNib, cell->bounds());
        auto position = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{0, 12, 40, 20});
        position->accessibilityIdentifier = "LastDayRankingLoadingViewTableCell.position";
        auto team = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{48, 12, 180, 20});
        team->accessibilityIdentifier = "LastDayRankingLoadingViewTableCell.team";
        team->font = latoFont(LatoFace::medium, 14);
        auto points = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{240, 12, 70, 20});
        points->accessibilityIdentifier = "LastDayRankingLoadingViewTableCell.points";
        points->textAlignment = ui::TextAlignment::right;
        container->addSubview(position);
        container->addSubview(team);
        container->addSubview(points);
        cell->contentView()->addSubview(container);
        cell->mainContainer = container;
        cell->positionLabel = position;
        cell->teamLabel = team;
        cell->pointsLabel = points;
        return cell;
    });
}

} // namespace drovo
