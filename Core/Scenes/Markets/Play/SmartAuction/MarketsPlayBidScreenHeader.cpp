#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidScreenHeader.hpp"

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidHeaderViewModel.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/TitleLarge.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

void MarketsPlayBidScreenHeaderOutlets::showHeader(const MarketsPlayCreateBidHeaderViewModel& header) const {
    if (auto l = playerNameLabel.lock()) l->setText(header.playerName);
    if (auto l = teamNameLabel.lock()) l->setText(header.teamName);
    if (auto image = playerImageView.lock()) image->fetchImage(header.playerImageURL, pictoran::ImageDownloader::shared());
    auto role = [](const std::weak_ptr<ui::View>& container, const std::weak_ptr<ui::Label>& label, bool hidden,
                   const ui::Color& color, const std::string& text) {
        if (auto c = container.lock()) {
            c->setHidden(hidden);
            c->setBackgroundColor(color);
        }
        if (auto l = label.lock()) l->setText(text);
    };
    role(firstRoleContainer, firstRoleLabel, false, header.firstRoleContainerColor, header.firstRoleText);
    role(secondRoleContainer, secondRoleLabel, header.isSecondRoleContainerHidden, header.secondRoleContainerColor,
         header.secondRoleText);
    role(thirdRoleContainer, thirdRoleLabel, header.isThirdRoleContainerHidden, header.thirdRoleContainerColor,
         header.thirdRoleText);
    if (auto l = gamesPlayedDescriptionLabel.lock()) l->setText("PGv");
    if (auto l = averageFantasyGradeDescriptionLabel.lock()) l->setText("FM");
    if (auto l = xevpDescriptionLabel.lock()) l->setText("XEVp");
    if (auto l = gamesPlayedLabel.lock()) l->setText(header.gamesPlayed);
    if (auto l = averageFantasyGradeLabel.lock()) l->setText(header.averageFantasyMark);
    if (auto l = xevpLabel.lock()) l->setText(header.xevp);
}

} // namespace drovo
