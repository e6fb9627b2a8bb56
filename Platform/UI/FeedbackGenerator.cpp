/*
 * Adds the impacts of all generators, whatever their style, into one atomic total, so calls from
 * several threads lose no count.
 */
#include "Platform/UI/FeedbackGenerator.hpp"

#include <atomic>

namespace ui {

namespace {
std::atomic<int>& feedbackGeneratorImpacts() {
    static std::atomic<int> count{0};
    return count;
}
} // namespace

void ImpactFeedbackGenerator::impactOccurred() { ++feedbackGeneratorImpacts(); }
int ImpactFeedbackGenerator::recordedImpacts() { return feedbackGeneratorImpacts().load(); }
void ImpactFeedbackGenerator::resetRecordedImpacts() { feedbackGeneratorImpacts() = 0; }

} // namespace ui
