#pragma once
// The phone's screen in a desktop window (SDL2): the key window's view tree
// drawn by the toolkit's view renderer, and the mouse and keyboard turned into
// the toolkit's touches and keys (ui::TouchInput). The window is the screen's
// points times a scale: the screen's own when the desktop's usable area has
// room, else the largest that fits it (the mouse mapped back to points); a
// resize keeps the screen's proportions. Main thread.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/PresentedValues.hpp"

namespace ui {
class GraphicsContext;
class TouchInput;
class Window;
} // namespace ui

namespace drovo::app {

class DesktopWindow {
public:
    using KeyWindow = std::function<std::shared_ptr<ui::Window>()>;

    // Null with a one-line error when there is no display (or SDL has no
    // video driver that works here).
    static std::unique_ptr<DesktopWindow> open(KeyWindow keyWindow, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // One SDL event, as the person gave it. False when it closes the window.
    bool handle(const SDL_Event& event);
    // Handles what is queued, then draws when the picture may have changed:
    // after input or other main-queue work, and each frame while something
    // moves; a still screen is not drawn again. False once the window was
    // closed.
    bool pump();
    // Lays out and draws the key window; shows it only when the picture is
    // not the one on screen. True when it showed a new picture.
    bool redraw();

    // What the window shows now, in window pixels (straight RGBA, made on
    // demand from the picture it keeps).
    ui::Bitmap shown() const;
    // Pictures of the key window made so far (shown or found unchanged).
    std::size_t picturesMade() const { return pictures_; }
    // Of those, the ones that drew only the playing animations' rectangles.
    std::size_t regionPicturesMade() const { return regionPictures_; }
    // The window pixels those drew, all told.
    std::size_t regionPixelsDrawn() const { return regionPixels_; }
    // Window pixels a point.
    double factor() const { return scale_; }
    SDL_Window* sdlWindow() const { return window_; }

private:
    DesktopWindow(KeyWindow keyWindow, SDL_Window* window, double scale);
    ui::TouchInput* input();
    void resized(int width, int height);
    // Draws the regions (window points) anew into the picture on screen and
    // shows those pixels; false when the picture must be drawn whole.
    bool redrawRegions(ui::Window& window, const std::vector<ui::Rect>& regions);
    bool present(const std::vector<ui::Rect>& parts, bool changedOnly);
    bool presentDrawnOn(const std::vector<ui::Rect>& parts, bool changedOnly);
    bool regionsDrew(int row) const { return regionRows_[static_cast<std::size_t>(row)] != 0; }

    KeyWindow keyWindow_;
    SDL_Window* window_ = nullptr;
    double scale_ = 1;
    double maxScale_ = 1;
    // The picture on screen, in the surface's pixels' order (drawn into in
    // place, frame after frame), and whether it was shown whole since the
    // window was exposed or resized.
    std::unique_ptr<ui::GraphicsContext> canvas_;
    bool shownWhole_ = false;
    std::vector<std::uint8_t> convertedRow_;
    // Where the surface is of the canvas's size and the desktop's 32-bit
    // format, the canvas is the surface's own pixels (`drawnOn_`): nothing is
    // copied. A whole picture then shows the rows unlike those of the last
    // whole one (`lastWhole_`), and the rows regions drew since (`regionRows_`).
    SDL_Surface* drawnOn_ = nullptr;
    void* drawnPixels_ = nullptr;
    std::vector<std::uint32_t> lastWhole_;
    std::vector<char> regionRows_;
    bool moving_ = false;
    std::uint64_t seenWork_ = 0;
    std::size_t pictures_ = 0;
    std::size_t regionPictures_ = 0;
    std::size_t regionPixels_ = 0;
    // The frame each playing animation shows in the picture on screen.
    ui::PlayerFrames playerFrames_;
    std::shared_ptr<ui::Window> inputWindow_;
    std::unique_ptr<ui::TouchInput> input_;
};

} // namespace drovo::app
