/*
 * Fetches one page of the purchases or releases of a single owner, whose kind is a word fixed at
 * compile time. The base endpoint holds the fields; this class forwards them to it and builds the
 * path from them.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayKindRosterService.hpp"
#include "Platform/Foundation/JsonCoder.hpp"

namespace drovo {

// One team's ("team/") or one player's ("player/") page of a list; the roster market has no market identifier.
template <MarketsCreateKeyText OwnerWord>
class MarketsPlayRosterOwnerMovementsService
    : public MarketsPlayMovementDetailEndpoint<MarketsPlayRosterOwnerMovementsService<OwnerWord>> {
public:
    // The empty first argument stands in the place of the market identifier, which path() doesn't
    // use.
    MarketsPlayRosterOwnerMovementsService(std::string division, std::int64_t ownerId, MarketsPlayMovementsListType listType,
                                           std::optional<std::string> lastId = std::nullopt)
        : MarketsPlayMovementDetailEndpoint<MarketsPlayRosterOwnerMovementsService>({}, std::move(division), ownerId, listType,
                                                                                    std::move(lastId)) {}
    std::string path() const {
        // The base depends on OwnerWord, so its members are found only through this->. The owner
        // word goes before the division and the id after it: releases of team 5 give
        // "v1/admin/purchases/freeagency/team/", the division, "/5" and the cursor query.
        return marketsRosterMovementsPath(this->listType, OwnerWord.text, this->division, this->ownerId, this->cursor);
    }
};

using MarketsPlayRosterTeamMovementsService = MarketsPlayRosterOwnerMovementsService<"team/">;

} // namespace drovo
