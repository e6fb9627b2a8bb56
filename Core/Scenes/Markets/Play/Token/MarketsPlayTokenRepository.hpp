#pragma once
// The token market's requests for its item and its free agents, with the
// stored players' look-ups. Every request runs on a utility queue and
// answers on the main queue; each subscription sends its own request.
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenFreeAgent.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayTokenItem;
struct MarketsPlayTokenFreeAgentDTO;

class MarketsPlayTokenRepository : public MarketsPlayRepository {
public:
    // The item once, never completed; a failed request or decoding ends the stream with its error.
    virtual rx::Observable<MarketsPlayTokenItem> getItem(const std::string& division, const std::string& marketId) const = 0;
    // One value, the free agents in the server's order or the failure; the
    // stream never fails. Records whose player is not stored are left out.
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlayTokenFreeAgent>>> getFreeAgents(const std::string& division,
                                                                                              const std::string& marketId,
                                                                                              LeagueType leagueType) const = 0;
};

class CORE_EXPORT NetworkMarketsPlayTokenRepository : public RealmMarketsPlayRepository, public MarketsPlayTokenRepository {
public:
    std::optional<MarketsPlayer> player(std::int64_t id) const override;
    std::optional<MarketsPlayGenericFreeAgent> freeAgent(std::int64_t id, bool isVelandra) const override;
    rx::Observable<MarketsPlayTokenItem> getItem(const std::string& division, const std::string& marketId) const override;
    rx::Observable<fnd::Result<std::vector<MarketsPlayTokenFreeAgent>>> getFreeAgents(const std::string& division,
                                                                                      const std::string& marketId,
                                                                                      LeagueType leagueType) const override;
};

// The stored players of the records joined by identifier, in the records'
// order; one database for the whole list (none open leaves all out).
CORE_EXPORT std::vector<MarketsPlayTokenFreeAgent> marketsPlayTokenJoinFreeAgents(
    const std::vector<MarketsPlayTokenFreeAgentDTO>& records, LeagueType leagueType);

} // namespace drovo
