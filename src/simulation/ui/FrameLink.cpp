#include "simulation/ui/FrameLink.h"

#include <QAction>
#include <QCoreApplication>

#include "app/AboutForm.h"
#include "app/Application.h"
#include "app/Main.h"
#include "platform/Messages.h"

namespace SimulationFrame {

bool OpenedFromFile() { return MainForm && MainForm->OpenedFromFile; }

bool AnalysisMode() { return MainForm && MainForm->AnalysisMode; }

ReportLogos Logos() {
    ReportLogos logos;
    if (MainForm) {
        logos.LogoPath = MainForm->LogoPath;
        logos.SmallLogoPath = MainForm->SmallLogoPath;
    }
    return logos;
}

QString ApplicationTitle() {
    return MainForm ? MainForm->windowTitle() : QCoreApplication::applicationName();
}

void ShowAbout() {
    if (AboutBox) AboutBox->exec();
}

void ShowPlainMessage(const QString& text) {
    Messages().show(text, ApplicationTitle(), MessageIcon::None, MessageButtons::Ok);
}

void ShowEscapedError() { ShowEscapedException(); }

namespace {
OpenProjectFileHook& Hook() {
    static OpenProjectFileHook hook;
    return hook;
}
}  // namespace

int OpenProjectFile(const QString& path) { return Hook() ? Hook()(path) : 0; }

OpenProjectFileHook SetOpenProjectFileHook(OpenProjectFileHook hook) {
    OpenProjectFileHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

void KeepPreviewState(const std::function<void()>& closing) {
    if (!MainForm) {
        closing();
        return;
    }
    QAction* preview = MainForm->FilePreview;
    const bool enabled = preview->isEnabled();
    const bool visible = preview->isVisible();
    closing();
    if (MainForm && MainForm->FilePreview == preview) {
        preview->setEnabled(enabled);
        preview->setVisible(visible);
    }
}

}  // namespace SimulationFrame
