#pragma once
// The under-age badge the bid markets' rows, headers and popups show: a
// player of `age` within the league's limit wears it, unselected; none
// without a limit or past it. Its view shows it, or hides without one.
// The rows that open with their player derive from `MarketsPlayKindBidPlayerCell`.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

inline std::optional<MarketsPlayUnderViewModel> marketsPlayKindBidUnderBadge(std::optional<std::int64_t> limit,
                                                                             std::int64_t age) {
    if (limit && age <= *limit) return MarketsPlayUnderViewModel(*limit, false);
    return std::nullopt;
}

inline void marketsPlayKindBidShowUnder(MarketsPlayUnderView& view, const std::optional<MarketsPlayUnderViewModel>& model) {
    view.setHidden(!model);
    if (model) view.configure(*model);
}

// A row that opens with its player: the photo, the name, the club and the
// under-age badge, made first and in that order, named "<owner>.<outlet>".
// A framed row's badge is 36 x 18 and hidden until configured. Reuse drops
// the photo.
template <class Name, class Team>
class MarketsPlayKindBidPlayerCell : public ui::TableViewCell {
public:
    void prepareForReuse() override {
        ui::TableViewCell::prepareForReuse();
        playerView->playerImageView->prepareForReuse();
    }

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<Name> playerNameLabel;
    std::shared_ptr<Team> teamAbbreviationLabel;
    std::shared_ptr<MarketsPlayUnderView> underView;

protected:
    void makePlayer(const std::string& owner, bool framed) {
        auto& content = *contentView();
        playerView = marketsPlayOutlet<MarketsPlayPlayerView>(content, owner, "playerView");
        playerNameLabel = marketsPlayOutlet<Name>(content, owner, "playerNameLabel");
        teamAbbreviationLabel = marketsPlayOutlet<Team>(content, owner, "teamAbbreviationLabel");
        const ui::Rect badge = framed ? ui::Rect{0, 0, 36, 18} : ui::Rect{};
        underView = marketsPlayOutlet<MarketsPlayUnderView>(content, owner, "underView", badge);
        underView->setHidden(framed);
    }
    void showPlayer(const MarketsPlayPlayerViewModel& photo, const std::string& name, const std::string& team,
                    const std::optional<MarketsPlayUnderViewModel>& under) {
        playerView->configure(photo);
        playerNameLabel->setText(name);
        teamAbbreviationLabel->setText(team);
        marketsPlayKindBidShowUnder(*underView, under);
    }
};

} // namespace drovo
