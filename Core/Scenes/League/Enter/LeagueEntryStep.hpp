#pragma once
// What follows an accepted league entry (code, passphrase): the entered league
// is looked up in the answer's user, refreshed with reload and made current
// with its first competition, and the context rebuilt. The outcome is reported
// once on the main queue: none, or the error to show ("Errore" for a missing
// payload, user or league; "invite_already_accepted" for a known invitation).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/League/Enter/EnterLeagueRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct EnterLeagueResponse;

// One entry attempt as it came back: the answer's payload (none when the
// answer had none) or the failure, also a rule the screen checked itself.
struct LeagueEntryAttempt {
    std::shared_ptr<const EnterLeagueResponse> response;
    std::optional<fnd::Error> error;
};

// The answer's payload as an attempt carries it.
CORE_EXPORT std::shared_ptr<const EnterLeagueResponse> leagueEntryPayload(const std::optional<EnterLeagueResponse>& payload);
CORE_EXPORT void finishLeagueEntry(const std::optional<EnterLeagueResponse>& payload,
                                   std::function<void(std::optional<fnd::Error>)> done);
// The error of a rule the screen checks itself: its text as domain, code 0.
CORE_EXPORT fnd::Error leagueEntryError(const std::string& key);
// After a successful entry: `createTeam` on the router, else on a new
// enter-league flow on the reference screen's navigation stack; nothing
// without either.
CORE_EXPORT void continueToTeamCreation(const std::optional<ui::StrongRouter<EnterLeagueRoute>>& router,
                                        const std::weak_ptr<ui::ViewController>& referenceController);

} // namespace drovo
