#include "Core/ViewControllers/MainBaseController.hpp"

#include <atomic>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/CheckUpdater.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Platform/Rx/BehaviorSubject.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

namespace {
std::atomic<MainBaseController::CompetitionSwitchFactory> mainBaseCompetitionSwitchFactory{nullptr};
}

MainBaseController::MainBaseController(ClassName name) : BaseViewController(std::move(name)) {}

MainBaseController::~MainBaseController() = default;

void MainBaseController::setCompetitionSwitchFactory(CompetitionSwitchFactory factory) {
    mainBaseCompetitionSwitchFactory.store(factory);
}

void MainBaseController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    std::weak_ptr<MainBaseController> weak = std::static_pointer_cast<MainBaseController>(shared_from_this());
    disposeBag.insert(LeagueInfo::shared().competitionIdentifierSubject().asObservable().subscribe([weak](const std::int64_t&) {
        if (auto self = weak.lock()) self->reloadCompetition();
    }));
}

void MainBaseController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // A tab opened after the league's data failed to come asks for it again.
    LeagueInfo::shared().retryLeagueDataLoad();
    // So does a tab opened after the start-up check left a download undone.
    CheckUpdater::shared().retryIfFailed();
    reloadCompetition();
}

void MainBaseController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // The switch belongs to this tab: a screen that takes the tab's place
    // (a match opened by a route) would otherwise stand under it.
    if (auto shown = competitionSwitch_.lock())
        if (auto host = shown->presentingViewController(); host && host->presentedViewController() == shown) host->dismiss(false);
    competitionSwitch_.reset();
}

std::size_t MainBaseController::competitionCount() { return RLM_Competizioni::ordered(0).size(); }

void MainBaseController::reloadCompetition() {
    auto stored = RLM_CompetizioniDettaglio::find(0);
    // The copy (the detail with its whole calendar) is made for a tab on
    // screen or coming on: the header reads the stored detail itself, and a
    // view loaded on its way to appearing would copy it twice over.
    currentCompetitionDetail = stored && isVisible() ? stored->detachedCopy() : nullptr;
    if (auto label = competitionLabel.lock())
        label->setText(stored                                        ? stored->nome()
                       : LeagueInfo::shared().leagueDataLoadFailed() ? localizedString("competition_not_loaded")
                                                                     : localizedString("competition_not_available"));
    if (auto chevron = competitionChevronImageView.lock()) chevron->setHidden(competitionCount() < 2);
}

void MainBaseController::showCompetitionSwitch() {
    if (competitionCount() <= 1) return;
    auto factory = mainBaseCompetitionSwitchFactory.load();
    if (!factory) return;
    if (auto screen = factory()) {
        competitionSwitch_ = screen;
        present(screen, true);
    }
}

void MainBaseController::competitionButtonPressed() {
    if (!currentCompetitionDetail && LeagueInfo::shared().leagueDataLoadFailed()) {
        LeagueInfo::shared().retryLeagueDataLoad();
        return;
    }
    showCompetitionSwitch();
}

void MainBaseController::invalidateData() {
    currentCompetitionDetail.reset();
    currentCalendar.reset();
    auto tabs = tabBarController();
    if (tabs && tabs->selectedViewController().get() == this) reloadCompetition();
}

void MainBaseController::didReceiveMemoryWarning() {
    BaseViewController::didReceiveMemoryWarning();
    auto tabs = tabBarController();
    if (!tabs) return;
    const auto& controllers = tabs->viewControllers();
    for (std::size_t index = 0; index < controllers.size(); ++index)
        if (index != tabs->selectedIndex() && controllers[index]->isViewLoaded()) controllers[index]->setView(nullptr);
}

} // namespace drovo
