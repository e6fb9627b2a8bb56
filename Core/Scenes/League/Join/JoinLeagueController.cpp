/*
 * Shows a panel for creating a league and one for entering, on a white card over a gradient, with
 * a panel for an unconfirmed account above them. loadView builds the views once; afterwards the
 * view model decides through bindOutputs what is hidden, enabled or faded, and whether the upper
 * logout button and the pull to refresh are there. bindInputs sends taps and refresh requests the
 * other way. The subscriptions sit in the screen's disposeBag, so their callbacks hold the screen
 * or its refresh control weakly.
 */
#include "Core/Scenes/League/Join/JoinLeagueController.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/League/Join/JoinLeagueViewModel.hpp"
#include "Core/Scenes/OnBoarding/OnBoarding.hpp"
#include "Core/View/Components/Buttons/AzulButton.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/BrandGradient.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::Label> joinLeagueLabel(ui::Identifier::Set identifier, ui::Font font) {
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = std::move(identifier);
    label->numberOfLines = 0;
    label->font = std::move(font);
    label->textColor = ui::Color(25 / 255.0, 28 / 255.0, 36 / 255.0);
    return label;
}

// A panel's button: the application's blue, its white title followed by an
// arrow forward. Disabled it keeps its look: the panel it lies on is faded.
std::shared_ptr<ui::Button> joinLeagueButton(ui::Identifier::Set identifier, const std::string& title) {
    auto button = std::make_shared<ui::Button>();
    button->accessibilityIdentifier = std::move(identifier);
    button->layer().cornerRadius = 8;
    button->setBackgroundColor(assetColor("azul"));
    button->titleLabel()->font = latoFont(LatoFace::semiBold, 16);
    button->setTitle(title);
    for (unsigned state : {ui::controlStateNormal, ui::controlStateDisabled}) button->setTitleColor(ui::Color::white(), state);
    // If the image is missing, the button keeps its plain title without insets.
    if (auto arrow = ui::Image::named("arrowright")) {
        button->setImage(arrow->withTintColor(ui::Color::white()));
        // The arrow after the title: each moved past the other, a gap between them.
        constexpr double gap = 8;
        // Measured with the font set above; with another font the arrow would land at the wrong
        // distance.
        const double titleWidth = ui::GraphicsContext::measureText(title, button->titleLabel()->font).width;
        const double arrowWidth = arrow->size().width;
        // The left and right insets cancel out, so the parts move but the content keeps its width.
        // With an arrow 16 wide and a title of 40, the arrow starts at 0 to 16 and the title at 16
        // to 56. The title moves 20 left to -4 to 36 and the arrow 44 right to 44 to 60, which
        // leaves the gap of 8 and the same centre.
        button->titleEdgeInsets = {0, -(arrowWidth + gap / 2), 0, arrowWidth + gap / 2};
        button->imageEdgeInsets = {0, titleWidth + gap / 2, 0, -(titleWidth + gap / 2)};
    }
    return button;
}

// Title, text and button sit in one view, so hiding or fading the panel takes them along together.
std::shared_ptr<ui::StackView> joinLeaguePanel(ui::Identifier::Set identifier, std::vector<std::shared_ptr<ui::View>> views) {
    auto panel = layout::column(12, views);
    panel->accessibilityIdentifier = std::move(identifier);
    return panel;
}

} // namespace

// The bar button and refresh control are made here and held strongly, because the screen takes
// them off and puts them back while it runs. The bar button has no action until bindInputs gives
// it one.
JoinLeagueController::JoinLeagueController(std::shared_ptr<JoinLeagueViewModel> model)
    : logoutBarButtonItem(
          std::make_shared<ui::BarButtonItem>(std::optional<std::string>("Logout"), ui::BarButtonItem::Style::plain, nullptr)),
      refreshControl(std::make_shared<ui::RefreshControl>()),
      viewModel(std::move(model)) {}

JoinLeagueController::~JoinLeagueController() = default;

