#pragma once
// The live quiz's floating entry button on the tab bar's screens. The quiz
// library makes and styles the button and says when it should show, hide, or
// was tapped; laying it out, showing it and opening the quiz are done here.
#include <functional>
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class TabBarController;
} // namespace ui

namespace drovo {

// The button's identifier, for the console and the tests.
inline constexpr const char* quizFloatingButtonIdentifier = "MainTabBar.quizButton";

// Takes the library's button (once: later calls only aim its events at
// `tabs`) and lays it over the tabs' content, above the tab bar at the
// trailing side, hidden until the library says show. Show and hide are
// states; the events may come on any thread and are handled on the main
// queue. A tap calls `openQuiz`, unless the tabs already present a screen.
// Main thread.
CORE_EXPORT void hostQuizFloatingButton(const std::shared_ptr<ui::TabBarController>& tabs, std::function<void()> openQuiz);

} // namespace drovo
