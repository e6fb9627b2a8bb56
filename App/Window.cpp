#include "App/Window.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "Platform/Dispatch/MainWork.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/PresentedValues.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TouchInput.hpp"
#include "Platform/UI/ViewRenderer.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo::app {

namespace {

// A wheel notch moves the content by this many points.
constexpr double wheelStep = 40;
// How much one notch of the wheel zooms while pinching.
constexpr double pinchStep = 1.1;
// Changed parts covering more than this share of the window (overlaps
// counted twice) are drawn as a whole picture: one walk of the tree.
constexpr double wholeShare = 0.5;

int pointsWide() { return std::max(1, static_cast<int>(std::lround(ui::Screen::main().bounds().size.width))); }
int pointsHigh() { return std::max(1, static_cast<int>(std::lround(ui::Screen::main().bounds().size.height))); }
int pixels(int points, double scale) { return std::max(1, static_cast<int>(std::floor(points * scale))); }

// The smallest picture: a quarter of the points, still readable when zoomed.
constexpr double minimumScale = 0.25;

// The largest scale up to `most` at which the screen fits in width x height pixels.
double fittingScale(int width, int height, double most) {
    const double fit = std::min(static_cast<double>(width) / pointsWide(), static_cast<double>(height) / pointsHigh());
    return std::clamp(fit, minimumScale, most);
}

} // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(KeyWindow keyWindow, std::string& error) {
    // The program's own SIGINT and SIGTERM handling stays in place.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The picture is copied into a plain surface: no GPU renderer (and no
    // GL driver loaded) behind the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display for the window: ") + SDL_GetError();
        return nullptr;
    }
    // SDL falls back on its invisible drivers when no display answers; they
    // count only when asked for by name (the tests' offscreen driver).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy") && !(asked && *asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display for the window (no X11 or Wayland display found)";
        return nullptr;
    }
    // The screen's scale, unless the desktop's usable area is too small for
    // it: then as large as fits, below one point a pixel if need be.
    const double screenScale = std::max(1.0, ui::Screen::main().scale());
    SDL_Rect usable{};
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
    double scale = screenScale;
    if (known) scale = fittingScale(usable.w, usable.h, screenScale);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (known) {
        x = usable.x + (usable.w - pixels(pointsWide(), scale)) / 2;
        y = usable.y + (usable.h - pixels(pointsHigh(), scale)) / 2;
    }
    SDL_Window* window =
        SDL_CreateWindow("Drovo", x, y, pixels(pointsWide(), scale), pixels(pointsHigh(), scale), SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The frame a window manager draws around it counts against the room too.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (known && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + bottom + left + right > 0) {
        const double framed = fittingScale(usable.w - left - right, usable.h - top - bottom, screenScale);
        if (framed < scale) {
            scale = framed;
            SDL_SetWindowSize(window, pixels(pointsWide(), scale), pixels(pointsHigh(), scale));
            SDL_SetWindowPosition(window, usable.x + left + (usable.w - left - right - pixels(pointsWide(), scale)) / 2,
                                  usable.y + top + (usable.h - top - bottom - pixels(pointsHigh(), scale)) / 2);
        }
    }
    SDL_SetWindowMinimumSize(window, pixels(pointsWide(), minimumScale), pixels(pointsHigh(), minimumScale));
    SDL_StartTextInput();
    auto opened = std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(keyWindow), window, scale));
    opened->maxScale_ = std::max(screenScale, scale);
    return opened;
}

DesktopWindow::DesktopWindow(KeyWindow keyWindow, SDL_Window* window, double scale)
    : keyWindow_(std::move(keyWindow)), window_(window), scale_(scale) {}

