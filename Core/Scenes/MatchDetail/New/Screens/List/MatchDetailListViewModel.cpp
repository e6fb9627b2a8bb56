/*
 * Binds the shared tab logic to the list's own sections and remembers which time stamp each player
 * was last shown with. The closure from listBuild turns match state into sections when the shared
 * logic calls it, while recordShown tells a row whether to blink.
 */
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListViewModel.hpp"

#include <map>
#include <mutex>

#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldGetSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/List/MatchDetailListGetSectionsUseCases.hpp"

namespace drovo {

namespace {

// The closure keeps its own copies of both members, so it does not depend on the argument's
// lifetime. Without a sections use case the list is empty; without builders a default set is
// passed.
MatchDetailTabViewModel::BuildSections listBuild(const MatchDetailListUseCases& useCases) {
    auto sections = useCases.sectionsUseCase;
    auto builders = useCases.builders;
    return [sections, builders](const MatchDetailStaticModel& model, MatchDetailMatchState state,
                                const MatchDetailTeamState& home, const MatchDetailTeamState& away, bool compact,
                                const rx::PublishRelay<MatchDetailSharedActions>& relay) {
        if (!sections) return MatchDetailTabViewModel::Sections{};
        return sections->sections(model, state, home, away, compact, relay, builders ? *builders : MatchDetailSectionsBuilders{});
    };
}

} // namespace

struct MatchDetailListViewModel::Updates {
    std::mutex lock;
    std::map<std::int64_t, std::optional<double>> lastPlayersUpdate;
};

// useCases is used twice in the base call and not moved, because the order in which arguments are
// evaluated is unspecified.
MatchDetailListViewModel::MatchDetailListViewModel(std::shared_ptr<MatchDetailSharedViewModel> sharedViewModel,
                                                   MatchDetailListUseCases useCases)
    : MatchDetailTabViewModel(std::move(sharedViewModel), false, useCases, listBuild(useCases)),
      updates_(std::make_shared<Updates>()) {}

MatchDetailListViewModel::~MatchDetailListViewModel() = default;

bool MatchDetailListViewModel::recordShown(std::int64_t playerId, std::optional<double> lastUpdated) const {
    if (!lastUpdated) return false;
    std::lock_guard<std::mutex> guard(updates_->lock);
    auto& table = updates_->lastPlayersUpdate;
    auto found = table.find(playerId);
    // Stamps 100, 100, 130, 130 for one player give false, false, true, false: a change blinks
    // once, as the next line stores it. A missing stamp returned earlier, so it leaves the stored
    // one in place.
    const bool blink = found != table.end() && found->second != lastUpdated;
    table[playerId] = lastUpdated;
    return blink;
}

} // namespace drovo
