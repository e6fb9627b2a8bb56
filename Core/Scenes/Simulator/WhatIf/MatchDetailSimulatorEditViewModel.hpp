#pragma once
// The edit screen's model: both line-ups from the edit repository, the popup
// for an editable player, the players it writes back, and the simulation. A
// success replaces the shared result (the results screen redraws) and goes
// back; a failure toasts and keeps every edit. Actions are handled one at a
// time on the main queue, after the work that sent them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSections.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorUseCases.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MatchDetailSimulatorEditViewModelInput {
public:
    virtual ~MatchDetailSimulatorEditViewModelInput() = default;
    virtual rx::PublishRelay<MatchDetailSimulatorEditActions> actionsRelay() const = 0;
};

class MatchDetailSimulatorEditViewModelOutput {
public:
    virtual ~MatchDetailSimulatorEditViewModelOutput() = default;
    virtual rx::Driver<std::vector<MatchDetailSimulatorEditSection>> data() const = 0;
    virtual rx::PublishRelay<std::pair<ToastView::ToastType, std::string>> toast() const = 0;
};

class CORE_EXPORT MatchDetailSimulatorEditViewModel : public MatchDetailSimulatorEditViewModelInput,
                                                      public MatchDetailSimulatorEditViewModelOutput {
public:
    MatchDetailSimulatorEditViewModel(rx::BehaviorRelay<ProjectionsInfoResult> response, MatchDetailStaticModel staticModel,
                                      MatchDetailSimulatorEditUseCases useCases);
    ~MatchDetailSimulatorEditViewModel() override;

    rx::PublishRelay<MatchDetailSimulatorEditActions> actionsRelay() const override;
    rx::Driver<std::vector<MatchDetailSimulatorEditSection>> data() const override;
    rx::PublishRelay<std::pair<ToastView::ToastType, std::string>> toast() const override;
    rx::BehaviorRelay<ProjectionsInfoResult> response() const;
    const MatchDetailSimulatorEditUseCases& useCases() const;

    std::vector<MatchDetailSimulatorEditSection> makeSections() const;
    void handle(const MatchDetailSimulatorEditActions& action);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
