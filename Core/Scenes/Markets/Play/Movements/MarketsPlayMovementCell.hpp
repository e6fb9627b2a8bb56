#pragma once
// One row of a market's movements list, built in code (identifiers
// "MarketsPlayMovementCell.<outlet>") and dequeued under its class name: it
// shows a MarketsPlayMovementCellViewModel and sends the row's operation into
// the list's delete relay when its delete button is tapped. Reuse drops the
// photo and the previous row's delete subscription.
#include <memory>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class LayoutConstraint;
class Button;
class ImageView;
class StackView;
} // namespace ui

namespace drovo {

class LabelLarge;
class LabelMedium;
class LabelSmall;
class MarketsPlayMovementCellViewModel;
class MarketsPlayPlayerView;
class MarketsPlayUnderView;
class TitleMedium;

class CORE_EXPORT MarketsPlayMovementCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayMovementCell";
    MarketsPlayMovementCell();
    ~MarketsPlayMovementCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayMovementCellViewModel& model);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerNameLabel;
    std::shared_ptr<LabelMedium> teamAbbreviationLabel;
    std::shared_ptr<ui::StackView> endingTimeStackView;
    std::shared_ptr<LabelMedium> endingTimeLabel;
    std::shared_ptr<ui::View> winningBidContainer;
    std::shared_ptr<LabelSmall> winningTeamNameLabel;
    std::shared_ptr<LabelLarge> winningBidLabel;
    std::shared_ptr<ui::ImageView> creditsIcon;
    std::shared_ptr<ui::Button> deleteButton;
    std::shared_ptr<MarketsPlayUnderView> underView;

private:
    rx::DisposeBag disposeBag_;
    // The bid under the winning team, or in the box's middle when no team shows.
    std::shared_ptr<ui::LayoutConstraint> bidAtBottom_, bidCentred_;
};

} // namespace drovo
