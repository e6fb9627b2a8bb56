/*
 * Turns a kind's policy into what the hub screen consumes: the constructor wires the two input
 * relays, and dataSource() maps each item of the policy into sections. Actions become optional
 * routes, where nullopt means nothing to open, and those present go to the policy's open function.
 * The subscriptions live in disposeBag_, so reloads and routing stop with the model. The section
 * builders hand actionRelay to the cells through the context, which closes the loop from a tap
 * back to a route.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubViewModel.hpp"

#include <optional>

#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

MarketsPlayKindHubViewModel::MarketsPlayKindHubViewModel(MarketsPlayKindHubPolicy policy,
                                                         std::shared_ptr<MarketsPlayRosterRepository> roster,
                                                         std::shared_ptr<MarketsLeagueRepository> league,
                                                         std::shared_ptr<MarketsUserRepository> user,
                                                         std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor)
    : leagueRepository(std::move(league)), rosterRepository(std::move(roster)), userRepository(std::move(user)),
      policy_(std::move(policy)), sponsorUseCase_(std::move(sponsor)) {
    // Bound during construction because the relay does not replay: the policies built by
    // marketsPlayKindHubPolicy skip the first event, so a later binding would miss the first
    // appearance and skip the second one instead.
    if (policy_.reloads) disposeBag_.insert(policy_.reloads(refreshData));
    using Action = MarketsPlayHubAction;
    using Loaded = std::optional<MarketsPlayHubRoute>;
    auto routes = actionRelay.asObservable().flatMapLatest([roster = rosterRepository](const Action& action) -> rx::Observable<Loaded> {
        switch (action) {
        case Action::openMarketInfo: return rx::Observable<Loaded>::just(MarketsPlayHubRoute::rules());
        case Action::goBack: return rx::Observable<Loaded>::just(MarketsPlayHubRoute::pop());
        case Action::openRosterRules:
        case Action::openRoster: break;
        }
        // Only the two roster actions get this far, the others having returned from the switch.
        // Without a repository they yield nullopt and nothing opens.
        if (!roster) return rx::Observable<Loaded>::just(std::nullopt);
        const bool rules = action == Action::openRosterRules;
        return roster->getRosterInfo().map([rules](const fnd::Result<MarketsPlayRosterInfo>& result) -> Loaded {
            // A failed result becomes a nullopt value, not a stream error, which would end the
            // subscription and leave later actions unanswered.
            if (!result) return std::nullopt;
            return rules ? MarketsPlayHubRoute::rosterRules(result.value()) : MarketsPlayHubRoute::myRoster(result.value());
        });
    });
    // Captures a copy of open instead of this: policy_ is declared after disposeBag_ and so is
    // destroyed before it, while this subscription still exists.
    disposeBag_.insert(routes.subscribe([open = policy_.open](const Loaded& route) {
        if (route && open) open(*route);
    }));
}

MarketsPlayKindHubViewModel::~MarketsPlayKindHubViewModel() = default;

std::vector<MarketsPlayHubSection> MarketsPlayKindHubViewModel::sections(const MarketsPlayItem& item) const {
    MarketsPlayHubSectionsContext context{leagueRepository, userRepository, sponsorUseCase_, actionRelay};
    std::function<std::vector<MarketsPlayHubSection>()> kind;
    // This lambda and the state one below capture by reference, so they are valid only until this
    // call returns. Either stays an empty function when the policy lacks its counterpart.
    if (policy_.kindSections) kind = [this, &item] { return policy_.kindSections(item); };
    std::function<MarketsPlayHubCellType(MarketsPlayGenericState, bool)> state;
    if (policy_.stateRow)
        state = [this, &item, &context](MarketsPlayGenericState now, bool otherDivision) {
            return policy_.stateRow(item, context, now, otherDivision);
        };
    return marketsPlayHubSections(item, context, MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone,
                                  kind, state);
}

rx::Observable<std::vector<MarketsPlayHubSection>> MarketsPlayKindHubViewModel::dataSource() const {
    // The controller that binds this holds the model.
    const auto* self = this;
    return policy_.items.map([self](const std::shared_ptr<const MarketsPlayItem>& item) {
        return item ? self->sections(*item) : std::vector<MarketsPlayHubSection>{};
    });
}

} // namespace drovo
