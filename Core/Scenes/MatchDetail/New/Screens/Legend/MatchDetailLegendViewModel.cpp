/*
 * Turns the stored league options into the legend's sections. makeSections takes a snapshot of the
 * options, asks items for the rows of each event kind in display order and drops kinds that give
 * none. A row pairs an event with a bonus when one number holds for it, and the row model then
 * turns both into text, icon and colour. When options are missing, rows still appear, without
 * their bonus.
 */
#include "Core/Scenes/MatchDetail/New/Screens/Legend/MatchDetailLegendViewModel.hpp"

#include <set>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/Text/PointsText.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniFormazioni.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Legend/MatchDetailLegendEventCellViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveSerieAModel.hpp"
#include "Platform/Rx/Driver.hpp"

namespace drovo {

namespace {

using E = LiveSerieAPlayerEventType;
using Kind = MatchDetailLegendSectionType::Kind;
using BonusMalus = RLM_DrovoOpzioni_OpzioniCalcolo_BonusMalus;
using List = std::vector<double>;

// An empty list counts as having no non-zero value.
bool hasNonZero(const List& values) {
    for (double v : values)
        if (v != 0) return true;
    return false;
}

// One value for every role, not zero: that value; otherwise none.
std::optional<double> singleBonus(const std::optional<List>& values) {
    // This also turns away an empty list, so front() below has an element to return.
    if (!values || !hasNonZero(*values)) return std::nullopt;
    // A set keeps distinct values: {3, 3, 3, 3} shrinks to one and gives 3, while {3, 3, 2, 2}
    // keeps two and gives none, since a single number would be wrong for some roles.
    const std::set<double> distinct(values->begin(), values->end());
    if (distinct.size() > 1) return std::nullopt;
    return values->front();
}

// No bonus becomes a hidden one; the 0 passed with it is never formatted.
MatchDetailLegendCellType row(E event, std::optional<double> bonus = std::nullopt) {
    return {MatchDetailLegendCellType::Kind::events, MatchDetailLegendEventCellViewModel(event, bonus.value_or(0), !bonus)};
}

// The snapshot the rows are built from. Either pointer may be null, and the rows then fall back to
// their form without options.
struct Options {
    std::shared_ptr<BonusMalus> bonus;
    std::shared_ptr<RLM_DrovoOpzioni_OpzioniFormazioni> formations;

