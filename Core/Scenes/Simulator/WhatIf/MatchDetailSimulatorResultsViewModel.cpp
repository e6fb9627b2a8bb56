/*
 * Keeps the results screen's state in a shared Impl and connects two flows through it. Each result
 * in the response relay is mapped by the sections use case into the list's sections, which also
 * receive the actions relay. Taps sent into that relay come back to handle, which passes them to
 * the matching use case. Editing hands out the response relay itself, so a result accepted there
 * runs through the first flow again.
 */
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorResultsViewModel.hpp"

#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

struct MatchDetailSimulatorResultsViewModel::Impl {
    // Inside the initialisers the moved names are the parameters, not the members they share a
    // name with.
    Impl(MatchDetailStaticModel model, MatchDetailSimulatorUseCases useCases, ProjectionsInfoResult response)
        : model(std::move(model)), useCases(std::move(useCases)), responseRelay(std::move(response)) {}
    MatchDetailStaticModel model;
    MatchDetailSimulatorUseCases useCases;
    rx::PublishRelay<MatchDetailSimulatorActions> actionsRelay;
    rx::BehaviorRelay<ProjectionsInfoResult> responseRelay;
    // Declared last and so destroyed first: the subscriptions end before the relays and use cases
    // above are gone.
    rx::DisposeBag disposeBag;
};

MatchDetailSimulatorResultsViewModel::MatchDetailSimulatorResultsViewModel(MatchDetailStaticModel model,
                                                                           MatchDetailSimulatorUseCases useCases,
                                                                           ProjectionsInfoResult response)
    : impl_(std::make_shared<Impl>(std::move(model), std::move(useCases), std::move(response))) {
    // The state owns the bag that owns this subscription, so a strong capture would be a cycle
    // that never frees either.
    std::weak_ptr<Impl> weak = impl_;
    impl_->actionsRelay.asObservable()
        .subscribe([this, weak](const MatchDetailSimulatorActions& action) {
            if (weak.lock()) handle(action);
        })
        .disposed(impl_->disposeBag);
}

MatchDetailSimulatorResultsViewModel::~MatchDetailSimulatorResultsViewModel() = default;

rx::PublishRelay<MatchDetailSimulatorActions> MatchDetailSimulatorResultsViewModel::actionsRelay() const {
    return impl_->actionsRelay;
}

rx::BehaviorRelay<ProjectionsInfoResult> MatchDetailSimulatorResultsViewModel::responseRelay() const {
    return impl_->responseRelay;
}

const MatchDetailStaticModel& MatchDetailSimulatorResultsViewModel::model() const { return impl_->model; }

rx::Driver<std::vector<MatchDetailSimulatorSection>> MatchDetailSimulatorResultsViewModel::dataSource() const {
    std::weak_ptr<Impl> weak = impl_;
    return impl_->responseRelay.asObservable()
        .map([weak](const ProjectionsInfoResult& response) {
            // The mapping can outlive the screen. A gone state or an unset use case yields an
            // empty list.
            auto self = weak.lock();
            if (!self || !self->useCases.sectionsUseCase) return std::vector<MatchDetailSimulatorSection>{};
            return self->useCases.sectionsUseCase->execute(self->model, response, self->actionsRelay);
        })
        .asDriver(std::vector<MatchDetailSimulatorSection>{});
}

void MatchDetailSimulatorResultsViewModel::handle(const MatchDetailSimulatorActions& action) {
    // A route may release this model's screen: keep the state for the call.
    auto keep = impl_;
    auto& useCases = keep->useCases;
    switch (action.kind) {
    case MatchDetailSimulatorActions::Kind::goBack:
        if (useCases.backUseCase) useCases.backUseCase->execute();
        break;
    case MatchDetailSimulatorActions::Kind::editPlayers:
        // Passes the relay, not its current value: a plain result would leave this list unchanged
        // after a new simulation.
        if (useCases.editUseCase) useCases.editUseCase->execute(keep->responseRelay, keep->model);
        break;
    case MatchDetailSimulatorActions::Kind::tapOnSponsor:
        if (useCases.sponsorLinkUseCase) useCases.sponsorLinkUseCase->execute(action.tap);
        break;
    }
}

} // namespace drovo
