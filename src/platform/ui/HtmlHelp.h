#pragma once
#include <QList>
#include <QString>
#include <memory>

// Help of the program: the compiled help file "PELIX2001HELP.chm" in the
// program's folder, shown in a help window of ours. Calls go through a
// service that tests replace.

// Commands of HtmlHelp.
namespace HelpCommand {
constexpr int DisplayTopic = 0;   // data: ignored; the file's default topic
constexpr int DisplayToc = 1;     // contents
constexpr int DisplayIndex = 2;   // index
constexpr int HelpContext = 15;   // data: context number of the topic
}  // namespace HelpCommand

class HelpService {
public:
    virtual ~HelpService() = default;
    // `file` is the help file's path, optionally followed by ">" and a window
    // type ("...\PELIX2001HELP.chm>Main"). Nothing happens when the file is
    // absent or unreadable.
    virtual void htmlHelp(const QString& file, int command, unsigned long data) = 0;
};

// The service in use (the help file's window unless replaced).
HelpService& Help();
// Installs a service and returns the previous one; null puts the real help back.
std::unique_ptr<HelpService> InstallHelpService(std::unique_ptr<HelpService> service);

// The help file: ProgramFolder() + "PELIX2001HELP.chm".
QString HelpFilePath();
// Through the installed service.
void HtmlHelp(const QString& file, int command, unsigned long data);
// HtmlHelp(HelpFilePath() + ">Main", HelpContext, topic).
void ShowHelpTopic(int topic);

// The real service: opens the file with libchm and shows the asked page in
// the one help window of the program.
class ChmHelpService : public HelpService {
public:
    void htmlHelp(const QString& file, int command, unsigned long data) override;
};
