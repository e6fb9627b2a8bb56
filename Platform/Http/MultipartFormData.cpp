/*
 * Builds multipart/form-data bodies: appended parts are held in order and turned into bytes on
 * demand. partHeader and closing produce all the framing text, and contentLength, encode and
 * writeEncoded walk the parts with the same two helpers. The announced length therefore matches
 * the bytes written, as long as framing changes are made in those helpers and not in one of the
 * walkers.
 */
#include "Platform/Http/MultipartFormData.hpp"

#include <cstdio>
#include <random>

#include "Platform/Http/URLError.hpp"

namespace http {
namespace {

// Sixteen random hex digits give 64 bits, which makes a clash between the boundary and bytes
// inside a part very unlikely.
std::string randomBoundary() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    static const char hex[] = "0123456789abcdef";
    std::string out = "drovo.boundary.";
    for (int i = 0; i < 16; ++i) out += hex[digit(device)];
    return out;
}

// Quotes, CR and LF in names would end the header field early; they are
// percent-escaped as browsers do for form fields.
std::string quoted(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"') out += "%22";
        else if (c == '\r') out += "%0D";
        else if (c == '\n') out += "%0A";
        else out += c;
    }
    return out;
}

// Drops CR and LF instead of escaping them, so the value stays on its own header line: "a\r\nb"
// becomes "ab".
std::string headerValue(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

} // namespace

MultipartFormData::MultipartFormData() : boundary_(randomBoundary()) {}
MultipartFormData::MultipartFormData(std::string boundary) : boundary_(std::move(boundary)) {}

void MultipartFormData::append(Bytes data, std::string name, std::string fileName, std::string mimeType) {
    parts_.push_back(Part{std::move(name), std::move(fileName), std::move(mimeType), std::move(data)});
}

void MultipartFormData::append(Bytes data, std::string name) {
    parts_.push_back(Part{std::move(name), std::nullopt, std::nullopt, std::move(data)});
}

std::string MultipartFormData::contentType() const { return "multipart/form-data; boundary=" + boundary_; }

std::string MultipartFormData::partHeader(const Part& part, bool first) const {
    // The CRLF before a delimiter belongs to the delimiter, not to the preceding data, so the
    // first part goes without it.
    std::string h = first ? "--" : "\r\n--";
    h += boundary_;
    h += "\r\nContent-Disposition: form-data; name=\"" + quoted(part.name) + "\"";
    if (part.fileName) h += "; filename=\"" + quoted(*part.fileName) + "\"";
    h += "\r\n";
    if (part.mimeType) h += "Content-Type: " + headerValue(*part.mimeType) + "\r\n";
    // This blank line ends the part's headers; the data follows directly.
    h += "\r\n";
    return h;
}

std::string MultipartFormData::closing() const { return (parts_.empty() ? "--" : "\r\n--") + boundary_ + "--\r\n"; }

// With boundary "B" and one field "a" holding "1", the header takes 49 bytes, the data 1 and the
// closing 9, so 59. A form without parts is just "--B--" and CRLF, 7 bytes.
std::uint64_t MultipartFormData::contentLength() const {
    std::uint64_t n = 0;
    for (std::size_t i = 0; i < parts_.size(); ++i) n += partHeader(parts_[i], i == 0).size() + parts_[i].data.size();
    return n + closing().size();
}

Bytes MultipartFormData::encode() const {
    Bytes out;
    out.reserve(static_cast<std::size_t>(contentLength()));
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        std::string h = partHeader(parts_[i], i == 0);
        out.insert(out.end(), h.begin(), h.end());
        out.insert(out.end(), parts_[i].data.begin(), parts_[i].data.end());
    }
    std::string c = closing();
    out.insert(out.end(), c.begin(), c.end());
    return out;
}

fnd::VoidResult MultipartFormData::writeEncoded(const std::filesystem::path& file) const {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return URLError::make(URLError::cannotCreateFile);
    bool ok = true;
    auto put = [&](const void* data, std::size_t n) {
        // After the first failure the remaining puts do nothing. Empty data is skipped because its
        // pointer may be null.
        if (ok && n && std::fwrite(data, 1, n, f) != n) ok = false;
    };
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        std::string h = partHeader(parts_[i], i == 0);
        put(h.data(), h.size());
        put(parts_[i].data.data(), parts_[i].data.size());
    }
    std::string c = closing();
    put(c.data(), c.size());
    // Closing flushes buffered bytes, so a full disk may show up only here.
    if (std::fclose(f) != 0) ok = false;
    if (!ok) {
        std::error_code ec;
        // The error_code overload does not throw if the removal fails, so the caller still gets
        // the write error.
        std::filesystem::remove(file, ec);
        return URLError::make(URLError::cannotWriteToFile);
    }
    return fnd::Unit{};
}

} // namespace http
