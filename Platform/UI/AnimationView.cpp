#include "Platform/UI/AnimationView.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include <rlottie.h>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/LayerAnimation.hpp"
#include "Platform/UI/PresentedValues.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/ViewRenderer.hpp"

namespace ui {

// One parsed animation; rlottie's renderer keeps state between frames, so one
// draw at a time.
struct VectorAnimation::Frames {
    std::mutex mutex;
    std::unique_ptr<rlottie::Animation> player;
    std::size_t totalFrames = 0;
    // The last frame renderKept() drew, and at which size.
    std::mutex keptMutex;
    std::shared_ptr<const VectorAnimation::Premultiplied> kept;
    long long keptIndex = -1;
    // Frames drawn before the kept one: once nobody else holds one, its
    // pixels are drawn over for a later frame (a frame is megabytes, and
    // fresh memory is faulted in page by page).
    std::vector<std::shared_ptr<VectorAnimation::Premultiplied>> earlier;
};

namespace {
struct Cache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const VectorAnimation>> animations;
    std::string folder;
};
// The program's own animations are files in "Resources/Animations" beside it,
// as a bundle's resources are, unless the folder is set otherwise.
std::string besideTheProgram() {
    std::error_code failed;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::string() : (program.parent_path() / "Resources" / "Animations").string();
}

Cache& cache() {
    static Cache* c = [] {
        auto* made = new Cache;
        made->folder = besideTheProgram();
        return made;
    }();
    return *c;
}
fnd::Error animationError(long code, const std::string& message) {
    return fnd::Error(VectorAnimation::errorDomain, code, {{fnd::Error::localizedDescriptionKey, fnd::Value(message)}});
}

// Layers at every depth: the root's and those of its precompositions.
std::size_t layerCount(const fnd::Value& root) {
    std::size_t count = 0;
    auto countIn = [&](const fnd::Value* layers) {
        if (const auto* list = layers ? layers->asArray() : nullptr) count += list->size();
    };
    countIn(root.find("layers"));
    if (const auto* assets = root.find("assets") ? root.find("assets")->asArray() : nullptr)
        for (const auto& asset : *assets) countIn(asset.find("layers"));
    return count;
}

// Names already told about, so a broken file is logged once, not every frame
// or every cell that asks for it.
void logOnce(const std::string& name, const std::string& message) {
    static std::mutex mutex;
    static std::set<std::string>* told = new std::set<std::string>;
    {
        std::lock_guard lock(mutex);
        if (!told->insert(name).second) return;
    }
    fnd::LogSink::write("UI", message);
}

// Where a player of `size` points draws its frame, and in how many pixels,
// in a picture of `scale` pixels a point; none when it draws nothing.
struct FramePlacement {
    Rect placed;
    int width = 0, height = 0;
};
std::optional<FramePlacement> framePlacement(const AnimationView& player, Size size, double scale) {
    const auto animation = player.animation();
    if (!animation || !animation->drawable() || size.width <= 0 || size.height <= 0) return std::nullopt;
    Size natural = animation->size;
    if (natural.width <= 0 || natural.height <= 0) natural = size;
    const Rect placed = placedContent(natural, {0, 0, size.width, size.height}, player.contentMode);
    if (placed.width() <= 0 || placed.height() <= 0) return std::nullopt;
    scale = std::max(1.0, scale);
    const double fit = std::min(1.0, VectorAnimation::maximumPixels / (std::max(placed.width(), placed.height()) * scale));
    const int w = std::max(1, static_cast<int>(std::lround(placed.width() * scale * fit)));
    const int h = std::max(1, static_cast<int>(std::lround(placed.height() * scale * fit)));
    return FramePlacement{placed, w, h};
}

// Draws the animation view's frame of the moment.
bool drawAnimationView(GraphicsContext& g, View& view, Size size) {
    auto* player = dynamic_cast<AnimationView*>(&view);
    if (!player) return false;
    const auto at = framePlacement(*player, size, g.scale());
    if (!at) return true;
    // A playing animation's frames are followed on their own (pictureDamageParts);
    // a still one shows the frame it stopped on.
    g.tallyValue(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(player->animation().get())));
    if (!player->isAnimationPlaying()) g.tallyValue(std::bit_cast<std::uint64_t>(player->currentFrame()));
    if (!g.paints()) {
        // Told as drawn, without rendering the frame.
        static const std::uint32_t told = 0;
        g.drawPremultiplied(&told, at->width, at->height, g.onPixelGrid(at->placed, at->width, at->height));
        return true;
    }
    auto frame = player->animation()->renderPremultiplied(player->currentFrame(), at->width, at->height);
    if (!frame) return true;
    // On the canvas's pixel grid: a frame rendered for the canvas's pixels is
    // copied as it is, and a region drawn again comes out as the whole picture.
    g.drawPremultiplied(frame->argb.data(), frame->width, frame->height, g.onPixelGrid(at->placed, frame->width, frame->height));
    return true;
}

