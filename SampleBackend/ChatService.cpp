/*
 * Serves the chat's routes as JSON over the "chat" part of the state document. For each request
 * answerChat fills a Context: it finds the account from its token, loads the people and league
 * channels from the season, writes the answers that have come due and then runs the route's
 * handler. Direct channels, messages, files and read marks are stored; league channels are rebuilt
 * each time and tied to their messages by address. Handlers read a copy of the chat and write
 * inside a state change, and they refuse bad input by throwing ChatRefusal, which answerChat turns
 * into an error reply.
 */
#include "SampleBackend/ChatService.hpp"

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Audio/AudioFile.hpp"
#include "SampleBackend/AdsClip.hpp"
#include "SampleBackend/Replies.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "support/Tones.hpp"

namespace drovo::sample {

using nlohmann::json;

namespace chat_service_detail {

// Used to recognise the chat's requests and also to build file addresses. updateMe stores such an
// address in the profile, so a new prefix would leave the stored pictures pointing at the old one.
constexpr const char* chatPrefix = "chat/v1/";
constexpr const char* leagueChannelType = "PrivateLeagueGroup";
// createChannel holds a channel of this type to exactly two members.
constexpr const char* directChannelType = "OneToOneGroup";

// What one request may carry.
constexpr std::size_t maxText = 5000, maxData = 8192, maxCustomType = 64, maxName = 128, maxRequestId = 64;
// The file limits count decoded bytes; decodedFile works out from them how long the Base64 text
// may be.
constexpr std::size_t maxFileName = 255, maxMimeType = 100, maxThumbnails = 3, maxFileBytes = 4 * 1024 * 1024;
constexpr std::size_t maxAvatarBytes = 1024 * 1024, maxNickname = 50, maxMetaEntries = 20, maxMetaKey = 64;
constexpr std::size_t maxMetaValue = 512, maxDescription = 1000, maxMembers = 100, maxPushToken = 512, maxPage = 200;
constexpr double maxThumbnailSide = 10000;

// Not derived from std::exception, so the handlers for library errors, such as the one in
// numberOf, let it pass through to answerChat.
struct ChatRefusal {
    int status = 400;
    std::string message;
};

// Being noreturn, it lets callers use a value straight after the check that guards it, and lets a
// function end in a refusal without a return.
[[noreturn]] void refuse(int status, std::string message) { throw ChatRefusal{status, std::move(message)}; }

test::Route jsonReply(const json& body, int status = 200) { return test::Route(status, {}, body.dump(), "application/json"); }

// -- Base64 (the files travel in JSON) --

constexpr const char* base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Strict decoding: no line breaks, no blanks, and padding is required. Each group of four
// characters gives 24 bits, from which one to three bytes are taken: "TWE=" gives "Ma" and "TQ=="
// gives "M". An empty text decodes to an empty string, so callers that need content check for it
// themselves.
std::optional<std::string> base64Decoded(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t bits = 0;
        int padding = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            std::uint32_t value = 0;
            if (c == '=') {
                // Padding only closes the last group, at most two of it.
                if (i + 4 != text.size() || k < 2) return std::nullopt;
                ++padding;
            } else {
                // Once padding has begun nothing else may follow it, so "TQ=A" is refused.
                if (padding) return std::nullopt;
                // The search covers exactly the 64 characters and not the alphabet's closing null,
                // so a null byte in the text is refused too.
                const char* at = std::char_traits<char>::find(base64Alphabet, 64, c);
                if (!at) return std::nullopt;
                value = static_cast<std::uint32_t>(at - base64Alphabet);
            }
            bits = bits << 6 | value;
        }
        // The first byte is always whole; each "=" takes one byte off the end of the group.
        out += static_cast<char>(bits >> 16 & 0xff);
        if (padding < 2) out += static_cast<char>(bits >> 8 & 0xff);
        if (padding < 1) out += static_cast<char>(bits & 0xff);
    }
    return out;
}

// A file's key: 128 bits from the system's random source.
std::string randomKey() {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::random_device source;
    std::string out;
    for (int i = 0; i < 4; ++i) {
        // Room for eight hexadecimal digits and the closing null. The padding with zeros makes
        // each key 32 characters long, which go into an address without encoding.
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(source()));
        out += part;
    }
    return out;
}

// -- The people and the league channels, from the season --

struct Member {
    std::string id, nickname, avatar;
};

