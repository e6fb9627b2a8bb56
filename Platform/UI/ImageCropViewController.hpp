#pragma once
// The image-cropping screen: shows an image under a circular crop area of a
// fixed diameter, centred over the screen's bar of two buttons ("Annulla",
// "Scegli"), under a heading that tells what to do ("Sposta e ridimensiona").
// Outside the circle the image is dimmed, so what "Scegli" keeps stands out.
// The image starts filling the circle; a person moves it and zooms
// it (never so far that the circle leaves the image). Done ("Scegli") hands
// the delegate the image inside the circle (a square with transparent
// corners); cancel hands it nothing.
#include <memory>

#include "Platform/UI/Image.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {

class ImageCropViewController;
class ImageView;
class Label;
class ShapeLayer;

class UI_EXPORT ImageCropViewControllerDelegate {
public:
    virtual ~ImageCropViewControllerDelegate() = default;
    virtual void didCropImage(ImageCropViewController&, const ImagePtr& croppedImage) = 0;
    virtual void didCancel(ImageCropViewController&) = 0;
};

class UI_EXPORT ImageCropViewController : public ViewController {
public:
    explicit ImageCropViewController(ImagePtr image, double cropDiameter = 280);
    ~ImageCropViewController() override;

    const ImagePtr& image() const { return image_; }
    double cropDiameter() const { return diameter_; }
    std::weak_ptr<ImageCropViewControllerDelegate> delegate;
    double maximumZoomScale = 4;

    double zoomScale() const { return zoom_; }
    // The image's centre relative to the circle's centre, in points.
    Point offset() const { return offset_; }
    // The part of the image, in pixels, that the circle covers now.
    Rect cropRect() const;

    // -- A person (tests) --
    void move(double dx, double dy);
    // Clamped to 1 … maximumZoomScale; keeps the point under the circle's centre.
    void zoom(double scale);
    // False when the image has no pixels (the delegate hears nothing).
    bool done();
    void cancel();

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    // Full screen: the navigation bar hides while it shows, and comes back
    // as it was when the screen is left by going back.
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    std::shared_ptr<ImageView> imageView() const { return imageView_; }

private:
    double pointsPerPixel() const;
    void clampOffset();
    ImagePtr image_;
    double diameter_;
    double zoom_ = 1;
    Point offset_;
    // The circle's centre on the screen (where the image's offset starts).
    Point centre_;
    bool barWasHidden_ = false;
    std::shared_ptr<ImageView> imageView_;
    std::shared_ptr<View> dimming_;
    std::shared_ptr<ShapeLayer> dimmingShape_;
    std::shared_ptr<View> circle_;
    std::shared_ptr<Label> title_;
    std::shared_ptr<View> bar_;
};

} // namespace ui
