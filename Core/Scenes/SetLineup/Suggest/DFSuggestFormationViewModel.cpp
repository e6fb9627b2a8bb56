/*
 * Keeps the inputs and output streams of the suggested-formation screen behind a private struct
 * and hands them out without transforming them. The inputs exist from construction, so the outputs
 * can be built on them first and then installed with setOutputs. The output getters read the
 * stored set at the moment of the call, so setOutputs has to run before the screen subscribes.
 */
#include "Core/Scenes/SetLineup/Suggest/DFSuggestFormationViewModel.hpp"

#include "Core/Scenes/SetLineup/Suggest/DFSuggestFormationViewModelOutputs.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct DFSuggestFormationViewModel::Impl {
    rx::BehaviorRelay<ui::IndexPath> moduleDidSelected{ui::IndexPath::forItem(0, 0)};
    rx::PublishRelay<rx::Void> deployFormationButtonTapped;
    Outputs outputs;
    rx::DisposeBag disposeBag;
};

DFSuggestFormationViewModel::DFSuggestFormationViewModel() : impl_(std::make_unique<Impl>()) {}

// Defaulted here, where Impl is complete: unique_ptr needs the full type to delete it.
DFSuggestFormationViewModel::~DFSuggestFormationViewModel() = default;

// Replaces the whole set, so a stream left unset in the argument falls back to one that never
// emits.
void DFSuggestFormationViewModel::setOutputs(const Outputs& outputs) { impl_->outputs = outputs; }

rx::BehaviorRelay<ui::IndexPath> DFSuggestFormationViewModel::moduleDidSelected() const { return impl_->moduleDidSelected; }
rx::PublishRelay<rx::Void> DFSuggestFormationViewModel::deployFormationButtonTapped() const {
    return impl_->deployFormationButtonTapped;
}
rx::Observable<std::string> DFSuggestFormationViewModel::currentModule() const { return impl_->outputs.currentModule; }
rx::Observable<std::vector<SuggestedFormationSection>> DFSuggestFormationViewModel::fieldDataModel() const {
    return impl_->outputs.fieldDataModel;
}
rx::Observable<std::optional<SectionSponsorItem>> DFSuggestFormationViewModel::fieldImageSponsor() const {
    return impl_->outputs.fieldImageSponsor;
}
rx::Observable<std::vector<DFSuggestFormationModulesSection>> DFSuggestFormationViewModel::modulesDataModel() const {
    return impl_->outputs.modulesDataModel;
}
rx::Observable<std::string> DFSuggestFormationViewModel::selectedModule() const { return impl_->outputs.selectedModule; }
rx::DisposeBag& DFSuggestFormationViewModel::disposeBag() const { return impl_->disposeBag; }

} // namespace drovo
