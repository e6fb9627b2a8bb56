#pragma once
// The notice board's lists (its communications, its documents): every page
// in the server's order, each row with a menu (view; delete for
// administrators), and the administrator's create button. The pages come one
// after the other on the paging helper; a reload (after a deletion or a
// creation) starts a new first page: pages of older loads still arriving are
// dropped, so no row shows twice. `Kind` says what a list holds, what it
// reads and where it leads (CommunicationsListController.hpp,
// DocumentsListController.hpp); the members are in
// CommunicationsBoardControllerBody.hpp, made once per kind in its list's .cpp.
#include <memory>
#include <string>
#include <vector>

#include "Core/View/Components/AdsBannerView/AdsBannerViewDelegate.hpp"
#include "Core/ViewControllers/Base/BaseXIBController.hpp"

namespace ui {
class Label;
class RefreshControl;
class TableView;
class TableViewCell;
class TableViewDataSource;
} // namespace ui

namespace drovo {

// A list's own words: the prefix of its views' identifiers ("<prefix>.table",
// "<prefix>.new", ...), its texts' keys, its loading rows, and whether a
// deletion also reloads the list at once, before the server confirms it.
struct CommunicationsBoardControllerTexts {
    const char* prefix;
    const char* emptyKey;
    const char* headerKey;
    const char* deletedKey;
    const char* createdKey;
    int placeholders;
    bool reloadsAtDeletion;
};

template <class Kind>
class CORE_EXPORT CommunicationsBoardController : public BaseXIBController,
                                                  public Kind::CellDelegate,
                                                  public Kind::NewDelegate,
                                                  public AdsBannerViewDelegate {
public:
    using Item = typename Kind::Item;

    CommunicationsBoardController();
    ~CommunicationsBoardController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    virtual void setupNavigationBar();
    virtual void loadPage(const std::string& cursor);
    virtual void deleteItem(const Item& item);
    void updateViews();
    // Empties the list and loads it again from the first page.
    void reload();
    void newItem();
    void openItem(const Item& item);
    bool isDeleting() const { return deleting_; }
    // A row's menu: its item's.
    void showMenu(ui::TableViewCell& cell);
    // The new item is saved: its form closes and the list loads again.
    void itemCreated();
    void adsBannerViewWithHeightDidChangeTo(double height) override;

    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::Label> emptyLabel;
    // Pulling the list loads it again from its first page.
    std::weak_ptr<ui::RefreshControl> refreshControl;
    // The items of the pages so far.
    const std::vector<Item>& items() const;

private:
    struct Pages;
    std::shared_ptr<ui::TableViewDataSource> rows_;
    std::shared_ptr<Pages> pages_;
    // The last load failed: an empty list says so instead of "none".
    bool loadFailed_ = false;
    bool deleting_ = false;
    // A form left with a save the server may hold: read the list again on showing.
    bool reloadWhenShown_ = false;
};

} // namespace drovo
