#pragma once
// The pictures the season's data names, drawn on their first request as
// PNGs and kept: shirts and logos of the fantasy teams and the leagues'
// logos (the designs they wear: template, shape, pattern, symbol, colours,
// patches and sponsor), the clubs' crests, the players' pictures (a silhouette in their
// club's colours with their initials), news and video thumbnails, sponsor
// banners, the new features' chat picture, and a plain tile for anything else under "img/".
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "SampleBackend/Season.hpp"

namespace drovo::sample {

class State;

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

// The pictures drawn so far, by what each shows; and those the user sent
// (a logo from a photo), by the path they are served at, which they take
// over from the drawn ones.
struct ImageCache {
    std::mutex mutex;
    std::map<std::string, std::string> pictures;
    std::map<std::string, std::string> uploaded;
};

// A few drawn photos (a pitch, a sunset, a team in its colours) written into
// `folder` as PNG files, each only where no file of its name is; false when
// the folder cannot be made or a file written.
bool writeDemoPhotos(const std::filesystem::path& folder);

// The picture at a path under "img/" (its query aside), none for other paths;
// the teams' shirts and logos and the leagues' logos as the state's saved
// designs describe them.
std::optional<std::string> imageFor(const Season& season, const State& state, const std::string& path, ImageCache& cache);

} // namespace drovo::sample
