#pragma once
// The heart of one match-detail scene, shared by its field and list tabs: it
// loads the model of the match shown (stored first, then refreshed with the
// matchday's line-ups: the same object twice), derives both teams' live
// states from it, owns the scene's one action channel and carries out the
// actions that concern the whole scene (another match, routes, simulator,
// toasts and popups, live mode, opponent notifications). Loading starts when
// it is made; actions are handled on a later main-queue turn, only while the
// view model lives, and only once a model and a pair of team states exist.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MatchDetailStaticModel;
class MatchDetailObserveStaticModelUseCase;
class MatchDetailUpdateStaticModelUseCase;
class MatchDetailObservePlayersDataUseCase;
class MatchDetailUpdateLivePlayersUseCase;
class MatchDetailSharedNavigationUseCase;
class MatchDetailGetSimulatorActionUseCase;
class MatchDetailGetSimulatorRequestUseCase;
class MatchDetailSimulateResultUseCase;
class MatchDetailObserveLiveButtonHiddenUseCase;
class MatchDetailGoToLiveUseCase;
class MatchDetailSetNotificationStatusUseCase;
class MatchDetailRefreshNotificationUseCase;
class MatchDetailShowProbablePromoPopupUseCase;

class CORE_EXPORT MatchDetailSharedViewModelUseCases {
public:
    MatchDetailSharedViewModelUseCases(std::shared_ptr<MatchDetailObserveStaticModelUseCase> observeStaticModel,
                                       std::shared_ptr<MatchDetailUpdateStaticModelUseCase> updateStaticModel,
                                       std::shared_ptr<MatchDetailObservePlayersDataUseCase> observePlayersData,
                                       std::shared_ptr<MatchDetailUpdateLivePlayersUseCase> updatePlayersData,
                                       std::shared_ptr<MatchDetailSharedNavigationUseCase> navigation,
                                       std::shared_ptr<MatchDetailGetSimulatorActionUseCase> simulatorAction,
                                       std::shared_ptr<MatchDetailGetSimulatorRequestUseCase> simulatorRequest,
                                       std::shared_ptr<MatchDetailSimulateResultUseCase> simulatorResult,
                                       std::shared_ptr<MatchDetailObserveLiveButtonHiddenUseCase> liveButtonHidden,
                                       std::shared_ptr<MatchDetailGoToLiveUseCase> goToLive,
                                       std::shared_ptr<MatchDetailSetNotificationStatusUseCase> setNotificationStatus,
                                       std::shared_ptr<MatchDetailRefreshNotificationUseCase> refreshNotification,
                                       std::shared_ptr<MatchDetailShowProbablePromoPopupUseCase> probablePromoPopup);
    ~MatchDetailSharedViewModelUseCases();

    const std::shared_ptr<MatchDetailObserveStaticModelUseCase> observeStaticModel;
    const std::shared_ptr<MatchDetailUpdateStaticModelUseCase> updateStaticModel;
    const std::shared_ptr<MatchDetailObservePlayersDataUseCase> observePlayersData;
    const std::shared_ptr<MatchDetailUpdateLivePlayersUseCase> updatePlayersData;
    const std::shared_ptr<MatchDetailSharedNavigationUseCase> navigation;
    const std::shared_ptr<MatchDetailGetSimulatorActionUseCase> simulatorAction;
    const std::shared_ptr<MatchDetailGetSimulatorRequestUseCase> simulatorRequest;
    const std::shared_ptr<MatchDetailSimulateResultUseCase> simulatorResult;
    const std::shared_ptr<MatchDetailObserveLiveButtonHiddenUseCase> liveButtonHidden;
    const std::shared_ptr<MatchDetailGoToLiveUseCase> goToLive;
    const std::shared_ptr<MatchDetailSetNotificationStatusUseCase> setNotificationStatus;
    const std::shared_ptr<MatchDetailRefreshNotificationUseCase> refreshNotification;
    const std::shared_ptr<MatchDetailShowProbablePromoPopupUseCase> probablePromoPopup;
};

class MatchDetailSharedViewModelDependencies {
public:
    virtual ~MatchDetailSharedViewModelDependencies() = default;
    virtual const std::shared_ptr<MatchDetailSharedViewModelUseCases>& useCases() const = 0;
};

class MatchDetailSharedViewModelInput {
public:
    virtual ~MatchDetailSharedViewModelInput() = default;
    // The scene's action channel, handed to every producer of actions.
    virtual const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay() const = 0;
    virtual bool isLive() const = 0;
    // The match the scene was opened with.
    virtual const MatchDetailMatchIdentifier& matchIdentifier() const = 0;
    // The match shown now (changed only by `changeMatch`).
    virtual const rx::BehaviorRelay<MatchDetailMatchIdentifier>& selectedMatchIdentifier() const = 0;
};

class MatchDetailSharedViewModelOutput {
public:
    using Teams = std::pair<MatchDetailTeamState, MatchDetailTeamState>;
    virtual ~MatchDetailSharedViewModelOutput() = default;
    // The model of the match shown; shared, the latest replayed.
    virtual const rx::Observable<std::shared_ptr<MatchDetailStaticModel>>& matchStaticData() const = 0;
    // (home, away) with the live data merged and the switches applied; shared, the latest replayed.
    virtual const rx::Observable<Teams>& playersData() const = 0;
};

class CORE_EXPORT MatchDetailSharedViewModel : public MatchDetailSharedViewModelDependencies,
                                               public MatchDetailSharedViewModelInput,
                                               public MatchDetailSharedViewModelOutput,
                                               public std::enable_shared_from_this<MatchDetailSharedViewModel> {
    struct Passkey {};

public:
    // Made and wired at once (loading starts).
    static std::shared_ptr<MatchDetailSharedViewModel> make(MatchDetailMatchIdentifier matchIdentifier, bool isLive,
                                                            std::shared_ptr<MatchDetailSharedViewModelUseCases> useCases);
    MatchDetailSharedViewModel(Passkey, MatchDetailMatchIdentifier matchIdentifier, bool isLive,
                               std::shared_ptr<MatchDetailSharedViewModelUseCases> useCases);
    ~MatchDetailSharedViewModel() override;

    const std::shared_ptr<MatchDetailSharedViewModelUseCases>& useCases() const override;
    const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay() const override;
    bool isLive() const override;
    const MatchDetailMatchIdentifier& matchIdentifier() const override;
    const rx::BehaviorRelay<MatchDetailMatchIdentifier>& selectedMatchIdentifier() const override;
    const rx::Observable<std::shared_ptr<MatchDetailStaticModel>>& matchStaticData() const override;
    const rx::Observable<Teams>& playersData() const override;

    // Carries out one action with the latest model and team states (main thread).
    virtual void handle(const MatchDetailSharedActions& action, const std::shared_ptr<MatchDetailStaticModel>& staticModel,
                        const Teams& playersData);

private:
    void wire();
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
