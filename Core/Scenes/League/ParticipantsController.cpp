/*
 * Shows the members of the current league, either as a plain list or, for the main administrator,
 * as the first of three tabs. The list screen requests the accepted invites, turns them into
 * participants and reloads its table, whose data source reads the screen's vector directly. The
 * container decides between list and tabs in viewDidLoad, from a flag fixed at construction. Views
 * are held weakly and owned by the view tree, and callbacks that may outlast a screen capture it
 * weakly.
 */
#include "Core/Scenes/League/ParticipantsController.hpp"

#include "Core/Helper/ErrorDescription.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Network/Services/InviteServices.hpp"
#include "Core/Persistence/RLM_Drovo.hpp"
#include "Core/Persistence/RLM_Login.hpp"
#include "Core/Scenes/Shared/Views/SharedSkin.hpp"
#include "Core/Scenes/CreateLeague/CreateLeague.hpp"
#include "Core/Scenes/League/InvitesController.hpp"
#include "Core/View/Components/LegacyToastView.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Components/Skin.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationBar.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TabSwipeController.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {


std::shared_ptr<ui::Label> participantsLabel(const std::string& identifier, ui::Rect frame) {
    auto label = std::make_shared<ui::Label>(frame);
    label->accessibilityIdentifier = identifier;
    return label;
}

// Keeps no rows of its own but reads the owner's participants at each call, so the table must be
// reloaded whenever that vector changes.
class ParticipantsRows : public ui::TableViewDataSource {
public:
    explicit ParticipantsRows(ParticipantsListController& owner) : owner_(owner) {}
    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(owner_.participants.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath path) override {
        auto cell = table.dequeue<ParticipantsCell>(ParticipantsCell::reuseIdentifier, path);
        // A row beyond the vector, possible if the table still counts by an older list, gets an
        // unconfigured cell instead of an out-of-range read.
        if (cell && path.row() < static_cast<int>(owner_.participants.size()))
            cell->configure(owner_.participants[static_cast<std::size_t>(path.row())]);
        return cell;
    }

private:
    // The list screen owns this source.
    ParticipantsListController& owner_;
};

// Stateless: each request for a page goes to ParticipantsController::page, which makes a new
// screen.
class ParticipantsTabsLink : public ui::TabSwipeDelegate {
public:
    std::shared_ptr<ui::ViewController> viewControllerAt(ui::TabSwipeController&, std::size_t index) override {
        return ParticipantsController::page(index);
    }
};

} // namespace

// ---- cell

ParticipantsCell::ParticipantsCell() : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, reuseIdentifier) {
    // Fixed frames: the text lines start at 8, 30, 50 and 70, to the right of the logo, which ends
    // at 56. The second manager's label sits in a view of its own, so hiding that view hides the
    // line.
    auto& content = *contentView();
    auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{16, 12, 40, 40});
    logo->accessibilityIdentifier = "Participants.logo";
    auto team = participantsLabel("Participants.team", {64, 8, 240, 20});
    auto user = participantsLabel("Participants.user", {64, 30, 240, 18});
    auto mail = participantsLabel("Participants.mail", {64, 50, 240, 18});
    auto admin = std::make_shared<ui::ImageView>(ui::Rect{320, 12, 24, 24});
    admin->accessibilityIdentifier = "Participants.admin";
    auto secondView = std::make_shared<ui::View>(ui::Rect{64, 70, 240, 20});
    auto second = participantsLabel("Participants.secondManager", {0, 0, 240, 20});
    secondView->addSubview(second);
    secondView->setHidden(true);
    // The casts give the list one element type; without them it could not be deduced from the
    // differing pointer types.
    for (const auto& v : {std::shared_ptr<ui::View>(logo), std::shared_ptr<ui::View>(team), std::shared_ptr<ui::View>(user),
                          std::shared_ptr<ui::View>(mail), std::shared_ptr<ui::View>(admin), secondView})
        content.addSubview(v);
    teamNameLabel = team;
    teamLogoImageView = logo;
    userNameLabel = user;
    mailLabel = mail;
    adminImageView = admin;
    secondManagerLabel = second;
    secondManagerView = secondView;
}

