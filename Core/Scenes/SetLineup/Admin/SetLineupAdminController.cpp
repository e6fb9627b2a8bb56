/*
 * Builds the team list, hands the rows to a table and wires both directions to the view model.
 * Parts is the table's data source and delegate: it fills cells from the section it holds and
 * sends the tapped row's team id into the view model's relay. loadView creates the view tree, the
 * outlets and the two tap recognizers, which viewDidLoad, bindOutputs and bindInputs then use, so
 * it has to run first. After that, rows, labels and the no-days text follow the subscriptions of
 * bindOutputs, while taps, search text and the screen's appearance go out through relays.
 */
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminController.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminViewModel.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SectionModel.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace setlineup_admin_controller {

// Also paints the header with the odd colour and the area below the rows with the last row's, so a
// change here alters those too.
ui::Color adminListRowColor(bool even) {
    return even ? assetColor("iceBlueTwo") : ui::Color(245 / 255.0, 248 / 255.0, 252 / 255.0);
}

// A team row: name, coaches, the line-up mark and the logo on a parity colour.
class SetLineupAdminCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "SetLineupAdminCell";
    SetLineupAdminCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
        // The row sizes itself from its texts: the logo and the mark centred
        // on it, the name over the coaches between them.
        auto& content = *contentView();
        auto back = std::make_shared<ui::View>();
        back->accessibilityIdentifier = std::string(typeName) + ".backGround";
        auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{});
        logo->accessibilityIdentifier = std::string(typeName) + ".logo";
        auto team = std::make_shared<ui::Label>();
        team->accessibilityIdentifier = std::string(typeName) + ".teamName";
        team->textColor = assetColor("onSurface");
        auto manager = std::make_shared<ui::Label>();
        manager->accessibilityIdentifier = std::string(typeName) + ".managerName";
        manager->textColor = assetColor("onSurfaceVariant");
        manager->font = ui::Font::system(13);
        // A row the logo makes taller than the texts gives the rest to the name.
        manager->setContentHuggingPriority(ui::LayoutPriority::defaultLow + 1, ui::LayoutConstraintAxis::vertical);
        auto status = std::make_shared<ui::ImageView>();
        status->accessibilityIdentifier = std::string(typeName) + ".status";
        // The background goes in first and so lies behind the other views. Autoresizing masks are
        // turned off because the frames come from the constraints below; left on, they would add
        // constraints of their own that conflict.
        for (ui::ViewPtr v :
             {ui::ViewPtr(back), ui::ViewPtr(logo), ui::ViewPtr(team), ui::ViewPtr(manager), ui::ViewPtr(status)}) {
            v->translatesAutoresizingMaskIntoConstraints = false;
            content.addSubview(v);
        }
        // The logo's height and its two margins set the least row height: 40 + 12 + 12 = 64. The
        // texts can push it higher, since the chain from top 10 through the name, a gap of 2 and
        // the coaches to bottom 10 ties the content's height as well.
        layout::activate({
            layout::edgesTo(*back, content),
            layout::edgesTo(*logo, content, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
            layout::sizeOf(*logo, 40, 40),
            layout::atLeast(logo->topAnchor(), content.topAnchor(), 12),
            layout::atMost(logo->bottomAnchor(), content.bottomAnchor(), -12),
            layout::edgesTo(*team, content, {10, 0, 0, 0}, layout::edges::top),
            layout::after(*team, *logo, 8),
            layout::before(*team, *status, 8),
            layout::below(*manager, *team, 2),
            layout::edgesTo(*manager, *team, {}, layout::edges::sides),
            layout::edgesTo(*manager, content, {0, 0, 10, 0}, layout::edges::bottom),
            layout::edgesTo(*status, content, {0, 0, 0, 24}, layout::edges::trailing | layout::edges::centerY),
            layout::sizeOf(*status, 24, 24),
        });
        // The content view owns these views; the cell keeps weak references, which is why
        // configure locks each one before use.
        backGroundView = back;
        logoImageView = logo;
        teamNameLabel = team;
        managerNameLabel = manager;
        statusIcon = status;
    }
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> teamNameLabel, managerNameLabel;
    std::weak_ptr<ui::ImageView> statusIcon;
    std::weak_ptr<pictoran::DownloadableImageView> logoImageView;
    std::weak_ptr<ui::View> backGroundView;
    // Runs again on a reused cell that still shows another team, so texts, mark, logo and
    // background are all set anew, whatever the model holds.
    void configure(const SetLineupAdminCellViewModel& model, bool isEven) {
        if (auto l = teamNameLabel.lock()) l->setText(model.teamName);
        if (auto l = managerNameLabel.lock()) l->setText(model.managerName);
        if (auto i = statusIcon.lock()) i->image = ui::Image::named(model.statusIconName);
        if (auto i = logoImageView.lock()) i->fetchImage(model.logoURL, pictoran::ImageDownloader::shared());
        if (auto b = backGroundView.lock()) b->setBackgroundColor(adminListRowColor(isEven));
    }
};

