#include "Platform/UI/DocumentPreviewController.hpp"

#include <algorithm>
#include <cctype>
#include <map>

namespace ui {

DocumentPreviewController::DocumentPreviewController(std::filesystem::path fileURL) : fileURL_(std::move(fileURL)) {
    typeIdentifier = knownTypeIdentifier(fileURL_).value_or("public.content");
    name = fileURL_.filename().string();
}

std::optional<std::string> DocumentPreviewController::knownTypeIdentifier(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> types = {
        {"pdf", "com.adobe.pdf"},
        {"doc", "com.microsoft.word.doc"},
        {"docx", "org.openxmlformats.wordprocessingml.document"},
        {"xls", "com.microsoft.excel.xls"},
        {"xlsx", "org.openxmlformats.spreadsheetml.sheet"},
        {"jpg", "public.jpeg"},
        {"jpeg", "public.jpeg"},
        {"png", "public.png"},
        {"txt", "public.plain-text"},
    };
    std::string extension = file.extension().string();
    if (extension.size() < 2) return std::nullopt;
    extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto found = types.find(extension);
    if (found == types.end()) return std::nullopt;
    return found->second;
}

} // namespace ui
