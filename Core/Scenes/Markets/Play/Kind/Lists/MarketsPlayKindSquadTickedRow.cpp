/*
 * Builds a card row for a roster player once, then fills it again each time the row is shown. The
 * constructor decides from the look whether the row has a value box, and showRow follows that
 * decision by testing the container. The ticked state reaches the frame, background, value and
 * icon through one set of colours, so they change together.
 */
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindSquadTickedRow.hpp"

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Labels/BodyLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"

namespace drovo {

// Outlets are made from the outside in, since each needs its parent: the card in the content view,
// the labels in the card, the value and icon in the box. placeRow comes last because it arranges
// views that must already exist.
MarketsPlayKindSquadTickedRow::MarketsPlayKindSquadTickedRow(const MarketsPlayKindSquadTickedRowLook& look)
    : ui::TableViewCell(ui::TableViewCellStyle::defaultStyle, look.owner) {
    const std::string owner = look.owner;
    containerView = marketsPlayOutlet<ui::View>(*contentView(), owner, look.card);
    containerView->layer().cornerRadius = 12;
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(*containerView, owner, "playerView");
    playerNameLabel = marketsPlayOutlet<TitleMedium>(*containerView, owner, "playerNameLabel");
    teamAbbreviationLabel = marketsPlayOutlet<LabelMedium>(*containerView, owner, "teamAbbreviationLabel");
    underView = marketsPlayOutlet<MarketsPlayUnderView>(*containerView, owner, "underView", {0, 0, look.underWidth, 20});
    layout::Views trailing;
    // Box, label and icon are made together or not at all, so a test of the container answers for
    // all three. A look that names a valueBox must name a value too.
    if (look.valueBox) {
        releaseValueContainer = marketsPlayOutlet<ui::View>(*containerView, owner, look.valueBox);
        if (look.bodyValue) releaseValueLabel = marketsPlayOutlet<BodyLarge>(*releaseValueContainer, owner, look.value);
        else releaseValueLabel = marketsPlayOutlet<TitleMedium>(*releaseValueContainer, owner, look.value);
        creditsIcon = marketsPlayOutlet<ui::ImageView>(*releaseValueContainer, owner, "creditsIcon");
        creditsIcon->image = ui::Image::named("markets_play_credits_icon");
        markets_layout::valueBox(*releaseValueContainer, *releaseValueLabel, *creditsIcon);
        trailing.push_back(releaseValueContainer);
    }
    // Without a value box the trailing list is empty and the texts have no box beside them.
    markets_layout::placeRow(*contentView(), {.badge = playerView,
                                              .badgeSide = 56,
                                              .texts = {playerNameLabel, teamAbbreviationLabel},
                                              .trailing = trailing,
                                              .besideLastText = underView,
                                              .card = containerView,
                                              .cardInsets = {4, 16, 4, 16},
                                              .spacing = markets_layout::cardRowSpacing});
}

MarketsPlayKindSquadTickedRow::~MarketsPlayKindSquadTickedRow() = default;

void MarketsPlayKindSquadTickedRow::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    // The image view is tested because the player view may not have one.
    if (playerView->playerImageView) playerView->playerImageView->prepareForReuse();
}

// Every property that depends on the player or the tick is set on each call, in both directions,
// so nothing is left over from the row's earlier use. In a row without a value box the value text
// is ignored.
void MarketsPlayKindSquadTickedRow::showRow(const MarketsPlayPlayerViewModel& player, const std::string& name,
                                            const std::string& team, const std::string& value, bool ticked,
                                            const std::optional<MarketsPlayUnderViewModel>& under) {
    playerView->configure(player);
    playerNameLabel->setText(name);
    teamAbbreviationLabel->setText(team);
    const MarketsPlayReleaseRowColors colors(ticked);
    containerView->layer().borderWidth = 1;
    containerView->layer().borderColor = colors.border;
    containerView->setBackgroundColor(colors.background);
    if (releaseValueContainer) {
        releaseValueLabel->setText(value);
        releaseValueContainer->setBackgroundColor(colors.valueBackground);
        releaseValueLabel->textColor = colors.valueText;
        // Template rendering makes the icon take the tint colour; without it the picture would
        // keep its own colours and not follow the tick.
        if (creditsIcon->image)
            creditsIcon->image = creditsIcon->image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
        creditsIcon->setTintColor(colors.valueText);
    }
    // The badge is hidden as well as shown here, since a reused row may still display the last
    // player's.
    underView->setHidden(!under);
    if (under) underView->configure(*under);
}

} // namespace drovo
