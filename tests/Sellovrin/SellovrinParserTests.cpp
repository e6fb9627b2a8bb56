// The clip file format: header, frame and audio chunks, call-to-action
// areas, and positioned reads.
#include <gtest/gtest.h>

#include "Sellovrin/SellovrinParser.hpp"
#include "SellovrinTestSupport.hpp"

namespace sellovrintest {
namespace {

using sellovrin::SellovrinByteRange;
using sellovrin::SellovrinClipData;
using sellovrin::SellovrinParser;

// The outcome of one parse, held by value. `ok` starts false, so a result that was not filled in
// reads as a failure.
struct ParsedClip {
    bool ok = false;
    SellovrinClipData clip;
    std::vector<SellovrinByteRange> frames;
};

// Parses bytes straight from memory, so the tests built on it need no cache folder. The name
// passed here is the one the parser is expected to hand back as `mediaFileName`.
ParsedClip parseClip(const std::string& bytes) {
    ParsedClip p;
    p.ok = SellovrinParser::parseBytes(bytes, "clip.brumavel", p.clip, p.frames);
    return p;
}

// The header gives 0.2 seconds while three frames at 20 per second would last 0.15, so the
// duration check shows that the header's figure is used and not one worked out from the frames.
TEST(SellovrinClipFormat, HeaderFramesAndAudioAreIndexed) {
    ClipShape shape;
    shape.frames = 3;
    shape.hasAudio = true;
    shape.audio = waveSound();
    // Four areas go in and two are expected out. The second has no type and no times and is still
    // kept, while the one of type 1 and the one with a null width are dropped without failing the
    // parse. The order of the remaining areas is kept.
    shape.callToAction = R"([{"type":0,"x":1,"y":2,"width":3,"height":4,"action_id":"buy","start_time":0.5,"end_time":1.5},
                            {"x":0,"y":0,"width":9,"height":9,"action_id":"all"},
                            {"type":1,"x":0,"y":0,"width":1,"height":1,"action_id":"kind"},
                            {"type":0,"x":0,"y":0,"width":null,"height":1,"action_id":"nowidth"}])";
    auto bytes = clipBytes(shape);
    auto p = parseClip(bytes);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.clip.frameWidth, 9);
    EXPECT_EQ(p.clip.fps, 20);
    EXPECT_EQ(p.clip.mediaFileName, "clip.brumavel");
    // Compared in single precision, because the header carries the duration as decimal text.
    EXPECT_FLOAT_EQ(static_cast<float>(p.clip.duration), 0.2f);
    ASSERT_EQ(p.frames.size(), 3u);
    // Each range holds exactly one PNG.
    for (const auto& r : p.frames) EXPECT_TRUE(ui::ImageCodec::decode(toData(bytes.substr(r.location, r.length))).isSuccess());
    // The range covers the payload alone: the audio marker, the length and the ";" lie before its
    // location, so the cut bytes equal the sound that went in.
    ASSERT_TRUE(p.clip.audioFileRange);
    EXPECT_EQ(bytes.substr(p.clip.audioFileRange->location, p.clip.audioFileRange->length), shape.audio);
    ASSERT_TRUE(p.clip.callToAction);
    ASSERT_EQ(p.clip.callToAction->size(), 2u);
    EXPECT_EQ((*p.clip.callToAction)[0]->actionId, "buy");
    EXPECT_EQ((*p.clip.callToAction)[0]->position, ui::Rect(1, 2, 3, 4));
    EXPECT_EQ((*p.clip.callToAction)[0]->endTime, 1.5);
    EXPECT_EQ((*p.clip.callToAction)[1]->actionId, "all");
}

