#pragma once
// The end of a current-league refresh: the competitions whose server stamp is
// newer than the stored copy are downloaded again, then the league is selected
// again and the context rebuilt; and the league's own player roles, applied to
// the stored Serie A players.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/ObjectStore/Database.hpp"

namespace drovo {

class LeagueInfo;
class RLM_Drovo;
class RLM_Lega;

// Gives the stored players the roles the current league's options assign
// ("id|role" entries separated by ";"); without options nothing changes.
CORE_EXPORT void applyLeagueCustomRoles();
// One "id|role" entry; malformed entries and players not stored change nothing.
CORE_EXPORT void applyCustomRole(const std::string& entry, std::optional<odb::Database> realm = std::nullopt);

// The user enters the league: it becomes current (with the context's
// competition when it has it), the context is rebuilt, the push topics
// refreshed and the league's custom roles applied.
CORE_EXPORT void enterLeague(const RLM_Drovo& league);

// Runs on the main queue when the league-profile request of a refresh ended.
// A failure calls the completion at once. Otherwise the detail (and, for a
// battle royale, its days) of every competition of the profile whose stored
// copy is older is requested with the league entry's token ("" without one);
// when those have ended, finishLeagueProfileRefresh runs on the main queue.
// `failed`, when given, is set when the profile or a detail failed.
CORE_EXPORT void refreshChangedCompetitions(const fnd::Result<std::shared_ptr<RLM_Lega>>& profileResult,
                                            const std::shared_ptr<RLM_Drovo>& league, bool reloadCurrentLeague,
                                            LeagueInfo& leagueInfo, std::function<void()> completion,
                                            std::shared_ptr<std::atomic<bool>> failed = nullptr);
// With the reload flag and a profile whose league entry is stored: that entry
// becomes current again (the context's competition), the context is rebuilt,
// the push topics refreshed and the custom roles applied. The completion last.
CORE_EXPORT void finishLeagueProfileRefresh(bool reloadCurrentLeague, LeagueInfo& leagueInfo,
                                            const std::shared_ptr<RLM_Lega>& league, std::function<void()> completion);

} // namespace drovo
