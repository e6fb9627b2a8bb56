#pragma once
// Moving the scene to a picked match: the match's league becomes the
// application's current one (the current-league context's switch: profile
// and league refreshed, the previous league back when the profile request
// fails), then its competition, then the scene is told (`changeMatch`).
// Picking a favourite does the same with the stored favourite's league and
// competition. A failed league step is logged and shown in an error toast;
// the scene keeps its match.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class RLM_Drovo;
class MatchDetailSelectionFavouritesRepository;
struct MatchDetailSelectionMatchModel;

class MatchDetailSelectionChangeLeagueRepository {
public:
    using Completion = std::function<void(std::optional<fnd::Error>)>;
    virtual ~MatchDetailSelectionChangeLeagueRepository() = default;
    // The completion runs once, on the main queue, on every path.
    virtual void changeLeague(const RLM_Drovo& league, Completion completion) = 0;
};

class CORE_EXPORT MatchDetailSelectionChangeLeagueDefaultRepository final : public MatchDetailSelectionChangeLeagueRepository {
public:
    void changeLeague(const RLM_Drovo& league, Completion completion) override;
};

class MatchDetailSelectionChangeCompetitionRepository {
public:
    virtual ~MatchDetailSelectionChangeCompetitionRepository() = default;
    // Nothing when the competition is not stored.
    virtual void changeCompetition(std::int64_t id) = 0;
};

class CORE_EXPORT MatchDetailSelectionChangeCompetitionDefaultRepository final
    : public MatchDetailSelectionChangeCompetitionRepository {
public:
    void changeCompetition(std::int64_t id) override;
};

class CORE_EXPORT MatchDetailSelectionChangeMatchUseCase {
public:
    static constexpr const char* logTag = "MatchDetailSelectionChangeMatchUseCase";
    MatchDetailSelectionChangeMatchUseCase(
        std::shared_ptr<MatchDetailSelectionChangeLeagueRepository> changeLeagueRepository,
        std::shared_ptr<MatchDetailSelectionChangeCompetitionRepository> changeCompetitionRepository);
    virtual ~MatchDetailSelectionChangeMatchUseCase() = default;

    virtual void execute(const MatchDetailMatchIdentifier& matchIdentifier, std::int64_t leagueId,
                         std::optional<std::int64_t> competitionId,
                         const rx::PublishRelay<MatchDetailSharedActions>& sharedActionsRelay);

private:
    std::shared_ptr<MatchDetailSelectionChangeLeagueRepository> changeLeagueRepository_;
    std::shared_ptr<MatchDetailSelectionChangeCompetitionRepository> changeCompetitionRepository_;
};

class CORE_EXPORT MatchDetailSelectionChangeFavouriteMatchUseCase {
public:
    static constexpr const char* logTag = "MatchDetailSelectionChangeFavouriteMatchUseCase";
    MatchDetailSelectionChangeFavouriteMatchUseCase(
        std::shared_ptr<MatchDetailSelectionChangeLeagueRepository> changeLeagueRepository,
        std::shared_ptr<MatchDetailSelectionChangeCompetitionRepository> changeCompetitionRepository,
        std::shared_ptr<const MatchDetailSelectionFavouritesRepository> favouriteRepository);
    virtual ~MatchDetailSelectionChangeFavouriteMatchUseCase() = default;

    virtual void execute(const MatchDetailMatchIdentifier& matchIdentifier,
                         const rx::PublishRelay<MatchDetailSharedActions>& sharedActionsRelay);

private:
    std::shared_ptr<MatchDetailSelectionChangeLeagueRepository> changeLeagueRepository_;
    std::shared_ptr<MatchDetailSelectionChangeCompetitionRepository> changeCompetitionRepository_;
    std::shared_ptr<const MatchDetailSelectionFavouritesRepository> favouriteRepository_;
};

class CORE_EXPORT MatchDetailSelectionAddFavouriteUseCase {
public:
    explicit MatchDetailSelectionAddFavouriteUseCase(
        std::shared_ptr<MatchDetailSelectionFavouritesRepository> favouritesRepository)
        : favouritesRepository_(std::move(favouritesRepository)) {}
    virtual ~MatchDetailSelectionAddFavouriteUseCase() = default;
    virtual void execute(const MatchDetailSelectionMatchModel& match);

private:
    std::shared_ptr<MatchDetailSelectionFavouritesRepository> favouritesRepository_;
};

class CORE_EXPORT MatchDetailSelectionRemoveFavouriteUseCase {
public:
    explicit MatchDetailSelectionRemoveFavouriteUseCase(
        std::shared_ptr<MatchDetailSelectionFavouritesRepository> favouritesRepository)
        : favouritesRepository_(std::move(favouritesRepository)) {}
    virtual ~MatchDetailSelectionRemoveFavouriteUseCase() = default;
    virtual void execute(const MatchDetailMatchIdentifier& matchIdentifier);

private:
    std::shared_ptr<MatchDetailSelectionFavouritesRepository> favouritesRepository_;
};

} // namespace drovo
