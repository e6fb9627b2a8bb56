// A list's rows under a finger: the trailing actions a left swipe reveals and
// the reorder controls of editing mode (TableViewSwipeActions.hpp).
#include <algorithm>
#include <cmath>

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TableViewSwipeActions.hpp"

namespace ui {

namespace {

constexpr const char* rowEditingReorderIdentifier = "TableView.reorder";
constexpr double rowEditingReorderWidth = 40;
// How far a finger goes sideways before the row opens or closes.
constexpr double rowEditingSwipeDistance = 20;

// The buttons behind a row, beside its trailing edge.
class TableViewSwipeActionsView : public View {
public:
    using View::View;
    std::string className() const override { return "TableViewSwipeActions"; }
};

// A type of its own so that rowEditingReorderControl can find it among a cell's subviews by cast.
class TableViewReorderControl : public View {
public:
    using View::View;
    std::string className() const override { return "TableViewReorderControl"; }
};

// The table's pan for a sideways drag over a row: it begins only along the
// row, over a row that offers actions or the one showing them.
class RowActionsPan : public PanGestureRecognizer {
public:
    using PanGestureRecognizer::PanGestureRecognizer;

protected:
    // The stroke must be more sideways than vertical: a translation of (-12, 5) goes on to the row
    // checks, while (-5, 5) is refused because a tie counts as vertical.
    bool canBegin() override {
        auto table = std::dynamic_pointer_cast<TableView>(view());
        const Point moved = translation();
        if (!table || std::abs(moved.x) <= std::abs(moved.y)) return false;
        auto row = table->indexPathForRow(location());
        if (!row) return false;
        // The open row takes a drag in either direction, so a rightward one can close it. Other
        // rows need a leftward start and something to offer, which asks the delegate anew at each
        // attempt.
        if (rowShowingSwipeActions(*table) == row) return true;
        return moved.x < 0 && swipeTrailing(*table, *row).has_value();
    }
};

// No flag records that a row is open: a cell counts as open exactly while it has this subview, so
// adding or removing the view is what changes the state.
std::shared_ptr<TableViewSwipeActionsView> rowEditingActionsView(const View& cell) {
    for (const auto& sub : cell.subviews())
        if (auto actions = std::dynamic_pointer_cast<TableViewSwipeActionsView>(sub)) return actions;
    return nullptr;
}

// Returns the first match, which is enough because revealTrailingActions closes another open cell
// before it opens one.
std::shared_ptr<TableViewCell> rowEditingOpenCell(TableView& table) {
    for (const auto& cell : table.visibleCells())
        if (rowEditingActionsView(*cell)) return cell;
    return nullptr;
}

// Acts only when the stroke ends, so the row doesn't track the finger. Distance or speed is
// enough: -25 points opens, and so does -8 at a velocity of -350, while -8 at -100 changes
// nothing. Opening is tested first, so -25 points ending at +400 still opens.
void rowEditingPan(GestureRecognizer& g) {
    auto& pan = static_cast<PanGestureRecognizer&>(g);
    auto table = std::dynamic_pointer_cast<TableView>(pan.view());
    if (!table || pan.state() != GestureRecognizer::State::ended) return;
    auto row = table->indexPathForRow(pan.location());
    if (!row) return;
    const double moved = pan.translation().x;
    if (moved <= -rowEditingSwipeDistance || pan.velocity().x <= -300) {
        // A row that is already open keeps its buttons instead of having them rebuilt.
        if (rowShowingSwipeActions(*table) != row) revealTrailingActions(*table, *row);
    } else if (moved >= rowEditingSwipeDistance || pan.velocity().x >= 300) {
        // Closes whichever row is open, which need not be the one under the finger.
        hideSwipeActions(*table);
    }
}

// A finger on a row's reorder control: the row follows it and goes where it is let go.
void rowEditingReorder(GestureRecognizer& g) {
    auto& pan = static_cast<PanGestureRecognizer&>(g);
    auto control = pan.view();
    // The control must sit directly in the cell and the cell directly in the table; with any other
    // nesting the drag does nothing.
    auto cell = control ? std::dynamic_pointer_cast<TableViewCell>(control->superview()) : nullptr;
    auto table = cell ? std::dynamic_pointer_cast<TableView>(cell->superview()) : nullptr;
    if (!table) return;
    auto from = table->indexPathForCell(*cell);
    if (!from) return;
    // Each event places the cell at its resting frame plus the whole translation, so offsets don't
    // add up between events. A row resting at y 88 with a translation of 30 is drawn at 118.
    const Rect home = table->rectForRow(*from);
    switch (pan.state()) {
    case GestureRecognizer::State::began:
    case GestureRecognizer::State::changed:
        cell->setFrame({home.minX(), home.minY() + pan.translation().y, home.width(), home.height()});
        // Keeps the dragged row in front of its neighbours; both ways of finishing the drag set it
        // back to 0.
        cell->layer().zPosition = 1;
        break;
    case GestureRecognizer::State::ended: {
        cell->layer().zPosition = 0;
        // The cell must be home before the conversion below, which runs through its frame. A cell
        // still shifted by 30 would add those 30 on top of the translation.
        cell->setFrame(home);
        // Where the finger is, in the list's content.
        const Point finger = table->convertFromWindow(
            control->convertToWindow({pan.location().x + pan.translation().x, pan.location().y + pan.translation().y}));
        auto to = table->indexPathForRow(finger);
        // With no row under the finger, a point above the content gives the very first position.
        // For an empty last section the max turns 0 - 1 into item 0.
        if (!to) {
            const int last = table->numberOfSections() - 1;
            if (last < 0) break;
            to = finger.y < 0 ? IndexPath{0, 0} : IndexPath{last, std::max(0, table->numberOfRows(last) - 1)};
        }
        if (*to != *from) table->interactiveMove(*from, *to);
        table->setNeedsLayout();
        break;
    }
    // A drag that ends in another way, such as a cancelled one, puts the row back and moves
    // nothing.
    default:
        cell->layer().zPosition = 0;
        cell->setFrame(home);
        break;
    }
}

std::shared_ptr<TableViewReorderControl> rowEditingReorderControl(const View& cell) {
    for (const auto& sub : cell.subviews())
        if (auto control = std::dynamic_pointer_cast<TableViewReorderControl>(sub)) return control;
    return nullptr;
}

std::shared_ptr<TableViewReorderControl> rowEditingMakeReorderControl() {
    auto control = std::make_shared<TableViewReorderControl>();
    control->accessibilityIdentifier = rowEditingReorderIdentifier;
    for (int i = 0; i < 3; ++i) {
        auto line = std::make_shared<View>();
        // Touches pass through the lines to the control, which carries the pan.
        line->setUserInteractionEnabled(false);
        line->setBackgroundColor(Color::grey(0.56));
        line->layer().cornerRadius = 1;
        control->addSubview(line);
    }
    control->addGestureRecognizer(std::make_shared<PanGestureRecognizer>(rowEditingReorder));
    return control;
}

void rowEditingPlaceReorderControl(TableViewReorderControl& control, const View& cell) {
    const Rect b = cell.bounds();
    control.setFrame({b.maxX() - rowEditingReorderWidth, b.minY(), rowEditingReorderWidth, b.height()});
    const double top = b.height() / 2 - 6;
    int i = 0;
    for (const auto& line : control.subviews()) line->setFrame({10, top + 5 * i++, 20, 2});
}

} // namespace

bool isRowActionsPan(const GestureRecognizer& recognizer) { return dynamic_cast<const RowActionsPan*>(&recognizer) != nullptr; }

std::optional<IndexPath> rowShowingSwipeActions(TableView& table) {
    auto cell = rowEditingOpenCell(table);
    return cell ? table.indexPathForCell(*cell) : std::nullopt;
}

// The slide lives in the x origin of the cell's bounds, so closing sets that to 0 and keeps y and
// size. On a closed cell this changes nothing, so callers needn't check first.
void resetRowActions(View& cell) {
    if (auto actions = rowEditingActionsView(cell)) actions->removeFromSuperview();
    const Rect b = cell.bounds();
    if (b.minX() != 0) cell.setBounds({{0, b.minY()}, b.size});
}

bool hideSwipeActions(TableView& table) {
    auto cell = rowEditingOpenCell(table);
    if (!cell) return false;
    resetRowActions(*cell);
    return true;
}

// The offer and the cell are both settled before anything changes, so a false answer leaves a row
// that was already open as it was.
bool revealTrailingActions(TableView& table, IndexPath row) {
    auto configuration = swipeTrailing(table, row);
    auto cell = configuration ? table.cellForRow(row) : nullptr;
    if (!cell) return false;
    if (auto open = rowEditingOpenCell(table); open && open != cell) resetRowActions(*open);
    // Opening the same row again drops its old buttons first, so a cell doesn't end up with two
    // sets.
    resetRowActions(*cell);
    auto actions = std::make_shared<TableViewSwipeActionsView>();
    // The table holds the cell, which holds the buttons and their closures. A strong pointer here
    // would close that ring and keep the table alive.
    std::weak_ptr<TableView> weakTable = std::static_pointer_cast<TableView>(table.shared_from_this());
    double width = 0;
    const Rect b = cell->bounds();
    const Font font = Font::system(15, FontWeight::medium);
    for (const auto& action : configuration->actions) {
        if (!action) continue;
        auto button = std::make_shared<Button>(ButtonType::custom);
        // Named for the console by its title, else its picture's name, else its place.
        const std::string name = action->title && !action->title->empty() ? *action->title
                                 : action->image && !action->image->name().empty()
                                     ? action->image->name()
                                     : std::to_string(actions->subviews().size() + 1);
        button->accessibilityIdentifier = std::string("TableViewSwipeActions.") + name;
        button->setTitle(action->title);
        button->setTitleColor(Color::white());
        button->titleLabel()->font = font;
        // A picture sized from a named one without its pixels shows the named one's.
        ImagePtr image = action->image;
        if (image && !image->bitmap() && !image->name().empty())
            if (auto named = Image::named(image->name()); named && named->bitmap()) image = named;
        if (image) button->setImage(image);
        button->setBackgroundColor(action->backgroundColor.value_or(
            action->style == ContextualActionStyle::destructive ? Color(1, 0.23, 0.19) : Color::grey(0.56)));
        // The title's width is rounded up and given 30 of padding, with a floor of 74: a text 50.2
        // wide gives 81, one 20 wide gives 74.
        const double w = std::max(74.0, std::ceil(GraphicsContext::measureText(action->title.value_or(""), font).width) + 30);
        button->setFrame({width, 0, w, b.height()});
        // Serves as the next button's x and, at the end, as the total: widths 74 and 81 place the
        // second button at 74 and slide the row by 155.
        width += w;
        // The button keeps its action while it shows.
        button->addAction(touchUpInside, [weakTable, chosen = action, row](Control&) {
            auto list = weakTable.lock();
            if (!list) return;
            // The row closes before the handler runs, so a handler that changes the table starts
            // with no row open.
            hideSwipeActions(*list);
            tapSwipeAction(*list, row, *chosen);
        });
        actions->addSubview(button);
    }
    // The buttons start just past the cell's right edge and the shifted bounds bring them in. In a
    // cell 375 wide with 155 of buttons, they show from 220 to 375.
    actions->setFrame({b.width(), 0, width, b.height()});
    cell->addSubview(actions);
    // The row slides aside by the buttons' width; they come in beside it.
    cell->setBounds({{width, b.minY()}, b.size});
    return true;
}

// Can be run again at each layout: the pan is added only once, and a cell's existing control is
// reused.
void updateRowEditingControls(TableView& table) {
    auto offering = std::dynamic_pointer_cast<TableViewSwipeActionsDelegate>(table.delegate());
    const auto& recognizers = table.gestureRecognizers();
    const bool hasPan =
        std::any_of(recognizers.begin(), recognizers.end(), [](const auto& g) { return g && isRowActionsPan(*g); });
    if (offering && !hasPan) {
        auto pan = std::make_shared<RowActionsPan>();
        pan->addTarget(rowEditingPan);
        table.addGestureRecognizer(pan);
    }
    auto source = table.dataSource();
    for (const auto& cell : table.visibleCells()) {
        auto path = table.indexPathForCell(*cell);
        // The data source is asked only while the table is editing and the cell still has a path.
        const bool movable = table.isEditing() && source && path && source->canMoveRow(table, *path);
        auto control = rowEditingReorderControl(*cell);
        const auto& content = cell->contentView();
        const Size size = cell->bounds().size;
        if (!movable) {
            if (control) {
                control->removeFromSuperview();
                // The full width is restored only when a control was taken away, and only if the
                // content view is still the cell's own child.
                if (content->superview() == cell) content->setFrame({{0, 0}, size});
            }
            continue;
        }
        if (!control) {
            control = rowEditingMakeReorderControl();
            cell->addSubview(control);
        }
        // Done for old controls as well as new ones, so they follow a change in the cell's size.
        rowEditingPlaceReorderControl(*control, *cell);
        // The row's content makes room for the control, as it does on the phone.
        const Rect room{0, 0, std::max(0.0, size.width - rowEditingReorderWidth), size.height};
        // An unchanged frame is not set again. A cell 375 wide leaves 335 for the content; one
        // narrower than the control leaves 0, not a negative width.
        if (content->superview() == cell && content->frame() != room) content->setFrame(room);
    }
}

} // namespace ui
