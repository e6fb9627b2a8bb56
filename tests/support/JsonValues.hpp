#pragma once
// JSON values for tests: parsed from text, or an object with one key removed or replaced.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Platform/Foundation/JsonParser.hpp"

namespace drovo::test {

inline fnd::Value json(std::string_view text) {
    auto v = fnd::json::parse(text);
    EXPECT_TRUE(v.isSuccess()) << text;
    return v.isSuccess() ? v.value() : fnd::Value();
}

inline fnd::Value without(fnd::Value v, const std::string& key) {
    v.asObject()->erase(key);
    return v;
}

inline fnd::Value with(fnd::Value v, const std::string& key, fnd::Value value) {
    (*v.asObject())[key] = std::move(value);
    return v;
}

} // namespace drovo::test
