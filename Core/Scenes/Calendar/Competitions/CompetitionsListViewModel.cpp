#include "Core/Scenes/Calendar/Competitions/CompetitionsListViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/CurrentLeagueRefresh.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Network/Services/League/LeagueProfileService.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionAdministrationServices.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionsListCellViewModel.hpp"
#include "Core/Scenes/Shared/Competitions/CompetitionError.hpp"
#include "Core/ViewControllers/Base/BottomMenuViewModel.hpp"
#include "Core/ViewControllers/BottomMenu/BottomMenuController.hpp"
#include "Core/ViewControllers/Popups/GenericConfirmPopupController.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

using CompetitionsListRows = std::vector<CompetitionsListCellViewModel>;

bool competitionsListIsAdministrator() {
    auto login = RLM_Login::current();
    return login && (login->is_admin() || login->is_superadmin());
}

std::string competitionsListDayText(std::int64_t day) { return std::to_string(day) + "\u00AA"; }

// The failed request's text in the older toast's error style.
void competitionsListToastFailure(const fnd::Error& error) {
    ToastPresenter::shared()->show(competitionRequestErrorText(error), ToastStyle::legacyError);
}

} // namespace

CompetitionsListCellViewModel::CompetitionsListCellViewModel(const RLM_Competizioni& competition, CompetitionStatus status,
                                                             rx::PublishRelay<std::int64_t> menuRelay, bool isMenuButtonHidden)
    : competitionId(competition.id()),
      competitonName(competition.nome()),
      competitonTextColor(status == CompetitionStatus::finished || status == CompetitionStatus::deleted
                              ? ui::Color(0.9607843137254902, 0.3254901960784314, 0.3254901960784314)
                              : ui::Color::black()),
      competitionImage(competitionTypeIcon(competitionTypeFromRaw(competition.tipo()).value_or(CompetitionType::none))),
      startDay(static_cast<float>(competition.giornata_inizio())),
      endDay(static_cast<float>(competition.giornata_fine())),
      startDayText(competitionsListDayText(competition.giornata_inizio())),
      endDayText(competitionsListDayText(competition.giornata_fine())),
      calendarText(localizedString("competitions_calendar")),
      isMenuButtonHidden(isMenuButtonHidden),
      menuRelay(std::move(menuRelay)) {}

struct CompetitionsListViewModel::State {
    CompetitionStatus status = CompetitionStatus::onGoing;
    bool administrator = false;
    rx::PublishRelay<std::int64_t> menuButtonTapped;
    rx::Driver<CompetitionsListRows> data;
    rx::Driver<bool> isTableViewHidden;
    rx::DisposeBag disposeBag;
};

CompetitionsListViewModel::CompetitionsListViewModel(CompetitionStatus status) : state_(std::make_shared<State>()) {
    state_->status = status;
    state_->administrator = competitionsListIsAdministrator();
    auto lookup = RLM_Competizioni::competitions(status);
    if (lookup) {
        auto relay = state_->menuButtonTapped;
        const bool hidden = !state_->administrator;
        state_->data = odb::RxChanges::collection(*lookup)
                           .map([status, relay, hidden](const odb::TypedResults<RLM_Competizioni>& results) {
                               CompetitionsListRows rows;
                               for (const auto& competition : results)
                                   if (competition) rows.emplace_back(*competition, status, relay, hidden);
                               return rows;
                           })
                           .asDriver(CompetitionsListRows{});
    }
    state_->isTableViewHidden = state_->data.map([](const CompetitionsListRows& rows) { return rows.empty(); });

    std::weak_ptr<State> weak = state_;
    auto* self = this;
    state_->disposeBag.insert(state_->menuButtonTapped.asObservable().subscribe([weak, self](const std::int64_t& identifier) {
        if (!weak.lock()) return;
        auto realm = RealmManager::shared().realm();
        self->competition = realm ? realm->object<RLM_Competizioni>(odb::PropertyValue(identifier)) : nullptr;
        if (!weak.lock()) return;
        self->showMenu(identifier);
    }));
}

CompetitionsListViewModel::~CompetitionsListViewModel() = default;

rx::PublishRelay<std::int64_t> CompetitionsListViewModel::menuButtonTapped() const { return state_->menuButtonTapped; }
rx::Driver<CompetitionsListRows> CompetitionsListViewModel::data() const { return state_->data; }
rx::Driver<bool> CompetitionsListViewModel::isTableViewHidden() const { return state_->isTableViewHidden; }
std::optional<std::string> CompetitionsListViewModel::title() const {
    if (state_->status == CompetitionStatus::deleted) return localizedString("competitionDeleted");
    return std::nullopt;
}
CompetitionStatus CompetitionsListViewModel::status() const { return state_->status; }
bool CompetitionsListViewModel::isAdministrator() const { return state_->administrator; }

