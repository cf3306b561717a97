#include "app/SttForm.h"

#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/Frame.h"
#include "platform/Edition.h"
#include "platform/Messages.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileName.h"

TStartForm* StartForm = nullptr;

namespace {
// An item of the list whose text is at least this long (in the bytes of a
// stored path) shows it whole as the list's tool tip.
constexpr int kHintBytes = 45;

bool IsArrowKey(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}
}  // namespace

TStartForm::TStartForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StartForm"));
    setWindowTitle(ProductTitle());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(368, 220);

    radgro_open = new QGroupBox(this);
    radgro_open->setObjectName(QStringLiteral("radgro_open"));
    radgro_open->setGeometry(8, 8, 353, 105);
    auto* layout = new QVBoxLayout(radgro_open);
    radio_new = new QRadioButton(EditionText(u"開啟新專案", "Creative New Project"), radgro_open);
    radio_new->setObjectName(QStringLiteral("radio_new"));
    radio_open = new QRadioButton(EditionText(u"開啟舊專案", "Open Project"), radgro_open);
    radio_open->setObjectName(QStringLiteral("radio_open"));
    layout->addWidget(radio_new);
    layout->addWidget(radio_open);
    radio_new->setChecked(true);

    lit_files = new QListWidget(this);
    lit_files->setObjectName(QStringLiteral("lit_files"));
    lit_files->setGeometry(8, 120, 353, 65);
    QPalette pal = lit_files->palette();
    pal.setColor(QPalette::Text, QColor(128, 0, 0));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 0, 0, 128));
    lit_files->setPalette(pal);
    lit_files->addItem(EditionText(u"瀏覽檔案...", "File..."));
    lit_files->setEnabled(false);
    lit_files->setMouseTracking(true);
    lit_files->viewport()->setMouseTracking(true);
    lit_files->viewport()->installEventFilter(this);
    radio_new->installEventFilter(this);
    radio_open->installEventFilter(this);

    bbtn_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), EditionText(u"確定", "OK"), this);
    bbtn_ok->setObjectName(QStringLiteral("bbtn_ok"));
    bbtn_ok->setGeometry(200, 190, 75, 25);
    bbtn_ok->setDefault(true);
    bbtn_cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                  EditionText(u"放棄", "Cancel"), this);
    bbtn_cancel->setObjectName(QStringLiteral("bbtn_cancel"));
    bbtn_cancel->setGeometry(288, 190, 75, 25);

    FormCreate();

    // Choosing an item runs the click handling; selecting one from code does not.
    connect(radio_new, &QRadioButton::toggled, this, [this](bool on) { if (on) radgro_openClick(); });
    connect(radio_open, &QRadioButton::toggled, this, [this](bool on) { if (on) radgro_openClick(); });
    connect(lit_files, &QListWidget::currentRowChanged, this, [this](int) {
        if (!selectingFromCode_) lit_filesClick();
    });
    connect(lit_files, &QListWidget::itemDoubleClicked, this, [this] { lit_filesDblClick(); });
    connect(bbtn_ok, &QPushButton::clicked, this, &TStartForm::bbtn_okClick);
    connect(bbtn_cancel, &QPushButton::clicked, this, &TStartForm::bbtn_cancelClick);
}

void TStartForm::FormCreate() {
    // The dialog reads the settings file again for a list of its own, in the
    // order of the file.
    RecentFiles = LoadRecentFiles(RecentFilesPath());
    FillRecentList(RecentFileCount(RecentFiles));
}

void TStartForm::FillRecentList(int n) {
    for (int k = 0; k < n && k < kRecentFileCount; ++k) lit_files->addItem(RecentFiles[k]);
}

int TStartForm::ItemIndex() const {
    if (radio_open->isChecked()) return 1;
    if (radio_new->isChecked()) return 0;
    return -1;
}

void TStartForm::SetItemIndex(int index) {
    if (index == 1) radio_open->setChecked(true);
    else if (index == 0) radio_new->setChecked(true);
}

