// Filing runs end to end as the program runs them: one stored return from
// its container's print or internet button, or several from the main
// window's "Impresión/Internet" selection; the presentation object
// registered at start-up, the filing manager with its real dialogs
// (answered as a user would), the built print module TORMIK09 from the
// install folder printing on the "PDF" printer or writing the internet
// file, and the completion stamping the returns or showing the print
// module's error file.
#include "declaraciones_prueba.h"

#include "build_paths.h"

#include "filing/windows/f_avisoformapago.h"
#include "filing/windows/f_impresora.h"
#include "filing/windows/f_mostrar.h"
#include "filing/windows/f_seleccion.h"
#include "filing/windows/f_zerbinet.h"
#include "filing/windows/tests/modal_prueba.h"
#include "main-program/commands/comandos.h"
#include "main-program/commands/gestor_presentacion.h"
#include "main-program/commands/ventana_principal.h"
#include "main-program/servicios/servicios_presentacion.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "messages/gestor_mensajes.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/motor.h"
#include "main-program/taxpayers/declarante.h"
#include "objects/gestor_objetos.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"
#include "records/procesador_ficheros.h"
#include "vat/gestor_iva.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using kovel::CollectionPtr;
using kovel::Value;
namespace t = kovel::testing;

// A taxpayer of the tests, with a bank account or none.
struct ContribuyenteExtremo {
    std::string nif = pruebas_declaraciones::kNif;
    std::string nombre = "GARCIA LOPEZ ANA";
    std::array<std::string, 4> cuenta{};
};

class ExtremoPresentacion : public pruebas_declaraciones::ConDeclaraciones {
protected:
    ExtremoPresentacion()
    {
        static const bool cargado = [] {
            KOVEL_MAIN::objProcesadorFicheros = std::make_shared<kovel::registros::clsProcesadorFicheros>();
            return KOVEL_MAIN::objProcesadorFicheros->booFormatos_Cargar(KOVEL_MAIN::objBDLectura->Dtb,
                                                                          "MI_FORMATO_ENTRADA");
        }();
        EXPECT_TRUE(cargado);
        static const bool errores = [] {
            auto e = std::make_shared<clsGestorErrores>();
            e->strTablaErrores("LISTA_ERRORES");
            e->strTablaMaestroObjetos("MAESTRO_OBJETOS");
            e->strTablaObjetos("OBJETOS");
            e->strBDL(t::builtDatabase("KOVELR09.MDB"));
            KOVEL_MAIN::objGestorErrores = e;
            return e->booInicializar(KOVEL_MAIN::objBDLectura->Dtb) && KOVEL_MAIN::motor::booCargarEpigrafes();
        }();
        EXPECT_TRUE(errores);
        for (const char* sub : {"datos", "pdf", "tmp", "trabajo"})
            std::filesystem::create_directories(m_carpeta / sub);
        // The filing manager opens the work database by its own name in the
        // work folder; the program works on that same database, so that the
        // selection lists the returns stored here and the run stamps them.
        const std::string trabajo = m_carpeta / "trabajo/DEDIVE09.MDB";
        std::filesystem::copy_file(m_trabajo, trabajo);
        KOVEL_MAIN::objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
        EXPECT_TRUE(KOVEL_MAIN::objBDEscritura->booConectar(trabajo, false, false));
        KOVEL_MAIN::strCarpetaTrabajo = m_carpeta / "trabajo";
        servicios_presentacion::Registrar();
    }
    void poner(const CollectionPtr& datos, const std::string& objeto, const std::string& propiedad, const Value& v)
    {
        KOVEL_MAIN::objGestorObjetos->AsignarValor(objeto, propiedad, v, datos->collection(objeto));
    }

