/*
 * Fetches the league's documents page by page and shows them in a table, with a menu button on
 * each document's row and, for administrators, a button to add one. viewDidLoad starts at the
 * first cursor; loadDocuments then calls itself with the cursor a page leaves until none is left,
 * and updateViews redraws from pages_ and loadFailed_. reload restarts pages_, so an answer is
 * checked against the generation its request began with. Creating or deleting a document leads to
 * a reload; the list is not edited in place. Request callbacks hold the screen weakly and are
 * given the main queue.
 */
#include "Core/Scenes/Communications/DocumentsListController.hpp"

#include "Core/Helper/CursorPages.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Communications/CommunicationRecords.hpp"
#include "Core/Scenes/Communications/CommunicationsPagedRows.hpp"
#include "Core/Scenes/Communications/CommunicationsPages.hpp"
#include "Core/Scenes/Communications/CommunicationsSupport.hpp"
#include "Core/Scenes/Communications/DocumentDetailsController.hpp"
#include "Core/Scenes/Communications/DocumentNewController.hpp"
#include "Core/Scenes/Communications/DocumentRecords.hpp"
#include "Core/Scenes/Communications/DocumentServices.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Components/TableViewRegistration.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/Base/LoadingCell.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuItem.hpp"
#include "Core/ViewControllers/BottomMenu/LegacyBottomMenuController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

constexpr int documentsListPlaceholders = 15;

using DocumentsListRows =
    CommunicationsPagedRows<DocumentCell, Document, DocumentsListController, &DocumentsListController::openDocument>;

// The load and the deletion both pass this queue first and the main queue second. Their handlers
// touch views, pages_ and deleting_ without a lock, so the second queue has to stay the main one.
dispatch::QueuePtr documentsListQueue() { return dispatch::Queue::global(dispatch::QoS::utility); }

} // namespace

// ---- cell

DocumentCell::DocumentCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    auto icon = std::make_shared<ui::ImageView>();
    icon->accessibilityIdentifier = "DocumentCell.icon";
    auto title = std::make_shared<ui::Label>();
    title->accessibilityIdentifier = "DocumentCell.title";
    // Zero sets no line limit: a long title wraps and the row grows with it.
    title->numberOfLines = 0;
    auto date = std::make_shared<ui::Label>();
    date->accessibilityIdentifier = "DocumentCell.date";
    auto menu = std::make_shared<ui::Button>();
    menu->accessibilityIdentifier = "DocumentCell.menu";
    menu->setImage(communicationsRowMenuImage());
    // The raw this is enough because the button sits inside this cell's own content view.
    menu->addAction(ui::touchUpInside, [this](ui::Control&) { menuButtonPressed(); });
    // The views join the content view before the constraints that tie them to it and to each
    // other. A row is at least 12 + 36 + 12 = 60 high because of the icon; with a title 40 high
    // and a date 16 high it is 10 + 40 + 2 + 16 + 10 = 78.
    auto content = contentView();
    content->addSubview(icon);
    content->addSubview(title);
    content->addSubview(date);
    content->addSubview(menu);
    // The format's icon, the title as tall as its text over the day, the menu
    // button at the trailing edge: the row sizes itself, at least 12 above and
    // below the icon. (No constraint starts from the content view itself: that
    // would take its frame from the cell and size it by what it holds.)
    layout::activate({
        layout::edgesTo(*icon, *content, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
        icon->topAnchor().constraint(content->topAnchor(), 12, ui::LayoutRelation::greaterThanOrEqual),
        icon->bottomAnchor().constraint(content->bottomAnchor(), -12, ui::LayoutRelation::lessThanOrEqual),
        layout::sizeOf(*icon, 36, 36),
        title->topAnchor().constraintEqualTo(content->topAnchor(), 10),
        title->leadingAnchor().constraintEqualTo(icon->trailingAnchor(), 8),
        title->trailingAnchor().constraintEqualTo(menu->leadingAnchor(), -8),
        date->topAnchor().constraintEqualTo(title->bottomAnchor(), 2),
        layout::edgesTo(*date, *title, {}, layout::edges::sides),
        date->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -10),
        layout::edgesTo(*menu, *content, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
        layout::sizeOf(*menu, 44, 40),
    });
    // The fields are weak, so the content view is what keeps these views alive; that is why the
    // other methods lock them before use.
    formatImageView = icon;
    titleLabel = title;
    dateLabel = date;
    menuButton = menu;
}

// Sets the title, the day and the icon together on each call, so a cell used again for another
// document keeps nothing of the one before.
void DocumentCell::configure(const Document& document) {
    if (auto label = titleLabel.lock()) label->setText(document.title);
    if (auto label = dateLabel.lock()) label->setText(communicationDayText(document.date));
    if (auto icon = formatImageView.lock()) icon->image = ui::Image::named(documentFormatIconName(document.format));
}

