#pragma once
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListRepository.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayTradesProposalsListResponseDTO;

class MarketsPlayTradesMovementsListRepository : public virtual MarketsPlayTradesProposalsListRepository {
public:
    // The raw first page of that team's accepted trades; the list is not touched.
    virtual rx::Observable<fnd::Result<MarketsPlayTradesProposalsListResponseDTO>> teamMovements(const std::string& division,
                                                                                                 const std::string& marketId,
                                                                                                 std::int64_t teamId) = 0;
};

} // namespace drovo