std::string capitalised(std::string name) {
    // The cast matters: toupper is undefined for the negative values a plain char may give for
    // bytes outside ASCII.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// What one request needs, passed to every handler. It holds references to the back-end and the
// request, so it must not outlive the call of answerChat that made it. answerChat sets now, body,
// account and me, in that order, and loadDirectory then fills the last two fields.
struct Context {
    Context(SampleBackend& b, const test::RecordedRequest& r) : backend(b), request(r), query(parseQuery(r.query)) {}

    SampleBackend& backend;
    const test::RecordedRequest& request;
    std::map<std::string, std::string> query;
    // Stays an empty object for GET requests, so numberOf falls through to the query for them.
    json body = json::object();
    // The request's time, read once, so that everything the request stamps or compares uses the
    // same moment.
    std::int64_t now = 0;
    // The user id the request acts as. It stays the demo user's unless the account has a seat of
    // its own.
    std::string me = std::to_string(Season::demoUserId);
    // The account of the request's chat token (0: none): the user's own name is its username.
    int account = 0;
    // The people of the account's leagues, by user id. createChannel and changeBlock accept nobody
    // outside it.
    std::map<std::string, Member> members;
    std::vector<json> leagueChannels;

    std::string base() const { return backend.base(); }
};

std::string ownName(const Context& c, const FantasyTeam& team) {
    // Falls back to the team's owner when the account is not found or has no username.
    const auto account = accounts::byKey(c.backend.state(), c.account);
    return account.is_object() ? account.value("username", team.owner) : team.owner;
}

// Needs the account and the user id already set: the first decides which leagues are visible, the
// second whose name comes from the account and not from the team.
void loadDirectory(Context& c) {
    for (const auto& league : c.backend.season().leagues()) {
        // A league's channel is its members' only: the leagues the account plays in, as the league routes say.
        if (!c.backend.isMember(league, c.account) || league.teams.empty()) continue;
        // A free seat (the open league's) is the demo user's once entered, no one's before.
        const bool seatTaken = c.backend.isMember(league);
        // A team with a user keeps that user. A free seat gives the demo user's id in a league
        // already entered and an empty text otherwise, and the loop below leaves out empty ids.
        const auto userOf = [&](const FantasyTeam& team) {
            return team.userId != 0 ? std::to_string(team.userId)
                   : seatTaken      ? std::to_string(Season::demoUserId)
                                    : std::string();
        };
        json memberIds = json::array();
        for (const auto& team : league.teams) {
            const auto id = userOf(team);
            if (id.empty()) continue;
            memberIds.push_back(id);
            // Someone who plays in several leagues keeps the name and logo of the first league
            // that lists them; later leagues add only the membership.
            if (!c.members.count(id))
                c.members[id] = Member{id, id == c.me ? ownName(c, team) : capitalised(team.owner),
                                       c.base() + "/img/logo/" + teamLogoName(team)};
        }
        // The league's own administrators, as its profile names them: the main one first.
        json adminIds = json::array();
        for (const auto& admin : SampleBackend::administrators(league)) adminIds.push_back(std::to_string(admin.userId));
        // Channel data travels as a text, so this object is dumped into a string below. The ids
        // are written as strings, like the user ids in the member lists.
        const json data{{"leagueId", std::to_string(league.id)},
                        {"superAdminId", adminIds.empty() ? json(std::string()) : adminIds.front()},
                        {"adminIds", adminIds}};
        // The address is made from the league's id alone and so stays the same from one request to
        // the next. Messages, read marks and notification settings are stored under it, and a
        // different pattern would cut them off from their channel.
        c.leagueChannels.push_back({{"url", "league-" + std::to_string(league.id)},
                                    {"id", "ch-league-" + std::to_string(league.id)},
                                    {"name", league.name},
                                    {"custom_type", leagueChannelType},
                                    {"data", data.dump()},
                                    {"cover_url", c.base() + "/img/league/league-" + std::to_string(league.id) + ".png"},
                                    {"members", memberIds}});
    }
}

// The chat's part of the state document, made when missing.
json& chatIn(json& doc) {
    // Indexing creates the entry, so this belongs inside a state change. The reference returned
    // points into the document handed in.
    auto& chat = doc["chat"];
    if (!chat.is_object()) chat = json::object();
    return chat;
}

// A copy: what a later state change writes does not show in it, so handlers call this again before
// they build a reply from new data.
json chatDocument(const Context& c) { return c.backend.state().get(json::json_pointer("/chat"), json::object()); }

bool hasMember(const json& channel, const std::string& userId) {
    // A stored channel whose members are not a list belongs to nobody.
    const auto members = channel.value("members", json::array());
    return members.is_array() && std::find(members.begin(), members.end(), json(userId)) != members.end();
}

// Every channel the user belongs to: the leagues' first, then the direct ones
// in creation order. Every channel route reads through here, so a channel of
// which the user is not a member is not there for them at all.
std::vector<json> channelsOf(const Context& c, const json& chat) {
    std::vector<json> out = c.leagueChannels;
    const auto direct = chat.value("channels", json::array());
    if (direct.is_array())
        for (const auto& channel : direct)
            if (channel.is_object() && hasMember(channel, c.me)) out.push_back(channel);
    return out;
}

// One kind of the request's account's own chat records, kept per account
// under `perAccount`: of the same JSON type as `none`, which stands for an
// account that has none yet. An older state kept one record of each kind,
// `older`, for everyone: the demo account's.
json ownRecord(const Context& c, const json& chat, const char* perAccount, const char* older, const json& none) {
    // Looks for the account's own record first, then, for the demo account, the older shared one,
    // and otherwise gives `none`. A record of another JSON type counts as missing, so callers can
    // rely on the type they asked for.
    const auto key = std::to_string(c.account);
    const auto records = chat.value(perAccount, json::object());
    if (records.is_object() && records.contains(key) && records.at(key).type() == none.type()) return records.at(key);
    const auto single = chat.value(older, none);
    return c.account == accounts::demoKey && single.type() == none.type() ? single : none;
}

// The writable twin of ownRecord. The first write copies what ownRecord finds into the account's
// own entry, so the demo account's older block list is carried over before the new block is added
// to it; later writes find the entry in place.
json& ownRecordIn(json& chat, const Context& c, const char* perAccount, const char* older, const json& none) {
    const auto current = ownRecord(c, chat, perAccount, older, none);
    auto& records = chat[perAccount];
    if (!records.is_object()) records = json::object();
    auto& mine = records[std::to_string(c.account)];
    // A newly created entry is null, which differs from the type wanted, so it is filled here. An
    // existing entry of the right type is left untouched.
    if (mine.type() != none.type()) mine = current;
    return mine;
}

// The chat profile (nickname, picture, metadata).
json ownProfile(const Context& c, const json& chat) { return ownRecord(c, chat, "profiles", "me", json::object()); }
json& ownProfileIn(json& chat, const Context& c) { return ownRecordIn(chat, c, "profiles", "me", json::object()); }

// The users the account has blocked.
json ownBlocked(const Context& c, const json& chat) { return ownRecord(c, chat, "blocked_by", "blocked", json::array()); }
json& ownBlockedIn(json& chat, const Context& c) { return ownRecordIn(chat, c, "blocked_by", "blocked", json::array()); }

// The account's notification setting of each channel, by its address.
json ownPush(const Context& c, const json& chat) { return ownRecord(c, chat, "push_by", "push", json::object()); }
json& ownPushIn(json& chat, const Context& c) { return ownRecordIn(chat, c, "push_by", "push", json::object()); }

// The devices' tokens the account has registered for its notifications.
json& ownPushTokensIn(json& chat, const Context& c) {
    return ownRecordIn(chat, c, "push_tokens_by", "push_tokens", json::array());
}

std::optional<json> channelNamed(const Context& c, const json& chat, const std::string& url) {
    for (auto& channel : channelsOf(c, chat))
        if (channel.value("url", "") == url) return channel;
    return std::nullopt;
}

// Whether the request's account has blocked the user.
bool isBlocked(const Context& c, const json& chat, const std::string& userId) {
    for (const auto& id : ownBlocked(c, chat))
        if (id == userId) return true;
    return false;
}

json wireUser(const Context& c, const json& chat, const std::string& id) {
    // An id outside the directory still gives a user, with the id as nickname and no picture, so
    // an old message can be shown after its sender has left the leagues.
    auto known = c.members.find(id);
    std::string nickname = known != c.members.end() ? known->second.nickname : id;
    json profile = known != c.members.end() ? json(known->second.avatar) : json(nullptr);
    json metadata = json::object();
    // The stored profile replaces the directory's values for the request's own user alone. Other
    // people keep the names and logos the season gives them, with empty metadata.
    if (id == c.me) {
        const auto mine = ownProfile(c, chat);
        nickname = mine.value("nickname", nickname);
        if (mine.contains("profile_url")) profile = mine.at("profile_url");
        // The demo user has set up the chat before: it opens on the channel list.
        metadata = mine.value("metadata", json{{"isProfileComplete", "true"}});
    }
    return {{"user_id", id},
            {"nickname", nickname},
            {"profile_url", profile},
            {"metadata", metadata},
            {"blocked_by_me", isBlocked(c, chat, id)}};
}

std::string fileAddress(const Context& c, const json& file) {
    // serveFile compares this key with the stored one, so the file passed in must carry the same
    // id and key as its entry under "files".
    return c.base() + "/" + chatPrefix + "file?id=" + std::to_string(file.value("id", 0)) + "&key=" + file.value("key", "");
}

json wireMessage(const Context& c, const json& chat, const json& stored) {
    // The stored message holds only its sender's id. The user is looked up on every read, so a new
    // nickname or picture also appears on older messages.
    json out{{"id", stored.value("id", 0)},
             {"request_id", stored.value("request_id", "")},
             {"created_at", stored.value("created_at", std::int64_t{0})},
             {"sender", stored.contains("sender") ? wireUser(c, chat, stored.at("sender").get<std::string>()) : json(nullptr)},
             {"message", stored.value("message", "")},
             {"custom_type", stored.value("custom_type", json(nullptr))},
             {"data", stored.value("data", "")},
             {"kind", stored.value("kind", "user")}};
    if (stored.value("kind", "") == "file") {
        const auto& file = stored.at("file");
        json thumbnails = json::array();
        // Every thumbnail has the file's own address with "&thumb=1" added. serveFile reads the id
        // and the key alone, so the same bytes come back for each of them, and width and height
        // tell the size to show.
        for (const auto& thumb : file.value("thumbnails", json::array()))
            thumbnails.push_back({{"url", fileAddress(c, file) + "&thumb=1"},
                                  {"width", thumb.value("width", 0.0)},
                                  {"height", thumb.value("height", 0.0)}});
        out["file"] = {{"url", fileAddress(c, file)},
                       {"name", file.value("name", json(nullptr))},
                       {"size", file.value("size", 0)},
                       {"thumbnails", thumbnails}};
        out["mime_type"] = file.value("mime_type", "");
    }
    return out;
}

const json& messagesIn(const json& chat, const std::string& url) {
    // Static because a reference to it is returned. Otherwise the reference points into the chat
    // passed in, which the caller must keep alive while using the list.
    static const json none = json::array();
    if (!chat.contains("messages") || !chat.at("messages").contains(url)) return none;
    return chat.at("messages").at(url);
}

json wireChannel(const Context& c, const json& chat, const json& channel) {
    const auto url = channel.value("url", "");
    json members = json::array();
    for (const auto& id : channel.value("members", json::array())) members.push_back(wireUser(c, chat, id.get<std::string>()));
    const auto reads = chat.contains("reads") ? chat.at("reads").value(url, json::object()) : json::object();
    // A user with no read mark gets -1, below any stored time, so even a message stamped 0 counts
    // as unread.
    const std::int64_t myLastRead = reads.value(c.me, std::int64_t{-1});
    const auto& messages = messagesIn(chat, url);
    std::int64_t unread = 0;
    // One's own messages never count. The comparison is strict: with the last read at 200,
    // messages of others at 100, 200 and 300 give one unread.
    for (const auto& message : messages)
        if (message.value("sender", "") != c.me && message.value("created_at", std::int64_t{0}) > myLastRead) ++unread;
    const auto settings = ownPush(c, chat);
    // A channel without a stored setting reports "default", one of the options pushTrigger
    // accepts.
    const auto push =
        settings.contains(url) && settings.at(url).is_string() ? settings.at(url).get<std::string>() : std::string("default");
    return {{"id", channel.value("id", "")},
            {"url", url},
            {"name", channel.value("name", "")},
            {"cover_url", channel.value("cover_url", json(nullptr))},
            {"custom_type", channel.value("custom_type", json(nullptr))},
            {"data", channel.value("data", json(nullptr))},
            {"members", members},
            {"member_count", members.size()},
            {"is_super", channel.value("is_super", false)},
            {"push_trigger", push},
            {"last_message", messages.empty() ? json(nullptr) : wireMessage(c, chat, messages.back())},
            {"unread_count", unread},
            {"read_receipts", reads},
            {"my_last_read", myLastRead}};
}

// -- The other member's answers --

std::string answerText(const std::string& kind, std::size_t count) {
    static const std::array<const char*, 5> texts{{
        "Ciao! Ci sei sabato per l'asta di riparazione?",
        "Vero, ma la mia difesa quest'anno regge tutto.",
        "Ho appena schierato la formazione: stavolta vi batto.",
        "Ahah, ne riparliamo domenica sera!",
        "Occhio al mercato, ho qualche offerta in mente.",
    }};
    // The kinds with a fixed answer come first; every other kind takes a text by the count, going
    // round the five: a count of 7 gives index 2, the third text.
    if (kind == "image") return "Bella foto!";
    if (kind == "audio") return "Ho ascoltato il vocale, d'accordo!";
    if (kind == "file") return "Ricevuto, grazie!";
    return texts[count % texts.size()];
}

// The other member's voice message: a tone as a phone records it (AAC at
// 12 kHz, mono, in an .m4a file), made once; empty where it cannot be encoded.
constexpr double memberVoiceSeconds = 3, memberVoiceHertz = 330;
const std::string& memberVoice() {
    // The initialiser runs once, at the first call, and C++ makes other threads wait for it. If
    // encoding fails the empty result is kept for the life of the program, and answerMessage then
    // sends texts.
    static const std::string bytes = [] {
        // The process id in the name keeps two programs running at once from writing to the same
        // temporary file.
        const auto path = std::filesystem::temp_directory_path() / ("drovo-member-voice-" + std::to_string(::getpid()) + ".m4a");
        std::string out;
        if (audio::AudioFile::writeAAC(test::tone(memberVoiceHertz, memberVoiceSeconds, 12000), path.string(), 12000)
                .isSuccess()) {
            std::ifstream in(path, std::ios::binary);
            out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // With an error code, remove reports a failure there and does not throw, so a failed
        // clean-up cannot lose the bytes already read.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return out;
    }();
    return bytes;
}

// An answer as it is stored: a text, or the member's voice message with its
// file kept as the user's files are.
json answerMessage(json& chat, const json& answer, std::int64_t id, std::int64_t at) {
    json message{{"id", id},
                 {"request_id", "answer-" + std::to_string(id)},
                 {"created_at", at},
                 {"sender", answer.value("from", "")},
                 {"message", answer.value("text", "")},
                 {"kind", "user"}};
    // Without a voice to send the answer stays the text booked with it, which is why storeMessage
    // writes a text even for voice answers.
    if (!answer.value("voice", false) || memberVoice().empty()) return message;
    // The same counter numbers the user's files, so ids never meet under "files".
    const std::int64_t fileId = chat.value("next_file", std::int64_t{1});
    chat["next_file"] = fileId + 1;
    const auto key = randomKey();
    // The key is written twice: here, where serveFile checks it, and in the message, from which
    // fileAddress builds the link. The two must be equal or the link answers 404.
    chat["files"][std::to_string(fileId)] = {{"key", key}, {"mime_type", "audio"}, {"bytes", base64(memberVoice())}};
    message["message"] = "";
    message["kind"] = "file";
    message["custom_type"] = "FileMessagePayload";
    // The duration is in milliseconds: 3 seconds become 3000.
    message["data"] = json{{"type", 2}, {"mediaDuration", std::llround(memberVoiceSeconds * 1000)}}.dump();
    // The message describes the file without its bytes, which stay under "files", so reading a
    // conversation does not carry them along.
    message["file"] = {{"id", fileId},
                       {"key", key},
                       {"name", "vocale-" + std::to_string(id) + ".m4a"},
                       {"mime_type", "audio"},
                       {"size", memberVoice().size()},
                       {"thumbnails", json::array()}};
    return message;
}

// Writes the answers whose time has come (on the program's clock).
void settleAnswers(Context& c) {
    // A first look at a copy, so that a request with nothing due does not change the state at all.
    const auto pending = c.backend.state().get(json::json_pointer("/chat/answers"), json::array());
    bool due = false;
    for (const auto& answer : pending) due = due || answer.value("due", std::int64_t{0}) <= c.now;
    if (!due) return;
    c.backend.state().change([&](json& doc) {
        auto& chat = chatIn(doc);
        json left = json::array();
        // The list is read again inside the change, so what is settled is what the document holds
        // at that moment. Answers not yet due are kept in their order.
        for (const auto& answer : chat.value("answers", json::array())) {
            const auto at = answer.value("due", std::int64_t{0});
            if (at > c.now) {
                left.push_back(answer);
                continue;
            }
            const auto url = answer.value("channel", "");
            const auto from = answer.value("from", "");
            const std::int64_t id = chat.value("next_id", std::int64_t{1});
            chat["next_id"] = id + 1;
            // The message bears the time it was due, not the time of the request that writes it:
            // an answer due at 5000 and settled at 9000 is stamped 5000.
            chat["messages"][url].push_back(answerMessage(chat, answer, id, at));
            // Whoever answers has read the conversation up to then.
            chat["reads"][url][from] = at;
        }
        chat["answers"] = left;
    });
}

// The member who answers the user's message: the other one of a direct
// channel, a league's first other member; nobody the user has blocked.
std::optional<std::string> answererIn(const Context& c, const json& chat, const json& channel) {
    for (const auto& id : channel.value("members", json::array())) {
        const auto member = id.get<std::string>();
        // The search stops at the first other member the directory knows. If that one is blocked
        // nobody answers, and the next member is not tried.
        if (member != c.me && c.members.count(member)) return isBlocked(c, chat, member) ? std::nullopt : std::optional(member);
    }
    return std::nullopt;
}

// -- Reading what a request carries --

// What a person reads for a field of a request: its name in words, never the key.
std::string fieldWords(const std::string& key) {
    // Each phrase brings its own preposition because it is set straight after words such as "Il
    // testo": "message" gives "Il testo del messaggio è troppo lungo." A key without an entry
    // falls back to "della richiesta".
    static const std::map<std::string, std::string> words{{"access_token", "del token di accesso"},
                                                          {"channel", "del canale"},
                                                          {"custom_type", "del tipo"},
                                                          {"data", "dei dati"},
                                                          {"description", "della descrizione"},
                                                          {"file_name", "del nome del file"},
                                                          {"message", "del messaggio"},
                                                          {"mime_type", "del tipo di file"},
                                                          {"name", "del nome"},
                                                          {"nickname", "del soprannome"},
                                                          {"option", "dell'opzione"},
                                                          {"request_id", "della richiesta"},
                                                          {"token", "del token"},
                                                          {"user_id", "dell'utente"},
                                                          {"id", "dell'identificativo"},
                                                          {"limit", "del limite"},
                                                          {"before", "del riferimento"},
                                                          {"file", "del file"}};
    auto found = words.find(key);
    return found == words.end() ? std::string("della richiesta") : found->second;
}

// A text of the body: absent (none) or a text within `max` bytes.
std::optional<std::string> optionalText(const json& body, const std::string& key, std::size_t max) {
    // An explicit null counts as absent, like a missing key.
    if (!body.contains(key) || body.at(key).is_null()) return std::nullopt;
    if (!body.at(key).is_string()) refuse(400, "Il valore " + fieldWords(key) + " non è un testo.");
    auto text = body.at(key).get<std::string>();
    // The size is in bytes, so an accented letter in UTF-8 uses two of the allowance.
    if (text.size() > max) refuse(400, "Il testo " + fieldWords(key) + " è troppo lungo.");
    return text;
}

std::string requiredText(const json& body, const std::string& key, std::size_t max) {
    auto text = optionalText(body, key, max);
    // An empty text is refused like a missing one; where empty is allowed, handlers use
    // optionalText.
    if (!text || text->empty()) refuse(400, "Manca il valore " + fieldWords(key) + ".");
    return *text;
}

bool isText(const json& value) { return value.is_string(); }
bool isFlag(const json& value) { return value.is_boolean(); }

// The application reads 3 and 3.0 alike as a whole number, 3.5 not at all.
std::optional<std::int64_t> wholeNumber(const json& value) {
    if (value.is_number_integer()) {
        // An unsigned value above the signed maximum would turn negative when converted, so it is
        // rejected first.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return value.get<std::int64_t>();
    }
    if (!value.is_number_float()) return std::nullopt;
    const double number = value.get<double>();
    // The bound lies below 2^63, about 9.22e18, so the cast that follows is always in range. 3.0
    // gives 3; 3.5 fails the trunc comparison.
    if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) > 9.0e18) return std::nullopt;
    return static_cast<std::int64_t>(number);
}
bool isWhole(const json& value) { return wholeNumber(value).has_value(); }

