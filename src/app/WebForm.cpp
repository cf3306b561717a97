/*
 * Builds the browser child window and keeps the main frame in step with it. At creation it turns
 * the project commands off, on activation it shows the browser tool bar, and after each navigation
 * it shows the address. On close it lowers the browser count and hides the tool bar at zero. Each
 * frame call is skipped when MainFrame() returns none.
 */
#include "app/WebForm.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "app/Frame.h"
#include "platform/ui/Browser.h"

TWebshow::TWebshow(QWidget* parent) : MdiChildWindow(parent) {
    setObjectName(QStringLiteral("Webshow"));
    resize(667, 415);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CWebbrow = CreateBrowser(this);
    CWebbrow->setObjectName(QStringLiteral("CWebbrow"));
    layout->addWidget(CWebbrow);
    connect(CWebbrow, &Browser::NavigateComplete, this, &TWebshow::CWebbrowNavigateComplete2);
    FormCreate();
}

void TWebshow::FormCreate() {
    if (Frame* frame = MainFrame()) frame->ProjectCommandsOn(false);
    // The drive root of the desktop this window was made for is the
    // file-system root here.
    CWebbrow->Navigate(QStringLiteral("C:\\"));
}

void TWebshow::FormActivate() {
    if (Frame* frame = MainFrame()) frame->ShowBrowserToolbar(true);
}

void TWebshow::CWebbrowNavigateComplete2(const QString& url) {
    if (Frame* frame = MainFrame()) frame->ShowBrowserLocation(url);
}

void TWebshow::closeEvent(QCloseEvent* event) {
    if (Frame* frame = MainFrame()) {
        frame->ChildWindowClosed(PreviewOnLastClose::SwitchOff);
        // The count is reset to 0 so that a surplus close cannot leave it negative.
        if (--frame->BrowserCount <= 0) {
            frame->BrowserCount = 0;
            frame->ShowBrowserToolbar(false);
        }
    }
    event->accept();
}
