/*
 * Builds the pitch and bench sections of the line-up editor and streams them as its inputs change.
 * A reload or a new formation code triggers a build on one shared serial queue, which reads the
 * data model, makes one cell per slot, either a player or an empty place, and delivers the result
 * on the main scheduler. Switching the role display does not rebuild the pitch: it updates the
 * existing player view models and emits the same sections again.
 */
#include "Core/Scenes/SetLineup/Editor/SetLineupSections.hpp"

#include <algorithm>
#include <map>
#include <tuple>

#include "Core/Scenes/SetLineup/Editor/SetLineupPlayerCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Model/FormationPositions.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupBenchModel.hpp"
#include "Core/Scenes/SetLineup/Model/SetLineupFieldBenchDataModel.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/UUID.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DispatchQueueScheduler.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

const char* rawValue(SetLineupSectionModel model) { return model == SetLineupSectionModel::field ? "field" : "bench"; }

SetLineupCellType SetLineupCellType::empty(SetLineupPositionCellViewModel info) {
    return with<Kind::empty, &SetLineupCellType::info>(std::optional(std::move(info)));
}

SetLineupCellType SetLineupCellType::player(std::shared_ptr<SetLineupPlayerCellViewModel> player) {
    return with<Kind::player, &SetLineupCellType::playerViewModel>(std::move(player));
}

// An empty place joins id, index and roles, so bench slot 3 starts with "53 - 53 - "; a player
// gives his id alone, and a cell with neither gives an empty string.
std::string SetLineupCellType::identity() const {
    if (info) {
        std::string text = info->id + " - " + std::to_string(info->index) + " - ";
        for (auto role : info->roles) text += toRaw(role);
        return text;
    }
    return playerViewModel ? std::to_string(playerViewModel->id()) : std::string();
}

// Empty places compare by index and roles, leaving out id and the infinity marker. Players compare
// by id alone, so a changed malus or role display does not make a cell different; those changes
// travel through the view model's relays.
bool SetLineupCellType::operator==(const SetLineupCellType& other) const {
    if (info && other.info) return info->index == other.info->index && info->roles == other.info->roles;
    if (info || other.info) return false;
    const auto& a = playerViewModel;
    const auto& b = other.playerViewModel;
    if (!a || !b) return a == b;
    return a->id() == b->id();
}

// Const because it changes the shared view model, not the cell. An equal value is not accepted
// again, which spares observers a repeat.
void SetLineupCellType::setRolesEnabled(bool enabled) const {
    if (!playerViewModel) return;
    auto relay = playerViewModel->rolesEnabled();
    if (relay.value() != enabled) relay.accept(enabled);
}

namespace {

// An empty list on either side shares nothing and gives false.
bool setLineupSectionsShareRole(const std::vector<PlayerRole>& a, const std::vector<PlayerRole>& b) {
    return std::any_of(a.begin(), a.end(), [&](PlayerRole role) { return std::find(b.begin(), b.end(), role) != b.end(); });
}

} // namespace

SetLineupSections fieldSections(const std::string& module, bool rolesActive, SetLineupFieldBenchDataModel& dataModel) {
    auto positions = formationPositions(module);
    std::map<int, FormationPlayer> field;
    // The map is copied inside the callback, so the loop below works on a snapshot. This relies on
    // the callback having run before visitField returns.
    dataModel.visitField([&](const std::map<int, FormationPlayer>& current) { field = current; });
    SetLineupSection section{SetLineupSectionModel::field, {}};
    section.items.reserve(11);
    // Always yields eleven items, since SetLineupFieldLayout drops its frames for any other count.
    // Slots the formation does not describe get a place without roles.
    for (int slot = 0; slot < 11; ++slot) {
        SetLineupPositionCellViewModel position;
        if (slot < static_cast<int>(positions.size())) {
            position = positions[static_cast<std::size_t>(slot)];
        } else {
            position.id = std::to_string(slot);
            position.index = slot;
        }
        auto found = field.find(slot);
        if (found != field.end()) {
            const bool isMalus = !setLineupSectionsShareRole(position.roles, found->second.roles);
            section.items.push_back(
                SetLineupCellType::player(dataModel.cellViewModel(found->second, isMalus, rolesActive, position)));
        } else {
            section.items.push_back(SetLineupCellType::empty(std::move(position)));
        }
    }
    return {std::move(section)};
}

