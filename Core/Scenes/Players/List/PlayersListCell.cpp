#include "Core/Scenes/Players/List/PlayersListCell.hpp"

#include "Core/Scenes/Players/Rows/PlayersListCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Label.hpp"

#include <algorithm>

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> playersListCellOutlet(ui::View& holder, const std::string& outlet, ui::Rect frame) {
    auto view = std::make_shared<V>();
    view->setFrame(frame);
    view->accessibilityIdentifier = std::string("PlayersListCell.") + outlet;
    holder.addSubview(view);
    return view;
}

} // namespace

PlayersListCell::PlayersListCell() {
    auto& content = *contentView();
    playerView = playersListCellOutlet<MarketsPlayPlayerView>(content, "playerView", {16, 8, 56, 56});
    nameLabel = playersListCellOutlet<ui::Label>(content, "nameLabel", {80, 8, 160, 20});
    teamLabel = playersListCellOutlet<ui::Label>(content, "teamLabel", {80, 30, 160, 18});
    underView = playersListCellOutlet<MarketsPlayUnderView>(content, "underView", {80, 50, 40, 16});
    championshipIcon = playersListCellOutlet<pictoran::DownloadableImageView>(content, "championshipIcon", {244, 8, 16, 16});
    firstStatisticsLabel = playersListCellOutlet<ui::Label>(content, "firstStatisticsLabel", {264, 20, 50, 20});
    secondStatisticsLabel = playersListCellOutlet<ui::Label>(content, "secondStatisticsLabel", {320, 20, 54, 20});
    // A figure such as 4.44 whole in its column: it shrinks rather than being cut.
    for (const auto& figure : {firstStatisticsLabel, secondStatisticsLabel}) {
        figure->adjustsFontSizeToFitWidth = true;
        figure->minimumScaleFactor = 0.6;
    }
    fantaTeamContainer = playersListCellOutlet<ui::View>(content, "fantaTeamContainer", {80, 50, 200, 18});
    fantaTeamLabel = playersListCellOutlet<ui::Label>(*fantaTeamContainer, "fantaTeamLabel", {0, 0, 200, 18});
}

PlayersListCell::~PlayersListCell() = default;

void PlayersListCell::configure(const PlayersListCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    nameLabel->setText(model.playerName);
    teamLabel->setText(model.teamName);
    championshipIcon->setHidden(model.isChampionshipLogoHidden);
    if (model.championshipLogoURL) championshipIcon->fetchImage(*model.championshipLogoURL, pictoran::ImageDownloader::shared());
    firstStatisticsLabel->setText(model.averageFantasyMark);
    secondStatisticsLabel->setText(model.secondStatistics);
    fantaTeamContainer->setHidden(model.isFantaTeamContainerHidden);
    fantaTeamLabel->setText(model.fantaTeamName);
    underView->setHidden(!model.underViewModel);
    if (model.underViewModel) underView->configure(*model.underViewModel);
    setNeedsLayout();
}

void PlayersListCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    // The row's width (its content may not be sized yet).
    const double width = bounds().width();
    // As the filter bar's column titles: the first 104 points from the trailing edge, the second 52.
    const double first = width - 104, second = width - 52;
    // The first figure ends 8 points before the second starts: "4.44" and
    // "100" read as two figures, a wider one shrunk to its column.
    firstStatisticsLabel->setFrame({first, 20, 44, 20});
    secondStatisticsLabel->setFrame({second, 20, 40, 20});
    championshipIcon->setFrame({first - 20, 8, 16, 16});
    const double textEnd = first - 24;
    nameLabel->setFrame({80, 8, std::max(0.0, textEnd - 80), 20});
    teamLabel->setFrame({80, 30, std::max(0.0, textEnd - 80), 18});
    // The under-age badge at its text's width and the owner's team after it
    // on the same line; without the badge the team starts the line.
    constexpr double lineX = 80, lineY = 50, gap = 6;
    const double lineEnd = first - 8;
    double teamX = lineX;
    if (!underView->isHidden()) {
        const auto badge = underView->intrinsicContentSize();
        underView->setFrame({lineX, lineY + 1, badge.width, badge.height});
        teamX = lineX + badge.width + gap;
    }
    fantaTeamContainer->setFrame({teamX, lineY, std::max(0.0, lineEnd - teamX), 18});
    fantaTeamLabel->setFrame({0, 0, std::max(0.0, lineEnd - teamX), 18});
}

void PlayersListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    playerView->playerImageView->prepareForReuse();
}

} // namespace drovo
