// The string entry: JSON arguments in, JSON answer out, failures as answers.
#include <gtest/gtest.h>

#include "Tresk/SwitchJs.hpp"
#include "Tresk/Tresk.hpp"

using namespace tresk;

namespace {

// The adjacent literals join into one JSON array of eleven starters, with ids 1 to 11. Starter 6
// is the one switched out in most cases, and starter 9 has both roles 10 and 14, which the
// rearranging case needs.
const char* kLineup442 =
    R"([{"id":1,"roles":[6]},{"id":2,"roles":[8]},{"id":3,"roles":[9]},{"id":4,"roles":[9]},{"id":5,"roles":[7]},)"
    R"({"id":6,"roles":[10]},{"id":7,"roles":[12]},{"id":8,"roles":[11,12]},{"id":9,"roles":[10,14]},)"
    R"({"id":10,"roles":[15,16]},{"id":11,"roles":[15,16]}])";

// Only the prefix and the closing brace are fixed, so the wording of the reader's message may
// change freely. An empty answer fails the prefix test first, and its last character is never
// read.
bool isDecodingAnswer(const std::string& answer) {
    return answer.rfind(R"({"errorCode":"DecodingFailure: )", 0) == 0 && answer.back() == '}';
}

} // namespace

// Bad JSON in any argument must come back as an answer holding a decoding error, not as an
// exception. The calls run while the table is built, so a throw would end the test before the
// first row is checked.
TEST(TreskSwitchJs, StrictReaderFailuresBecomeAnswers) {
    const TreskSwitchJs js;
    struct Case {
        const char* why;
        std::string answer;
    };
    const Case cases[] = {
        {"switchTo empty text", js.buildLineupInVelandraMode(6, "", kLineup442, "442", "442", true, false)},
        {"switchTo not JSON", js.buildLineupInClassicMode(6, "{id:1}", "[1]", "343", "343", false, false)},
        {"player with extra key",
         js.buildLineupInVelandraMode(6, R"({"id":50,"roles":[10],"name":"x"})", kLineup442, "442", "442", true, false)},
        {"player without roles", js.buildLineupInClassicMode(6, R"({"id":50})", "[6]", "343", "343", false, false)},
        {"starter ids with a text",
         js.buildLineupInClassicMode(6, R"({"id":50,"roles":[2]})", R"([1,"6"])", "343", "343", false, false)},
        {"starter id beyond 32 bits",
         js.buildLineupInClassicMode(6, R"({"id":50,"roles":[2]})", "[1,4294967296]", "343", "343", false, false)},
        {"fractional starter id",
         js.buildLineupInClassicMode(6, R"({"id":50,"roles":[2]})", "[6.5]", "343", "343", false, false)},
        {"available tactics holding a number",
         js.getAvailableSoccerPlayersInClassicMode(3, "343", R"(["343",433])", R"([{"id":1,"roles":[3]}])", true, false)},
        {"bench that is an object",
         js.getAvailableSoccerPlayersInVelandraMode(6, "442", kLineup442, R"({"id":1,"roles":[3]})", true, false)},
        {"starters with a trailing comma",
         js.getAvailableSoccerPlayersInVelandraMode(6, "442", R"([{"id":6,"roles":[10]},])", "[]", true, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(isDecodingAnswer(c.answer)) << c.answer;
        // A failed answer has no data key at all, not even a null one.
        EXPECT_EQ(c.answer.find("\"data\""), std::string::npos);
    }
}

TEST(TreskSwitchJs, EngineAnswersPassThrough) {
    const TreskSwitchJs js;
    // An empty array is valid JSON, so it passes the reader and the engine's own error code comes
    // back without the decoding prefix.
    EXPECT_EQ(js.getAvailableSoccerPlayersInVelandraMode(6, "442", kLineup442, "[]", true, false),
              R"({"errorCode":"empty_benchwarmer_soccer_players"})");
    // Quotes around a formation code are part of the code.
    EXPECT_EQ(js.getAvailableSoccerPlayersInVelandraMode(6, "\"442\"", kLineup442, R"([{"id":50,"roles":[10]}])", true, false),
              R"({"errorCode":"invalid_tactic"})");
    EXPECT_EQ(js.getAvailableSoccerPlayersInVelandraMode(6, "442", kLineup442, R"([{"id":50,"roles":[10]}])", false, false),
              R"({"data":[{"id":50,"tactics":["442"]}]})");
    // The formations come out as for the typed entry: 30 keeps 343, and defender 20 turns 3-3-3
    // into 433.
    EXPECT_EQ(js.getAvailableSoccerPlayersInClassicMode(3, "343", R"(["343","352","433","442"])",
                                                        R"([{"id":20,"roles":[2]},{"id":30,"roles":[3]}])", true, false),
              R"({"data":[{"id":30,"tactics":["343"]},{"id":20,"tactics":["433"]}]})");
    EXPECT_EQ(js.buildLineupInClassicMode(6, R"({"id":99,"roles":[2]})", "[1,2,3,4,5,6,7,8,9,10,11]", "343", "433", true, false),
              R"({"data":[1,2,3,4,99,5,7,8,9,10,11]})");
    // Nobody is simply replaced here. Starter 9 can also play role 10 and moves into the place of
    // 6, and the incoming 50, with role 14, takes the place 9 has left.
    EXPECT_EQ(js.buildLineupInVelandraMode(6, R"({"id":50,"roles":[14]})", kLineup442, "442", "442", true, false),
              R"({"data":[1,2,3,4,5,9,7,8,50,10,11]})");
    EXPECT_EQ(js.buildLineupInVelandraMode(6, R"({"id":50,"roles":[14]})", "[]", "442", "442", true, false),
              R"({"errorCode":"invalid_starting_soccer_players"})");
}

// The bytes FF and FE never occur in valid UTF-8. With no change asked for, the code is not
// checked, and the one bench player matches role 2, so the bytes do reach the answer's list.
TEST(TreskSwitchJs, TextsThatAreNotUtf8StillGetAnAnswer) {
    const TreskSwitchJs js;
    // The formation code is echoed into the answer; bytes that cannot be written make an error answer.
    const std::string answer =
        js.getAvailableSoccerPlayersInClassicMode(2, "\xff\xfe", "[]", R"([{"id":1,"roles":[2]}])", false, false);
    EXPECT_EQ(answer.rfind(R"({"errorCode":"EncodingFailure: )", 0), 0u) << answer;
}
