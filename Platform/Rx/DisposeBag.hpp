#pragma once
// Owns subscriptions for an object: when the bag is destroyed (with its owner)
// or replaced by assignment, everything in it is disposed of.
#include <mutex>
#include <vector>

#include "Platform/Rx/Disposable.hpp"

namespace rx {

class RX_EXPORT DisposeBag {
public:
    DisposeBag() = default;
    ~DisposeBag();
    DisposeBag(const DisposeBag&) = delete;
    DisposeBag& operator=(const DisposeBag&) = delete;
    // Assigning a fresh bag disposes of the old contents (the usual way to reset).
    DisposeBag(DisposeBag&& other) noexcept;
    DisposeBag& operator=(DisposeBag&& other) noexcept;

    // Inserting into a bag that has been reset keeps working: the bag is live again.
    void insert(const Disposable& disposable);
    std::size_t count() const;
    // Disposes of everything held and empties the bag.
    void dispose();

private:
    mutable std::mutex mutex_;
    std::vector<Disposable> items_;
};

} // namespace rx
