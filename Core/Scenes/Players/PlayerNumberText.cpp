/*
 * Turns doubles into text by two routes: printf formats that fix the precision, and std::to_chars
 * for the shortest text that reads back as the same value. Some helpers chain the two, rounding
 * through text first and then printing the result in its shortest form.
 */
#include "Core/Scenes/Players/PlayerNumberText.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace drovo {

namespace {

// to_chars picks the shorter of plain and exponent notation, so 100000 becomes 1e+05.
std::string playerNumberShortest(double value) {
    if (value == 0) value = 0; // no "-0"
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string gNumberText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

double roundedToPlaces(double value, int places) {
    // Large enough for the 309 integer digits of the greatest double plus sign, point and a
    // moderate number of places.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    char* end = nullptr;
    const double read = std::strtod(buffer, &end);
    if (end == buffer) return 0;
    return read;
}

std::string fantasyAverageText(double value) {
    const double rounded = roundedToPlaces(value, 2);
    if (!std::isfinite(rounded)) return gNumberText(rounded);
    // Whole values skip the shortest form, which could switch to an exponent.
    if (rounded == std::trunc(rounded)) {
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
        return buffer;
    }
    return playerNumberShortest(rounded);
}

std::string decimalTextWithFraction(double value) {
    if (!std::isfinite(value)) return gNumberText(value);
    auto text = playerNumberShortest(value);
    // Text with an exponent is left alone, since a suffix after it would not be a number.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::optional<std::string> twoSignificantDigitsText(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    if (value == 0) return "0";
    // "%.1e" rounds the exact binary value to two digits, halves to even.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1e", value);
    // For 123 the buffer holds 1.2e+02, which reads back as 120.
    return playerNumberShortest(std::strtod(buffer, nullptr));
}

} // namespace drovo
