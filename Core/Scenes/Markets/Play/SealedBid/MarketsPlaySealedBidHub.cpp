#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHub.hpp"

#include "Core/Helper/DateFormat.hpp"
#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardRoundsRolesView.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/LabelMedium.hpp"
#include "Core/View/Components/TitleMedium.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewSectionedReloadDataSource.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

MarketsPlaySealedBidHubEnvelopeCellViewModel::MarketsPlaySealedBidHubEnvelopeCellViewModel(
    const MarketsCreateSealedBidRound& round, bool isRunning)
    : indicatorColor(assetColor(isRunning ? "D" : "starterLow")),
      envelopeImageName(isRunning ? "markets_play_sealed_bid_running_envelope" : "markets_play_sealed_bid_scheduled_envelope"),
      startDate(dateString(round.startDate, dateFormatPattern(DateFormat::dayMonthTime), fnd::TimeZone::current())),
      endDate(dateString(round.endDate, dateFormatPattern(DateFormat::dayMonthTime), fnd::TimeZone::current())),
      datesColor(isRunning ? assetColor("secondary") : assetColor("onBackground").withAlpha(0.6)), roles(round.roles) {}

std::vector<MarketsPlaySealedBidHubSection> marketsPlaySealedBidHubSections(const MarketsPlaySealedBidItem& item,
                                                                            const MarketsPlayHubSectionsContext& context,
                                                                            bool isPhone) {
    using Kind = MarketsPlayHubCellType::Kind;
    auto rounds = [&]() -> std::vector<MarketsPlayHubSection> {
        const auto now = marketsPlaySealedBidNow();
        auto card = [](const MarketsCreateSealedBidRound& round, bool running) {
            MarketsPlayHubCellType row;
            row.kind = Kind::kind;
            row.kindRow = std::make_shared<const MarketsPlaySealedBidHubEnvelopeCellViewModel>(round, running);
            return row;
        };
        auto info = [](const char* text) {
            MarketsPlayHubCellType row;
            row.info = std::make_shared<const MarketsPlayInfoHubCellViewModel>(text);
            return row;
        };
        MarketsPlayHubSection running{MarketsPlayHubSectionKind::kind, {}};
        MarketsPlayHubSection scheduled{MarketsPlayHubSectionKind::kind, {}};
        for (const auto& round : item.rounds) {
            if (marketsPlaySealedBidRoundIsRunning(round, now)) running.items.push_back(card(round, true));
            else if (round.startDate > now && scheduled.items.size() < 3) scheduled.items.push_back(card(round, false));
        }
        if (running.items.empty()) running.items.push_back(info("Nessuna tornata in corso"));
        if (scheduled.items.empty()) scheduled.items.push_back(info("Nessuna tornata in programma"));
        return {running, scheduled};
    };
    std::vector<MarketsPlaySealedBidHubSection> out;
    int kindIndex = 0;
    for (auto& section : marketsPlayHubSections(item, context, isPhone, rounds)) {
        using Shared = MarketsPlayHubSectionKind;
        using Type = MarketsPlaySealedBidHubSectionType;
        Type type = Type::info;
        switch (section.model) {
        case Shared::header: type = Type::header; break;
        case Shared::hubState: type = Type::hubState; break;
        case Shared::info: type = Type::info; break;
        case Shared::kind: type = kindIndex++ == 0 ? Type::runningRound : Type::scheduledRounds; break;
        }
        out.push_back({type, std::move(section.items)});
    }
    return out;
}

