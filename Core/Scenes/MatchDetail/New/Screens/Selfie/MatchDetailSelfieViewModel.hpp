#pragma once
// The model of the match selfie screen.
#include <memory>

#include "Core/Scenes/MatchDetail/New/Screens/Selfie/MatchDetailSelfieHeaderViewModel.hpp"

namespace drovo {

class CORE_EXPORT MatchDetailSelfieViewModel {
public:
    // With the scene's models, the header follows a change of match (same
    // Serie A day, so the scene's tabs stand).
    MatchDetailSelfieViewModel(
        MatchDetailSelfieHeaderViewModel headerViewModel,
        std::shared_ptr<const MatchDetailSelfieGetHeaderViewModelUseCase> useCase,
        std::optional<rx::Observable<std::shared_ptr<MatchDetailStaticModel>>> staticModels = std::nullopt);
    ~MatchDetailSelfieViewModel();
    MatchDetailSelfieHeaderViewModel headerViewModel;
    const std::shared_ptr<const MatchDetailSelfieGetHeaderViewModelUseCase> useCase;
    const std::optional<rx::Observable<std::shared_ptr<MatchDetailStaticModel>>> staticModels;
    // The header of a scene model (its match, and its team in a battle royale opened for one).
    MatchDetailSelfieHeaderViewModel header(const MatchDetailStaticModel& model) const;
};

} // namespace drovo
