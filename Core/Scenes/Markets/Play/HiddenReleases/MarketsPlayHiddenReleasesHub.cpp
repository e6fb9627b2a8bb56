#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHub.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHubCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHubController.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHubPlayerCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayGenericHubViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayGenericHubController.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubLayoutProvider.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/View/Components/LabelLarge.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

using HubSection = MarketsPlayHiddenReleasesHubSection;
using HubCell = MarketsPlayHiddenReleasesHubCellType;
using HubSectionType = MarketsPlayHiddenReleasesHubSectionType;
using HubDataSource = ui::CollectionViewSectionedReloadDataSource<HubSection>;

HubSection hiddenReleasesHubInfo(HubSectionType type, const char* text) {
    HubCell cell;
    cell.kind = HubCell::Kind::info;
    cell.info = std::make_shared<const MarketsPlayInfoHubCellViewModel>(text);
    return {type, {cell}};
}

bool hiddenReleasesHubIsPhone() { return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone; }

template <class V>
std::shared_ptr<V> hiddenReleasesHubOutlet(ui::View& parent, const std::string& owner, const std::string& outlet,
                                           ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = owner + "." + outlet;
    parent.addSubview(view);
    return view;
}

} // namespace

MarketsPlayHiddenReleasesHubCellViewModel::MarketsPlayHiddenReleasesHubCellViewModel(
    const MarketsPlayHiddenReleasesItem& item, bool isPlayable, bool isVelandra, rx::PublishRelay<MarketsPlayHubAction> relay)
    : marketName(item.name), actionRelay(relay) {
    if (!isPlayable) return;
    summaryViewModel = MarketsPlaySummaryViewModel(item.remainingCredits, item.rosterOptions, isVelandra, relay);
    isInfoContainerHidden = false;
    closeDate = dateString(item.endDate, "dd/MM - HH:mm", fnd::TimeZone::current());
    activeOperations = std::to_string(item.activeOperations);
    if (item.remainingOpertions.kind == MarketsPlayRemainingOperations::Kind::limited) {
        remainingOperations = std::to_string(item.remainingOpertions.count);
        isRemainingOperationContainerHidden = false;
    }
}

std::vector<MarketsPlayHiddenReleasesHubPlayerCellViewModel>
MarketsPlayHiddenReleasesHubUseCases::releasedPlayers(const MarketsPlayHiddenReleasesItem& item) const {
    if (!playersRepository) return {};
    struct Found {
        MarketsPlayer player;
        std::int64_t quotation;
    };
    std::vector<Found> found;
    std::vector<MarketsPlayer> players;
    for (const auto& released : item.releasedPlayers)
        if (auto player = playersRepository->player(released.id)) {
            found.push_back({*player, released.quotation});
            players.push_back(*player);
        }
    const bool isVelandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
    // The shared stable role order; each sorted player takes the first unused entry of his own.
    std::vector<bool> used(found.size(), false);
    std::vector<MarketsPlayHiddenReleasesHubPlayerCellViewModel> out;
    for (const auto& player : sortedByRole(std::move(players), isVelandra))
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (used[i] || !(found[i].player == player)) continue;
            used[i] = true;
            const auto limit = leagueRepository ? leagueRepository->underLimit() : std::nullopt;
            std::optional<MarketsPlayUnderViewModel> under;
            if (limit && player.age <= *limit) under = MarketsPlayUnderViewModel(*limit, false);
            out.push_back({MarketsPlayPlayerViewModel(player, isVelandra, MarketsPlayPlayerViewModel::defaultImageContainerColor()),
                           player.name, player.teamName, "+" + std::to_string(found[i].quotation), under});
            break;
        }
    return out;
}

