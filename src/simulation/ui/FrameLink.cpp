/*
 * Passes the simulation window's requests on to the main frame and the message service. Where the
 * frame or the About box is missing, the call answers false or 0, or does nothing.
 */
#include "simulation/ui/FrameLink.h"

#include "app/AboutForm.h"
#include "app/Frame.h"
#include "platform/Messages.h"

namespace SimulationFrame {

bool OpenedFromFile() {
    const Frame* frame = MainFrame();
    return frame && frame->OpenedFromFile;
}

bool AnalysisMode() {
    const Frame* frame = MainFrame();
    return frame && frame->AnalysisMode;
}

ReportLogos Logos() { return FrameReportLogos(); }

void ShowAbout() {
    if (AboutBox) AboutBox->exec();
}

void ShowPlainMessage(const QString& text) {
    Messages().show(text, ApplicationCaption(), MessageIcon::None, MessageButtons::Ok);
}

void ShowEscapedError() { ShowEscapedException(); }

int OpenFromFilePanel(const QString& path) {
    Frame* frame = MainFrame();
    return frame ? frame->OpenProjectFile(path, ProjectOpener::FilePanel) : 0;
}

}  // namespace SimulationFrame
