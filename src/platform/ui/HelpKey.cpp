/*
 * Gives a control an event filter, owned by that control, that shows a fixed help topic on F1. The
 * filter returns false, so every key, F1 included, still reaches the control.
 */
#include "platform/ui/HelpKey.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "platform/ui/HtmlHelp.h"

namespace {

class HelpKeyFilter : public QObject {
public:
    HelpKeyFilter(int topic, QObject* parent) : QObject(parent), topic_(topic) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1)
            ShowHelpTopic(topic_);
        return false;
    }

private:
    int topic_;
};

}  // namespace

void AnswerHelpKey(QWidget* control, int topic) { control->installEventFilter(new HelpKeyFilter(topic, control)); }