using Teams = ui::TableViewSectionedReloadDataSource<ui::SectionModel<int, SetLineupAdminCellViewModel>>;

} // namespace setlineup_admin_controller

// The teams, one section of rows coloured by their parity.
struct SetLineupAdminController::Parts : setlineup_admin_controller::Teams, ui::TableViewDelegate {
    using Teams = setlineup_admin_controller::Teams;
    using SetLineupAdminCell = setlineup_admin_controller::SetLineupAdminCell;
    // Starts as a relay of its own and is replaced by the view model's in the controller's
    // constructor; without a view model, taps end here.
    rx::PublishRelay<std::int64_t> teamTapped;
    Parts()
        : Teams([](Teams&, ui::TableView& table, ui::IndexPath p,
                   const SetLineupAdminCellViewModel& team) -> std::shared_ptr<ui::TableViewCell> {
              // The cast gives null when the dequeued cell is absent or of another class;
              // configure is then skipped and null is returned. Parity counts from 0, so the
              // first, third and fifth rows take the even colour.
              auto cell = std::dynamic_pointer_cast<SetLineupAdminCell>(table.dequeueReusableCell(SetLineupAdminCell::typeName));
              if (cell) cell->configure(team, p.item % 2 == 0);
              return cell;
          }) {
        // Starts with one section without rows, the same shape bindOutputs applies later, so the
        // section count stays 1.
        setSections({{0, {}}});
    }
    void didSelectRow(ui::TableView&, ui::IndexPath p) override {
        // A path outside the current rows is ignored, so the subscript is not reached with it.
        if (contains(p)) teamTapped.accept((*this)[p].teamId);
    }
};

// A null view model is accepted: the screen is still built, but the bind methods return early and
// taps reach no one.
SetLineupAdminController::SetLineupAdminController(std::shared_ptr<SetLineupAdminViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)), parts_(std::make_shared<Parts>()) {
    if (viewModel_) parts_->teamTapped = viewModel_->teamTapped();
}

