#pragma once
// What the demo's users changed: saved line-ups, profile edits, published
// communications, read marks, accepted invites and the like, as one JSON
// document. With a file it is read at start and written whole (under another
// name, then moved) after every change, so a restart keeps it; a file that
// does not parse is left alone and the state starts empty.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

namespace drovo::sample {

class State {
public:
    explicit State(std::optional<std::filesystem::path> file = std::nullopt);

    // A copy of the document.
    nlohmann::json snapshot() const;
    // Reads under the lock.
    nlohmann::json get(const nlohmann::json::json_pointer& at, nlohmann::json fallback = nullptr) const;
    // Changes the document under the lock and saves it; the revision moves on.
    // An edit that throws changes nothing.
    void change(const std::function<void(nlohmann::json&)>& edit);
    // Changes what no reply shows (the sessions): saved, the revision kept.
    void changeAside(const std::function<void(nlohmann::json&)>& edit);
    // Counts the changes ever made (kept in the file too).
    std::int64_t revision() const;
    // Empties it (and its file).
    void clear();

private:
    void save() const;

    std::optional<std::filesystem::path> file_;
    mutable std::mutex mutex_;
    nlohmann::json doc_ = nlohmann::json::object();
};

} // namespace drovo::sample
