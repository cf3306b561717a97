/*
 * Builds the panel's four controls at fixed positions and keeps them in step with one current
 * folder. Choosing a drive or a folder goes through ChangeFolder, which also sets the program's
 * current folder and refills both lists; the filter box refills only the file list. Each folder
 * row keeps its full path in its UserRole data, so a row's indented text is never parsed back. A
 * selected file's path is the current folder joined with the row's bare name.
 */
#include "platform/ui/FilePanel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>

FilePanel::FilePanel(const QString& projectFilter, QWidget* parent) : QWidget(parent) {
    resize(265, 337);
    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setToolTip(QStringLiteral("磁碟選擇"));
    DriveComboBox1->setGeometry(0, 0, 265, 24);
    // Each drive is listed by its absolute path, the same form QDir::rootPath gives, so the
    // findText below can find the drive of the starting folder.
    for (const QFileInfo& drive : QDir::drives()) DriveComboBox1->addItem(drive.absoluteFilePath());

    DirectoryListBox1 = new QListWidget(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setToolTip(QStringLiteral("文件夾陳列"));
    DirectoryListBox1->setGeometry(0, 28, 265, 150);

    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setToolTip(QStringLiteral("開啟文件夾檔案"));
    FileListBox1->setGeometry(0, 182, 265, 127);

    FilterComboBox1 = new QComboBox(this);
    FilterComboBox1->setObjectName(QStringLiteral("FilterComboBox1"));
    FilterComboBox1->setToolTip(QStringLiteral("檔案格式選擇"));
    FilterComboBox1->setGeometry(0, 313, 265, 24);
    // The item data is the mask FillFileList applies; the caption is only shown. "All files" maps
    // to "*" so names without a dot match too.
    FilterComboBox1->addItem(projectFilter, QStringLiteral("*.ZUL"));
    FilterComboBox1->addItem(QStringLiteral("All files (*.*)"), QStringLiteral("*"));

    currentFolder_ = QDir::currentPath();
    // When the starting folder's root is not among the drives, findText gives -1 and the drive box
    // keeps its first entry.
    const int driveIndex = DriveComboBox1->findText(QDir(currentFolder_).rootPath());
    if (driveIndex >= 0) DriveComboBox1->setCurrentIndex(driveIndex);
    FillDirectoryList();
    FillFileList();

    // QComboBox::activated fires only on a user's choice, not on the setCurrentIndex above, so
    // building the panel changes no folder.
    connect(DriveComboBox1, &QComboBox::activated, this,
            [this](int i) { ChangeFolder(DriveComboBox1->itemText(i)); });
    connect(DirectoryListBox1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ChangeFolder(item->data(Qt::UserRole).toString()); });
    connect(FilterComboBox1, &QComboBox::activated, this, [this] { FillFileList(); });
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, [this] { emit fileDoubleClicked(); });
}

void FilePanel::ChangeFolder(const QString& folder) {
    // A relative folder is made absolute against the current folder before setCurrent changes it.
    currentFolder_ = QDir(folder).absolutePath();
    QDir::setCurrent(currentFolder_);
    FillDirectoryList();
    FillFileList();
}

QString FilePanel::SelectedFilePath() const {
    const QListWidgetItem* item = FileListBox1->currentItem();
    if (!item) return QString();
    return QDir(currentFolder_).absoluteFilePath(item->text());
}

void FilePanel::FillDirectoryList() {
    DirectoryListBox1->clear();
    // The path from the root down to the current folder, then its sub-folders.
    QStringList chain;
    QDir dir(currentFolder_);
    // cdUp fails at the root, so the root is added once and the loop ends; for "/a/b" the chain is
    // "/", "/a", "/a/b".
    do {
        chain.prepend(dir.absolutePath());
    } while (dir.cdUp());
    int depth = 0;
    for (const QString& path : chain) {
        // A root keeps its whole path ("/" or "C:/"), since its fileName is empty.
        const QString name = QDir(path).isRoot() ? path : QFileInfo(path).fileName();
        // Two spaces per level: "/a/b" shows as "/", "  a", "    b".
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, DirectoryListBox1);
        item->setData(Qt::UserRole, path);
        ++depth;
    }
    // The current folder is the last chain row; it is selected before its sub-folders are appended
    // below it.
    DirectoryListBox1->setCurrentRow(DirectoryListBox1->count() - 1);
    const QStringList subs = QDir(currentFolder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& sub : subs) {
        // depth was raised past the last chain row, so sub-folders sit one level deeper than the
        // current folder.
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, DirectoryListBox1);
        item->setData(Qt::UserRole, QDir(currentFolder_).absoluteFilePath(sub));
    }
}

void FilePanel::FillFileList() {
    FileListBox1->clear();
    QDir dir(currentFolder_);
    // Without QDir::CaseSensitive the mask matches "a.zul" as well as "B.ZUL".
    dir.setNameFilters({FilterComboBox1->currentData().toString()});
    // Only files, sorted by name; the rows hold bare names, which SelectedFilePath relies on.
    FileListBox1->addItems(dir.entryList(QDir::Files, QDir::Name));
}
