#pragma once
#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>

#include "platform/ui/Browser.h"

// Stand-in browser for window tests where a real page is not the point: it
// records every call and loads nothing. A navigation stays pending until the
// test calls CompleteNavigation() (or sets autoComplete), as the real browser
// completes it later.
class RecordingBrowser : public Browser {
    Q_OBJECT
public:
    explicit RecordingBrowser(QWidget* parent = nullptr) : Browser(parent) {}

    QStringList navigations;              // every Navigate argument, in order
    QList<QPair<int, int>> execCalls;     // every ExecWB (command, option), named methods included
    QStringList calls;                    // "GoBack", "GoForward", "GoHome", "Refresh", "Stop", "SaveAsPdf:<path>"
    QString location;                     // what LocationURL() answers
    bool autoComplete = false;            // complete each navigation at once

    void Navigate(const QString& url) override;
    void ExecWB(int command, int option) override;
    void Print(bool askUser) override;
    void PrintPreview() override;
    void SaveAs() override;
    void SaveAsPdf(const QString& path) override;
    void GoBack() override;
    void GoForward() override;
    void GoHome() override;
    void Refresh() override;
    void Stop() override;
    QString LocationURL() const override { return location; }

    // Completes the last pending navigation: LocationURL becomes its target
    // (or `url` when given) and NavigateComplete is emitted.
    void CompleteNavigation(const QString& url = QString());

private:
    QString pending_;
};

// Installs a factory that makes RecordingBrowsers for as long as it lives,
// and keeps the ones it made.
class ScopedRecordingBrowsers {
public:
    ScopedRecordingBrowsers();
    ~ScopedRecordingBrowsers();
    QList<QPointer<RecordingBrowser>> created;
    RecordingBrowser* last() const { return created.isEmpty() ? nullptr : created.last().data(); }

private:
    BrowserFactory previous_;
};
