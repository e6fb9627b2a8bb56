/*
 * Shows the league's communications and lets the user open, create or delete them. Loading is a
 * chain: each accepted reply is drawn and then starts the request for the next page, until no
 * cursor is left. pages_ holds the rows, and its generation number tells current replies from
 * outdated ones. updateViews is the one place that turns the rows, the loading state and
 * loadFailed_ into what is visible. Creating or deleting ends in reload, which starts again from
 * the first cursor instead of editing the rows in place.
 */
#include "Core/Scenes/Communications/CommunicationsListController.hpp"

#include "Core/Helper/CursorPages.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Communications/CommunicationDetailsController.hpp"
#include "Core/Scenes/Communications/CommunicationNewController.hpp"
#include "Core/Scenes/Communications/CommunicationsPages.hpp"
#include "Core/Scenes/Communications/CommunicationRecords.hpp"
#include "Core/Scenes/Communications/CommunicationsPagedRows.hpp"
#include "Core/Scenes/Communications/CommunicationServices.hpp"
#include "Core/Scenes/Communications/CommunicationsSupport.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Components/TableViewRegistration.hpp"
#include "Core/ViewControllers/Base/LoadingCell.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuItem.hpp"
#include "Core/ViewControllers/BottomMenu/LegacyBottomMenuController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// Rows while nothing has arrived.
constexpr int communicationsListPlaceholders = 10;

using CommunicationsListRows = CommunicationsPagedRows<CommunicationCell, Communication, CommunicationsListController,
                                                       &CommunicationsListController::openCommunication>;

dispatch::QueuePtr communicationsListQueue() { return dispatch::Queue::global(dispatch::QoS::utility); }

} // namespace

// A struct and not an alias, because a nested struct can be declared in the class and defined
// here, which keeps CursorPages out of the class definition.
struct CommunicationsListController::Pages : CursorPages<Communication> {};

// pages_ is created here because communications() and the loading code dereference it without a
// check.
CommunicationsListController::CommunicationsListController()
    : BaseXIBController(ClassName("CommunicationsListController")), pages_(std::make_shared<Pages>()) {}
CommunicationsListController::~CommunicationsListController() = default;

void CommunicationsListController::loadView() {
    auto views = makeCommunicationsListViews("Communications", "no_communications");
    tableView = views.table;
    noCommunicationsLabel = views.empty;
    refreshControl = views.refresh;
    setView(views.root);
}

void CommunicationsListController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto table = tableView.lock()) {
        table->setTableFooterView(std::make_shared<ui::View>());
        table->registerClass<CommunicationCell>(CommunicationCell::typeName);
        registerNib<LoadingCell>(*table);
        auto rows = std::make_shared<CommunicationsListRows>(*this, communicationsListPlaceholders);
        // Kept by the screen too, because updateViews casts it back to CommunicationsListRows to
        // pass on new data.
        rows_ = rows;
        table->setDataSource(rows);
        table->setDelegate(rows);
    }
    setupNavigationBar();
    if (auto refresh = refreshControl.lock()) {
        // The refresh control belongs to this screen's views, so its action must not own the
        // screen.
        std::weak_ptr<CommunicationsListController> weak = std::static_pointer_cast<CommunicationsListController>(shared_from_this());
        refresh->addAction(ui::ControlEvent::valueChanged, [weak](ui::Control&) {
            if (auto screen = weak.lock()) screen->reload();
        });
    }
    loadCommunications(communicationsFirstCursor);
}

// Only administrators get the create button. For others the vector is passed on empty.
void CommunicationsListController::setupNavigationBar() {
    std::vector<ui::BarButtonItemPtr> right;
    if (communicationsUserIsAdmin()) {
        std::weak_ptr<CommunicationsListController> weak =
            std::static_pointer_cast<CommunicationsListController>(shared_from_this());
        auto create = std::make_shared<ui::BarButtonItem>(ui::Image::named("CreaNuovo"), ui::BarButtonItem::Style::plain,
                                                          [weak](ui::BarButtonItem&) {
                                                              if (auto screen = weak.lock()) screen->newCommunication();
                                                          });
        create->accessibilityIdentifier = "Communications.new";
        right.push_back(create);
    }
    setNavigationTitle(*this, communicationsLeagueName(), localizedString("communications_header"), std::nullopt, right,
                       false);
}

// Fetches the page at the given cursor and goes on by itself to the following ones. The callback
// may run after the screen has closed or the list has been restarted, and both cases are sorted
// out before anything is drawn.
void CommunicationsListController::loadCommunications(const std::string& date) {
    std::weak_ptr<CommunicationsListController> weak =
        std::static_pointer_cast<CommunicationsListController>(shared_from_this());
    // Copied now so that the callback can compare it with the value in force when the reply
    // arrives.
    const std::uint64_t generation = pages_->generation;
    pages_->isLoading = true;
    CommunicationListService(date).request(
        communicationsListQueue(), dispatch::Queue::main(),
        [weak, generation](fnd::Result<CommunicationListService::ResponseModel> result) {
            auto screen = weak.lock();
            const bool current = screen && screen->pages_->generation == generation;
            // A closed screen is passed as a null pages pointer. The code after this block uses
            // screen unchecked, so it depends on a false result in that case.
            if (!appendCommunicationsPage(screen ? screen->pages_.get() : nullptr, generation, result,
                                          &CommunicationListResponse::coms)) {
                // An outdated reply must touch neither loadFailed_ nor the views, as they now
                // describe a newer load. A current one that was not appended counts as a failure
                // only if the request itself failed.
                if (current) {
                    screen->loadFailed_ = result.isFailure();
                    screen->updateViews();
                }
                return;
            }
            screen->loadFailed_ = false;
            screen->updateViews();
            // Drawing comes first, so rows appear page by page. If the first reply leaves a
            // cursor, one more request goes out with it; if the second leaves none, the chain ends
            // after two requests.
            if (screen->pages_->lastId) screen->loadCommunications(*screen->pages_->lastId);
        });
}

