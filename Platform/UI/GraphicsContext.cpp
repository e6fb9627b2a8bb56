/*
 * Draws paths, gradients, pictures and text through cairo onto pixels, and on request also
 * describes that drawing without needing any. The constructors set up a surface and a cairo
 * context in State; path calls build cairo's current path, which fillPath, strokePath and
 * clipToPath use up. With a tally attached, drawing calls mix their inputs into a running hash and
 * widen a box of reached pixels before anything is painted. Pictures go through two process-wide
 * shelves of ready surfaces, text through a process-wide cache of font faces. The last methods
 * move premultiplied canvas words in and out as bitmaps or rows.
 */
#include "Platform/UI/GraphicsContext.hpp"

#include "Platform/Foundation/LogSink.hpp"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace ui {

// All that a context changes as it draws. Matrix, clip, path, line style and blend mode live in
// `cr`; what is here is what cairo has no place for, so code that saves or restores must treat
// both halves together.
struct GraphicsContext::State {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    // Kept apart from cairo, whose context has a single source for fills and strokes alike. The
    // colour wanted is put in place by setSource just before each drawing.
    RGBA fill{0, 0, 0, 1}, stroke{0, 0, 0, 1};
    double alpha = 1;
    // The alpha of each open transparency layer, laid on when it ends.
    std::vector<double> layerAlphas;
    // What saveState keeps beside cairo's own state, as the platform's does:
    // the alpha and the fill and stroke colours come back with restoreState.
    struct Saved {
        RGBA fill, stroke;
        double alpha;
    };
    std::vector<Saved> saved;
    // Borrowed, may be null: where noteShape and notePicture append the pixel boxes whose result
    // depends on how the clip cuts them.
    std::vector<Rect>* cutSensitive = nullptr;
    // Borrowed, may be null: every tally method returns at once without it, so the pointer has to
    // stay valid for as long as it is set.
    DrawingTally* tally = nullptr;
    // False for a context made by tallyOnly: drawing methods then stop after the tally, though
    // they still use up the path and keep matrix and clip going.
    bool paints = true;
};

namespace {
// The context's alpha multiplies the colour's own: a colour at 0.5 under an alpha of 0.5 is laid
// on at 0.25. Cairo takes the channels unpremultiplied here.
void setSource(cairo_t* cr, RGBA c, double alpha) { cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha * alpha); }

// The context's alpha is left out of the stops; the gradient methods apply it once, when they
// paint.
void addStops(cairo_pattern_t* pattern, const std::vector<GradientStop>& stops) {
    for (auto& s : stops) {
        RGBA c = s.color.light();
        cairo_pattern_add_color_stop_rgba(pattern, s.location, c.red, c.green, c.blue, c.alpha);
    }
}

// Turns straight RGBA bytes into cairo's premultiplied words, with alpha in the top byte and blue
// in the lowest. The caller owns the surface returned and must destroy it.
cairo_surface_t* surfaceOf(const Bitmap& b) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, b.width, b.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < b.height; ++y) {
        // Rows are found by cairo's stride, not by the width: cairo chooses the stride and may pad
        // a row.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < b.width; ++x) {
            const auto* p = b.at(x, y);
            unsigned a = p[3];
            // Opaque and clear pixels (most of any artwork) need no arithmetic.
            if (a == 0) {
                row[x] = 0;
                continue;
            }
            if (a == 255) {
                row[x] = 0xFF000000u | (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2];
                continue;
            }
            // Adding 127 rounds to the nearest level instead of down: v = 200 under a = 128 gives
            // (25600 + 127) / 255 = 100. No channel can come out above its alpha, which
            // premultiplied pixels require.
            auto pm = [a](unsigned v) { return (v * a + 127) / 255; };
            row[x] = (a << 24) | (pm(p[0]) << 16) | (pm(p[1]) << 8) | pm(p[2]);
        }
    }
    // The flush before and this call after are cairo's rule for writing pixels directly; without
    // it cairo may go on using what it held of the surface earlier.
    cairo_surface_mark_dirty(s);
    return s;
}

// Surfaces made from pictures, by key, each kept with its picture's identity
// (a picture does not change once made) until the picture is gone or the room
// is needed: then the surface of a gone picture goes first, else the one drawn
// longest ago.
template <class Key>
class SurfaceShelf {
public:
    // The limit counts the bytes the callers declare to keep. Both shelves here get 64 MiB, and
    // both callers leave out a surface of more than a quarter of that, so that one picture cannot
    // empty a shelf.
    explicit SurfaceShelf(std::size_t limitBytes) : limitBytes_(limitBytes) {}
    std::size_t limitBytes() const { return limitBytes_; }
    // A reference the caller destroys, or null.
    cairo_surface_t* find(const Key& key, const std::shared_ptr<const Bitmap>& bitmap) {
        // One lock covers the entries, the byte count and the clock, as contexts on several
        // threads share a shelf.
        std::lock_guard lock(mutex_);
        ++clock_;
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        // Keys hold a bare address, which a new picture may be given once the old one is freed.
        // The weak pointer tells them apart: a gone picture locks to null, which differs from the
        // one asked for, and the stale surface is dropped rather than drawn.
        if (it->second.bitmap.lock() != bitmap) {
            drop(it);
            return nullptr;
        }
        it->second.used = clock_;
        // The extra reference keeps the surface alive for the caller even if another thread drops
        // the entry while it is being drawn.
        return cairo_surface_reference(it->second.surface);
    }
    // Takes a reference of its own, so the caller still destroys the one it holds. Room is made
    // first, oldest entries going until the new one fits; a surface larger than the whole limit
    // would clear the shelf and be kept all the same, hence the size check in the callers.
    void keep(const Key& key, const std::shared_ptr<const Bitmap>& bitmap, cairo_surface_t* surface, std::size_t bytes) {
        std::lock_guard lock(mutex_);
        // Two threads can miss on the same key and both make the surface. The later one replaces
        // the earlier, so that its bytes are not counted twice and the emplace below does take
        // effect.
        if (auto it = entries_.find(key); it != entries_.end()) drop(it);
        while (bytes_ + bytes > limitBytes_ && !entries_.empty()) dropOldest();
        entries_.emplace(key, Entry{bitmap, cairo_surface_reference(surface), bytes, ++clock_});
        bytes_ += bytes;
    }

private:
    struct Entry {
        std::weak_ptr<const Bitmap> bitmap;
        cairo_surface_t* surface;
        std::size_t bytes;
        // The clock's value at the last find or keep; the smallest is the one drawn longest ago.
        std::uint64_t used;
    };
    using Entries = std::map<Key, Entry>;
    // The one place an entry leaves the shelf, so that the reference and the byte count go
    // together. The surface is freed here unless a caller still holds it.
    void drop(typename Entries::iterator it) {
        cairo_surface_destroy(it->second.surface);
        bytes_ -= it->second.bytes;
        entries_.erase(it);
    }
    // Needs at least one entry, which the loop in keep checks. The scan stops at the first gone
    // picture, since its surface can serve no later find; otherwise it goes through all of them
    // for the smallest `used`.
    void dropOldest() {
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.bitmap.expired()) {
                oldest = it;
                break;
            }
            if (it->second.used < oldest->second.used) oldest = it;
        }
        drop(oldest);
    }
    std::size_t limitBytes_;
    std::mutex mutex_;
    Entries entries_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};

// The surfaces of the pictures drawn lately: a picture's surface serves each
// later drawing of it (every frame of a screen, every row showing the same
// photo).
cairo_surface_t* cachedSurfaceOf(const std::shared_ptr<const Bitmap>& bitmap) {
    // Made with new and not deleted, so no destructor runs at exit while something may still draw.
    static auto* shelf = new SurfaceShelf<const Bitmap*>(64u << 20); // drawn from until the process ends
    // On both ways out the caller gets a reference to destroy, whether the surface was found or
    // made, kept or not.
    if (cairo_surface_t* kept = shelf->find(bitmap.get(), bitmap)) return kept;
    cairo_surface_t* made = surfaceOf(*bitmap);
    // Four bytes a pixel. A quarter of the shelf is 16 MiB, so a picture of 2048 by 2048 is just
    // kept and a larger one is converted again at each drawing.
    const std::size_t bytes = static_cast<std::size_t>(bitmap->width) * static_cast<std::size_t>(bitmap->height) * 4;
    // A picture this large is rarely drawn again unchanged.
    if (bytes <= shelf->limitBytes() / 4) shelf->keep(bitmap.get(), bitmap, made, bytes);
    return made;
}

