/*
 * Shows the announcements in a table, or a no-data view when there are none, and sends the read
 * marks to the server. announcements_ is the state behind the screen: loads replace it, taps and
 * the menu change its read flags, and refreshList() then brings the views in line with it.
 * Requests get a utility queue for their work and the main queue for their completion, where views
 * may be touched. Completions that need the screen hold it weakly, so a slow reply does not keep a
 * closed screen alive.
 */
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterCell.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterServices.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterSettingsController.hpp"
#include "Core/Scenes/Communications/Announcements/AnnouncementsCenterViewModel.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsSupport.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Shared/Communications/AnnouncementRecords.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuItem.hpp"
#include "Core/ViewControllers/BottomMenu/LegacyBottomMenuController.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// Each announcement in its cell; a tap reports the row to the screen (which owns this source).
class AnnouncementsCenterRows : public RowsDataSource<AnnouncementsCenterCell, Announcement>, public ui::TableViewDelegate {
public:
    explicit AnnouncementsCenterRows(AnnouncementsCenterController& owner) : owner_(owner) {}
    void didSelectRow(ui::TableView&, ui::IndexPath path) override {
        // A negative row would wrap to a huge index in the cast, so it stops here;
        // didSelectAnnouncement() checks the upper bound.
        if (path.row() >= 0) owner_.didSelectAnnouncement(static_cast<std::size_t>(path.row()));
    }

private:
    // A plain reference, because the screen holds this object in rows_ and a shared pointer back
    // would make a cycle. It must not be used once the screen is gone.
    AnnouncementsCenterController& owner_;
};

dispatch::QueuePtr announcementsCenterQueue() { return dispatch::Queue::global(dispatch::QoS::utility); }

} // namespace

// The refresh control exists from construction on, so refreshList() can use it without a null
// check even before the view is loaded.
AnnouncementsCenterController::AnnouncementsCenterController(std::shared_ptr<AnnouncementsCenterViewModel> viewModel)
    : BaseXIBController(ClassName(typeName)),
      refreshControl(std::make_shared<ui::RefreshControl>()),
      viewModel_(std::move(viewModel)) {}

AnnouncementsCenterController::~AnnouncementsCenterController() = default;

// Linked in two steps, as the screen's constructor needs the view model first. The screen has to
// live in a shared_ptr, as here: viewDidLoad(), loadData() and the menu call shared_from_this(),
// which throws without one.
std::shared_ptr<AnnouncementsCenterController> AnnouncementsCenterController::make() {
    auto viewModel = std::make_shared<AnnouncementsCenterViewModel>(makeMarketsMessageOpening());
    auto screen = std::make_shared<AnnouncementsCenterController>(viewModel);
    viewModel->referenceController = screen;
    return screen;
}

void AnnouncementsCenterController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = "AnnouncementsCenter.table";
    table->rowHeight = ui::TableView::automaticDimension;
    // Equals the smallest height the cell's icon allows, 16 + 40 + 16, so the estimate is right
    // for rows with short messages.
    table->estimatedRowHeight = 72;
    // The table and the no-data view both start transparent, so that "no announcements" does not
    // flash up before the first answer; refreshList() fades one of them in.
    table->setAlpha(0);
    auto empty = std::make_shared<ui::View>();
    empty->accessibilityIdentifier = "AnnouncementsCenter.noData";
    empty->setAlpha(0);
    auto emptyText = std::make_shared<ui::Label>();
    emptyText->setText(localizedString("no_announcements"));
    emptyText->numberOfLines = 0;
    emptyText->textAlignment = ui::TextAlignment::center;
    empty->addSubview(emptyText);
    layout::fill(table, *root);
    layout::fill(empty, *root);
    layout::activate({
        layout::safeEdgesTo(*emptyText, *empty, {120, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*emptyText, *empty, {0, 16, 0, 16}, layout::edges::sides),
    });
    tableView = table;
    noDataView = empty;
    setView(std::move(root));
}

