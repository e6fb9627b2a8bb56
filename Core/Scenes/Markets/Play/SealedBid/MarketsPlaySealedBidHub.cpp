/*
 * Turns a sealed-bid item into the hub's two round sections and draws each round as an envelope
 * card. The view model hands its base a function that sorts the rounds into running and coming
 * ones by the server clock. Each chosen round becomes a cell view model with its texts and colours
 * already settled, which the cell then copies into its views. The controller supplies the section
 * titles, whose order has to match the order of the sections built here.
 */
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHub.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHubController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/DateFormat.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"
#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindBidHubPolicy.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Labels/TitleMedium.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

// Everything that differs between a running and a coming round is decided here from the flag, so
// the cell needs no clock. The dates become text at once in the zone of that moment; a later zone
// change shows only when the view model is built again.
MarketsPlaySealedBidHubEnvelopeCellViewModel::MarketsPlaySealedBidHubEnvelopeCellViewModel(
    const MarketsCreateSealedBidRound& round, bool isRunning)
    : indicatorColor(assetColor(isRunning ? "D" : "starterLow")),
      envelopeImageName(isRunning ? "markets_play_sealed_bid_running_envelope" : "markets_play_sealed_bid_scheduled_envelope"),
      startDate(dateString(round.startDate, dateFormatPattern(DateFormat::dayMonthTime), fnd::TimeZone::current())),
      endDate(dateString(round.endDate, dateFormatPattern(DateFormat::dayMonthTime), fnd::TimeZone::current())),
      datesColor(isRunning ? assetColor("secondary") : assetColor("onBackground").withAlpha(0.6)),
      roles(round.roles) {}

namespace {

// The kind's two sections of an item on the server clock of this moment, the
// running rounds then the coming ones: envelope cards, or a line saying there is none.
std::vector<MarketsPlayHubSection> marketsPlaySealedBidHubRounds(const MarketsPlaySealedBidItem& item,
                                                                 const MarketsPlaySealedBidRepository*,
                                                                 const MarketsLeagueRepository*) {
    using Kind = MarketsPlayHubCellType::Kind;
    // Read once, so that all rounds are judged against the same moment and none can change sides
    // halfway through the loop.
    const auto now = marketsPlaySealedBidNow();
    auto card = [](const MarketsCreateSealedBidRound& round, bool running) {
        return MarketsPlayHubCellType{
            .kind = Kind::kind, .kindRow = std::make_shared<const MarketsPlaySealedBidHubEnvelopeCellViewModel>(round, running)};
    };
    // A line of text fills only `info` and keeps the default kind, whereas a card has to set
    // `Kind::kind` together with its row.
    auto info = [](const char* text) {
        return MarketsPlayHubCellType{.info = std::make_shared<const MarketsPlayInfoHubCellViewModel>(text)};
    };
    // Both sections carry the same section kind, so only their position in the result tells them
    // apart.
    MarketsPlayHubSection running{MarketsPlayHubSectionKind::kind, {}};
    MarketsPlayHubSection scheduled{MarketsPlayHubSectionKind::kind, {}};
    for (const auto& round : item.rounds) {
        // The running test comes first and has no limit; coming rounds stop at three, taken as
        // they stand in the item without sorting. With one running round and five coming ones, the
        // sections get one and three cards. Ended rounds match neither test, nor does a round
        // whose start equals `now`, since both comparisons are strict.
        if (marketsPlaySealedBidRoundIsRunning(round, now)) running.items.push_back(card(round, true));
        else if (round.startDate > now && scheduled.items.size() < 3) scheduled.items.push_back(card(round, false));
    }
    // These lines must follow the loop: they keep each section at one row or more, so a title
    // never stands over nothing.
    if (running.items.empty()) running.items.push_back(info("Nessuna tornata in corso"));
    if (scheduled.items.empty()) scheduled.items.push_back(info("Nessuna tornata in programma"));
    return {running, scheduled};
}

} // namespace

// The base gets two pointers: the repository method that fetches the item and the function that
// makes sections from it. That function ignores its repository and league arguments because the
// rounds are already in the item, but its signature must keep them to fit the base.
MarketsPlaySealedBidHubViewModel::MarketsPlaySealedBidHubViewModel(
    rx::BehaviorRelay<MarketsPlaySealedBidItem> relay, std::shared_ptr<MarketsPlaySealedBidRepository> repo,
    std::shared_ptr<MarketsPlayRosterRepository> roster, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsUserRepository> user, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor, Router strong)
    : MarketsPlayKindBidHubViewModel(&MarketsPlaySealedBidRepository::getItem, &marketsPlaySealedBidHubRounds, std::move(relay),
                                     std::move(repo), std::move(roster), std::move(league), std::move(user), std::move(sponsor),
                                     std::move(strong)) {}

