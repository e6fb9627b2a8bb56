/*
 * Keeps formation codes in a vector and searches it linearly, which preserves insertion order.
 * Both constructors go through insert, so duplicates are dropped there and equality can rely on
 * their absence.
 */
#include "Tresk/TacticSet.hpp"

#include <algorithm>

#include "Tresk/HashCode.hpp"

namespace tresk {

TacticSet::TacticSet(std::initializer_list<std::string> codes) {
    for (const auto& code : codes) insert(code);
}

TacticSet::TacticSet(const std::vector<std::string>& codes) {
    for (const auto& code : codes) insert(code);
}

bool TacticSet::insert(std::string code) {
    if (contains(code)) return false;
    codes_.push_back(std::move(code));
    return true;
}

bool TacticSet::contains(std::string_view code) const { return std::find(codes_.begin(), codes_.end(), code) != codes_.end(); }

// With no duplicates on either side, equal sizes plus one-way containment already prove equality.
bool TacticSet::operator==(const TacticSet& other) const {
    if (codes_.size() != other.codes_.size()) return false;
    return std::all_of(codes_.begin(), codes_.end(), [&](const std::string& c) { return other.contains(c); });
}

// Has to stay independent of order, because sets that compare equal may have been filled in
// different orders.
std::int32_t TacticSet::hashCode() const {
    std::int32_t h = 0;
    for (const auto& code : codes_) h = detail::add(h, detail::stringHash(code));
    return h;
}

std::string TacticSet::toString() const {
    std::string text = "[";
    for (std::size_t k = 0; k < codes_.size(); ++k) {
        if (k) text += ", ";
        text += codes_[k];
    }
    return text + "]";
}

} // namespace tresk
