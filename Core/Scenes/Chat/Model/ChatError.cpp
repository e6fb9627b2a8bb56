/*
 * Carries the chat's failures as platform errors and back: makeError packs a case into domain,
 * code and description, and chatError recovers it from domain and code alone. The toast functions
 * take any error, not just the chat's own, and leave the wording to errorToastText.
 */
#include "Core/Scenes/Chat/Model/ChatError.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Helper/ToastPresenter.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {

// What a person reads of each failure: the feature's own words, never its domain.
const char* chatErrorText(ChatError error) {
    switch (error) {
    case ChatError::userNotFound: return "Utente della chat non trovato.";
    case ChatError::channelNotFound: return "Canale della chat non trovato.";
    case ChatError::invalidImageMessage: return "L'immagine del messaggio non è valida.";
    case ChatError::createParametersForNewChannelError: return "Impossibile creare il nuovo canale.";
    case ChatError::updateProfileTimeOut: return "Il profilo della chat non è stato aggiornato in tempo.";
    case ChatError::compressionImageForUpdatingProfileFailed: return "Impossibile preparare l'immagine del profilo.";
    case ChatError::leagueDataDecodingError: return "Impossibile leggere i dati della lega per la chat.";
    case ChatError::groupChannelDataDecodingError: return "Impossibile leggere i dati del canale.";
    case ChatError::retrieveChannelMemberFailed: return "Impossibile recuperare i partecipanti del canale.";
    case ChatError::getSharedChannelsFailed: return "Impossibile recuperare i canali condivisi.";
    }
    return "Errore della chat.";
}

} // namespace

fnd::Error makeError(ChatError error) {
    // The code is the case's position, so reordering the enum changes what each code means.
    return fnd::Error(chatErrorDomain, static_cast<long>(error),
                      {{fnd::Error::localizedDescriptionKey, std::string(chatErrorText(error))}});
}

std::optional<ChatError> chatError(const fnd::Error& error) {
    // The range check keeps the cast below on a real case: 9 passes, 10 gives none. A case added
    // after the last one needs this bound moved.
    if (error.domain() != chatErrorDomain || error.code() < 0 ||
        error.code() > static_cast<long>(ChatError::getSharedChannelsFailed))
        return std::nullopt;
    return static_cast<ChatError>(error.code());
}

// Its domain is not the chat's, so chatError gives none for it.
fnd::Error chatGenericError() { return fnd::Error("Errore Generico", 1001); }

std::string chatErrorToastText(const fnd::Error& error) { return errorToastText(error); }

void showChatErrorToast(const fnd::Error& error, const std::weak_ptr<ui::ViewController>& screen) {
    // Locking keeps the screen alive until the toast is handed over. Its view is asked for only
    // once loaded; otherwise null is passed.
    auto shown = screen.lock();
    ToastPresenter::shared()->showOn(chatErrorToastText(error), ToastStyle::error,
                                     shown && shown->isViewLoaded() ? shown->view() : nullptr);
}

} // namespace drovo
