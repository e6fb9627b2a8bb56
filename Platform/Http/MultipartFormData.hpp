#pragma once
// A multipart form ("multipart/form-data"): parts in the order appended, each
// with a name, an optional file name and an optional media type.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "HttpExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Http/Bytes.hpp"

namespace http {

class HTTP_EXPORT MultipartFormData {
public:
    struct Part {
        std::string name;
        std::optional<std::string> fileName;
        std::optional<std::string> mimeType;
        Bytes data;
    };

    // A random boundary unless one is given.
    MultipartFormData();
    explicit MultipartFormData(std::string boundary);

    // A file part.
    void append(Bytes data, std::string name, std::string fileName, std::string mimeType);
    // A plain field part: no file name, no media type.
    void append(Bytes data, std::string name);

    const std::string& boundary() const { return boundary_; }
    const std::vector<Part>& parts() const { return parts_; }
    // "multipart/form-data; boundary=<boundary>".
    std::string contentType() const;
    // Size of the encoded form in bytes.
    std::uint64_t contentLength() const;

    Bytes encode() const;
    // Writes the encoded form to the file (created or replaced).
    fnd::VoidResult writeEncoded(const std::filesystem::path& file) const;

private:
    std::string partHeader(const Part& part, bool first) const;
    std::string closing() const;

    std::string boundary_;
    std::vector<Part> parts_;
};

} // namespace http
