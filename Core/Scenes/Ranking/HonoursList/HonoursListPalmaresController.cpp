/*
 * Shows the league's managers in a table, each with a coloured trophy badge. A load takes a fresh
 * token and requests the list; handlePalmaresResult drops an answer whose token is no longer the
 * latest, then orders the list, works out the badge types and hands both to the table. The vectors
 * palmares and types run in parallel by index and have to change together. loadView builds the
 * views, and viewDidLoad attaches the data source and starts the first load. An answer that comes
 * before the view is loaded is stored, and viewDidLoad shows it.
 */
#include "Core/Scenes/Ranking/HonoursList/HonoursListPalmaresController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Scenes/Ranking/HonoursList/HonoursListBannerSlot.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListRequests.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerView.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"

namespace drovo {

// A manager's palmares with its badge.
struct HonoursListPalmaresRow {
    // Both fields are held by value, so a shown row stays valid when the controller replaces its
    // lists.
    HonoursListPalmares palmares;
    HonoursListPalmaresType type;
};
using HonoursListPalmaresRows = RowsDataSource<HonoursListPalmaresCell, HonoursListPalmaresRow>;

// Builds the two labels once; configure then fills them for each row. The members are weak because
// the content view owns the labels.
HonoursListPalmaresCell::HonoursListPalmaresCell() : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    auto content = contentView();
    auto name = std::make_shared<ui::Label>();
    name->accessibilityIdentifier = std::string(typeName) + ".misterNameLabel";
    name->font = latoFont(LatoFace::bold, 14);
    content->addSubview(name);
    misterNameLabel = name;
    auto badge = std::make_shared<ui::Label>();
    badge->accessibilityIdentifier = std::string(typeName) + ".numberOfTrophiesLabel";
    badge->font = latoFont(LatoFace::bold, 14);
    badge->textAlignment = ui::TextAlignment::center;
    badge->layer().borderWidth = 1;
    // Half of the badge's height of 28, so the 36 by 28 badge has fully rounded ends.
    badge->layer().cornerRadius = 14;
    content->addSubview(badge);
    numberOfTrophiesLabel = badge;
    // The name takes the row's width up to the badge, which keeps to the trailing edge.
    layout::activate({
        layout::edgesTo(*name, *content, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::atMost(name->trailingAnchor(), badge->leadingAnchor(), -8),
        layout::edgesTo(*badge, *content, {0, 0, 0, 34}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*badge, 36, 28),
    });
}

// Sets the name, the count and both colours on each call, so a reused cell keeps nothing of its
// former row. The colours come from the type alone, not from the count.
void HonoursListPalmaresCell::configure(const HonoursListPalmares& palmares, HonoursListPalmaresType type) {
    const auto [fill, border] = badgeColors(type);
    if (auto badge = numberOfTrophiesLabel.lock()) {
        badge->setBackgroundColor(fill);
        badge->layer().borderColor = border;
        badge->setText(std::to_string(palmares.numberOfTrophies));
    }
    if (auto name = misterNameLabel.lock()) name->setText(palmares.managerName);
}

HonoursListPalmaresController::HonoursListPalmaresController() : BaseXIBController(ClassName(typeName)) {}

HonoursListPalmaresController::~HonoursListPalmaresController() = default;

void HonoursListPalmaresController::loadView() {
    const std::string name = typeName;
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    table->rowHeight = 44;
    table->sectionHeaderHeight = 36;
    root->addSubview(table);
    tableView = table;
    auto empty = std::make_shared<ui::Label>();
    empty->accessibilityIdentifier = name + ".noDataLabel";
    empty->setText("Nessun palmares disponibile");
    empty->textAlignment = ui::TextAlignment::center;
    empty->numberOfLines = 0;
    // Starts invisible while the table starts visible, so the tab does not claim to be empty
    // before an answer has come. handlePalmaresResult swaps the two.
    empty->setAlpha(0);
    root->addSubview(empty);
    noDataLabel = empty;
    // The table fills the tab (the banner lies over its last rows, which its inset keeps reachable).
    layout::activate({
        layout::edgesTo(*table, *root),
        layout::edgesTo(*empty, *root, {120, 16, 0, 16}, layout::edges::top | layout::edges::sides),
    });

    // This view is not added to the root: the table receives it from viewForHeader. Its height
    // matches the section header height of 36 set above.
    auto header = std::make_shared<ui::View>(ui::Rect{0, 0, 0, 36});
    header->accessibilityIdentifier = name + ".tableHeaderView";
    header->setBackgroundColor(ui::Color::hex(0xF5F7FA));
    auto coach = std::make_shared<ui::Label>();
    coach->setText("ALLENATORE");
    coach->font = latoFont(LatoFace::bold, 11);
    header->addSubview(coach);
    auto trophies = std::make_shared<ui::Label>();
    trophies->setText("TROFEI");
    trophies->font = latoFont(LatoFace::bold, 11);
    trophies->textAlignment = ui::TextAlignment::right;
    header->addSubview(trophies);
    layout::activate({
        layout::edgesTo(*coach, *header, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::atMost(coach->trailingAnchor(), trophies->leadingAnchor(), -8),
        layout::edgesTo(*trophies, *header, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
    });
    // A strong pointer, since no parent view holds the header until the table takes it.
    tableHeaderView = header;
    // The slot tells this tab its height, which the table's bottom inset follows.
    auto banner = addHonoursListBannerSlot(*root, name + ".adsBannerView",
                                           std::dynamic_pointer_cast<AdsBannerViewDelegate>(shared_from_this()));
    adsBannerView = banner;
    // tableView is already set here, so a height reported during this call reaches the table's
    // inset.
    banner->applyBannerHeight();
    setView(root);
}

void HonoursListPalmaresController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto table = tableView.lock()) {
        // The cell class must be registered before rows are shown, because cells are dequeued by
        // this name.
        table->registerClass<HonoursListPalmaresCell>(HonoursListPalmaresCell::typeName);
        table->setTableFooterView(std::make_shared<ui::View>());
        auto self = std::dynamic_pointer_cast<HonoursListPalmaresController>(shared_from_this());
        // rows_ keeps the data source under its base type, and showPalmares casts it back
        // statically, so the type made here and the one named there must stay the same.
        rows_ = std::make_shared<HonoursListPalmaresRows>(
            [](HonoursListPalmaresCell& cell, const HonoursListPalmaresRow& row) { cell.configure(row.palmares, row.type); });
        table->setDataSource(rows_);
        table->setDelegate(self);
        // Shows a list that a reload may have stored before the view existed; the load below then
        // refreshes it.
        showPalmares();
    }
    loadPalmares();
}

// Goes through the same free function as the container's reload, so both take a token and balance
// the overlay in the same way.
void HonoursListPalmaresController::loadPalmares() {
    reloadHonoursListPalmares(std::dynamic_pointer_cast<HonoursListPalmaresController>(shared_from_this()));
}

void reloadHonoursListPalmares(const std::shared_ptr<HonoursListPalmaresController>& screen) {
    if (!screen) return;
    // This show is matched by one hide: in handlePalmaresResult while the tab lives, or in the
    // callback's fallback once it is gone.
    ActivityIndicatorView::shared()->show(false);
    // Taken before the request starts. If two loads run with tokens 1 and 2, the counter stands at
    // 2, and answer 1 is dropped even when it arrives last.
    const auto token = screen->beginPalmaresLoad();
    std::weak_ptr<HonoursListPalmaresController> weak = screen;
    requestHonoursListPalmares([weak, token](HonoursListResult<std::vector<HonoursListPalmares>> result) {
        if (auto self = weak.lock()) {
            self->handlePalmaresResult(result, token);
            return;
        }
        // The tab is gone: the overlay and a failure's toast still show.
        ActivityIndicatorView::shared()->hide();
        if (result.isFailure()) ToastPresenter::shared()->show(honoursListErrorText(result.error()), ToastStyle::legacyError);
    });
}

void HonoursListPalmaresController::handlePalmaresResult(const PalmaresResult& result, std::uint64_t token) {
    // Comes before the token check because a superseded load has shown the overlay too; returning
    // first would leave its show unmatched.
    ActivityIndicatorView::shared()->hide();
    // A later load is running: its answer is the one shown.
    if (token != palmaresToken_) return;
    // A failure leaves the list, the badges and the visibility of the empty text as they were.
    if (result.isFailure()) {
        ToastPresenter::shared()->show(honoursListErrorText(result.error()), ToastStyle::legacyError);
        return;
    }
    // Ordering has to come before assignTypes, since the types are matched to the list by index.
    // The value passed on is an optional and may hold no list.
    palmares = palmaresOrder(result.value());
    assignTypes();
    // Without a view there is nothing to refresh; the stored lists wait for viewDidLoad.
    if (!isViewLoaded()) return;
    auto table = tableView.lock();
    showPalmares();
    const bool empty = palmares.empty();
    // The animation block captures weak views and a copied flag, so it needs nothing from the
    // controller if the tab goes away meanwhile.
    std::weak_ptr<ui::TableView> weakTable = table;
    std::weak_ptr<ui::Label> weakLabel = noDataLabel;
    ui::View::animate(0.4, [weakTable, weakLabel, empty] {
        // The table and the text trade places: an empty list fades the table to 0 and the text to
        // 1, and a filled one does the reverse.
        if (auto t = weakTable.lock()) t->setAlpha(empty ? 0 : 1);
        if (auto l = weakLabel.lock()) l->setAlpha(empty ? 1 : 0);
    });
}

// types[i] belongs to palmares[i], so this must run again after any change to palmares.
void HonoursListPalmaresController::assignTypes() { types = palmaresTypes(palmares); }

void HonoursListPalmaresController::adsBannerViewWithHeightDidChangeTo(double height) {
    // With a height of 50 the last row can scroll 50 points higher, clear of the banner; a height
    // of 0 removes the gap.
    if (auto table = tableView.lock()) table->contentInset.bottom = height;
}

void HonoursListPalmaresController::showPalmares() {
    auto rows = std::static_pointer_cast<HonoursListPalmaresRows>(rows_);
    auto table = tableView.lock();
    // Until viewDidLoad has made rows_ there is nothing to fill, so an earlier call has no effect.
    if (!rows || !table) return;
    std::vector<HonoursListPalmaresRow> shown;
    // Stops at the shorter list, so a palmares without a type is left out instead of reading past
    // the end of types.
    for (std::size_t i = 0; i < palmares.size() && i < types.size(); ++i) shown.push_back({palmares[i], types[i]});
    rows->show(*table, std::move(shown));
}

std::shared_ptr<ui::View> HonoursListPalmaresController::viewForHeader(ui::TableView&, int) {
    // An empty list gets a blank view, so the column titles do not stand above no rows.
    return palmares.empty() ? std::make_shared<ui::View>() : tableHeaderView;
}

} // namespace drovo