void CompetitionsListViewModel::showMenu(std::int64_t) {
    using Case = CompetitionsMenuItem::Case;
    const auto cases = state_->status == CompetitionStatus::deleted ? std::vector<Case>{Case::restore}
                                                                    : CompetitionsMenuItem::items(competition.get());
    auto presenter = referenceController.lock();
    if (!presenter) return;
    std::weak_ptr<State> weak = state_;
    auto* self = this;
    std::weak_ptr<ui::ViewController> weakPresenter = presenter;
    auto menu = BottomMenuViewModel::make("", CompetitionsMenuItem::entries(cases),
                                          [weak, self, weakPresenter](const BottomMenuItemPtr& item) {
                                              auto presenter = weakPresenter.lock();
                                              if (!weak.lock() || !presenter) return;
                                              self->bottomMenuController(nullptr, item);
                                          });
    menu->referenceController = presenter;
    presenter->present(BottomMenuController::make(menu), true);
}

void CompetitionsListViewModel::bottomMenuController(const std::shared_ptr<ui::ViewController>& menu,
                                                     const BottomMenuItemPtr& item) {
    auto entry = std::dynamic_pointer_cast<const CompetitionsMenuItem>(item);
    if (!entry) return;
    // The menu closes first (the bottom menu's selection has already closed it).
    if (menu) menu->dismiss(true);
    using Case = CompetitionsMenuItem::Case;
    std::weak_ptr<State> weak = state_;
    auto* self = this;
    switch (entry->value) {
    case Case::edit:
    case Case::addTeams:
    case Case::calendar:
    case Case::days: {
        auto presenter = referenceController.lock();
        if (!presenter) return;
        const auto content = entry->value == Case::days       ? WebViewContent::competitionDay
                             : entry->value == Case::calendar ? WebViewContent::competitionCalendar
                                                              : WebViewContent::editCompetition;
        const std::string suffix = "&id=" + std::to_string(competition ? competition->id() : 0);
        auto page = std::make_shared<WebViewController>(std::make_shared<WebViewViewModel>(content, suffix));
        if (auto navigation = presenter->navigationController()) navigation->pushViewController(page, true);
        return;
    }
    case Case::calculus:
        confirm(competition, entry->confirmationKey(), [weak, self](std::int64_t id) {
            if (weak.lock()) self->resetCalculations(id);
        });
        return;
    case Case::delete_:
        confirm(competition, entry->confirmationKey(), [weak, self](std::int64_t id) {
            if (weak.lock()) self->run(Administration::archive, id);
        });
        return;
    case Case::restore:
        confirm(competition, entry->confirmationKey(), [weak, self](std::int64_t id) {
            if (weak.lock()) self->run(Administration::restore, id);
        });
        return;
    }
}

void CompetitionsListViewModel::confirm(const std::shared_ptr<RLM_Competizioni>& target, const std::string& messageKey,
                                        std::function<void(std::int64_t)> action) {
    if (!target || target->isInvalidated()) return;
    const auto identifier = target->id();
    const auto text = localizedString(messageKey, {target->nome()});
    auto presenter = referenceController.lock();
    if (!presenter) return;
    auto popup = GenericConfirmPopupController::instantiate();
    if (!popup) return;
    ConfirmPopupConfiguration configuration;
    configuration.description = ui::AttributedString(text);
    configuration.defaultButton = ConfirmPopupConfiguration::DefaultButton::right;
    popup->configuration = configuration;
    popup->completionBlock = [action = std::move(action), identifier] { action(identifier); };
    presenter->present(popup, true);
}

void CompetitionsListViewModel::resetCalculations(std::int64_t competitionId) {
    std::weak_ptr<State> weak = state_;
    auto* self = this;
    CompetitionResetService(CompetitionResetRequest{competitionId})
        .request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                 [weak, self](fnd::Result<CompetitionResetService::ResponseModel> result) {
                     if (result.isFailure()) {
                         competitionsListToastFailure(result.error());
                         return;
                     }
                     ToastPresenter::shared()->show(localizedString("cancel_all_calcululs_success"), ToastStyle::legacySuccess);
                     if (weak.lock()) self->refreshLeague();
                 });
}

void CompetitionsListViewModel::run(Administration administration, std::int64_t competitionId) {
    std::weak_ptr<State> weak = state_;
    auto* self = this;
    auto completion = [weak, self](const fnd::Result<CompetitionDeleteService::ResponseModel>& result) {
        if (result.isFailure()) {
            competitionsListToastFailure(result.error());
            return;
        }
        if (weak.lock()) self->refreshLeague();
    };
    const auto queue = dispatch::Queue::global(dispatch::QoS::utility);
    if (administration == Administration::archive)
        CompetitionDeleteService(CompetitionDeleteRequest{competitionId}).request(queue, dispatch::Queue::main(), completion);
    else CompetitionEnableService(CompetitionDeleteRequest{competitionId}).request(queue, dispatch::Queue::main(), completion);
}

void CompetitionsListViewModel::refreshLeague() {
    LeagueProfileService service;
    service.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                    [](fnd::Result<LeagueProfileService::ResponseModel> result) {
                        fnd::Result<std::shared_ptr<RLM_Lega>> profile =
                            result.isFailure() ? fnd::Result<std::shared_ptr<RLM_Lega>>(result.error())
                                               : fnd::Result<std::shared_ptr<RLM_Lega>>(
                                                     result.value().data ? result.value().data->league : nullptr);
                        refreshChangedCompetitions(profile, nullptr, true, LeagueInfo::shared(), {});
                    });
}

} // namespace drovo
