/*
 * Both buttons auto-repeat, take no focus and send their clicks to click(). click() first takes an
 * in-range number from the attached edit, then steps by the increment and stops or wraps at the
 * limits. It writes the result back and emits clicked. The range setters clamp the position but
 * leave the edit's text unchanged.
 */
#include "platform/ui/UpDown.h"

#include <QLineEdit>
#include <QToolButton>

#include "platform/Numbers.h"

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(6, 6));
    }
    connect(up_, &QToolButton::clicked, this, [this] { click(Up); });
    connect(down_, &QToolButton::clicked, this, [this] { click(Down); });
    resize(16, 21);
}

void UpDown::setMinimum(int v) { setRange(v, max_); }
void UpDown::setMaximum(int v) { setRange(min_, v); }

void UpDown::setRange(int lo, int hi) {
    min_ = lo;
    max_ = hi;
    if (pos_ < min_) pos_ = min_;
    if (pos_ > max_) pos_ = max_;
}

// The upper bound is raised to the minimum so qBound never gets a maximum below the minimum: with
// a range of 10..5 the position becomes 10.
void UpDown::setPosition(int v) { pos_ = qBound(min_, v, qMax(min_, max_)); }

void UpDown::setAssociate(QLineEdit* edit) {
    associate_ = edit;
    if (associate_) associate_->setText(QString::number(pos_));
}

void UpDown::syncFromAssociate() {
    if (!associate_) return;
    int v = 0;
    if (TryStrToInt(associate_->text(), &v) && v >= min_ && v <= max_) pos_ = v;
}

void UpDown::click(Button button) {
    if (!isEnabled()) return;
    syncFromAssociate();
    int next = pos_ + (button == Up ? inc_ : -inc_);
    // Wrapping jumps to the other end without carrying the rest: from 98 by 5 in 0..100 the next
    // is 0 when wrapping, else 100.
    if (next > max_) next = wrap_ ? min_ : max_;
    if (next < min_) next = wrap_ ? max_ : min_;
    pos_ = next;
    if (associate_) associate_->setText(QString::number(pos_));
    emit clicked(button);
}

void UpDown::resizeEvent(QResizeEvent*) {
    // The lower button takes the odd pixel: a height of 21 gives 10 and 11.
    const int h = height() / 2;
    up_->setGeometry(0, 0, width(), h);
    down_->setGeometry(0, h, width(), height() - h);
}