    // Takes a plain function pointer, so the lambdas passed in must not capture anything.
    std::optional<List> list(List (*field)(const BonusMalus&)) const {
        if (!bonus) return std::nullopt;
        return field(*bonus);
    }
};

// Checks each level of the options, as any of them may be absent. Frozen copies are used so that
// the rows come from one fixed state of the options.
Options currentOptions() {
    Options out;
    auto options = RLM_DrovoOpzioni::current();
    if (!options) return out;
    if (auto calculation = options->opzioni_calcolo())
        if (auto frozen = calculation->frozenCopy()) out.bonus = frozen->bonus_malus();
    if (auto formations = options->opzioni_formazioni()) out.formations = formations->frozenCopy();
    return out;
}

// An empty result means the section is left out. Indicators return nothing here because
// makeSections adds that section itself.
std::vector<MatchDetailLegendCellType> items(Kind kind, const Options& o) {
    // field yields the number to show, listed decides whether a row appears at all. For {1, 1, 0,
    // 0} listed is true but field gives none, so the row appears without a bonus; for zeros
    // throughout, a row guarded by listed is missing.
    auto field = [&](List (*f)(const BonusMalus&)) { return singleBonus(o.list(f)); };
    auto listed = [&](List (*f)(const BonusMalus&)) { return o.bonus && hasNonZero(f(*o.bonus)); };
    switch (kind) {
    case Kind::indicators: return {};
    case Kind::switchEvents: {
        // With formation options present, the section needs raw value 2 or 3. Without them it is
        // shown.
        if (o.formations && o.formations->switchTypeRaw() != 2 && o.formations->switchTypeRaw() != 3) return {};
        return {row(E::switchExecuted), row(E::switchNotExecuted), row(E::switchNotEvaluated)};
    }
    case Kind::goal: {
        std::vector<MatchDetailLegendCellType> out{
            row(E::goalScored, field([](const BonusMalus& b) { return b.gol_segnato(); })),
            row(E::goalConceded, field([](const BonusMalus& b) { return b.gol_subito(); })),
            row(E::ownGoal, field([](const BonusMalus& b) { return b.autogol(); })), row(E::varDisallowedGoal)};
        // Named because the same getter is used twice, once to decide on the row and once for its
        // bonus.
        List (*draw)(const BonusMalus&) = [](const BonusMalus& b) { return b.gol_decisivo_pareggio(); };
        List (*win)(const BonusMalus&) = [](const BonusMalus& b) { return b.gol_decisivo_vittoria(); };
        if (listed(draw)) out.push_back(row(E::drawClonchingGoal, field(draw)));
        if (listed(win)) out.push_back(row(E::victoryClinchingGoal, field(win)));
        return out;
    }
    case Kind::penalty:
        return {row(E::penaltyScored, field([](const BonusMalus& b) { return b.rigore_segnato(); })),
                row(E::penaltyMissed, field([](const BonusMalus& b) { return b.rigore_sbagliato(); })),
                row(E::penaltySaved, field([](const BonusMalus& b) { return b.rigore_parato(); }))};
    case Kind::discipline:
        return {row(E::yellowCard, field([](const BonusMalus& b) { return b.ammonizione(); })),
                row(E::redCard, field([](const BonusMalus& b) { return b.espulsione(); }))};
    case Kind::events:
        return {row(E::substitute), row(E::substituted), row(E::injured),
                row(E::manOfTheMatch, field([](const BonusMalus& b) { return b.manOfTheMatch(); }))};
    case Kind::assist: {
        std::vector<MatchDetailLegendCellType> out{row(E::softAssist, field([](const BonusMalus& b) { return b.assistSoft(); })),
                                                   row(E::assist, field([](const BonusMalus& b) { return b.assist(); })),
                                                   row(E::goldAssist, field([](const BonusMalus& b) { return b.assistGold(); }))};
        List (*involuntary)(const BonusMalus&) = [](const BonusMalus& b) { return b.assistInvoluntary(); };
        if (listed(involuntary)) out.push_back(row(E::involuntaryAssist, field(involuntary)));
        return out;
    }
    case Kind::goalkeeper:
        // This bonus is one number instead of a list by role, so singleBonus is not needed.
        // Without options the row shows no number; a stored 0 removes the section; a 1 shows the
        // row with a plus sign.
        if (!o.bonus) return {row(E::undefeatedGoalkeeper)};
        if (o.bonus->portiere_imbattuto() == 0) return {};
        return {row(E::undefeatedGoalkeeper, o.bonus->portiere_imbattuto())};
    case Kind::velandra:
        if (LeagueInfo::shared().leagueType() != LeagueType::velandra) return {};
        // The value is fixed here, not read from the options. Being negative, it gets the "error"
        // colour and no added plus.
        return {row(E::malus, -1.0)};
    }
    return {};
}

} // namespace

// These strings are parts of localisation keys: goal becomes "goal_legend_description". Renaming
// one without its key breaks the lookup of that title.
std::string MatchDetailLegendSectionType::name(Kind kind) {
    switch (kind) {
    case Kind::indicators: return "indicators";
    case Kind::switchEvents: return "switchEvents";
    case Kind::goal: return "goal";
    case Kind::penalty: return "penalty";
    case Kind::discipline: return "discipline";
    case Kind::events: return "events";
    case Kind::assist: return "assist";
    case Kind::goalkeeper: return "goalkeeper";
    case Kind::velandra: return "velandra";
    }
    return "";
}

std::string MatchDetailLegendSectionType::title() const { return localizedString(name(kind) + "_legend_description"); }

std::string MatchDetailLegendEventCellViewModel::eventDescription(LiveSerieAPlayerEventType eventType) {
    switch (eventType) {
    case E::switchExecuted: return "Switch avvenuto";
    case E::switchNotExecuted: return "Switch non avvenuto";
    case E::switchNotEvaluated: return "Switch non valutato";
    case E::goalScored: return "Gol fatto";
    case E::goalConceded: return "Gol subito";
    case E::ownGoal: return "Autogol";
    case E::varDisallowedGoal: return "Annullato VAR";
    case E::drawClonchingGoal: return "Gol pareggio";
    case E::victoryClinchingGoal: return "Gol vittoria";
    case E::penaltyScored: return "Rigore segnato";
    case E::penaltyMissed: return "Rigore sbagliato";
    case E::penaltySaved: return "Rigore parato";
    case E::yellowCard: return "Ammonizione";
    case E::redCard: return "Espulsione";
    case E::substitute: return "Entrato";
    case E::substituted: return "Uscito";
    case E::injured: return "Infortunato";
    case E::manOfTheMatch: return "Player of the match";
    case E::softAssist: return "Assist soft";
    case E::assist: return "Assist";
    case E::goldAssist: return "Assist gold";
    case E::involuntaryAssist: return "Contributo al gol";
    case E::undefeatedGoalkeeper: return "Portiere imbattuto";
    case E::malus: return "Malus posizione";
    // The events that items puts in rows have their text above; this catches the remaining ones.
    default: return "";
    }
}

MatchDetailLegendEventCellViewModel::MatchDetailLegendEventCellViewModel(LiveSerieAPlayerEventType eventType, double bonus,
                                                                         bool isBonusHidden)
    : description(eventDescription(eventType)),
      imageName(eventIconName(eventType)),
      isBonusHidden(isBonusHidden),
      bonusTextColor(ui::Color::clear()) {
    // A hidden bonus keeps the empty text and the clear colour set above.
    if (isBonusHidden) return;
    const std::string number = pointsText(bonus);
    // The plus is added by hand, while a negative number brings its own sign: 3 gets "+" and
    // "primary", -0.5 gets no prefix and "error". Zero would count as positive.
    bonusText = bonus >= 0 ? "+" + number : number;
    bonusTextColor = assetColor(bonus >= 0 ? "primary" : "error");
}

std::vector<MatchDetailLegendSection> MatchDetailLegendViewModel::makeSections(bool isLive) {
    std::vector<MatchDetailLegendSection> out;
    // Placed first, so the live pills open the legend; it does not depend on the options.
    if (isLive) out.push_back({{Kind::indicators}, {{MatchDetailLegendCellType::Kind::indicators, std::nullopt}}});
    const auto options = currentOptions();
    // The order of this list is the order on screen.
    for (Kind kind : {Kind::switchEvents, Kind::goal, Kind::penalty, Kind::discipline, Kind::events, Kind::assist,
                      Kind::goalkeeper, Kind::velandra}) {
        auto rows = items(kind, options);
        // Skipping empty kinds avoids a title with no rows under it. It also means a section's
        // index is not its enum value: when not live and without the switch section, goal is at 0,
        // which is why the layout asks for the kind by index.
        if (!rows.empty()) out.push_back({{kind}, std::move(rows)});
    }
    return out;
}

// The options are read during construction, so a later change to them shows up in a new view
// model, not in this one.
MatchDetailLegendViewModel::MatchDetailLegendViewModel(bool live) : isLive(live), sections_(makeSections(live)) {}

MatchDetailLegendViewModel::~MatchDetailLegendViewModel() = default;

rx::Driver<std::vector<MatchDetailLegendSection>> MatchDetailLegendViewModel::dataModel() const {
    // Emits the stored sections; nothing is computed again for a new subscriber.
    return rx::Driver<std::vector<MatchDetailLegendSection>>::just(sections_);
}

} // namespace drovo