// Pictures as drawn scaled: each filtered once at the canvas's pixels, for its
// size on them and the fraction of a pixel it starts at, then copied one on
// one. The filter works a row out from its first pixel, so a picture filtered
// again under a clip that cuts it would come out a level apart on some
// columns; copied, a part of it drawn again (a window's region) is the same
// pixels a whole picture drew, and a picture drawn every frame is filtered once.
//
// Where a picture lands: its size in the canvas's pixels and the fraction of a
// pixel it starts at, in 1/4096 of a pixel (what is filtered), and its tint
// when it draws as a template.
struct ScaledKey {
    // Used to look up, not to reach the picture: the shelf checks it against the living bitmap
    // before the surface is used.
    const Bitmap* bitmap;
    std::int64_t width, height, x, y;
    std::uint64_t tint;
    auto operator<=>(const ScaledKey&) const = default;
};
constexpr double scaledStep = 4096;

SurfaceShelf<ScaledKey>& scaledPictures() {
    static auto* shelf = new SurfaceShelf<ScaledKey>(64u << 20); // drawn from until the process ends
    return *shelf;
}

std::uint64_t packedTint(const RGBA* tint) {
    if (!tint) return 0;
    const auto channel = [](double v) { return static_cast<std::uint64_t>(std::lround(std::clamp(v, 0.0, 1.0) * 65535)); };
    return (1ull << 63) | (channel(tint->red) << 48) | (channel(tint->green) << 32) | (channel(tint->blue) << 16) |
           channel(tint->alpha);
}

// The bitmap scaled into `rect` through the scaled pictures: false (nothing
// drawn) where it cannot be copied one on one: a transform that rotates or
// flips, a blend other than the plain one, a picture landing one on one on the
// grid already, or one too large to keep.
bool paintScaledCopy(cairo_t* cr, const std::shared_ptr<const Bitmap>& bitmap, Rect rect, double alpha, const RGBA* tint) {
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Only a positive scale and a shift pass. Anything that rotates, skews or flips would need the
    // filter at drawing time, which the plain copy below cannot give.
    if (m.xy != 0 || m.yx != 0 || m.xx <= 0 || m.yy <= 0) return false;
    const double step = scaledStep;
    // From user space to the canvas's pixels. The whole part only says where to copy, so it stays
    // out of the key: the same picture moved by whole pixels, as in a scroll, finds the same
    // surface.
    const double x = m.xx * rect.minX() + m.x0, y = m.yy * rect.minY() + m.y0;
    const double left = std::floor(x), top = std::floor(y);
    // At scale 2, a rect starting at 10.25 and 30.1 wide starts at pixel 20.5 and spans 60.2: left
    // is 20, key.x is 2048 and key.width 246579. Rounding to whole steps makes sizes that differ
    // by tiny floating-point errors share one surface.
    ScaledKey key{bitmap.get(),
                  std::llround(m.xx * rect.width() * step),
                  std::llround(m.yy * rect.height() * step),
                  std::llround((x - left) * step),
                  std::llround((y - top) * step),
                  packedTint(tint)};
    if (key.width <= 0 || key.height <= 0) return false;
    // A fraction that rounds up to a whole pixel starts on the next one.
    const double fx = static_cast<double>(key.x) / step, fy = static_cast<double>(key.y) / step;
    const double width = static_cast<double>(key.width) / step, height = static_cast<double>(key.height) / step;
    // Such a picture needs no filtering, and the callers' direct drawing copies it without a
    // second surface. A remainder of 0 also accepts a fraction that rounded up to 4096.
    const bool oneOnOne = key.x % static_cast<std::int64_t>(step) == 0 && key.y % static_cast<std::int64_t>(step) == 0 &&
                          key.width == static_cast<std::int64_t>(bitmap->width * step) &&
                          key.height == static_cast<std::int64_t>(bitmap->height * step);
    if (oneOnOne) return false;
    // The fraction counts too: a start of 0.5 and a width of 60.2 touch 61 pixels, the first and
    // last of them in part.
    const int pixelsWide = static_cast<int>(std::ceil(fx + width)), pixelsHigh = static_cast<int>(std::ceil(fy + height));
    const std::size_t bytes = static_cast<std::size_t>(pixelsWide) * static_cast<std::size_t>(pixelsHigh) * 4;
    auto& cache = scaledPictures();
    if (pixelsWide <= 0 || pixelsHigh <= 0 || bytes > cache.limitBytes() / 4) return false;
    cairo_surface_t* scaled = cache.find(key, bitmap);
    if (!scaled) {
        scaled = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh);
        // Nothing has been drawn yet, so the caller can still draw the picture directly. A failed
        // surface is destroyed like any other.
        if (cairo_surface_status(scaled) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(scaled);
            return false;
        }
        cairo_surface_t* source = cachedSurfaceOf(bitmap);
        cairo_t* c = cairo_create(scaled);
        // The picture is set at its fraction of a pixel and scaled to its rounded size. From here
        // on, units are the picture's own pixels.
        cairo_translate(c, fx, fy);
        cairo_scale(c, width / bitmap->width, height / bitmap->height);
        cairo_rectangle(c, 0, 0, bitmap->width, bitmap->height);
        // The clip ends the picture at its fractional edges, giving partly covered border pixels.
        // The pattern's padding keeps the filter from mixing in clear pixels beyond the edge,
        // which would fade it a second time.
        cairo_clip(c);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        // For a template the colour is laid on through the picture's alpha, and the picture's own
        // colours do not matter. The context's alpha stays out of the kept surface, so a fade
        // draws from the same one at every step.
        if (tint) {
            setSource(c, *tint, 1);
            cairo_mask(c, pattern);
        } else {
            cairo_set_source(c, pattern);
            cairo_paint(c);
        }
        cairo_pattern_destroy(pattern);
        cairo_destroy(c);
        cairo_surface_destroy(source);
        cairo_surface_flush(scaled);
        cache.keep(key, bitmap, scaled, bytes);
    }
    cairo_save(cr);
    // The copy is placed in raw pixels. Setting the matrix leaves the clip alone, since cairo
    // holds that in the canvas's pixels.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, scaled, left, top);
    // left and top are whole numbers, so each pixel of the surface falls exactly on one of the
    // canvas, and nearest hands it over unfiltered.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, left, top, pixelsWide, pixelsHigh);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    // Gives back this function's reference only; the shelf has its own.
    cairo_surface_destroy(scaled);
    return true;
}
} // namespace

namespace {
// Numbers the contexts from 1 up. Atomic because contexts may be made on several threads at once,
// and no two may get the same identity.
std::atomic<std::uint64_t> contextsMade{0};
} // namespace

// A canvas with pixels of its own. A scale that is zero, negative or not a number counts as 1.
// Each side is rounded to whole pixels and is at least 1: 100.3 points at scale 2 make 201 pixels,
// and an empty size still makes a canvas of one pixel.
GraphicsContext::GraphicsContext(Size size, double scale, bool opaque)
    : state_(std::make_unique<State>()), size_(size), scale_(scale > 0 ? scale : 1), identity_(++contextsMade) {
    int w = std::max(1, static_cast<int>(std::lround(size.width * scale_)));
    int h = std::max(1, static_cast<int>(std::lround(size.height * scale_)));
    state_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    state_->cr = cairo_create(state_->surface);
    // From here on, callers draw in points and cairo multiplies by the scale. Methods that work in
    // pixels read the matrix or convert through it.
    cairo_scale(state_->cr, scale_, scale_);
    // A canvas that is not opaque keeps the clear pixels cairo starts a new image surface with.
    if (opaque) {
        cairo_set_source_rgb(state_->cr, 1, 1, 1);
        cairo_paint(state_->cr);
    }
}

// Draws straight into the caller's words, which must outlive the context and hold the rounded
// height in rows of `stride` words. Whatever they held is painted over with white at once.
GraphicsContext::GraphicsContext(Size size, double scale, std::uint32_t* pixels, int stride)
    : state_(std::make_unique<State>()), size_(size), scale_(scale > 0 ? scale : 1), identity_(++contextsMade) {
    int w = std::max(1, static_cast<int>(std::lround(size.width * scale_)));
    int h = std::max(1, static_cast<int>(std::lround(size.height * scale_)));
    // `stride` counts words, cairo counts bytes.
    state_->surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, w, h,
                                                          stride * static_cast<int>(sizeof(std::uint32_t)));
    state_->cr = cairo_create(state_->surface);
    cairo_scale(state_->cr, scale_, scale_);
    cairo_set_source_rgb(state_->cr, 1, 1, 1);
    cairo_paint(state_->cr);
}

