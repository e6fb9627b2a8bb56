/*
 * Turns a stored player and his optional line-up record into a token-market free agent, then into
 * the texts, colours and flags the screens show. The record's status becomes a Kind once, in the
 * state constructor, and the view models branch on that Kind instead of the raw number. The
 * purchase cell model joins the two smaller models with the player's statistics. Missing data ends
 * in defaults rather than errors.
 */
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenFreeAgent.hpp"

#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenServices.hpp"

namespace drovo {

MarketsPlayTokenFreeAgentState::MarketsPlayTokenFreeAgentState(Kind kind, std::string home, std::string away, bool isHome)
    : kind(kind), homeTeam(std::move(home)), awayTeam(std::move(away)), isHome(isHome) {}

MarketsPlayTokenFreeAgentState::MarketsPlayTokenFreeAgentState(std::optional<std::int64_t> status,
                                                               const MarketsPlayTokenFreeAgentDTO* dto) {
    // Without a status the defaults stay: no information and empty sides, even if the record names
    // the teams.
    if (!status) return;
    switch (*status) {
    case 0:
    case 1:
        kind = *status == 1 ? Kind::starter : Kind::bench;
        // A status can come with a null record; the kind is then set and both sides stay empty.
        if (dto) {
            homeTeam = dto->tmchm.value_or("");
            awayTeam = dto->tmcaw.value_or("");
            isHome = dto->home.value_or(false);
        }
        break;
    case 2: kind = Kind::injured; break;
    case 3: kind = Kind::banned; break;
    case 4: kind = Kind::notCalled; break;
    default: break;
    }
}

// The base takes over the stored player first; the body then overwrites its availability and
// purchasable flag, so neither stored value survives, even when dto is null.
MarketsPlayTokenFreeAgent::MarketsPlayTokenFreeAgent(MarketsPlayGenericFreeAgent storedPlayer,
                                                     const MarketsPlayTokenFreeAgentDTO* dto)
    : MarketsPlayGenericFreeAgent(std::move(storedPlayer)), state(dto ? dto->stuts : std::nullopt, dto) {
    availabilityIndex = dto && dto->perc ? *dto->perc : 0;
    isPurchasable = dto && dto->stop && !*dto->stop;
}

MarketsPlayTokenFreeAgentStateViewModel::MarketsPlayTokenFreeAgentStateViewModel(const MarketsPlayTokenFreeAgentState& state) {
    using K = MarketsPlayTokenFreeAgentState::Kind;
    switch (state.kind) {
    case K::starter:
    case K::bench: {
        // The own side full, the other side faded only so far that it still
        // reads on white and under a popup's dimming (at 0.4 it did not).
        const auto strong = assetColor("onBackground");
        const auto weak = assetColor("onBackground").withAlpha(0.65);
        homeTeamText = state.homeTeam;
        homeTeamTextColor = state.isHome ? strong : weak;
        awayTeamText = state.awayTeam;
        awayTeamTextColor = state.isHome ? weak : strong;
        break;
    }
    // The defaults hold: the match container stays visible with empty texts and the reason
    // container stays hidden.
    case K::noInfo: break;
    case K::injured:
    case K::banned:
    case K::notCalled:
        // The two flags change together, so the reason takes the place of the match.
        isMatchConainerHidden = true;
        isStateContainerHidden = false;
        stateIconContainerColor = assetColor(state.kind == K::notCalled ? "starterTokenLow" : "error").withAlpha(0.1);
        // Only three kinds get here, so the last branch means not called; a kind added to these
        // cases would take its icon and text too.
        stateIconName = state.kind == K::injured  ? "markets_play_token_injured_icon"
                        : state.kind == K::banned ? "markets_play_token_redcard_icon"
                                                  : "markets_play_token_house_icon";
        stateDescription = state.kind == K::injured ? "Infortunato" : state.kind == K::banned ? "Squalificato" : "Non convocato";
        break;
    }
}

double marketsPlayTokenRingFill(double percentage) {
    // Needed because fmod(100, 100) is 0 and would draw a full ring as empty; 65 goes on to give
    // 0.65.
    if (percentage == 100) return 1;
    return std::fmod(percentage, 100) / 100;
}

MarketsPlayTokenPlayerViewModel::MarketsPlayTokenPlayerViewModel(const MarketsPlayTokenFreeAgent& player, bool isVelandra)
    : imageURL(player.imageURL) {
    // A classic league shows the first role only.
    auto roles = isVelandra ? player.velandraRoles : player.classicRoles;
    // This trims a copy, so the player keeps all his roles. The size check also keeps begin() + 1
    // valid for an empty list.
    if (!isVelandra && roles.size() > 1) roles.erase(roles.begin() + 1, roles.end());
    roleBadges = MarketsPlayRoleBadge::firstThree(roles);
    using K = MarketsPlayTokenFreeAgentState::Kind;
    const auto p = player.availabilityIndex.value_or(0);
    switch (player.state.kind) {
    case K::starter:
    case K::bench:
        // Bench is tested first, so a bench player at 80 still gets the low colour. A starter gets
        // the high colour from 65 up and the medium one at 64.
        stateColor = assetColor(player.state.kind == K::bench ? "starterTokenLow"
                                : p >= 65                     ? "starterTokenHigh"
                                                              : "starterTokenMedium");
        ringPercentage = static_cast<double>(p);
        percentageText = std::to_string(p) + "%";
        isBenchIconHidden = player.state.kind != K::bench;
        break;
    // From here on the ring stays at 0 whatever the index says; "-" marks an unknown chance, "0%"
    // a player who is out.
    case K::noInfo:
        stateColor = assetColor("starterTokenLow");
        percentageText = "-";
        break;
    case K::injured:
    case K::banned:
        stateColor = assetColor("starterTokenUnavailable");
        percentageText = "0%";
        break;
    case K::notCalled:
        stateColor = assetColor("starterTokenLow");
        percentageText = "0%";
        break;
    }
}

MarketsPlayTokenPurchaseCellViewModel::MarketsPlayTokenPurchaseCellViewModel(const MarketsPlayTokenFreeAgent& freeAgent,
                                                                             bool isVelandra,
                                                                             MarketsPlayFreeAgentsSortingCriteria currentSorting,
                                                                             MarketsPlayFreeAgentsSortingCriteria defaultSorting)
    : player(freeAgent),
      alpha(freeAgent.isPurchasable ? 1.0 : 0.5),
      playerViewModel(freeAgent, isVelandra),
      name(freeAgent.playerName),
      stateViewModel(freeAgent.state),
      firstStatisticsText(std::to_string(freeAgent.playedGames)),
      secondStatisticsText(marketsPlayMarkText(freeAgent.averageFantasyMark)) {
    using S = MarketsPlayFreeAgentsSortingCriteria;
    // Sorting by XEV or by quotation shows that same value. Any other sorting falls back to the
    // default criterion: with xevp as default, a list sorted by something else shows XEV,
    // otherwise the quotation.
    const bool xev = currentSorting == S::xevp || (currentSorting != S::quotation && defaultSorting == S::xevp);
    thirdStatisticsText = std::to_string(xev ? freeAgent.xevQuotation : freeAgent.currentQuotation);
}

} // namespace drovo
