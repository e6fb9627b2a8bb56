#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenHub.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindOutlet.hpp"

#include <functional>

#include "Core/Manager/ServerClockTicker.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCountdownHelper.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRepository.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/ColorHex.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

MarketsPlayTokenPlayerCellViewModel::MarketsPlayTokenPlayerCellViewModel(const MarketsPlayer& player,
                                                                         std::int64_t matchDay, bool isVelandra)
    : playerViewModel(player, isVelandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
      playerName(player.name), teamName(player.teamName), matchDayText("Turno " + std::to_string(matchDay)) {}

std::optional<std::string> marketsPlayTokenCountdownText(double remainingSeconds) {
    if (remainingSeconds < 0) return "-";
    return MarketsPlayCountdownHelper::makeFormatter().string(remainingSeconds);
}

MarketsPlayTokenHubStateCellViewModel::MarketsPlayTokenHubStateCellViewModel(const MarketsPlayTokenItem& item,
                                                                             const rx::Observable<double>& remainingSeconds)
    : iconContainerColor(colorFromHex(item.color, 1)), iconImageName(iconName(item.type)), marketName(item.name),
      marketTypeText(localizedDescription(item.type)), costText(std::to_string(item.purchaseCost)) {
    const auto state = item.hubState();
    isUserInfoContainerHidden = state == MarketsPlayTokenHubState::closed;
    isMarketInfoContainerHidden = state != MarketsPlayTokenHubState::running;
    const bool noPurchases = item.remainingPurchases < 1;
    remainingPurchasesContainerColor = assetColor(noPurchases ? "errorContainer" : "surface2");
    remainingPurchasesText = "Acquisti rimanenti: " + std::to_string(item.remainingPurchases);
    remainingPurchasesTextColor = assetColor(noPurchases ? "error" : "onSurface");
    const bool noCredits = item.remainingCredits < item.purchaseCost;
    userCreditsContainerColor = assetColor(noCredits ? "errorContainer" : "surface2");
    userCreditsText = std::to_string(item.remainingCredits);
    userCreditsTextColor = assetColor(noCredits ? "error" : "onSurface");
    userCreditsIconColor = assetColor(noCredits ? "error" : "primary");
    matchDayText = "Turno " + std::to_string(item.matchDay);
    countDown = remainingSeconds.map([](double seconds) { return marketsPlayTokenCountdownText(seconds); })
                    .asDriver(std::optional<std::string>("-"));
    timerContainerColor = remainingSeconds.map([](double seconds) { return seconds < 60; })
                              .distinctUntilChanged()
                              .map([](bool urgent) { return assetColor(urgent ? "error" : "secondary"); })
                              .asDriver(assetColor("error"));
}

std::optional<MarketsPlayInfoHubCellViewModel> marketsPlayTokenHubInfo(const MarketsPlayTokenItem& item,
                                                                       MarketsPlayTokenHubState state,
                                                                       bool isAdminInOtherDivision) {
    using S = MarketsPlayTokenHubState;
    std::string text;
    if (isAdminInOtherDivision) {
        text = "Non puoi partecipare al mercato di un'altra divisione";
    } else if (state == S::paused) {
        text = "Il mercato è in pausa";
    } else if (state == S::matchDayInProgress) {
        text = "Turno " + std::to_string(item.matchDay) + " in corso";
        if (!item.purchase) text += "\nNon hai acquistato alcun calciatore";
    } else if (state == S::closed) {
        text = "Il mercato è chiuso";
    } else if (item.purchase) {
        return std::nullopt;
    } else {
        const bool lowCredits = item.remainingCredits < item.purchaseCost;
        const bool purchasesLeft = item.remainingPurchases > 0;
        text = lowCredits ? (purchasesLeft ? "Crediti non sufficienti per acquistare calciatori"
                                           : "Operazioni e crediti rimanenti non sufficienti per acquistare calciatori")
                          : (purchasesLeft ? "Non hai ancora acquistato calciatori"
                                           : "Acquisti rimanenti non sufficienti per acquistare calciatori");
    }
    MarketsPlayInfoHubCellViewModel info(std::move(text));
    if (state == S::matchDayInProgress) {
        info.labelTextColor = assetColor("secondary");
        info.containerColor = assetColor("secondaryContainer");
        info.borderColor = assetColor("secondary");
    }
    return info;
}

namespace {

std::vector<MarketsPlayTokenHubSection> marketsPlayTokenHubSections(const MarketsPlayTokenItem& item,
                                                                    const rx::Observable<double>& remainingSeconds,
                                                                    const MarketsPlayTokenRepository& repository,
                                                                    const MarketsLeagueRepository& league,
                                                                    const MarketsUserRepository& user) {
    using T = MarketsPlayTokenHubSectionType;
    const bool otherDivision = user.isOtherDivision(item);
    std::vector<MarketsPlayTokenHubSection> sections;
    MarketsPlayTokenHubCellType header;
    header.kind = T::header;
    header.header = std::make_shared<MarketsPlaySponsorTopCellViewModel>(
        std::nullopt, rx::PublishRelay<MarketsPlayHubAction>(), "markets_nav_bar_image");
    sections.push_back({T::header, {header}});
    MarketsPlayTokenHubCellType state;
    state.kind = T::hubState;
    state.hubState = std::make_shared<MarketsPlayTokenHubStateCellViewModel>(item, remainingSeconds);
    sections.push_back({T::hubState, {state}});
    if (auto info = marketsPlayTokenHubInfo(item, item.hubState(), otherDivision)) {
        MarketsPlayTokenHubCellType row;
        row.kind = T::info;
        row.info = std::make_shared<MarketsPlayInfoHubCellViewModel>(*info);
        sections.push_back({T::info, {row}});
    }
    if (item.purchase && !otherDivision)
        if (auto player = repository.player(item.purchase->playerId)) {
            MarketsPlayTokenHubCellType row;
            row.kind = T::player;
            row.player = std::make_shared<MarketsPlayTokenPlayerCellViewModel>(
                *player, item.purchase->matchDay, league.leagueType() == LeagueType::velandra);
            sections.push_back({T::player, {row}});
        }
    return sections;
}

} // namespace

MarketsPlayTokenHubViewModel::MarketsPlayTokenHubViewModel(rx::BehaviorRelay<MarketsPlayTokenItem> relay,
                                                           std::shared_ptr<MarketsPlayTokenRepository> tokenRepository,
                                                           std::shared_ptr<MarketsLeagueRepository> league,
                                                           std::shared_ptr<MarketsUserRepository> user)
    : repository(std::move(tokenRepository)), leagueRepository(std::move(league)), userRepository(std::move(user)),
      itemRelay_(std::move(relay)) {
    const auto first = itemRelay_.value();
    const std::string division = first.division;
    const std::string marketId = first.id;

    // Latest wins; a failed reload writes the relay's item back as it is then.
    auto items = itemRelay_;
    auto repo = repository;
    using Loaded = std::optional<MarketsPlayTokenItem>;
    refreshData_.asObservable()
        .flatMapLatest([repo, division, marketId](const rx::Void&) {
            return repo->getItem(division, marketId)
                .map([](const MarketsPlayTokenItem& item) { return Loaded(item); })
                .catchAndReturn(Loaded());
        })
        .subscribe([items](const Loaded& item) { items.accept(item ? *item : items.value()); })
        .disposed(disposeBag_);

    auto remaining = itemRelay_.asObservable()
                         .map([](const MarketsPlayTokenItem& item) { return item.endMatchDay; })
                         // An item written back with the same deadline keeps the ticker's phase.
                         .distinctUntilChanged()
                         .flatMapLatest([](fnd::Date deadline) {
                             return serverClockTicker().map([deadline](fnd::Date now) { return deadline - now; });
                         })
                         // A card built after a reload shows the latest second at once, not a blank one.
                         .share(1);
    // Once in the model's life: the first time the matchday has started.
    auto refresh = refreshData_;
    remaining.filter([](double seconds) { return seconds < 0; })
        .take(1)
        .subscribe([refresh](double) { refresh.accept(rx::Void{}); })
        .disposed(disposeBag_);

    const auto* self = this;
    dataSource_ = itemRelay_.asObservable()
                      .map([self, remaining](const MarketsPlayTokenItem& item) {
                          return marketsPlayTokenHubSections(item, remaining, *self->repository,
                                                             *self->leagueRepository, *self->userRepository);
                      })
                      .asDriver(std::vector<MarketsPlayTokenHubSection>{});
}

MarketsPlayTokenHubViewModel::~MarketsPlayTokenHubViewModel() = default;

ui::LayoutSection MarketsPlayTokenHubLayoutProvider::tokenStateSection() const {
    const ui::LayoutSize size{ui::LayoutDimension::fractionalWidth(1.0), ui::LayoutDimension::estimated(300)};
    ui::LayoutSection section;
    section.group = ui::LayoutGroup::vertical(size, {ui::LayoutItem{size}});
    section.contentInsets = {-20, 0, 0, 0};
    return section;
}

std::optional<ui::LayoutSection> MarketsPlayTokenHubLayoutProvider::section(int index) const {
    switch (index) {
    case 0: return headerSection();
    case 1: return tokenStateSection();
    case 2:
    case 3: return infoSection();
    default: return std::nullopt;
    }
}

MarketsPlayTokenHubStateCell::MarketsPlayTokenHubStateCell() {
    namespace layout = markets_layout;
    auto& content = *contentView();
    const std::string p = std::string(typeName) + ".";
    // A card raised over the header's last 20 points (its section's inset): drawn above the image,
    // on the screen's ground with rounded top corners, so the image never covers its icon.
    layer().zPosition = 1;
    setBackgroundColor(assetColor("background"));
    layer().cornerRadius = 20;
    layer().maskedCorners = ui::minXMinYCorner | ui::maxXMinYCorner;
    auto label = [&](std::shared_ptr<ui::Label>& outlet, ui::View& holder, const std::string& name, double size,
                     ui::FontWeight weight) {
        outlet = marketsPlayOutlet<ui::Label>(holder, p + name);
        outlet->font = ui::Font::system(size, weight);
        outlet->textColor = assetColor("onSurface");
        outlet->numberOfLines = 0;
        return outlet;
    };
    marketIconContainer = marketsPlayOutlet<ui::View>(content, p + "marketIconContainer");
    marketIconContainer->layer().cornerRadius = 20;
    marketIcon = marketsPlayOutlet<ui::ImageView>(*marketIconContainer, p + "marketIcon");
    // The kind's glyph is a template: white on the kind's coloured circle.
    marketIcon->setTintColor(ui::Color::white());
    layout::pin(marketIcon, *marketIconContainer, {8, 8, 8, 8});
    layout::fixSize(*marketIconContainer, 40, 40);
    auto names = layout::column(2, {label(marketNameLabel, content, "marketNameLabel", 16, ui::FontWeight::semibold),
                                         label(marketTypeLabel, content, "marketTypeLabel", 13, ui::FontWeight::regular)});
    auto heading = layout::row(8, {marketIconContainer, names});
    heading->alignment = ui::StackView::Alignment::center;
    userInfoContainer = marketsPlayOutlet<ui::View>(content, p + "userInfoContainer");
    remainingPurchasesContainer = marketsPlayOutlet<ui::View>(*userInfoContainer, p + "remainingPurchasesContainer");
    remainingPurchasesContainer->layer().cornerRadius = 8;
    layout::pin(label(remainingPurchasesLabel, *remainingPurchasesContainer, "remainingPurchasesLabel", 14,
                      ui::FontWeight::medium),
                *remainingPurchasesContainer, {8, 8, 8, 8});
    userCreditsContainer = marketsPlayOutlet<ui::View>(*userInfoContainer, p + "userCreditsContainer");
    userCreditsContainer->layer().cornerRadius = 8;
    userCreditsIcon = marketsPlayOutlet<ui::ImageView>(*userCreditsContainer, p + "userCreditsIcon");
    userCreditsIcon->image = ui::Image::named("markets_play_credits_icon");
    layout::fixSize(*userCreditsIcon, 20, 20);
    auto credits = layout::row(4, {userCreditsIcon, label(userCreditsLabel, *userCreditsContainer,
                                                                   "userCreditsLabel", 14, ui::FontWeight::medium)});
    credits->alignment = ui::StackView::Alignment::center;
    layout::pin(credits, *userCreditsContainer, {8, 8, 8, 8});
    auto userInfo = layout::row(8, {remainingPurchasesContainer, userCreditsContainer});
    userInfo->distribution = ui::StackView::Distribution::fillEqually;
    layout::pin(userInfo, *userInfoContainer);
    marketInfoContainer = marketsPlayOutlet<ui::View>(content, p + "marketInfoContainer");
    label(matchDayLabel, *marketInfoContainer, "matchDayLabel", 16, ui::FontWeight::semibold);
    timerContainer = marketsPlayOutlet<ui::View>(*marketInfoContainer, p + "timerContainer");
    timerContainer->layer().cornerRadius = 8;
    auto timer = layout::column(4, {label(timerDescriptionLabel, *timerContainer, "timerDescriptionLabel", 13,
                                               ui::FontWeight::regular),
                                         label(timerLabel, *timerContainer, "timerLabel", 14, ui::FontWeight::medium)});
    layout::pin(timer, *timerContainer, {8, 8, 8, 8});
    label(costDescriptionLabel, *marketInfoContainer, "costDescriptionLabel", 13, ui::FontWeight::regular);
    label(costLabel, *marketInfoContainer, "costLabel", 16, ui::FontWeight::semibold);
    auto info = layout::column(8, {matchDayLabel, timerContainer, costDescriptionLabel, costLabel});
    info->setCustomSpacing(2, costDescriptionLabel);
    layout::pin(info, *marketInfoContainer);
    layout::pin(layout::column(12, {heading, userInfoContainer, marketInfoContainer}), content, {16, 16, 16, 16});
    timerDescriptionLabel->setText("Tempo residuo");
    costDescriptionLabel->setText("Costo acquisto");
}

MarketsPlayTokenHubStateCell::~MarketsPlayTokenHubStateCell() = default;

void MarketsPlayTokenHubStateCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

void MarketsPlayTokenHubStateCell::configure(const MarketsPlayTokenHubStateCellViewModel& model) {
    marketIconContainer->setBackgroundColor(model.iconContainerColor);
    marketIcon->image = ui::Image::named(model.iconImageName);
    marketNameLabel->setText(model.marketName);
    marketTypeLabel->setText(model.marketTypeText);
    userInfoContainer->setHidden(model.isUserInfoContainerHidden);
    remainingPurchasesContainer->setBackgroundColor(model.remainingPurchasesContainerColor);
    remainingPurchasesLabel->setText(model.remainingPurchasesText);
    remainingPurchasesLabel->textColor = model.remainingPurchasesTextColor;
    userCreditsContainer->setBackgroundColor(model.userCreditsContainerColor);
    userCreditsLabel->setText(model.userCreditsText);
    userCreditsLabel->textColor = model.userCreditsTextColor;
    if (userCreditsIcon->image)
        userCreditsIcon->image = userCreditsIcon->image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate);
    userCreditsIcon->setTintColor(model.userCreditsIconColor);
    marketInfoContainer->setHidden(model.isMarketInfoContainerHidden);
    matchDayLabel->setText(model.matchDayText);
    costLabel->setText(model.costText);
    std::weak_ptr<ui::Label> timer = timerLabel;
    model.countDown
        .drive([timer](const std::optional<std::string>& text) {
            if (auto label = timer.lock()) label->setText(text);
        })
        .disposed(disposeBag);
    std::weak_ptr<ui::View> container = timerContainer;
    model.timerContainerColor
        .drive([container](const ui::Color& colour) {
            if (auto view = container.lock()) view->setBackgroundColor(colour);
        })
        .disposed(disposeBag);
}

