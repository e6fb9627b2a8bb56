#pragma once
// The header of a team's detail, from the stored team as it is when the
// screen is made: name, coaches, credits, roster status and badge. A tap on
// the roster area opens the roster-completion card, unless the league hides
// the rosters of other teams and the team is not the user's.
#include <memory>
#include <string>

#include "Core/Model/League/ShirtLogoViewModel.hpp"
#include "Core/Model/Lineup/RosterStatus.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class RLM_Fantasquadre;

class CORE_EXPORT TeamDetailViewModelInput {
public:
    virtual ~TeamDetailViewModelInput() = default;
    virtual rx::PublishRelay<rx::Void> showRosterPopup() const = 0;
};

class CORE_EXPORT TeamDetailViewModelOutput {
public:
    virtual ~TeamDetailViewModelOutput() = default;
    virtual rx::Observable<std::string> teamName() const = 0;
    virtual rx::Observable<std::string> managerName() const = 0;
    virtual rx::Observable<std::string> credits() const = 0;
    virtual rx::Observable<RosterStatus> rosterStatus() const = 0;
    virtual const ShirtLogoViewModel& shirtLogoViewModel() const = 0;
};

class CORE_EXPORT TeamDetailViewModel : public TeamDetailViewModelInput, public TeamDetailViewModelOutput {
public:
    explicit TeamDetailViewModel(std::shared_ptr<RLM_Fantasquadre> team);
    ~TeamDetailViewModel() override;
    TeamDetailViewModel(const TeamDetailViewModel&) = delete;
    TeamDetailViewModel& operator=(const TeamDetailViewModel&) = delete;

    rx::PublishRelay<rx::Void> showRosterPopup() const override;
    rx::Observable<std::string> teamName() const override;
    rx::Observable<std::string> managerName() const override;
    rx::Observable<std::string> credits() const override;
    rx::Observable<RosterStatus> rosterStatus() const override;
    const ShirtLogoViewModel& shirtLogoViewModel() const override;

    // The detail screen, which presents the card (held weakly).
    std::weak_ptr<ui::ViewController> referenceController;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Whether the user may see that team's roster: always, unless the current
// league's options hide rosters and the team is not the user's current one.
CORE_EXPORT bool isTeamRosterVisible(const RLM_Fantasquadre* team);

} // namespace drovo
