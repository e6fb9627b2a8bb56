#pragma once
// The application's fixed date patterns, in their order (the position is the case's index).
#include <string>

#include "CoreExport.hpp"

namespace drovo {

enum class DateFormat {
    serverDateTime,             // "yyyy-MM-dd'T'HH:mm:ss" (the server's date texts)
    serverDateTimeZone,         // "yyyy-MM-dd'T'HH:mm:ssZ"
    serverDateTimeMillisZone,   // "yyyy-MM-dd'T'HH:mm:ss'.'SSSZ"
    dayMonthDotYearTime,        // "dd MMM'.' yyyy - HH:mm"
    dayMonthTime,               // "dd MMM - HH:mm"
    dayMonthDotYear,            // "dd MMM'.' yyyy"
    slashedDateTimeSeconds,     // "dd/MM/yyyy HH:mm:ss"
    slashedDate,                // "dd/MM/yyyy"
    isoDate,                    // "yyyy-MM-dd"
    serverDateTimeFraction,     // "yyyy-MM-dd'T'HH:mm:ss.SSSS"
    shortSlashedDateTime,       // "dd/MM/yy - HH:mm"
    time,                       // "HH:mm"
    slashedDayMonthTime,        // "dd/MM - HH:mm"
    dayMonthYearTime,           // "dd MMM yyyy - HH:mm"
    compactMinutes,             // "yyyyMMddHHmm"
    compactSeconds,             // "yyyyMMddHHmmss"
    compactMillis,              // "yyyyMMddHHmmssSSS"
    slashedDateDashTime,        // "dd/MM/yyyy - HH:mm"
    slashedDateDashTimeSeconds, // "dd/MM/yyyy - HH:mm:ss"
    weekday,                    // "EEE"
    shortSlashedDate,           // "dd/MM/yy"
};

inline constexpr int dateFormatCount = 21;

CORE_EXPORT const char* dateFormatPattern(DateFormat format);

} // namespace drovo