    // A clean 303 of the first quarter of 2010 with 160,00 to pay, stored,
    // and its taxpayer's data stored with it (a new taxpayer added).
    CollectionPtr limpia(const ContribuyenteExtremo& p_contribuyente = {})
    {
        clsDeclaracion decl;
        auto datos = nueva(decl, "303", 2010, "1", declarante(p_contribuyente.nif));
        const std::pair<const char*, const char*> declarante[] = {
            {"VIA", "KALE NAGUSIA"}, {"LETRA", "3"},           {"PISO", "2"},        {"MANO", "A"},
            {"MUN_COD", "001"},      {"MUN_DES", "GASTEIZ"},   {"COD_POS", "01001"}, {"PROVINCIA", "NORVELA"},
            {"TELEFONO", "945000000"}, {"ACT_CL", "0"},        {"ACT_EPI", "000000"}, {"ACT_DES", "COMERCIO"},
        };
        for (const auto& [p, v] : declarante)
            poner(datos, "DECLARANTE", p, Value(v));
        poner(datos, "DECLARANTE", "NOMBRE", Value(p_contribuyente.nombre));
        const char* partes[] = {"CODENT", "CODSUC", "DIGCON", "NUMCTA"};
        for (std::size_t i = 0; i < 4; ++i)
            poner(datos, "DECLARANTE", partes[i], Value(p_contribuyente.cuenta[i]));
        const bool alta = p_contribuyente.nif != pruebas_declaraciones::kNif;
        EXPECT_TRUE(clsDeclarante().booMEM_BAS(datos, alta, "C")) << p_contribuyente.nif;
        poner(datos, "DECLARACION", "ST_RES", Value("S"));
        poner(datos, "DECLARACION", "FEC_INI", Value("01-01-2010"));
        poner(datos, "DECLARACION", "FEC_FIN", Value("31-03-2010"));
        poner(datos, "DECLARACION", "RG_BI16", Value(pruebas_declaraciones::Importe("1000")));
        poner(datos, "DECLARACION", "RG_CT16", Value(pruebas_declaraciones::Importe("160")));
        poner(datos, "DECLARACION", "POR_NRV", Value(pruebas_declaraciones::Importe("100")));
        KOVEL_MAIN::objGestorIVA->ActualizarCalculos_MEM(datos, nullptr, "P", KOVEL_MAIN::colCargarProrrata(datos),
                                                         false);
        guardar(decl, datos);
        return datos;
    }
    // Every modal window but the options dialog, as a user answers it: the
    // payment notice accepted, the online-office prompt answered No, any
    // other (the error tree, the viewer) noted with its findings and closed.
    void vigilar()
    {
        m_vigia.setInterval(50);
        QObject::connect(&m_vigia, &QTimer::timeout, [this] {
            // The online-office prompt is not modal: its caller waits for it
            // in a loop of its own.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* z = dynamic_cast<gpre::F_ZERBINET*>(w); z && z->isVisible()) {
                    m_ventanas.push_back("zerbinet");
                    for (auto* b : z->findChildren<QPushButton*>())
                        if (b->text() == "&No")
                            b->click();
                    return;
                }
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || dynamic_cast<gpre::F_IMPRESORA*>(d))
                return;
            if (dynamic_cast<gpre::F_AVISOFORMAPAGO*>(d)) {
                m_ventanas.push_back("aviso");
                qobject_cast<QPushButton*>(kovel::controls::find(d, "cmd", 0))->click();
                return;
            }
            std::string nota = d->metaObject()->className();
            if (auto* visor = dynamic_cast<gpre::F_MOSTRAR*>(d)) {
                // The viewer, as the user sees it: its picture and its lines.
                t::saveWindowPicture(visor, "F_MOSTRAR_presentacion");
                nota = "visor";
                nota += " | " + visor->txtMensajes()->toPlainText().toStdString();
                for (int i = 0; i < visor->lstMensajes()->count(); ++i)
                    nota += " | " + visor->lstMensajes()->item(i)->text().toStdString();
            }
            for (auto* arbol : d->findChildren<QTreeWidget*>())
                for (QTreeWidgetItemIterator i(arbol); *i; ++i)
                    nota += " | " + (*i)->text(0).toStdString();
            m_ventanas.push_back(nota);
            d->reject();
        });
        m_vigia.start();
    }
    // The options dialog, accepted after the user's entries.
    static void opciones(const std::vector<std::pair<int, const char*>>& p_textos)
    {
        prueba_modal::enModal<gpre::F_IMPRESORA>([p_textos](gpre::F_IMPRESORA& v) {
            for (const auto& [i, s] : p_textos) {
                auto* e = qobject_cast<QLineEdit*>(kovel::controls::find(&v, "Txt", i));
                ASSERT_NE(e, nullptr) << i;
                e->setText(s);
            }
            auto* impresoras = v.findChild<QComboBox*>("cboImpresoras");
            ASSERT_NE(impresoras, nullptr);
            impresoras->setCurrentIndex(impresoras->findText("PDF"));
            qobject_cast<QPushButton*>(kovel::controls::find(&v, "cmd", 0))->click();
        });
    }

    // "Impresión/Internet" from the main window, as the program's menu runs
    // it: the filing manager lists the stored returns in its selection
    // window, where the user's steps run; the window is closed after them.
    void impresionInternet(std::function<void(gpre::F_SELECCION&)> p_pasos)
    {
        class Principal : public comandos::VentanaPrincipal {
        public:
            std::string strIdioma() const override { return "C"; }
            std::string strTitulo() const override { return "Kovel"; }
            void Habilitar(bool p_booHabilitada) override { habilitada = p_booHabilitada; }
            void Enfocar() override {}
            void Descargar() override {}
            void RefrescarListas() override {}
            bool habilitada = true;
        } principal;
        QTimer reloj;
        reloj.setInterval(20);
        bool visto = false;
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<gpre::F_SELECCION*>(w); s && s->isVisible() && !visto) {
                    visto = true;
                    reloj.stop();
                    EXPECT_FALSE(principal.habilitada) << "the main window waits, disabled";
                    p_pasos(*s);
                    s->close();
                    return;
                }
        });
        reloj.start();
        comandos::ImpresionInternet(principal);
        EXPECT_TRUE(visto) << "the selection window was shown";
        EXPECT_TRUE(principal.habilitada);
    }
    // Selects the rows of the selection list whose tax number is given.
    static void elegir(gpre::F_SELECCION& p_ventana, const std::vector<std::string>& p_nifs)
    {
        QTreeWidget* lista = p_ventana.lstPresentacion();
        lista->clearSelection();
        int elegidas = 0;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            for (const auto& nif : p_nifs)
                if (lista->topLevelItem(i)->text(0).trimmed().toStdString() == nif) {
                    lista->topLevelItem(i)->setSelected(true);
                    ++elegidas;
                }
        EXPECT_EQ(elegidas, static_cast<int>(p_nifs.size()));
    }
    // The text of every PDF printed, and their number.
    std::string textoPdfs(int& p_pdfs)
    {
        std::string texto;
        p_pdfs = 0;
        for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf")) {
            ++p_pdfs;
            const std::string salida = m_carpeta / "pdf.txt";
            kovel::process::run({"pdftotext", "-layout", f.path().string(), salida});
            std::ifstream in(salida);
            std::stringstream s;
            s << in.rdbuf();
            texto += s.str();
        }
        return texto;
    }
    // The internet files in "Zerbinet", each checked with unzip.
    int zipsComprobados()
    {
        int zips = 0;
        const std::string carpeta = m_carpeta / "datos/Zerbinet";
        EXPECT_TRUE(std::filesystem::is_directory(carpeta));
        if (!std::filesystem::is_directory(carpeta))
            return 0;
        EXPECT_EQ(std::filesystem::status(carpeta).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
        for (const auto& f : std::filesystem::directory_iterator(carpeta)) {
            ++zips;
            EXPECT_EQ(kovel::process::run({"unzip", "-tq", f.path().string()}).value_or(-1), 0) << f.path();
        }
        return zips;
    }

    QTimer m_vigia;
    std::vector<std::string> m_ventanas;

    t::ScopedEnv m_instalacion{"KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER)};
    t::ScopedEnv m_datos{"KOVEL_DATA_DIR", m_carpeta / "datos"};
    t::ScopedEnv m_pdf{"KOVEL_PDF_DIR", m_carpeta / "pdf"};
    t::ScopedEnv m_temporal{"TMPDIR", m_carpeta / "tmp"};
    t::ScopedEnv m_clave{"KOVEL_ZEV_KEY", std::string("CLAVEDEPRUEBAKOVEL0048")};
};

TEST_F(ExtremoPresentacion, A303PrintedFromItsContainerIsStampedOnPaper)
{
    auto datos = limpia();
    // The user fills the options dialog: place, date, one copy each, "PDF".
    opciones({{0, "GASTEIZ"}, {1, "1"}, {2, "1"}, {3, "05/03/2010"}});
    vigilar();
    auto presentacion = componentes::CrearPresentacion();
    ASSERT_NE(presentacion, nullptr);
    presentacion->strIdioma("C");
    bool refrescar = false;
    const bool hecho = presentacion->booRealizarPresentacion(datos, "P", refrescar, nullptr);
    m_vigia.stop();
    EXPECT_TRUE(m_ventanas.empty()) << m_ventanas.front();
    EXPECT_TRUE(hecho);
    EXPECT_TRUE(refrescar);
    EXPECT_EQ(valor("SELECT DESTINO || DOMICILIACION FROM DECLARACIONES"), "PN");
    EXPECT_EQ(valor("SELECT length(FECHA) || length(HORA) FROM DECLARACIONES"), "108");

    int pdfs = 0;
    const std::string texto = textoPdfs(pdfs);
    EXPECT_GE(pdfs, 1);
    EXPECT_NE(texto.find(pruebas_declaraciones::kNif), std::string::npos);
    EXPECT_NE(texto.find("160,00"), std::string::npos);
    EXPECT_NE(texto.find("GASTEIZ"), std::string::npos);
    // The return's PDF is named after it, and the user is told where it is,
    // as the draft tells where it went.
    const std::string pdf = m_carpeta / ("pdf/" + std::string(pruebas_declaraciones::kNif) + "-303-2010-1.pdf");
    EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
    ASSERT_FALSE(cajas().empty());
    EXPECT_EQ(cajas().back(),
              "Declaración Conjunta|" + KOVEL_MAIN::objGestorMensajes->strMensaje("FIC", 23, "C") + " " + pdf);
    // Nothing of the run is left in the temporary folder: not the files of
    // the print module, not the lock file of the parameter file.
    std::vector<std::string> temporales;
    for (const auto& e : std::filesystem::recursive_directory_iterator(m_carpeta / "tmp"))
        if (!e.is_directory())
            temporales.push_back(e.path().string());
    EXPECT_TRUE(temporales.empty()) << ::testing::PrintToString(temporales);
    // The run's files are kept in the data folder, private to the user.
    for (const char* f : {"ZEVDAT.TXT", "ZEVERR.TXT", "ZEVPAR.TXT"}) {
        const std::string ruta = m_carpeta / "datos" + "/" + f;
        ASSERT_TRUE(std::filesystem::exists(ruta)) << f;
        EXPECT_EQ(std::filesystem::status(ruta).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << f;
    }
}

TEST_F(ExtremoPresentacion, A303FiledByInternetFromItsContainerGivesTheZipAndIsStamped)
{
    auto datos = limpia();
    opciones({});
    vigilar();
    auto presentacion = componentes::CrearPresentacion();
    ASSERT_NE(presentacion, nullptr);
    presentacion->strIdioma("C");
    bool refrescar = false;
    EXPECT_TRUE(presentacion->booRealizarPresentacion(datos, "I", refrescar, nullptr));
    m_vigia.stop();
    // The payment notice (no account: a payment letter), then the prompt.
    EXPECT_EQ(m_ventanas, (std::vector<std::string>{"aviso", "zerbinet"}));
    EXPECT_TRUE(refrescar);
    EXPECT_EQ(valor("SELECT DESTINO || DOMICILIACION FROM DECLARACIONES"), "IN");

    EXPECT_EQ(zipsComprobados(), 1);
}

// The information sheet of an internet run cannot be printed: the print
// module ends the run as failed and nothing is stamped. The internet file it
// already wrote stays where it is, a sound zip, so the closing box names it
// and says that its returns were not presented and that it must not be
// uploaded.
TEST_F(ExtremoPresentacion, AnInternetFileOfARunThatFailedIsNamedAsNotPresented)
{
    auto datos = limpia();
    t::writeFile(m_carpeta / "fichero", "un fichero donde iría la carpeta");
    t::ScopedEnv pdf("KOVEL_PDF_DIR", m_carpeta / "fichero/pdf");
    opciones({});
    vigilar();
    auto presentacion = componentes::CrearPresentacion();
    presentacion->strIdioma("C");
    bool refrescar = false;
    EXPECT_FALSE(presentacion->booRealizarPresentacion(datos, "I", refrescar, nullptr));
    m_vigia.stop();
    EXPECT_EQ(valor("SELECT DESTINO FROM DECLARACIONES"), "-");
    ASSERT_EQ(zipsComprobados(), 1);
    std::string zip;
    for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "datos/Zerbinet"))
        zip = f.path().string();
    const auto dichas = cajas();
    ASSERT_FALSE(dichas.empty());
    EXPECT_EQ(dichas.back(), "Declaración Conjunta|" + KOVEL_MAIN::objGestorMensajes->strMensaje("FIC", 22, "C") +
                                 " " + zip)
        << ::testing::PrintToString(dichas);
    for (const char* idioma : {"C", "E"}) {
        const std::string texto = KOVEL_MAIN::objGestorMensajes->strMensaje("FIC", 22, idioma);
        EXPECT_NE(texto.find(idioma == std::string("C") ? "NO se han presentado" : "EZ dira aurkeztu"),
                  std::string::npos)
            << texto;
    }
}

