/*
 * Copies the sections that belong in the share image and leaves the caller's list untouched; whole
 * sections are dropped by kind first, then the header alone loses some of its items.
 */
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailShareFilterSectionsUseCase.hpp"

#include <algorithm>

namespace drovo {

std::vector<MatchDetailSharedSection> MatchDetailShareFilterSectionsUseCase::execute(
    const std::vector<MatchDetailSharedSection>& sections, bool isField) const {
    using S = MatchDetailSharedSectionType::Kind;
    std::vector<MatchDetailSharedSection> out;
    for (const auto& section : sections) {
        switch (section.model.kind) {
        case S::footer:
        case S::loading: continue;
        case S::benchList:
            if (isField) continue;
            break;
        case S::singleTeamField:
        case S::doubleTeamField:
        case S::startersList:
        case S::header: break;
        }
        // Work on a copy, since the input is const. A header whose only item was the navigation
        // bar stays, as an empty section.
        auto kept = section;
        if (kept.model.kind == S::header)
            std::erase_if(kept.items, [](const MatchDetailSharedCellType& item) {
                return item.kind == MatchDetailSharedCellType::Kind::navigationBar;
            });
        out.push_back(std::move(kept));
    }
    return out;
}

} // namespace drovo
