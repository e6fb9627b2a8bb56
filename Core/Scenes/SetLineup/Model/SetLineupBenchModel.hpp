#pragma once
// The bench of the line-up being edited, in one of the league's three shapes:
// a free list that grows as players are added (classic leagues without bench
// total or role sequence); numbered slots from 0 that may be empty (Velandra
// leagues, classic leagues with a total); numbered slots each requiring one
// role (a classic role sequence). Classic leagues may add per-role numbers
// (goalkeepers, defenders, midfielders, strikers), binding when the bench is
// fixed. The rules are read once, from the league's line-up options.
//
// Players are identified by `id`. Both stores sit behind locks, since the
// editor's section builder reads them off the main thread; each change of
// several slots is made in one locked step.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Dispatch/Atomic.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

class RLM_DrovoOpzioni_OpzioniFormazioni;

class CORE_EXPORT SetLineupBenchModel {
public:
    static constexpr const char* missingPlayersMessage = "Non hai raggiunto il numero richiesto di giocatori in panchina.";
    static constexpr const char* goalkeeperMissingMessage = "Devi inserire almeno un portiere in panchina.";
    // "Numero non valido di giocatori per il ruolo " + display name + " in panchina."
    static std::string invalidRoleCountMessage(PlayerRole role);

    // The rules of the league's line-up options: the role sequence from
    // `sequenzaPanchina` (each character upper-cased, those that are no role
    // code dropped), the total, the per-role numbers and the fixed flag.
    SetLineupBenchModel(const RLM_DrovoOpzioni_OpzioniFormazioni& options, bool isVelandra);
    virtual ~SetLineupBenchModel();
    SetLineupBenchModel(const SetLineupBenchModel&) = delete;
    SetLineupBenchModel& operator=(const SetLineupBenchModel&) = delete;

    // ---- the rules
    bool isVelandra() const { return isVelandra_; }
    // Goalkeepers, defenders, midfielders, strikers; missing entries count as 0.
    const std::vector<std::int64_t>& rolesNumber() const { return rolesNumber_; }
    const std::vector<PlayerRole>& sequenceOrder() const { return sequenceOrder_; }
    bool needsAllPlayers() const { return needsAllPlayers_; }
    // Numbered slots rather than a free list.
    bool isOrdered() const { return isOrdered_; }
    bool isFixed() const { return isFixed_; }
    // The sequence's length, else the league's total (0 or less: none).
    std::int64_t totalBenchPlayer() const { return totalBenchPlayer_; }
    std::int64_t playersCountForLimitedRoles() const { return playersCountForLimitedRoles_; }

    // ---- the stores (copies)
    // The free list; empty on a numbered bench.
    std::vector<FormationPlayer> players() const { return players_.load(); }
    // Slot to player on a numbered bench; a missing slot is empty.
    std::map<int, FormationPlayer> orderedPlayers() const { return orderedPlayers_.load(); }

    // ---- operations
    // Free list in list order; numbered bench in slot order.
    virtual std::vector<FormationPlayer> allPlayers() const;
    // The same players in the same order, each handed over under the store's
    // lock instead of copied (keep `visit` short).
    void visitPlayers(const std::function<void(const FormationPlayer&)>& visit) const;
    virtual std::optional<int> slotOfPlayer(const FormationPlayer& player) const;
    // Numbered: the slot holds the player (replacing its occupant). Free list:
    // inserted before the entry at that index, appended at or past the end.
    virtual void insertPlayer(const FormationPlayer& player, int slot);
    // Numbered with a sequence: the two slots exchange their players. Numbered
    // without: the players between the two slots shift by one towards the
    // starting slot (empty slots travel with them) and the moved player takes
    // the target. Free list: the entry moves from one index to the other.
    // Nothing happens from an empty slot or an index outside the list.
    virtual void movePlayer(int from, int to);
    virtual bool hasPlayer(int slot) const;
    virtual std::optional<FormationPlayer> removePlayerAt(int slot);
    // Every entry with the player's id.
    virtual void removePlayer(const FormationPlayer& player);
    virtual void removeAll();
    // Rows to show: `minPlayers` on a numbered bench; the list's length plus
    // one empty row on a free list.
    virtual int numberOfSlots() const;
    // P, D, C, A to the first four per-role numbers.
    virtual std::map<PlayerRole, std::int64_t> roleLimits() const;
    // P, D, C, A to the bench players whose main role it is.
    virtual std::map<PlayerRole, std::int64_t> roleCounts() const;
    virtual std::vector<FormationPlayer> playersInSlotOrder() const;
    // 12 in a Velandra league, else the sequence's length, else the total (0 when none).
    virtual int minPlayers() const;
    // The roles a player needs to enter the slot; empty means any role. On a
    // fixed classic bench with per-role numbers: the classic roles whose
    // number is 0 or not yet reached.
    virtual std::vector<PlayerRole> allowedRoles(int slot) const;
    // Loads a saved bench, entry i for slot i, on an emptied bench: entries
    // past a numbered bench's total, past the sequence or without the
    // sequence's role are left out.
    virtual void fillPlayers(const std::vector<std::optional<FormationPlayer>>& players);
    // The first broken rule: the slots of a fixed numbered bench not all
    // filled (code 3), a per-role number of a fixed classic bench not met
    // (code 4, P, D, C, A visited in that order), no goalkeeper on a
    // Velandra bench (code 5). The error's domain is the text shown.
    virtual fnd::VoidResult validate() const;

private:
    bool isVelandra_ = false;
    std::vector<std::int64_t> rolesNumber_;
    std::vector<PlayerRole> sequenceOrder_;
    bool needsAllPlayers_ = true;
    bool isOrdered_ = false;
    bool isFixed_ = false;
    dispatch::Atomic<std::vector<FormationPlayer>> players_;
    dispatch::Atomic<std::map<int, FormationPlayer>> orderedPlayers_;
    std::int64_t totalBenchPlayer_ = 0;
    std::int64_t playersCountForLimitedRoles_ = 0;
    // Its inputs never change, so it is worked out once, at construction.
    int minPlayers_ = 0;
};

} // namespace drovo