TEST_F(ExtremoPresentacion, WithoutThePrintModuleNothingIsStamped)
{
    // An install folder with the read database and no MODIMP folder.
    std::filesystem::create_directories(m_carpeta / "sin_modulo");
    std::filesystem::copy_file(t::builtDatabase("KOVELR09.MDB"), m_carpeta / "sin_modulo/KOVELR09.MDB");
    t::ScopedEnv instalacion("KOVEL_INSTALL_DIR", m_carpeta / "sin_modulo");
    auto datos = limpia();
    opciones({{0, "GASTEIZ"}, {1, "1"}, {2, "1"}, {3, "05/03/2010"}});
    vigilar();
    auto presentacion = componentes::CrearPresentacion();
    presentacion->strIdioma("C");
    bool refrescar = false;
    EXPECT_FALSE(presentacion->booRealizarPresentacion(datos, "P", refrescar, nullptr));
    m_vigia.stop();
    EXPECT_FALSE(refrescar);
    EXPECT_FALSE(cajas().empty()) << "a box says why";
    EXPECT_EQ(valor("SELECT DESTINO FROM DECLARACIONES"), "-");
}

TEST_F(ExtremoPresentacion, FourReturnsFromTheSelectionTwoByInternetTwoOnPaperAllStamped)
{
    // Four taxpayers, each with a 303 to pay; the first pays by direct debit.
    limpia({pruebas_declaraciones::kNif, "GARCIA LOPEZ ANA", {"2100", "0418", "45", "0200051332"}});
    limpia({"11111111H", "MARTIN RUIZ JON"});
    limpia({"22222222J", "PEREZ SANZ MIREN"});
    limpia({"33333333P", "LOPEZ DIAZ IKER"});
    m_cajas.clear();
    vigilar();
    std::vector<std::string> cajasInternet;
    std::vector<std::string> cajasPapel;
    std::string textoInternet;
    int pdfsInternet = 0;
    impresionInternet([&](gpre::F_SELECCION& w) {
        ASSERT_EQ(w.lstPresentacion()->topLevelItemCount(), 4);
        // Two returns by internet: one notice of direct debit and payment
        // letter for the two, the internet file, the online-office prompt.
        elegir(w, {pruebas_declaraciones::kNif, "11111111H"});
        opciones({});
        w.cmd_Click(2);
        cajasInternet = cajas();
        m_cajas.clear();
        // Its sheet of the collective filing, printed on "PDF", is set
        // aside.
        textoInternet = textoPdfs(pdfsInternet);
        std::filesystem::remove_all(m_carpeta / "pdf");
        std::filesystem::create_directories(m_carpeta / "pdf");
        // Two on paper: the paper notice once, the options, one PDF each.
        elegir(w, {"22222222J", "33333333P"});
        opciones({{0, "GASTEIZ"}, {1, "1"}, {2, "1"}, {3, "05/03/2010"}});
        w.cmd_Click(1);
        cajasPapel = cajas();
        t::saveWindowPicture(&w, "F_SELECCION_presentadas");
        // The list was reloaded: all four show their destination.
        std::string destinos;
        for (int i = 0; i < w.lstPresentacion()->topLevelItemCount(); ++i)
            destinos += w.lstPresentacion()->topLevelItem(i)->text(8).trimmed().toStdString();
        std::sort(destinos.begin(), destinos.end());
        EXPECT_EQ(destinos, "IIPP");
    });
    m_vigia.stop();

    ASSERT_EQ(cajasInternet.size(), 1u) << ::testing::PrintToString(cajasInternet);
    EXPECT_EQ(cajasInternet[0], "Forma de pago|Declaraciones con domiciliación bancaria: 1\r\n"
                                "Declaraciones con carta de pago: 1");
    EXPECT_EQ(m_ventanas, (std::vector<std::string>{"zerbinet"}));
    ASSERT_EQ(cajasPapel.size(), 2u) << ::testing::PrintToString(cajasPapel);
    EXPECT_EQ(cajasPapel[0], "Aviso|" + KOVEL_MAIN::objGestorMensajes->strMensaje("VAL", 28, "C"));
    // The user is told where the two returns went: one PDF each, named
    // after the return, one a line.
    EXPECT_EQ(cajasPapel[1], "Declaración Conjunta|" + KOVEL_MAIN::objGestorMensajes->strMensaje("FIC", 24, "C") +
                                 "\n" + (m_carpeta / "pdf/22222222J-303-2010-1.pdf") + "\n" +
                                 (m_carpeta / "pdf/33333333P-303-2010-1.pdf"));

    // Every row stamped with its destination; a joint run of several rows
    // marks none as direct debit.
    EXPECT_EQ(valor("SELECT group_concat(DEC_NIF || DESTINO || DOMICILIACION, ' ') FROM "
                    "(SELECT * FROM DECLARACIONES ORDER BY DEC_NIF)"),
              "11111111HIN 12345678ZIN 22222222JPN 33333333PPN");
    EXPECT_EQ(valor("SELECT count(*) FROM DECLARACIONES WHERE length(FECHA) = 10 AND length(HORA) = 8 AND "
                    "substr(FECHA, 3, 1) = '/' AND substr(HORA, 3, 1) = ':'"),
              "4");
    EXPECT_EQ(zipsComprobados(), 1) << "one internet file for the two returns";
    // The collective sheet names the file and lists the two returns with
    // their payment: a payment letter, the other account.
    EXPECT_EQ(pdfsInternet, 1);
    EXPECT_NE(textoInternet.find("2010T01cE000001.303"), std::string::npos) << textoInternet;
    EXPECT_NE(textoInternet.find("11111111H MARTIN RUIZ JON"), std::string::npos) << textoInternet;
    EXPECT_NE(textoInternet.find("12345678Z GARCIA LOPEZ ANA                   2100-0418-45-0200051332"),
              std::string::npos)
        << textoInternet;
    // On paper, the two others only.
    int pdfs = 0;
    const std::string texto = textoPdfs(pdfs);
    EXPECT_EQ(pdfs, 2) << texto;
    for (const char* nif : {"22222222J", "33333333P"})
        EXPECT_NE(texto.find(nif), std::string::npos) << nif;
    for (const char* nif : {"11111111H", pruebas_declaraciones::kNif})
        EXPECT_EQ(texto.find(nif), std::string::npos) << nif << "\n" << texto;
}