bool isOptionalOf(const json& object, const char* key, bool (*test)(const json&)) {
    return !object.contains(key) || object.at(key).is_null() || test(object.at(key));
}

// The payload of a message whose custom type names one: the JSON object the
// application's readers accept ("type" a whole number 0...6, each known key
// of its type or null; other keys are ignored). An empty text is accepted:
// readers then take the kind from the file's type.
void checkPayload(const std::optional<std::string>& customType, const std::string& data) {
    static const std::set<std::string> payloadTypes{"UserMessagePayload", "FileMessagePayload", "BroadcastMessagePayload"};
    // Any other custom type passes with its data unread, since only these three names promise a
    // payload.
    if (!customType || !payloadTypes.count(*customType) || data.empty()) return;
    // Parsing without exceptions gives a discarded value for broken text. That is no object, so
    // the next line refuses it as well.
    const auto payload = json::parse(data, nullptr, false);
    if (!payload.is_object()) refuse(400, "I dati del messaggio non sono un oggetto JSON");
    // A missing type becomes null, which wholeNumber turns down, so the type is the one key a
    // payload must have.
    const auto& type = payload.contains("type") ? payload.at("type") : json();
    const auto kind = wholeNumber(type);
    if (!kind || *kind < 0 || *kind > 6) refuse(400, "Tipo del messaggio non valido");
    // These two keys are checked for every payload type; the branches below add those of one type.
    // A user message has no further ones.
    bool fits = isOptionalOf(payload, "localId", isText) && isOptionalOf(payload, "sentFromABlockedSender", isFlag);
    if (*customType == "FileMessagePayload")
        fits = fits && isOptionalOf(payload, "mediaCaption", isText) && isOptionalOf(payload, "mediaDuration", isWhole);
    if (*customType == "BroadcastMessagePayload")
        fits = fits && isOptionalOf(payload, "mediaDuration", isWhole) && isOptionalOf(payload, "mediaUrl", isText) &&
               isOptionalOf(payload, "previewUrl", isText);
    if (!fits) refuse(400, "I dati del messaggio non sono validi");
}

