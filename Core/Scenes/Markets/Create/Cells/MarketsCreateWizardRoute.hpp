#pragma once
// What the wizard's cells ask its coordinator to open, each answering on the
// wizard's action relay: the per-team purchases of a fixed quotation rule
// (with its default number), the token market's excluded players, the live
// auction's participants or manager (of a division), and the role selector
// of a new round, anchored at a view.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Create/MarketsCreateWizardDataTypes.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardPages.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class View;
} // namespace ui

namespace drovo {

class MarketsRoleSelectorViewModel;

// What a wizard cell sends: one action paired with the page item it edits,
// on the wizard's action relay. Page items of every kind travel as the one
// interface; the wizard hands each to its kind's store.
using MarketsCreateWizardPageItemPtr = std::shared_ptr<const MarketsCreateWizardPageItem>;
using MarketsCreateWizardActionPair = std::pair<MarketWizardCreateDataAction, MarketsCreateWizardPageItemPtr>;
using MarketsCreateWizardActionRelay = rx::PublishRelay<MarketsCreateWizardActionPair>;

// A shared copy of a kind's page item.
template <class Item>
MarketsCreateWizardPageItemPtr marketsCreatePageItem(const Item& item) {
    return std::make_shared<const Item>(item);
}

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
        MarketsCreateWizardRoute route;
        route.customTeams = std::move(teams);
        route.defaultNumberOfPurchases = defaultNumber;
        route.actionRelay = std::move(relay);
        return route;
    }
    static MarketsCreateWizardRoute playersSelection(MarketsCreateTokenExcludedType excluded, MarketsCreateWizardActionRelay relay) {
        MarketsCreateWizardRoute route;
        route.kind = Kind::playersSelection;
        route.excludedPlayers = std::move(excluded);
        route.actionRelay = std::move(relay);
        return route;
    }
    static MarketsCreateWizardRoute participantsSelection(MarketsCreateParticipantsType participants,
                                                          MarketsCreateWizardActionRelay relay, std::string division) {
        MarketsCreateWizardRoute route;
        route.kind = Kind::participantsSelection;
        route.participants = std::move(participants);
        route.actionRelay = std::move(relay);
        route.division = std::move(division);
        return route;
    }
    static MarketsCreateWizardRoute managerSelection(MarketsCreateAuctionManagerType manager, MarketsCreateWizardActionRelay relay,
                                                     std::string division) {
        MarketsCreateWizardRoute route;
        route.kind = Kind::managerSelection;
        route.manager = manager;
        route.actionRelay = std::move(relay);
        route.division = std::move(division);
        return route;
    }
    static MarketsCreateWizardRoute rolesSelection(std::shared_ptr<MarketsRoleSelectorViewModel> selector,
                                                   std::weak_ptr<ui::View> sourceView) {
        MarketsCreateWizardRoute route;
        route.kind = Kind::rolesSelection;
        route.roleSelector = std::move(selector);
        route.sourceView = std::move(sourceView);
        return route;
    }
};
using MarketsCreateWizardRouteRelay = rx::PublishRelay<MarketsCreateWizardRoute>;

} // namespace drovo
