#include "Core/Scenes/Players/List/PlayersListCell.hpp"

#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Players/Rows/PlayersListCellViewModel.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Label.hpp"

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
}

void PlayersListCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    playerView->playerImageView->prepareForReuse();
}

} // namespace drovo
