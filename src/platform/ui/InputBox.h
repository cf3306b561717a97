#pragma once
// A modal box that asks for one line of text: a caption, a prompt and a
// default answer. OK gives what the user typed, Cancel the default. Calls go
// through a service that tests replace, so no test waits on the box.

#include <QString>
#include <memory>

#include "platform/ReplaceableService.h"

class InputBoxService {
public:
    virtual ~InputBoxService() = default;
    virtual QString ask(const QString& caption, const QString& prompt, const QString& defaultText) = 0;
};

// Made in the service's own source file only.
extern template class ReplaceableService<InputBoxService>;

// The service in use (the real box unless replaced).
inline constexpr auto& InputBoxes = ReplaceableService<InputBoxService>::Current;
// Installs a service and returns the previous one; null puts the real box back.
inline constexpr auto& InstallInputBoxService = ReplaceableService<InputBoxService>::Install;

// Through the installed service.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText);

// The real box: a modal text-input dialog over the active window.
class QtInputBoxService : public InputBoxService {
public:
    QString ask(const QString& caption, const QString& prompt, const QString& defaultText) override;
};