// A file's own name: no folders, no control characters.
void checkFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > maxFileName) refuse(400, "Nome del file non valido");
    // Read as unsigned so that the bytes of accented letters, above 0x7f, pass. As negative chars
    // they would fall below 0x20 and be refused.
    for (unsigned char ch : name)
        if (ch < 0x20 || ch == 0x7f || ch == '/' || ch == '\\') refuse(400, "Nome del file non valido");
}

void checkMimeType(const std::string& mime) {
    if (mime.empty() || mime.size() > maxMimeType) refuse(400, "Tipo del file non valido");
    // A slash is allowed but not asked for, so the bare "audio" passes; serveFile picks a full
    // type for such values.
    for (unsigned char ch : mime)
        if (!std::isalnum(ch) && std::string_view("!#$&^_.+-/").find(static_cast<char>(ch)) == std::string_view::npos)
            refuse(400, "Tipo del file non valido");
}

std::vector<std::pair<double, double>> thumbnailSizes(const json& body) {
    std::vector<std::pair<double, double>> out;
    // No sizes asked for means a message without thumbnails, not a refusal.
    if (!body.contains("thumbnail_sizes") || body.at("thumbnail_sizes").is_null()) return out;
    const auto& sizes = body.at("thumbnail_sizes");
    if (!sizes.is_array() || sizes.size() > maxThumbnails) refuse(400, "Miniature non valide");
    for (const auto& size : sizes) {
        if (!size.is_object() || !size.contains("width") || !size.contains("height") || !size.at("width").is_number() ||
            !size.at("height").is_number())
            refuse(400, "Miniature non valide");
        const double w = size.at("width").get<double>(), h = size.at("height").get<double>();
        // Each side must lie between 1 and 10000, so the scale sendFile computes from it is above
        // zero.
        if (!std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1 || w > maxThumbnailSide || h > maxThumbnailSide)
            refuse(400, "Miniature non valide");
        out.emplace_back(w, h);
    }
    return out;
}

