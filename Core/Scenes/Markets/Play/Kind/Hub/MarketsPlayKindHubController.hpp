#pragma once
// The hub every market kind opens, its first tab: the shared cells and the
// kind's own rows in one collection, each of the kind's sections under a
// titled header (the top players, the trades' proposals, the sealed bids'
// running and coming rounds, the smart auction's latest auctions), the
// navigation bar hidden on a phone, 16 points on top elsewhere, the tab bar's
// 90 points below. Every appearance asks the view model to reload.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace ui {
class CollectionViewCell;
} // namespace ui

namespace drovo {

// The view model of the hub every market kind opens, over the kind's policy:
// the shared sections of each item its relay holds (the kind's own rows while
// the market runs in the user's division), the reloads at every appearance
// but the first, and the shared cells' actions as the kind's routes (the
// market's rules and leaving at once, the roster rules and the user's roster
// once the team's roster has loaded; a newer action replaces one still
// loading, a failed load drops it).

// What a kind brings to its hub's view model (`marketsPlayKindHubPolicy`
// below builds it from the kind's relay and router).
struct MarketsPlayKindHubPolicy {
    // Every item the kind's relay holds, as the base type.
    rx::Observable<std::shared_ptr<const MarketsPlayItem>> items;
    // Binds the item's reloads to the appearances handed to it.
    std::function<rx::Disposable(const rx::PublishRelay<rx::Void>&)> reloads;
    // The kind's own sections of an item of the kind.
    std::function<std::vector<MarketsPlayHubSection>(const MarketsPlayItem&)> kindSections;
    // The kind's own state card (from the market's state and whether it is
    // another division's); the shared card without it.
    std::function<MarketsPlayHubCellType(const MarketsPlayItem&, const MarketsPlayHubSectionsContext&, MarketsPlayGenericState,
                                         bool)>
        stateRow;
    std::function<void(const MarketsPlayHubRoute&)> open;
    // Every section of an item in place of the shared order (the token market's own header, card and rows).
    std::function<std::vector<MarketsPlayHubSection>(const MarketsPlayItem&, const MarketsPlayHubSectionsContext&)> sections;
};

class CORE_EXPORT MarketsPlayKindHubViewModel {
public:
    MarketsPlayKindHubViewModel(MarketsPlayKindHubPolicy policy, std::shared_ptr<MarketsPlayRosterRepository> rosterRepository,
                                std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                std::shared_ptr<MarketsUserRepository> userRepository,
                                std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase);
    virtual ~MarketsPlayKindHubViewModel();
    MarketsPlayKindHubViewModel(const MarketsPlayKindHubViewModel&) = delete;
    MarketsPlayKindHubViewModel& operator=(const MarketsPlayKindHubViewModel&) = delete;

    // Inputs.
    const rx::PublishRelay<MarketsPlayHubAction> actionRelay;
    const rx::PublishRelay<rx::Void> refreshData;
    // The sections of every item of the relay; the idiom is the key window's.
    rx::Observable<std::vector<MarketsPlayHubSection>> dataSource() const;
    std::vector<MarketsPlayHubSection> sections(const MarketsPlayItem& item) const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;

protected:
    rx::DisposeBag disposeBag_;

private:
    MarketsPlayKindHubPolicy policy_;
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase_;
};

// A section of the kind's rows: full width, estimated `estimatedHeight` each,
// a 32-point header on top and 20 points below the last.
CORE_EXPORT ui::LayoutSection marketsPlayKindHubRowsSection(double estimatedHeight);
// The same with rows of the height given.
CORE_EXPORT ui::LayoutSection marketsPlayKindHubRowsSection(ui::LayoutDimension rowHeight);

// What a kind hub's layout asks its screen: the kind of the section at `index`.
class MarketsPlayKindHubSectionKinds {
public:
    virtual ~MarketsPlayKindHubSectionKinds() = default;
    virtual MarketsPlayHubSectionKind sectionType(int index) const = 0;
};

// The shared sections' layouts and, for the kind's sections, `rowsSection`
// (and `stateSection` for the state card, where the kind's is its own);
// no section once the screen the delegate names is gone.
class CORE_EXPORT MarketsPlayKindHubLayoutProvider : public MarketsPlayHubLayoutProvider,
                                                     public std::enable_shared_from_this<MarketsPlayKindHubLayoutProvider> {
public:
    explicit MarketsPlayKindHubLayoutProvider(ui::LayoutSection rowsSection,
                                              std::optional<ui::LayoutSection> stateSection = std::nullopt);
    std::shared_ptr<ui::CollectionViewCompositionalLayout> makeLayout();
    std::weak_ptr<MarketsPlayKindHubSectionKinds> delegate;

private:
    ui::LayoutSection rowsSection_;
    std::optional<ui::LayoutSection> stateSection_;
};

class CORE_EXPORT MarketsPlayKindHubController : public BaseViewController, public MarketsPlayKindHubSectionKinds {
public:
    // One cell class of a kind's: its registration and its drawing of a row.
    struct KindCell {
        std::function<void(ui::CollectionView&)> registerCell;
        std::function<std::shared_ptr<ui::CollectionViewCell>(ui::CollectionView&, ui::IndexPath, const MarketsPlayHubCellType&)>
            cell;
    };
    // What one kind's hub brings: its analytics name, its collection's name,
    // the headers over its sections (the n-th of them over the n-th, the last
    // over any further), the cell of its rows and, if it has one, of its own state card.
    struct Kind {
        std::optional<std::string> screenName;
        std::string collectionIdentifier;
        std::vector<std::string> headerTitles;
        KindCell rowCell;
        KindCell stateCell;
        // The token market shows its header on every device: under the status
        // bar on a tablet too, with the navigation bar shown on a phone and
        // no room kept under the rows for a floating tab bar.
        bool headerOnEveryDevice = false;
    };

