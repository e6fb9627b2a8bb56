#pragma once
// The join league screen's model. Its state follows the stored user of the
// stored login, live: unconfirmed (confirmation panel, create and enter panels
// dimmed and disabled, pull to refresh) or confirmed (panels enabled; the
// logout in the bar only without a visible league). No stored user: nothing
// is ever emitted. Pulls within 500 ms ask for the profile once.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/League/Join/JoinLeagueRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace rx {
struct Void;
}

namespace drovo {

class CORE_EXPORT JoinLeagueViewModel {
public:
    explicit JoinLeagueViewModel(std::optional<ui::StrongRouter<JoinLeagueRoute>> router = std::nullopt);
    ~JoinLeagueViewModel();

    // outputs
    rx::Observable<bool> areJoinViewsEnabled() const;
    rx::Observable<bool> isConfirmViewHidden() const;
    rx::Observable<bool> isUpperLogoutButtonHidden() const;
    rx::Observable<double> joinViewsAlpha() const;
    rx::Observable<bool> refreshControlEnabled() const;
    rx::Observable<rx::Void> endRefresh() const;
    std::string createLeagueTitle() const;
    std::string createLeagueDescription() const;
    std::string enterLeagueTitle() const;
    std::string enterLeagueDescription() const;

    // inputs
    rx::PublishRelay<rx::Void> createLeagueTapped() const;
    rx::PublishRelay<rx::Void> enterLeagueTapped() const;
    rx::PublishRelay<rx::Void> logoutButtonTapped() const;
    rx::PublishRelay<rx::Void> resendMailTapped() const;
    rx::PublishRelay<rx::Void> requestRefresh() const;

    // The screen itself: it presents the popups and navigates without a router.
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
