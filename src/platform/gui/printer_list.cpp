// The printers a program can print on (see printer_list.h).
#include "platform/gui/printer_list.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <system_error>
#include <unistd.h>

namespace kovel::printers {

namespace {

bool sameName(const std::string& a, const std::string& b)
{
    return text::equalsNoCase(text::trim(a), text::trim(b));
}

// The PDFs being written, by the temporary name their writer was given.
struct PendingPdfs {
    std::mutex lock;
    std::map<std::string, std::pair<std::unique_ptr<files::NewFile>, std::string>> files;   // and the document
    bool deferred = false;             // folders flushed by syncPdfFolders()
    std::set<std::string> unsynced;    // the folders of names not flushed yet
};

PendingPdfs& pending()
{
    static PendingPdfs p;
    return p;
}

// A new PDF under a temporary name of its own in the PDF folder, its
// document's name kept for the name it takes once whole; its temporary
// path, or empty with the system's error number in `error`.
// The first name a document's PDF may take: what the user asked for.
std::string askedPdf(const std::string& documentName)
{
    const std::string base = pdfBaseName(documentName);
    return pdfFolder() + "/" + (base.empty() ? std::string("kovel") : base) + ".pdf";
}

std::string beginPdf(int* error, const std::string& documentName)
{
    // The temporary is named after the first name the file may take; it
    // does not end in ".pdf", so no listing of the folder's PDFs meets it.
    auto file = std::make_unique<files::NewFile>();
    if (!file->begin(askedPdf(documentName), 0600)) {
        if (error)
            *error = errno;
        return std::string();
    }
    const std::string temporary = file->temporaryPath();
    std::lock_guard<std::mutex> guard(pending().lock);
    pending().files[temporary] = {std::move(file), documentName};
    return temporary;
}

// A PDF sheet has no unprintable margin: positions count from its corner.
Job pdfJob(const std::string& documentName)
{
    Job job;
    int error = 0;
    job.pdfPath = beginPdf(&error, documentName);
    if (job.pdfPath.empty()) {
        job.target = pdfFolder();
        job.error = error;
        return job;
    }
    auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(job.pdfPath));
    writer->setResolution(1200);
    writer->setPageSize(QPageSize(QPageSize::A4));
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    job.resolution = writer->resolution();
    // A failure names the PDF the user asked for, never the hidden
    // temporary it is written under.
    job.target = askedPdf(documentName);
    job.device = std::move(writer);
    return job;
}

} // namespace

std::vector<std::string> names()
{
    return Snapshot().names();
}

std::string defaultName()
{
    return Snapshot().defaultName();
}

bool isPdf(const std::string& name)
{
    return sameName(name, kPdf);
}

std::string pdfFolder()
{
    const char* env = std::getenv("KOVEL_PDF_DIR");
    if (!env || !*env) return paths::dataFolder();   // made at the start only
    const std::string folder = paths::absolutePath(env);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::string pdfBaseName(const std::string& documentName)
{
    std::string base;
    for (const char c : text::trim(documentName)) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        base += plain ? c : '_';
    }
    // No hidden file, no name of dots alone, and a name any file system takes.
    while (!base.empty() && base.front() == '.')
        base.front() = '_';
    return base.substr(0, 120);
}