// The date is what identifies the communication to the service, so it must be passed exactly as
// the record holds it.
void CommunicationsListController::deleteCommunication(const std::string& date) {
    // One deletion at a time: a second tap while one runs does nothing.
    if (deleting_) return;
    deleting_ = true;
    std::weak_ptr<CommunicationsListController> weak =
        std::static_pointer_cast<CommunicationsListController>(shared_from_this());
    CommunicationDeleteService(date).request(
        communicationsListQueue(), dispatch::Queue::main(),
        [weak](fnd::Result<CommunicationDeleteService::ResponseModel> result) {
            auto screen = weak.lock();
            // Released before the result is looked at; otherwise one failed deletion would block
            // all later ones on this screen.
            if (screen) screen->deleting_ = false;
            if (result.isFailure()) return communicationsErrorToast(result.error());
            // A reply that does not confirm the deletion leaves the list as it is.
            if (!result.value().data.value_or(false)) return communicationsToast(localizedString("general.error"), true);
            communicationsToast(localizedString("communication_deleted"), false);
            // The row is not removed locally; the whole list is fetched again.
            if (screen) screen->reload();
        });
}

// With rows, the label is hidden and the table shown. With no rows and no failure, only the label
// shows. With no rows after a failure both show, the label carrying the error text.
void CommunicationsListController::updateViews() {
    auto label = noCommunicationsLabel.lock();
    auto table = tableView.lock();
    if (label) {
        label->setHidden(!communications().empty());
        label->setText(localizedString(loadFailed_ ? "general.error" : "no_communications"));
    }
    // The spinner keeps turning while a page is still loading.
    if (!pages_->isLoading)
        if (auto refresh = refreshControl.lock()) refresh->endRefreshing();
    if (table) {
        // After a failure the empty list stays, for a pull to try again.
        table->setHidden(communications().empty() && !loadFailed_);
        // The cast is unchecked, so rows_ must hold nothing but a CommunicationsListRows. Before
        // viewDidLoad has set it, the plain reload is used.
        if (auto rows = std::static_pointer_cast<CommunicationsListRows>(rows_)) rows->show(*table, communications(), !loadFailed_);
        else table->reloadData();
    }
}

// Returns a reference into pages_, whose content changes as pages arrive or the list restarts.
// Copy a record that has to outlast that.
const std::vector<Communication>& CommunicationsListController::communications() const { return pages_->items; }

// loadFailed_ is reset before updateViews so that the old error text does not stay up during the
// new load.
void CommunicationsListController::reload() {
    loadFailed_ = false;
    pages_->restart();
    updateViews();
    loadCommunications(communicationsFirstCursor);
}

void CommunicationsListController::newCommunication() {
    auto nav = navigationController();
    if (!nav) return;
    // Passing a shared pointer makes no cycle, because the new screen stores its delegate weakly.
    std::shared_ptr<CommunicationNewControllerDelegate> self =
        std::static_pointer_cast<CommunicationsListController>(shared_from_this());
    nav->pushViewController(std::make_shared<CommunicationNewController>(self), true);
}

void CommunicationsListController::openCommunication(const Communication& communication) {
    if (auto nav = navigationController())
        nav->pushViewController(std::make_shared<CommunicationDetailsController>(communication), true);
}

void CommunicationsListController::communicationCellDidTapMenu(CommunicationCell& cell) {
    auto table = tableView.lock();
    if (!table) return;
    auto path = table->indexPathForCell(cell);
    // With 3 communications rows 0 to 2 pass. With none loaded every row is refused, which covers
    // placeholder cells that have no record behind them.
    if (!path || path->row() < 0 || path->row() >= static_cast<int>(communications().size())) return;
    // A copy, because the list may reload while the menu is open. The closure then still acts on
    // the communication that was tapped and not on whichever one has moved into its row.
    const Communication communication = communications()[static_cast<std::size_t>(path->row())];
    BottomMenuItems items = communicationsRowMenuItems();
    std::weak_ptr<CommunicationsListController> weak =
        std::static_pointer_cast<CommunicationsListController>(shared_from_this());
    showLegacyBottomMenu(*this, communication.title.value_or(""), items,
                         [weak, communication](const BottomMenuItemPtr& item) {
                             auto screen = weak.lock();
                             if (!screen || !item) return;
                             const auto identifier = item->bottomMenuItemIdentifier();
                             // These strings must match the identifiers of the items from
                             // communicationsRowMenuItems; any other choice does nothing.
                             if (identifier == "view") screen->openCommunication(communication);
                             else if (identifier == "delete") screen->deleteCommunication(communication.date);
                         });
}

// Called by the new screen after a confirmed save. The pop closes that screen, and the reload
// brings in the new entry from the service.
void CommunicationsListController::communicationCreated() {
    if (auto nav = navigationController()) nav->popViewController(true);
    communicationsToast(localizedString("communication_success"), false);
    reload();
}

void CommunicationsListController::adsBannerViewWithHeightDidChangeTo(double height) {
    // The height replaces the previous inset instead of adding to it, so a change from 50 to 0
    // leaves no gap.
    if (auto table = tableView.lock()) table->contentInset.bottom = height;
}

} // namespace drovo
