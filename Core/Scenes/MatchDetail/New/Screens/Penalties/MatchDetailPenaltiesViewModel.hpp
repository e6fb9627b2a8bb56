#pragma once
// The model of the match's penalties and extra points screen.
#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesGetSectionsUseCase.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT MatchDetailPenaltiesViewModel {
public:
    MatchDetailPenaltiesViewModel(MatchDetailPenaltiesUseCases useCases, MatchDetailPenaltiesSections sections);
    ~MatchDetailPenaltiesViewModel();
    // One value, on the main thread.
    rx::Driver<MatchDetailPenaltiesSections> dataSource() const;
    const MatchDetailPenaltiesUseCases useCases;

private:
    MatchDetailPenaltiesSections sections_;
};

} // namespace drovo
