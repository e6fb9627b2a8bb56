/*
 * Loads bundle configuration from JSON files and checks typed lookup, error reporting and
 * replacement of the main bundle. Files are written to a temporary folder, read through
 * Bundle::fromFile or Bundle::loadMain, and queried by key. Text lookups do not convert other JSON
 * types, and a failed load comes back as an error. The main bundle is shared by the whole process,
 * so the test that replaces it puts the built-in one back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "Platform/Foundation/Bundle.hpp"
#include "support/TempDir.hpp"

using fnd::Bundle;
namespace InfoKey = fnd::InfoKey;

namespace {
// Writes the text and returns the full path. The stream is a temporary, so it is flushed and
// closed before the caller reads the file.
std::filesystem::path writeFile(const drovo::test::TempDir& dir, const char* name, const std::string& text) {
    auto p = dir.path() / name;
    std::ofstream(p) << text;
    return p;
}
} // namespace

TEST(Bundle, ConfigurationFileGivesTypedValues) {
    drovo::test::TempDir dir;
    auto file = writeFile(dir, "Info.json", R"({
        "API_KEY": "k-123", "BASE_HOST": "https://api.example.it/", "CHECK_URL": "https://c.example.it/check",
        "MINI_CHECK_URL": "https://c.example.it/stamps", "SENDBIRD_APP_ID": "APP-1",
        "AMAZON_APP_KEY": 12345, "OGURY_ASSET_KEY": true, "CFBundleVersion": 42,
        "CFBundleShortVersionString": "3.4.1", "nested": {"a": [1, 2.5]}
    })");
    auto bundle = Bundle::fromFile(file);
    ASSERT_TRUE(bundle) << bundle.error().localizedDescription();
    const auto& b = bundle.value();
    EXPECT_EQ(b.infoString(InfoKey::apiKey), "k-123");
    EXPECT_EQ(b.infoString(InfoKey::baseHost), "https://api.example.it/");
    EXPECT_EQ(b.infoString(InfoKey::checkURL), "https://c.example.it/check");
    EXPECT_EQ(b.infoString(InfoKey::miniCheckURL), "https://c.example.it/stamps");
    EXPECT_EQ(b.infoString(InfoKey::sendbirdAppID), "APP-1");
    // A number or a flag is not a text.
    EXPECT_EQ(b.infoString(InfoKey::amazonAppKey), std::nullopt);
    EXPECT_EQ(b.infoString(InfoKey::oguryAssetKey), std::nullopt);
    // Asserted because the next line dereferences the pointer. The raw value is still reachable as
    // an integer although the text lookup finds none.
    ASSERT_NE(b.object(InfoKey::amazonAppKey), nullptr);
    EXPECT_EQ(b.object(InfoKey::amazonAppKey)->asInteger(), 12345);
    EXPECT_EQ(b.infoString("MISSING"), std::nullopt);
    EXPECT_EQ(b.shortVersionString(), "3.4.1");
    EXPECT_EQ(b.buildNumber(), std::nullopt); // stored as a number
    EXPECT_EQ(b.bundleName(), "Drovo");       // the bundle's own entry stays
    // Nested objects and arrays stay navigable through the raw value: element 1 of "a" is 2.5.
    EXPECT_EQ(b.object("nested")->find("a")->asArray()->at(1).asDouble(), 2.5);
}

TEST(Bundle, UnreadableOrMalformedFilesAreClearErrors) {
    drovo::test::TempDir dir;
    struct Case {
        std::filesystem::path file;
        long code;
    };
    // The expected codes tell the failures apart: 260 for a missing file, 256 for a folder, and
    // 3840 for a file that can be read but holds no JSON object, which includes a valid array. The
    // binary row passes its length of 3 because the text starts with a zero byte and would
    // otherwise end there.
    std::vector<Case> cases = {
        {dir.path() / "missing.json", 260},
        {writeFile(dir, "bad.json", "{\"API_KEY\": "), 3840},
        {writeFile(dir, "array.json", "[1, 2]"), 3840},
        {writeFile(dir, "empty.json", ""), 3840},
        {writeFile(dir, "binary.json", std::string("\0\xff\x01", 3)), 3840},
        {dir.path(), 256},
    };
    // Root can read a file whatever its mode, so the permission case is added for other users
    // alone.
    if (::geteuid() != 0) {
        auto locked = writeFile(dir, "locked.json", "{}");
        ::chmod(locked.c_str(), 0);
        cases.push_back({locked, 257});
    }
    for (const auto& c : cases) {
        auto b = Bundle::fromFile(c.file);
        ASSERT_FALSE(b) << c.file;
        EXPECT_EQ(b.error().domain(), "NSCocoaErrorDomain");
        EXPECT_EQ(b.error().code(), c.code) << c.file;
        // The message shown to a person has to name the file that failed.
        EXPECT_NE(b.error().localizedDescription().find(c.file.filename().string()), std::string::npos)
            << b.error().localizedDescription();
    }
}

TEST(Bundle, MainBundleIsReplacedOnlyBySuccessfulLoads) {
    drovo::test::TempDir dir;
    auto before = Bundle::main();
    EXPECT_EQ(before->bundleName(), "Drovo");
    ASSERT_TRUE(Bundle::loadMain(writeFile(dir, "ok.json", R"({"API_KEY": "main-key"})")));
    EXPECT_EQ(Bundle::main()->infoString(InfoKey::apiKey), "main-key");
    // A failed load must leave the earlier main bundle in place, so the key is still found
    // afterwards.
    EXPECT_FALSE(Bundle::loadMain(writeFile(dir, "bad.json", "not json")));
    EXPECT_EQ(Bundle::main()->infoString(InfoKey::apiKey), "main-key");
    // Restores the built-in bundle, which has no API key, so later tests in this process do not
    // see this one's configuration.
    Bundle::setMain(Bundle::builtIn());
    EXPECT_EQ(Bundle::main()->infoString(InfoKey::apiKey), std::nullopt);
}
