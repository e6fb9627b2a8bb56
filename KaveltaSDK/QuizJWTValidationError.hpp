#pragma once
// Part of the public error vocabulary; nothing in the library raises it.
#include "KaveltaSDK/QuizError.hpp"

namespace kavelta {

struct QuizJWTValidationErrorTag;
using QuizJWTValidationError = QuizErrorRecord<QuizJWTValidationErrorTag>;

} // namespace kavelta
