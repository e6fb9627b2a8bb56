/*
 * Turns one market item into the ordered section list a hub shows. The list is built from nothing
 * on each call, and the item's state, read once, drives both the card and what follows it. The
 * card is always present, while the shared information line and the call to `kindSections` exclude
 * each other.
 */
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSections.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"

namespace drovo {

namespace {

MarketsPlayHubSection marketsHubInfoSection(const char* text) {
    MarketsPlayHubCellType cell;
    cell.kind = MarketsPlayHubCellType::Kind::info;
    cell.info = std::make_shared<const MarketsPlayInfoHubCellViewModel>(text);
    return {MarketsPlayHubSectionKind::info, {cell}};
}

} // namespace

std::vector<MarketsPlayHubSection> marketsPlayHubSections(
    const MarketsPlayItem& item, const MarketsPlayHubSectionsContext& context, bool isPhone,
    const std::function<std::vector<MarketsPlayHubSection>()>& kindSections,
    const std::function<MarketsPlayHubCellType(MarketsPlayGenericState, bool)>& stateRow) {
    std::vector<MarketsPlayHubSection> sections;
    // Divisions are compared only for an admin; for other users, or without a user repository, the
    // market counts as the user's own.
    const bool otherDivision = context.userRepository && context.userRepository->isAdmin() &&
                               context.userRepository->userDivision() != item.division;
    if (isPhone) {
        std::optional<SectionSponsorItem> sponsor;
        // Without a use case the sponsor stays empty, but a phone still gets its header and the
        // action relay with it.
        if (context.sponsorUseCase)
            sponsor = context.sponsorUseCase->execute(SectionSponsor::Section::smartAuctionMarket,
                                                      SectionSponsor::SubSection::main);
        MarketsPlayHubCellType cell;
        cell.kind = MarketsPlayHubCellType::Kind::sponsorTop;
        cell.sponsorTop = std::make_shared<const MarketsPlaySponsorTopCellViewModel>(sponsor, context.actionRelay,
                                                                                     "markets_nav_bar_image");
        sections.push_back({MarketsPlayHubSectionKind::header, {cell}});
    }
    const auto state = item.state();
    const bool isVelandra = context.leagueRepository && context.leagueRepository->leagueType() == LeagueType::velandra;
    MarketsPlayHubCellType card;
    if (stateRow) {
        // The callback's cell is used as returned, so it must set its own `kind`, which otherwise
        // stays `info`.
        card = stateRow(state, otherDivision);
    } else {
        card.kind = MarketsPlayHubCellType::Kind::hubState;
        card.hubState = std::make_shared<const MarketsPlayGenericHubStateCellViewModel>(
            MarketsPlayGenericHubStateCellViewModel::make(item, state, otherDivision, isVelandra, context.actionRelay));
    }
    sections.push_back({MarketsPlayHubSectionKind::hubState, {card}});
    // Returning here skips the state checks: a paused market of another division gets the division
    // line alone, not the pause line too.
    if (otherDivision) {
        sections.push_back(marketsHubInfoSection("Non puoi partecipare al mercato di un'altra divisione"));
        return sections;
    }
    if (state == MarketsPlayGenericState::paused) sections.push_back(marketsHubInfoSection("Il mercato è in pausa"));
    else if (state == MarketsPlayGenericState::closed) sections.push_back(marketsHubInfoSection("Il mercato è chiuso"));
    // The returned vector lives until the loop ends, so its sections can be moved out.
    if (state == MarketsPlayGenericState::running && kindSections)
        for (auto& section : kindSections()) sections.push_back(std::move(section));
    return sections;
}

} // namespace drovo