std::string decodedFile(const json& body, const std::string& key, std::size_t max) {
    // The text's length is limited before anything is decoded. Base64 writes every three bytes as
    // four characters, rounded up: for 1048576 bytes that allows 349526 groups, or 1398104
    // characters.
    const auto text = requiredText(body, key, (max + 2) / 3 * 4);
    auto bytes = base64Decoded(text);
    if (!bytes || bytes->empty()) refuse(400, "Il file non è leggibile");
    // Still needed after the length check: 349526 full groups would decode to 1048578 bytes, two
    // more than a limit of 1048576.
    if (bytes->size() > max) refuse(400, "Il file è troppo grande");
    return *bytes;
}

// A PNG's width and height, from its header.
std::optional<std::pair<double, double>> pngSize(const std::string& bytes) {
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of "IHDR",
    // then 4 each for width and height, at offsets 16 and 20.
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
    auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        // PNG numbers are big-endian. The unsigned cast keeps a byte of 0x80 or more from
        // spreading its sign over the higher bits.
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return static_cast<double>(v);
    };
    // A zero side is refused because sendFile divides by both values.
    if (word(16) < 1 || word(20) < 1) return std::nullopt;
    return std::pair{word(16), word(20)};
}

std::optional<std::int64_t> numberOf(const Context& c, const std::string& key) {
    // The body wins over the query. A body value that is no integer counts as absent, while a
    // query text that is no number is refused.
    if (c.body.contains(key)) {
        if (!c.body.at(key).is_number_integer()) return std::nullopt;
        return c.body.at(key).get<std::int64_t>();
    }
    auto it = c.query.find(key);
    if (it == c.query.end() || it->second.empty()) return std::nullopt;
    try {
        std::size_t used = 0;
        auto value = std::stoll(it->second, &used);
        // stoll stops at the first character it cannot use: "12x" gives 12 with 2 characters used
        // of 3, and is refused here.
        if (used != it->second.size()) refuse(400, "Il valore " + fieldWords(key) + " non è un numero.");
        return value;
    } catch (const std::logic_error&) {
        refuse(400, "Il valore " + fieldWords(key) + " non è un numero.");
    }
}

std::string queryText(const Context& c, const std::string& key) {
    auto it = c.query.find(key);
    return it == c.query.end() ? std::string() : it->second;
}

json userChannelOrRefuse(const Context& c, const json& chat, const std::string& url) {
    auto channel = channelNamed(c, chat, url);
    // The same 404 answers for an address that does not exist and for a channel the user is not
    // in, because channelNamed sees only the user's own channels.
    if (!channel) refuse(404, "Canale non trovato");
    return *channel;
}

// -- Routes --

json connect(Context& c) {
    const auto userId = requiredText(c.body, "user_id", 64);
    const auto token = optionalText(c.body, "access_token", 256).value_or("");
    // answerChat has already looked up the account from this same token, so 0 means it is unknown.
    // The user id must also be the one that account acts as.
    if (userId != c.me || token.empty() || c.account == 0) refuse(401, "Token di accesso non valido");
    return {{"user", wireUser(c, chatDocument(c), c.me)}};
}

json listChannels(Context& c) {
    const auto chat = chatDocument(c);
    std::vector<std::string> wanted;
    // Splits "members" at the commas and drops empty parts: "4,,9" gives 4 and 9. With no text the
    // loop runs once and adds nothing.
    for (std::size_t at = 0, next; at <= queryText(c, "members").size(); at = next + 1) {
        const auto members = queryText(c, "members");
        next = members.find(',', at);
        if (next == std::string::npos) next = members.size();
        if (next > at) wanted.push_back(members.substr(at, next - at));
    }
    // Out-of-range values are brought into range, not refused: a limit of 0 becomes 1 and a
    // negative offset 0.
    const auto limit = std::clamp<std::int64_t>(numberOf(c, "limit").value_or(20), 1, maxPage);
    const auto offset = std::max<std::int64_t>(numberOf(c, "offset").value_or(0), 0);
    json page = json::array();
    std::int64_t seen = 0;
    bool more = false;
    for (const auto& channel : channelsOf(c, chat)) {
        const auto members = channel.value("members", json::array());
        // With nobody asked for, all_of is true for every channel, so the list is unfiltered.
        const bool holds = std::all_of(wanted.begin(), wanted.end(), [&](const std::string& id) {
            return std::find(members.begin(), members.end(), json(id)) != members.end();
        });
        if (!holds) continue;
        // The offset counts matching channels only. Of five matches, offset 2 and limit 2 skip two
        // and take the third and fourth.
        if (seen++ < offset) continue;
        // Tested before adding, so meeting one match beyond a full page is what sets has_next; in
        // that example it is the fifth.
        if (static_cast<std::int64_t>(page.size()) == limit) {
            more = true;
            break;
        }
        page.push_back(wireChannel(c, chat, channel));
    }
    return {{"channels", page}, {"has_next", more}};
}

json oneChannel(Context& c) {
    const auto chat = chatDocument(c);
    return {{"channel", wireChannel(c, chat, userChannelOrRefuse(c, chat, queryText(c, "url")))}};
}

json createChannel(Context& c) {
    if (!c.body.contains("user_ids") || !c.body.at("user_ids").is_array()) refuse(400, "Mancano i membri del canale.");
    std::vector<std::string> ids;
    for (const auto& id : c.body.at("user_ids")) {
        if (!id.is_string()) refuse(400, "Utente non valido");
        const auto text = id.get<std::string>();
        if (!c.members.count(text)) refuse(404, "Utente non trovato: " + text);
        // Repeated ids are dropped here, so the member count checked below is one of different
        // people.
        if (std::find(ids.begin(), ids.end(), text) == ids.end()) ids.push_back(text);
    }
    // The creator belongs to the channel even when not listed, and is then put first.
    if (std::find(ids.begin(), ids.end(), c.me) == ids.end()) ids.insert(ids.begin(), c.me);
    // Fewer than two means the user named nobody but themselves.
    if (ids.size() < 2 || ids.size() > maxMembers) refuse(400, "Membri del canale non validi");
    const auto customType = optionalText(c.body, "custom_type", maxCustomType);
    if (customType == directChannelType && ids.size() != 2) refuse(400, "Un canale diretto ha due membri");
    const auto name = optionalText(c.body, "name", maxName).value_or("");
    const auto data = optionalText(c.body, "data", maxData);
    if (c.body.contains("is_distinct") && !c.body.at("is_distinct").is_boolean()) refuse(400, "Il tipo del canale non è valido.");
    const bool distinct = c.body.value("is_distinct", false);
    // Compared as sets, so the order in which members were named does not matter.
    const std::set<std::string> wanted(ids.begin(), ids.end());
    const auto chat = chatDocument(c);
    if (distinct)
        for (const auto& channel : channelsOf(c, chat)) {
            std::set<std::string> members;
            for (const auto& id : channel.value("members", json::array())) members.insert(id.get<std::string>());
            // An existing channel comes back as it is; the name, type and data sent along are not
            // applied to it.
            if (members == wanted) return {{"channel", wireChannel(c, chat, channel)}};
        }
    json made;
    // The number is taken and the channel added in one change, so the counter and the list stay in
    // step. `made` carries the result out for the reply.
    c.backend.state().change([&](json& doc) {
        auto& state = chatIn(doc);
        const std::int64_t number = state.value("next_channel", std::int64_t{1});
        state["next_channel"] = number + 1;
        made = {{"url", "direct-" + std::to_string(number)},
                {"id", "ch-direct-" + std::to_string(number)},
                {"name", name},
                {"custom_type", customType ? json(*customType) : json(nullptr)},
                {"data", data ? json(*data) : json(nullptr)},
                {"members", ids},
                {"created_at", c.now}};
        // A list that does not exist yet is null, and push_back turns null into an array; the
        // other lists of the chat begin the same way.
        state["channels"].push_back(made);
    });
    return {{"channel", wireChannel(c, chatDocument(c), made)}};
}