namespace {

using MarketsTokenHubDataSource = ui::CollectionViewSectionedReloadDataSource<MarketsPlayTokenHubSection>;

bool marketsTokenHubIsPhone() { return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone; }

// `leave` answers the header's back button; without it the button is hidden.
std::shared_ptr<ui::CollectionViewCell> marketsTokenHubCell(ui::CollectionView& collection, ui::IndexPath path,
                                                            const MarketsPlayTokenHubCellType& row,
                                                            const std::function<void()>& leave) {
    using T = MarketsPlayTokenHubSectionType;
    switch (row.kind) {
    case T::header: {
        auto cell = collection.dequeue<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName, path);
        if (!cell) return cell;
        if (row.header) cell->configure(*row.header);
        cell->backButton->setHidden(!leave || !row.header);
        if (leave && row.header)
            cell->disposeBag.insert(row.header->actionRelay.asObservable().subscribe([leave](MarketsPlayHubAction action) {
                if (action == MarketsPlayHubAction::goBack) leave();
            }));
        return cell;
    }
    case T::hubState: {
        auto cell = collection.dequeue<MarketsPlayTokenHubStateCell>(MarketsPlayTokenHubStateCell::typeName, path);
        if (cell && row.hubState) cell->configure(*row.hubState);
        return cell;
    }
    case T::player: {
        auto cell = collection.dequeue<MarketsPlayTokenPlayerCell>(MarketsPlayTokenPlayerCell::typeName, path);
        if (cell && row.player) cell->configure(*row.player);
        return cell;
    }
    case T::info: break;
    }
    auto cell = collection.dequeue<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName, path);
    if (cell && row.info) cell->configure(*row.info);
    return cell;
}

} // namespace

