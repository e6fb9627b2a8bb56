#include "Core/Scenes/Ranking/HonoursListPalmares.hpp"

#include <algorithm>

namespace drovo {

std::vector<HonoursListPalmares> palmaresOrder(std::optional<std::vector<HonoursListPalmares>> list) {
    if (!list) return {};
    std::stable_sort(list->begin(), list->end(),
                     [](const auto& a, const auto& b) { return a.numberOfTrophies > b.numberOfTrophies; });
    return std::move(*list);
}

} // namespace drovo
