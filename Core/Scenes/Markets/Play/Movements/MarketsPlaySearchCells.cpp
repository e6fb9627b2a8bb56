/*
 * Builds the player and team rows of the search results and styles the search bar. Each row
 * creates its outlets once in the constructor and hands them to the shared row layout. After that,
 * configure fills the same views for each model, and prepareForReuse clears the image before the
 * row serves another one.
 */
#include "Core/Scenes/Markets/Play/Movements/MarketsPlaySearchCells.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutlet.hpp"

#include "Core/View/Components/TitleMedium.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

MarketsPlayPlayersSearchCell::MarketsPlayPlayersSearchCell() {
    auto& content = *contentView();
    const std::string p = "MarketsPlayPlayersSearchCell.";
    playerView = marketsPlayFramedOutlet<MarketsPlayPlayerView>(content, p + "playerView", {});
    nameLabel = marketsPlayFramedOutlet<TitleMedium>(content, p + "nameLabel", {});
    teamAbbreviationLabel = marketsPlayFramedOutlet<LabelMedium>(content, p + "teamAbbreviationLabel", {});
    underView = marketsPlayFramedOutlet<MarketsPlayUnderView>(content, p + "underView", {0, 0, 36, 18});
    // Hidden until a model brings an under badge; configure decides this anew for each model.
    underView->setHidden(true);
    markets_layout::row(content, {.badge = playerView, .badgeSide = 56, .texts = {nameLabel, teamAbbreviationLabel},
                                  .trailing = {}, .besideLastText = underView,
                                  .cardInsets = {0, 8, 0, 8}, .spacing = markets_layout::cardRowSpacing});
}

void MarketsPlayPlayersSearchCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    // The photo sits inside the player view, so the reset has to reach through it. The labels need
    // none, as configure overwrites both texts.
    playerView->playerImageView->prepareForReuse();
}

void MarketsPlayPlayersSearchCell::configure(const MarketsPlayPlayersSearchCellViewModel& model) {
    if (model.playerViewModel) playerView->configure(*model.playerViewModel);
    nameLabel->setText(model.playerName);
    teamAbbreviationLabel->setText(model.teamAbbreviation);
    if (model.underViewModel) {
        underView->setHidden(false);
        underView->configure(*model.underViewModel);
    } else {
        // A reused row may still show the badge of its previous player, so a model without one
        // must hide it explicitly.
        underView->setHidden(true);
    }
}

MarketsPlayTeamsSearchCell::MarketsPlayTeamsSearchCell() {
    auto& content = *contentView();
    const std::string p = "MarketsPlayTeamsSearchCell.";
    logoImageView = marketsPlayFramedOutlet<pictoran::DownloadableImageView>(content, p + "logoImageView", {});
    teamNameLabel = marketsPlayFramedOutlet<TitleMedium>(content, p + "teamNameLabel", {});
    managerNameLabel = marketsPlayFramedOutlet<LabelMedium>(content, p + "managerNameLabel", {});
    markets_layout::row(content, {.badge = logoImageView, .badgeSide = 48, .texts = {teamNameLabel, managerNameLabel},
                                  .cardInsets = {0, 8, 0, 8}, .spacing = markets_layout::cardRowSpacing});
}

void MarketsPlayTeamsSearchCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    logoImageView->prepareForReuse();
}

void MarketsPlayTeamsSearchCell::configure(const MarketsPlayTeamsSearchCellViewModel& model) {
    // The logo goes through the shared downloader and may arrive after the texts are set, which is
    // why prepareForReuse has to reset this view before the row gets another team.
    logoImageView->fetchImage(model.logoURL, pictoran::ImageDownloader::shared());
    teamNameLabel->setText(model.teamName);
    managerNameLabel->setText(model.managerName);
}

void MarketsPlaySearchBarCustomizer::customize(ui::SearchBar& searchBar, const std::string& placeholder) {
    searchBar.setTintColor(assetColor("onSurface"));
    searchBar.setPlaceholder(placeholder);
    searchBar.setBackgroundColor(assetColor("surface2"));
    // A zero-sized image stands in for the bar's own background picture, leaving the background
    // colour set above to show.
    searchBar.backgroundImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    // Half of the 44 height that marketsPlayFitSearchBar gives the bar (44 / 2 = 22), so the ends
    // are full half circles. Change the two together.
    searchBar.layer().cornerRadius = 22;
    searchBar.setClipsToBounds(true);
    const auto& field = searchBar.searchTextField();
    // The field fills the bar whatever places the bar (a frame or constraints).
    field->setFrame(searchBar.bounds());
    // The frame above is taken from the bar's bounds at this moment, which may still be empty; the
    // flexible size lets the field follow when the bar is resized later.
    field->autoresizingMask = ui::flexibleSize;
    field->setBackgroundColor(assetColor("surface2"));
    field->font = ui::Font::system(17);
    field->textColor = assetColor("onSurface");
    // The same radius as the bar, so the field that fills it has matching corners.
    field->layer().cornerRadius = 22;
    field->setClipsToBounds(true);
}

} // namespace drovo
