/*
 * Holds the steps both entry tabs share after the server has answered. finishLeagueEntry() finds
 * the entered league in the payload, refreshes it and makes it current, then reports through its
 * callback. On success the view models call continueToTeamCreation(), which prefers the router and
 * falls back to the screen's navigation stack.
 */
#include "Core/Scenes/League/Enter/LeagueEntryStep.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Network/Services/League/EnterLeagueResponse.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Scenes/League/Enter/EnterLeagueCoordinator.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

fnd::Error leagueEntryError(const std::string& key) { return fnd::Error(localizedString(key), 0); }

void continueToTeamCreation(const std::optional<ui::StrongRouter<EnterLeagueRoute>>& router,
                            const std::weak_ptr<ui::ViewController>& referenceController) {
    // Both the optional and the router inside it must be set; an empty router also leads to the
    // fallback below.
    if (router && *router) {
        auto copy = *router;
        copy.trigger(EnterLeagueRoute::createTeam());
        return;
    }
    auto screen = referenceController.lock();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation) return;
    auto flow = std::make_shared<EnterLeagueCoordinator>(navigation);
    flow->trigger(EnterLeagueRoute::createTeam());
}

std::shared_ptr<const EnterLeagueResponse> leagueEntryPayload(const std::optional<EnterLeagueResponse>& payload) {
    return payload ? std::make_shared<const EnterLeagueResponse>(*payload) : nullptr;
}

void finishLeagueEntry(const std::optional<EnterLeagueResponse>& payload, std::function<void(std::optional<fnd::Error>)> done) {
    // Queued even when already on the main queue, so done does not run inside the caller's own
    // call. The block copies done, since the parameter ends with this function.
    auto fail = [&](const char* key) { dispatch::Queue::main()->async([done, error = leagueEntryError(key)] { done(error); }); };
    if (!payload || !payload->user) return fail("Errore");
    std::shared_ptr<RLM_Drovo> entered;
    for (const auto& league : payload->user->drovo()) {
        if (league && league->id() == payload->meta.leagueId) {
            entered = league->detachedCopy();
            break;
        }
    }
    // Checked before the invite flag, so a league absent from the user's list gives "Errore"
    // whatever the flag says.
    if (!entered) return fail("Errore");
    if (!payload->meta.invite) return fail("invite_already_accepted");
    // The callback captures entered, which keeps the league behind the raw pointer alive until the
    // refresh has answered.
    LeagueInfo::shared().refresh(entered.get(), true, [entered, done] {
        // The entered league is current whatever the refresh could download.
        if (!LeagueInfo::loadCurrentLeague(*entered, -1)) {
            done(leagueEntryError("Errore"));
            return;
        }
        LeagueInfo::shared().load();
        done(std::nullopt);
    });
}

} // namespace drovo
