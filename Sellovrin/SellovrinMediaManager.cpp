/*
 * Decides whether the clips named in a manifest can be played from the local cache. A check
 * fetches the manifest, validates it, writes a cache name into each clip's descriptor, and then
 * makes passes that compare the cached files with their digests and hand missing ones to the
 * download manager. The state of one check travels from step to step in a shared Check object, the
 * work runs on a global queue, and the outcome is posted to the main queue. The cache directory is
 * looked up, and rebuilt if need be, each time it is wanted.
 */
#include "Sellovrin/SellovrinMediaManager.hpp"

#include <unistd.h>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Digest.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Sellovrin/Host/FileAttributes.hpp"
#include "Sellovrin/SellovrinFileDownloadManager.hpp"
#include "Sellovrin/SellovrinParser.hpp"
#include "Sellovrin/SellovrinUtils.hpp"

namespace sellovrin {
namespace {

// The position in this array is also the index into Check::started, so the two must keep the same
// length and order.
constexpr const char* mediaOrientations[] = {"portrait", "landscape"};
// Keys the manifest root must hold before success is reported. Only their presence is tested, not
// their type or value.
constexpr const char* mediaPlayerSettings[] = {"show_mute_button", "is_initially_muted", "pause_on_unsupported_rotation",
                                               "pause_on_unsupported_rotation_timeout_in_secs", "app_interaction_enabled"};

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char above 127 may have.
std::string mediaLower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Two lower-case digits per byte, so 10 becomes "0a"; the buffer has room for these and the
// terminator. Digests are compared as text, so this form must match the one in the manifest.
std::string mediaHex(const fnd::Data& digest) {
    std::string text;
    char buffer[3];
    for (auto byte : digest) {
        std::snprintf(buffer, sizeof buffer, "%02x", byte);
        text += buffer;
    }
    return text;
}

// Gives null both for a value that is not an object and for a missing key, so lookups can be
// tested with one check.
const fnd::Value* mediaField(const fnd::Value& object, const std::string& key) {
    const auto* o = object.asObject();
    if (!o) return nullptr;
    auto it = o->find(key);
    return it == o->end() ? nullptr : &it->second;
}

// The writable twin, through which manifestArrived adds cache names to the manifest in place.
fnd::Value* mediaField(fnd::Value& object, const std::string& key) {
    auto* o = object.asObject();
    if (!o) return nullptr;
    auto it = o->find(key);
    return it == o->end() ? nullptr : &it->second;
}

std::string mediaText(const fnd::Value& object, const char* key) {
    auto* v = mediaField(object, key);
    return v && v->asString() ? *v->asString() : std::string();
}

} // namespace

// Everything one check needs between its asynchronous steps. The steps follow one another, each
// queued by the one before, so the fields need no lock.
struct SellovrinMediaManager::Check {
    Success success;
    Callback notYet;
    Callback failure;
    fnd::Value manifest;
    double start = 0;
    // 0 means no waiting: the first pass already gives the verdict.
    std::int64_t waitSeconds = 0;
    // One flag per orientation, so that a check asks for each download at most once however many
    // passes it makes.
    bool started[2] = {false, false};
};

std::shared_ptr<SellovrinMediaManager> SellovrinMediaManager::sharedInstance() {
    // The pointer lives on the heap and is never deleted, so work still queued while the process
    // exits does not meet a destroyed manager.
    static auto* instance = new std::shared_ptr<SellovrinMediaManager>(initHidden());
    return *instance;
}

std::shared_ptr<SellovrinMediaManager> SellovrinMediaManager::init() {
    SellovrinUtils::log("SellovrinMediaManager : init method cannot be directly called.");
    return nullptr;
}

std::shared_ptr<SellovrinMediaManager> SellovrinMediaManager::initHidden() {
    return std::make_shared<SellovrinMediaManager>(
        SellovrinFileDownloadManager::initWithDestinationDirectory(getMediaDirectoryPath().value_or("")));
}

SellovrinMediaManager::SellovrinMediaManager(std::shared_ptr<SellovrinFileDownloadManager> downloads)
    : fileDownloadManager_(std::move(downloads)) {}

SellovrinMediaManager::~SellovrinMediaManager() = default;

// Returns the directory only if it is writable and excluded from backup. Otherwise whatever is at
// the path is removed with its contents and created anew, so a call can empty the cache.
std::optional<std::string> SellovrinMediaManager::getMediaDirectoryPath() {
    namespace fs = std::filesystem;
    auto path = fnd::FileManager::defaultManager().documentsDirectory() / mediaDirectoryName;
    std::error_code ec;
    auto status = fs::status(path, ec);
    bool exists = fs::exists(status);
    if (exists) {
        bool isDirectory = fs::is_directory(status);
        if (isDirectory && access(path.c_str(), W_OK) == 0) {
            if (host::FileAttributes::isExcludedFromBackup(path)) return path.string();
        }
        // Not a writable directory, or it lost its backup exclusion: made anew.
        fs::remove_all(path, ec);
        if (ec) return std::nullopt;
    }
    fs::create_directories(path.parent_path(), ec);
    // The outcome of creating the parent is not looked at separately: without a parent this call
    // fails too, and the caller gets nullopt.
    if (!fs::create_directory(path, ec) || ec) return std::nullopt;
    host::FileAttributes::setExcludedFromBackup(path, true);
    return path.string();
}

// The text ends at its first zero byte, as a C string would: "ab", a zero byte and "cd" give the
// digest of "ab". File contents must not go through here, which is why isMediaAvailable digests
// the bytes directly.
std::string SellovrinMediaManager::MD5FromString(std::string_view text) {
    auto zero = text.find('\0');
    if (zero != std::string_view::npos) text = text.substr(0, zero);
    return mediaHex(fnd::Digest::md5(text));
}

std::string SellovrinMediaManager::MD5FromData(const fnd::Data& data) { return mediaHex(fnd::Digest::md5(data)); }

// Since the digest is part of the name, a clip that changes at the same address gets a new name.
// The older file is then no longer asked for and is left to purgeMediaDirectory.
std::string SellovrinMediaManager::cacheFileName(const std::string& contentURL, const std::string& md5sum) {
    return MD5FromString(contentURL + "_" + md5sum) + ".brumavel";
}

// Reads and digests the entire file at each call, so it belongs on a background queue. A file with
// the wrong digest is deleted, which clears the name for a fresh download.
bool SellovrinMediaManager::isMediaAvailable(const std::string& fileName, const std::string& md5sum) const {
    auto directory = getMediaDirectoryPath();
    if (!directory) return false;
    auto path = *directory + "/" + fileName;
    auto bytes = SellovrinParser::readWholeFile(path);
    if (!bytes) return false;
    // Reading counts as use: the stamp restarts the period after which purgeMediaDirectory removes
    // the file.
    host::FileAttributes::stampAccess(path);
    // The whole file's digest (zero bytes included).
    if (mediaHex(fnd::Digest::md5(std::string_view(*bytes))) == md5sum) return true;
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return false;
}

// True means only that nothing malformed was found. A manifest lacking the root or one of the
// three keys passes here; without the root it fails later, when pass looks for the player
// settings. Keys that are present must have the right type, and each listed orientation needs a
// complete descriptor.
bool SellovrinMediaManager::validateBrumap(const fnd::Value& manifest) {
    auto* root = mediaField(manifest, "brumavel");
    if (!root) return true;
    auto* version = mediaField(*root, "version");
    auto* orientations = mediaField(*root, "supported_orientations");
    auto* mediaFiles = mediaField(*root, "media_files");
    if (!version || !orientations || !mediaFiles) return true;
    if (!version->asString() || !orientations->asArray() || !mediaFiles->asObject()) return false;
    for (const auto& entry : *orientations->asArray()) {
        if (!entry.asString()) return false;
        auto name = mediaLower(*entry.asString());
        if (name != "portrait" && name != "landscape") return false;
        auto* descriptor = mediaField(*mediaFiles, *entry.asString());
        if (!descriptor || !descriptor->asObject()) return false;
        auto* width = mediaField(*descriptor, "frame_width");
        auto* height = mediaField(*descriptor, "frame_height");
        auto* md5 = mediaField(*descriptor, "md5sum");
        auto* url = mediaField(*descriptor, "content_url");
        if (!width || !width->isNumber() || !height || !height->isNumber()) return false;
        if (!md5 || !md5->asString() || !url || !url->asString()) return false;
        auto scheme = mediaLower(*url->asString());
        if (!scheme.starts_with("https") && !scheme.starts_with("http")) return false;
    }
    return true;
}

void SellovrinMediaManager::checkMediaFilesAvailabilityForPlayback(const fnd::URL& manifestURL, Success success,
                                                                   Callback mediaNotAvailableYet, Callback failure) {
    auto check = std::make_shared<Check>();
    check->success = std::move(success);
    check->notYet = std::move(mediaNotAvailableYet);
    check->failure = std::move(failure);
    // The captured pointer keeps the manager alive through the request and all later steps.
    auto self = sharedInstance();
    dispatch::Queue::global(dispatch::QoS::defaultQoS)->async([self, check, manifestURL] {
        http::URLRequest request(manifestURL);
        SellovrinUtils::sendRequest(
            std::move(request),
            [self, check](std::optional<fnd::Data> body, std::optional<http::HTTPURLResponse>, std::optional<fnd::Error>) {
                // Moves on to a global queue so that parsing and digesting do not hold up the
                // queue on which the response is delivered. Status and error are dropped; a
                // missing or empty body is what counts as failure.
                dispatch::Queue::global(dispatch::QoS::defaultQoS)->async([self, check, body = std::move(body)]() mutable {
                    self->manifestArrived(check, std::move(body));
                });
            });
    });
}

void SellovrinMediaManager::manifestArrived(std::shared_ptr<Check> check, std::optional<fnd::Data> body) {
    auto fail = [check] {
        dispatch::Queue::main()->async([check] {
            if (check->failure) check->failure();
        });
    };
    if (!body || body->empty()) return fail();
    auto parsed = fnd::json::parse(std::string_view(reinterpret_cast<const char*>(body->data()), body->size()));
    if (!parsed) return fail();
    check->manifest = std::move(parsed).value();
    if (!validateBrumap(check->manifest)) return fail();
    if (auto* root = mediaField(check->manifest, "brumavel")) {
        if (auto* files = mediaField(*root, "media_files"); files && files->asObject()) {
            // The name is written into the manifest itself, so the availability check, the
            // download manager and the receiver of the success callback all work with the same
            // one.
            for (const char* orientation : mediaOrientations) {
                auto* descriptor = mediaField(*files, orientation);
                if (!descriptor || !descriptor->asObject()) continue;
                (*descriptor->asObject())["unique_media_filename"] =
                    cacheFileName(mediaText(*descriptor, "content_url"), mediaText(*descriptor, "md5sum"));
            }
        }
        if (auto* wait = mediaField(*root, "prefetching_waiting_time_before_failure")) {
            // A fractional wait is cut to whole seconds, 2.7 to 2. A missing or non-numeric one
            // leaves 0.
            if (auto i = wait->asInteger()) check->waitSeconds = *i;
            else if (auto d = wait->asDouble(); d && std::isfinite(*d)) check->waitSeconds = static_cast<std::int64_t>(*d);
        }
    }
    // The window opens once the manifest is here, so the time spent fetching it is not counted.
    check->start = dispatch::Clock::uptime();
    pass(std::move(check));
}

// One look at both orientations. It ends in a callback or in another pass queued for a second
// later; no thread sleeps in between. An orientation without a descriptor is skipped and does not
// hold back readiness.
void SellovrinMediaManager::pass(std::shared_ptr<Check> check) {
    bool ready = true;
    const fnd::Value* files = nullptr;
    const fnd::Value* root = mediaField(check->manifest, "brumavel");
    if (root) files = mediaField(*root, "media_files");
    for (int i = 0; i < 2; ++i) {
        const fnd::Value* descriptor = files ? mediaField(*files, mediaOrientations[i]) : nullptr;
        if (!descriptor || !descriptor->asObject()) continue;
        bool available = isMediaAvailable(mediaText(*descriptor, "unique_media_filename"), mediaText(*descriptor, "md5sum"));
        if (!available && !check->started[i]) {
            fileDownloadManager_->retrieveMediaForData(*descriptor);
            check->started[i] = true;
        }
        ready = ready && available;
    }
    if (!ready && check->waitSeconds > 0) {
        // The wait between passes: the next pass (or the verdict) a second later.
        auto self = sharedInstance();
        dispatch::Queue::global(dispatch::QoS::defaultQoS)->asyncAfter(1.0, [self, check] {
            // With a wait of 3 and quick passes, the clips are looked at after about 0, 1 and 2
            // seconds. At 3 the test 3 > 3 fails and the answer is "not yet", without a further
            // look. Downloads under way are not cancelled.
            auto elapsed = static_cast<std::int64_t>(dispatch::Clock::uptime() - check->start);
            if (check->waitSeconds > elapsed) {
                self->pass(check);
            } else {
                dispatch::Queue::main()->async([check] {
                    if (check->notYet) check->notYet();
                });
            }
        });
        return;
    }
    if (!ready) {
        dispatch::Queue::main()->async([check] {
            if (check->notYet) check->notYet();
        });
        return;
    }
    // Tested only once the clips are ready, so a manifest with missing clips answers "not yet"
    // even if it also lacks a setting.
    bool settings = root && root->asObject();
    for (const char* key : mediaPlayerSettings) settings = settings && mediaField(*root, key);
    if (!settings) {
        dispatch::Queue::main()->async([check] {
            if (check->failure) check->failure();
        });
        return;
    }
    dispatch::Queue::main()->async([check] {
        if (check->success) check->success(check->manifest);
    });
}

void SellovrinMediaManager::purgeMediaDirectory() {
    auto directory = getMediaDirectoryPath();
    if (!directory) return;
    struct Stale {
        std::string name;
        std::filesystem::path location;
        double lastAccess;
    };
    // Names are gathered first and removed afterwards, so the directory does not change while it
    // is being walked.
    std::vector<Stale> stale;
    double now = dispatch::Clock::now();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(*directory, ec)) {
        std::error_code typeError;
        if (entry.is_directory(typeError)) continue;
        auto accessed = host::FileAttributes::contentAccessDate(entry.path());
        // A file whose access date cannot be read is kept.
        if (!accessed) continue;
        // Ages are compared in whole seconds and must exceed the limit: 1296000.9 seconds is kept,
        // 1296001 is removed.
        if (static_cast<std::int64_t>(now - *accessed) > static_cast<std::int64_t>(purgeAge))
            stale.push_back({entry.path().filename().string(), entry.path(), *accessed});
    }
    for (const auto& file : stale) {
        std::error_code removeError;
        std::filesystem::remove(file.location, removeError);
    }
}

void SellovrinMediaManager::invalidateDownloadsInProgress() { fileDownloadManager_->invalidateDownloadsInProgress(); }

} // namespace sellovrin
