#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"

#include <algorithm>
#include <cctype>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRefreshFantaTeamsUseCase.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/PopupViewModel.hpp"
#include "Core/View/Components/PrimaryLargeButton.hpp"
#include "Core/View/Components/RowsDataSource.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

rx::Observable<std::vector<MarketsPlayReleasablePlayer>> MarketsPlayReleasePlayersUseCases::releasablePlayers() const {
    using Players = std::vector<MarketsPlayReleasablePlayer>;
    auto players = playersRepository;
    return rosterRepository->getRosterInfo()
        .map([players](const fnd::Result<MarketsPlayRosterInfo>& roster) {
            return players ? MarketsPlayReleasablePlayer::list(roster, *players) : Players{};
        })
        .catchAndReturn(Players{});
}

MarketsPlayReleaseRowColors::MarketsPlayReleaseRowColors(bool isSelected)
    : border(releaseCellBorderColor(isSelected ? MarketsPlayReleasePlayerCellState::selected : MarketsPlayReleasePlayerCellState::normal)),
      background(releaseCellBackgroundColor(isSelected ? MarketsPlayReleasePlayerCellState::selected
                                            : MarketsPlayReleasePlayerCellState::normal)),
      valueBackground(assetColor(isSelected ? "secondary" : "primaryContainer")),
      valueText(assetColor(isSelected ? "onSecondary" : "primary")) {}

namespace {

std::string marketsReleaseLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::vector<MarketsPlayReleasablePlayer> marketsPlayReleaseVisiblePlayers(
    const std::vector<MarketsPlayReleasablePlayer>& players, const std::optional<std::string>& searchText,
    bool isVelandra) {
    std::vector<MarketsPlayReleasablePlayer> kept;
    const std::string needle = searchText ? marketsReleaseLower(*searchText) : std::string();
    for (const auto& player : players)
        if (needle.empty() || marketsReleaseLower(player.playerModel.name).find(needle) != std::string::npos)
            kept.push_back(player);
    std::vector<MarketsPlayer> models;
    models.reserve(kept.size());
    for (const auto& player : kept) models.push_back(player.playerModel);
    // The shared role order, stable; each sorted model takes the first entry of its player still unused.
    std::vector<bool> used(kept.size(), false);
    std::vector<MarketsPlayReleasablePlayer> out;
    out.reserve(kept.size());
    for (const auto& model : sortedByRole(std::move(models), isVelandra))
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (!used[i] && kept[i].playerModel == model) {
                used[i] = true;
                out.push_back(kept[i]);
                break;
            }
    return out;
}

std::optional<std::string> marketsPlayReleasePlayersAnalytics(MarketsType type) {
    switch (type) {
    case MarketsType::playerQuotation: return "mkt_quo_make_freeagency";
    case MarketsType::smartAuction: return "mkt_auc_make_freeagency";
    case MarketsType::sealedBid: return "mkt_bid_make_freeagency";
    case MarketsType::hiddenReleases: return "mkt_hfa_make_freeagency";
    default: return std::nullopt;
    }
}

namespace {

// Whether the picker may load and release: a running market. An
// administrator of another division sees it like anybody else while it runs
// (the server decides what he may release); once it stops he is told why.
struct MarketsReleaseAccess {
    MarketsPlayGenericState state = MarketsPlayGenericState::running;
    bool otherDivision = false;
    bool isOpen() const { return state == MarketsPlayGenericState::running; }
    bool operator==(const MarketsReleaseAccess&) const = default;
};

MarketsPlayEmptyViewModel marketsReleaseEmptyViewModel(const MarketsReleaseAccess& access, bool isListEmpty) {
    if (access.state != MarketsPlayGenericState::running)
        return MarketsPlayEmptyViewModel::cart(access.state, access.otherDivision,
                                               localizedString("markets_play.empty.closed_release"));
    if (isListEmpty) return {"Nessun calciatore disponibile", "markets_placeholder_search", false};
    return {"", "", true};
}

} // namespace

struct MarketsPlayReleasePlayersViewModel::State {
    using Players = std::vector<MarketsPlayReleasablePlayer>;

    std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<const MarketsUserRepository> userRepository;
    std::shared_ptr<MarketsPlayReleasePlayersRouter> router;
    MarketsPlayReleasePlayersUseCases useCases;
    std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase;

