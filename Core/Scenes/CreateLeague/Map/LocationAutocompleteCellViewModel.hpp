#pragma once
#include <string>

namespace drovo {

struct LocationAutocompleteCellViewModel {
    bool isEnabled = true;
    std::string locationText;
    std::string poiImageName;
    // The single row of a search that found nothing.
    static LocationAutocompleteCellViewModel noResults();
    bool operator==(const LocationAutocompleteCellViewModel&) const = default;
};

} // namespace drovo
