/*
 * Offers the sheet three views of one object: an input side of relays to push into, an output side
 * of drivers to bind, and the dependencies it was given. The concrete class implements all three
 * and keeps its data in a `State` defined with the implementation. Its collaborators arrive as one
 * bundle of use cases, which the action handler and the streams consult as needed. A caller builds
 * the bundle first, then the view model, then binds the outputs.
 */
#pragma once
// The logic of the match-selection sheet: the league and competition it
// shows (its own, starting from the scene's; the application's current ones
// change only when a match is picked), the state rebuilt for every new pair
// and every change of the stored favourites, the sections made from it, and
// every action of the sheet. Wired when made; the first state is built then.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionActions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

// Declarations are enough here because these types appear only behind shared pointers, references
// and plain pointers. Code that creates or calls a use case must include its own header.
struct MatchDetailStaticModel;
struct MatchDetailSelectionState;
class MatchDetailSelectionGetStateUseCase;
class MatchDetailSelectionGetCompetitionMatchesUseCase;
class MatchDetailSelectionGetSectionsUseCase;
class MatchDetailSelectionShowLeaguesMenuUseCase;
class MatchDetailSelectionSelectLeagueUseCase;
class MatchDetailSelectionShowCompetitionsMenuUseCase;
class MatchDetailSelectionChangeMatchUseCase;
class MatchDetailSelectionChangeFavouriteMatchUseCase;
class MatchDetailSelectionAddFavouriteUseCase;
class MatchDetailSelectionRemoveFavouriteUseCase;
class MatchDetailSelectionFavouritesRepository;

// A bundle in which any entry may be null; the view model checks before each call. A gap turns off
// one feature, except for the entries noted below, which the display itself depends on.
class CORE_EXPORT MatchDetailSelectionUseCases {
public:
    // Needed together with `matchesUseCase`, which is passed to it as an argument. If either is
    // null no state is built, no sections come out and actions are ignored.
    std::shared_ptr<MatchDetailSelectionGetStateUseCase> stateUseCase;
    std::shared_ptr<MatchDetailSelectionGetCompetitionMatchesUseCase> matchesUseCase;
    // When null, states are still built and actions still work, but the section list is empty.
    std::shared_ptr<MatchDetailSelectionGetSectionsUseCase> sectionsUseCase;
    std::shared_ptr<MatchDetailSelectionShowLeaguesMenuUseCase> leaguesMenuUseCase;
    // Must put the league into its relay before the competition, as the pair is formed when the
    // competition is emitted.
    std::shared_ptr<MatchDetailSelectionSelectLeagueUseCase> selectLeagueUseCase;
    std::shared_ptr<MatchDetailSelectionShowCompetitionsMenuUseCase> competitionsMenuCase;
    std::shared_ptr<MatchDetailSelectionChangeMatchUseCase> changeMatchUseCase;
    // Used instead of `changeMatchUseCase` when the action is marked as a favourite, since the
    // stored entry decides the league.
    std::shared_ptr<MatchDetailSelectionChangeFavouriteMatchUseCase> changeFavouriteMatchUseCase;
    std::shared_ptr<MatchDetailSelectionAddFavouriteUseCase> addFavouriteUseCase;
    std::shared_ptr<MatchDetailSelectionRemoveFavouriteUseCase> removeFavouriteUseCase;
    // Where the favourites' change signal comes from.
    std::shared_ptr<const MatchDetailSelectionFavouritesRepository> favouritesRepository;
};

// Completed in the models header, which code that reads the sections has to include.
struct MatchDetailSelectionCellType;
struct MatchDetailSelectionSectionType;

