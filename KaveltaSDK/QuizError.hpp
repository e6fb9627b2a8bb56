#pragma once
// The library's error records: a code and a message.
#include <cstdint>
#include <string>

#include "KaveltaSDKExport.hpp"

namespace kavelta {

class KAVELTASDK_EXPORT QuizError {
public:
    virtual ~QuizError();
    virtual std::int64_t code() const = 0;
    virtual std::string message() const = 0;
};

// A record of the error vocabulary: code and message, both writable.
template <class Tag>
class QuizErrorRecord : public QuizError {
public:
    QuizErrorRecord(std::int64_t code, std::string message) : code_(code), message_(std::move(message)) {}
    std::int64_t code() const override { return code_; }
    std::string message() const override { return message_; }
    void setCode(std::int64_t code) { code_ = code; }
    void setMessage(std::string message) { message_ = std::move(message); }

private:
    std::int64_t code_;
    std::string message_;
};

} // namespace kavelta
