#pragma once
// The impact haptic generator. Nothing vibrates here: each impact is counted
// process-wide, by style, so a test can read how many a gesture gave.
#include "UIExport.hpp"

namespace ui {

enum class ImpactFeedbackStyle { light, medium, heavy };

class UI_EXPORT ImpactFeedbackGenerator {
public:
    explicit ImpactFeedbackGenerator(ImpactFeedbackStyle style = ImpactFeedbackStyle::medium) : style_(style) {}
    void prepare() {}
    void impactOccurred();
    ImpactFeedbackStyle style() const { return style_; }

    // Impacts of every generator since the last reset.
    static int recordedImpacts();
    static void resetRecordedImpacts();

private:
    ImpactFeedbackStyle style_;
};

} // namespace ui
