/*
 * Holds the finished texts, icon name and colour of one legend row, so the cell just copies them.
 */
#pragma once
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

enum class LiveSerieAPlayerEventType;

struct CORE_EXPORT MatchDetailLegendEventCellViewModel {
    MatchDetailLegendEventCellViewModel(LiveSerieAPlayerEventType eventType, double bonus, bool isBonusHidden);
    std::string description;
    std::string imageName;
    // While true, the constructor leaves bonusText empty and the colour clear.
    bool isBonusHidden = true;
    std::string bonusText;
    ui::Color bonusTextColor;
    // Colours are compared as resolved for the light style, so two that differ in dark alone count
    // as equal.
    bool operator==(const MatchDetailLegendEventCellViewModel& o) const {
        return description == o.description && imageName == o.imageName && isBonusHidden == o.isBonusHidden &&
               bonusText == o.bonusText &&
               bonusTextColor.resolved(ui::UserInterfaceStyle::light) == o.bonusTextColor.resolved(ui::UserInterfaceStyle::light);
    }
    // The legend's text of an event ("" for one it does not explain).
    static std::string eventDescription(LiveSerieAPlayerEventType eventType);
};

} // namespace drovo
