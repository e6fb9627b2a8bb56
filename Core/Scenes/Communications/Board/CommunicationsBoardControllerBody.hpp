/*
 * Loads a list page by page, draws it and runs its rows' actions, for a Kind that supplies the
 * cell, services, texts and screens. viewDidLoad and reload ask for the first page, and an
 * accepted page asks for the next one until no lastId is left. Requests are given a utility queue
 * to work on and the main queue to answer on, where the replies change the list's state. The
 * callbacks hold the screen weakly, so it can close while a request runs. updateViews draws from
 * that state and has to follow a change to it.
 */
#pragma once
// The members of the notice board's lists, for the .cpp of each list, which
// gives its kind's services and screens and makes the list's class.
#include <cstdint>
#include <utility>

#include "Core/Helper/CursorPages.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsBoardController.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsFormController.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsPagedRows.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsPages.hpp"
#include "Core/Scenes/Communications/Board/CommunicationsSupport.hpp"
#include "Core/View/Components/Lists/TableViewRegistration.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/ViewControllers/Base/LoadingCell.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuItem.hpp"
#include "Core/ViewControllers/BottomMenu/LegacyBottomMenuController.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// A type of its own, not an alias, so that the class can declare it without including the paging
// helper.
template <class Kind>
struct CommunicationsBoardController<Kind>::Pages : CursorPages<Item> {};

template <class Kind>
CommunicationsBoardController<Kind>::CommunicationsBoardController()
    : BaseXIBController(ClassName(Kind::className)), pages_(std::make_shared<Pages>()) {}

template <class Kind>
CommunicationsBoardController<Kind>::~CommunicationsBoardController() = default;

namespace communications_board {

// One object serves as both data source and delegate of the table; openItem is bound to it as a
// template argument.
template <class Kind>
using Rows = CommunicationsPagedRows<typename Kind::Cell, typename Kind::Item, CommunicationsBoardController<Kind>,
                                     &CommunicationsBoardController<Kind>::openItem>;

inline dispatch::QueuePtr queue() { return dispatch::Queue::global(dispatch::QoS::utility); }

} // namespace communications_board

template <class Kind>
void CommunicationsBoardController<Kind>::loadView() {
    auto views = makeCommunicationsListViews(Kind::texts.prefix, Kind::texts.emptyKey);
    // The three members are weak: the views live through the root handed to setView, so their
    // users lock them first.
    tableView = views.table;
    emptyLabel = views.empty;
    refreshControl = views.refresh;
    setView(views.root);
}

template <class Kind>
void CommunicationsBoardController<Kind>::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto table = tableView.lock()) {
        // An empty footer keeps the table from drawing separator lines below the last row.
        table->setTableFooterView(std::make_shared<ui::View>());
        table->template registerClass<typename Kind::Cell>(Kind::Cell::typeName);
        registerNib<LoadingCell>(*table);
        auto rows = std::make_shared<communications_board::Rows<Kind>>(*this, Kind::texts.placeholders);
        // Kept here as well because updateViews casts it back to hand over new items.
        rows_ = rows;
        table->setDataSource(rows);
        table->setDelegate(rows);
    }
    setupNavigationBar();
    if (auto refresh = refreshControl.lock()) {
        // Weak, as the refresh control belongs to this screen's own view and a strong capture
        // would keep both alive. shared_from_this needs the screen to be owned by a shared_ptr
        // already, which rules out doing this in the constructor.
        std::weak_ptr<CommunicationsBoardController> weak =
            std::static_pointer_cast<CommunicationsBoardController>(shared_from_this());
        refresh->addAction(ui::ControlEvent::valueChanged, [weak](ui::Control&) {
            if (auto screen = weak.lock()) screen->reload();
        });
    }
    loadPage(communicationsFirstCursor);
}

template <class Kind>
void CommunicationsBoardController<Kind>::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // The flag is cleared as it is read, so one form left unsettled causes one reload and later
    // showings cause none.
    if (std::exchange(reloadWhenShown_, false)) reload();
}

