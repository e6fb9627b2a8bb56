#pragma once
// The loading card of the competition's standings after its last calculated
// day: three rows around the user's team, the team's shirt and the sponsor.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Label;
}

namespace drovo {

class RLM_Competizioni;
class RLM_Competizioni_Squadre;
class RLM_Fantasquadre;
class RLM_Sponsor;

class CORE_EXPORT LastDayRankingLoadingView : public ui::View {
public:
    LastDayRankingLoadingView();
    std::string className() const override { return "LastDayRankingLoadingView"; }

    static std::shared_ptr<LastDayRankingLoadingView> make(const RLM_Sponsor& sponsor, const RLM_Fantasquadre& userTeam,
                                                           const RLM_Competizioni& competition);

    // The rows shown, with their teams' names; the 1-based window of three
    // rows by position among `count` rows.
    static std::pair<std::int64_t, std::int64_t> rowWindow(std::int64_t position, std::int64_t count);

    std::weak_ptr<ui::Label> competitionLabel;
    std::weak_ptr<ui::View> rowsView;
    std::weak_ptr<pictoran::DownloadableImageView> shirtImageView;
    std::weak_ptr<pictoran::DownloadableImageView> sponsorImageView;
    std::int64_t myTeamIdentifier = 0;
    std::vector<std::pair<std::string, std::shared_ptr<RLM_Competizioni_Squadre>>> dataModel;
};

} // namespace drovo
