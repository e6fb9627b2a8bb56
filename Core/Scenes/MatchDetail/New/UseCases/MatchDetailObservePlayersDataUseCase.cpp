#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailObservePlayersDataUseCase.hpp"

#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/LiveRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailTeamsRepository.hpp"
#include "Core/Scenes/Shared/Live/LiveDataSource.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

struct ObservePlayersDataElement {
    MatchDetailPlayersDataState state;
    bool liveApplies = false;
};

} // namespace

MatchDetailObservePlayersDataUseCase::MatchDetailObservePlayersDataUseCase(
    std::shared_ptr<MatchDetailTeamsRepository> matchDetailTeamsRepository, std::shared_ptr<LiveRepository> liveRepository,
    std::shared_ptr<LiveDataSource> liveDataSource)
    : matchDetailTeamsRepository_(std::move(matchDetailTeamsRepository)),
      liveRepository_(std::move(liveRepository)),
      liveDataSource_(std::move(liveDataSource)) {}

MatchDetailObservePlayersDataUseCase::~MatchDetailObservePlayersDataUseCase() = default;

rx::Observable<MatchDetailObservePlayersDataUseCase::Teams> MatchDetailObservePlayersDataUseCase::execute(
    const rx::Observable<std::shared_ptr<MatchDetailStaticModel>>& staticModel) const {
    using State = MatchDetailPlayersDataState;
    auto teams = matchDetailTeamsRepository_;
    auto live = liveRepository_;
    auto source = liveDataSource_;

    auto dataStates = staticModel.flatMapLatest([teams](const std::shared_ptr<MatchDetailStaticModel>& model) {
        if (!model || model->dataState == MatchDetailDataState::loading)
            return rx::Observable<State>::just(State::of(State::Kind::loading));
        if (model->dataState == MatchDetailDataState::unavailable || model->dataState == MatchDetailDataState::failed)
            return rx::Observable<State>::just(State::of(State::Kind::unavailable));
        return teams->update(*model);
    });

    auto envelopes = rx::Observable<LiveEnvelope>::deferred([source] {
        if (!source) return rx::Observable<LiveEnvelope>::just(LiveNetworkDataSource::emptyEnvelope());
        auto relay = source->liveRelay().asObservable();
        if (auto current = source->currentResponse()) return relay.startWith(*current);
        return relay;
    });

    auto elements = rx::combineLatest(dataStates, envelopes).map([live](const std::tuple<State, LiveEnvelope>& pair) {
        const auto& [state, envelope] = pair;
        ObservePlayersDataElement element{state, false};
        if (state.kind == State::Kind::loaded) element.liveApplies = live->update(envelope.data) && live->livePlayersAvailable();
        return element;
    });

    // The previous element that passed, per subscription.
    auto passing = rx::Observable<ObservePlayersDataElement>::deferred([elements] {
        auto previous = std::make_shared<std::optional<State>>();
        return elements.filter([previous](const ObservePlayersDataElement& element) {
            if (*previous && **previous == element.state && !element.liveApplies) return false;
            *previous = element.state;
            return true;
        });
    });

    return passing.map([teams](const ObservePlayersDataElement&) { return Teams{teams->firstTeam(), teams->secondTeam()}; });
}

} // namespace drovo
