/*
 * Delivers one drag to the pan recognisers along the path from the touched view up to the root.
 * The constructor collects them, the first move settles which begin, and later moves go to those
 * alone. Each entry's status leaves undecided once and never returns to it.
 */
#include "Platform/UI/PanTouch.hpp"

#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/View.hpp"

namespace ui {

PanTouch::PanTouch(const std::shared_ptr<View>& root, Point point) {
    if (!root) return;
    auto hit = root->hitTest(point);
    // Converted to window coordinates once, then into each view's own on the way up.
    Point inWindow = root->convert(point, nullptr);
    for (auto v = hit; v; v = v->superview()) {
        // The result is dropped; the call comes before the recogniser list is read so that a pan
        // it may create is in it.
        if (auto scroll = std::dynamic_pointer_cast<ScrollView>(v)) scroll->panGestureRecognizer();
        for (auto& g : v->gestureRecognizers()) {
            auto pan = std::dynamic_pointer_cast<PanGestureRecognizer>(g);
            if (!pan || !pan->touchDown(v->convertFromWindow(inWindow))) continue;
            entries_.push_back({pan, Status::undecided});
        }
        if (v == root) break;
    }
}

PanTouch::~PanTouch() = default;

// Repeats passes until one settles nothing, because one outcome can free or fail another. If A
// waits for B, the first pass skips A and lets B try; the second fails A if B began, or lets A try
// if B failed.
void PanTouch::arbitrate(Point translation, Point velocity) {
    for (bool changed = true; changed;) {
        changed = false;
        for (auto& entry : entries_) {
            if (entry.status != Status::undecided) continue;
            auto& g = *entry.recognizer;
            bool fails = false, waits = false;
            for (auto& other : entries_) {
                if (&other == &entry || other.status == Status::failed) continue;
                auto& o = *other.recognizer;
                if (other.status == Status::began && !GestureRecognizer::canRecognizeSimultaneously(g, o)) fails = true;
                if (GestureRecognizer::waitsForFailure(g, o)) {
                    if (other.status == Status::began) fails = true;
                    else waits = true;
                }
            }
            if (fails) {
                g.cancel();
                entry.status = Status::failed;
            } else if (!waits) {
                // The move itself is the test: a recogniser that has not begun after it counts as
                // failed and gets no later moves.
                g.move(translation, velocity);
                bool began = g.state() == GestureRecognizer::State::began || g.state() == GestureRecognizer::State::changed;
                entry.status = began ? Status::began : Status::failed;
            } else {
                continue;
            }
            changed = true;
        }
    }
    // Those still waiting wait for each other: none of them begins.
    for (auto& entry : entries_)
        if (entry.status == Status::undecided) {
            entry.recognizer->cancel();
            entry.status = Status::failed;
        }
}

void PanTouch::move(Point translation, Point velocity) {
    // The first move is delivered inside arbitrate(), so it must not be sent again below.
    if (!moved_) {
        moved_ = true;
        arbitrate(translation, velocity);
        return;
    }
    for (auto& entry : entries_)
        if (entry.status == Status::began) entry.recognizer->move(translation, velocity);
}

void PanTouch::release(Point velocity) {
    for (auto& entry : entries_) {
        // Undecided entries exist here only when the finger lifts without having moved. Those that
        // began keep that status, so isRecognizing() still answers true after the release.
        if (entry.status == Status::began) entry.recognizer->release(velocity);
        else if (entry.status == Status::undecided) entry.recognizer->cancel();
        entry.status = entry.status == Status::began ? Status::began : Status::failed;
    }
}

void PanTouch::cancel() {
    for (auto& entry : entries_)
        if (entry.status != Status::failed) entry.recognizer->cancel();
}

std::vector<std::shared_ptr<PanGestureRecognizer>> PanTouch::participants() const {
    std::vector<std::shared_ptr<PanGestureRecognizer>> out;
    for (auto& entry : entries_) out.push_back(entry.recognizer);
    return out;
}

bool PanTouch::isRecognizing(const GestureRecognizer& recognizer) const {
    for (auto& entry : entries_)
        if (entry.recognizer.get() == &recognizer) return entry.status == Status::began;
    return false;
}

} // namespace ui
