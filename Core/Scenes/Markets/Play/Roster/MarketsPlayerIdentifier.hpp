/*
 * Asks the server for the free agents of one division and reads the answer, a JSON array of bare
 * integers, into a vector of one-field wrappers. The wrapper exists because a plain integer can't
 * carry the response base class, and its coder keeps the number bare in both directions.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Platform/Foundation/JsonCoder.hpp"

namespace drovo {

// A player identifier of a bare markets array: an empty array is no failure.
struct MarketsPlayerIdentifier : MarketsNetworkResponse {
    std::int64_t value = 0;
};

} // namespace drovo

namespace fnd::json {

template <>
struct Coder<drovo::MarketsPlayerIdentifier> {
    // Hands the same node to the integer coder, so [12, 7] gives elements with the values 12 and
    // 7, and a node that coder refuses fails here too.
    static bool decode(Node v, drovo::MarketsPlayerIdentifier& out, Decoder& d) {
        return Coder<std::int64_t>::decode(v, out.value, d);
    }
    static void encode(const drovo::MarketsPlayerIdentifier& x, Encoder& e) { e.writeInteger(x.value); }
};

} // namespace fnd::json

namespace drovo {

class MarketsPlayRosterFreeAgentsService
    : public MarketsService<MarketsPlayRosterFreeAgentsService, std::vector<MarketsPlayerIdentifier>> {
public:
    explicit MarketsPlayRosterFreeAgentsService(std::string division) : division(std::move(division)) {}
    // The division is the request's only parameter and ends the path.
    std::string path() const { return "v1/admin/action/freeagency/" + marketsPathSegment(division); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string division;
};

} // namespace drovo
