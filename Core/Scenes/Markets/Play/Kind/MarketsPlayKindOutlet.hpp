#pragma once
// A screen's or a cell's own view: made with its frame, named
// "<owner>.<outlet>" (the name the console and the look check read) and
// added to its holder.
#include <memory>
#include <string>

#include "Platform/UI/View.hpp"

namespace drovo {

template <class V>
std::shared_ptr<V> marketsPlayOutlet(ui::View& holder, const std::string& owner, const std::string& outlet, ui::Rect frame = {}) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = owner + "." + outlet;
    holder.addSubview(view);
    return view;
}

} // namespace drovo