MarketsPlaySealedBidHubViewModel::MarketsPlaySealedBidHubViewModel(
    rx::BehaviorRelay<MarketsPlaySealedBidItem> relay, std::shared_ptr<MarketsPlaySealedBidRepository> repo,
    std::shared_ptr<MarketsPlayRosterRepository> roster, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor,
    MarketsPlaySealedBidRouter router)
    : itemRelay(std::move(relay)), leagueRepository(std::move(league)), repository(std::move(repo)),
      rosterRepository(std::move(roster)), userRepository(std::move(user)), sponsorUseCase_(std::move(sponsor)) {
    // The first appearance finds the item fresh from the markets list; a closed market is never reloaded.
    using Loaded = std::optional<MarketsPlaySealedBidItem>;
    auto items = itemRelay;
    auto repo_ = repository;
    refreshData.asObservable()
        .skip(1)
        .flatMapLatest([items, repo_](const rx::Void&) -> rx::Observable<Loaded> {
            const auto current = items.value();
            if (static_cast<const MarketsPlayItem&>(current).state() == MarketsPlayGenericState::closed)
                return rx::Observable<Loaded>::empty();
            return repo_->getItem(current.division, current.id)
                .map([](const MarketsPlaySealedBidItem& item) { return Loaded(item); })
                .catchAndReturn(Loaded())
                .take(1);
        })
        .subscribe([items](const Loaded& item) { items.accept(item ? *item : items.value()); })
        .disposed(disposeBag_);

    // Roster rules and the roster need the team's roster first; a newer action drops a load under way.
    using Action = MarketsPlayHubAction;
    using Route = std::optional<MarketsPlaySealedBidRoute>;
    auto rosterRepo = rosterRepository;
    actionRelay.asObservable()
        .flatMapLatest([rosterRepo, items](const Action& action) -> rx::Observable<Route> {
            switch (action) {
            case Action::openMarketInfo: return rx::Observable<Route>::just(MarketsPlaySealedBidRoute::rules());
            case Action::goBack: return rx::Observable<Route>::just(MarketsPlaySealedBidRoute::pop());
            case Action::openRosterRules:
            case Action::openRoster: break;
            }
            if (!rosterRepo) return rx::Observable<Route>::just(std::nullopt);
            const bool rules = action == Action::openRosterRules;
            return rosterRepo->getRosterInfo().take(1).map([rules, items](const fnd::Result<MarketsPlayRosterInfo>& result) -> Route {
                if (!result) return std::nullopt;
                const auto options = items.value().rosterOptions;
                if (rules) return MarketsPlaySealedBidRoute::rosterRulesOf(result.value(), options);
                return MarketsPlaySealedBidRoute::myRoster(result.value(), options.underOptions);
            });
        })
        .subscribe([router](const Route& route) mutable {
            if (route) router.trigger(*route);
        })
        .disposed(disposeBag_);
}

MarketsPlaySealedBidHubViewModel::~MarketsPlaySealedBidHubViewModel() = default;

rx::Observable<std::vector<MarketsPlaySealedBidHubSection>> MarketsPlaySealedBidHubViewModel::dataSource() const {
    MarketsPlayHubSectionsContext context{leagueRepository, userRepository, sponsorUseCase_, actionRelay};
    return itemRelay.asObservable().map([context](const MarketsPlaySealedBidItem& item) {
        return marketsPlaySealedBidHubSections(item, context,
                                               MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone);
    });
}

ui::LayoutSection MarketsPlaySealedBidHubLayoutProvider::envelopeSection() const {
    const ui::LayoutSize size{ui::LayoutDimension::fractionalWidth(1.0), ui::LayoutDimension::estimated(118)};
    ui::LayoutSection section;
    section.group = ui::LayoutGroup::vertical(size, {ui::LayoutItem{size}});
    section.contentInsets = {0, 0, 20, 0};
    section.boundarySupplementaryItems.push_back(
        {{ui::LayoutDimension::fractionalWidth(1.0), ui::LayoutDimension::estimated(32)},
         MarketsPlayHubGenericHeader::typeName, ui::LayoutBoundarySupplementaryItem::Alignment::top});
    return section;
}

std::optional<ui::LayoutSection> MarketsPlaySealedBidHubLayoutProvider::section(int index) const {
    auto owner = delegate.lock();
    if (!owner) return std::nullopt;
    const auto sections = owner->hubSections();
    if (index < 0 || index >= static_cast<int>(sections.size())) return std::nullopt;
    using Type = MarketsPlaySealedBidHubSectionType;
    switch (sections[static_cast<std::size_t>(index)].model) {
    case Type::header: return headerSection();
    case Type::hubState: return hubStateSection();
    case Type::info: return infoSection();
    case Type::runningRound:
    case Type::scheduledRounds: return envelopeSection();
    }
    return std::nullopt;
}

