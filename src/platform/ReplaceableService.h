#pragma once
// A process-wide service that tests replace: message boxes, dialogs, help,
// shell-open. The slot holds the service in use (the default until another
// is installed); a scoped recorder installs a stand-in for its lifetime and
// puts the previous service back.
#include <memory>
#include <utility>

template <typename Interface, typename Default>
class ServiceSlot {
public:
    Interface& get() {
        if (!service_) service_ = std::make_unique<Default>();
        return *service_;
    }
    // Installs `service` (the default for null); returns the one it replaces.
    std::unique_ptr<Interface> install(std::unique_ptr<Interface> service) {
        get();
        std::unique_ptr<Interface> previous = std::move(service_);
        service_ = service ? std::move(service) : std::make_unique<Default>();
        return previous;
    }

private:
    std::unique_ptr<Interface> service_;
};

template <typename Recorder, typename Interface,
          std::unique_ptr<Interface> (*Install)(std::unique_ptr<Interface>)>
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
    std::unique_ptr<Interface> previous_;
};
