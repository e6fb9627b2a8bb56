#include "KaveltaSDK/QuizError.hpp"

namespace kavelta {

QuizError::~QuizError() = default;

} // namespace kavelta
