// The documents' records and endpoints over the loopback server: formats,
// the list and the deletion queries, the six-part upload, and the download
// into the temporary folder (status, file name, stale files).
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "CommunicationsTestSupport.hpp"
#include "Core/Scenes/Communications/Documents/DocumentDownload.hpp"
#include "Core/Scenes/Communications/Documents/DocumentRecords.hpp"
#include "Core/Scenes/Communications/Documents/DocumentServices.hpp"
#include "Core/Scenes/Communications/Notices/CommunicationRecords.hpp"
#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/JsonCoding.hpp"
#include "support/RawHttpServer.hpp"

namespace drovo::test {
namespace {

// Checks what lies under the document screens: decoding the records, choosing a local file name,
// turning a link into an address, and the calls that list, delete, upload and download. Formats,
// names and links are tested as plain functions; the calls run against the loopback server or,
// where the exact bytes matter, a raw one. A call's outcome arrives through a callback, so tests
// pump until it is there and only then read it or the recorded requests. The record built here
// serves both the decoding tests and the list's reply.
std::string documentJson(const std::string& format, const std::string& name = "Regole.pdf") {
    return R"({"id_lega":12,"nome_allegato":")" + name + R"(","data":"2024-03-01T10:00:00.0000","formato":")" + format +
           R"(","id_utente":3,"visibile":true,"link":"http://x/y"})";
}

TEST(DocumentRecords, FormatsMatchTheirRawValueExactlyAndAnyOtherFailsThePage) {
    // Each format is decoded and turned back into its raw value, so a value mapped to the wrong
    // format would show.
    for (const std::string raw : {"pdf", "doc", "docx", "xls", "xlsx", "jpg", "png", "jpeg"}) {
        auto decoded = fnd::json::decode<Document>(documentJson(raw));
        ASSERT_TRUE(decoded.isSuccess()) << raw;
        EXPECT_EQ(toRaw(decoded.value().format), raw);
    }
    // The longer spellings share an icon with the shorter ones: docx uses doc, xlsx uses xls and
    // jpeg uses jpg.
    EXPECT_EQ(documentFormatIconName(DocumentFormat::docx), "doc");
    EXPECT_EQ(documentFormatIconName(DocumentFormat::xlsx), "xls");
    EXPECT_EQ(documentFormatIconName(DocumentFormat::jpeg), "jpg");
    // A good record stands before the bad one, so the failure is due to the second, and a page is
    // refused whole instead of losing just that record. Upper case and an empty format are as
    // unknown as txt.
    for (const std::string raw : {"PDF", "txt", ""}) {
        auto page =
            fnd::json::decode<Docs>(R"({"docs":[)" + documentJson("pdf") + "," + documentJson(raw) + R"(],"last_data":"x"})");
        EXPECT_TRUE(page.isFailure()) << raw;
    }
}

TEST(DocumentDownloadNames, TheSuggestionsLastComponentElseTheAttachmentsNeverOutsideTheFolder) {
    struct Case {
        std::optional<std::string> suggested;
        std::string attachment, expected;
    };
    // The suggestion ../x.pdf is cut to x.pdf. A suggestion of .. or . or nothing, or one ending
    // in a slash, leaves no usable name, so the attachment's last component is taken: dir/a.pdf
    // gives a.pdf. Backslashes separate too, so ..\..\b.pdf gives b.pdf. When neither yields a
    // name, the fixed documento is used.
    for (const Case& c : {Case{"Regolamento.pdf", "a.pdf", "Regolamento.pdf"}, Case{"../x.pdf", "a.pdf", "x.pdf"},
                          Case{"..", "a.pdf", "a.pdf"}, Case{".", "dir/a.pdf", "a.pdf"}, Case{"", "a.pdf", "a.pdf"},
                          Case{"x/", "..\\..\\b.pdf", "b.pdf"}, Case{std::nullopt, "..", "documento"}}) {
        EXPECT_EQ(documentFileName(c.suggested, c.attachment), c.expected) << c.suggested.value_or("none");
    }
    // The header's name comes back as it was sent, with its ../ still in front; cutting it to the
    // last component is left to documentFileName(), so the two have to be used together.
    EXPECT_EQ(documentDispositionFileName(R"(attachment; filename="../x.pdf")"), "../x.pdf");
    // Without quotes the name ends at the next semicolon, so the size is not taken into it.
    EXPECT_EQ(documentDispositionFileName("attachment; filename=r.pdf; size=3"), "r.pdf");
    EXPECT_FALSE(documentDispositionFileName("inline"));
}

