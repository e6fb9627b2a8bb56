#include "Platform/UI/Image.hpp"

#include <map>
#include <mutex>
#include <set>

namespace ui {

namespace {
struct ImageRegistry {
    std::mutex mutex;
    std::map<std::string, std::pair<Size, double>> images;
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
    std::lock_guard lock(r.mutex);
    auto it = r.images.find(name);
    if (it == r.images.end()) return nullptr;
    return std::make_shared<Image>(name, it->second.first, it->second.second);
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
    r.images.insert_or_assign(name, std::make_pair(size, scale));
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
