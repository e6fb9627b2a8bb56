#pragma once
// Sections of a reactive list: a section model (its header value) and its
// items. The animatable form carries identities: a section's identity is its
// model; an item's is its identity() when it has one, else the value itself.
#include <functional>
#include <string>
#include <vector>

namespace ui {

template <class Model, class Item>
struct SectionModel {
    using ItemType = Item;
    Model model;
    std::vector<Item> items;
    bool operator==(const SectionModel&) const = default;
};

template <class Identity, class Item>
struct AnimatableSectionModel {
    using ItemType = Item;
    Identity model;
    std::vector<Item> items;
    const Identity& identity() const { return model; }
    bool operator==(const AnimatableSectionModel&) const = default;
};

// The identity of a section or an item.
template <class T>
auto identityOf(const T& value) {
    if constexpr (requires { value.identity(); }) return value.identity();
    else return value;
}

} // namespace ui
