/*
 * Builds colour values and keeps the named ones in a mutex-guarded registry shared by the process.
 * Lookups hand out copies, so replacing or clearing entries leaves colours already obtained
 * unchanged.
 */
#include "Platform/UI/Color.hpp"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "Platform/Foundation/LogSink.hpp"

namespace ui {

namespace {
struct ColorRegistry {
    std::mutex mutex;
    std::map<std::string, Color> colors;
};
ColorRegistry& colorRegistry() {
    // Never deleted, so colours can still be looked up while other static objects are destroyed at
    // exit.
    static ColorRegistry* r = new ColorRegistry;
    return *r;
}
} // namespace

Color Color::hex(unsigned rgb, double alpha) {
    // Bits above the low 24 are ignored; 0x007AFF gives 0, 122/255 and 1.
    return Color(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

Color Color::grey(double white, double alpha) {
    Color c(white, white, white, alpha);
    c.space_ = ColorSpaceModel::monochrome;
    return c;
}

std::vector<double> Color::components() const {
    if (space_ == ColorSpaceModel::monochrome) return {light_.red, light_.alpha};
    return {light_.red, light_.green, light_.blue, light_.alpha};
}

std::optional<Color> Color::lookup(const std::string& name) {
    auto& r = colorRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.colors.find(name);
    if (it == r.colors.end()) return std::nullopt;
    return it->second;
}

Color Color::named(const std::string& name) {
    if (auto c = lookup(name)) return *c;
#ifndef NDEBUG
    std::fprintf(stderr, "ui::Color::named: no colour named \"%s\" is registered\n", name.c_str());
    std::abort();
#else
    fnd::LogSink::write("Color", "no colour named \"" + name + "\" is registered");
    return clear();
#endif
}

void Color::registerNamed(const std::string& name, RGBA light, std::optional<RGBA> dark) {
    auto& r = colorRegistry();
    std::lock_guard lock(r.mutex);
    // Registering a name again replaces its colour. Without a dark variant both are the light one,
    // so isDynamic() is false.
    r.colors.insert_or_assign(name, Color(light, dark.value_or(light), name));
}

void Color::removeAllNamed() {
    auto& r = colorRegistry();
    std::lock_guard lock(r.mutex);
    r.colors.clear();
}

Color Color::withAlpha(double alpha) const {
    // The copy keeps the name and colour space, so a named colour made translucent still describes
    // itself by its name alone.
    Color c = *this;
    c.light_.alpha = alpha;
    c.dark_.alpha = alpha;
    return c;
}

std::string Color::description() const {
    if (!name_.empty()) return name_;
    char buf[64];
    std::snprintf(buf, sizeof buf, "rgba(%.3g %.3g %.3g %.3g)", light_.red, light_.green, light_.blue, light_.alpha);
    return buf;
}

} // namespace ui
