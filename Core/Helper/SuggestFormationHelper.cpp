/*
 * Picks a line-up greedily from players sorted best first. The classic path groups them by main
 * role and cuts each group to the number the code asks for. The Velandra path looks up the
 * module's table, lets VelandraSuggestion fill slots 0 to 10, and cuts the slot-ordered result
 * into lines. Between those two steps an empty list is the sign of failure, and suggestFormation
 * turns it into the log entry and the toast.
 */
#include "Core/Helper/SuggestFormationHelper.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Model/League/VelandraModule.hpp"

namespace drovo {

namespace {

bool isOutOfPlay(const FormationPlayer& player) {
    return player.status == FormationPlayerStatus::injured || player.status == FormationPlayerStatus::banned;
}

// Best `compareValue` first, stable; the classic order also puts players out
// of play after the others of the same value.
std::vector<FormationPlayer> suggestionCandidates(const std::vector<FormationPlayer>& players, bool outOfPlayLast) {
    std::vector<FormationPlayer> sorted = players;
    std::stable_sort(sorted.begin(), sorted.end(), [outOfPlayLast](const FormationPlayer& a, const FormationPlayer& b) {
        if (a.compareValue != b.compareValue) return a.compareValue > b.compareValue;
        // At equal value 7, an injured player read before a fit one comes out after him; without
        // the flag both keep their input order.
        return outOfPlayLast && !isOutOfPlay(a) && isOutOfPlay(b);
    });
    return sorted;
}

// A player with Por and a second role does not count here and stays an outfield candidate.
bool isOnlyVelandraGoalkeeper(const FormationPlayer& player) {
    return player.roles.size() == 1 && player.roles.front() == PlayerRole::Por;
}

std::string suggestionRolesText(const std::vector<PlayerRole>& roles) {
    std::string text = "[";
    for (std::size_t i = 0; i < roles.size(); ++i) text += (i ? ", " : "") + toRaw(roles[i]);
    return text + "]";
}

// The Velandra placement of one module.
class VelandraSuggestion {
public:
    // Keeps a reference, so the module table must outlive this object.
    explicit VelandraSuggestion(const VelandraModule& module) : module_(module) {}

    bool accepts(int slot, const FormationPlayer& player) const {
        return sharesRole(player.roles, module_.info.at(slot).playerRoles);
    }
    bool acceptsWithMalus(int slot, const FormationPlayer& player) const {
        return sharesRole(player.roles, module_.info.at(slot).malus);
    }

    void place(int slot, const FormationPlayer& player) {
        placed_[slot] = player;
        slotOf_[player.id] = slot;
    }

    // Call it once per object: the placements stay in the maps, and a second run would start from
    // them.
    std::vector<FormationPlayer> run(const std::vector<FormationPlayer>& sorted) {
        auto goalkeeper = std::find_if(sorted.begin(), sorted.end(), isOnlyVelandraGoalkeeper);
        if (goalkeeper != sorted.end()) place(0, *goalkeeper);
        std::vector<FormationPlayer> candidates;
        std::copy_if(sorted.begin(), sorted.end(), std::back_inserter(candidates),
                     [](const FormationPlayer& p) { return !isOnlyVelandraGoalkeeper(p); });

        std::set<int> freeSlots;
        for (int slot = 1; slot <= 10; ++slot) freeSlots.insert(slot);
        std::set<int> usedSlots;
        for (const auto& candidate : candidates) {
            // Eleven counts the goalkeeper, so without one the ten outfield slots cannot reach it
            // and the loop goes through all candidates.
            if (placed_.size() >= 11) {
                Logger::log("Inserita Tutta");
                break;
            }
            if (!placeDirectly(candidate, freeSlots, usedSlots) && !placeByExchange(candidate, freeSlots, usedSlots)) {
                // Not final: the malus pass below may still place him.
                Logger::log("Non \u00e8 stato possibile inserire " + candidate.name +
                            " || Ruolo: " + suggestionRolesText(candidate.roles));
            }
            // Erased only now because both placing methods read the free slots while searching;
            // the next candidate must see free and used slots kept apart.
            for (int slot : usedSlots) freeSlots.erase(slot);
        }

        std::vector<FormationPlayer> remaining;
        for (const auto& candidate : candidates)
            if (!slotOf_.count(candidate.id)) remaining.push_back(candidate);
        for (int slot : freeSlots) {
            // The slot takes the best remaining player it accepts with a malus. Nobody is moved
            // any more, and a slot without a fit stays empty.
            auto fit = std::find_if(remaining.begin(), remaining.end(),
                                    [&](const FormationPlayer& p) { return acceptsWithMalus(slot, p); });
            if (fit == remaining.end()) continue;
            place(slot, *fit);
            remaining.erase(fit);
        }

        // A partial line-up is dropped as a whole: ten placed players give the same empty answer
        // as none.
        if (placed_.size() != 11) return {};
        std::vector<FormationPlayer> inSlotOrder;
        // The map runs by ascending slot, so the goalkeeper of slot 0 comes first, as
        // suggestFormation expects.
        for (const auto& [slot, player] : placed_) inSlotOrder.push_back(player);
        return inSlotOrder;
    }

private:
    bool placeDirectly(const FormationPlayer& candidate, const std::set<int>& freeSlots, std::set<int>& usedSlots) {
        for (int slot : freeSlots) {
            if (!accepts(slot, candidate)) continue;
            place(slot, candidate);
            usedSlots.insert(slot);
            return true;
        }
        return false;
    }