namespace {

template <class V>
std::shared_ptr<V> sealedBidHubOutlet(ui::View& parent, const std::string& name, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->setFrame(frame);
    view->accessibilityIdentifier = std::string(MarketsPlaySealedBidHubEnvelopeCell::typeName) + "." + name;
    parent.addSubview(view);
    return view;
}

} // namespace

MarketsPlaySealedBidHubEnvelopeCell::MarketsPlaySealedBidHubEnvelopeCell() {
    setFrame({0, 0, 390, 118});
    auto& content = *contentView();
    content.setFrame(bounds());
    indicatorView = sealedBidHubOutlet<ui::View>(content, "indicatorView", {16, 8, 4, 102});
    envelopeImage = sealedBidHubOutlet<ui::ImageView>(content, "envelopeImage", {32, 16, 40, 40});
    startDateDescriptionLabel = sealedBidHubOutlet<LabelMedium>(content, "startDateDescriptionLabel", {84, 12, 60, 18});
    startDateLabel = sealedBidHubOutlet<TitleMedium>(content, "startDateLabel", {148, 10, 226, 22});
    endDateDescriptionLabel = sealedBidHubOutlet<LabelMedium>(content, "endDateDescriptionLabel", {84, 40, 60, 18});
    endDateLabel = sealedBidHubOutlet<TitleMedium>(content, "endDateLabel", {148, 38, 226, 22});
    allowedRolesDescriptionLabel = sealedBidHubOutlet<LabelMedium>(content, "allowedRolesDescriptionLabel", {84, 70, 120, 18});
    rolesView = sealedBidHubOutlet<MarketsCreateWizardRoundsRolesView>(content, "rolesView", {84, 90, 290, 24});
    startDateDescriptionLabel->setText("Inizio");
    endDateDescriptionLabel->setText("Fine");
    allowedRolesDescriptionLabel->setText("Ruoli consentiti");
}

MarketsPlaySealedBidHubEnvelopeCell::~MarketsPlaySealedBidHubEnvelopeCell() = default;

void MarketsPlaySealedBidHubEnvelopeCell::configure(const MarketsPlaySealedBidHubEnvelopeCellViewModel& model) {
    indicatorView->setBackgroundColor(model.indicatorColor);
    envelopeImage->image = ui::Image::named(model.envelopeImageName);
    startDateLabel->setText(model.startDate);
    startDateLabel->textColor = model.datesColor;
    endDateLabel->setText(model.endDate);
    endDateLabel->textColor = model.datesColor;
    // The set walks by case position: defenders before strikers.
    rolesView->configure(std::vector<MarketsPlayerRole>(model.roles.begin(), model.roles.end()));
}

namespace {

using SealedBidHubDataSource = ui::CollectionViewSectionedReloadDataSource<MarketsPlaySealedBidHubSection>;

std::shared_ptr<ui::CollectionViewCell> sealedBidHubCell(ui::CollectionView& collection, ui::IndexPath path,
                                                         const MarketsPlayHubCellType& row) {
    using Kind = MarketsPlayHubCellType::Kind;
    switch (row.kind) {
    case Kind::sponsorTop: {
        auto cell = collection.dequeue<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName, path);
        if (cell && row.sponsorTop) cell->configure(*row.sponsorTop);
        return cell;
    }
    case Kind::hubState: {
        auto cell = collection.dequeue<MarketsPlayGenericHubStateCell>(MarketsPlayGenericHubStateCell::typeName, path);
        if (cell && row.hubState) cell->configure(*row.hubState);
        return cell;
    }
    case Kind::kind: {
        auto cell = collection.dequeue<MarketsPlaySealedBidHubEnvelopeCell>(MarketsPlaySealedBidHubEnvelopeCell::typeName, path);
        auto model = std::static_pointer_cast<const MarketsPlaySealedBidHubEnvelopeCellViewModel>(row.kindRow);
        if (cell && model) cell->configure(*model);
        return cell;
    }
    case Kind::info: break;
    }
    auto cell = collection.dequeue<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName, path);
    if (cell && row.info) cell->configure(*row.info);
    return cell;
}

} // namespace

