#pragma once
// One row of a releasable-players list (the roster market's and the standard
// market's): the player's badge, name and club, the under-age badge, framed by
// whether the player is ticked.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayersCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class LabelMedium;
class MarketsPlayPlayerView;
class MarketsPlayUnderView;
class TitleMedium;

// Built in code (identifiers "<Class>.<outlet>"), dequeued under its class name.
class CORE_EXPORT MarketsPlayRosterReleasablePlayersCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterReleasablePlayersCell";
    MarketsPlayRosterReleasablePlayersCell();
    ~MarketsPlayRosterReleasablePlayersCell() override;
    std::string className() const override { return typeName; }
    // Drops the previous player's photo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayRosterReleasablePlayersCellViewModel& model);

    std::shared_ptr<ui::View> containerView;
    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerNameLabel;
    std::shared_ptr<LabelMedium> teamAbbreviationLabel;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

} // namespace drovo
