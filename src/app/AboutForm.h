#pragma once
// The About box: who made the program, its version record, and a link to
// the update page. Created at start-up, kept until exit, shown modally from
// the project windows' Help menus.

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // The address of the update page: the setting "About/UpdatePage" of the
    // program's settings file, empty unless someone sets it. With no address
    // the link label shows nothing and a click on it does nothing.
    static QString UpdatePageAddress();

    void OKButtonClick();
    void CommentsClick();
    void Memo_updateDblClick();

    QPushButton* OKButton;
    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Comments;
    QLabel* Copyright;
    QLabel* Img_hide;
    QGroupBox* gbox_update;
    QLabel* Image1;
    QPlainTextEdit* Memo_update;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString address_;
};

extern TAboutBox* AboutBox;
