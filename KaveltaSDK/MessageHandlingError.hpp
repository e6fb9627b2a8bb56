#pragma once
// The error of a script message the bridge cannot handle: 452, "Error handling message from sdk".
#include "KaveltaSDK/QuizError.hpp"

namespace kavelta {

struct MessageHandlingErrorTag;
using MessageHandlingError = QuizErrorRecord<MessageHandlingErrorTag>;

inline constexpr std::int64_t messageHandlingErrorCode = 452;
inline constexpr const char* messageHandlingErrorMessage = "Error handling message from sdk";

} // namespace kavelta
