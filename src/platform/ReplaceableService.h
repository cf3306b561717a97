#pragma once
// A process-wide service that tests replace: message boxes, dialogs, help,
// shell-open. The slot holds the service in use (the default until another
// is installed); a scoped recorder installs a stand-in for its lifetime and
// puts the previous service back.
//
// A service's header declares that its slot is made elsewhere and names its
// two functions after the slot's:
//     extern template class ReplaceableService<MessageService>;
//     inline constexpr auto& Messages = ReplaceableService<MessageService>::Current;
//     inline constexpr auto& InstallMessageService = ReplaceableService<MessageService>::Install;
// and its source file, the only one to include ReplaceableServiceSlot.h,
// names the default and makes the slot there:
//     template <> struct DefaultService<MessageService> { using type = SilentMessageService; };
//     template class ReplaceableService<MessageService>;
#include <memory>
#include <utility>

// The class of the service a program uses until another is installed (in
// `type`); given by the service's own source file only.
template <typename Interface>
struct DefaultService;

template <typename Interface>
class ReplaceableService {
public:
    // The service in use.
    static Interface& Current();
    // Installs `service` (the default for null); returns the one it replaces.
    static std::unique_ptr<Interface> Install(std::unique_ptr<Interface> service);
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
