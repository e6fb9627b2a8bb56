#pragma once
// Slows guessing: after a few failed tries under one key (an account's
// password or codes, a client's address) each further try must wait, twice
// as long each time up to a cap, on the back-end's clock. A key is forgotten
// after a quiet spell, and only so many keys are kept.
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace drovo::sample {

class Throttle {
public:
    struct Policy {
        int freeTries = 5;
        std::int64_t firstWaitMs = 1000;
        std::int64_t longestWaitMs = 5 * 60 * 1000;
        std::int64_t forgetAfterMs = 15 * 60 * 1000;
        std::size_t keys = 10000;
    };
    explicit Throttle(Policy policy) : policy_(policy) {}

    // Milliseconds the key must still wait before its next try (0: it may try now).
    std::int64_t waitFor(const std::string& key, std::int64_t now) const;
    void failed(const std::string& key, std::int64_t now);
    // A right answer forgets the key's failures.
    void succeeded(const std::string& key);

private:
    struct Entry {
        int failures = 0;
        std::int64_t last = 0;
    };
    std::int64_t waitOf(const Entry& entry, std::int64_t now) const;

    Policy policy_;
    mutable std::mutex mutex_;
    std::map<std::string, Entry> entries_;
};

} // namespace drovo::sample
