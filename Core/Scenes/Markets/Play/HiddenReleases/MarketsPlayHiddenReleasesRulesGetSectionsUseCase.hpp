#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"

namespace drovo {

class MarketsPlayHiddenReleasesRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlayHiddenReleasesItem> {};

class CORE_EXPORT MarketsPlayHiddenReleasesRulesGetSectionsUseCase
    : public MarketsPlayRulesGetSectionsGenericUseCase<MarketsPlayHiddenReleasesItem, MarketsPlayHiddenReleasesRulesRepository> {
public:
    using MarketsPlayRulesGetSectionsGenericUseCase::MarketsPlayRulesGetSectionsGenericUseCase;
    // One untitled section: the dates, the maximum releases (free, or the
    // count with its description) and the two recovery rules' short texts.
    std::vector<MarketsPlayRulesSection> sections(const MarketsPlayHiddenReleasesItem& item) const override;
};

} // namespace drovo
