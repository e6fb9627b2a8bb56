#pragma once

namespace drovo {

// ---- cell values

// The plain values the wizard's data stores answer its cells with: the
// wizard's mode (a new market, or one to modify before or after it started),
// a cell's validity, whether it can be edited, when its error text is shown,
// its header model, an on/off option and the forward button's state. The cells
// that draw them come with the wizard's screens.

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
