#pragma once
// A radio button of a group that code may leave with no choice: the user's
// click chooses it (a click on the chosen one changes nothing), choosing it
// by click or by code unchooses the other RadioChoice buttons of the same
// parent, and code may unchoose it, leaving the group empty.

#include <QRadioButton>

class RadioChoice : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioChoice(const QString& text, QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
};
