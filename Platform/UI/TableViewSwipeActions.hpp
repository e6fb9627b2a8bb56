#pragma once
// The actions a row offers when a person swipes it from its trailing edge:
// each a contextual action (style, title, image, background) whose handler
// reports through a completion whether it was carried out. A table's
// delegate offers them by also adopting TableViewSwipeActionsDelegate; rows
// of a table whose delegate does not, or whose data source refuses editing,
// offer none.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace ui {

class TableView;
class View;

enum class ContextualActionStyle { normal, destructive };

class UI_EXPORT ContextualAction {
public:
    using Completion = std::function<void(bool actionPerformed)>;
    using Handler = std::function<void(ContextualAction&, View& sourceView, Completion)>;

    ContextualAction(ContextualActionStyle style, std::optional<std::string> title, Handler handler)
        : style(style), title(std::move(title)), handler(std::move(handler)) {}

    const ContextualActionStyle style;
    std::optional<std::string> title;
    ImagePtr image;
    std::optional<Color> backgroundColor;
    const Handler handler;
};

struct UI_EXPORT SwipeActionsConfiguration {
    std::vector<std::shared_ptr<ContextualAction>> actions;
    bool performsFirstActionWithFullSwipe = true;
};

class UI_EXPORT TableViewSwipeActionsDelegate {
public:
    virtual ~TableViewSwipeActionsDelegate() = default;
    // None: the row offers nothing.
    virtual std::optional<SwipeActionsConfiguration> trailingSwipeActionsConfiguration(TableView&, IndexPath) = 0;
};

// -- A person (tests) --
// A swipe of the row from its trailing edge: the actions it offers (none for
// a row outside the table, one the data source refuses to edit, or a
// delegate that offers nothing).
UI_EXPORT std::optional<SwipeActionsConfiguration> swipeTrailing(TableView& table, IndexPath row);
// A tap on one of the offered actions: runs its handler on the row's cell (the
// table when it has none) and answers what the handler reported before
// returning; false when it reported nothing yet.
UI_EXPORT bool tapSwipeAction(TableView& table, IndexPath row, ContextualAction& action);

} // namespace ui
