#pragma once
// The list in which the user picks the roster player to promise with a bid:
// exactly the players the bid screen gives, in role order, one choice
// toggled by taps; "Aggiungi" writes it into the bid screen's promise relay
// and closes the list (popped on a phone, dismissed elsewhere). Leaving
// otherwise writes nothing. Nothing is sent to the server.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePromise.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class ImageView;
} // namespace ui

namespace drovo {

struct CORE_EXPORT MarketsPlayReleasePromiseListCellViewModel {
    MarketsPlayReleasablePlayerViewModel releaseablePlayerViewModel;
    bool isSelected = false;
    bool operator==(const MarketsPlayReleasePromiseListCellViewModel&) const = default;
};

class CORE_EXPORT MarketsPlayReleasePromiseListCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayReleasePromiseListCell";
    MarketsPlayReleasePromiseListCell();
    ~MarketsPlayReleasePromiseListCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayReleasePromiseListCellViewModel& model);

    std::shared_ptr<ui::View> container;
    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerNameLabel;
    std::shared_ptr<LabelMedium> teamAbbreviationLabel;
    std::shared_ptr<ui::ImageView> creditsIcon;
    std::shared_ptr<ui::View> valueContainer;
    std::shared_ptr<BodyLarge> valueLabel;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

} // namespace drovo
