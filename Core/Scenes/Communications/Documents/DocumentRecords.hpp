#pragma once
// The league's documents on the main API: the formats, a document, a page of
// the list with its cursor, and the query records of the list and the
// deletion and the data of a new document. Only .cpp files include this
// header (field tables).
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The raw values match exactly, case included ("PDF" is no format).
enum class DocumentFormat { pdf, doc, docx, xls, xlsx, jpg, png, jpeg };
CORE_EXPORT std::string toRaw(DocumentFormat format);
CORE_EXPORT bool fromRaw(const std::string& raw, DocumentFormat& out);
// The name of the format's icon image.
CORE_EXPORT std::string documentFormatIconName(DocumentFormat format);

struct Document {
    std::int64_t leagueId = 0;
    std::optional<std::string> title;
    std::optional<std::string> text;
    std::string attachmentName;
    std::string date;
    DocumentFormat format = DocumentFormat::pdf;
    std::int64_t userId = 0;
    bool visible = false;
    std::string link;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id_lega", &Document::leagueId), optional("titolo", &Document::title),
                          optional("testo", &Document::text),       required("nome_allegato", &Document::attachmentName),
                          required("data", &Document::date),        required("formato", &Document::format),
                          required("id_utente", &Document::userId), required("visibile", &Document::visible),
                          required("link", &Document::link)};
    }
    bool operator==(const Document&) const = default;
};

struct Docs {
    std::vector<Document> docs;
    std::string lastDate;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("docs", &Docs::docs), required("last_data", &Docs::lastDate)};
    }
    bool operator==(const Docs&) const = default;
};

struct DocumentsRequest {
    std::string date;
    static constexpr auto fields() { return std::tuple{fnd::json::required("data", &DocumentsRequest::date)}; }
    bool operator==(const DocumentsRequest&) const = default;
};

// A document has no identifier: it is named by these three values of its record.
struct DocumentDeleteRequest {
    std::string date;
    std::string attachmentName;
    std::string format;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("data", &DocumentDeleteRequest::date),
                          required("nome_allegato", &DocumentDeleteRequest::attachmentName),
                          required("formato", &DocumentDeleteRequest::format)};
    }
    bool operator==(const DocumentDeleteRequest&) const = default;
};

// A new document; sent only as the six-part form of the upload.
struct DocumentCreateRequest {
    std::int64_t leagueId = 0;
    std::string title;
    std::string text;
    // The local file's name and its extension, unchanged.
    std::string attachmentName;
    std::string format;
    // The local file's path.
    std::string fileURL;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id_lega", &DocumentCreateRequest::leagueId),
                          required("titolo", &DocumentCreateRequest::title),
                          required("testo", &DocumentCreateRequest::text),
                          required("nome_allegato", &DocumentCreateRequest::attachmentName),
                          required("formato", &DocumentCreateRequest::format),
                          required("file", &DocumentCreateRequest::fileURL)};
    }
    bool operator==(const DocumentCreateRequest&) const = default;
};

} // namespace drovo
