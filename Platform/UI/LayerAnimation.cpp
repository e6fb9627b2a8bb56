/*
 * Keeps property animations outside the layers, in one process-wide table keyed by layer address
 * and guarded by one mutex. Nothing ticks: values are computed from the clock when asked for, and
 * ended entries are swept out of a layer's list when that layer is looked up. Because the key is a
 * bare address, a layer's destructor has to drop its entry, or a new layer at the same address
 * would inherit the animations.
 */
#include "Platform/UI/LayerAnimation.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "Platform/Dispatch/Dispatch.hpp"

namespace ui {

namespace {

struct LayerAnimationEntry {
    std::string key;
    BasicAnimation animation;
};

struct LayerAnimationTable {
    std::mutex mutex;
    std::map<const Layer*, std::vector<LayerAnimationEntry>> byLayer;
};

LayerAnimationTable& layerAnimationTable() {
    static auto* table = new LayerAnimationTable; // layers may outlive static destruction order
    return *table;
}

// A repeat count below 1 still means one full run: with beginTime 10 and duration 0.5, a count of
// 3 ends at 11.5 and a count of 0 at 10.5.
bool layerAnimationEnded(const BasicAnimation& a, double now) {
    if (!a.isRemovedOnCompletion || std::isinf(a.repeatCount)) return false;
    return now >= a.beginTime + a.duration * std::max(a.repeatCount, 1.0);
}

// The entries still running, the ended ones removed.
std::vector<LayerAnimationEntry>* layerAnimationsLocked(LayerAnimationTable& table, const Layer* layer) {
    // The caller must hold the table's mutex, and may use the returned pointer only while it does.
    auto it = table.byLayer.find(layer);
    if (it == table.byLayer.end()) return nullptr;
    const double now = dispatch::Clock::uptime();
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [now](const LayerAnimationEntry& e) { return layerAnimationEnded(e.animation, now); }),
               list.end());
    if (list.empty()) {
        table.byLayer.erase(it);
        return nullptr;
    }
    return &list;
}

} // namespace

void addAnimation(Layer& layer, BasicAnimation animation, const std::string& key) {
    animation.beginTime = dispatch::Clock::uptime();
    auto& table = layerAnimationTable();
    std::lock_guard lock(table.mutex);
    auto& list = table.byLayer[&layer];
    // Erasing and then appending, rather than replacing in place, makes a re-added key the newest
    // entry, which presentationValue looks at first.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const LayerAnimationEntry& e) { return e.key == key; }), list.end());
    list.push_back({key, std::move(animation)});
}

std::optional<BasicAnimation> animationForKey(const Layer& layer, const std::string& key) {
    auto& table = layerAnimationTable();
    std::lock_guard lock(table.mutex);
    auto* list = layerAnimationsLocked(table, &layer);
    if (!list) return std::nullopt;
    for (const auto& e : *list)
        if (e.key == key) return e.animation;
    return std::nullopt;
}

std::vector<std::string> propertyAnimationKeys(const Layer& layer) {
    auto& table = layerAnimationTable();
    std::lock_guard lock(table.mutex);
    std::vector<std::string> keys;
    if (auto* list = layerAnimationsLocked(table, &layer))
        for (const auto& e : *list) keys.push_back(e.key);
    return keys;
}

std::optional<double> presentationValue(const Layer& layer, const std::string& keyPath) {
    auto& table = layerAnimationTable();
    std::lock_guard lock(table.mutex);
    auto* list = layerAnimationsLocked(table, &layer);
    if (!list) return std::nullopt;
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        const auto& a = it->animation;
        if (a.keyPath != keyPath) continue;
        const double elapsed = dispatch::Clock::uptime() - a.beginTime;
        // Also keeps the division below from dividing by zero.
        if (a.duration <= 0) return a.toValue;
        // Progress is counted in runs: from 0 to 10 with duration 2 and repeatCount 3, 3 seconds
        // make 1.5 runs, so the fraction is 0.5 and the value 5.
        const double runs = elapsed / a.duration;
        const double limit = std::isinf(a.repeatCount) ? runs : std::min(runs, std::max(a.repeatCount, 1.0));
        // Within the current run (a finished, kept animation rests at its end).
        double fraction = limit - std::floor(limit);
        // At 3 of 3 runs the floor leaves a fraction of 0, which would jump back to fromValue. A
        // count of 2.5 also comes to rest at toValue, not half way.
        if (limit >= std::max(a.repeatCount, 1.0)) fraction = 1;
        return a.fromValue + (a.toValue - a.fromValue) * fraction;
    }
    return std::nullopt;
}

bool layerAnimationsRunning() {
    auto& table = layerAnimationTable();
    std::lock_guard lock(table.mutex);
    const double now = dispatch::Clock::uptime();
    // Reads without sweeping, so ended entries may still be listed; the time check skips them,
    // along with kept animations that already rest at their end.
    for (const auto& [layer, list] : table.byLayer)
        for (const auto& entry : list) {
            const auto& a = entry.animation;
            if (std::isinf(a.repeatCount) || now < a.beginTime + a.duration * std::max(a.repeatCount, 1.0)) return true;
        }
    return false;
}

namespace detail {
void dropPropertyAnimations(const Layer* layer) {
    auto& table = layerAnimationTable();
    std::lock_guard lock(table.mutex);
    table.byLayer.erase(layer);
}
} // namespace detail

} // namespace ui
