#pragma once
// The stored calendar matches of a competition's Serie A matchday, in stored
// order, without the matches that have a side without a team (-1).
// `MatchRealmRepository` reads the database on the caller's thread; every
// missing record (database, competition, calendar, day) gives no matches.
#include <cstdint>
#include <vector>

#include "Core/Scenes/Shared/Live/Match.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct Competition;

class MatchRepository {
public:
    virtual ~MatchRepository() = default;
    virtual std::vector<Match> matches(const Competition& competition, std::int64_t championshipDay) const = 0;
};

class CORE_EXPORT MatchRealmRepository final : public MatchRepository {
public:
    std::vector<Match> matches(const Competition& competition, std::int64_t championshipDay) const override;
};

} // namespace drovo
