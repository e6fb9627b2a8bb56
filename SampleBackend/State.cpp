/*
 * Keeps one JSON document in memory and mirrors it to a file when it has one. The public methods
 * hold mutex_ for their whole call and save relies on that, taking no lock itself, so the file
 * follows the order of the changes. An edit runs under the lock and must not call back into the
 * same State, which would lock the mutex twice.
 */
#include "SampleBackend/State.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

namespace drovo::sample {

State::State(std::optional<std::filesystem::path> file) : file_(std::move(file)) {
    if (!file_) return;
    std::ifstream in(*file_, std::ios::binary);
    if (!in) return;
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // With exceptions off, bad text gives a discarded value, which is no object, so doc_ stays
    // empty.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object()) doc_ = std::move(parsed);
}

nlohmann::json State::snapshot() const {
    std::lock_guard lock(mutex_);
    return doc_;
}

nlohmann::json State::get(const nlohmann::json::json_pointer& at, nlohmann::json fallback) const {
    std::lock_guard lock(mutex_);
    return doc_.contains(at) ? doc_.at(at) : fallback;
}

void State::change(const std::function<void(nlohmann::json&)>& edit) {
    std::lock_guard lock(mutex_);
    // Edited on a copy: an edit that fails half-way leaves nothing behind.
    auto edited = doc_;
    edit(edited);
    // Read after the edit, from 0 when absent: the first change gives 1.
    edited["revision"] = edited.value("revision", std::int64_t{0}) + 1;
    doc_ = std::move(edited);
    save();
}

void State::changeAside(const std::function<void(nlohmann::json&)>& edit) {
    std::lock_guard lock(mutex_);
    auto edited = doc_;
    edit(edited);
    doc_ = std::move(edited);
    save();
}

std::int64_t State::revision() const {
    std::lock_guard lock(mutex_);
    return doc_.value("revision", std::int64_t{0});
}

void State::clear() {
    std::lock_guard lock(mutex_);
    doc_ = nlohmann::json::object();
    save();
}

void State::save() const {
    if (!file_) return;
    std::error_code ignored;
    if (file_->has_parent_path()) std::filesystem::create_directories(file_->parent_path(), ignored);
    const auto partial = std::filesystem::path(file_->string() + ".partial");
    {
        // The block closes the stream before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << doc_.dump(1);
        if (!out) return;
    }
    std::filesystem::rename(partial, *file_, ignored);
}

} // namespace drovo::sample
