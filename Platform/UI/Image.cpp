#include "Platform/UI/Image.hpp"

#include <map>
#include <mutex>
#include <set>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageAssets.hpp"

namespace ui {

namespace {
struct ImageRegistry {
    std::mutex mutex;
    struct Entry {
        Size size;
        double scale = 1;
        std::shared_ptr<const Bitmap> pixels;
        // Drawn artwork not drawn yet.
        std::shared_ptr<const std::function<void(GraphicsContext&)>> draw;
    };
    std::map<std::string, Entry> images;
    std::set<std::string> symbols;
};
const char* const builtInSymbols[] = {
    "magnifyingglass", "x.circle.fill", "plus", "trash", "lock", "xmark", "chevron.left", "chevron.right",
    "chevron.down", "chevron.up", "checkmark", "info.circle", "square.and.arrow.up", "ellipsis",
};
ImageRegistry& imageRegistry() {
    static ImageRegistry* r = [] {
        auto* reg = new ImageRegistry;
        for (const char* s : builtInSymbols) reg->symbols.insert(s);
        return reg;
    }();
    return *r;
}
} // namespace

std::shared_ptr<Image> Image::named(const std::string& name) {
    auto& r = imageRegistry();
    std::unique_lock lock(r.mutex);
    auto it = r.images.find(name);
    if (it == r.images.end()) return nullptr;
    auto entry = it->second;
    if (entry.pixels) return withBitmap(entry.pixels, entry.scale, name);
    if (!entry.draw) return std::make_shared<Image>(name, entry.size, entry.scale);
    // Drawn without the lock: the drawing may ask for other pictures.
    lock.unlock();
    auto drawn = renderImage(entry.size, entry.scale, false, *entry.draw);
    if (!drawn || !drawn->bitmap()) return nullptr;
    lock.lock();
    it = r.images.find(name);
    // Kept unless the name was registered again meanwhile; two first asks
    // may both draw, and the first to finish is kept.
    if (it != r.images.end() && it->second.draw == entry.draw) {
        if (!it->second.pixels) it->second.pixels = drawn->bitmap();
        return withBitmap(it->second.pixels, entry.scale, name);
    }
    return withBitmap(drawn->bitmap(), entry.scale, name);
}

std::shared_ptr<Image> Image::systemNamed(const std::string& symbolName) {
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    if (!r.symbols.count(symbolName)) return nullptr;
    auto image = std::make_shared<Image>(symbolName, Size{24, 24}, 1, true);
    image->renderingMode_ = ImageRenderingMode::alwaysTemplate;
    return image;
}

void Image::registerNamed(const std::string& name, Size size, double scale) {
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    r.images.insert_or_assign(name, ImageRegistry::Entry{size, scale, nullptr, nullptr});
}

void ImageAssets::registerPixels(const std::string& name, std::shared_ptr<const Bitmap> pixels, double scale) {
    if (!(scale > 0)) scale = 1;
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    if (!pixels || pixels->empty()) {
        r.images.erase(name);
        return;
    }
    Size size{pixels->width / scale, pixels->height / scale};
    r.images.insert_or_assign(name, ImageRegistry::Entry{size, scale, std::move(pixels), nullptr});
}

void ImageAssets::registerDrawn(const std::string& name, Size size, double scale,
                                std::function<void(GraphicsContext&)> draw) {
    if (!(scale > 0)) scale = 1;
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    if (!draw || !(size.width > 0) || !(size.height > 0)) {
        r.images.erase(name);
        return;
    }
    r.images.insert_or_assign(
        name, ImageRegistry::Entry{size, scale, nullptr,
                                   std::make_shared<const std::function<void(GraphicsContext&)>>(std::move(draw))});
}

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

void Image::removeAllNamed() {
    auto& r = imageRegistry();
    std::lock_guard lock(r.mutex);
    r.images.clear();
}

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

std::shared_ptr<Image> Image::withTintColor(const Color& color) const {
    auto copy = std::make_shared<Image>(*this);
    copy->tint_ = color;
    return copy;
}

} // namespace ui