TEST(DocumentDownloadNames, ALinkThatIsAlreadyAnAddressIsNotEscapedAgain) {
    // Escaping the percent sign again would turn %20 into %2520 and ask for another file. A plain
    // space, as in the next link, still has to be escaped.
    EXPECT_EQ(documentLinkURL("http://h/a%20b.pdf")->absoluteString(), "http://h/a%20b.pdf");
    auto spaced = documentLinkURL("http://h/a b.pdf");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->absoluteString(), "http://h/a%20b.pdf");
    EXPECT_FALSE(documentLinkURL(""));
}

class DocumentServicesTest : public CommunicationsTest {
protected:
    // Creates the parent folders first, so a name may contain one, as in upload/Rules.PDF. A file
    // already there is overwritten.
    std::filesystem::path writeFile(const std::string& name, const std::string& bytes) {
        auto path = fnd::FileManager::defaultManager().temporaryDirectory() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The link must be one that documentLinkURL() accepts, because its result is used unchecked.
    // The return value is empty if no answer came while pumping, so callers test it before they
    // read the result.
    std::optional<fnd::Result<std::filesystem::path>> download(const std::string& link, const std::string& attachment) {
        std::optional<fnd::Result<std::filesystem::path>> outcome;
        downloadDocument(*documentLinkURL(link), attachment, [&](fnd::Result<std::filesystem::path> result) {
            // The completion has to arrive on the main queue, since the screens touch their views
            // from it.
            EXPECT_TRUE(dispatch::Queue::main()->isCurrent());
            outcome = std::move(result);
        });
        pumpUntil([&] { return outcome.has_value(); });
        return outcome;
    }
};

TEST_F(DocumentServicesTest, TheListAndTheDeletionSendTheirQueries) {
    server.route("/v1_legaDocumenti/lista", Route(200, {},
                                                  R"({"success":true,"update":true,"data":{"docs":[)" +
                                                      documentJson("jpeg", "Foto.jpeg") + R"(],"last_data":"1970010100000000"}})",
                                                  "application/json"));
    server.route("/v1_legaDocumenti/elimina", Route(200, {}, communicationsFlagJson(true), "application/json"));
    auto page = run(DocumentsService(communicationsFirstCursor));
    // Each level is checked before the next is read: an answer at all, then success, then data in
    // it.
    ASSERT_TRUE(page && page->isSuccess() && page->value().data);
    ASSERT_EQ(page->value().data->docs.size(), 1u);
    // The deletion gets the record decoded from the list, so its query shows that the format, the
    // name and the date survive the way in and out again.
    ASSERT_TRUE(run(DocumentDeleteService(page->value().data->docs[0])));
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    // Compared whole: unlike the notices' first query, this one carries no visibile parameter.
    EXPECT_EQ(sent[0].query, "data=1970010100000000");
    EXPECT_EQ(sent[1].method, "DELETE");
    EXPECT_NE(sent[1].query.find("formato=jpeg"), std::string::npos) << sent[1].query;
    EXPECT_NE(sent[1].query.find("nome_allegato=Foto.jpeg"), std::string::npos);
    // The date goes back as the text that was received, with its four decimals, and only its
    // colons are escaped.
    EXPECT_NE(sent[1].query.find("data=2024-03-01T10%3A00%3A00.0000"), std::string::npos);
    EXPECT_FALSE(sent[1].hasHeader("state"));
}

TEST_F(DocumentServicesTest, TheUploadPutsSixPartsInOrderWithTheFileNameAndExtensionUnchanged) {
    // A bare server keeps the form exactly as it came over the wire.
    const std::string reply = communicationsFlagJson(true);
    RawHttpServer wire([reply](const RecordedRequest&, int socket) {
        RawHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                           std::to_string(reply.size()) + "\r\nConnection: close\r\n\r\n" + reply);
    });
    setHosts(wire.url("/"), wire.url("/ms/"));
    const auto file = writeFile("upload/Rules.PDF", "%PDF-1.4 bytes");
    // The file name, the extension and the path are passed separately, so the name and format
    // parts don't depend on where the file lies.
    DocumentCreateService service(DocumentCreateRequest{12, "Titolo", "Testo", "Rules.PDF", "PDF", file.string()});
    std::optional<fnd::Result<DocumentCreateService::ResponseModel>> outcome;
    service.upload([](double) {}, [&](fnd::Result<DocumentCreateService::ResponseModel> result) { outcome = result; });
    ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }));
    ASSERT_TRUE(outcome->isSuccess());
    auto sent = wire.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_EQ(sent[0].path, "/v1_legaDocumenti/set");
    EXPECT_NE(sent[0].header("Content-Type").find("multipart/form-data"), std::string::npos);
    std::vector<std::string> names;
    // The second group is optional and matches only in a part that has a file name, so one pass
    // collects both the order of the parts and which of them is sent as a file.
    const std::regex disposition("Content-Disposition: form-data; name=\"([^\"]+)\"(; filename=\"[^\"]*\")?");
    std::vector<bool> withFileName;
    for (std::sregex_iterator it(sent[0].body.begin(), sent[0].body.end(), disposition), end; it != end; ++it) {
        names.push_back((*it)[1]);
        withFileName.push_back((*it)[2].matched);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"file", "id_lega", "titolo", "testo", "nome_allegato", "formato"}));
    // Only the first part carries a file name; the other five are plain form fields.
    EXPECT_EQ(withFileName, (std::vector<bool>{true, false, false, false, false, false}));
    for (const char* value : {"\r\n\r\n12\r\n", "\r\n\r\nRules.PDF\r\n", "\r\n\r\nPDF\r\n", "%PDF-1.4 bytes"})
        EXPECT_NE(sent[0].body.find(value), std::string::npos) << value;
}

