#pragma once
// The model of the match's share screen.
#include <memory>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MatchDetailShareFilterSectionsUseCase;

class CORE_EXPORT MatchDetailShareViewModel {
public:
    MatchDetailShareViewModel(bool isField, std::shared_ptr<MatchDetailShareFilterSectionsUseCase> filterUseCase,
                              MatchDetailSharedSections sections);
    ~MatchDetailShareViewModel();
    // The filtered sections, once, on the main thread.
    rx::Driver<MatchDetailSharedSections> dataSource() const;
    const bool isField;
    const std::shared_ptr<MatchDetailShareFilterSectionsUseCase> filterUseCase;

private:
    MatchDetailSharedSections sections_;
};

} // namespace drovo
