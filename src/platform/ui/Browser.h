#pragma once
#include <QString>
#include <QWidget>
#include <functional>

// The embedded browser as the windows see it. Two implementations: the real
// one over Qt WebEngine (WebBrowser) and a recording stand-in for window tests
// (RecordingBrowser). A window holds a Browser* made by CreateBrowser(), so a
// test that installs the recording factory gets the stand-in in every window.

// Command numbers and options of ExecWB.
namespace BrowserCommand {
constexpr int SaveAs = 4;        // save the page (as PDF); always asks for the file
constexpr int Print = 6;         // print the page
constexpr int PrintPreview = 7;  // print preview of the page
}  // namespace BrowserCommand
namespace BrowserOption {
constexpr int Default = 0;
constexpr int AskUser = 1;   // show the printer / save dialog
constexpr int DontAsk = 2;   // print to the default printer without a dialog
}  // namespace BrowserOption

class Browser : public QWidget {
    Q_OBJECT
public:
    explicit Browser(QWidget* parent = nullptr) : QWidget(parent) {}
    ~Browser() override = default;

    // Shows a page: an address with a scheme ("file:///...", "http://..."),
    // an absolute local path of a file or folder, or a drive path such as
    // "C:\" (taken as a path from the file-system root). Returns at once;
    // NavigateComplete follows when the page has loaded.
    virtual void Navigate(const QString& url) = 0;
    // Runs a command of the BrowserCommand table with a BrowserOption on the
    // page shown; unknown commands, and any command before the first page,
    // do nothing.
    virtual void ExecWB(int command, int option) = 0;

    // Print, the preview and the PDF export start from the printer setting
    // the program keeps (PrintSetup.h) and name the page by the name its
    // window gave it, or else by its title or its file's base name.
    virtual void Print(bool askUser) = 0;     // ExecWB(Print, AskUser / DontAsk)
    virtual void PrintPreview() = 0;          // ExecWB(PrintPreview, ...)
    virtual void SaveAs() = 0;                // ExecWB(SaveAs, ...): asks for a file, writes PDF
    // Writes the page as PDF, no dialog: whole or not at all, a failure
    // shown with the path and the reason.
    virtual void SaveAsPdf(const QString& path) = 0;

    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void GoHome() = 0;
    virtual void Refresh() = 0;
    virtual void Stop() = 0;

    // The location of the shown page as the user knows it: a local page is
    // reported by its file address ("file:///..."), never by the internal
    // address it is served under. Empty before the first navigation.
    virtual QString LocationURL() const = 0;

    // The name the page goes by when it is printed or exported (print job,
    // preview caption, proposed PDF file), given by the window that shows it;
    // empty (the default): the page's own title or its file's base name.
    void SetDocumentName(const QString& name) { documentName_ = name; }
    QString GivenDocumentName() const { return documentName_; }

signals:
    // A navigation has completed (also one the user started inside the page);
    // url is LocationURL() at that moment.
    void NavigateComplete(const QString& url);
    // A print or PDF export handed to the engine has ended (ok false also
    // when the file could not be written, which has been shown).
    void PrintFinished(bool ok);
    void PdfSaved(const QString& path, bool ok);

private:
    QString documentName_;
};

// Makes the browser for a window: the real WebBrowser unless a test has
// installed another factory.
using BrowserFactory = std::function<Browser*(QWidget* parent)>;
Browser* CreateBrowser(QWidget* parent = nullptr);
// Installs a factory and returns the previous one; an empty factory puts the
// real browser back.
BrowserFactory InstallBrowserFactory(BrowserFactory factory);
