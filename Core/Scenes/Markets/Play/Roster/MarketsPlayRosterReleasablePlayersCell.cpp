#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayersCell.hpp"

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"

namespace drovo {

MarketsPlayRosterReleasablePlayersCellViewModel::MarketsPlayRosterReleasablePlayersCellViewModel(
    const MarketsPlayer& player, bool isVelandra, bool isSelected, std::optional<std::int64_t> underAgeLimit)
    : playerViewModel(player, isVelandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
      playerName(player.name),
      teamAbbreviation(player.teamName),
      playerId(player.id),
      state(isSelected ? MarketsPlayReleasePlayerCellState::selected : MarketsPlayReleasePlayerCellState::normal) {
    if (underAgeLimit && player.age <= *underAgeLimit) underViewModel = MarketsPlayUnderViewModel(*underAgeLimit, isSelected);
}

MarketsPlayRosterReleasablePlayersCell::MarketsPlayRosterReleasablePlayersCell()
    : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    containerView = marketsPlayOutlet<ui::View>(*contentView(), typeName, "containerView");
    containerView->layer().cornerRadius = 12;
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(*containerView, typeName, "playerView");
    playerNameLabel = marketsPlayOutlet<TitleMedium>(*containerView, typeName, "playerNameLabel");
    teamAbbreviationLabel = marketsPlayOutlet<LabelMedium>(*containerView, typeName, "teamAbbreviationLabel");
    underView = marketsPlayOutlet<MarketsPlayUnderView>(*containerView, typeName, "underView", {0, 0, 40, 20});
    markets_layout::row(*contentView(), {.badge = playerView, .badgeSide = 56,
                                         .texts = {playerNameLabel, teamAbbreviationLabel}, .trailing = {},
                                         .besideLastText = underView, .card = containerView,
                                         .cardInsets = {4, 16, 4, 16}, .spacing = markets_layout::cardRowSpacing});
}

MarketsPlayRosterReleasablePlayersCell::~MarketsPlayRosterReleasablePlayersCell() = default;

void MarketsPlayRosterReleasablePlayersCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    if (playerView->playerImageView) playerView->playerImageView->prepareForReuse();
}

void MarketsPlayRosterReleasablePlayersCell::configure(const MarketsPlayRosterReleasablePlayersCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    playerNameLabel->setText(model.playerName);
    teamAbbreviationLabel->setText(model.teamAbbreviation);
    containerView->layer().borderWidth = 1;
    containerView->layer().borderColor = releaseCellBorderColor(model.state);
    containerView->setBackgroundColor(releaseCellBackgroundColor(model.state));
    underView->setHidden(!model.underViewModel);
    if (model.underViewModel) underView->configure(*model.underViewModel);
}

} // namespace drovo
