#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesProposalsListResponseDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// The interface of the four paged lists: the cursor, and one run of the page it names.
class MarketsPlayTradesProposalsListService {
public:
    using Page = MarketsPlayTradesProposalsListResponseDTO;
    virtual ~MarketsPlayTradesProposalsListService() = default;
    virtual std::string listPath() const = 0;
    // The page of the cursor at this call, answered on main.
    virtual rx::Observable<fnd::Result<Page>> requestPage() const = 0;
    std::optional<std::string> lastId;
};

} // namespace drovo
