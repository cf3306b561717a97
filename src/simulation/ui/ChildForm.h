#pragma once
#include "app/ProjectWindow.h"

class QDateEdit;
class QLabel;
class QMenu;
class QAction;

// The simulation-mode project window. This is its shell: the header fields,
// the title, the date and the embedded browser, with the behaviour the frame
// and the file commands rely on. The network editor, the run settings and
// the simulator run are built on top of it.
class TChiForm : public ProjectWindow {
    Q_OBJECT
public:
    explicit TChiForm(QWidget* parent = nullptr);

    QString HelpFile;
    QLabel* panel_title;
    QDateEdit* DateTimePicker;
    QMenu* HMenu;
    QAction* HAbout;

    QList<QMenu*> OwnMenus() const override;
    void HAboutClick();

private:
    void FormCreate();
};
