#pragma once
// Drag and drop values for collection views: items with their providers,
// drag previews, drop proposals (an operation and an intent) and what a drop
// hands the delegate.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace ui {

class View;

// The data a drag carries, by type identifier (e.g. "public.text").
struct ItemProvider {
    std::vector<std::string> registeredTypeIdentifiers;
    std::any object;
    static std::shared_ptr<ItemProvider> text(std::string s) {
        auto p = std::make_shared<ItemProvider>();
        p->registeredTypeIdentifiers = {"public.utf8-plain-text"};
        p->object = std::move(s);
        return p;
    }
};

struct DragPreviewParameters {
    std::optional<Rect> visibleRect; // the path of the lifted preview
    double cornerRadius = 0;
    std::optional<Color> backgroundColor;
};

struct DragItem {
    std::shared_ptr<ItemProvider> itemProvider;
    std::any localObject;
    std::function<std::shared_ptr<View>()> previewProvider;
};

enum class DropOperation { cancel, forbidden, copy, move };
enum class DropIntent { unspecified, insertAtDestinationIndexPath, insertIntoDestinationIndexPath };

struct DropProposal {
    DropOperation operation = DropOperation::cancel;
    DropIntent intent = DropIntent::unspecified;
};

struct DropItem {
    DragItem dragItem;
    std::optional<IndexPath> sourceIndexPath; // set for drags from this collection
};

// What performDrop receives; drop(item, at) records where each item lands.
struct DropCoordinator {
    std::vector<DropItem> items;
    std::optional<IndexPath> destinationIndexPath;
    DropProposal proposal;
    std::vector<std::pair<std::size_t, IndexPath>> placed; // item index, destination
    void drop(const DragItem& item, IndexPath to) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].dragItem.itemProvider == item.itemProvider) placed.emplace_back(i, to);
    }
};

} // namespace ui
