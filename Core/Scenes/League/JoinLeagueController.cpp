/*
 * Builds the join screen in code and binds it to its view model. Streams switch the confirmation
 * panel, the two league panels, the pull to refresh and the logout in the navigation bar as the
 * account's confirmed flag changes, while the texts are set once. Taps and pulls travel the other
 * way into the view model's relays. A pull ends when the view model signals the end of the
 * refresh. Views are held weakly and exist only after loading, so the bind methods must run after
 * that.
 */
#include "Core/Scenes/League/JoinLeagueController.hpp"

#include "Core/Scenes/League/JoinLeagueViewModel.hpp"
#include "Core/View/Components/GradientView.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/ScrollView.hpp"

namespace drovo {

namespace {

// Zero lines means no limit, so longer translations wrap instead of being cut at one line.
std::shared_ptr<ui::Label> joinLeagueLabel(const std::string& identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = identifier;
    label->numberOfLines = 0;
    return label;
}

std::shared_ptr<ui::Button> joinLeagueButton(const std::string& identifier, const std::string& title, ui::Rect frame) {
    auto button = std::make_shared<ui::Button>(frame);
    button->accessibilityIdentifier = identifier;
    button->setTitle(title);
    return button;
}

} // namespace

JoinLeagueController::JoinLeagueController(std::shared_ptr<JoinLeagueViewModel> model)
    : logoutBarButtonItem(std::make_shared<ui::BarButtonItem>(std::optional<std::string>("Logout"),
                                                              ui::BarButtonItem::Style::plain, nullptr)),
      refreshControl(std::make_shared<ui::RefreshControl>()),
      viewModel(std::move(model)) {}

JoinLeagueController::~JoinLeagueController() = default;

// The panels stack inside the container with 16 points between them: the confirmation panel ends
// at 16 + 160 = 176, the create panel runs from 192 to 392, and the enter panel from 408 to 608,
// within the container's 744. Frames of labels and buttons are relative to their panel.
void JoinLeagueController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    auto gradient = std::make_shared<GradientView>(ui::Rect{0, 0, 390, 844});
    root->addSubview(gradient);
    auto scroll = std::make_shared<ui::ScrollView>(ui::Rect{0, 100, 390, 744});
    scroll->accessibilityIdentifier = "JoinLeague.scroll";
    root->addSubview(scroll);
    auto container = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 744});
    container->setBackgroundColor(ui::Color::white());
    scroll->addSubview(container);

    auto confirm = std::make_shared<ui::View>(ui::Rect{16, 16, 358, 160});
    confirm->accessibilityIdentifier = "JoinLeague.confirmAccount";
    auto resend = joinLeagueButton("JoinLeague.resendMail", "Invia di nuovo", {0, 60, 358, 44});
    auto logout = joinLeagueButton("JoinLeague.logout", "Logout", {0, 112, 358, 44});
    confirm->addSubview(resend);
    confirm->addSubview(logout);
    container->addSubview(confirm);

    auto create = std::make_shared<ui::View>(ui::Rect{16, 192, 358, 200});
    create->accessibilityIdentifier = "JoinLeague.createView";
    auto createTitle = joinLeagueLabel("JoinLeague.createTitle", {0, 0, 358, 30});
    auto createText = joinLeagueLabel("JoinLeague.createDescription", {0, 36, 358, 80});
    auto createButton = joinLeagueButton("JoinLeague.create", "", {0, 130, 358, 48});
    // The explicit conversions give the braced list one element type; labels and buttons together
    // would not deduce one.
    for (const auto& v : {std::shared_ptr<ui::View>(createTitle), std::shared_ptr<ui::View>(createText),
                          std::shared_ptr<ui::View>(createButton)})
        create->addSubview(v);
    container->addSubview(create);

    auto enter = std::make_shared<ui::View>(ui::Rect{16, 408, 358, 200});
    enter->accessibilityIdentifier = "JoinLeague.enterView";
    auto enterTitle = joinLeagueLabel("JoinLeague.enterTitle", {0, 0, 358, 30});
    auto enterText = joinLeagueLabel("JoinLeague.enterDescription", {0, 36, 358, 80});
    auto enterButton = joinLeagueButton("JoinLeague.enter", "", {0, 130, 358, 48});
    for (const auto& v : {std::shared_ptr<ui::View>(enterTitle), std::shared_ptr<ui::View>(enterText),
                          std::shared_ptr<ui::View>(enterButton)})
        enter->addSubview(v);
    container->addSubview(enter);

    // Weak references only: the view tree under the root owns these views, so the root has to be
    // handed over before the method ends.
    enterLeagueButton = enterButton;
    createLeagueButton = createButton;
    scrollView = scroll;
    scrollViewContainer = container;
    confirmAccountView = confirm;
    createLeagueView = create;
    enterLeagueView = enter;
    resendMailButton = resend;
    logoutButton = logout;
    createLeagueTitleLabel = createTitle;
    createLeagueDescriptionLabel = createText;
    enterLeagueTitleLabel = enterTitle;
    enterLeagueDescriptionLabel = enterText;
    refreshControl->accessibilityIdentifier = "JoinLeague.refresh";
    setView(root);
}

