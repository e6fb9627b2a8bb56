#pragma once
// The favourite matches of the logged-in user: the day's list, look-ups and
// tests, adding and removing. Every operation is the logged-in user's (the
// record key carries the user and the battle-royale team). The database
// store reads and writes on the calling (main) thread; without a database it
// answers empty and changes nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Live/MatchDetailSelectionMatchModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MatchDetailSelectionFavourite;
class UserRepository;

class MatchDetailSelectionFavouritesRepository : public MatchDetailFavouritesRepository {
public:
    virtual std::vector<MatchDetailSelectionFavourite> favourites(std::int64_t championshipDay, std::int64_t userId) const = 0;
    virtual std::optional<MatchDetailSelectionFavourite> favourite(const std::string& matchPK,
                                                                   std::optional<std::int64_t> battleRoyaleTeamId) const = 0;
    // Stores the match, replacing the user's record of the same match and team.
    virtual void add(const MatchDetailSelectionMatchModel& match) = 0;
    // Only the record of that team (none: the match's own) goes.
    virtual void remove(const std::string& matchPK, std::optional<std::int64_t> battleRoyaleTeamId) = 0;
    // A signal at once, then one after every change of the stored favourites
    // (of any user), on the subscribing (main) thread; nothing without a database.
    virtual rx::Observable<rx::Void> changes() const = 0;
};

class CORE_EXPORT MatchDetailSelectionFavouritesRealmRepository final : public MatchDetailSelectionFavouritesRepository {
public:
    explicit MatchDetailSelectionFavouritesRealmRepository(std::shared_ptr<const UserRepository> userRepository);

    // The match's own record (no battle-royale team).
    bool isFavourite(const std::string& matchPrimaryIdentifier) const override;
    // Any record of the team in the league on that day (the competition is not compared).
    bool isFavourite(std::int64_t leagueId, std::int64_t competitionId, std::int64_t teamId,
                     std::int64_t championshipDay) const override;
    std::vector<MatchDetailSelectionFavourite> favourites(std::int64_t championshipDay, std::int64_t userId) const override;
    std::optional<MatchDetailSelectionFavourite> favourite(const std::string& matchPK,
                                                           std::optional<std::int64_t> battleRoyaleTeamId) const override;
    void add(const MatchDetailSelectionMatchModel& match) override;
    void remove(const std::string& matchPK, std::optional<std::int64_t> battleRoyaleTeamId) override;
    rx::Observable<rx::Void> changes() const override;

private:
    std::int64_t userId() const;
    std::shared_ptr<const UserRepository> userRepository_;
};

} // namespace drovo
