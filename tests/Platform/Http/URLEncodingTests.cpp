/*
 * Checks how parameters turn into a percent-encoded query, how that query is joined to a request's
 * URL, and how error codes get their texts. The encoding tests run tables of input and expected
 * output, so a new rule is mostly one more row.
 */
#include <gtest/gtest.h>

#include "Platform/Http/URLEncoding.hpp"
#include "Platform/Http/URLError.hpp"

using http::URLEncoding;
using http::URLRequest;

TEST(URLEncoding, QueryTable) {
    struct Case {
        fnd::Value::Object parameters;
        std::string query;
    };
    // Keys come out sorted, so b and a give "a=2&b=1". An array repeats its key with "[]" for each
    // element, and an empty one adds nothing at all; a nested object puts its key in brackets,
    // o[k]; null leaves an empty value. Brackets are themselves encoded as %5B and %5D, a space
    // becomes %20 and not "+", and of the punctuation in the last row only "~-._" stays as it is.
    const std::vector<Case> cases = {
        {{}, ""},
        {{{"b", 1}, {"a", 2}}, "a=2&b=1"},
        {{{"flag", true}, {"no", false}}, "flag=true&no=false"},
        {{{"list", fnd::Value(fnd::Value::Array{"x", "y"})}}, "list%5B%5D=x&list%5B%5D=y"},
        {{{"list", fnd::Value(fnd::Value::Array{})}}, ""},
        {{{"o", fnd::Value(fnd::Value::Object{{"k", 1}})}}, "o%5Bk%5D=1"},
        {{{"d", 1.5}, {"n", nullptr}}, "d=1.5&n="},
        {{{"k y", "~-._!*'();:@&=+$,/?#[]"}}, "k%20y=~-._%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%23%5B%5D"},
    };
    for (const auto& c : cases) EXPECT_EQ(URLEncoding::query(c.parameters), c.query);
}

TEST(URLEncoding, AppendsToTheURLWhateverTheMethod) {
    struct Case {
        std::string url;
        std::string expected;
    };
    // The joining sign depends on what is there: "?" when there is no query, "&" after "x=2", and
    // nothing more after a bare "?". A fragment must stay last, so the query goes in before
    // "#frag".
    const std::vector<Case> cases = {
        {"http://h/p", "http://h/p?a=1"},
        {"http://h/p?x=2", "http://h/p?x=2&a=1"},
        {"http://h/p?", "http://h/p?a=1"},
        {"http://h/p#frag", "http://h/p?a=1#frag"},
    };
    for (const auto& c : cases) {
        URLRequest request(*fnd::URL::fromString(c.url));
        // A method other than GET, with a body, shows that the parameters still go to the URL and
        // that method and body are left alone.
        request.setHTTPMethod(http::HTTPMethod::delete_);
        request.setHTTPBody(http::toBytes("{}"));
        auto encoded = URLEncoding::queryString(request, {{"a", 1}});
        ASSERT_TRUE(encoded.isSuccess()) << c.url;
        EXPECT_EQ(encoded.value().urlString(), c.expected);
        EXPECT_EQ(encoded.value().httpBody(), request.httpBody());
        EXPECT_EQ(encoded.value().httpMethod(), "DELETE");
    }
    URLRequest plain(*fnd::URL::fromString("http://h/p"));
    // No parameters must give back an equal request, without a trailing "?".
    EXPECT_EQ(URLEncoding::queryString(plain, {}).value(), plain);
    auto noURL = URLEncoding::queryString(URLRequest(), {{"a", 1}});
    ASSERT_TRUE(noURL.isFailure());
    EXPECT_TRUE(http::URLError::is(noURL.error(), http::URLError::badURL));
}

TEST(URLError, EveryCodeHasItsItalianDescription) {
    using E = http::URLError;
    for (auto code : {E::cancelled, E::badURL, E::timedOut, E::cannotFindHost, E::cannotConnectToHost, E::networkConnectionLost,
                      E::notConnectedToInternet, E::badServerResponse, E::secureConnectionFailed, E::resourceUnavailable}) {
        auto error = E::make(code);
        EXPECT_EQ(error.domain(), "NSURLErrorDomain");
        EXPECT_EQ(error.code(), code);
        // Catches a code that merely falls back on the text for unknown. Only codes in the list
        // above are checked, so a new one has to be added there.
        EXPECT_NE(error.localizedDescription(), E::description(E::unknown)) << code;
    }
    EXPECT_EQ(E::make(E::notConnectedToInternet).localizedDescription(), "La connessione Internet sembra non essere attiva.");
    EXPECT_EQ(E::make(E::resourceUnavailable).localizedDescription(), "La risorsa richiesta non \u00e8 disponibile.");
}
