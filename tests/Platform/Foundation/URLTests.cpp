/*
 * Checks how URLs are split into parts, built from parts and percent-encoded. URL tests start from
 * text and compare the parts, then write the parts back to see that nothing was lost.
 * URLComponents tests go the other way: setters fill in the parts, string() joins them or gives
 * nothing when the result would be read differently, and the text is parsed again for comparison.
 * The last test exercises the encoder on its own, with the characters that each part allows.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/PercentEncoding.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Foundation/URLComponents.hpp"

using fnd::PercentEncoding;
using fnd::URL;
using fnd::URLComponents;
using fnd::URLQueryItem;

namespace {
struct ParseCase {
    const char* text;
    std::optional<std::string> scheme, host;
    std::optional<int> port;
    std::string path;
    std::optional<std::string> query, fragment;
};
} // namespace

TEST(URL, ParsesThePartsOfValidReferences) {
    const ParseCase cases[] = {
        {"https://api.example.it/v1_lega/timer", "https", "api.example.it", {}, "/v1_lega/timer", {}, {}},
        {"http://user:pw@host:8080/a/b?x=1&y=2#frag", "http", "host", 8080, "/a/b", "x=1&y=2", "frag"},
        {"https://host", "https", "host", {}, "", {}, {}},
        {"http://[::1]:9000/x", "http", "::1", 9000, "/x", {}, {}},
        {"itms-apps://apps.example.com/it/app/id", "itms-apps", "apps.example.com", {}, "/it/app/id", {}, {}},
        {"mailto:someone@example.it", "mailto", {}, {}, "someone@example.it", {}, {}},
        {"file:///tmp/a%20b.txt", "file", "", {}, "/tmp/a b.txt", {}, {}},
        {"relative/path?q", {}, {}, {}, "relative/path", "q", {}},
        {"https://h/p?", "https", "h", {}, "/p", "", {}},
        {"https://h/%E2%82%AC", "https", "h", {}, "/\xE2\x82\xAC", {}, {}},
    };
    for (const auto& c : cases) {
        auto url = URL::fromString(c.text);
        ASSERT_TRUE(url) << c.text;
        // The text comes back exactly as given, escapes included, although the path below is
        // compared in decoded form.
        EXPECT_EQ(url->absoluteString(), c.text);
        EXPECT_EQ(url->scheme(), c.scheme) << c.text;
        EXPECT_EQ(url->host(), c.host) << c.text;
        EXPECT_EQ(url->port(), c.port) << c.text;
        EXPECT_EQ(url->components().path(), c.path) << c.text;
        EXPECT_EQ(url->query(), c.query) << c.text;
        EXPECT_EQ(url->fragment(), c.fragment) << c.text;
        // Parts written back give the same text.
        EXPECT_EQ(url->components().string(), std::string(c.text));
    }
    // An empty port is no port; written back, it is left out.
    auto emptyPort = URL::fromString("https://host:/p");
    ASSERT_TRUE(emptyPort);
    EXPECT_EQ(emptyPort->port(), std::nullopt);
    EXPECT_EQ(emptyPort->components().string(), "https://host/p");

    // %40 is an @ inside the user name and %3A a colon inside the password. The text must be split
    // before it is decoded, or these would be taken for separators.
    auto withUser = URL::fromString("http://us%40er:p%3Aw@h/");
    EXPECT_EQ(withUser->user(), "us@er");
    EXPECT_EQ(withUser->password(), "p:w");
}

TEST(URL, RejectsTextsThatAreNotURLs) {
    // Among the broken rules: raw spaces and non-ASCII bytes, incomplete escapes such as %4, a
    // port above 65535, a scheme that starts with a digit, a second #, and brackets that are left
    // open or hold no IP address.
    const char* bad[] = {"",
                         "https://host/a b",
                         "https://host/caf\xC3\xA9",
                         "https://host/%zz",
                         "https://host/%4",
                         "https://host:99999/",
                         "https://host:8a/",
                         "1http://host/",
                         "ht tp://host",
                         "https://ho<st>/",
                         "https://host/{x}",
                         "https://host/a\"b",
                         "https://[::1/",
                         "//x:y:",
                         "https://x:1:80/",
                         "https://[x:y]/",
                         "https://host/#a#b",
                         "https://host/?a|b",
                         "https://host/\\"};
    for (auto text : bad) EXPECT_FALSE(URL::fromString(text)) << text;
}

TEST(URL, PathHelpers) {
    auto url = *URL::fromString("https://h/images/players/Photo%20One.png/");
    EXPECT_EQ(url.path(), "/images/players/Photo One.png");
    // The leading slash counts as a component of its own, but the trailing one adds no empty
    // component, so the last component is still the file name.
    EXPECT_EQ(url.pathComponents(), (std::vector<std::string>{"/", "images", "players", "Photo One.png"}));
    EXPECT_EQ(url.lastPathComponent(), "Photo One.png");
    EXPECT_EQ(url.pathExtension(), "png");
    EXPECT_EQ(URL::fromString("https://h/")->path(), "/");

    auto base = *URL::fromString("https://h/cache?x=1");
    // The slash in the argument separates two components and is kept, the space is encoded, and
    // the query stays behind the lengthened path.
    EXPECT_EQ(base.appendingPathComponent("a b/c").absoluteString(), "https://h/cache/a%20b/c?x=1");
    // A base that already ends in a slash gets no second one.
    EXPECT_EQ(URL::fromString("https://h/dir/")->appendingPathComponent("f").absoluteString(), "https://h/dir/f");

    auto file = URL::fileURL("/tmp/Drovo data/x.json");
    EXPECT_TRUE(file.isFileURL());
    EXPECT_EQ(file.absoluteString(), "file:///tmp/Drovo%20data/x.json");
    EXPECT_EQ(file.path(), "/tmp/Drovo data/x.json");
    EXPECT_FALSE(url.isFileURL());
}

TEST(URLComponents, QueryItemsRoundTripThroughEncoding) {
    URLComponents c;
    c.setScheme(std::string("https"));
    c.setHost(std::string("api.example.it"));
    c.setPath("/v1_utente/recupera password");
    c.setQueryItems(std::vector<URLQueryItem>{
        {"username_or_email", std::string("mario+rossi@example.it")},
        {"q", std::string("a&b=c #1")},
        {"flag", std::nullopt},
        {"città", std::string("Forlì")},
    });
    auto text = c.string();
    ASSERT_TRUE(text);
    // Characters that would be read as structure are escaped inside items: + as %2B, & as %26, =
    // as %3D and # as %23, while @ may stay. An item without a value is written as its bare name,
    // "flag".
    EXPECT_EQ(*text,
              "https://api.example.it/v1_utente/recupera%20password?username_or_email=mario%2Brossi@example.it"
              "&q=a%26b%3Dc%20%231&flag&citt%C3%A0=Forl%C3%AC");
    auto back = URLComponents::fromString(*text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->queryItems(), c.queryItems());
    EXPECT_EQ((*back->queryItems())[0].value, "mario+rossi@example.it");
    // No value and an empty value are different: "flag" reads back as nullopt, while "b=" further
    // down reads back as "".
    EXPECT_EQ((*back->queryItems())[2].value, std::nullopt);
    EXPECT_EQ(back->path(), "/v1_utente/recupera password");
    ASSERT_TRUE(back->url());
    EXPECT_EQ(back->url()->absoluteString(), *text);

    // Query text read from a URL: "+" stays "+", empty items survive.
    auto parsedOpt = URLComponents::fromString("https://h/?a=1+2&&b=&c=%C3");
    ASSERT_TRUE(parsedOpt);
    auto parsed = *parsedOpt;
    auto items = *parsed.queryItems();
    // "a=1+2&&b=&c=%C3" splits at each & into "a=1+2", an empty piece, "b=" and "c=%C3", hence
    // four items.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0], (URLQueryItem{"a", std::string("1+2")}));
    EXPECT_EQ(items[1], (URLQueryItem{"", std::nullopt}));
    EXPECT_EQ(items[2], (URLQueryItem{"b", std::string("")}));
    // A value that does not decode to UTF-8 is kept as written.
    EXPECT_EQ(items[3], (URLQueryItem{"c", std::string("%C3")}));
    EXPECT_FALSE(URLComponents::fromString("https://h/")->queryItems());
    c.setQueryItems(std::nullopt);
    EXPECT_EQ(c.string(), "https://api.example.it/v1_utente/recupera%20password");
}

TEST(URLComponents, RefusesPartsThatCannotFormAURL) {
    URLComponents c;
    c.setHost(std::string("h"));
    c.setPath("relative");
    // After a host the path must start with a slash. Joined as they are, the parts would give
    // "//hrelative", which reads as the host "hrelative".
    EXPECT_FALSE(c.string());
    EXPECT_FALSE(c.url());
    URLComponents noHost;
    noHost.setPath("//double");
    // With no host in front, "//double" would be read back as a host named "double" instead of a
    // path.
    EXPECT_FALSE(noHost.string());
    // A host with a colon is written as an IP literal, which "x:y" is not.
    URLComponents colon;
    colon.setScheme(std::string("https"));
    colon.setHost(std::string("x:y"));
    EXPECT_FALSE(colon.string());
    colon.setHost(std::string("fe80::1"));
    EXPECT_EQ(colon.string(), "https://[fe80::1]");
    // These setters report a refused value by returning false: a scheme cannot start with a digit,
    // 70000 is above the highest port, 65535, and a raw space is not percent-encoded text.
    EXPECT_FALSE(c.setScheme(std::string("1x")));
    EXPECT_FALSE(c.setPort(70000));
    EXPECT_FALSE(c.setPercentEncodedQuery(std::string("a b")));
    EXPECT_TRUE(c.setPercentEncodedQuery(std::string("a=%20")));
    EXPECT_EQ(c.query(), "a= ");
}

TEST(PercentEncoding, EncodesWithEachPartsAllowedCharacters) {
    struct Case {
        const char* text;
        PercentEncoding::Allowed set;
        const char* encoded;
    };
    // One text against three sets: path keeps / but escapes ; and ?, query keeps all three, and
    // host keeps just the semicolon. Space and # are escaped in each of them.
    const Case cases[] = {
        {"a b/c;d?e#f", PercentEncoding::Allowed::path, "a%20b/c%3Bd%3Fe%23f"},
        {"a b/c;d?e#f", PercentEncoding::Allowed::query, "a%20b/c;d?e%23f"},
        {"a b/c;d?e#f", PercentEncoding::Allowed::host, "a%20b%2Fc;d%3Fe%23f"},
        {"k=v&x+y", PercentEncoding::Allowed::queryItem, "k%3Dv%26x%2By"},
        {"Forlì €", PercentEncoding::Allowed::unreserved, "Forl%C3%AC%20%E2%82%AC"},
        {"100%", PercentEncoding::Allowed::fragment, "100%25"},
        {"-._~", PercentEncoding::Allowed::unreserved, "-._~"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PercentEncoding::encode(c.text, c.set), c.encoded) << c.text;
        EXPECT_EQ(PercentEncoding::decode(c.encoded), c.text) << c.encoded;
    }
    EXPECT_FALSE(PercentEncoding::encode("\xC3", PercentEncoding::Allowed::path)); // not UTF-8
    // The first three are malformed escapes. The others decode to bytes that are not UTF-8: %C3 is
    // a sequence cut short, %ED%A0%80 a surrogate and %C0%AF an overlong form of the slash.
    for (auto bad : {"%", "%2", "%G0", "%C3", "%ED%A0%80", "%C0%AF"}) EXPECT_FALSE(PercentEncoding::decode(bad)) << bad;
    // A plus is not turned into a space, so the plain one and the decoded %2B end up alike.
    EXPECT_EQ(PercentEncoding::decode("a+b%2Bc"), "a+b+c");
}
