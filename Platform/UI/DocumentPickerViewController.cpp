/*
 * Lists the matching files of one folder as buttons when the view loads, then gives the delegate a
 * picked file or a cancellation. The buttons call the same pick and cancel that other code may
 * call directly. A pick that fails returns before the dismissal, so the picker stays open and the
 * delegate hears nothing.
 */
#include "Platform/UI/DocumentPickerViewController.hpp"

#include <algorithm>
#include <system_error>

#include "Platform/Foundation/FileManager.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/Label.hpp"

namespace ui {

DocumentPickerViewController::DocumentPickerViewController(std::vector<std::string> documentTypes, Mode mode)
    : documentTypes_(std::move(documentTypes)), mode_(mode) {}

std::filesystem::path DocumentPickerViewController::filesFolder() {
    return fnd::FileManager::defaultManager().dataFolder() / "Files";
}

void DocumentPickerViewController::viewDidLoad() {
    auto root = view();
    root->setBackgroundColor(Color::systemBackground());
    // The files of the asked types, by name.
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error_code forms do not throw: a missing folder leaves the list empty, and a failure
    // partway keeps the files found so far.
    for (std::filesystem::directory_iterator it(filesFolder(), error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // Identifiers are compared as whole strings, so asking for a broad type does not bring in
        // narrower ones. A file of unknown type is left out.
        const auto type = DocumentPreviewController::knownTypeIdentifier(it->path());
        if (type && std::find(documentTypes_.begin(), documentTypes_.end(), *type) != documentTypes_.end())
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    const double width = root->bounds().size.width - 32;
    double y = 60;
    // The buttons belong to this controller's view, so a strong pointer in their actions would
    // keep the controller alive.
    std::weak_ptr<DocumentPickerViewController> weak = std::static_pointer_cast<DocumentPickerViewController>(shared_from_this());
    // Each call takes the next row by moving y down 44 points: the first button is at 60, the
    // second at 104. Captured by reference, the lambda is only good within this method.
    auto addButton = [&](const std::string& title, const std::string& identifier, std::function<void()> action) {
        auto button = std::make_shared<Button>(Rect{16, y, width, 44}, ButtonType::system);
        button->setTitle(title);
        button->accessibilityIdentifier = identifier;
        button->addAction(touchUpInside, [action = std::move(action)](Control&) { action(); });
        root->addSubview(button);
        y += 44;
    };
    if (files.empty()) {
        auto none = std::make_shared<Label>(Rect{16, y, width, 44});
        none->setText("Nessun file");
        none->accessibilityIdentifier = "DocumentPicker.empty";
        root->addSubview(none);
        y += 44;
    }
    for (const auto& file : files)
        addButton(file.filename().string(), "DocumentPicker.file", [weak, file] {
            if (auto self = weak.lock()) self->pick(file);
        });
    addButton("Annulla", "DocumentPicker.cancel", [weak] {
        if (auto self = weak.lock()) self->cancel();
    });
}

bool DocumentPickerViewController::pick(const std::filesystem::path& file) {
    std::error_code error;
    // The file may have gone since the list was made, and a direct caller can pass any path.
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
            // create_directory returns false without an error when the folder exists, which moves
            // on to the next number: with 0 and 1 taken, the copy goes into 2.
            if (std::filesystem::create_directory(folder, error)) break;
            if (error) return false;
            // Clearing marks the number as taken. Without it, the last folder tried would pass the
            // empty check below after 1000 failed attempts.
            folder.clear();
        }
        if (folder.empty()) return false;
        handed = folder / file.filename();
        if (!std::filesystem::copy_file(file, handed, error) || error) return false;
    }
    // The presenter may let go of the picker while it dismisses.
    auto keep = shared_from_this();
    // Locked before the dismissal, so a delegate alive now stays alive until it has been told.
    auto listener = delegate.lock();
    dismiss(true);
    // In open mode this is the original path; in import mode it is the copy.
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
