/*
 * Builds the screen in a fixed order: loadView creates the controls and registers the cell, the
 * base's viewDidLoad runs the bindings, and this class's viewDidLoad then fills the navigation bar
 * and lays the views out. Data comes in through the view model's drivers and its error stream;
 * taps and row selections go back as actions on its relay, and the search text goes to a relay of
 * its own. The screen keeps no list of its own, so the table shows the last value of dataSource.
 * Closures that need the screen hold it weakly.
 */
#include "Core/Scenes/Chat/Channels/ChatChannelsListController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListCell.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListViewModel.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

ChatChannelsListController::ChatChannelsListController(std::shared_ptr<ChatChannelsListViewModel> model)
    : BaseViewController(ClassName("ChatChannelsListController")), viewModel(std::move(model)) {}

ChatChannelsListController::~ChatChannelsListController() = default;

void ChatChannelsListController::loadView() {
    auto root = std::make_shared<ui::View>();
    // The buttons below are owned by the screen and store these closures, so a strong pointer
    // would form a cycle. shared_from_this also needs the screen to be held by a shared_ptr
    // already, which rules out calling loadView from the constructor.
    std::weak_ptr<ChatChannelsListController> weak = std::static_pointer_cast<ChatChannelsListController>(shared_from_this());
    settingsButton = std::make_shared<ui::BarButtonItem>(
        ui::Image::named("ic-settings"), ui::BarButtonItem::Style::plain, [weak](ui::BarButtonItem&) {
            if (auto self = weak.lock()) self->viewModel->actionRelay().accept(ChatChannelsListAction::goToProfile());
        });
    settingsButton->accessibilityIdentifier = "ChatChannelsList.settings";
    // The closure reads searchController when tapped, not now, so the button may be made before
    // the controller is.
    searchButton = std::make_shared<ui::BarButtonItem>(ui::Image::systemNamed("magnifyingglass"), ui::BarButtonItem::Style::plain,
                                                       [weak](ui::BarButtonItem&) {
                                                           // Focus is requested in a later turn of the main
                                                           // queue, after the tap's handler has returned. The
                                                           // weak pointer is locked only then, so a screen
                                                           // closed in between is left alone.
                                                           dispatch::Queue::main()->async([weak] {
                                                               if (auto self = weak.lock())
                                                                   self->searchController->searchBar()->becomeFirstResponder();
                                                           });
                                                       });
    searchButton->accessibilityIdentifier = "ChatChannelsList.search";
    searchController = ui::SearchController::create();
    searchController->searchBar()->setPlaceholder(localizedString("chat_channels_list.searchBar.placeholder.title"));
    searchController->searchBar()->searchTextField()->setBackgroundColor(ui::Color::white());
    searchController->searchBar()->searchTextField()->accessibilityIdentifier = "ChatChannelsList.searchField";
    tableView = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    tableView->setBackgroundColor(ui::Color::white());
    tableView->rowHeight = 92;
    tableView->accessibilityIdentifier = "ChatChannelsList.table";
    // Registered before the base's viewDidLoad binds the rows.
    tableView->registerClass<ChatChannelsListCell>(ChatChannelsListCell::typeName);
    floatingButton = std::make_shared<ui::Button>();
    floatingButton->setBackgroundColor(assetColor("primary"));
    // The glyph in white: on the primary blue a blue glyph cannot be seen.
    if (auto icon = ui::Image::named("chat.icon")) floatingButton->setImage(icon->withTintColor(ui::Color::white()));
    // Half of the 40 by 40 size set in viewDidLoad, which makes the button a circle; change both
    // together.
    floatingButton->layer().cornerRadius = 20;
    floatingButton->accessibilityIdentifier = "ChatChannelsList.newChat";
    noDataLabel = std::make_shared<ui::Label>();
    // Without the named font the label uses the system font at the same size and weight.
    noDataLabel->font = ui::Font::named("Lato-Medium", 15).value_or(ui::Font::system(15, ui::FontWeight::medium));
    noDataLabel->textColor = assetColor("onSurface");
    noDataLabel->textAlignment = ui::TextAlignment::center;
    noDataLabel->setText(localizedString("chat_channels_list.noDataLabel.title"));
    // Hidden from the start, because isEmptyLabelHidden gives no value until the view model has
    // its first state.
    noDataLabel->setHidden(true);
    noDataLabel->accessibilityIdentifier = "ChatChannelsList.noData";
    // Only the bare root becomes the view here; the controls join it in viewDidLoad.
    setView(root);
}

