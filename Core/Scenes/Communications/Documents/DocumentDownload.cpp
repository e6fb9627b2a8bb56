/*
 * Turns a document's link into a URL, fetches it and writes the bytes to a file in the temporary
 * folder. The reply is handled on a background queue, where the status is checked, a file name is
 * chosen and the file is written. The result, a path or an error, is then delivered on the main
 * queue. The name comes from the reply's header or else from the URL, with the attachment's name
 * and a fixed word as fallbacks.
 */
#include "Core/Scenes/Communications/Documents/DocumentDownload.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Http/Client.hpp"
#include "Platform/Http/DataRequest.hpp"
#include "Platform/Http/DataResponse.hpp"

namespace drovo {

namespace {

// The parameter is unsigned because isalnum is undefined for negative values, which bytes above
// 127 would be as plain char. Separators such as ':', '/' and '?' are let through so that a link
// keeps its structure.
bool documentDownloadQueueAllowed(unsigned char c) {
    if (std::isalnum(c)) return true;
    static const std::string allowed = "!$&'()*+,-./:;=?@_~";
    return allowed.find(static_cast<char>(c)) != std::string::npos;
}

std::string documentDownloadEncoded(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (documentDownloadQueueAllowed(c)) {
            out += static_cast<char>(c);
        } else {
            // Works byte by byte, high half first: a space (0x20) becomes "%20", and a UTF-8 "à"
            // (0xC3 0xA0) becomes "%C3%A0".
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace

std::optional<fnd::URL> documentLinkURL(const std::string& link) {
    if (link.empty()) return std::nullopt;
    // The link is tried as it stands first, so one that already parses keeps its escapes; encoding
    // it regardless would turn "%20" into "%2520".
    if (auto url = fnd::URL::fromString(link)) return url;
    return fnd::URL::fromString(documentDownloadEncoded(link));
}

std::optional<std::string> documentSafeFileName(const std::string& name) {
    // Keeps only what follows the last slash of either kind: "docs/a.pdf" gives "a.pdf", while
    // "docs/" leaves nothing and is refused. "." and ".." are refused because they name folders.
    const auto slash = name.find_last_of("/\\");
    std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    if (last.empty() || last == "." || last == ".." || last.find('\0') != std::string::npos) return std::nullopt;
    return last;
}

std::string documentFileName(const std::optional<std::string>& suggested, const std::string& attachmentName) {
    if (suggested)
        if (auto safe = documentSafeFileName(*suggested)) return *safe;
    if (auto safe = documentSafeFileName(attachmentName)) return *safe;
    return "documento";
}

std::optional<std::string> documentDispositionFileName(const std::string& disposition) {
    const auto at = disposition.find("filename=");
    if (at == std::string::npos) return std::nullopt;
    // 9 is the length of "filename=". A quoted value ends at the next quote, so a semicolon inside
    // it is kept; an unquoted one ends at the first semicolon and loses its trailing blanks.
    std::string value = disposition.substr(at + 9);
    if (!value.empty() && value.front() == '"') {
        const auto end = value.find('"', 1);
        return end == std::string::npos ? value.substr(1) : value.substr(1, end - 1);
    }
    const auto end = value.find(';');
    if (end != std::string::npos) value = value.substr(0, end);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return value;
}

void downloadDocument(const fnd::URL& url, const std::string& attachmentName,
                      std::function<void(fnd::Result<std::filesystem::path>)> completion) {
    auto main = dispatch::Queue::main();
    http::Client::shared()
        .request(http::URLRequest(url))
        ->response(dispatch::Queue::global(dispatch::QoS::utility),
                   [main, url, attachmentName, completion = std::move(completion)](const http::DataResponse& reply) {
                       // Each outcome goes through this helper, so the completion runs on the main
                       // queue while the file is written off it.
                       auto deliver = [main, completion](fnd::Result<std::filesystem::path> result) {
                           main->async([completion, result = std::move(result)] { completion(result); });
                       };
                       if (reply.error) return deliver(*reply.error);
                       // Without a response the status is 0 and fails the range check below, so
                       // the later use of reply.response is reached only when there is one.
                       const int status = reply.response ? reply.response->statusCode() : 0;
                       // An error page is no document.
                       if (status < 200 || status > 299 || !reply.data)
                           return deliver(fnd::Error(documentDownloadErrorDomain, status));
                       std::optional<std::string> suggested;
                       if (auto disposition = reply.response->value("Content-Disposition"))
                           suggested = documentDispositionFileName(*disposition);
                       // The URL's last part is used only when the header gives no name at all. An
                       // empty name in the header still counts as given; documentFileName then
                       // rejects it and goes on to the attachment's name.
                       if (!suggested) suggested = url.lastPathComponent();
                       const auto target =
                           fnd::FileManager::defaultManager().temporaryDirectory() / documentFileName(suggested, attachmentName);
                       const auto& bytes = *reply.data;
                       auto written = fnd::FileManager::defaultManager().writeAtomically(
                           target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
                       // A file that could not be written is never previewed (it may be an older one).
                       if (written.isFailure()) {
                           (void)fnd::FileManager::defaultManager().removeItem(target);
                           // The outcome of the removal is ignored, so the caller gets the error
                           // of the write itself.
                           return deliver(written.error());
                       }
                       deliver(target);
                   });
}

} // namespace drovo
