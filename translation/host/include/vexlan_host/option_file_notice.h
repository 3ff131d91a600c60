// Telling the host why the options of a conversion's user option file were
// not applied.
//
// A conversion that is given a user option file opens a notice for it. While
// the notice is open, on the thread that opened it, the option code notes
// the reason when it leaves that file's options unapplied: the option set it
// loads comes out empty (no master options file, no section for the format
// and direction, a user file that cannot be read or has no header), or the
// temporary option file for the translator cannot be written. The first
// reason noted is the one kept. The conversion then shows it to the host as
// one message. Outside a conversion no notice is open and nothing is noted,
// so the option-data functions stay silent as before.
#ifndef VEXLAN_HOST_OPTION_FILE_NOTICE_H
#define VEXLAN_HOST_OPTION_FILE_NOTICE_H

#include <string>

namespace vexlan {

class OptionFileNotice {
public:
    // Opens the notice for the user option file at `optionFile`. Notices do
    // not nest: one opened while another is open takes its place until it
    // is closed.
    explicit OptionFileNotice(const char* optionFile);
    ~OptionFileNotice();

    OptionFileNotice(const OptionFileNotice&) = delete;
    OptionFileNotice& operator=(const OptionFileNotice&) = delete;

    // Notes `reason`, such as "it cannot be read (No such file or
    // directory)", for the notice open on this thread, unless it already
    // holds one. Does nothing when no notice is open.
    static void note(const std::string& reason);
    // True while a notice is open on this thread: a reason is worth making.
    static bool open();

    // Forgets the reason noted so far: what was lost has been made good.
    void withdraw();
    // The message for the host: "The options of the option file PATH were
    // not applied: REASON." Empty when no reason was noted.
    std::string message() const;

private:
    const char* m_optionFile;
    std::string m_reason;
    OptionFileNotice* m_outer;
};

} // namespace vexlan

#endif // VEXLAN_HOST_OPTION_FILE_NOTICE_H
