/*
 * Creates and classifies transport errors. make pairs a code with its fixed description, while
 * mayHaveArrived reads the code and the user-info flags to decide whether a failed write may still
 * have reached the server.
 */
#include "Platform/Http/URLError.hpp"

namespace http {

const char* const validationErrorDomain = "HttpResponseValidation";

std::string URLError::description(long code) {
    switch (code) {
    case cancelled: return "Operazione annullata.";
    case badURL: return "L'indirizzo del servizio non \u00e8 valido.";
    case timedOut: return "La richiesta \u00e8 scaduta.";
    case unsupportedURL: return "L'indirizzo del servizio non \u00e8 supportato.";
    case cannotFindHost: return "Impossibile trovare un server con il nome host specificato.";
    case cannotConnectToHost: return "Impossibile connettersi al server.";
    case networkConnectionLost: return "La connessione di rete \u00e8 stata persa.";
    case httpTooManyRedirects: return "Troppi reindirizzamenti.";
    case resourceUnavailable: return "La risorsa richiesta non \u00e8 disponibile.";
    case notConnectedToInternet: return "La connessione Internet sembra non essere attiva.";
    case badServerResponse: return "Risposta del server non valida.";
    case secureConnectionFailed:
        return "Si \u00e8 verificato un errore SSL e non \u00e8 possibile stabilire una connessione sicura con il server.";
    case cannotCreateFile: return "Impossibile creare il file.";
    case cannotOpenFile: return "Impossibile aprire il file.";
    case cannotWriteToFile: return "Impossibile scrivere il file.";
    default: return "Errore sconosciuto.";
    }
}

fnd::Error URLError::make(Code code) {
    return fnd::Error(fnd::Error::urlErrorDomain, code, {{fnd::Error::localizedDescriptionKey, fnd::Value(description(code))}});
}

// Both parts must match, since another domain may use the same number.
bool URLError::is(const fnd::Error& error, Code code) {
    return error.domain() == fnd::Error::urlErrorDomain && error.code() == code;
}

const char* const URLError::requestSentKey = "URLErrorRequestSent";
const char* const URLError::unreadableReplyKey = "URLErrorUnreadableReply";

namespace {
// A missing key or a value that is not a flag counts as false.
bool flagged(const fnd::Error& error, const char* key) {
    auto found = error.userInfo().find(key);
    return found != error.userInfo().end() && found->second.asBool().value_or(false);
}
} // namespace

bool URLError::mayHaveArrived(const fnd::Error& error) {
    // Tested before the domain, so a decoder's error counts whatever domain it carries.
    if (flagged(error, unreadableReplyKey)) return true;
    // Errors of other domains, such as a rejected status code, count as a reply given, hence not
    // in doubt.
    if (error.domain() != fnd::Error::urlErrorDomain) return false;
    switch (error.code()) {
    case timedOut:
    case networkConnectionLost:
    case badServerResponse: return true;
    // The code alone does not tell whether the request had left; the flag does.
    case cancelled: return flagged(error, requestSentKey);
    case badURL:
    case unsupportedURL:
    case cannotFindHost:
    case cannotConnectToHost:
    case notConnectedToInternet:
    case secureConnectionFailed: return false;
    // Codes not listed, such as unknown or httpTooManyRedirects, are treated as in doubt, so a new
    // code that surely leaves nothing behind must be added above.
    default: return true;
    }
}

} // namespace http
