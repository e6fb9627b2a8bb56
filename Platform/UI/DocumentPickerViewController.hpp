#pragma once
// The system's document picker (stand-in): it lists the device's files of
// the types asked for (the folder "Files" of the data folder stands for
// them), one button a file; a person taps one, or "Annulla", or a test picks
// any file or cancels. In import mode the picked
// file is first copied into the program's own temporary folder and the
// delegate hears the copy's address, as the platform hands it over. The
// picker dismisses itself after either answer.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/ViewController.hpp"

namespace ui {

class DocumentPickerViewController;

class UI_EXPORT DocumentPickerDelegate {
public:
    virtual ~DocumentPickerDelegate() = default;
    virtual void documentPickerDidPickDocument(DocumentPickerViewController& picker, const std::filesystem::path& url) = 0;
    virtual void documentPickerWasCancelled(DocumentPickerViewController& picker) { (void)picker; }
};

class UI_EXPORT DocumentPickerViewController : public ViewController {
public:
    enum class Mode { import, open };

    DocumentPickerViewController(std::vector<std::string> documentTypes, Mode mode);

    // Where the device's files are kept: "Files" in the data folder.
    static std::filesystem::path filesFolder();

    const std::vector<std::string>& documentTypes() const { return documentTypes_; }
    void viewDidLoad() override;
    Mode mode() const { return mode_; }
    std::weak_ptr<DocumentPickerDelegate> delegate;

    // -- A person (tests) --
    // Picks a file: false (and nothing heard) when it is not a regular file or
    // its copy cannot be made.
    bool pick(const std::filesystem::path& file);
    void cancel();

private:
    std::vector<std::string> documentTypes_;
    Mode mode_;
};

} // namespace ui
