#pragma once
// The documents' endpoints ("v1_legaDocumenti/..."). The deletion and the
// upload change data on the server: no stored "state", never kept nor served
// from a stored body. The upload is a PUT of a six-part form ("file",
// "id_lega", "titolo", "testo", "nome_allegato", "formato").
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/NetworkFormData.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Scenes/Communications/Documents/DocumentRecords.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT DocumentsService : public DrovoService<DocumentsService, ResponseWrapper<Docs>> {
public:
    DocumentsService() = default;
    explicit DocumentsService(std::string cursor) : query(DocumentsRequest{std::move(cursor)}) {}

    std::string path() const { return "v1_legaDocumenti/lista"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<DocumentsRequest> queryRequest() const { return query; }
    bool usesStoredReplies() const { return !fresh; }
    bool shouldCacheDataResponse() const { return !fresh; }

    std::optional<DocumentsRequest> query;
    // What the server holds now, never a stored reply (nor kept as one).
    bool fresh = false;
};

class CORE_EXPORT DocumentDeleteService : public DrovoService<DocumentDeleteService, ResponseWrapper<bool>> {
public:
    DocumentDeleteService() = default;
    explicit DocumentDeleteService(const Document& document)
        : query(DocumentDeleteRequest{document.date, document.attachmentName, toRaw(document.format)}) {}

    std::string path() const { return "v1_legaDocumenti/elimina"; }
    http::HTTPMethod method() const { return http::HTTPMethod::delete_; }
    std::optional<DocumentDeleteRequest> queryRequest() const { return query; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

    std::optional<DocumentDeleteRequest> query;
};

class CORE_EXPORT DocumentCreateService : public DrovoService<DocumentCreateService, ResponseWrapper<bool>> {
public:
    DocumentCreateService() = default;
    explicit DocumentCreateService(DocumentCreateRequest request) : document(std::move(request)) {}

    std::string path() const { return "v1_legaDocumenti/set"; }
    http::HTTPMethod method() const { return http::HTTPMethod::put; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

    // The six parts in their order; a file that cannot be read is an error
    // and nothing is sent.
    fnd::Result<std::vector<NetworkFormData>> formData() const;
    // Progress (fraction sent) and the one completion arrive on the main queue.
    void upload(std::function<void(double)> progress, Completion completion) const;

    DocumentCreateRequest document;
};

} // namespace drovo
