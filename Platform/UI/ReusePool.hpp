#pragma once
// Registration and reuse of list cells by identifier: a factory per
// identifier (a class or a nib) and a queue of views waiting to be reused.
// Shared by table and collection views.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

template <class V>
class ReusePool {
public:
    using Factory = std::function<std::shared_ptr<V>()>;

    void registerFactory(const std::string& identifier, Factory factory) { factories_[identifier] = std::move(factory); }
    template <class T>
    void registerClass(const std::string& identifier) {
        registerFactory(identifier, [] { return std::static_pointer_cast<V>(std::make_shared<T>()); });
    }
    // The nib's root view must be a V (anything else dequeues as null).
    void registerNib(const std::string& nibName, const std::string& identifier) {
        registerFactory(identifier, [nibName] {
            return std::dynamic_pointer_cast<V>(LayoutBuilderRegistry::shared().instantiateNib(nibName));
        });
    }
    bool isRegistered(const std::string& identifier) const { return factories_.count(identifier) != 0; }

    // A waiting view of that identifier (reused: the caller prepares it), or
    // a new one, or null when nothing is registered under the identifier.
    std::shared_ptr<V> take(const std::string& identifier, bool& reused) {
        reused = false;
        auto& queue = waiting_[identifier];
        if (!queue.empty()) {
            auto view = queue.back();
            queue.pop_back();
            reused = true;
            return view;
        }
        auto it = factories_.find(identifier);
        if (it == factories_.end()) return nullptr;
        return it->second();
    }
    void put(const std::string& identifier, std::shared_ptr<V> view) {
        if (view) waiting_[identifier].push_back(std::move(view));
    }
    std::size_t waitingCount(const std::string& identifier) const {
        auto it = waiting_.find(identifier);
        return it == waiting_.end() ? 0 : it->second.size();
    }

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<V>>> waiting_;
};

} // namespace ui
