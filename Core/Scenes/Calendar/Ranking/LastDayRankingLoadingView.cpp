/*
 * Builds a card with a competition's name, up to three standings rows around one team, and two
 * pictures. registerLayout must have run before a card is made, because the constructor loads the
 * registered content and setUp then works on the outlets that content filled. The static make
 * constructs the view, picks the rows with lastDayRankingWindow, stores them in dataModel and
 * hands them to the row source, which fills a cell through configure. The table's height then
 * follows its content through a subscription held by the view.
 */
#include "Core/Scenes/Calendar/Ranking/LastDayRankingLoadingView.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo {

// Of 10 teams, place 1 gives 0 to 2, place 4 gives 2 to 4 (places 3, 4 and 5) and place 10 gives 7
// to 9. The result is not limited to the rows that exist: with a single team it is still 0 to 2,
// so a caller must check the bounds.
std::pair<std::int64_t, std::int64_t> lastDayRankingWindow(std::int64_t pos, std::int64_t count) {
    if (pos == 1) return {0, 2};
    // The lower bound stops at 0 for short standings: the last of two teams gives 0 to 1.
    if (pos == count) return {std::max<std::int64_t>(count - 3, 0), count - 1};
    return {pos - 2, pos};
}

std::string lastDayRankingPointsText(double points) { return doubleText(points); }

// ---- cell