SetLineupSections benchSections(SetLineupFieldBenchDataModel& dataModel) {
    const auto& bench = dataModel.bench();
    SetLineupSection section{SetLineupSectionModel::bench, {}};
    if (!bench) return {std::move(section)};
    const int count = bench->numberOfSlots();
    const auto& sequence = bench->sequenceOrder();
    const bool fixed = bench->isVelandra() || bench->totalBenchPlayer() >= 1 || !sequence.empty();
    // Ordered players are keyed by slot and may leave gaps, while the plain list fills from the
    // front. With four slots, ordered keys 0 and 2 leave 1 and 3 empty; a list of two leaves 2 and
    // 3 empty.
    const auto ordered = bench->isOrdered() ? bench->orderedPlayers() : std::map<int, FormationPlayer>{};
    const auto list = bench->isOrdered() ? std::vector<FormationPlayer>{} : bench->players();
    for (int p = 0; p < count; ++p) {
        std::optional<FormationPlayer> player;
        if (bench->isOrdered()) {
            if (auto found = ordered.find(p); found != ordered.end()) player = found->second;
        } else if (p < static_cast<int>(list.size())) {
            player = list[static_cast<std::size_t>(p)];
        }
        if (player) {
            SetLineupPositionCellViewModel neutral{fnd::UUID().uuidString(), 0, {}, {}, true};
            section.items.push_back(SetLineupCellType::player(dataModel.cellViewModel(*player, false, false, neutral)));
            continue;
        }
        SetLineupPositionCellViewModel position;
        // The offset of 50 keeps bench places apart from pitch slots 0 to 10: bench slot 0 becomes
        // 50.
        position.id = std::to_string(p + 50);
        position.index = p + 50;
        if (p < static_cast<int>(sequence.size())) position.roles = {sequence[static_cast<std::size_t>(p)]};
        // Only the last slot can show the marker, and only if the bench is not fixed: with 8 slots
        // that is p = 7, index 57.
        position.isInfinityHidden = fixed || p != count - 1;
        section.items.push_back(SetLineupCellType::empty(std::move(position)));
    }
    return {std::move(section)};
}

// Created once on first use and shared by both streams; being serial, it keeps their builds from
// overlapping.
const rx::SchedulerPtr& setLineupSectionScheduler() {
    static const rx::SchedulerPtr scheduler = rx::SerialDispatchQueueScheduler::make(dispatch::QoS::utility);
    return scheduler;
}

rx::Observable<SetLineupSections> fieldDataStream(const rx::BehaviorRelay<rx::Void>& reload,
                                                  const rx::BehaviorRelay<std::string>& module,
                                                  const rx::BehaviorRelay<bool>& rolesActive,
                                                  const std::shared_ptr<SetLineupFieldBenchDataModel>& dataModel) {
    // Held weakly so the stream does not keep the model alive; once it is gone, compactMap drops
    // the build and nothing is emitted.
    std::weak_ptr<SetLineupFieldBenchDataModel> weakModel = dataModel;
    auto roles = rolesActive;
    return rx::combineLatest(reload.asObservable(), module.asObservable())
        .observeOn(setLineupSectionScheduler())
        .compactMap([weakModel, roles](const std::tuple<rx::Void, std::string>& pair) -> std::optional<SetLineupSections> {
            auto model = weakModel.lock();
            if (!model) return std::nullopt;
            return fieldSections(std::get<1>(pair), roles.value(), *model);
        })
        .flatMapLatest([roles](const SetLineupSections& built) {
            // Emits at once with the current flag and again on each change, until a newer build
            // replaces this inner stream.
            return roles.asObservable().map([built](bool active) {
                if (!built.empty())
                    for (const auto& item : built.front().items) item.setRolesEnabled(active);
                return built;
            });
        })
        .observeOn(rx::MainScheduler::instance());
}

rx::Observable<SetLineupSections> benchDataStream(const rx::BehaviorRelay<rx::Void>& reload,
                                                  const rx::BehaviorRelay<std::string>& module,
                                                  const std::shared_ptr<SetLineupFieldBenchDataModel>& dataModel) {
    std::weak_ptr<SetLineupFieldBenchDataModel> weakModel = dataModel;
    // The code's value is not used, but a change of formation still rebuilds the bench.
    return rx::combineLatest(reload.asObservable(), module.asObservable())
        .observeOn(setLineupSectionScheduler())
        .compactMap([weakModel](const std::tuple<rx::Void, std::string>&) -> std::optional<SetLineupSections> {
            auto model = weakModel.lock();
            if (!model) return std::nullopt;
            return benchSections(*model);
        })
        .observeOn(rx::MainScheduler::instance());
}

} // namespace drovo