std::vector<MarketsPlayHiddenReleasesHubSection> marketsPlayHiddenReleasesHubSections(
    const MarketsPlayHiddenReleasesItem& item, const MarketsPlayHubSectionsContext& context,
    const MarketsPlayHiddenReleasesHubUseCases& useCases, bool isPhone) {
    std::vector<HubSection> sections;
    const bool otherDivision = context.userRepository && context.userRepository->isOtherDivision(item);
    const auto state = item.state();
    const bool isVelandra = context.leagueRepository && context.leagueRepository->leagueType() == LeagueType::velandra;
    if (isPhone) {
        std::optional<SectionSponsorItem> sponsor;
        if (context.sponsorUseCase)
            sponsor = context.sponsorUseCase->execute(SectionSponsor::Section::smartAuctionMarket,
                                                      SectionSponsor::SubSection::main);
        HubCell cell;
        cell.kind = HubCell::Kind::header;
        cell.header = std::make_shared<const MarketsPlaySponsorTopCellViewModel>(sponsor, context.actionRelay,
                                                                                 "markets_nav_bar_image");
        sections.push_back({HubSectionType::header, {cell}});
    }
    const bool playable = state == MarketsPlayGenericState::running && !otherDivision;
    HubCell card;
    card.kind = HubCell::Kind::hubState;
    card.hubState = std::make_shared<const MarketsPlayHiddenReleasesHubCellViewModel>(item, playable, isVelandra,
                                                                                      context.actionRelay);
    sections.push_back({HubSectionType::hubState, {card}});
    if (otherDivision)
        sections.push_back(hiddenReleasesHubInfo(HubSectionType::info, "Non puoi partecipare al mercato di un'altra divisione"));
    else if (state == MarketsPlayGenericState::paused)
        sections.push_back(hiddenReleasesHubInfo(HubSectionType::info, "Il mercato è in pausa"));
    else if (state == MarketsPlayGenericState::closed)
        sections.push_back(hiddenReleasesHubInfo(HubSectionType::info, "Il mercato è chiuso"));
    if (!playable) return sections;
    auto released = useCases.releasedPlayers(item);
    if (released.empty()) {
        sections.push_back(hiddenReleasesHubInfo(HubSectionType::players, "Nessuno svincolo effettuato"));
        return sections;
    }
    HubSection players{HubSectionType::players, {}};
    for (auto& row : released) {
        HubCell cell;
        cell.kind = HubCell::Kind::player;
        cell.player = std::make_shared<const MarketsPlayHiddenReleasesHubPlayerCellViewModel>(std::move(row));
        players.items.push_back(std::move(cell));
    }
    sections.push_back(std::move(players));
    return sections;
}

// ---- view model

struct MarketsPlayHiddenReleasesHubViewModel::State {
    explicit State(rx::BehaviorRelay<MarketsPlayHiddenReleasesItem> relay) : itemRelay(std::move(relay)) {}
    rx::BehaviorRelay<MarketsPlayHiddenReleasesItem> itemRelay;
    MarketsPlayHubSectionsContext context;
    MarketsPlayHiddenReleasesHubUseCases useCases;
    rx::PublishRelay<rx::Void> refreshData;
    // The shared hub's routing of the actions (it reads the same relay).
    std::unique_ptr<MarketsPlayGenericHubViewModel> actions;
    rx::DisposeBag disposeBag;
};

MarketsPlayHiddenReleasesHubViewModel::MarketsPlayHiddenReleasesHubViewModel(
    rx::BehaviorRelay<MarketsPlayHiddenReleasesItem> relay, std::shared_ptr<MarketsPlayHiddenReleasesRepository> repository,
    std::shared_ptr<MarketsPlayRosterRepository> rosterRepository, MarketsPlayHubSectionsContext context,
    MarketsPlayHiddenReleasesHubUseCases useCases, ui::StrongRouter<MarketsPlayHubRoute> router)
    : state_(std::make_shared<State>(relay)) {
    state_->context = context;
    state_->useCases = std::move(useCases);
    auto items = relay.asObservable().map([](const MarketsPlayHiddenReleasesItem& item) -> std::shared_ptr<const MarketsPlayItem> {
        return std::make_shared<const MarketsPlayHiddenReleasesItem>(item);
    });
    state_->actions = std::make_unique<MarketsPlayGenericHubViewModel>(items, context, std::move(rosterRepository),
                                                                       std::move(router));
    // The market opened with; the first appearance shows it as it is.
    const auto opened = relay.value();
    const auto division = opened.division;
    const auto marketId = opened.id;
    state_->refreshData.asObservable()
        .skip(1)
        .flatMapLatest([relay, repository, division, marketId](const rx::Void&) -> rx::Observable<MarketsPlayHiddenReleasesItem> {
            const auto held = relay.value();
            if (!repository) return rx::Observable<MarketsPlayHiddenReleasesItem>::just(held);
            return repository->getItem(division, marketId).catchAndReturn(held);
        })
        .subscribe([relay](const MarketsPlayHiddenReleasesItem& item) { relay.accept(item); })
        .disposed(state_->disposeBag);
}

