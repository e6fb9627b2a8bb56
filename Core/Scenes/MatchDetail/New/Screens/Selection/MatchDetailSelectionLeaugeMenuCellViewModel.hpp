/*
 * Plain values for one league row of the menu; the defaults describe an unselected row with a
 * visible logo 28 points wide.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MatchDetailSelectionLeaugeMenuCellViewModel {
    std::string itemName{};
    bool isCheckHidden = true;
    ui::Color backgroundColor = ui::Color::clear();
    std::optional<fnd::URL> logoURL{};
    bool isLogoHidden = false;
    bool isLeague = true;
    std::int64_t id = 0;
    double logoWidth = 28;
};

} // namespace drovo