    // Only the first used slot that accepts the candidate is tried.
    bool placeByExchange(const FormationPlayer& candidate, const std::set<int>& freeSlots, std::set<int>& usedSlots) {
        auto taken = std::find_if(usedSlots.begin(), usedSlots.end(), [&](int slot) { return accepts(slot, candidate); });
        if (taken == usedSlots.end()) return false;
        const int takenSlot = *taken;
        const FormationPlayer occupant = placed_.at(takenSlot);
        // With slot 1 used and slot 3 free, a candidate for 1 gets it when its occupant fits 3;
        // the occupant moves to 3, and both slots are then used.
        auto refuge = std::find_if(freeSlots.begin(), freeSlots.end(), [&](int slot) { return accepts(slot, occupant); });
        if (refuge == freeSlots.end()) return false;
        Logger::log("Sostituzione " + candidate.name + " con " + occupant.name);
        place(*refuge, occupant);
        place(takenSlot, candidate);
        usedSlots.insert(*refuge);
        return true;
    }

    const VelandraModule& module_;
    std::map<int, FormationPlayer> placed_;
    std::map<std::int64_t, int> slotOf_;
};

} // namespace

std::vector<SuggestedFormationSection> suggestClassicFormation(const std::vector<FormationPlayer>& players,
                                                               const std::string& module) {
    std::map<PlayerRole, std::vector<FormationPlayer>> byMainRole;
    // Only the first role counts; a player without roles lands in no section.
    for (const auto& player : suggestionCandidates(players, true))
        if (!player.roles.empty()) byMainRole[player.roles.front()].push_back(player);
    auto best = [&](PlayerRole role, int count) {
        // A role nobody has gets an empty group here, so its section is still returned, without
        // players.
        const auto& group = byMainRole[role];
        // Clamped at both ends: a negative count would become a huge size, and a group of two
        // asked for three gives two.
        const auto taken = std::min<std::size_t>(group.size(), static_cast<std::size_t>(std::max(count, 0)));
        return std::vector<FormationPlayer>(group.begin(), group.begin() + static_cast<std::ptrdiff_t>(taken));
    };
    const int defenders = formationDigit(module, 0).value_or(1);
    const int midfielders = formationDigit(module, 1).value_or(1);
    const int strikers = formationDigit(module, 2).value_or(1);
    return {{"P", best(PlayerRole::P, 1)},
            {"D", best(PlayerRole::D, defenders)},
            {"C", best(PlayerRole::C, midfielders)},
            {"A", best(PlayerRole::A, strikers)}};
}

std::vector<SuggestedFormationSection> suggestFormation(const std::vector<FormationPlayer>& players, const std::string& module) {
    const VelandraModule* table = velandraModule(module);
    if (!table) return {};
    const auto inSlotOrder = VelandraSuggestion(*table).run(suggestionCandidates(players, false));
    if (inSlotOrder.empty()) {
        const fnd::Error error("Formazione Suggerita Velandra non trovata per il modulo " + module, 999);
        Logger::logError(error);
        showErrorToast(error, ToastStyle::legacyError);
        return {};
    }
    std::vector<SuggestedFormationSection> sections{{"Por", {inSlotOrder.front()}}};
    // Runs on across the lines: "343" hands out indexes 1 to 3, 4 to 7 and 8 to 10.
    std::size_t next = 1;
    for (std::size_t at = 0; at < module.size(); ++at) {
        const int count = formationDigit(module, static_cast<int>(at)).value_or(1);
        SuggestedFormationSection line{module.substr(at, 1), {}};
        for (int k = 0; k < count && next < inSlotOrder.size(); ++k) line.items.push_back(inSlotOrder[next++]);
        sections.push_back(std::move(line));
    }
    return sections;
}

} // namespace drovo
