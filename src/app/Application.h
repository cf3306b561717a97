#pragma once
// Start-up: the application object, the makers of the windows, the forms
// that live from start to exit, and the message loop. The frame and the
// windows know nothing of this unit; it knows all of them.
#include <QApplication>

#include "app/Frame.h"
#include "platform/Edition.h"
#include "platform/ui/WebEngineEnvironment.h"

// The application object. An exception that escapes an event handler is
// shown in a message box and the program goes on. Every file dialog lists
// folders by file names alone (ListFilesByName), whoever made it.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Starts the program in the given edition and runs its message loop.
int RunApplication(int argc, char** argv, Edition edition);

// Environment every process that shows web pages needs before the
// application object exists (also used by the test programs).
// Its environment variables alone are SetWebEngineEnvironment's.
void PrepareWebEngineEnvironment();

// Registers the makers of the windows the frame makes by kind: the analysis
// window, the simulation window and the file browser window.
void RegisterWindowMakers();

// Creates the long-lived forms in their order, each in its global pointer:
// MainForm, AboutBox, Qentry_new, StartForm, ChoForm, BusForm, TimingForm,
// LaneForm, CheckForm, Qentry, VolForm, CompareForm. Returns false (and
// creates nothing after the frame, which is deleted again) when another
// instance of the program runs.
bool CreateForms();
// Deletes the forms again, in the reverse order, and clears the pointers.
void DestroyForms();