// The null pointer only picks this constructor, whose canvas has no pixels: a recording surface
// with the extents a real canvas would have. Its bounds matter, because the unclipped extents
// cairo reports are what a tally reads as the reach of a paint.
GraphicsContext::GraphicsContext(Size size, double scale, std::nullptr_t)
    : state_(std::make_unique<State>()), size_(size), scale_(scale > 0 ? scale : 1), identity_(++contextsMade) {
    const cairo_rectangle_t extents{0, 0, std::max(1.0, std::round(size.width * scale_)),
                                    std::max(1.0, std::round(size.height * scale_))};
    state_->surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    state_->cr = cairo_create(state_->surface);
    cairo_scale(state_->cr, scale_, scale_);
    state_->paints = false;
}

std::unique_ptr<GraphicsContext> GraphicsContext::tallyOnly(Size size, double scale) {
    return std::unique_ptr<GraphicsContext>(new GraphicsContext(size, scale, nullptr));
}

// The tally is borrowed and goes on from the values it already has; null stops the tallying.
void GraphicsContext::tallyInto(DrawingTally* tally) { state_->tally = tally; }
DrawingTally* GraphicsContext::tally() const { return state_->tally; }
bool GraphicsContext::paints() const { return state_->paints; }

namespace {
// Each value is folded into the hash so far, so the same calls in another order give another hash.
std::uint64_t mixed(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull;
    h *= 0xff51afd7ed558ccdull;
    return h ^ (h >> 32);
}
// Zero and minus zero compare equal but differ in their bits. Both become plain zero, so that a
// coordinate computed as minus zero does not change the hash.
std::uint64_t bitsOf(double v) { return std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v); }
// The user-space box x0..x1, y0..y1 in the canvas's pixels.
void toDevice(cairo_t* cr, double& x0, double& y0, double& x1, double& y1) {
    // All four corners are carried over, because a rotation can make any of them the outermost:
    // turned by a quarter, a box 10 wide and 20 high becomes 20 wide and 10 high. With two corners
    // alone a turned box would come out too small.
    double px[4] = {x0, x1, x0, x1}, py[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) cairo_user_to_device(cr, &px[i], &py[i]);
    x0 = *std::min_element(px, px + 4);
    x1 = *std::max_element(px, px + 4);
    y0 = *std::min_element(py, py + 4);
    y1 = *std::max_element(py, py + 4);
}
} // namespace

void GraphicsContext::tallyValue(std::uint64_t value) {
    if (state_->tally) state_->tally->hash = mixed(state_->tally->hash, value);
}

// Reaches: 0 nothing (a state change), 1 the path filled, 2 the path stroked,
// 3 the clip (a paint), 4 `rect`.
void GraphicsContext::tallyCall(std::uint64_t code, std::initializer_list<double> values, int reach, Rect rect) {
    // Describes one drawing call: what it was, the state it was made in and the pixels it can
    // touch. It has to run before the painting, since filling and stroking clear the path whose
    // extents are read here.
    DrawingTally* t = state_->tally;
    if (!t) return;
    cairo_t* cr = state_->cr;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    toDevice(cr, cx0, cy0, cx1, cy1);
    // The matrix, alpha, blend mode and clip box go in with every call, so their setters need not
    // tally anything: a setting that no later call uses leaves the hash as it was.
    std::uint64_t h = mixed(t->hash, code);
    for (double v :
         {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0, state_->alpha, static_cast<double>(cairo_get_operator(cr)), cx0, cy0, cx1, cy1})
        h = mixed(h, bitsOf(v));
    for (double v : values) h = mixed(h, bitsOf(v));
    t->hash = h;
    // The hash is already complete here; a state change touches no pixels and leaves the box
    // alone.
    if (reach == 0) return;
    double x0 = cx0, y0 = cy0, x1 = cx1, y1 = cy1;
    if (reach != 3) {
        // Cairo's extents leave the clip out and come in user space, as `rect` does; both are
        // carried to pixels before the clip cuts them below.
        if (reach == 1) cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
        else if (reach == 2) cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
        else x0 = rect.minX(), y0 = rect.minY(), x1 = rect.maxX(), y1 = rect.maxY();
        toDevice(cr, x0, y0, x1, y1);
        // Edges are smoothed into the pixels beside them.
        x0 = std::max(cx0, std::floor(x0) - 1);
        y0 = std::max(cy0, std::floor(y0) - 1);
        // An extent from 10.2 to 20.7 becomes 9 to 22, then is cut to the clip, outside which
        // nothing can change.
        x1 = std::min(cx1, std::ceil(x1) + 1);
        y1 = std::min(cy1, std::ceil(y1) + 1);
    }
    // Drawing that lies wholly outside the clip is hashed but reaches nothing.
    if (x1 <= x0 || y1 <= y0) return;
    // The first reach sets the box; joining it to the box's starting values would stretch it to a
    // place nothing was drawn at.
    if (!t->reaches()) {
        t->x0 = x0, t->y0 = y0, t->x1 = x1, t->y1 = y1;
        return;
    }
    t->x0 = std::min(t->x0, x0);
    t->y0 = std::min(t->y0, y0);
    t->x1 = std::max(t->x1, x1);
    t->y1 = std::max(t->y1, y1);
}

void GraphicsContext::tallyPath() {
    DrawingTally* t = state_->tally;
    if (!t) return;
    // The points come back in user space; the matrix that places them is hashed by the tallyCall
    // made right after.
    cairo_path_t* path = cairo_copy_path(state_->cr);
    std::uint64_t h = t->hash;
    if (path->status == CAIRO_STATUS_SUCCESS)
        for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
            h = mixed(h, static_cast<std::uint64_t>(path->data[i].header.type));
            // header.length counts the header itself, so points run from 1 to length - 1, and the
            // same length leads to the next element.
            for (int j = 1; j < path->data[i].header.length; ++j)
                h = mixed(mixed(h, bitsOf(path->data[i + j].point.x)), bitsOf(path->data[i + j].point.y));
        }
    cairo_path_destroy(path);
    t->hash = h;
}

// The context goes before the surface it draws on.
GraphicsContext::~GraphicsContext() {
    cairo_destroy(state_->cr);
    cairo_surface_destroy(state_->surface);
}

void GraphicsContext::saveState() {
    cairo_save(state_->cr);
    // Pushed for each cairo_save so that the two stacks stay level. Each saveState needs its
    // restoreState, or later restores bring back the wrong level.
    state_->saved.push_back({state_->fill, state_->stroke, state_->alpha});
}
void GraphicsContext::restoreState() {
    cairo_restore(state_->cr);
    if (state_->saved.empty()) return;
    const auto& back = state_->saved.back();
    state_->fill = back.fill;
    state_->stroke = back.stroke;
    state_->alpha = back.alpha;
    state_->saved.pop_back();
}
void GraphicsContext::translate(double x, double y) { cairo_translate(state_->cr, x, y); }
void GraphicsContext::scaleBy(double sx, double sy) { cairo_scale(state_->cr, sx, sy); }
void GraphicsContext::rotate(double radians) { cairo_rotate(state_->cr, radians); }
// Replaces the alpha rather than multiplying it; nested fades are the caller's to multiply, or
// come from transparency layers.
void GraphicsContext::setAlpha(double alpha) { state_->alpha = std::clamp(alpha, 0.0, 1.0); }
void GraphicsContext::concatenate(const AffineTransform& t) {
    cairo_matrix_t m;
    // The struct's fields match cairo's order one for one. The transform applies before those
    // already in place, as translate and scaleBy do.
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(state_->cr, &m);
}

void GraphicsContext::beginTransparencyLayer() {
    // Tallied before the alpha is put aside, so that the hash holds the alpha the layer will be
    // laid on with.
    tallyCall(1, {}, 0);
    state_->layerAlphas.push_back(state_->alpha);
    // Inside the layer things draw at full strength, and the alpha is laid on the finished group
    // once. Two overlapping opaque shapes in a layer at 0.5 come out at 0.5 where they overlap;
    // each drawn at 0.5 would give 0.75 there.
    state_->alpha = 1;
    // cairo_push_group saves cairo's state as well. Without pixels a plain save stands in for it,
    // so that clips and transforms made inside the layer end with it in both kinds of context, and
    // their tallies agree.
    if (!state_->paints) cairo_save(state_->cr);
    else cairo_push_group(state_->cr);
}

void GraphicsContext::endTransparencyLayer() {
    // An end without its begin does nothing; popping a group that was not pushed would put cairo
    // into an error state that it does not leave.
    if (state_->layerAlphas.empty()) return;
    const double alpha = state_->layerAlphas.back();
    state_->layerAlphas.pop_back();
    if (!state_->paints) cairo_restore(state_->cr);
    else {
        // Popping the group also brings back the clip, matrix and blend mode from before the
        // layer, so the group is laid on under those. Fill and stroke colours set inside it stay.
        cairo_pop_group_to_source(state_->cr);
        cairo_paint_with_alpha(state_->cr, alpha);
    }
    state_->alpha = alpha;
    tallyCall(2, {}, 0);
}

