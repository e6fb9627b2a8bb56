/*
 * Keeps the title looks of bar button items in one process-wide registry and finds the fitting one
 * when asked. The setters only store: nothing here tells items already on show. States are matched
 * exactly, so a look set for state 0 does not answer for state 1.
 */
#include "Platform/UI/BarButtonItem.hpp"

#include <vector>

#include "Platform/UI/ViewController.hpp"

namespace ui {

namespace {
struct BarButtonContainerAppearance {
    std::string key;
    BarButtonItemAppearance::Matcher matcher;
    std::map<unsigned, TextAttributes> attributes;
};

struct BarButtonAppearanceRegistry {
    std::map<unsigned, TextAttributes> global;
    std::vector<BarButtonContainerAppearance> containers;
};

BarButtonAppearanceRegistry& barButtonAppearanceRegistry() {
    static BarButtonAppearanceRegistry registry;
    return registry;
}
} // namespace

void BarButtonItemAppearance::setTitleTextAttributes(TextAttributes attributes, unsigned state) {
    barButtonAppearanceRegistry().global[state] = std::move(attributes);
}

void BarButtonItemAppearance::setForContainer(std::string key, Matcher matcher, TextAttributes attributes, unsigned state) {
    auto& containers = barButtonAppearanceRegistry().containers;
    BarButtonContainerAppearance entry{std::move(key), std::move(matcher), {}};
    for (auto it = containers.begin(); it != containers.end(); ++it)
        if (it->key == entry.key) {
            // The class's looks for other states move to the new entry: setting state 1 after
            // state 0 keeps both, while the entry goes to the end of the list.
            entry.attributes = std::move(it->attributes);
            containers.erase(it);
            break;
        }
    entry.attributes[state] = std::move(attributes);
    containers.push_back(std::move(entry)); // the latest set wins among classes of one container
}

std::optional<TextAttributes> BarButtonItemAppearance::titleTextAttributes(const BarButtonItem& item,
                                                                           const ViewController* controller, unsigned state) {
    if (auto own = item.titleTextAttributes.find(state); own != item.titleTextAttributes.end()) return own->second;
    const auto& registry = barButtonAppearanceRegistry();
    // Owns the parent that `c` points to, so that it stays alive while its matchers run and its
    // own parent is fetched.
    std::shared_ptr<const ViewController> keep;
    for (const ViewController* c = controller; c; c = keep.get()) {
        // Goes from the newest entry to the oldest. A matching entry without this state is passed
        // over, so an older entry, a parent's or the process-wide look can still answer.
        for (auto container = registry.containers.rbegin(); container != registry.containers.rend(); ++container)
            if (container->matcher(*c))
                if (auto found = container->attributes.find(state); found != container->attributes.end()) return found->second;
        keep = c->parent();
    }
    if (auto found = registry.global.find(state); found != registry.global.end()) return found->second;
    return std::nullopt;
}

void BarButtonItemAppearance::reset() {
    auto& registry = barButtonAppearanceRegistry();
    registry.global.clear();
    registry.containers.clear();
}

} // namespace ui
