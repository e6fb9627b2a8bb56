#pragma once
// The constraint layout of view trees, private to the toolkit: what the layout
// pass, fitting sizes and self-sizing lists ask of the solve. View.hpp only
// forward-declares the per-tree state.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

class View;
class Label;
class LayoutConstraint;
enum class LayoutAttribute;

namespace layout_engine {

// Whether the layout pass solves constraints and stacks, lists self-size and
// fitting sizes solve (on; switching it off lays out by frames alone).
UI_EXPORT bool enabled();
UI_EXPORT void setEnabled(bool enabled);

// Full solves made so far by layout passes (fitting sizes left out), for
// diagnostics and tests: an update in place does not count.
UI_EXPORT std::uint64_t rebuildCount();
// Kept solves brought up to date in place so far (every node of the tree read
// again), for the same: a tree none of whose inputs moved is not updated.
UI_EXPORT std::uint64_t updateCount();

// Something the solve of the tree holding `view` reads may have changed (code
// ran in its layout pass, a constant moved): within a pass, that tree's solve
// is checked again; other trees' are not. `frameChanged`: the frame of
// `view`, unless the engine itself is giving it its solved frame.
void inputsChanged(View& view);
void frameChanged(const View& view);
// The constraints, views or stacks of the tree holding `view` changed: that
// tree's next solve rebuilds; other trees keep theirs.
void structureChanged(View& view);
// The natural size of a view in that tree changed: its next solve measures again.
void intrinsicSizeChanged(View& view);
// `view` is about to leave the tree it is in: that tree's solve drops its
// rows, and `view` is a top of its own (its old solve, if it had one, is dropped).
void leavingTree(View& view);
// `view` (with its subtree) has joined a tree: that tree's solve adds its rows.
void joinedTree(View& view);
// A constraint was installed on `holder` (activated), or taken off it.
void constraintAdded(View& holder, LayoutConstraint& constraint);
void constraintRemoved(View& holder, const LayoutConstraint& constraint);

// At the start of a layout pass entered at `view`: brings the solve of its
// tree up to date and gives `view` its own solved frame.
void willLayout(View& view);
// Before `view`'s layoutSubviews: gives its subviews placed by constraints
// their solved frames (again only where the solution moved, unless `force`).
void applyToSubviews(View& view, bool force);

// The size `view`'s own subtree of constraints gives it at `target` with the
// given priorities; none when no constraint of the subtree reaches the view.
std::optional<Size> fittingSize(const View& view, Size target, float horizontalPriority, float verticalPriority);

// A view placed by constraints whose position or size on an axis they leave
// open: the solve could move it there with every constraint holding as well
// as it does, so where it stands is the solve's pick, not what the code asked
// for; so is one two wishes of one strength share (two texts that hug or
// resist alike in a row with room to spare or too little). A side no
// constraint speaks of keeps the frame the code gave it: that is not open.
struct UndecidedPlace {
    std::weak_ptr<const View> view;
    bool vertical = false;
    bool position = false, size = false;
    // The constraints that do touch it on that axis, each with where the code
    // made it.
    std::vector<std::string> constraints;
};
// Those of the tree whose top is `top`, as its last solve left them; none
// when the tree has no solve that is current.
UI_EXPORT std::vector<UndecidedPlace> undecidedPlaces(View& top);
// The constraints of its tree that place `view` on the axis of `edge`
// (left, right, top or bottom), those naming that edge first; each with where
// the code made it. None for a view its constraints do not place.
UI_EXPORT std::vector<std::string> constraintsPlacing(const View& view, LayoutAttribute edge);

} // namespace layout_engine

} // namespace ui
