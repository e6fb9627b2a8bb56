// The quiz records: lenient reading key by key, the strict contest, lists all
// or nothing, the feed's "scheduled_ts" text, their JSON form and the clock tests.
#include <gmock/gmock.h>

#include <functional>

#include "KaveltaSDK/ContestPolicyPayload.hpp"
#include "KaveltaSDK/QuizEntity.hpp"
#include "KaveltaSDK/RightPart.hpp"
#include "KaveltaSDK/User.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "support/DispatchTestMode.hpp"
#include "support/JsonValues.hpp"

namespace kaveltatest {
namespace {

using kavelta::QuizEntity;
using testing::ElementsAre;

QuizEntity decodedQuiz(const std::string& json) {
    auto quiz = QuizEntity::fromJSON(json);
    EXPECT_TRUE(quiz.isSuccess()) << json;
    return quiz.isSuccess() ? quiz.value() : QuizEntity{};
}

TEST(QuizRecords, AnEmptyDocumentIsAQuizWithEveryDefault) {
    auto quiz = decodedQuiz("{}");
    EXPECT_EQ(quiz.id, 0);
    EXPECT_EQ(quiz.contestId, 0);
    EXPECT_EQ(quiz.scheduledTs, 0);
    EXPECT_EQ(quiz.breakDuration, 10);
    EXPECT_EQ(quiz.showdownDuration, 15);
    EXPECT_EQ(quiz.title, "");
    EXPECT_EQ(quiz.subtitle, "");
    EXPECT_EQ(quiz.externalId, "");
    EXPECT_FALSE(quiz.isManualStart);
    EXPECT_FALSE(quiz.contest || quiz.reward || quiz.media || quiz.sponsorship || quiz.questions);
    EXPECT_EQ(quiz.duration, 0);
    EXPECT_TRUE(quiz.customConfigs.empty());
}

TEST(QuizRecords, ScheduledTsIsReadOnlyFromATextOfDecimalDigits) {
    struct Case {
        std::string member;
        std::int64_t expected;
    };
    const std::vector<Case> cases{
        {R"("1700000000")", 1700000000},
        {R"("+42")", 42},
        {R"("-5")", -5},
        {R"("9223372036854775807")", INT64_MAX},
        {R"("-9223372036854775808")", INT64_MIN},
        {R"("9223372036854775808")", 0},
        {R"("99999999999999999999")", 0},
        {R"("12a")", 0},
        {R"("+")", 0},
        {R"(" 42")", 0},
        {R"("")", 0},
        {"1700000000", 0},
        {"null", 0},
        {"true", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodedQuiz(R"({"id":3,"scheduled_ts":)" + c.member + "}").scheduledTs, c.expected) << c.member;
    EXPECT_EQ(decodedQuiz(R"({"id":3,"scheduled_ts":"12a"})").id, 3) << "the rest of the quiz still reads";
}

TEST(QuizRecords, ProblemsInsideTheQuizOnlyResetTheirOwnMembers) {
    auto quiz = decodedQuiz(R"({
        "id": "seven", "contest_id": 4, "title": 12, "is_manual_start": "yes", "break_duration": 2.5,
        "contest": {"id": "7", "name": "Serie A"},
        "reward": {"id": 5, "reward_type": "gold", "winners_count": 3, "party_urls": [{"id": 1, "url": "u"}, 3]},
        "sponsorship": {"sponsor": "Brand", "primary_color": 255, "secondary_color": "#00FF00", "media": "none"},
        "media": {"id": 9, "url": "https://cdn/x.png", "tag": null},
        "custom_configs": [{"id": 1, "key": "quiz_url_path_param"}, {"id": "2", "key": "k", "value": "v", "label": 3}],
        "questions": ["not", "a", "text"], "unknown": {"deep": [1]}
    })");
    EXPECT_EQ(quiz.id, 0);
    EXPECT_EQ(quiz.contestId, 4);
    EXPECT_EQ(quiz.title, "");
    EXPECT_FALSE(quiz.isManualStart);
    EXPECT_EQ(quiz.breakDuration, 10) << "a fraction is not an integer";
    EXPECT_FALSE(quiz.contest) << "a contest member of the wrong type fails the contest";
    ASSERT_TRUE(quiz.reward);
    EXPECT_EQ(quiz.reward->rewardType, kavelta::RewardType::no) << "an unlisted kind";
    EXPECT_EQ(quiz.reward->winnersCount, 3);
    EXPECT_TRUE(quiz.reward->partyUrls.empty()) << "one element that is not an object empties the list";
    ASSERT_TRUE(quiz.sponsorship);
    EXPECT_EQ(quiz.sponsorship->sponsor, "Brand");
    EXPECT_FALSE(quiz.sponsorship->primaryColor);
    EXPECT_EQ(quiz.sponsorship->secondaryColor, "#00FF00");
    EXPECT_FALSE(quiz.sponsorship->media);
    ASSERT_TRUE(quiz.media);
    EXPECT_EQ(quiz.media->tag, "");
    EXPECT_FALSE(quiz.questions);
    ASSERT_EQ(quiz.customConfigs.size(), 2u);
    EXPECT_EQ(quiz.customConfigs[0], (kavelta::CustomConfig{1, "quiz_url_path_param", "", ""}));
    EXPECT_EQ(quiz.customConfigs[1], (kavelta::CustomConfig{0, "k", "v", ""}));
}

TEST(QuizRecords, AContestIsStrictInsideAndWritesOnlyWhatItHas) {
    auto quiz = decodedQuiz(R"({"contest": {"id": 7}})");
    ASSERT_TRUE(quiz.contest);
    EXPECT_EQ(quiz.contest->id, 7);
    EXPECT_FALSE(quiz.contest->name || quiz.contest->startTs || quiz.contest->isLive || quiz.contest->hasPrizes);
    EXPECT_EQ(quiz.contest->toValue(), drovo::test::json(R"({"id":7})"));
    for (const char* bad : {R"({"start_ts": 1700000000})", R"({"is_live": "true"})", R"({"rules_url": []})"})
        EXPECT_FALSE(decodedQuiz(std::string(R"({"contest": )") + bad + "}").contest) << bad;
    EXPECT_TRUE(decodedQuiz(R"({"contest": {"name": null, "has_prizes": true}})").contest);
}

TEST(QuizRecords, OnlyAnObjectIsAQuiz) {
    for (const char* document : {"[]", "\"quiz\"", "42", "null", "not json"})
        EXPECT_TRUE(QuizEntity::fromJSON(document).isFailure()) << document;
    using Payload = fnd::Value::Object;
    EXPECT_FALSE(QuizEntity::parseQuizFromPayload(Payload{}));
    EXPECT_FALSE(QuizEntity::parseQuizFromPayload(Payload{{"quiz", ""}}));
    EXPECT_FALSE(QuizEntity::parseQuizFromPayload(Payload{{"quiz", "[]"}}));
    EXPECT_FALSE(QuizEntity::parseQuizFromPayload(Payload{{"quiz", "{not json"}}));
    EXPECT_FALSE(QuizEntity::parseQuizFromPayload(Payload{{"quiz", 42}}));
    auto carried = QuizEntity::parseQuizFromPayload(Payload{{"quiz", R"({"id":8,"title":"Finale"})"}});
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->title, "Finale");
}

TEST(QuizRecords, AWrittenQuizHasAllItsKeysAndReadsBackButForItsStart) {
    auto quiz = decodedQuiz(R"({
        "id": 11, "contest_id": 2, "external_id": "ext", "scheduled_ts": "1700000000", "title": "T", "subtitle": "S",
        "is_manual_start": true, "manual_start_ts": 5, "manual_end_ts": 6, "duration": 600, "questions": "q",
        "reward": {"id": 1, "reward_type": "party", "party_urls": [{"id": 1, "reward_id": 1, "url": "u", "podium_order": 2}]},
        "sponsorship": {"id": 3, "primary_color": "#FFF"},
        "custom_configs": [{"id": 1, "key": "k", "value": "v", "label": "l"}]
    })");
    auto written = quiz.toValue();
    ASSERT_TRUE(written.isObject());
    EXPECT_EQ(written.asObject()->size(), 18u);
    EXPECT_EQ(*written.find("scheduled_ts"), fnd::Value(1700000000)) << "written as a number";
    EXPECT_TRUE(written.find("contest")->isNull());
    EXPECT_TRUE(written.find("media")->isNull());
    EXPECT_EQ(
        written.find("reward")->find("reward_type")->asString() ? *written.find("reward")->find("reward_type")->asString() : "",
        "party");
    EXPECT_TRUE(written.find("reward")->find("media")->isNull());
    const auto* sponsorship = written.find("sponsorship");
    EXPECT_EQ(sponsorship->asObject()->size(), 8u);
    EXPECT_TRUE(sponsorship->find("accent_color")->isNull());

