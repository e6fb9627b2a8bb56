/*
 * Saves a nickname and an optional picture for the chat service's current user, then flags the
 * profile as complete. sendUpdates works in a fixed order: it shrinks the picture, sends the user
 * update, and starts markProfileComplete once that update came back without an error. An error at
 * one step ends the chain there and goes to the completion. Results reach the completion through
 * the main queue, which also guards the flag shared by the answer and the time-out.
 */
#include "Core/Scenes/Chat/Profile/ChatSendbirdChatProfileRepository.hpp"

#include "Core/Manager/Logger.hpp"

#include <cstdio>

#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/ChatClient.hpp"
#include "Platform/UI/ImageCodec.hpp"

namespace drovo {

namespace {

void chatProfileLine(const std::string& line) { Logger::log(line); }

std::string chatProfileMegabytes(std::size_t bytes) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(bytes) / 1'048'576.0);
    return text;
}

// Queued even for a failure known at once, so a completion never runs inside the call it was given
// to. An empty completion queues nothing.
void chatProfileOnMain(const ChatProfileRepository::Completion& completion, std::optional<fnd::Error> error) {
    if (!completion) return;
    dispatch::Queue::main()->async([completion, error] { completion(error); });
}

} // namespace

ChatProfileRepository::~ChatProfileRepository() = default;

std::optional<fnd::Data> ChatSendbirdChatProfileRepository::compressImage(const fnd::Data& data, double maxSizeInMB) {
    chatProfileLine("Dimensione dell'immagine originale: " + chatProfileMegabytes(data.size()) + " MB");
    auto bitmap = ui::ImageCodec::decode(data);
    if (bitmap.isFailure()) {
        chatProfileLine("Errore nel caricare l'immagine dai dati originali.");
        return std::nullopt;
    }
    // A maximum of 5 gives 5,242,880 bytes.
    const double limit = maxSizeInMB * 1'048'576.0;
    // Repeated subtraction leaves a tiny positive rest after 0.1, so an eleventh pass runs; its
    // percentage rounds to 0 and is raised to 1, the lowest quality tried. Adding 0.5 keeps the
    // steps even: 0.7000000000000001 becomes 70.
    for (double quality = 1.0; quality > 0; quality -= 0.1) {
        const int percent = std::max(1, static_cast<int>(quality * 100 + 0.5));
        auto encoded = ui::ImageCodec::encodeJPEG(bitmap.value(), percent);
        // A quality the encoder fails at is skipped; the lower ones still get their try.
        if (encoded.isFailure()) continue;
        chatProfileLine("Dimensione dell'immagine compressa: " + chatProfileMegabytes(encoded.value().size()) + " MB");
        if (static_cast<double>(encoded.value().size()) <= limit) return encoded.value();
    }
    return std::nullopt;
}

void ChatSendbirdChatProfileRepository::sendUpdates(const std::optional<fnd::Data>& imageData, const std::string& nickname,
                                                    Completion completion) {
    services::ChatUserUpdateParams params;
    params.nickname = nickname;
    if (imageData) {
        auto compressed = compressImage(*imageData, 5);
        // Nothing has been sent yet, so the nickname stays unsaved too when the picture cannot be
        // made to fit.
        if (!compressed) return chatProfileOnMain(completion, makeError(ChatError::compressionImageForUpdatingProfileFailed));
        params.profileImage = std::move(*compressed);
    }
    std::weak_ptr<ChatSendbirdChatProfileRepository> weak = weak_from_this();
    services::ChatClient::shared()->updateCurrentUserInfo(params, [weak, completion](const std::optional<fnd::Error>& error) {
        dispatch::Queue::main()->async([weak, completion, error] {
            if (error) {
                if (completion) completion(error);
                return;
            }
            if (auto self = weak.lock()) self->markProfileComplete(completion);
        });
    });
}

void ChatSendbirdChatProfileRepository::markProfileComplete(Completion completion) {
    auto client = services::ChatClient::shared();
    // Tested before the timer starts, so this path leaves no time-out pending.
    if (!client->currentUser()) {
        chatProfileLine("Errore: utente corrente non trovato");
        return chatProfileOnMain(completion, makeError(ChatError::userNotFound));
    }
    // The answer and the time-out both come on the main queue: the first one wins.
    auto done = std::make_shared<bool>(false);
    // An answer does not cancel the timer: it still fires after 25 seconds and finds the flag set.
    // Both callbacks touch the flag on the main queue only, so it needs no lock.
    dispatch::Queue::main()->asyncAfter(profileTimeOut, [done, completion] {
        if (*done) return;
        *done = true;
        if (completion) completion(makeError(ChatError::updateProfileTimeOut));
    });
    // A time-out does not withdraw this request; an answer that comes later is dropped.
    client->updateCurrentUserMetaData({{"isProfileComplete", "true"}},
                                      [done, completion](const auto&, const std::optional<fnd::Error>& error) {
                                          dispatch::Queue::main()->async([done, completion, error] {
                                              if (*done) return;
                                              *done = true;
                                              if (completion) completion(error);
                                          });
                                      });
}

} // namespace drovo
