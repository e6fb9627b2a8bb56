/*
 * Lays the cell out once with fixed frames in the constructor; configure then refills the same
 * views for each player the cell is reused for.
 */
#include "Core/Scenes/Players/Rows/ComparatorPlayerCell.hpp"

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "Core/Scenes/Players/Detail/PlayerDetailHeaderViewModel.hpp"
#include "Core/Scenes/Shared/Players/PlayerPictureURL.hpp"
#include "Core/View/Components/Game/PlayerRolesView.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

// The photo spans 16 to 64 points across and the texts start at 72, leaving a gap of 8. Badges,
// name and match are stacked so that they end at 64, level with the photo.
ComparatorPlayerCell::ComparatorPlayerCell() : BaseXIBTableCell(ui::TableViewCellStyle::defaultStyle, typeName) {
    playerImageView = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{16, 8, 48, 48});
    playerImageView->accessibilityIdentifier = "ComparatorPlayerCell.photo";
    rolesView = std::make_shared<PlayerRolesView>(ui::Rect{72, 8, 60, 18});
    rolesView->accessibilityIdentifier = "ComparatorPlayerCell.roles";
    nameLabel = std::make_shared<ui::Label>(ui::Rect{72, 28, 280, 20});
    nameLabel->accessibilityIdentifier = "ComparatorPlayerCell.name";
    matchLabel = std::make_shared<ui::Label>(ui::Rect{72, 48, 280, 16});
    matchLabel->accessibilityIdentifier = "ComparatorPlayerCell.match";
    for (ui::ViewPtr view :
         {ui::ViewPtr(playerImageView), ui::ViewPtr(rolesView), ui::ViewPtr(nameLabel), ui::ViewPtr(matchLabel)})
        contentView()->addSubview(view);
}

// Sets every part that varies, because a reused cell still shows its previous player.
void ComparatorPlayerCell::configure(const FormationPlayer& player) {
    playerImageView->fetchImage(playerPictureURL(player), pictoran::ImageDownloader::shared());
    rolesView->configure(player.roles);
    nameLabel->setText(capitalizedWords(player.name));
    matchLabel->setText(player.teamA + " - " + player.teamB);
    // A share of 0.75 is dimmed just as 0 is. The full opacity must be set explicitly, or a cell
    // once dimmed would stay so; the content view's alpha covers all four parts.
    contentView()->setAlpha(player.playingPercentual < 1 ? 0.5 : 1.0);
}

} // namespace drovo
