#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRelease.hpp"

#include <algorithm>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCartRows.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationPurchase.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterCarts.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleasablePlayersCell.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Core/View/Components/PrimaryLargeWithShadowButton.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

std::vector<MarketsPlayReleasablePlayer> marketsStandardCart(const MarketsPlayStandardReleaseSelection& selection) {
    return {selection.begin(), selection.end()};
}

} // namespace

MarketsPlayStandardReleaseSelection marketsPlayStandardReleaseToggle(MarketsPlayStandardReleaseSelection selection,
                                                                    const MarketsPlayReleasablePlayer& player) {
    const auto id = player.playerModel.id;
    const auto removed = std::erase_if(selection, [id](const MarketsPlayReleasablePlayer& p) { return p.playerModel.id == id; });
    if (removed == 0) selection.insert(player);
    return selection;
}

// ---- use cases

MarketsPlayStandardReleasablePlayersUseCases::MarketsPlayStandardReleasablePlayersUseCases(
    std::shared_ptr<MarketsPlayRepository> players, std::shared_ptr<MarketsPlayStandardReleaseRepository> roster)
    : playersRepository(std::move(players)), rosterRepository(std::move(roster)) {}

rx::Observable<std::vector<MarketsPlayReleasablePlayer>>
MarketsPlayStandardReleasablePlayersUseCases::releasablePlayers(const std::string& division, const std::string& marketId) const {
    using List = std::vector<MarketsPlayReleasablePlayer>;
    if (!rosterRepository) return rx::Observable<List>::just(List{});
    std::weak_ptr<const MarketsPlayStandardReleasablePlayersUseCases> weak = weak_from_this();
    return rosterRepository->rosterInfo(division, marketId)
        .map([weak](const std::optional<MarketsPlayRosterMarketInfo>& roster) -> List {
            auto self = weak.lock();
            if (!self || !self->playersRepository) return {};
            return MarketsPlayReleasablePlayer::list(roster, *self->playersRepository);
        })
        .catchAndReturn(List{});
}

// ---- release tab

struct MarketsPlayStandardReleasablePlayersViewModel::Outputs {
    rx::BehaviorRelay<Rows> rows{Rows{}};
    rx::BehaviorRelay<std::optional<MarketsPlayEmptyViewModel>> empty{std::nullopt};
    rx::BehaviorRelay<bool> searchHidden{false};
    rx::BehaviorRelay<std::optional<bool>> overlay{std::nullopt};
    rx::BehaviorRelay<std::optional<MarketsPlayGenericState>> state{std::nullopt};
    rx::BehaviorRelay<std::optional<std::vector<MarketsPlayReleasablePlayer>>> loaded{std::nullopt};
};

