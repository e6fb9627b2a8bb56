/*
 * Holds either a value or an Error in one variant, where the alternative's index alone says which.
 * Callers test isSuccess or use the pointer accessors before reading, and map carries a failure
 * through unchanged.
 */
#pragma once
// Success with one value, or failure with one Error.
#include <cassert>
#include <utility>
#include <variant>

#include "Platform/Foundation/Error.hpp"

namespace fnd {

template <typename T>
class Result {
public:
    // Implicit, like the Error constructor below, so a function can return a plain value or an
    // Error directly. T cannot be Error itself, as the two constructors would then collide.
    Result(T value) : storage_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : storage_(std::in_place_index<1>, std::move(error)) {}

    static Result success(T value) { return Result(std::move(value)); }
    static Result failure(Error error) { return Result(std::move(error)); }

    bool isSuccess() const { return storage_.index() == 0; }
    bool isFailure() const { return storage_.index() == 1; }
    explicit operator bool() const { return isSuccess(); }

    // Requires a success. With asserts disabled, std::get still throws std::bad_variant_access on
    // a failure.
    const T& value() const& {
        assert(isSuccess());
        return std::get<0>(storage_);
    }
    T& value() & {
        assert(isSuccess());
        return std::get<0>(storage_);
    }
    T&& value() && {
        assert(isSuccess());
        return std::get<0>(std::move(storage_));
    }
    const Error& error() const {
        assert(isFailure());
        return std::get<1>(storage_);
    }

    // Null on failure; otherwise points into this result and is valid only as long as it is.
    const T* valueIf() const { return std::get_if<0>(&storage_); }
    const Error* errorIf() const { return std::get_if<1>(&storage_); }

    // Calls f only on success and copies the error otherwise. If f itself returns a Result, the
    // outcome is nested, not flattened.
    template <typename F>
    auto map(F&& f) const -> Result<decltype(f(std::declval<const T&>()))> {
        if (isSuccess()) return f(value());
        return error();
    }

    bool operator==(const Result& other) const = default;

private:
    std::variant<T, Error> storage_;
};

// A result that carries no value.
struct Unit {
    bool operator==(const Unit&) const = default;
};
using VoidResult = Result<Unit>;

} // namespace fnd
