#pragma once
// The season figures block of the player card (identifiers
// "PlayerDetail.<outlet>"), with a soft drop shadow.
#include <memory>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/View.hpp"

namespace ui {
class Label;
}

namespace drovo {

struct PlayerDetailStatsViewModel;

class CORE_EXPORT PlayerDetailStatsView : public ui::View {
public:
    explicit PlayerDetailStatsView(ui::Rect frame = {});
    ~PlayerDetailStatsView() override;
    std::string className() const override { return "PlayerDetailStatsView"; }

    std::shared_ptr<ui::Label> assistLabel, averageFantavoteLabel, averageVoteLabel, goalLabel, goalDescriptionLabel,
        yellowsLabel, redsLabel, penaltyLabel, penaltyDescriptionLabel, playedLabel, seasonLabel;

    void bind(const PlayerDetailStatsViewModel& model);
    // The figures in four columns of two rows, each over its caption.
    void layoutSubviews() override;

private:
    struct Figure {
        std::shared_ptr<ui::Label> value, caption;
    };
    std::vector<Figure> figures_;
};

} // namespace drovo