const bool animationDrawerAdded = (addContentDrawer(drawAnimationView), true);

bool playsWhereItShows(const View& view) {
    if (view.isHidden() || view.alpha() <= 0.01) return false;
    if (auto* player = dynamic_cast<const AnimationView*>(&view);
        player && player->isAnimationPlaying() && player->animation() && player->animation()->drawable())
        return true;
    for (const auto& sub : view.subviews())
        if (playsWhereItShows(*sub)) return true;
    return false;
}
Rect unitedRects(const Rect& a, const Rect& b) {
    const double x = std::min(a.minX(), b.minX()), y = std::min(a.minY(), b.minY());
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

// Pixels of a frame compared at a time: small enough that a moving shape
// leaves most of its frame out, large enough that a frame gives few blocks.
constexpr int blockSide = 32;

// The blocks (x, y, width, height in the frames' pixels) where two frames of
// one size differ, joined along rows and then down runs of equal rows.
std::vector<Rect> changedBlocks(const PremultipliedFrame& before, const PremultipliedFrame& after) {
    const int w = after.width, h = after.height;
    const int columns = (w + blockSide - 1) / blockSide;
    std::vector<Rect> done, open;
    std::vector<char> changed(static_cast<std::size_t>(columns));
    for (int top = 0; top < h; top += blockSide) {
        const int bottom = std::min(h, top + blockSide);
        std::fill(changed.begin(), changed.end(), 0);
        for (int y = top; y < bottom; ++y) {
            const std::uint32_t* a = before.argb.data() + static_cast<std::size_t>(y) * w;
            const std::uint32_t* b = after.argb.data() + static_cast<std::size_t>(y) * w;
            for (int c = 0; c < columns; ++c) {
                if (changed[c]) continue;
                const int x = c * blockSide;
                const int n = std::min(blockSide, w - x);
                if (std::memcmp(a + x, b + x, static_cast<std::size_t>(n) * sizeof(std::uint32_t)) != 0) changed[c] = 1;
            }
        }
        // This band's runs; a run under an open block of the same columns lengthens it.
        std::vector<Rect> runs;
        for (int c = 0; c < columns;) {
            if (!changed[c]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < columns && changed[end]) ++end;
            const double x = c * blockSide, right = std::min(w, end * blockSide);
            runs.push_back({x, static_cast<double>(top), right - x, static_cast<double>(bottom - top)});
            c = end;
        }
        std::vector<Rect> stillOpen;
        for (auto& block : open) {
            auto same = std::find_if(runs.begin(), runs.end(),
                                     [&](const Rect& r) { return r.minX() == block.minX() && r.width() == block.width(); });
            if (same == runs.end()) {
                done.push_back(block);
                continue;
            }
            block.size.height += same->height();
            runs.erase(same);
            stillOpen.push_back(block);
        }
        stillOpen.insert(stillOpen.end(), runs.begin(), runs.end());
        open = std::move(stillOpen);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

Rect intersected(const Rect& a, const Rect& b) {
    const double x = std::max(a.minX(), b.minX()), y = std::max(a.minY(), b.minY());
    const double right = std::min(a.maxX(), b.maxX()), bottom = std::min(a.maxY(), b.maxY());
    if (right <= x || bottom <= y) return {};
    return {x, y, right - x, bottom - y};
}

// No clip yet: the walk's bounds for what a view can reach.
constexpr Rect everywhere{-1e9, -1e9, 2e9, 2e9};

struct DamageWalk {
    DamageWalk(const View& r, PlayerFrames* s, double pixels) : root(r), seen(s), scale(pixels) {}
    const View& root;
    PlayerFrames* seen;
    // Pixels a point of the picture; zero: whole rectangles, frames not drawn.
    double scale;
    bool whole = false;
    std::vector<Rect> parts;
    PlayerFrames now;

    // Adds what the players that show under `view` changed; `whole` when a
    // player is transformed (its drawing may reach past what its frame says).
    // The views are visited in the order they are drawn: one that paints its
    // whole box opaque takes out of the parts found so far what it covers
    // (what lies under a side menu's panel or a sheet's card is not drawn).
    // `shows` is where the view's drawing can reach (its clipping
    // superviews' boxes, in the root's points); `plain` that no superview is
    // transformed or partly transparent.
    void add(const View& view, const Rect& shows, bool plain) {
        if (whole || view.isHidden() || view.alpha() <= 0.01) return;
        plain = plain && view.alpha() >= 1 && (&view == &root || view.transform().isIdentity());
        const Rect b = view.bounds();
        const Point at = &view == &root ? Point{0, 0} : view.convert(Point{b.minX(), b.minY()}, &root);
        const Rect box{at.x, at.y, b.width(), b.height()};
        // Its background covers what was drawn before it, not its own content.
        if (plain && !parts.empty()) cover(view, intersected(box, shows));
        if (auto* player = dynamic_cast<const AnimationView*>(&view);
            player && player->isAnimationPlaying() && player->animation() && player->animation()->drawable()) {
            addPlayer(*player);
            if (whole) return;
        }
        if (auto* spinner = dynamic_cast<const ActivityIndicatorView*>(&view); spinner && spinner->isAnimating()) {
            addSpinner(*spinner, intersected(box, shows));
            if (whole) return;
        }
        const bool clips = view.clipsToBounds() || dynamic_cast<const ScrollView*>(&view);
        const Rect inside = clips ? intersected(box, shows) : shows;
        if (clips && (inside.width() <= 0 || inside.height() <= 0)) return;
        // Siblings are drawn by their layers' z position, then in order.
        std::vector<std::shared_ptr<View>> subviews = view.subviews();
        std::stable_sort(subviews.begin(), subviews.end(),
                         [](const auto& l, const auto& r) { return l->layer().zPosition < r->layer().zPosition; });
        for (const auto& sub : subviews) add(*sub, inside, plain);
    }

    // Takes out of the parts what an opaque background fills: the view's box
    // as it shows, less its round corners.
    void cover(const View& view, Rect box) {
        const auto& background = view.backgroundColor();
        if (!background || background->light().alpha < 1 || background->dark().alpha < 1) return;
        const Layer& layer = view.layer();
        if (layer.cornerRadius > 0 && layer.maskedCorners != 0) {
            const double r = layer.cornerRadius;
            box = {box.minX() + r, box.minY() + r, box.width() - 2 * r, box.height() - 2 * r};
        }
        if (box.width() <= 0 || box.height() <= 0) return;
        std::vector<Rect> left;
        for (const Rect& part : parts) {
            const Rect under = intersected(part, box);
            if (under.width() <= 0 || under.height() <= 0) {
                left.push_back(part);
                continue;
            }
            // Above, below, then beside the covered band.
            auto keep = [&left](double x, double y, double right, double bottom) {
                if (right > x && bottom > y) left.push_back({x, y, right - x, bottom - y});
            };
            keep(part.minX(), part.minY(), part.maxX(), under.minY());
            keep(part.minX(), under.maxY(), part.maxX(), part.maxY());
            keep(part.minX(), under.minY(), under.minX(), under.maxY());
            keep(under.maxX(), under.minY(), part.maxX(), under.maxY());
        }
        parts = std::move(left);
    }

    // A turning spinner: its box, in the step its spokes moved on.
    void addSpinner(const ActivityIndicatorView& spinner, const Rect& shown) {
        for (const View* v = &spinner; v && v != &root; v = v->superview().get())
            if (!v->transform().isIdentity()) {
                whole = true;
                return;
            }
        const long long step = spinner.headSpoke();
        const PlayerFrame* last = nullptr;
        if (seen)
            if (auto it = seen->find(&spinner); it != seen->end()) last = &it->second;
        now[&spinner] = PlayerFrame{step, nullptr};
        if (last && last->frame == step) return;
        if (shown.width() > 0 && shown.height() > 0) parts.push_back(shown);
    }

    void addPlayer(const AnimationView& player) {
        for (const View* v = &player; v && v != &root; v = v->superview().get())
            if (!v->transform().isIdentity()) {
                whole = true;
                return;
            }
        const long long frame = player.animation()->frameIndex(player.currentFrame());
        const PlayerFrame* last = nullptr;
        if (seen)
            if (auto it = seen->find(&player); it != seen->end()) last = &it->second;
        // Between two of its frames a player draws what it drew.
        if (last && last->frame == frame) {
            now[&player] = *last;
            return;
        }
        const Rect b = player.bounds();
        Rect area{0, 0, b.width(), b.height()};
        Size natural = player.animation()->size;
        if (natural.width <= 0 || natural.height <= 0) natural = b.size;
        // A filling content mode draws past the bounds unless the view clips.
        if (!player.clipsToBounds()) area = unitedRects(area, placedContent(natural, area, player.contentMode));
        const Point at = player.convert(Point{b.minX(), b.minY()}, &root);
        auto inRoot = [&](const Rect& r) { return Rect{at.x + r.minX(), at.y + r.minY(), r.width(), r.height()}; };
        PlayerFrame drawnNow{frame, nullptr};
        const auto placement = scale > 0 ? framePlacement(player, b.size, scale) : std::nullopt;
        if (placement)
            drawnNow.drawn = player.animation()->renderPremultiplied(player.currentFrame(), placement->width, placement->height);
        now[&player] = drawnNow;
        const auto& before = last ? last->drawn : nullptr;
        const auto& after = drawnNow.drawn;
        if (!before || !after || before->width != after->width || before->height != after->height) {
            parts.push_back(inRoot(area));
            return;
        }
        if (before == after) return;
        // A frame's pixel reaches its neighbours' places when drawn scaled,
        // and the picture's pixel beside it: the blocks are widened by both.
        const Rect& placed = placement->placed;
        const double sx = placed.width() / after->width, sy = placed.height() / after->height;
        const double spread = 1 / std::max(1.0, scale);
        for (const Rect& block : changedBlocks(*before, *after)) {
            const Rect inView{placed.minX() + (block.minX() - 1) * sx - spread, placed.minY() + (block.minY() - 1) * sy - spread,
                              (block.width() + 2) * sx + 2 * spread, (block.height() + 2) * sy + 2 * spread};
            const Rect shown = intersected(inView, area);
            if (shown.width() > 0 && shown.height() > 0) parts.push_back(inRoot(shown));
        }
    }
};
} // namespace

// The animation views and the turning spinners are the tree's only pictures
// drawn from the clock; view animations are the presentations' tracks.
bool pictureMoves(const View& root) { return presentationsMoving() || playsWhereItShows(root) || spinnerTurnsWhereItShows(root); }

std::optional<Rect> pictureDamage(const View& root, PlayerFrames* seen) {
    DamageWalk walk(root, seen, 0);
    walk.whole = presentationsMoving() || layerAnimationsRunning();
    if (!walk.whole) walk.add(root, everywhere, true);
    if (seen) *seen = std::move(walk.now);
    if (walk.whole) return std::nullopt;
    std::optional<Rect> united;
    for (const Rect& part : walk.parts) united = united ? unitedRects(*united, part) : part;
    return united.value_or(Rect{});
}

std::optional<std::vector<Rect>> pictureDamageParts(const View& root, double scale, PlayerFrames* seen) {
    DamageWalk walk(root, seen, scale > 0 ? scale : 1);
    walk.whole = presentationsMoving() || layerAnimationsRunning();
    if (!walk.whole) walk.add(root, everywhere, true);
    if (seen) *seen = std::move(walk.now);
    if (walk.whole) return std::nullopt;
    return std::move(walk.parts);
}

fnd::Result<VectorAnimation> VectorAnimation::fromJSON(const std::string& json, std::string name) {
    (void)animationDrawerAdded;
    if (json.size() > maximumBytes)
        return animationError(
            3, "animation of " + std::to_string(json.size()) + " bytes is over the limit of " + std::to_string(maximumBytes));
    auto parsed = fnd::json::parse(json);
    if (parsed.isFailure())
        return animationError(1, "animation JSON could not be read: " + parsed.error().localizedDescription());
    const fnd::Value& root = parsed.value();
    if (!root.isObject()) return animationError(1, "animation JSON is not an object");
    auto number = [&](const char* key) -> std::optional<double> {
        const fnd::Value* v = root.find(key);
        return v ? v->asDouble() : std::nullopt;
    };
    auto fr = number("fr"), ip = number("ip"), op = number("op");
    if (!fr || !ip || !op || *fr <= 0 || *op < *ip)
        return animationError(2, "animation JSON needs a positive frame rate and in/out frames");
    VectorAnimation a;
    a.name = std::move(name);
    if (const fnd::Value* nm = root.find("nm"); nm && nm->asString() && a.name.empty()) a.name = *nm->asString();
    a.frameRate = *fr;
    a.inFrame = *ip;
    a.outFrame = *op;
    a.size = {number("w").value_or(0), number("h").value_or(0)};
    if (a.size.width > maximumSide || a.size.height > maximumSide || a.size.width < 0 || a.size.height < 0)
        return animationError(3, "animation of " + std::to_string(a.size.width) + " × " + std::to_string(a.size.height) +
                                     " points is over the limit");
    if (a.outFrame - a.inFrame > maximumFrames)
        return animationError(3, "animation of " + std::to_string(a.outFrame - a.inFrame) + " frames is over the limit");
    const std::size_t layers = layerCount(root);
    if (layers > maximumLayers) return animationError(3, "animation of " + std::to_string(layers) + " layers is over the limit");
    if (layers == 0) return a; // timing only: it plays and draws nothing
    auto frames = std::make_shared<Frames>();
    // Not cached by rlottie: the cache here keeps one per name.
    frames->player = rlottie::Animation::loadFromData(json, a.name, "", false);
    if (!frames->player) {
        logOnce(a.name, "animation \"" + a.name + "\" cannot be drawn: its layers could not be read");
        return a;
    }
    frames->totalFrames = frames->player->totalFrame();
    a.frames = std::move(frames);
    return a;
}

long long VectorAnimation::frameIndex(double frame) const {
    if (!frames || frames->totalFrames == 0) return 0;
    return static_cast<long long>(std::clamp(frame - inFrame, 0.0, static_cast<double>(frames->totalFrames - 1)));
}

std::shared_ptr<const VectorAnimation::Premultiplied> VectorAnimation::renderPremultiplied(double frame, int width,
                                                                                           int height) const {
    if (!frames || width <= 0 || height <= 0 || frames->totalFrames == 0) return nullptr;
    const long long index = frameIndex(frame);
    {
        std::lock_guard lock(frames->keptMutex);
        if (frames->kept && frames->keptIndex == index && frames->kept->width == width && frames->kept->height == height)
            return frames->kept;
    }
    std::shared_ptr<Premultiplied> drawn;
    {
        std::lock_guard lock(frames->keptMutex);
        // Only this list holds a frame with a count of one: no one can take it meanwhile.
        auto unused = std::find_if(frames->earlier.begin(), frames->earlier.end(),
                                   [](const auto& frame) { return frame.use_count() == 1; });
        if (unused != frames->earlier.end()) {
            drawn = std::move(*unused);
            frames->earlier.erase(unused);
        }
    }
    if (!drawn) drawn = std::make_shared<Premultiplied>();
    drawn->width = width;
    drawn->height = height;
    drawn->argb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    {
        std::lock_guard lock(frames->mutex);
        rlottie::Surface surface(drawn->argb.data(), static_cast<std::size_t>(width), static_cast<std::size_t>(height),
                                 static_cast<std::size_t>(width) * 4);
        frames->player->renderSync(static_cast<std::size_t>(index), surface, false);
    }
    std::lock_guard lock(frames->keptMutex);
    if (frames->kept) {
        // Two are enough: the one a window's last picture showed, and one free.
        if (frames->earlier.size() >= 2) frames->earlier.erase(frames->earlier.begin());
        frames->earlier.push_back(std::const_pointer_cast<Premultiplied>(frames->kept));
    }
    frames->kept = drawn;
    frames->keptIndex = index;
    return drawn;
}

Bitmap VectorAnimation::render(double frame, int width, int height) const {
    const auto drawn = renderPremultiplied(frame, width, height);
    if (!drawn) return {};
    // Premultiplied ARGB words to straight RGBA bytes.
    Bitmap out(width, height);
    for (std::size_t i = 0; i < drawn->argb.size(); ++i) {
        const std::uint32_t p = drawn->argb[i];
        const std::uint8_t alpha = static_cast<std::uint8_t>(p >> 24);
        std::uint8_t* d = out.pixels.data() + i * 4;
        if (alpha == 0) continue;
        auto straight = [alpha](std::uint32_t c) {
            return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + alpha / 2) / alpha));
        };
        d[0] = straight((p >> 16) & 0xFF);
        d[1] = straight((p >> 8) & 0xFF);
        d[2] = straight(p & 0xFF);
        d[3] = alpha;
    }
    return out;
}

