/*
 * Builds the channel information screen and wires it to its view model. loadView creates the
 * views, the base's viewDidLoad binds them, and after that they are filled and laid out by channel
 * type. Values flow out of the view model into the table, cards, title, overlay and toasts, while
 * typing, switching and tapping go back into it. The mute and block states are taken from the view
 * model, so the views only mirror them.
 */
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoController.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoCardView.hpp"
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoCell.hpp"
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoCellViewModel.hpp"
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoViewModel.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Labels/BodyLarge.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

// Only the model is stored here. The view members stay null until loadView has run, so nothing may
// touch the cards or the table before that.
ChatChannelDetailInfoController::ChatChannelDetailInfoController(std::shared_ptr<ChatChannelDetailInfoViewModel> model)
    : BaseViewController(ClassName("ChatChannelDetailInfoController")), viewModel(std::move(model)) {}

ChatChannelDetailInfoController::~ChatChannelDetailInfoController() = default;

// Creates every view the bindings refer to. They have to exist before viewDidLoad, because a
// stream that emits on subscription reaches the cards and the table straight away.
void ChatChannelDetailInfoController::loadView() {
    auto root = std::make_shared<ui::View>();
    stackView = layout::column(15, {});
    muteCard = std::make_shared<ChatChannelDetailInfoCardView>(ChatChannelDetailInfoCardType::mute);
    blockCard = std::make_shared<ChatChannelDetailInfoCardView>(ChatChannelDetailInfoCardType::block);
    reportCard = std::make_shared<ChatChannelDetailInfoCardView>(ChatChannelDetailInfoCardType::report);
    label = std::make_shared<BodyLarge>();
    // Zero lifts the line limit, so a long localized explanation wraps instead of being cut.
    label->numberOfLines = 0;
    label->accessibilityIdentifier = "ChatChannelDetailInfo.label";
    searchBar = std::make_shared<ui::SearchBar>();
    searchBar->setPlaceholder(localizedString("chat_channel_detail.search_bar_placeholder.title"));
    // The division is in floating point: 240 / 255.0 gives about 0.94, a light grey, where whole
    // numbers would give 0.
    searchBar->searchTextField()->setBackgroundColor(ui::Color(240 / 255.0, 240 / 255.0, 240 / 255.0));
    // A zero-sized image stands in for the bar's own background.
    searchBar->backgroundImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    searchBar->layer().borderWidth = 1;
    searchBar->layer().borderColor = ui::Color::white();
    searchBar->searchTextField()->accessibilityIdentifier = "ChatChannelDetailInfo.searchField";
    searchBar->accessibilityIdentifier = "ChatChannelDetailInfo.searchBar";
    tableView = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    tableView->setBackgroundColor(ui::Color::white());
    tableView->rowHeight = 45;
    tableView->separatorStyle = ui::TableView::SeparatorStyle::none;
    tableView->accessibilityIdentifier = "ChatChannelDetailInfo.table";
    // Registered before the base's viewDidLoad binds the rows.
    tableView->registerClass<ChatChannelDetailInfoCell>(ChatChannelDetailInfoCell::typeName);
    setView(root);
}

// The base call comes first and makes the bindings; the type-dependent text and the constraints
// follow once the view is there.
void ChatChannelDetailInfoController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::white());
    setupLabel();
    setupLayout();
}

void ChatChannelDetailInfoController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Ends any search typing, so the keyboard does not stay up over the next screen.
    view()->endEditing(true);
}

// Picks the explanatory text by channel type. A verified channel has none, so its label is hidden
// instead of left empty.
void ChatChannelDetailInfoController::setupLabel() {
    switch (viewModel->channelType()) {
    case ChatChannelType::league:
        label->setText(localizedString("chat_channel_detail.label_for_league_channel_type.title"));
        break;
    case ChatChannelType::user: label->setText(localizedString("chat_channel_detail.label_for_user_channel_type.title")); break;
    case ChatChannelType::verified: label->setHidden(true); break;
    }
}

