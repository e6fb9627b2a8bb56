#pragma once
// The pictures the season's data names, drawn on request as small PNGs:
// shirts and logos of the fantasy teams (their colours), the clubs' crests,
// the players' pictures (in their club's colours) and plain tiles for
// anything else under "img/".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SampleBackend/Season.hpp"

namespace drovo::sample {

// RGBA pixels, row by row.
struct Canvas {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h * 4), 0) {}
    void fill(int x0, int y0, int x1, int y1, std::uint32_t rgb);
    void disc(int cx, int cy, int radius, std::uint32_t rgb);
};

// A valid PNG file (8-bit RGBA, stored deflate blocks) of the canvas.
std::string encodePng(const Canvas& canvas);

// The picture at a path under "img/", none for other paths.
std::optional<std::string> imageFor(const Season& season, const std::string& path);

} // namespace drovo::sample
