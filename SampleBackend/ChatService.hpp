#pragma once
// The demo's chat service, under "chat/v1/" on the back-end's server: the
// members of the demo user's leagues, one group channel per league, the
// direct channels the user opens, and their messages (text, images, voice
// recordings and other files), kept in the back-end's state so a restart
// keeps them. Another member answers each message a few seconds later, on
// the program's clock, and a voice message with a recording of its own (AAC
// at 12 kHz, mono); due answers are written when a request comes, so the
// conversation moves with the console's waits.
//
// The wire is JSON both ways. A connection trades the chat token of the
// login for the user; every other call carries it in "Chat-Token" and is
// refused (401) without it. Errors are {"error": {"code", "message"}} with
// an HTTP status of 400, 401, 403 or 404, and a refused call changes nothing.
// Files are fetched by an address holding a key of their own, so a picture
// can be shown by whoever was handed its message, and by nobody else.
#include <cstdint>
#include <optional>
#include <string>

#include "support/LoopbackServer.hpp"

namespace drovo::sample {

class SampleBackend;

// True for the paths the chat service answers.
bool isChatPath(const std::string& path);

// The reply to a chat request (the path without its leading "/").
test::Route answerChat(SampleBackend& backend, const std::string& path, const test::RecordedRequest& request);

// How long the other member takes to answer, in milliseconds.
inline constexpr std::int64_t chatAnswerDelay = 4000;

} // namespace drovo::sample
