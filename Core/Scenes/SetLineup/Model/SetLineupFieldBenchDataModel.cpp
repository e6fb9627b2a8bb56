#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"

#include <algorithm>

#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupPlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupPositionCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/Services/CurrentFormation.hpp"
#include "Core/Scenes/SetLineup/Services/FormationInfo.hpp"
#include "Core/Scenes/SetLineup/Services/SaveFormationRequest.hpp"
#include "Platform/Dispatch/Atomic.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

using LineupField = std::map<int, FormationPlayer>;
using LineupCells = std::map<std::int64_t, std::shared_ptr<SetLineupPlayerCellViewModel>>;

bool isVelandraLeague() { return LeagueInfo::shared().leagueType() == LeagueType::velandra; }

std::shared_ptr<RLM_DrovoOpzioni_OpzioniFormazioni> currentLineupOptions() {
    auto options = RLM_DrovoOpzioni::current();
    return options ? options->opzioni_formazioni() : nullptr;
}

std::shared_ptr<RLM_DrovoOpzioni_OpzioniCalcolo_Modificatori> currentModifiers() {
    auto options = RLM_DrovoOpzioni::current();
    auto calculation = options ? options->opzioni_calcolo() : nullptr;
    return calculation ? calculation->modificatori() : nullptr;
}

bool hasRoleCode(const FormationPlayer& player, PlayerRole role) {
    return std::find(player.roles.begin(), player.roles.end(), role) != player.roles.end();
}

// The first roster player whose decimal identifier is exactly the text.
std::optional<FormationPlayer> rosterPlayer(const std::vector<FormationPlayer>& roster, const std::string& id) {
    for (const auto& player : roster)
        if (std::to_string(player.id) == id) return player;
    return std::nullopt;
}

std::vector<std::optional<FormationPlayer>> rosterPlayers(const std::vector<FormationPlayer>& roster,
                                                          const std::vector<std::string>& ids) {
    std::vector<std::optional<FormationPlayer>> players;
    players.reserve(ids.size());
    for (const auto& id : ids) players.push_back(rosterPlayer(roster, id));
    return players;
}

} // namespace

struct SetLineupFieldBenchDataModel::Impl {
    Impl(std::shared_ptr<SetLineupBenchModel> bench, std::string module, std::int64_t competitionId, std::int64_t teamId,
         std::optional<std::int64_t> leagueDay, bool isAdmin)
        : bench(std::move(bench)),
          module(std::move(module)),
          competitionId(competitionId),
          teamId(teamId),
          leagueDay(leagueDay),
          isAdmin(isAdmin) {}

    std::shared_ptr<SetLineupBenchModel> bench;
    dispatch::Atomic<LineupField> field;
    std::string module;
    dispatch::Atomic<LineupCells> players;
    std::optional<FormationPlayer> captain;
    std::optional<FormationPlayer> viceCaptain;
    std::optional<FormationPlayer> switchFieldPlayer;
    std::optional<FormationPlayer> switchBenchPlayer;
    std::optional<std::string> switchFormation;
    rx::BehaviorRelay<std::optional<FormationPlayer>> switchFieldPlayerRelay{std::nullopt};
    rx::BehaviorRelay<std::optional<FormationPlayer>> switchBenchPlayerRelay{std::nullopt};
    rx::BehaviorRelay<std::optional<std::string>> switchFormationRelay{std::nullopt};
    // Shared with a replay of the latest value while anyone is subscribed.
    rx::Observable<std::optional<FormationPlayer>> switchFieldPlayerObservable = switchFieldPlayerRelay.asObservable().share(1);
    rx::Observable<std::optional<FormationPlayer>> switchBenchPlayerObservable = switchBenchPlayerRelay.asObservable().share(1);
    rx::Observable<std::optional<std::string>> switchFormationObservable = switchFormationRelay.asObservable().share(1);
    const std::int64_t competitionId;
    const std::int64_t teamId;
    const std::optional<std::int64_t> leagueDay;
    const bool isAdmin;
    bool saveAllCompetitions = false;
    bool visibileToAll = false;
};