    auto again = decodedQuiz(quiz.toJSON());
    EXPECT_EQ(again.scheduledTs, 0) << "the number does not read as a text";
    again.scheduledTs = quiz.scheduledTs;
    EXPECT_EQ(again, quiz);
}

TEST(QuizRecords, UserAndRightPartAreStrictAndWriteWhatTheyHave) {
    auto user = kavelta::User::fromJSON(R"({"id": 7, "surname": "D'Amico", "external_id": "x", "extra": 1})");
    ASSERT_TRUE(user.isSuccess());
    EXPECT_EQ(user.value().toValue(), drovo::test::json(R"({"id":7,"surname":"D'Amico","external_id":"x"})"));
    EXPECT_TRUE(kavelta::User::fromJSON(R"({"id": "7"})").isFailure());
    EXPECT_TRUE(kavelta::User::fromJSON("[]").isFailure());
    EXPECT_EQ(kavelta::User::fromJSON("{}").value(), kavelta::User{});

    auto empty = kavelta::RightPart::fromJSON("{}");
    ASSERT_TRUE(empty.isSuccess());
    EXPECT_FALSE(empty.value().k);
    EXPECT_EQ(empty.value().toValue(), fnd::Value(fnd::Value::Object{}));
    EXPECT_EQ(kavelta::RightPart::fromJSON(R"({"k":"abc"})").value().k, "abc");
    EXPECT_TRUE(kavelta::RightPart::fromJSON(R"({"k":3})").isFailure());
    EXPECT_TRUE(kavelta::RightPart::fromJSON("null").isFailure());
}

// Documents of the wrong shape, from the feed or in a page's message: where
// the whole document is not a JSON object every record fails (and a message
// gives no quiz); inside a quiz object a member of the wrong shape only gives
// that member its default, while the strict user fails on the members it has.
TEST(QuizRecords, DocumentsOfTheWrongShapeAreTheirRecordsFailure) {
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    const std::string huge(5 << 20, '7');
    struct Case {
        const char* name;
        std::string text;
        bool quizReads;
        std::function<bool(const QuizEntity&)> quizHolds = nullptr;
        bool userReads = false;
    };
    const std::vector<Case> cases = {
        {"an array for the object", R"([{"id": 8, "title": "Finale"}])", false},
        {"null", "null", false},
        {"a number", "8", false},
        {"1e400", "1e400", false},
        {"1e400 for a member", R"({"id": 1e400})", false},
        {"an array 10,000 deep", deep, false},
        {"an array 10,000 deep for a member", R"({"questions": )" + deep + "}", false},
        {"a 5 MB text", "\"" + huge + "\"", false},
        {"a cut body", R"({"id": 8, "title": "Fin)", false},
        {"an empty body", "", false},
        {"texts for numbers", R"({"id": "8", "duration": "600", "contest_id": "2"})", true,
         [](const QuizEntity& q) { return q.id == 0 && q.duration == 0 && q.contestId == 0; }},
        {"numbers for texts", R"({"id": 8, "title": 5, "external_id": [], "questions": {}})", true,
         [](const QuizEntity& q) { return q.id == 8 && q.title.empty() && q.externalId.empty() && !q.questions; }},
        {"arrays for records", R"({"id": 8, "reward": [1], "media": [], "sponsorship": [{"id": 1}], "contest": []})", true,
         [](const QuizEntity& q) { return q.id == 8 && !q.reward && !q.media && !q.sponsorship && !q.contest; }, true},
        {"an object for a list", R"({"id": 8, "custom_configs": {"key": "k"}})", true,
         [](const QuizEntity& q) { return q.id == 8 && q.customConfigs.empty(); }, true},
        {"nulls everywhere", R"({"id": null, "title": null, "reward": null, "custom_configs": null, "scheduled_ts": null})", true,
         [](const QuizEntity& q) { return q.id == 0 && q.title.empty() && !q.reward && q.scheduledTs == 0; }, true},
        {"numbers too large", R"({"id": 1e19, "duration": 18446744073709551616, "scheduled_ts": "99999999999999999999"})", true,
         [](const QuizEntity& q) { return q.id == 0 && q.duration == 0 && q.scheduledTs == 0; }},
        {"a 5 MB text for a number", R"({"id": ")" + huge + R"(", "scheduled_ts": ")" + huge + R"("})", true,
         [](const QuizEntity& q) { return q.id == 0 && q.scheduledTs == 0; }},
        {"a 5 MB text for a text", R"({"id": 8, "title": ")" + huge + R"("})", true,
         [&](const QuizEntity& q) { return q.id == 8 && q.title == huge; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto quiz = QuizEntity::fromJSON(c.text);
        ASSERT_EQ(quiz.isSuccess(), c.quizReads);
        if (c.quizReads) {
            EXPECT_TRUE(c.quizHolds(quiz.value()));
        } else {
            EXPECT_FALSE(quiz.error().domain().empty());
        }
        auto carried = QuizEntity::parseQuizFromPayload(fnd::Value::Object{{"quiz", c.text}});
        EXPECT_EQ(carried.has_value(), c.quizReads);
        if (carried && quiz.isSuccess()) {
            EXPECT_EQ(*carried, quiz.value());
        }
        EXPECT_EQ(kavelta::User::fromJSON(c.text).isSuccess(), c.userReads);
        if (!c.quizReads) {
            EXPECT_TRUE(kavelta::RightPart::fromJSON(c.text).isFailure());
            EXPECT_TRUE(kavelta::ContestPolicyPayload::fromJSON(c.text).isFailure());
        }
    }
}

class QuizClock : public drovo::test::DispatchTestMode {};

TEST_F(QuizClock, ClockTestsOfAQuizOfTenMinutes) {
    const std::int64_t start = 1704067200;
    QuizEntity quiz;
    quiz.scheduledTs = start;
    quiz.duration = 600;
    struct Case {
        double startMinusNow; // S - N
        bool runnable, grace, button;
        std::int64_t seconds;
    };
    const std::vector<Case> table{
        {30, true, false, true, 30},     {200, true, false, false, 200}, {-60, true, true, true, -60},
        {-120, true, false, true, -120}, {-0.5, true, false, true, 0},   {-700, false, false, false, -700},
        {120, true, false, false, 120},  {119, true, false, true, 119},  {-119.5, true, true, true, -119},
    };
    for (const auto& c : table) {
        dispatch::TestMode::setWallClock(static_cast<double>(start) - c.startMinusNow);
        EXPECT_EQ(quiz.isRunnable(), c.runnable) << c.startMinusNow;
        EXPECT_EQ(quiz.isInGraceTime(), c.grace) << c.startMinusNow;
        EXPECT_EQ(quiz.canShowFloatingButton(), c.button) << c.startMinusNow;
        EXPECT_EQ(quiz.secondsFromStart(), c.seconds) << c.startMinusNow;
    }
    quiz.scheduledTs = INT64_MAX;
    EXPECT_TRUE(quiz.isRunnable()) << "no overflow far from now";
    quiz.scheduledTs = INT64_MIN;
    quiz.duration = INT64_MAX;
    EXPECT_FALSE(quiz.isInGraceTime());
}

} // namespace
} // namespace kaveltatest
