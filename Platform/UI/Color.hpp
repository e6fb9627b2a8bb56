#pragma once
// Colours: plain RGBA values, or dynamic ones with a light and a dark variant
// resolved against the interface style. Named colours come from one process-wide
// registry filled by the application at start-up; asking for a name nobody
// registered is a programming error (see named()).
//
// A colour remembers its colour space as the platform does: white, black and
// grey(white, alpha) are grey colours of two components (white level, alpha);
// every other colour is RGB with four. Equality is by value: grey(1) equals
// Color(1, 1, 1).
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/TraitCollection.hpp"
#include "UIExport.hpp"

namespace ui {

struct RGBA {
    double red = 0, green = 0, blue = 0, alpha = 1;
    bool operator==(const RGBA&) const = default;
};

enum class ColorSpaceModel { monochrome, rgb };

class UI_EXPORT Color {
public:
    Color() = default; // clear
    Color(double r, double g, double b, double a = 1) : light_{r, g, b, a}, dark_{r, g, b, a} {}
    explicit Color(RGBA rgba) : light_(rgba), dark_(rgba) {}
    Color(RGBA light, RGBA dark, std::string name = {}) : light_(light), dark_(dark), name_(std::move(name)) {}

    // 0xRRGGBB
    static Color hex(unsigned rgb, double alpha = 1);
    // A grey colour: the white level and alpha are its two components.
    static Color grey(double white, double alpha = 1);
    static Color white() { return grey(1); }
    static Color black() { return grey(0); }
    static Color clear() { return Color(RGBA{0, 0, 0, 0}); }
    static Color red() { return {1, 0, 0}; }
    static Color systemBlue() { return hex(0x007AFF); }
    static Color systemGray() { return hex(0x8E8E93); }
    static Color label() { return Color({0, 0, 0, 1}, {1, 1, 1, 1}, "label"); }
    static Color systemBackground() { return Color({1, 1, 1, 1}, {0, 0, 0, 1}, "systemBackground"); }

    // A colour of the registry. A missing name is a programming error: debug
    // builds abort with the name on standard error; release builds log it and
    // return clear, so nothing shows instead of a wrong colour.
    static Color named(const std::string& name);
    // The same lookup without the programming-error check, for code that probes.
    static std::optional<Color> lookup(const std::string& name);
    static void registerNamed(const std::string& name, RGBA light, std::optional<RGBA> dark = std::nullopt);
    static void removeAllNamed();

    RGBA resolved(UserInterfaceStyle style) const { return style == UserInterfaceStyle::dark ? dark_ : light_; }
    RGBA light() const { return light_; }
    RGBA dark() const { return dark_; }
    bool isDynamic() const { return !(light_ == dark_); }
    const std::string& name() const { return name_; }
    Color withAlpha(double alpha) const;
    std::string description() const;

    ColorSpaceModel colorSpaceModel() const { return space_; }
    // 2 for grey colours, 4 for RGB ones.
    int numberOfComponents() const { return space_ == ColorSpaceModel::monochrome ? 2 : 4; }
    // The light variant's components in the colour's own space: {white, alpha}
    // or {red, green, blue, alpha}.
    std::vector<double> components() const;

    // By value, whatever the colour space.
    bool operator==(const Color& other) const { return light_ == other.light_ && dark_ == other.dark_ && name_ == other.name_; }

private:
    RGBA light_{0, 0, 0, 0};
    RGBA dark_{0, 0, 0, 0};
    std::string name_;
    ColorSpaceModel space_ = ColorSpaceModel::rgb;
};

} // namespace ui
