#pragma once
// Fetching a document's attachment into the temporary folder for the preview.
// A download counts only with a 2xx status and a successful write; the file
// is named after the last path component of the server's suggestion (never
// "", "." or ".."), else after the attachment's own name, so nothing is ever
// written outside the temporary folder.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

inline constexpr const char* documentDownloadErrorDomain = "DocumentDownload";

// The link as an address: as it is when it already is one, else
// percent-encoded for a query first; none when neither works.
CORE_EXPORT std::optional<fnd::URL> documentLinkURL(const std::string& link);

// The last path component of the name, none when that is "", "." or "..".
CORE_EXPORT std::optional<std::string> documentSafeFileName(const std::string& name);
// The suggested name's safe form, else the attachment name's, else "documento".
CORE_EXPORT std::string documentFileName(const std::optional<std::string>& suggested, const std::string& attachmentName);
// The file name of a Content-Disposition value ("attachment; filename=...").
CORE_EXPORT std::optional<std::string> documentDispositionFileName(const std::string& disposition);

// One plain request (no application header fields, no stored replies); the
// completion runs once on the main queue with the written file.
CORE_EXPORT void downloadDocument(const fnd::URL& url, const std::string& attachmentName,
                                  std::function<void(fnd::Result<std::filesystem::path>)> completion);

} // namespace drovo
