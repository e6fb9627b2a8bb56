#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHub.hpp"

#include "Core/Helper/DateFormat.hpp"
#include "Core/Helper/Formatting.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardRoundsRolesView.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/ReadableInk.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubBindings.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHubController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHubEnvelopeCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHubViewModel.hpp"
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
#include "Platform/UI/StackView.hpp"

namespace drovo {

MarketsPlaySealedBidHubEnvelopeCellViewModel::MarketsPlaySealedBidHubEnvelopeCellViewModel(
    const MarketsCreateSealedBidRound& round, bool isRunning)
    : indicatorColor(assetColor(isRunning ? "D" : "starterLow")),
      envelopeImageName(isRunning ? "markets_play_sealed_bid_running_envelope" : "markets_play_sealed_bid_scheduled_envelope"),
      startDate(dateString(round.startDate, dateFormatPattern(DateFormat::dayMonthTime), fnd::TimeZone::current())),
      endDate(dateString(round.endDate, dateFormatPattern(DateFormat::dayMonthTime), fnd::TimeZone::current())),
      datesColor(isRunning ? assetColor("secondary") : assetColor("onBackground").withAlpha(0.6)), roles(round.roles) {}

std::vector<MarketsPlayHubSection> marketsPlaySealedBidHubSections(const MarketsPlaySealedBidItem& item,
                                                                   const MarketsPlayHubSectionsContext& context, bool isPhone) {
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
    return marketsPlayHubSections(item, context, isPhone, rounds);
}

MarketsPlaySealedBidHubViewModel::MarketsPlaySealedBidHubViewModel(
    rx::BehaviorRelay<MarketsPlaySealedBidItem> relay, std::shared_ptr<MarketsPlaySealedBidRepository> repo,
    std::shared_ptr<MarketsPlayRosterRepository> roster, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor,
    MarketsPlaySealedBidRouter router)
    : itemRelay(std::move(relay)), leagueRepository(std::move(league)), repository(std::move(repo)),
      rosterRepository(std::move(roster)), userRepository(std::move(user)), router(std::move(router)),
      sponsorUseCase_(std::move(sponsor)) {
    // The first appearance finds the item fresh from the markets list; a closed market is never reloaded.
    disposeBag_.insert(marketsPlayKindHubReloads(
        refreshData, itemRelay, repository,
        [](const MarketsPlaySealedBidRepository& items, const std::string& division, const std::string& marketId) {
            return items.getItem(division, marketId);
        },
        MarketsPlayHubReloadFailure::rewrite, MarketsPlayHubClosedMarket::keep));
    // The router is reached through this model: the subscription must not keep it.
    auto* self = this;
    disposeBag_.insert(marketsPlayKindHubRoutes<MarketsPlaySealedBidRoute>(
        actionRelay, rosterRepository, itemRelay, [self](const MarketsPlaySealedBidRoute& route) { self->router.trigger(route); }));
}

MarketsPlaySealedBidHubViewModel::~MarketsPlaySealedBidHubViewModel() = default;

rx::Observable<std::vector<MarketsPlayHubSection>> MarketsPlaySealedBidHubViewModel::dataSource() const {
    MarketsPlayHubSectionsContext context{leagueRepository, userRepository, sponsorUseCase_, actionRelay};
    return itemRelay.asObservable().map([context](const MarketsPlaySealedBidItem& item) {
        return marketsPlaySealedBidHubSections(item, context,
                                               MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone);
    });
}

MarketsPlaySealedBidHubLayoutProvider::MarketsPlaySealedBidHubLayoutProvider()
    : MarketsPlayKindHubLayoutProvider(marketsPlayKindHubRowsSection(118)) {}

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
    namespace layout = markets_layout;
    auto& content = *contentView();
    indicatorView = sealedBidHubOutlet<ui::View>(content, "indicatorView", {});
    envelopeImage = sealedBidHubOutlet<ui::ImageView>(content, "envelopeImage", {});
    layout::fixSize(*envelopeImage, 40, 40);
    startDateDescriptionLabel = sealedBidHubOutlet<LabelMedium>(content, "startDateDescriptionLabel", {});
    startDateLabel = sealedBidHubOutlet<TitleMedium>(content, "startDateLabel", {});
    endDateDescriptionLabel = sealedBidHubOutlet<LabelMedium>(content, "endDateDescriptionLabel", {});
    endDateLabel = sealedBidHubOutlet<TitleMedium>(content, "endDateLabel", {});
    allowedRolesDescriptionLabel = sealedBidHubOutlet<LabelMedium>(content, "allowedRolesDescriptionLabel", {});
    rolesView = sealedBidHubOutlet<MarketsCreateWizardRoundsRolesView>(content, "rolesView", {});
    layout::fixSize(*rolesView, -1, 22);
    for (const auto& caption : {startDateDescriptionLabel, endDateDescriptionLabel}) layout::fixSize(*caption, 48, -1);
    auto line = [](const std::shared_ptr<ui::View>& caption, const std::shared_ptr<ui::View>& value) {
        auto pair = layout::row(8, {caption, value});
        pair->alignment = ui::StackView::Alignment::firstBaseline;
        return pair;
    };
    auto texts = layout::column(6, {line(startDateDescriptionLabel, startDateLabel),
                                         line(endDateDescriptionLabel, endDateLabel), allowedRolesDescriptionLabel,
                                         layout::atLeadingEdge(rolesView)});
    auto body = layout::row(12, {envelopeImage, texts});
    body->alignment = ui::StackView::Alignment::top;
    layout::fixSize(*indicatorView, 4, -1);
    layout::pin(layout::row(12, {indicatorView, body}), content, {8, 16, 8, 16});
    startDateDescriptionLabel->setText("Inizio");
    endDateDescriptionLabel->setText("Fine");
    allowedRolesDescriptionLabel->setText("Ruoli consentiti");
}

