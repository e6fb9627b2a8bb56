#include "Core/Scenes/Communications/Documents/DocumentServices.hpp"

#include "Core/Network/NetworkUpload.hpp"
#include "Platform/Foundation/FileManager.hpp"

namespace drovo {

namespace {

NetworkFormData documentServicesField(const std::string& key, const std::string& text) {
    NetworkFormData part;
    part.data = fnd::Data(text.begin(), text.end());
    part.key = key;
    part.plainField = true;
    return part;
}

} // namespace

std::string toRaw(DocumentFormat format) {
    switch (format) {
    case DocumentFormat::pdf: return "pdf";
    case DocumentFormat::doc: return "doc";
    case DocumentFormat::docx: return "docx";
    case DocumentFormat::xls: return "xls";
    case DocumentFormat::xlsx: return "xlsx";
    case DocumentFormat::jpg: return "jpg";
    case DocumentFormat::png: return "png";
    case DocumentFormat::jpeg: return "jpeg";
    }
    return "";
}

bool fromRaw(const std::string& raw, DocumentFormat& out) {
    for (auto format : {DocumentFormat::pdf, DocumentFormat::doc, DocumentFormat::docx, DocumentFormat::xls, DocumentFormat::xlsx,
                        DocumentFormat::jpg, DocumentFormat::png, DocumentFormat::jpeg}) {
        if (toRaw(format) == raw) {
            out = format;
            return true;
        }
    }
    return false;
}

std::string documentFormatIconName(DocumentFormat format) {
    switch (format) {
    case DocumentFormat::docx: return "doc";
    case DocumentFormat::xlsx: return "xls";
    case DocumentFormat::jpeg: return "jpg";
    default: return toRaw(format);
    }
}

fnd::Result<std::vector<NetworkFormData>> DocumentCreateService::formData() const {
    auto bytes = fnd::FileManager::defaultManager().contents(document.fileURL);
    if (bytes.isFailure()) return bytes.error();
    NetworkFormData file;
    file.data = std::move(bytes).value();
    file.key = "file";
    file.filename = document.attachmentName;
    file.mimeType = "application/octet-stream";
    return std::vector<NetworkFormData>{file,
                                        documentServicesField("id_lega", std::to_string(document.leagueId)),
                                        documentServicesField("titolo", document.title),
                                        documentServicesField("testo", document.text),
                                        documentServicesField("nome_allegato", document.attachmentName),
                                        documentServicesField("formato", document.format)};
}

void DocumentCreateService::upload(std::function<void(double)> progress, Completion completion) const {
    auto parts = formData();
    auto main = dispatch::Queue::main();
    if (parts.isFailure()) {
        main->async([completion = std::move(completion), error = parts.error()] { completion(error); });
        return;
    }
    NetworkUpload::upload(*this, parts.value(), dispatch::Queue::global(dispatch::QoS::utility), main, main, std::move(progress),
                          std::move(completion));
}

} // namespace drovo
