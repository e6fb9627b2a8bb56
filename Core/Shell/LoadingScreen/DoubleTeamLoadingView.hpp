#pragma once
// The loading card of the user's match of the next or the previous matchday:
// the competition, both sides (ghost sides shown as such), the score of a
// played previous match, and the sponsor's picture, on a white card. The two logo rings and the
// "vs" box carry a 1-point "iceBlueTwo" border in its light form, whatever the
// device's appearance.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class Label;
}

namespace drovo {

class RLM_Calendario_Incontri_Incontri;
class RLM_Fantasquadre;
class RLM_Sponsor;
class RoundedView;

class CORE_EXPORT DoubleTeamLoadingView : public ui::View {
public:
    static constexpr const char* nextDayText = "Prossima Giornata";
    static constexpr const char* previousDayText = "Giornata Precedente";

    DoubleTeamLoadingView();
    std::string className() const override { return "DoubleTeamLoadingView"; }

    static std::shared_ptr<DoubleTeamLoadingView> make(const RLM_Sponsor& sponsor, const RLM_Fantasquadre& userTeam,
                                                       const RLM_Fantasquadre* opponent,
                                                       const RLM_Calendario_Incontri_Incontri& match, bool isNext);

    std::weak_ptr<ui::View> vsContainer;
    std::weak_ptr<ui::Label> competitionLabel;
    std::weak_ptr<ui::Label> dayLabel;
    std::weak_ptr<ui::Label> homeNameLabel;
    std::weak_ptr<ui::Label> homeCoachLabel;
    std::weak_ptr<ui::Label> homeGoalsLabel;
    std::weak_ptr<pictoran::DownloadableImageView> homeShirtImageView;
    std::weak_ptr<pictoran::DownloadableImageView> homeLogoImageView;
    std::weak_ptr<RoundedView> homeLogoContainer;
    std::weak_ptr<ui::Label> awayNameLabel;
    std::weak_ptr<ui::Label> awayCoachLabel;
    std::weak_ptr<ui::Label> awayGoalsLabel;
    std::weak_ptr<pictoran::DownloadableImageView> awayShirtImageView;
    std::weak_ptr<pictoran::DownloadableImageView> awayLogoImageView;
    std::weak_ptr<RoundedView> awayLogoContainer;
    std::weak_ptr<pictoran::DownloadableImageView> sponsorImageView;

    void layoutSubviews() override;

private:
    // What the card shows, kept in its middle.
    std::weak_ptr<ui::View> content_;
    // Between the goals, shown with them.
    std::weak_ptr<ui::Label> scoreDash_;
};

} // namespace drovo