MarketsPlayStandardReleasablePlayersViewModel::MarketsPlayStandardReleasablePlayersViewModel(
    rx::BehaviorRelay<MarketsPlayStandardItem> relay, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, ui::StrongRouter<MarketsPlayStandardRoute> strong,
    std::shared_ptr<MarketsPlayStandardReleasablePlayersUseCases> cases)
    : searchedText(std::nullopt), selectedPlayers(MarketsPlayStandardReleaseSelection{}), itemRelay(std::move(relay)),
      leagueRepository(std::move(league)), router(std::move(strong)), useCases(std::move(cases)),
      userRepository(std::move(user)), outputs_(std::make_shared<Outputs>()) {
    using S = MarketsPlayGenericState;
    using List = std::vector<MarketsPlayReleasablePlayer>;
    auto outputs = outputs_;
    auto items = itemRelay;
    // The market the module opened: every load asks for it.
    const auto division = itemRelay.value().division;
    const auto marketId = itemRelay.value().id;

    rx::combineLatest(refreshData.asObservable(), itemRelay.asObservable())
        .map([](const std::tuple<rx::Void, MarketsPlayStandardItem>& input) { return std::get<1>(input).state(); })
        .subscribe([outputs](S s) {
            outputs->state.accept(s);
            outputs->searchHidden.accept(s != S::running);
        })
        .disposed(disposeBag_);

    auto loader = useCases;
    // The state of the refresh itself: brought up to date before the load reads it.
    refreshData.asObservable()
        .map([items](const rx::Void&) { return items.value().state(); })
        .filter([](S s) { return s == S::running; })
        .flatMapLatest([outputs, loader, division, marketId](S) {
            outputs->overlay.accept(true);
            if (!loader) return rx::Observable<List>::just(List{});
            return loader->releasablePlayers(division, marketId);
        })
        .subscribe([outputs](const List& list) {
            outputs->loaded.accept(list);
            outputs->overlay.accept(false);
        })
        .disposed(disposeBag_);

    const bool isVelandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
    auto leagues = leagueRepository;
    rx::combineLatest(outputs->loaded.asObservable(), searchedText.asObservable(), selectedPlayers.asObservable())
        .subscribe([outputs, leagues, isVelandra](
                       const std::tuple<std::optional<List>, std::optional<std::string>, MarketsPlayStandardReleaseSelection>& input) {
            const auto& [loaded, text, selection] = input;
            if (!loaded) return;
            const auto limit = leagues ? leagues->underLimit() : std::nullopt;
            outputs->rows.accept(marketsPlayKindReleasableRows(*loaded, text, selection, isVelandra, limit));
        })
        .disposed(disposeBag_);

    auto users = userRepository;
    auto noRows = rx::combineLatest(outputs->loaded.asObservable(), outputs->rows.asObservable())
                      .map([](const std::tuple<std::optional<List>, Rows>& input) {
                          return std::get<0>(input).has_value() && std::get<1>(input).empty();
                      });
    rx::combineLatest(outputs->state.asObservable(), noRows)
        .subscribe([outputs, items, users](const std::tuple<std::optional<S>, bool>& input) {
            const auto& [state, empty] = input;
            if (!state) return;
            if (*state == S::running) {
                outputs->empty.accept(empty ? MarketsPlayEmptyViewModel{"Nessun calciatore disponibile", "markets_placeholder_cart", false}
                                            : MarketsPlayEmptyViewModel{});
                return;
            }
            std::string text;
            if (users && users->isOtherDivision(items.value())) text = "Non puoi partecipare al mercato di un'altra divisione";
            else
                text = localizedString(*state == S::paused ? "markets_play.empty.paused_generic" : "markets_play.empty.closed_release");
            outputs->empty.accept(MarketsPlayEmptyViewModel{text, "markets_placeholder_cart", false});
        })
        .disposed(disposeBag_);

    auto selection = selectedPlayers;
    selectedPlayerId.asObservable()
        .subscribe([outputs, selection](std::int64_t id) {
            const auto loaded = outputs->loaded.value();
            if (!loaded) return;
            auto found = std::find_if(loaded->begin(), loaded->end(),
                                      [id](const MarketsPlayReleasablePlayer& p) { return p.playerModel.id == id; });
            if (found == loaded->end()) return;
            selection.accept(marketsPlayStandardReleaseToggle(selection.value(), *found));
        })
        .disposed(disposeBag_);
    auto* self = this;
    buttonTapped.asObservable()
        .subscribe([self, selection](const rx::Void&) { self->router.trigger(MarketsPlayStandardRoute::releaseCart(selection)); })
        .disposed(disposeBag_);
}

MarketsPlayStandardReleasablePlayersViewModel::~MarketsPlayStandardReleasablePlayersViewModel() = default;

