#pragma once
// The two collections of the line-up editor (the pitch's eleven slots and the
// bench) as animatable sections, their builders and the streams that rebuild
// them off the main thread.
//
// Items are matched across rebuilds by identity: a player by his identifier
// (so a player moved from one slot to another animates a move), an empty slot
// by its id, index and roles. Pitch slots use indexes 0-10, empty bench
// positions 50 and above, so the two never collide.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Helper/TaggedCases.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupPositionCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/Scheduler.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace rx {
struct Void;
}

namespace drovo {

class SetLineupFieldBenchDataModel;
class SetLineupPlayerCellViewModel;

enum class SetLineupSectionModel { field, bench };

CORE_EXPORT const char* rawValue(SetLineupSectionModel model);

struct CORE_EXPORT SetLineupCellType : TaggedCases<SetLineupCellType> {
    enum class Kind { empty, player };
    Kind kind = Kind::empty;
    // The slot of an empty item; none for a player.
    std::optional<SetLineupPositionCellViewModel> info;
    // Null for an empty slot.
    std::shared_ptr<SetLineupPlayerCellViewModel> playerViewModel;

    static SetLineupCellType empty(SetLineupPositionCellViewModel info);
    static SetLineupCellType player(std::shared_ptr<SetLineupPlayerCellViewModel> player);

    bool isEmpty() const { return kind == Kind::empty; }

    // A player's identifier in decimal; an empty slot's "id - index - roles"
    // (role codes joined without a separator).
    std::string identity() const;
    // Players by identifier; empty slots by index and roles.
    bool operator==(const SetLineupCellType& other) const;

    // A player's role badges on or off (published only on a change).
    void setRolesEnabled(bool enabled) const;

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::empty, &SetLineupCellType::info>,
                                 TaggedCase<Kind::player, &SetLineupCellType::playerViewModel>>;
};

struct SetLineupSection {
    using ItemType = SetLineupCellType;
    SetLineupSectionModel model = SetLineupSectionModel::field;
    std::vector<SetLineupCellType> items;
    std::string identity() const { return rawValue(model); }
    bool operator==(const SetLineupSection&) const = default;
};

using SetLineupSections = std::vector<SetLineupSection>;

// One `field` section of eleven items. A formation with fewer positions (a
// Velandra code missing from the module table) gets empty slots without
// roles for the rest, so the pitch always has eleven.
CORE_EXPORT SetLineupSections fieldSections(const std::string& module, bool rolesActive, SetLineupFieldBenchDataModel& dataModel);
// One `bench` section, one item per bench row.
CORE_EXPORT SetLineupSections benchSections(SetLineupFieldBenchDataModel& dataModel);

// The process-wide serial scheduler both section streams build on (utility
// priority), so builds never overlap.
CORE_EXPORT const rx::SchedulerPtr& setLineupSectionScheduler();

// Rebuilt on every reload or formation value, delivered on the main thread.
// A roles toggle re-emits the latest pitch without rebuilding it.
CORE_EXPORT rx::Observable<SetLineupSections> fieldDataStream(const rx::BehaviorRelay<rx::Void>& reload,
                                                              const rx::BehaviorRelay<std::string>& module,
                                                              const rx::BehaviorRelay<bool>& rolesActive,
                                                              const std::shared_ptr<SetLineupFieldBenchDataModel>& dataModel);
CORE_EXPORT rx::Observable<SetLineupSections> benchDataStream(const rx::BehaviorRelay<rx::Void>& reload,
                                                              const rx::BehaviorRelay<std::string>& module,
                                                              const std::shared_ptr<SetLineupFieldBenchDataModel>& dataModel);

} // namespace drovo
