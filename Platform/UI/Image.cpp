/*
 * Resolves picture and symbol names to images through one process-wide registry, and makes changed
 * copies of images. An asset name is tried as registered pixels, then as a registered drawing,
 * then in the artwork table at the screen's scale, and ends as a placeholder without pixels or as
 * null; a symbol name goes to the table first and then to the symbol set. One mutex guards the
 * registry but is released while artwork is drawn, so each lookup checks the shared state again
 * after taking it back. The modifiers leave their source image as it was.
 */
#include "Platform/UI/Image.hpp"

#include <map>
#include <mutex>
#include <set>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageAssets.hpp"
#include "Platform/UI/Screen.hpp"

namespace ui {

namespace {
// The mutex covers every other member; code that gets the registry must lock it before touching
// them.
struct ImageRegistry {
    std::mutex mutex;
    // Registered with pixels, with a drawing, or with neither (a size alone). A drawing's first
    // use fills in the pixels beside it, so both may be set later.
    struct Entry {
        Size size;
        double scale = 1;
        std::shared_ptr<const Bitmap> pixels;
        // Drawn artwork not drawn yet.
        std::shared_ptr<const std::function<void(GraphicsContext&)>> draw;
    };
    std::map<std::string, Entry> images;
    std::set<std::string> symbols;
    // The artwork table and what it drew, by name (at one scale each).
    std::shared_ptr<const ImageArtworkTable> table;
    // A lookup at another scale misses: a picture kept at scale 2 is drawn again when the screen
    // is at 3, and the new one replaces it.
    struct Drawn {
        double scale = 0;
        bool isTemplate = false;
        std::shared_ptr<const Bitmap> pixels;
    };
    std::map<std::string, Drawn> drawn;
    std::set<std::string> reportedMissing;
};
const char* const builtInSymbols[] = {
    "magnifyingglass",     "x.circle.fill", "plus",         "trash",      "lock",      "xmark",
    "chevron.left",        "chevron.right", "chevron.down", "chevron.up", "checkmark", "info.circle",
    "square.and.arrow.up", "ellipsis",
};
// Built on the first call, with the built-in symbols already in it, and not deleted, so it can
// still be used while other statics are being destroyed at exit.
ImageRegistry& imageRegistry() {
    static ImageRegistry* r = [] {
        auto* reg = new ImageRegistry;
        for (const char* s : builtInSymbols) reg->symbols.insert(s);
        return reg;
    }();
    return *r;
}
} // namespace

namespace {
std::shared_ptr<Image> imageOf(std::shared_ptr<const Bitmap> pixels, double scale, const std::string& name, bool isTemplate) {
    auto image = Image::withBitmap(std::move(pixels), scale, name);
    return isTemplate ? image->withRenderingMode(ImageRenderingMode::alwaysTemplate) : image;
}

// Once per name, so a screen redrawn many times does not flood the log.
void reportMissing(ImageRegistry& r, const std::string& name, const char* what) {
    // The caller must hold the registry's mutex, since the set of reported names is changed here.
    if (r.reportedMissing.insert(name).second) fnd::LogSink::write("UI", "image \"" + name + "\" " + what);
}
} // namespace

std::shared_ptr<Image> Image::named(const std::string& name) {
    // No name is no image, as on the device: nothing to look up or report.
    if (name.empty()) return nullptr;
    auto& r = imageRegistry();
    std::unique_lock lock(r.mutex);
    auto it = r.images.find(name);
    // Registered pixels win over the artwork table, and keep the scale they were registered with
    // rather than the screen's.
    if (it != r.images.end() && it->second.pixels) return withBitmap(it->second.pixels, it->second.scale, name);
    if (it != r.images.end() && it->second.draw) {
        // A copy, because the entry may be replaced or erased once the lock is released; its
        // shared pointer keeps the drawing alive while it runs.
        auto entry = it->second;
        // Drawn without the lock: the drawing may ask for other pictures.
        lock.unlock();
        auto drawn = renderImage(entry.size, entry.scale, false, *entry.draw);
        // Nothing is stored for a failed drawing, so the next ask tries again.
        if (!drawn || !drawn->bitmap()) return nullptr;
        lock.lock();
        // The earlier iterator may point at an erased entry by now, so the name is looked up
        // afresh.
        it = r.images.find(name);
        // Kept unless the name was registered again meanwhile; two first asks
        // may both draw, and the first to finish is kept.
        if (it != r.images.end() && it->second.draw == entry.draw) {
            if (!it->second.pixels) it->second.pixels = drawn->bitmap();
            return withBitmap(it->second.pixels, entry.scale, name);
        }
        // The name was removed or registered anew during the drawing: this caller still gets the
        // picture it asked for, but the registry does not keep it.
        return withBitmap(drawn->bitmap(), entry.scale, name);
    }
    // The artwork table, at the screen's scale.
    const double scale = Screen::main().scale();
    if (auto d = r.drawn.find(name); d != r.drawn.end() && d->second.scale == scale)
        return imageOf(d->second.pixels, scale, name, d->second.isTemplate);
    // Holding the table by shared pointer keeps it alive through the call even if another is
    // installed meanwhile.
    if (auto table = r.table) {
        lock.unlock();
        auto artwork = (*table)(name);
        std::shared_ptr<Image> drawn;
        if (artwork && artwork->draw && artwork->size.width > 0 && artwork->size.height > 0)
            drawn = renderImage(artwork->size, scale, false, artwork->draw);
        lock.lock();
        if (drawn && drawn->bitmap() && !drawn->bitmap()->empty()) {
            // Kept unless another table was installed meanwhile.
            if (r.table == table)
                r.drawn.insert_or_assign(name, ImageRegistry::Drawn{scale, artwork->isTemplate, drawn->bitmap()});
            return imageOf(drawn->bitmap(), scale, name, artwork->isTemplate);
        }
    }
    it = r.images.find(name);
    if (it == r.images.end()) {
        // Reported only with a table installed; without one, a missing name gives null silently.
        if (r.table) reportMissing(r, name, "is not in the asset catalogue");
        return nullptr;
    }
    if (r.table) reportMissing(r, name, "has no artwork: shown as a placeholder");
    return std::make_shared<Image>(name, it->second.size, it->second.scale);
}

void ImageAssets::setArtworkTable(ImageArtworkTable table) {
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    // An empty function is stored as null, which is what the lookups and hasArtworkTable() test
    // for.
    r.table = table ? std::make_shared<const ImageArtworkTable>(std::move(table)) : nullptr;
    r.drawn.clear();
    // A new table may lack other names, so each missing name may be logged once more.
    r.reportedMissing.clear();
}

bool ImageAssets::hasArtworkTable() {
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    return r.table != nullptr;
}

std::vector<std::string> ImageAssets::registeredNames() {
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    names.reserve(r.images.size());
    for (const auto& [name, entry] : r.images) names.push_back(name);
    return names;
}

// The table is asked before the symbol set, so it can supply symbols that were not registered. As
// in named(), the lock is dropped for the drawing and the result is kept only if the table is
// still the same.
std::shared_ptr<Image> Image::systemNamed(const std::string& symbolName) {
    auto& r = imageRegistry();
    std::unique_lock lock(r.mutex);
    // A symbol is always a template, drawn in its view's tint.
    const double scale = Screen::main().scale();
    auto symbolOf = [&](std::shared_ptr<const Bitmap> pixels) {
        auto image = withBitmap(std::move(pixels), scale, symbolName);
        image->symbol_ = true;
        image->renderingMode_ = ImageRenderingMode::alwaysTemplate;
        return image;
    };
    // The artwork table draws the symbols it knows, as it does named images.
    if (auto d = r.drawn.find(symbolName); d != r.drawn.end() && d->second.scale == scale) return symbolOf(d->second.pixels);
    if (auto table = r.table) {
        lock.unlock();
        auto artwork = (*table)(symbolName);
        std::shared_ptr<Image> drawn;
        if (artwork && artwork->draw && artwork->size.width > 0 && artwork->size.height > 0)
            drawn = renderImage(artwork->size, scale, false, artwork->draw);
        lock.lock();
        if (drawn && drawn->bitmap() && !drawn->bitmap()->empty()) {
            if (r.table == table) r.drawn.insert_or_assign(symbolName, ImageRegistry::Drawn{scale, true, drawn->bitmap()});
            return symbolOf(drawn->bitmap());
        }
    }
    if (!r.symbols.count(symbolName)) {
        if (r.table) reportMissing(r, symbolName, "is not a symbol of the asset catalogue");
        return nullptr;
    }
    if (r.table) reportMissing(r, symbolName, "is a symbol without artwork: shown as a placeholder");
    // The placeholder has no pixels and a fixed size of 24 x 24 points.
    auto image = std::make_shared<Image>(symbolName, Size{24, 24}, 1, true);
    image->renderingMode_ = ImageRenderingMode::alwaysTemplate;
    return image;
}

// Replaces whatever the name had, pixels and drawing included, with a bare size.
void Image::registerNamed(const std::string& name, Size size, double scale) {
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    r.images.insert_or_assign(name, ImageRegistry::Entry{size, scale, nullptr, nullptr});
}

void ImageAssets::registerPixels(const std::string& name, std::shared_ptr<const Bitmap> pixels, double scale) {
    // Written as a negation so that NaN, like zero and negative scales, becomes 1.
    if (!(scale > 0)) scale = 1;
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    if (!pixels || pixels->empty()) {
        r.images.erase(name);
        return;
    }
    // Pixels 200 x 100 at scale 2 give 100 x 50 points. Worked out before the pointer is moved
    // into the entry below.
    Size size{pixels->width / scale, pixels->height / scale};
    r.images.insert_or_assign(name, ImageRegistry::Entry{size, scale, std::move(pixels), nullptr});
}

void ImageAssets::registerDrawn(const std::string& name, Size size, double scale, std::function<void(GraphicsContext&)> draw) {
    if (!(scale > 0)) scale = 1;
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    if (!draw || !(size.width > 0) || !(size.height > 0)) {
        r.images.erase(name);
        return;
    }
    // Each registration makes a new shared pointer, even for the same function; named() compares
    // these pointers to see whether the name was registered again while it drew.
    r.images.insert_or_assign(
        name, ImageRegistry::Entry{size, scale, nullptr,
                                   std::make_shared<const std::function<void(GraphicsContext&)>>(std::move(draw))});
}

// What the artwork table drew is kept apart, so a name the table knows still resolves after this.
void ImageAssets::remove(const std::string& name) {
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    r.images.erase(name);
}

bool ImageAssets::contains(const std::string& name) {
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    return r.images.count(name) > 0;
}

void Image::registerSymbol(const std::string& symbolName) {
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    r.symbols.insert(symbolName);
}

// Symbols, the artwork table and the list of reported names stay; table artwork is drawn again
// when next asked for.
void Image::removeAllNamed() {
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    r.images.clear();
    r.drawn.clear();
}

// The copy shares the pixels through their pointer, so it costs little even for a large picture.
std::shared_ptr<Image> Image::withRenderingMode(ImageRenderingMode mode) const {
    auto copy = std::make_shared<Image>(*this);
    copy->renderingMode_ = mode;
    return copy;
}

std::shared_ptr<Image> Image::resizable(EdgeInsets capInsets, ImageResizingMode resizingMode) const {
    auto copy = std::make_shared<Image>(*this);
    copy->resizable_ = true;
    copy->capInsets_ = capInsets;
    copy->resizingMode_ = resizingMode;
    return copy;
}

std::shared_ptr<Image> Image::renderingMode(std::optional<ImageRenderingMode> mode) const {
    return withRenderingMode(mode.value_or(ImageRenderingMode::automatic));
}

// Sets the tint alone; the rendering mode stays as it was.
std::shared_ptr<Image> Image::withTintColor(const Color& color) const {
    auto copy = std::make_shared<Image>(*this);
    copy->tint_ = color;
    return copy;
}

} // namespace ui
