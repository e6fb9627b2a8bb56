/*
 * Keeps the one installed implementation behind a lock and hands out shared ownership, so a
 * caller's copy stays alive even when another is installed meanwhile.
 */
#include "Core/Manager/Links/DynamicLinkActions.hpp"

#include <mutex>

namespace drovo {

namespace {

struct DynamicLinkActionsSlot {
    std::mutex mutex;
    std::shared_ptr<DynamicLinkActions> actions;
};

DynamicLinkActionsSlot& dynamicLinkActionsSlot() {
    // Never deleted, so the slot can still be used while other statics are destroyed at exit.
    static auto* slot = new DynamicLinkActionsSlot();
    return *slot;
}

} // namespace

DynamicLinkActions::~DynamicLinkActions() = default;

std::shared_ptr<DynamicLinkActions> DynamicLinkActions::shared() {
    auto& slot = dynamicLinkActionsSlot();
    std::lock_guard lock(slot.mutex);
    return slot.actions;
}

void DynamicLinkActions::setShared(std::shared_ptr<DynamicLinkActions> actions) {
    auto& slot = dynamicLinkActionsSlot();
    std::lock_guard lock(slot.mutex);
    slot.actions = std::move(actions);
}

} // namespace drovo
