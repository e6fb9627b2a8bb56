#pragma once
// The row both tabs show when the match's line-ups failed to load: the
// failure in words and a retry that asks them again.
#include <memory>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedSectionType.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailUnavailableLineupCellViewModel.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

inline MatchDetailSharedCellType matchDetailLoadFailedItem(ui::Color background,
                                                           const rx::PublishRelay<MatchDetailSharedActions>& actionsRelay) {
    auto relay = actionsRelay;
    return MatchDetailSharedCellType::unavailable(
        std::make_shared<const MatchDetailUnavailableLineupCellViewModel>(MatchDetailUnavailableLineupCellViewModel{
            localizedString("match_detail.load_failed"), background, true,
            [relay] { relay.accept(MatchDetailSharedActions::of(MatchDetailSharedActions::Kind::retry)); }}));
}

} // namespace drovo
