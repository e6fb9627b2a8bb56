/*
 * Declares the wizard's item for the trades kind, built from its DTO through the same kind base as
 * its sibling items.
 */
#pragma once
// A trades market as the creation wizard holds it.
#include <cstdint>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsTradesDTO;
struct MarketsCreateTradesNewRequest;
struct MarketsModifyTradesRequest;

class CORE_EXPORT MarketsCreateTradesItem final : public MarketsCreateKindItem<MarketsTradesDTO, MarketsCreateTradesNewRequest,
                                                                               MarketsModifyTradesRequest, MarketsType::trades> {
public:
    explicit MarketsCreateTradesItem(const DTO& dto);

    // The choice and the number below are separate fields, so changing one leaves the other as it
    // was.
    MarketsCreateMaxTradesNumberType maxTradesNumber;
    std::int64_t maxTradesValue = 0;
    MarketsTradesPromiseFreeAgency promiseOfReleaseBasic = MarketsTradesPromiseFreeAgency::none;
    // Holds the bare case of the recovery option, starting at `zero`, rather than a whole option
    // object.
    MarketsCreateTradesReleaseRecovery::Case releasedPlayersRecoveryValue = MarketsCreateTradesReleaseRecovery::Case::zero;
    bool pauseDuringGameTurn = false;
};

} // namespace drovo
