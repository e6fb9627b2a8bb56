#pragma once

namespace drovo {

// `next` or `save`, with whether the button is enabled.
struct MarketsCreateWizardForwardButtonState {
    enum class Kind { next, save };
    Kind kind = Kind::next;
    bool isEnabled = false;

    static MarketsCreateWizardForwardButtonState next(bool enabled) { return {Kind::next, enabled}; }
    static MarketsCreateWizardForwardButtonState save(bool enabled) { return {Kind::save, enabled}; }
    bool operator==(const MarketsCreateWizardForwardButtonState&) const = default;
};

} // namespace drovo
