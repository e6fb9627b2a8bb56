#pragma once
// A screen's or cell's outlet built in code: a view named "<owner>.<name>"
// (the walks and tests find it by that name) at `frame`, held by `parent`
// until a layout takes it.
#include <memory>
#include <string>

#include "Platform/UI/View.hpp"

namespace drovo {

template <class V>
std::shared_ptr<V> marketsPlayOutlet(ui::View& parent, const std::string& owner, const std::string& name, ui::Rect frame = {}) {
    auto view = std::make_shared<V>(frame);
    view->setFrame(frame);
    view->accessibilityIdentifier = owner + "." + name;
    parent.addSubview(view);
    return view;
}

} // namespace drovo
