#pragma once
// The creation wizard's mode: a new market, or one to modify before or
// after it started.
namespace drovo {

enum class MarketsCreateWizardState { new_, modifyBeforeStart, modifyAfterStart };

inline const char* marketsCreateWizardStateName(MarketsCreateWizardState state) {
    switch (state) {
    case MarketsCreateWizardState::new_: return "new";
    case MarketsCreateWizardState::modifyBeforeStart: return "modifyBeforeStart";
    case MarketsCreateWizardState::modifyAfterStart: return "modifyAfterStart";
    }
    return "";
}

} // namespace drovo
