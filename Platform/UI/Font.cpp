/*
 * Resolves named fonts through a locked, process-wide registry and takes Dynamic Type sizes from a
 * constant table. Scaling multiplies by the ratio between the table's size for a category and its
 * size for large.
 */
#include "Platform/UI/Font.hpp"

#include <cstdio>
#include <map>
#include <mutex>

namespace ui {

namespace {
struct FontRegistry {
    std::mutex mutex;
    std::map<std::string, FontWeight> fonts;
};
FontRegistry& fontRegistry() {
    static FontRegistry* r = new FontRegistry;
    return *r;
}

// Rows: content-size categories from extra small to accessibility XXXL.
// Columns: largeTitle, title1, title2, title3, headline, body, callout,
// subheadline, footnote, caption1, caption2.
constexpr double sizes[12][11] = {
    {31, 25, 19, 17, 14, 14, 13, 12, 12, 11, 11}, {32, 26, 20, 18, 15, 15, 14, 13, 12, 11, 11},
    {33, 27, 21, 19, 16, 16, 15, 14, 12, 11, 11}, {34, 28, 22, 20, 17, 17, 16, 15, 13, 12, 11},
    {36, 30, 24, 22, 19, 19, 18, 17, 15, 14, 13}, {38, 32, 26, 24, 21, 21, 20, 19, 17, 16, 15},
    {40, 34, 28, 26, 23, 23, 22, 21, 19, 18, 17}, {44, 38, 34, 31, 28, 28, 26, 25, 23, 22, 20},
    {48, 43, 39, 37, 33, 33, 32, 30, 27, 26, 24}, {52, 48, 44, 43, 40, 40, 38, 36, 33, 32, 29},
    {56, 53, 50, 49, 47, 47, 44, 42, 38, 37, 34}, {60, 58, 56, 55, 53, 53, 51, 49, 44, 43, 40},
};
} // namespace

// The weight comes from the registration, not from the caller; registering a name again replaces
// it for later lookups.
std::optional<Font> Font::named(const std::string& name, double size) {
    auto& r = fontRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.fonts.find(name);
    if (it == r.fonts.end()) return std::nullopt;
    return Font(name, size, it->second);
}

void Font::registerFont(const std::string& name, FontWeight weight) {
    auto& r = fontRegistry();
    std::lock_guard lock(r.mutex);
    r.fonts.insert_or_assign(name, weight);
}

void Font::removeAllRegistered() {
    auto& r = fontRegistry();
    std::lock_guard lock(r.mutex);
    r.fonts.clear();
}

// The enum values serve directly as row and column, so the order of both enums must match the
// table.
double Font::preferredSize(TextStyle style, ContentSizeCategory category) {
    return sizes[static_cast<int>(category)][static_cast<int>(style)];
}

Font Font::preferred(TextStyle style, ContentSizeCategory category) {
    return system(preferredSize(style, category), style == TextStyle::headline ? FontWeight::semibold : FontWeight::regular);
}

// One category above large, body goes from 17 to 19, so a 34 point font becomes 38. The result
// keeps no scaling style, so rescaled leaves it as it is.
Font Font::scaled(TextStyle style, ContentSizeCategory category) const {
    double factor = preferredSize(style, category) / preferredSize(style, ContentSizeCategory::large);
    return withSize(size_ * factor);
}

Font Font::rescaled(ContentSizeCategory category) const {
    if (!scalingStyle_) return *this;
    Font out = *this;
    // Starts from the base size, not the current one, so repeated changes do not add up: 34
    // becomes 38 and returns to 34 at large.
    out.size_ = baseSize() * preferredSize(*scalingStyle_, category) / preferredSize(*scalingStyle_, ContentSizeCategory::large);
    return out;
}

std::string Font::description() const {
    char buf[96];
    // Bold system text at 17 gives ".SystemUI 17 w6"; a name too long for the buffer is cut off.
    std::snprintf(buf, sizeof buf, "%s %g w%d", name_.c_str(), size_, static_cast<int>(weight_));
    return buf;
}

} // namespace ui
