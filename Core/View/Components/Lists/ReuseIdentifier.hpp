#pragma once
// Cells, headers and supplementary views are registered and dequeued under
// their plain class name (no namespace), which is also their layout file's.
#include <string>
#include <typeinfo>

#include "Platform/UI/View.hpp"

namespace drovo {

// A class that states its name (`static constexpr const char* typeName`) is
// known by it; others by their type's short name.
template <class T>
std::string reuseIdentifier() {
    if constexpr (requires { T::typeName; }) return T::typeName;
    else return ui::shortTypeName(typeid(T));
}

} // namespace drovo
