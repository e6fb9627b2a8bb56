/*
 * Shows one public league in a popup card whose height follows its content. loadView builds the
 * card and keeps weak references to the parts used later, viewDidLoad ties the scroll view's
 * height to its content size, bindOutputs copies the view model's values in, and bindInputs
 * connects the two buttons. Sign-up goes to the view model's relay, which decides what follows,
 * while close dismisses the popup right here. The later steps reach the parts through the
 * references, so they need loadView first.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailHeaderView.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailLineupView.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/ImageTinting.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

const ui::Color leaguesShowcaseNavy(29 / 255.0, 66 / 255.0, 124 / 255.0);

// The identifier is typeName, a dot and the given name. Zero lines means no limit, so a long text
// wraps and adds to the content height instead of being cut.
std::shared_ptr<ui::Label> leaguesShowcaseDetailLabel(const std::string& name) {
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = std::string(LeaguesShowcaseDetailController::typeName) + "." + name;
    label->numberOfLines = 0;
    return label;
}

} // namespace

LeaguesShowcaseDetailController::LeaguesShowcaseDetailController(std::shared_ptr<LeaguesShowcaseDetailViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)) {
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::crossDissolve;
}

LeaguesShowcaseDetailController::~LeaguesShowcaseDetailController() = default;

void LeaguesShowcaseDetailController::loadView() {
    const std::string name = typeName;
    auto root = std::make_shared<ui::View>();
    root->accessibilityIdentifier = name + ".screen";
    root->setBackgroundColor(ui::Color::grey(0, 0.5));
    auto card = std::make_shared<ui::View>();
    card->accessibilityIdentifier = name + ".card";
    card->setBackgroundColor(ui::Color::white());
    card->layer().cornerRadius = 16;
    // A corner radius alone does not cut off subviews; without clipping, the content could draw
    // over the rounded corners.
    card->setClipsToBounds(true);
    root->addSubview(card);
    auto close = std::make_shared<ui::Button>();
    close->accessibilityIdentifier = name + ".close";
    // Without the image the button stays blank but keeps its 44 by 44 tap area.
    if (auto cross = ui::Image::named("Chiudi")) close->setImage(tinted(*cross, leaguesShowcaseNavy));
    card->addSubview(close);
    auto scroll = std::make_shared<ui::ScrollView>();
    scroll->accessibilityIdentifier = name + ".scroll";
    card->addSubview(scroll);
    // The scrolling content: the header, the texts and the roster box (or the unlimited view), one under the other.
    auto header = std::make_shared<LeaguesShowcaseDetailHeaderView>();
    auto description = leaguesShowcaseDetailLabel("description");
    auto ages = leaguesShowcaseDetailLabel("ageRange");
    auto equal = leaguesShowcaseDetailLabel("equalPlayers");
    auto source = leaguesShowcaseDetailLabel("rankingSource");
    auto texts = layout::column(8, {description, ages, equal, source});
    // The texts get a block of their own for the 16 side margins, so the header and the roster box
    // can still use the full width of the column.
    auto textsBlock = std::make_shared<ui::View>();
    layout::fill(texts, *textsBlock, {0, 16, 0, 16});
    auto lineup = std::make_shared<LeaguesShowcaseDetailLineupView>();
    // Stands in the same column as the roster box; bindOutputs takes its visibility from the view
    // model.
    auto unlimited = std::make_shared<ui::View>();
    unlimited->accessibilityIdentifier = name + ".unlimitedLineup";
    auto unlimitedText = leaguesShowcaseDetailLabel("unlimitedText");
    unlimitedText->setText(localizedString("leagues_showcase.unlimited_lineup"));
    layout::fill(unlimitedText, *unlimited, {8, 16, 8, 16});
    auto content = layout::column(12, {header, textsBlock, lineup, unlimited});
    scroll->addSubview(content);
    auto signup = std::make_shared<ui::Button>();
    signup->accessibilityIdentifier = name + ".signup";
    signup->setTitle(localizedString("leagues_showcase.signup"));
    signup->setTitleColor(ui::Color::white());
    signup->setBackgroundColor(leaguesShowcaseNavy);
    signup->layer().cornerRadius = 8;
    card->addSubview(signup);
    // The card centred on the dimmed list, at most 500 wide and 16 in from the
    // screen's edges; the scroll view as tall as its content while the card
    // fits the safe area, scrolling inside it past that.
    auto wide = layout::widthOf(*card, 500);
    // Gives way to the required margins: a 390 wide screen gets 390 - 2 * 16 = 358, an 800 wide
    // one the full 500.
    wide->priority = ui::LayoutPriority::defaultHigh;
    // Starts at 0 and is updated from viewDidLoad as the content height changes. The priority is
    // below required so that the safe area wins: if the card has room for 600, content of 400
    // makes the scroll view 400 high, while content of 900 leaves it at 600 and the other 300 is
    // reached by scrolling.
    scrollViewHeightConstraint = layout::heightOf(*scroll, 0);
    scrollViewHeightConstraint->priority = ui::LayoutPriority::defaultHigh;
    layout::activate({
        layout::edgesTo(*card, *root, {}, layout::edges::centerX),
        layout::equal(card->centerYAnchor(), root->safeAreaCenterYAnchor()),
        layout::atLeast(card->leadingAnchor(), root->leadingAnchor(), 16),
        layout::atMost(card->widthAnchor(), 500),
        wide,
        layout::atLeast(card->topAnchor(), root->safeAreaTopAnchor(), 16),
        layout::edgesTo(*close, *card, {4, 0, 0, 4}, layout::edges::top | layout::edges::trailing),
        layout::sizeOf(*close, 44, 44),
        layout::below(*scroll, *close),
        layout::edgesTo(*scroll, *card, {}, layout::edges::sides),
        scrollViewHeightConstraint,
        layout::edgesTo(*content, *scroll),
        layout::widthAs(*content, *scroll),
        layout::below(*signup, *scroll, 12),
        layout::edgesTo(*signup, *card, {0, 16, 16, 16}, layout::edges::sides | layout::edges::bottom),
        layout::heightOf(*signup, 48),
    });

    ageRangeLabel = ages;
    descriptionLabel = description;
    equalPlayersLabel = equal;
    rankingSourceLabel = source;
    detailHeaderView = header;
    lineupView = lineup;
    unlimitedLineupView = unlimited;
    scrollView = scroll;
    signupButton = signup;
    closeButton = close;
    setView(root);
}

void LeaguesShowcaseDetailController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto scroll = scrollView.lock();
    if (!scroll) return;
    // The popup is as tall as its content, from the current size on.
    std::weak_ptr<ui::ViewController> weak = shared_from_this();
    // The bag belongs to the screen, so the subscription holds the screen weakly; a strong pointer
    // would form a cycle that keeps both alive.
    disposeBag.insert(ui::reactive::contentSize(scroll).subscribe([weak](const ui::Size& size) {
        auto screen = std::static_pointer_cast<LeaguesShowcaseDetailController>(weak.lock());
        // Resizing the scroll view can lead to another report; an unchanged height stops here, as
        // does a change of width alone.
        if (!screen || screen->scrollViewHeight == size.height) return;
        screen->scrollViewHeight = size.height;
        // Changes the constraint that is already active, so there is no second height to conflict
        // with it.
        screen->scrollViewHeightConstraint->setConstant(size.height);
    }));
}

void LeaguesShowcaseDetailController::bindOutputs() {
    // A label that has gone is skipped. Each text is read once per binding, so a later change in
    // the view model does not reach the label by itself.
    auto show = [](const std::weak_ptr<ui::Label>& weak, const std::string& text) {
        if (auto label = weak.lock()) label->setText(text);
    };
    show(ageRangeLabel, viewModel->ageRangeText());
    show(descriptionLabel, viewModel->descriptionText());
    show(equalPlayersLabel, viewModel->equalPlayersText());
    show(rankingSourceLabel, viewModel->rankingSourceText());
    if (auto header = detailHeaderView.lock()) header->bind(viewModel->headerViewModel());
    if (auto lineup = lineupView.lock()) lineup->bind(viewModel->lineupViewModel());
    if (auto unlimited = unlimitedLineupView.lock()) unlimited->setHidden(viewModel->unlimitedLineupViewHidden());
}

void LeaguesShowcaseDetailController::bindInputs() {
    if (auto signup = signupButton.lock()) {
        // The closure takes the relay and not the screen, so it adds no owner to the screen.
        auto relay = viewModel->signupButtonPressed();
        disposeBag.insert(ui::reactive::tap(signup).subscribe([relay](const rx::Void&) { relay.accept(rx::Void{}); }));
    }
    if (auto close = closeButton.lock()) {
        // Weak for the same reason as in viewDidLoad: the subscription sits in the screen's own
        // bag.
        std::weak_ptr<ui::ViewController> weak = shared_from_this();
        disposeBag.insert(ui::reactive::tap(close).subscribe([weak](const rx::Void&) {
            if (auto screen = std::static_pointer_cast<LeaguesShowcaseDetailController>(weak.lock()))
                screen->closeButtonPressed();
        }));
    }
}

// Dismisses directly, without sending a route to the coordinator.
void LeaguesShowcaseDetailController::closeButtonPressed() { dismiss(true); }

} // namespace drovo