rx::Observable<MarketsPlayStandardReleasablePlayersViewModel::Rows> MarketsPlayStandardReleasablePlayersViewModel::dataSource() const {
    return outputs_->rows.asObservable().skip(1).observeOn(rx::MainScheduler::instance());
}
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayStandardReleasablePlayersViewModel::emptyViewModel() const {
    return outputs_->empty.asObservable()
        .compactMap([](const std::optional<MarketsPlayEmptyViewModel>& model) { return model; })
        .observeOn(rx::MainScheduler::instance());
}
rx::Observable<bool> MarketsPlayStandardReleasablePlayersViewModel::isButtonEnabled() const {
    return selectedPlayers.asObservable()
        .map([](const MarketsPlayStandardReleaseSelection& selection) { return !selection.empty(); })
        .observeOn(rx::MainScheduler::instance());
}
rx::Observable<bool> MarketsPlayStandardReleasablePlayersViewModel::isSearchBarHidden() const {
    return outputs_->searchHidden.asObservable();
}
rx::Observable<bool> MarketsPlayStandardReleasablePlayersViewModel::showActivityIndicator() const {
    return outputs_->overlay.asObservable().compactMap([](const std::optional<bool>& show) { return show; });
}
rx::Observable<MarketsPlayGenericState> MarketsPlayStandardReleasablePlayersViewModel::state() const {
    return outputs_->state.asObservable().compactMap([](const std::optional<MarketsPlayGenericState>& s) { return s; });
}

struct MarketsPlayStandardReleasablePlayersController::State
    : PickedRowsDataSource<MarketsPlayRosterReleasablePlayersCell, MarketsPlayStandardReleasablePlayersViewModel::Rows::value_type,
                           &MarketsPlayStandardReleasablePlayersViewModel::Rows::value_type::playerId> {};

MarketsPlayStandardReleasablePlayersController::MarketsPlayStandardReleasablePlayersController(
    std::shared_ptr<MarketsPlayStandardReleasablePlayersViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_shared<State>()) {}

MarketsPlayStandardReleasablePlayersController::~MarketsPlayStandardReleasablePlayersController() = default;

void MarketsPlayStandardReleasablePlayersController::loadView() {
    auto root = markets_layout::screenRoot();
    const std::string p = std::string(typeName) + ".";
    searchContainer = std::make_shared<ui::View>();
    searchContainer->accessibilityIdentifier = p + "searchContainer";
    searchBar = std::make_shared<ui::SearchBar>(ui::Rect{});
    searchBar->accessibilityIdentifier = p + "searchBar";
    searchContainer->addSubview(searchBar);
    tableView = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = p + "tableView";
    tableView->setBackgroundColor(ui::Color::clear());
    markets_layout::selfSizingRows(*tableView, 80);
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    emptyView = std::make_shared<MarketsPlayEmptyView>(ui::Rect{});
    emptyView->accessibilityIdentifier = p + "emptyView";
    releaseButtonContainer = std::make_shared<ui::View>();
    releaseButtonContainer->accessibilityIdentifier = p + "releaseButtonContainer";
    releaseButton = std::make_shared<PrimaryLargeWithShadowButton>(ui::fromNib, ui::Rect{});
    releaseButton->accessibilityIdentifier = p + "releaseButton";
    releaseButton->setTitle("Svincola");
    releaseButtonContainer->addSubview(releaseButton);
    root->addSubview(searchContainer);
    root->addSubview(tableView);
    root->addSubview(emptyView);
    root->addSubview(releaseButtonContainer);
    markets_layout::picker(*root, {searchContainer, searchBar, tableView, emptyView, releaseButtonContainer, releaseButton});
    setView(root);
}

void MarketsPlayStandardReleasablePlayersController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    tableView->registerClass<MarketsPlayRosterReleasablePlayersCell>(MarketsPlayRosterReleasablePlayersCell::typeName);
    searchBar->delegate = std::dynamic_pointer_cast<ui::SearchBarDelegate>(shared_from_this());
    MarketsPlaySearchBarCustomizer::customize(*searchBar, "Cerca calciatore");
}

