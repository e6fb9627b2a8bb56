#pragma once
// The exported interface of the image library.
#include "Pictoran/ColorScheme.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Pictoran/DownloadableImageViewReactive.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Pictoran/ImageSizeLimits.hpp"
#include "Pictoran/ImageViewFading.hpp"
#include "Pictoran/Pictor.hpp"
#include "Pictoran/PictorBinder.hpp"
#include "Pictoran/PictorContent.hpp"
