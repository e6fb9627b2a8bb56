// The stored contest policies: one entry per contest, kept across restarts,
// dropped when another user logs in (see AuthManagerTests).
#include <gmock/gmock.h>

#include "KaveltaSDK/PolicyManager.hpp"
#include "KaveltaTestSupport.hpp"
#include "support/JsonValues.hpp"
#include "support/TempDir.hpp"

namespace kaveltatest {
namespace {

using kavelta::ContestPolicyFields;
using kavelta::ContestPolicyPayload;

ContestPolicyPayload policyFor(std::int64_t contest, const std::string& signature) {
    return ContestPolicyPayload("https://bucket.example/upload", contest,
                                ContestPolicyFields{"quiz-bucket", "AWS4-HMAC-SHA256", "AKIA/20240101/eu-south-1/s3/aws4_request",
                                                    "20240101T000000Z", "eyJwb2xpY3kiOnt9fQ==", signature});
}

std::string policyText(std::int64_t contest, const std::string& signature) { return policyFor(contest, signature).toJSON(); }

TEST(ContestPolicies, ALaterPolicyReplacesTheContestsAndKeepsTheOthers) {
    drovo::test::TempDir folder;
    fnd::UserDefaults defaults(folder.path() / "defaults.json");
    kavelta::PolicyManager manager(defaults);
    EXPECT_FALSE(manager.retrievePolicies());

    EXPECT_TRUE(manager.savePolicy(policyFor(12, "first")));
    EXPECT_TRUE(manager.savePolicy(policyFor(12, "second")));
    EXPECT_TRUE(manager.savePolicy(policyFor(0, "zero")));
    EXPECT_TRUE(manager.savePolicy(policyFor(-3, "negative")));
    auto stored = manager.retrievePolicies();
    ASSERT_TRUE(stored && stored->isObject());
    std::vector<std::string> keys;
    for (const auto& [key, value] : *stored->asObject()) keys.push_back(key);
    EXPECT_THAT(keys, testing::UnorderedElementsAre("12", "0", "-3"));
    auto twelve = ContestPolicyPayload::fromJSON(*stored->find("12")->asString());
    ASSERT_TRUE(twelve.isSuccess());
    EXPECT_EQ(twelve.value().fields->xAmzSignature, "second");

    // As after a restart: a new store on the same file.
    defaults.save();
    fnd::UserDefaults reopened(folder.path() / "defaults.json");
    EXPECT_EQ(kavelta::PolicyManager(reopened).retrievePolicies(), stored);
    manager.flushPolicies();
    EXPECT_FALSE(manager.retrievePolicies());
}

TEST(ContestPolicies, APolicyIsReadWithAllItsKeys) {
    auto complete = ContestPolicyPayload::fromJSON(policyText(5, "sig"));
    ASSERT_TRUE(complete.isSuccess());
    EXPECT_EQ(complete.value(), policyFor(5, "sig"));
    auto value = drovo::test::json(policyText(5, "sig"));
    auto fields = *value.find("fields");
    const std::vector<fnd::Value> rejected{
        drovo::test::with(value, "fields", drovo::test::without(fields, "X-Amz-Signature")),
        drovo::test::with(value, "fields", nullptr),
        drovo::test::with(value, "fields", "text"),
        drovo::test::without(value, "url"),
        drovo::test::with(value, "contest_id", "5"),
    };
    for (const auto& bad : rejected) EXPECT_TRUE(ContestPolicyPayload::fromValue(bad).isFailure()) << bad.dump();

    ContestPolicyPayload cleared = policyFor(5, "sig");
    cleared.fields.reset();
    EXPECT_TRUE(cleared.toValue().find("fields")->isNull()) << "written as null once cleared";
}

} // namespace
} // namespace kaveltatest
