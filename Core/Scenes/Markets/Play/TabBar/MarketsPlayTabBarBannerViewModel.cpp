/*
 * Turns a stream of optional sponsors into a picture, a height and tap handling. Empty sponsors
 * are dropped, a new sponsor's fetch replaces the one before it, and both drivers read one shared
 * picture stream. Taps are paired with the latest sponsor.
 */
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarBannerViewModel.hpp"

#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Application.hpp"

namespace drovo {

MarketsPlayTabBarBannerViewModel::MarketsPlayTabBarBannerViewModel(
    const rx::Observable<std::optional<SectionSponsorItem>>& sponsor)
    : disposeBag(std::make_shared<rx::DisposeBag>()) {
    auto items = sponsor.filter([](const std::optional<SectionSponsorItem>& item) { return item.has_value(); })
                     .map([](const std::optional<SectionSponsorItem>& item) { return *item; })
                     .share(1);
    auto images = items.flatMapLatest([](const SectionSponsorItem& item) -> rx::Observable<ui::ImagePtr> {
                           const auto url = item.imageURL();
                           // A sponsor without a picture address ends its inner stream with no
                           // event, so no view tag is logged and the drivers keep what they last
                           // had.
                           if (!url) return rx::Observable<ui::ImagePtr>::empty();
                           const auto tag = item.analyticsTag;
                           return rx::Observable<ui::ImagePtr>::create([url, tag](const rx::Observer<ui::ImagePtr>& o) {
                               pictoran::ImageDownloader::shared()->fetchImage(
                                   *url, [o, tag](const std::shared_ptr<ui::Image>& picture, bool) {
                                       // A fetch without a picture emits nothing: the tag stays
                                       // unlogged and the height does not change.
                                       if (!picture) return;
                                       logSponsorTag(tag);
                                       o.onNext(picture);
                                       o.onCompleted();
                                   });
                               const fnd::URL address = *url;
                               return rx::Disposable::create(
                                   [address] { pictoran::ImageDownloader::shared()->cancelFetch(address); });
                           });
                       })
                      .share(1);
    image = images.asDriver(ui::ImagePtr());
    height = images.map([](const ui::ImagePtr& picture) { return picture ? picture->size().height : 0.0; }).asDriver(0.0);
    // A tap made before the first sponsor has nothing to pair with and is dropped; one on a
    // sponsor without a link returns before its tag is logged.
    disposeBag->insert(tapOnLink.asObservable().withLatestFrom(items).subscribe([](const SectionSponsorItem& item) {
        if (!item.tap || !item.tap->link) return;
        logSponsorTag(item.tap->analyticsTag);
        ui::Application::shared().open(*item.tap->link);
    }));
}

} // namespace drovo
