#pragma once
// The roster market's first tab: the division's teams, each with whether its
// roster is complete, while the market may open (rosters shown, the user an
// administrator, no other market of the division overlapping a start a
// minute from now); the reason it may not otherwise. A team opens its
// operations; the import button opens the configured roster-import page.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class FloatingButton;

class MarketsPlayRosterOpenStateRepository;

struct CORE_EXPORT MarketsPlayRosterTeamsListCellViewModel {
    std::int64_t teamId = 0;
    // None when the team's logo address does not parse.
    std::optional<fnd::URL> logoImageURL;
    std::string teamName;
    std::string managerName;
    ui::Color rosterStateContainerBackgroundColor;
    ui::Color rosterStateTextColor;
    std::string rosterStateText;
    bool operator==(const MarketsPlayRosterTeamsListCellViewModel&) const = default;
};

// `loadFailed`: the overlap check did not answer, so nothing is known of
// the market; the screen says so and asks again when it shows again.
enum class MarketsPlayRosterStateReason { overlap, notAdmin, hiddenRosters, loadFailed };

struct CORE_EXPORT MarketsPlayRosterState {
    bool isOpen = true;
    // Why it is closed; none when open.
    std::optional<MarketsPlayRosterStateReason> reason;

    static MarketsPlayRosterState open() { return {}; }
    static MarketsPlayRosterState closed(MarketsPlayRosterStateReason reason) { return {false, reason}; }
    bool operator==(const MarketsPlayRosterState&) const = default;
};

// Checks in order: hidden rosters, not an administrator (both at once, no
// request), then the overlap check (a failure is `loadFailed`, not an overlap).
class CORE_EXPORT MarketsPlayRosterTeamsListGetMarketStateUseCase {
public:
    rx::Observable<MarketsPlayRosterState> execute(const std::string& division) const;

    const std::shared_ptr<const MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRosterOpenStateRepository> openRepository;
    const std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
};

// The division's teams by name: complete rosters "complete_roster" in
// "greenAppleTwo" on its 20 %, others the incomplete text in "error" on "errorContainer".
class CORE_EXPORT MarketsPlayRosterTeamsListGetTeamCellsUseCase {
public:
    std::vector<MarketsPlayRosterTeamsListCellViewModel> execute(const std::string& division) const;
    const std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
};

// Hidden when open; the reason's message over "markets_placeholder_cart" otherwise.
class CORE_EXPORT MarketsPlayRosterTeamsListGetEmptyViewModelUseCase {
public:
    MarketsPlayEmptyViewModel execute(const MarketsPlayRosterState& state) const;
};

class CORE_EXPORT MarketsPlayRosterGetDivisionsUseCase {
public:
    std::vector<std::string> execute() const;
    const std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
};

// The division chip of the teams and of the logs: its look, one menu entry per
// division choosing the module's division, and the chosen one as its title.
CORE_EXPORT void marketsPlayRosterDivisionMenu(ui::MenuButton& button, const std::vector<std::string>& divisions,
                                               const rx::BehaviorRelay<std::string>& division);
CORE_EXPORT void marketsPlayRosterBindDivisionTitle(const std::shared_ptr<ui::MenuButton>& button,
                                                    const rx::BehaviorRelay<std::string>& division, rx::DisposeBag& bag);

class CORE_EXPORT MarketsPlayRosterTeamsListOpenOperationsUseCase {
public:
    void execute(std::int64_t teamId);
    ui::StrongRouter<MarketsPlayRosterRoute> router;
};

class CORE_EXPORT MarketsPlayRosterTeamsListImportRosterUseCase {
public:
    // Opens the configured page with the league's alias in place of
    // "[ALIAS-LEGA]"; nothing without an address or when it does not parse.
    void execute();
    // The page's address: the alias percent-encoded for the part of the
    // address each placeholder stands in; none when the result does not parse.
    static std::optional<fnd::URL> importURL(const std::string& configured, const std::string& alias);

    const std::shared_ptr<const MarketsLeagueRepository> repository;
    ui::StrongRouter<MarketsPlayRosterRoute> router;
};

struct CORE_EXPORT MarketsPlayRosterTeamsListUseCases {
    std::shared_ptr<MarketsPlayRosterTeamsListGetMarketStateUseCase> stateUseCase;
    std::shared_ptr<MarketsPlayRosterTeamsListGetTeamCellsUseCase> teamCellsUseCase;
    std::shared_ptr<MarketsPlayRosterTeamsListGetEmptyViewModelUseCase> emptyUseCase;
    std::shared_ptr<MarketsPlayRosterGetDivisionsUseCase> divisionsUseCase;
    std::shared_ptr<MarketsPlayRosterTeamsListOpenOperationsUseCase> operationsUseCase;
    std::shared_ptr<MarketsPlayRosterTeamsListImportRosterUseCase> importUseCase;
};

} // namespace drovo
