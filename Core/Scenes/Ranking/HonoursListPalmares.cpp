/*
 * Orders the hall of fame by trophies and works out the badge each row gets. palmaresTypes
 * compares neighbouring rows only, so it needs a list with equal counts side by side, as
 * palmaresOrder returns it; badgeColors then turns a type into its two colours.
 */
#include "Core/Scenes/Ranking/HonoursListPalmares.hpp"

#include <algorithm>

namespace drovo {

namespace {
ui::Color honoursListPalmaresRGB(int r, int g, int b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0); }
} // namespace

std::vector<HonoursListPalmares> palmaresOrder(std::optional<std::vector<HonoursListPalmares>> list) {
    if (!list) return {};
    std::stable_sort(list->begin(), list->end(),
                     [](const auto& a, const auto& b) { return a.numberOfTrophies > b.numberOfTrophies; });
    // The list lives inside the optional, so a plain return would copy it; the move hands its
    // storage over.
    return std::move(*list);
}

std::optional<HonoursListPalmaresType> honoursListPalmaresTypeFromRaw(std::int64_t raw) {
    if (raw < 0 || raw > 3) return std::nullopt;
    return static_cast<HonoursListPalmaresType>(raw);
}

std::pair<ui::Color, ui::Color> badgeColors(HonoursListPalmaresType type) {
    switch (type) {
    case HonoursListPalmaresType::gold: return {honoursListPalmaresRGB(255, 214, 142), honoursListPalmaresRGB(255, 177, 59)};
    case HonoursListPalmaresType::silver: return {honoursListPalmaresRGB(159, 213, 233), honoursListPalmaresRGB(90, 183, 217)};
    case HonoursListPalmaresType::bronze: return {honoursListPalmaresRGB(188, 150, 162), honoursListPalmaresRGB(159, 89, 111)};
    case HonoursListPalmaresType::standard: break;
    }
    // Standard breaks out of the switch to reach this grey pair.
    return {honoursListPalmaresRGB(195, 202, 214), honoursListPalmaresRGB(163, 172, 195)};
}

std::vector<HonoursListPalmaresType> palmaresTypes(const std::vector<HonoursListPalmares>& ordered) {
    std::vector<HonoursListPalmaresType> types;
    std::int64_t rank = 0;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        // Counts 5, 5, 3, 2, 1, 0 give ranks 0, 0, 1, 2, 3, 4, hence gold, gold, silver, bronze,
        // standard, standard.
        if (i > 0 && ordered[i].numberOfTrophies != ordered[i - 1].numberOfTrophies) ++rank;
        types.push_back(static_cast<HonoursListPalmaresType>(std::min<std::int64_t>(rank, 3)));
    }
    return types;
}

} // namespace drovo
