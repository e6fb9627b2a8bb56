#include "support/ui/UIDriver.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/ViewDump.hpp"

namespace drovo::test {

namespace {
void walk(const std::shared_ptr<ui::View>& v, const std::function<bool(const std::shared_ptr<ui::View>&)>& f) {
    if (!v || !f(v)) return;
    for (auto& sub : v->subviews()) walk(sub, f);
}
} // namespace

UIDriver::UIDriver(const std::shared_ptr<ui::ViewController>& controller) : root_(controller->view()) {}

std::vector<std::shared_ptr<ui::View>> UIDriver::findAll(const std::function<bool(const ui::View&)>& match) const {
    std::vector<std::shared_ptr<ui::View>> out;
    walk(root_, [&](const std::shared_ptr<ui::View>& v) {
        if (match(*v)) out.push_back(v);
        return true;
    });
    return out;
}

std::shared_ptr<ui::View> UIDriver::find(const std::string& identifier) const {
    auto all = findAll([&](const ui::View& v) { return v.accessibilityIdentifier == identifier; });
    return all.empty() ? nullptr : all.front();
}

std::shared_ptr<ui::View> UIDriver::findByText(const std::string& text) const {
    auto all = findAll([&](const ui::View& v) {
        for (auto& t : v.visibleTexts())
            if (t == text) return true;
        return false;
    });
    return all.empty() ? nullptr : all.front();
}

bool UIDriver::type(const std::string& identifier, const std::string& text) const {
    auto v = find(identifier);
    if (auto field = std::dynamic_pointer_cast<ui::TextField>(v)) {
        if (field->type(text)) return true;
        ADD_FAILURE() << "text field \"" << identifier << "\" refused typing\n" << dump();
        return false;
    }
    if (auto tv = std::dynamic_pointer_cast<ui::TextView>(v)) {
        if (tv->type(text)) return true;
        ADD_FAILURE() << "text view \"" << identifier << "\" refused typing\n" << dump();
        return false;
    }
    ADD_FAILURE() << "no text field \"" << identifier << "\"\n" << dump();
    return false;
}

bool UIDriver::pressReturn(const std::string& identifier) const {
    auto field = find<ui::TextField>(identifier);
    if (!field || !field->isFirstResponder()) {
        ADD_FAILURE() << "no text field \"" << identifier << "\" being edited\n" << dump();
        return false;
    }
    field->pressReturn();
    return true;
}

bool UIDriver::tap(const std::string& identifierOrText) const {
    auto v = find(identifierOrText);
    if (!v) v = findByText(identifierOrText);
    // A title label's tap lands on its button.
    for (auto p = v; p; p = p->superview())
        if (auto control = std::dynamic_pointer_cast<ui::Control>(p)) {
            if (control->tap()) return true;
            ADD_FAILURE() << "\"" << identifierOrText << "\" cannot be tapped now\n" << dump();
            return false;
        }
    ADD_FAILURE() << "no control \"" << identifierOrText << "\"\n" << dump();
    return false;
}

bool UIDriver::tapAt(ui::Point point) const {
    auto hit = root_ ? root_->hitTest(point) : nullptr;
    if (!hit) {
        ADD_FAILURE() << "nothing to tap at (" << point.x << ", " << point.y << ")\n" << dump();
        return false;
    }
    bool cancelled = false;
    for (auto v = hit; v; v = v == root_ ? nullptr : v->superview())
        for (const auto& recognizer : std::vector<std::shared_ptr<ui::GestureRecognizer>>(v->gestureRecognizers()))
            if (auto tap = std::dynamic_pointer_cast<ui::TapGestureRecognizer>(recognizer))
                if (tap->tap(root_->convert(point, v.get())) && tap->cancelsTouchesInView) cancelled = true;
    if (cancelled) return true;
    for (auto v = hit; v; v = v == root_ ? nullptr : v->superview())
        if (auto control = std::dynamic_pointer_cast<ui::Control>(v)) return control->tap();
    return true;
}

std::string UIDriver::text(const std::string& identifier) const {
    auto v = find(identifier);
    if (auto label = std::dynamic_pointer_cast<ui::Label>(v)) return label->text().value_or("");
    if (auto field = std::dynamic_pointer_cast<ui::TextField>(v)) return field->text();
    if (auto button = std::dynamic_pointer_cast<ui::Button>(v)) return button->currentTitle().value_or("");
    if (auto tv = std::dynamic_pointer_cast<ui::TextView>(v)) return tv->text();
    ADD_FAILURE() << "no text view \"" << identifier << "\"\n" << dump();
    return {};
}

std::string UIDriver::dump() const { return root_ ? ui::dumpViewTree(*root_) : "(no view)\n"; }

} // namespace drovo::test
