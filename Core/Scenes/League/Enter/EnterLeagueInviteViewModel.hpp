#pragma once
// The invitation-code tab: the code (from the field or an invitation link),
// whether it may be sent (exactly 10 characters), and the attempt a proceed
// tap starts under the loading overlay. A tap during an attempt is ignored.
// After an accepted entry the flow goes on to team creation: through the
// router, else through a new enter-league flow on the screen's stack.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/League/Enter/EnterLeagueRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace rx {
struct Void;
}

namespace drovo {

struct LeagueEntryAttempt;

class CORE_EXPORT EnterLeagueInviteViewModel {
public:
    using RouterType = std::optional<ui::StrongRouter<EnterLeagueRoute>>;

    EnterLeagueInviteViewModel(RouterType router, std::string inviteCode);
    ~EnterLeagueInviteViewModel();

    // outputs
    rx::Observable<fnd::Error> error() const;
    // One per attempt, to every observer, without replay.
    rx::Observable<LeagueEntryAttempt> enterResult() const;
    rx::Observable<bool> isValidCode() const;
    // inputs
    rx::PublishRelay<rx::Void> proceedTapped() const;
    rx::BehaviorRelay<std::optional<std::string>> inviteCode() const;

    // The tab's own screen; used to navigate without a router.
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    static bool isValid(const std::optional<std::string>& code);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