    MarketsPlayKindHubController(ClassName name, std::shared_ptr<MarketsPlayKindHubViewModel> viewModel,
                                 std::shared_ptr<MarketsPlayKindHubLayoutProvider> layoutProvider, Kind kind);
    ~MarketsPlayKindHubController() override;
    void loadView() override;
    void bindOutputs() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::optional<std::string> screenName() const override;
    // The kind of the section drawn at `index`; information outside them.
    MarketsPlayHubSectionKind sectionType(int index) const override;
    std::vector<MarketsPlayHubSection> hubSections() const;

    std::shared_ptr<ui::CollectionView> collectionView;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// What a failed reload writes: nothing (a newer item stays), the relay's
// current item again (the hub is rebuilt), or the item held when that reload began.
enum class MarketsPlayHubReloadFailure { keep, rewrite, restore };
// Whether a market the relay holds as closed is reloaded still, or left as it is.
enum class MarketsPlayHubClosedMarket { reload, keep };

// The reloads of a kind whose item lives in `relay`: every appearance but the
// first (every one with `fromFirst`) reloads the market the relay held first
// (the one the module opened) with `load(repository, division, marketId)`, a
// newer reload replacing one under way.
template <class Item, class Repository, class Load>
std::function<rx::Disposable(const rx::PublishRelay<rx::Void>&)> marketsPlayKindHubReloads(
    rx::BehaviorRelay<Item> relay, std::shared_ptr<Repository> repository, Load load, MarketsPlayHubReloadFailure failure,
    MarketsPlayHubClosedMarket closed, bool fromFirst = false) {
    return [relay, repository, load, failure, closed, fromFirst](const rx::PublishRelay<rx::Void>& refreshData) {
        const auto opened = relay.value();
        using Reloaded = std::optional<Item>;
        auto reloads = refreshData.asObservable()
                           .skip(fromFirst ? 0 : 1)
                           .flatMapLatest([relay, repository, load, failure, closed, division = opened.division,
                                           marketId = opened.id](const rx::Void&) {
                               const auto held = relay.value();
                               if (closed == MarketsPlayHubClosedMarket::keep &&
                                   static_cast<const MarketsPlayItem&>(held).state() == MarketsPlayGenericState::closed)
                                   return rx::Observable<Reloaded>::empty();
                               const Reloaded failed =
                                   failure == MarketsPlayHubReloadFailure::restore ? Reloaded(held) : std::nullopt;
                               if (!repository) return rx::Observable<Reloaded>::just(failed);
                               return load(*repository, division, marketId)
                                   .map([](const Item& item) -> Reloaded { return item; })
                                   .catchAndReturn(failed);
                           });
        return reloads.subscribe([relay, failure](const Reloaded& item) {
            if (item) relay.accept(*item);
            else if (failure == MarketsPlayHubReloadFailure::rewrite) relay.accept(relay.value());
        });
    };
}

// The policy of a kind whose item lives in `relay`: the reloads as
// `marketsPlayKindHubReloads`'s; `kindSections` gets the kind's item; the
// routes go to `*router` as the kind's (the roster's routes with the relay's
// roster options then), or as they are to a router of the hub's routes.
template <class Item, class Repository, class Load, class Route, class KindSections>
MarketsPlayKindHubPolicy marketsPlayKindHubPolicy(rx::BehaviorRelay<Item> relay, std::shared_ptr<Repository> repository,
                                                  Load load, MarketsPlayHubReloadFailure failure,
                                                  MarketsPlayHubClosedMarket closed, ui::StrongRouter<Route>* router,
                                                  KindSections kindSections) {
    MarketsPlayKindHubPolicy policy;
    policy.items = relay.asObservable().map(
        [](const Item& item) -> std::shared_ptr<const MarketsPlayItem> { return std::make_shared<const Item>(item); });
    policy.reloads = marketsPlayKindHubReloads(relay, repository, load, failure, closed);
    policy.kindSections = [kindSections](const MarketsPlayItem& item) { return kindSections(static_cast<const Item&>(item)); };
    // The router is the kind's view model's own: the policy must not keep it.
    policy.open = [router, relay](const MarketsPlayHubRoute& route) {
        using K = MarketsPlayHubRoute::Kind;
        if constexpr (std::is_same_v<Route, MarketsPlayHubRoute>) {
            router->trigger(route);
        } else {
            switch (route.kind) {
            case K::rules: router->trigger(Route::rules()); return;
            case K::pop: router->trigger(Route::pop()); return;
            case K::main: return;
            case K::rosterRules:
                if (route.rosterInfo) router->trigger(Route::rosterRules(*route.rosterInfo, relay.value().rosterOptions));
                return;
            case K::myRoster:
                if (route.rosterInfo)
                    router->trigger(Route::myRoster(*route.rosterInfo, relay.value().rosterOptions.underOptions));
                return;
            }
        }
    };
    return policy;
}

// A cell of the kind's drawn by `Cell`, configured with the row's `Model`.
template <class Cell, class Model>
MarketsPlayKindHubController::KindCell marketsPlayKindHubCell() {
    return {[](ui::CollectionView& collection) { collection.registerClass<Cell>(Cell::typeName); },
            [](ui::CollectionView& collection, ui::IndexPath path,
               const MarketsPlayHubCellType& row) -> std::shared_ptr<ui::CollectionViewCell> {
                auto cell = collection.dequeue<Cell>(Cell::typeName, path);
                const auto* model = std::get_if<std::shared_ptr<const Model>>(&row.kindRow);
                if (cell && model && *model) cell->configure(**model);
                return cell;
            }};
}

// A kind's hub whose rows `Cell` draws: its analytics name, its collection's
// identifier and the headers of its sections in order.
template <class Cell, class Model>
MarketsPlayKindHubController::Kind marketsPlayKindHubKind(std::string screenName, std::string collectionIdentifier,
                                                          std::vector<std::string> headerTitles) {
    MarketsPlayKindHubController::Kind kind;
    kind.screenName = std::move(screenName);
    kind.collectionIdentifier = std::move(collectionIdentifier);
    kind.headerTitles = std::move(headerTitles);
    kind.rowCell = marketsPlayKindHubCell<Cell, Model>();
    return kind;
}

// The hub of a kind that lists its market's top players with their
// quotations (the quotation and standard kinds): the shared sections and,
// while the market runs in the user's division, the top players under "Top
// player per ruolo". A failed reload writes nothing: the item on screen (or a
// newer one, a purchase's) stays. The kind's repository gives
// `getItem(division, marketId)` and `topPlayers(item)`. A kind names the view
// model as an alias and its screen over `MarketsPlayKindCartHubController`
// (Kind/Cart/MarketsPlayKindCartContainer.hpp).

using MarketsPlayTopPlayers = std::vector<std::pair<MarketsPlayer, std::int64_t>>;

// The top players' section, in order; empty without a league.
CORE_EXPORT std::vector<MarketsPlayHubSection> marketsPlayTopPlayersHubSections(const MarketsPlayTopPlayers& tops,
                                                                                const MarketsLeagueRepository* leagueRepository);
// How those hubs draw them: the top player's cell under "Top player per ruolo".
CORE_EXPORT MarketsPlayKindHubController::Kind marketsPlayTopPlayersHubKind(std::string screenName,
                                                                            std::string collectionIdentifier);

template <class Item, class Repository, class Route>
class MarketsPlayKindTopPlayersHubViewModel : public MarketsPlayKindHubViewModel {
public:
    using Router = ui::StrongRouter<Route>;
    MarketsPlayKindTopPlayersHubViewModel(rx::BehaviorRelay<Item> relay, std::shared_ptr<Repository> items,
                                          std::shared_ptr<MarketsPlayRosterRepository> roster,
                                          std::shared_ptr<MarketsLeagueRepository> league,
                                          std::shared_ptr<MarketsUserRepository> user,
                                          std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor, Router strong)
        : MarketsPlayKindHubViewModel(marketsPlayKindHubPolicy(
                                          relay, items,
                                          [](const Repository& repository, const std::string& division,
                                             const std::string& marketId) { return repository.getItem(division, marketId); },
                                          MarketsPlayHubReloadFailure::keep, MarketsPlayHubClosedMarket::reload, &router,
                                          [items, league](const Item& item) {
                                              return marketsPlayTopPlayersHubSections(
                                                  items ? items->topPlayers(item) : MarketsPlayTopPlayers{}, league.get());
                                          }),
                                      std::move(roster), league, std::move(user), std::move(sponsor)),
          router(std::move(strong)) {}

