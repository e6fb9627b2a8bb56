#pragma once
// The results screen's model: the latest result in a relay shared with the
// edit screen (a successful simulation there replaces it and this list is
// rebuilt), the header's actions, and the sections for each result.
#include <memory>
#include <vector>

#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSections.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorUseCases.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MatchDetailSimulatorResultsViewModelInput {
public:
    virtual ~MatchDetailSimulatorResultsViewModelInput() = default;
    virtual rx::PublishRelay<MatchDetailSimulatorActions> actionsRelay() const = 0;
};

class MatchDetailSimulatorResultsViewModelOutput {
public:
    virtual ~MatchDetailSimulatorResultsViewModelOutput() = default;
    virtual rx::Driver<std::vector<MatchDetailSimulatorSection>> dataSource() const = 0;
};

class CORE_EXPORT MatchDetailSimulatorResultsViewModel : public MatchDetailSimulatorResultsViewModelInput,
                                                         public MatchDetailSimulatorResultsViewModelOutput {
public:
    MatchDetailSimulatorResultsViewModel(MatchDetailStaticModel model, MatchDetailSimulatorUseCases useCases,
                                         ProjectionsInfoResult response);
    ~MatchDetailSimulatorResultsViewModel() override;

    rx::PublishRelay<MatchDetailSimulatorActions> actionsRelay() const override;
    rx::Driver<std::vector<MatchDetailSimulatorSection>> dataSource() const override;
    rx::BehaviorRelay<ProjectionsInfoResult> responseRelay() const;
    const MatchDetailStaticModel& model() const;
    void handle(const MatchDetailSimulatorActions& action);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
