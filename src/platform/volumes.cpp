// Mounted volumes read from the mount table, folders asked with a bound
// (see volumes.h).
#include "platform/volumes.h"

#include "platform/end_request.h"

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace kovel::volumes {

namespace {

// The table writes a blank, a tab, a line end and a backslash in a path as
// three octal digits after a backslash.
std::string unescape(const std::string& p_str)
{
    std::string r;
    for (std::size_t i = 0; i < p_str.size(); ++i) {
        if (p_str[i] == '\\' && i + 3 < p_str.size() && std::all_of(p_str.begin() + i + 1, p_str.begin() + i + 4,
                                                                          [](char c) { return c >= '0' && c <= '7'; })) {
            r += static_cast<char>((p_str[i + 1] - '0') * 64 + (p_str[i + 2] - '0') * 8 + (p_str[i + 3] - '0'));
            i += 3;
        } else {
            r += p_str[i];
        }
    }
    return r;
}

// The field `p_intCampo` (from 0) of each line, each mount point once.
std::vector<std::string> fieldOfEachLine(const std::string& p_strTable, int p_intCampo)
{
    std::vector<std::string> r;
    std::istringstream lineas(p_strTable);
    std::string linea;
    while (std::getline(lineas, linea)) {
        std::istringstream campos(linea);
        std::string campo;
        for (int i = 0; i <= p_intCampo && (campos >> campo); ++i) {
            if (i < p_intCampo) continue;
            const std::string punto = unescape(campo);
            if (!punto.empty() && punto[0] == '/' && std::find(r.begin(), r.end(), punto) == r.end())
                r.push_back(punto);
        }
    }
    return r;
}

std::string readAll(const char* p_strPath)
{
    std::ifstream f(p_strPath);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

Answer askNow(const std::string& p_strFolder)
{
    struct statvfs sv {};
    struct stat st {};
    if (::statvfs(p_strFolder.c_str(), &sv) != 0 || ::stat(p_strFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        ::access(p_strFolder.c_str(), R_OK | X_OK) != 0)
        return Answer::NotReady;
    return Answer::Ready;
}

// One question on its thread; the thread holds it too, so it outlives a
// caller that stopped waiting.
// Its bound counts from when the thread makes the call, not from when it was
// asked for: on a loaded machine a thread may start late, and that says
// nothing of the mount.
template <class A>
struct Pending {
    std::mutex m;
    std::condition_variable done;
    bool begun = false;
    std::chrono::steady_clock::time_point begunAt {};
    bool answered = false;
    A answer {};
};
using Question = Pending<Answer>;

// Asks `ask` on a thread of its own, which puts the answer into `q`; false
// when no thread can be had.
template <class A, class Ask>
bool askOnItsThread(const std::shared_ptr<Pending<A>>& q, Ask ask)
{
    try {
        std::thread([q, ask] {
            {
                std::lock_guard lock(q->m);
                q->begun = true;
                q->begunAt = std::chrono::steady_clock::now();
            }
            const A a = ask();
            std::lock_guard lock(q->m);
            q->answer = a;
            q->answered = true;
            q->done.notify_all();
        }).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// Whether `q` has its answer. Its lock is let go before the answer is
// looked at by the caller: a question that came back may be dropped from
// the map that holds it, and with it the last hold on its mutex, which must
// not be locked then.
template <class A>
bool cameBack(Pending<A>& q)
{
    std::lock_guard lock(q.m);
    return q.answered;
}

// A thread that has not even started its call by then is not waited for any
// longer: the machine, not the mount, is what holds it.
constexpr std::chrono::seconds kStartAtMost{60};

// The answer of `q` once it came back, or `none` when its call has not come
// back within `bound` of its start, once an end is requested, or when there
// is no question.
template <class A>
A awaitAnswer(const std::shared_ptr<Pending<A>>& q, std::chrono::milliseconds bound, A none)
{
    if (!q) return none;
    const auto asked = std::chrono::steady_clock::now();
    std::unique_lock lock(q->m);
    for (;;) {
        if (q->answered) return q->answer;
        const auto now = std::chrono::steady_clock::now();
        const auto deadline = q->begun ? q->begunAt + bound : asked + kStartAtMost;
        if (now >= deadline || ending::endRequested() != 0) return none;
        // Woken often enough to see an end request at once.
        q->done.wait_until(lock, std::min(deadline, now + std::chrono::milliseconds(20)));
    }
}

std::mutex g_m;
// The questions not known to have come back, by folder. Made once and never
// destroyed: a question's thread may outlive the program's static objects.
auto* const g_open = new std::map<std::string, std::shared_ptr<Question>>();

// Starts asking a folder; nothing when its earlier question is still out.
std::shared_ptr<Question> start(const std::string& p_strFolder)
{
    std::lock_guard lock(g_m);
    if (auto it = g_open->find(p_strFolder); it != g_open->end()) {
        if (!cameBack(*it->second)) return nullptr;
        g_open->erase(it);
    }
    auto q = std::make_shared<Question>();
    if (!askOnItsThread(q, [p_strFolder] { return askNow(p_strFolder); })) {
        // No thread to be had: asked here, as it always could be.
        q->answer = askNow(p_strFolder);
        q->answered = true;
        return q;
    }
    g_open->emplace(p_strFolder, q);
    return q;
}

// Its answer within `bound` of its call; none once an end is requested.
Answer await(const std::shared_ptr<Question>& p_q, std::chrono::milliseconds bound)
{
    return awaitAnswer(p_q, bound, Answer::NotAnswering);
}

// In a chroot or a container whose root is not a mount point of its own
// the table does not list "/": it is there all the same, and every window
// that offers the volumes offers it, first.
std::vector<std::string> withRoot(std::vector<std::string> p_colPoints)
{
    if (std::find(p_colPoints.begin(), p_colPoints.end(), "/") == p_colPoints.end())
        p_colPoints.insert(p_colPoints.begin(), "/");
    return p_colPoints;
}

// A name's question, as a folder's above.
using NameQuestion = Pending<NameAnswer>;

// The names' questions not known to have come back; as g_open.
auto* const g_openNames = new std::map<std::string, std::shared_ptr<NameQuestion>>();

// Whether `p_strName` is `p_strOn` or lies inside it, compared name by name.
bool onTheWay(const std::string& p_strOn, const std::string& p_strName)
{
    if (p_strOn.empty() || p_strName.compare(0, p_strOn.size(), p_strOn) != 0) return false;
    return p_strName.size() == p_strOn.size() || p_strOn.back() == '/' || p_strName[p_strOn.size()] == '/';
}

// The questions still out (folders' and names') that ask something on the
// way to the name, whose answers it waits for rather than asking again.
struct OnTheWay {
    std::vector<std::shared_ptr<Question>> folders;
    std::vector<std::shared_ptr<NameQuestion>> names;
};
OnTheWay outstandingOnTheWay(const std::string& p_strName)
{
    OnTheWay r;
    std::lock_guard lock(g_m);
    for (const auto& [carpeta, q] : *g_open) {
        std::lock_guard l(q->m);
        if (!q->answered && onTheWay(carpeta, p_strName)) r.folders.push_back(q);
    }
    for (const auto& [nombre, q] : *g_openNames) {
        std::lock_guard l(q->m);
        if (!q->answered && onTheWay(nombre, p_strName)) r.names.push_back(q);
    }
    return r;
}

NameAnswer askNameNow(const std::string& p_strName)
{
    NameAnswer r;
    r.answered = true;
    struct stat st {};
    if (::stat(p_strName.c_str(), &st) == 0) {
        r.exists = true;
        r.folder = S_ISDIR(st.st_mode);
    }
    const auto barra = p_strName.find_last_of('/');
    const std::string carpeta = barra == std::string::npos ? "." : barra == 0 ? "/" : p_strName.substr(0, barra);
    struct stat sc {};
    r.inFolder = ::stat(carpeta.c_str(), &sc) == 0 && S_ISDIR(sc.st_mode);
    return r;
}

std::shared_ptr<NameQuestion> startName(const std::string& p_strName)
{
    std::lock_guard lock(g_m);
    if (auto it = g_openNames->find(p_strName); it != g_openNames->end()) {
        if (!cameBack(*it->second)) return it->second;
        g_openNames->erase(it);
    }
    // Those that came back are forgotten, so the names typed do not pile up.
    for (auto it = g_openNames->begin(); it != g_openNames->end();)
        it = cameBack(*it->second) ? g_openNames->erase(it) : std::next(it);
    auto q = std::make_shared<NameQuestion>();
    // No thread to be had: not asked, rather than the caller waiting.
    if (!askOnItsThread(q, [p_strName] { return askNameNow(p_strName); })) return nullptr;
    g_openNames->emplace(p_strName, q);
    return q;
}

NameAnswer awaitName(const std::shared_ptr<NameQuestion>& p_q, std::chrono::milliseconds bound)
{
    return awaitAnswer(p_q, bound, NameAnswer{});
}

} // namespace

std::vector<std::string> mountPointsOf(const std::string& p_strMountInfo)
{
    return withRoot(fieldOfEachLine(p_strMountInfo, 4));
}

std::vector<std::string> mountPoints()
{
    const std::string info = readAll("/proc/self/mountinfo");
    if (!info.empty()) return mountPointsOf(info);
    return withRoot(fieldOfEachLine(readAll("/proc/mounts"), 1));
}

Answer ask(const std::string& p_strFolder, std::chrono::milliseconds bound)
{
    return await(start(p_strFolder), bound);
}

std::vector<Answer> askAll(const std::vector<std::string>& p_colFolders, std::chrono::milliseconds bound)
{
    std::vector<std::shared_ptr<Question>> preguntas;
    for (const auto& f : p_colFolders) preguntas.push_back(start(f));
    std::vector<Answer> r;
    for (const auto& q : preguntas) r.push_back(await(q, bound));
    return r;
}

NameAnswer askName(const std::string& p_strName, std::chrono::milliseconds bound)
{
    std::string nombre = p_strName;
    while (nombre.size() > 1 && nombre.back() == '/') nombre.pop_back();
    if (nombre.empty()) return {};
    // The mount points on its way are asked unless a question for one is
    // out already; every question out on its way is waited for.
    OnTheWay fuera = outstandingOnTheWay(nombre);
    std::vector<std::string> puntos;
    for (const std::string& p : mountPoints()) {
        if (!onTheWay(p, nombre)) continue;
        std::lock_guard lock(g_m);
        const auto it = g_open->find(p);
        if (it == g_open->end() ||
            std::find(fuera.folders.begin(), fuera.folders.end(), it->second) == fuera.folders.end())
            puntos.push_back(p);
    }
    for (const std::string& p : puntos) {
        auto q = start(p);
        if (!q) {
            // Asked meanwhile by another caller: that question is waited for.
            std::lock_guard lock(g_m);
            if (const auto it = g_open->find(p); it != g_open->end()) q = it->second;
        }
        if (q) fuera.folders.push_back(std::move(q));
    }
    for (const auto& q : fuera.folders)
        if (await(q, bound) == Answer::NotAnswering) return {};
    for (const auto& q : fuera.names)
        if (!awaitName(q, bound).answered) return {};
    return awaitName(startName(nombre), bound);
}

} // namespace kovel::volumes