void AnnouncementsCenterController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    std::weak_ptr<AnnouncementsCenterController> weak =
        std::static_pointer_cast<AnnouncementsCenterController>(shared_from_this());
    auto dots = ui::Image::named("TrePuntiVerticaliFilled");
    // Without the image the button is still created, with a null icon, and keeps its action.
    auto menu = std::make_shared<ui::BarButtonItem>(dots ? tinted(*dots, ui::Color::white()) : nullptr,
                                                    ui::BarButtonItem::Style::plain, [weak](ui::BarButtonItem&) {
                                                        if (auto screen = weak.lock()) screen->openMenu();
                                                    });
    menu->accessibilityIdentifier = "AnnouncementsCenter.menu";
    setNavigationTitle(*this, communicationsLeagueName(), localizedString("announcements_center"), std::nullopt,
                       std::vector<ui::BarButtonItemPtr>{menu});
    if (auto table = tableView.lock()) {
        table->registerClass<AnnouncementsCenterCell>(AnnouncementsCenterCell::typeName);
        // An empty footer keeps a plain table from drawing separator lines below its last row.
        table->setTableFooterView(std::make_shared<ui::View>());
        auto rows = std::make_shared<AnnouncementsCenterRows>(*this);
        // Kept under the base type because the class is local to this source file. refreshList()
        // casts it back without a check, so nothing but an AnnouncementsCenterRows may be stored
        // here.
        rows_ = rows;
        table->setDataSource(rows);
        table->setDelegate(rows);
        rows->show(*table, announcements_);
        table->setRefreshControl(refreshControl);
    }
    refreshControl->addAction(ui::valueChanged, [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->loadDataSilently();
    });
    // loadData(false) hides the overlay but does not show it, so it has to be shown first.
    ActivityIndicatorView::shared()->show();
    loadData(false);
}

void AnnouncementsCenterController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

// The subscriptions last as long as disposeBag. Without a view model there is nothing to bind, and
// the list still works.
void AnnouncementsCenterController::bindOutputs() {
    if (!viewModel_) return;
    disposeBag.insert(viewModel_->activityIndicator().drive([](const bool& show) {
        if (show) ActivityIndicatorView::shared()->show();
        else ActivityIndicatorView::shared()->hide();
    }));
    disposeBag.insert(viewModel_->toastMessage().drive([](const AnnouncementsCenterToast& toast) {
        // The pair holds the style first and the text second; an empty value shows nothing.
        if (toast) ToastPresenter::shared()->show(toast->second, ToastView::styleOf(toast->first));
    }));
}

// `silently` only decides whether the completion hides the overlay. A caller passing false must
// have shown it; a pull passes true, having the refresh control's own spinner.
void AnnouncementsCenterController::loadData(bool silently) {
    std::weak_ptr<AnnouncementsCenterController> weak =
        std::static_pointer_cast<AnnouncementsCenterController>(shared_from_this());
    AnnouncementsCenterListService().request(
        announcementsCenterQueue(), dispatch::Queue::main(),
        [weak, silently](fnd::Result<AnnouncementsCenterListService::ResponseModel> result) {
            // Done before the screen is looked up: the overlay is shared, and would stay up if the
            // screen had closed in the meantime.
            if (!silently) ActivityIndicatorView::shared()->hide();
            auto screen = weak.lock();
            if (result.isFailure()) {
                communicationsErrorToast(result.error());
                // A failure does not reach refreshList(), so the spinner is stopped here. The rows
                // already loaded stay as they are.
                if (screen && screen->refreshControl->isRefreshing()) screen->refreshControl->endRefreshing();
                return;
            }
            if (!screen) return;
            // A successful reply without data counts as an empty list and leads to the no-data
            // view.
            screen->setAnnouncements(result.value().data.value_or(std::vector<Announcement>{}));
        });
}

void AnnouncementsCenterController::setAnnouncements(std::vector<Announcement> announcements) {
    announcements_ = std::move(announcements);
    refreshList();
}

// Has to run after each change to announcements_, a flipped read flag included, as the rows are
// handed over anew here. Before viewDidLoad() rows_ is null, and before loadView() the table is
// too; both cases are passed over.
void AnnouncementsCenterController::refreshList() {
    auto table = tableView.lock();
    if (auto rows = std::static_pointer_cast<AnnouncementsCenterRows>(rows_); rows && table) rows->show(*table, announcements_);
    else if (table) table->reloadData();
    const bool hasRows = !announcements_.empty();
    std::weak_ptr<ui::TableView> weakTable = table;
    std::weak_ptr<ui::View> weakEmpty = noDataView;
    // With three announcements the table goes to alpha 1 and the no-data view to 0; with none it
    // is the reverse. The block captures weak views and a copied flag, not the screen.
    ui::View::animate(0.4, [weakTable, weakEmpty, hasRows] {
        if (auto shown = weakTable.lock()) shown->setAlpha(hasRows ? 1 : 0);
        if (auto empty = weakEmpty.lock()) empty->setAlpha(hasRows ? 0 : 1);
    });
    if (refreshControl->isRefreshing()) refreshControl->endRefreshing();
}

