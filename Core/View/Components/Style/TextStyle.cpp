/*
 * Defines the type scale and the two operations on one of its steps: scaling the font and hashing.
 * Each constant is a function-local static, built from a size, a weight and a Dynamic Type style
 * on its first call and returned by reference afterwards. The scale uses just two weights, and
 * several steps share a size, so the Dynamic Type style is part of what tells them apart.
 */
#include "Core/View/Components/Style/TextStyle.hpp"

#include <string>

#include "Platform/UI/FontMetrics.hpp"

namespace drovo {

namespace {
TextStyle makeTextStyle(double size, ui::FontWeight weight, ui::TextStyle dynamicStyle) {
    return {ui::Font::system(size, weight), dynamicStyle};
}
// Compile-time constants, so they are ready even if a step is first asked for during static
// initialisation.
constexpr auto textScaleRegularWeight = ui::FontWeight::regular;
constexpr auto textScaleMediumWeight = ui::FontWeight::medium;
} // namespace

// The curve comes from textStyle and the starting size from font, so two steps of the same size
// can grow differently. The stored font is not changed, and scaling again starts from the base
// size.
ui::Font TextStyle::scaledFont(ui::ContentSizeCategory category) const {
    return ui::FontMetrics(textStyle).scaledFont(font, category);
}

// Built from the name, size, weight and Dynamic Type style. Equality compares the whole font, so
// what is mixed in here must be equal whenever two fonts are equal; fonts that differ elsewhere
// may share a hash, which costs only a collision.
std::size_t TextStyle::hash() const {
    std::size_t h = std::hash<std::string>{}(font.name());
    // Each step shifts the running hash before adding the next part, so the result depends on the
    // order of the calls below.
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<double>{}(font.pointSize()));
    mix(static_cast<std::size_t>(font.weight()));
    mix(static_cast<std::size_t>(textStyle));
    return h;
}

// clang-format off
const TextStyle& TextStyle::standard()       { static const TextStyle s = makeTextStyle(14, textScaleRegularWeight, ui::TextStyle::body); return s; }
// The four largest steps, 57, 45, 36 and 32, all scale along the largeTitle curve.
const TextStyle& TextStyle::displayLarge()   { static const TextStyle s = makeTextStyle(57, textScaleRegularWeight, ui::TextStyle::largeTitle); return s; }
const TextStyle& TextStyle::displayMedium()  { static const TextStyle s = makeTextStyle(45, textScaleRegularWeight, ui::TextStyle::largeTitle); return s; }
const TextStyle& TextStyle::displaySmall()   { static const TextStyle s = makeTextStyle(36, textScaleRegularWeight, ui::TextStyle::largeTitle); return s; }
const TextStyle& TextStyle::headlineLarge()  { static const TextStyle s = makeTextStyle(32, textScaleRegularWeight, ui::TextStyle::largeTitle); return s; }
const TextStyle& TextStyle::headlineMedium() { static const TextStyle s = makeTextStyle(28, textScaleRegularWeight, ui::TextStyle::title1); return s; }
const TextStyle& TextStyle::headlineSmall()  { static const TextStyle s = makeTextStyle(24, textScaleRegularWeight, ui::TextStyle::title2); return s; }
const TextStyle& TextStyle::titleLarge()     { static const TextStyle s = makeTextStyle(22, textScaleRegularWeight, ui::TextStyle::title2); return s; }
const TextStyle& TextStyle::titleMedium()    { static const TextStyle s = makeTextStyle(16, textScaleMediumWeight, ui::TextStyle::headline); return s; }
// Same size, weight and style as labelLarge, so the two compare equal and count as one key in a
// hashed container.
const TextStyle& TextStyle::titleSmall()     { static const TextStyle s = makeTextStyle(14, textScaleMediumWeight, ui::TextStyle::subheadline); return s; }
const TextStyle& TextStyle::labelLarge()     { static const TextStyle s = makeTextStyle(14, textScaleMediumWeight, ui::TextStyle::subheadline); return s; }
const TextStyle& TextStyle::labelMedium()    { static const TextStyle s = makeTextStyle(12, textScaleMediumWeight, ui::TextStyle::caption1); return s; }
const TextStyle& TextStyle::labelSmall()     { static const TextStyle s = makeTextStyle(11, textScaleMediumWeight, ui::TextStyle::caption2); return s; }
const TextStyle& TextStyle::bodyLarge()      { static const TextStyle s = makeTextStyle(16, textScaleRegularWeight, ui::TextStyle::callout); return s; }
// Has the font of standard() but the footnote curve instead of body, so the two are not equal.
const TextStyle& TextStyle::bodyMedium()     { static const TextStyle s = makeTextStyle(14, textScaleRegularWeight, ui::TextStyle::footnote); return s; }
const TextStyle& TextStyle::bodySmall()      { static const TextStyle s = makeTextStyle(12, textScaleRegularWeight, ui::TextStyle::caption1); return s; }
// clang-format on

} // namespace drovo