fnd::Result<std::shared_ptr<SetLineupFieldBenchDataModel>> SetLineupFieldBenchDataModel::make(
    std::int64_t competitionId, std::int64_t teamId, std::optional<std::int64_t> leagueDay, bool isAdmin) {
    auto options = currentLineupOptions();
    if (!options) return fnd::Error(missingOptionsMessage, 0);
    auto bench = std::make_shared<SetLineupBenchModel>(*options, isVelandraLeague());
    const auto formations = options->moduli();
    auto impl = std::make_unique<Impl>(std::move(bench), formations.empty() ? "-" : formations.front(), competitionId, teamId,
                                       leagueDay, isAdmin);
    return std::shared_ptr<SetLineupFieldBenchDataModel>(new SetLineupFieldBenchDataModel(std::move(impl)));
}

SetLineupFieldBenchDataModel::SetLineupFieldBenchDataModel(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SetLineupFieldBenchDataModel::~SetLineupFieldBenchDataModel() = default;

// ---- state

const std::shared_ptr<SetLineupBenchModel>& SetLineupFieldBenchDataModel::bench() const { return impl_->bench; }
std::map<int, FormationPlayer> SetLineupFieldBenchDataModel::field() const { return impl_->field.load(); }
void SetLineupFieldBenchDataModel::visitField(const std::function<void(const std::map<int, FormationPlayer>&)>& visit) const {
    impl_->field.read(visit);
}
const std::string& SetLineupFieldBenchDataModel::module() const { return impl_->module; }
std::int64_t SetLineupFieldBenchDataModel::competitionId() const { return impl_->competitionId; }
std::int64_t SetLineupFieldBenchDataModel::teamId() const { return impl_->teamId; }
std::optional<std::int64_t> SetLineupFieldBenchDataModel::leagueDay() const { return impl_->leagueDay; }
bool SetLineupFieldBenchDataModel::isAdmin() const { return impl_->isAdmin; }
bool SetLineupFieldBenchDataModel::saveAllCompetitions() const { return impl_->saveAllCompetitions; }
bool SetLineupFieldBenchDataModel::visibileToAll() const { return impl_->visibileToAll; }

std::optional<FormationPlayer> SetLineupFieldBenchDataModel::captain() const { return impl_->captain; }
void SetLineupFieldBenchDataModel::setCaptain(std::optional<FormationPlayer> player) { impl_->captain = std::move(player); }
std::optional<FormationPlayer> SetLineupFieldBenchDataModel::viceCaptain() const { return impl_->viceCaptain; }
void SetLineupFieldBenchDataModel::setViceCaptain(std::optional<FormationPlayer> player) {
    impl_->viceCaptain = std::move(player);
}

std::optional<FormationPlayer> SetLineupFieldBenchDataModel::switchFieldPlayer() const { return impl_->switchFieldPlayer; }
void SetLineupFieldBenchDataModel::setSwitchFieldPlayer(std::optional<FormationPlayer> player) {
    impl_->switchFieldPlayer = player;
    impl_->switchFieldPlayerRelay.accept(player);
}
std::optional<FormationPlayer> SetLineupFieldBenchDataModel::switchBenchPlayer() const { return impl_->switchBenchPlayer; }
void SetLineupFieldBenchDataModel::setSwitchBenchPlayer(std::optional<FormationPlayer> player) {
    impl_->switchBenchPlayer = player;
    impl_->switchBenchPlayerRelay.accept(player);
}
std::optional<std::string> SetLineupFieldBenchDataModel::switchFormation() const { return impl_->switchFormation; }
void SetLineupFieldBenchDataModel::setSwitchFormation(std::optional<std::string> formation) {
    // "-" is the placeholder of no formation; a saved line-up without a
    // formation change carries the empty text, which is none as well.
    if (formation == "-" || formation == "") formation.reset();
    const bool changed = formation != impl_->switchFormation;
    impl_->switchFormation = formation;
    if (changed) impl_->switchFormationRelay.accept(formation);
}

rx::Observable<std::optional<FormationPlayer>> SetLineupFieldBenchDataModel::switchFieldPlayerObservable() const {
    return impl_->switchFieldPlayerObservable;
}
rx::Observable<std::optional<FormationPlayer>> SetLineupFieldBenchDataModel::switchBenchPlayerObservable() const {
    return impl_->switchBenchPlayerObservable;
}
rx::Observable<std::optional<std::string>> SetLineupFieldBenchDataModel::switchFormationObservable() const {
    return impl_->switchFormationObservable;
}

// ---- queries

std::optional<FormationPlayer> SetLineupFieldBenchDataModel::fieldPlayer(int slot) const {
    return impl_->field.read([&](const LineupField& field) -> std::optional<FormationPlayer> {
        auto found = field.find(slot);
        if (found == field.end()) return std::nullopt;
        return found->second;
    });
}

std::set<std::int64_t> SetLineupFieldBenchDataModel::fieldPlayerIds() const {
    return impl_->field.read([](const LineupField& field) {
        std::set<std::int64_t> ids;
        for (const auto& [slot, player] : field) ids.insert(player.id);
        return ids;
    });
}

std::set<std::int64_t> SetLineupFieldBenchDataModel::benchPlayerIds() const {
    std::set<std::int64_t> ids;
    for (const auto& player : impl_->bench->allPlayers()) ids.insert(player.id);
    return ids;
}

std::optional<int> SetLineupFieldBenchDataModel::fieldSlot(const FormationPlayer& player) const {
    return impl_->field.read([&](const LineupField& field) -> std::optional<int> {
        for (const auto& [slot, p] : field)
            if (p.id == player.id) return slot;
        return std::nullopt;
    });
}

// ---- edits

void SetLineupFieldBenchDataModel::placeOnField(const FormationPlayer& player, ui::IndexPath indexPath) {
    impl_->bench->removePlayer(player);
    impl_->field.modify([&](LineupField& field) {
        std::erase_if(field, [&](const auto& entry) { return entry.second.id == player.id; });
        field[indexPath.row()] = player;
    });
}

void SetLineupFieldBenchDataModel::placeOnBench(const FormationPlayer& player, ui::IndexPath indexPath) {
    if (auto slot = impl_->bench->slotOfPlayer(player)) {
        impl_->bench->movePlayer(*slot, indexPath.item);
        return;
    }
    impl_->field.modify(
        [&](LineupField& field) { std::erase_if(field, [&](const auto& entry) { return entry.second.id == player.id; }); });
    impl_->bench->insertPlayer(player, indexPath.item);
}

bool SetLineupFieldBenchDataModel::canExchange(const FormationPlayer& target, const FormationPlayer& dragged,
                                               const std::vector<SetLineupPositionCellViewModel>& positions) const {
    const auto slot = fieldSlot(dragged);
    if (!slot) return false;
    if (!isVelandraLeague()) return true;
    return sharesRole(target.roles, allowedRoles(*slot, positions));
}

void SetLineupFieldBenchDataModel::exchangeFieldPlayers(const FormationPlayer& first, const FormationPlayer& second) {
    impl_->field.modify([&](LineupField& field) {
        auto slotOf = [&](const FormationPlayer& player) -> std::optional<int> {
            for (const auto& [slot, p] : field)
                if (p.id == player.id) return slot;
            return std::nullopt;
        };
        const auto firstSlot = slotOf(first);
        const auto secondSlot = slotOf(second);
        if (!firstSlot || !secondSlot) return;
        field[*secondSlot] = first;
        field[*firstSlot] = second;
    });
}

std::vector<PlayerRole> SetLineupFieldBenchDataModel::allowedRoles(
    int slot, const std::vector<SetLineupPositionCellViewModel>& positions) const {
    const bool velandra = isVelandraLeague();
    if (slot > 10) return {};
    if (slot <= 0) return {velandra ? PlayerRole::Por : PlayerRole::P};
    if (static_cast<std::size_t>(slot) >= positions.size()) return {};
    const auto& position = positions[static_cast<std::size_t>(slot)];
    if (!velandra) return position.roles;
    auto roles = position.roles;
    roles.insert(roles.end(), position.malusRoles.begin(), position.malusRoles.end());
    return roles;
}

void SetLineupFieldBenchDataModel::changeModule(const std::string& module) {
    const bool velandra = isVelandraLeague();
    const auto defenders = formationDigit(module, 0);
    const auto midfielders = formationDigit(module, 1);
    const auto strikers = formationDigit(module, 2);
    impl_->field.modify([&](LineupField& field) {
        LineupField moved;
        if (!velandra) {
            // Players already placed whose roles hold the code, whatever their main role.
            auto placedWith = [&](PlayerRole role) {
                return static_cast<int>(std::count_if(moved.begin(), moved.end(),
                                                      [&](const auto& entry) { return hasRoleCode(entry.second, role); }));
            };
            for (const auto& [slot, player] : field) {
                if (player.roles.empty()) continue;
                switch (player.roles.front()) {
                case PlayerRole::P: moved[0] = player; break;
                case PlayerRole::D: {
                    const int n = placedWith(PlayerRole::D);
                    if (defenders && n < *defenders) moved[n + 1] = player;
                    break;
                }
                case PlayerRole::C: {
                    const int n = placedWith(PlayerRole::C);
                    if (midfielders && n < *midfielders) moved[defenders.value_or(0) + n + 1] = player;
                    break;
                }
                case PlayerRole::A: {
                    const int n = placedWith(PlayerRole::A);
                    if (strikers && n < *strikers) moved[defenders.value_or(0) + midfielders.value_or(0) + n + 1] = player;
                    break;
                }
                default: break;
                }
            }
        }
        field = std::move(moved);
    });
    if (velandra) impl_->bench->removeAll();
    impl_->module = module;
}

void SetLineupFieldBenchDataModel::setFieldPlayers(const std::vector<FormationPlayer>& players) {
    impl_->bench->removeAll();
    LineupField field;
    for (std::size_t i = 0; i < players.size(); ++i) field[static_cast<int>(i)] = players[i];
    impl_->field.store(std::move(field));
}

void SetLineupFieldBenchDataModel::reset() {
    impl_->field.store({});
    impl_->bench->removeAll();
    auto modifiers = currentModifiers();
    if (!modifiers || modifiers->capitano_designazione() != 1) {
        impl_->captain.reset();
        impl_->viceCaptain.reset();
    }
    clearSwitch();
}

void SetLineupFieldBenchDataModel::clearSwitch() {
    setSwitchFieldPlayer(std::nullopt);
    setSwitchBenchPlayer(std::nullopt);
    setSwitchFormation(std::nullopt);
}

fnd::VoidResult SetLineupFieldBenchDataModel::validateFormation() const {
    // A formation the league's options do not list is refused whatever the
    // local checks: the league's rules cannot score it (a league that lists
    // none leaves the choice to the server).
    if (auto options = currentLineupOptions()) {
        const auto allowed = options->moduli();
        if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), impl_->module) == allowed.end()) {
            std::string list;
            for (const auto& code : allowed) list += (list.empty() ? "" : ", ") + dashedModule(code);
            const std::string module = impl_->module == "-" ? impl_->module : dashedModule(impl_->module);
            return fnd::Error(localizedString("deployFormationModuleError", {module, list}), 6);
        }
    }
    if (!ConfigurationValues::shared().isOn(ConfigurationKey::formationCheck)) return fnd::Unit{};
    const auto starters = impl_->field.read([](const LineupField& field) { return field.size(); });
    if (starters <= 10) return fnd::Error(localizedString("deployFormationFieldError"), 1);
    if (auto modifiers = currentModifiers(); modifiers && modifiers->capitano_attivo()) {
        if (!impl_->viceCaptain) return fnd::Error(localizedString("deployFormationViceError"), 2);
        if (!impl_->captain) return fnd::Error(localizedString("deployFormationCapError"), 3);
    }
    if (auto bench = impl_->bench->validate(); bench.isFailure()) return bench.error();
    if (impl_->switchFieldPlayer.has_value() != impl_->switchBenchPlayer.has_value())
        return fnd::Error(localizedString("deployFormationSwitchError"), 4);
    return fnd::Unit{};
}

