#pragma once
// One league document: title, day, description (HTML), the attachment's name
// as a link and the format's icon. Tapping the attachment downloads it into
// the temporary folder and opens the preview of the written file; a failed
// download toasts and previews nothing.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
class TextView;
} // namespace ui

namespace drovo {

struct Document;

class CORE_EXPORT DocumentDetailsController : public BaseXIBController, public AdsBannerViewDelegate {
public:
    explicit DocumentDetailsController(const Document& document);
    ~DocumentDetailsController() override;

    std::optional<std::string> screenName() const override { return "documents_detail"; }
    void loadView() override;
    void viewDidLoad() override;
    void adsBannerViewWithHeightDidChangeTo(double height) override;

    virtual void setupViews();
    void downloadFile();
    virtual void download(const std::string& link);
    virtual void preview(const std::filesystem::path& fileURL);

    const Document& document() const { return *document_; }

    std::weak_ptr<ui::Label> documentTitleLabel;
    std::weak_ptr<ui::Label> dateLabel;
    std::weak_ptr<ui::TextView> descriptionTextView;
    std::weak_ptr<ui::Label> fileName;
    std::weak_ptr<ui::Button> fileButton;
    std::weak_ptr<ui::ImageView> documentIcon;

private:
    std::unique_ptr<const Document> document_;
};

} // namespace drovo
