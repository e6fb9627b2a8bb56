/*
 * A linear scan of one table serves both directions between a foot and its raw text, and the shown
 * foot and the localised key are built on those two lookups.
 */
#include "Core/Scenes/Players/FootType.hpp"

#include <utility>

#include "Core/Helper/Text/LocalizedString.hpp"

namespace drovo {

namespace {
constexpr std::pair<FootType, const char*> footTypeRawValues[] = {
    {FootType::both, "ambidestro"},
    {FootType::left, "sinistro"},
    {FootType::notAvailable, "notAvailable"},
    {FootType::right, "destro"},
};
} // namespace

const char* toRaw(FootType foot) {
    for (const auto& [value, raw] : footTypeRawValues)
        if (value == foot) return raw;
    return "";
}

std::optional<FootType> footTypeFromRaw(std::string_view raw) {
    for (const auto& [value, text] : footTypeRawValues)
        if (raw == text) return value;
    return std::nullopt;
}

FootType footTypeShown(std::string_view raw) { return footTypeFromRaw(raw).value_or(FootType::notAvailable); }

// FootType::right has the raw text "destro", so its key is "foot_destro".
std::string footTypeText(FootType foot) { return localizedString(std::string("foot_") + toRaw(foot)); }

} // namespace drovo