// Without a delegate the tap does nothing. The cell passes itself, not a document, and the list
// finds the document from the cell's place in the table.
void DocumentCell::menuButtonPressed() {
    if (delegate) delegate->documentCellDidTapMenu(*this);
}

// ---- screen

struct DocumentsListController::Pages : CursorPages<Document> {};

// pages_ exists from construction, so documents() can be called before the view is loaded and
// before the first load begins.
DocumentsListController::DocumentsListController()
    : BaseXIBController(ClassName("DocumentsListController")), pages_(std::make_shared<Pages>()) {}
DocumentsListController::~DocumentsListController() = default;

// The local views hold the strong pointers until setView takes the root; the fields keep weak ones
// only.
void DocumentsListController::loadView() {
    auto views = makeCommunicationsListViews("Documents", "no_documents");
    tableView = views.table;
    noDocumentsLabel = views.empty;
    refreshControl = views.refresh;
    setView(views.root);
}

// The cell types are registered and the rows adapter is set before the first load, so an answer
// finds a table ready to show it. shared_from_this needs the screen to be owned by a shared_ptr
// already, so this work could not move to the constructor.
void DocumentsListController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto table = tableView.lock()) {
        table->registerClass<DocumentCell>(DocumentCell::typeName);
        registerNib<LoadingCell>(*table);
        table->setTableFooterView(std::make_shared<ui::View>());
        auto rows = std::make_shared<DocumentsListRows>(*this, documentsListPlaceholders);
        // updateViews casts rows_ back to DocumentsListRows without a check, so nothing of another
        // type may be stored here.
        rows_ = rows;
        table->setDataSource(rows);
        table->setDelegate(rows);
    }
    if (auto refresh = refreshControl.lock()) {
        std::weak_ptr<DocumentsListController> weak = std::static_pointer_cast<DocumentsListController>(shared_from_this());
        refresh->addAction(ui::ControlEvent::valueChanged, [weak](ui::Control&) {
            if (auto screen = weak.lock()) screen->reload();
        });
    }
    loadDocuments(communicationsFirstCursor);
    setupNavigationBar();
}

// For users who are not administrators the list of right-hand buttons stays empty, and only the
// titles are set.
void DocumentsListController::setupNavigationBar() {
    std::vector<ui::BarButtonItemPtr> right;
    if (communicationsUserIsAdmin()) {
        std::weak_ptr<DocumentsListController> weak = std::static_pointer_cast<DocumentsListController>(shared_from_this());
        auto create = std::make_shared<ui::BarButtonItem>(ui::Image::named("CreaNuovo"), ui::BarButtonItem::Style::plain,
                                                          [weak](ui::BarButtonItem&) {
                                                              if (auto screen = weak.lock()) screen->newDocument();
                                                          });
        create->accessibilityIdentifier = "Documents.new";
        right.push_back(create);
    }
    setNavigationTitle(*this, communicationsLeagueName(), localizedString("documents_header"), std::nullopt, right,
                       false);
}

void DocumentsListController::newDocument() {
    auto nav = navigationController();
    if (!nav) return;
    std::shared_ptr<DocumentNewControllerDelegate> self =
        std::static_pointer_cast<DocumentsListController>(shared_from_this());
    nav->pushViewController(std::make_shared<DocumentNewController>(self), true);
}

// The form is popped first, then the list loads from its first page, so the new document appears
// where the server orders it.
void DocumentsListController::documentCreated() {
    if (auto nav = navigationController()) nav->popViewController(true);
    reload();
    communicationsToast(localizedString("document_success"), false);
}

// Asks for the page at the given cursor. The generation is copied before the request: if it was 3
// then and pages_ holds 4 when the answer comes, the answer belongs to an older load and changes
// neither loadFailed_ nor the views.
void DocumentsListController::loadDocuments(const std::string& date) {
    std::weak_ptr<DocumentsListController> weak = std::static_pointer_cast<DocumentsListController>(shared_from_this());
    const std::uint64_t generation = pages_->generation;
    pages_->isLoading = true;
    DocumentsService(date).request(documentsListQueue(), dispatch::Queue::main(),
                                   [weak, generation](fnd::Result<DocumentsService::ResponseModel> result) {
                                       auto screen = weak.lock();
                                       const bool current = screen && screen->pages_->generation == generation;
                                       // A null page store stands for a screen that is gone. The
                                       // lines after this block use screen unchecked, so they rely
                                       // on the helper returning false for null.
                                       if (!appendCommunicationsPage(screen ? screen->pages_.get() : nullptr,
                                                                     generation, result, &Docs::docs)) {
                                           // The page was not added. Only an answer of the current
                                           // load may redraw, so a late failure of an older one
                                           // cannot put an error over the new list.
                                           if (current) {
                                               screen->loadFailed_ = result.isFailure();
                                               screen->updateViews();
                                           }
                                           return;
                                       }
                                       screen->loadFailed_ = false;
                                       screen->updateViews();
                                       // If the pages leave the cursors "a", "b" and then none,
                                       // three requests are made, one after the other. The views
                                       // are updated before this call because it sets isLoading
                                       // again, and while that is set updateViews does not end the
                                       // pull to refresh.
                                       if (screen->pages_->lastId) screen->loadDocuments(*screen->pages_->lastId);
                                   });
}

