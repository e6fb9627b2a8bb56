#pragma once
#include <string>

namespace drovo {

// `error` with a message (possibly empty: still invalid), or `normal`.
struct MarketsCreateWizardCellState {
    bool isError = false;
    std::string message;

    static MarketsCreateWizardCellState normal() { return {}; }
    static MarketsCreateWizardCellState error(std::string message) { return {true, std::move(message)}; }
    bool operator==(const MarketsCreateWizardCellState&) const = default;
};

} // namespace drovo
