#pragma once
// The start dialog: shown once when the program starts, it offers a new
// project, a project file picked in the Open dialog, or one of the recent
// projects of the settings file (in the file's order).

#include <QDialog>
#include <functional>

#include "project/RecentFiles.h"

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class TStartForm : public QDialog {
    Q_OBJECT
public:
    explicit TStartForm(QWidget* parent = nullptr);

    // What OK does: 0 a new project, 1 browse with the Open dialog, 2 to 11
    // recent entry 1 to 10 of the dialog's own list.
    int StartChoice = 0;
    // The dialog's own copy of the recent-file list, read at creation.
    RecentFileList RecentFiles;
    // Set by the frame's Open command: whether it opened a project.
    bool ProjectOpened = false;

    // Shows the dialog modally until the user's choice is done. OK, and a
    // double click on the browse item, hide the dialog while their command
    // runs; the program stays modal meanwhile, and the dialog comes back
    // when the command opened nothing. The handlers below act only inside it.
    void ShowModal();

    // Index of the chosen item of radgro_open: 0 new, 1 open.
    int ItemIndex() const;
    void SetItemIndex(int index);

    void FormCreate();
    void FillRecentList(int n);
    void radgro_openClick();
    void lit_filesClick();
    void lit_filesDblClick();
    void bbtn_okClick();
    void bbtn_cancelClick();
    void lit_filesMouseMove();

    QGroupBox* radgro_open;
    QRadioButton* radio_new;
    QRadioButton* radio_open;
    QListWidget* lit_files;
    QPushButton* bbtn_ok;
    QPushButton* bbtn_cancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ends the modal run with the dialog hidden; ShowModal then runs
    // `command`, which answers whether the dialog is done.
    void HideAndRun(std::function<bool()> command);
    // Opens entry `index` of the dialog's list; whether a project was opened.
    bool OpenRecentEntry(int index);

    std::function<bool()> pending_;
    bool selectingFromCode_ = false;
};

extern TStartForm* StartForm;
