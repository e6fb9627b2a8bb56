#pragma once
// The live auction's two team choices: the participants (several teams of
// the division, 4 to 14 of them) and the auction manager (one team or none).
// Each wizard cell shows the current choice and opens its list; each list
// keeps its choice to itself and hands it to the wizard when its screen goes
// away (a second tap on the chosen manager clears it).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateLiveAuctionParticipantsItem();
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateLiveAuctionManagerItem();

// The fewest and most participants a live auction may have.
inline constexpr std::size_t marketsCreateMinParticipants = 4;
inline constexpr std::size_t marketsCreateMaxParticipants = 14;

// ---- the wizard cells

struct CORE_EXPORT MarketsCreateWizardAuctionManagerCellViewModel {
    MarketsCreateWizardAuctionManagerCellViewModel(MarketsCreateWizardActionRelay actionRelay,
                                                   MarketsCreateWizardRouteRelay routeRelay,
                                                   MarketsCreateAuctionManagerType dataItem,
                                                   std::optional<std::string> teamName, std::string division,
                                                   bool isShowingErrors);
    MarketsCreateWizardRouteRelay routeRelay;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateAuctionManagerType dataItem;
    bool isErrorHidden = true;
    std::string errorMessage;
    std::string division;
    std::optional<std::string> teamName;
};

struct CORE_EXPORT MarketsCreateWizardParticipantsCellViewModel {
    bool isCounterHidden = true;
    std::optional<std::int64_t> counterValue;
    bool isBorderHidden = true;
    bool isErrorLabelHidden = true;
    MarketsCreateWizardRouteRelay routeRelay;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateParticipantsType dataItem;
    std::string division;

    // No choice: the error once the page shows errors; a choice: its count,
    // with the error outside 4 to 14 whatever the page shows.
    static MarketsCreateWizardParticipantsCellViewModel make(MarketsCreateParticipantsType dataItem,
                                                             MarketsCreateWizardRouteRelay routeRelay,
                                                             MarketsCreateWizardActionRelay actionRelay, std::string division,
                                                             bool isShowingErrors);
};

// ---- the lists

// A row of either list.
struct MarketsCreateWizardTeamsListCellViewModel {
    std::int64_t id = 0;
    std::string teamImage;
    std::string teamName;
    std::string coachName;
    bool isSelected = false;
    rx::PublishRelay<std::int64_t> checkButtonTapped;
};

using MarketsCreateWizardParticipantsListCellViewModel = MarketsCreateWizardTeamsListCellViewModel;
using MarketsCreateWizardAuctionManagerListCellViewModel = MarketsCreateWizardTeamsListCellViewModel;

class CORE_EXPORT MarketsCreateWizardParticipantsListViewModel {
public:
    MarketsCreateWizardParticipantsListViewModel(MarketsCreateWizardActionRelay actionRelay,
                                                 const std::vector<MarketsTeam>& selectedTeams, std::vector<MarketsTeam> teams);

    // One row per offered team, by name (code points, stable).
    rx::Observable<std::vector<MarketsCreateWizardParticipantsListCellViewModel>> data() const;
    // `addParticipants` of the chosen identifiers in decimal (an empty set when none).
    void confirmSelection() const;

    rx::BehaviorRelay<std::set<MarketsTeam>> selectedParticipants;
    rx::PublishRelay<std::int64_t> selectedParticipant;
    MarketsCreateWizardActionRelay actionRelay;
    rx::DisposeBag disposeBag;

private:
    std::vector<MarketsTeam> teams_;
};

class CORE_EXPORT MarketsCreateWizardAuctionManagerListViewModel {
public:
    MarketsCreateWizardAuctionManagerListViewModel(MarketsCreateWizardActionRelay actionRelay,
                                                   std::optional<MarketsTeam> selectedManager, std::vector<MarketsTeam> teams);

    rx::Observable<std::vector<MarketsCreateWizardAuctionManagerListCellViewModel>> data() const;
    // `addManager` of the chosen team, or `noManager`.
    void commitSelection() const;

    rx::BehaviorRelay<std::optional<MarketsTeam>> selectedManager;
    rx::PublishRelay<std::int64_t> selectedManagerID;
    MarketsCreateWizardActionRelay actionRelay;
    rx::DisposeBag disposeBag;

private:
    std::vector<MarketsTeam> teams_;
};

} // namespace drovo
