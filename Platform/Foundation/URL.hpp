#pragma once
// An absolute or relative URL reference, always a valid one: building from a
// text that is not a URL gives none.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FoundationExport.hpp"
#include "Platform/Foundation/URLComponents.hpp"

namespace fnd {

class FOUNDATION_EXPORT URL {
public:
    static std::optional<URL> fromString(std::string_view text);
    // A "file://" URL of an absolute path (the path is percent-encoded).
    static URL fileURL(const std::string& absolutePath);

    const std::string& absoluteString() const { return string_; }
    const URLComponents& components() const { return components_; }

    std::optional<std::string> scheme() const { return components_.scheme(); }
    std::optional<std::string> host() const { return components_.host(); }
    std::optional<int> port() const { return components_.port(); }
    std::optional<std::string> user() const { return components_.user(); }
    std::optional<std::string> password() const { return components_.password(); }
    // Decoded, without a trailing "/" (except for the root path itself).
    std::string path() const;
    // Encoded, as in the text.
    std::optional<std::string> query() const { return components_.percentEncodedQuery(); }
    std::optional<std::string> fragment() const { return components_.percentEncodedFragment(); }
    bool isFileURL() const;

    // "/" first for an absolute path, then each decoded segment.
    std::vector<std::string> pathComponents() const;
    std::string lastPathComponent() const;
    std::string pathExtension() const;
    // Adds the text to the path after a "/" (characters a path cannot hold are
    // percent-encoded; a "/" inside it separates segments).
    URL appendingPathComponent(const std::string& component) const;

    bool operator==(const URL& other) const { return string_ == other.string_; }

private:
    friend class URLComponents;
    URL(std::string text, URLComponents components) : string_(std::move(text)), components_(std::move(components)) {}
    std::string string_;
    URLComponents components_;
};

} // namespace fnd
