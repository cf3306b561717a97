#pragma once
#include <QPageLayout>
#include <QPageRanges>
#include <QPointer>
#include <QUrl>
#include <functional>

#include "platform/ui/Browser.h"

class QWebEngineView;
class QWebEnginePage;
class QWebEngineProfile;
class QPrinter;

// The real embedded browser over Qt WebEngine. It runs no JavaScript, loads
// nothing remote from a local page, shows the system's own pages (report
// folder, application-data folder, program folder) through the local-page
// scheme as Big5, and lists local folders itself.
//
// The engine's view is made when the browser is first shown or first asked
// to do anything with a page, not with the widget: a dialog made at start-up
// starts no web engine until it is opened.
class WebBrowser : public Browser {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;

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
    QString LocationURL() const override;

    // The name a printed or exported page goes by (print job, preview
    // caption, proposed file): the name its window gave it, else its own
    // title, or its file's base name.
    QString DocumentName() const;

    // The home page (GoHome); the user's home folder unless set.
    void SetHomeUrl(const QString& url);
    QString HomeUrl() const;

    // The engine's view and page, for tests and for printing (made on first use).
    QWebEngineView* view() const;
    QWebEnginePage* page() const;
    // Whether the view has been made yet.
    bool HasView() const { return view_ != nullptr; }

    // The profile every embedded browser shares (settings, scheme handlers,
    // request filter are installed on it once).
    static QWebEngineProfile* SharedProfile();

    // Turns what a user or a window passes to Navigate into the address the
    // engine loads: local pages inside the served folders go through the
    // local-page scheme, local folders through the folder-listing scheme.
    static QUrl AddressFor(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWebEngineView* MakeView();
    void load(const QUrl& url);
    // Sets `printer` up as printing starts: the kept printer setting, the
    // print resolution and the page's name.
    void startPrinter(QPrinter* printer) const;
    void paintPreview(QPrinter* printer);
    void printOn(QPrinter* printer);
    // Renders the page as PDF into `path`, whole or not at all; a failure is
    // shown with the path and the reason. `done` gets the outcome.
    void writePdf(const QString& path, const QPageLayout& layout, const QPageRanges& ranges,
                  const std::function<void(bool)>& done);

    QWebEngineView* view_ = nullptr;
    QString home_;
    bool burst_ = false;  // a page was loaded in this go
    QUrl pending_;        // the last page asked for after it
};
