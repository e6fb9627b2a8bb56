#pragma once
// Selection haptics. The device has no motor here: each signal is recorded,
// so a test can tell how many selection changes a person would have felt.
#include <cstdint>

#include "UIExport.hpp"

namespace ui {

class UI_EXPORT SelectionFeedbackGenerator {
public:
    // Gets the motor ready; nothing to do without one.
    void prepare() {}
    // One selection change felt.
    void selectionChanged();

    // Every selection change signalled so far, by any generator (main thread).
    static std::int64_t recordedSelectionChanges();
};

} // namespace ui
