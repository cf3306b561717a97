/*
 * Sends help requests through a replaceable service. The default one strips the window type,
 * reuses the help window's file when its path matches or else opens the file anew, picks a topic
 * and shows it in the single help window.
 */
#include "platform/ui/HtmlHelp.h"

#include "platform/ReplaceableService.h"
#include "platform/UserFolders.h"
#include "platform/ui/ChmHelp.h"

static ServiceSlot<HelpService, ChmHelpService> slot;

HelpService& Help() { return slot.current(); }

std::unique_ptr<HelpService> InstallHelpService(std::unique_ptr<HelpService> service) {
    return slot.install(std::move(service));
}

QString HelpFilePath() { return ProgramFolder() + QStringLiteral("PELIX2001HELP.chm"); }

void HtmlHelp(const QString& file, int command, unsigned long data) { Help().htmlHelp(file, command, data); }

void ShowHelpTopic(int topic) {
    HtmlHelp(HelpFilePath() + QStringLiteral(">Main"), HelpCommand::HelpContext,
             static_cast<unsigned long>(topic));
}


void ChmHelpService::htmlHelp(const QString& fileAndWindow, int command, unsigned long data) {
    // "file>window": the window type names the help window; ours is one.
    QString path = fileAndWindow;
    // Text after the last '>' is dropped: "x.chm>Main" gives "x.chm"; a path without '>' is used
    // whole.
    const int window = path.lastIndexOf(QLatin1Char('>'));
    if (window >= 0) path.truncate(window);
    HelpWindow* existing = HelpWindow::Existing();
    std::shared_ptr<ChmFile> file =
        existing && existing->file() && existing->file()->path() == path ? existing->file() : ChmFile::Open(path);
    if (!file) return;  // no help file: nothing happens
    QString topic;
    switch (command) {
    case HelpCommand::HelpContext:
        topic = file->topicOfContext(data);
        break;
    case HelpCommand::DisplayTopic:
    case HelpCommand::DisplayToc:
    case HelpCommand::DisplayIndex:
        break;
    // An unknown command returns before any help window is made.
    default:
        return;
    }
    // An unmapped context number and the display commands all land on the file's default topic.
    if (topic.isEmpty()) topic = file->defaultTopic();
    HelpWindow::Instance()->showTopic(file, topic);
}
