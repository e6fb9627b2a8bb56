#pragma once
// The penalty shoot-out screen's sections: a header with both teams and the
// result, then one row per pair of kicks in kicking order.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Shared/Players/RolesStackViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

struct MatchDetailPlayerData;

struct MatchDetailPenaltiesHeaderViewModel {
    std::optional<fnd::URL> homeTeamLogoURL;
    std::string homeTeamName;
    std::optional<fnd::URL> awayTeamLogoURL;
    std::string awayTeamName;
    std::string resultText;
    std::string postResultText;
};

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

struct MatchDetailPenaltiesSectionType {
    enum class Kind { header, players };
    Kind kind = Kind::header;
    bool operator==(const MatchDetailPenaltiesSectionType&) const = default;
};

struct MatchDetailPenaltiesCellType {
    enum class Kind { header, players };
    Kind kind = Kind::header;
    std::shared_ptr<const MatchDetailPenaltiesHeaderViewModel> header;
    std::shared_ptr<const MatchDetailPenaltiesPlayersCellViewModel> players;
    bool operator==(const MatchDetailPenaltiesCellType&) const = default;
};

using MatchDetailPenaltiesSection = ui::SectionModel<MatchDetailPenaltiesSectionType, MatchDetailPenaltiesCellType>;

using MatchDetailPenaltiesSections = std::vector<MatchDetailPenaltiesSection>;

} // namespace drovo
