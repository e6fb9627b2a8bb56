#pragma once
// Drops on plain views (not collections) and a driver of one person's drag:
// lifted from a collection item, moved over collections and over views with a
// drop interaction, then dropped or cancelled. The drag's own collection ends
// its session whatever the target was.
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/DragDrop.hpp"
#include "UIExport.hpp"

namespace ui {

class CollectionView;
class DragSession;
class DropInteraction;

class UI_EXPORT DropInteractionDelegate {
public:
    virtual ~DropInteractionDelegate() = default;
    virtual bool canHandle(DropInteraction&, DragSession&) { return true; }
    // `location` in the interaction's view.
    virtual DropProposal sessionDidUpdate(DropInteraction&, DragSession&, Point location) = 0;
    virtual void performDrop(DropInteraction&, DragSession&, Point location) = 0;
};

class UI_EXPORT DropInteraction {
public:
    explicit DropInteraction(std::weak_ptr<DropInteractionDelegate> delegate) : delegate(std::move(delegate)) {}
    std::weak_ptr<DropInteractionDelegate> delegate;
    // Set by addDropInteraction.
    std::weak_ptr<View> attachedView;
};

// The view keeps the interaction for its life.
UI_EXPORT void addDropInteraction(const std::shared_ptr<View>& view, std::shared_ptr<DropInteraction> interaction);
UI_EXPORT std::vector<std::shared_ptr<DropInteraction>> dropInteractions(const View& view);

class UI_EXPORT DragDriver {
public:
    // A long press on the item; none when nothing lifts.
    static std::optional<DragDriver> lift(const std::shared_ptr<CollectionView>& source, IndexPath item);

    // The finger over an item of a collection (none: over no item).
    DropProposal hover(const std::shared_ptr<CollectionView>& target, std::optional<IndexPath> item);
    // The finger over a point of a view with a drop interaction (its coordinates).
    DropProposal hover(const std::shared_ptr<View>& target, Point location);
    // Lets go: performs the drop when the last proposal copies or moves; the session ends.
    bool drop();
    void cancel();
    const std::shared_ptr<DragSession>& session() const { return session_; }

private:
    std::shared_ptr<CollectionView> source_;
    std::shared_ptr<DragSession> session_;
    std::weak_ptr<CollectionView> targetCollection_;
    std::shared_ptr<DropInteraction> targetInteraction_;
    std::optional<IndexPath> destination_;
    Point location_;
    DropProposal proposal_;
};

} // namespace ui