MarketsPlaySealedBidHubLayoutProvider::MarketsPlaySealedBidHubLayoutProvider()
    : MarketsPlayKindHubLayoutProvider(marketsPlayKindHubRowsSection(118)) {}

// Finds the views, arranges them and sets the captions once, as these are the same for every
// round. The outlets have to be assigned before the layout calls, which dereference them.
MarketsPlaySealedBidHubEnvelopeCell::MarketsPlaySealedBidHubEnvelopeCell() {
    auto& content = *contentView();
    indicatorView = marketsPlayOutlet<ui::View>(content, typeName, "indicatorView");
    envelopeImage = marketsPlayOutlet<ui::ImageView>(content, typeName, "envelopeImage");
    layout::fixSize(*envelopeImage, 40, 40);
    startDateDescriptionLabel = marketsPlayOutlet<LabelMedium>(content, typeName, "startDateDescriptionLabel");
    startDateLabel = marketsPlayOutlet<TitleMedium>(content, typeName, "startDateLabel");
    endDateDescriptionLabel = marketsPlayOutlet<LabelMedium>(content, typeName, "endDateDescriptionLabel");
    endDateLabel = marketsPlayOutlet<TitleMedium>(content, typeName, "endDateLabel");
    allowedRolesDescriptionLabel = marketsPlayOutlet<LabelMedium>(content, typeName, "allowedRolesDescriptionLabel");
    rolesView = marketsPlayOutlet<MarketsCreateWizardRoundsRolesView>(content, typeName, "rolesView");
    layout::fixSize(*rolesView, -1, 22);
    // The same fixed size on both captions makes the two dates start at the same place, although
    // "Inizio" and "Fine" differ in length.
    for (const auto& caption : {startDateDescriptionLabel, endDateDescriptionLabel}) layout::fixSize(*caption, 48, -1);
    auto line = [](const std::shared_ptr<ui::View>& caption, const std::shared_ptr<ui::View>& value) {
        auto pair = layout::row(8, {caption, value});
        // Caption and date use different label styles, so they are aligned on their text baseline
        // rather than on their edges.
        pair->alignment = ui::StackView::Alignment::firstBaseline;
        return pair;
    };
    auto texts = layout::column(6, {line(startDateDescriptionLabel, startDateLabel), line(endDateDescriptionLabel, endDateLabel),
                                    allowedRolesDescriptionLabel, layout::atLeadingEdge(rolesView)});
    auto body = layout::row(12, {envelopeImage, texts});
    body->alignment = ui::StackView::Alignment::top;
    layout::fixSize(*indicatorView, 4, -1);
    layout::pin(layout::row(12, {indicatorView, body}), content, {8, 16, 8, 16});
    startDateDescriptionLabel->setText("Inizio");
    endDateDescriptionLabel->setText("Fine");
    allowedRolesDescriptionLabel->setText("Ruoli consentiti");
}

MarketsPlaySealedBidHubEnvelopeCell::~MarketsPlaySealedBidHubEnvelopeCell() = default;

// A collection view reuses its cells, so every value that depends on the round is set again here,
// with no branch that could leave the previous round's colour or date behind.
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

// Ties the cell type to its view model type, which must be the one the section function stores in
// `kindRow`. The titles go current round first, then coming rounds, as that function returns them.
MarketsPlaySealedBidHubController::MarketsPlaySealedBidHubController(
    std::shared_ptr<MarketsPlaySealedBidHubViewModel> model, std::shared_ptr<MarketsPlaySealedBidHubLayoutProvider> provider)
    : MarketsPlayKindBidHubController(
          typeName, std::move(model), std::move(provider),
          marketsPlayKindHubKind<MarketsPlaySealedBidHubEnvelopeCell, MarketsPlaySealedBidHubEnvelopeCellViewModel>(
              analyticsName<MarketsType::sealedBid, MarketsScreen::hub>(), "MarketsPlaySealedBidHub.collectionView",
              {"Tornata corrente", "Prossime tornate"})) {}

} // namespace drovo