namespace {

// Creates the file when nobody has it: 0 when created, else errno.
int reserve(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

// The first name of a document's PDF that `take` gets (0), as newPdfPath
// tells them; empty with the error number when none.
std::string takeName(int* error, const std::string& documentName, const std::function<int(const std::string&)>& take)
{
    const std::string folder = pdfFolder();
    if (const std::string base = pdfBaseName(documentName); !base.empty()) {
        // The plain name first; then the numbers go on from the last one
        // taken for the same name, so that a run printing one return many
        // times does not try every taken name again.
        static std::map<std::string, int> lastNumbers;
        int& lastTaken = lastNumbers[folder + "/" + base];
        int last = take(folder + "/" + base + ".pdf");
        if (last == 0)
            return folder + "/" + base + ".pdf";
        const int first = std::max(2, lastTaken + 1);
        for (int n = first; n < first + 10000 && last == EEXIST; ++n) {
            const std::string path = folder + "/" + base + "-" + std::to_string(n) + ".pdf";
            last = take(path);
            if (last == 0) {
                lastTaken = n;
                return path;
            }
        }
        if (last != EEXIST) {
            if (error)
                *error = last;
            return std::string();
        }
        // Every numbered name tried is taken: the dated names below still
        // give the job a file of its own.
    }
    const std::time_t now = std::time(nullptr);
    std::tm t {};
    ::localtime_r(&now, &t);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &t);
    // Numbers go on from the last one taken in the same second, so that a
    // run of many jobs does not try every taken name again.
    static std::string lastStamp;
    static int lastNumber = 0;
    const int first = lastStamp == stamp ? lastNumber + 1 : 1;
    int last = EEXIST;
    for (int n = first; n < first + 10000; ++n) {
        const std::string path = folder + "/kovel-" + stamp + "-" + std::to_string(n) + ".pdf";
        last = take(path);
        if (last == 0) {
            lastStamp = stamp;
            lastNumber = n;
            return path;
        }
        if (last != EEXIST)
            break;
    }
    if (error)
        *error = last;
    return std::string();
}

} // namespace

std::string newPdfPath(int* error, const std::string& documentName)
{
    return takeName(error, documentName, reserve);
}

namespace {

// In a run that flushes its folders at its end (deferFolderSyncs), each PDF
// is flushed and named by a thread of its own while the run goes on with
// the next document: its name is chosen when its writer is done (the first
// free one, none of those still being flushed), and it takes that name once
// flushed, or the next free one if another job took it meanwhile. A
// failure is kept for syncPdfFolders(), which waits for every PDF first.
class Flusher {
public:
    ~Flusher()
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable()) m_thread.join();
    }

    // The name the file will take; empty, with the error number, when no
    // free name is left.
    std::string submit(std::unique_ptr<files::NewFile> file, const std::string& documentName, int* error)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        int failure = 0;
        const std::string name = takeName(&failure, documentName, [&](const std::string& candidate) {
            struct stat st {};
            if (m_chosen.count(candidate) || ::lstat(candidate.c_str(), &st) == 0) return EEXIST;
            return errno == ENOENT ? 0 : errno;
        });
        if (name.empty()) {
            if (error) *error = failure;
            return name;
        }
        m_chosen.insert(name);
        m_jobs.push_back({std::move(file), documentName, name});
        if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
        guard.unlock();
        m_wake.notify_all();
        return name;
    }

    // Waits for every PDF handed over; false with the first failure's
    // reason when one failed.
    bool wait(std::string* error)
    {
        std::unique_lock<std::mutex> guard(m_lock);
        m_idle.wait(guard, [&] { return m_jobs.empty() && !m_busy; });
        const std::string failed = std::exchange(m_failure, std::string());
        if (failed.empty()) return true;
        if (error) *error = failed;
        return false;
    }

private:
    struct Job {
        std::unique_ptr<files::NewFile> file;
        std::string documentName, name;
    };

    void run()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        for (;;) {
            m_wake.wait(guard, [&] { return m_stop || !m_jobs.empty(); });
            if (m_jobs.empty()) return;
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_busy = true;
            guard.unlock();
            std::string why;
            bool named = job.file->finishAs(job.name, false, &why);
            if (!named && errno == EEXIST) {
                // Taken by another job meanwhile: the next free name.
                int failure = 0;
                std::lock_guard<std::mutex> names(m_lock);
                named = !takeName(&failure, job.documentName, [&](const std::string& candidate) {
                            if (m_chosen.count(candidate) && candidate != job.name) return EEXIST;
                            return job.file->finishAs(candidate, false, &why) ? 0 : (errno != 0 ? errno : EIO);
                        }).empty();
            }
            job.file.reset();
            guard.lock();
            m_chosen.erase(job.name);
            if (!named && m_failure.empty()) m_failure = job.name + ": " + (why.empty() ? "Device I/O error" : why);
            m_busy = false;
            if (m_jobs.empty()) m_idle.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake, m_idle;
    std::deque<Job> m_jobs;
    std::set<std::string> m_chosen;   // names of PDFs still being flushed
    std::string m_failure;
    bool m_busy = false, m_stop = false;
    std::thread m_thread;
};

