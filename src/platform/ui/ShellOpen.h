#pragma once
#include <QStringList>
#include <memory>

// Opens a document or an address with the desktop's own program for it
// (QDesktopServices; never a command line). Tests replace the service.
class ShellService {
public:
    virtual ~ShellService() = default;
    // `target`: a local path or an address with a scheme. True when handed on.
    virtual bool open(const QString& target) = 0;
};

// The service in use (the desktop's unless replaced).
ShellService& Shell();
// Installs a service and returns the previous one; null puts the real one back.
std::unique_ptr<ShellService> InstallShellService(std::unique_ptr<ShellService> service);

bool ShellOpen(const QString& target);
