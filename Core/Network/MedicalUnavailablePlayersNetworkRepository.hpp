#pragma once
// The unavailable players from the file the configuration names for a
// matchday and season: requested on a utility queue, delivered on the main
// queue, without the main back-end's headers.
#include <cstdint>
#include <vector>

#include "Core/Network/MedicalUnavailablePlayersRepository.hpp"
#include "Core/Network/Services/Players/LineupFeedServices.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MedicalUnavailablePlayersNetworkRepository : public MedicalUnavailablePlayersRepository {
public:
    explicit MedicalUnavailablePlayersNetworkRepository(UnavailableLineupsService service) : service(service) {}

    rx::Observable<fnd::Result<std::vector<UnavailableLineups>>> unavailableLineups() const override;

    const UnavailableLineupsService service;
};

} // namespace drovo