// One deletion runs at a time: a second call returns at once while deleting_ is set.
void DocumentsListController::deleteDocument(const Document& document) {
    if (deleting_) return;
    deleting_ = true;
    std::weak_ptr<DocumentsListController> weak = std::static_pointer_cast<DocumentsListController>(shared_from_this());
    DocumentDeleteService(document).request(
        documentsListQueue(), dispatch::Queue::main(), [weak](fnd::Result<DocumentDeleteService::ResponseModel> result) {
            auto screen = weak.lock();
            // Cleared before the result is looked at, so a failed deletion can be tried again. The
            // toasts below appear even if the screen is gone by then.
            if (screen) screen->deleting_ = false;
            if (result.isFailure()) return communicationsErrorToast(result.error());
            // An answer that arrives but holds false, or no data, counts as a failed deletion.
            if (!result.value().data.value_or(false)) return communicationsToast(localizedString("general.error"), true);
            communicationsToast(localizedString("document_deleted"), false);
            if (screen) screen->reload();
        });
}

// Draws the whole state. With no documents and no failure the table is hidden and the label says
// there are none; with no documents after a failure both show and the label gives the error; with
// documents the label is hidden, even if a later page failed.
void DocumentsListController::updateViews() {
    if (auto label = noDocumentsLabel.lock()) {
        label->setHidden(!documents().empty());
        label->setText(localizedString(loadFailed_ ? "general.error" : "no_documents"));
    }
    if (!pages_->isLoading)
        if (auto refresh = refreshControl.lock()) refresh->endRefreshing();
    if (auto table = tableView.lock()) {
        // After a failure the empty list stays, for a pull to try again.
        table->setHidden(documents().empty() && !loadFailed_);
        if (auto rows = std::static_pointer_cast<DocumentsListRows>(rows_)) rows->show(*table, documents(), !loadFailed_);
        else table->reloadData();
    }
}

const std::vector<Document>& DocumentsListController::documents() const { return pages_->items; }

// The order matters: the old failure is cleared before the redraw, and restart comes before
// loadDocuments, which copies the generation its answer will be checked against.
void DocumentsListController::reload() {
    loadFailed_ = false;
    pages_->restart();
    updateViews();
    loadDocuments(communicationsFirstCursor);
}

// Serves the menu's "view" entry and is also a template argument of DocumentsListRows, so a change
// of signature affects both.
void DocumentsListController::openDocument(const Document& document) {
    if (auto nav = navigationController())
        nav->pushViewController(std::make_shared<DocumentDetailsController>(document), true);
}

void DocumentsListController::documentCellDidTapMenu(DocumentCell& cell) {
    auto table = tableView.lock();
    if (!table) return;
    auto path = table->indexPathForCell(cell);
    // The table may show rows that are not documents. With three documents, rows 0 to 2 pass and
    // row 3 is refused; the test for a negative row must come before the cast to an unsigned
    // index.
    if (!path || path->row() < 0 || path->row() >= static_cast<int>(documents().size())) return;
    // Copied, not referenced: a reload while the menu is open can replace the items, and the
    // choice must still apply to the document that was tapped.
    const Document document = documents()[static_cast<std::size_t>(path->row())];
    BottomMenuItems items = communicationsRowMenuItems();
    std::weak_ptr<DocumentsListController> weak = std::static_pointer_cast<DocumentsListController>(shared_from_this());
    showLegacyBottomMenu(*this, document.title.value_or(""), items, [weak, document](const BottomMenuItemPtr& item) {
        auto screen = weak.lock();
        if (!screen || !item) return;
        const auto identifier = item->bottomMenuItemIdentifier();
        if (identifier == "view") {
            screen->openDocument(document);
        } else if (identifier == "delete" && !screen->isDeleting()) {
            screen->deleteDocument(document);
            // The list reloads at once, and again once the deletion is confirmed.
            screen->reload();
        }
    });
}

// The table's frame stays as it is; the bottom inset lets the last rows scroll clear of the
// banner, and a height of 0 takes it away.
void DocumentsListController::adsBannerViewWithHeightDidChangeTo(double height) {
    if (auto table = tableView.lock()) table->contentInset.bottom = height;
}

} // namespace drovo
