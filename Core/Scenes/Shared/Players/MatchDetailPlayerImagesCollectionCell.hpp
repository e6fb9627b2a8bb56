#pragma once
// One event icon of a player's grid (layout "MatchDetailPlayerImagesCollectionCell",
// the image view filling the cell). The live line-ups ask for the older
// assist icon, which stands for all four kinds of assist.
#include <memory>
#include <optional>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"

namespace ui {
class ImageView;
}

namespace drovo {

enum class LiveSerieAPlayerEventType;

class CORE_EXPORT MatchDetailPlayerImagesCollectionCell : public BaseXIBCollectionCell {
public:
    static constexpr const char* typeName = "MatchDetailPlayerImagesCollectionCell";
    explicit MatchDetailPlayerImagesCollectionCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBCollectionCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::ImageView> eventImageView;

    static constexpr const char* oldAssistIcon = "Assist_Old";

    // No event hides the image; else the event's icon, flipped horizontally
    // when mirrored, unflipped otherwise.
    void configure(std::optional<LiveSerieAPlayerEventType> event, bool isMirrored, bool usesOldAssistIcon);
    void prepareForReuse() override;

    // The icon name of an event: "" for one without an icon.
    static std::string iconName(LiveSerieAPlayerEventType event, bool usesOldAssistIcon);

    static void registerLayout();
};

} // namespace drovo
