/*
 * Keeps the drop interactions of plain views in a process-wide table and carries one drag from
 * lift to drop. Each hover stores its target and the proposal it got, and drop acts on the last
 * ones stored. A hover over a collection clears the interaction and a hover over a view clears the
 * collection, so at most one target is set.
 */
#include "Platform/UI/DropInteraction.hpp"

#include <algorithm>
#include <mutex>

#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

namespace {
// The view is held weakly, so an entry does not keep it alive; the interaction is held strongly,
// so the caller need not keep it. The mutex guards the entries.
struct DropInteractionTable {
    std::mutex mutex;
    std::vector<std::pair<std::weak_ptr<View>, std::shared_ptr<DropInteraction>>> entries;
};
DropInteractionTable& dropInteractionTable() {
    // Allocated once and never destroyed, so it stays usable while other static objects are torn
    // down at exit.
    static auto* table = new DropInteractionTable;
    return *table;
}
} // namespace

void addDropInteraction(const std::shared_ptr<View>& view, std::shared_ptr<DropInteraction> interaction) {
    if (!view || !interaction) return;
    interaction->attachedView = view;
    auto& table = dropInteractionTable();
    std::lock_guard lock(table.mutex);
    auto& e = table.entries;
    // Entries of destroyed views are swept on each add; until then the table still holds their
    // interactions. Adding the same interaction twice gives two entries.
    e.erase(std::remove_if(e.begin(), e.end(), [](const auto& entry) { return entry.first.expired(); }), e.end());
    e.emplace_back(view, std::move(interaction));
}

// Returns copies in the order they were added, so callers run delegates after the lock is released
// and a delegate may add interactions itself. A dead owner does not lock, so a new view at a
// reused address does not inherit its entries.
std::vector<std::shared_ptr<DropInteraction>> dropInteractions(const View& view) {
    auto& table = dropInteractionTable();
    std::lock_guard lock(table.mutex);
    std::vector<std::shared_ptr<DropInteraction>> found;
    for (const auto& [owner, interaction] : table.entries)
        if (auto v = owner.lock(); v && v.get() == &view) found.push_back(interaction);
    return found;
}

std::optional<DragDriver> DragDriver::lift(const std::shared_ptr<CollectionView>& source, IndexPath item) {
    if (!source) return std::nullopt;
    auto session = source->beginDrag(item);
    if (!session) return std::nullopt;
    DragDriver driver;
    driver.source_ = source;
    driver.session_ = std::move(session);
    return driver;
}

DropProposal DragDriver::hover(const std::shared_ptr<CollectionView>& target, std::optional<IndexPath> item) {
    targetInteraction_.reset();
    targetCollection_ = target;
    destination_ = item;
    // Set before the checks, so an early return leaves a proposal that drop will not perform.
    proposal_ = {DropOperation::forbidden, DropIntent::unspecified};
    if (!target || !session_ || !session_->isActive()) return proposal_;
    auto delegate = target->dropDelegate.lock();
    if (delegate && delegate->canHandle(*target, *session_)) proposal_ = delegate->dropSessionDidUpdate(*target, *session_, item);
    return proposal_;
}

DropProposal DragDriver::hover(const std::shared_ptr<View>& target, Point location) {
    targetCollection_.reset();
    targetInteraction_.reset();
    location_ = location;
    proposal_ = {DropOperation::forbidden, DropIntent::unspecified};
    if (!target || !session_ || !session_->isActive()) return proposal_;
    // The first interaction whose delegate accepts the session decides, even if it then proposes
    // no drop; later ones are not asked.
    for (auto& interaction : dropInteractions(*target)) {
        auto delegate = interaction->delegate.lock();
        if (!delegate || !delegate->canHandle(*interaction, *session_)) continue;
        targetInteraction_ = interaction;
        proposal_ = delegate->sessionDidUpdate(*interaction, *session_, location);
        break;
    }
    return proposal_;
}

bool DragDriver::drop() {
    if (!session_ || !session_->isActive()) return false;
    bool performed = false;
    if (proposal_.operation == DropOperation::copy || proposal_.operation == DropOperation::move) {
        if (auto target = targetCollection_.lock()) {
            if (auto delegate = target->dropDelegate.lock()) {
                DropCoordinator coordinator;
                // The source index path is passed on only when the drag returns to its own
                // collection, as it would mean nothing in another.
                const bool fromHere = target == source_;
                for (const auto& dragItem : session_->items())
                    coordinator.items.push_back({dragItem, fromHere ? session_->sourceIndexPath() : std::nullopt});
                coordinator.destinationIndexPath = destination_;
                coordinator.proposal = proposal_;
                delegate->performDrop(*target, coordinator);
                performed = true;
            }
        } else if (targetInteraction_) {
            if (auto delegate = targetInteraction_->delegate.lock()) {
                delegate->performDrop(*targetInteraction_, *session_, location_);
                performed = true;
            }
        }
    }
    // Comes after performDrop, so the delegate still works with an active session, and also runs
    // when nothing was performed.
    session_->cancel(); // ends the session on its own collection
    return performed;
}

void DragDriver::cancel() {
    if (session_) session_->cancel();
}

} // namespace ui
