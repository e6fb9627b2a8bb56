#pragma once
// The inbox's model: a tap on a message of a market kind opens what it names
// (the sealed-bid purchase detail pushed on the inbox's stack, the closed
// smart auction presented over it, the hidden-releases market's module on
// its stack), with the
// loading overlay up while the item loads and an error toast (the markets
// text) when it fails. Other kinds open nothing. A tap still loading when the
// model goes away takes its overlay down with it.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Core/View/Components/Feedback/ToastView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

struct Announcement;
class MarketsMessageOpening;

using AnnouncementsCenterToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

class CORE_EXPORT AnnouncementsCenterViewModelInput {
public:
    virtual ~AnnouncementsCenterViewModelInput() = default;
    virtual rx::PublishRelay<bool> showActivityIndicator() const = 0;
    virtual rx::PublishRelay<AnnouncementsCenterToast> showToastMessage() const = 0;
    virtual void didSelect(const Announcement& announcement) = 0;
};

class CORE_EXPORT AnnouncementsCenterViewModelOutput {
public:
    virtual ~AnnouncementsCenterViewModelOutput() = default;
    virtual rx::Driver<bool> activityIndicator() const = 0;
    virtual rx::Driver<AnnouncementsCenterToast> toastMessage() const = 0;
};

class CORE_EXPORT AnnouncementsCenterViewModel : public AnnouncementsCenterViewModelInput,
                                                 public AnnouncementsCenterViewModelOutput {
public:
    explicit AnnouncementsCenterViewModel(std::shared_ptr<MarketsMessageOpening> opening);
    ~AnnouncementsCenterViewModel() override;

    rx::PublishRelay<bool> showActivityIndicator() const override;
    rx::PublishRelay<AnnouncementsCenterToast> showToastMessage() const override;
    void didSelect(const Announcement& announcement) override;
    rx::Driver<bool> activityIndicator() const override;
    rx::Driver<AnnouncementsCenterToast> toastMessage() const override;

    const std::shared_ptr<MarketsMessageOpening>& opening() const { return opening_; }
    // The inbox screen; set by whoever builds it.
    std::weak_ptr<ui::ViewController> referenceController;

    struct State;

private:
    std::shared_ptr<MarketsMessageOpening> opening_;
    std::shared_ptr<State> state_;
};

} // namespace drovo