    rx::PublishRelay<rx::Void> buttonTapped;
    rx::PublishRelay<rx::Void> confirmButtonTapped;
    rx::PublishRelay<rx::Void> refreshData;
    rx::BehaviorRelay<std::optional<std::string>> searchedText{std::nullopt};
    rx::PublishRelay<std::int64_t> selectedPlayerId;
    rx::BehaviorRelay<std::set<std::int64_t>> selectedPlayersId{std::set<std::int64_t>{}};

    // None until the first list arrives.
    rx::BehaviorRelay<std::optional<Players>> players{std::nullopt};
    rx::BehaviorRelay<bool> isReleasing{false};
    rx::BehaviorRelay<MarketsReleaseAccess> access{MarketsReleaseAccess{}};
    rx::PublishRelay<bool> activity;
    rx::PublishRelay<MarketsPlayReleaseToast> toast;
    Item latestItem;
    std::optional<std::string> analyticsIdentifier;

    rx::Driver<Rows> dataSource;
    rx::Driver<MarketsPlayEmptyViewModel> emptyViewModel;
    rx::Driver<bool> isButtonEnabled;
    rx::Driver<bool> isSearchBarHidden;
    rx::Driver<bool> showActivityIndicator;
    rx::Driver<MarketsPlayReleaseToast> toastMessage;
    rx::DisposeBag disposeBag;

    // The selected players of the loaded list, in its (the server's) order.
    Players sendable() const {
        Players out;
        const auto loaded = players.value();
        if (!loaded) return out;
        const auto selected = selectedPlayersId.value();
        for (const auto& player : *loaded)
            if (selected.count(player.playerModel.id)) out.push_back(player);
        return out;
    }
};

MarketsPlayReleasePlayersViewModel::MarketsPlayReleasePlayersViewModel(
    rx::Observable<Item> item, std::shared_ptr<const MarketsLeagueRepository> leagueRepository,
    std::shared_ptr<const MarketsUserRepository> userRepository, std::shared_ptr<MarketsPlayReleasePlayersRouter> router,
    MarketsPlayReleasePlayersUseCases useCases, std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase)
    : state_(std::make_shared<State>()) {
    using Players = State::Players;
    auto& s = *state_;
    s.leagueRepository = std::move(leagueRepository);
    s.userRepository = std::move(userRepository);
    s.router = std::move(router);
    s.useCases = std::move(useCases);
    s.refreshTeamsUseCase = std::move(refreshTeamsUseCase);
    std::weak_ptr<State> weak = state_;

    item.subscribe([weak](const Item& current) {
            auto self = weak.lock();
            if (!self || !current) return;
            self->latestItem = current;
            self->analyticsIdentifier = marketsPlayReleasePlayersAnalytics(current->type);
            self->access.accept({current->state(), self->userRepository && self->userRepository->isOtherDivision(*current)});
        })
        .disposed(s.disposeBag);

    // One roster request per refresh while the user may release; a newer refresh wins.
    s.refreshData.asObservable()
        .filter([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self || !self->access.value().isOpen()) return false;
            self->activity.accept(true);
            return true;
        })
        .flatMapLatest([weak](const rx::Void&) -> rx::Observable<Players> {
            auto self = weak.lock();
            if (!self || !self->useCases.rosterRepository) return rx::Observable<Players>::just(Players{});
            return self->useCases.releasablePlayers();
        })
        .subscribe([weak](const Players& loaded) {
            auto self = weak.lock();
            if (!self) return;
            self->players.accept(loaded);
            self->activity.accept(false);
        })
        .disposed(s.disposeBag);

    s.selectedPlayerId.asObservable()
        .subscribe([weak](const std::int64_t& id) {
            auto self = weak.lock();
            if (!self) return;
            auto selection = self->selectedPlayersId.value();
            if (!selection.erase(id)) selection.insert(id);
            self->selectedPlayersId.accept(selection);
        })
        .disposed(s.disposeBag);

