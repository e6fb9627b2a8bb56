#pragma once
// One page of a market's movements as the cursor-paged lists send it: the
// operations kept as the objects they arrived as, and the next page's cursor.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDTO.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListUseCases.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayMovementsPageDTO : MarketsNetworkResponse {
    std::optional<std::vector<MarketsPlayMovementDTO>> oprs;
    std::optional<std::string> lstid;
    static constexpr auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayMovementsPageDTO;
        return std::tuple{optional("oprs", &D::oprs), optional("lstid", &D::lstid)};
    }
    MarketsPlayMovementsResponse asMovementsResponse() const { return {oprs, lstid}; }
};

} // namespace drovo
