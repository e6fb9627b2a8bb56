/*
 * Supplies path, method and query to the generic service base, which receives this class and its
 * answer type, a wrapper around a list of team statuses, as template arguments.
 */
#pragma once
// For a competition and a league matchday, which teams have set their line-up
// ("v1_legaFormazioni/Lista", GET).
#include <optional>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminStatusResponse.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminStatusServiceRequest.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT SetLineupAdminStatusService
    : public DrovoService<SetLineupAdminStatusService, ResponseWrapper<std::vector<SetLineupAdminStatusResponse>>> {
public:
    SetLineupAdminStatusService() = default;
    explicit SetLineupAdminStatusService(SetLineupAdminStatusServiceRequest query) : query(query) {}

    std::string path() const { return "v1_legaFormazioni/Lista"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    // Returns the stored query in every case, never an empty optional; a default-constructed
    // service therefore hands out competition 0 and day 0.
    std::optional<SetLineupAdminStatusServiceRequest> queryRequest() const { return query; }

    SetLineupAdminStatusServiceRequest query;
};

} // namespace drovo