void AnnouncementsCenterController::didSelectAnnouncement(std::size_t row) {
    // The list may have been replaced by a shorter one since the row was drawn.
    if (row >= announcements_.size()) return;
    // A copy taken before the flag changes: the view model gets the record with its former isRead,
    // and the copy stays valid whatever happens to the vector.
    const Announcement tapped = announcements_[row];
    // Only an unread row is marked and reported to the server; tapping a read one goes straight to
    // the view model.
    if (!tapped.isRead) {
        announcements_[row].isRead = true;
        refreshList();
        // What the server answers changes nothing here: the next load brings its view.
        AnnouncementsCenterMarkAsReadService(AnnouncementsCenterMarkAsReadRequest{tapped.key})
            .request(announcementsCenterQueue(), dispatch::Queue::main(),
                     [](fnd::Result<AnnouncementsCenterMarkAsReadService::ResponseModel>) {});
    }
    if (viewModel_) viewModel_->didSelect(tapped);
}

void AnnouncementsCenterController::openMenu() {
    BottomMenuItems items{std::make_shared<BottomMenuItem>("settings", localizedString("announcements_settings"),
                                                           ui::Image::named("Impostazioni"))};
    // With an empty list there is nothing to mark, so the menu offers the settings alone. The
    // identifiers given to the items are the strings the callback compares, so they must change
    // together.
    if (!announcements_.empty())
        items.push_back(
            std::make_shared<BottomMenuItem>("markAsRead", localizedString("mark_as_read"), ui::Image::named("Mostra")));
    std::weak_ptr<AnnouncementsCenterController> weak =
        std::static_pointer_cast<AnnouncementsCenterController>(shared_from_this());
    showLegacyBottomMenu(*this, localizedString("announcements"), items, [weak](const BottomMenuItemPtr& item) {
        auto screen = weak.lock();
        if (!screen || !item) return;
        const auto identifier = item->bottomMenuItemIdentifier();
        if (identifier == "settings") {
            if (auto navigation = screen->navigationController())
                navigation->pushViewController(std::make_shared<AnnouncementsCenterSettingsController>(), true);
        } else if (identifier == "markAsRead") {
            screen->markAllAsRead();
        }
    });
}

// Unlike a single tap, this waits for the server: the flags change only on success, and a failure
// leaves the list untouched.
void AnnouncementsCenterController::markAllAsRead() {
    ActivityIndicatorView::shared()->show();
    std::weak_ptr<AnnouncementsCenterController> weak =
        std::static_pointer_cast<AnnouncementsCenterController>(shared_from_this());
    AnnouncementsCenterMarkAllAsReadService().request(
        announcementsCenterQueue(), dispatch::Queue::main(),
        [weak](fnd::Result<AnnouncementsCenterMarkAllAsReadService::ResponseModel> result) {
            ActivityIndicatorView::shared()->hide();
            if (result.isFailure()) {
                ToastPresenter::shared()->show(errorToastText(result.error()), ToastStyle::error);
                return;
            }
            if (auto screen = weak.lock()) {
                // Marks what the list holds when the reply arrives, which may be newer than what
                // was shown when the menu was used.
                for (auto& announcement : screen->announcements_) announcement.isRead = true;
                screen->refreshList();
            }
            // Outside the check for the screen, so the user learns of the success even after
            // leaving it.
            ToastPresenter::shared()->show(localizedString("marked_all_as_read"), ToastStyle::success);
        });
}

void AnnouncementsCenterController::adsBannerViewWithHeightDidChangeTo(double height) {
    // Replaces the inset instead of adding to it: a height of 50 lets the last row scroll 50
    // points clear of the bottom, and 0 takes that space away again.
    if (auto table = tableView.lock()) table->contentInset.bottom = height;
}

} // namespace drovo
