/*
 * Holds the items, their options and a change counter behind one mutex. Expiry is checked when
 * items are read, and expired items stay stored until the next write or reset.
 */
#include "Platform/UI/Pasteboard.hpp"

namespace ui {

Pasteboard& Pasteboard::general() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static auto* board = new Pasteboard;
    return *board;
}

// The caller must hold mutex_. The expiry moment itself already counts as expired.
bool Pasteboard::expiredLocked() const {
    return options_.expirationDate && fnd::Date::now().timeIntervalSince(*options_.expirationDate) >= 0;
}

void Pasteboard::setItems(std::vector<PasteboardItem> items, PasteboardOptions options) {
    std::lock_guard lock(mutex_);
    items_ = std::move(items);
    options_ = std::move(options);
    ++changeCount_;
}

std::vector<PasteboardItem> Pasteboard::items() const {
    std::lock_guard lock(mutex_);
    if (expiredLocked()) return {};
    return items_;
}

// Takes no lock itself, since setItems() locks the non-recursive mutex. Passing no text still
// counts as a write, and the default options drop any earlier expiry date.
void Pasteboard::setString(std::optional<std::string> text) {
    std::vector<PasteboardItem> items;
    if (text) items.push_back({{plainTextType, std::move(*text)}});
    setItems(std::move(items));
}

std::optional<std::string> Pasteboard::string() const {
    std::lock_guard lock(mutex_);
    if (expiredLocked() || items_.empty()) return std::nullopt;
    auto it = items_.front().find(plainTextType);
    if (it == items_.front().end()) return std::nullopt;
    if (auto text = std::get_if<std::string>(&it->second)) return *text;
    return std::nullopt;
}

PasteboardOptions Pasteboard::options() const {
    std::lock_guard lock(mutex_);
    return options_;
}

int Pasteboard::changeCount() const {
    std::lock_guard lock(mutex_);
    return changeCount_;
}

void Pasteboard::reset() {
    std::lock_guard lock(mutex_);
    items_.clear();
    options_ = {};
    changeCount_ = 0;
}

} // namespace ui
