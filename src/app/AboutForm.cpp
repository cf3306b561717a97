/*
 * Builds the fixed-size About dialog from absolutely placed widgets and paints its three program
 * pictures at run time with IntersectionIcon instead of loading image files. The link label's text
 * comes from UpdatePageAddress, which is read once while the dialog is built, so a later change to
 * the setting shows only in a dialog made afterwards. Mouse input reaches the handlers through
 * eventFilter. A button release on the link label opens the address, and a double click in the
 * version record shows or hides a hidden picture.
 */
#include "app/AboutForm.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include "platform/Edition.h"
#include "platform/UserFolders.h"
#include "platform/ui/ShellOpen.h"

TAboutBox* AboutBox = nullptr;

namespace {

// The program's icon: a small crossing of two roads with a signal head.
QPixmap IntersectionIcon(int w, int h, bool withSignal) {
    // The picture is a grass background with two grey roads, each a third of the size wide,
    // crossing at the centre, plus dashed white centre lines. For 63 x 55 the horizontal road
    // spans y 18 to 36 (55 / 2 - 55 / 6 = 27 - 9, height 55 / 3 = 18) and the vertical one spans x
    // 21 to 42.
    QPixmap pm(w, h);
    pm.fill(QColor(120, 170, 90));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 80, 80));
    p.drawRect(0, h / 2 - h / 6, w, h / 3);
    p.drawRect(w / 2 - w / 6, 0, w / 3, h);
    p.setPen(QPen(Qt::white, 1, Qt::DashLine));
    p.drawLine(0, h / 2, w, h / 2);
    p.drawLine(w / 2, 0, w / 2, h);
    if (withSignal) {
        // The lamp size r is a twelfth of the width but never less than 3. For width 63 it is 5,
        // which gives a 15 x 35 housing at x 46 in the top right corner.
        const int r = qMax(3, w / 12);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(w - 3 * r - 2, 2, 3 * r, 7 * r, 2, 2);
        const QColor lamps[] = {Qt::red, QColor(255, 200, 0), Qt::green};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(lamps[i]);
            // The lamp centres step down by 2r from the top. With r = 5 they sit at x 54 and y 9,
            // 19 and 29, each with radius 3.
            p.drawEllipse(QPoint(w - 3 * r / 2 - 2, 2 + r + 2 * r * i + r / 2), r / 2 + 1, r / 2 + 1);
        }
    }
    return pm;
}

}  // namespace

QString TAboutBox::UpdatePageAddress() {
    // The INI file in the per-user application-data folder is read on each call. A missing file or
    // key gives the empty default, and trimming turns an address made only of blanks into an empty
    // one.
    QSettings settings(AppDataFolder() + QStringLiteral("WEXO/settings.ini"), QSettings::IniFormat);
    return settings.value(QStringLiteral("About/UpdatePage"), QString()).toString().trimmed();
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(495, 278);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(415, 244, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 481, 113);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setLineWidth(2);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(10, 18, 63, 55);
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setPixmap(IntersectionIcon(63, 55, true));

    ProductName = new QLabel(EditionText(u"號誌化路口容量分析", "Signalized Intersection Analysis"), Panel1);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->move(88, 16);
    ProductName->adjustSize();

    Version = new QLabel(ProductTitle() + QStringLiteral("  1.0"), Panel1);
    Version->setObjectName(QStringLiteral("Version"));
    Version->move(88, 40);
    Version->adjustSize();

    // The address is kept so that CommentsClick opens exactly the text the label shows.
    address_ = UpdatePageAddress();
    Comments = new QLabel(address_, Panel1);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setGeometry(88, 64, 380, 18);
    Comments->setWordWrap(true);
    // Only a real address is styled as a link. The event filter below is installed either way, and
    // CommentsClick ignores an empty address.
    if (!address_.isEmpty()) {
        QFont f = Comments->font();
        f.setUnderline(true);
        Comments->setFont(f);
        Comments->setCursor(Qt::PointingHandCursor);
    }
    Comments->installEventFilter(this);

    Copyright = new QLabel(EditionText(u"版權所有。分析結果僅供參考，使用前請自行查核。",
                                       "All rights reserved. Results are advisory; check them before use."),
                           Panel1);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Copyright->move(8, 88);
    Copyright->adjustSize();

    Img_hide = new QLabel(Panel1);
    Img_hide->setObjectName(QStringLiteral("Img_hide"));
    // The picture starts at the panel's right edge and hidden; Memo_updateDblClick moves it into
    // view before showing it.
    Img_hide->setGeometry(480, 24, 73, 65);
    Img_hide->setScaledContents(false);
    Img_hide->setPixmap(IntersectionIcon(73, 65, false));
    Img_hide->hide();

    gbox_update = new QGroupBox(EditionText(u"更新記錄", "Update Record"), this);
    gbox_update->setObjectName(QStringLiteral("gbox_update"));
    gbox_update->setGeometry(8, 128, 481, 113);

    Image1 = new QLabel(gbox_update);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 24, 73, 73);
    Image1->setPixmap(IntersectionIcon(73, 73, true));

    Memo_update = new QPlainTextEdit(gbox_update);
    Memo_update->setObjectName(QStringLiteral("Memo_update"));
    Memo_update->setGeometry(88, 16, 377, 89);
    Memo_update->setReadOnly(true);
    Memo_update->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Background 0xEAEAEA, bold text in blue-green-red 0xC0, 0x80, 0x00.
    Memo_update->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { background-color: #eaeaea; color: #0080c0; font-weight: bold; }"));
    Memo_update->setPlainText(EditionText(u"發行版本 1.0\n分析模式：1.0 版\n模擬模式：1.0 版",
                                          "Release 1.0\nAnalysis mode: version 1.0\nSimulation mode: version 1.0"));
    // Double clicks in a plain-text edit arrive at its viewport, not at the edit itself, so the
    // filter watches the viewport.
    Memo_update->viewport()->installEventFilter(this);

    // Centred on the screen.
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    // A release of any mouse button over the link label counts as a click. Returning true stops
    // the label from handling the event further.
    if (watched == Comments && event->type() == QEvent::MouseButtonRelease) {
        CommentsClick();
        return true;
    }
    // The double click is consumed here, so it does not also select a word in the record.
    if (watched == Memo_update->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Memo_updateDblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::OKButtonClick() { accept(); }

void TAboutBox::CommentsClick() {
    // Only an address that someone has configured is opened.
    if (!address_.isEmpty()) ShellOpen(address_);
}

void TAboutBox::Memo_updateDblClick() {
    // Each double click flips the picture between shown and hidden. raise keeps it above the
    // panel's other labels while it is shown.
    Img_hide->move(368, 8);
    Img_hide->setHidden(!Img_hide->isHidden());
    Img_hide->raise();
}
