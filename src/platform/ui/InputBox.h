#pragma once
// A modal box that asks for one line of text: a caption, a prompt and a
// default answer. OK gives what the user typed, Cancel the default. Calls go
// through a service that tests replace, so no test waits on the box.

#include <QString>
#include <memory>

class InputBoxService {
public:
    virtual ~InputBoxService() = default;
    virtual QString ask(const QString& caption, const QString& prompt, const QString& defaultText) = 0;
};

// The service in use (the real box unless replaced).
InputBoxService& InputBoxes();
// Installs a service and returns the previous one; null puts the real box back.
std::unique_ptr<InputBoxService> InstallInputBoxService(std::unique_ptr<InputBoxService> service);

// Through the installed service.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText);

// The real box: a modal text-input dialog over the active window.
class QtInputBoxService : public InputBoxService {
public:
    QString ask(const QString& caption, const QString& prompt, const QString& defaultText) override;
};
