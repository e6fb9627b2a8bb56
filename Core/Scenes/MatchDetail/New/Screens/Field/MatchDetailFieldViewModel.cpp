/*
 * Plugs the pitch's sections use case into the shared tab logic as a build function, which the
 * base class receives at construction.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldViewModel.hpp"

#include "Core/Scenes/MatchDetail/New/Screens/Field/MatchDetailFieldGetSectionsUseCases.hpp"

namespace drovo {

namespace {

// Captures copies of the members it needs, so the function stays valid after useCases has gone.
// Without a sections use case it yields no sections; without builders it passes default ones.
MatchDetailTabViewModel::BuildSections fieldBuild(const MatchDetailFieldUseCases& useCases) {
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

// Both base arguments read useCases in an unspecified order, so it is copied, not moved.
MatchDetailFieldViewModel::MatchDetailFieldViewModel(std::shared_ptr<MatchDetailSharedViewModel> sharedViewModel,
                                                     MatchDetailFieldUseCases useCases)
    : MatchDetailTabViewModel(std::move(sharedViewModel), true, useCases, fieldBuild(useCases)) {}

} // namespace drovo
