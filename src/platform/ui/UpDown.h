#pragma once
// A pair of small arrow buttons that step a whole-number position between a
// minimum and a maximum. When an edit is attached, a click first takes the
// position from the edit's text (when it holds a number in range) and then
// writes the new position back into the edit, as a buddy spin control does.

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    enum Button { Up, Down };

    explicit UpDown(QWidget* parent = nullptr);

    int minimum() const { return min_; }
    int maximum() const { return max_; }
    int position() const { return pos_; }
    int increment() const { return inc_; }
    void setMinimum(int v);
    void setMaximum(int v);
    void setRange(int lo, int hi);
    // Moves the position (clamped to the range) without a click signal.
    void setPosition(int v);
    void setIncrement(int v) { inc_ = v; }
    void setWrap(bool wrap) { wrap_ = wrap; }

    // The edit that shows the position; null for a free-standing control.
    void setAssociate(QLineEdit* edit);
    QLineEdit* associate() const { return associate_; }

    // Performs a click on one of the arrows, as the user would.
    void click(Button button);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    // After the position moved (or stayed at its limit) on a user click.
    void clicked(UpDown::Button button);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void syncFromAssociate();
    QToolButton* up_;
    QToolButton* down_;
    QPointer<QLineEdit> associate_;
    int min_ = 0, max_ = 100, pos_ = 0, inc_ = 1;
    bool wrap_ = false;
};
