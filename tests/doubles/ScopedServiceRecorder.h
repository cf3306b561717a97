#pragma once
// Installs a `Recorder` through a service's install function for the
// lifetime of this object and puts back the service that was there before.
#include <memory>
#include <utility>

template <typename Recorder, auto Install>
class ScopedServiceRecorder {
public:
    ScopedServiceRecorder() {
        auto recorder = std::make_unique<Recorder>();
        recorder_ = recorder.get();
        previous_ = Install(std::move(recorder));
    }
    ~ScopedServiceRecorder() { Install(std::move(previous_)); }
    ScopedServiceRecorder(const ScopedServiceRecorder&) = delete;
    ScopedServiceRecorder& operator=(const ScopedServiceRecorder&) = delete;

    Recorder* operator->() { return recorder_; }
    Recorder& operator*() { return *recorder_; }

private:
    Recorder* recorder_;
    decltype(Install(nullptr)) previous_;
};
