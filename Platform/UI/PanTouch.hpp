#pragma once
// One finger dragging over a view tree, as the platform's gesture system
// arbitrates it. The touch reaches the pan recognisers of the view it lands on
// and of every ancestor (a scroll view's own pan among them), the innermost
// first. On the first move each of them begins, unless
//   - one that has begun cannot be recognised together with it (it fails), or
//   - it waits for the failure of another that has not failed yet: it begins
//     once that one fails, and fails once that one begins.
// Later moves and the release go to those that began.
#include <memory>
#include <vector>

#include "Platform/UI/Geometry.hpp"
#include "UIExport.hpp"

namespace ui {

class View;
class GestureRecognizer;
class PanGestureRecognizer;

class UI_EXPORT PanTouch {
public:
    // `point` in `root`'s coordinates; nothing receives the touch when no
    // view there takes touches.
    PanTouch(const std::shared_ptr<View>& root, Point point);
    ~PanTouch();
    PanTouch(const PanTouch&) = delete;
    PanTouch& operator=(const PanTouch&) = delete;

    // The finger's translation from where it landed (positive down and right).
    void move(Point translation, Point velocity = {});
    // Lifts the finger with that velocity.
    void release(Point velocity = {});
    // The system takes the touch away: those that began are cancelled.
    void cancel();

    // The recognisers that received the touch, innermost first.
    std::vector<std::shared_ptr<PanGestureRecognizer>> participants() const;
    // Whether it has begun on this touch (and not failed).
    bool isRecognizing(const GestureRecognizer& recognizer) const;

private:
    enum class Status { undecided, began, failed };
    struct Entry {
        std::shared_ptr<PanGestureRecognizer> recognizer;
        Status status = Status::undecided;
    };
    void arbitrate(Point translation, Point velocity);

    std::vector<Entry> entries_;
    bool moved_ = false;
};

} // namespace ui