DesktopWindow::~DesktopWindow() {
    input_.reset();
    canvas_.reset(); // it may draw on the window's surface
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The key window changes once the application sets up its own: the touches
// go to the one on screen now.
ui::TouchInput* DesktopWindow::input() {
    auto window = keyWindow_ ? keyWindow_() : nullptr;
    if (!window) return nullptr;
    if (window != inputWindow_ || !input_) {
        inputWindow_ = window;
        input_ = std::make_unique<ui::TouchInput>(window);
    }
    return input_.get();
}

// A resize keeps the screen's proportions: the scale that fits the new size.
void DesktopWindow::resized(int width, int height) {
    scale_ = fittingScale(width, height, std::max(maxScale_, 1.0));
    if (width != pixels(pointsWide(), scale_) || height != pixels(pointsHigh(), scale_))
        SDL_SetWindowSize(window_, pixels(pointsWide(), scale_), pixels(pointsHigh(), scale_));
    shownWhole_ = false;
}

bool DesktopWindow::handle(const SDL_Event& event) {
    // The window's pixels back to the screen's points.
    auto at = [this](int x, int y) { return ui::Point{static_cast<double>(x) / scale_, static_cast<double>(y) / scale_}; };
    switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized(event.window.data1, event.window.data2);
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) shownWhole_ = false;
        return true;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            if (auto touch = input()) touch->press(at(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEMOTION:
        if (auto touch = input(); touch && touch->isPressed()) touch->move(at(event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            if (auto touch = input()) touch->lift(at(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEWHEEL:
        if (auto touch = input()) {
            double notches = event.wheel.preciseY != 0 ? event.wheel.preciseY : event.wheel.y;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            const auto point = at(event.wheel.mouseX, event.wheel.mouseY);
            // With Ctrl (or the command key) held, the wheel pinches: away from the person zooms in.
            if ((SDL_GetModState() & (KMOD_CTRL | KMOD_GUI)) && touch->pinch(point, std::pow(pinchStep, notches))) return true;
            // Away from the person shows what is above: the content moves down.
            touch->scroll(point, -notches * wheelStep);
        }
        return true;
    case SDL_TEXTINPUT:
        if (auto touch = input()) touch->typeText(event.text.text);
        return true;
    case SDL_KEYDOWN:
        if (auto touch = input()) {
            switch (event.key.keysym.sym) {
            case SDLK_RETURN:
            case SDLK_KP_ENTER: touch->pressReturn(); break;
            case SDLK_BACKSPACE: touch->deleteBackward(); break;
            case SDLK_ESCAPE:
                // A search shown ends before the screen is left.
                touch->escape();
                break;
            default: break;
            }
        }
        return true;
    default: return true;
    }
}

bool DesktopWindow::pump() {
    SDL_Event event;
    bool open = true;
    bool input = false;
    while (SDL_PollEvent(&event)) {
        input = true;
        if (!handle(event)) open = false;
    }
    if (!open) return false;
    // Views change only in main-queue work: with no input, no work since the
    // last look (the firing running this one aside), nothing moving and the
    // last picture shown whole, the picture on screen is still the one to
    // show, and the window does nothing (a still screen costs no drawing).
    const std::uint64_t work = dispatch::mainWorkBegun();
    const std::uint64_t own = dispatch::insideMainWork() ? 1 : 0;
    const bool worked = work - seenWork_ > own;
    seenWork_ = work;
    bool moves = false;
    // A layout pass runs the screens' code too (a list measuring its rows
    // configures them): one that laid out any view counts as work.
    bool laidOut = false;
    if (!input && !worked && shownWhole_)
        if (auto window = keyWindow_ ? keyWindow_() : nullptr) {
            const std::uint64_t before = ui::View::layoutsRun();
            window->layoutIfNeeded();
            laidOut = ui::View::layoutsRun() != before;
        }
    if (!input && !worked && !laidOut && shownWhole_) {
        auto window = keyWindow_ ? keyWindow_() : nullptr;
        // Only vector animations playing: their rectangles are drawn anew into
        // the picture on screen, and nothing else is drawn.
        const auto damage = window ? ui::pictureDamageParts(*window, scale_, &playerFrames_) : std::nullopt;
        if (damage && !damage->empty() && redrawRegions(*window, *damage)) return true;
        // The players are between two frames: the picture on screen is theirs.
        if (damage && !moving_ && window && ui::pictureMoves(*window)) return true;
        if (!moving_) {
            moves = window && ui::pictureMoves(*window);
            if (!moves) return true;
        }
    }
    // After work or input, only what the views draw otherwise is drawn anew,
    // with what the animations moved; much of the window changed: all of it.
    if ((input || worked || laidOut) && shownWhole_ && canvas_) {
        auto window = keyWindow_ ? keyWindow_() : nullptr;
        auto changed = window ? ui::changedWindowParts(*window, *canvas_) : std::nullopt;
        const auto players = changed ? ui::pictureDamageParts(*window, scale_, &playerFrames_) : std::nullopt;
        if (changed && players) {
            changed->insert(changed->end(), players->begin(), players->end());
            double area = 0;
            for (const auto& part : *changed) area += part.width() * part.height();
            const ui::Size screen = ui::Screen::main().bounds().size;
            if (changed->empty()) return true;
            if (area <= screen.width * screen.height * wholeShare && redrawRegions(*window, *changed)) {
                moving_ = false;
                return true;
            }
        }
    }
    // While something moves (an animation, a list filling in) every frame is drawn.
    moving_ = redraw() || moves;
    return true;
}

ui::Bitmap DesktopWindow::shown() const { return canvas_ ? canvas_->makeBitmap() : ui::Bitmap{}; }

bool DesktopWindow::redrawRegions(ui::Window& window, const std::vector<ui::Rect>& regions) {
    ++pictures_;
    ++regionPictures_;
    // A surface made anew (the window resized) is drawn whole first.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (drawnOn_ && (surface != drawnOn_ || !surface || surface->pixels != drawnPixels_)) return false;
    const auto drawn = canvas_ ? ui::redrawWindowRegions(window, *canvas_, regions) : std::nullopt;
    if (!drawn) return false;
    for (const auto& part : *drawn) regionPixels_ += static_cast<std::size_t>(part.width() * part.height());
    (void)present(*drawn, false);
    return true;
}

// The canvas's pixels in `parts` onto the window's surface, and those shown.
// The desktop's 32-bit XRGB (or ARGB) is the canvas's own: its rows are copied
// as they are; another format is converted a row at a time. `changedOnly`
// leaves the rows the surface shows already (a whole picture after work that
// changed little) and shows only the band of rows that changed; true when
// any row was copied.
bool DesktopWindow::present(const std::vector<ui::Rect>& parts, bool changedOnly) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || !canvas_) return false;
    if (drawnOn_) return presentDrawnOn(parts, changedOnly);
    const Uint32 format = surface->format->format;
    const bool same = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    const int bytes = surface->format->BytesPerPixel;
    std::vector<SDL_Rect> shownRects;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (const auto& part : parts) {
        const int x = static_cast<int>(part.minX()), y = static_cast<int>(part.minY());
        const int width = std::min({static_cast<int>(part.width()), surface->w - x, canvas_->pixelWidth() - x});
        const int height = std::min({static_cast<int>(part.height()), surface->h - y, canvas_->pixelHeight() - y});
        if (width <= 0 || height <= 0) continue;
        const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(bytes);
        if (!same) convertedRow_.resize(rowBytes);
        int first = -1, last = -1;
        for (int row = y; row < y + height; ++row) {
            const std::uint32_t* from = canvas_->pixelRow(row) + x;
            auto* target = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch +
                           static_cast<std::ptrdiff_t>(x) * bytes;
            const void* source = from;
            if (!same) {
                SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_ARGB8888, from, width * 4, format, convertedRow_.data(),
                                  static_cast<int>(rowBytes));
                source = convertedRow_.data();
            }
            if (changedOnly && std::memcmp(target, source, rowBytes) == 0) continue;
            std::memcpy(target, source, rowBytes);
            if (first < 0) first = row;
            last = row;
        }
        if (first >= 0) shownRects.push_back({x, first, width, last - first + 1});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!shownRects.empty()) SDL_UpdateWindowSurfaceRects(window_, shownRects.data(), static_cast<int>(shownRects.size()));
    return !shownRects.empty();
}

// The canvas's pixels are the surface's: the parts are only shown. A whole
// picture (`changedOnly`) shows the rows unlike the last whole picture's and
// those regions drew since.
bool DesktopWindow::presentDrawnOn(const std::vector<ui::Rect>& parts, bool changedOnly) {
    const int width = canvas_->pixelWidth(), height = canvas_->pixelHeight();
    std::vector<SDL_Rect> shownRects;
    if (!changedOnly) {
        regionRows_.resize(static_cast<std::size_t>(height));
        for (const auto& part : parts) {
            const int x = std::max(0, static_cast<int>(part.minX())), y = std::max(0, static_cast<int>(part.minY()));
            const int w = std::min(static_cast<int>(part.width()), width - x),
                      h = std::min(static_cast<int>(part.height()), height - y);
            if (w <= 0 || h <= 0) continue;
            std::fill(regionRows_.begin() + y, regionRows_.begin() + y + h, 1);
            shownRects.push_back({x, y, w, h});
        }
    } else {
        const bool known = lastWhole_.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) &&
                           regionRows_.size() == static_cast<std::size_t>(height);
        lastWhole_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        regionRows_.assign(static_cast<std::size_t>(height), 0);
        const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
        int first = -1;
        auto close = [&](int end) {
            if (first >= 0) shownRects.push_back({0, first, width, end - first});
            first = -1;
        };
        for (int row = 0; row < height; ++row) {
            const std::uint32_t* now = canvas_->pixelRow(row);
            std::uint32_t* last = lastWhole_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
            if (known && !regionsDrew(row) && std::memcmp(now, last, rowBytes) == 0) {
                close(row);
                continue;
            }
            std::memcpy(last, now, rowBytes);
            if (first < 0) first = row;
        }
        close(height);
    }
    if (!shownRects.empty()) SDL_UpdateWindowSurfaceRects(window_, shownRects.data(), static_cast<int>(shownRects.size()));
    return !shownRects.empty();
}

bool DesktopWindow::redraw() {
    auto window = keyWindow_ ? keyWindow_() : nullptr;
    ++pictures_;
    const ui::Size screen = ui::Screen::main().bounds().size;
    // The picture is drawn into the canvas kept from the last one (no fresh
    // window-sized buffer a frame), remade only for another size, scale or
    // surface: the surface's own pixels where they can be.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    const int width = std::max(1, static_cast<int>(std::lround(screen.width * scale_)));
    const int height = std::max(1, static_cast<int>(std::lround(screen.height * scale_)));
    const Uint32 format = surface->format->format;
    SDL_Surface* onto = (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) && surface->w == width &&
                                surface->h == height && surface->pitch % 4 == 0 && !SDL_MUSTLOCK(surface)
                            ? surface
                            : nullptr;
    if (!canvas_ || canvas_->size() != screen || canvas_->scale() != scale_ || onto != drawnOn_ ||
        (onto && onto->pixels != drawnPixels_)) {
        canvas_ = onto ? std::make_unique<ui::GraphicsContext>(screen, scale_, static_cast<std::uint32_t*>(onto->pixels),
                                                               onto->pitch / 4)
                       : std::make_unique<ui::GraphicsContext>(screen, scale_, true);
        drawnOn_ = onto;
        drawnPixels_ = onto ? onto->pixels : nullptr;
        lastWhole_.clear();
        shownWhole_ = false;
    }
    if (window) {
        window->layoutIfNeeded();
        ui::renderWindow(*window, *canvas_);
        // The frames this picture shows, so the next one draws only players that moved on.
        (void)ui::pictureDamageParts(*window, scale_, &playerFrames_);
    } else {
        canvas_->setFillColor(ui::Color::black());
        canvas_->fill({0, 0, screen.width, screen.height});
    }
    // After an exposure or a resize every row is shown again; else only the
    // rows unlike the surface's.
    const bool again = !shownWhole_;
    const ui::Rect all{0, 0, static_cast<double>(canvas_->pixelWidth()), static_cast<double>(canvas_->pixelHeight())};
    if (again) lastWhole_.clear();
    const bool changed = present({all}, !again || drawnOn_);
    shownWhole_ = true;
    return changed;
}

} // namespace drovo::app
