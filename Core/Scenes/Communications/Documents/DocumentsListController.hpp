#pragma once
// The current league's documents: every page in the server's order, each row
// with its format icon and a menu (view; delete for administrators). The pages
// come one after the other on the paging helper, as on the notice board: a
// reload drops the pages of older loads, so no document shows twice.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Communications/Board/CommunicationsBoardController.hpp"
#include "Core/Scenes/Communications/Documents/DocumentNewControllerDelegate.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

namespace drovo {

struct Document;
class DocumentCell;

class DocumentCellDelegate {
public:
    virtual ~DocumentCellDelegate() = default;
    virtual void documentCellDidTapMenu(DocumentCell& cell) = 0;
};

class CORE_EXPORT DocumentCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "DocumentCell";
    DocumentCell();
    std::string className() const override { return typeName; }
    virtual void configure(const Document& document);
    void menuButtonPressed();

    std::weak_ptr<ui::ImageView> formatImageView;
    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Label> dateLabel;
    std::weak_ptr<ui::Button> menuButton;
    // The list that shows the cell (it owns the table).
    DocumentCellDelegate* delegate = nullptr;
};

struct Docs;
class DocumentDeleteService;
class DocumentsService;

// What the notice board's list of documents holds, reads and opens.
struct CORE_EXPORT DocumentsListControllerKind {
    using Item = Document;
    using Cell = DocumentCell;
    using CellDelegate = DocumentCellDelegate;
    using NewDelegate = DocumentNewControllerDelegate;
    using ListService = DocumentsService;
    using DeleteService = DocumentDeleteService;
    static constexpr const char* className = "DocumentsListController";
    // A deletion reloads the list at once, and again once it is confirmed.
    static constexpr CommunicationsBoardControllerTexts texts{
        "Documents", "no_documents", "documents_header", "document_deleted", "document_success", 15, true};
    static std::vector<Document> Docs::*pageItems();
    static DocumentDeleteService deleteService(const Document& document);
    static std::shared_ptr<ui::ViewController> newScreen(std::shared_ptr<DocumentNewControllerDelegate> list);
    static std::shared_ptr<ui::ViewController> detailsScreen(const Document& document);
};

extern template class CommunicationsBoardController<DocumentsListControllerKind>;

class CORE_EXPORT DocumentsListController : public CommunicationsBoardController<DocumentsListControllerKind> {
public:
    std::optional<std::string> screenName() const override { return "documents_menu"; }

    void documentCellDidTapMenu(DocumentCell& cell) override { showMenu(cell); }
    void documentCreated() override { itemCreated(); }
    const std::vector<Document>& documents() const { return items(); }
};

} // namespace drovo