struct MarketsPlayTokenHubController::State {
    // The controller, once it is owned (loadView).
    std::shared_ptr<std::weak_ptr<ui::ViewController>> owner = std::make_shared<std::weak_ptr<ui::ViewController>>();
    std::shared_ptr<MarketsTokenHubDataSource> dataSource;
    MarketsPlayTokenHubLayoutProvider layoutProvider;
};

MarketsPlayTokenHubController::MarketsPlayTokenHubController(std::shared_ptr<MarketsPlayTokenHubViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_unique<State>()) {
    // On a phone the navigation bar's back button leaves the market. A tablet
    // shows no bar here (the markets list hid it): the header's back button
    // leaves instead, or the market would be a dead end.
    std::function<void()> leave;
    if (!marketsTokenHubIsPhone()) {
        auto owner = state_->owner;
        leave = [owner]() {
            if (auto self = owner->lock())
                if (auto navigation = self->navigationController()) navigation->popViewController(true);
        };
    }
    state_->dataSource = std::make_shared<MarketsTokenHubDataSource>(
        [leave](MarketsTokenHubDataSource&, ui::CollectionView& collection, ui::IndexPath path,
                const MarketsPlayTokenHubCellType& row) { return marketsTokenHubCell(collection, path, row, leave); });
}

