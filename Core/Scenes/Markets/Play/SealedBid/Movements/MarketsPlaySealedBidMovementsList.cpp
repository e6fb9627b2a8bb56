/*
 * Shows closed envelopes as one section per round and connects them to the shared movements list.
 * Each page of records is regrouped by the use cases, kept as the groups last shown, then turned
 * into titled sections of cells. The view model fills a MarketsPlayMovementsListSource with
 * closures for paging, searching, deleting and opening; opening looks the tapped identifier up in
 * those kept groups. The controller configures the shared screen and supplies the header that
 * displays each section's title and dates.
 */
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsList.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementsListController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/DateFormat.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

// Pads to two digits only: 3 gives "Tornata 03", 12 gives "Tornata 12", and 100 keeps its three
// digits.
std::string MarketsPlaySealedBidMovementsSections::roundTitle(std::size_t number) {
    auto digits = std::to_string(number);
    if (number < 10) digits = "0" + digits;
    return "Tornata " + digits;
}

std::vector<MarketsPlayMovementsListSection> MarketsPlaySealedBidMovementsSections::roundSections(
    std::vector<std::pair<MarketsCreateSealedBidRound, std::vector<Movement>>> rounds, const MovementCellBuilder& buildMovement) {
    // The order is by start date, whereas groupedMovements sorted by end date; that earlier order
    // survives only between rounds starting at the same moment. `rounds` is taken by value, so the
    // caller's list is not reordered.
    std::stable_sort(rounds.begin(), rounds.end(),
                     [](const auto& a, const auto& b) { return a.first.startDate > b.first.startDate; });
    // Zone and pattern are read once, so all the dates of one build are written alike.
    const auto zone = fnd::TimeZone::current();
    const std::string pattern = dateFormatPattern(DateFormat::dayMonthTime);
    std::vector<MarketsPlayMovementsListSection> sections;
    // Counts the rounds passed in, not those of the market: if two of five rounds have records,
    // the titles are 02 and 01. Numbers follow the sorted order, so this must stay after the sort.
    std::size_t number = rounds.size();
    for (const auto& [round, movements] : rounds) {
        MarketsPlayMovementsListSection section;
        section.title = roundTitle(number--);
        section.startDate = dateString(round.startDate, pattern, zone);
        section.endDate = dateString(round.endDate, pattern, zone);
        // One cell per movement even without a builder, in which case the cell holds null. A round
        // with no movements still gets its section, so its header and number remain.
        for (const auto& movement : movements)
            section.items.push_back(MarketsPlayMovementsListCellType::with<MarketsPlayMovementsListCellType::Kind::movement,
                                                                           &MarketsPlayMovementsListCellType::movement>(
                buildMovement ? buildMovement(movement) : nullptr));
        sections.push_back(std::move(section));
    }
    return sections;
}

// ---- the list

std::vector<MarketsPlayMovementsListSection> marketsPlaySealedBidRoundSections(
    const std::vector<MarketsPlaySealedBidRoundGroup>& groups, MarketsPlaySealedBidState state, bool isVelandra,
    std::optional<std::int64_t> underAgeLimit, const std::shared_ptr<rx::PublishRelay<std::string>>& deleteRelay) {
    using Movement = MarketsPlaySealedBidMovementsSections::Movement;
    std::vector<std::pair<MarketsCreateSealedBidRound, std::vector<Movement>>> rounds;
    rounds.reserve(groups.size());
    for (const auto& [round, movements] : groups) {
        std::vector<Movement> shared;
        // Each movement is copied into shared ownership, the form roundSections hands to its
        // builder, so the rows do not refer back to `groups`.
        for (const auto& movement : movements) shared.push_back(std::make_shared<const MarketsPlaySealedBidMovement>(movement));
        rounds.emplace_back(round, std::move(shared));
    }
    // Capturing by reference works because roundSections calls the builder before it returns and
    // does not keep it. The one market state is given to the cells of all rounds.
    return MarketsPlaySealedBidMovementsSections::roundSections(
        std::move(rounds), [&](const Movement& movement) -> std::shared_ptr<const MarketsPlayMovementCellViewModel> {
            return std::make_shared<const MarketsPlayMovementCellViewModel>(*movement, isVelandra, deleteRelay, state,
                                                                            underAgeLimit);
        });
}

