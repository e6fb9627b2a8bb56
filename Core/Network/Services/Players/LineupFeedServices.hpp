#pragma once
// The probable line-ups and the unavailable players of a matchday: GET on
// configured address templates, no authentication headers, a JSON array of
// matches or clubs without envelope; an empty array is a failure. Nothing is stored
// beyond the raw body.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Network/NetworkService.hpp"
#include "Core/Network/Services/Players/ProbableLineups.hpp"
#include "Core/Network/Services/Players/UnavailableLineups.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT ProbableLineupsService : public NetworkService<ProbableLineupsService, std::vector<ProbableLineups>> {
public:
    // The configured template with every "{g}" replaced by the matchday.
    std::string url() const;
    std::string path() const { return {}; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::int64_t day = 0;
};

class CORE_EXPORT UnavailableLineupsService : public NetworkService<UnavailableLineupsService, std::vector<UnavailableLineups>> {
public:
    // The configured template with "{matchDay}" replaced by the matchday,
    // then "{seasonId}" by the season.
    std::string url() const;
    std::string path() const { return {}; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::int64_t day = 0;
    std::int64_t seasonId = 0;
};

} // namespace drovo
