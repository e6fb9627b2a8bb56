#pragma once
// The system's preview of a local file (stand-in): it shows nothing of the
// file's content, it keeps what the preview was opened on (the file, its type
// identifier and its name) and is presented like any screen.
#include <filesystem>
#include <optional>
#include <string>

#include "Platform/UI/ViewController.hpp"

namespace ui {

class UI_EXPORT DocumentPreviewController : public ViewController {
public:
    // The type identifier the system reports for the file's extension, else
    // "public.content"; the name is the file's last path component.
    explicit DocumentPreviewController(std::filesystem::path fileURL);

    const std::filesystem::path& fileURL() const { return fileURL_; }
    std::string typeIdentifier;
    std::string name;

    // The type identifier known for a file's extension (any case); none when unknown.
    static std::optional<std::string> knownTypeIdentifier(const std::filesystem::path& file);

private:
    std::filesystem::path fileURL_;
};

} // namespace ui
