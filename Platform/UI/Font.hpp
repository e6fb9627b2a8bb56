#pragma once
// Fonts as data: a family name, a size and a weight. System fonts by size and
// weight; named fonts only when registered (as a bundled font file would be);
// Dynamic Type sizes from one table of text styles and content-size categories.
#include <optional>
#include <string>

#include "Platform/UI/TraitCollection.hpp"
#include "UIExport.hpp"

namespace ui {

enum class FontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

enum class TextStyle { largeTitle, title1, title2, title3, headline, body, callout, subheadline, footnote, caption1, caption2 };

class UI_EXPORT Font {
public:
    static constexpr const char* systemFamily = ".SystemUI";
    // The size of text nothing gives a font: a label's, a text field's.
    static constexpr double defaultPointSize = 17;

    Font() : Font(systemFamily, defaultPointSize, FontWeight::regular) {}
    Font(std::string name, double size, FontWeight weight = FontWeight::regular)
        : name_(std::move(name)), size_(size), weight_(weight) {}

    static Font system(double size, FontWeight weight = FontWeight::regular) { return {systemFamily, size, weight}; }
    static Font boldSystem(double size) { return system(size, FontWeight::bold); }
    // None when no font of that name was registered.
    static std::optional<Font> named(const std::string& name, double size);
    static void registerFont(const std::string& name, FontWeight weight = FontWeight::regular);
    static void removeAllRegistered();

    // The text style's size for the category (the platform's Dynamic Type table).
    static double preferredSize(TextStyle style, ContentSizeCategory category);
    static Font preferred(TextStyle style, ContentSizeCategory category = ContentSizeCategory::large);
    // This font scaled as the style scales from the default category to `category`.
    Font scaled(TextStyle style, ContentSizeCategory category) const;
    // A font made by FontMetrics remembers its style and base size, so a
    // label or title that adjusts to the content size can scale it again
    // (see rescaled); other fonts have no scaling style.
    const std::optional<TextStyle>& scalingStyle() const { return scalingStyle_; }
    double baseSize() const { return baseSize_ > 0 ? baseSize_ : size_; }
    // For a category: the base size scaled by the scaling style; a font
    // without one is returned unchanged.
    Font rescaled(ContentSizeCategory category) const;

    const std::string& name() const { return name_; }
    double pointSize() const { return size_; }
    FontWeight weight() const { return weight_; }
    bool isSystem() const { return name_ == systemFamily; }
    Font withSize(double size) const { return {name_, size, weight_}; }
    std::string description() const;

    bool operator==(const Font&) const = default;

private:
    friend class FontMetrics;
    std::string name_;
    double size_;
    FontWeight weight_;
    std::optional<TextStyle> scalingStyle_;
    double baseSize_ = 0;
};

} // namespace ui