void JoinLeagueController::viewDidLoad() {
    // Set before the base class does its part, so that anything it triggers already finds the
    // screen. It needs the controller to be owned by a shared pointer, as the coordinator's
    // make_shared ensures.
    viewModel->setReferenceController(shared_from_this());
    BaseXIBController::viewDidLoad();
    if (auto scroll = scrollView.lock()) scroll->setRefreshControl(refreshControl);
}

void JoinLeagueController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // The bar may have been hidden by the screen before, and it carries the logout item of a
    // confirmed user without leagues.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
}

void JoinLeagueController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    if (auto container = scrollViewContainer.lock())
        roundCorners(*container, ui::minXMinYCorner | ui::maxXMinYCorner, 20);
}

void JoinLeagueController::bindOutputs() {
    auto& bag = disposeBag;
    // The flag reaches the views through separate streams. Confirmed hides this panel, enables
    // both buttons and sets the panels' alpha to 1.0; unconfirmed shows it, disables the buttons
    // and dims the panels to 0.5. Without a stored user nothing arrives and the views stay as they
    // were built.
    if (auto confirm = confirmAccountView.lock()) viewModel->isConfirmViewHidden().bind(ui::reactive::hiddenBinder(confirm)).disposed(bag);
    for (const auto& button : {createLeagueButton.lock(), enterLeagueButton.lock()})
        if (button) viewModel->areJoinViewsEnabled().bind(ui::reactive::enabledBinder(button)).disposed(bag);
    for (const auto& panel : {createLeagueView.lock(), enterLeagueView.lock()})
        if (panel) viewModel->joinViewsAlpha().bind(ui::reactive::alphaBinder(panel)).disposed(bag);
    std::weak_ptr<ui::RefreshControl> weakRefresh = refreshControl;
    viewModel->endRefresh()
        .subscribe([weakRefresh](const rx::Void&) {
            if (auto control = weakRefresh.lock()) control->endRefreshing();
        })
        .disposed(bag);
    // The screen owns the bag and the bag owns these closures, so a strong capture would keep the
    // screen alive for good. The cast is needed because shared_from_this yields a base class
    // pointer.
    std::weak_ptr<JoinLeagueController> weak = std::static_pointer_cast<JoinLeagueController>(shared_from_this());
    viewModel->isUpperLogoutButtonHidden()
        .subscribe([weak](bool hidden) {
            if (auto screen = weak.lock())
                screen->navigationItem().setRightBarButtonItem(hidden ? nullptr : screen->logoutBarButtonItem);
        })
        .disposed(bag);
    viewModel->refreshControlEnabled()
        .subscribe([weak](bool enabled) {
            auto screen = weak.lock();
            auto scroll = screen ? screen->scrollView.lock() : nullptr;
            // A confirmed account has nothing to wait for, so the control is taken off the scroll
            // view and pulling no longer asks for the profile.
            if (scroll) scroll->setRefreshControl(enabled ? screen->refreshControl : nullptr);
        })
        .disposed(bag);
    if (auto label = createLeagueTitleLabel.lock()) label->setText(viewModel->createLeagueTitle());
    if (auto label = createLeagueDescriptionLabel.lock()) label->setText(viewModel->createLeagueDescription());
    if (auto label = enterLeagueTitleLabel.lock()) label->setText(viewModel->enterLeagueTitle());
    if (auto label = enterLeagueDescriptionLabel.lock()) label->setText(viewModel->enterLeagueDescription());
}

void JoinLeagueController::bindInputs() {
    auto& bag = disposeBag;
    if (auto button = enterLeagueButton.lock()) ui::reactive::tap(button).bind(viewModel->enterLeagueTapped()).disposed(bag);
    if (auto button = createLeagueButton.lock()) ui::reactive::tap(button).bind(viewModel->createLeagueTapped()).disposed(bag);
    if (auto button = resendMailButton.lock()) ui::reactive::tap(button).bind(viewModel->resendMailTapped()).disposed(bag);
    if (auto button = logoutButton.lock()) ui::reactive::tap(button).bind(viewModel->logoutButtonTapped()).disposed(bag);
    // The action captures the relay rather than the screen: the screen owns the bar item, which
    // owns the action, so capturing the screen would form a cycle.
    auto logoutTapped = viewModel->logoutButtonTapped();
    logoutBarButtonItem->action = [logoutTapped](ui::BarButtonItem&) { logoutTapped.accept(rx::Void{}); };
    // Starts the refresh round trip: the pull is debounced, the profile requested, and the answer
    // comes back through the end-of-refresh stream that stops the spinner.
    ui::reactive::controlEvent(refreshControl, ui::valueChanged).bind(viewModel->requestRefresh()).disposed(bag);
}

} // namespace drovo