void SetLineupFieldBenchDataModel::load(const CurrentFormation& formation) {
    const auto& roster = formation.players;
    const FormationInfo* info = formation.info.get();
    LineupField field;
    if (info) {
        const auto starters = rosterPlayers(roster, info->playingPlayers);
        for (std::size_t i = 0; i < starters.size(); ++i)
            if (starters[i]) field[static_cast<int>(i)] = *starters[i];
    }
    impl_->field.store(std::move(field));

    auto options = currentLineupOptions();
    const std::int64_t switchKind = options ? options->switchTypeRaw() : 0;
    const bool hasSwitch = switchKind == 2 || switchKind == 3;

    impl_->bench->removeAll();
    impl_->bench->fillPlayers(info ? rosterPlayers(roster, info->benchPlayers) : std::vector<std::optional<FormationPlayer>>{});
    if (info && !info->module.empty()) impl_->module = info->module;
    impl_->captain = info && !info->captains.empty() ? rosterPlayer(roster, info->captains[0]) : std::nullopt;
    impl_->viceCaptain = info && info->captains.size() >= 2 ? rosterPlayer(roster, info->captains[1]) : std::nullopt;
    setSwitchFieldPlayer(hasSwitch && info ? rosterPlayer(roster, std::to_string(info->switchA)) : std::nullopt);
    setSwitchBenchPlayer(hasSwitch && info ? rosterPlayer(roster, std::to_string(info->switchB)) : std::nullopt);
    setSwitchFormation(info ? std::optional<std::string>(info->switchFormation) : std::nullopt);
    impl_->visibileToAll = info && info->visible;
    impl_->saveAllCompetitions = info && info->shouldSaveForAll;
}

