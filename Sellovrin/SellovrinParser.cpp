/*
 * Turns a cached clip file into clip data and a list of byte ranges, and later serves those ranges
 * from an open file. A clip starts with a Base64 JSON header closed by a semicolon; after it come
 * chunks, each made of a marker named in the header, a decimal length, a semicolon and the
 * payload. Parsing records only where payloads lie and copies none of them. The player side then
 * opens the file through getMediaFileDescriptorFromClipData and fetches single chunks with
 * readDataInRange.
 */
#include "Sellovrin/SellovrinParser.hpp"

#include <sys/stat.h>
#include <unistd.h>
#include <cmath>
#include <limits>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Base64.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Sellovrin/Host/FileAttributes.hpp"
#include "Sellovrin/SellovrinMediaManager.hpp"

namespace sellovrin {
namespace {

const fnd::Value* clipField(const fnd::Value::Object& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &it->second;
}

// Lenient reading: true counts as 1, a text is read up to its first non-numeric character, and a
// missing or other value gives 0. Callers therefore cannot tell a missing number from a zero.
double clipNumber(const fnd::Value::Object& object, const char* key) {
    auto* v = clipField(object, key);
    if (!v) return 0;
    if (auto d = v->asDouble()) return *d;
    if (auto b = v->asBool()) return *b ? 1 : 0;
    if (auto* s = v->asString()) return std::atof(s->c_str());
    return 0;
}

// A number as a signed 64-bit integer (truncated); none when it lies at or
// beyond that range, or is not finite: converting it would be undefined.
std::optional<std::int64_t> clipInteger(const fnd::Value::Object& object, const char* key) {
    auto* v = clipField(object, key);
    if (!v) return 0;
    // Integers are taken as they are, since a detour through double would lose digits above 2^53.
    if (auto i = v->asInteger()) return *i;
    double d = clipNumber(object, key);
    constexpr double limit = 9223372036854775808.0; // 2^63
    // The bounds differ on purpose: -2^63 is a valid 64-bit integer, 2^63 is not.
    if (!std::isfinite(d) || d >= limit || d < -limit) return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// A number read at single precision; none beyond float's range.
std::optional<double> clipSingle(const fnd::Value::Object& object, const char* key) {
    double d = clipNumber(object, key);
    // Tested before the cast, because converting a double beyond float's range is undefined. A
    // value such as 0.1 comes back as the nearest float, about 0.1000000015.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<double>(static_cast<float>(d));
}

bool clipBool(const fnd::Value::Object& object, const char* key) { return clipNumber(object, key) != 0; }

std::optional<std::string> clipString(const fnd::Value::Object& object, const char* key) {
    auto* v = clipField(object, key);
    if (!v || !v->asString()) return std::nullopt;
    return *v->asString();
}

// True only for a key that is present with an explicit null. A missing key is not null and reads
// as 0 through clipInteger.
bool clipIsNull(const fnd::Value::Object& object, const char* key) {
    auto* v = clipField(object, key);
    return v && v->isNull();
}

std::optional<std::string> clipDirectoryPath(const std::string& fileName) {
    auto directory = SellovrinMediaManager::getMediaDirectoryPath();
    if (!directory) return std::nullopt;
    return *directory + "/" + fileName;
}

} // namespace

bool SellovrinParser::parseMedia(const std::string& fileName, SellovrinClipData& clipData,
                                 std::vector<SellovrinByteRange>& frameLocations) {
    auto path = clipDirectoryPath(fileName);
    if (!path) return false;
    auto bytes = SellovrinParser::readWholeFile(*path);
    if (!bytes) return false;
    // Marks the file as used, so that the purge of the media directory counts its age from now.
    host::FileAttributes::stampAccess(*path);
    return parseBytes(*bytes, fileName, clipData, frameLocations);
}

// Output is filled in along the way, so after a false result clipData may hold part of a clip and
// must not be used.
bool SellovrinParser::parseBytes(std::string_view bytes, const std::string& fileName, SellovrinClipData& clipData,
                                 std::vector<SellovrinByteRange>& frameLocations) {
    auto separator = bytes.find(';');
    if (separator == std::string_view::npos) return false;
    auto headerBytes = fnd::Base64::decode(bytes.substr(0, separator), fnd::Base64::Alphabet::standard, true);
    if (!headerBytes || headerBytes->empty()) return false;
    auto parsed = fnd::json::parse(std::string_view(reinterpret_cast<const char*>(headerBytes->data()), headerBytes->size()));
    if (!parsed || !parsed.value().asObject()) return false;
    const auto& header = *parsed.value().asObject();

    auto frameWidth = clipInteger(header, "frame_width");
    auto frameHeight = clipInteger(header, "frame_height");
    auto numberOfFrames = clipInteger(header, "number_of_frames");
    auto fps = clipInteger(header, "fps");
    auto duration = clipSingle(header, "duration");
    // All five numbers are checked before the first field is written. A missing one reads as 0 and
    // passes here; for the frame rate and the frame size the test for positive values below then
    // refuses it.
    if (!frameWidth || !frameHeight || !numberOfFrames || !fps || !duration) return false;
    clipData.version = clipString(header, "version");
    clipData.mediaFileName = fileName;
    clipData.frameWidth = *frameWidth;
    clipData.frameHeight = *frameHeight;
    clipData.numberOfFrames = *numberOfFrames;
    clipData.orientation = clipString(header, "orientation");
    clipData.fps = *fps;
    clipData.hasAudio = clipBool(header, "has_audio");
    clipData.duration = *duration;
    clipData.boundaryFrame = clipString(header, "boundary_frame");
    clipData.boundaryAudio = clipString(header, "boundary_audio");
    // The player divides by these: a clip without them cannot play.
    if (clipData.fps <= 0 || clipData.frameWidth <= 0 || clipData.frameHeight <= 0) return false;

    std::vector<std::shared_ptr<SellovrinCallToAction>> actions;
    if (auto* list = clipField(header, "call_to_action"); list && list->asArray()) {
        for (const auto& item : *list->asArray()) {
            const auto* entry = item.asObject();
            if (!entry) continue;
            // A null skips just this entry, whereas a number that does not fit 64 bits rejects the
            // whole clip. An entry with no type at all reads as 0 and is kept.
            if (clipIsNull(*entry, "type")) continue;
            auto type = clipInteger(*entry, "type");
            if (!type) return false;
            if (*type != 0) continue;
            if (clipIsNull(*entry, "x") || clipIsNull(*entry, "y") || clipIsNull(*entry, "width") || clipIsNull(*entry, "height"))
                continue;
            auto x = clipInteger(*entry, "x");
            auto y = clipInteger(*entry, "y");
            auto width = clipInteger(*entry, "width");
            auto height = clipInteger(*entry, "height");
            if (!x || !y || !width || !height) return false;
            auto action = std::make_shared<SellovrinCallToAction>();
            action->position = ui::Rect(static_cast<double>(*x), static_cast<double>(*y), static_cast<double>(*width),
                                        static_cast<double>(*height));
            action->startTime = clipNumber(*entry, "start_time");
            action->endTime = clipNumber(*entry, "end_time");
            action->actionId = clipString(*entry, "action_id").value_or("");
            actions.push_back(std::move(action));
        }
    }
    // With no usable entry the field keeps whatever the caller's object already held.
    if (!actions.empty()) clipData.callToAction = std::move(actions);

    const std::string frameMarker = clipData.boundaryFrame.value_or("");
    const std::string audioMarker = clipData.boundaryAudio.value_or("");
    frameLocations.clear();
    std::int64_t frames = 0;
    std::size_t offset = separator + 1;
    while (offset < bytes.size()) {
        auto rest = bytes.substr(offset);
        // An empty marker would match at any position, so it is ruled out first. The frame marker
        // is tried before the audio marker and wins if both fit.
        bool isFrame = !frameMarker.empty() && rest.starts_with(frameMarker);
        bool isAudio = !isFrame && !audioMarker.empty() && rest.starts_with(audioMarker);
        if (!isFrame && !isAudio) return false;
        std::size_t markerLength = isFrame ? frameMarker.size() : audioMarker.size();
        auto semicolon = rest.find(';');
        // Refuses a chunk with no digits between marker and semicolon, and also a marker that
        // itself contains a semicolon.
        if (semicolon == std::string_view::npos || semicolon <= markerLength) return false;
        auto lengthText = rest.substr(markerLength, semicolon - markerLength);
        std::uint64_t length = 0;
        for (char c : lengthText) {
            if (c < '0' || c > '9') return false;
            length = length * 10 + static_cast<std::uint64_t>(c - '0');
            // The same limit as in readDataInRange, so a recorded chunk is never refused there for
            // its length.
            if (length > maximumChunkLength) return false;
        }
        if (length == 0) return false;
        // With marker "F" and "F12;" at offset 100, the semicolon is at 3, the payload starts at
        // 104 and the next chunk at 116.
        std::uint64_t payload = offset + semicolon + 1;
        if (payload + length > bytes.size()) return false;
        if (isFrame) {
            frameLocations.push_back({payload, length});
            ++frames;
        } else if (clipData.hasAudio) {
            // If there are several audio chunks, the last one stays.
            clipData.audioFileRange = SellovrinByteRange{payload, length};
        } else {
            // A clip declared silent ends at its first audio chunk. What follows is not examined,
            // so all its frames must come before that point.
            clipData.audioFileRange.reset();
            break;
        }
        offset = static_cast<std::size_t>(payload + length);
    }
    // A file cut off between two chunks still reads without error up to here; the count from the
    // header is what exposes it.
    return frames == clipData.numberOfFrames;
}

// An empty file gives an empty string, not nullopt. The size from fstat only reserves memory; the
// loop reads until fread returns nothing, so a file that has grown is still read to its end.
std::optional<std::string> SellovrinParser::readWholeFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    struct stat st {};
    if (fstat(fileno(file), &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    // fread returns 0 both at the end and on an error, and only this flag tells them apart. It has
    // to be read before fclose.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

SellovrinParser::FileHandle SellovrinParser::getMediaFileDescriptorFromClipData(const SellovrinClipData& clipData) {
    auto path = clipDirectoryPath(clipData.mediaFileName);
    if (!path) return nullptr;
    host::FileAttributes::setModificationDate(*path, dispatch::Clock::now());
    std::FILE* file = std::fopen(path->c_str(), "rb");
    if (!file) return nullptr;
    host::FileAttributes::stampAccess(*path);
    // The handle brings its own closing function, so its holders must not call fclose themselves.
    return FileHandle(file, [](std::FILE* f) { std::fclose(f); });
}

std::optional<fnd::Data> SellovrinParser::readDataInRange(SellovrinByteRange range, const FileHandle& handle) {
    if (!handle) return std::nullopt;
    if (range.length > maximumChunkLength) return std::nullopt;
    // Positioned reads: the player's loader and its sound read one handle.
    fnd::Data data(static_cast<std::size_t>(range.length));
    std::size_t done = 0;
    // pread may deliver less than asked: of 1000 bytes the first call may bring 600, and the next
    // asks for 400 at location + 600. If the file ends early the result is nullopt, never a partly
    // filled buffer.
    while (done < data.size()) {
        auto n = pread(fileno(handle.get()), data.data() + done, data.size() - done, static_cast<off_t>(range.location + done));
        if (n <= 0) return std::nullopt;
        done += static_cast<std::size_t>(n);
    }
    return data;
}

} // namespace sellovrin
