/*
 * Builds the rows of the roster-rules screen: a total, one row per role, then optional rows for
 * the under-age rule and the team cap. execute() derives them from the roster's counts and the
 * market's options, and the file-local helpers turn each constraint into text and visibility
 * flags. The view model runs execute() once, in its constructor, and keeps the result.
 * dataSource() therefore delivers a fixed snapshot, and a changed roster needs a new view model.
 */
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRules.hpp"

#include "Core/View/Components/ReadableInk.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

// Treats a missing entry as 0, so a list shorter than the roles still yields a row for each role.
// With {3, 8}, index 1 gives 8 and index 2 gives 0.
std::int64_t marketsRosterRulesAt(const std::vector<std::int64_t>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0;
}

// Sets the figures in the full text colour and the words at 70 % of it, so 3 and 8 read "min 3 max
// 8" with the numbers standing out. The spaces belong to the word pieces.
ui::AttributedString marketsRosterRulesRange(std::int64_t lower, std::int64_t upper) {
    const ui::Color text = assetColor("onSurface");
    ui::TextAttributes words, numbers;
    words.font = numbers.font = ui::Font::system(12, ui::FontWeight::medium);
    words.foregroundColor = text.withAlpha(0.7);
    numbers.foregroundColor = text;
    ui::AttributedString out("min ", words);
    out.append(ui::AttributedString(std::to_string(lower), numbers));
    out.append(ui::AttributedString(" max ", words));
    out.append(ui::AttributedString(std::to_string(upper), numbers));
    return out;
}

// Fills the parts common to the total and role rows; colours and role text are left to the caller.
// With 5 players, a fixed constraint of 8 gives "5/8", a range of 6 to 10 keeps "5" and shows "min
// 6 max 10" beside it, and any other kind leaves a bare "5".
MarketsPlayRosterRulesCellType marketsRosterRulesRow(std::int64_t count, const MarketsPlayRosterConstraint& constraint,
                                                     std::optional<std::string> auction, bool separatorHidden) {
    MarketsPlayRosterRulesCellType cell;
    cell.kind = MarketsPlayRosterRulesCellType::Kind::players;
    auto& row = cell.players;
    row.currentPlayers = std::to_string(count);
    using K = MarketsPlayRosterConstraint::Kind;
    // A fixed constraint reads only lower; upper plays no part in it.
    if (constraint.kind == K::fixed) row.currentPlayers += "/" + std::to_string(constraint.lower);
    if (constraint.kind == K::range) {
        row.isRulesContainerHidden = false;
        row.rulesAttributedText = marketsRosterRulesRange(constraint.lower, constraint.upper);
    }
    // Nothing here hides a container: without a range or an auction text, the defaults of the cell
    // type stand.
    if (auction) {
        row.isPlayersInAuctionContainerHidden = false;
        row.playersInAuction = *auction;
    }
    row.isSeparatorHidden = separatorHidden;
    return cell;
}

} // namespace

// Names the four classic roles and the two that execute() uses for velandra leagues; any other
// role becomes "-" rather than failing.
std::string roleDescription(MarketsPlayerRole role) {
    switch (role) {
    case MarketsPlayerRole::Portiere: return localizedString("markets.goalkeeper_role_description");
    case MarketsPlayerRole::Difensore: return localizedString("markets.defender_role_description");
    case MarketsPlayerRole::Centrocampista: return localizedString("markets.midfielder_role_description");
    case MarketsPlayerRole::Attaccante: return localizedString("markets.striker_role_description");
    case MarketsPlayerRole::Por: return localizedString("markets.velandra.goalkeeper_role_description");
    case MarketsPlayerRole::MOV: return localizedString("markets.velandra.movement_role_description");
    default: return "-";
    }
}

MarketsPlayRosterRulesGetSectionsUseCase::MarketsPlayRosterRulesGetSectionsUseCase(
    std::shared_ptr<MarketsLeagueRepository> league)
    : leagueRepository(std::move(league)) {}

