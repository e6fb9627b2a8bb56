/*
 * Builds the team screen and offers the way into it: showTeamDetail looks the team up and pushes a
 * controller made with it. loadView lays out the header and an empty container, viewDidLoad puts
 * the tab strip into that container, and the strip asks for its screens through page. The header's
 * values come from the view model, and a tap on the roster area goes back to it through a relay.
 * The container and labels must exist before the tabs and bindings use them.
 */
#include "Core/Scenes/Teams/Detail/TeamDetailController.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Calendar/Calendar.hpp"
#include "Core/Scenes/Shared/Views/SharedSkin.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/Scenes/Teams/Detail/Roster/TeamRosterController.hpp"
#include "Core/Scenes/Teams/Detail/Roster/TeamRosterViewModel.hpp"
#include "Core/Scenes/Teams/Detail/TeamDetailViewModel.hpp"
#include "Core/View/Components/Navigation/NavigationBarHelpers.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/Skin.hpp"
#include "Core/View/Layout.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

// White, as these labels lie on the header's blue gradient.
std::shared_ptr<ui::Label> teamDetailLabel(ui::Identifier::Set identifier, LatoFace face, double size) {
    auto label = std::make_shared<ui::Label>();
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(face, size);
    label->textColor = ui::Color::white();
    return label;
}

} // namespace

// viewModel is declared before team in the class, so it is initialised first and gets the pointer
// before the move empties it; swapping the two declarations would hand the view model a null team.
// The tap recognizer is made here because both loadView and bindInputs use it.
TeamDetailController::TeamDetailController(std::shared_ptr<RLM_Fantasquadre> team)
    : BaseXIBController(ClassName(typeName)), viewModel(std::make_shared<TeamDetailViewModel>(team)), team(std::move(team)) {
    rosterTapRecognizer = std::make_shared<ui::TapGestureRecognizer>();
}

TeamDetailController::~TeamDetailController() = default;

void TeamDetailController::loadView() {
    const std::string name = typeName;
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::white());
    auto header = std::make_shared<GradientView>();
    header->accessibilityIdentifier = name + ".header";
    // The league's blues behind the header's white texts.
    header->firstColor = ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0);
    header->secondColor = ui::Color(17 / 255.0, 105 / 255.0, 247 / 255.0);
    auto badge = std::make_shared<ShirtLogoView>(ui::Rect{0, 0, 72, 40});
    badge->accessibilityIdentifier = name + ".badge";
    auto teamName = teamDetailLabel(name + ".teamName", LatoFace::bold, 20);
    auto coaches = teamDetailLabel(name + ".managerName", LatoFace::medium, 14);
    auto creditsCaption = teamDetailLabel(name + ".creditsCaption", LatoFace::medium, 13);
    creditsCaption->setText("Crediti");
    auto credits = teamDetailLabel(name + ".credits", LatoFace::bold, 22);
    auto rosterArea = std::make_shared<ui::View>();
    rosterArea->accessibilityIdentifier = name + ".rosterArea";
    auto indicator = std::make_shared<ui::ImageView>();
    indicator->accessibilityIdentifier = name + ".rosterIndicator";
    rosterArea->addSubview(indicator);
    rosterArea->addGestureRecognizer(rosterTapRecognizer);
    // Two columns: the badge with the credits 30 under it, and beside it the
    // team's and the coaches' names; the roster's entry on the credits' line.
    auto badgeAndCredits = layout::column(2, {badge, creditsCaption, credits}, layout::Align::leading);
    // Replaces the column's spacing of 2 after the badge only. The caption's top is then 20 + 40 +
    // 30 = 90 under the bar, and the roster area, aligned with it and 56 high, ends at 146, inside
    // the header's 160.
    badgeAndCredits->setCustomSpacing(30, badge);
    auto names = layout::column(4, {teamName, coaches});
    // The views differ in type, so each is converted to ViewPtr to give the braced list one
    // element type.
    for (ui::ViewPtr v : {ui::ViewPtr(badgeAndCredits), ui::ViewPtr(names), ui::ViewPtr(rosterArea)}) header->addSubview(v);
    auto container = std::make_shared<ui::View>();
    container->accessibilityIdentifier = name + ".tabs";
    root->addSubview(header);
    root->addSubview(container);
    // The header is 160 points under the bar (its blue reaching under a
    // see-through one); the tab strip and its pages take the rest.
    const auto top = root->safeAreaTopAnchor();
    // Activated only once all views are in the tree, as constraints need a common ancestor. The
    // names start 16 + 72 + 12 = 100 from the leading safe edge and end 16 before the trailing
    // one.
    layout::activate({
        layout::edgesTo(*header, *root, {}, layout::edges::top | layout::edges::sides),
        layout::equal(header->bottomAnchor(), top, 160),
        layout::safeEdgesTo(*badgeAndCredits, *root, {20, 16, 0, 0}, layout::edges::top | layout::edges::leading),
        layout::sizeOf(*badge, 72, 40),
        layout::safeEdgesTo(*names, *root, {16, 0, 0, 16}, layout::edges::top | layout::edges::trailing),
        layout::after(*names, *badge, 12),
        layout::edgesTo(*rosterArea, *creditsCaption, {}, layout::edges::top),
        layout::edgesTo(*rosterArea, *names, {}, layout::edges::trailing),
        layout::sizeOf(*rosterArea, 144, 56),
        layout::centersOn(*indicator, *rosterArea),
        layout::sizeOf(*indicator, 32, 32),
        layout::below(*container, *header),
        layout::edgesTo(*container, *root, {}, layout::edges::sides | layout::edges::bottom),
    });
    // Weak members: the views live through root, which setView receives. creditsLabel is the fixed
    // caption, creditsValueLabel the one bindOutputs fills.
    headerView = header;
    shirtLogoView = badge;
    teamLabel = teamName;
    playerLabel = coaches;
    creditsLabel = creditsCaption;
    creditsValueLabel = credits;
    completeRosterIndicator = indicator;
    tabsContainerView = container;
    setView(std::move(root));
}

