/*
 * Completes the nested type that the model's header only declares, which lets that header get by
 * with forward declarations of the Rx types. Each member starts as a stream that never emits, so a
 * builder can fill in some and the screen can still subscribe to all.
 */
#pragma once
// The output streams of the suggested-formation model, for the code that builds them.
#include "Core/Scenes/SetLineup/Suggest/DFSuggestFormationViewModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

struct DFSuggestFormationViewModel::Outputs {
    rx::Observable<std::string> currentModule = rx::Observable<std::string>::never();
    rx::Observable<std::vector<SuggestedFormationSection>> fieldDataModel =
        rx::Observable<std::vector<SuggestedFormationSection>>::never();
    rx::Observable<std::optional<SectionSponsorItem>> fieldImageSponsor =
        rx::Observable<std::optional<SectionSponsorItem>>::never();
    rx::Observable<std::vector<DFSuggestFormationModulesSection>> modulesDataModel =
        rx::Observable<std::vector<DFSuggestFormationModulesSection>>::never();
    rx::Observable<std::string> selectedModule = rx::Observable<std::string>::never();
};

} // namespace drovo
