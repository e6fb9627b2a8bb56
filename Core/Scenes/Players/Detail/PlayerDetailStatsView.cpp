#include "Core/Scenes/Players/Detail/PlayerDetailStatsView.hpp"

#include "Core/Scenes/Players/Detail/PlayerDetailStatsViewModel.hpp"
#include "Core/View/Components/ViewHelpers.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

PlayerDetailStatsView::PlayerDetailStatsView(ui::Rect frame) : ui::View(frame) {
    setBackgroundColor(ui::Color::white());
    int slot = 0;
    auto label = [this, &slot](const char* identifier) {
        const double column = slot % 4, row = slot / 4;
        ++slot;
        auto made = std::make_shared<ui::Label>(ui::Rect{16 + column * 90, 40 + row * 44, 86, 20});
        made->accessibilityIdentifier = identifier;
        addSubview(made);
        return made;
    };
    seasonLabel = std::make_shared<ui::Label>(ui::Rect{16, 8, frame.size.width - 32, 24});
    seasonLabel->autoresizingMask = ui::flexibleWidth;
    seasonLabel->accessibilityIdentifier = "PlayerDetail.season";
    addSubview(seasonLabel);
    playedLabel = label("PlayerDetail.played");
    averageVoteLabel = label("PlayerDetail.averageVote");
    averageFantavoteLabel = label("PlayerDetail.averageFantavote");
    goalLabel = label("PlayerDetail.goals");
    goalDescriptionLabel = label("PlayerDetail.goalsDescription");
    assistLabel = label("PlayerDetail.assist");
    yellowsLabel = label("PlayerDetail.yellows");
    redsLabel = label("PlayerDetail.reds");
    penaltyLabel = label("PlayerDetail.penalties");
    penaltyDescriptionLabel = label("PlayerDetail.penaltiesDescription");
    applyShadow(*this, ui::Color::black(), 20, 0.16, {0, 5});
}

PlayerDetailStatsView::~PlayerDetailStatsView() = default;

void PlayerDetailStatsView::bind(const PlayerDetailStatsViewModel& model) {
    assistLabel->setText(model.assist);
    averageFantavoteLabel->setText(model.averageFantavote);
    averageVoteLabel->setText(model.averageVote);
    playedLabel->setText(model.playedGames);
    goalLabel->setText(model.goals);
    goalDescriptionLabel->setText(model.goalsDescription);
    yellowsLabel->setText(model.yellows);
    redsLabel->setText(model.reds);
    penaltyLabel->setText(model.penaltyKicks);
    penaltyDescriptionLabel->setText(model.penaltyDescription);
    seasonLabel->setText(model.statisticsSeason);
}

} // namespace drovo