void TeamDetailController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    viewModel->referenceController = std::static_pointer_cast<ui::ViewController>(shared_from_this());
    auto self = std::dynamic_pointer_cast<TeamDetailController>(shared_from_this());
    // The order of the titles fixes the indexes page receives: roster 0, calendar 1. Change both
    // together.
    tabs = ui::TabSwipeController::create({localizedString("roster"), localizedString("calendar_results")}, self);
    applyStyle(*tabs, sharedSkin(), true, true, 2, 0);
    tabs->insertIntoRootViewController(self, tabsContainerView.lock());
    // An image of size 0 by 0 takes the place of the bar's shadow line, which would otherwise
    // separate the bar from the header.
    if (auto navigation = navigationController())
        navigation->navigationBar()->shadowImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    auto league = RLM_Drovo::current();
    setNavigationTitle(*this, league ? league->nome() : std::string(), localizedString("team_details"),
                       std::vector<ui::BarButtonItemPtr>{}, std::vector<ui::BarButtonItemPtr>{}, false);
}

void TeamDetailController::bindOutputs() {
    if (auto badge = shirtLogoView.lock()) showShirtLogo(*badge, viewModel->shirtLogoViewModel());
    // Uses this only while bindOutputs runs; the subscription it makes holds just the label,
    // weakly.
    auto bindText = [this](const rx::Observable<std::string>& source, const std::weak_ptr<ui::Label>& target) {
        disposeBag.insert(source.subscribe([target](const std::string& text) {
            if (auto label = target.lock()) label->setText(text);
        }));
    };
    bindText(viewModel->teamName(), teamLabel);
    bindText(viewModel->managerName(), playerLabel);
    bindText(viewModel->credits(), creditsValueLabel);
    std::weak_ptr<ui::ImageView> indicator = completeRosterIndicator;
    // Any status other than complete shows the incomplete image.
    disposeBag.insert(viewModel->rosterStatus().subscribe([indicator](const RosterStatus& status) {
        if (auto view = indicator.lock())
            view->image = ui::Image::named(status == RosterStatus::complete ? "lineup-set" : "roster-incomplete");
    }));
}

void TeamDetailController::bindInputs() {
    auto relay = viewModel->showRosterPopup();
    // The target captures the relay by value, so it holds no pointer to the controller that owns
    // the recognizer.
    rosterTapRecognizer->addTarget([relay](ui::GestureRecognizer&) { relay.accept(rx::Void{}); });
}

// Done on each appearance, since another screen of the same stack may have hidden the bar in the
// meantime.
void TeamDetailController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

// Makes new screens at each call and keeps none. The roster controller owns its view model, which
// points back weakly, so the two do not keep each other alive; without that link openPlayerDetail
// finds no stack to push on. A null team becomes id 0.
std::shared_ptr<ui::ViewController> TeamDetailController::page(std::size_t index) {
    if (index == 0) {
        auto model = std::make_shared<TeamRosterViewModel>(team ? team->id() : 0);
        auto roster = std::make_shared<TeamRosterController>(model);
        model->referenceController = roster;
        return roster;
    }
    if (index > 1) Logger::logError(fnd::Error("Indice > 1 in TeamDetail", 0));
    return makeTeamCalendarScreen(team);
}

// True means the screen was pushed. False comes from a missing realm, an id that is not stored or
// a caller outside a navigation stack, and then nothing is pushed.
bool showTeamDetail(ui::ViewController& from, std::int64_t teamId) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return false;
    auto team = realm->object<RLM_Fantasquadre>(odb::PropertyValue(teamId));
    auto navigation = from.navigationController();
    if (!team || !navigation) return false;
    navigation->pushViewController(std::make_shared<TeamDetailController>(team), true);
    return true;
}

} // namespace drovo
