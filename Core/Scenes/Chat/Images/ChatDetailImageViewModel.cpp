#include "Core/Scenes/Chat/Images/ChatDetailImageViewModel.hpp"

#include <cmath>

#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {

ChatDetailImageViewModelInput::~ChatDetailImageViewModelInput() = default;
ChatDetailImageViewModelOutput::~ChatDetailImageViewModelOutput() = default;
ChatDetailImageViewModelDependencies::~ChatDetailImageViewModelDependencies() = default;

ChatDetailImageViewModel::ChatDetailImageViewModel(fnd::URL imageURL, std::shared_ptr<ChatDetailImageUseCases> useCases)
    : imageURL_(std::move(imageURL)), useCases_(std::move(useCases)) {}

ChatDetailImageViewModel::~ChatDetailImageViewModel() = default;

rx::Driver<fnd::URL> ChatDetailImageViewModel::imageUrl() const {
    return rx::Observable<fnd::URL>::just(imageURL_).asDriver(imageURL_);
}

std::shared_ptr<ChatDetailImageUseCases> ChatDetailImageViewModel::useCases() const { return useCases_; }

ui::RGBA chatAverageColor(const ui::ImagePtr& image) {
    const auto bitmap = image ? image->bitmap() : nullptr;
    if (!bitmap || bitmap->empty()) return ui::RGBA{0, 0, 0, 1};
    // Sums of premultiplied bytes; a 16k by 16k bitmap stays far from overflow.
    unsigned long long sums[3] = {0, 0, 0};
    const auto count = static_cast<unsigned long long>(bitmap->width) * static_cast<unsigned long long>(bitmap->height);
    for (int y = 0; y < bitmap->height; ++y)
        for (int x = 0; x < bitmap->width; ++x) {
            const auto* p = bitmap->at(x, y);
            for (int c = 0; c < 3; ++c) sums[c] += (static_cast<unsigned long long>(p[c]) * p[3] + 127) / 255;
        }
    auto channel = [&](int c) { return static_cast<double>((sums[c] + count / 2) / count) / 255.0; };
    return ui::RGBA{channel(0), channel(1), channel(2), 1};
}

bool chatIsDark(const ui::RGBA& average) {
    // On whole bytes, so that a brightness of exactly half is exact.
    auto byte = [](double v) { return static_cast<long>(std::lround(v * 255)); };
    return 299 * byte(average.red) + 587 * byte(average.green) + 114 * byte(average.blue) < 127500;
}

} // namespace drovo