TEST_F(ExtremoPresentacion, AReturnThePrintModuleRefusesShowsItsErrorFileAndIsNotStamped)
{
    // The main program counts the words of a name between blanks, so a
    // lone comma counts as one; the print module takes a comma for a
    // separator and finds a natural person without two surnames and a name.
    auto datos = limpia({pruebas_declaraciones::kNif, "GARCIA , ANA"});
    auto presentacion = componentes::CrearPresentacion();
    presentacion->strIdioma("C");
    // The main program's own check of the return, as its container's
    // print button runs it first, lets it through.
    auto seleccion = kovel::Collection::create();
    seleccion->add(datos);
    auto textos = kovel::Collection::create();
    ASSERT_TRUE(presentacion->booValidarSeleccion(seleccion, "P", textos, true)) << textos->count();
    opciones({{0, "GASTEIZ"}, {1, "1"}, {2, "1"}, {3, "05/03/2010"}});
    vigilar();
    bool refrescar = false;
    EXPECT_FALSE(presentacion->booRealizarPresentacion(datos, "P", refrescar, nullptr));
    m_vigia.stop();
    EXPECT_FALSE(refrescar);
    // The viewer shows the print module's own finding, and nothing else
    // was asked of the user.
    ASSERT_EQ(m_ventanas.size(), 1u) << ::testing::PrintToString(m_ventanas);
    EXPECT_EQ(m_ventanas[0].rfind("visor | ", 0), 0u) << m_ventanas[0];
    EXPECT_NE(m_ventanas[0].find("El nombre del declarante debe llevar los dos apellidos y el nombre."),
              std::string::npos)
        << m_ventanas[0];
    // Besides the paper notice, a box says that nothing was stamped, as
    // the print module's run did not close clean.
    const auto dichas = cajas();
    ASSERT_EQ(dichas.size(), 2u) << ::testing::PrintToString(dichas);
    EXPECT_EQ(dichas[0], "Aviso|" + KOVEL_MAIN::objGestorMensajes->strMensaje("VAL", 27, "C"));
    EXPECT_EQ(dichas[1].rfind("Finalizar Impresion|", 0), 0u) << dichas[1];
    EXPECT_EQ(valor("SELECT DESTINO || '|' || COALESCE(FECHA, '') FROM DECLARACIONES"), "-|");
    int pdfs = 0;
    textoPdfs(pdfs);
    EXPECT_EQ(pdfs, 0);
    std::ifstream errores(m_carpeta / "datos/ZEVERR.TXT");
    std::stringstream leido;
    leido << errores.rdbuf();
    EXPECT_NE(leido.str().find("GRV"), std::string::npos) << leido.str();
}

} // namespace