template <class Kind>
void CommunicationsBoardController<Kind>::setupNavigationBar() {
    std::vector<ui::BarButtonItemPtr> right;
    // Asked when the bar is built, which viewDidLoad does once. For other users the list of right
    // buttons stays empty.
    if (communicationsUserIsAdmin()) {
        std::weak_ptr<CommunicationsBoardController> weak =
            std::static_pointer_cast<CommunicationsBoardController>(shared_from_this());
        auto create = std::make_shared<ui::BarButtonItem>(ui::Image::named("CreaNuovo"), ui::BarButtonItem::Style::plain,
                                                          [weak](ui::BarButtonItem&) {
                                                              if (auto screen = weak.lock()) screen->newItem();
                                                          });
        create->accessibilityIdentifier = std::string(Kind::texts.prefix) + ".new";
        right.push_back(create);
    }
    setNavigationTitle(*this, communicationsLeagueName(), localizedString(Kind::texts.headerKey), std::nullopt, right, false);
}

// Loads the page at the cursor and goes on by itself. With three pages the cursors are the first
// one, then the lastId after page one, then the lastId after page two; the third page leaves
// lastId empty and the chain ends.
template <class Kind>
void CommunicationsBoardController<Kind>::loadPage(const std::string& cursor) {
    using Service = typename Kind::ListService;
    std::weak_ptr<CommunicationsBoardController> weak =
        std::static_pointer_cast<CommunicationsBoardController>(shared_from_this());
    // Copied into the callback and compared when the reply comes. If it was 4 at the request and a
    // reload has since made it 5, the reply belongs to an abandoned load.
    const std::uint64_t generation = pages_->generation;
    // While this is set, updateViews leaves the spinner of a pull running.
    pages_->isLoading = true;
    Service(cursor).request(
        communications_board::queue(), dispatch::Queue::main(),
        [weak, generation](fnd::Result<typename Service::ResponseModel> result) {
            auto screen = weak.lock();
            // Tells two refusals apart below: a reply of an older load ends silently, while one of
            // the present load has to be drawn.
            const bool current = screen && screen->pages_->generation == generation;
            // With the screen gone the helper gets null. The code after this block uses screen
            // without a check, so it relies on the answer being false in that case.
            if (!appendCommunicationsPage(screen ? screen->pages_.get() : nullptr, generation, result, Kind::pageItems())) {
                if (current) {
                    screen->loadFailed_ = result.isFailure();
                    screen->updateViews();
                }
                return;
            }
            screen->loadFailed_ = false;
            // Drawn before the next page is requested, so rows appear as they arrive instead of
            // after the last page.
            screen->updateViews();
            if (screen->pages_->lastId) screen->loadPage(*screen->pages_->lastId);
        });
}

template <class Kind>
void CommunicationsBoardController<Kind>::deleteItem(const Item& item) {
    // One deletion at a time: a second tap while one runs does nothing.
    if (deleting_) return;
    // Stays set until the reply. It is also what isDeleting reports, so a row's menu refuses a
    // second deletion meanwhile.
    deleting_ = true;
    using Service = typename Kind::DeleteService;
    std::weak_ptr<CommunicationsBoardController> weak =
        std::static_pointer_cast<CommunicationsBoardController>(shared_from_this());
    Kind::deleteService(item).request(communications_board::queue(), dispatch::Queue::main(),
                                      [weak](fnd::Result<typename Service::ResponseModel> result) {
                                          auto screen = weak.lock();
                                          // Cleared before the returns below; otherwise a failed
                                          // deletion would block later ones for as long as the
                                          // screen lives.
                                          if (screen) screen->deleting_ = false;
                                          // The toasts do not depend on the screen: a user who has
                                          // left the list still learns how the deletion ended.
                                          if (result.isFailure()) return communicationsErrorToast(result.error());
                                          // A reply that does not confirm the deletion leaves the list as it is.
                                          if (!result.value().data.value_or(false))
                                              return communicationsToast(localizedString("general.error"), true);
                                          communicationsToast(localizedString(Kind::texts.deletedKey), false);
                                          if (screen) screen->reload();
                                      });
}

// Draws one of three states. With items, the table shows and the label hides. Without items and
// without a failure, the label shows the kind's empty text and the table hides. Without items
// after a failure, the label shows the error and the table stays visible.
template <class Kind>
void CommunicationsBoardController<Kind>::updateViews() {
    if (auto label = emptyLabel.lock()) {
        label->setHidden(!items().empty());
        label->setText(localizedString(loadFailed_ ? "general.error" : Kind::texts.emptyKey));
    }
    if (!pages_->isLoading)
        if (auto refresh = refreshControl.lock()) refresh->endRefreshing();
    if (auto table = tableView.lock()) {
        // After a failure the empty list stays, for a pull to try again.
        table->setHidden(items().empty() && !loadFailed_);
        // The cast is unchecked, so rows_ must hold nothing but this Rows type. Before viewDidLoad
        // it is null, stays null through the cast, and the plain reload below is used.
        if (auto rows = std::static_pointer_cast<communications_board::Rows<Kind>>(rows_))
            rows->show(*table, items(), !loadFailed_);
        else table->reloadData();
    }
}

