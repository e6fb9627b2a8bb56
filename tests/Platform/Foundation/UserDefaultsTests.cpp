/*
 * Checks a typed key-value store that saves itself to a JSON file. Several tests write through one
 * UserDefaults and open another on the same path, to see what really reached the disk. Content
 * that cannot be used is set aside under the same name plus ".corrupt", and problems are told
 * through the log sink and a notification. Both of these are shared by the whole process, so a
 * test that hooks into them must unhook before its own variables are gone.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "Platform/Foundation/LogSink.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "support/TempDir.hpp"

using fnd::UserDefaults;
using fnd::Value;

namespace {

// Captures the Foundation log lines for the duration of a test.
class LogCapture {
public:
    // The sink keeps a lambda that holds this, so the object must not be copied or moved, and the
    // destructor must clear the sink or a later message would reach a dead object. Create it
    // before the store under test, because loading, which may log, happens in the store's
    // constructor.
    LogCapture() {
        fnd::LogSink::set([this](const std::string& tag, const std::string& message) { lines.push_back(tag + ": " + message); });
    }
    ~LogCapture() { fnd::LogSink::set({}); }
    std::vector<std::string> lines;
};

// Gives the whole content as one string. A file that cannot be opened reads as empty, not as an
// error.
std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class UserDefaultsTest : public ::testing::Test {
protected:
    drovo::test::TempDir dir;
    // Built from dir, which must therefore be declared first: members are initialised in the order
    // of declaration. The Preferences folder is not created here, so the store has to make it when
    // it saves.
    std::filesystem::path file = dir.path() / "Preferences" / "UserDefaults.json";
};

} // namespace

TEST_F(UserDefaultsTest, TypedValuesSurviveARestartOfTheStore) {
    // The fraction .25 is exact in binary, so the date can be compared for equality after its trip
    // through the file.
    auto date = fnd::Date::fromTimeIntervalSinceReferenceDate(796435200.25);
    {
        UserDefaults d(file);
        d.set("user_push_enabled", true);
        d.set("last_popup_new_feature_version", 7);
        d.set("ratio", 0.5);
        d.set("whole", 3.0);
        d.set("version_preference", "3.4.1");
        d.set("blob", fnd::Data{0, 1, 2, 255});
        d.set("last_time_tracking_settings", date);
        d.set("topics", Value::Array{"ios_news", 5, Value::Object{{"a", nullptr}}});
        d.set("options", Value::Object{{"x", 1}, {"y", Value::Array{true}}});
        d.set("gone", "soon");
        d.removeObject("gone");
    }
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // Just the owner may read or write the file. The mask drops the file-type bits that st_mode
    // also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    UserDefaults d(file);
    EXPECT_EQ(d.boolValue("user_push_enabled"), true);
    EXPECT_EQ(d.integer("last_popup_new_feature_version"), 7);
    EXPECT_EQ(d.doubleValue("ratio"), 0.5);
    EXPECT_EQ(d.integer("whole"), 3);         // integral double reads as integer
    EXPECT_EQ(d.object("whole"), Value(3.0)); // and stays a double
    EXPECT_EQ(d.string("version_preference"), "3.4.1");
    EXPECT_EQ(d.data("blob"), (fnd::Data{0, 1, 2, 255}));
    EXPECT_EQ(d.date("last_time_tracking_settings"), date);
    EXPECT_EQ(d.array("topics"), (Value::Array{"ios_news", 5, Value::Object{{"a", nullptr}}}));
    EXPECT_EQ(d.dictionary("options"), (Value::Object{{"x", 1}, {"y", Value::Array{true}}}));
    EXPECT_FALSE(d.hasValue("gone"));
}

TEST_F(UserDefaultsTest, ReadersAnswerOnlyForTheirKind) {
    UserDefaults d(file);
    d.set("text", "1");
    d.set("flag", true);
    d.set("number", 1);
    d.set("fraction", 2.5);
    d.set("blob", fnd::Data{1});
    // Kinds are not converted into each other: the text "1" is neither an integer nor a flag, and
    // true is no integer. Numbers cross over when nothing is lost, so 1 reads as 1.0 but 2.5 gives
    // no integer.
    EXPECT_EQ(d.integer("text"), std::nullopt);
    EXPECT_EQ(d.boolValue("text"), std::nullopt);
    EXPECT_EQ(d.integer("flag"), std::nullopt);
    EXPECT_EQ(d.boolValue("number"), std::nullopt);
    EXPECT_EQ(d.string("number"), std::nullopt);
    EXPECT_EQ(d.integer("fraction"), std::nullopt);
    EXPECT_EQ(d.doubleValue("number"), 1.0);
    EXPECT_EQ(d.string("blob"), std::nullopt);
    // object has no answer for raw bytes, so hasValue on the next line is what shows that the
    // entry exists.
    EXPECT_EQ(d.object("blob"), std::nullopt);
    EXPECT_TRUE(d.hasValue("blob"));
    EXPECT_EQ(d.date("blob"), std::nullopt);
    EXPECT_EQ(d.integer("absent"), std::nullopt);
    // Null removes.
    d.set("number", nullptr);
    EXPECT_FALSE(d.hasValue("number"));
}

TEST_F(UserDefaultsTest, RegisteredDefaultsAnswerUntilAValueIsStored) {
    UserDefaults d(file);
    // Registered values lie beneath stored ones: storing 4 hides the 0, and removing the 4 brings
    // the 0 back.
    d.registerDefaults({{"iFSInterstitialCounter", 0}, {"reset_preference", false}});
    EXPECT_EQ(d.integer("iFSInterstitialCounter"), 0);
    d.set("iFSInterstitialCounter", 4);
    EXPECT_EQ(d.integer("iFSInterstitialCounter"), 4);
    d.removeObject("iFSInterstitialCounter");
    EXPECT_EQ(d.integer("iFSInterstitialCounter"), 0);
    // Defaults are not saved.
    UserDefaults again(file);
    EXPECT_FALSE(again.hasValue("reset_preference"));
}

TEST_F(UserDefaultsTest, ObserversHearChangesOfTheirKeyUntilRemoved) {
    UserDefaults d(file);
    std::vector<std::string> heard;
    auto token = d.addObserver("PSHNWS", [&](const std::string& key) {
        // The observer reads the store while it is being called, so the change must already be in
        // place by then and reading must not deadlock.
        heard.push_back(key + "=" + (d.boolValue(key) ? (*d.boolValue(key) ? "1" : "0") : "none"));
    });
    d.set("PSHNWS", true);
    d.set("PSHNWS", true); // same value: no change
    d.set("PSHFNT", true); // another key
    d.set("PSHNWS", false);
    d.removeObject("PSHNWS");
    d.removeObject("PSHNWS"); // already absent
    EXPECT_EQ(heard, (std::vector<std::string>{"PSHNWS=1", "PSHNWS=0", "PSHNWS=none"}));
    d.removeObserver(token);
    d.set("PSHNWS", true);
    EXPECT_EQ(heard.size(), 3u);

    // An observer may remove itself while it is called.
    int calls = 0;
    UserDefaults::ObserverToken self = 0;
    // self is captured by reference because the token is known only once addObserver has returned.
    // The first set calls the lambda, which removes itself, and the second set finds no observer,
    // so calls stays at 1.
    self = d.addObserver("k", [&](const std::string&) {
        ++calls;
        d.removeObserver(self);
    });
    d.set("k", 1);
    d.set("k", 2);
    EXPECT_EQ(calls, 1);
}

TEST_F(UserDefaultsTest, MalformedFileGivesAFreshStoreAndIsKeptAside) {
    // JSON cut short, a list at the top, an object without values, an empty file and bytes that
    // are not UTF-8. Streaming stops at the first zero byte, so the last one writes two bytes.
    const char* bad[] = {"{\"values\": {\"a\": ", "[1, 2]", "{\"format\": 1}", "", "\xff\xfe\x00"};
    for (const char* content : bad) {
        // Clears the file and the ".corrupt" copy of the previous round, so that each content is
        // judged on its own.
        std::filesystem::remove_all(dir.path() / "Preferences");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
        LogCapture log;
        UserDefaults d(file);
        EXPECT_FALSE(d.hasValue("a"));
        ASSERT_EQ(log.lines.size(), 1u) << content;
        EXPECT_NE(log.lines[0].find("UserDefaults"), std::string::npos);
        auto aside = file;
        aside += ".corrupt";
        EXPECT_EQ(readText(aside), content);
        // The fresh store works and is saved.
        d.set("a", 1);
        EXPECT_EQ(UserDefaults(file).integer("a"), 1);
    }
}

TEST_F(UserDefaultsTest, AFolderInPlaceOfTheFileIsSetAside) {
    // This turns the file's own path into a folder. The inner folder later shows that it was moved
    // with its content.
    std::filesystem::create_directories(file / "inner");
    LogCapture log;
    UserDefaults d(file);
    EXPECT_EQ(log.lines.size(), 1u);
    auto aside = file;
    aside += ".corrupt";
    EXPECT_TRUE(std::filesystem::is_directory(aside / "inner"));
    d.set("a", 1);
    EXPECT_EQ(UserDefaults(file).integer("a"), 1);
}

TEST_F(UserDefaultsTest, UnreadableFileGivesAFreshStoreAndLosesNothing) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
    {
        UserDefaults d(file);
        d.set("kept", "yes");
    }
    ::chmod(file.c_str(), 0);
    LogCapture log;
    // Mode 0 forbids reading, but renaming depends on the rights of the enclosing folder, so the
    // file can still be moved aside.
    UserDefaults d(file);
    EXPECT_FALSE(d.hasValue("kept"));
    EXPECT_EQ(log.lines.size(), 1u);
    auto aside = file;
    aside += ".corrupt";
    ::chmod(aside.c_str(), 0600);
    // The renamed file keeps its mode 0, so it had to be made readable again before this check.
    EXPECT_NE(readText(aside).find("yes"), std::string::npos);
    d.set("new", 1);
    EXPECT_EQ(UserDefaults(file).integer("new"), 1);
}

TEST_F(UserDefaultsTest, BadEntriesAreDroppedAndTheRestKept) {
    std::filesystem::create_directories(file.parent_path());
    // The file as a whole is valid JSON, but three of its five entries are not usable: a text
    // under an integer type, an unknown type and data that does not decode.
    std::ofstream(file) << R"({"format": 1, "values": {
        "good": {"type": "integer", "value": 5},
        "wrong": {"type": "integer", "value": "five"},
        "unknown": {"type": "colour", "value": 1},
        "blob": {"type": "data", "value": "!!"},
        "text": {"type": "string", "value": "ok"}}})";
    LogCapture log;
    {
        UserDefaults d(file);
        EXPECT_EQ(d.integer("good"), 5);
        EXPECT_EQ(d.string("text"), "ok");
        EXPECT_FALSE(d.hasValue("wrong"));
        EXPECT_FALSE(d.hasValue("blob"));
        // One line reports all the dropped entries together.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("\"wrong\""), std::string::npos);
        d.set("good", 6);
    }
    auto aside = file;
    aside += ".corrupt";
    // The store has been saved again by now, without the dropped entries, so the copy set aside is
    // where they can still be found.
    EXPECT_NE(readText(aside).find("colour"), std::string::npos);
    UserDefaults d(file);
    EXPECT_EQ(d.integer("good"), 6);
    EXPECT_EQ(d.string("text"), "ok");
}

TEST_F(UserDefaultsTest, SaveFailureKeepsTheValueInMemoryAndLogs) {
    // The store's folder is a plain file: nothing can be saved.
    std::ofstream(dir.path() / "Preferences") << "x";
    LogCapture log;
    UserDefaults d(file);
    d.set("a", 1);
    EXPECT_EQ(d.integer("a"), 1);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_FALSE(d.save());
}

// However many changes cannot be saved in a row, the failure is told once;
// once a save succeeds again, the next failure is told anew.
TEST_F(UserDefaultsTest, AStretchOfFailedSavesIsToldOnce) {
    const auto folder = dir.path() / "Preferences";
    int told = 0;
    // The lambda refers to a local variable and the default centre outlives the test, hence the
    // token->remove() at the end.
    auto token = fnd::NotificationCenter::defaultCenter().addObserver(UserDefaults::saveFailedNotification, nullptr,
                                                                      [&told](const fnd::Notification&) { ++told; });
    LogCapture log;
    std::ofstream(folder) << "x";
    UserDefaults d(file);
    EXPECT_FALSE(d.isSaveFailing());
    // The first failed save is told and marks the store as failing; the next 13 find the mark and
    // stay quiet. The last value, 13, is still readable from memory.
    for (int i = 0; i < 14; ++i) d.set("count", i);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(d.isSaveFailing());
    EXPECT_EQ(d.integer("count"), 13);

    std::filesystem::remove(folder);
    // With the blocking file gone, this change is saved and clears the mark, so that a later
    // failure counts as a new one.
    d.set("count", 14);
    EXPECT_FALSE(d.isSaveFailing());
    EXPECT_EQ(UserDefaults(file).integer("count"), 14);
    EXPECT_EQ(told, 1);

    // The folder now holds the saved file, so both must go before a plain file can take the
    // folder's name.
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "x";
    d.set("count", 15);
    d.set("count", 16);
    // Storing 15 starts a new stretch and is told; storing 16 belongs to the same stretch and is
    // not.
    EXPECT_EQ(told, 2);
    token->remove();
}