void GraphicsContext::setBlendMode(BlendMode mode) {
    // Plain blending also stands for a value outside the enumeration. It is the one mode in which
    // paintScaledCopy draws, so pictures under the others are filtered at each drawing.
    cairo_operator_t op = CAIRO_OPERATOR_OVER;
    switch (mode) {
    case BlendMode::normal: op = CAIRO_OPERATOR_OVER; break;
    case BlendMode::multiply: op = CAIRO_OPERATOR_MULTIPLY; break;
    case BlendMode::sourceIn: op = CAIRO_OPERATOR_IN; break;
    case BlendMode::sourceAtop: op = CAIRO_OPERATOR_ATOP; break;
    case BlendMode::destinationIn: op = CAIRO_OPERATOR_DEST_IN; break;
    case BlendMode::copy: op = CAIRO_OPERATOR_SOURCE; break;
    case BlendMode::clear: op = CAIRO_OPERATOR_CLEAR; break;
    }
    cairo_set_operator(state_->cr, op);
}

// Resolved to plain channels when set; a later drawing uses these.
void GraphicsContext::setFillColor(const Color& c) { state_->fill = c.light(); }
void GraphicsContext::setStrokeColor(const Color& c) { state_->stroke = c.light(); }
void GraphicsContext::setLineWidth(double w) { cairo_set_line_width(state_->cr, w); }
void GraphicsContext::setLineCap(LineCap cap) {
    cairo_set_line_cap(state_->cr, cap == LineCap::round    ? CAIRO_LINE_CAP_ROUND
                                   : cap == LineCap::square ? CAIRO_LINE_CAP_SQUARE
                                                            : CAIRO_LINE_CAP_BUTT);
}
void GraphicsContext::setLineJoin(LineJoin join) {
    cairo_set_line_join(state_->cr, join == LineJoin::round   ? CAIRO_LINE_JOIN_ROUND
                                    : join == LineJoin::bevel ? CAIRO_LINE_JOIN_BEVEL
                                                              : CAIRO_LINE_JOIN_MITER);
}
void GraphicsContext::setLineDash(std::vector<double> lengths, double phase) {
    // An empty list turns dashes off, since cairo takes a count of 0 as a solid line. A negative
    // length, or lengths that are all zero, puts the cairo context into an error state.
    cairo_set_dash(state_->cr, lengths.data(), static_cast<int>(lengths.size()), phase);
}