Flusher& flusher()
{
    static Flusher f;
    return f;
}

} // namespace

std::string finishPdf(const std::string& written, int* error)
{
    std::unique_ptr<files::NewFile> file;
    std::string documentName;
    bool deferred = false;
    {
        std::lock_guard<std::mutex> guard(pending().lock);
        const auto it = pending().files.find(written);
        // A file its writer named itself is at its name already.
        if (it == pending().files.end())
            return written;
        file = std::move(it->second.first);
        documentName = it->second.second;
        pending().files.erase(it);
        deferred = pending().deferred;
        // In a run that flushes its folders at its end, the folder is noted.
        if (deferred) pending().unsynced.insert(std::filesystem::path(written).parent_path().string());
    }
    if (deferred) {
        file->setFolderSync(false);
        return flusher().submit(std::move(file), documentName, error);
    }
    // Flushed once, then given the first free name: a name another job
    // took meanwhile is never replaced, the next number is taken instead.
    int failure = 0;
    const std::string path = takeName(&failure, documentName, [&](const std::string& candidate) {
        return file->finishAs(candidate, false) ? 0 : (errno != 0 ? errno : EIO);
    });
    if (path.empty() && error)
        *error = failure;
    return path;
}

void deferFolderSyncs(bool defer)
{
    std::lock_guard<std::mutex> guard(pending().lock);
    pending().deferred = defer;
}

bool syncPdfFolders(std::string* error)
{
    // Every PDF flushed and named first, then their folders once.
    bool ok = flusher().wait(error);
    std::set<std::string> folders;
    {
        std::lock_guard<std::mutex> guard(pending().lock);
        folders.swap(pending().unsynced);
    }
    for (const std::string& folder : folders)
        ok = files::syncFolder(folder, ok ? error : nullptr) && ok;
    return ok;
}

void discardPdf(const std::string& written)
{
    std::lock_guard<std::mutex> guard(pending().lock);
    pending().files.erase(written);
}

std::string errorText(const std::string& target, int error)
{
    std::string text = "Printer error: '" + target + "'";
    if (error != 0)
        text += ": " + std::error_code(error, std::generic_category()).message();
    return text;
}

std::unique_ptr<QPrinter> make(const std::string& name, std::string* pdfPath, std::string* failure)
{
    if (isPdf(name)) {
        int error = 0;
        const std::string path = beginPdf(&error, std::string());
        if (path.empty()) {
            if (failure)
                *failure = errorText(pdfFolder(), error);
            return nullptr;
        }
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QString::fromStdString(path));
        p->setPageSize(QPageSize(QPageSize::A4));
        p->setFullPage(true);
        if (pdfPath)
            *pdfPath = path;
        return p;
    }
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        if (sameName(info.printerName().toStdString(), name))
            return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (failure)
        *failure = errorText(name, 0);
    return nullptr;
}

void Snapshot::ask()
{
    if (m_asked)
        return;
    m_asked = true;
    m_printers = QPrinterInfo::availablePrinters();
    m_default = QPrinterInfo::defaultPrinterName();
}

std::vector<std::string> Snapshot::names()
{
    ask();
    std::vector<std::string> r;
    for (const QPrinterInfo& info : m_printers)
        r.push_back(info.printerName().toStdString());
    r.emplace_back(kPdf);
    return r;
}

std::string Snapshot::defaultName()
{
    ask();
    if (!m_default.isEmpty())
        return m_default.toStdString();
    return m_printers.isEmpty() ? std::string(kPdf) : m_printers.front().printerName().toStdString();
}

Job Snapshot::start(const std::string& name, const std::string& documentName)
{
    if (isPdf(name))
        return pdfJob(documentName);
    ask();
    Job job;
    job.target = name;
    for (const QPrinterInfo& info : m_printers)
        if (sameName(info.printerName().toStdString(), name)) {
            auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            job.resolution = printer->resolution();
            job.device = std::move(printer);
            break;
        }
    return job;
}

} // namespace kovel::printers
