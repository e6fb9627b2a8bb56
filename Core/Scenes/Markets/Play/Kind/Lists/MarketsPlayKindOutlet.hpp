#pragma once
// An outlet made in code: a new view named by its identifier (an owner's
// name, ".", the outlet's: the name the console and the look check read),
// added to its holder. `marketsPlayOutlet(holder, identifier, frame)` sets the
// frame on a view made without one; `marketsPlayOutlet(holder, owner, outlet,
// frame)` and `marketsPlayFramedOutlet` make the view with it. Included by
// .cpp files and the row templates only. Each remembers its caller's line as
// the place that named the view, so the look check's fault lines lead to the
// screen's code rather than to these helpers.
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "Platform/UI/View.hpp"

namespace drovo {

template <class V>
std::shared_ptr<V> marketsPlayOutlet(ui::View& holder, ui::Identifier::Set identifier, ui::Rect frame = {}) {
    auto view = std::make_shared<V>();
    view->setFrame(frame);
    view->accessibilityIdentifier = std::move(identifier);
    holder.addSubview(view);
    return view;
}

template <class V>
std::shared_ptr<V> marketsPlayFramedOutlet(ui::View& holder, ui::Identifier::Set identifier, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = std::move(identifier);
    holder.addSubview(view);
    return view;
}

template <class V>
std::shared_ptr<V> marketsPlayFramedOutlet(ui::View& holder, const std::string& owner, const std::string& outlet, ui::Rect frame,
                                           std::source_location where = std::source_location::current()) {
    return marketsPlayFramedOutlet<V>(holder, ui::Identifier::Set(owner + "." + outlet, where), frame);
}

// The outlet as a string view, so that a frame written in braces goes to the
// first form and never reads as a name. Made with its frame and given it again,
// in case its making sized it otherwise.
template <class V>
std::shared_ptr<V> marketsPlayOutlet(ui::View& holder, const std::string& owner, std::string_view outlet, ui::Rect frame = {},
                                     std::source_location where = std::source_location::current()) {
    auto view = marketsPlayFramedOutlet<V>(holder, owner, std::string(outlet), frame, where);
    view->setFrame(frame);
    return view;
}

} // namespace drovo
