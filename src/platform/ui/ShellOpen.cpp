#include "platform/ui/ShellOpen.h"

#include "platform/ReplaceableService.h"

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

ServiceSlot<ShellService, DesktopShellService> slot;

}  // namespace

ShellService& Shell() { return slot.current(); }

std::unique_ptr<ShellService> InstallShellService(std::unique_ptr<ShellService> service) {
    return slot.install(std::move(service));
}

bool ShellOpen(const QString& target) { return Shell().open(target); }