void MarketsPlayStandardReleasablePlayersController::bindOutputs() {
    std::weak_ptr<ui::View> weakSearch = searchContainer;
    viewModel->isSearchBarHidden()
        .subscribe([weakSearch](bool hidden) {
            if (auto search = weakSearch.lock()) search->setHidden(hidden);
        })
        .disposed(disposeBag);
    // The button's own style fades it while disabled; fading its container too made its title unreadable.
    viewModel->isButtonEnabled().bind(ui::reactive::enabledBinder(releaseButton)).disposed(disposeBag);
    marketsPlayBindCartRows(viewModel->dataSource(), disposeBag, state_, tableView);
    marketsPlayBindEmptyView(viewModel->emptyViewModel(), emptyView, disposeBag);
    marketsPlayBindOverlay(viewModel->showActivityIndicator().distinctUntilChanged(), disposeBag);
}

void MarketsPlayStandardReleasablePlayersController::bindInputs() {
    auto taps = viewModel->buttonTapped;
    releaseButton->addAction(ui::ControlEvent::touchUpInside, [taps](ui::Control&) { taps.accept(rx::Void{}); });
    auto search = viewModel->searchedText;
    ui::reactive::text(searchBar)
        .subscribe([search](const std::optional<std::string>& text) { search.accept(text); })
        .disposed(disposeBag);
    state_->selected.asObservable().bind(viewModel->selectedPlayerId).disposed(disposeBag);
}

void MarketsPlayStandardReleasablePlayersController::viewWillAppear(bool animated) {
    viewModel->refreshData.accept(rx::Void{});
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayStandardReleasablePlayersController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (searchBar && searchContainer) {
        searchBar->setFrame({0, 0, searchContainer->bounds().width(), 44});
        searchBar->layoutIfNeeded();
    }
    if (tableView) tableView->contentInset.bottom = tableView->safeAreaInsets().bottom + 30;
}

void MarketsPlayStandardReleasablePlayersController::searchBarSearchButtonClicked(ui::SearchBar& bar) { bar.resignFirstResponder(); }

// ---- release cart

struct MarketsPlayStandardReleaseCartViewModel::Roster {
    rx::BehaviorRelay<std::optional<MarketsPlayRosterMarketInfo>> last{std::nullopt};
    rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> rosters;
};

