#pragma once
// An outlet made in code: a new view named by its identifier (an owner's
// name, ".", the outlet's), added to its holder. `marketsPlayOutlet` sets the
// frame on a view made without one; `marketsPlayFramedOutlet` makes the view
// with it. Included by .cpp files only.
#include <memory>
#include <string>

#include "Platform/UI/View.hpp"

namespace drovo {

template <class V>
std::shared_ptr<V> marketsPlayOutlet(ui::View& holder, const std::string& identifier, ui::Rect frame = {}) {
    auto view = std::make_shared<V>();
    view->setFrame(frame);
    view->accessibilityIdentifier = identifier;
    holder.addSubview(view);
    return view;
}

template <class V>
std::shared_ptr<V> marketsPlayFramedOutlet(ui::View& holder, const std::string& identifier, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = identifier;
    holder.addSubview(view);
    return view;
}

template <class V>
std::shared_ptr<V> marketsPlayFramedOutlet(ui::View& holder, const std::string& owner, const std::string& outlet, ui::Rect frame) {
    return marketsPlayFramedOutlet<V>(holder, owner + "." + outlet, frame);
}

} // namespace drovo