void ChatChannelsListController::viewDidLoad() {
    // The base binds outputs and inputs in this call, so each control they use must exist by the
    // end of loadView, though none has a superview yet.
    BaseViewController::viewDidLoad();
    setNavigationTitle(*this, localizedString("chat_channels_list.title"), "", std::vector<ui::BarButtonItemPtr>{},
                       std::vector<ui::BarButtonItemPtr>{settingsButton, searchButton}, false);
    navigationItem().hidesSearchBarWhenScrolling = true;
    navigationItem().searchController = searchController;
    view()->setBackgroundColor(assetColor("azul"));
    // There is no navigation controller when the screen is shown on its own, hence the check.
    if (auto navigation = navigationController()) navigation->view()->setBackgroundColor(assetColor("azul"));
    // Later subviews lie above earlier ones: the label and the button must follow the table, or it
    // would cover them and take the button's taps.
    view()->addSubview(tableView);
    view()->addSubview(noDataLabel);
    view()->addSubview(floatingButton);
    auto root = view();
    // Constraints between a view and the root need both in one hierarchy, so this comes after
    // addSubview. The button ends 16 from the trailing edge and 16 above the bottom safe area.
    layout::activate({
        layout::edgesTo(*tableView, *root),
        layout::centersOn(*noDataLabel, *root),
        layout::sizeOf(*floatingButton, 40, 40),
        layout::edgesTo(*floatingButton, *root, {0, 0, 0, 16}, layout::edges::trailing),
        layout::safeEdgesTo(*floatingButton, *root, {0, 0, 16, 0}, layout::edges::bottom),
    });
    // The toolkit's table has no prefetching to turn off; the cell is registered in loadView.
}

void ChatChannelsListController::bindOutputs() {
    // Rows are compared with the cell model's operator==, so a new state that yields an equal list
    // does not touch the table.
    ui::reactive::items<ChatChannelsListCell, ChatChannelsListCellViewModel>(
        viewModel->dataSource().distinctUntilChanged().asObservable(), tableView, ChatChannelsListCell::typeName,
        [](int, const ChatChannelsListCellViewModel& model, ChatChannelsListCell& cell) { cell.configure(model); })
        .disposed(disposeBag);
    // The indicator is one shared instance, so the closure needs nothing from the screen.
    viewModel->isLoading()
        .drive([](const bool& loading) {
            if (loading) ActivityIndicatorView::shared()->show();
            else ActivityIndicatorView::shared()->hide();
        })
        .disposed(disposeBag);
    viewModel->isEmptyLabelHidden().drive(ui::reactive::hiddenBinder(noDataLabel)).disposed(disposeBag);
    // States reach the outputs on the main queue; errors are shown as they come.
    viewModel->error()
        .subscribe([screen = weak_from_this()](const fnd::Error& error) { showChatErrorToast(error, screen); })
        .disposed(disposeBag);
}

void ChatChannelsListController::bindInputs() {
    std::weak_ptr<ChatChannelsListController> weak = std::static_pointer_cast<ChatChannelsListController>(shared_from_this());
    ui::reactive::tap(floatingButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->viewModel->actionRelay().accept(ChatChannelsListAction::goToNewChat());
        })
        .disposed(disposeBag);
    // Only the identifier travels with the action; the view model looks the channel up again, so a
    // row whose channel has gone by then opens nothing.
    tableView->modelSelected<ChatChannelsListCellViewModel>()
        .subscribe([weak](const ChatChannelsListCellViewModel& row) {
            if (auto self = weak.lock()) self->viewModel->actionRelay().accept(ChatChannelsListAction::goToChat(row.channelId));
        })
        .disposed(disposeBag);
    // The text is passed on as typed; trimming and lowercasing happen in the view model's
    // visibleChannels.
    ui::reactive::text(searchController->searchBar()).bind(viewModel->searchBarTextRelay()).disposed(disposeBag);
}

} // namespace drovo