MarketsPlaySealedBidHubEnvelopeCell::~MarketsPlaySealedBidHubEnvelopeCell() = default;

void MarketsPlaySealedBidHubEnvelopeCell::configure(const MarketsPlaySealedBidHubEnvelopeCellViewModel& model) {
    indicatorView->setBackgroundColor(model.indicatorColor);
    envelopeImage->image = ui::Image::named(model.envelopeImageName);
    startDateLabel->setText(model.startDate);
    // The running round's yellow darkened just enough to read on the card.
    const auto ink = readableShade(model.datesColor, assetColor("background"));
    startDateLabel->textColor = ink;
    endDateLabel->setText(model.endDate);
    endDateLabel->textColor = ink;
    // The set walks by case position: defenders before strikers.
    rolesView->configure(std::vector<MarketsPlayerRole>(model.roles.begin(), model.roles.end()));
}

namespace sealed_bid_hub_detail {

MarketsPlayKindHubController::Kind hubKind(const std::shared_ptr<MarketsPlaySealedBidHubViewModel>& model,
                                           std::shared_ptr<MarketsPlaySealedBidHubLayoutProvider> provider) {
    MarketsPlayKindHubController::Kind kind;
    kind.collectionIdentifier = "MarketsPlaySealedBidHub.collectionView";
    kind.headerTitles = {"Tornata corrente", "Prossime tornate"};
    kind.registerKindCell = [](ui::CollectionView& collection) {
        collection.registerClass<MarketsPlaySealedBidHubEnvelopeCell>(MarketsPlaySealedBidHubEnvelopeCell::typeName);
    };
    kind.kindCell = [](ui::CollectionView& collection, ui::IndexPath path,
                       const MarketsPlayHubCellType& row) -> std::shared_ptr<ui::CollectionViewCell> {
        auto cell = collection.dequeue<MarketsPlaySealedBidHubEnvelopeCell>(MarketsPlaySealedBidHubEnvelopeCell::typeName, path);
        auto card = std::static_pointer_cast<const MarketsPlaySealedBidHubEnvelopeCellViewModel>(row.kindRow);
        if (cell && card) cell->configure(*card);
        return cell;
    };
    kind.makeLayout = [provider] { return provider->makeLayout(); };
    kind.refreshData = model->refreshData;
    kind.dataSource = [model] { return model->dataSource(); };
    return kind;
}

} // namespace sealed_bid_hub_detail

MarketsPlaySealedBidHubController::MarketsPlaySealedBidHubController(std::shared_ptr<MarketsPlaySealedBidHubViewModel> model,
                                                                     std::shared_ptr<MarketsPlaySealedBidHubLayoutProvider> provider)
    : MarketsPlayKindHubController(ClassName(typeName), sealed_bid_hub_detail::hubKind(model, provider)),
      viewModel(std::move(model)), layoutProvider(std::move(provider)) {}

MarketsPlaySealedBidHubController::~MarketsPlaySealedBidHubController() = default;

} // namespace drovo
