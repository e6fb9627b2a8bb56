#pragma once
// The sponsors a team without one may wear: GET "v1_legasponsor/Sponsor",
// answered with their numbers.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT SponsorListService : public DrovoService<SponsorListService, ResponseWrapper<std::vector<std::int64_t>>> {
public:
    std::string path() const { return "v1_legasponsor/Sponsor"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

} // namespace drovo