// The constructor is private and the view model needs a shared pointer to the finished screen, so
// creation goes through here. The view model keeps that pointer weakly; the screen owns the view
// model, and a strong pointer back would keep both alive for good.
std::shared_ptr<SetLineupAdminController> SetLineupAdminController::make(std::shared_ptr<SetLineupAdminViewModel> viewModel) {
    std::shared_ptr<SetLineupAdminController> screen(new SetLineupAdminController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupAdminController::~SetLineupAdminController() = default;

// Header frames are laid out for a nominal width of 320 and stretched by autoresizing masks once
// the real width is known. In the header's height of 150 the card spans 8 to 92 and the search bar
// 100 to 144, leaving 6 below.
void SetLineupAdminController::loadView() {
    const std::string name = typeName;
    // The container gives the root the screen's size; the table fills it, the
    // header's card and search bar follow its width.
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto table = std::make_shared<ui::TableView>(root->bounds(), ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    table->rowHeight = ui::TableView::automaticDimension;
    // Matches the least height the cell's constraints allow, 40 for the logo plus 12 above and
    // below.
    table->estimatedRowHeight = 64;
    constexpr double width = 320;
    tableHeaderView = std::make_shared<ui::View>(ui::Rect{0, 0, width, 150});
    auto card = std::make_shared<ui::View>(ui::Rect{16, 8, width - 32, 84});
    card->accessibilityIdentifier = name + ".topTableHeader";
    card->autoresizingMask = ui::flexibleWidth;
    // (320 - 32) / 2 = 144 for each area. Both areas flex in width and in the margin facing the
    // other, so they go on sharing the card equally when it widens.
    const double half = (width - 32) / 2;
    auto competitionArea = std::make_shared<ui::View>(ui::Rect{0, 0, half, 84});
    competitionArea->accessibilityIdentifier = name + ".competitionArea";
    competitionArea->autoresizingMask = ui::flexibleWidth | ui::flexibleRightMargin;
    // Each area: its text, then a chevron at its trailing edge that says it opens a choice.
    // Drawn to its box, large enough to read as the area's control.
    constexpr double arrowSize = 20;
    // Places the chevron 8 from the area's trailing edge and centred in the height of 84: x = 144
    // - 8 - 20 = 116, y = (84 - 20) / 2 = 32. The left margin alone flexes, so the chevron stays
    // at that edge as the area grows.
    auto arrowIn = [&](ui::View& area, const std::string& id) {
        auto arrow = std::make_shared<ui::ImageView>(ui::Rect{half - 8 - arrowSize, (84 - arrowSize) / 2, arrowSize, arrowSize});
        arrow->accessibilityIdentifier = name + id;
        arrow->image = ui::Image::named("chevron_down");
        arrow->contentMode = ui::ContentMode::scaleAspectFit;
        arrow->setTintColor(assetColor("primary"));
        arrow->autoresizingMask = ui::flexibleLeftMargin;
        area.addSubview(arrow);
        return arrow;
    };
    // The width is 144 - 20 - 20 = 104, so the text ends at 112, 4 short of the chevron at 116.
    auto competition = std::make_shared<ui::Label>(ui::Rect{8, 18, half - 20 - arrowSize, 48});
    competition->accessibilityIdentifier = name + ".competitionLabel";
    competition->autoresizingMask = ui::flexibleWidth;
    competitionArea->addSubview(competition);
    auto competitionArrow = arrowIn(*competitionArea, ".competitionArrow");
    auto dayArea = std::make_shared<ui::View>(ui::Rect{half, 0, half, 84});
    dayArea->accessibilityIdentifier = name + ".leagueDayArea";
    dayArea->autoresizingMask = ui::flexibleWidth | ui::flexibleLeftMargin;
    auto day = std::make_shared<ui::Label>(ui::Rect{8, 18, half - 20 - arrowSize, 48});
    day->accessibilityIdentifier = name + ".leagueDayLabel";
    day->autoresizingMask = ui::flexibleWidth;
    dayArea->addSubview(day);
    auto dayArrow = arrowIn(*dayArea, ".leagueDayArrow");
    card->addSubview(competitionArea);
    card->addSubview(dayArea);
    auto search = std::make_shared<ui::SearchBar>(ui::Rect{16, 100, width - 32, 44});
    search->accessibilityIdentifier = name + ".searchBar";
    search->autoresizingMask = ui::flexibleWidth;
    // A white card and search field on the rows' light colour: the choices read as the list's own header.
    tableHeaderView->setBackgroundColor(setlineup_admin_controller::adminListRowColor(false));
    card->setBackgroundColor(ui::Color::white());
    search->searchTextField()->setBackgroundColor(ui::Color::white());
    search->setPlaceholder(localizedString("set_lineup_admin.search_placeholder"));
    for (const auto& label : {competition, day}) {
        // Two lines hold a long competition name or "20° giornata di lega" in half a phone's card.
        label->numberOfLines = 2;
        label->font = ui::Font::system(15, ui::FontWeight::semibold);
        label->textColor = assetColor("onSurface");
    }
    tableHeaderView->addSubview(card);
    tableHeaderView->addSubview(search);
    // Header and footer are strong members because no view holds them until viewDidLoad gives them
    // to the table.
    tableFooterView = std::make_shared<ui::View>(ui::Rect{0, 0, width, 200});
    auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, width, 200});
    footer->accessibilityIdentifier = name + ".tableFooterContainerView";
    footer->autoresizingMask = ui::flexibleWidth;
    tableFooterView->addSubview(footer);
    auto noDays = std::make_shared<ui::Label>();
    noDays->accessibilityIdentifier = name + ".noDaysView";
    noDays->setText(localizedString("set_lineup_admin.no_days"));
    noDays->textAlignment = ui::TextAlignment::center;
    noDays->numberOfLines = 0;
    noDays->setHidden(true);
    // The no-days text is added after the table so that it draws on top of it.
    root->addSubview(table);
    root->addSubview(noDays);
    table->translatesAutoresizingMaskIntoConstraints = false;
    noDays->translatesAutoresizingMaskIntoConstraints = false;
    layout::activate({
        layout::edgesTo(*table, *root),
        layout::edgesTo(*noDays, *root, {0, 16, 0, 16}, layout::edges::sides | layout::edges::centerY),
    });
    tableView = table;
    topTableHeader = card;
    competitionLabel = competition;
    leagueDayLabel = day;
    competitionArrowImageView = competitionArrow;
    leagueDayArrowImageView = dayArrow;
    searchBar = search;
    tableFooterContainerView = footer;
    noDaysView = noDays;
    // bindInputs dereferences both recognizers without a check, so they have to exist before it
    // runs.
    competitionTapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    dayTapGestureRecognizer = std::make_shared<ui::TapGestureRecognizer>();
    competitionArea->addGestureRecognizer(competitionTapGestureRecognizer);
    dayArea->addGestureRecognizer(dayTapGestureRecognizer);
    setView(std::move(root));
}

void SetLineupAdminController::viewDidLoad() {
    if (auto table = tableView.lock()) {
        using setlineup_admin_controller::SetLineupAdminCell;
        // Cells are dequeued by this identifier, so the class is registered before the data source
        // is set.
        table->registerClass<SetLineupAdminCell>(SetLineupAdminCell::typeName);
        table->setDataSource(parts_);
        table->setDelegate(parts_);
        table->setTableHeaderView(tableHeaderView);
        table->setTableFooterView(tableFooterView);
    }
    BaseViewController::viewDidLoad();
    auto league = RLM_Lega::current();
    setNavigationTitle(*this, league ? league->nome() : std::string(), localizedString("set_lineup_admin_title"));
    if (auto card = topTableHeader.lock()) {
        card->layer().cornerRadius = 10;
        card->layer().maskedCorners = ui::minXMinYCorner | ui::maxXMinYCorner;
    }
}

void SetLineupAdminController::bindOutputs() {
    if (!viewModel_) return;
    // The subscriptions live in the screen's own bag, so a strong capture would keep the screen
    // alive through itself. shared_from_this needs a shared owner, which make provides.
    std::weak_ptr<SetLineupAdminController> weak = std::static_pointer_cast<SetLineupAdminController>(shared_from_this());
    disposeBag.insert(viewModel_->teams().drive([weak](const std::vector<SetLineupAdminCellViewModel>& teams) {
        auto self = weak.lock();
        if (!self) return;
        // The area below the rows continues the last row's colour, down to
        // the screen's end however tall it is (past the footer's height too).
        const ui::Color below = setlineup_admin_controller::adminListRowColor(teams.size() % 2 == 1);
        if (auto table = self->tableView.lock()) {
            self->parts_->apply(*table, {{0, teams}});
            table->setBackgroundColor(below);
        }
        if (auto footer = self->tableFooterContainerView.lock()) footer->setBackgroundColor(below);
    }));
    disposeBag.insert(viewModel_->competitionName().subscribe([weak](const std::optional<std::string>& text) {
        if (auto self = weak.lock())
            if (auto label = self->competitionLabel.lock()) label->setText(text);
    }));
    disposeBag.insert(viewModel_->leagueDay().subscribe([weak](const std::string& text) {
        if (auto self = weak.lock())
            if (auto label = self->leagueDayLabel.lock()) label->setText(text);
    }));
    disposeBag.insert(viewModel_->noLegaueDay().asObservable().subscribe([weak](bool none) {
        if (auto self = weak.lock())
            if (auto view = self->noDaysView.lock()) view->setHidden(!none);
    }));
}

void SetLineupAdminController::bindInputs() {
    if (!viewModel_) return;
    // The handlers capture the relays and not the screen, which owns the recognizers; capturing it
    // strongly would form a cycle.
    auto competitions = viewModel_->competitionsTabTapped();
    competitionTapGestureRecognizer->addTarget([competitions](ui::GestureRecognizer&) { competitions.accept(rx::Void{}); });
    auto days = viewModel_->leagueDayTabTapped();
    dayTapGestureRecognizer->addTarget([days](ui::GestureRecognizer&) { days.accept(rx::Void{}); });
    if (auto search = searchBar.lock()) {
        auto text = viewModel_->teamSearchText();
        // A cleared field is sent as no search at all. Each change goes out at once, so the list
        // filters while the user types.
        disposeBag.insert(search->textChanged().subscribe(
            [text](const std::string& value) { text.accept(value.empty() ? std::nullopt : std::optional<std::string>(value)); }));
        std::weak_ptr<ui::SearchBar> weakSearch = search;
        // The search key has nothing left to send and just closes the keyboard. The bar is held
        // weakly because the handler is attached to the bar's own stream.
        disposeBag.insert(search->searchButtonClicked().subscribe([weakSearch](const rx::Void&) {
            if (auto s = weakSearch.lock()) s->resignFirstResponder();
        }));
    }
}

void SetLineupAdminController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // Releases the status requests, which the view model holds back until the first appearance.
    if (viewModel_) viewModel_->viewDidAppear().accept(rx::Void{});
}

} // namespace drovo
