/*
 * Carries one sealed-bid round inside a request body, with all three keys required when it is read
 * back.
 */
#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsCreateSealedBidRoundsRequest {
    // The fields are filled by position, so reordering them would swap the start and end texts
    // silently.
    std::string sDate;
    std::string eDate;
    std::vector<std::int64_t> roles;
    DROVO_MARKETS_FIELDS(MarketsCreateSealedBidRoundsRequest, required("sDate", &Self::sDate), required("eDate", &Self::eDate),
                         required("roles", &Self::roles))
};

} // namespace drovo