    const auto leagues = s.leagueRepository;
    const bool isVelandra = leagues && leagues->leagueType() == LeagueType::velandra;
    const auto underAge = leagues ? leagues->underLimit() : std::nullopt;
    auto rows = rx::combineLatest(s.players.asObservable().compactMap([](const std::optional<Players>& p) { return p; }),
                                  s.searchedText.asObservable(), s.selectedPlayersId.asObservable())
                    .map([isVelandra, underAge](
                             const std::tuple<Players, std::optional<std::string>, std::set<std::int64_t>>& input) {
                        Rows out;
                        const auto& selected = std::get<2>(input);
                        for (const auto& player :
                             marketsPlayReleaseVisiblePlayers(std::get<0>(input), std::get<1>(input), isVelandra))
                            out.emplace_back(player, isVelandra, selected.count(player.playerModel.id) > 0, underAge);
                        return out;
                    })
                    .share(1);
    s.dataSource = rows.asDriver(Rows{});
    s.emptyViewModel =
        rx::combineLatest(s.access.asObservable(), rows.map([](const Rows& r) { return r.empty(); }).startWith(false))
            .map([](const std::tuple<MarketsReleaseAccess, bool>& input) {
                return marketsReleaseEmptyViewModel(std::get<0>(input), std::get<1>(input));
            })
            .asDriver(MarketsPlayEmptyViewModel{});
    s.isSearchBarHidden =
        s.access.asObservable().map([](const MarketsReleaseAccess& a) { return !a.isOpen(); }).asDriver(false);
    s.isButtonEnabled = rx::combineLatest(s.players.asObservable(), s.selectedPlayersId.asObservable(),
                                          s.isReleasing.asObservable())
                            .map([weak](const auto&) {
                                auto self = weak.lock();
                                return self && !self->isReleasing.value() && !self->sendable().empty();
                            })
                            .asDriver(false);
    s.showActivityIndicator = s.activity.asObservable().asDriver(false);
    s.toastMessage = s.toast.asObservable().startWith(MarketsPlayReleaseToast{}).asDriver(MarketsPlayReleaseToast{});

    s.buttonTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self || self->isReleasing.value() || self->sendable().empty() || !self->router) return;
            PopupDoubleActionConfiguration configuration{
                PopupStyle::standard(),
                ui::AttributedString(localizedString("popup.title")),
                ui::AttributedString("Sei sicuro di voler svincolare i calciatori selezionati?"),
                "Svincola",
                localizedString("popup.button_cancel"),
                [weak] {
                    if (auto model = weak.lock()) model->confirmButtonTapped.accept(rx::Void{});
                },
                nullptr};
            self->router->showPopup(std::make_shared<PopupViewModel>(configuration));
        })
        .disposed(s.disposeBag);

    // One release at a time: a confirmation while one runs sends nothing.
    s.confirmButtonTapped.asObservable()
        .subscribe([weak](const rx::Void&) {
            auto self = weak.lock();
            if (!self || self->isReleasing.value() || !self->latestItem || !self->useCases.repository) return;
            const auto selected = self->sendable();
            if (selected.empty()) return;
            self->isReleasing.accept(true);
            self->activity.accept(true);
            auto request = self->useCases.repository->releasePlayers(selected, self->latestItem->division,
                                                                     self->latestItem->id);
            request.take(1)
                .subscribe([weak](const fnd::VoidResult& result) {
                    auto model = weak.lock();
                    if (!model) return;
                    model->isReleasing.accept(false);
                    model->activity.accept(false);
                    if (result.isFailure()) {
                        model->toast.accept(std::make_pair(ToastView::ToastType::marketsError,
                                                           marketsErrorMessage(result.error())));
                        return;
                    }
                    model->refreshData.accept(rx::Void{});
                    model->selectedPlayersId.accept({});
                    if (model->refreshTeamsUseCase)
                        model->refreshTeamsUseCase->execute().take(1).subscribe([](const rx::Void&) {}).disposed(
                            model->disposeBag);
                    model->toast.accept(std::make_pair(ToastView::ToastType::marketsSuccess,
                                                       localizedString("markets.toast_success_message")));
                })
                .disposed(self->disposeBag);
        })
        .disposed(s.disposeBag);
}

MarketsPlayReleasePlayersViewModel::~MarketsPlayReleasePlayersViewModel() = default;

