/*
 * Finishes a league refresh in two stages and applies the league's own player roles.
 * refreshChangedCompetitions compares the state of each competition in the profile with the stored
 * one, requests those that are behind and tracks the requests in a dispatch group. When the group
 * has emptied, finishLeagueProfileRefresh may enter the league again, which ends with
 * applyLeagueCustomRoles, and then calls the completion. A failed download is recorded in the
 * shared flag but does not stop this path.
 */
#include "Core/Manager/CurrentLeagueRefresh.hpp"

#include "Core/Helper/Text/IntegerText.hpp"
#include "Core/Manager/LeagueInfo/DispatchGroupWait.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Network/Services/League/CompetitionBattleRoyaleService.hpp"
#include "Core/Network/Services/League/CompetitionDetailService.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Platform/Dispatch/Dispatch.hpp"

namespace drovo {

void applyLeagueCustomRoles() {
    auto realm = RealmManager::shared().realm();
    if (!realm) return;
    auto options = RLM_DrovoOpzioni::current(realm);
    if (!options) return;
    const std::string roles = options->opzioni_ruoli_custom();
    // Clearing comes before the loop; after it, the roles just assigned would be the ones cleared.
    RealmManager::shared().clearPlayersRoles();
    for (auto piece : splitText(roles, ';')) applyCustomRole(std::string(piece), realm);
}

void applyCustomRole(const std::string& entry, std::optional<odb::Database> realm) {
    auto pieces = splitText(entry, '|');
    // With "123|A" the player with id 123 gets role "A"; pieces after the second are ignored.
    if (pieces.size() < 2) return;
    auto id = parseDecimalInteger(pieces[0]);
    if (!id) return;
    if (!realm) realm = RealmManager::shared().realm();
    if (!realm) return;
    auto player = realm->object<RLM_Calciatori>(*id);
    if (!player) return;
    const std::string role(pieces[1]);
    // An unchanged role skips the write.
    if (player->ruolo() == role) return;
    player->setRole(role, realm);
}

void refreshChangedCompetitions(const fnd::Result<std::shared_ptr<RLM_Lega>>& profileResult,
                                const std::shared_ptr<RLM_Drovo>& league, bool reloadCurrentLeague, LeagueInfo& leagueInfo,
                                std::function<void()> completion, std::shared_ptr<std::atomic<bool>> failed) {
    if (profileResult.isFailure()) {
        if (failed) *failed = true;
        if (completion) completion();
        return;
    }
    // The profile is used again after the downloads end, so a detached copy is kept instead of the
    // stored object. A successful result without a profile requests nothing but still reaches the
    // completion.
    std::shared_ptr<RLM_Lega> profile = profileResult.value() ? profileResult.value()->detachedCopy() : nullptr;
    const std::string token = league ? league->token() : std::string();
    auto group = std::make_shared<dispatch::Group>();
    auto work = dispatch::Queue::global(dispatch::QoS::userInitiated);
    auto main = dispatch::Queue::main();
    if (profile) {
        for (const auto& competition : profile->competizioni()) {
            if (!competition) continue;
            const std::int64_t id = competition->id();
            const double state = competition->state();
            CompetitionDetailService detail(id, token);
            // Strictly older only: a stored state equal to the profile's is current and is not
            // requested.
            if (detail.state() < state) {
                // Entered before the request starts, and left on success and failure alike; a
                // missed leave would keep the completion from ever running.
                group->enter();
                detail.requestStoring(work, main, [group, failed](fnd::VoidResult result) {
                    if (failed && result.isFailure()) *failed = true;
                    group->leave();
                });
            }
            // Checked apart from the detail, so a battle royale can need both requests, either one
            // or none.
            if (competitionTypeFromRaw(competition->tipo()) == CompetitionType::battleRoyale) {
                CompetitionBattleRoyaleService days(id, token);
                if (days.state() < state) {
                    group->enter();
                    days.requestStoring(work, main, [group, failed](fnd::VoidResult result) {
                        if (failed && result.isFailure()) *failed = true;
                        group->leave();
                    });
                }
            }
        }
    }
    // leagueInfo is captured by reference and must outlive the downloads; the profile and
    // completion are held by the closure.
    waitThenNotify(group, main, [reloadCurrentLeague, &leagueInfo, profile, completion = std::move(completion)] {
        finishLeagueProfileRefresh(reloadCurrentLeague, leagueInfo, profile, completion);
    });
}

namespace {
void enterLeague(const RLM_Drovo& league, LeagueInfo& leagueInfo) {
    // The league must become current first, because the context rebuild and the custom roles both
    // work on the current league.
    LeagueInfo::loadCurrentLeague(league, leagueInfo.competitionIdentifier());
    leagueInfo.load();
    if (auto refreshSubscriptions = LeagueInfo::hooks().refreshSubscriptions) refreshSubscriptions();
    applyLeagueCustomRoles();
}
} // namespace

void enterLeague(const RLM_Drovo& league) { enterLeague(league, LeagueInfo::shared()); }

void finishLeagueProfileRefresh(bool reloadCurrentLeague, LeagueInfo& leagueInfo, const std::shared_ptr<RLM_Lega>& league,
                                std::function<void()> completion) {
    if (reloadCurrentLeague && league) {
        // Without a stored entry the league is not entered, yet the completion below still runs.
        if (auto entry = RLM_Drovo::find(league->id())) enterLeague(*entry, leagueInfo);
    }
    if (completion) completion();
}

} // namespace drovo