MarketsPlayHiddenReleasesHubViewModel::~MarketsPlayHiddenReleasesHubViewModel() = default;

rx::PublishRelay<rx::Void>& MarketsPlayHiddenReleasesHubViewModel::refreshData() const { return state_->refreshData; }

const rx::PublishRelay<MarketsPlayHubAction>& MarketsPlayHiddenReleasesHubViewModel::actionRelay() const {
    return state_->context.actionRelay;
}

const rx::BehaviorRelay<MarketsPlayHiddenReleasesItem>& MarketsPlayHiddenReleasesHubViewModel::itemRelay() const {
    return state_->itemRelay;
}

rx::Observable<std::vector<MarketsPlayHiddenReleasesHubSection>> MarketsPlayHiddenReleasesHubViewModel::dataSource() const {
    auto context = state_->context;
    auto useCases = state_->useCases;
    return state_->itemRelay.asObservable().map([context, useCases](const MarketsPlayHiddenReleasesItem& item) {
        return marketsPlayHiddenReleasesHubSections(item, context, useCases, hiddenReleasesHubIsPhone());
    });
}

// ---- state card

MarketsPlayHiddenReleasesHubCell::MarketsPlayHiddenReleasesHubCell() {
    auto& content = *contentView();
    content.setBackgroundColor(assetColor("background"));
    content.layer().cornerRadius = 20;
    const std::string owner = typeName;
    marketIconContainer = hiddenReleasesHubOutlet<ui::View>(content, owner, "marketIconContainer", {});
    marketIconContainer->layer().cornerRadius = 20;
    marketIcon = hiddenReleasesHubOutlet<ui::ImageView>(*marketIconContainer, owner, "marketIcon", {});
    // The kind's glyph is a template: white on the kind's coloured circle.
    marketIcon->setTintColor(ui::Color::white());
    marketNameLabel = hiddenReleasesHubOutlet<TitleMedium>(content, owner, "marketNameLabel", {});
    marketTypeLabel = hiddenReleasesHubOutlet<LabelMedium>(content, owner, "marketTypeLabel", {});
    infoButton = hiddenReleasesHubOutlet<ui::Button>(content, owner, "infoButton", {});
    infoButton->setImage(ui::Image::systemNamed("info.circle"), ui::controlStateNormal);
    infoButton->setTintColor(assetColor("primary"));
    summaryView = hiddenReleasesHubOutlet<MarketsPlaySummaryView>(content, owner, "summaryView", {});
    infoContainer = hiddenReleasesHubOutlet<ui::View>(content, owner, "infoContainer", {});
    // Under the summary three columns, each a caption over its value: the
    // closing date, the releases made, the releases left (a hidden column
    // keeps its place).
    auto column = [&](const std::string& text, ui::View& parent) {
        auto label = std::make_shared<LabelMedium>();
        label->setText(text);
        parent.addSubview(label);
        return label;
    };
    auto closeCaption = column("Chiusura", *infoContainer);
    closeDateLabel = hiddenReleasesHubOutlet<LabelLarge>(*infoContainer, owner, "closeDateLabel", {});
    auto activeCaption = column("Svincoli", *infoContainer);
    activeOperationsLabel = hiddenReleasesHubOutlet<LabelLarge>(*infoContainer, owner, "activeOperationsLabel", {});
    remainingOperationsContainer = hiddenReleasesHubOutlet<ui::View>(*infoContainer, owner, "remainingOperationsContainer", {});
    auto remainingCaption = column("Rimanenti", *remainingOperationsContainer);
    remainingOperationsLabel =
        hiddenReleasesHubOutlet<LabelLarge>(*remainingOperationsContainer, owner, "remainingOperationsLabel", {});
    markets_layout::hubHead(content, {marketIconContainer, marketIcon, marketNameLabel, marketTypeLabel, infoButton,
                                       summaryView});
    markets_layout::pin(infoContainer, content, {0, 16, 16, 16}, markets_layout::edges::sides | markets_layout::edges::bottom);
    markets_layout::pin(remainingOperationsContainer, *infoContainer, {}, markets_layout::edges::top | markets_layout::edges::bottom);
    std::vector<ui::LayoutConstraintPtr> constraints{
        infoContainer->topAnchor().constraintEqualTo(summaryView->bottomAnchor(), 8),
    };
    const std::pair<ui::View*, std::pair<ui::View*, ui::View*>> columns[] = {
        {infoContainer.get(), {closeCaption.get(), closeDateLabel.get()}},
        {infoContainer.get(), {activeCaption.get(), activeOperationsLabel.get()}},
        {remainingOperationsContainer.get(), {remainingCaption.get(), remainingOperationsLabel.get()}}};
    // The columns equally wide.
    ui::View* previousCaption = nullptr;
    for (std::size_t i = 0; i < 3; ++i) {
        auto* caption = columns[i].second.first;
        auto* value = columns[i].second.second;
        auto* holder = columns[i].first;
        if (i < 2) {
            constraints.push_back(previousCaption
                                      ? caption->leadingAnchor().constraintEqualTo(previousCaption->trailingAnchor(), 8)
                                      : caption->leadingAnchor().constraintEqualTo(holder->leadingAnchor()));
            constraints.push_back(caption->widthAnchor().constraintEqualTo(remainingOperationsContainer->widthAnchor()));
        } else {
            constraints.push_back(remainingOperationsContainer->leadingAnchor().constraintEqualTo(previousCaption->trailingAnchor(), 8));
            constraints.push_back(remainingOperationsContainer->trailingAnchor().constraintEqualTo(infoContainer->trailingAnchor()));
            constraints.push_back(caption->leadingAnchor().constraintEqualTo(holder->leadingAnchor()));
            constraints.push_back(caption->trailingAnchor().constraintEqualTo(holder->trailingAnchor()));
        }
        constraints.push_back(caption->topAnchor().constraintEqualTo(holder->topAnchor()));
        constraints.push_back(value->topAnchor().constraintEqualTo(caption->bottomAnchor(), 2));
        constraints.push_back(value->leadingAnchor().constraintEqualTo(caption->leadingAnchor()));
        constraints.push_back(value->trailingAnchor().constraintEqualTo(caption->trailingAnchor()));
        constraints.push_back(value->bottomAnchor().constraintEqualTo(holder->bottomAnchor()));
        previousCaption = caption;
    }
    ui::LayoutConstraint::activate(constraints);
    // The kind's icon and name are the card's own.
    marketIcon->image = ui::Image::named(iconName(MarketsType::hiddenReleases));
    marketTypeLabel->setText(localizedDescription(MarketsType::hiddenReleases));
}