// The path doesn't exist, so reading it fails before a request is made. The failure still has to
// come through the completion, or a caller would wait for ever.
TEST_F(DocumentServicesTest, AnUnreadableFileFailsTheUploadAndSendsNothing) {
    DocumentCreateService service(DocumentCreateRequest{12, "T", "D", "gone.pdf", "pdf", "/nonexistent/gone.pdf"});
    std::optional<fnd::Result<DocumentCreateService::ResponseModel>> outcome;
    service.upload({}, [&](fnd::Result<DocumentCreateService::ResponseModel> result) { outcome = result; });
    ASSERT_TRUE(pumpUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->isFailure());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(DocumentServicesTest, ADownloadSavesUnderTheSuggestedLastComponent) {
    server.route("/files/doc",
                 Route(200, {{"Content-Disposition", R"(attachment; filename="../x.pdf")"}}, "PDFDATA", "application/pdf"));
    // The attachment's own name is passed as well, but the server's suggestion wins over it.
    auto outcome = download(server.url("/files/doc"), "Regole.pdf");
    ASSERT_TRUE(outcome && outcome->isSuccess());
    const auto expected = fnd::FileManager::defaultManager().temporaryDirectory() / "x.pdf";
    EXPECT_EQ(outcome->value(), expected);
    auto bytes = fnd::FileManager::defaultManager().contents(expected);
    ASSERT_TRUE(bytes.isSuccess());
    EXPECT_EQ(std::string(bytes.value().begin(), bytes.value().end()), "PDFDATA");
    EXPECT_TRUE(server.requests()[0].header("app_key").empty()) << "a plain request";
}

// The transfer itself succeeds and brings a body, so the status has to be checked before anything
// is saved; otherwise the HTML page would be stored as a PDF.
TEST_F(DocumentServicesTest, AnErrorPageIsNoDocumentAndTheOlderFileIsNotOffered) {
    // Lies exactly where the download would be saved, so handing out the path without a look at
    // the status would offer the old content as the new document.
    const auto stale = writeFile("Regole.pdf", "OLD");
    server.route("/files/Regole.pdf", Route(404, {}, "<html>Not found</html>", "text/html"));
    auto outcome = download(server.url("/files/Regole.pdf"), "Regole.pdf");
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(outcome->isFailure());
    // The HTTP status is passed on as the error's code.
    EXPECT_EQ(outcome->error().code(), 404);
    EXPECT_TRUE(std::filesystem::exists(stale)) << "nothing is written over it either";
}

} // namespace
} // namespace drovo::test
