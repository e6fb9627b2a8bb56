/*
 * Hosts the invitation-code and passphrase pages in a swipeable tab container. The constructor
 * builds both pages, loadView lays out the empty area, and viewDidLoad puts the tabs into it, so
 * the three steps depend on that order. The screen owns the pages, the tab container and the link
 * that serves pages to it by index, while the link refers back to the pages only weakly.
 */
#include "Core/Scenes/League/Enter/EnterLeagueController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/League/Enter/EnterLeagueInviteController.hpp"
#include "Core/Scenes/League/Enter/EnterLeagueInviteViewModel.hpp"
#include "Core/Scenes/League/Enter/EnterLeaguePassphraseController.hpp"
#include "Core/Scenes/Shared/Views/SharedSkin.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/Skin.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabSwipeController.hpp"

namespace drovo {

namespace {

// Answers the tab container with the entry screen's tabs, held weakly (the screen owns them).
class EnterLeagueTabsLink : public ui::TabSwipeDelegate {
public:
    explicit EnterLeagueTabsLink(const std::vector<std::shared_ptr<ui::ViewController>>& tabs)
        : tabs_(tabs.begin(), tabs.end()) {}
    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t index) override {
        // An index past the last tab, or a page that has been freed, gives null.
        return index < tabs_.size() ? tabs_[index].lock() : nullptr;
    }

private:
    std::vector<std::weak_ptr<ui::ViewController>> tabs_;
};

} // namespace

EnterLeagueController::EnterLeagueController(std::optional<ui::StrongRouter<EnterLeagueRoute>> router, std::string inviteCode)
    : inviteCode_(inviteCode) {
    auto inviteModel = std::make_shared<EnterLeagueInviteViewModel>(router, std::move(inviteCode));
    auto invite = std::make_shared<EnterLeagueInviteController>(inviteModel);
    // The controller needs the model to be built and the model needs the controller for reference,
    // so the second link is made once both exist.
    inviteModel->setReferenceController(invite);
    auto passphrase = std::make_shared<EnterLeaguePassphraseController>(router);
    // The order has to match the titles in viewDidLoad: index 0 is the invitation code, index 1
    // the passphrase.
    controllers = {invite, passphrase};
}

EnterLeagueController::~EnterLeagueController() = default;

// Builds the whole tree in code. Both outlets are weak, so the views live on through their parents
// and, from setView on, through the controller.
void EnterLeagueController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto container = std::make_shared<ui::View>();
    container->accessibilityIdentifier = "EnterLeague.container";
    container->setBackgroundColor(ui::Color::white());
    container->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(container);
    // The pages fill the screen under the navigation bar.
    layout::activate({
        layout::safeEdgesTo(*container, *root, {}, layout::edges::top),
        layout::edgesTo(*container, *root, {}, layout::edges::sides | layout::edges::bottom),
    });
    auto carbon = std::make_shared<ui::View>();
    carbon->accessibilityIdentifier = "EnterLeague.tabs";
    layout::fill(carbon, *container);
    containerView = container;
    carbonView = carbon;
    setView(root);
}

void EnterLeagueController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // Held in a member so the link lives as long as the screen, whatever kind of reference the tab
    // container keeps to it.
    tabsLink_ = std::make_shared<EnterLeagueTabsLink>(controllers);
    tabs = ui::TabSwipeController::create({localizedString("enter_invite"), localizedString("enter_passphrase")}, tabsLink_);
    applyStyle(*tabs, sharedSkin(), true, true, 2, 0);
    // The tabs need a shared pointer to this screen, which cannot be had in the constructor, and
    // the view loadView stored in carbonView.
    tabs->insertIntoRootViewController(shared_from_this(), carbonView.lock());
}

void EnterLeagueController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    // Done on each appearance, not once on load, because another screen on the same stack may have
    // hidden the bar meanwhile.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, true);
}

void EnterLeagueController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    // Repeated on each layout pass because the container's bounds can change; only the two top
    // corners are rounded, as the lower edge meets the bottom of the screen.
    if (auto container = containerView.lock()) roundCorners(*container, ui::minXMinYCorner | ui::maxXMinYCorner, 20);
}

} // namespace drovo
