#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Shared/Players/RolesStackViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct MatchDetailPlayerData;

struct CORE_EXPORT MatchDetailPenaltiesPlayersCellViewModel {
    // A missing taker shows "-", no picture and no badges; the kick's icon
    // still follows its flag.
    MatchDetailPenaltiesPlayersCellViewModel(const MatchDetailPlayerData* homePlayer, bool homeScored,
                                             const MatchDetailPlayerData* awayPlayer, bool awayScored, int position);

    RolesStackViewModel homePlayerRolesViewModel;
    std::optional<fnd::URL> homePlayerImageURL;
    std::string homePlayerName;
    std::string homePlayerPenaltyImageName;
    RolesStackViewModel awayPlayerRolesViewModel;
    std::optional<fnd::URL> awayPlayerImageURL;
    std::string awayPlayerName;
    std::string awayPlayerPenaltyImageName;
    std::string positionText;
};

} // namespace drovo
