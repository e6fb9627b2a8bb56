/*
 * Turns a DateFormat case into its pattern text by using the case's number as an index into a
 * fixed table.
 */
#include "Core/Helper/Text/DateFormat.hpp"

namespace drovo {

const char* dateFormatPattern(DateFormat format) {
    // The rows must stand in the order of the enum's cases: weekday is case 19 and so reads row
    // 19, "EEE".
    static constexpr const char* patterns[dateFormatCount] = {
        "yyyy-MM-dd'T'HH:mm:ss",
        "yyyy-MM-dd'T'HH:mm:ssZ",
        "yyyy-MM-dd'T'HH:mm:ss'.'SSSZ",
        "dd MMM'.' yyyy - HH:mm",
        "dd MMM - HH:mm",
        "dd MMM'.' yyyy",
        "dd/MM/yyyy HH:mm:ss",
        "dd/MM/yyyy",
        "yyyy-MM-dd",
        "yyyy-MM-dd'T'HH:mm:ss.SSSS",
        "dd/MM/yy - HH:mm",
        "HH:mm",
        "dd/MM - HH:mm",
        "dd MMM yyyy - HH:mm",
        "yyyyMMddHHmm",
        "yyyyMMddHHmmss",
        "yyyyMMddHHmmssSSS",
        "dd/MM/yyyy - HH:mm",
        "dd/MM/yyyy - HH:mm:ss",
        "EEE",
        "dd/MM/yy",
    };
    // A number cast to the enum may lie outside 0 to 20; it gets the first pattern instead of a
    // read outside the table.
    auto index = static_cast<int>(format);
    return index >= 0 && index < dateFormatCount ? patterns[index] : patterns[0];
}

} // namespace drovo