struct MarketsPlaySealedBidHubController::State {
    std::shared_ptr<SealedBidHubDataSource> dataSource;
};

MarketsPlaySealedBidHubController::MarketsPlaySealedBidHubController(std::shared_ptr<MarketsPlaySealedBidHubViewModel> model,
                                                                     std::shared_ptr<MarketsPlaySealedBidHubLayoutProvider> provider)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), layoutProvider(std::move(provider)),
      state_(std::make_unique<State>()) {
    state_->dataSource = std::make_shared<SealedBidHubDataSource>(
        [](SealedBidHubDataSource&, ui::CollectionView& collection, ui::IndexPath path, const MarketsPlayHubCellType& row) {
            return sealedBidHubCell(collection, path, row);
        },
        [](SealedBidHubDataSource& source, ui::CollectionView& collection, const std::string& kind,
           ui::IndexPath path) -> std::shared_ptr<ui::CollectionReusableView> {
            // Only the two rounds sections lay out a header.
            const auto type = source.sectionAt(path.section).model;
            if (type != MarketsPlaySealedBidHubSectionType::runningRound &&
                type != MarketsPlaySealedBidHubSectionType::scheduledRounds)
                return nullptr;
            auto header = std::dynamic_pointer_cast<MarketsPlayHubGenericHeader>(
                collection.dequeueReusableSupplementaryView(kind, MarketsPlayHubGenericHeader::typeName, path));
            if (header)
                header->label->setText(type == MarketsPlaySealedBidHubSectionType::runningRound ? "Tornata corrente"
                                                                                                : "Prossime tornate");
            return header;
        });
}

MarketsPlaySealedBidHubController::~MarketsPlaySealedBidHubController() = default;

std::vector<MarketsPlaySealedBidHubSection> MarketsPlaySealedBidHubController::hubSections() const {
    return state_->dataSource->sectionModels();
}

void MarketsPlaySealedBidHubController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    std::weak_ptr<MarketsPlaySealedBidHubLayoutProvider> provider = layoutProvider;
    auto layout = std::make_shared<ui::CollectionViewCompositionalLayout>(
        [provider](int section, const ui::LayoutEnvironment&) -> std::optional<ui::LayoutSection> {
            auto owner = provider.lock();
            return owner ? owner->section(section) : std::nullopt;
        });
    collectionView = std::make_shared<ui::CollectionView>(root->bounds(), layout);
    collectionView->accessibilityIdentifier = "MarketsPlaySealedBidHub.collectionView";
    collectionView->registerClass<MarketsPlaySponsorTopCell>(MarketsPlaySponsorTopCell::typeName);
    collectionView->registerClass<MarketsPlayGenericHubStateCell>(MarketsPlayGenericHubStateCell::typeName);
    collectionView->registerClass<MarketsPlayInfoHubCell>(MarketsPlayInfoHubCell::typeName);
    collectionView->registerClass<MarketsPlaySealedBidHubEnvelopeCell>(MarketsPlaySealedBidHubEnvelopeCell::typeName);
    collectionView->registerSupplementaryClass<MarketsPlayHubGenericHeader>(MarketsPlayHubGenericHeader::typeName,
                                                                            MarketsPlayHubGenericHeader::typeName);
    if (MarketsListCellViewModel::currentIdiom() != ui::UserInterfaceIdiom::phone) collectionView->contentInset.top = 16;
    root->addSubview(collectionView);
    setView(root);
}

void MarketsPlaySealedBidHubController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (collectionView) collectionView->contentInset.bottom = view()->safeAreaInsets().bottom + 90;
}

void MarketsPlaySealedBidHubController::bindOutputs() {
    disposeBag.insert(ui::bindSections(viewModel->dataSource(), collectionView, state_->dataSource));
}

void MarketsPlaySealedBidHubController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    viewModel->refreshData.accept(rx::Void{});
    if (MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone)
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

} // namespace drovo
