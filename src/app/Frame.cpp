/*
 * Keeps the single frame pointer that MainFrame returns, the registry of window makers by kind,
 * and the common way an escaped exception is shown.
 */
#include "app/Frame.h"

#include <QCoreApplication>
#include <map>

#include "platform/Edition.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

namespace {

Frame* g_frame = nullptr;

std::map<WindowKind, WindowMaker>& Makers() {
    // A function-local static is made on first use, so makers can be registered no matter in which
    // order globals are initialised.
    static std::map<WindowKind, WindowMaker> makers;
    return makers;
}

}  // namespace

Frame::Frame() { g_frame = this; }

Frame::~Frame() {
    // The pointer is cleared only if this frame is still the registered one, so destroying another
    // frame leaves a newer registration alone.
    if (g_frame == this) g_frame = nullptr;
}

Frame* MainFrame() { return g_frame; }

ReportLogos FrameReportLogos() {
    ReportLogos logos;
    if (g_frame) {
        logos.LogoPath = g_frame->LogoPath;
        logos.SmallLogoPath = g_frame->SmallLogoPath;
    }
    return logos;
}

QString Frame::FrameCaption() {
    return ProductTitle() + EditionText(u" 號誌化路口容量分析", " Signalized Intersection Analysis");
}

void RegisterWindowMaker(WindowKind kind, WindowMaker maker) {
    if (maker) Makers()[kind] = std::move(maker);
    else Makers().erase(kind);
}

WindowMaker RegisteredWindowMaker(WindowKind kind) {
    const auto it = Makers().find(kind);
    return it == Makers().end() ? WindowMaker() : it->second;
}

QString ApplicationCaption() {
    return MainFrame() ? Frame::FrameCaption() : QCoreApplication::applicationName();
}

void ShowEscapedException() {
    QString message;
    try {
        // Rethrowing the exception in flight lets the catch clauses sort it by type. Called
        // outside a catch block, this ends the program.
        throw;
    } catch (const ConversionError& e) {
        message = e.message();
    } catch (const FloatingPointError& e) {
        message = e.message();
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
    }
    // The message ends with a full stop, as the class library shows it.
    if (!message.isEmpty() && message.back() > u'.') message += u'.';
    Messages().show(message, ApplicationCaption(), MessageIcon::Stop, MessageButtons::Ok);
}
