#pragma once
// A position in a sectioned list: a section and an item (a row in tables).
#include <compare>
#include <functional>
#include <string>

namespace ui {

struct IndexPath {
    int section = 0;
    int item = 0;

    static IndexPath forRow(int row, int section) { return {section, row}; }
    static IndexPath forItem(int item, int section) { return {section, item}; }
    int row() const { return item; }
    // Appended piece by piece: a chain of + on temporaries draws a false
    // -Wrestrict from g++ 12 at -O3 where it is inlined.
    std::string description() const {
        std::string out = "[";
        out += std::to_string(section);
        out += ", ";
        out += std::to_string(item);
        out += ']';
        return out;
    }
    auto operator<=>(const IndexPath&) const = default;
};

} // namespace ui

template <>
struct std::hash<ui::IndexPath> {
    std::size_t operator()(const ui::IndexPath& p) const noexcept {
        return std::hash<long long>()((static_cast<long long>(p.section) << 32) ^ static_cast<unsigned>(p.item));
    }
};
