/*
 * Shows a season title above a grid of figures, each a number with its caption below. The
 * constructor creates the labels and records every pair in figures_, whose order alone decides the
 * grid position in layoutSubviews. The named members point to the same labels, and bind writes the
 * model's texts through them.
 */
#include "Core/Scenes/Players/Detail/PlayerDetailStatsView.hpp"

#include <algorithm>

#include "Core/Scenes/Players/Detail/PlayerDetailStatsViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

namespace {

constexpr double statsInset = 16;
constexpr double statsTop = 40;
constexpr double figureHeight = 26;
constexpr double captionHeight = 30;
// One row is 26 + 30 + 8 = 64 high, the 8 being the gap before the next row. Two rows of figures
// end at y = 104 + 26 + 30 = 160, so the view needs at least that height.
constexpr double rowHeight = figureHeight + captionHeight + 8;
constexpr int statsColumns = 4;

} // namespace

PlayerDetailStatsView::PlayerDetailStatsView(ui::Rect frame) : ui::View(frame) {
    setBackgroundColor(ui::Color::white());
    const auto valueColor = ui::Color(29 / 255.0, 66 / 255.0, 124 / 255.0);
    const auto captionColor = ui::Color(85 / 255.0, 85 / 255.0, 85 / 255.0);
    // A figure and its caption; a caption the model writes gets its text at bind.
    auto figure = [&](ui::Identifier::Set identifier, ui::Identifier::Set captionIdentifier, const char* caption) {
        Figure made{std::make_shared<ui::Label>(), std::make_shared<ui::Label>()};
        made.value->accessibilityIdentifier = std::move(identifier);
        made.value->font = latoFont(LatoFace::bold, 20);
        made.value->textColor = valueColor;
        made.value->textAlignment = ui::TextAlignment::center;
        made.caption->accessibilityIdentifier = std::move(captionIdentifier);
        made.caption->font = latoFont(LatoFace::medium, 12);
        made.caption->textColor = captionColor;
        made.caption->textAlignment = ui::TextAlignment::center;
        made.caption->numberOfLines = 2;
        // A null caption leaves the label empty until bind fills it; this is the case for goals
        // and penalties.
        if (caption) made.caption->setText(std::string(caption));
        addSubview(made.value);
        addSubview(made.caption);
        // The stored pair shares its labels with the returned one, so a text set through a member
        // appears in the grid.
        figures_.push_back(made);
        return made;
    };
    seasonLabel = std::make_shared<ui::Label>(ui::Rect{statsInset, 8, frame.size.width - 2 * statsInset, 24});
    seasonLabel->autoresizingMask = ui::flexibleWidth;
    seasonLabel->accessibilityIdentifier = "PlayerDetail.season";
    seasonLabel->font = latoFont(LatoFace::bold, 16);
    seasonLabel->textColor = valueColor;
    addSubview(seasonLabel);
    // The order of these calls is the order on screen, four to a row: played, average vote,
    // average fantavote and goals above; assists, yellows, reds and penalties below. Moving a call
    // moves its figure.
    playedLabel = figure("PlayerDetail.played", "PlayerDetail.playedCaption", "Presenze").value;
    averageVoteLabel = figure("PlayerDetail.averageVote", "PlayerDetail.averageVoteCaption", "Media voto").value;
    averageFantavoteLabel = figure("PlayerDetail.averageFantavote", "PlayerDetail.averageFantavoteCaption", "Fantamedia").value;
    auto goals = figure("PlayerDetail.goals", "PlayerDetail.goalsDescription", nullptr);
    goalLabel = goals.value;
    goalDescriptionLabel = goals.caption;
    assistLabel = figure("PlayerDetail.assist", "PlayerDetail.assistCaption", "Assist").value;
    yellowsLabel = figure("PlayerDetail.yellows", "PlayerDetail.yellowsCaption", "Ammonizioni").value;
    redsLabel = figure("PlayerDetail.reds", "PlayerDetail.redsCaption", "Espulsioni").value;
    auto penalties = figure("PlayerDetail.penalties", "PlayerDetail.penaltiesDescription", nullptr);
    penaltyLabel = penalties.value;
    penaltyDescriptionLabel = penalties.caption;
    applyShadow(*this, ui::Color::black(), 20, 0.16, {0, 5});
}

PlayerDetailStatsView::~PlayerDetailStatsView() = default;

void PlayerDetailStatsView::layoutSubviews() {
    ui::View::layoutSubviews();
    // A width of 375 gives columns of (375 - 32) / 4 = 85.75. Below 32 the result would be
    // negative, hence the floor of 0.
    const double column = std::max(0.0, (bounds().width() - 2 * statsInset) / statsColumns);
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        // The remainder picks the column and the whole-number division the row, so the division
        // has to happen before the cast. Index 5, the yellows, lands at x = 16 + 85.75 = 101.75
        // and y = 40 + 64 = 104.
        const double x = statsInset + column * static_cast<double>(i % statsColumns);
        const double y = statsTop + rowHeight * static_cast<double>(i / statsColumns);
        figures_[i].value->setFrame({x, y, column, figureHeight});
        // The inset of 2 on each side keeps neighbouring captions 4 apart.
        figures_[i].caption->setFrame({x + 2, y + figureHeight, std::max(0.0, column - 4), captionHeight});
    }
}

// Writes the values, the season and the two captions that come from the model; the fixed captions
// keep their text from the constructor.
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
    setNeedsLayout();
}

} // namespace drovo