void JoinLeagueController::loadView() {
    auto root = std::make_shared<ui::View>();
    auto gradient = std::make_shared<GradientView>();
    applyBrandGradient(*gradient);
    // Read after applyBrandGradient has set the gradient's colours.
    root->setBackgroundColor(gradient->secondColor);
    layout::fill(gradient, *root);
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = "JoinLeague.scroll";
    // Without this the view's frame would be turned into constraints of its own, which would
    // conflict with those activated below. The same goes for the container and the panels' column.
    scroll->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(scroll);
    auto container = std::make_shared<ui::View>();
    container->setBackgroundColor(ui::Color::white());
    container->translatesAutoresizingMaskIntoConstraints = false;
    scroll->addSubview(container);

    auto resend = std::make_shared<AzulButton>();
    resend->accessibilityIdentifier = "JoinLeague.resendMail";
    resend->setTitle("Invia di nuovo");
    auto logout = std::make_shared<ui::Button>();
    logout->accessibilityIdentifier = "JoinLeague.logout";
    logout->setTitle("Logout");
    logout->setTitleColor(assetColor("error"));
    logout->titleLabel()->font = latoFont(LatoFace::semiBold, 16);
    // Why the panels below are dimmed, and what the buttons under it do about it.
    auto confirmText = joinLeagueLabel("JoinLeague.confirmText", latoFont(LatoFace::medium, 15));
    confirmText->setAttributedText(unconfirmedAccountText());
    auto confirm = joinLeaguePanel("JoinLeague.confirmAccount", {confirmText, resend, logout});

    auto createTitle = joinLeagueLabel("JoinLeague.createTitle", latoFont(LatoFace::bold, 20));
    auto createText = joinLeagueLabel("JoinLeague.createDescription", latoFont(LatoFace::medium, 15));
    auto createButton = joinLeagueButton("JoinLeague.create", "Crea");
    auto create = joinLeaguePanel("JoinLeague.createView", {createTitle, createText, createButton});

    auto enterTitle = joinLeagueLabel("JoinLeague.enterTitle", latoFont(LatoFace::bold, 20));
    auto enterText = joinLeagueLabel("JoinLeague.enterDescription", latoFont(LatoFace::medium, 15));
    auto enterButton = joinLeagueButton("JoinLeague.enter", "Entra");
    auto enter = joinLeaguePanel("JoinLeague.enterView", {enterTitle, enterText, enterButton});

    // The panels one under the other (a hidden one takes no room) on a card that
    // fills at least the screen under the bar.
    auto panels = layout::column(32, {confirm, create, enter});
    panels->translatesAutoresizingMaskIntoConstraints = false;
    container->addSubview(panels);
    // The preferred width leaves 16 on either side, but below required priority, so that the limit
    // of 560 can win. A 390 wide container gives panels of 358; an 800 wide one would ask for 768
    // and gets 560, centred with 120 left at each side. The priority is set before the constraint
    // is activated.
    auto panelsWidth = layout::widthAs(*panels, *container, -32);
    panelsWidth->priority = ui::LayoutPriority::defaultHigh;
    // Tying the container to the scroll view's edges and width leaves just vertical scrolling. Its
    // height is at least the scroll view's and at least the panels' plus 24 above and below: in a
    // 700 high scroll view, panels of 500 leave the card at 700, while panels of 900 make it 948
    // and it scrolls. The top inset of 16 lets the gradient show above the card.
    layout::activate({
        layout::safeEdgesTo(*scroll, *root, {16, 0, 0, 0}, layout::edges::top),
        layout::edgesTo(*scroll, *root, {}, layout::edges::sides | layout::edges::bottom),
        layout::edgesTo(*container, *scroll),
        layout::widthAs(*container, *scroll),
        layout::atLeast(container->heightAnchor(), scroll->heightAnchor()),
        layout::edgesTo(*panels, *container, {24, 0, 0, 0}, layout::edges::top | layout::edges::centerX),
        layout::atLeast(panels->leadingAnchor(), container->leadingAnchor(), 16),
        layout::atMost(panels->widthAnchor(), 560),
        panelsWidth,
        layout::atLeast(container->bottomAnchor(), panels->bottomAnchor(), 24),
        layout::heightOf(*resend, 44),
        layout::heightOf(*logout, 44),
        layout::heightOf(*createButton, 48),
        layout::heightOf(*enterButton, 48),
    });

    // The root view owns what was built here; these members are locked and tested in the methods
    // below.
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
    // Comes before the base class's viewDidLoad, so the model already has its controller when that
    // runs.
    viewModel->setReferenceController(shared_from_this());
    BaseXIBController::viewDidLoad();
    if (auto scroll = scrollView.lock()) scroll->setRefreshControl(refreshControl);
}

void JoinLeagueController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Brings the bar back whenever the screen appears, as another screen may have hidden it; the
    // upper logout button sits in it.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
}

void JoinLeagueController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    // Done again after each layout pass, so that the rounding follows the container's new size.
    // The two flags are the top left and top right corners; the bottom ones stay square.
    if (auto container = scrollViewContainer.lock()) roundCorners(*container, ui::minXMinYCorner | ui::maxXMinYCorner, 20);
}

void JoinLeagueController::bindOutputs() {
    auto& bag = disposeBag;
    if (auto confirm = confirmAccountView.lock())
        viewModel->isConfirmViewHidden().bind(ui::reactive::hiddenBinder(confirm)).disposed(bag);
    // Enabling goes to the buttons and fading to the panels around them, so a panel's title and
    // text fade too while just its button stops reacting.
    for (const auto& button : {createLeagueButton.lock(), enterLeagueButton.lock()})
        if (button) viewModel->areJoinViewsEnabled().bind(ui::reactive::enabledBinder(button)).disposed(bag);
    for (const auto& panel : {createLeagueView.lock(), enterLeagueView.lock()})
        if (panel) viewModel->joinViewsAlpha().bind(ui::reactive::alphaBinder(panel)).disposed(bag);
    std::weak_ptr<ui::RefreshControl> weakRefresh = refreshControl;
    // Ends the spinner started by a pull. The model has to send this for a refresh it was asked
    // for, or the control goes on spinning.
    viewModel->endRefresh()
        .subscribe([weakRefresh](const rx::Void&) {
            if (auto control = weakRefresh.lock()) control->endRefreshing();
        })
        .disposed(bag);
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
            // Detaching the control is what turns pull to refresh off. It survives in the screen's
            // member and can be attached again.
            if (scroll) scroll->setRefreshControl(enabled ? screen->refreshControl : nullptr);
        })
        .disposed(bag);
    // These four texts are read once, unlike the values above, which follow the model.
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
    // The action captures the relay and not the screen, which owns the bar button, so no cycle
    // arises. Both logout buttons end up in this same relay.
    auto logoutTapped = viewModel->logoutButtonTapped();
    logoutBarButtonItem->action = [logoutTapped](ui::BarButtonItem&) { logoutTapped.accept(rx::Void{}); };
    // A refresh control sends valueChanged when the user pulls it far enough; the answer comes
    // back through endRefresh in bindOutputs.
    ui::reactive::controlEvent(refreshControl, ui::valueChanged).bind(viewModel->requestRefresh()).disposed(bag);
}

} // namespace drovo
