/*
 * Checks the error, result and JSON value types that the other Foundation code returns. An error
 * describes itself from its text entry or else from its domain and code, a result holds a value or
 * an error, and a value converts between number types just where nothing is lost.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"

using fnd::Error;

TEST(Error, LocalizedDescriptionPrefersTheDescriptionEntry) {
    Error described("Server Error", 199, {{Error::localizedDescriptionKey, "Risposta vuota"}});
    EXPECT_EQ(described.localizedDescription(), "Risposta vuota");

    Error bare("Server Error", 199);
    // Without a description entry the sentence is built from the domain and the code.
    EXPECT_EQ(bare.localizedDescription(), "Impossibile completare l\u2019operazione. (Server Error errore 199.)");

    // A non-text entry is not a description.
    Error odd("D", 1, {{Error::localizedDescriptionKey, 5}});
    EXPECT_NE(odd.localizedDescription(), "5");
}

TEST(Result, CarriesEitherValueOrError) {
    fnd::Result<int> ok = 3;
    fnd::Result<int> bad = Error("D", 2);
    ASSERT_TRUE(ok.isSuccess());
    EXPECT_EQ(ok.value(), 3);
    ASSERT_TRUE(bad.isFailure());
    EXPECT_EQ(bad.error().code(), 2);
    auto doubled = ok.map([](int v) { return v * 2; });
    EXPECT_EQ(doubled.value(), 6);
    // On a failure map leaves the function out and passes the original error through.
    EXPECT_EQ(bad.map([](int v) { return v * 2; }).error().domain(), "D");
}

TEST(Value, IntegralDoublesAreIntegersFractionalAreNot) {
    EXPECT_EQ(fnd::Value(3.0).asInteger(), 3);
    EXPECT_FALSE(fnd::Value(3.5).asInteger().has_value());
    // A flag does not count as 1, and the text in the next line is not parsed as a number.
    EXPECT_FALSE(fnd::Value(true).asInteger().has_value());
    EXPECT_FALSE(fnd::Value("3").asInteger().has_value());
    EXPECT_EQ(fnd::Value(fnd::Value::Object{{"a", 1}, {"b", fnd::Value::Array{true, nullptr}}}).dump(),
              R"({"a":1,"b":[true,null]})");
}
