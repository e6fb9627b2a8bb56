#pragma once
// The desktop window over a key window, driven by SDL's own events on the
// offscreen video driver, and read back from its surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "App/Window.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/Window.hpp"

namespace drovo::test {

// Feeds SDL's events as a person's mouse and keyboard would give them.
class WindowPointer {
public:
    // `settle` lets the application run what an event started.
    WindowPointer(std::function<std::shared_ptr<ui::Window>()> keyWindow, std::function<void()> settle)
        : keyWindow_(std::move(keyWindow)), settle_(std::move(settle)) {}

    void open() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        desktop = app::DesktopWindow::open(keyWindow_, error);
        ASSERT_TRUE(desktop) << error;
        desktop->redraw();
    }

    // The window's surface as RGBA rows: what SDL would put on the desktop.
    ui::Bitmap surface() const {
        SDL_Surface* shown = SDL_GetWindowSurface(desktop->sdlWindow());
        if (!shown) return {};
        ui::Bitmap out(shown->w, shown->h);
        SDL_ConvertPixels(shown->w, shown->h, shown->format->format, shown->pixels, shown->pitch, SDL_PIXELFORMAT_RGBA32,
                          out.pixels.data(), shown->w * 4);
        return out;
    }
    // The surface's pixels under a view.
    ui::Bitmap under(const ui::View& view) const {
        const auto origin = view.convertToWindow({view.bounds().minX(), view.bounds().minY()});
        return region(surface(), {origin.x, origin.y, view.bounds().width(), view.bounds().height()});
    }
    ui::Bitmap region(const ui::Bitmap& picture, ui::Rect rect) const {
        const double f = desktop->factor();
        const int x0 = std::max(0, static_cast<int>(rect.minX() * f)), y0 = std::max(0, static_cast<int>(rect.minY() * f));
        const int x1 = std::min(picture.width, static_cast<int>(rect.maxX() * f));
        const int y1 = std::min(picture.height, static_cast<int>(rect.maxY() * f));
        ui::Bitmap out(std::max(0, x1 - x0), std::max(0, y1 - y0));
        for (int y = y0; y < y1; ++y)
            std::memcpy(
                out.at(0, y - y0),
                picture.pixels.data() +
                    (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x0)) * 4,
                static_cast<std::size_t>(x1 - x0) * 4);
        return out;
    }

    // Queues the event as SDL's own, lets the window take it and the
    // application run what it started, then draws.
    void push(SDL_Event event) {
        queue(event);
        ASSERT_TRUE(desktop->pump());
        settle_();
        desktop->redraw();
    }
    // Queued only: the next push takes it with its own event, at once.
    void queue(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event buttonEvent(Uint32 type, Sint32 x, Sint32 y, Uint32 windowID) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = windowID;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    void button(Uint32 type, ui::Point at) {
        push(buttonEvent(type, pixel(at.x), pixel(at.y), SDL_GetWindowID(desktop->sdlWindow())));
    }
    // Down and up together, as a quick click (a button held while the clock
    // runs is a long press).
    void click(ui::Point at) {
        queue(buttonEvent(SDL_MOUSEBUTTONDOWN, pixel(at.x), pixel(at.y), SDL_GetWindowID(desktop->sdlWindow())));
        button(SDL_MOUSEBUTTONUP, at);
    }
    void click(const ui::View& view) { click(centre(view)); }
    // Press, move there in a few steps, let go.
    void drag(ui::Point from, ui::Point to) {
        button(SDL_MOUSEBUTTONDOWN, from);
        for (int step = 1; step <= 4; ++step) {
            SDL_Event event{};
            event.type = SDL_MOUSEMOTION;
            event.motion.windowID = SDL_GetWindowID(desktop->sdlWindow());
            event.motion.state = SDL_BUTTON_LMASK;
            event.motion.x = pixel(from.x + (to.x - from.x) * step / 4);
            event.motion.y = pixel(from.y + (to.y - from.y) * step / 4);
            push(event);
        }
        button(SDL_MOUSEBUTTONUP, to);
    }
    void typeKeys(const std::string& text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text.c_str(), sizeof event.text.text - 1);
        push(event);
    }
    void key(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        push(event);
    }
    void wheel(ui::Point at, int notches) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = notches;
        event.wheel.preciseY = static_cast<float>(notches);
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        event.wheel.mouseX = pixel(at.x);
        event.wheel.mouseY = pixel(at.y);
        push(event);
    }
    static ui::Point centre(const ui::View& view) {
        return view.convertToWindow(
            {view.bounds().minX() + view.bounds().width() / 2, view.bounds().minY() + view.bounds().height() / 2});
    }

    std::unique_ptr<app::DesktopWindow> desktop;

private:
    Sint32 pixel(double points) const { return static_cast<Sint32>(points * desktop->factor()); }
    std::function<std::shared_ptr<ui::Window>()> keyWindow_;
    std::function<void()> settle_;
};

} // namespace drovo::test
