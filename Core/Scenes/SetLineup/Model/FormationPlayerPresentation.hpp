#pragma once
// How the line-up lists show a roster player: his real match (his own club in
// the black face, the rest semi-bold, 12 points in #8F9BB3), his availability
// icon (injured, banned, not called; else the from-the-bench mark when he is
// expected to come on), and the details strip of the player rows (averages,
// then the reason he is out or his chance of playing).
#include <memory>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Image;
class ImageView;
class Label;
} // namespace ui

namespace drovo {

CORE_EXPORT ui::AttributedString setLineupMatchText(const FormationPlayer& player);
CORE_EXPORT std::shared_ptr<ui::Image> setLineupStatusIcon(const FormationPlayer& player);
// Expected to come on from the bench: beyond 11th in his club's probable
// line-up, or without a place while playing with some chance.
CORE_EXPORT bool setLineupComesFromBench(const FormationPlayer& player);
// "%g" of the value (6.5, 6, 6.66667).
CORE_EXPORT std::string setLineupShortNumber(double value);

// The strip under a player row's name. Identifiers "SetLineupPlayerDetailsView.<outlet>".
class CORE_EXPORT SetLineupPlayerDetailsView : public ui::View {
public:
    static constexpr const char* typeName = "SetLineupPlayerDetailsView";
    explicit SetLineupPlayerDetailsView(ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> averageGradeLabel, averageFantasyGradeLabel, unavailableReasonLabel, percentageLabel;
    std::weak_ptr<ui::View> unavailableContainer, percentageContainer, percentageBar;
    std::weak_ptr<ui::ImageView> unavailableIcon, fromBenchIcon;
    // The bar's distance from the track's end: 97 points for an empty bar.
    double percentageBarTrailingConstraint = 0;

    void configure(const FormationPlayer& player);
    void reset();
    void layoutSubviews() override;
};

} // namespace drovo