json listMessages(Context& c) {
    const auto chat = chatDocument(c);
    const auto channel = userChannelOrRefuse(c, chat, queryText(c, "channel"));
    const auto& messages = messagesIn(chat, channel.value("url", ""));
    // Messages are appended with growing ids, so the first match of each search below splits the
    // list cleanly in two.
    std::vector<json> all(messages.begin(), messages.end());
    const auto limit = static_cast<std::size_t>(std::clamp<std::int64_t>(numberOf(c, "limit").value_or(30), 1, maxPage));
    // The page is the half-open range from `from` to `to`, by position in the list and not by id.
    std::size_t from = 0, to = all.size();
    if (auto before = numberOf(c, "before")) {
        // The page ends just before the given id. With ids 1 to 10, before 8 and a limit of 3,
        // `to` is 7 and `from` 4, which are ids 5, 6 and 7.
        to = static_cast<std::size_t>(
            std::find_if(all.begin(), all.end(), [&](const json& m) { return m.value("id", 0) >= *before; }) - all.begin());
        // The test comes first because these are unsigned: subtracting a larger limit would wrap
        // to a huge position.
        from = to > limit ? to - limit : 0;
    } else if (auto after = numberOf(c, "after")) {
        // The page starts just after the given id: with ids 1 to 10 and after 8, it holds 9 and
        // 10. If nothing is newer, `from` equals the size and the page is empty.
        from = static_cast<std::size_t>(
            std::find_if(all.begin(), all.end(), [&](const json& m) { return m.value("id", 0) > *after; }) - all.begin());
        to = std::min(all.size(), from + limit);
    } else {
        // Around a moment: some of what came before it and what followed.
        const auto around = numberOf(c, "around").value_or(0);
        const auto previous = static_cast<std::size_t>(std::clamp<std::int64_t>(numberOf(c, "prev").value_or(30), 0, maxPage));
        const auto next = static_cast<std::size_t>(std::clamp<std::int64_t>(numberOf(c, "next").value_or(100), 1, maxPage));
        // The split is the first message later than the moment, so one sent at exactly that time
        // falls among the previous ones. With a split at 5, prev 2 and next 3, positions 3 to 7
        // are sent.
        const auto split = static_cast<std::size_t>(
            std::find_if(all.begin(), all.end(), [&](const json& m) { return m.value("created_at", std::int64_t{0}) > around; }) -
            all.begin());
        from = split > previous ? split - previous : 0;
        to = std::min(all.size(), split + next);
    }
    json page = json::array();
    for (std::size_t i = from; i < to; ++i) page.push_back(wireMessage(c, chat, all[i]));
    return {{"messages", page}, {"has_previous", from > 0}, {"has_next", to < all.size()}};
}

// Stores a message of the user and books the other member's answer.
json storeMessage(Context& c, const json& channel, json message, const std::string& kind) {
    const auto url = channel.value("url", "");
    const auto chat = chatDocument(c);
    // Chosen before the change, from the copy, so a block already in place keeps an answer from
    // being booked.
    const auto answerer = answererIn(c, chat, channel);
    json stored;
    c.backend.state().change([&](json& doc) {
        auto& state = chatIn(doc);
        // The user's messages and the answers draw their ids from the same counter, so ids follow
        // the order of storing in every channel.
        const std::int64_t id = state.value("next_id", std::int64_t{1});
        state["next_id"] = id + 1;
        message["id"] = id;
        message["created_at"] = c.now;
        message["sender"] = c.me;
        if (message.contains("file")) {
            const std::int64_t fileId = state.value("next_file", std::int64_t{1});
            state["next_file"] = fileId + 1;
            // The file gets its id only here, where the counter can be read and raised in the same
            // change that stores it.
            message["file"]["id"] = fileId;
            state["files"][std::to_string(fileId)] = {{"key", message["file"]["key"]},
                                                      {"mime_type", message["file"]["mime_type"]},
                                                      {"bytes", message["file"]["bytes"]}};
            // The bytes have just been copied under "files". Without this they would be stored a
            // second time in the message.
            message["file"].erase("bytes");
        }
        state["messages"][url].push_back(message);
        // Sending reads the conversation up to one's own message.
        state["reads"][url][c.me] = c.now;
        if (answerer) {
            // Counts the answers waiting in all channels and the messages of this one, the new one
            // included, to vary the text: 1 waiting and 6 messages give 7, the third text.
            const auto answered = state.value("answers", json::array()).size() + messagesIn(state, url).size();
            // A voice message is answered with one.
            json answer{
                {"channel", url}, {"from", *answerer}, {"due", c.now + chatAnswerDelay}, {"text", answerText(kind, answered)}};
            if (kind == "audio") answer["voice"] = true;
            // Only booked here. The message itself appears when settleAnswers runs for a later
            // request at or past the due time.
            state["answers"].push_back(std::move(answer));
        }
        // Copied out once the id, time, sender and file id are in place, since the reply must
        // carry them.
        stored = message;
    });
    return {{"message", wireMessage(c, chatDocument(c), stored)}};
}

json sendText(Context& c) {
    const auto chat = chatDocument(c);
    const auto channel = userChannelOrRefuse(c, chat, requiredText(c.body, "channel", maxName));
    const auto requestId = requiredText(c.body, "request_id", maxRequestId);
    const auto text = requiredText(c.body, "message", maxText);
    const auto customType = optionalText(c.body, "custom_type", maxCustomType);
    const auto data = optionalText(c.body, "data", maxData).value_or("");
    // Like every check of this handler it comes before storeMessage, so a refused message leaves
    // the state as it was.
    checkPayload(customType, data);
    json message{{"request_id", requestId}, {"message", text}, {"kind", "user"}, {"data", data}};
    if (customType) message["custom_type"] = *customType;
    return storeMessage(c, channel, std::move(message), "text");
}

