/*
 * Holds what the bid popup shows, worked out once in the constructor and const from then on, so
 * the controller can read it at any time without subscribing to anything.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsor.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

class SectionSponsorGetSponsorItemUseCase;
struct MarketsPlayGenericFreeAgent;

class CORE_EXPORT MarketsPlayBidPopupViewModel {
public:
    // `club` is what the club line shows; the sponsor is the next of the section's "extra" slot.
    MarketsPlayBidPopupViewModel(const MarketsPlayGenericFreeAgent& freeAgent, std::string club, std::int64_t bid,
                                 bool isVelandra, std::optional<std::int64_t> underAgeLimit,
                                 const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase,
                                 SectionSponsor::Section section);
    virtual ~MarketsPlayBidPopupViewModel();

    const std::string playerName;
    const std::string teamAbbreviation;
    const MarketsPlayPlayerViewModel playerViewModel;
    // Plain decimal digits without grouping or a unit: 1500 becomes "1500".
    const std::string bid;
    // Empty when there is no age limit or the player is older than it; the popup then hides the
    // badge.
    const std::optional<MarketsPlayUnderViewModel> underViewModel;
    const std::optional<SectionSponsorItem> sponsorItem;
};

} // namespace drovo
