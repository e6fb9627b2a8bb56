#pragma once
// What of a tab's sections goes into the share image: the pitch, the starters
// and the header without its navigation bar; the bench only from the list
// tab; never the results or the loading placeholder. Order kept; stateless.
#include <vector>

#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MatchDetailShareFilterSectionsUseCase {
public:
    std::vector<MatchDetailSharedSection> execute(const std::vector<MatchDetailSharedSection>& sections, bool isField) const;
};

} // namespace drovo
