/*
 * Keeps a layer's place in the sublayer tree and its keyed transitions. A parent owns its
 * sublayers through shared pointers while the way back up is a raw pointer, so insertion, removal
 * and destruction each have to update both sides.
 */
#include "Platform/UI/Layer.hpp"

#include <algorithm>

#include "Platform/UI/LayerAnimation.hpp"

namespace ui {

Layer::~Layer() {
    detail::dropPropertyAnimations(this);
    // Sublayers that are also held elsewhere outlive this layer, and their raw back pointer would
    // otherwise dangle.
    for (auto& l : sublayers_) l->superlayer_ = nullptr;
}

void Layer::addSublayer(std::shared_ptr<Layer> layer) { insertSublayer(std::move(layer), sublayers_.size()); }

void Layer::insertSublayer(std::shared_ptr<Layer> layer, std::size_t index) {
    if (!layer || layer.get() == this) return;
    auto keep = layer;
    layer->removeFromSuperlayer();
    layer->superlayer_ = this;
    // The index is clamped after the removal above, so it counts positions without the moved
    // layer: in [a, b, c], inserting a at 2 or at 3 gives [b, c, a].
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(std::min(index, sublayers_.size())), std::move(layer));
}

void Layer::addTransition(LayerTransition transition, const std::string& key) {
    transitions_.insert_or_assign(key, std::move(transition));
}

const LayerTransition* Layer::transition(const std::string& key) const {
    auto it = transitions_.find(key);
    return it == transitions_.end() ? nullptr : &it->second;
}

std::vector<std::string> Layer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : transitions_) keys.push_back(entry.first);
    return keys;
}

void Layer::removeFromSuperlayer() {
    if (!superlayer_) return;
    auto& list = superlayer_->sublayers_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& l) { return l.get() == this; });
    // The list may hold the last reference: this layer lives until the end of the call.
    std::shared_ptr<Layer> keep;
    if (it != list.end()) {
        keep = *it;
        list.erase(it);
    }
    superlayer_ = nullptr;
}

} // namespace ui
