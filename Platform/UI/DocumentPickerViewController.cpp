#include "Platform/UI/DocumentPickerViewController.hpp"

#include <system_error>

#include "Platform/Foundation/FileManager.hpp"

namespace ui {

DocumentPickerViewController::DocumentPickerViewController(std::vector<std::string> documentTypes, Mode mode)
    : documentTypes_(std::move(documentTypes)), mode_(mode) {}

bool DocumentPickerViewController::pick(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    std::filesystem::path handed = file;
    if (mode_ == Mode::import) {
        // Each import in a folder of its own, so two files of one name never meet.
        const auto inbox = fnd::FileManager::defaultManager().temporaryDirectory() / "Inbox";
        std::filesystem::create_directories(inbox, error);
        if (error) return false;
        std::filesystem::path folder;
        for (int attempt = 0; attempt < 1000; ++attempt) {
            folder = inbox / std::to_string(attempt);
            if (std::filesystem::create_directory(folder, error)) break;
            if (error) return false;
            folder.clear();
        }
        if (folder.empty()) return false;
        handed = folder / file.filename();
        if (!std::filesystem::copy_file(file, handed, error) || error) return false;
    }
    // The presenter may let go of the picker while it dismisses.
    auto keep = shared_from_this();
    auto listener = delegate.lock();
    dismiss(true);
    if (listener) listener->documentPickerDidPickDocument(*this, handed);
    return true;
}

void DocumentPickerViewController::cancel() {
    auto keep = shared_from_this();
    auto listener = delegate.lock();
    dismiss(true);
    if (listener) listener->documentPickerWasCancelled(*this);
}

} // namespace ui