MarketsPlayStandardReleaseCartViewModel::MarketsPlayStandardReleaseCartViewModel(
    std::shared_ptr<MarketsLeagueRepository> league, rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selection,
    std::shared_ptr<MarketsPlayStandardReleaseRepository> releaseRepository, std::string marketDivision, std::string market)
    : MarketsPlayKindCartModel(false),
      playerActionsRelay(std::make_shared<rx::PublishRelay<MarketsPlayRosterPurchaseCartActions>>()),
      playersValue(MarketsPlayStandardValues{}),
      leagueType(league ? league->leagueType() : LeagueType::classic), division(std::move(marketDivision)),
      leagueRepository(std::move(league)), repository(std::move(releaseRepository)), selectedPlayers(std::move(selection)),
      marketId(std::move(market)), roster_(std::make_shared<Roster>()) {
    using Cart = MarketsPlayStandardReleaseCart;
    auto outputs = outputs_;
    auto selected = selectedPlayers;
    auto values = playersValue;
    auto actions = playerActionsRelay;
    const bool isV = leagueType == LeagueType::velandra;
    const auto limit = leagueRepository ? leagueRepository->underLimit() : std::nullopt;

    MarketsPlayStandardValues start;
    for (const auto& player : selectedPlayers.value()) start.emplace(player.playerModel.id, std::nullopt);
    playersValue.accept(start);

    // The roster weakly: the roster stream that calls it is kept in it.
    std::weak_ptr<Roster> weakRoster = roster_;
    auto redraw = [outputs, weakRoster, selected, values, actions, isV, limit] {
        auto rosters = weakRoster.lock();
        if (!rosters) return;
        const auto chosen = selected.value();
        const auto entered = values.value();
        const auto cart = marketsStandardCart(chosen);
        Rows rows;
        for (const auto& player : Cart::rowOrder(cart)) {
            auto entry = entered.find(player.playerModel.id);
            rows.emplace_back(player.playerModel, entry == entered.end() ? std::nullopt : entry->second, isV, actions, limit);
        }
        outputs->rows.accept(rows);
        outputs->empty.accept(chosen.empty() ? MarketsPlayEmptyViewModel{"Nessun calciatore da svincolare", "markets_placeholder_cart", false}
                                             : MarketsPlayEmptyViewModel{});
        const auto roster = rosters->last.value();
        if (!roster) {
            outputs->enabled.accept(false);
            return;
        }
        const auto left = static_cast<std::int64_t>(roster->playersInRoster.size()) - static_cast<std::int64_t>(chosen.size());
        const auto released = marketsPlayCartPerRole(chosen, isV, [](const MarketsPlayReleasablePlayer& player, bool velandra) {
            return velandra ? player.playerModel.velandraRolesAsMarketsRoles() : player.playerModel.classicRolesAsMarketsRoles();
        });
        const auto perRole = Cart::perRoleDifference(released, roster->playersInRole);
        MarketsPlaySummaryViewModel summary(*roster, isV, left, perRole);
        outputs->summary.accept(summary);
        const bool blocked = summary.rosterSummaryViewModel.hasPlayersError;
        outputs->enabled.accept(!outputs->isSending &&
                                Cart::isReleaseEnabled(chosen.empty(), Cart::allValuesPresent(Cart::cartEntries(cart, entered)),
                                                       false, false, blocked));
    };

    // The first request goes when the screen binds the summary; later ones at each refresh.
    auto repo = repository;
    const auto where = std::make_pair(division, marketId);
    roster_->rosters = refreshRosterInfo.asObservable()
                           .startWith(rx::Void{})
                           .flatMapLatest([repo, where](const rx::Void&) {
                               if (!repo) return rx::Observable<std::optional<MarketsPlayRosterMarketInfo>>::just(std::nullopt);
                               return repo->rosterInfo(where.first, where.second);
                           })
                           .doOnNext([weakRoster, redraw](const std::optional<MarketsPlayRosterMarketInfo>& roster) {
                               auto state = weakRoster.lock();
                               // A failed roster leaves the summary as it was.
                               if (!state || !roster) return;
                               state->last.accept(roster);
                               redraw();
                           })
                           .share();

    selectedPlayers.asObservable().subscribe([redraw](const MarketsPlayStandardReleaseSelection&) { redraw(); }).disposed(disposeBag_);
    playersValue.asObservable().skip(1).subscribe([redraw](const MarketsPlayStandardValues&) { redraw(); }).disposed(disposeBag_);

    playerActionsRelay->asObservable()
        .subscribe([selected, values](const MarketsPlayRosterPurchaseCartActions& action) {
            if (action.kind == MarketsPlayRosterPurchaseCartActions::Kind::removePlayer) {
                const auto kept = Cart::removing(action.playerId, marketsStandardCart(selected.value()));
                selected.accept(MarketsPlayStandardReleaseSelection(kept.begin(), kept.end()));
                return;
            }
            values.accept(Cart::recording({action.playerId, action.value}, values.value()));
        })
        .disposed(disposeBag_);

    auto reload = refreshRosterInfo;
    // One release at a time: taps during a request are ignored.
    releaseButtonTapped.asObservable()
        .filter([outputs](const rx::Void&) { return !outputs->isSending && outputs->enabled.value(); })
        .flatMap([outputs, repo, selected, values, where](const rx::Void&) {
            outputs->isSending = true;
            outputs->enabled.accept(false);
            outputs->overlay.accept(true);
            return repo->releasePlayers(selected.value(), values.value(), where.first, where.second);
        })
        .subscribe([outputs, selected, reload, redraw](const fnd::VoidResult& result) {
            outputs->isSending = false;
            if (result.isFailure()) {
                outputs->toasts.accept({ToastView::ToastType::marketsError, marketsErrorMessage(result.error())});
                outputs->overlay.accept(false);
                redraw();
                return;
            }
            reload.accept(rx::Void{});
            selected.accept(MarketsPlayStandardReleaseSelection{});
            outputs->toasts.accept({ToastView::ToastType::marketsSuccess, localizedString("markets.toast_success_message")});
            outputs->overlay.accept(false);
        })
        .disposed(disposeBag_);
}

