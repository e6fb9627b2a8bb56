/*
 * Shows one match event as an icon in a reusable collection cell. registerLayout supplies the
 * builder that creates the cell in code, configure fills it, and prepareForReuse hides the picture
 * before the next use. The cell refers to its image view only weakly, so each access locks the
 * pointer first and does nothing when the view is gone.
 */
#include "Core/Scenes/Shared/Players/MatchDetailPlayerImagesCollectionCell.hpp"

#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

std::string MatchDetailPlayerImagesCollectionCell::iconName(LiveSerieAPlayerEventType event, bool usesOldAssistIcon) {
    using E = LiveSerieAPlayerEventType;
    // With the flag false, or for an event that is no assist, eventIconName decides; only the flag
    // makes the four assist kinds share one picture.
    if (usesOldAssistIcon &&
        (event == E::involuntaryAssist || event == E::softAssist || event == E::assist || event == E::goldAssist))
        return oldAssistIcon;
    return eventIconName(event);
}

void MatchDetailPlayerImagesCollectionCell::configure(std::optional<LiveSerieAPlayerEventType> event, bool isMirrored,
                                                      bool usesOldAssistIcon) {
    auto image = eventImageView.lock();
    if (!image) return;
    if (!event) {
        image->setHidden(true);
        return;
    }
    // Needed on reuse: prepareForReuse, or an earlier configure without an event, has left the
    // view hidden.
    image->setHidden(false);
    image->image = ui::Image::named(iconName(*event, usesOldAssistIcon));
    // Set in both cases because a reused cell keeps its transform: without the identity branch, an
    // icon mirrored for one row would stay flipped in the next.
    image->setTransform(isMirrored ? ui::AffineTransform::scale(-1, 1) : ui::AffineTransform::identity());
}

void MatchDetailPlayerImagesCollectionCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    if (auto image = eventImageView.lock()) image->setHidden(true);
}

void MatchDetailPlayerImagesCollectionCell::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<MatchDetailPlayerImagesCollectionCell>(ui::fromNib, ui::Rect{0, 0, 16, 16});
        auto& content = *cell->contentView();
        content.setFrame(cell->bounds());
        auto image = std::make_shared<ui::ImageView>(cell->bounds());
        image->accessibilityIdentifier = std::string(typeName) + ".event";
        content.addSubview(image);
        // The local shared_ptr ends with this lambda; from then on the content view, as the
        // parent, keeps the image view alive for this weak reference.
        cell->eventImageView = image;
        return cell;
    });
}

} // namespace drovo
