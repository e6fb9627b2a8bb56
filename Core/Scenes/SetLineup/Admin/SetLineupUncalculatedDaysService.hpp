/*
 * Binds a typed query to its endpoint and to the wrapped list of integers expected back, with the
 * service itself as the base's template argument.
 */
#pragma once
// The league matchdays of a competition not yet calculated, in server order
// ("v1_legaFormazioni/GiornateNonCalcolate", GET).
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupUncalculatedDaysRequest.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT SetLineupUncalculatedDaysService
    : public DrovoService<SetLineupUncalculatedDaysService, ResponseWrapper<std::vector<std::int64_t>>> {
public:
    // Leaves the query at competition id 0, which queryRequest still returns as a present value,
    // so the id has to be set before sending.
    SetLineupUncalculatedDaysService() = default;
    explicit SetLineupUncalculatedDaysService(SetLineupUncalculatedDaysRequest query) : query(query) {}

    std::string path() const { return "v1_legaFormazioni/GiornateNonCalcolate"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<SetLineupUncalculatedDaysRequest> queryRequest() const { return query; }

    SetLineupUncalculatedDaysRequest query;
};

} // namespace drovo
