#include "platform/ui/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

class DesktopShellService : public ShellService {
public:
    bool open(const QString& target) override {
        if (target.isEmpty()) return false;
        // A path that exists is opened as a file; anything else is taken as
        // an address as typed ("http://...", "mailto:...").
        QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath())
                                             : QUrl::fromUserInput(target);
        if (!url.isValid()) return false;
        return QDesktopServices::openUrl(url);
    }
};

std::unique_ptr<ShellService>& Current() {
    static std::unique_ptr<ShellService> service = std::make_unique<DesktopShellService>();
    return service;
}

}  // namespace

ShellService& Shell() { return *Current(); }

std::unique_ptr<ShellService> InstallShellService(std::unique_ptr<ShellService> service) {
    std::unique_ptr<ShellService> previous = std::move(Current());
    Current() = service ? std::move(service) : std::make_unique<DesktopShellService>();
    return previous;
}

bool ShellOpen(const QString& target) { return Shell().open(target); }

ScopedShellRecorder::ScopedShellRecorder() {
    auto recorder = std::make_unique<RecordingShellService>();
    recorder_ = recorder.get();
    previous_ = InstallShellService(std::move(recorder));
}

ScopedShellRecorder::~ScopedShellRecorder() { InstallShellService(std::move(previous_)); }