// The base is initialised before the members, so it reads `itemRelay` and `cases` while they are
// still intact; the member list then moves them away. The body must therefore use `item`,
// `networkRepository` and `useCases`, not the parameters they came from. `league` is only copied
// and remains usable.
MarketsPlaySealedBidMovementsListViewModel::MarketsPlaySealedBidMovementsListViewModel(
    rx::BehaviorRelay<MarketsPlaySealedBidItem> itemRelay,
    std::shared_ptr<MarketsPlaySealedBidMovementsNetworkRepository> repository, std::shared_ptr<MarketsLeagueRepository> league,
    std::shared_ptr<MarketsPlaySealedBidMovementsListUseCases> cases, bool isVelandra)
    : MarketsPlayMovementsListViewModel(
          itemRelay.asObservable().map([](const MarketsPlaySealedBidItem& value) -> std::shared_ptr<const MarketsPlayItem> {
              return std::make_shared<const MarketsPlaySealedBidItem>(value);
          }),
          MarketsPlayMovementsListUseCases{league, cases->userRepository, cases->playersRepository, cases->router},
          isVelandra ? LeagueType::velandra : LeagueType::classic, MarketsPlayMovementsListType::movements),
      item(std::move(itemRelay)),
      networkRepository(std::move(repository)),
      useCases(std::move(cases)) {
    // The rounds last shown, where a tapped envelope is found.
    auto groups = std::make_shared<std::vector<MarketsPlaySealedBidRoundGroup>>();
    // Shared by the first and the following pages. It replaces the contents of `groups`, which
    // openMovement also holds, so a tap is looked up in the same rounds the sections were built
    // from. The league must be set, as its limit is read at each call.
    auto regroup = [groups, relay = item, cases = useCases, league, isVelandra,
                    deleteRelay = deleteMovementRelay()](const std::vector<MarketsPlayMovementDTO>& records) {
        // One reading of the item serves both the grouping and the state, so an update between the
        // two cannot mix them.
        const auto current = relay.value();
        *groups = cases->groupedMovements(marketsPlaySealedBidEnvelopes(records), current);
        return marketsPlaySealedBidRoundSections(*groups, current.sealedBidState(), isVelandra, league->underLimit(),
                                                 deleteRelay);
    };
    using Sections = MarketsPlayMovementsListSource::Sections;
    // A reference to the member, yet each closure's `[network]` copies the shared pointer. The
    // closures thus keep the repository alive themselves and need no pointer to the view model.
    const auto& network = networkRepository;
    MarketsPlayMovementsListSource source;
    // The first page is converted through marketsPlayAnswerAs, which takes the regrouping as its
    // converter; the next page is an observable of plain records and is mapped directly.
    source.loadFirstPage = [network, regroup] { return marketsPlayAnswerAs<Sections>(network->loadFirstPage(), regroup); };
    source.loadNextPage = [network, regroup] { return network->loadNextPage().map(regroup); };
    source.hasNextPage = [network] { return network->hasMore(); };
    source.isLoading = [network] { return network->isLoading(); };
    source.subjectMovements = [network](const std::string& division, const std::string& marketId, bool isTeam, std::int64_t id) {
        return isTeam ? network->teamMovements(division, marketId, id) : network->playerMovements(division, marketId, id);
    };
    source.deleteMovement = [network](const std::string& division, const std::string& marketId, const std::string& id) {
        return network->deleteMovement(division, marketId, id);
    };
    // The envelope's detail, asked by its player and closing moment.
    source.openMovement = [groups, relay = item, cases = useCases](
                              const std::string& division, const std::string& marketId,
                              const std::string& id) -> std::optional<rx::Observable<fnd::Result<std::function<void()>>>> {
        // An identifier absent from the groups last shown gives no observable at all, so no
        // request is made.
        const auto movement = MarketsPlaySealedBidMovementsListUseCases::movement(id, *groups);
        if (!movement) return std::nullopt;
        // The envelope is asked for by values of the movement, not by its identifier: the player's
        // id and the end date written back as UTC text with seconds.
        MarketsPlaySealedBidMovementDetailService service(marketId, division, movement->player.id,
                                                          toUTCString(movement->endDate, DateFormat::compactSeconds));
        return marketsPlayRequestAs<std::function<void()>>(
            service, [relay, cases](const MarketsPlaySealedBidMovementDetailDTO& dto) {
                // The detail is converted when the answer arrives, against the item's rounds at
                // that moment. Navigation waits until the returned function is run, and does
                // nothing when there is no detail or no router.
                return std::function<void()>([detail = cases->movementDetail(dto, relay.value()), cases] {
                    if (detail && cases->router) cases->router->movementDetail(*detail);
                });
            });
    };
    source.errorText = source.deletionErrorText = marketsPlaySealedBidErrorText;
    source.searchShowsClubAbbreviation = true;
    setSource(std::move(source));
}