TEST(SellovrinClipFormat, Table) {
    // Each case built with this starts from the default shape and changes the fields it is about,
    // so a failure points at those fields.
    auto with = [](auto change) {
        ClipShape shape;
        change(shape);
        return clipBytes(shape);
    };
    // Folds the Base64 header into lines of ten characters to show that line breaks inside it are
    // ignored. The frames after the separator are left unfolded, since their lengths count exact
    // bytes.
    auto headerWithBreaks = [] {
        ClipShape shape;
        auto header = fnd::Base64::encode(std::string_view(clipHeaderJSON(shape)));
        std::string broken;
        // A break follows the characters at indexes 9, 19, 29 and so on.
        for (std::size_t i = 0; i < header.size(); ++i) broken += header[i] + std::string(i % 10 == 9 ? "\r\n" : "");
        std::string file = broken + ";";
        for (int i = 0; i < shape.frames; ++i) file += chunk(shape.boundaryFrame, framePNG(9, 16, i));
        return file;
    };
    // Payloads that look like chunk syntax. The first becomes "--frame--17;a;b;--frame--12;c", so
    // a parser that searched for markers instead of skipping 17 bytes would see an extra frame.
    // The payloads are not PNG data either, so passing also shows that parsing does not decode
    // frames.
    auto semicolonPayload = [] {
        ClipShape shape;
        shape.frames = 2;
        std::string file = fnd::Base64::encode(std::string_view(clipHeaderJSON(shape))) + ";";
        file += chunk(shape.boundaryFrame, "a;b;--frame--12;c");
        file += chunk(shape.boundaryFrame, ";;;");
        return file;
    };
    // Takes the length as text, apart from the payload, so the two can disagree. One frame is
    // announced to match the one chunk, which leaves the length as the reason for a failure.
    auto chunkLength = [](const std::string& lengthText, const std::string& payload) {
        ClipShape shape;
        shape.frames = 1;
        return fnd::Base64::encode(std::string_view(clipHeaderJSON(shape))) + ";" + shape.boundaryFrame + lengthText + ";" +
               payload;
    };
    // `frames` is compared only for cases expected to parse; the failing cases carry 0 there as a
    // filler.
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
        std::size_t frames;
    } cases[] = {
        {"header with line breaks", headerWithBreaks(), true, 4},
        {"3 chunks, 2 announced", with([](ClipShape& s) {
             // The announced count has to match the chunks in both directions: one chunk too many
             // fails just as one too few does.
             s.frames = 3;
             s.headerFrames = 2;
         }),
         false, 0},
        {"3 chunks, 4 announced", with([](ClipShape& s) {
             s.frames = 3;
             s.headerFrames = 4;
         }),
         false, 0},
        {"length 0", chunkLength("0", ""), false, 0},
        {"length not a number", chunkLength("1x", "ab"), false, 0},
        {"length past the end", chunkLength("10", "abc"), false, 0},
        {"length above the limit", chunkLength("16777217", "abc"), false, 0},
        {"\";\" and the marker inside payloads", semicolonPayload(), true, 2},
        {"no audio, audio chunk last", with([](ClipShape& s) { s.audio = waveSound(); }), true, 4},
        {"no audio, audio chunk first", with([](ClipShape& s) {
             // Together with its neighbours this fits a parse that ends at an audio chunk the
             // header did not announce. With the audio last, four frames are already indexed and
             // match the header. With the audio first, none are, which fails against 4 and passes
             // against 0.
             s.audio = waveSound();
             s.audioFirst = true;
         }),
         false, 0},
        {"no audio, audio first, no frames announced", with([](ClipShape& s) {
             s.audio = waveSound();
             s.audioFirst = true;
             s.headerFrames = 0;
         }),
         true, 0},
        {"audio announced but absent", with([](ClipShape& s) { s.hasAudio = true; }), true, 4},
        {"fps 0", with([](ClipShape& s) { s.fps = 0; }), false, 0},
        {"frame width 0", with([](ClipShape& s) {
             // No frames are written, as a picture of width 0 cannot be drawn. An empty body with
             // 0 frames is valid by itself, as the last case shows, so the width is what fails
             // here.
             s.width = 0;
             s.frames = 0;
         }),
         false, 0},
        {"unknown chunk", with([](ClipShape& s) { s.boundaryAudio = "--x--"; }) + "junk", false, 0},
        {"no separator", "eyJhIjoxfQ==", false, 0},
        {"header not JSON", fnd::Base64::encode(std::string_view("not json")) + ";", false, 0},
        {"empty body, 0 frames", with([](ClipShape& s) { s.frames = 0; }), true, 0},
    };
    for (const auto& c : cases) {
        auto p = parseClip(c.bytes);
        EXPECT_EQ(p.ok, c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(p.frames.size(), c.frames) << c.name;
        }
    }
    // "has_audio" true without an audio chunk: no audio range.
    ClipShape silent;
    // Sets the flag in the header only; `audio` stays empty and no audio chunk is written. The
    // parse still succeeds, so callers must look at the range and not at the flag.
    silent.hasAudio = true;
    EXPECT_FALSE(parseClip(clipBytes(silent)).clip.audioFileRange);
}