rx::PublishRelay<rx::Void>& MarketsPlayReleasePlayersViewModel::buttonTapped() const { return state_->buttonTapped; }
rx::PublishRelay<rx::Void>& MarketsPlayReleasePlayersViewModel::confirmButtonTapped() const {
    return state_->confirmButtonTapped;
}
rx::PublishRelay<rx::Void>& MarketsPlayReleasePlayersViewModel::refreshData() const { return state_->refreshData; }
rx::BehaviorRelay<std::optional<std::string>>& MarketsPlayReleasePlayersViewModel::searchedText() const {
    return state_->searchedText;
}
rx::PublishRelay<std::int64_t>& MarketsPlayReleasePlayersViewModel::selectedPlayerId() const {
    return state_->selectedPlayerId;
}
rx::BehaviorRelay<std::set<std::int64_t>>& MarketsPlayReleasePlayersViewModel::selectedPlayersId() const {
    return state_->selectedPlayersId;
}
std::optional<std::string> MarketsPlayReleasePlayersViewModel::analyticsIdentifier() const {
    return state_->analyticsIdentifier;
}
rx::Driver<MarketsPlayReleasePlayersViewModel::Rows> MarketsPlayReleasePlayersViewModel::dataSource() const {
    return state_->dataSource;
}
rx::Driver<MarketsPlayEmptyViewModel> MarketsPlayReleasePlayersViewModel::emptyViewModel() const {
    return state_->emptyViewModel;
}
rx::Driver<bool> MarketsPlayReleasePlayersViewModel::isButtonEnabled() const { return state_->isButtonEnabled; }
rx::Driver<bool> MarketsPlayReleasePlayersViewModel::isSearchBarHidden() const { return state_->isSearchBarHidden; }
rx::Driver<bool> MarketsPlayReleasePlayersViewModel::showActivityIndicator() const {
    return state_->showActivityIndicator;
}
rx::Driver<MarketsPlayReleaseToast> MarketsPlayReleasePlayersViewModel::toastMessage() const {
    return state_->toastMessage;
}
const std::shared_ptr<const MarketsLeagueRepository>& MarketsPlayReleasePlayersViewModel::leagueRepository() const {
    return state_->leagueRepository;
}
const std::shared_ptr<const MarketsUserRepository>& MarketsPlayReleasePlayersViewModel::userRepository() const {
    return state_->userRepository;
}
const MarketsPlayReleasePlayersUseCases& MarketsPlayReleasePlayersViewModel::useCases() const { return state_->useCases; }

ui::Color releaseCellBorderColor(MarketsPlayReleasePlayerCellState state) {
    return state == MarketsPlayReleasePlayerCellState::selected ? assetColor("secondary") : ui::Color::clear();
}

ui::Color releaseCellBackgroundColor(MarketsPlayReleasePlayerCellState state) {
    return assetColor(state == MarketsPlayReleasePlayerCellState::selected ? "secondaryContainer" : "surface");
}

// ---- row and screen

MarketsPlayReleasePlayersCell::MarketsPlayReleasePlayersCell()
    : MarketsPlayKindCrtTickCell({typeName, "containerView", "releaseValueContainer", "releaseValueLabel"}) {}

namespace {

MarketsPlayKindCrtTickListScreen marketsReleasePickerScreen() {
    MarketsPlayKindCrtTickListScreen screen;
    screen.typeName = MarketsPlayReleasePlayersController::typeName;
    marketsPlayKindCrtTickRowOf<MarketsPlayReleasePlayersCell>(screen);
    screen.makeButton = [] {
        auto button = std::make_shared<PrimaryLargeButton>(ui::fromNib, ui::Rect{});
        button->setTitle("Svincola");
        return button;
    };
    screen.buttonHeight = 56;
    screen.bar = MarketsPlayKindCrtTickListScreen::Bar::hiddenOnPhone;
    screen.laysOutRows = true;
    return screen;
}

} // namespace

MarketsPlayReleasePlayersController::MarketsPlayReleasePlayersController(
    std::shared_ptr<MarketsPlayReleasePlayersViewModel> model)
    : MarketsPlayKindCrtTickListController(marketsReleasePickerScreen(),
                                           {model->dataSource().asObservable(), model->emptyViewModel().asObservable(),
                                            model->isButtonEnabled().asObservable(), model->isSearchBarHidden().asObservable(),
                                            model->showActivityIndicator().asObservable(), model->toastMessage().asObservable(),
                                            std::nullopt, model->buttonTapped(), model->refreshData(), model->searchedText(),
                                            model->selectedPlayerId()}),
      viewModel(std::move(model)) {}

std::optional<std::string> MarketsPlayReleasePlayersController::screenName() const {
    return viewModel->analyticsIdentifier();
}

std::string recoveryValueShortText(const MarketsReleasedPlayersRecoveryValue& value) {
    using K = MarketsReleasedPlayersRecoveryValue::Kind;
    auto percent = [&](const char* key) { return localizedString(key) + " " + std::to_string(value.percentage) + "%"; };
    switch (value.kind) {
    case K::purchasePercentage: return percent("markets_wizard.release_recovery.purchasePercentage_short_description");
    case K::quotationPercentage: return percent("markets_wizard.release_recovery.quotationPercentage_short_description");
    case K::xevPercentage: return percent("markets_wizard.release_recovery.xevPercentage_short_description");
    case K::zero: return localizedString("markets_wizard.release_recovery.zero_short_description");
    case K::one: return localizedString("markets_wizard.release_recovery.one_short_description");
    }
    return {};
}

} // namespace drovo
