// The help manager without windows: which page path it builds, when it asks
// for the help window and what it gives it, which program it would start for
// other pages, and how it reports failures. A recording window, program
// finder and document opener stand in for the desktop.
#include "help/gestor_ayuda.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using kovel::MsgIcon;
using kovel::testing::RecordingMessageBoxes;
using namespace kovel::help;

namespace {

// What the manager did with the windows it asked for.
struct WindowLog {
    int created = 0;
    int shown = 0;
    int released = 0;
    std::string idioma;
    std::string url;
    bool releasedAfterShow = false;
};

class RecordingWindow : public HelpWindow {
public:
    explicit RecordingWindow(WindowLog& log) : m_log(log) { ++m_log.created; }
    ~RecordingWindow() override
    {
        ++m_log.released;
        m_log.releasedAfterShow = m_log.shown > 0;
    }
    void setIdioma(const std::string& s) override { m_log.idioma = s; }
    void setURL(const std::string& s) override { m_log.url = s; }
    void showModal() override { ++m_log.shown; }

private:
    WindowLog& m_log;
};

struct Opened {
    std::string file;
    std::string parameters;
};

// Installs recording stand-ins for the life of a test and puts the previous
// ones back afterwards.
class GestorAyudaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_prevFactory = installHelpWindowFactory([this] { return std::make_unique<RecordingWindow>(log); });
        m_prevFinder = installProgramFinder([this](const std::string& file, std::string& program) {
            lookedUp.push_back(file);
            program = program_;
            return findAnswer;
        });
        m_prevOpener = installDocumentOpener([this](const std::string& file, const std::string& params) {
            opened.push_back({file, params});
            return 42L;
        });
    }
    void TearDown() override
    {
        installHelpWindowFactory(m_prevFactory);
        installProgramFinder(m_prevFinder);
        installDocumentOpener(m_prevOpener);
    }

    RecordingMessageBoxes boxes;
    WindowLog log;
    std::vector<std::string> lookedUp;
    std::vector<Opened> opened;
    std::string program_ = "/usr/share/applications/org.gnome.Evince.desktop";
    long findAnswer = 42;
    clsGestorAyuda gestor;

private:
    HelpWindowFactory m_prevFactory;
    ProgramFinder m_prevFinder;
    DocumentOpener m_prevOpener;
};

