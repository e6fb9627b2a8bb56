#include "Platform/Services/CaptureSystem.hpp"

#include <algorithm>

#include "Platform/Foundation/SharedInstance.hpp"

namespace services {

namespace {

fnd::SharedInstance<CaptureSystem>& captureSystemInstance() {
    static fnd::SharedInstance<CaptureSystem> slot([]() -> std::shared_ptr<CaptureSystem> { return std::make_shared<CaptureSystem>(); });
    return slot;
}

} // namespace

bool CapturePhotoOutput::hasActiveVideoConnection() const {
    auto session = session_.lock();
    return session && session->isRunning() && !session->inputs().empty();
}

void CapturePhotoOutput::capturePhoto(Completion completion) { CaptureSystem::shared()->answerCapture(std::move(completion)); }

bool CaptureSession::canAddInput(const CaptureDevice& device) const {
    std::lock_guard lock(mutex_);
    return std::find(inputs_.begin(), inputs_.end(), device) == inputs_.end();
}

void CaptureSession::addInput(const CaptureDevice& device) {
    std::lock_guard lock(mutex_);
    inputs_.push_back(device);
}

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

CaptureSystem::CaptureSystem()
    : devices_{CaptureDevice{"camera.back", CaptureDevicePosition::back}, CaptureDevice{"camera.front", CaptureDevicePosition::front}},
      queue_(dispatch::Queue::makeSerial("services.capture")) {}

CaptureAuthorizationStatus CaptureSystem::cameraAuthorizationStatus() const {
    std::lock_guard lock(mutex_);
    return cameraStatus_;
}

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
    for (auto type : types)
        for (const auto& device : devices_)
            if (device.deviceType == type && (position == CaptureDevicePosition::unspecified || device.position == position))
                found.push_back(device);
    return found;
}

fnd::Result<CaptureDevice> CaptureSystem::makeDeviceInput(const CaptureDevice& device) const {
    std::lock_guard lock(mutex_);
    if (inputFailure_) return *inputFailure_;
    return device;
}

CaptureAuthorizationStatus CaptureSystem::photoLibraryAuthorizationStatus() const {
    std::lock_guard lock(mutex_);
    return libraryStatus_;
}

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

void CaptureSystem::answerCapture(CapturePhotoOutput::Completion completion) {
    std::optional<fnd::Data> data;
    std::optional<fnd::Error> error;
    {
        std::lock_guard lock(mutex_);
        ++captures_;
        error = captureFailure_;
        if (!error) data = photoData_;
    }
    if (completion) queue_->async([completion, data, error] { completion(data, error); });
}

void CaptureSystem::setCameraAuthorizationStatus(CaptureAuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    cameraStatus_ = status;
}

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
