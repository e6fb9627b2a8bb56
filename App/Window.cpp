#include "App/Window.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Dispatch/MainWork.hpp"
#include "Platform/UI/Geometry.hpp"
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
    SDL_Window* window = SDL_CreateWindow("Drovo", x, y, pixels(pointsWide(), scale), pixels(pointsHigh(), scale), SDL_WINDOW_RESIZABLE);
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
    shown_ = {};
}

bool DesktopWindow::handle(const SDL_Event& event) {
    // The window's pixels back to the screen's points.
    auto at = [this](int x, int y) { return ui::Point{static_cast<double>(x) / scale_, static_cast<double>(y) / scale_}; };
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized(event.window.data1, event.window.data2);
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) shown_ = {};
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
            case SDLK_KP_ENTER:
                touch->pressReturn();
                break;
            case SDLK_BACKSPACE:
                touch->deleteBackward();
                break;
            case SDLK_ESCAPE:
                // A search shown ends before the screen is left.
                touch->escape();
                break;
            default:
                break;
            }
        }
        return true;
    default:
        return true;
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
    if (!input && !worked && !shown_.empty()) {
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
    // While something moves (an animation, a list filling in) every frame is drawn.
    moving_ = redraw() || moves;
    return true;
}

bool DesktopWindow::redrawRegions(ui::Window& window, const std::vector<ui::Rect>& regions) {
    ++pictures_;
    ++regionPictures_;
    const auto drawn = ui::redrawWindowRegions(window, shown_, regions, scale_);
    if (!drawn) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return true;
    std::vector<SDL_Rect> shownRects;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (const auto& part : *drawn) {
        const int x = static_cast<int>(part.minX()), y = static_cast<int>(part.minY());
        const int width = std::min(static_cast<int>(part.width()), surface->w - x);
        const int height = std::min(static_cast<int>(part.height()), surface->h - y);
        if (width <= 0 || height <= 0) continue;
        regionPixels_ += static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        auto* target = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch +
                       static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel;
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, shown_.at(x, y), shown_.width * 4, surface->format->format,
                          target, surface->pitch);
        shownRects.push_back({x, y, width, height});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!shownRects.empty()) SDL_UpdateWindowSurfaceRects(window_, shownRects.data(), static_cast<int>(shownRects.size()));
    return true;
}

bool DesktopWindow::redraw() {
    auto window = keyWindow_ ? keyWindow_() : nullptr;
    ui::Bitmap picture;
    ++pictures_;
    if (window) {
        window->layoutIfNeeded();
        picture = ui::renderWindow(*window, ui::Screen::main().bounds().size, scale_);
        // The frames this picture shows, so the next one draws only players that moved on.
        (void)ui::pictureDamageParts(*window, scale_, &playerFrames_);
    } else {
        picture = ui::Bitmap(pixels(pointsWide(), scale_), pixels(pointsHigh(), scale_));
        for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
    }
    if (picture == shown_) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    const int width = std::min(picture.width, surface->w);
    const int height = std::min(picture.height, surface->h);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * 4,
                      surface->format->format, surface->pixels, surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window_);
    shown_ = std::move(picture);
    return true;
}

} // namespace drovo::app
