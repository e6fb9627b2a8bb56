#pragma once
// How a public league looks, in the list's rows and in the detail's header
// alike: one rule set builds both. The participants badge turns amber when
// fewer than 4 places are left; the game-type badge is "azul" for classic
// leagues and red for Velandra ones; each badge's background is its text
// colour at alpha 0.2.
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct LeaguesShowcaseModel;

struct CORE_EXPORT LeaguesShowcaseDetailHeaderViewModel {
    ui::Color gameTypeBackgroundColor;
    std::string gameTypeText;
    ui::Color gameTypeTextColor;
    ui::Color participantsCountBackgroundColor;
    std::string participantsCountText;
    ui::Color participantsCountTextColor;
    std::string placeText;
    bool placeHidden = false;
    std::string titleText;
    std::string marketTypeText;
    bool sponsorshipHidden = true;
    std::optional<std::string> sponsorshipImageURL;
    std::string startingDayText;

    LeaguesShowcaseDetailHeaderViewModel() = default;
    explicit LeaguesShowcaseDetailHeaderViewModel(const LeaguesShowcaseModel& model);
    bool operator==(const LeaguesShowcaseDetailHeaderViewModel&) const = default;

    // The amber of a nearly full league.
    static ui::Color almostFullColor();
    // The red of Velandra leagues.
    static ui::Color velandraColor();
};

} // namespace drovo
