/*
 * Connects a table to the view model: rows flow in from its data source, and a tapped row sends
 * its user id back for the view model to open the conversation. loadView creates the table and the
 * back button, the base class's viewDidLoad runs the bindings that use both, and the load action
 * goes out last. That order matters because errors are not replayed to a late subscriber. The
 * closures hold the controller weakly, and the subscriptions live in its disposeBag.
 */
#include "Core/Scenes/Chat/NewChat/CreateNewChatController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatCell.hpp"
#include "Core/Scenes/Chat/NewChat/CreateNewChatViewModel.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

CreateNewChatController::CreateNewChatController(std::shared_ptr<CreateNewChatViewModel> model)
    : BaseViewController(ClassName("CreateNewChatController")), viewModel(std::move(model)) {}

CreateNewChatController::~CreateNewChatController() = default;

void CreateNewChatController::loadView() {
    auto root = std::make_shared<ui::View>();
    tableView = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    tableView->setBackgroundColor(ui::Color::white());
    // A fixed height, so rows are not measured from their content.
    tableView->rowHeight = 72;
    tableView->accessibilityIdentifier = "CreateNewChat.table";
    // Registered before the base's viewDidLoad binds the rows.
    tableView->registerClass<ChatCreateNewChatCell>(ChatCreateNewChatCell::typeName);
    // shared_from_this throws unless a shared_ptr already owns the controller, so this cannot move
    // into the constructor. The weak pointer avoids a cycle: the controller owns the button, and
    // the button owns its closure.
    std::weak_ptr<CreateNewChatController> weak = std::static_pointer_cast<CreateNewChatController>(shared_from_this());
    backButton = std::make_shared<ui::BarButtonItem>(ui::Image::named("ic-back_white"), ui::BarButtonItem::Style::plain,
                                                     [weak](ui::BarButtonItem&) {
                                                         if (auto self = weak.lock())
                                                             if (auto navigation = self->navigationController())
                                                                 navigation->popViewController(true);
                                                     });
    backButton->accessibilityIdentifier = "CreateNewChat.back";
    setView(root);
}

void CreateNewChatController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::white());
    setupNavigationTitle();
    setupTableView();
    // The outputs are bound already, so no state is missed.
    viewModel->actionRelay().accept(CreateNewChatAction::load());
}

void CreateNewChatController::setupNavigationTitle() {
    auto title = std::make_shared<ui::Label>();
    ui::TextAttributes attributes;
    // Falls back to the bold system font of the same size when the named font cannot be loaded.
    attributes.font = ui::Font::named("Lato-Bold", 17).value_or(ui::Font::system(17, ui::FontWeight::bold));
    attributes.foregroundColor = ui::Color::white();
    title->setAttributedText(ui::AttributedString(localizedString("chat_create_new_chat.title"), attributes));
    title->accessibilityIdentifier = "CreateNewChat.title";
    // Sized after the text is set, since the fitting size depends on the text and its font.
    title->sizeToFit();
    navigationItem().titleView = title;
}

void CreateNewChatController::setupTableView() {
    auto root = view();
    // The table joins the root first: constraints between two views need a common ancestor when
    // they are activated.
    root->addSubview(tableView);
    layout::activate({
        layout::edgesTo(*tableView, *root),
    });
}

void CreateNewChatController::bindOutputs() {
    ui::reactive::items<ChatCreateNewChatCell, ChatCreateNewChatCellViewModel>(
        viewModel->dataSource().asObservable(), tableView, ChatCreateNewChatCell::typeName,
        [](int, const ChatCreateNewChatCellViewModel& model, ChatCreateNewChatCell& cell) { cell.configure(model); })
        .disposed(disposeBag);
    std::weak_ptr<CreateNewChatController> weak = std::static_pointer_cast<CreateNewChatController>(shared_from_this());
    // Selection delivers the row's model rather than an index, so the user id comes from the row
    // itself. Repeated taps need no guard here, as createGroup drops them while an opening runs.
    tableView->modelSelected<ChatCreateNewChatCellViewModel>()
        .subscribe([weak](const ChatCreateNewChatCellViewModel& row) {
            if (auto self = weak.lock()) self->viewModel->createGroup(row.userId);
        })
        .disposed(disposeBag);
    viewModel->error()
        .subscribe([screen = weak_from_this()](const fnd::Error& error) { showChatErrorToast(error, screen); })
        .disposed(disposeBag);
}

// Needs the button made in loadView, so the view must be loaded before this runs.
void CreateNewChatController::bindInputs() { navigationItem().setLeftBarButtonItem(backButton); }

} // namespace drovo
