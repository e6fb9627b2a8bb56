/*
 * Holds the finished texts, alphas and hidden flags of the starters header, so the view needs no
 * formation logic of its own. The static make fills them from one or two teams and passes the
 * sponsor tap relay through.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace rx {
struct Void;
} // namespace rx

namespace drovo {

struct VelandraSimulatorTeam;

struct CORE_EXPORT VelandraSimResultStartersHeaderViewModel {
    // The defaults describe a lone team with an unchanged module and no sponsor.
    bool isAwayFormationHidden = true;
    bool isHomeModifiedFormationHidden = true;
    bool isAwayModifiedFormationHidden = true;
    std::string homeStartingFormation;
    std::string homeModifiedFormation;
    std::string awayStartingFormation;
    std::string awayModifiedFormation;
    double homeStartingFormationAlpha = 1.0;
    double awayStartingFormationAlpha = 1.0;
    // This flag and the two optionals below change together: make sets them only when the sponsor
    // item has an image URL.
    bool isSponsorHidden = true;
    std::optional<SectionSponsorItem> sponsorItem;
    std::optional<pictoran::DownloadableImageViewModel> sponsorImageViewModel;
    rx::PublishRelay<rx::Void> sponsorTapped;

    // Modules dashed; a changed module shows beside the dimmed starting one.
    static VelandraSimResultStartersHeaderViewModel make(const VelandraSimulatorTeam& homeTeam,
                                                         const std::optional<VelandraSimulatorTeam>& awayTeam, bool hasTwoTeams,
                                                         const std::optional<SectionSponsorItem>& sponsorItem,
                                                         rx::PublishRelay<rx::Void> sponsorTapped);
};

} // namespace drovo
