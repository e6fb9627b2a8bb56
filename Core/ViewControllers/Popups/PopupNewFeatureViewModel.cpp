/*
 * Builds the pager's streams from one page request and the current page number. The factory tests
 * the model first and constructs the object only on a positive answer. In the constructor the page
 * list feeds the count, and the count joined with the current page decides whether the closing
 * button is hidden. The accessors hand out these stored streams, so the relays they return live as
 * long as the view model.
 */
#include "Core/ViewControllers/Popups/PopupNewFeatureViewModel.hpp"

#include "Core/Network/Services/Content/PopupNewFeatureService.hpp"
#include "Core/ViewControllers/Popups/PopupNewFeatureCellViewModel.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct PopupNewFeatureViewModel::Streams {
    rx::BehaviorRelay<int> currentPage{0};
    rx::PublishRelay<rx::Void> understoodButtonTapped;
    rx::Driver<std::vector<PopupNewFeatureCellViewModel>> data;
    rx::Driver<bool> isUnderstoodButtonHidden;
    rx::Observable<int> numberOfPages;
    rx::DisposeBag disposeBag;
};

std::shared_ptr<PopupNewFeatureViewModel> PopupNewFeatureViewModel::make() {
    PopupNewFeatureModel model;
    // The test has to precede construction, because the constructor overwrites the marker that the
    // test reads.
    if (!model.shouldShowPopup()) return nullptr;
    // make_shared needs a public constructor; the private Token type keeps outside code from
    // naming the argument it takes.
    return std::make_shared<PopupNewFeatureViewModel>(Token{}, std::move(model));
}

PopupNewFeatureViewModel::PopupNewFeatureViewModel(Token, PopupNewFeatureModel model)
    : model_(std::move(model)), streams_(std::make_unique<Streams>()) {
    using Pages = std::vector<PopupNewFeatureCellViewModel>;
    auto& s = *streams_;
    // Assigned before the other streams, which are derived from it.
    s.data = PopupNewFeatureService()
                 .requestObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
                 .map([](const PopupNewFeatureResponse& response) {
                     Pages pages;
                     for (const auto& page : response.pages) pages.emplace_back(page);
                     return pages;
                 })
                 .asDriver(Pages{});
    s.numberOfPages = s.data.asObservable().map([](const Pages& pages) { return static_cast<int>(pages.size()); });
    s.isUnderstoodButtonHidden = rx::combineLatest(s.currentPage.asObservable(), s.numberOfPages)
                                     .map([](const std::tuple<int, int>& pageAndCount) {
                                         auto [page, count] = pageAndCount;
                                         // With 3 pages, pages 0 and 1 give true and page 2 gives
                                         // false. With no pages the first test gives false, so the
                                         // button shows and an empty pager can still be closed.
                                         return count > 0 && page < count - 1;
                                     })
                                     .asDriver(false);
    // Seen from now on, whether or not the pages load.
    fnd::UserDefaults::standard().set(PopupNewFeatureModel::lastVersionKey, model_.version);
}

PopupNewFeatureViewModel::~PopupNewFeatureViewModel() = default;

const rx::BehaviorRelay<int>& PopupNewFeatureViewModel::currentPage() const { return streams_->currentPage; }
const rx::PublishRelay<rx::Void>& PopupNewFeatureViewModel::understoodButtonTapped() const {
    return streams_->understoodButtonTapped;
}
rx::Driver<std::vector<PopupNewFeatureCellViewModel>> PopupNewFeatureViewModel::data() const { return streams_->data; }
rx::Driver<bool> PopupNewFeatureViewModel::isUnderstoodButtonHidden() const { return streams_->isUnderstoodButtonHidden; }
rx::Observable<int> PopupNewFeatureViewModel::numberOfPages() const { return streams_->numberOfPages; }

} // namespace drovo
