/*
 * Checks what CredentialMask hides in headers, URLs, request bodies and reply bodies, and that the
 * text around it comes back unchanged. Each test gives an input and the exact output expected,
 * built from the mask's own text so that its wording can change freely. Requests and replies have
 * separate entry points because the key "code" is a credential in one and an error code in the
 * other.
 */
#include <gtest/gtest.h>

#include "Core/Helper/Text/CredentialMask.hpp"

using drovo::CredentialMask;

namespace {
const std::string mask = CredentialMask::maskText;
}

TEST(CredentialMask, HeaderValuesAreMaskedWhole) {
    // A name in capitals is masked like one in small letters, and the empty lega_token gets the
    // mask too, so the result does not show that it was blank.
    auto masked = CredentialMask::headers(
        {{"app_key", "k"}, {"USER_TOKEN", "u"}, {"lega_token", ""}, {"Authorization", "Bearer abc"}, {"Content-Lenght", "12"}});
    EXPECT_EQ(
        masked,
        (fnd::Value::Object{
            {"app_key", mask}, {"USER_TOKEN", mask}, {"lega_token", mask}, {"Authorization", mask}, {"Content-Lenght", "12"}}));
}

TEST(CredentialMask, UrlQueryParameters) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Names are compared percent-decoded: %77 is "w", so pass%77ord counts as password, yet it is
    // written back still encoded.
    const Case cases[] = {
        {"https://h/p", "https://h/p"},
        {"https://h/p?password=x&code=123", "https://h/p?password=" + mask + "&code=" + mask},
        {"https://h/p?lang=it&token=abc#frag", "https://h/p?lang=it&token=" + mask + "#frag"},
        {"https://h/p?pass%77ord=x&flag", "https://h/p?pass%77ord=" + mask + "&flag"},
        {"https://h/p?id=1&id_lega=2", "https://h/p?id=1&id_lega=2"},
    };
    for (const auto& c : cases) EXPECT_EQ(CredentialMask::url(c.in), c.out) << c.in;
}

TEST(CredentialMask, BodiesAtAnyDepth) {
    EXPECT_EQ(CredentialMask::requestBody(R"({"a":[{"passphrase":"p"}],"email":"e"})"),
              R"({"a":[{"passphrase":")" + mask + R"("}],"email":"e"})");
    EXPECT_EQ(CredentialMask::requestBody("username=mario&password=x"), "username=mario&password=" + mask);
    EXPECT_EQ(CredentialMask::requestBody("not a body"), "not a body");
    // A reply's "code" is the server's error code; its tokens are masked.
    EXPECT_EQ(CredentialMask::replyBody(R"({"code":"E1","token":"t","user":{"sendbirdToken":"s"}})"),
              R"({"code":"E1","token":")" + mask + R"(","user":{"sendbirdToken":")" + mask + R"("}})");
    EXPECT_EQ(CredentialMask::replyBody("{broken"), "{broken");
}

// A reply or body cut short does not parse, and must not show a credential a
// whole one would hide.
TEST(CredentialMask, CutJsonTextsMaskTheirCredentialsAsFarAsTheyGo) {
    struct Case {
        std::string in;
        std::string out;
    };
    // The mask goes in as a quoted string whatever it replaces: a number, a whole object, or a
    // string cut before its closing quote. A null, a missing value and "token" standing as a value
    // are left alone.
    const Case replies[] = {
        {R"({"user":{"token":"abc","name":"m")", R"({"user":{"token":")" + mask + R"(","name":"m")"},
        {R"({"token":"abcd)", R"({"token":")" + mask + R"(")"},
        {R"({"tokenJWT": 12, "id":1,)", R"({"tokenJWT": ")" + mask + R"(", "id":1,)"},
        {R"({"password":{"a":"b","c":[1,2]},"e":)", R"({"password":")" + mask + R"(","e":)"},
        {R"({"token":"a\"b","n":1)", R"({"token":")" + mask + R"(","n":1)"},
        {R"([{"sendbirdToken":"s"},{"code":"E1")", R"([{"sendbirdToken":")" + mask + R"("},{"code":"E1")"},
        {R"({"token":null,"a")", R"({"token":null,"a")"},
        {R"({"token":)", R"({"token":)"},
        {R"({"name":"token","x":1)", R"({"name":"token","x":1)"},
    };
    for (const auto& c : replies) EXPECT_EQ(CredentialMask::replyBody(c.in), c.out) << c.in;
    // In a request, "code" is a credential too.
    EXPECT_EQ(CredentialMask::requestBody(R"({"code":"123","email":"e")"), R"({"code":")" + mask + R"(","email":"e")");
}
