#pragma once
// Stored competitions as `Competition` values, for the features that read them.
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Model/Competition/Competition.hpp"
#include "Core/Model/Competition/CompetitionStatus.hpp"

namespace drovo {

class CompetitionRepository {
public:
    virtual ~CompetitionRepository() = default;
    // The stored detail with that identifier (0: the login's competition); none when missing.
    virtual std::optional<Competition> competition(std::int64_t id) const = 0;
    // The current league's competitions of one status list, in that list's
    // order; those without a stored detail are left out.
    virtual std::vector<Competition> competitions(CompetitionStatus status) const = 0;
    // The league's competitions in the user's order (deleted ones left out),
    // each from its stored detail; those without one are skipped.
    virtual std::vector<Competition> competitions(std::int64_t leagueId) const = 0;
};

} // namespace drovo
