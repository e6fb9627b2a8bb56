#pragma once
// One row of a releasable-players list (the roster market's and the standard
// market's): the player's badge, name and club, the under-age badge, framed by
// whether the player is ticked.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class LabelMedium;
class MarketsPlayPlayerView;
class MarketsPlayUnderView;
class TitleMedium;
struct MarketsPlayer;

struct CORE_EXPORT MarketsPlayRosterReleasablePlayersCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    // The club's full name.
    std::string teamAbbreviation;
    std::int64_t playerId = 0;
    MarketsPlayReleasePlayerCellState state = MarketsPlayReleasePlayerCellState::normal;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // The badge's disc is "onSurface" at 5 %; the under-age badge for a
    // player at most `underAgeLimit` years old (highlighted when ticked),
    // none without a limit.
    MarketsPlayRosterReleasablePlayersCellViewModel(const MarketsPlayer& player, bool isVelandra, bool isSelected,
                                                    std::optional<std::int64_t> underAgeLimit);
    bool operator==(const MarketsPlayRosterReleasablePlayersCellViewModel&) const = default;
};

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