fnd::Result<SaveFormationRequest> SetLineupFieldBenchDataModel::makeSaveRequest(bool isVisible, bool allCompetitions) {
    impl_->visibileToAll = isVisible;
    impl_->saveAllCompetitions = allCompetitions;
    SaveFormationRequest::Input input;
    impl_->field.read([&](const LineupField& field) {
        for (const auto& [slot, player] : field) input.playingPlayers.push_back(std::to_string(player.id));
    });
    for (const auto& player : impl_->bench->playersInSlotOrder()) input.benchPlayers.push_back(std::to_string(player.id));
    input.captain = impl_->captain;
    input.viceCaptain = impl_->viceCaptain;
    input.switchFieldPlayer = impl_->switchFieldPlayer;
    input.switchBenchPlayer = impl_->switchBenchPlayer;
    input.switchFormation = impl_->switchFormation.value_or(impl_->module);
    input.isVisible = isVisible;
    input.isInserted = false;
    input.allCompetitions = allCompetitions;
    input.module = impl_->module;
    input.competitionId = impl_->competitionId;
    input.teamId = impl_->teamId;
    input.leagueDay = impl_->leagueDay;
    return SaveFormationRequest::make(input);
}

std::shared_ptr<SetLineupPlayerCellViewModel> SetLineupFieldBenchDataModel::cellViewModel(
    const FormationPlayer& player, bool isMalus, bool rolesEnabled, const SetLineupPositionCellViewModel& position) {
    auto cached = impl_->players.read([&](const LineupCells& cells) -> std::shared_ptr<SetLineupPlayerCellViewModel> {
        auto found = cells.find(player.id);
        return found == cells.end() ? nullptr : found->second;
    });
    if (cached) {
        dispatch::Queue::main()->async([cached, position, isMalus] { cached->update(position, isMalus); });
        return cached;
    }
    auto made = std::make_shared<SetLineupPlayerCellViewModel>(player, position, rolesEnabled, isMalus, impl_->isAdmin);
    // Another thread may have made one meanwhile: the first stored is everyone's.
    return impl_->players.modify([&](LineupCells& cells) { return cells.emplace(player.id, made).first->second; });
}

} // namespace drovo
