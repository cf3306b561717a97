#pragma once
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QWebEngineProfile;
class QWebEngineUrlSchemeHandler;
class QTreeWidget;
class QTreeWidgetItem;
class WebBrowser;

// A compiled help file read with libchm.
class ChmFile {
public:
    ~ChmFile();
    // Null when the file is absent or not a compiled help file.
    static std::shared_ptr<ChmFile> Open(const QString& path);

    QString path() const { return path_; }
    // The object at `inner` ("/topic.htm" or "topic.htm"); false when absent.
    bool read(const QString& inner, QByteArray* data) const;
    bool contains(const QString& inner) const;
    // The topic of a context number (from the file's map), as an inner path
    // that exists; empty when the number is not mapped.
    QString topicOfContext(unsigned long context) const;
    QString defaultTopic() const { return defaultTopic_; }
    QString title() const { return title_; }
    QString contentsFile() const { return contentsFile_; }
    QString indexFile() const { return indexFile_; }

    struct Entry {
        QString name;
        QString local;
        int depth;
    };
    // Entries of a sitemap file (contents or index) in order, with their depth.
    QList<Entry> sitemap(const QString& inner) const;

private:
    ChmFile() = default;
    QString existing(const QString& candidate) const;
    QString decode(const QByteArray& bytes) const;
    struct chmFile* handle_ = nullptr;
    QString path_;
    QString defaultTopic_;
    QString title_;
    QString contentsFile_;
    QString indexFile_;
    unsigned long lcid_ = 0;
};

// The scheme handler of pages inside the help file shown in the help window.
QWebEngineUrlSchemeHandler* NewHelpSchemeHandler(QObject* parent);

// The help window: the contents on the left, the page on the right.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The one help window, made on first use.
    static HelpWindow* Instance();
    static HelpWindow* Existing();  // null when none was made

    // Shows `topic` (an inner path) of `file`; the file stays open until
    // another one is shown.
    void showTopic(std::shared_ptr<ChmFile> file, const QString& topic);
    std::shared_ptr<ChmFile> file() const { return file_; }
    WebBrowser* browser() const { return browser_; }
    QTreeWidget* contents() const { return contents_; }

private:
    explicit HelpWindow(QWidget* parent = nullptr);
    void fillContents();
    std::shared_ptr<ChmFile> file_;
    WebBrowser* browser_ = nullptr;
    QTreeWidget* contents_ = nullptr;
};
