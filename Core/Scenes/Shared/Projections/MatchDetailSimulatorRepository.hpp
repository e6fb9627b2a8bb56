#pragma once
// Sends a what-if simulation: a match (`ProjectionsInfoResult` with the
// user's votes) for a competition and matchday, answered with the server's
// recomputed projection. The completion runs once on the main queue.
#include <cstdint>
#include <functional>
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

struct ProjectionsInfoResult;
class ProjectionsInfoResultService;

class MatchDetailSimulatorRepository {
public:
    using Completion = std::function<void(fnd::Result<ProjectionsInfoResult>)>;
    virtual ~MatchDetailSimulatorRepository() = default;
    virtual void simulate(std::int64_t competitionId, std::int64_t day, const ProjectionsInfoResult& request,
                          Completion completion) = 0;
};

// Over one projection service, reused for every run (the last competition,
// matchday and body stay on it). A reply without data fails with domain
// "Errore Generico", code 1001.
class CORE_EXPORT MatchDetailSimulatorNetworkRepository final : public MatchDetailSimulatorRepository {
public:
    MatchDetailSimulatorNetworkRepository();
    explicit MatchDetailSimulatorNetworkRepository(std::shared_ptr<ProjectionsInfoResultService> service);
    ~MatchDetailSimulatorNetworkRepository() override;

    void simulate(std::int64_t competitionId, std::int64_t day, const ProjectionsInfoResult& request,
                  Completion completion) override;

    const std::shared_ptr<ProjectionsInfoResultService> service;
};

} // namespace drovo
