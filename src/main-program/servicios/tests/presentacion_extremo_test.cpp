// A filing run of one stored return, end to end as its container's print
// button runs it: the presentation object registered at start-up, the
// filing manager with its real options dialog (answered as a user would),
// the built print module TORMIK09 from the install folder printing on the
// "PDF" printer, and the completion stamping the return.
#include "declaraciones_prueba.h"

#include "build_paths.h"

#include "filing/windows/f_avisoformapago.h"
#include "filing/windows/f_impresora.h"
#include "filing/windows/f_zerbinet.h"
#include "filing/windows/tests/modal_prueba.h"
#include "main-program/commands/gestor_presentacion.h"
#include "main-program/servicios/servicios_presentacion.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/motor.h"
#include "objects/gestor_objetos.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "records/procesador_ficheros.h"
#include "vat/gestor_iva.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using kovel::CollectionPtr;
using kovel::Value;
namespace t = kovel::testing;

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
        // work folder.
        std::filesystem::copy_file(m_trabajo, m_carpeta / "trabajo/DEDIVE09.MDB");
        KOVEL_MAIN::strCarpetaTrabajo = m_carpeta / "trabajo";
        servicios_presentacion::Registrar();
    }
    void poner(const CollectionPtr& datos, const std::string& objeto, const std::string& propiedad, const Value& v)
    {
        KOVEL_MAIN::objGestorObjetos->AsignarValor(objeto, propiedad, v, datos->collection(objeto));
    }

    // A clean 303 of the first quarter of 2010 with 160,00 to pay, stored.
    CollectionPtr limpia()
    {
        clsDeclaracion decl;
        auto datos = nueva(decl, "303", 2010, "1");
        const std::pair<const char*, const char*> declarante[] = {
            {"NOMBRE", "GARCIA LOPEZ ANA"}, {"VIA", "KALE NAGUSIA"},  {"LETRA", "3"},         {"PISO", "2"},
            {"MANO", "A"},                 {"MUN_COD", "001"},        {"MUN_DES", "GASTEIZ"}, {"COD_POS", "01001"},
            {"PROVINCIA", "NORVELA"},      {"TELEFONO", "945000000"}, {"ACT_CL", "0"},        {"ACT_EPI", "000000"},
            {"ACT_DES", "COMERCIO"},
        };
        for (const auto& [p, v] : declarante)
            poner(datos, "DECLARANTE", p, Value(v));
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

    std::string texto;
    int pdfs = 0;
    for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf")) {
        ++pdfs;
        const std::string salida = m_carpeta / "pdf.txt";
        kovel::process::run({"pdftotext", "-layout", f.path().string(), salida});
        std::ifstream in(salida);
        std::stringstream s;
        s << in.rdbuf();
        texto += s.str();
    }
    EXPECT_GE(pdfs, 1);
    EXPECT_NE(texto.find(pruebas_declaraciones::kNif), std::string::npos);
    EXPECT_NE(texto.find("160,00"), std::string::npos);
    EXPECT_NE(texto.find("GASTEIZ"), std::string::npos);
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

    int zips = 0;
    const std::string carpeta = m_carpeta / "datos/Zerbinet";
    ASSERT_TRUE(std::filesystem::is_directory(carpeta));
    EXPECT_EQ(std::filesystem::status(carpeta).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    for (const auto& f : std::filesystem::directory_iterator(carpeta)) {
        ++zips;
        EXPECT_EQ(kovel::process::run({"unzip", "-tq", f.path().string()}).value_or(-1), 0) << f.path();
    }
    EXPECT_EQ(zips, 1);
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

} // namespace
