/*
 * Stands in for the camera and the photo library: it keeps the authorisation, the devices and the
 * scripted answers behind one mutex, and hands completions to a serial queue. A photo output
 * passes its capture to the process-wide system, which answers with a scripted error, scripted
 * bytes or the current picture as PNG. A session holds its own inputs, outputs and running flag
 * under a separate mutex, and the preview layer reads that session before it asks the system for a
 * frame. Completions are queued after the mutex is released, so they may call back into the
 * system.
 */
#include "Platform/Services/CaptureSystem.hpp"

#include <algorithm>

#include "Platform/Foundation/FileManager.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/GraphicsContext.hpp"
#include "Platform/UI/ImageCodec.hpp"

namespace services {

namespace {

fnd::SharedInstance<CaptureSystem>& captureSystemInstance() {
    static fnd::SharedInstance<CaptureSystem> slot(
        []() -> std::shared_ptr<CaptureSystem> { return std::make_shared<CaptureSystem>(); });
    return slot;
}

} // namespace

// An output that was not added to a session, or whose session is gone, has an empty weak pointer
// and counts as inactive. The session locks itself in each call, so no lock is taken here.
bool CapturePhotoOutput::hasActiveVideoConnection() const {
    auto session = session_.lock();
    return session && session->isRunning() && !session->inputs().empty();
}

void CapturePhotoOutput::capturePhoto(Completion completion) { CaptureSystem::shared()->answerCapture(std::move(completion)); }

// Devices are compared by all their fields, so the same identifier with another position counts as
// a different camera.
bool CaptureSession::canAddInput(const CaptureDevice& device) const {
    std::lock_guard lock(mutex_);
    return std::find(inputs_.begin(), inputs_.end(), device) == inputs_.end();
}

// Appends without looking for a duplicate; canAddInput is the check to make beforehand.
void CaptureSession::addInput(const CaptureDevice& device) {
    std::lock_guard lock(mutex_);
    inputs_.push_back(device);
}

// Removes every equal entry, and does nothing when the camera was not an input.
void CaptureSession::removeInput(const CaptureDevice& device) {
    std::lock_guard lock(mutex_);
    inputs_.erase(std::remove(inputs_.begin(), inputs_.end(), device), inputs_.end());
}

std::vector<CaptureDevice> CaptureSession::inputs() const {
    std::lock_guard lock(mutex_);
    return inputs_;
}

bool CaptureSession::canAddOutput(const std::shared_ptr<CapturePhotoOutput>& output) const {
    std::lock_guard lock(mutex_);
    return output && std::find(outputs_.begin(), outputs_.end(), output) == outputs_.end();
}

// The output must not be null, which canAddOutput checks. The session owns the output and the
// output points back weakly, so the two do not keep each other alive. The session itself must be
// held by a shared_ptr, or the back pointer stays empty and the output never becomes active.
void CaptureSession::addOutput(const std::shared_ptr<CapturePhotoOutput>& output) {
    std::lock_guard lock(mutex_);
    outputs_.push_back(output);
    output->session_ = weak_from_this();
}

void CaptureSession::beginConfiguration() {
    std::lock_guard lock(mutex_);
    ++configurations_;
}

void CaptureSession::commitConfiguration() {
    std::lock_guard lock(mutex_);
    // A commit with nothing open leaves the count at zero, so a later begin still counts as one
    // open transaction.
    if (configurations_ > 0) --configurations_;
}

int CaptureSession::openConfigurations() const {
    std::lock_guard lock(mutex_);
    return configurations_;
}

void CaptureSession::startRunning() {
    std::lock_guard lock(mutex_);
    running_ = true;
}

void CaptureSession::stopRunning() {
    std::lock_guard lock(mutex_);
    running_ = false;
}

bool CaptureSession::isRunning() const {
    std::lock_guard lock(mutex_);
    return running_;
}

// Neither camera names a type, so both take the default, wideAngleCamera; discovery for the other
// types finds nothing until setDevices supplies such a camera.
CaptureSystem::CaptureSystem()
    : devices_{CaptureDevice{"camera.back", CaptureDevicePosition::back},
               CaptureDevice{"camera.front", CaptureDevicePosition::front}},
      queue_(dispatch::Queue::makeSerial("services.capture")) {}

CaptureAuthorizationStatus CaptureSystem::cameraAuthorizationStatus() const {
    std::lock_guard lock(mutex_);
    return cameraStatus_;
}

// The status changes before the completion is queued, so the completion and the code after this
// call both see the new one. A request without a completion still counts and still sets the
// status.
void CaptureSystem::requestCameraAccess(AccessCompletion completion) {
    bool granted = false;
    {
        std::lock_guard lock(mutex_);
        ++accessRequests_;
        granted = accessAnswer_;
        cameraStatus_ = granted ? CaptureAuthorizationStatus::authorized : CaptureAuthorizationStatus::denied;
    }
    if (completion) queue_->async([completion, granted] { completion(granted); });
}

std::vector<CaptureDevice> CaptureSystem::devices() const {
    std::lock_guard lock(mutex_);
    return devices_;
}

std::vector<CaptureDevice> CaptureSystem::discoverDevices(const std::vector<CaptureDeviceType>& types,
                                                          CaptureDevicePosition position) const {
    std::lock_guard lock(mutex_);
    std::vector<CaptureDevice> found;
    // With the default cameras, asking for dualCamera and wideAngleCamera at an unspecified
    // position gives the back camera and then the front one. A type listed twice gives its cameras
    // twice.
    for (auto type : types)
        for (const auto& device : devices_)
            if (device.deviceType == type && (position == CaptureDevicePosition::unspecified || device.position == position))
                found.push_back(device);
    return found;
}

// The input is the device itself; whether it is among the known devices is not checked.
fnd::Result<CaptureDevice> CaptureSystem::makeDeviceInput(const CaptureDevice& device) const {
    std::lock_guard lock(mutex_);
    if (inputFailure_) return *inputFailure_;
    return device;
}

CaptureAuthorizationStatus CaptureSystem::photoLibraryAuthorizationStatus() const {
    std::lock_guard lock(mutex_);
    return libraryStatus_;
}

// Works as the camera request does, but the scripted answer is a whole status, so it can also be
// limited or restricted.
void CaptureSystem::requestPhotoLibraryAuthorization(LibraryCompletion completion) {
    CaptureAuthorizationStatus answer;
    {
        std::lock_guard lock(mutex_);
        ++libraryRequests_;
        answer = libraryAnswer_;
        libraryStatus_ = answer;
    }
    if (completion) queue_->async([completion, answer] { completion(answer); });
}

namespace {

// The camera's picture when no file is named: colour bars over a grey
// ground, a circle and a cross in the middle, 1280 x 960 pixels.
ui::ImagePtr captureTestCard() {
    ui::GraphicsContext g({1280, 960}, 1, true);
    g.setFillColor(ui::Color::grey(0.5));
    g.fill({0, 0, 1280, 960});
    const unsigned bars[] = {0xC0C0C0, 0xC0C000, 0x00C0C0, 0x00C000, 0xC000C0, 0xC00000, 0x0000C0};
    // Seven bars of 160 pixels fill the width from 80 to 1200: the last one starts at 80 + 6 * 160
    // = 1040. The dark band below has the same edges.
    for (int i = 0; i < 7; ++i) {
        g.setFillColor(ui::Color::hex(bars[i]));
        g.fill({80.0 + i * 160, 120, 160, 480});
    }
    g.setFillColor(ui::Color::grey(0.1));
    g.fill({80, 600, 1120, 240});
    g.setStrokeColor(ui::Color::white());
    g.setLineWidth(8);
    g.beginPath();
    g.addEllipse({400, 240, 480, 480});
    g.strokePath();
    g.setFillColor(ui::Color::white());
    // Both strokes are 8 pixels thick and centred on the circle's middle, (640, 480): 636 + 4 and
    // 476 + 4.
    g.fill({636, 240, 8, 480});
    g.fill({400, 476, 480, 8});
    return ui::Image::withBitmap(std::make_shared<const ui::Bitmap>(g.makeBitmap()), 1, "camera test card");
}

} // namespace

// Null means that nothing is shown: no session, a stopped one, or one without a camera.
ui::ImagePtr CapturePreviewLayer::currentContents() const {
    if (!session || !session->isRunning() || session->inputs().empty()) return nullptr;
    return CaptureSystem::shared()->currentFrame();
}

// Reading and decoding are done before the lock is taken, so other callers do not wait for them,
// and a failure returns before the source is touched. Without a file the picture becomes null,
// which makes currentFrame fall back to the test card.
fnd::VoidResult CaptureSystem::setPictureFile(std::optional<std::filesystem::path> file) {
    ui::ImagePtr picture;
    if (file) {
        auto bytes = fnd::FileManager::defaultManager().contents(*file);
        if (bytes.isFailure()) return fnd::VoidResult::failure(bytes.error());
        auto pixels = ui::ImageCodec::decode(bytes.value());
        if (pixels.isFailure()) return fnd::VoidResult::failure(pixels.error());
        picture =
            ui::Image::withBitmap(std::make_shared<const ui::Bitmap>(std::move(pixels.value())), 1, file->filename().string());
    }
    std::lock_guard lock(mutex_);
    picture_ = std::move(picture);
    return fnd::Unit{};
}

ui::ImagePtr CaptureSystem::currentFrame() const {
    {
        std::lock_guard lock(mutex_);
        if (picture_) return picture_;
    }
    // Drawn on the first call that needs it and then shared; the language makes this
    // initialisation safe when several threads arrive together.
    static const ui::ImagePtr card = captureTestCard();
    return card;
}

// A scripted failure wins over scripted bytes, and those win over the picture. The capture is
// counted whichever it is, and also without a completion.
void CaptureSystem::answerCapture(CapturePhotoOutput::Completion completion) {
    std::optional<fnd::Data> data;
    std::optional<fnd::Error> error;
    bool fromPicture = false;
    {
        std::lock_guard lock(mutex_);
        ++captures_;
        error = captureFailure_;
        if (!error) data = photoData_;
        fromPicture = !error && !data;
    }
    // This must stay outside the locked block: currentFrame takes the same mutex, which is not
    // recursive. Encoding here also keeps other callers from waiting for it.
    if (fromPicture) {
        auto frame = currentFrame();
        if (frame && frame->bitmap()) {
            auto png = ui::ImageCodec::encodePNG(*frame->bitmap());
            if (png.isSuccess()) data = std::move(png.value());
            else error = png.error();
        }
    }
    if (completion) queue_->async([completion, data, error] { completion(data, error); });
}

void CaptureSystem::setCameraAuthorizationStatus(CaptureAuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    cameraStatus_ = status;
}

// Only scripts the next request; the current status stays until that request is made.
void CaptureSystem::setCameraAccessAnswer(bool granted) {
    std::lock_guard lock(mutex_);
    accessAnswer_ = granted;
}

void CaptureSystem::setDevices(std::vector<CaptureDevice> devices) {
    std::lock_guard lock(mutex_);
    devices_ = std::move(devices);
}

void CaptureSystem::setDeviceInputFailure(std::optional<fnd::Error> error) {
    std::lock_guard lock(mutex_);
    inputFailure_ = std::move(error);
}

void CaptureSystem::setPhotoData(std::optional<fnd::Data> data) {
    std::lock_guard lock(mutex_);
    photoData_ = std::move(data);
}

void CaptureSystem::setCaptureFailure(std::optional<fnd::Error> error) {
    std::lock_guard lock(mutex_);
    captureFailure_ = std::move(error);
}

void CaptureSystem::setPhotoLibraryAuthorizationStatus(CaptureAuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    libraryStatus_ = status;
}

// Like the camera's answer, this leaves the current status alone until the next request.
void CaptureSystem::setPhotoLibraryAnswer(CaptureAuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    libraryAnswer_ = status;
}

std::size_t CaptureSystem::cameraAccessRequests() const {
    std::lock_guard lock(mutex_);
    return accessRequests_;
}

std::size_t CaptureSystem::photoLibraryRequests() const {
    std::lock_guard lock(mutex_);
    return libraryRequests_;
}

std::size_t CaptureSystem::captures() const {
    std::lock_guard lock(mutex_);
    return captures_;
}

std::shared_ptr<CaptureSystem> CaptureSystem::shared() { return captureSystemInstance().get(); }

void CaptureSystem::setShared(std::shared_ptr<CaptureSystem> instance) { captureSystemInstance().set(std::move(instance)); }

} // namespace services