// Numbers at or beyond the 64-bit range (or beyond single precision for the
// duration) fail the parse instead of converting with undefined behaviour.
TEST(SellovrinClipFormat, OutOfRangeNumbersFailTheParse) {
    // Puts raw number text into the header, which lets a test write values that the fields of
    // `ClipShape` cannot hold.
    auto withValue = [](const std::string& key, const std::string& value) {
        ClipShape shape;
        auto header = clipHeaderJSON(shape);
        auto at = header.find("\"" + key + "\":");
        // A non-fatal check, because the fatal macros need a function returning void and this
        // lambda returns the file.
        EXPECT_NE(at, std::string::npos) << key;
        // Skips the key, its two quotes and the colon: for "fps" that is 3 + 3 = 6 characters from
        // the opening quote. The old value then runs up to the next comma or closing brace.
        auto start = at + key.size() + 3;
        header.replace(start, header.find_first_of(",}", start) - start, value);
        std::string file = fnd::Base64::encode(std::string_view(header)) + ";";
        // The frames match the default header, so the replaced number is the one thing that can
        // fail the parse.
        for (int i = 0; i < shape.frames; ++i) file += chunk(shape.boundaryFrame, framePNG(9, 16, i));
        return file;
    };
    auto withArea = [](const std::string& area) {
        ClipShape shape;
        shape.callToAction = "[" + area + "]";
        return clipBytes(shape);
    };
    // The braces are left off here and added by the callers, so the same text serves the plain
    // case and the changed ones.
    const std::string area = R"("type":0,"x":1,"y":2,"width":3,"height":4,"action_id":"a","start_time":0,"end_time":1)";
    // Searches for the key with its quotes and colon, so "x" cannot match inside a longer key or a
    // value.
    auto areaWith = [&](const std::string& key, const std::string& value) {
        auto text = area;
        auto at = text.find("\"" + key + "\":");
        auto start = at + key.size() + 3;
        text.replace(start, text.find(',', start) - start, value);
        return withArea("{" + text + "}");
    };
    // The values sit on both sides of the limits. A signed 64-bit number ends at 2^63 - 1, about
    // 9.223e18, so 9.2e18 passes while 9.3e18 and 2^63 itself fail. A float ends near 3.4e38,
    // which puts a duration of 1e30 inside and 1e39 outside.
    struct Case {
        std::string name;
        std::string bytes;
        bool ok;
    } cases[] = {
        {"frame width 1e19", withValue("frame_width", "1e19"), false},
        {"frame height 9.3e18", withValue("frame_height", "9.3e18"), false},
        {"frames -1e19", withValue("number_of_frames", "-1e19"), false},
        {"fps 1e19", withValue("fps", "1e19"), false},
        {"fps 2^63", withValue("fps", "9223372036854775808"), false},
        {"fps as text 1e19", withValue("fps", "\"1e19\""), false},
        {"duration 1e39", withValue("duration", "1e39"), false},
        {"duration 1e30 (fits a float)", withValue("duration", "1e30"), true},
        {"area x 1e19", areaWith("x", "1e19"), false},
        {"area y -1e300", areaWith("y", "-1e300"), false},
        {"area width 1e19", areaWith("width", "1e19"), false},
        {"area height 9.3e18", areaWith("height", "9.3e18"), false},
        {"area type 1e19", areaWith("type", "1e19"), false},
        {"area x 9.2e18 (in range)", areaWith("x", "9.2e18"), true},
        {"plain area", withArea("{" + area + "}"), true},
    };
    for (const auto& c : cases) {
        auto p = parseClip(c.bytes);
        EXPECT_EQ(p.ok, c.ok) << c.name;
    }
    // A large value that is accepted must also arrive unchanged, not clamped or wrapped.
    auto inRange = parseClip(areaWith("x", "9.2e18"));
    ASSERT_TRUE(inRange.clip.callToAction);
    EXPECT_DOUBLE_EQ((*inRange.clip.callToAction)[0]->position.origin.x, 9.2e18);
}

class SellovrinClipFile : public SellovrinTest {};

// Follows a clip from its cache name through the parse to an open handle, then reads one frame
// back and compares it with the bytes that were written.
TEST_F(SellovrinClipFile, ParsesFromTheCacheAndReadsRanges) {
    ClipShape shape;
    auto bytes = clipBytes(shape);
    // The parser gets the bare cache name, so it has to look in the same folder that `cacheClip`
    // writes to.
    auto name = cacheClip("http://h/clip", bytes);
    SellovrinClipData clip;
    std::vector<SellovrinByteRange> frames;
    ASSERT_TRUE(SellovrinParser::parseMedia(name, clip, frames));
    auto handle = SellovrinParser::getMediaFileDescriptorFromClipData(clip);
    ASSERT_TRUE(handle);
    auto frame = SellovrinParser::readDataInRange(frames[1], handle);
    ASSERT_TRUE(frame);
    EXPECT_EQ(std::string(frame->begin(), frame->end()), bytes.substr(frames[1].location, frames[1].length));
    // Starts two bytes before the end and asks for ten. The read has to fail as a whole; it must
    // not return the two bytes that exist.
    EXPECT_FALSE(SellovrinParser::readDataInRange({bytes.size() - 2, 10}, handle));
    EXPECT_FALSE(SellovrinParser::readDataInRange(frames[0], nullptr));
    SellovrinClipData missing;
    EXPECT_FALSE(SellovrinParser::parseMedia("missing.brumavel", missing, frames));
    // Naming a file that is not in the cache makes opening it fail, which is reported as an empty
    // handle instead of an exception.
    missing.mediaFileName = "missing.brumavel";
    EXPECT_FALSE(SellovrinParser::getMediaFileDescriptorFromClipData(missing));
}

} // namespace
} // namespace sellovrintest
