#pragma once
// The card row of the lists in which the user ticks roster players (the
// release picker, the release promise list, the roster's and the standard
// market's releasable players): the player's badge, name and club, the
// under-age badge and, where the list shows it, the credits back in their
// box; framed and tinted by whether the player is ticked. A list's row names
// its outlets in a look and shows its own model through `showRow`.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

struct MarketsPlayKindSquadTickedRowLook {
    // The row's class name: its reuse identifier and its outlets' prefix.
    const char* owner = "";
    const char* card = "containerView";
    // The value's box and text; none for a row without a value.
    const char* valueBox = nullptr;
    const char* value = nullptr;
    // The value in the body font, else the title's.
    bool bodyValue = false;
    double underWidth = 36;
};

class CORE_EXPORT MarketsPlayKindSquadTickedRow : public ui::TableViewCell {
public:
    explicit MarketsPlayKindSquadTickedRow(const MarketsPlayKindSquadTickedRowLook& look);
    ~MarketsPlayKindSquadTickedRow() override;
    // Drops the previous player's photo and its pending download.
    void prepareForReuse() override;

    std::shared_ptr<ui::View> containerView;
    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<TitleMedium> playerNameLabel;
    std::shared_ptr<LabelMedium> teamAbbreviationLabel;
    // None in a row without a value.
    std::shared_ptr<ui::View> releaseValueContainer;
    std::shared_ptr<ui::Label> releaseValueLabel;
    std::shared_ptr<ui::ImageView> creditsIcon;
    std::shared_ptr<MarketsPlayUnderView> underView;

protected:
    void showRow(const MarketsPlayPlayerViewModel& player, const std::string& name, const std::string& team,
                 const std::string& value, bool ticked, const std::optional<MarketsPlayUnderViewModel>& under);
};

} // namespace drovo
