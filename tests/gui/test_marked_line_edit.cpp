// The header fields' edit: modified mark set by typing only, one-step undo.
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/MarkedLineEdit.h"

TEST(MarkedLineEdit, TypingMarksAndUndoTogglesTheLastRun) {
    MarkedLineEdit e;
    e.setText(QStringLiteral("old"));  // from code: no mark, nothing to undo
    EXPECT_FALSE(e.Modified());
    EXPECT_FALSE(e.CanUndo());
    e.Undo();
    EXPECT_EQ(e.text(), QStringLiteral("old"));

    e.setCursorPosition(3);
    QTest::keyClicks(&e, "er");
    EXPECT_TRUE(e.Modified());
    EXPECT_EQ(e.text(), QStringLiteral("older"));
    e.Undo();  // the whole run of typing goes
    EXPECT_EQ(e.text(), QStringLiteral("old"));
    e.Undo();  // and comes back
    EXPECT_EQ(e.text(), QStringLiteral("older"));

    // The mark stays until cleared by whoever saves; typing after that marks again.
    e.SetModified(false);
    EXPECT_FALSE(e.Modified());
    QTest::keyClick(&e, Qt::Key_Backspace);
    EXPECT_TRUE(e.Modified());
    e.SetModified(false);
    // A new text from code clears the undo buffer.
    e.setText(QStringLiteral("loaded"));
    EXPECT_FALSE(e.CanUndo());
    EXPECT_FALSE(e.Modified());
}
