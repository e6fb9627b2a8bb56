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

class GestureRecognizer;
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

// -- On screen (a person's touches) --
// The row's actions as buttons at its trailing edge ("TableViewSwipeActions"),
// the row slid aside by their width, as a left swipe or drag on it leaves
// them; a tap on one runs it and slides the row back. One row at a time
// shows them; a scroll, a reload, a tap elsewhere on the list or a right
// drag on the row slides it back. False when the row offers none.
UI_EXPORT bool revealTrailingActions(TableView& table, IndexPath row);
// False when no row showed its actions.
UI_EXPORT bool hideSwipeActions(TableView& table);
UI_EXPORT std::optional<IndexPath> rowShowingSwipeActions(TableView& table);

// A list in editing mode draws a reorder control ("TableView.reorder", three
// grey lines) at the trailing edge of each row its data source can move; a
// finger dragged on it takes the row where it is let go
// (TableView::interactiveMove). The table calls this as it places its rows.
UI_EXPORT void updateRowEditingControls(TableView& table);
// The row pan that recognises a sideways drag over a row offering actions
// (given to a table whose delegate offers some): the touch keeps its stroke
// from the swipe recognisers around it.
UI_EXPORT bool isRowActionsPan(const GestureRecognizer& recognizer);
// A recycled row comes back unslid.
UI_EXPORT void resetRowActions(View& cell);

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