MarketsPlayHiddenReleasesHubCell::~MarketsPlayHiddenReleasesHubCell() = default;

void MarketsPlayHiddenReleasesHubCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

void MarketsPlayHiddenReleasesHubCell::configure(const MarketsPlayHiddenReleasesHubCellViewModel& model) {
    marketNameLabel->setText(model.marketName);
    infoContainer->setHidden(model.isInfoContainerHidden);
    activeOperationsLabel->setText(model.activeOperations);
    remainingOperationsContainer->setHidden(model.isRemainingOperationContainerHidden);
    closeDateLabel->setText(model.closeDate);
    remainingOperationsLabel->setText(model.remainingOperations);
    summaryView->configure(model.summaryViewModel);
    auto relay = model.actionRelay;
    disposeBag.insert(ui::reactive::tap(infoButton).subscribe(
        [relay](const rx::Void&) { relay.accept(MarketsPlayHubAction::openMarketInfo); }));
}

// ---- released player

MarketsPlayHiddenReleasesHubPlayerCell::MarketsPlayHiddenReleasesHubPlayerCell() {
    auto& content = *contentView();
    content.setBackgroundColor(assetColor("background"));
    const std::string owner = typeName;
    playerView = hiddenReleasesHubOutlet<MarketsPlayPlayerView>(content, owner, "playerView", {});
    playerNameLabel = hiddenReleasesHubOutlet<TitleMedium>(content, owner, "playerNameLabel", {});
    teamLabel = hiddenReleasesHubOutlet<LabelMedium>(content, owner, "teamLabel", {});
    underView = hiddenReleasesHubOutlet<MarketsPlayUnderView>(content, owner, "underView", {0, 0, 36, 20});
    playerValue = hiddenReleasesHubOutlet<TitleMedium>(content, owner, "playerValue", {});
    underView->setHidden(true);
    markets_layout::row(content, {.badge = playerView, .badgeSide = 56, .texts = {playerNameLabel, teamLabel},
                                  .trailing = {playerValue}, .besideLastText = underView,
                                  .cardInsets = {4, 8, 4, 8}, .spacing = markets_layout::cardRowSpacing});
}

