#pragma once
// The model of the generic bottom menu: its entries (sent once), its title
// (hidden when empty) and the rows tapped. A tapped row's entry goes to the
// delegate given at creation, with the menu's screen to close it; or the menu
// closes first and the selection closure then gets the entry. Nothing happens
// once the model or the menu's screen is gone.
#include <functional>
#include <memory>
#include <string>

#include "Core/ViewControllers/BottomMenu/BottomMenuItemProtocol.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/IndexPath.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class BottomMenuControllerDelegate;

class CORE_EXPORT BottomMenuViewModelInput {
public:
    virtual ~BottomMenuViewModelInput() = default;
    // The index path of each tapped row.
    virtual rx::PublishRelay<ui::IndexPath>& selectedItem() = 0;
};

class CORE_EXPORT BottomMenuViewModelOutput {
public:
    virtual ~BottomMenuViewModelOutput() = default;
    virtual rx::Driver<BottomMenuItems> data() const = 0;
    virtual const std::string& title() const = 0;
    virtual bool titleHidden() const = 0;
};

class CORE_EXPORT BottomMenuViewModel : public BottomMenuViewModelInput,
                                        public BottomMenuViewModelOutput,
                                        public std::enable_shared_from_this<BottomMenuViewModel> {
public:
    using Selection = std::function<void(const BottomMenuItemPtr&)>;

    static std::shared_ptr<BottomMenuViewModel> make(std::string title, BottomMenuItems items,
                                                     std::weak_ptr<BottomMenuControllerDelegate> delegate);
    static std::shared_ptr<BottomMenuViewModel> make(std::string title, BottomMenuItems items, Selection selection);
    ~BottomMenuViewModel() override;

    rx::PublishRelay<ui::IndexPath>& selectedItem() override;
    rx::Driver<BottomMenuItems> data() const override;
    const std::string& title() const override { return title_; }
    bool titleHidden() const override { return title_.empty(); }
    const BottomMenuItems& items() const { return items_; }

    // The menu's screen, set by it.
    std::weak_ptr<ui::ViewController> referenceController;
    rx::DisposeBag disposeBag;

private:
    BottomMenuViewModel(std::string title, BottomMenuItems items);
    void bindSelection();
    void select(const ui::IndexPath& path);

    std::string title_;
    BottomMenuItems items_;
    std::weak_ptr<BottomMenuControllerDelegate> delegate_;
    Selection selection_;
    std::unique_ptr<rx::PublishRelay<ui::IndexPath>> selectedItem_;
};

} // namespace drovo
