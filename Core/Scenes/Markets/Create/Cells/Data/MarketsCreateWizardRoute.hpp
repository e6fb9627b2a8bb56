#pragma once
// What passes between the wizard's cells and a kind's data store: the current
// value of a page item (`MarketsCreateWizardDataItemType`, 17 cases), what it
// lets the administrator choose (`MarketsCreateWizardStructureType`, 12
// cases) and the one message by which cells change options
// (`MarketWizardCreateDataAction`, 18 cases, one payload each). Each is a case
// and its payload; `payload<T>()` answers the payload when it has that type.
// Then what the cells ask the wizard's coordinator to open, each answering on
// the wizard's action relay: the per-team purchases of a fixed quotation rule
// (with its default number), the token market's excluded players, the live
// auction's participants or manager (of a division), and the role selector
// of a new round, anchored at a view.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketWizardCreateDataAction.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketWizardCreateDataActionKind.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardActionPair.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardActionRelay.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardBoolSelectionStructurePtr.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardDataItemKind.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardDataItemType.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardPageItemPtr.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardSliderStructurePtr.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardStructureKind.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardStructureType.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/Pages/MarketsCreateWizardPages.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// ---- routes

class MarketsRoleSelectorViewModel;

struct MarketsCreateWizardRoute {
    enum class Kind { teamsSelection, playersSelection, participantsSelection, managerSelection, rolesSelection };
    Kind kind = Kind::teamsSelection;
    std::vector<MarketsCreateQuotationPurchasesCustomTeam> customTeams;
    std::int64_t defaultNumberOfPurchases = 0;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateTokenExcludedType excludedPlayers;
    MarketsCreateParticipantsType participants;
    MarketsCreateAuctionManagerType manager;
    std::string division;
    std::shared_ptr<MarketsRoleSelectorViewModel> roleSelector;
    std::weak_ptr<ui::View> sourceView;

    static MarketsCreateWizardRoute teamsSelection(std::vector<MarketsCreateQuotationPurchasesCustomTeam> teams,
                                                   std::int64_t defaultNumber, MarketsCreateWizardActionRelay relay) {
        return {.customTeams = std::move(teams), .defaultNumberOfPurchases = defaultNumber, .actionRelay = std::move(relay)};
    }
    static MarketsCreateWizardRoute playersSelection(MarketsCreateTokenExcludedType excluded,
                                                     MarketsCreateWizardActionRelay relay) {
        return {.kind = Kind::playersSelection, .actionRelay = std::move(relay), .excludedPlayers = std::move(excluded)};
    }
    static MarketsCreateWizardRoute participantsSelection(MarketsCreateParticipantsType participants,
                                                          MarketsCreateWizardActionRelay relay, std::string division) {
        return {.kind = Kind::participantsSelection,
                .actionRelay = std::move(relay),
                .participants = std::move(participants),
                .division = std::move(division)};
    }
    static MarketsCreateWizardRoute managerSelection(MarketsCreateAuctionManagerType manager,
                                                     MarketsCreateWizardActionRelay relay, std::string division) {
        return {
            .kind = Kind::managerSelection, .actionRelay = std::move(relay), .manager = manager, .division = std::move(division)};
    }
    static MarketsCreateWizardRoute rolesSelection(std::shared_ptr<MarketsRoleSelectorViewModel> selector,
                                                   std::weak_ptr<ui::View> sourceView) {
        return {.kind = Kind::rolesSelection, .roleSelector = std::move(selector), .sourceView = std::move(sourceView)};
    }
};

} // namespace drovo