void GraphicsContext::beginPath() { cairo_new_path(state_->cr); }
void GraphicsContext::moveTo(Point p) { cairo_move_to(state_->cr, p.x, p.y); }
void GraphicsContext::lineTo(Point p) { cairo_line_to(state_->cr, p.x, p.y); }
void GraphicsContext::curveTo(Point c1, Point c2, Point e) { cairo_curve_to(state_->cr, c1.x, c1.y, c2.x, c2.y, e.x, e.y); }
void GraphicsContext::quadCurveTo(Point c, Point e) {
    double x0 = 0, y0 = 0;
    cairo_get_current_point(state_->cr, &x0, &y0);
    // Cairo has cubic curves only. The same curve results when each cubic control point lies two
    // thirds of the way from an end to the quadratic one: from (0, 0) by (30, 60) to (60, 0) they
    // are (20, 40) and (40, 40).
    cairo_curve_to(state_->cr, x0 + 2.0 / 3 * (c.x - x0), y0 + 2.0 / 3 * (c.y - y0), e.x + 2.0 / 3 * (c.x - e.x),
                   e.y + 2.0 / 3 * (c.y - e.y), e.x, e.y);
}
void GraphicsContext::arc(Point c, double r, double a0, double a1, bool clockwise) {
    // Points grow downwards: the platform's "clockwise" is cairo's negative direction.
    if (clockwise) cairo_arc_negative(state_->cr, c.x, c.y, r, a0, a1);
    else cairo_arc(state_->cr, c.x, c.y, r, a0, a1);
}
void GraphicsContext::addRect(Rect r) { cairo_rectangle(state_->cr, r.minX(), r.minY(), r.width(), r.height()); }
void GraphicsContext::addEllipse(Rect r) {
    // A side of zero would make the matrix below impossible to invert, which cairo treats as an
    // error.
    if (r.width() <= 0 || r.height() <= 0) return;
    cairo_save(state_->cr);
    cairo_translate(state_->cr, r.midX(), r.midY());
    cairo_scale(state_->cr, r.width() / 2, r.height() / 2);
    // Without a new sub-path cairo would draw a line from the current point to the start of the
    // circle.
    cairo_new_sub_path(state_->cr);
    cairo_arc(state_->cr, 0, 0, 1, 0, 2 * M_PI);
    // The path is no part of what cairo saves, so the ellipse stays while the squashed matrix
    // goes; a stroke made afterwards has an even width all round.
    cairo_restore(state_->cr);
}
void GraphicsContext::addRoundedRect(Rect r, double radius) {
    // Corners cannot take more than half of the shorter side: 40 asked for on a rect of 100 by 30
    // becomes 15, which makes the ends full half circles.
    radius = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
    cairo_t* cr = state_->cr;
    cairo_new_sub_path(cr);
    // The corners run top right, bottom right, bottom left, top left. cairo_arc draws a line from
    // where the one before ended, and those lines are the straight sides.
    cairo_arc(cr, r.maxX() - radius, r.minY() + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, r.maxX() - radius, r.maxY() - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, r.minX() + radius, r.maxY() - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, r.minX() + radius, r.minY() + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}
void GraphicsContext::closePath() { cairo_close_path(state_->cr); }
void GraphicsContext::fillPath(bool evenOdd) {
    cairo_set_fill_rule(state_->cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    if (state_->tally) {
        const RGBA& c = state_->fill;
        // The path goes into the hash first, then the call; both read the path, so they come
        // before cairo_fill clears it.
        tallyPath();
        tallyCall(3, {c.red, c.green, c.blue, c.alpha, evenOdd ? 1.0 : 0.0}, 1);
    }
    if (!state_->paints) {
        // cairo_fill would have emptied the path. Emptying it here keeps the next path from
        // starting with this one still in place.
        cairo_new_path(state_->cr);
        return;
    }
    noteShape(false);
    setSource(state_->cr, state_->fill, state_->alpha);
    cairo_fill(state_->cr);
}
void GraphicsContext::strokePath() {
    if (state_->tally) {
        cairo_t* cr = state_->cr;
        const RGBA& c = state_->stroke;
        // Dashes are read back from cairo, which holds the line style. They vary in number, so
        // they go into the hash one by one and the rest of the style goes with the call.
        const int dashes = cairo_get_dash_count(cr);
        std::vector<double> dash(static_cast<std::size_t>(dashes));
        double offset = 0;
        if (dashes > 0) cairo_get_dash(cr, dash.data(), &offset);
        tallyPath();
        for (double d : dash) tallyValue(bitsOf(d));
        tallyCall(4,
                  {c.red, c.green, c.blue, c.alpha, cairo_get_line_width(cr), static_cast<double>(cairo_get_line_cap(cr)),
                   static_cast<double>(cairo_get_line_join(cr)), cairo_get_miter_limit(cr), offset},
                  2);
    }
    if (!state_->paints) {
        cairo_new_path(state_->cr);
        return;
    }
    noteShape(true);
    setSource(state_->cr, state_->stroke, state_->alpha);
    cairo_stroke(state_->cr);
}
void GraphicsContext::clipToPath(bool evenOdd) {
    cairo_set_fill_rule(state_->cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    if (state_->tally) {
        // tallyCall sees only the box around a clip. With the path hashed too, a round clip and a
        // square one of the same size are told apart.
        tallyPath();
        tallyCall(5, {evenOdd ? 1.0 : 0.0}, 0);
    }
    noteShape(false);
    // Done even when nothing is painted, because later tally calls are cut to this clip.
    // cairo_clip can only narrow the clip, and it uses up the path; restoreState widens it again.
    cairo_clip(state_->cr);
}

// Notes where a shape about to be drawn has smoothed edges that may come out differently when a
// clip cuts through them. It reads the current path, so it must run before the fill, stroke or
// clip that clears it.
void GraphicsContext::noteShape(bool stroked) {
    if (!state_->cutSensitive) return;
    cairo_t* cr = state_->cr;
    const auto note = [this](double x0, double y0, double x1, double y1) {
        // Rounded out to whole pixels and one more on each side: an edge from (10.2, 5) to (18.7,
        // 9.1) gives a box from 9 to 20 across and from 4 to 11 down.
        const double left = std::floor(x0) - 1, top = std::floor(y0) - 1, right = std::ceil(x1) + 1, bottom = std::ceil(y1) + 1;
        state_->cutSensitive->push_back({left, top, right - left, bottom - top});
    };
    if (!stroked) {
        // An edge along a row or a column is covered the same however it is
        // clipped; a curve or a slanted edge is not: only the boxes of those.
        cairo_path_t* path = cairo_copy_path(cr);
        if (path->status == CAIRO_STATUS_SUCCESS) {
            // cx, cy is where the last element ended, and sx, sy where the sub-path began, both in
            // the canvas's pixels.
            double cx = 0, cy = 0, sx = 0, sy = 0;
            // A small tolerance, as an upright edge may pick up a tiny slant when the matrix is
            // applied to it.
            const auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
            const auto device = [cr](const cairo_path_data_t& point) {
                double x = point.point.x, y = point.point.y;
                cairo_user_to_device(cr, &x, &y);
                return std::pair{x, y};
            };
            for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
                const auto type = path->data[i].header.type;
                if (type == CAIRO_PATH_MOVE_TO) {
                    std::tie(cx, cy) = device(path->data[i + 1]);
                    sx = cx, sy = cy;
                } else if (type == CAIRO_PATH_LINE_TO || type == CAIRO_PATH_CLOSE_PATH) {
                    // Closing a path draws an edge back to its start, which can slant like any
                    // other; the element itself carries no point.
                    const auto [x, y] = type == CAIRO_PATH_LINE_TO ? device(path->data[i + 1]) : std::pair{sx, sy};
                    if (!same(x, cx) && !same(y, cy)) note(std::min(x, cx), std::min(y, cy), std::max(x, cx), std::max(y, cy));
                    cx = x, cy = y;
                } else if (type == CAIRO_PATH_CURVE_TO) {
                    // A curve lies within the box of its start, its two control points and its
                    // end. That box may be larger than the curve but cannot miss a part of it.
                    double x0 = cx, y0 = cy, x1 = cx, y1 = cy;
                    for (int k = 1; k <= 3; ++k) {
                        const auto [x, y] = device(path->data[i + k]);
                        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                        cx = x, cy = y;
                    }
                    note(x0, y0, x1, y1);
                }
            }
        }
        cairo_path_destroy(path);
        return;
    }
    double x0, y0, x1, y1;
    // For a stroke the whole extent is noted, straight lines too. An empty one draws nothing and
    // leaves no box.
    cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return;
    double px[4] = {x0, x1, x0, x1}, py[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) cairo_user_to_device(cr, &px[i], &py[i]);
    note(*std::min_element(px, px + 4), *std::min_element(py, py + 4), *std::max_element(px, px + 4),
         *std::max_element(py, py + 4));
}

// Starts a new path, so one that was being built is lost; the same goes for stroke and fillEllipse
// below.
void GraphicsContext::fill(Rect r) {
    beginPath();
    addRect(r);
    fillPath();
}
void GraphicsContext::stroke(Rect r) {
    beginPath();
    addRect(r);
    strokePath();
}
void GraphicsContext::fillEllipse(Rect r) {
    beginPath();
    addEllipse(r);
    fillPath();
}
void GraphicsContext::clear(Rect r) {
    // Called whether or not the context paints, as the rect and not the path gives the reach.
    tallyCall(6, {r.minX(), r.minY(), r.width(), r.height()}, 4, r);
    if (!state_->paints) return;
    cairo_save(state_->cr);
    // Set inside a save, so that the blend mode in force before comes back.
    cairo_set_operator(state_->cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(state_->cr, r.minX(), r.minY(), r.width(), r.height());
    cairo_fill(state_->cr);
    cairo_restore(state_->cr);
}

void GraphicsContext::tallyStops(const std::vector<GradientStop>& stops) {
    // Colours are hashed as addStops will use them. They vary in number, so they go in ahead of
    // the gradient's own call.
    for (const auto& stop : stops) {
        const RGBA c = stop.color.light();
        for (double v : {stop.location, c.red, c.green, c.blue, c.alpha}) tallyValue(bitsOf(v));
    }
}

void GraphicsContext::linearGradient(const std::vector<GradientStop>& stops, Point start, Point end) {
    if (state_->tally) {
        tallyStops(stops);
        tallyCall(7, {start.x, start.y, end.x, end.y}, 3);
    }
    if (!state_->paints) return;
    // Beyond the start and end points the first and last colours go on, which is how cairo extends
    // a gradient unless told otherwise.
    cairo_pattern_t* p = cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
    addStops(p, stops);
    cairo_set_source(state_->cr, p);
    // The gradient fills the current clip (the whole canvas when unclipped).
    cairo_paint_with_alpha(state_->cr, state_->alpha);
    // The cairo context holds its own reference to the source, so this one can go.
    cairo_pattern_destroy(p);
}

void GraphicsContext::radialGradient(const std::vector<GradientStop>& stops, Point c, double radius) {
    if (state_->tally) {
        tallyStops(stops);
        tallyCall(8, {c.x, c.y, radius}, 3);
    }
    if (!state_->paints) return;
    // Both circles share a centre and the inner one has no radius, so the stops run from the
    // middle out to `radius`; past it the last colour goes on.
    cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, radius);
    addStops(p, stops);
    cairo_set_source(state_->cr, p);
    cairo_paint_with_alpha(state_->cr, state_->alpha);
    cairo_pattern_destroy(p);
}

namespace {
// A picture's surface scaled into `rect`. It fills its rectangle to the edges,
// as the platform draws a stretched image: edge pixels repeat outwards instead
// of fading into the transparent surround, and nothing is painted outside the
// rectangle.
void paintSurface(cairo_t* cr, cairo_surface_t* s, int width, int height, Rect rect, double alpha) {
    cairo_save(cr);
    // From here units are the picture's pixels, which is why the clip below is width by height.
    // Both must be above zero, as the callers check.
    cairo_translate(cr, rect.minX(), rect.minY());
    cairo_scale(cr, rect.width() / width, rect.height() / height);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    // Also takes the surface out of the context as its source. drawPremultiplied relies on that:
    // its surface is only a view of words that the caller may free afterwards.
    cairo_restore(cr);
}
} // namespace

// Boxes are added to what the list already holds; null stops the noting.
void GraphicsContext::noteCutSensitive(std::vector<Rect>* into) { state_->cutSensitive = into; }

// Called once paintScaledCopy has refused a picture: a prefiltered one is copied pixel by pixel
// and comes out the same under any clip, so it needs no box.
void GraphicsContext::notePicture(Rect rect, int width, int height) {
    if (!state_->cutSensitive || width <= 0 || height <= 0) return;
    cairo_t* cr = state_->cr;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    double px[4] = {rect.minX(), rect.maxX(), rect.minX(), rect.maxX()};
    double py[4] = {rect.minY(), rect.minY(), rect.maxY(), rect.maxY()};
    for (int i = 0; i < 4; ++i) cairo_user_to_device(cr, &px[i], &py[i]);
    // Corners pass within a millionth of a pixel, so that rounding in the matrix does not make a
    // picture on the grid look off it.
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    // One pixel a pixel on the grid: copied as it is, however it is clipped.
    if (m.xy == 0 && m.yx == 0 && std::abs(m.xx * rect.width() / width - 1) < 1e-9 &&
        std::abs(m.yy * rect.height() / height - 1) < 1e-9 && whole(px[0]) && whole(py[0]))
        return;
    const double x0 = std::floor(*std::min_element(px, px + 4)) - 1, y0 = std::floor(*std::min_element(py, py + 4)) - 1;
    const double x1 = std::ceil(*std::max_element(px, px + 4)) + 1, y1 = std::ceil(*std::max_element(py, py + 4)) + 1;
    state_->cutSensitive->push_back({x0, y0, x1 - x0, y1 - y0});
}

void GraphicsContext::drawImage(const Image& image, Rect rect) {
    auto bitmap = image.bitmap();
    if (!bitmap || bitmap->empty() || rect.width() <= 0 || rect.height() <= 0) return;
    if (state_->tally) {
        state_->tally->pictures.push_back(bitmap);
        // The picture is told by its address, not by its pixels: two bitmaps with equal contents
        // hash differently.
        tallyValue(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(bitmap.get())));
        tallyCall(9, {rect.minX(), rect.minY(), rect.width(), rect.height()}, 4, rect);
    }
    if (!state_->paints) return;
    // Pictures on plain transforms are drawn here from the shelf. What is left is filtered at
    // drawing time, under whatever clip is in force, and is therefore noted.
    if (paintScaledCopy(state_->cr, bitmap, rect, state_->alpha, nullptr)) return;
    notePicture(rect, bitmap->width, bitmap->height);
    cairo_surface_t* s = cachedSurfaceOf(bitmap);
    paintSurface(state_->cr, s, bitmap->width, bitmap->height, rect, state_->alpha);
    cairo_surface_destroy(s);
}

void GraphicsContext::drawPremultiplied(const std::uint32_t* argb, int width, int height, Rect rect) {
    // The words are premultiplied and packed without gaps, `width` to a row. They skip both
    // shelves, which rely on a picture that does not change.
    if (!argb || width <= 0 || height <= 0 || rect.width() <= 0 || rect.height() <= 0) return;
    // The words themselves are the drawer's to tell (tallyValue).
    tallyCall(10,
              {static_cast<double>(width), static_cast<double>(height), rect.minX(), rect.minY(), rect.width(), rect.height()}, 4,
              rect);
    if (!state_->paints) return;
    notePicture(rect, width, height);
    // The words are only read: cairo takes them as they are, without a copy.
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(argb)),
                                                             CAIRO_FORMAT_ARGB32, width, height, width * 4);
    paintSurface(state_->cr, s, width, height, rect, state_->alpha);
    cairo_surface_destroy(s);
}

