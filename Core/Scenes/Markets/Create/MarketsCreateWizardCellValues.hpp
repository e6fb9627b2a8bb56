#pragma once
// The plain values the wizard's data stores answer its cells with: the
// wizard's mode (a new market, or one to modify before or after it started),
// a cell's validity, whether it can be edited, when its error text is shown,
// its header model, an on/off option and the forward button's state. The cells
// that draw them come with the wizard's screens.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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

// `error` with a message (possibly empty: still invalid), or `normal`.
struct MarketsCreateWizardCellState {
    bool isError = false;
    std::string message;

    static MarketsCreateWizardCellState normal() { return {}; }
    static MarketsCreateWizardCellState error(std::string message) { return {true, std::move(message)}; }
    bool operator==(const MarketsCreateWizardCellState&) const = default;
};

enum class MarketsCreateWizardCellAvailability { enabled, disabled, partiallyEnabled };

// When an item's error text reaches its cell: at once, never, once its page
// was left forward without success, or never while still holding the page.
enum class MarketsCreateWizardCellErrorDisplay { always, never, afterNext, disableNext };

// One variant the `on` state of an on/off option may take.
class MarketsCreateWizardBoolSelectionStructure {
public:
    virtual ~MarketsCreateWizardBoolSelectionStructure() = default;
    virtual std::int64_t id() const = 0;
    virtual std::string description() const = 0;
    virtual std::string info() const = 0;
};

// `on` with an optional chosen variant, or `off`.
struct MarketsCreateWizardBoolSelectionItem {
    bool isOn = false;
    std::shared_ptr<const MarketsCreateWizardBoolSelectionStructure> itemStructure;

    static MarketsCreateWizardBoolSelectionItem on(
        std::shared_ptr<const MarketsCreateWizardBoolSelectionStructure> structure = nullptr) {
        return {true, std::move(structure)};
    }
    static MarketsCreateWizardBoolSelectionItem off() { return {}; }
    // The chosen variant's code, none without one.
    std::optional<std::int64_t> structureId() const {
        if (!isOn || !itemStructure) return std::nullopt;
        return itemStructure->id();
    }
    bool operator==(const MarketsCreateWizardBoolSelectionItem& other) const {
        return isOn == other.isOn && structureId() == other.structureId();
    }
};

// `next` or `save`, with whether the button is enabled.
struct MarketsCreateWizardForwardButtonState {
    enum class Kind { next, save };
    Kind kind = Kind::next;
    bool isEnabled = false;

    static MarketsCreateWizardForwardButtonState next(bool enabled) { return {Kind::next, enabled}; }
    static MarketsCreateWizardForwardButtonState save(bool enabled) { return {Kind::save, enabled}; }
    bool operator==(const MarketsCreateWizardForwardButtonState&) const = default;
};

// The header of every wizard cell.
struct MarketsCreateWizardCellContainerViewModel {
    std::string title;
    bool hasExternalTitle = false;
    std::optional<std::string> description;
    MarketsCreateWizardCellAvailability itemAvailability = MarketsCreateWizardCellAvailability::enabled;
    MarketsCreateWizardCellState state;
    bool operator==(const MarketsCreateWizardCellContainerViewModel&) const = default;
};

} // namespace drovo