MarketsPlayHiddenReleasesHubPlayerCell::~MarketsPlayHiddenReleasesHubPlayerCell() = default;

void MarketsPlayHiddenReleasesHubPlayerCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    if (playerView->playerImageView) playerView->playerImageView->prepareForReuse();
}

void MarketsPlayHiddenReleasesHubPlayerCell::configure(const MarketsPlayHiddenReleasesHubPlayerCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    playerNameLabel->setText(model.playerName);
    teamLabel->setText(model.teamName);
    playerValue->setText(model.value);
    underView->setHidden(!model.underViewModel);
    if (model.underViewModel) underView->configure(*model.underViewModel);
}

// ---- screen

namespace {

std::shared_ptr<ui::CollectionViewCell> hiddenReleasesHubCell(ui::CollectionView& collection, ui::IndexPath path,
                                                              const HubCell& row) {
    switch (row.kind) {
    case HubCell::Kind::header: {
        auto cell = collection.dequeue<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName, path);
        if (cell && row.header) cell->configure(*row.header);
        return cell;
    }
    case HubCell::Kind::hubState: {
        auto cell = collection.dequeue<MarketsPlayHiddenReleasesHubCell>(MarketsPlayHiddenReleasesHubCell::typeName, path);
        if (cell && row.hubState) cell->configure(*row.hubState);
        return cell;
    }
    case HubCell::Kind::player: {
        auto cell = collection.dequeue<MarketsPlayHiddenReleasesHubPlayerCell>(MarketsPlayHiddenReleasesHubPlayerCell::typeName, path);
        if (cell && row.player) cell->configure(*row.player);
        return cell;
    }
    case HubCell::Kind::info: break;
    }
    auto cell = collection.dequeue<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName, path);
    if (cell && row.info) cell->configure(*row.info);
    return cell;
}

// Full-width rows estimated 200 high under the "Svincoli effettuati" header, 20 below.
ui::LayoutSection hiddenReleasesHubPlayersSection() {
    const ui::LayoutSize size{ui::LayoutDimension::fractionalWidth(1.0), ui::LayoutDimension::estimated(200)};
    ui::LayoutSection section;
    section.group = ui::LayoutGroup::vertical(size, {ui::LayoutItem{size}});
    section.contentInsets = {0, 0, 20, 0};
    ui::LayoutBoundarySupplementaryItem header;
    header.size = {ui::LayoutDimension::fractionalWidth(1.0), ui::LayoutDimension::estimated(32)};
    header.elementKind = MarketsPlayHubGenericHeader::typeName;
    header.alignment = ui::LayoutBoundarySupplementaryItem::Alignment::top;
    section.boundarySupplementaryItems.push_back(header);
    return section;
}

} // namespace

