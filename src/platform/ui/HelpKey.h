#pragma once
// F1 in a control opens a topic of the program's help; every other key is
// left to the control, and the shift keys do not matter.

class QWidget;

void AnswerHelpKey(QWidget* control, int topic);
