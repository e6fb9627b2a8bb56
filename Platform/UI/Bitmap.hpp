#pragma once
// Pixels: width × height of straight (not premultiplied) RGBA, 8 bits each,
// rows top to bottom without padding.
#include <cstdint>
#include <vector>

#include "Platform/UI/Color.hpp"
#include "UIExport.hpp"

namespace ui {

struct UI_EXPORT Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* at(int x, int y) {
        return pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
    const std::uint8_t* at(int x, int y) const { return const_cast<Bitmap*>(this)->at(x, y); }
    RGBA pixel(int x, int y) const;
    void setPixel(int x, int y, RGBA c);
    bool operator==(const Bitmap&) const = default;
};

} // namespace ui