void GraphicsContext::drawImage(const Image& image, Rect rect, const Color& tint) {
    auto bitmap = image.bitmap();
    if (!bitmap || bitmap->empty() || rect.width() <= 0 || rect.height() <= 0) return;
    // Serves the tally and the scaled copy alike, so that both see the same resolved tint.
    const RGBA ink = tint.light();
    if (state_->tally) {
        state_->tally->pictures.push_back(bitmap);
        tallyValue(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(bitmap.get())));
        tallyCall(11, {rect.minX(), rect.minY(), rect.width(), rect.height(), ink.red, ink.green, ink.blue, ink.alpha}, 4, rect);
    }
    if (!state_->paints) return;
    if (paintScaledCopy(state_->cr, bitmap, rect, state_->alpha, &ink)) return;
    notePicture(rect, bitmap->width, bitmap->height);
    cairo_surface_t* s = cachedSurfaceOf(bitmap);
    cairo_t* cr = state_->cr;
    cairo_save(cr);
    cairo_translate(cr, rect.minX(), rect.minY());
    // The same placing as paintSurface, with a mask in place of a source: the picture gives the
    // shape and the tint the colour.
    cairo_scale(cr, rect.width() / bitmap->width, rect.height() / bitmap->height);
    cairo_rectangle(cr, 0, 0, bitmap->width, bitmap->height);
    cairo_clip(cr);
    cairo_pattern_t* mask = cairo_pattern_create_for_surface(s);
    cairo_pattern_set_filter(mask, CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(mask, CAIRO_EXTEND_PAD);
    // Here the context's alpha goes in with the tint; paintScaledCopy keeps it apart and applies
    // it to the finished copy.
    setSource(cr, tint.light(), state_->alpha);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

namespace {
// The system font: a face made for interfaces.
constexpr const char* systemFaceFamily = "Inter";
// Wherever a font's family is not installed, and for the characters a face lacks.
constexpr const char* fallbackFaceFamily = "DejaVu Sans";

struct ResolvedFace {
    cairo_font_face_t* face = nullptr;
    std::string name;
    // The characters the face draws; null: take it as drawing all of them.
    FcCharSet* charset = nullptr;
};

// One cairo face per family and weight, resolved once: fontconfig matching is
// far slower than drawing a line. Reachable only from here, released at exit.
struct FaceCache {
    std::mutex mutex;
    std::map<std::pair<std::string, int>, ResolvedFace> faces;
};
FaceCache& faceCache() {
    static FaceCache* cache = new FaceCache;
    return *cache;
}

// Font caches are process-wide: release them at exit so leak checkers see a
// clean process (they are otherwise reachable only from the libraries' statics).
void releaseFontCachesAtExit() {
    // A function's static is set once, whichever thread comes first, so the exit handler is
    // registered once however often text is drawn.
    static const bool registered = [] {
        std::atexit([] {
            {
                // Faces and character sets go first, while the libraries they belong to still
                // stand; the two calls after this block take down cairo's and fontconfig's own
                // tables.
                auto& cache = faceCache();
                std::lock_guard lock(cache.mutex);
                for (auto& [key, face] : cache.faces) {
                    if (face.face) cairo_font_face_destroy(face.face);
                    if (face.charset) FcCharSetDestroy(face.charset);
                }
                cache.faces.clear();
            }
            cairo_debug_reset_static_data();
            FcFini();
        });
        return true;
    }();
    (void)registered;
}

// A registered face name is its family and style ("Lato-Bold"); the weight
// the font was registered with picks the face.
std::string fontconfigFamily(const Font& font) {
    // The last dash divides: "Lato-Bold" gives "Lato", and a name with two dashes keeps its first.
    // A dash at the very start is taken as part of the name, since cutting there would leave no
    // family.
    if (font.isSystem()) return systemFaceFamily;
    const auto dash = font.name().rfind('-');
    return dash == std::string::npos || dash == 0 ? font.name() : font.name().substr(0, dash);
}

int fontconfigWeight(FontWeight weight) {
    // The two scales name their thin end the other way round: ultraLight is the lightest here and
    // FC_WEIGHT_THIN is fontconfig's, so pairing them by order and not by name keeps each weight
    // lighter than the next.
    switch (weight) {
    case FontWeight::ultraLight: return FC_WEIGHT_THIN;
    case FontWeight::thin: return FC_WEIGHT_EXTRALIGHT;
    case FontWeight::light: return FC_WEIGHT_LIGHT;
    case FontWeight::regular: return FC_WEIGHT_REGULAR;
    case FontWeight::medium: return FC_WEIGHT_MEDIUM;
    case FontWeight::semibold: return FC_WEIGHT_DEMIBOLD;
    case FontWeight::bold: return FC_WEIGHT_BOLD;
    case FontWeight::heavy: return FC_WEIGHT_EXTRABOLD;
    case FontWeight::black: return FC_WEIGHT_BLACK;
    }
    return FC_WEIGHT_REGULAR;
}

// The face of a family and weight and its name ("Lato Semibold"), DejaVu Sans
// when the family is not installed; no face when fontconfig finds none at all.
// The cache's lock is held.
const ResolvedFace& lockedFace(FaceCache& cache, const std::string& family, int weight) {
    auto key = std::make_pair(family, weight);
    // An entry without a face counts as found too, so a failed match is not tried again at each
    // drawing.
    if (auto it = cache.faces.find(key); it != cache.faces.end()) return it->second;
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Added second, so fontconfig prefers it only when the family asked for is not there.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(fallbackFaceFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Fontconfig's matching expects both substitutions first: the user's rules, then defaults for
    // whatever the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    ResolvedFace face;
    if (match) {
        // The name and the character set read from the match belong to it, so both are copied
        // before it is destroyed below.
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FULLNAME, 0, &name) == FcResultMatch && name)
            face.name = reinterpret_cast<const char*>(name);
        else if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
            face.name = reinterpret_cast<const char*>(name);
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch && charset)
            face.charset = FcCharSetCopy(charset);
        face.face = cairo_ft_font_face_create_for_pattern(match);
        FcPatternDestroy(match);
        // A face cairo cannot use is cleared together with its name and characters, so that
        // setFace takes the generic one instead.
        if (cairo_font_face_status(face.face) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(face.face);
            if (face.charset) FcCharSetDestroy(face.charset);
            face = {};
        }
    }
    // References into a map stay good as others are added, so both faces of a pair can be looked
    // up one after the other.
    return cache.faces.emplace(key, std::move(face)).first->second;
}

// The font's own face and the one drawing what it lacks.
struct FacePair {
    ResolvedFace primary, fallback;
};

// Both lookups run under one lock, which is not recursive: a caller must not hold it already. The
// pair returned holds bare pointers without references, good because entries are cleared only at
// exit.
FacePair cachedFaces(const Font& font) {
    releaseFontCachesAtExit();
    const int weight = fontconfigWeight(font.weight());
    auto& cache = faceCache();
    std::lock_guard lock(cache.mutex);
    FacePair pair{lockedFace(cache, fontconfigFamily(font), weight), {}};
    pair.fallback = lockedFace(cache, fallbackFaceFamily, weight);
    return pair;
}