// Sets each part of the cell, including the empty cases, because a reused cell still carries the
// last participant's values. The second manager's text is cleared as well as hidden when there is
// none.
void ParticipantsCell::configure(const Participant& participant) {
    const auto& first = participant.firstParticipant;
    if (auto label = teamNameLabel.lock()) label->setText(first.teamName);
    // The stored logo is only the end of the address; the base comes from the configuration and is
    // joined as it stands, with no separator added.
    if (auto logo = teamLogoImageView.lock())
        logo->fetchImage(ConfigurationValues::shared().string(ConfigurationKey::teamLogoBaseUrl) + first.logo,
                         pictoran::ImageDownloader::shared());
    if (auto label = userNameLabel.lock()) label->setText(first.userName);
    if (auto label = mailLabel.lock()) label->setText(first.email);
    if (auto view = secondManagerView.lock()) view->setHidden(!participant.secondParticipant);
    if (auto label = secondManagerLabel.lock())
        label->setText(participant.secondParticipant ? std::optional<std::string>(participant.secondParticipant->userName)
                                                     : std::nullopt);
    if (auto image = adminImageView.lock()) {
        // The main administrator's icon wins if both flags are set. With neither, the null image
        // removes an icon left from an earlier row.
        image->image = first.superAdmin ? ui::Image::named("super_admin.icon")
                       : first.admin    ? ui::Image::named("admin.icon")
                                        : nullptr;
    }
}

// Resets only the second manager's view and the logo; the labels and the administrator icon are
// overwritten by configure.
void ParticipantsCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (auto view = secondManagerView.lock()) view->setHidden(true);
    if (auto logo = teamLogoImageView.lock()) logo->prepareForReuse();
}

// ---- list

ParticipantsListController::ParticipantsListController() : refreshControl(std::make_shared<ui::RefreshControl>()) {}
ParticipantsListController::~ParticipantsListController() = default;

void ParticipantsListController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 700});
    auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 390, 700}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = "Participants.table";
    root->addSubview(table);
    tableView = table;
    setView(root);
}

void ParticipantsListController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    // Set up before loading, so the data source and the pull control are in place when the answer
    // reloads the table.
    setupTableView();
    loadAcceptedInvites();
}

void ParticipantsListController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    // Layout may run many times, but the flag in setupTableView makes the repeats return at once.
    // The call matters only if the table was not there in viewDidLoad.
    setupTableView();
}

void ParticipantsListController::setupTableView() {
    if (tableSetUp_) return;
    auto table = tableView.lock();
    if (!table) return;
    // Set only once a table is found, so an early call without one leaves the set-up open for a
    // later layout pass.
    tableSetUp_ = true;
    table->registerClass<ParticipantsCell>(ParticipantsCell::reuseIdentifier);
    table->setTableFooterView(std::make_shared<ui::View>());
    // The screen keeps the source in rows_, and the source refers back by plain reference; it must
    // not be handed to anything that outlives the screen.
    rows_ = std::make_shared<ParticipantsRows>(*this);
    table->setDataSource(rows_);
    table->setRefreshControl(refreshControl);
    std::weak_ptr<ParticipantsListController> weak =
        std::static_pointer_cast<ParticipantsListController>(shared_from_this());
    // The screen owns the control and the control owns this closure, so a strong capture would be
    // a cycle.
    refreshControl->addAction(ui::valueChanged, [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->loadAcceptedInvites();
    });
}

