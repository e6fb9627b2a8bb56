/*
 * Carries what the sponsor view needs to draw one configuration: the built-in picture's name, the
 * sponsor's picture, the link and the tags to log.
 */
#pragma once
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct SectionSponsorItem;

struct CORE_EXPORT MatchDetailFieldSponsorViewModel {
    static constexpr const char* singleTeamImage = "match_detail_single_team_field";
    static constexpr const char* doubleTeamImage = "match_detail_double_team_field";
    // Fractions of the pitch's height, 1.45 W or 2.6 W, chosen so that a band is 0.15 W on both:
    // 1.45 * 3/29 = 2.6 * 3/52 = 0.15.
    static constexpr double singleTeamButtonProportion = 3.0 / 29.0;
    static constexpr double doubleTeamButtonProportion = 3.0 / 52.0;

    std::string defaultImageName{};
    // Present with an item (its URLs empty when it has no light picture for this device).
    std::optional<pictoran::DownloadableImageViewModel> fieldImageViewModel{};
    std::optional<std::string> viewTag{};
    double buttonProportion = 0;
    // None keeps both bands hidden and without actions.
    std::optional<fnd::URL> linkURL{};
    std::optional<std::string> tapTag{};

    MatchDetailFieldSponsorViewModel(const std::optional<SectionSponsorItem>& sponsorItem, std::string defaultImageName,
                                     double buttonProportion);
};

} // namespace drovo
