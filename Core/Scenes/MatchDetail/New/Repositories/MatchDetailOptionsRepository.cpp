/*
 * Answers the live-scoring and switch questions by walking from the current league options down to
 * the value asked for. The bonus questions share one helper that hands back the bonus table of a
 * frozen copy of the calculation rules. `liveBonus` then picks the event's list from that table
 * and the position of the player's role in it, while the two switches for decisive goals and the
 * one for involuntary assists look at a whole list at once.
 */
#include "Core/Scenes/MatchDetail/New/Repositories/MatchDetailOptionsRepository.hpp"

#include <numeric>
#include <vector>

#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniFormazioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"

namespace drovo {

namespace {

using BonusMalus = RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus;

// Null as soon as one link of the chain is missing, so callers test a single pointer. The copy is
// frozen before the table is taken from it, so the table belongs to the frozen rules and not to
// the live record.
std::shared_ptr<BonusMalus> matchDetailOptionsBonusMalus() {
    auto options = RLM_DrovoOpzioni::current();
    auto calculation = options ? options->opzioni_calcolo() : nullptr;
    if (calculation) calculation = calculation->frozenCopy();
    return calculation ? calculation->bonus_malus() : nullptr;
}

// A rule counts as active when its values for all roles add up to more than 0: {0, 0, 0.5, 1}
// gives 1.5 and is active, while {0, 0, 0, 0} or an empty list gives 0 and is not. The parameter
// is a plain function pointer, so the lambdas passed in cannot capture.
bool matchDetailOptionsListActive(std::vector<double> (*list)(const BonusMalus&)) {
    auto values = matchDetailOptionsBonusMalus();
    if (!values) return false;
    const auto all = list(*values);
    // The start value must stay 0.0: an integer 0 would make the sum an integer and cut 0.5 down
    // to 0.
    return std::accumulate(all.begin(), all.end(), 0.0) > 0;
}

} // namespace

SwitchType MatchDetailOptionsRealmRepository::switchType() const {
    auto options = RLM_DrovoOpzioni::current();
    auto lineup = options ? options->opzioni_formazioni() : nullptr;
    if (lineup) lineup = lineup->frozenCopy();
    if (!lineup) return SwitchType::notPresent;
    // A raw value that matches no switch type is answered like missing options.
    return switchTypeFromRaw(lineup->switchTypeRaw()).value_or(SwitchType::notPresent);
}

std::size_t MatchDetailOptionsRealmRepository::bonusMalusRoleIndex(PlayerRole role) {
    // Goalkeepers are settled before the options are read, so the role source never moves them. An
    // A gets 1 with source 2 and 3 otherwise.
    if (role == PlayerRole::P || role == PlayerRole::Por) return 0;
    auto options = RLM_DrovoOpzioni::current();
    auto roster = options ? options->opzioni_rose() : nullptr;
    if (roster && roster->fonte_ruoli() == 2) return 1;
    switch (role) {
    case PlayerRole::D: return 1;
    case PlayerRole::C: return 2;
    case PlayerRole::A: return 3;
    default: return 0;
    }
}

double MatchDetailOptionsRealmRepository::liveBonus(LiveSerieAPlayerEventType event, PlayerRole role) const {
    auto values = matchDetailOptionsBonusMalus();
    if (!values) return 0;
    using E = LiveSerieAPlayerEventType;
    const BonusMalus& b = *values;
    std::vector<double> list;
    switch (event) {
    case E::yellowCard: list = b.ammonizione(); break;
    case E::redCard: list = b.espulsione(); break;
    case E::goalScored: list = b.gol_segnato(); break;
    case E::goalConceded: list = b.gol_subito(); break;
    case E::ownGoal: list = b.autogol(); break;
    case E::penaltySaved: list = b.rigore_parato(); break;
    case E::penaltyMissed: list = b.rigore_sbagliato(); break;
    case E::penaltyScored: list = b.rigore_segnato(); break;
    case E::victoryClinchingGoal: list = b.gol_decisivo_vittoria(); break;
    case E::drawClonchingGoal: list = b.gol_decisivo_pareggio(); break;
    case E::involuntaryAssist: list = b.assistInvoluntary(); break;
    case E::softAssist: list = b.assistSoft(); break;
    case E::assist: list = b.assist(); break;
    case E::goldAssist: list = b.assistGold(); break;
    case E::manOfTheMatch: list = b.manOfTheMatch(); break;
    // This bonus is one number and not a list per role, so it returns before the role is looked
    // at.
    case E::undefeatedGoalkeeper: return b.portiere_imbattuto();
    default: return 0;
    }
    return BonusMalus::valueAt(list, bonusMalusRoleIndex(role));
}

bool MatchDetailOptionsRealmRepository::isDrawClinchingGoalActive() const {
    return matchDetailOptionsListActive([](const BonusMalus& b) -> std::vector<double> { return b.gol_decisivo_pareggio(); });
}

bool MatchDetailOptionsRealmRepository::isVictoryClinchingGoalActive() const {
    return matchDetailOptionsListActive([](const BonusMalus& b) -> std::vector<double> { return b.gol_decisivo_vittoria(); });
}

bool MatchDetailOptionsRealmRepository::isInvoluntaryAssistActive() const {
    return matchDetailOptionsListActive([](const BonusMalus& b) -> std::vector<double> { return b.assistInvoluntary(); });
}

// The same value that `liveBonus` gives for `undefeatedGoalkeeper`.
double MatchDetailOptionsRealmRepository::cleanSheetBonus() const {
    auto values = matchDetailOptionsBonusMalus();
    return values ? values->portiere_imbattuto() : 0;
}

} // namespace drovo
