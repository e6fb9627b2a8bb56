#pragma once
// A view made in code and named by its identifier ("<owner>.<outlet>", the
// name the console and the look check read) before its holder places it: in
// a stack, a cell's frame or a layout of its own. Its arguments go to its
// constructor as given, so a view keeps the frame it is made with. Included
// by .cpp files only. The identifier remembers the caller's line (its
// conversion takes the place of the call), so a fault line leads there.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Platform/UI/Identifier.hpp"

namespace drovo {

template <class V, class... Args>
std::shared_ptr<V> marketsPlayNamed(ui::Identifier::Set identifier, Args&&... args) {
    auto view = std::make_shared<V>(std::forward<Args>(args)...);
    // A bar item's identifier is a plain text: it takes the text alone.
    if constexpr (std::is_assignable_v<decltype((view->accessibilityIdentifier)), ui::Identifier::Set>)
        view->accessibilityIdentifier = std::move(identifier);
    else view->accessibilityIdentifier = std::move(identifier.text);
    return view;
}

} // namespace drovo