json sendFile(Context& c) {
    const auto chat = chatDocument(c);
    const auto channel = userChannelOrRefuse(c, chat, requiredText(c.body, "channel", maxName));
    const auto requestId = requiredText(c.body, "request_id", maxRequestId);
    const auto mime = requiredText(c.body, "mime_type", maxMimeType);
    checkMimeType(mime);
    const auto name = optionalText(c.body, "file_name", maxFileName);
    // The name may be left out, but when given it must be usable: optionalText lets an empty one
    // through and checkFileName refuses it.
    if (name) checkFileName(*name);
    const auto sizes = thumbnailSizes(c.body);
    const auto customType = optionalText(c.body, "custom_type", maxCustomType);
    const auto data = optionalText(c.body, "data", maxData).value_or("");
    checkPayload(customType, data);
    const auto text = optionalText(c.body, "message", maxText).value_or("");
    // Decoded to check and measure the file. What is stored below is the Base64 text as it
    // arrived, which serveFile decodes again.
    const auto bytes = decodedFile(c.body, "file", maxFileBytes);
    // Each thumbnail is the picture fitted in the size asked for, never enlarged.
    json thumbnails = json::array();
    const auto picture = pngSize(bytes);
    for (const auto& [w, h] : sizes) {
        double width = w, height = h;
        // Only a PNG's size can be read; for any other file the size asked for is reported
        // unchanged.
        if (picture) {
            // The smallest ratio keeps the proportions: a 1000 by 500 picture in 200 by 200 is
            // scaled by 0.2 to 200 by 100. The 1.0 leaves a smaller picture at its own size.
            const double scale = std::min({1.0, w / picture->first, h / picture->second});
            width = std::round(picture->first * scale);
            height = std::round(picture->second * scale);
        }
        thumbnails.push_back({{"width", width}, {"height", height}});
    }
    // Goes in without id, time and sender, which storeMessage adds. The key is made here because
    // storeMessage copies it into the file's entry.
    json message{{"request_id", requestId},
                 {"message", text},
                 {"kind", "file"},
                 {"data", data},
                 {"file",
                  {{"key", randomKey()},
                   {"name", name ? json(*name) : json(nullptr)},
                   {"mime_type", mime},
                   {"size", bytes.size()},
                   {"thumbnails", thumbnails},
                   {"bytes", c.body.at("file")}}}};
    if (customType) message["custom_type"] = *customType;
    // Types may be written in any case, so "IMAGE/PNG" must count as an image too.
    const std::string lower = [&] {
        std::string out;
        for (unsigned char ch : mime) out += static_cast<char>(std::tolower(ch));
        return out;
    }();
    // This kind only picks the answer; the stored message has the kind "file" whatever the type.
    const std::string kind = lower.rfind("image", 0) == 0 ? "image" : lower.rfind("audio", 0) == 0 ? "audio" : "file";
    return storeMessage(c, channel, std::move(message), kind);
}

json deleteMessage(Context& c) {
    const auto chat = chatDocument(c);
    const auto url = userChannelOrRefuse(c, chat, requiredText(c.body, "channel", maxName)).value("url", "");
    if (!c.body.contains("id") || !c.body.at("id").is_number_integer()) refuse(400, "Manca il messaggio da eliminare.");
    const auto id = c.body.at("id").get<std::int64_t>();
    const auto& messages = messagesIn(chat, url);
    auto found =
        std::find_if(messages.begin(), messages.end(), [&](const json& m) { return m.value("id", std::int64_t{0}) == id; });
    // Looked up before the change so that a missing message (404) and someone else's (403) are
    // told apart without touching the state.
    if (found == messages.end()) refuse(404, "Messaggio non trovato");
    if (found->value("sender", "") != c.me) refuse(403, "Si possono eliminare solo i propri messaggi");
    c.backend.state().change([&](json& doc) {
        auto& list = chatIn(doc)["messages"][url];
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->value("id", std::int64_t{0}) == id) {
                // The file goes with its message; its address then answers 404.
                if (it->contains("file") && chatIn(doc)["files"].is_object())
                    chatIn(doc)["files"].erase(std::to_string(it->at("file").value("id", 0)));
                // Erasing makes the loop's iterator invalid, so the loop must be left at once.
                list.erase(it);
                break;
            }
    });
    return json::object();
}

json markRead(Context& c) {
    const auto url = userChannelOrRefuse(c, chatDocument(c), requiredText(c.body, "channel", maxName)).value("url", "");
    // Everything stamped up to this request's time is then read, as wireChannel counts only later
    // messages.
    c.backend.state().change([&](json& doc) { chatIn(doc)["reads"][url][c.me] = c.now; });
    return json::object();
}

json pushTrigger(Context& c) {
    const auto url = userChannelOrRefuse(c, chatDocument(c), requiredText(c.body, "channel", maxName)).value("url", "");
    const auto option = requiredText(c.body, "option", 32);
    static const std::set<std::string> options{"default", "all", "off", "mention_only"};
    if (!options.count(option)) refuse(400, "Opzione non valida");
    // Kept for each account by channel address, so one member's choice does not change what
    // another sees in push_trigger.
    c.backend.state().change([&](json& doc) { ownPushIn(chatIn(doc), c)[url] = option; });
    return json::object();
}

json changeBlock(Context& c, bool block) {
    const auto userId = requiredText(c.body, "user_id", 64);
    // Only people in the account's own leagues can be named, and never oneself.
    if (!c.members.count(userId) || userId == c.me) refuse(404, "Utente non trovato");
    c.backend.state().change([&](json& doc) {
        auto& blocked = ownBlockedIn(chatIn(doc), c);
        auto at = std::find(blocked.begin(), blocked.end(), json(userId));
        // Blocking twice or unblocking someone not blocked changes nothing and still succeeds, so
        // a repeated request does no harm.
        if (block && at == blocked.end()) blocked.push_back(userId);
        if (!block && at != blocked.end()) blocked.erase(at);
    });
    return json::object();
}

json report(Context& c) {
    const auto chat = chatDocument(c);
    const auto channel = userChannelOrRefuse(c, chat, requiredText(c.body, "channel", maxName));
    const auto userId = requiredText(c.body, "user_id", 64);
    const auto members = channel.value("members", json::array());
    // A report must concern another member of the very channel it names.
    if (userId == c.me || std::find(members.begin(), members.end(), json(userId)) == members.end())
        refuse(404, "Utente non trovato nel canale");
    // The category must be a whole number from 0 to 10. It is stored as sent, so the check on its
    // type matters for whoever reads the reports.
    if (!c.body.contains("category") || !c.body.at("category").is_number_integer() ||
        c.body.at("category").get<std::int64_t>() < 0 || c.body.at("category").get<std::int64_t>() > 10)
        refuse(400, "Categoria non valida");
    const auto description = optionalText(c.body, "description", maxDescription).value_or("");
    c.backend.state().change([&](json& doc) {
        chatIn(doc)["reports"].push_back({{"channel", channel.value("url", "")},
                                          {"user_id", userId},
                                          {"category", c.body.at("category")},
                                          {"description", description},
                                          {"at", c.now}});
    });
    return json::object();
}

json updateMe(Context& c) {
    const auto nickname = optionalText(c.body, "nickname", maxNickname);
    // Leaving the nickname out keeps the present one; an empty text would erase it and is refused.
    if (nickname && nickname->empty()) refuse(400, "Il nome non può essere vuoto");
    std::optional<std::string> picture;
    if (c.body.contains("profile_image") && !c.body.at("profile_image").is_null()) {
        const auto bytes = decodedFile(c.body, "profile_image", maxAvatarBytes);
        // Accepts what begins as a PNG with a readable size or with a JPEG's first three bytes.
        // The same PNG test picks the stored type below, so whatever is no PNG there is a JPEG.
        if (!pngSize(bytes) && bytes.compare(0, 3, "\xff\xd8\xff") != 0) refuse(400, "L'immagine del profilo non è un'immagine");
        picture = bytes;
    }
    c.backend.state().change([&](json& doc) {
        auto& state = chatIn(doc);
        if (nickname) ownProfileIn(state, c)["nickname"] = *nickname;
        if (picture) {
            // Each new picture is stored as a new file with its own id and key, so its address
            // changes and a copy kept under the old address is not shown in its place.
            const std::int64_t fileId = state.value("next_file", std::int64_t{1});
            state["next_file"] = fileId + 1;
            const json file{{"id", fileId}, {"key", randomKey()}};
            state["files"][std::to_string(fileId)] = {{"key", file["key"]},
                                                      {"mime_type", pngSize(*picture) ? "image/png" : "image/jpeg"},
                                                      {"bytes", c.body.at("profile_image")}};
            // The whole address is stored, the back-end's base included, and wireUser hands it out
            // unchanged.
            ownProfileIn(state, c)["profile_url"] = fileAddress(c, file);
        }
    });
    return {{"user", wireUser(c, chatDocument(c), c.me)}};
}

