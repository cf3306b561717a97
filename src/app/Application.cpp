#include "app/Application.h"

#include <QApplication>
#include <QFileDialog>

#include "analysis/ui/ChildForm1.h"
#include "analysis/ui/Volume.h"
#include "app/AboutForm.h"
#include "app/ChoiceForm.h"
#include "app/Main.h"
#include "app/SttForm.h"
#include "app/WebForm.h"
#include "compare/ui/Compare.h"
#include "platform/Messages.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/LocalPages.h"
#include "platform/ui/QtMessageService.h"
#include "platform/ui/QtTexts.h"
#include "quickentry/ui/Qinput.h"
#include "quickentry/ui/Qinput_new.h"
#include "simulation/ui/Bus.h"
#include "simulation/ui/Check.h"
#include "simulation/ui/ChildForm.h"
#include "simulation/ui/Lane.h"
#include "simulation/ui/TimingPlan.h"

void PrepareWebEngineEnvironment() {
    SetWebEngineEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The schemes of our own pages must be known before the engine starts.
    RegisterBrowserSchemes();
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::Show)
        if (auto* dialog = qobject_cast<QFileDialog*>(receiver)) ListFilesByName(*dialog);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowEscapedException();
    }
    return false;
}

void RegisterWindowMakers() {
    RegisterWindowMaker(WindowKind::Analysis, [] { return new TChiForm1; });
    RegisterWindowMaker(WindowKind::Simulation, [] { return new TChiForm; });
    RegisterWindowMaker(WindowKind::Browser, [] { return new TWebshow; });
}

bool CreateForms() {
    try {
        MainForm = new TMainForm();
    } catch (...) {
        // The frame enters itself in MainForm as it is made; one that failed
        // is gone again and must not be shown or freed a second time.
        MainForm = nullptr;
        throw;
    }
    if (MainForm->SecondInstance()) {
        delete MainForm;
        MainForm = nullptr;
        return false;
    }
    AboutBox = new TAboutBox(MainForm);
    Qentry_new = new TQentry_new(MainForm);
    StartForm = new TStartForm(MainForm);
    ChoForm = new TChoForm(MainForm);
    BusForm = new TBusForm(MainForm);
    TimingForm = new TTimingForm(MainForm);
    LaneForm = new TLaneForm(MainForm);
    CheckForm = new TCheckForm(MainForm);
    Qentry = new TQentry(MainForm);
    VolForm = new TVolForm(MainForm);
    CompareForm = new TCompareForm(MainForm);
    return true;
}

void DestroyForms() {
    // The dialogs are children of the frame; pointers are cleared first so
    // nothing reaches a form being destroyed.
    CompareForm = nullptr;
    VolForm = nullptr;
    Qentry = nullptr;
    CheckForm = nullptr;
    LaneForm = nullptr;
    TimingForm = nullptr;
    BusForm = nullptr;
    ChoForm = nullptr;
    StartForm = nullptr;
    Qentry_new = nullptr;
    AboutBox = nullptr;
    delete MainForm;
    MainForm = nullptr;
}

int RunApplication(int argc, char** argv, Edition edition) {
    SetEdition(edition);
    PrepareWebEngineEnvironment();
    TApplication app(argc, argv);
    app.setApplicationName(ProductTitle());
    InstallQtTexts(edition);
    InstallMessageService(std::make_unique<QtMessageService>());
    int result = 0;
    RegisterWindowMakers();
    try {
        if (!CreateForms()) return 0;  // another instance came to the front
        MainForm->showMaximized();
        result = app.exec();
    } catch (...) {
        // Start-up and the loop itself: shown the same way, then the program ends.
        ShowEscapedException();
        result = 0;
    }
    DestroyForms();
    return result;
}
