#pragma once
// The script that gives a page's context its document, window, timers, fetch
// and script messages (private to the web view's engine).
namespace ui {
extern const char* const webScriptDOMSource;
} // namespace ui
