/*
 * Records each browser call and loads nothing. Navigate and the print and save commands go to
 * navigations and execCalls; the other commands go to calls under their names. A navigation stays
 * pending until CompleteNavigation sets location and emits NavigateComplete, which happens at once
 * when autoComplete is set. ScopedRecordingBrowsers installs a factory that makes and lists these
 * browsers and restores the previous factory when destroyed.
 */
#include "doubles/ui/RecordingBrowser.h"

void RecordingBrowser::Navigate(const QString& url) {
    navigations.append(url);
    pending_ = url;
    if (autoComplete) CompleteNavigation();
}

void RecordingBrowser::ExecWB(int command, int option) { execCalls.append({command, option}); }

void RecordingBrowser::Print(bool askUser) {
    // The named print and save methods go through ExecWB, so execCalls shows them as command and
    // option pairs.
    ExecWB(BrowserCommand::Print, askUser ? BrowserOption::AskUser : BrowserOption::DontAsk);
}

void RecordingBrowser::PrintPreview() {
    ExecWB(BrowserCommand::PrintPreview, BrowserOption::DontAsk);
}

void RecordingBrowser::SaveAs() { ExecWB(BrowserCommand::SaveAs, BrowserOption::AskUser); }

void RecordingBrowser::SaveAsPdf(const QString& path) {
    calls.append(QStringLiteral("SaveAsPdf:") + path);
}

void RecordingBrowser::GoBack() { calls.append(QStringLiteral("GoBack")); }
void RecordingBrowser::GoForward() { calls.append(QStringLiteral("GoForward")); }
void RecordingBrowser::GoHome() { calls.append(QStringLiteral("GoHome")); }
void RecordingBrowser::Refresh() { calls.append(QStringLiteral("Refresh")); }
void RecordingBrowser::Stop() { calls.append(QStringLiteral("Stop")); }

void RecordingBrowser::CompleteNavigation(const QString& url) {
    // Navigate("a") followed by CompleteNavigation() gives location "a"; the pending target is
    // then cleared, so a second call without a url sets location empty.
    location = url.isEmpty() ? pending_ : url;
    pending_.clear();
    emit NavigateComplete(location);
}

ScopedRecordingBrowsers::ScopedRecordingBrowsers() {
    previous_ = InstallBrowserFactory([this](QWidget* parent) {
        auto* browser = new RecordingBrowser(parent);
        created.append(browser);
        return browser;
    });
}

ScopedRecordingBrowsers::~ScopedRecordingBrowsers() { InstallBrowserFactory(std::move(previous_)); }