template <class Kind>
const std::vector<typename Kind::Item>& CommunicationsBoardController<Kind>::items() const {
    return pages_->items;
}

template <class Kind>
void CommunicationsBoardController<Kind>::reload() {
    loadFailed_ = false;
    // Has to come before loadPage, which notes the generation for its reply: the other way round,
    // the new load's own reply would count as an old one.
    pages_->restart();
    updateViews();
    loadPage(communicationsFirstCursor);
}

template <class Kind>
void CommunicationsBoardController<Kind>::newItem() {
    auto nav = navigationController();
    if (!nav) return;
    std::shared_ptr<typename Kind::NewDelegate> self =
        std::static_pointer_cast<CommunicationsBoardController>(shared_from_this());
    auto screen = Kind::newScreen(self);
    // Screens of this base can report a save whose outcome is unknown; another kind of screen is
    // pushed without the hook.
    if (auto form = std::dynamic_pointer_cast<CommunicationsFormController>(screen)) {
        std::weak_ptr<CommunicationsBoardController> weak =
            std::static_pointer_cast<CommunicationsBoardController>(shared_from_this());
        // The form calls this from its viewWillDisappear. It just sets a flag, and viewWillAppear
        // does the reload when the list comes back.
        form->leftUnsettled = [weak] {
            if (auto list = weak.lock()) list->reloadWhenShown_ = true;
        };
    }
    nav->pushViewController(screen, true);
}

template <class Kind>
void CommunicationsBoardController<Kind>::openItem(const Item& item) {
    if (auto nav = navigationController()) nav->pushViewController(Kind::detailsScreen(item), true);
}

template <class Kind>
void CommunicationsBoardController<Kind>::showMenu(ui::TableViewCell& cell) {
    auto table = tableView.lock();
    if (!table) return;
    auto path = table->indexPathForCell(cell);
    // The table may also show loading rows, which have no item: with 3 items, rows 0 to 2 open a
    // menu and row 3 does not.
    if (!path || path->row() < 0 || path->row() >= static_cast<int>(items().size())) return;
    // A copy, because a reload while the menu is open replaces the items: the choice then still
    // acts on the row the user touched, not on what has moved to its place.
    const Item item = items()[static_cast<std::size_t>(path->row())];
    std::weak_ptr<CommunicationsBoardController> weak =
        std::static_pointer_cast<CommunicationsBoardController>(shared_from_this());
    showLegacyBottomMenu(*this, item.title.value_or(""), communicationsRowMenuItems(),
                         [weak, item](const BottomMenuItemPtr& choice) {
                             auto screen = weak.lock();
                             if (!screen || !choice) return;
                             const auto identifier = choice->bottomMenuItemIdentifier();
                             if (identifier == "view") {
                                 screen->openItem(item);
                             } else if (identifier == "delete" && !screen->isDeleting()) {
                                 screen->deleteItem(item);
                                 // Runs while the deletion is still on its way, so this load may
                                 // still bring the item. deleteItem reloads again once the server
                                 // confirms, and that load replaces this one.
                                 if (Kind::texts.reloadsAtDeletion) screen->reload();
                             }
                         });
}

// Expects the form to be on top of the stack still, since the pop takes whichever screen is there.
// The toast and the reload follow even without a navigation controller.
template <class Kind>
void CommunicationsBoardController<Kind>::itemCreated() {
    if (auto nav = navigationController()) nav->popViewController(true);
    communicationsToast(localizedString(Kind::texts.createdKey), false);
    reload();
}

template <class Kind>
void CommunicationsBoardController<Kind>::adsBannerViewWithHeightDidChangeTo(double height) {
    // Lets the last row scroll clear of the banner. The inset is set, not added to, so repeated
    // calls do not pile up and a height of 0 takes the space back.
    if (auto table = tableView.lock()) table->contentInset.bottom = height;
}

} // namespace drovo