// The order of the rows is the order of the push_back calls below, total first and team cap last.
std::vector<MarketsPlayRosterRulesSection> MarketsPlayRosterRulesGetSectionsUseCase::execute(
    const MarketsPlayRosterInfo& info, const MarketsPlayRosterOptions& options, MarketsType marketType) const {
    std::vector<MarketsPlayRosterRulesCellType> rows;
    // The total counts the roster entries themselves instead of adding up the roles, so it does
    // not depend on playersInRole. It never carries an auction text, and its separator stays
    // visible.
    auto total = marketsRosterRulesRow(static_cast<std::int64_t>(info.playersInRoster.size()), options.playersConstraint,
                                       std::nullopt, false);
    total.players.currentPlayersContainerColor = assetColor("surface3");
    total.players.currentPlayersTextColor = assetColor("onSurface");
    total.players.roleText = localizedString("markets_play.roster_rules.players.description");
    rows.push_back(std::move(total));

    using R = MarketsPlayerRole;
    // Without a repository the league counts as not velandra, and the four-role table is used.
    const bool velandra = leagueRepository && leagueRepository->leagueType() == LeagueType::velandra;
    // A pair's position is also its index into playersInRole and winningPlayersByRole, so
    // reordering the table would show one role's counts under another. In a velandra league index
    // 1 means the movement players, otherwise the defenders. The pointers refer to options, which
    // outlives this local table.
    const std::vector<std::pair<R, const MarketsPlayRosterConstraint*>> roles =
        velandra ? std::vector<std::pair<R, const MarketsPlayRosterConstraint*>>{{R::Por, &options.goalkepersConstraint},
                                                                                 {R::MOV, &options.movementPlayersConstraint}}
                 : std::vector<std::pair<R, const MarketsPlayRosterConstraint*>>{
                       {R::Portiere, &options.goalkepersConstraint},
                       {R::Difensore, &options.defendersConstraint},
                       {R::Centrocampista, &options.midfieldersConstraint},
                       {R::Attaccante, &options.strikersConstraint}};
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const auto [role, constraint] = roles[i];
        std::optional<std::string> auction;
        const auto winning = marketsRosterRulesAt(info.winningPlayersByRole, i);
        // Only smart auctions and sealed bids produce a text, each with its own wording. In
        // another market type, or with 0 winning players, auction stays empty and the row shows no
        // such box.
        if (winning != 0 && marketType == MarketsType::smartAuction)
            auction = localizedString("markets_play.roster_rules.winning_auctions", {winning});
        if (winning != 0 && marketType == MarketsType::sealedBid)
            auction = localizedString("markets_play.roster_rules.winning_bids", {winning});
        // Hides the separator on each role row but the last: with four roles, rows 0 to 2 hide it
        // and row 3 shows it, closing the group before any optional rows.
        auto row = marketsRosterRulesRow(marketsRosterRulesAt(info.playersInRole, i), *constraint, auction,
                                         i + 1 != roles.size());
        const ui::Color roleColor = color(role);
        row.players.currentPlayersContainerColor = roleColor.withAlpha(0.2);
        // The role's colour, darkened in its hue where it would not read on its own pale box.
        row.players.currentPlayersTextColor = readableShade(roleColor, row.players.currentPlayersContainerColor);
        row.players.roleText = roleDescription(role);
        rows.push_back(std::move(row));
    }
    // A rule of no players (or of no age) asks nothing: "Almeno 0 giocatori under 0" is no rule.
    if (options.underOptions && options.underOptions->numberOfPlayers > 0 && options.underOptions->age > 0) {
        MarketsPlayRosterRulesCellType under;
        under.kind = MarketsPlayRosterRulesCellType::Kind::under;
        under.under.numberOfPlayers = std::to_string(info.numberOfUnderPlayers);
        // Falling short is marked in the error colour and meeting the number exactly is enough:
        // with 3 required, 2 players show "error" and 3 show "onSurface".
        under.under.numberOfPlayersTextColor =
            assetColor(info.numberOfUnderPlayers < options.underOptions->numberOfPlayers ? "error" : "onSurface");
        under.under.description = localizedString("markets_play.roster_rules.under",
                                                  {options.underOptions->numberOfPlayers, options.underOptions->age});
        rows.push_back(std::move(under));
    }
    // A cap of 0 or less stands for no cap and adds no row.
    if (options.teamCap > 0) {
        MarketsPlayRosterRulesCellType cap;
        cap.kind = MarketsPlayRosterRulesCellType::Kind::teamCap;
        cap.teamCap.description = localizedString("markets_play.roster_rules.team_cap", {options.teamCap});
        rows.push_back(std::move(cap));
    }
    // There is one section whatever the options, and it is never empty because the total row is
    // added unconditionally.
    return {MarketsPlayRosterRulesSection{"Players", std::move(rows)}};
}

MarketsPlayRosterRulesViewModelOutput::~MarketsPlayRosterRulesViewModelOutput() = default;

MarketsPlayRosterRulesViewModel::MarketsPlayRosterRulesViewModel(MarketsPlayRosterRulesUseCases cases,
                                                                 const MarketsPlayRosterInfo& info,
                                                                 const MarketsPlayRosterOptions& options,
                                                                 MarketsType marketType)
    : useCases(std::move(cases)) {
    // The identifier depends on the market type alone; a type without a case keeps the member's
    // initial value.
    switch (marketType) {
    case MarketsType::standard: analyticsIdentifier_ = "mkt_sta_roster_rules"; break;
    case MarketsType::playerQuotation: analyticsIdentifier_ = "mkt_quo_roster_rules"; break;
    case MarketsType::trades: analyticsIdentifier_ = "mkt_tra_roster_rules"; break;
    case MarketsType::smartAuction: analyticsIdentifier_ = "mkt_auc_roster_rules"; break;
    case MarketsType::sealedBid: analyticsIdentifier_ = "mkt_bid_roster_rules"; break;
    case MarketsType::hiddenReleases: analyticsIdentifier_ = "mkt_hfa_roster_rules"; break;
    default: break;
    }
    // The sections are computed here because info and options are not kept by this constructor.
    // Without a use case, sections_ keeps its initial value and dataSource() emits that.
    if (useCases.getSectionsUseCase) sections_ = useCases.getSectionsUseCase->execute(info, options, marketType);
}

rx::Observable<std::vector<MarketsPlayRosterRulesSection>> MarketsPlayRosterRulesViewModel::dataSource() const {
    // Each subscriber receives the stored sections once, followed by completion, with delivery
    // moved to the main scheduler so the rows can go straight to the views.
    return rx::Observable<std::vector<MarketsPlayRosterRulesSection>>::just(sections_).observeOn(
        rx::MainScheduler::instance());
}

} // namespace drovo
