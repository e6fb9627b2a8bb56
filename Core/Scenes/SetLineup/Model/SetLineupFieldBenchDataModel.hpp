#pragma once
// The line-up being edited for one team, competition and matchday: the
// players on the eleven pitch slots (0 the goalkeeper), the bench, the
// formation code, captain and vice-captain, the pre-declared switch and the
// save options. The one place where the line-up changes: the editor forwards
// every drop, choice and reset here, checks the line-up with
// `validateFormation` and builds the save body with `makeSaveRequest`.
//
// Players are compared by `id`; a player stands at most once on the pitch and
// never on pitch and bench at once. The pitch and the cell cache sit behind
// locks (the editor's section builder reads them off the main thread); the
// other state is the main thread's.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace drovo {

class CurrentFormation;
class SetLineupBenchModel;
class SetLineupPlayerCellViewModel;
struct SaveFormationRequest;
struct SetLineupPositionCellViewModel;

class CORE_EXPORT SetLineupFieldBenchDataModel {
public:
    static constexpr const char* missingOptionsMessage = "Impossibile recuperare le opzioni di lega.";

    // For the current league, whose stored line-up options give the bench
    // rules and the first formation (or "-" when it allows none); the failure
    // `missingOptionsMessage` (code 0) without those options.
    static fnd::Result<std::shared_ptr<SetLineupFieldBenchDataModel>> make(std::int64_t competitionId, std::int64_t teamId,
                                                                           std::optional<std::int64_t> leagueDay, bool isAdmin);
    ~SetLineupFieldBenchDataModel();
    SetLineupFieldBenchDataModel(const SetLineupFieldBenchDataModel&) = delete;
    SetLineupFieldBenchDataModel& operator=(const SetLineupFieldBenchDataModel&) = delete;

    // ---- state
    const std::shared_ptr<SetLineupBenchModel>& bench() const;
    // Slot to player (a copy).
    std::map<int, FormationPlayer> field() const;
    // The same map handed over under its lock instead of copied (keep `visit` short).
    void visitField(const std::function<void(const std::map<int, FormationPlayer>&)>& visit) const;
    const std::string& module() const;
    std::int64_t competitionId() const;
    std::int64_t teamId() const;
    std::optional<std::int64_t> leagueDay() const;
    bool isAdmin() const;
    bool saveAllCompetitions() const;
    bool visibileToAll() const;

    std::optional<FormationPlayer> captain() const;
    void setCaptain(std::optional<FormationPlayer> player);
    std::optional<FormationPlayer> viceCaptain() const;
    void setViceCaptain(std::optional<FormationPlayer> player);

    // The switch's players, published on their streams whenever set.
    std::optional<FormationPlayer> switchFieldPlayer() const;
    void setSwitchFieldPlayer(std::optional<FormationPlayer> player);
    std::optional<FormationPlayer> switchBenchPlayer() const;
    void setSwitchBenchPlayer(std::optional<FormationPlayer> player);
    // The formation after the switch; none: no formation change.
    std::optional<std::string> switchFormation() const;
    // "-" and "" are stored as none; a value is published only when it
    // differs from the stored one.
    void setSwitchFormation(std::optional<std::string> formation);

    // The current value on subscription, then every one published.
    rx::Observable<std::optional<FormationPlayer>> switchFieldPlayerObservable() const;
    rx::Observable<std::optional<FormationPlayer>> switchBenchPlayerObservable() const;
    rx::Observable<std::optional<std::string>> switchFormationObservable() const;

    // ---- queries
    std::optional<FormationPlayer> fieldPlayer(int slot) const;
    std::set<std::int64_t> fieldPlayerIds() const;
    std::set<std::int64_t> benchPlayerIds() const;
    std::optional<int> fieldSlot(const FormationPlayer& player) const;

    // ---- edits (the position list is the current formation's, slot by slot)
    // Off his old slot and off the bench, onto the row's slot; its occupant
    // leaves the line-up.
    void placeOnField(const FormationPlayer& player, ui::IndexPath indexPath);
    // Moved within the bench when he is on it; otherwise off the pitch and
    // into the bench position.
    void placeOnBench(const FormationPlayer& player, ui::IndexPath indexPath);
    // Whether the dragged starter and the target slot's player may change
    // places: always in classic leagues; in Velandra ones when the target's
    // player has a role the dragged one's slot takes (malus roles included).
    bool canExchange(const FormationPlayer& target, const FormationPlayer& dragged,
                     const std::vector<SetLineupPositionCellViewModel>& positions) const;
    void exchangeFieldPlayers(const FormationPlayer& first, const FormationPlayer& second);
    // Slot 0 the goalkeeper's role; Velandra slots their roles and malus
    // roles; none past slot 10 or past the position list.
    std::vector<PlayerRole> allowedRoles(int slot, const std::vector<SetLineupPositionCellViewModel>& positions) const;
    // Classic: the starters stay in their line (by main role) while it has
    // room in the new code, in slot order; the others leave the pitch.
    // Velandra: pitch and bench are emptied.
    void changeModule(const std::string& module);
    // A suggested line-up: the bench emptied, player i on slot i.
    void setFieldPlayers(const std::vector<FormationPlayer>& players);
    // Pitch, bench and switch emptied; captain and vice-captain too unless
    // the league keeps them (captain designation 1).
    void reset();
    void clearSwitch();

    // A formation the league's options do not list (code 6, always checked
    // when they list some); then, with the local checks on ("check_formazione"
    // exactly "true"), the first broken rule: fewer than eleven starters (code
    // 1), no vice-captain (2) or captain (3) under the captain rule, the
    // bench's own rules, half a switch (4). The error's domain is the text shown.
    fnd::VoidResult validateFormation() const;

    // Fills the model from the roster and the saved line-up, matching saved
    // identifiers to roster players by their exact decimal text.
    void load(const CurrentFormation& formation);
    // Stores the two save options, then builds the save body; a failure when
    // the league matchday cannot be worked out.
    fnd::Result<SaveFormationRequest> makeSaveRequest(bool isVisible, bool allCompetitions);

    // The player's cell view model, made once per player; a cached one is
    // updated with the position and malus flag on the main queue.
    std::shared_ptr<SetLineupPlayerCellViewModel> cellViewModel(const FormationPlayer& player, bool isMalus, bool rolesEnabled,
                                                                const SetLineupPositionCellViewModel& position);

private:
    struct Impl;
    explicit SetLineupFieldBenchDataModel(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace drovo
