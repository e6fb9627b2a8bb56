#pragma once
// The passphrase tab: league name and passphrase, checked on the device
// (both present, a name of 4 to 250 letters, digits, hyphens or spaces, a
// passphrase longer than 4 characters) before the entry is sent. It goes on
// exactly as the invitation-code tab does, also without a router.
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

class CORE_EXPORT EnterLeaguePassphraseViewModel {
public:
    using RouterType = std::optional<ui::StrongRouter<EnterLeagueRoute>>;

    explicit EnterLeaguePassphraseViewModel(RouterType router);
    ~EnterLeaguePassphraseViewModel();

    rx::Observable<fnd::Error> error() const;
    // One per attempt, to every observer, without replay.
    rx::Observable<LeagueEntryAttempt> enterResult() const;
    rx::PublishRelay<rx::Void> proceedTapped() const;
    rx::BehaviorRelay<std::optional<std::string>> leagueName() const;
    rx::BehaviorRelay<std::optional<std::string>> passphrase() const;

    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    // The first rule the values break ("empty_fields_warning", "league_warning",
    // "passphrase_warning"), none when they may be sent.
    static std::optional<std::string> brokenRule(const std::string& leagueName, const std::string& passphrase);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