TEST_F(GestorAyudaTest, HtmlPageOpensInTheWindowAtTheBookmark)
{
    gestor.strRuta("/opt/kovel/_HTML");
    gestor.MostrarAyuda("IVA", "C", "DATDEC", "HTML");
    EXPECT_EQ(log.created, 1);
    EXPECT_EQ(log.shown, 1);
    EXPECT_EQ(log.released, 1);
    EXPECT_TRUE(log.releasedAfterShow);
    EXPECT_EQ(log.idioma, "C");
    EXPECT_EQ(log.url, "/opt/kovel/_HTML/IVA_C.HTML#DATDEC");
    EXPECT_TRUE(lookedUp.empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(GestorAyudaTest, PagePathAndAddressByArguments)
{
    struct Row {
        std::string ruta, nombre, idioma, marcador, extension, url;
    };
    const std::vector<Row> rows = {
        {"/opt/kovel/_HTML", "IVA", "E", "PAN_FACT", "HTML", "/opt/kovel/_HTML/IVA_E.HTML#PAN_FACT"},
        // "HTM" is a help page too; the address keeps the extension as given.
        {"/opt/kovel/_HTML", "IVA", "C", "ACT3", "HTM", "/opt/kovel/_HTML/IVA_C.HTM#ACT3"},
        // "#" goes on also with an empty bookmark.
        {"/opt/kovel/_HTML", "IVA", "C", "", "HTML", "/opt/kovel/_HTML/IVA_C.HTML#"},
        // No folder: the bare file name.
        {"", "IVA", "C", "", "HTML", "IVA_C.HTML#"},
        // Folder and name are trimmed; a final separator is not doubled and
        // a name's leading backslash is dropped.
        {"  /opt/kovel/_HTML\\ ", " \\IVA ", "C", "AJUSTES", "HTML", "/opt/kovel/_HTML/IVA_C.HTML#AJUSTES"},
        // The language code goes in exactly as passed.
        {"/h", "IVA", "e", "", "HTML", "/h/IVA_e.HTML#"},
    };
    for (const Row& r : rows) {
        log = WindowLog();
        EXPECT_TRUE(gestor.Ayuda(r.ruta, r.nombre, r.idioma, r.marcador, r.extension).isEmpty());
        EXPECT_EQ(log.url, r.url) << r.ruta << " " << r.nombre;
        EXPECT_EQ(log.idioma, r.idioma);
        EXPECT_EQ(log.shown, 1);
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(GestorAyudaTest, MostrarAyudaUsesTheFolderAndDefaults)
{
    gestor.strRuta("/srv/app/_HTML");
    EXPECT_EQ(gestor.strRuta(), "/srv/app/_HTML");
    gestor.MostrarAyuda("IVA", "E");
    EXPECT_EQ(log.url, "/srv/app/_HTML/IVA_E.HTML#");
    // Ayuda takes its folder as an argument and ignores strRuta.
    log = WindowLog();
    gestor.Ayuda("/elsewhere", "IVA", "C");
    EXPECT_EQ(log.url, "/elsewhere/IVA_C.HTML#");
}

TEST_F(GestorAyudaTest, ExtensionTestIsExact)
{
    // "html" in lower case is not a page for the window.
    gestor.Ayuda("/h", "IVA", "C", "DATDEC", "html");
    EXPECT_EQ(log.created, 0);
    ASSERT_EQ(lookedUp.size(), 1u);
    EXPECT_EQ(lookedUp[0], "/h/IVA_C.html");
}

TEST_F(GestorAyudaTest, FailedLookupShowsItsText)
{
    struct Row {
        long code;
        const char* text;
    };
    const std::vector<Row> rows = {
        {2, "File not found"}, {3, "Path not found"}, {5, "Access denied"}, {8, "Out of memory"},
        {11, "Invalid EXE file or error in EXE image"}, {26, "A sharing violation occurred"},
        {27, "Incomplete or invalid file association"}, {28, "DDE Time out"}, {29, "DDE transaction failed"},
        {30, "DDE busy"}, {31, "No association for file extension"}, {32, "DLL not found"},
        {0, "Unknown error"}, {1, "Unknown error"}, {4, "Unknown error"}, {12, "Unknown error"},
        {25, "Unknown error"}, {-7, "Unknown error"},
    };
    for (const Row& r : rows) {
        boxes.clear();
        opened.clear();
        findAnswer = r.code;
        EXPECT_TRUE(gestor.Ayuda("/h", "IVA", "C", "DATDEC", "PDF").isEmpty());
        ASSERT_EQ(boxes.boxes().size(), 1u) << r.code;
        const kovel::MessageRequest& box = boxes.boxes()[0];
        EXPECT_EQ(box.text, r.text) << r.code;
        EXPECT_EQ(box.title, "");
        EXPECT_EQ(box.icon, MsgIcon::None);
        EXPECT_EQ(box.buttons, kovel::MsgButtons::OK);
        EXPECT_TRUE(opened.empty()) << r.code;
        EXPECT_EQ(strTextoErrorBusqueda(r.code), r.text);
    }
}

TEST_F(GestorAyudaTest, BrowserThatKnowsBookmarksGetsPageAndBookmark)
{
    struct Row {
        std::string program, marcador;
        Opened expected;
    };
    const std::string page = "/h/IVA_C.PDF";
    const std::vector<Row> rows = {
        {"C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE", "PAN_OPER",
         {"C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE", page + "#PAN_OPER"}},
        // Any letter case of the program's name.
        {"D:\\x\\iexplore.exe", "ACT3", {"D:\\x\\iexplore.exe", page + "#ACT3"}},
        // A bookmark of blanks opens the page file itself.
        {"C:\\IE\\IExplore.exe", "   ", {page, ""}},
        {"C:\\IE\\IExplore.exe", "", {page, ""}},
    };
    for (const Row& r : rows) {
        opened.clear();
        program_ = r.program;
        gestor.Ayuda("/h", "IVA", "C", r.marcador, "PDF");
        ASSERT_EQ(opened.size(), 1u) << r.program;
        EXPECT_EQ(opened[0].file, r.expected.file);
        EXPECT_EQ(opened[0].parameters, r.expected.parameters);
    }
    // The folder name does not count, only the program's file name.
    opened.clear();
    program_ = "C:\\IEXPLORE\\viewer.exe";
    gestor.Ayuda("/h", "IVA", "C", "X", "PDF");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].file, "file:///h/IVA_C.PDF");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(GestorAyudaTest, OtherProgramsGetTheFileAddressWithoutBookmark)
{
    program_ = "org.gnome.Evince.desktop";
    gestor.Ayuda("/opt/kovel dir/_HTML", "IVA", "E", "DATDEC", "PDF");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].file, "file:///opt/kovel%20dir/_HTML/IVA_E.PDF");
    EXPECT_EQ(opened[0].parameters, "");
    EXPECT_EQ(QUrl(QString::fromStdString(opened[0].file)).toLocalFile().toStdString(),
              "/opt/kovel dir/_HTML/IVA_E.PDF");

    // Without a folder the page is taken in the current folder.
    opened.clear();
    gestor.Ayuda("", "IVA", "C", "", "TXT");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(QUrl(QString::fromStdString(opened[0].file)).toLocalFile(),
              QDir::current().absoluteFilePath(QStringLiteral("IVA_C.TXT")));
}

TEST_F(GestorAyudaTest, WithoutAWindowEachStepReportsAndNothingEscapes)
{
    installHelpWindowFactory({});
    EXPECT_TRUE(gestor.Ayuda("/h", "IVA", "C", "DATDEC").isEmpty());
    // Creating the window fails, and so do the three steps that need it.
    ASSERT_EQ(boxes.boxes().size(), 4u);
    for (const kovel::MessageRequest& box : boxes.boxes()) {
        EXPECT_EQ(box.title, "Gestor Ayuda");
        EXPECT_EQ(box.icon, MsgIcon::Information);
        EXPECT_FALSE(box.text.empty());
    }
    EXPECT_EQ(boxes.boxes()[0].text, "Object required");
    boxes.clear();
    EXPECT_NO_THROW(gestor.MostrarAyuda("IVA", "C", "DATDEC"));
    EXPECT_EQ(boxes.boxes().size(), 4u);
}

TEST_F(GestorAyudaTest, WindowFailureIsReportedAndTheRestGoesOn)
{
    struct FailingWindow : HelpWindow {
        explicit FailingWindow(WindowLog& l) : log(l) {}
        void setIdioma(const std::string& s) override { log.idioma = s; }
        void setURL(const std::string&) override { throw std::runtime_error("no address"); }
        void showModal() override { ++log.shown; }
        WindowLog& log;
    };
    installHelpWindowFactory([this] { return std::make_unique<FailingWindow>(log); });
    EXPECT_NO_THROW(gestor.MostrarAyuda("IVA", "E", "ACT3"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Gestor Ayuda");
    EXPECT_EQ(boxes.boxes()[0].text, "no address");
    EXPECT_EQ(log.idioma, "E");
    EXPECT_EQ(log.shown, 1);
}

TEST(GestorAyudaPlatform, MissingPageFoundByThePlatformIsFileNotFound)
{
    // The default finder asks the platform; a page that is not there gives
    // the lookup's "File not found".
    RecordingMessageBoxes boxes;
    std::vector<Opened> opened;
    DocumentOpener previous = installDocumentOpener([&](const std::string& f, const std::string& p) {
        opened.push_back({f, p});
        return 42L;
    });
    clsGestorAyuda gestor;
    gestor.Ayuda("/nonexistent-kovel-folder", "IVA", "C", "", "PDF");
    installDocumentOpener(previous);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "File not found");
    EXPECT_TRUE(opened.empty());
}

} // namespace