void setFace(cairo_t* cr, cairo_font_face_t* face, const Font& font) {
    if (face) {
        cairo_set_font_face(cr, face);
    } else {
        // With no face from fontconfig the generic one has two weights to offer, so semibold and
        // up become bold.
        bool bold = font.weight() >= FontWeight::semibold;
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
    // In points; the canvas's matrix scales the glyphs up to its pixels.
    cairo_set_font_size(cr, font.pointSize());
}

// The text cut into runs, each drawn by the font's face or, for characters it
// lacks, by the fallback face: `run(text, face)` in order. The font's face
// sets the size and extents of the line.
template <typename Run>
void forEachFaceRun(cairo_t* cr, const std::string& text, const Font& font, Run run) {
    const auto faces = cachedFaces(font);
    // Without a character set there is no telling what the face lacks, and where both faces are
    // the same there is nothing to gain. The text is then one run, handed over even when empty; on
    // the path below an empty text gives no run.
    const bool canFallBack = faces.primary.charset && faces.fallback.face && faces.fallback.face != faces.primary.face;
    setFace(cr, faces.primary.face, font);
    if (!canFallBack) {
        run(text, false);
        return;
    }
    std::size_t start = 0, i = 0;
    bool startFallback = false;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length of a UTF-8 character is read from its first byte. A byte that cannot start
        // one counts as a character of its own, so the loop moves on whatever the text holds.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 1;
        // A character cut off at the end of the text must not be read past it.
        const std::size_t end = std::min(text.size(), i + length);
        // Keeps the payload bits of the first byte: C3 A9 gives 3, then (3 << 6) | 0x29, which is
        // E9.
        FcChar32 code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = i + 1; k < end; ++k) code = (code << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
        // Spaces and controls stay with the run they are in.
        const bool fallback = code > 0x20 && !FcCharSetHasChar(faces.primary.charset, code);
        // A run is closed when a character needs the other face. In a text of a letter, a
        // character the face lacks and a letter, three runs come out: own face, fallback, own
        // face. Cuts fall between characters, so no run holds half of one.
        if (i > start && fallback != startFallback && code > 0x20) {
            setFace(cr, startFallback ? faces.fallback.face : faces.primary.face, font);
            run(text.substr(start, i - start), startFallback);
            start = i;
        }
        // The first character of a run settles its face.
        if (i == start) startFallback = fallback;
        i = end;
    }
    if (start < text.size()) {
        setFace(cr, startFallback ? faces.fallback.face : faces.primary.face, font);
        run(text.substr(start), startFallback);
    }
    // Left on the font's own face, whatever the last run used: measureText reads the line's height
    // from the context straight after this.
    setFace(cr, faces.primary.face, font);
}
} // namespace

std::string GraphicsContext::resolvedFace(const Font& font) { return cachedFaces(font).primary.name; }

// The first character that neither face can draw, or nothing. With breaksLines false, line breaks
// are looked up like any other character.
std::optional<char32_t> GraphicsContext::missingGlyph(const std::string& text, const Font& font, bool breaksLines) {
    // Printable ASCII is in every face the program draws with: most texts end here.
    if (std::all_of(text.begin(), text.end(),
                    [&](char c) { return (c >= 0x20 && c < 0x7f) || (breaksLines && (c == '\n' || c == '\r')); }))
        return std::nullopt;
    // A character the font's face lacks is drawn with the fallback face: it is
    // missing only when neither has it.
    const auto faces = cachedFaces(font);
    FcCharSet* charset = faces.primary.charset;
    FcCharSet* fallback = faces.fallback.charset;
    if (!charset) return std::nullopt; // no face at all: nothing to tell
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The same decoding as in forEachFaceRun, so that what is reported as missing is what the
        // drawing would have looked for.
        const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 1;
        char32_t c = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3f);
        i += static_cast<std::size_t>(length);
        if (breaksLines && (c == U'\n' || c == U'\r')) continue;
        // A fallback without a character set counts as drawing nothing, so the character is
        // reported.
        if (!FcCharSetHasChar(charset, c) && !(fallback && FcCharSetHasChar(fallback, c))) return c;
    }
    return std::nullopt;
}

// In user space, so it shrinks and shifts with the matrix although the pixels covered stay the
// same.
Rect GraphicsContext::clipBounds() const {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(state_->cr, &x0, &y0, &x1, &y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Moves a rect to whole pixels so that a picture of width by height can be copied one on one. At
// scale 2 a rect at (10.3, 5) of 20.2 by 8, for a picture of 40 by 16, starts at pixel 20.6,
// rounded to 21, and comes back at (10.5, 5) as 20 by 8.
Rect GraphicsContext::onPixelGrid(Rect rect, int width, int height) const {
    cairo_matrix_t m;
    cairo_get_matrix(state_->cr, &m);
    if (m.xy != 0 || m.yx != 0 || m.xx <= 0 || m.yy <= 0 || width <= 0 || height <= 0) return rect;
    // More than a pixel away from the picture's size, the rect asks for scaling and is left as it
    // is.
    if (std::abs(m.xx * rect.width() - width) > 1 || std::abs(m.yy * rect.height() - height) > 1) return rect;
    const double x = std::round(m.xx * rect.minX() + m.x0), y = std::round(m.yy * rect.minY() + m.y0);
    return {(x - m.x0) / m.xx, (y - m.y0) / m.yy, width / m.xx, height / m.yy};
}

double GraphicsContext::drawText(const std::string& text, Point origin, const Font& font, const Color& color) {
    // What the face has no glyph for shows as its box: said once a text (the
    // look check's walks read it, wherever the text was drawn: on a screen or
    // in a picture made of one).
    if (const auto missing = missingGlyph(text, font, false)) {
        static std::mutex mutex;
        static std::set<std::string> reported;
        bool first = false;
        {
            std::lock_guard lock(mutex);
            // Kept by text for the whole process, so a label drawn in every frame writes one line.
            // The lock covers the set alone and not the writing.
            first = reported.insert(text).second;
        }
        if (first) {
            std::string shown;
            // Line breaks are spelled out, so that the report stays on one line.
            for (char c : text) shown += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*missing));
            fnd::LogSink::write("UI",
                                std::string("missing glyph ") + code + " in \"" + shown + "\" (" + resolvedFace(font) + ")");
        }
    }
    cairo_t* cr = state_->cr;
    setFace(cr, cachedFaces(font).primary.face, font);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    setSource(cr, color.light(), state_->alpha);
    // `origin` is the top left of the line, while cairo places text by its baseline; the ascent of
    // the font's own face leads from one to the other, also for runs in the fallback face.
    cairo_move_to(cr, origin.x, origin.y + fe.ascent);
    // Each run goes on from where the one before it ended.
    if (state_->paints) forEachFaceRun(cr, text, font, [cr](const std::string& run, bool) { cairo_show_text(cr, run.c_str()); });
    else
        forEachFaceRun(cr, text, font, [cr](const std::string& run, bool) {
            // What cairo_show_text does to the current point, without the glyphs, so that the end
            // of the line is the same in a context that does not paint.
            cairo_text_extents_t te;
            cairo_text_extents(cr, run.c_str(), &te);
            cairo_rel_move_to(cr, te.x_advance, te.y_advance);
        });
    double endX = origin.x, endY = origin.y;
    // The end stays at the origin if cairo has no current point to give, as after an error.
    if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &endX, &endY);
    // Text leaves a current point behind; without this a path begun next would take off from the
    // end of the line.
    cairo_new_path(cr);
    if (state_->tally) {
        for (char c : text) tallyValue(static_cast<unsigned char>(c));
        for (char c : font.name()) tallyValue(static_cast<unsigned char>(c));
        const RGBA ink = color.light();
        // Glyphs may stand a little past their advances and their line.
        const double margin = fe.height;
        // With a line height of 20, text from (100, 50) to 160 reaches a box at (80, 40) of 100 by
        // 40: a full height to the left and right, half of one above and below.
        tallyCall(12,
                  {origin.x, origin.y, font.pointSize(), static_cast<double>(static_cast<int>(font.weight())), ink.red, ink.green,
                   ink.blue, ink.alpha, endX},
                  4, {origin.x - margin, origin.y - margin / 2, endX - origin.x + 2 * margin, 2 * margin});
    }
    return endX;
}