    Router router;
};

// The hub of a bid kind (the sealed bids' rounds, the smart auction's latest
// auctions): the shared hub whose model keeps the kind's item relay,
// repository and router, and whose screen keeps the typed model and layout.
// The two kinds' hubs differ only in their rows, the reload they ask and
// their analytics name, which the kind's thin subclasses state. The model's
// constructor is in `MarketsPlayKindBidHubPolicy.hpp`, for the kind's hub .cpp.

// A failed reload writes the relay's item back; a closed market is never
// reloaded; the first appearance finds the item fresh from the markets list.
template <class Item, class Repository, class Route>
class MarketsPlayKindBidHubViewModel : public MarketsPlayKindHubViewModel {
public:
    using Router = ui::StrongRouter<Route>;
    // The opened market again: division, market.
    using Load = rx::Observable<Item> (Repository::*)(const std::string& division, const std::string& marketId) const;
    // The kind's own sections of an item, asked while the market runs in the user's division.
    using Sections =
        std::function<std::vector<MarketsPlayHubSection>(const Item&, const Repository*, const MarketsLeagueRepository*)>;

    MarketsPlayKindBidHubViewModel(Load load, Sections sections, rx::BehaviorRelay<Item> relay, std::shared_ptr<Repository> items,
                                   std::shared_ptr<MarketsPlayRosterRepository> roster,
                                   std::shared_ptr<MarketsLeagueRepository> league, std::shared_ptr<MarketsUserRepository> user,
                                   std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor, Router strong);