void VectorAnimation::registerNamed(const std::string& name, const std::string& json) {
    auto a = fromJSON(json, name);
    if (a.isFailure()) {
        fnd::LogSink::write("UI", "animation \"" + name + "\" not registered: " + a.error().localizedDescription());
        return;
    }
    std::lock_guard lock(cache().mutex);
    cache().animations[name] = std::make_shared<const VectorAnimation>(std::move(a).value());
}

void VectorAnimation::setResourcesFolder(const std::string& folder) {
    std::lock_guard lock(cache().mutex);
    cache().folder = folder;
}

std::shared_ptr<const VectorAnimation> VectorAnimation::named(const std::string& name) {
    std::string folder;
    {
        std::lock_guard lock(cache().mutex);
        auto it = cache().animations.find(name);
        if (it != cache().animations.end()) return it->second;
        folder = cache().folder;
    }
    // Names are resource names, not paths.
    if (folder.empty() || name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        return nullptr;
    std::ifstream in(folder + "/" + name + ".json");
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    registerNamed(name, text.str());
    std::lock_guard lock(cache().mutex);
    auto it = cache().animations.find(name);
    return it == cache().animations.end() ? nullptr : it->second;
}

void VectorAnimation::removeAllNamed() {
    std::lock_guard lock(cache().mutex);
    cache().animations.clear();
}

AnimationView::~AnimationView() = default;

void AnimationView::setAnimation(std::shared_ptr<const VectorAnimation> a) {
    if (playing_) stop();
    if (a != animation_) layout_engine::naturalSizeInputChanged(*this);
    animation_ = std::move(a);
    pausedProgress_ = 0;
}

void AnimationView::setAnimationNamed(const std::string& name) {
    auto a = VectorAnimation::named(name);
    if (!a) fnd::LogSink::write("UI", "no animation named \"" + name + "\"");
    setAnimation(std::move(a));
}

double AnimationView::currentProgress() const {
    if (!playing_ || !animation_ || animation_->duration() <= 0) return pausedProgress_;
    double elapsed = (dispatch::Clock::uptime() - startUptime_) * std::abs(animationSpeed) / animation_->duration();
    double p = startProgress_ + elapsed;
    switch (loopMode) {
    case AnimationLoopMode::playOnce: return std::min(1.0, p);
    case AnimationLoopMode::loop: return std::fmod(p, 1.0);
    case AnimationLoopMode::autoReverse: {
        double cycle = std::fmod(p, 2.0);
        return cycle <= 1 ? cycle : 2 - cycle;
    }
    }
    return p;
}

void AnimationView::setCurrentProgress(double p) {
    pausedProgress_ = std::clamp(p, 0.0, 1.0);
    if (playing_) {
        startProgress_ = pausedProgress_;
        startUptime_ = dispatch::Clock::uptime();
    }
}

double AnimationView::currentFrame() const {
    if (!animation_) return 0;
    return animation_->inFrame + currentProgress() * (animation_->outFrame - animation_->inFrame);
}

void AnimationView::play(std::function<void(bool)> completion) {
    if (playing_) finish(false); // a new play cuts the running one short
    if (!animation_) {
        if (completion) dispatch::Queue::main()->async([completion] { completion(false); });
        return;
    }
    completion_ = std::move(completion);
    playing_ = true;
    startProgress_ = pausedProgress_ >= 1 ? 0 : pausedProgress_;
    startUptime_ = dispatch::Clock::uptime();
    ++*generation_;
    if (loopMode != AnimationLoopMode::playOnce) return;
    double speed = animationSpeed == 0 ? 1 : std::abs(animationSpeed);
    double remaining = (1 - startProgress_) * animation_->duration() / speed;
    std::weak_ptr<View> weak = weak_from_this();
    std::weak_ptr<int> generation = generation_;
    int mine = *generation_;
    dispatch::Queue::main()->asyncAfter(remaining, [weak, generation, mine] {
        auto g = generation.lock();
        auto self = std::static_pointer_cast<AnimationView>(weak.lock());
        if (!g || !self || *g != mine || !self->playing_) return;
        self->pausedProgress_ = 1;
        self->finish(true);
    });
}

void AnimationView::pause() {
    if (!playing_) return;
    pausedProgress_ = currentProgress();
    playing_ = false;
    ++*generation_;
}

void AnimationView::stop() {
    if (!playing_ && !completion_) {
        pausedProgress_ = 0;
        return;
    }
    finish(false);
    pausedProgress_ = 0;
}

void AnimationView::finish(bool finished) {
    if (!finished) pausedProgress_ = currentProgress();
    playing_ = false;
    ++*generation_;
    auto completion = std::move(completion_);
    completion_ = nullptr;
    if (completion) completion(finished);
}

std::vector<std::string> AnimationView::stateFlags() const {
    if (playing_) return {"playing"};
    return {};
}

} // namespace ui
