#pragma once
// The unavailable players of a Serie A matchday, club by club.
#include <vector>

#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct UnavailableLineups;

class MedicalUnavailablePlayersRepository {
public:
    virtual ~MedicalUnavailablePlayersRepository() = default;
    // On each subscription one value: the clubs, or the failure.
    virtual rx::Observable<fnd::Result<std::vector<UnavailableLineups>>> unavailableLineups() const = 0;
};

} // namespace drovo