MarketsPlayStandardReleaseCartViewModel::~MarketsPlayStandardReleaseCartViewModel() = default;

rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> MarketsPlayStandardReleaseCartViewModel::rosterInfo() const {
    return roster_->rosters;
}

template class MarketsPlayKindCartControllerOf<MarketsPlayStandardReleaseCartViewModel, MarketsPlayRosterPurchaseCartCell>;

MarketsPlayStandardReleaseCartController::MarketsPlayStandardReleaseCartController(
    std::shared_ptr<MarketsPlayStandardReleaseCartViewModel> model)
    : MarketsPlayKindCartControllerOf(
          {typeName, "mkt_sta_trash", "releaseButton", "Svincola", "Svincola calciatori", {4, 0, 80, 0}, true, true}, model,
          model->releaseButtonTapped) {}

void MarketsPlayStandardReleaseCartController::bindOutputs() {
    viewModel->rosterInfo().subscribe([](const std::optional<MarketsPlayRosterMarketInfo>&) {}).disposed(disposeBag);
    MarketsPlayKindCartControllerOf::bindOutputs();
}

std::vector<MarketsPlayReleasablePlayer>
MarketsPlayStandardReleaseCart::removing(std::int64_t playerId, std::vector<MarketsPlayReleasablePlayer> cart) {
    std::erase_if(cart, [playerId](const auto& player) { return player.playerModel.id == playerId; });
    return cart;
}

MarketsPlayReleaseValues MarketsPlayStandardReleaseCart::recording(std::pair<std::int64_t, std::optional<std::int64_t>> value,
                                                                   MarketsPlayReleaseValues values) {
    values[value.first] = value.second;
    return values;
}

std::vector<std::optional<std::int64_t>>
MarketsPlayStandardReleaseCart::cartEntries(const std::vector<MarketsPlayReleasablePlayer>& cart,
                                            const MarketsPlayReleaseValues& values) {
    std::vector<std::optional<std::int64_t>> out;
    for (const auto& player : cart) {
        auto it = values.find(player.playerModel.id);
        out.push_back(it == values.end() ? std::nullopt : it->second);
    }
    return out;
}

std::vector<std::int64_t> MarketsPlayStandardReleaseCart::perRoleDifference(const std::vector<std::int64_t>& first,
                                                                            const std::vector<std::int64_t>& second) {
    std::vector<std::int64_t> out;
    const auto size = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < size; ++i) out.push_back(second[i] - first[i]);
    return out;
}

bool MarketsPlayStandardReleaseCart::allValuesPresent(const std::vector<std::optional<std::int64_t>>& values) {
    return std::all_of(values.begin(), values.end(), [](const auto& value) { return value.has_value(); });
}

bool MarketsPlayStandardReleaseCart::isReleaseEnabled(bool cartIsEmpty, bool allValuesPresent, bool hasCreditError,
                                                      bool hasPlayersCountError, bool otherBlockingFlag) {
    return !cartIsEmpty && allValuesPresent && !hasCreditError && !hasPlayersCountError && !otherBlockingFlag;
}

std::vector<MarketsPlayReleasablePlayer>
MarketsPlayStandardReleaseCart::rowOrder(std::vector<MarketsPlayReleasablePlayer> cart) {
    std::stable_sort(cart.begin(), cart.end(), [](const auto& a, const auto& b) { return a.playerModel.name < b.playerModel.name; });
    return cart;
}

} // namespace drovo