MarketsPlayTokenHubController::~MarketsPlayTokenHubController() = default;

void MarketsPlayTokenHubController::loadView() {
    *state_->owner = weak_from_this();
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(assetColor("background"));
    const auto* provider = &state_->layoutProvider;
    auto layout = std::make_shared<ui::CollectionViewCompositionalLayout>(
        [provider](int section, const ui::LayoutEnvironment&) { return provider->section(section); });
    collectionView = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collectionView->setBackgroundColor(assetColor("background"));
    collectionView->accessibilityIdentifier = "MarketsPlayTokenHub.collectionView";
    collectionView->registerClass<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName);
    collectionView->registerClass<MarketsPlayTokenHubStateCell>(MarketsPlayTokenHubStateCell::typeName);
    collectionView->registerClass<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName);
    collectionView->registerClass<MarketsPlayTokenPlayerCell>(MarketsPlayTokenPlayerCell::typeName);
    // The token market shows its tabs at every size, so its sponsor header
    // runs under the status bar from the top on a tablet too, as the other
    // kinds' headers do; a safe-area inset would leave a band above it.
    markets_layout::pinToSafeArea(collectionView, *root, {}, markets_layout::edges::sides | markets_layout::edges::bottom);
    markets_layout::pin(collectionView, *root, {}, markets_layout::edges::top);
    collectionView->contentInsetAdjustmentBehavior = ui::ContentInsetAdjustmentBehavior::never;
    setView(root);
}

void MarketsPlayTokenHubController::bindOutputs() {
    disposeBag.insert(ui::bindSections(viewModel->dataSource().asObservable(), collectionView, state_->dataSource));
}

void MarketsPlayTokenHubController::viewWillAppear(bool animated) {
    viewModel->refreshData().accept(rx::Void{});
    if (marketsTokenHubIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    BaseViewController::viewWillAppear(animated);
}

} // namespace drovo
