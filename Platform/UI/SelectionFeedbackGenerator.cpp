/*
 * Counts selection changes in one counter shared by all generators, which starts at zero and is
 * never reset.
 */
#include "Platform/UI/SelectionFeedbackGenerator.hpp"

namespace ui {

namespace {
std::int64_t& selectionFeedbackCount() {
    static std::int64_t count = 0;
    return count;
}
} // namespace

void SelectionFeedbackGenerator::selectionChanged() { ++selectionFeedbackCount(); }

std::int64_t SelectionFeedbackGenerator::recordedSelectionChanges() { return selectionFeedbackCount(); }

} // namespace ui
