#pragma once
// The file panel of the project windows: a drive box that drives a folder
// list, which drives a file list filtered by a filter box (project files or
// all files). Choosing a drive or a folder makes it the current folder of
// the whole program, as files found by relative name depend on it. Masks
// match file names without regard to letter case.
//
// The owner names the panel and decides what a double click on a file does.

#include <QString>
#include <QWidget>

class QComboBox;
class QListWidget;

class FilePanel : public QWidget {
    Q_OBJECT
public:
    // `projectFilter` is the filter box's caption of the project files.
    FilePanel(const QString& projectFilter, QWidget* parent = nullptr);

    QComboBox* DriveComboBox1;
    QListWidget* DirectoryListBox1;
    QListWidget* FileListBox1;
    QComboBox* FilterComboBox1;

    QString CurrentFolder() const { return currentFolder_; }
    // Makes `folder` the shown and the program's current folder.
    void ChangeFolder(const QString& folder);
    // The full path of the file selected in the list; empty with none.
    QString SelectedFilePath() const;

signals:
    // A double click on a file of the list.
    void fileDoubleClicked();

private:
    void FillDirectoryList();
    void FillFileList();
    QString currentFolder_;
};
