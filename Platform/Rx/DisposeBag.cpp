/*
 * Owns disposables until the bag is disposed of, assigned over or destroyed. Each of these swaps
 * the list out under the lock and disposes of the items after releasing it.
 */
#include "Platform/Rx/DisposeBag.hpp"

namespace rx {

DisposeBag::~DisposeBag() { dispose(); }

DisposeBag::DisposeBag(DisposeBag&& other) noexcept {
    std::lock_guard lock(other.mutex_);
    items_.swap(other.items_);
}

// The two locks are taken one after the other, never together, so two bags assigned to each other
// on different threads cannot deadlock.
DisposeBag& DisposeBag::operator=(DisposeBag&& other) noexcept {
    if (this == &other) return *this;
    std::vector<Disposable> incoming;
    {
        std::lock_guard lock(other.mutex_);
        incoming.swap(other.items_);
    }
    std::vector<Disposable> old;
    {
        std::lock_guard lock(mutex_);
        old.swap(items_);
        items_ = std::move(incoming);
    }
    for (auto& d : old) d.dispose();
    return *this;
}

// The bag keeps no disposed state: an item inserted after dispose is held until the next one.
void DisposeBag::insert(const Disposable& disposable) {
    std::lock_guard lock(mutex_);
    items_.push_back(disposable);
}

std::size_t DisposeBag::count() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

void DisposeBag::dispose() {
    std::vector<Disposable> old;
    {
        std::lock_guard lock(mutex_);
        old.swap(items_);
    }
    for (auto& d : old) d.dispose();
}

} // namespace rx
