/*
 * Hands the share screen two image streams, the picture and the header laid over it, both fixed at
 * construction, along with a relay for taps on the share button.
 */
#pragma once
// The model of the match selfie's share screen.
#include <utility>

#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

class CORE_EXPORT MatchSelfieShareViewModel {
public:
    MatchSelfieShareViewModel(rx::Observable<ui::ImagePtr> picture, rx::Observable<ui::ImagePtr> header)
        : picture(std::move(picture)), header(std::move(header)) {}
    const rx::Observable<ui::ImagePtr> picture;
    const rx::Observable<ui::ImagePtr> header;
    const rx::PublishRelay<rx::Void> shareButtonTapped;
};

} // namespace drovo
