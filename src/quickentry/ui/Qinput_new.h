#pragma once
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <array>
#include <functional>

#include "quickentry/QuickEntryState.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class MarkedLineEdit;

// The intersection sketch: shows its picture unscaled and reports presses
// and releases in picture coordinates.
class SketchView : public QWidget {
    Q_OBJECT
public:
    explicit SketchView(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

signals:
    void pressed(quickentry::MouseButton button, int x, int y);
    void released(int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage picture_;
};

// The quick-entry dialog: lanes of each approach sketched by lane-use type,
// and the left-turn, through and right-turn volume of each approach. The
// dialog shows its plain state (QuickEntryState) and turns each event into
// one of its operations; after each it shows the state again, the sketch
// drawn whole.
class TQentry_new : public QDialog {
    Q_OBJECT
public:
    explicit TQentry_new(QWidget* parent = nullptr);

    quickentry::QuickEntryState& State() { return state_; }
    const quickentry::QuickEntryState& State() const { return state_; }

    // The sketch bitmap a confirm writes: "zulroad.bmp" in the writable
    // per-user folder that stands for the program's folder.
    static QString SketchBitmapPath();

    // An opener's check of a confirm, run with the result the confirm leaves,
    // before the sketch is written. When it returns false (having told the
    // user why), the dialog stays open exactly as it stood before the click,
    // so nothing typed is lost. None: every confirm closes the dialog.
    std::function<bool(const quickentry::QuickEntryData&)> ConfirmCheck;

    // ---- components ----
    QFrame* Shape1;
    SketchView* Image1;
    std::array<QToolButton*, 7> sb{};  // sb1..sb7
    QToolButton* nsb;
    QToolButton* wsb;
    QToolButton* ssb;
    QToolButton* esb;
    QLabel* lab1;
    QLabel* lab2;
    QLabel* lab3;
    QLabel* lab4;
    MarkedLineEdit* medt_ltu;
    MarkedLineEdit* medt_stu;
    MarkedLineEdit* medt_rtu;
    std::array<std::array<QLabel*, 3>, 4> PictureLabels{};  // lab_n1 .. lab_e3, by approach and movement
    QPushButton* bt_ok;
    QPushButton* bt_cel;
    QPushButton* btn_clear;
    std::array<QImage, 28> Qilist;      // lane-use glyphs, seven per approach
    std::array<QPixmap, 7> LaneGlyphs;  // the row on sb1..sb7

protected:
    // The second dialog class builds the same form at its own place and caption.
    TQentry_new(QWidget* parent, QPoint position, const QString& caption, const char* objectName);

    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

public slots:
    // Neither button is a default or cancel button; the close box leaves
    // `Accepted` as it is.
    void reject() override;

private:
    void Build();
    void FormCreate();
    // Runs one operation on the state, then shows the state.
    template <typename F>
    void Handle(F&& operation);
    void ShowState();
    void ShowGlyphs(int row);
    void bt_okClick();
    void bt_celClick();

    quickentry::QuickEntryState state_;
    std::array<MarkedLineEdit*, 3> boxes_{};
    std::array<QToolButton*, 4> approachButtons_{};
    QButtonGroup* approachGroup_ = nullptr;
    int glyphRowShown_ = -1;
};

extern TQentry_new* Qentry_new;
