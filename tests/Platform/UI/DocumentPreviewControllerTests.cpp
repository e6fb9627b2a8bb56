// The preview stand-in: the type identifier by extension (any case), the
// generic content type for others, the name from the file.
#include <gtest/gtest.h>

#include "Platform/UI/DocumentPreviewController.hpp"

namespace {

TEST(DocumentPreviewController, TypesFollowTheExtensionElseTheGenericContentType) {
    struct Case {
        const char* file;
        const char* type;
    };
    for (const Case& c : {Case{"/tmp/Regole.pdf", "com.adobe.pdf"}, Case{"/tmp/R.PDF", "com.adobe.pdf"},
                          Case{"/tmp/foto.jpeg", "public.jpeg"}, Case{"/tmp/foglio.xlsx", "org.openxmlformats.spreadsheetml.sheet"},
                          Case{"/tmp/archivio.zzz", "public.content"}, Case{"/tmp/senza", "public.content"}}) {
        ui::DocumentPreviewController preview(c.file);
        EXPECT_EQ(preview.typeIdentifier, c.type) << c.file;
        EXPECT_EQ(preview.name, std::filesystem::path(c.file).filename().string());
        EXPECT_EQ(preview.fileURL(), std::filesystem::path(c.file));
    }
}

} // namespace
