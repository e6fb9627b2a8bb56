#pragma once
// The pitch tab's view model: the shared tab logic over the pitch sections
// builder, compact mode under "is_match_field_compressed".
#include <memory>

#include "Core/Scenes/MatchDetail/New/Screens/MatchDetailTabViewModel.hpp"

namespace drovo {

class MatchDetailFieldGetSectionsUseCases;

struct CORE_EXPORT MatchDetailFieldUseCases : MatchDetailTabUseCases {
    std::shared_ptr<const MatchDetailFieldGetSectionsUseCases> sectionsUseCase;
};

class CORE_EXPORT MatchDetailFieldViewModel : public MatchDetailTabViewModel {
public:
    MatchDetailFieldViewModel(std::shared_ptr<MatchDetailSharedViewModel> sharedViewModel, MatchDetailFieldUseCases useCases);
};

} // namespace drovo