struct MarketsPlayHiddenReleasesHubController::State {
    std::shared_ptr<HubDataSource> dataSource;
};

MarketsPlayHiddenReleasesHubController::MarketsPlayHiddenReleasesHubController(
    std::shared_ptr<MarketsPlayHiddenReleasesHubViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_unique<State>()) {
    state_->dataSource = std::make_shared<HubDataSource>(
        [](HubDataSource&, ui::CollectionView& collection, ui::IndexPath path, const HubCell& row) {
            return hiddenReleasesHubCell(collection, path, row);
        },
        [](HubDataSource& source, ui::CollectionView& collection, const std::string& kind,
           ui::IndexPath path) -> std::shared_ptr<ui::CollectionReusableView> {
            if (kind != MarketsPlayHubGenericHeader::typeName || path.section >= static_cast<int>(source.sectionModels().size()) ||
                source.sectionAt(path.section).model != HubSectionType::players)
                return nullptr;
            auto header = std::dynamic_pointer_cast<MarketsPlayHubGenericHeader>(
                collection.dequeueReusableSupplementaryView(kind, MarketsPlayHubGenericHeader::typeName, path));
            if (header) header->label->setText("Svincoli effettuati");
            return header;
        });
}

MarketsPlayHiddenReleasesHubController::~MarketsPlayHiddenReleasesHubController() = default;

void MarketsPlayHiddenReleasesHubController::loadView() {
    auto root = markets_layout::screenRoot();
    std::weak_ptr<HubDataSource> source = state_->dataSource;
    auto layout = std::make_shared<ui::CollectionViewCompositionalLayout>(
        [source](int section, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            auto dataSource = source.lock();
            if (!dataSource || section >= static_cast<int>(dataSource->sectionModels().size())) return std::nullopt;
            const MarketsPlayHubLayoutProvider provider;
            switch (dataSource->sectionAt(section).model) {
            case HubSectionType::header: return provider.headerSection();
            case HubSectionType::hubState: return provider.hubStateSection();
            case HubSectionType::info: return provider.infoSection();
            case HubSectionType::players: break;
            }
            return hiddenReleasesHubPlayersSection();
        });
    collectionView = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
    collectionView->accessibilityIdentifier = std::string(typeName) + ".collectionView";
    root->addSubview(collectionView);
    markets_layout::pinHubCollection(*root, *collectionView);
    setView(root);
}

void MarketsPlayHiddenReleasesHubController::viewDidLoad() {
    collectionView->registerClass<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName);
    collectionView->registerClass<MarketsPlayHiddenReleasesHubCell>(MarketsPlayHiddenReleasesHubCell::typeName);
    collectionView->registerClass<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName);
    collectionView->registerClass<MarketsPlayHiddenReleasesHubPlayerCell>(MarketsPlayHiddenReleasesHubPlayerCell::typeName);
    collectionView->registerSupplementaryClass<MarketsPlayHubGenericHeader>(MarketsPlayHubGenericHeader::typeName,
                                                                            MarketsPlayHubGenericHeader::typeName);
    navigationItem().largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::never;
    if (!hiddenReleasesHubIsPhone()) collectionView->contentInset.top = 16;
    BaseViewController::viewDidLoad();
}

void MarketsPlayHiddenReleasesHubController::viewWillAppear(bool animated) {
    viewModel->refreshData().accept(rx::Void{});
    if (hiddenReleasesHubIsPhone())
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayHiddenReleasesHubController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    collectionView->contentInset.bottom = collectionView->safeAreaInsets().bottom + 90;
}

void MarketsPlayHiddenReleasesHubController::bindOutputs() {
    disposeBag.insert(ui::bindSections(viewModel->dataSource(), collectionView, state_->dataSource));
}

} // namespace drovo
