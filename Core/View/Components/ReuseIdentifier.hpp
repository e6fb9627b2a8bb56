#pragma once
// Cells, headers and supplementary views are registered and dequeued under
// their plain class name (no namespace), which is also their layout file's.
#include <string>
#include <typeinfo>

#include "Platform/UI/View.hpp"

namespace drovo {

template <class T>
std::string reuseIdentifier() {
    return ui::shortTypeName(typeid(T));
}

} // namespace drovo
