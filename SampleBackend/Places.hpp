#pragma once
// The places the league-location search finds: a small table of Italian
// towns (the provincial capitals and the clubs' towns) with their real
// coordinates, searched by the typed text or by the nearest to a point.
#include <optional>
#include <string>
#include <vector>

namespace drovo::sample {

struct Place {
    const char* town;
    const char* province; // the two-letter code
    const char* region;
    double latitude, longitude;
};

// The towns whose name holds the text, ignoring case and accents: those that
// start with it first, then the others, each group in the table's order; at
// most `limit`. A text of blanks finds nothing.
std::vector<Place> placesMatching(const std::string& text, std::size_t limit = 10);
// The town nearest to the point (by the great-circle distance), none when
// even that one is over 100 km away (the open sea, another country).
std::optional<Place> nearestPlace(double latitude, double longitude);

} // namespace drovo::sample
