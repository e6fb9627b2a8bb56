#pragma once
// Whether the administrator's roster market may open now: the start-date
// overlap check of market creation, for a market of the `admin` kind
// starting a minute from now. A failure ends the stream with its error.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsCreateStartDateValidationService;

class MarketsPlayRosterOpenStateRepository {
public:
    virtual ~MarketsPlayRosterOpenStateRepository() = default;
    virtual rx::Observable<bool> checkOpenState(const std::string& division) = 0;
};

class CORE_EXPORT MarketsPlayRosterOpenStateNetworkRepository final : public MarketsPlayRosterOpenStateRepository {
public:
    // One check object (empty division, kind `admin`), updated by each check.
    MarketsPlayRosterOpenStateNetworkRepository();
    ~MarketsPlayRosterOpenStateNetworkRepository() override;

    rx::Observable<bool> checkOpenState(const std::string& division) override;

    std::shared_ptr<MarketsCreateStartDateValidationService> service;
};

} // namespace drovo
