/*
 * Maps the numeric status of a closed envelope to its enum value, and gives nullopt for an unknown
 * code instead of picking a default.
 */
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementDetail.hpp"

namespace drovo {

std::optional<MarketsPlaySealedBidMovement::Status> marketsPlaySealedBidMovementStatus(std::int64_t raw) {
    using Status = MarketsPlaySealedBidMovement::Status;
    // The codes are not contiguous: 3 is error and 9 is deleted, so 4 gives nullopt.
    switch (raw) {
    case 1: return Status::assigned;
    case 2: return Status::unassaigned;
    case 3: return Status::error;
    case 9: return Status::deleted;
    default: return std::nullopt;
    }
}

} // namespace drovo
