/*
 * Hosts the participants pages inside one container view and picks the layout from isSuperAdmin,
 * which is fixed at construction. loadView has to build the container first, as viewDidLoad then
 * fills it either with the tab controller, whose delegate gets its pages from page(), or with the
 * list as a plain child controller. The navigation bar and its gear item are set up the same way
 * in both cases.
 */
#include "Core/Scenes/League/Profile/ParticipantsController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Scenes/CreateLeague/CreateLeague.hpp"
#include "Core/Scenes/League/Profile/InvitesController.hpp"
#include "Core/Scenes/League/Profile/ParticipantsListController.hpp"
#include "Core/Scenes/Shared/Views/SharedSkin.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Style/Skin.hpp"
#include "Core/View/Layout.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabSwipeController.hpp"

namespace drovo {

namespace {

// Holds no state: it only forwards the tab index to the static page function, so it needs no link
// back to the screen.
class ParticipantsTabsLink : public ui::TabSwipeDelegate {
public:
    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t index) override {
        return ParticipantsController::page(index);
    }
};

} // namespace

// ---- container

ParticipantsController::ParticipantsController()
    : isSuperAdmin([] {
          // With no stored login the flag is false and the screen falls back to the list alone.
          auto login = RLM_Login::current();
          return login && login->is_superadmin();
      }()) {}

ParticipantsController::~ParticipantsController() = default;

// The indexes must stay in step with the order of the tab titles given in viewDidLoad; an index
// above 2 yields null.
std::shared_ptr<ui::ViewController> ParticipantsController::page(std::size_t index) {
    switch (index) {
    case 0: return std::make_shared<ParticipantsListController>();
    case 1: return std::make_shared<InvitesController>();
    case 2: return makePassphraseScreen();
    default: return nullptr;
    }
}

void ParticipantsController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto carbon = std::make_shared<ui::View>();
    carbon->accessibilityIdentifier = "Participants.content";
    // The pages start under the navigation bar.
    carbon->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(carbon);
    // Only the top edge follows the safe area; the sides and the bottom run to the edges of the
    // root view.
    layout::activate({
        layout::safeEdgesTo(*carbon, *root, {}, layout::edges::top),
        layout::edgesTo(*carbon, *root, {}, layout::edges::sides | layout::edges::bottom),
    });
    // Kept as a weak reference, since the root view owns the container as its subview.
    carbonView = carbon;
    setView(root);
}

void ParticipantsController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, false);
        navigation->navigationBar()->shadowImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
        navigation->navigationBar()->isTranslucent = false;
    }
    // The gear's handler holds the screen weakly, because the item ends up in this screen's own
    // navigation title and a strong capture could keep the screen alive.
    std::weak_ptr<ParticipantsController> weak = std::static_pointer_cast<ParticipantsController>(shared_from_this());
    auto gear = std::make_shared<ui::BarButtonItem>(ui::Image::named("gear_icon"), ui::BarButtonItem::Style::plain,
                                                    [weak](ui::BarButtonItem&) {
                                                        if (auto screen = weak.lock()) screen->openSettings();
                                                    });
    // The title falls back to an empty text when there is no current league.
    auto entry = RLM_Drovo::current();
    setNavigationTitle(*this, entry ? entry->nome() : std::string(), localizedString("participants.title"), std::nullopt,
                       std::vector<ui::BarButtonItemPtr>{gear}, false);
    auto carbon = carbonView.lock();
    if (isSuperAdmin) {
        // The member keeps the delegate alive as long as the screen, and it is set before the tab
        // controller is created with it.
        tabsLink_ = std::make_shared<ParticipantsTabsLink>();
        // Titles for pages 0, 1 and 2, in the order page() expects.
        tabs =
            ui::TabSwipeController::create({localizedString("participants.active_participants"),
                                            localizedString("participants.invites"), localizedString("participants.passphrase")},
                                           tabsLink_);
        applyStyle(*tabs, sharedSkin(), true, true, 3, 0);
        tabs->insertIntoRootViewController(shared_from_this(), carbon);
        return;
    }
    // The containment order counts: the list becomes a child before its view is asked for and
    // placed, and is told of its parent only when that is done.
    auto list = std::make_shared<ParticipantsListController>();
    addChild(list);
    if (carbon) layout::fill(list->view(), *carbon);
    list->didMoveToParent(this);
}

// Does nothing when the screen is not inside a navigation controller.
void ParticipantsController::openSettings() {
    auto navigation = navigationController();
    if (!navigation) return;
    auto model = std::make_shared<WebViewViewModel>(WebViewContent::participants, "");
    navigation->pushViewController(std::make_shared<WebViewController>(std::move(model)), true);
}

} // namespace drovo
