/*
 * Turns a tapped row into its entry and hands that to a delegate or a closure. Each make() builds
 * the model, stores the one receiver it was given and then subscribes, so a tap travels from
 * selectedItem() through the subscription to select(). The screen has to set referenceController
 * before the first tap, or the tap is dropped.
 */
#include "Core/ViewControllers/Base/BottomMenuViewModel.hpp"

#include "Core/ViewControllers/BottomMenu/BottomMenuControllerDelegate.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

BottomMenuViewModel::BottomMenuViewModel(std::string title, BottomMenuItems items)
    : title_(std::move(title)), items_(std::move(items)), selectedItem_(std::make_unique<rx::PublishRelay<ui::IndexPath>>()) {}

BottomMenuViewModel::~BottomMenuViewModel() = default;

std::shared_ptr<BottomMenuViewModel> BottomMenuViewModel::make(std::string title, BottomMenuItems items,
                                                               std::weak_ptr<BottomMenuControllerDelegate> delegate) {
    // The constructor is private, so make_shared cannot reach it. A shared_ptr must own the model
    // before bindSelection() runs, as weak_from_this() is empty until then.
    std::shared_ptr<BottomMenuViewModel> model(new BottomMenuViewModel(std::move(title), std::move(items)));
    model->delegate_ = std::move(delegate);
    model->bindSelection();
    return model;
}

std::shared_ptr<BottomMenuViewModel> BottomMenuViewModel::make(std::string title, BottomMenuItems items, Selection selection) {
    std::shared_ptr<BottomMenuViewModel> model(new BottomMenuViewModel(std::move(title), std::move(items)));
    model->selection_ = std::move(selection);
    model->bindSelection();
    return model;
}

rx::PublishRelay<ui::IndexPath>& BottomMenuViewModel::selectedItem() { return *selectedItem_; }

rx::Driver<BottomMenuItems> BottomMenuViewModel::data() const { return rx::Driver<BottomMenuItems>::just(items_); }

void BottomMenuViewModel::bindSelection() {
    // The model owns both the relay and the bag, so a strong capture would keep it alive through
    // its own subscription.
    std::weak_ptr<BottomMenuViewModel> weak = weak_from_this();
    selectedItem_->asObservable()
        .subscribe([weak](const ui::IndexPath& path) {
            if (auto self = weak.lock()) self->select(path);
        })
        .disposed(disposeBag);
}

void BottomMenuViewModel::select(const ui::IndexPath& path) {
    // The sign is tested before the cast, which would turn -1 into a huge index. With three
    // entries, 0 to 2 pass and 3 is ignored.
    if (path.item < 0 || static_cast<std::size_t>(path.item) >= items_.size()) return;
    auto presenter = referenceController.lock();
    if (!presenter) return;
    const auto& item = items_[static_cast<std::size_t>(path.item)];
    if (selection_) {
        // Closure and entry are copied into the completion, which therefore works even if the
        // model goes during the dismissal.
        presenter->dismiss(true, [selection = selection_, item] { selection(item); });
        return;
    }
    if (auto delegate = delegate_.lock()) delegate->handleMenuItem(item, presenter);
}

} // namespace drovo
