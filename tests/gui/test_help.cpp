// Help: topics of a compiled help file shown in our help window, nothing when
// the file is absent, and the shell-open service.
//
// tests/data/help/tiny.chm is built from the sources beside it with
// `chmcmd tiny.hhp` (Free Pascal's help compiler); its map gives the context
// numbers 10073 (cycle.htm) and 10074 (plan.htm).
#include <QFile>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include "platform/UserFolders.h"
#include "platform/ui/ChmHelp.h"
#include "platform/ui/HtmlHelp.h"
#include "platform/ui/ShellOpen.h"
#include "platform/ui/WebBrowser.h"
#include "doubles/ui/RecordingHelp.h"
#include "doubles/ui/RecordingShell.h"

namespace {

const QString kTinyHelp = QStringLiteral(TEST_DATA_DIR "/help/tiny.chm");

void CloseHelpWindow() {
    if (HelpWindow* w = HelpWindow::Existing()) delete w;
}

bool WaitForTitle(HelpWindow* window, const QString& title) {
    QElapsedTimer t;
    t.start();
    while (window->browser()->view()->title() != title) {
        if (t.elapsed() > 20000) return false;
        QTest::qWait(20);
    }
    return true;
}

}  // namespace

TEST(ChmFile, ReadsMapDefaultTopicTitleAndContents) {
    auto file = ChmFile::Open(kTinyHelp);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->title(), QStringLiteral("Tiny help"));
    EXPECT_EQ(file->defaultTopic(), QStringLiteral("/default.htm"));
    EXPECT_EQ(file->topicOfContext(10073), QStringLiteral("/cycle.htm"));
    EXPECT_EQ(file->topicOfContext(10074), QStringLiteral("/plan.htm"));
    EXPECT_EQ(file->topicOfContext(10009), QString());
    const auto entries = file->sitemap(file->contentsFile());
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[1].name, QStringLiteral("Cycle"));
    EXPECT_EQ(entries[1].local, QStringLiteral("cycle.htm"));
    QByteArray page;
    EXPECT_TRUE(file->read(QStringLiteral("cycle.htm"), &page));
    EXPECT_TRUE(page.startsWith("<html>"));

    EXPECT_FALSE(ChmFile::Open(QStringLiteral(TEST_DATA_DIR "/help/missing.chm")));
    EXPECT_FALSE(ChmFile::Open(QStringLiteral(TEST_DATA_DIR "/help/tiny.hhp")));  // not a help file
}

TEST(HtmlHelp, OpensTheAskedTopicInTheHelpWindow) {
    CloseHelpWindow();
    ChmHelpService help;
    help.htmlHelp(kTinyHelp + QStringLiteral(">Main"), HelpCommand::HelpContext, 10073);
    HelpWindow* window = HelpWindow::Existing();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tiny help"));
    EXPECT_EQ(window->contents()->topLevelItemCount(), 3);
    ASSERT_NE(window->contents()->currentItem(), nullptr);
    EXPECT_EQ(window->contents()->currentItem()->text(0), QStringLiteral("Cycle"));
    // The topic's page, a Big5 page with no declaration, decoded as Big5.
    ASSERT_TRUE(WaitForTitle(window, QStringLiteral("週期長度")))
        << window->browser()->view()->title().toStdString();

    // A context number the file does not map shows its default topic, in the
    // same window.
    help.htmlHelp(kTinyHelp + QStringLiteral(">Main"), HelpCommand::HelpContext, 10009);
    EXPECT_EQ(HelpWindow::Existing(), window);
    ASSERT_TRUE(WaitForTitle(window, QStringLiteral("Contents")));
    help.htmlHelp(kTinyHelp + QStringLiteral(">Main"), HelpCommand::HelpContext, 10074);
    ASSERT_TRUE(WaitForTitle(window, QStringLiteral("Plan")));
    help.htmlHelp(kTinyHelp, HelpCommand::DisplayToc, 0);
    ASSERT_TRUE(WaitForTitle(window, QStringLiteral("Contents")));
    CloseHelpWindow();
}

TEST(HtmlHelp, DoesNothingWithoutTheHelpFile) {
    CloseHelpWindow();
    ASSERT_FALSE(QFile::exists(HelpFilePath()));
    ShowHelpTopic(10073);  // the real service: the program's folder holds no help file
    EXPECT_EQ(HelpWindow::Existing(), nullptr);
    ChmHelpService help;
    help.htmlHelp(QStringLiteral("/nonexistent/PELIX2001HELP.chm>Main"), HelpCommand::HelpContext, 10009);
    EXPECT_EQ(HelpWindow::Existing(), nullptr);
}

TEST(HtmlHelp, ShowHelpTopicAsksForTheProgramsHelpFileAndWindowType) {
    ScopedHelpRecorder help;
    ShowHelpTopic(10074);
    ASSERT_EQ(help->calls.size(), 1);
    EXPECT_EQ(help->calls[0].file, ProgramFolder() + QStringLiteral("PELIX2001HELP.chm>Main"));
    EXPECT_EQ(help->calls[0].command, 15);
    EXPECT_EQ(help->calls[0].data, 10074u);
}

TEST(ShellOpen, GoesThroughTheReplaceableService) {
    ScopedShellRecorder shell;
    EXPECT_TRUE(ShellOpen(QStringLiteral("/tmp/MVOUT.txt")));
    EXPECT_EQ(shell->opened, QStringList{QStringLiteral("/tmp/MVOUT.txt")});
}
