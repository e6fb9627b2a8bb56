#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayersCell.hpp"

#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayersCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"

namespace drovo {

namespace {

template <class V>
std::shared_ptr<V> releasableOutlet(ui::View& holder, const std::string& outlet, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = std::string(MarketsPlayRosterReleasablePlayersCell::typeName) + "." + outlet;
    holder.addSubview(view);
    return view;
}

} // namespace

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
    containerView = releasableOutlet<ui::View>(*contentView(), "containerView", {});
    containerView->layer().cornerRadius = 12;
    playerView = releasableOutlet<MarketsPlayPlayerView>(*containerView, "playerView", {});
    playerNameLabel = releasableOutlet<TitleMedium>(*containerView, "playerNameLabel", {});
    teamAbbreviationLabel = releasableOutlet<LabelMedium>(*containerView, "teamAbbreviationLabel", {});
    underView = releasableOutlet<MarketsPlayUnderView>(*containerView, "underView", {0, 0, 40, 20});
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
