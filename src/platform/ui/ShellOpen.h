#pragma once
#include "platform/ReplaceableService.h"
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

// Made in the service's own source file only.
extern template class ReplaceableService<ShellService>;

// The service in use (the desktop's unless replaced).
inline constexpr auto& Shell = ReplaceableService<ShellService>::Current;
// Installs a service and returns the previous one; null puts the real one back.
inline constexpr auto& InstallShellService = ReplaceableService<ShellService>::Install;

bool ShellOpen(const QString& target);
