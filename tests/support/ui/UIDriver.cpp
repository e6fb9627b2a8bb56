/*
 * Forwards lookups and touches on a view tree to ui::ScreenActions and reports refusals to gtest.
 * The only state kept is the root view; a ScreenActions is built on it for every call. Actions
 * pass their result through one check, which adds the error and the view tree to a failure, while
 * lookups skip it and leave a missing view to the caller.
 */
#include "support/ui/UIDriver.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/ViewDump.hpp"

namespace drovo::test {

UIDriver::UIDriver(const std::shared_ptr<ui::ViewController>& controller) : root_(controller->view()) {}

// Finding and acting are the toolkit's (the program's console uses the same);
// the driver turns a refused action into a test failure with the tree.
std::vector<std::shared_ptr<ui::View>> UIDriver::findAll(const std::function<bool(const ui::View&)>& match) const {
    return ui::ScreenActions(root_).findAll(match);
}

// A miss records no failure here, so a test has to check the pointer before using it.
std::shared_ptr<ui::View> UIDriver::find(const std::string& identifier) const {
    return ui::ScreenActions(root_).find(identifier);
}

std::shared_ptr<ui::View> UIDriver::findByText(const std::string& text) const {
    return ui::ScreenActions(root_).findByText(text);
}

// ADD_FAILURE is not fatal: the test goes on after a refused action unless it acts on the false
// returned.
bool UIDriver::check(const ui::ActionResult& result) const {
    if (result) return true;
    ADD_FAILURE() << result.error << "\n" << dump();
    return false;
}

bool UIDriver::type(const std::string& identifier, const std::string& text) const {
    return check(ui::ScreenActions(root_).type(identifier, text));
}

bool UIDriver::pressReturn(const std::string& identifier) const {
    return check(ui::ScreenActions(root_).pressReturn(identifier));
}

bool UIDriver::tap(const std::string& identifierOrText) const { return check(ui::ScreenActions(root_).tap(identifierOrText)); }

bool UIDriver::tapAt(ui::Point point) const { return check(ui::ScreenActions(root_).tapAt(point)); }

bool UIDriver::scroll(const std::string& identifier, double points) const {
    return check(ui::ScreenActions(root_).scroll(identifier, points));
}

std::string UIDriver::text(const std::string& identifier) const {
    std::string out;
    // The result of the check is dropped and `out` is returned either way, so an empty string may
    // mean an empty text or a refused read; the recorded failure tells them apart.
    check(ui::ScreenActions(root_).text(identifier, out));
    return out;
}

// Handles a null root because check() calls it while reporting an error.
std::string UIDriver::dump() const { return root_ ? ui::dumpViewTree(*root_) : "(no view)\n"; }

} // namespace drovo::test