// Every card is added to the stack whatever the type, and the hidden flags decide what is seen. A
// user channel shows mute, block, report and the label; a league channel shows mute, the label and
// the search bar; a verified channel shows mute alone.
void ChatChannelDetailInfoController::setupLayout() {
    const auto type = viewModel->channelType();
    blockCard->setHidden(type != ChatChannelType::user);
    reportCard->setHidden(type != ChatChannelType::user);
    searchBar->setHidden(type != ChatChannelType::league);
    for (const auto& item : std::vector<std::shared_ptr<ui::View>>{muteCard, blockCard, reportCard, label, searchBar})
        stackView->addArrangedSubview(item);
    // Both views join the root before any constraint is activated, since constraints between views
    // need a common ancestor.
    auto root = view();
    root->addSubview(stackView);
    root->addSubview(tableView);
    // The stack starts 10 below the safe area's top with 15 on each side. The table starts 10
    // below the stack and takes its sides from it, so the same 15 applies there, and it fills the
    // rest down to the safe area's bottom.
    layout::activate({
        layout::safeEdgesTo(*stackView, *root, {10, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*stackView, *root, {0, 15, 0, 15}, layout::edges::sides),
        layout::below(*tableView, *stackView, 10),
        layout::edgesTo(*tableView, *stackView, {}, layout::edges::sides),
        layout::safeEdgesTo(*tableView, *root, {}, layout::edges::bottom),
    });
    pinSearchField();
}

// Stretches the text field over the whole search bar. The frame gives it a starting size from the
// bar's current bounds, and the edge constraints keep it matched when the bar is resized.
void ChatChannelDetailInfoController::pinSearchField() {
    if (auto field = searchBar->searchTextField()) {
        field->setFrame(searchBar->bounds());
        layout::activate({
            layout::edgesTo(*field, *searchBar),
        });
    }
}

// Asks before blocking or unblocking. The state is read once, when the alert is built, and chooses
// both the message and the action's wording; the title is the same either way.
void ChatChannelDetailInfoController::showBlockAlert() {
    const bool blocked = viewModel->isUserBlocked();
    auto alert = std::make_shared<ui::AlertController>(
        localizedString("chat_channel_detail.lock_unlock_user_alert.title"),
        localizedString(blocked ? "chat_channel_detail.unlock_user_alert.title" : "chat_channel_detail.lock_user_alert.title"),
        ui::AlertController::Style::alert);
    // No handler is attached, so closing the alert changes nothing.
    alert->addAction(localizedString("chat_channel_detail.lock_unlock_user_alert.close_action.title"),
                     ui::AlertAction::Style::cancel);
    // shared_from_this yields the base type, hence the cast. It also needs the controller to be
    // owned by a shared_ptr already, so this cannot be done in the constructor.
    std::weak_ptr<ChatChannelDetailInfoController> weak =
        std::static_pointer_cast<ChatChannelDetailInfoController>(shared_from_this());
    alert->addAction(
        localizedString(blocked ? "chat_channel_detail.unlock_user_alert.action" : "chat_channel_detail.lock_user_alert.action"),
        ui::AlertAction::Style::destructive, [weak](ui::AlertAction&) {
            // No state is passed along: the view model itself decides between blocking and
            // unblocking when the button is pressed.
            if (auto self = weak.lock()) self->viewModel->changeBlockOption();
        });
    present(alert, true);
}

// Connects the view model's streams to the views. Closures that need the controller hold it
// weakly, because the subscriptions sit in its own disposeBag and a strong hold would keep the
// screen alive in a cycle.
void ChatChannelDetailInfoController::bindOutputs() {
    // The reuse name must be the one the cell class was registered under in loadView. The closure
    // needs only the row's values and the cell, so it captures nothing.
    ui::reactive::items<ChatChannelDetailInfoCell, ChatChannelDetailInfoCellViewModel>(
        viewModel->dataSource().asObservable(), tableView, ChatChannelDetailInfoCell::typeName,
        [](int, const ChatChannelDetailInfoCellViewModel& model, ChatChannelDetailInfoCell& cell) { cell.configure(model); })
        .disposed(disposeBag);
    // The overlay is a shared object and not a view of this screen, so no controller is captured.
    viewModel->isLoading()
        .drive([](const bool& loading) {
            if (loading) ActivityIndicatorView::shared()->show();
            else ActivityIndicatorView::shared()->hide();
        })
        .disposed(disposeBag);
    // The first value is the view model's placeholder.
    viewModel->error()
        .skip(1)
        .subscribe([screen = weak_from_this()](const fnd::Error& error) { showChatErrorToast(error, screen); })
        .disposed(disposeBag);
    std::weak_ptr<ChatChannelDetailInfoController> weak =
        std::static_pointer_cast<ChatChannelDetailInfoController>(shared_from_this());
    // Keeps the block card's wording in step with the state, also after a change made through the
    // alert.
    viewModel->userBlockedState()
        .drive([weak](const bool& blocked) {
            if (auto self = weak.lock()) self->blockCard->updateTitle(blocked);
        })
        .disposed(disposeBag);
    // The navigation title follows the stream instead of being set once, so a later name replaces
    // the earlier one. No bar button items are supplied.
    viewModel->channelTitle()
        .asObservable()
        .subscribe([weak](const std::string& title) {
            if (auto self = weak.lock())
                setNavigationTitle(*self, title, "", std::vector<ui::BarButtonItemPtr>{}, std::vector<ui::BarButtonItemPtr>{},
                                   false);
        })
        .disposed(disposeBag);
}

// Connects the user's actions to the view model. Apart from the search text, which goes into a
// relay, each one becomes a single method call.
void ChatChannelDetailInfoController::bindInputs() {
    std::weak_ptr<ChatChannelDetailInfoController> weak =
        std::static_pointer_cast<ChatChannelDetailInfoController>(shared_from_this());
    // The text runs straight into the relay without passing through the controller, so no weak
    // pointer is needed here.
    ui::reactive::text(searchBar).bind(viewModel->searchBarTextRelay()).disposed(disposeBag);
    // The switch reports its present position on subscription. Skipping that first value keeps the
    // mere opening of the screen from sending a mute request.
    ui::reactive::isOn(muteCard->switchView)
        .skip(1)
        .subscribeOn(rx::MainScheduler::instance())
        .subscribe([weak](const bool& isOn) {
            if (auto self = weak.lock()) self->viewModel->changeMuteOption(isOn);
        })
        .disposed(disposeBag);
    // The opposite direction: a value from the view model moves the switch without a tap, so the
    // shown position can be corrected from there.
    viewModel->switchState()
        .drive([weak](const bool& on) {
            if (auto self = weak.lock()) self->muteCard->switchView->setOn(on, true);
        })
        .disposed(disposeBag);
    // Blocking goes through the confirmation alert, whereas the report button below calls the view
    // model directly.
    ui::reactive::tap(blockCard->arrowButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->showBlockAlert();
        })
        .disposed(disposeBag);
    ui::reactive::tap(reportCard->arrowButton)
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->viewModel->reportUser();
        })
        .disposed(disposeBag);
    tableView->modelSelected<ChatChannelDetailInfoCellViewModel>()
        .subscribe([weak](const ChatChannelDetailInfoCellViewModel& row) {
            if (auto self = weak.lock()) self->viewModel->didSelectItem(row.id);
        })
        .disposed(disposeBag);
}

} // namespace drovo
