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

#include "Core/Scenes/Communications/DocumentNewControllerDelegate.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace ui {
class RefreshControl;
class Button;
class ImageView;
class Label;
class TableView;
class TableViewDataSource;
}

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

class CORE_EXPORT DocumentsListController : public BaseXIBController,
                                            public DocumentCellDelegate,
                                            public DocumentNewControllerDelegate,
                                            public AdsBannerViewDelegate {
public:
    DocumentsListController();
    ~DocumentsListController() override;

    std::optional<std::string> screenName() const override { return "documents_menu"; }
    void loadView() override;
    void viewDidLoad() override;

    virtual void loadDocuments(const std::string& date);
    virtual void setupNavigationBar();
    virtual void deleteDocument(const Document& document);
    void updateViews();
    void reload();
    void openDocument(const Document& document);
    void newDocument();
    bool isDeleting() const { return deleting_; }

    void documentCellDidTapMenu(DocumentCell& cell) override;
    void documentCreated() override;
    void adsBannerViewWithHeightDidChangeTo(double height) override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Label> noDocumentsLabel;
    // Pulling the list loads it again from its first page.
    std::weak_ptr<ui::RefreshControl> refreshControl;
    // The documents of the pages so far.
    const std::vector<Document>& documents() const;

private:
    struct Pages;
    std::shared_ptr<ui::TableViewDataSource> rows_;
    std::shared_ptr<Pages> pages_;
    // The last load failed: an empty list says so instead of "none".
    bool loadFailed_ = false;
    bool deleting_ = false;
};

} // namespace drovo
