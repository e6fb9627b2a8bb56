/*
 * Holds the image name and text of the empty row; both start empty.
 */
#pragma once
#include <string>

#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MatchDetailSelectionEmptyCellViewModel {
    std::string imageName{};
    std::string description{};
};

} // namespace drovo