// The side that screens and menus write to. The relays are returned as const references, yet
// values can still be accepted through them.
class MatchDetailSelectionViewModelInput {
public:
    virtual ~MatchDetailSelectionViewModelInput() = default;
    virtual const rx::PublishRelay<MatchDetailSelectionActions>& actionsRelay() const = 0;
    // Accepting a value here starts a rebuild if the pair with the current league is new.
    virtual const rx::BehaviorRelay<std::optional<std::int64_t>>& selectedCompetitionId() const = 0;
    // Accepting a value here is silent by itself; it takes effect with the next competition value.
    virtual const rx::BehaviorRelay<std::int64_t>& selectedLeagueId() const = 0;
    virtual const rx::BehaviorRelay<bool>& toggleCompetitionLoading() const = 0;
    virtual const rx::BehaviorRelay<bool>& toggleLeagueLoading() const = 0;
};

// The side that a screen binds. The references point into the view model, so it has to outlive
// their direct use.
class MatchDetailSelectionViewModelOutput {
public:
    virtual ~MatchDetailSelectionViewModelOutput() = default;
    // Chosen once, at construction, from whether the static model is live; a missing model counts
    // as not live.
    virtual const std::string& analyticsIdentifier() const = 0;
    virtual const rx::Driver<std::vector<ui::SectionModel<MatchDetailSelectionSectionType, MatchDetailSelectionCellType>>>&
    dataSource() const = 0;
    virtual const rx::Driver<bool>& isLoadingCompetition() const = 0;
    virtual const rx::Driver<bool>& isLoadingLeague() const = 0;
};

class MatchDetailSelectionViewModelDependencies {
public:
    virtual ~MatchDetailSelectionViewModelDependencies() = default;
    virtual const std::shared_ptr<MatchDetailStaticModel>& staticModel() const = 0;
    virtual const rx::PublishRelay<MatchDetailSharedActions>& sharedActionsRelay() const = 0;
};

class CORE_EXPORT MatchDetailSelectionViewModel : public MatchDetailSelectionViewModelInput,
                                                  public MatchDetailSelectionViewModelOutput,
                                                  public MatchDetailSelectionViewModelDependencies {
public:
    // The arguments may be null, in which case the object is still usable but its data source
    // stays without content. The shared relay is where picked matches and error toasts are
    // announced.
    MatchDetailSelectionViewModel(std::shared_ptr<MatchDetailStaticModel> staticModel,
                                  rx::PublishRelay<MatchDetailSharedActions> sharedActionsRelay,
                                  std::shared_ptr<MatchDetailSelectionUseCases> useCases);
    ~MatchDetailSelectionViewModel() override;

    const rx::PublishRelay<MatchDetailSelectionActions>& actionsRelay() const override;
    const rx::BehaviorRelay<std::optional<std::int64_t>>& selectedCompetitionId() const override;
    const rx::BehaviorRelay<std::int64_t>& selectedLeagueId() const override;
    const rx::BehaviorRelay<bool>& toggleCompetitionLoading() const override;
    const rx::BehaviorRelay<bool>& toggleLeagueLoading() const override;
    const std::string& analyticsIdentifier() const override;
    const rx::Driver<std::vector<ui::SectionModel<MatchDetailSelectionSectionType, MatchDetailSelectionCellType>>>& dataSource()
        const override;
    const rx::Driver<bool>& isLoadingCompetition() const override;
    const rx::Driver<bool>& isLoadingLeague() const override;
    const std::shared_ptr<MatchDetailStaticModel>& staticModel() const override;
    const rx::PublishRelay<MatchDetailSharedActions>& sharedActionsRelay() const override;
    const std::shared_ptr<MatchDetailSelectionUseCases>& useCases() const;
    // The state the last emission was built from; none before the first.
    const MatchDetailSelectionState* latestState() const;
    // How many states have been built.
    int stateCount() const;

    struct State;

private:
    // Shared rather than uniquely owned so that subscriptions can hold weak pointers to it. The
    // view model is meant to be its lasting owner, and a lock in a callback extends its life only
    // for that call.
    std::shared_ptr<State> state_;
};

} // namespace drovo
