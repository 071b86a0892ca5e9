// The machine's mounted volumes, for the windows that let the user pick a
// drive or a folder. A volume that does not answer (a network share gone
// away, a FUSE daemon that hangs) must never hold a window up: the list of
// volumes comes from the mount table alone, without asking any of them,
// and a folder is asked on a thread of its own, the caller waiting at most
// a bound from when that thread makes its call, so that a thread started
// late on a loaded machine is not taken for a mount that does not answer
// (and not at all once the program is asked to end). A question
// that does not come back is left to its thread, which nobody waits for;
// the folder counts as not answering until it does.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace kovel::volumes {

// The mount points of the mount table, in its order, each once; "/" among
// them always (first when the table lacks it, as in a chroot or a container
// whose root is no mount point of its own).
std::vector<std::string> mountPoints();
// The same, read from a mount table's text (/proc/self/mountinfo's form).
std::vector<std::string> mountPointsOf(const std::string& p_strMountInfo);

enum class Answer {
    Ready,          // a folder that can be opened and read
    NotReady,       // answered: missing, not a folder, or not readable
    NotAnswering,   // no answer within the bound
};

// How long a window waits for a folder's answer.
inline constexpr std::chrono::milliseconds kBound{1000};

// Asks a folder whether it can be opened (its file system's size, its
// attributes, the right to read and enter it), waiting at most `bound`.
// A folder whose earlier question has not come back yet answers
// NotAnswering at once.
Answer ask(const std::string& p_strFolder, std::chrono::milliseconds bound = kBound);
// Several folders asked side by side, waiting at most `bound` in all.
std::vector<Answer> askAll(const std::vector<std::string>& p_colFolders, std::chrono::milliseconds bound = kBound);

// What a name typed for a file (a file or a folder, there or not) is, asked
// with the same bound: first each mount point on its way, then the name
// itself, on a thread of its own. A question still out on the name's way (a
// mount point, a folder, a name typed before it) is waited for rather than
// asked again, so a name typed letter by letter inside a mount that does not
// answer leaves at most one question behind.
struct NameAnswer {
    bool answered = false;       // false: no answer within the bound
    bool exists = false;         // the name is there (a link: what it names)
    bool folder = false;         // ... and is a folder
    bool inFolder = false;       // the folder it is named in is there
};
NameAnswer askName(const std::string& p_strName, std::chrono::milliseconds bound = kBound);

// The run-time text a volume that does not answer is shown with (one row
// of the run-time texts: "No responde", "Ez du erantzuten").
inline constexpr const char* kNotAnswering = "Not answering";

} // namespace kovel::volumes
