// The preview stand-in: the type identifier by extension (any case), the
// generic content type for others, the name from the file; and what it shows
// of the file: a picture, a text, else a card with the kind and size.
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/ImageCodec.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TextView.hpp"
#include "support/TempDir.hpp"

namespace {

TEST(DocumentPreviewController, TypesFollowTheExtensionElseTheGenericContentType) {
    struct Case {
        const char* file;
        const char* type;
    };
    for (const Case& c :
         {Case{"/tmp/Regole.pdf", "com.adobe.pdf"}, Case{"/tmp/R.PDF", "com.adobe.pdf"}, Case{"/tmp/foto.jpeg", "public.jpeg"},
          Case{"/tmp/foglio.xlsx", "org.openxmlformats.spreadsheetml.sheet"}, Case{"/tmp/archivio.zzz", "public.content"},
          Case{"/tmp/senza", "public.content"}}) {
        ui::DocumentPreviewController preview(c.file);
        EXPECT_EQ(preview.typeIdentifier, c.type) << c.file;
        EXPECT_EQ(preview.name, std::filesystem::path(c.file).filename().string());
        EXPECT_EQ(preview.fileURL(), std::filesystem::path(c.file));
    }
}

// The view of the shown screen named `identifier`, of type V; null when none.
template <class V>
std::shared_ptr<V> previewPart(ui::View& view, const std::string& identifier) {
    if (view.accessibilityIdentifier == identifier)
        if (auto found = std::dynamic_pointer_cast<V>(view.shared_from_this())) return found;
    for (const auto& child : view.subviews())
        if (auto found = previewPart<V>(*child, identifier)) return found;
    return nullptr;
}

std::filesystem::path previewFile(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    const auto path = folder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(DocumentPreviewController, ShowsAPictureATextOrTheFilesKindAndSize) {
    drovo::test::TempDir folder;
    ui::Bitmap pixels(4, 2);
    const auto png = ui::ImageCodec::encodePNG(pixels);
    ASSERT_TRUE(png.isSuccess());
    {
        auto preview = std::make_shared<ui::DocumentPreviewController>(
            previewFile(folder.path(), "foto.png", std::string(png.value().begin(), png.value().end())));
        auto& root = *preview->view();
        auto picture = previewPart<ui::ImageView>(root, "DocumentPreview.image");
        ASSERT_TRUE(picture && picture->image) << "a picture shows as itself";
        EXPECT_EQ(picture->image->size().width, 4);
        EXPECT_EQ(previewPart<ui::Label>(root, "DocumentPreview.title")->text(), "foto.png");
    }
    {
        auto preview =
            std::make_shared<ui::DocumentPreviewController>(previewFile(folder.path(), "note.txt", "Quote entro venerdì"));
        auto text = previewPart<ui::TextView>(*preview->view(), "DocumentPreview.text");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), "Quote entro venerdì");
        EXPECT_FALSE(text->isEditable);
    }
    {
        auto preview = std::make_shared<ui::DocumentPreviewController>(
            previewFile(folder.path(), "regolamento.pdf", std::string(2500, 'x')));
        auto& root = *preview->view();
        EXPECT_FALSE(previewPart<ui::ImageView>(root, "DocumentPreview.image"));
        EXPECT_EQ(previewPart<ui::Label>(root, "DocumentPreview.name")->text(), "regolamento.pdf");
        EXPECT_EQ(previewPart<ui::Label>(root, "DocumentPreview.details")->text(), "Documento PDF · 3 KB");
    }
    {
        auto preview = std::make_shared<ui::DocumentPreviewController>(folder.path() / "sparito.pdf");
        EXPECT_EQ(previewPart<ui::Label>(*preview->view(), "DocumentPreview.details")->text(), "Impossibile aprire il file");
    }
}

TEST(DocumentPreviewController, SizesReadInBytesKilobytesAndMegabytes) {
    EXPECT_EQ(ui::DocumentPreviewController::sizeText(0), "0 byte");
    EXPECT_EQ(ui::DocumentPreviewController::sizeText(1023), "1023 byte");
    EXPECT_EQ(ui::DocumentPreviewController::sizeText(1024), "1 KB");
    EXPECT_EQ(ui::DocumentPreviewController::sizeText(1025), "2 KB");
    EXPECT_EQ(ui::DocumentPreviewController::sizeText(3 * 1024 * 1024 / 2), "1,5 MB");
    EXPECT_EQ(ui::DocumentPreviewController::kindText("public.content"), "Documento");
}

} // namespace