void TStartForm::ShowModal() {
    for (;;) {
        pending_ = {};
        exec();
        if (!pending_) return;  // closed: a choice was done, or Cancel
        const std::function<bool()> command = std::move(pending_);
        pending_ = {};
        if (command()) return;
    }
}

void TStartForm::HideAndRun(std::function<bool()> command) {
    pending_ = std::move(command);
    done(QDialog::Accepted);
}

bool TStartForm::OpenRecentEntry(int index) {
    const QString path = index >= 0 && index < kRecentFileCount ? RecentFiles[index] : QString();
    if (!HasProjectExtension(path)) {
        ShowError(ProjectFormatOrMissingMessage());
        return false;
    }
    Frame* frame = MainFrame();
    return frame && frame->OpenProjectFile(path, ProjectOpener::StartDialog) == 1;
}

void TStartForm::radgro_openClick() {
    if (ItemIndex() == 1) {
        lit_files->setEnabled(true);
        selectingFromCode_ = true;
        lit_files->setCurrentRow(0);
        selectingFromCode_ = false;
        lit_files->setFocus();
        StartChoice = 1;
    } else if (ItemIndex() == 0) {
        lit_files->setEnabled(false);
        StartChoice = 0;
    }
}

void TStartForm::lit_filesClick() {
    const int row = lit_files->currentRow();
    if (row == 0) StartChoice = 1;
    else if (row >= 1 && row <= kRecentFileCount) StartChoice = row + 1;
}

void TStartForm::lit_filesDblClick() {
    const int row = lit_files->currentRow();
    if (row == 0) {
        HideAndRun([this] {
            if (Frame* frame = MainFrame()) frame->FileOpen();
            return ProjectOpened;
        });
    } else if (row >= 1 && row <= kRecentFileCount) {
        // The dialog stays while the entry opens; the reader tells a missing file.
        if (OpenRecentEntry(row - 1)) done(QDialog::Accepted);
    }
}

void TStartForm::bbtn_okClick() {
    const int choice = StartChoice;
    if (choice == 0) {
        HideAndRun([] {
            if (Frame* frame = MainFrame()) frame->FileNew();
            return true;
        });
    } else if (choice == 1) {
        HideAndRun([this] {
            if (Frame* frame = MainFrame()) frame->FileOpen();
            return ProjectOpened;
        });
    } else if (choice >= 2 && choice <= kRecentFileCount + 1) {
        HideAndRun([this, choice] { return OpenRecentEntry(choice - 2); });
    }
}

void TStartForm::bbtn_cancelClick() { done(QDialog::Rejected); }

void TStartForm::lit_filesMouseMove() {
    // The hint follows the selected item, not the one under the mouse.
    const QListWidgetItem* item = lit_files->currentItem();
    if (!item) return;
    const QString text = item->text();
    lit_files->setToolTip(QFile::encodeName(text).size() >= kHintBytes ? text : QString());
}

bool TStartForm::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == radio_new || watched == radio_open) && event->type() == QEvent::KeyPress &&
        IsArrowKey(static_cast<QKeyEvent*>(event)->key())) {
        // An arrow key chooses the neighbouring button and then gives that
        // button the focus, taking it back from the list that choosing
        // "open" focused. So the button handles the key here, and the list
        // gets the focus again when the key chose "open". (A key the button
        // ignores still goes on to the dialog.)
        const int before = ItemIndex();
        watched->event(event);
        if (ItemIndex() == 1 && before != 1) lit_files->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (watched == lit_files->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            lit_filesMouseMove();
        } else if (event->type() == QEvent::ToolTip) {
            // The list's hint is its tool tip wherever the mouse rests on it.
            const auto* help = static_cast<QHelpEvent*>(event);
            if (lit_files->toolTip().isEmpty()) QToolTip::hideText();
            else QToolTip::showText(help->globalPos(), lit_files->toolTip(), lit_files);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