    const rx::BehaviorRelay<Item> itemRelay;
    const std::shared_ptr<Repository> repository;
    Router router;
};

template <class ViewModel, class Provider>
class MarketsPlayKindBidHubController : public MarketsPlayKindHubController {
public:
    MarketsPlayKindBidHubController(const char* className, std::shared_ptr<ViewModel> model, std::shared_ptr<Provider> provider,
                                    Kind kind)
        : MarketsPlayKindHubController(ClassName(className), model, provider, std::move(kind)),
          viewModel(std::move(model)),
          layoutProvider(std::move(provider)) {}

    const std::shared_ptr<ViewModel> viewModel;
    const std::shared_ptr<Provider> layoutProvider;
};

// The hub tab of a kind's container (the bid and the top players' kinds): a
// new model over the container's item, repositories and sponsor, its screen
// the layout's delegate once made.
template <class Controller, class Provider, class Container, class Router>
std::shared_ptr<Controller> marketsPlayKindBidHubScreen(const Container& c, Router router) {
    using ViewModel = typename std::remove_cvref_t<decltype(Controller::viewModel)>::element_type;
    auto provider = std::make_shared<Provider>();
    auto controller =
        std::make_shared<Controller>(std::make_shared<ViewModel>(c.relay, c.repository, c.rosterRepository, c.leagueRepository,
                                                                 c.userRepository, c.sponsorUseCase, std::move(router)),
                                     provider);
    provider->delegate = controller;
    return controller;
}

} // namespace drovo
