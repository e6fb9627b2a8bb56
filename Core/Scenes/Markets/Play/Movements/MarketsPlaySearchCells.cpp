#include "Core/Scenes/Markets/Play/Movements/MarketsPlaySearchCells.hpp"

#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayPlayersSearchCellViewModel.hpp"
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

namespace {

template <class V>
std::shared_ptr<V> searchCellOutlet(ui::View& parent, const std::string& id, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = id;
    parent.addSubview(view);
    return view;
}

} // namespace

MarketsPlayPlayersSearchCell::MarketsPlayPlayersSearchCell() {
    setFrame({0, 0, 390, 72});
    auto& content = *contentView();
    content.setFrame(bounds());
    const std::string p = "MarketsPlayPlayersSearchCell.";
    playerView = searchCellOutlet<MarketsPlayPlayerView>(content, p + "playerView", {16, 8, 56, 56});
    nameLabel = searchCellOutlet<ui::Label>(content, p + "nameLabel", {80, 12, 230, 22});
    teamAbbreviationLabel = searchCellOutlet<ui::Label>(content, p + "teamAbbreviationLabel", {80, 38, 150, 18});
    underView = searchCellOutlet<MarketsPlayUnderView>(content, p + "underView", {236, 38, 36, 18});
    underView->setHidden(true);
}

void MarketsPlayPlayersSearchCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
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
        underView->setHidden(true);
    }
}

MarketsPlayTeamsSearchCell::MarketsPlayTeamsSearchCell() {
    setFrame({0, 0, 390, 64});
    auto& content = *contentView();
    content.setFrame(bounds());
    const std::string p = "MarketsPlayTeamsSearchCell.";
    logoImageView = searchCellOutlet<pictoran::DownloadableImageView>(content, p + "logoImageView", {16, 8, 48, 48});
    teamNameLabel = searchCellOutlet<ui::Label>(content, p + "teamNameLabel", {76, 10, 290, 22});
    managerNameLabel = searchCellOutlet<ui::Label>(content, p + "managerNameLabel", {76, 34, 290, 18});
}

void MarketsPlayTeamsSearchCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    logoImageView->prepareForReuse();
}

void MarketsPlayTeamsSearchCell::configure(const MarketsPlayTeamsSearchCellViewModel& model) {
    logoImageView->fetchImage(model.logoURL, pictoran::ImageDownloader::shared());
    teamNameLabel->setText(model.teamName);
    managerNameLabel->setText(model.managerName);
}

void MarketsPlaySearchBarCustomizer::customize(ui::SearchBar& searchBar, const std::string& placeholder) {
    searchBar.setTintColor(assetColor("onSurface"));
    searchBar.setPlaceholder(placeholder);
    searchBar.setBackgroundColor(assetColor("surface2"));
    searchBar.backgroundImage = std::make_shared<ui::Image>("", ui::Size{0, 0});
    searchBar.layer().cornerRadius = 22;
    searchBar.setClipsToBounds(true);
    const auto& field = searchBar.searchTextField();
    field->setBackgroundColor(assetColor("surface2"));
    field->font = ui::Font::system(17);
    field->textColor = assetColor("onSurface");
    field->layer().cornerRadius = 22;
    field->setClipsToBounds(true);
}

} // namespace drovo
