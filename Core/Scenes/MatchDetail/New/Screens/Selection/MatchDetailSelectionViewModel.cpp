/*
 * Turns relay values into sections and actions into use case calls. A competition emission is
 * paired with the current league, joined with the favourites' change signal and built into a
 * state; the state is remembered and then mapped to sections. Actions from cells and menus come
 * back through one relay to `handle`, which reads the remembered state and the selected ids.
 * Changing those ids or the favourites starts the next round. Everything lives in a shared `State`
 * that the subscriptions reach through weak pointers.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionViewModel.hpp"

#include <utility>

#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionModels.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionChangeMatchUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionFavouritesRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionSectionsUseCases.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/UseCases/MatchDetailSelectionStateUseCases.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

using SelectionViewModelSections = std::vector<MatchDetailSelectionSection>;
using SelectionViewModelPair = std::pair<std::optional<std::int64_t>, std::int64_t>;

// Members are initialised in declaration order, and the constructor's later initialisers read the
// member `staticModel`, not the moved-from parameter. `staticModel` must therefore stay declared
// ahead of the relays and the identifier. With a null model the competition starts as none and the
// league as 0.
struct MatchDetailSelectionViewModel::State {
    State(std::shared_ptr<MatchDetailStaticModel> model, rx::PublishRelay<MatchDetailSharedActions> shared,
          std::shared_ptr<MatchDetailSelectionUseCases> cases)
        : staticModel(std::move(model)),
          sharedActionsRelay(std::move(shared)),
          useCases(std::move(cases)),
          selectedCompetitionId(staticModel ? std::optional<std::int64_t>(staticModel->competitionId) : std::nullopt),
          selectedLeagueId(staticModel ? staticModel->leagueId : 0),
          analyticsIdentifier(staticModel && staticModel->isLive ? "live_match_detail_select_match"
                                                                 : "match_detail_select_match") {}

    std::shared_ptr<MatchDetailStaticModel> staticModel;
    rx::PublishRelay<MatchDetailSharedActions> sharedActionsRelay;
    std::shared_ptr<MatchDetailSelectionUseCases> useCases;
    // Carries actions in both directions of the loop: the section builder and the menu use cases
    // receive it to send from, and `handle` listens to it.
    rx::PublishRelay<MatchDetailSelectionActions> actionsRelay;
    // The emission that drives rebuilding. An empty value still forms a pair and reaches the state
    // use case; only picking a match insists on a competition.
    rx::BehaviorRelay<std::optional<std::int64_t>> selectedCompetitionId;
    rx::BehaviorRelay<std::int64_t> selectedLeagueId;
    rx::BehaviorRelay<bool> toggleCompetitionLoading{false};
    rx::BehaviorRelay<bool> toggleLeagueLoading{false};
    std::string analyticsIdentifier;
    // Starts as an empty driver and is replaced in the view model's constructor, as are the two
    // loading drivers below.
    rx::Driver<SelectionViewModelSections> dataSource = rx::Driver<SelectionViewModelSections>::empty();
    rx::Driver<bool> isLoadingCompetition = rx::Driver<bool>::empty();
    rx::Driver<bool> isLoadingLeague = rx::Driver<bool>::empty();
    // Written just before a state is emitted, so whoever receives the emission already finds the
    // same state here.
    std::optional<MatchDetailSelectionState> latest;
    int states = 0;
    // Declared last so that it is destroyed first: the subscriptions end before the relays and
    // models they use go away.
    rx::DisposeBag disposeBag;

    void handle(const MatchDetailSelectionActions& action);
};

// Runs one action against the newest state. Use cases are optional, and an action whose use case
// is missing does nothing. Only the competition choice is applied here directly; the other kinds
// are handed on.
void MatchDetailSelectionViewModel::State::handle(const MatchDetailSelectionActions& action) {
    // Without a state nothing is handled, not even opening a menu. That is the case for good when
    // the static model, the state use case or the matches use case is null, since no state is then
    // ever built.
    if (!latest || !useCases) return;
    using Kind = MatchDetailSelectionActions::Kind;
    auto& cases = *useCases;
    switch (action.kind) {
    case Kind::selectMatch:
        // A favourite may belong to another league than the one on show, so its use case gets only
        // the identifier and looks the rest up. An ordinary row takes the league and competition
        // selected in the sheet.
        if (action.isFavourite) {
            if (cases.changeFavouriteMatchUseCase)
                cases.changeFavouriteMatchUseCase->execute(action.matchIdentifier, sharedActionsRelay);
        } else if (cases.changeMatchUseCase) {
            cases.changeMatchUseCase->execute(action.matchIdentifier, selectedLeagueId.value(), selectedCompetitionId.value(),
                                              sharedActionsRelay);
        }
        break;
    case Kind::openLeaguesMenu:
        if (cases.leaguesMenuUseCase) cases.leaguesMenuUseCase->execute(selectedLeagueId.value(), actionsRelay, action.source);
        break;
    case Kind::selectLeague:
        // Both relays are handed over because a new league alone rebuilds nothing; a competition
        // value has to follow it.
        if (cases.selectLeagueUseCase)
            cases.selectLeagueUseCase->execute(action.leagueId, toggleLeagueLoading, selectedLeagueId, selectedCompetitionId);
        break;
    case Kind::openCompetitionsMenu:
        // The menu takes a plain number, so no selected competition is passed as 0. The last
        // argument is false when there is no static model.
        if (cases.competitionsMenuCase)
            cases.competitionsMenuCase->execute(action.source, actionsRelay, selectedLeagueId.value(),
                                                selectedCompetitionId.value().value_or(0), staticModel && staticModel->isLive);
        break;
    // The rebuild follows from the relay. Choosing the competition already shown under the same
    // league gives an equal pair and builds nothing.
    case Kind::selectCompetition: selectedCompetitionId.accept(action.competitionId); break;
    case Kind::addToFavourites:
        // The action carries only an identifier while the favourite needs the whole match, so it
        // is looked up in the list on show. Team and primary identifier must both agree, as rows
        // may share one of them. An action for a match that has since left the list finds nothing
        // and is dropped.
        for (const auto& match : latest->matches)
            if (match.primaryIdentifier == action.matchIdentifier.matchPK &&
                match.battleRoyaleTeamId == action.matchIdentifier.battleRoyaleTeamId) {
                // A copy: the add rebuilds the state this match belongs to.
                const auto picked = match;
                if (cases.addFavouriteUseCase) cases.addFavouriteUseCase->execute(picked);
                // Leaves the loop at once: the add may have replaced `latest`, and with it the
                // vector being walked.
                break;
            }
        break;
    case Kind::removeFavourite:
        if (cases.removeFavouriteUseCase) cases.removeFavouriteUseCase->execute(action.matchIdentifier);
        break;
    }
}

// Wires the streams in dependency order: loading drivers, state stream, data source, then actions.
// Subscriptions hold `State` weakly because `State` owns them through its dispose bag; a strong
// pointer would form a cycle and keep both alive.
MatchDetailSelectionViewModel::MatchDetailSelectionViewModel(std::shared_ptr<MatchDetailStaticModel> staticModel,
                                                             rx::PublishRelay<MatchDetailSharedActions> sharedActionsRelay,
                                                             std::shared_ptr<MatchDetailSelectionUseCases> useCases)
    : state_(std::make_shared<State>(std::move(staticModel), std::move(sharedActionsRelay), std::move(useCases))) {
    std::weak_ptr<State> weak = state_;
    auto& s = *state_;
    s.isLoadingCompetition = s.toggleCompetitionLoading.asObservable().asDriver(false);
    s.isLoadingLeague = s.toggleLeagueLoading.asObservable().asDriver(false);

    // A pair equal to the last one builds nothing.
    auto league = s.selectedLeagueId;
    // Only the competition relay triggers; the league is read when it fires. From league 5 and
    // competition 10, accepting league 7 emits nothing, and accepting competition 20 then emits
    // (20, 7). Setting the competition first would build (20, 5), a pair that does not belong
    // together. Accepting 10 again after league 7 still emits, since (10, 7) differs from (10, 5).
    auto trigger = s.selectedCompetitionId.asObservable()
                       .map([league](const std::optional<std::int64_t>& competition) {
                           return SelectionViewModelPair(competition, league.value());
                       })
                       .distinctUntilChanged();
    // Combining needs one value from each side, so a first one is supplied here. Without it no
    // state would exist until a favourite changed, or ever when there is no repository.
    auto favourites = (s.useCases && s.useCases->favouritesRepository ? s.useCases->favouritesRepository->changes()
                                                                      : rx::Observable<rx::Void>::empty())
                          .startWith(rx::Void{});
    // Shared with a replay of one, so the subscription below and the data source use the same
    // built state. Unshared, each subscriber would run the use case again and raise the count.
    auto states =
        rx::combineLatest(trigger, favourites)
            .compactMap(
                [weak](const std::tuple<SelectionViewModelPair, rx::Void>& input) -> std::optional<MatchDetailSelectionState> {
                    auto self = weak.lock();
                    // Returning nothing drops this emission and leaves the previous `latest` and
                    // count as they were.
                    if (!self || !self->staticModel || !self->useCases || !self->useCases->stateUseCase ||
                        !self->useCases->matchesUseCase)
                        return std::nullopt;
                    const auto& pair = std::get<0>(input);
                    auto state = self->useCases->stateUseCase->execute(*self->staticModel, pair.second, pair.first,
                                                                       *self->useCases->matchesUseCase);
                    self->latest = state;
                    ++self->states;
                    return state;
                })
            .share(1);
    // Kept subscribed so that the latest state exists from the start for the actions.
    s.disposeBag.insert(states.subscribe([](const MatchDetailSelectionState&) {}));
    // Copied out after the drivers were assigned above; taken any earlier, these would be the
    // empty placeholders and the section headers would never see loading change.
    auto loadingLeague = s.isLoadingLeague;
    auto loadingCompetition = s.isLoadingCompetition;
    auto actions = s.actionsRelay;
    s.dataSource = states
                       .map([weak, loadingLeague, loadingCompetition, actions](const MatchDetailSelectionState& state) {
                           auto self = weak.lock();
                           if (!self || !self->useCases || !self->useCases->sectionsUseCase || !self->staticModel)
                               return SelectionViewModelSections{};
                           return self->useCases->sectionsUseCase->execute(state, *self->staticModel, loadingLeague,
                                                                           loadingCompetition, actions);
                       })
                       .asDriver(SelectionViewModelSections{});
    // The locked pointer keeps `State` alive until the action is finished, even if handling it
    // releases the view model.
    s.disposeBag.insert(s.actionsRelay.asObservable().subscribe([weak](const MatchDetailSelectionActions& action) {
        if (auto self = weak.lock()) self->handle(action);
    }));
}

MatchDetailSelectionViewModel::~MatchDetailSelectionViewModel() = default;

const rx::PublishRelay<MatchDetailSelectionActions>& MatchDetailSelectionViewModel::actionsRelay() const {
    return state_->actionsRelay;
}
const rx::BehaviorRelay<std::optional<std::int64_t>>& MatchDetailSelectionViewModel::selectedCompetitionId() const {
    return state_->selectedCompetitionId;
}
const rx::BehaviorRelay<std::int64_t>& MatchDetailSelectionViewModel::selectedLeagueId() const {
    return state_->selectedLeagueId;
}
const rx::BehaviorRelay<bool>& MatchDetailSelectionViewModel::toggleCompetitionLoading() const {
    return state_->toggleCompetitionLoading;
}
const rx::BehaviorRelay<bool>& MatchDetailSelectionViewModel::toggleLeagueLoading() const { return state_->toggleLeagueLoading; }
const std::string& MatchDetailSelectionViewModel::analyticsIdentifier() const { return state_->analyticsIdentifier; }
const rx::Driver<SelectionViewModelSections>& MatchDetailSelectionViewModel::dataSource() const { return state_->dataSource; }
const rx::Driver<bool>& MatchDetailSelectionViewModel::isLoadingCompetition() const { return state_->isLoadingCompetition; }
const rx::Driver<bool>& MatchDetailSelectionViewModel::isLoadingLeague() const { return state_->isLoadingLeague; }
const std::shared_ptr<MatchDetailStaticModel>& MatchDetailSelectionViewModel::staticModel() const { return state_->staticModel; }
const rx::PublishRelay<MatchDetailSharedActions>& MatchDetailSelectionViewModel::sharedActionsRelay() const {
    return state_->sharedActionsRelay;
}
const std::shared_ptr<MatchDetailSelectionUseCases>& MatchDetailSelectionViewModel::useCases() const { return state_->useCases; }
// Points into the view model's own storage. The next build overwrites what it refers to, so copy
// the state to keep it across an action.
const MatchDetailSelectionState* MatchDetailSelectionViewModel::latestState() const {
    return state_->latest ? &*state_->latest : nullptr;
}
int MatchDetailSelectionViewModel::stateCount() const { return state_->states; }

} // namespace drovo
