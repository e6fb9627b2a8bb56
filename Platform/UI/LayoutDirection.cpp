#include "Platform/UI/LayoutDirection.hpp"

#include <iterator>
#include <map>
#include <memory>

#include "Platform/UI/View.hpp"

namespace ui {

namespace {

struct DirectionEntry {
    std::weak_ptr<const View> owner;
    SemanticContentAttribute attribute = SemanticContentAttribute::unspecified;
};

// Main thread only, as views are; entries of views that are gone are dropped
// at the next write.
std::map<const View*, DirectionEntry>& directionTable() {
    static std::map<const View*, DirectionEntry> table;
    return table;
}

} // namespace

void setSemanticContentAttribute(const View& view, SemanticContentAttribute attribute) {
    auto& table = directionTable();
    for (auto it = table.begin(); it != table.end();)
        it = it->second.owner.expired() && it->first != &view ? table.erase(it) : std::next(it);
    if (attribute == SemanticContentAttribute::unspecified) {
        table.erase(&view);
        return;
    }
    table[&view] = {view.weak_from_this(), attribute};
}

SemanticContentAttribute semanticContentAttribute(const View& view) {
    const auto& table = directionTable();
    auto it = table.find(&view);
    // A view made again at the address of one that is gone has no direction of its own.
    if (it == table.end() || (it->second.owner.expired() && !view.weak_from_this().expired()))
        return SemanticContentAttribute::unspecified;
    return it->second.attribute;
}

UserInterfaceLayoutDirection effectiveUserInterfaceLayoutDirection(const View& view) {
    for (const View* v = &view; v; v = v->superview().get()) {
        switch (semanticContentAttribute(*v)) {
        case SemanticContentAttribute::forceLeftToRight: return UserInterfaceLayoutDirection::leftToRight;
        case SemanticContentAttribute::forceRightToLeft: return UserInterfaceLayoutDirection::rightToLeft;
        case SemanticContentAttribute::unspecified: break;
        }
    }
    return UserInterfaceLayoutDirection::leftToRight;
}

} // namespace ui