json updateMetadata(Context& c) {
    if (!c.body.contains("metadata") || !c.body.at("metadata").is_object()) refuse(400, "Mancano i dati del profilo.");
    const auto& entries = c.body.at("metadata");
    if (entries.size() > maxMetaEntries) refuse(400, "Troppi metadati");
    for (const auto& [key, value] : entries.items())
        if (key.empty() || key.size() > maxMetaKey || !value.is_string() || value.get<std::string>().size() > maxMetaValue)
            refuse(400, "Metadato non valido: " + key);
    // Starts from what wireUser shows, so the default "isProfileComplete" of a profile that has no
    // metadata yet is kept when the first entries are written.
    auto merged = wireUser(c, chatDocument(c), c.me).at("metadata");
    for (const auto& [key, value] : entries.items()) merged[key] = value;
    // Counted again after merging: 15 stored entries and 10 new names are each within the limit of
    // 20 but make 25 together.
    if (merged.size() > maxMetaEntries) refuse(400, "Troppi metadati");
    c.backend.state().change([&](json& doc) { ownProfileIn(chatIn(doc), c)["metadata"] = merged; });
    return {{"metadata", merged}};
}

json registerPushToken(Context& c, bool add) {
    // Adding needs a token. Removing may leave it out, which clears all the account's tokens
    // below.
    const auto token =
        add ? std::optional(requiredText(c.body, "token", maxPushToken)) : optionalText(c.body, "token", maxPushToken);
    if (token && !base64Decoded(*token)) refuse(400, "Token del dispositivo non valido");
    if (add && c.body.contains("unique") && !c.body.at("unique").is_boolean()) refuse(400, "\"unique\" non valido");
    const bool unique = add && c.body.value("unique", false);
    c.backend.state().change([&](json& doc) {
        auto& tokens = ownPushTokensIn(chatIn(doc), c);
        // Emptied before the search, because replacing the list would make an iterator into the
        // old one invalid.
        if (unique || (!add && !token)) tokens = json::array();
        auto at = token ? std::find(tokens.begin(), tokens.end(), json(*token)) : tokens.end();
        // A token already registered is not added twice, and removing one that is not there
        // changes nothing.
        if (add && at == tokens.end()) tokens.push_back(*token);
        if (!add && at != tokens.end()) tokens.erase(at);
    });
    return add ? json{{"status", "success"}} : json::object();
}

// Runs before answerChat looks for an account, so the id and the key in the address alone decide
// whether a file is served.
test::Route serveFile(Context& c) {
    const auto id = queryText(c, "id");
    const auto file = c.backend.state().get(json::json_pointer("/chat/files"), json::object()).value(id, json());
    // An unknown id, a wrong key and a missing key all get the same 404. The test for an empty key
    // keeps an entry stored without one from matching a request without one.
    if (!file.is_object() || id.empty() || file.value("key", "") != queryText(c, "key") || queryText(c, "key").empty())
        return jsonReply({{"error", {{"code", 404}, {"message", "File non trovato"}}}}, 404);
    auto bytes = base64Decoded(file.value("bytes", "")).value_or("");
    auto mime = file.value("mime_type", "");
    // A type without a slash is no full media type, so one is chosen: PNG by its content, "audio"
    // as audio/mp4, which fits the members' .m4a voice, and anything else as plain bytes.
    if (mime.find('/') == std::string::npos) {
        if (pngSize(bytes)) mime = "image/png";
        else if (mime == "audio") mime = "audio/mp4";
        else mime = "application/octet-stream";
    }
    return test::Route(200, {}, std::move(bytes), mime);
}

} // namespace chat_service_detail

bool isChatPath(const std::string& path) { return path.rfind(chat_service_detail::chatPrefix, 0) == 0; }

test::Route answerChat(SampleBackend& backend, const std::string& path, const test::RecordedRequest& request) {
    using namespace chat_service_detail;
    Context c(backend, request);
    c.now = clockOf(request);
    // Expects a path that isChatPath accepted, since it cuts the prefix off without checking it.
    const auto route = path.substr(std::string(chatPrefix).size());
    try {
        if (route == "file") {
            if (request.method != "GET") refuse(405, "Metodo non ammesso");
            return serveFile(c);
        }
        // Every method but GET counts as a write and may carry a body.
        const bool read = request.method == "GET";
        if (!read) {
            // An empty body stands for an empty object, so routes without fields can be called
            // with none. Broken JSON gives a discarded value and is refused on the next line.
            c.body = json::parse(request.body.empty() ? std::string("{}") : request.body, nullptr, false);
            if (!c.body.is_object()) refuse(400, "Richiesta non valida");
        }
        // connect brings its token in the body, every later request in the header.
        c.account = accounts::accountOfChatToken(backend.state(), route == "connect"
                                                                      ? optionalText(c.body, "access_token", 256).value_or("")
                                                                      : request.header("Chat-Token"));
        // The account's own seat: the demo user's, or the one the account coaches.
        if (const auto seat = accounts::seatOf(accounts::byKey(backend.state(), c.account)); seat.user != 0)
            c.me = std::to_string(seat.user);
        // Must follow the two steps above, which set the account and the user id it works from.
        loadDirectory(c);
        using Handler = json (*)(Context&);
        // The flag says whether the route is read with GET. Plain function pointers are enough
        // because the lambdas capture nothing, and the table is built once for all requests.
        static const std::map<std::string, std::pair<bool, Handler>> routes{
            {"channels", {true, listChannels}},
            {"channel", {true, oneChannel}},
            {"messages", {true, listMessages}},
            {"channels/create", {false, createChannel}},
            {"messages/send", {false, sendText}},
            {"files/send", {false, sendFile}},
            {"messages/delete", {false, deleteMessage}},
            {"read", {false, markRead}},
            {"push-trigger", {false, pushTrigger}},
            {"block", {false, [](Context& x) { return changeBlock(x, true); }}},
            {"unblock", {false, [](Context& x) { return changeBlock(x, false); }}},
            {"report", {false, report}},
            {"me", {false, updateMe}},
            {"me/metadata", {false, updateMetadata}},
            {"push-tokens", {false, [](Context& x) { return registerPushToken(x, true); }}},
            {"push-tokens/delete", {false, [](Context& x) { return registerPushToken(x, false); }}},
        };
        // Kept out of the table because it checks the account itself, against the user id sent
        // with the token.
        if (route == "connect") {
            if (read) refuse(405, "Metodo non ammesso");
            return jsonReply(connect(c));
        }
        auto found = routes.find(route);
        if (found == routes.end()) refuse(404, "Indirizzo sconosciuto");
        // The order decides the reply: an unknown route gives 404 even without a token, a missing
        // account 401, and a wrong method 405 only after both.
        if (c.account == 0) refuse(401, "Token di accesso non valido");
        if (found->second.first != read) refuse(405, "Metodo non ammesso");
        // Before the handler, so that lists, unread counts and new ids already take in the answers
        // that have come due.
        settleAnswers(c);
        return jsonReply(found->second.second(c));
    } catch (const ChatRefusal& refusal) {
        return jsonReply({{"error", {{"code", refusal.status}, {"message", refusal.message}}}}, refusal.status);
    } catch (const std::exception& error) {
        // Errors from the JSON library or the system end here. The details go to the program's
        // error output, and the client gets only a general message.
        std::fprintf(stderr, "drovo-sample-backend: %s: %s\n", path.c_str(), error.what());
        return jsonReply({{"error", {{"code", 400}, {"message", "Richiesta non valida"}}}}, 400);
    }
}

} // namespace drovo::sample