// Lines of the text broken at spaces (a word wider than the box stays whole);
// a line feed, a carriage return or the pair of them starts a new line.
std::vector<std::string> GraphicsContext::wrapText(const std::string& text, const Font& font, double width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // An empty text still gives one empty line, and a break at the very end gives an empty last
    // one, because start equal to the size goes round once more.
    while (start <= text.size()) {
        // A carriage return breaks the line as a newline does (and "\r\n" is one break).
        auto end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        std::size_t i = 0;
        while (i <= paragraph.size()) {
            auto space = paragraph.find(' ', i);
            if (space == std::string::npos) space = paragraph.size();
            const std::string word = paragraph.substr(i, space - i);
            const std::string candidate = line.empty() ? word : line + " " + word;
            // The candidate is measured whole. With room for "one two", the text "one two three"
            // becomes "one two" and "three". The space at a break is dropped, and a word alone on
            // its line is taken whatever its width.
            if (!line.empty() && measureText(candidate, font).width > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            i = space + 1;
        }
        lines.push_back(line);
        // At the end of the text this steps past the size, which ends the loop.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// Measures one line: breaks in the text are not followed, which is wrapText's part. The context is
// unscaled, so the result is in points whatever canvas the text is later drawn on.
Size GraphicsContext::measureText(const std::string& text, const Font& font) {
    // Labels measure themselves at every layout: one small context per thread.
    struct Measurer {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* cr = cairo_create(surface);
        ~Measurer() {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }
    };
    // One for each thread, as a cairo context must not be used by two at once; it is freed when
    // its thread ends.
    thread_local Measurer measurer;
    cairo_t* cr = measurer.cr;
    double width = 0;
    forEachFaceRun(cr, text, font, [cr, &width](const std::string& run, bool) {
        cairo_text_extents_t te;
        cairo_text_extents(cr, run.c_str(), &te);
        // Advances are added and not the ink's widths, so spaces count and the sum matches where
        // drawText's runs end.
        width += te.x_advance;
    });
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    return {width, fe.height};
}

// The whole canvas as straight RGBA. This and the methods below need an image surface, which a
// tally-only context lacks; makeImage turns back before it gets here.
Bitmap GraphicsContext::makeBitmap() const {
    Bitmap b(cairo_image_surface_get_width(state_->surface), cairo_image_surface_get_height(state_->surface));
    copyPixels(b, 0, 0);
    return b;
}

void GraphicsContext::copyPixels(Bitmap& target, int x0, int y0) const {
    copyPixels(target, x0, y0,
               {0, 0, static_cast<double>(cairo_image_surface_get_width(state_->surface)),
                static_cast<double>(cairo_image_surface_get_height(state_->surface))});
}

// Copies canvas pixels to `target` with the canvas's corner at (x0, y0), turning premultiplied
// words into straight bytes. `part` is in the canvas's pixels, and its edges lose their fractions.
void GraphicsContext::copyPixels(Bitmap& target, int x0, int y0, Rect part) const {
    cairo_surface_flush(state_->surface);
    const int w = cairo_image_surface_get_width(state_->surface), h = cairo_image_surface_get_height(state_->surface);
    const int stride = cairo_image_surface_get_stride(state_->surface);
    const unsigned char* data = cairo_image_surface_get_data(state_->surface);
    // Cut to the canvas, the part and the target at once: with x0 at -5 the first five columns
    // fall left of the target and are skipped; a target 60 wide with x0 at 20 ends the copy at
    // column 40.
    const int left = std::max({0, -x0, static_cast<int>(part.minX())}), top = std::max({0, -y0, static_cast<int>(part.minY())});
    const int right = std::min({w, target.width - x0, static_cast<int>(part.maxX())});
    const int bottom = std::min({h, target.height - y0, static_cast<int>(part.maxY())});
    for (int y = top; y < bottom; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        auto* out = target.at(x0 + left, y0 + y);
        // Most rows are opaque (a window's always): those are only reordered,
        // in a loop without branches the compiler vectorises.
        std::uint32_t all = 0xFF000000u;
        // The alpha bits stay all set only if they are set in every word of the row, so one
        // comparison after the loop settles the row.
        for (int x = left; x < right; ++x) all &= row[x];
        if ((all & 0xFF000000u) == 0xFF000000u) {
            for (int x = left; x < right; ++x, out += 4) {
                const std::uint32_t v = row[x];
                out[0] = static_cast<std::uint8_t>(v >> 16);
                out[1] = static_cast<std::uint8_t>(v >> 8);
                out[2] = static_cast<std::uint8_t>(v);
                out[3] = 255;
            }
            continue;
        }
        for (int x = left; x < right; ++x, out += 4) {
            const std::uint32_t v = row[x];
            const unsigned a = v >> 24;
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            if (a == 255) {
                out[0] = static_cast<std::uint8_t>(v >> 16);
                out[1] = static_cast<std::uint8_t>(v >> 8);
                out[2] = static_cast<std::uint8_t>(v);
                out[3] = 255;
                continue;
            }
            // Undoes the premultiplying, rounded to nearest: 100 under an alpha of 128 gives
            // (25500 + 64) / 128 = 199, where 200 may have gone in, so a round trip can lose a
            // level. The limit holds a channel that is greater than its alpha.
            auto un = [a](unsigned c) { return std::min(255u, (c * 255 + a / 2) / a); };
            out[0] = static_cast<std::uint8_t>(un((v >> 16) & 0xFF));
            out[1] = static_cast<std::uint8_t>(un((v >> 8) & 0xFF));
            out[2] = static_cast<std::uint8_t>(un(v & 0xFF));
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
}

int GraphicsContext::pixelWidth() const { return cairo_image_surface_get_width(state_->surface); }
int GraphicsContext::pixelHeight() const { return cairo_image_surface_get_height(state_->surface); }

// One row of premultiplied words inside the canvas itself, good while the context lives. The row
// is not checked: y must lie from 0 to below pixelHeight(). The flush makes finished drawing
// visible in the words.
const std::uint32_t* GraphicsContext::pixelRow(int y) const {
    cairo_surface_flush(state_->surface);
    const unsigned char* data = cairo_image_surface_get_data(state_->surface);
    return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) *
                                                             cairo_image_surface_get_stride(state_->surface));
}

// Replaces canvas pixels with premultiplied words as they are: matrix, clip, alpha and blend mode
// play no part. `stride` counts words, and `from` must not lie within the pixels being written, as
// memcpy does not allow overlap.
void GraphicsContext::putPixels(int x, int y, int width, int height, const std::uint32_t* from, int stride) {
    const int w = cairo_image_surface_get_width(state_->surface), h = cairo_image_surface_get_height(state_->surface);
    // What falls outside the canvas is cut off and the source skips as much: at x = -3, column 0
    // takes the source's fourth word.
    const int left = std::max(0, x), top = std::max(0, y);
    const int right = std::min(w, x + width), bottom = std::min(h, y + height);
    if (!from || right <= left || bottom <= top) return;
    cairo_surface_flush(state_->surface);
    unsigned char* data = cairo_image_surface_get_data(state_->surface);
    const int rowBytes = cairo_image_surface_get_stride(state_->surface);
    for (int row = top; row < bottom; ++row)
        std::memcpy(reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * rowBytes) + left,
                    from + static_cast<std::ptrdiff_t>(row - y) * stride + (left - x),
                    static_cast<std::size_t>(right - left) * sizeof(std::uint32_t));
    // Tells cairo that these pixels changed behind its back, the counterpart of the flush above.
    cairo_surface_mark_dirty_rectangle(state_->surface, left, top, right - left, bottom - top);
}

// The box in the canvas's pixels that a user-space rect covers under the present matrix, neither
// rounded nor cut to the canvas.
Rect GraphicsContext::pixelBounds(Rect rect) const {
    double px[4] = {rect.minX(), rect.maxX(), rect.minX(), rect.maxX()};
    double py[4] = {rect.minY(), rect.minY(), rect.maxY(), rect.maxY()};
    for (int i = 0; i < 4; ++i) cairo_user_to_device(state_->cr, &px[i], &py[i]);
    const double x0 = *std::min_element(px, px + 4), y0 = *std::min_element(py, py + 4);
    return {x0, y0, *std::max_element(px, px + 4) - x0, *std::max_element(py, py + 4) - y0};
}

ImagePtr GraphicsContext::makeImage() const {
    // What is drawn from it depends on the pixels drawn before (a blur).
    if (state_->tally) state_->tally->readsCanvas = true;
    // A canvas without pixels has no picture to give, so callers must be ready for null.
    if (!state_->paints) return nullptr;
    // A copy of the pixels as they are now; later drawing on this context does not reach it. It is
    // a new bitmap each time, so the shelves treat it as a new picture.
    return Image::withBitmap(std::make_shared<const Bitmap>(makeBitmap()), scale_);
}

// Without a drawing function the picture is blank: white when opaque, clear otherwise. The context
// ends here, and the picture has its own pixels.
ImagePtr renderImage(Size size, double scale, bool opaque, const std::function<void(GraphicsContext&)>& draw) {
    GraphicsContext context(size, scale, opaque);
    if (draw) draw(context);
    return context.makeImage();
}

} // namespace ui

// The one release of cairo's and fontconfig's process-wide caches: other code
// in the process that draws text (the sample back-end, when it runs inside a
// test) registers through this instead of resetting them a second time, which
// would leave the faces above to be destroyed after the reset.
extern "C" UI_EXPORT void drovo_ui_release_font_caches_at_exit() { ui::releaseFontCachesAtExit(); }
