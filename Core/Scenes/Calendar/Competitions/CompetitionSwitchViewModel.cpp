#include "Core/Scenes/Calendar/Competitions/CompetitionSwitchViewModel.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionAdministrationServices.hpp"
#include "Core/Scenes/Calendar/Competitions/CompetitionSwitchCellViewModel.hpp"
#include "Core/Scenes/Shared/Competitions/CompetitionError.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

std::string competitionSwitchStoredOrder() {
    auto entry = RLM_Drovo::current();
    return entry ? entry->ordine_comp() : std::string();
}

// The answer's order of the current league entry, kept in that entry.
void competitionSwitchStore(const CompetitionSortResponse& answer) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto entry = RLM_Drovo::current(realm);
    if (!entry) return;
    for (const auto& league : answer.leagues) {
        if (!league || league->id() != entry->id()) continue;
        const auto order = league->ordine_comp();
        RealmManager::updateFields(*realm, [&] { entry->ordine_comp = order; });
        return;
    }
}

} // namespace

std::string competitionOrderText(const std::vector<std::int64_t>& identifiers) {
    std::string text;
    for (std::size_t i = 0; i < identifiers.size(); ++i) {
        if (i > 0) text += ';';
        text += std::to_string(identifiers[i]);
    }
    return text;
}

struct CompetitionSwitchViewModel::State {
    rx::BehaviorRelay<std::string> saveOrder{std::string()};
    rx::PublishRelay<rx::Void> viewWillDisappear;
    rx::PublishRelay<std::int64_t> competitionSelected;
    std::vector<CompetitionSwitchSection> sections;
    rx::DisposeBag disposeBag;
};

CompetitionSwitchViewModel::CompetitionSwitchViewModel() : state_(std::make_shared<State>()) {
    state_->saveOrder.accept(competitionSwitchStoredOrder());
    std::vector<CompetitionSwitchCellViewModel> rows;
    const auto current = LeagueInfo::shared().competitionIdentifier();
    for (const auto& competition : RLM_Competizioni::ordered(0))
        if (competition) rows.push_back({competition->id() == current, competition->nome(), competition->id()});
    state_->sections = {CompetitionSwitchSection{"-", std::move(rows)}};

    state_->disposeBag.insert(state_->competitionSelected.asObservable().subscribe([](const std::int64_t& identifier) {
        auto realm = RealmManager::shared().realm();
        if (!realm) return;
        auto competition = realm->object<RLM_Competizioni>(odb::PropertyValue(identifier));
        if (competition) LeagueInfo::shared().switchCompetition(*competition);
    }));

    auto order = state_->saveOrder;
    state_->disposeBag.insert(
        state_->viewWillDisappear.asObservable()
            .map([order](const rx::Void&) { return order.value(); })
            .filter([](const std::string& text) { return text != competitionSwitchStoredOrder(); })
            .flatMapLatest([](const std::string& text) {
                return CompetitionSortService(CompetitionSortRequest{text})
                    .requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main());
            })
            .subscribe([](const fnd::Result<ResponseWrapper<CompetitionSortResponse>>& result) {
                if (!result) {
                    ToastPresenter::shared()->show(competitionRequestErrorText(result.error()), ToastStyle::legacyError);
                    return;
                }
                if (result.value().data) competitionSwitchStore(*result.value().data);
            }));
}

CompetitionSwitchViewModel::~CompetitionSwitchViewModel() = default;

rx::Observable<std::vector<CompetitionSwitchSection>> CompetitionSwitchViewModel::competitionsModels() const {
    return rx::Observable<std::vector<CompetitionSwitchSection>>::just(state_->sections);
}
rx::BehaviorRelay<std::string> CompetitionSwitchViewModel::saveOrder() const { return state_->saveOrder; }
rx::PublishRelay<rx::Void> CompetitionSwitchViewModel::viewWillDisappear() const { return state_->viewWillDisappear; }
rx::PublishRelay<std::int64_t> CompetitionSwitchViewModel::competitionSelected() const { return state_->competitionSelected; }

} // namespace drovo
