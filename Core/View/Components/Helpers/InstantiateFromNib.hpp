#pragma once
// The first view of the layout file named after a class, when it is of that
// class; none otherwise (also when nothing is registered under the name).
#include <memory>

#include "Core/View/Components/Lists/ReuseIdentifier.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"

namespace drovo {

template <class V>
std::shared_ptr<V> instantiateFromNib() {
    return std::dynamic_pointer_cast<V>(ui::LayoutBuilderRegistry::shared().instantiateNib(reuseIdentifier<V>()));
}

} // namespace drovo
