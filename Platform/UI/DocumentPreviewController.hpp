#pragma once
// The system's preview of a local file (stand-in): a bar with "Fine" and the
// file's name over what can be shown of the file here: a picture (PNG, JPEG,
// GIF) or a plain text as it is, any other file (no engine draws its pages)
// as a card with its kind and size. It keeps what it was opened on (the
// file, its type identifier and its name) and is presented like any screen.
#include <cstdint>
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
    void loadView() override;

    const std::filesystem::path& fileURL() const { return fileURL_; }
    std::string typeIdentifier;
    std::string name;

    // The type identifier known for a file's extension (any case); none when unknown.
    static std::optional<std::string> knownTypeIdentifier(const std::filesystem::path& file);
    // What the card names the file: its kind ("Documento PDF") and its size ("2 KB").
    static std::string kindText(const std::string& typeIdentifier);
    static std::string sizeText(std::uintmax_t bytes);

private:
    std::filesystem::path fileURL_;
};

} // namespace ui