// Starts the spinner, also on the first load, and requests the invites with a utility queue for
// the work and the main queue for the answer, as the callback touches views. Each call sends its
// own request; nothing here holds back a second one while the first is running.
void ParticipantsListController::loadAcceptedInvites() {
    refreshControl->beginRefreshing();
    std::weak_ptr<ParticipantsListController> weak =
        std::static_pointer_cast<ParticipantsListController>(shared_from_this());
    AcceptedInvitesService().request(
        dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
        [weak](fnd::Result<AcceptedInvitesService::ResponseModel> result) {
            // Comes before the check on the screen, so the error toast appears even if the user
            // has already left.
            if (result.isFailure()) LegacyToastView::show(errorToastText(result.error()), true, true);
            auto screen = weak.lock();
            if (!screen) return;
            // A failure, or a success without data, leaves the previous list standing. Otherwise
            // both vectors are replaced before the reload, as the data source reads participants
            // during it.
            if (result.isSuccess() && result.value().data) {
                screen->acceptedInvites = *result.value().data;
                screen->participants = buildParticipants(screen->acceptedInvites);
                if (auto table = screen->tableView.lock()) table->reloadData();
            }
            // Reached after success and failure alike, so the spinner doesn't keep turning after
            // an error.
            if (screen->refreshControl->isRefreshing()) screen->refreshControl->endRefreshing();
        });
}

// ---- container

ParticipantsController::ParticipantsController()
    : isSuperAdmin([] {
          // The flag is const and so has to be worked out in the initialiser. Without a stored
          // login it is false, and the user gets the plain list.
          auto login = RLM_Login::current();
          return login && login->is_superadmin();
      }()) {}

ParticipantsController::~ParticipantsController() = default;

// The indexes must match the order of the titles given to the tab controller in viewDidLoad. An
// index above 2 yields null.
std::shared_ptr<ui::ViewController> ParticipantsController::page(std::size_t index) {
    switch (index) {
    case 0: return std::make_shared<ParticipantsListController>();
    case 1: return std::make_shared<InvitesController>();
    case 2: return makePassphraseScreen();
    default: return nullptr;
    }
}

void ParticipantsController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    auto carbon = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    carbon->accessibilityIdentifier = "Participants.content";
    root->addSubview(carbon);
    carbonView = carbon;
    setView(root);
}

void ParticipantsController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    if (auto navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, false);
        // An empty image stands in for the bar's own shadow, so no line is drawn between the bar
        // and the content.
        navigation->navigationBar()->shadowImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
        navigation->navigationBar()->isTranslucent = false;
    }
    std::weak_ptr<ParticipantsController> weak = std::static_pointer_cast<ParticipantsController>(shared_from_this());
    auto gear = std::make_shared<ui::BarButtonItem>(ui::Image::named("gear_icon"), ui::BarButtonItem::Style::plain,
                                                    [weak](ui::BarButtonItem&) {
                                                        if (auto screen = weak.lock()) screen->openSettings();
                                                    });
    auto entry = RLM_Drovo::current();
    // Without a stored entry the title is empty, while the subtitle and the gear are still shown.
    setNavigationTitle(*this, entry ? entry->nome() : std::string(), localizedString("participants.title"), std::nullopt,
                       std::vector<ui::BarButtonItemPtr>{gear}, false);
    auto carbon = carbonView.lock();
    if (isSuperAdmin) {
        // The link is kept in a member so that it lives as long as the screen and its tabs.
        tabsLink_ = std::make_shared<ParticipantsTabsLink>();
        tabs = ui::TabSwipeController::create({localizedString("participants.active_participants"),
                                               localizedString("participants.invites"),
                                               localizedString("participants.passphrase")},
                                              tabsLink_);
        applyStyle(*tabs, sharedSkin(), true, true, 3, 0);
        tabs->insertIntoRootViewController(shared_from_this(), carbon);
        return;
    }
    auto list = std::make_shared<ParticipantsListController>();
    // The usual order for a child controller: it is added, its view goes in, and only then is it
    // told that it has moved. Asking for view() is what makes the list build its table and start
    // loading.
    addChild(list);
    if (carbon) addFullSizeSubview(*carbon, list->view());
    list->didMoveToParent(this);
}

void ParticipantsController::openSettings() {
    auto navigation = navigationController();
    // Outside a navigation controller there is nothing to push onto, so the gear does nothing.
    if (!navigation) return;
    auto model = std::make_shared<WebViewViewModel>(WebViewContent::participants, "");
    navigation->pushViewController(std::make_shared<WebViewController>(std::move(model)), true);
}

} // namespace drovo
