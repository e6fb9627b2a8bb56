#pragma once
// Drives a screen as a person would: finds views by accessibility identifier
// or by the text they show, types into fields, taps controls, reads labels,
// and prints the tree when an expectation fails. Finding and acting are
// ui::ScreenActions, shared with the program's console.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/View.hpp"

namespace ui {
struct ActionResult;
class Control;
class Label;
class TextField;
class ViewController;
} // namespace ui

namespace drovo::test {

class UIDriver {
public:
    explicit UIDriver(std::shared_ptr<ui::View> root) : root_(std::move(root)) {}
    // Loads the controller's view.
    explicit UIDriver(const std::shared_ptr<ui::ViewController>& controller);

    // First match in depth-first order, or null.
    std::shared_ptr<ui::View> find(const std::string& identifier) const;
    std::shared_ptr<ui::View> findByText(const std::string& text) const;
    std::vector<std::shared_ptr<ui::View>> findAll(const std::function<bool(const ui::View&)>& match) const;
    template <class T>
    std::shared_ptr<T> find(const std::string& identifier) const {
        return std::dynamic_pointer_cast<T>(find(identifier));
    }

    // Each records a gtest failure (with the tree) and returns false when the
    // view is missing, of the wrong kind or cannot be touched.
    bool type(const std::string& identifier, const std::string& text) const;
    bool pressReturn(const std::string& identifier) const;
    bool tap(const std::string& identifierOrText) const;
    // A person's tap at a point of the root view: the tap recognisers of the
    // view hit there and of its ancestors take it, innermost first; then the
    // nearest control, list row or collection item gets it, unless a
    // recogniser that cancels touches in its view recognised it. False (with
    // a failure) when nothing is hit.
    bool tapAt(ui::Point point) const;
    // Moves the scroll view's content by that many points (negative: up).
    bool scroll(const std::string& identifier, double points) const;
    std::string text(const std::string& identifier) const;

    std::string dump() const;
    const std::shared_ptr<ui::View>& root() const { return root_; }

private:
    bool check(const ui::ActionResult& result) const;

    std::shared_ptr<ui::View> root_;
};

} // namespace drovo::test
