/*
 * Builds the data-check dialog in its constructor: six rule boxes made from a table, three buttons
 * in the right column of the rules box, a message box holding one sample line, and a progress bar
 * shown at 60 percent. The three buttons are not connected to anything.
 */
#include "simulation/ui/Check.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

TCheckForm* CheckForm = nullptr;

TCheckForm::TCheckForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CheckForm"));
    setWindowTitle(QStringLiteral("資料檢查"));
    resize(475, 316);

    GroupBox1 = new QGroupBox(QStringLiteral("檢查原則設定"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(16, 8, 449, 121);
    // Each row gives a box's caption, its place in GroupBox1 and whether it starts ticked; the
    // loop names the boxes CheckBox1 to CheckBox6 in row order.
    const struct {
        const char16_t* text;
        int left, top;
        bool checked;
    } rules[] = {{u"忽略公車資料", 24, 32, false}, {u"忽略MOE設定", 24, 56, true},  {u"忽略號誌設定", 24, 80, true},
                 {u"忽略車道資料", 152, 32, false}, {u"忽略車流轉向", 152, 56, false}, {u"忽略機車", 152, 80, false}};
    for (int i = 0; i < 6; ++i) {
        auto* box = new QCheckBox(QString::fromUtf16(rules[i].text), GroupBox1);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        box->move(rules[i].left, rules[i].top);
        box->adjustSize();
        box->setChecked(rules[i].checked);
        CheckBoxes[i] = box;
    }
    // All three buttons share the column at x 344 of GroupBox1 and differ only in top, 32 pixels
    // apart.
    auto button = [this](const char* name, const QString& text, int top) {
        auto* b = new QPushButton(text, GroupBox1);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(344, top, 73, 25);
        b->setAutoDefault(false);
        return b;
    };
    btn_selectall = button("btn_selectall", QStringLiteral("全選"), 16);
    btn_selectnone = button("btn_selectnone", QStringLiteral("全不選"), 48);
    btn_start = button("btn_start", QStringLiteral("開始檢查"), 80);

    GroupBox2 = new QGroupBox(QStringLiteral("訊息"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(16, 136, 449, 137);
    memo_message = new QPlainTextEdit(GroupBox2);
    memo_message->setObjectName(QStringLiteral("memo_message"));
    memo_message->setGeometry(16, 24, 417, 97);
    memo_message->setPlainText(QStringLiteral("1.節線5 未設公車站位"));

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setGeometry(16, 280, 449, 17);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(60);
    Gauge1->setAlignment(Qt::AlignCenter);
    // The bar's chunk and its text get their own colours; Text, HighlightedText and WindowText are
    // all set to yellow, so the percentage is yellow whichever of these roles the style draws it
    // with.
    QPalette p = Gauge1->palette();
    p.setColor(QPalette::Highlight, QColor(0x00, 0x80, 0xC0));
    p.setColor(QPalette::Text, QColor(0xFF, 0xFF, 0x00));
    p.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0x00));
    p.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x00));
    Gauge1->setPalette(p);
}
