#pragma once
// One status event for the host.
#include <cstdint>
#include <memory>

#include "KaveltaSDK/QuizEntity.hpp"
#include "KaveltaSDK/QuizError.hpp"
#include "KaveltaSDK/QuizStatusType.hpp"

namespace kavelta {

class KAVELTASDK_EXPORT QuizStatusEntity {
public:
    QuizStatusEntity(QuizStatusType status, std::int64_t secondsFromStart, double viewHeight, QuizEntityPtr quiz,
                     std::shared_ptr<const QuizError> error)
        : status(status),
          error(std::move(error)),
          secondsFromStart(secondsFromStart),
          quiz(std::move(quiz)),
          viewHeight(viewHeight) {}

    QuizStatusType status;
    // Set for Error only.
    std::shared_ptr<const QuizError> error;
    // The quiz's scheduled start minus now, in whole seconds; 0 without a quiz.
    std::int64_t secondsFromStart = 0;
    QuizEntityPtr quiz;
    // The height, in points, for the embedded view.
    double viewHeight = 0;
};

using QuizStatusEntityPtr = std::shared_ptr<QuizStatusEntity>;

} // namespace kavelta
