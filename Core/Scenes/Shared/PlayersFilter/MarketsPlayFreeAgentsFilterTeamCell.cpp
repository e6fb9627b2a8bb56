/*
 * Builds a 44-point badge chip in code, a bordered container around a downloadable image, and
 * fills it from a view model through configure.
 */
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterTeamCell.hpp"

#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterTeamCellViewModel.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"

namespace drovo {

MarketsPlayFreeAgentsFilterTeamCell::MarketsPlayFreeAgentsFilterTeamCell() {
    container = std::make_shared<ui::View>(ui::Rect{0, 0, 44, 44});
    container->accessibilityIdentifier = "MarketsPlayFreeAgentsFilterTeamCell.container";
    contentView()->addSubview(container);
    imageView = std::make_shared<pictoran::DownloadableImageView>();
    // Leaves a 4-point margin on each side of the badge (4 + 36 + 4 = 44).
    imageView->setFrame({4, 4, 36, 36});
    imageView->accessibilityIdentifier = "MarketsPlayFreeAgentsFilterTeamCell.imageView";
    container->addSubview(imageView);
}

void MarketsPlayFreeAgentsFilterTeamCell::configure(const MarketsPlayFreeAgentsFilterTeamCellViewModel& model) {
    imageView->fetchImage(model.imageURL, pictoran::ImageDownloader::shared());
    container->layer().borderColor = model.containerBorderColor;
    container->layer().borderWidth = 1;
    container->setAlpha(model.containerAlpha);
}

// The image is what needs clearing here: configure writes the border colour, border width and
// opacity on each call, so none of them carries over.
void MarketsPlayFreeAgentsFilterTeamCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    imageView->prepareForReuse();
}

} // namespace drovo