void LastDayRankingLoadingViewTableCell::configure(const std::string& teamName, const RLM_Competizioni_Squadre& row,
                                                   bool isMyTeam, bool usesSumPoints) {
    // Applied to the name and the position; the points label keeps the grey set in its layout.
    // Both cases assign a colour, so a reused cell does not keep the highlight of the row it
    // showed before.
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

// loadXIBContent has to come before setUp, which locks the table and constraint outlets that the
// layout builder assigns.
LastDayRankingLoadingView::LastDayRankingLoadingView(ui::Rect frame) : ui::View(frame) {
    auto current = RLM_Competizioni::find(0, 0);
    // Stays false when no competition is found. It decides whether the points column reads s_p or
    // p.
    isVersusAll = current && current->tipo() == 2;
    loadXIBContent(*this);
    setUp();
}

LastDayRankingLoadingView::~LastDayRankingLoadingView() = default;

void LastDayRankingLoadingView::setUp() {
    auto table = tableView.lock();
    // The view owns its rows.
    rows_ = std::make_shared<LastDayRankingLoadingViewRows>([this](LastDayRankingLoadingViewTableCell& cell, const Entry& entry) {
        // The identifier and the flag are read through the view when a cell is filled, not when
        // this source is made, so make has to set myTeamIdentifier before it shows the rows.
        if (entry.teamCompetition)
            cell.configure(entry.teamName, *entry.teamCompetition, entry.teamCompetition->id() == myTeamIdentifier, isVersusAll);
    });
    if (table) registerCellNib<LastDayRankingLoadingViewTableCell>(*table);
    // The device's idiom: the card is made before it is in a window, so its
    // own traits would always read as a phone's.
    auto window = ui::Application::shared().keyWindow();
    if (window && window->windowTraits().userInterfaceIdiom == ui::UserInterfaceIdiom::pad) {
        // Replaces the layout's -20. The shirt's bottom is the card's bottom plus this constant,
        // so -70 lifts it 70 points. The orientation is read once here, and a later rotation does
        // not change the value.
        if (auto constraint = shirtBottomConstraint.lock())
            constraint->setConstant(ui::Application::shared().deviceOrientation() == ui::DeviceOrientation::portrait ? -70 : -50);
    }
    if (!table) return;
    // Held weakly so that the subscription, which lives in the view's own bag, does not extend the
    // constraint's life.
    std::weak_ptr<ui::LayoutConstraint> height = tableViewHeightConstraint;
    // A table not laid out yet has no size to follow.
    disposeBag.insert(ui::reactive::contentSize(table).subscribe([height](const ui::Size& size) {
        if (size.height <= 0) return;
        if (auto constraint = height.lock()) constraint->setConstant(size.height);
    }));
}

// Returns a card in every case. When the team is missing from the standings, it leaves early with
// the name set but no rows and no picture requests.
std::shared_ptr<LastDayRankingLoadingView> LastDayRankingLoadingView::make(const RLM_Sponsor* sponsor,
                                                                           const RLM_Fantasquadre& team,
                                                                           const RLM_Competizioni& competition) {
    auto view = std::make_shared<LastDayRankingLoadingView>(ui::Rect{});
    if (auto table = view->tableView.lock()) table->setDataSource(view->rows_);
    if (auto label = view->competitionLabel.lock()) label->setText(competition.nome());
    const auto rows = competition.squadre();
    std::shared_ptr<RLM_Competizioni_Squadre> mine;
    // Null rows are skipped here but still counted below, because the window works on indexes into
    // the full list.
    for (const auto& row : rows)
        if (row && row->id() == team.id()) {
            mine = row;
            break;
        }
    if (!mine) return view;
    // Must be set before show, as the cells compare their row's id with it to find the highlighted
    // one.
    view->myTeamIdentifier = mine->id();
    const auto count = static_cast<std::int64_t>(rows.size());
    // The window is computed from the stored pos but used as indexes into rows, so the neighbours
    // are right when squadre() is ordered by pos.
    const auto [first, last] = lastDayRankingWindow(mine->pos(), count);
    auto realm = RealmManager::shared().realm();
    for (auto position = first; position <= last; ++position) {
        // Drops the part of the window that falls outside the standings: with one team, 0 to 2
        // leaves just index 0.
        if (position < 0 || position >= count) continue;
        const auto& row = rows[static_cast<std::size_t>(position)];
        if (!row) continue;
        // A team that cannot be looked up keeps its row, with an empty name beside its position
        // and points.
        auto stored = realm ? RLM_Fantasquadre::find(row->id(), realm) : nullptr;
        view->dataModel.push_back({stored ? stored->nome() : std::string(), row});
    }
    // rows_ is declared as the plain data source type in the header. The static cast holds because
    // setUp is where it is assigned, with exactly this type; changing the type there means
    // changing it here.
    if (auto table = view->tableView.lock())
        std::static_pointer_cast<LastDayRankingLoadingViewRows>(view->rows_)->show(*table, view->dataModel);
    // The sponsor may be null; the picture view then stays in the layout without a request.
    if (auto picture = view->sponsorImageView.lock(); picture && sponsor)
        picture->fetchImage(sponsor->img(), pictoran::ImageDownloader::shared());
    if (auto shirt = view->shirtImageView.lock()) shirt->fetchImage(team.shirtURL(), pictoran::ImageDownloader::shared());
    return view;
}

// Stores three builders that run later, when their layout is asked for. The card's builder can
// therefore use the table header's, although that one is registered after it.
void LastDayRankingLoadingView::registerLayout() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    // A white card: the sponsor's picture on top, the competition's name, its
    // three rows, and the user's shirt at the foot.
    registry.registerNibFor<LastDayRankingLoadingView>(typeName, [](LastDayRankingLoadingView& owner) {
        auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 342, 420});
        root->setBackgroundColor(ui::Color::white());
        root->layer().cornerRadius = 16;
        // Cuts the subviews to the rounded corners too; the corner radius alone shapes just the
        // background.
        root->setClipsToBounds(true);
        auto sponsor = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{});
        sponsor->accessibilityIdentifier = "LastDayRankingLoadingView.sponsor";
        sponsor->contentMode = ui::ContentMode::scaleAspectFit;
        auto competition = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{});
        competition->accessibilityIdentifier = "LastDayRankingLoadingView.competition";
        competition->font = latoFont(LatoFace::bold, 18);
        competition->textColor = ui::Color::hex(0x1B1E24);
        competition->textAlignment = ui::TextAlignment::center;
        competition->numberOfLines = 2;
        auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 310, 160}, ui::TableViewStyle::plain);
        table->accessibilityIdentifier = "LastDayRankingLoadingView.table";
        table->rowHeight = 44;
        // The height constraint follows the content size, so the rows fit without scrolling.
        table->isScrollEnabled = false;
        auto tableHeader = ui::LayoutBuilderRegistry::shared().instantiateNib("LastDayLoadingViewTableHeader");
        // An empty view stands in when the header's layout is not registered, so the table still
        // gets a header view.
        table->setTableHeaderView(tableHeader ? tableHeader : std::make_shared<ui::View>());
        auto shirt = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{});
        shirt->accessibilityIdentifier = "LastDayRankingLoadingView.shirt";
        shirt->contentMode = ui::ContentMode::scaleAspectFit;
        for (ui::ViewPtr v : {ui::ViewPtr(sponsor), ui::ViewPtr(competition), ui::ViewPtr(table), ui::ViewPtr(shirt)}) {
            // These views are placed by constraints alone; constraints derived from their empty
            // frames would conflict with the ones below.
            v->translatesAutoresizingMaskIntoConstraints = false;
            root->addSubview(v);
        }
        // The starting height is the 28 of the table header plus three rows of 44, which makes
        // 160. The content size subscription in setUp replaces it, for example with 116 for two
        // rows.
        auto height = layout::heightOf(*table, 160);
        // The shirt's distance from the foot, which a tablet moves up.
        auto shirtBottom = layout::equal(shirt->bottomAnchor(), root->bottomAnchor(), -20);
        // The shirt hangs from the foot and the rest stacks down from the top. The minimum gap of
        // 8 keeps them apart, so a taller table takes the free space between the two.
        layout::activate({
            layout::edgesTo(*sponsor, *root, {20, 0, 0, 0}, layout::edges::top | layout::edges::centerX),
            layout::sizeOf(*sponsor, 240, 40),
            layout::below(*competition, *sponsor, 16),
            layout::edgesTo(*competition, *root, {0, 16, 0, 16}, layout::edges::sides),
            layout::below(*table, *competition, 12),
            layout::edgesTo(*table, *root, {0, 16, 0, 16}, layout::edges::sides),
            height,
            layout::edgesTo(*shirt, *root, {}, layout::edges::centerX),
            layout::sizeOf(*shirt, 128, 128),
            shirtBottom,
            layout::atLeast(shirt->topAnchor(), table->bottomAnchor(), 8),
        });
        // The outlets are weak. The view tree under root keeps the views alive, so they have to be
        // added to it before the local pointers go away.
        owner.competitionLabel = competition;
        owner.shirtImageView = shirt;
        owner.shirtBottomConstraint = shirtBottom;
        owner.tableView = table;
        owner.tableViewHeightConstraint = height;
        owner.sponsorImageView = sponsor;
        return root;
    });
    // The columns' titles over the rows, in the rows' places.
    registry.registerNib("LastDayLoadingViewTableHeader", [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // The width of 310 is the card's 342 less the side insets of 16 each.
        auto header = std::make_shared<ui::View>(ui::fromNib, ui::Rect{0, 0, 310, 28});
        struct Title {
            const char* text;
            ui::Rect frame;
            unsigned mask;
            ui::TextAlignment alignment;
        };
        // The x positions and widths repeat those of the cell's labels below: 8 and 40, 52 and
        // 186, 238 and 64. Change both places together, or the titles drift from their columns. On
        // a wider table the middle column takes the extra width and the last one slides right.
        const Title titles[] = {{"Pos", {8, 4, 40, 20}, ui::autoresizingNone, ui::TextAlignment::left},
                                {"Squadra", {52, 4, 186, 20}, ui::flexibleWidth, ui::TextAlignment::left},
                                {"Punti", {238, 4, 64, 20}, ui::flexibleLeftMargin, ui::TextAlignment::right}};
        for (const auto& title : titles) {
            auto label = std::make_shared<ui::Label>(ui::fromNib, title.frame);
            label->setText(title.text);
            label->font = latoFont(LatoFace::semiBold, 12);
            label->textColor = ui::Color::hex(0x6B7280);
            label->textAlignment = title.alignment;
            label->autoresizingMask = title.mask;
            header->addSubview(label);
        }
        return header;
    });
    registry.registerNib(LastDayRankingLoadingViewTableCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<LastDayRankingLoadingViewTableCell>(ui::fromNib, ui::Rect{0, 0, 310, 44});
        cell->selectionStyle = ui::TableViewCellSelectionStyle::none;
        cell->contentView()->setFrame(cell->bounds());
        auto container = std::make_shared<ui::View>(ui::fromNib, cell->bounds());
        // The container follows the cell's size, which lets the masks of the labels inside it
        // react to a wider table.
        container->autoresizingMask = ui::flexibleSize;
        auto position = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{8, 12, 40, 20});
        position->accessibilityIdentifier = "LastDayRankingLoadingViewTableCell.position";
        position->font = latoFont(LatoFace::bold, 15);
        auto team = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{52, 12, 186, 20});
        team->accessibilityIdentifier = "LastDayRankingLoadingViewTableCell.team";
        team->font = latoFont(LatoFace::medium, 15);
        team->autoresizingMask = ui::flexibleWidth;
        auto points = std::make_shared<ui::Label>(ui::fromNib, ui::Rect{238, 12, 64, 20});
        points->accessibilityIdentifier = "LastDayRankingLoadingViewTableCell.points";
        points->font = latoFont(LatoFace::semiBold, 15);
        points->textColor = ui::Color(85 / 255.0, 85 / 255.0, 85 / 255.0);
        points->textAlignment = ui::TextAlignment::right;
        points->autoresizingMask = ui::flexibleLeftMargin;
        container->addSubview(position);
        container->addSubview(team);
        container->addSubview(points);
        cell->contentView()->addSubview(container);
        // configure writes through these weak outlets and silently skips one that is gone.
        cell->mainContainer = container;
        cell->positionLabel = position;
        cell->teamLabel = team;
        cell->pointsLabel = points;
        return cell;
    });
}

} // namespace drovo