// ---- header

MarketsPlaySealedBidMovementsListSectionHeader::MarketsPlaySealedBidMovementsListSectionHeader() {
    // Gives the labels a common colour and an identifier built from the type name, such as
    // "MarketsPlaySealedBidMovementsListSectionHeader.roundLabel". Renaming either part changes
    // what accessibility lookups find.
    auto add = [this](const std::string& name, double size, ui::FontWeight weight) {
        auto label = std::make_shared<ui::Label>();
        label->accessibilityIdentifier = std::string(typeName) + "." + name;
        label->font = ui::Font::system(size, weight);
        label->textColor = assetColor("onSurface");
        addSubview(label);
        return label;
    };
    roundLabel = add("roundLabel", 17, ui::FontWeight::semibold);
    startRoundDescriptionLabel = add("startRoundDescriptionLabel", 13, ui::FontWeight::regular);
    startRoundDateLabel = add("startRoundDateLabel", 13, ui::FontWeight::medium);
    endRoundDescriptionLabel = add("endRoundDescriptionLabel", 13, ui::FontWeight::regular);
    endRoundDateLabel = add("endRoundDateLabel", 13, ui::FontWeight::medium);
    // These two texts are the same for all rounds, so they are set once here and configure leaves
    // them alone.
    startRoundDescriptionLabel->setText("Iniziata");
    endRoundDescriptionLabel->setText("Finita");
    auto dates = layout::row(4, {startRoundDescriptionLabel, startRoundDateLabel, endRoundDescriptionLabel, endRoundDateLabel});
    // Four points separate a description from its date; the sixteen after the start date set the
    // two pairs apart.
    dates->setCustomSpacing(16, startRoundDateLabel);
    layout::pin(layout::column(4, {roundLabel, layout::atLeadingEdge(dates)}), *contentView(), {4, 16, 4, 16});
}

void MarketsPlaySealedBidMovementsListSectionHeader::configure(const MarketsPlayMovementsListSection& section) {
    // All three varying texts are set on each call, even when empty, because a reused header still
    // carries those of its previous round.
    roundLabel->setText(section.title);
    startRoundDateLabel->setText(section.startDate);
    endRoundDateLabel->setText(section.endDate);
}

// ---- screen

MarketsPlaySealedBidMovementsListController::MarketsPlaySealedBidMovementsListController(
    std::shared_ptr<MarketsPlaySealedBidMovementsListViewModel> model)
    : MarketsPlayMovementsListController(
          MarketsPlayMovementsListScreen{
              typeName, typeName, true, analyticsName<MarketsType::sealedBid, MarketsScreen::movementsClosed>(),
              // No inset on top: a round's header sticks at the inset's edge, over the first row the inset leaves under it.
              0, 80, false, std::nullopt,
              [](ui::TableView& table) {
                  // Registered under the same name the header closure dequeues with; the two must
                  // change together.
                  table.registerHeaderFooterClass<MarketsPlaySealedBidMovementsListSectionHeader>(
                      MarketsPlaySealedBidMovementsListSectionHeader::typeName);
              },
              [](ui::TableView& table, const MarketsPlayMovementsListSectionModel& section) {
                  auto header = std::dynamic_pointer_cast<MarketsPlaySealedBidMovementsListSectionHeader>(
                      table.dequeueReusableHeaderFooterView(MarketsPlaySealedBidMovementsListSectionHeader::typeName));
                  // The cast gives null if the table returns no view or one of another class; the
                  // header is then left unconfigured and null is returned.
                  if (header) header->configure(section);
                  return std::static_pointer_cast<ui::TableViewHeaderFooterView>(header);
              }},
          std::move(model)) {}

} // namespace drovo
