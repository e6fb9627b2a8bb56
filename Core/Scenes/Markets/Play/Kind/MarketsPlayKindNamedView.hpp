#pragma once
// A view made in code and named by its identifier ("<owner>.<outlet>", the
// name the console and the look check read) before its holder places it: in
// a stack, a cell's frame or a layout of its own. Its arguments go to its
// constructor as given, so a view keeps the frame it is made with. Included
// by .cpp files only.
#include <memory>
#include <string>
#include <utility>

namespace drovo {

template <class V, class... Args>
std::shared_ptr<V> marketsPlayNamed(std::string identifier, Args&&... args) {
    auto view = std::make_shared<V>(std::forward<Args>(args)...);
    view->accessibilityIdentifier = std::move(identifier);
    return view;
}

} // namespace drovo
