#pragma once
// The season podium of the hall of fame: three steps, each with the position,
// the team, its coach, its logo in a circle, its total and average points
// and, on the steps that carry one, a laurel.
#include <memory>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class RoundedView;
struct HonoursListCompetitionTeam;

class CORE_EXPORT PodiumStepView : public ui::View {
public:
    static constexpr const char* typeName = "PodiumStepView";
    explicit PodiumStepView(ui::Rect frame = {}, bool showLaurel = false, ui::Identifier::Set identifier = typeName);

    bool showLaurel = false;
    std::weak_ptr<ui::ImageView> laurelImageView;
    std::weak_ptr<ui::Label> positionLabel;
    std::weak_ptr<ui::Label> teamNameLabel;
    std::weak_ptr<ui::Label> managerNameLabel;
    std::weak_ptr<ui::Label> averagePointsLabel;
    std::weak_ptr<ui::Label> totalPointsLabel;
    std::weak_ptr<RoundedView> teamLogoContainer;
    std::weak_ptr<pictoran::DownloadableImageView> teamLogoImageView;

    // Points with "%g"; the logo cleared, then fetched.
    virtual void configure(const HonoursListCompetitionTeam& team);
    void layoutSubviews() override;
};

class CORE_EXPORT PodiumView : public ui::View {
public:
    static constexpr const char* typeName = "PodiumView";
    explicit PodiumView(ui::Rect frame = {0, 0, 375, 180});

    std::weak_ptr<PodiumStepView> firstStepView;
    std::weak_ptr<PodiumStepView> secondStepView;
    std::weak_ptr<PodiumStepView> thirdStepView;

    // The first three teams; with fewer nothing is configured.
    virtual void configure(const std::vector<HonoursListCompetitionTeam>& teams);
};

// A number with "%g" (at most six significant digits, no trailing zeros).
CORE_EXPORT std::string podiumNumberText(double value);

} // namespace drovo
