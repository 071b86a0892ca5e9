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
#include "registro_cortes.h"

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
#include "main-program/declarations/semestre.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/motor.h"
#include "main-program/taxpayers/declarante.h"
#include "objects/gestor_objetos.h"
#include "periods/control_partidas.h"
#include "platform/codepage.h"
#include "platform/currency.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/printed_words.h"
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

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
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

// One return of the end-to-end table: its model and period, what the user
// types on its screens (amounts, and texts such as headings), and whether
// it prints on paper (the 322 and the 353 go by internet only).
struct DeclaracionExtremo {
    const char* nombre;
    const char* modelo;
    std::int32_t ejercicio;
    const char* periodo;
    const char* desde;
    const char* hasta;
    std::vector<std::pair<const char*, const char*>> importes;  // "OBJECT.PROPERTY", amount
    std::vector<std::pair<const char*, const char*>> textos;    // "OBJECT.PROPERTY", text
    bool papel = true;
    // Other figures typed as amounts whose box record is not an amount
    // (rates, module units) or that the form shows without a box number
    // (the rate rows of the 310's newer general regime): they reach the
    // form through the amounts worked out from them.
    std::vector<std::pair<const char*, const char*>> otros = {};
    // Amounts the internet file carries besides the boxes (the 353's
    // entity results), as printed.
    std::vector<const char*> enInternet = {};
    // What the case waits for while the program cannot file it yet (it runs
    // by itself once the program has it, see disponible); empty when it
    // runs.
    const char* espera = "";
};

// What the simplified regime's cases wait for: their headings in the data
// file, as heading records (the heading properties of data type
// EPIGRAFE); without them the print module refuses every 310 and 391 with
// an activity.
constexpr const char* kEsperaEpigrafes = "the headings in the data file (heading properties of data type EPIGRAFE)";

// Whether the program has what a case waits for: nothing, or the headings'
// records once their properties are of data type EPIGRAFE.
bool disponible(const char* p_strEspera)
{
    if (!*p_strEspera)
        return true;
    return p_strEspera == std::string(kEsperaEpigrafes) &&
           KOVEL_MAIN::objGestorObjetos->strTipoDato("DEC_310", "EPIGRAFE_1") == "EPIGRAFE" &&
           KOVEL_MAIN::objGestorObjetos->strTipoDato("DEC_391", "EPIGRAFE_1") == "EPIGRAFE";
}

// The most boxes a return's barcode carries.
constexpr std::size_t kCasillasBarras = 98;

// The box records of one return in a data file: box number to the signed
// amount in cents ("-1250").
using ImportesCasillas = std::map<int, std::string>;

// An amount as the forms and the internet file print it: "1.000,00".
std::string importeImpreso(const std::string& p_strCentimos)
{
    const bool negativo = p_strCentimos.rfind('-', 0) == 0;
    std::string cifras = negativo ? p_strCentimos.substr(1) : p_strCentimos;
    while (cifras.size() < 3)
        cifras.insert(0, "0");
    std::string entero = cifras.substr(0, cifras.size() - 2);
    for (auto i = static_cast<std::ptrdiff_t>(entero.size()) - 3; i > 0; i -= 3)
        entero.insert(static_cast<std::size_t>(i), ".");
    return (negativo ? "-" : "") + entero + "," + cifras.substr(cifras.size() - 2);
}

// An amount typed as "1000.5" in cents, signed: "100050".
std::string centimos(const char* p_strImporte)
{
    const auto importe = kovel::Currency::parse(p_strImporte);
    EXPECT_TRUE(importe.has_value()) << p_strImporte;
    const std::int64_t c = importe ? importe->raw() / (kovel::Currency::kScale / 100) : 0;
    return std::to_string(c);
}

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
        return conContenido({"", "303", 2010, "1", "01-01-2010", "31-03-2010",
                             {{"DECLARACION.RG_BI16", "1000"}, {"DECLARACION.RG_CT16", "160"}},
                             {},
                             true,
                             {{"DECLARACION.POR_NRV", "100"}}},
                            p_contribuyente);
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
                        if (b->text() == "&No" || b->text() == "&Ez")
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
        const auto textos = textosPdfs();
        p_pdfs = static_cast<int>(textos.size());
        for (const auto& t : textos)
            texto += t;
        return texto;
    }
    // The text of each PDF printed.
    std::vector<std::string> textosPdfs()
    {
        std::vector<std::string> textos;
        for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf")) {
            const std::string salida = m_carpeta / "pdf.txt";
            kovel::process::run({"pdftotext", "-layout", f.path().string(), salida});
            std::ifstream in(salida);
            std::stringstream s;
            s << in.rdbuf();
            textos.push_back(s.str());
        }
        return textos;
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

    // ---- Returns with content ----

    // A return of the table for the taxpayer (its data stored with it, a
    // new taxpayer added), typed, recalculated and stored as its container
    // does: under its own half of 2010.
    CollectionPtr conContenido(const DeclaracionExtremo& p_caso, const ContribuyenteExtremo& p_contribuyente)
    {
        clsDeclaracion decl;
        auto datos = nueva(decl, p_caso.modelo, p_caso.ejercicio, p_caso.periodo, declarante(p_contribuyente.nif));
        const std::pair<const char*, const char*> declarante[] = {
            {"VIA", "KALE NAGUSIA"}, {"LETRA", "3"},           {"PISO", "2"},        {"MANO", "A"},
            {"MUN_COD", "001"},      {"MUN_DES", "GASTEIZ"},   {"COD_POS", "01001"}, {"PROVINCIA", "NORVELA"},
            {"TELEFONO", "945000000"}, {"ACT_CL", "1"},        {"ACT_EPI", "68320"}, {"ACT_DES", "COMERCIO"},
        };
        for (const auto& [p, v] : declarante)
            poner(datos, "DECLARANTE", p, Value(v));
        poner(datos, "DECLARANTE", "NOMBRE", Value(p_contribuyente.nombre));
        const char* partes[] = {"CODENT", "CODSUC", "DIGCON", "NUMCTA"};
        for (std::size_t i = 0; i < 4; ++i)
            poner(datos, "DECLARANTE", partes[i], Value(p_contribuyente.cuenta[i]));
        const std::string modelo = p_caso.modelo;
        if (modelo == "322" || modelo == "353") {
            const std::pair<const char*, const char*> grupo[] = {
                {"MR_DOMINANTE", "S"}, {"SIT_TRIB_GRUPO", "S"}, {"NUM_GRP", "0123/2010"},
                {"CON_NOMBRE", "ANA GARCIA"}, {"CON_TELEFONO", "945000000"}};
            for (const auto& [p, v] : grupo)
                poner(datos, "DECLARANTE", p, Value(v));
            // In the group's special regime: it declares intragroup operations.
            poner(datos, "DECLARANTE", "REG_ESPECIAL", Value("S"));
        }
        EXPECT_TRUE(clsDeclarante().booMEM_BAS(datos, p_contribuyente.nif != pruebas_declaraciones::kNif, "C"))
            << p_contribuyente.nif;
        const bool grupo = modelo == "322" || modelo == "353";
        poner(datos, "DECLARACION", "ST_RES", Value(grupo ? "N" : "S"));
        if (grupo)
            poner(datos, "DECLARACION", "ST_GRUPO", Value("S"));
        poner(datos, "DECLARACION", "FEC_INI", Value(p_caso.desde));
        poner(datos, "DECLARACION", "FEC_FIN", Value(p_caso.hasta));
        for (const auto& [donde, texto] : p_caso.textos)
            poner(datos, objetoDe(donde), propiedadDe(donde), Value(std::string(texto)));
        for (const auto& lista : {p_caso.importes, p_caso.otros})
            for (const auto& [donde, importe] : lista)
                poner(datos, objetoDe(donde), propiedadDe(donde), Value(pruebas_declaraciones::Importe(importe)));
        if (modelo == "390" || modelo == "391")
            pruebas_declaraciones::SeriesFacturas(datos);
        KOVEL_MAIN::boo2Semestre2010 = KOVEL_MAIN::booSegundoSemestre(datos);
        if (modelo == "310" || modelo == "391") {
            // The general-regime screen works out its totals as the user
            // types; the whole-return recalculation leaves them.
            const char* pantalla = modelo == "391"                   ? "F391_ACT_RG"
                                   : KOVEL_MAIN::boo2Semestre2010 ? "F310_ACT_RGENERAL"
                                                                  : "F310_ACT_RG";
            KOVEL_MAIN::objGestorIVA->Calculos(datos, pantalla, KOVEL_MAIN::boo2Semestre2010);
        }
        const bool alta = modelo != "353";
        if (!alta) {
            // A new group return is stored with its taxpayer as dominant
            // entity; the entities are stored one by one, as its list
            // window stores them: the taxpayer with the result of its own
            // 322 (the table's 322), and two more.
            guardar(decl, datos);
            auto lista = datos->collection("LISTA_ENTIDADES");
            auto& o = *KOVEL_MAIN::objGestorObjetos;
            for (const auto& [nif, dominante, participacion, resultado, liquidacion] :
                 {std::tuple{p_contribuyente.nif.c_str(), "X", "100", "220", "W10000000"},
                  std::tuple{"87654321X", "", "75", "2500", "W10000001"},
                  std::tuple{"11111111H", "", "60", "-123.45", "W10000002"}}) {
                auto sentencia = kovel::Collection::create();
                sentencia->add(datos->item("DECLARANTE"), "DECLARANTE");
                sentencia->add(datos->item("DECLARACION"), "DECLARACION");
                const std::string clave = std::string("ENTIDAD_") + nif;
                if (lista->contains(clave)) {
                    sentencia->add(lista->item(clave), "ENTIDAD_353");
                    EXPECT_TRUE(decl.booBajaEntidad353(sentencia)) << nif;
                    sentencia->remove("ENTIDAD_353");
                    lista->remove(clave);
                }
                auto e = kovel::Collection::create();
                o.booCrearObjeto("ENTIDAD_353", e);
                o.AsignarValor("ENTIDAD_353", "NIF", Value(nif), e);
                o.AsignarValor("ENTIDAD_353", "DOMINANTE", Value(dominante), e);
                o.AsignarValor("ENTIDAD_353", "PARTICIP", Value(pruebas_declaraciones::Importe(participacion)), e);
                o.AsignarValor("ENTIDAD_353", "RDO_322", Value(pruebas_declaraciones::Importe(resultado)), e);
                o.AsignarValor("ENTIDAD_353", "NUM_LIQ", Value(liquidacion), e);
                sentencia->add(e, "ENTIDAD_353");
                EXPECT_TRUE(decl.booAltaEntidad353(sentencia)) << nif;
                lista->add(e, clave);
            }
        }
        guardar(decl, datos, alta);
        return datos;
    }
    static std::string objetoDe(const std::string& p_strDonde) { return p_strDonde.substr(0, p_strDonde.find('.')); }
    static std::string propiedadDe(const std::string& p_strDonde) { return p_strDonde.substr(p_strDonde.find('.') + 1); }

    // The container's road: the return checked as its print or internet
    // button checks it, then filed, in the user's language. The texts of a
    // refused check come back.
    bool presentarContenedor(const CollectionPtr& p_colDatos, const std::string& p_strTipo,
                             std::vector<std::string>& p_textos, const std::string& p_strIdioma = "C")
    {
        for (const char* carpeta : {"pdf", "datos/Zerbinet"})
            std::filesystem::remove_all(m_carpeta / carpeta);
        std::filesystem::create_directories(m_carpeta / "pdf");
        auto presentacion = componentes::CrearPresentacion();
        presentacion->strIdioma(p_strIdioma);
        auto seleccion = kovel::Collection::create();
        seleccion->add(p_colDatos);
        auto textos = kovel::Collection::create();
        if (!presentacion->booValidarSeleccion(seleccion, p_strTipo, textos, true)) {
            for (const auto& e : *textos)
                p_textos.push_back(e.value.toText());
            return false;
        }
        if (p_strTipo == "P")
            opciones({{0, "GASTEIZ"}, {1, "1"}, {2, "1"}, {3, "05/03/2010"}});
        else
            opciones({});
        bool refrescar = false;
        return presentacion->booRealizarPresentacion(p_colDatos, p_strTipo, refrescar, nullptr);
    }

    // The box records of each return of the last run's data file, in the
    // file's order. P00IM: type (5), box (5), sign (1), cents (15).
    std::vector<ImportesCasillas> importesDatos()
    {
        std::vector<ImportesCasillas> declaraciones;
        const std::string bytes = t::readFile(m_carpeta / "datos/ZEVDAT.TXT");
        std::size_t inicio = 0;
        while (inicio < bytes.size()) {
            std::size_t fin = bytes.find("\r\n", inicio);
            if (fin == std::string::npos)
                fin = bytes.size();
            const std::string linea = bytes.substr(inicio, fin - inicio);
            inicio = fin + 2;
            if (linea.rfind("R01", 0) == 0)
                declaraciones.emplace_back();
            if (linea.rfind("P00IM", 0) != 0 || declaraciones.empty() || linea.size() < 26)
                continue;
            std::string cifras = linea.substr(11, 15);
            cifras.erase(0, std::min(cifras.find_first_not_of('0'), cifras.size() - 1));
            declaraciones.back()[std::stoi(linea.substr(5, 5))] = (linea[10] == '-' ? "-" : "") + cifras;
        }
        return declaraciones;
    }

    // The place of each box among the box records of the last run's data
    // file (its first return), from 0.
    std::map<int, int> ordenCasillas()
    {
        std::map<int, int> orden;
        std::istringstream lineas(t::readFile(m_carpeta / "datos/ZEVDAT.TXT"));
        int posicion = 0;
        for (std::string linea; std::getline(lineas, linea);)
            if (linea.rfind("P00", 0) == 0 && linea.size() >= 10)
                orden.emplace(std::stoi(linea.substr(5, 5)), posicion++);
        return orden;
    }

    // The boxes of the model in the box table of the return's half of
    // 2010: box number to "OBJECT.PROPERTY".
    static std::map<int, std::string> casillasModelo(const std::string& p_strModelo, bool p_booSegundoSemestre)
    {
        kovel::periods::clsControlPartidas partidas;
        EXPECT_TRUE(partidas.booCargar(KOVEL_MAIN::objBDLectura->Dtb, "OBJETOS", "OBJETO", "PROPIEDAD",
                                       p_booSegundoSemestre ? "MODELO_PARTIDAS_AUX" : "MODELO_PARTIDAS"));
        auto lista = kovel::Collection::create();
        partidas.booObtenerListaGeneracionPA(p_strModelo, lista);
        std::map<int, std::string> casillas;
        for (const auto& e : *lista) {
            const CollectionPtr fila = e.value.objectAs<kovel::Collection>();
            casillas[std::stoi(fila->item("PARTIDA").toText())] =
                fila->item("OBJETO").toText() + "." + fila->item("PROPIEDAD").toText();
        }
        return casillas;
    }

    // The text of every file of the internet files of the last run.
    std::string contenidoInternet()
    {
        std::string texto;
        const std::string carpeta = m_carpeta / "datos/Zerbinet";
        if (!std::filesystem::is_directory(carpeta))
            return texto;
        for (const auto& f : std::filesystem::directory_iterator(carpeta)) {
            const std::string extraido = m_carpeta / "extraido";
            std::filesystem::remove_all(extraido);
            EXPECT_EQ(kovel::process::run({"unzip", "-qo", f.path().string(), "-d", extraido}).value_or(-1), 0);
            for (const auto& g : std::filesystem::recursive_directory_iterator(extraido))
                if (g.is_regular_file())
                    texto += kovel::codepage::toUtf8Lossy(t::readFile(g.path().string()),
                                                          kovel::codepage::CodePage::Windows1252);
        }
        return texto;
    }

    // What one run of a return must show: a clean close of the print
    // module, every typed amount in the data file under its box, and every
    // box amount of the data file on the printed form and in the barcode
    // data (paper) or in the internet file (internet).
    void comprobarEjecucion(const DeclaracionExtremo& p_caso, bool p_booSegundoSemestre, const std::string& p_strTipo)
    {
        const std::string errores = t::readFile(m_carpeta / "datos/ZEVERR.TXT");
        EXPECT_THAT(errores, ::testing::HasSubstr(" 715 ")) << errores;
        EXPECT_THAT(errores, ::testing::Not(::testing::HasSubstr("GRV"))) << errores;
        const auto declaraciones = importesDatos();
        ASSERT_EQ(declaraciones.size(), 1u);
        const ImportesCasillas& casillas = declaraciones.front();
        if (std::string(p_caso.modelo) == "390")
            EXPECT_GT(ordenCasillas().size(), kCasillasBarras) << "the 390 of the table fills more than 98 boxes";
        const auto propiedades = casillasModelo(p_caso.modelo, p_booSegundoSemestre);
        for (const auto& [donde, importe] : p_caso.importes) {
            int casilla = 0;
            for (const auto& [numero, propiedad] : propiedades)
                if (propiedad == donde)
                    casilla = numero;
            EXPECT_NE(casilla, 0) << donde << " has no box on the form";
            const auto hallada = casillas.find(casilla);
            EXPECT_TRUE(hallada != casillas.end() && hallada->second == centimos(importe))
                << donde << " in box " << casilla << ": " << importe;
        }
        if (p_strTipo == "P") {
            int pdfs = 0;
            const std::string impreso = textoPdfs(pdfs);
            EXPECT_GE(pdfs, 1);
            const std::string barras = kovel::codepage::toUtf8Lossy(t::readFile(m_carpeta / "datos/ZEVPDF.TXT"),
                                                                    kovel::codepage::CodePage::Windows1252);
            // The barcode takes the first 98 boxes; a return with more is
            // marked "X" before its first box.
            const auto orden = ordenCasillas();
            if (orden.size() > kCasillasBarras)
                EXPECT_THAT(barras, ::testing::HasSubstr("X003")) << "the mark of more than 98 boxes";
            for (const auto& [casilla, importe] : casillas) {
                EXPECT_THAT(impreso, ::testing::HasSubstr(importeImpreso(importe))) << "box " << casilla;
                char numero[8];
                std::snprintf(numero, sizeof numero, "%03d", casilla);
                if (orden.at(casilla) < static_cast<int>(kCasillasBarras))
                    EXPECT_THAT(barras, ::testing::HasSubstr(numero + importe)) << "box " << casilla;
            }
        } else {
            const std::string internet = contenidoInternet();
            // An element named after the box, or after its property where
            // the model's section names its amounts.
            for (const auto& [casilla, importe] : casillas) {
                const std::string cantidad = std::regex_replace(importeImpreso(importe), std::regex("\\."), "\\.");
                const std::string propiedad = propiedadDe(propiedades.count(casilla) ? propiedades.at(casilla) : "");
                const std::regex campo("<CMP ID='(P0*" + std::to_string(casilla) + "|" + propiedad + ")'[^>]*>" +
                                       cantidad + "</CMP>");
                EXPECT_TRUE(std::regex_search(internet, campo)) << "box " << casilla << " " << importe;
            }
            for (const char* cantidad : p_caso.enInternet)
                EXPECT_THAT(internet, ::testing::HasSubstr(std::string(">") + cantidad + "</CMP>"));
            // The information sheet of the models that print one is named
            // after its return, and the user is told where it went.
            const std::string modelo = p_caso.modelo;
            if (modelo == "390" || modelo == "310" || modelo == "391") {
                std::vector<std::string> hojas;
                for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf"))
                    hojas.push_back(f.path().string());
                ASSERT_EQ(hojas.size(), 1u) << ::testing::PrintToString(hojas);
                const std::string nombre = std::filesystem::path(hojas[0]).filename().string();
                EXPECT_EQ(nombre.rfind(std::string(pruebas_declaraciones::kNif) + "-" + modelo + "-" +
                                           std::to_string(p_caso.ejercicio) + "-",
                                       0),
                          0u)
                    << nombre;
                EXPECT_THAT(nombre, ::testing::EndsWith(".pdf"));
                const std::string aviso = KOVEL_MAIN::objGestorMensajes->strMensaje("FIC", 25, "C") + " " + hojas[0];
                const auto c = cajas();
                EXPECT_TRUE(std::any_of(c.begin(), c.end(),
                                        [&](const std::string& caja) { return caja.find("|" + aviso) != std::string::npos; }))
                    << ::testing::PrintToString(c);
            }
        }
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
              "Ficheros PDF|" + KOVEL_MAIN::objGestorMensajes->strMensaje("FIC", 23, "C") + " " + pdf);
    EXPECT_TRUE(t::saveMessageBoxPicture(m_cajas.boxes().back(), "C", "presentacion_pdf_C"));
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

// A temporary folder so long that the names the main program hands the
// print module under it would pass the 254 characters the module reads of a
// name: the working folder is taken inside the data folder instead, and the
// paper run goes through and is stamped, in either language.
TEST_F(ExtremoPresentacion, WithATemporaryFolderTooLongForTheHandedNamesThePaperRunGoesThrough)
{
    std::string largo = m_carpeta / "t";
    while (largo.size() < 243) largo += "/" + std::string(std::min<std::size_t>(60, 243 - largo.size() - 1), 'T');
    ASSERT_EQ(largo.size(), 243u);
    std::filesystem::create_directories(largo);
    t::ScopedEnv temporal("TMPDIR", largo);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        kovel::paths::resetTempFolderForTests();
        ASSERT_EQ(kovel::paths::userTempFolder(), m_carpeta / "datos/tmp");
        auto datos = limpia();
        opciones({{0, "GASTEIZ"}, {1, "1"}, {2, "1"}, {3, "05/03/2010"}});
        vigilar();
        auto presentacion = componentes::CrearPresentacion();
        ASSERT_NE(presentacion, nullptr);
        presentacion->strIdioma(idioma);
        bool refrescar = false;
        const bool hecho = presentacion->booRealizarPresentacion(datos, "P", refrescar, nullptr);
        m_vigia.stop();
        EXPECT_TRUE(m_ventanas.empty()) << m_ventanas.front();
        EXPECT_TRUE(hecho) << ::testing::PrintToString(cajas());
        EXPECT_EQ(valor("SELECT DESTINO || DOMICILIACION FROM DECLARACIONES"), "PN");
        const std::string parametros = t::readFile(m_carpeta / "datos/ZEVPAR.TXT");
        EXPECT_NE(parametros.find("FICHEROERRORES=" + m_carpeta / "datos/tmp/"), std::string::npos) << parametros;
        EXPECT_TRUE(std::filesystem::is_empty(largo)) << "nothing made in the temporary folder too long";
    }
}

// The box that names the PDF file of the run is the program's own: in
// Basque its title is Basque too, as its text is.
TEST_F(ExtremoPresentacion, ThePdfFileIsNamedInABoxTitledInTheUsersLanguage)
{
    auto datos = limpia();
    opciones({{0, "GASTEIZ"}, {1, "1"}, {2, "1"}, {3, "05/03/2010"}});
    vigilar();
    auto presentacion = componentes::CrearPresentacion();
    presentacion->strIdioma("E");
    bool refrescar = false;
    EXPECT_TRUE(presentacion->booRealizarPresentacion(datos, "P", refrescar, nullptr));
    m_vigia.stop();
    const std::string pdf = m_carpeta / ("pdf/" + std::string(pruebas_declaraciones::kNif) + "-303-2010-1.pdf");
    ASSERT_FALSE(cajas().empty());
    EXPECT_EQ(cajas().back(), "PDF fitxategiak|" + KOVEL_MAIN::objGestorMensajes->strMensaje("FIC", 23, "E") + " " + pdf);
    EXPECT_TRUE(t::saveMessageBoxPicture(m_cajas.boxes().back(), "E", "presentacion_pdf_E"));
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

// An internet run over the internet file an earlier run left, its print
// module killed at a sample of its writes (a library loaded into it), and
// the same run's writes recorded for the states a power cut leaves: the
// return is stamped "I" only with a whole internet file under its name, no
// file is cut under its own name, and the internet file lasts before the
// stamp's commit can.
TEST_F(ExtremoPresentacion, AnInternetRunCutAtAnyWriteNeverStampsAReturnWithoutItsWholeInternetFile)
{
    auto datos = limpia();
    const std::string zerbinet = m_carpeta / "datos/Zerbinet";
    const auto correr = [&](long p_lngEn, const std::string& p_strRegistro) {
        t::ScopedEnv precarga("LD_PRELOAD", std::string(KOVEL_CORTE));
        t::ScopedEnv carpeta("KOVEL_CORTE_CARPETA", m_carpeta.path());
        t::ScopedEnv programa("KOVEL_CORTE_PROGRAMA", std::string("TORMIK09"));
        t::ScopedEnv en("KOVEL_CORTE_EN", p_lngEn > 0 ? std::to_string(p_lngEn) : std::string("0"));
        t::ScopedEnv registro("KOVEL_CORTE_REGISTRO", p_strRegistro);
        opciones({});
        vigilar();
        auto presentacion = componentes::CrearPresentacion();
        presentacion->strIdioma("C");
        bool refrescar = false;
        const bool hecho = presentacion->booRealizarPresentacion(datos, "I", refrescar, nullptr);
        m_vigia.stop();
        QObject::disconnect(&m_vigia, nullptr, nullptr, nullptr);
        return hecho;
    };
    // The earlier run's file, then a whole run over it, recorded.
    ASSERT_TRUE(correr(0, m_carpeta / "antes.txt"));
    ASSERT_EQ(zipsComprobados(), 1);
    ejecutar("UPDATE DECLARACIONES SET DESTINO = '-'");
    const auto iniciales = registro_cortes::nombresIniciales(m_carpeta.path());
    const std::string grabado = m_carpeta / "registro.txt";
    ASSERT_TRUE(correr(0, grabado));
    EXPECT_EQ(valor("SELECT DESTINO FROM DECLARACIONES"), "I");
    ASSERT_EQ(zipsComprobados(), 1);
    const auto llamadas = registro_cortes::leerRegistro(grabado);
    const long suyas = std::count_if(llamadas.begin(), llamadas.end(),
                                     [](const registro_cortes::Llamada& c) { return c.programa == "TORMIK09"; });
    ASSERT_GT(suyas, 6);
    EXPECT_TRUE(std::any_of(llamadas.begin(), llamadas.end(), [](const registro_cortes::Llamada& c) {
        return c.op == 'R' && c.b.rfind("datos/Zerbinet/", 0) == 0;
    })) << "the internet file is named once whole";
    const auto cortados = registro_cortes::cortadosTrasApagon(iniciales, llamadas, "tmp/");
    EXPECT_TRUE(cortados.empty()) << cortados.size() << " states, the first: " << cortados.front();
    const auto sinFirmar = registro_cortes::salidasSinFirmar(
        iniciales, llamadas, [](const std::string& n) { return n.rfind("datos/Zerbinet/", 0) == 0; });
    EXPECT_TRUE(sinFirmar.empty()) << sinFirmar.size() << " cases, the first: " << sinFirmar.front();
    // The earlier run's file is under its name at every moment of the run
    // over it: the earlier one, then the new one.
    std::string nombreInternet;
    for (const auto& [nombre, nodo] : iniciales)
        if (nombre.rfind("datos/Zerbinet/", 0) == 0) nombreInternet = nombre;
    ASSERT_FALSE(nombreInternet.empty());
    const auto ausente = registro_cortes::ausenteTrasApagon(iniciales, llamadas, nombreInternet);
    EXPECT_TRUE(ausente.empty()) << ausente.size() << " states without it, the first: " << ausente.front();

    // Killed at a sample of the print module's calls.
    constexpr int kMuestras = 6;
    for (int i = 1; i <= kMuestras; ++i) {
        const long en = i * suyas / (kMuestras + 1);
        SCOPED_TRACE("the print module killed at its call " + std::to_string(en) + " of " + std::to_string(suyas));
        ejecutar("UPDATE DECLARACIONES SET DESTINO = '-'");
        correr(en, "");
        const std::string destino = valor("SELECT DESTINO FROM DECLARACIONES");
        int enteros = 0;
        for (const auto& f : std::filesystem::directory_iterator(zerbinet)) {
            const bool entero = kovel::process::run({"unzip", "-tq", f.path().string()}).value_or(-1) == 0;
            EXPECT_TRUE(entero || registro_cortes::esTemporal(f.path().string())) << f.path() << " cut under its name";
            EXPECT_EQ(f.path().string().find(".anterior-"), std::string::npos) << f.path() << " set aside";
            enteros += entero && !registro_cortes::esTemporal(f.path().string()) ? 1 : 0;
        }
        // Stamped or not, one whole internet file under its name: the new
        // one, or the earlier one as it was.
        EXPECT_EQ(enteros, 1) << (destino == "I" ? "stamped I without its whole internet file"
                                                 : "the earlier internet file lost");
        EXPECT_TRUE(std::filesystem::exists(m_carpeta.path() + "/" + nombreInternet));
    }
}

// The information sheet of an internet run cannot be printed: the print
// module ends the run as failed and nothing is stamped. The run's own
// internet file never takes the path: the earlier run's file stays there
// byte for byte, and no box calls it this run's; without an earlier file
// nothing is left. A run's file that does stand there after a run that
// did not end whole is named as not presented (texts in both languages).
TEST_F(ExtremoPresentacion, AFailedInternetRunLeavesTheEarlierFileAndNamesNoneAsItsOwn)
{
    auto datos = limpia();
    const auto correr = [&](bool p_booFalla) {
        std::optional<t::ScopedEnv> pdf;
        if (p_booFalla) pdf.emplace("KOVEL_PDF_DIR", m_carpeta / "fichero/pdf");
        opciones({});
        vigilar();
        auto presentacion = componentes::CrearPresentacion();
        presentacion->strIdioma("C");
        bool refrescar = false;
        const bool hecho = presentacion->booRealizarPresentacion(datos, "I", refrescar, nullptr);
        m_vigia.stop();
        QObject::disconnect(&m_vigia, nullptr, nullptr, nullptr);
        return hecho;
    };
    t::writeFile(m_carpeta / "fichero", "un fichero donde iría la carpeta");
    // With no earlier file: nothing is left, and nothing is named.
    EXPECT_FALSE(correr(true));
    EXPECT_EQ(valor("SELECT DESTINO FROM DECLARACIONES"), "-");
    EXPECT_EQ(zipsComprobados(), 0);
    const std::string aviso = KOVEL_MAIN::objGestorMensajes->strMensaje("FIC", 22, "C");
    for (const auto& c : cajas()) EXPECT_EQ(c.find(aviso), std::string::npos) << c;
    // A whole run's file, then a failed run over it.
    ASSERT_TRUE(correr(false));
    ASSERT_EQ(zipsComprobados(), 1);
    std::string zip;
    for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "datos/Zerbinet")) zip = f.path().string();
    const std::string antes = t::readFile(zip);
    ejecutar("UPDATE DECLARACIONES SET DESTINO = '-'");
    EXPECT_FALSE(correr(true));
    EXPECT_EQ(valor("SELECT DESTINO FROM DECLARACIONES"), "-");
    ASSERT_EQ(zipsComprobados(), 1);
    EXPECT_EQ(t::readFile(zip), antes);
    for (const auto& c : cajas()) EXPECT_EQ(c.find(aviso), std::string::npos) << c;
    for (const char* idioma : {"C", "E"}) {
        const std::string texto = KOVEL_MAIN::objGestorMensajes->strMensaje("FIC", 22, idioma);
        EXPECT_NE(texto.find(idioma == std::string("C") ? "NO se han presentado" : "EZ dira aurkeztu"),
                  std::string::npos)
            << texto;
    }
}

// A name that no box lets be typed, come with an import or a restore,
// still reaches the filing: the paper and the internet run stop with one
// box, which names the record, the field, the character and its place,
// and nothing is stamped; no second box tells of a record not formed.
TEST_F(ExtremoPresentacion, ANameTheDataFileCannotHoldStopsTheRunWithOneBoxNamingTheCharacter)
{
    ContribuyenteExtremo importado;
    importado.nombre = "GARCIA ŁOPEZ ANA";
    auto datos = limpia(importado);
    for (const char* tipo : {"P", "I"}) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(tipo) + " " + idioma);
            m_cajas.clear();
            if (std::string(tipo) == "P")
                opciones({{0, "GASTEIZ"}, {1, "1"}, {2, "1"}, {3, "05/03/2010"}});
            else
                opciones({});
            vigilar();
            auto presentacion = componentes::CrearPresentacion();
            presentacion->strIdioma(idioma);
            bool refrescar = false;
            EXPECT_FALSE(presentacion->booRealizarPresentacion(datos, tipo, refrescar, nullptr));
            m_vigia.stop();
            EXPECT_EQ(valor("SELECT DESTINO FROM DECLARACIONES"), "-");
            const std::string fic1 = KOVEL_MAIN::objGestorMensajes->strMensaje("FIC", 1, idioma);
            const std::string fic3 = KOVEL_MAIN::objGestorMensajes->strMensaje("FIC", 3, idioma);
            const auto dichas = cajas();
            int delCaracter = 0;
            for (const auto& c : dichas) {
                if (c.find(fic1) != std::string::npos) {
                    ++delCaracter;
                    EXPECT_EQ(c, "Guardar Registros|" + fic1 + " R02, NOMBRE, \"Ł\" (U+0141), 8");
                }
                EXPECT_EQ(c.find(fic3), std::string::npos) << c;
            }
            EXPECT_EQ(delCaracter, 1) << ::testing::PrintToString(dichas);
            if (!m_cajas.boxes().empty() && std::string(tipo) == "P")
                for (const auto& b : m_cajas.boxes())
                    if (b.text.find(fic1) != std::string::npos)
                        EXPECT_TRUE(t::saveMessageBoxPicture(b, idioma, std::string("fichero_datos_caracter_") + idioma));
        }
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

    ASSERT_EQ(cajasInternet.size(), 2u) << ::testing::PrintToString(cajasInternet);
    EXPECT_EQ(cajasInternet[0], "Forma de pago|Declaraciones con domiciliación bancaria: 1\r\n"
                                "Declaraciones con carta de pago: 1");
    // The user is told where the sheet of the collective filing went.
    EXPECT_EQ(cajasInternet[1].find("|" + KOVEL_MAIN::objGestorMensajes->strMensaje("FIC", 25, "C") + " " +
                                    (m_carpeta / "pdf/kovel-")),
              cajasInternet[1].find('|'))
        << cajasInternet[1];
    EXPECT_EQ(m_ventanas, (std::vector<std::string>{"zerbinet"}));
    ASSERT_EQ(cajasPapel.size(), 2u) << ::testing::PrintToString(cajasPapel);
    EXPECT_EQ(cajasPapel[0], "Aviso|" + KOVEL_MAIN::objGestorMensajes->strMensaje("VAL", 28, "C"));
    // The user is told where the two returns went: one PDF each, named
    // after the return, one a line.
    EXPECT_EQ(cajasPapel[1], "Ficheros PDF|" + KOVEL_MAIN::objGestorMensajes->strMensaje("FIC", 24, "C") +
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
    EXPECT_TRUE(std::regex_search(textoInternet, std::regex("12345678Z GARCIA LOPEZ ANA +2100-0418-45-0200051332")))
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

// A return of every model, of both halves of 2010 where the model's form
// changed then, as a user fills it in.
std::vector<DeclaracionExtremo> casosModelos()
{
    return {
        {"303 first quarter of 2010",
         "303", 2010, "1", "01-01-2010", "31-03-2010",
         {{"DECLARACION.RG_BI4", "500"}, {"DECLARACION.RG_CT4", "20"}, {"DECLARACION.RG_BI7", "200"},
          {"DECLARACION.RG_CT7", "14"}, {"DECLARACION.RG_BI16", "1000"}, {"DECLARACION.RG_CT16", "160"},
          {"DECLARACION.AI_BI", "300"}, {"DECLARACION.AI_CT", "48"}, {"DECLARACION.ISP_BI", "250"},
          {"DECLARACION.ISP_CT", "40"}, {"DECLARACION.ID_OI", "64"}, {"DECLARACION.ID_IM", "32"},
          {"DECLARACION.ID_AI", "48"}, {"DECLARACION.ID_RI", "7"}, {"DEC_303.IA_BC_BI16", "400"},
          {"DEC_303.IA_GS_BI7", "100"}, {"DEC_303.IA_BI_BI4", "50"}},
         {},
         true,
         {{"DECLARACION.POR_NRV", "100"}}},
        {"303 third quarter of 2010",
         "303", 2010, "3", "01-07-2010", "30-09-2010",
         {{"DECLARACION.RG_BI4", "500"}, {"DECLARACION.RG_CT4", "20"}, {"DECLARACION.RG_BI8", "200"},
          {"DECLARACION.RG_CT8", "16"}, {"DECLARACION.RG_BI18", "1000"}, {"DECLARACION.RG_CT18", "180"},
          {"DECLARACION.AI_BI", "300"}, {"DECLARACION.AI_CT", "54"}, {"DECLARACION.ISP_BI", "250"},
          {"DECLARACION.ISP_CT", "45"}, {"DECLARACION.ID_OI", "72"}, {"DECLARACION.ID_IM", "36"},
          {"DECLARACION.ID_AI", "54"}, {"DECLARACION.ID_RI", "7"}, {"DECLARACION.ID_REGUL_PRO", "3"},
          {"DEC_303.IA_BC_BI18", "400"}, {"DEC_303.IA_GS_BI8", "100"}, {"DEC_303.IA_BI_BI4", "50"}},
         {},
         true,
         {{"DECLARACION.POR_NRV", "100"}}},
        {"322 of a group member, January 2010",
         "322", 2010, "E", "01-01-2010", "31-01-2010",
         {{"DEC_322.OI_BI16", "800"}, {"DEC_322.OI_CT16", "128"}, {"DECLARACION.RG_BI4", "500"},
          {"DECLARACION.RG_CT4", "20"}, {"DECLARACION.RG_BI16", "1000"}, {"DECLARACION.RG_CT16", "160"},
          {"DECLARACION.AI_BI", "300"}, {"DECLARACION.AI_CT", "48"}, {"DEC_322.ID_OGRP", "40"},
          {"DECLARACION.ID_OI", "64"}, {"DECLARACION.ID_IM", "32"}, {"DEC_322.IA_BC_BI16", "400"},
          {"DEC_322.IA_GS_BI7", "100"}},
         {},
         false,
         {{"DECLARACION.POR_NRV", "100"}}},
        {"353 of the group, January 2010",
         "353", 2010, "E", "01-01-2010", "31-01-2010",
         {{"DEC_353.COMP_ANTERIOR", "100"}},
         {},
         false,
         {},
         {"220,00", "2.500,00", "-123,45"}},
        // Every section, more than 98 boxes with a value: the deductible VAT
        // of the interior operations is what the additional information
        // deducts (314.10) less the other deductible amounts.
        {"390 of 2009, more than 98 boxes",
         "390", 2009, "0", "01-01-2009", "31-12-2009",
         {{"DEC_390.RG_BI4", "1000"}, {"DEC_390.RG_BI7", "2000"}, {"DEC_390.RG_BI16", "10000"},
          {"DEC_390.RE_BI05", "600"}, {"DEC_390.RE_BI1", "500"}, {"DEC_390.RE_BI4", "400"},
          {"DEC_390.RE_BI175", "200"}, {"DEC_390.AI_BI", "300"}, {"DEC_390.AI_CT", "48"}, {"DEC_390.ISP_BI", "250"},
          {"DEC_390.ISP_CT", "40"}, {"DEC_390.MBC_BI", "100"}, {"DEC_390.MBC_CT", "16"}, {"DEC_390.ID_OI", "146.10"},
          {"DEC_390.ID_IM", "100"}, {"DEC_390.ID_AI", "48"}, {"DEC_390.ID_RE", "20"}, {"DEC_390.ID_RI", "10"},
          {"DEC_390.VOL_OPER_NV", "500000"}, {"DEC_390.VOL_OPER_TT", "500000"}, {"DEC_390.IA_EXIS_INI", "5000"},
          {"DEC_390.IA_EXIS_FIN", "6000"}, {"DEC_390.IA_BC_BI4", "100"}, {"DEC_390.IA_BC_BI7", "200"},
          {"DEC_390.IA_BC_BI16", "300"}, {"DEC_390.IA_BC_BI45", "400"}, {"DEC_390.IA_BC_CS45", "18"},
          {"DEC_390.IA_BC_BI", "500"}, {"DEC_390.IA_BC_CS", "25"}, {"DEC_390.IA_GS_BI4", "110"},
          {"DEC_390.IA_GS_BI7", "210"}, {"DEC_390.IA_GS_BI16", "310"}, {"DEC_390.IA_GS_BI", "510"},
          {"DEC_390.IA_GS_CS", "30"}, {"DEC_390.IA_BI_BI4", "120"}, {"DEC_390.IA_BI_BI7", "220"},
          {"DEC_390.IA_BI_BI16", "320"}, {"DEC_390.IA_BI_BI", "520"}, {"DEC_390.IA_BI_CS", "35"},
          {"DEC_390.OE_EN_INT", "100"}, {"DEC_390.OE_RG_VI", "200"}, {"DEC_390.OE_EX_DEF", "300"},
          {"DEC_390.OE_EN_DEF", "400"}, {"DEC_390.OE_AR_EX", "500"}, {"DEC_390.OE_DER_DED", "600"},
          {"DEC_390.OE_SIN_DER_DED", "700"}, {"DEC_390.OE_INV_SP", "800"}, {"DEC_390.OE_RE_AGR", "900"},
          {"DEC_390.OE_RE_EQ", "1000"}, {"DEC_390.OE_SB_EX", "1100"}, {"DEC_390.OE_SB_PER", "1200"}},
         {},
         true,
         {{"DEC_390.POR_NORV", "100"}, {"DEC_390.POR_TOT", "100"}}},
        {"310 second quarter of 2010",
         "310", 2010, "2", "01-04-2010", "30-06-2010",
         {{"DEC_310.INGR_TRIM_1", "5000"}, {"DEC_310.IMP_TRIM_COM", "1000"}, {"DEC_310.ADQ_INTR_BIENES", "50"},
          {"DEC_310.TRANS_ACT_FIJOS", "30"}, {"DEC_310.IVA_DEV_SUJ_PAS", "20"}, {"DEC_310.IVA_DEDUCIBLE", "40"},
          {"DEC_310.BASE_IMP", "1000"}, {"DEC_310.CUOTA_IVA_DEV", "160"}, {"DEC_310.CUOTA_IVA_DEDU", "45"}},
         {{"DEC_310.EPIGRAFE_1", "145300"}, {"DEC_310.EPIGRAFE_6", "169190"}, {"DEC_310.EPI_ACT_1", "06910"},
          {"DEC_310.ACT_RG_MANUAL", "N"}},
         true,
         {{"DEC_310.MODULO_1_1", "2"}, {"DEC_310.MODULO_2_1", "3"}, {"DEC_310.IND_CORR_1", "1"},
          {"DEC_310.TIPO", "16"}},
         {},
         kEsperaEpigrafes},
        {"310 third quarter of 2010",
         "310", 2010, "3", "01-07-2010", "30-09-2010",
         {{"DEC_310.INGR_TRIM_1", "5000"}, {"DEC_310.IMP_TRIM_COM", "1000"}, {"DEC_310.ADQ_INTR_BIENES", "50"},
          {"DEC_310.TRANS_ACT_FIJOS", "30"}, {"DEC_310.IVA_DEV_SUJ_PAS", "20"}, {"DEC_310.IVA_DEDUCIBLE", "40"},
          {"DEC_310.BASE_IMP", "405.93"}, {"DEC_310.CUOTA_IVA_DEV", "72.07"}, {"DEC_310.CUOTA_IVA_DEDU", "45"}},
         {{"DEC_310.EPIGRAFE_1", "145300"}, {"DEC_310.EPIGRAFE_6", "169190"}, {"DEC_310.EPI_ACT_1", "06910"},
          {"DEC_310.ACT_RG_MANUAL", "N"}},
         true,
         {{"DEC_310.MODULO_1_1", "2"}, {"DEC_310.MODULO_2_1", "3"}, {"DEC_310.IND_CORR_1", "1"},
          {"DEC_310.BASE_IMP_02", "9.01"}, {"DEC_310.BASE_IMP_04", "0.02"}, {"DEC_310.BASE_IMP_05", "396.90"}},
         {},
         kEsperaEpigrafes},
        {"391 of 2009",
         "391", 2009, "0", "01-01-2009", "31-12-2009",
         {{"DEC_391.VOL_INGR_ACT_1", "20000"}, {"DEC_391.ADQ_INTRAC_BIENES", "50"},
          {"DEC_391.ENTREGAS_ACT_FIJOS", "30"}, {"DEC_391.OPER_SUJ_PAS_DEST", "20"},
          {"DEC_391.ADQ_IMP_ACT_FIJOS", "25"}, {"DEC_391.BASE_IVA_DEVENGADO", "1000"},
          {"DEC_391.CUOTA_IVA_DEVENGADO", "160"}, {"DEC_391.IVA_DED_OPER_INT", "40"},
          {"DEC_391.IVA_DED_IMPORT", "10"}, {"DEC_391.IVA_DED_ADQ_INTR", "5"},
          {"DEC_391.CUOTA_SOPORT_RS_1", "35"}},
         {{"DEC_391.EPIGRAFE_1", "145300"}, {"DEC_391.EPI_ACT_1", "06950"}, {"DEC_391.ACT_RG_MANUAL", "N"}},
         true,
         {{"DEC_391.MODULO_1_1", "2"}, {"DEC_391.MODULO_2_1", "3"}, {"DEC_391.IND_CORR_1", "1"},
          {"DEC_391.TIPO_IVA_DEVENGADO", "16"}},
         {},
         kEsperaEpigrafes},
    };
}

// Every model the program files, with amounts on every screen, from its
// container to the print module: on paper (where the model prints) the
// error file closes clean, every amount the user typed is in the data file
// under its box, and every box amount of the data file is on the printed
// form and in the barcode data; by internet the same box amounts are in the
// internet file. The returns of either half of 2010 each with their own
// boxes.
TEST_F(ExtremoPresentacion, EveryModelReachesItsFormBarcodeAndInternetFileWithItsAmounts)
{
    const auto casos = casosModelos();
    vigilar();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        if (!disponible(caso.espera)) {
            std::cout << "[ DISABLED ] " << caso.nombre << ": waits for " << caso.espera << "\n";
            continue;
        }
        auto datos = conContenido(caso, {});
        const bool segundo = KOVEL_MAIN::booSegundoSemestre(datos);
        for (const std::string tipo : {"P", "I"}) {
            if (tipo == "P" && !caso.papel)
                continue;
            SCOPED_TRACE(tipo);
            m_ventanas.clear();
            std::vector<std::string> textos;
            const bool presentada = presentarContenedor(datos, tipo, textos);
            EXPECT_TRUE(presentada) << ::testing::PrintToString(textos) << ::testing::PrintToString(m_ventanas)
                                    << ::testing::PrintToString(cajas());
            if (presentada)
                comprobarEjecucion(caso, segundo, tipo);
        }
    }
    m_vigia.stop();
}

// The box labels of a printed page, in the page's language: "Casilla 7" in
// Spanish, "7. laukia" in Basque. Each label gives the text that stands as
// its number (every such text: two numbers drawn at one label's place are
// two labels).
std::vector<std::string> rotulosCasillas(const std::vector<t::PrintedWord>& p_pagina, const std::string& p_strIdioma)
{
    std::vector<std::string> rotulos;
    const bool euskera = p_strIdioma == "E";
    for (const auto& w : p_pagina) {
        if (w.text != (euskera ? "laukia" : "Casilla"))
            continue;
        // The number beside it on its line: after the word in Spanish,
        // before it (with its full stop) in Basque.
        for (const auto& v : p_pagina) {
            const double hueco = euskera ? w.x0 - v.x1 : v.x0 - w.x1;
            if (&v == &w || std::abs(v.y0 - w.y0) > 1 || hueco < 0 || hueco > 8)
                continue;
            std::string numero = v.text;
            if (euskera && !numero.empty() && numero.back() == '.')
                numero.pop_back();
            rotulos.push_back(numero);
        }
    }
    return rotulos;
}

// Every model's printed form labels each box once, with the number its form
// and its screens give it, on paper and on the internet filing sheet, in
// both halves of 2010: no two words drawn at one place (a box number of the
// print definitions, 4000 and up for a 310, 5000 and up for a 391, under
// the form's), and the labels of a run are the boxes of the return's own
// box table, each on as many pages as the run prints copies.
TEST_F(ExtremoPresentacion, EveryModelsFormLabelsEachBoxOnceWithItsFormNumber)
{
    auto casos = casosModelos();
    // The group models' forms of the second half of 2010 too.
    casos.push_back({"322 of a group member, July 2010",
                     "322", 2010, "U", "01-07-2010", "31-07-2010",
                     {{"DEC_322.OI_BI18", "800"}, {"DEC_322.OI_CT18", "144"}, {"DECLARACION.RG_BI18", "1000"},
                      {"DECLARACION.RG_CT18", "180"}},
                     {},
                     false,
                     {{"DECLARACION.POR_NRV", "100"}}});
    casos.push_back({"353 of the group, July 2010",
                     "353", 2010, "U", "01-07-2010", "31-07-2010",
                     {{"DEC_353.COMP_ANTERIOR", "100"}},
                     {},
                     false});
    // The simplified regime's forms in Basque as well.
    const std::map<std::string, std::vector<std::string>> idiomas = {{"310", {"C", "E"}}, {"391", {"C", "E"}}};
    const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS");
    const auto imagenes = std::filesystem::path(artefactos ? artefactos : "test-artifacts") / "kovel09";
    std::filesystem::create_directories(imagenes);

    vigilar();
    std::set<std::string> probados;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        if (!disponible(caso.espera)) {
            std::cout << "[ DISABLED ] " << caso.nombre << ": waits for " << caso.espera << "\n";
            continue;
        }
        auto datos = conContenido(caso, {});
        const bool segundo = KOVEL_MAIN::booSegundoSemestre(datos);
        std::set<int> tabla;
        for (const auto& [casilla, propiedad] : casillasModelo(caso.modelo, segundo))
            tabla.insert(casilla);
        ASSERT_FALSE(tabla.empty());
        const auto lenguas = idiomas.count(caso.modelo) ? idiomas.at(caso.modelo) : std::vector<std::string>{"C"};
        for (const std::string tipo : {"P", "I"}) {
            if (tipo == "P" && !caso.papel)
                continue;
            for (const auto& idioma : lenguas) {
                SCOPED_TRACE(tipo + " " + idioma);
                m_ventanas.clear();
                std::vector<std::string> textos;
                ASSERT_TRUE(presentarContenedor(datos, tipo, textos, idioma))
                    << ::testing::PrintToString(textos) << ::testing::PrintToString(m_ventanas);
                std::map<int, int> veces;   // box number to the pages that label it
                int pdfs = 0;
                for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf")) {
                    ++pdfs;
                    const auto paginas = t::printedWords(f.path().string(), m_carpeta / "pdf.html");
                    int pagina = 0;
                    for (const auto& impresa : paginas) {
                        const auto& palabras = impresa.words;
                        ++pagina;
                        SCOPED_TRACE("page " + std::to_string(pagina));
                        for (std::size_t i = 0; i < palabras.size(); ++i)
                            for (std::size_t j = i + 1; j < palabras.size(); ++j)
                                EXPECT_FALSE(std::abs(palabras[i].x0 - palabras[j].x0) < 1 &&
                                             std::abs(palabras[i].y0 - palabras[j].y0) < 1)
                                    << "\"" << palabras[i].text << "\" and \"" << palabras[j].text
                                    << "\" at one place (" << palabras[i].x0 << ", " << palabras[i].y0 << ")";
                        const auto rotulos = rotulosCasillas(palabras, idioma);
                        std::set<int> enPagina;
                        for (const auto& r : rotulos) {
                            const bool cifras = !r.empty() && r.size() <= 3 &&
                                                r.find_first_not_of("0123456789") == std::string::npos;
                            EXPECT_TRUE(cifras) << "box label \"" << r << "\"";
                            if (!cifras)
                                continue;
                            const int casilla = std::stoi(r);
                            EXPECT_TRUE(tabla.count(casilla)) << "box " << r << " is not on the form";
                            EXPECT_TRUE(enPagina.insert(casilla).second) << "box " << r << " labelled twice";
                            ++veces[casilla];
                        }
                        // A page of boxes of each printed simplified form, to look at.
                        const std::string nombre = std::string("formulario-") + caso.modelo + "-" +
                                                   (segundo ? "2" : "1") + "-" + tipo + "-" + idioma;
                        const std::string modelo = caso.modelo;
                        const bool simplificado = modelo == "310" || modelo == "391";
                        if (!rotulos.empty() && simplificado && probados.insert(nombre).second)
                            kovel::process::run({"pdftoppm", "-r", "110", "-singlefile", "-png", "-f",
                                                 std::to_string(pagina), "-l", std::to_string(pagina),
                                                 f.path().string(), (imagenes / nombre).string()});
                    }
                }
                EXPECT_GE(pdfs, 1);
                // Every box of the form, each on as many pages as its first:
                // on paper, and on the internet filing sheet of the models
                // whose sheet carries the form (the quarterly 303 and 310
                // file theirs on one page).
                const std::set<std::string> hojaConFormulario = {"322", "353", "390", "391"};
                if (tipo == "I" && !hojaConFormulario.count(caso.modelo))
                    continue;
                ASSERT_FALSE(veces.empty()) << "no box labels printed";
                const int copias = veces.begin()->second;
                for (const int casilla : tabla)
                    EXPECT_EQ(veces.count(casilla) ? veces.at(casilla) : 0, copias) << "box " << casilla;
            }
        }
    }
    m_vigia.stop();
}

// The word a page prints in the box whose caption is `p_rotulo`: the
// first word of the box's cell, just below the caption and at its left edge;
// nullptr when the box is empty.
const t::PrintedWord* enCaja(const std::vector<t::PrintedWord>& p_pagina, const t::PrintedWord& p_rotulo)
{
    for (const auto& w : p_pagina) {
        const double bajo = w.y0 - p_rotulo.y1;
        if (std::abs(w.x0 - p_rotulo.x0) < 3 && bajo > 0 && bajo < 12)
            return &w;
    }
    return nullptr;
}

// A simplified-regime form's heading boxes as the taxpayer reads them. Each
// heading box shows the heading's code, as the screens show it in that box,
// and beside it a box captioned "Sección" ("Atala") shows the heading's
// section; never the stored key of both. A slot left without a heading
// prints nothing in either box. Every heading slot of every copy, in both
// languages, on paper and on the 391's internet filing sheet, which carries
// the form. The headings are the ones a return gets through both programs'
// checks with the shipped catalogue, which has no module values: the first
// row's (a single activity may leave its modules at nothing) and the 310's
// commission heading; a second row needs module amounts the catalogue does
// not give.
TEST_F(ExtremoPresentacion, TheSimplifiedFormsHeadingBoxesShowTheSectionAndTheCodeApart)
{
    struct Caso {
        DeclaracionExtremo declaracion;
        std::map<int, std::string> epigrafes;   // heading box to the stored key ("" empty)
    };
    std::vector<Caso> casos;
    for (const auto& c : casosModelos()) {
        const std::string modelo = c.modelo;
        if (modelo != "310" && modelo != "391")
            continue;
        Caso caso{c, {}};
        for (int n = 1; n <= 5; ++n)
            caso.epigrafes[modelo == "310" ? 2 + 10 * (n - 1) : 1 + 16 * (n - 1)] = "";
        if (modelo == "310")
            caso.epigrafes[52] = "";
        // The keys the table's return types in, by their slot's box.
        for (const auto& [donde, texto] : c.textos) {
            const std::string propiedad = propiedadDe(donde);
            if (propiedad.rfind("EPIGRAFE_", 0) != 0)
                continue;
            const int n = std::stoi(propiedad.substr(9));
            caso.epigrafes[n == 6 ? 52 : modelo == "310" ? 2 + 10 * (n - 1) : 1 + 16 * (n - 1)] = texto;
        }
        casos.push_back(caso);
    }
    ASSERT_EQ(casos.size(), 3u);

    vigilar();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.declaracion.nombre);
        if (!disponible(caso.declaracion.espera)) {
            std::cout << "[ DISABLED ] " << caso.declaracion.nombre << ": waits for " << caso.declaracion.espera
                      << "\n";
            continue;
        }
        auto datos = conContenido(caso.declaracion, {});
        const std::string modelo = caso.declaracion.modelo;
        // On paper, and on the internet filing sheet where it carries the
        // form (the 391's).
        for (const auto& [tipo, idioma] : std::vector<std::pair<std::string, std::string>>{
                 {"P", "C"}, {"P", "E"}, {"I", "C"}, {"I", "E"}}) {
            if (tipo == "I" && modelo != "391")
                continue;
            SCOPED_TRACE(tipo + " " + idioma);
            const bool euskera = idioma == "E";
            m_ventanas.clear();
            std::vector<std::string> textos;
            ASSERT_TRUE(presentarContenedor(datos, tipo, textos, idioma))
                << ::testing::PrintToString(textos) << ::testing::PrintToString(m_ventanas);
            std::map<int, int> vistas;   // heading box to the times its caption was read
            for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf"))
                for (const auto& pagina : t::printedWords(f.path().string(), m_carpeta / "pdf.html")) {
                    const auto& palabras = pagina.words;
                    for (const auto& [casilla, clave] : caso.epigrafes) {
                        const std::string numero = std::to_string(casilla);
                        for (const auto& a : palabras) {
                            // "Casilla 2" in Spanish, "2. laukia" in Basque:
                            // the caption's first word and the one after it.
                            if (a.text != (euskera ? numero + "." : std::string("Casilla")))
                                continue;
                            const bool rotulo = std::any_of(palabras.begin(), palabras.end(), [&](const auto& b) {
                                const double hueco = b.x0 - a.x1;
                                return std::abs(a.y0 - b.y0) < 1 && hueco >= 0 && hueco < 8 &&
                                       b.text == (euskera ? std::string("laukia") : numero);
                            });
                            if (!rotulo)
                                continue;
                            SCOPED_TRACE("box " + numero);
                            ++vistas[casilla];
                            const t::PrintedWord* codigo = enCaja(palabras, a);
                            // The section's caption stands on the caption's line, just before it.
                            const t::PrintedWord* seccion = nullptr;
                            for (const auto& w : palabras)
                                if (w.text == (euskera ? "Atala" : "Sección") && std::abs(w.y0 - a.y0) < 1 &&
                                    a.x0 - w.x0 > 0 && a.x0 - w.x0 < 40)
                                    seccion = enCaja(palabras, w);
                            if (clave.empty()) {
                                EXPECT_EQ(codigo, nullptr) << codigo->text;
                                EXPECT_EQ(seccion, nullptr) << seccion->text;
                                continue;
                            }
                            ASSERT_NE(codigo, nullptr);
                            EXPECT_EQ(codigo->text, clave.substr(1, 5));
                            ASSERT_NE(seccion, nullptr) << "no section box beside it";
                            EXPECT_EQ(seccion->text, clave.substr(0, 1));
                        }
                    }
                }
            // Each heading box on both paper copies, the administration's
            // and the interested party's, and on the sheet.
            for (const auto& [casilla, clave] : caso.epigrafes)
                EXPECT_EQ(vistas[casilla], tipo == "P" ? 2 : 1) << "box " << casilla;
            // One heading page of each form, to look at.
            const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS");
            const auto imagenes = std::filesystem::path(artefactos ? artefactos : "test-artifacts") / "kovel09";
            std::filesystem::create_directories(imagenes);
            for (const auto& f : std::filesystem::directory_iterator(m_carpeta / "pdf"))
                kovel::process::run({"pdftoppm", "-r", "80", "-png", "-f", "1", "-l", "2", f.path().string(),
                                     (imagenes / ("epigrafes-" + modelo + "-" + caso.declaracion.periodo + "-" +
                                                  tipo + "-" + idioma))
                                         .string()});
        }
    }
    m_vigia.stop();
}

// A paper selection of returns of both halves of 2010, in either order:
// each return is written with its own boxes and printed with its own
// amounts. The 303 of the first quarter has 1,000 at 16 %, that of the third
// at 18 %: boxes 07 and 08 on either form, the total to pay in box 44 of the
// older form and 43 of the newer. The 310's general regime shifts by one
// box: the older form numbers the rate 76, the quota 77, the deductible VAT
// 78 and the result 79, the newer one the quota 76, the deductible VAT 77
// and the result 78.
struct MitadesExtremo {
    const char* nombre;
    DeclaracionExtremo primera;  // of the first half of 2010
    DeclaracionExtremo segunda;  // of the second half
    // Boxes that tell the two forms apart, as each return must write them.
    ImportesCasillas casillasPrimera;
    ImportesCasillas casillasSegunda;
    // An amount only each form prints.
    const char* impresoPrimera;
    const char* impresoSegunda;
    // Four taxpayers, by tax number: the first pair starts with the first
    // half, the second pair with the second half.
    std::array<ContribuyenteExtremo, 4> contribuyentes;
    // What the case waits for while the program cannot file it yet.
    const char* espera = "";
};

TEST_F(ExtremoPresentacion, AMixedPaperSelectionOfBothHalvesOf2010PrintsEachWithItsOwnAmounts)
{
    const DeclaracionExtremo simplificado{"", "310", 2010, "", "", "",
                                          {{"DEC_310.CUOTA_IVA_DEDU", "45"}},
                                          {{"DEC_310.EPIGRAFE_1", "145300"}, {"DEC_310.ACT_RG_MANUAL", "N"}},
                                          true,
                                          {{"DEC_310.MODULO_1_1", "2"}, {"DEC_310.MODULO_2_1", "3"},
                                           {"DEC_310.IND_CORR_1", "1"}}};
    auto del310 = [&](const char* periodo, const char* desde, const char* hasta,
                      std::vector<std::pair<const char*, const char*>> otros) {
        DeclaracionExtremo d = simplificado;
        d.periodo = periodo;
        d.desde = desde;
        d.hasta = hasta;
        d.otros.insert(d.otros.end(), otros.begin(), otros.end());
        return d;
    };
    const MitadesExtremo casos[] = {
        {"303",
         {"first quarter", "303", 2010, "1", "01-01-2010", "31-03-2010",
          {{"DECLARACION.RG_BI16", "1000"}, {"DECLARACION.RG_CT16", "160"}}, {}, true,
          {{"DECLARACION.POR_NRV", "100"}}},
         {"third quarter", "303", 2010, "3", "01-07-2010", "30-09-2010",
          {{"DECLARACION.RG_BI18", "1000"}, {"DECLARACION.RG_CT18", "180"}}, {}, true,
          {{"DECLARACION.POR_NRV", "100"}}},
         {{7, "100000"}, {8, "16000"}, {44, "16000"}},
         {{7, "100000"}, {8, "18000"}, {43, "18000"}},
         "160,00",
         "180,00",
         {{{"11111111H", "MARTIN RUIZ JON"},
           {"22222222J", "PEREZ SANZ MIREN"},
           {"33333333P", "LOPEZ DIAZ IKER"},
           {"44444444A", "ORTIZ GIL NEREA"}}}},
        {"310",
         del310("2", "01-04-2010", "30-06-2010",
                {{"DEC_310.BASE_IMP", "1000"}, {"DEC_310.TIPO", "16"}, {"DEC_310.CUOTA_IVA_DEV", "160"}}),
         del310("3", "01-07-2010", "30-09-2010", {{"DEC_310.BASE_IMP_03", "200"}, {"DEC_310.BASE_IMP_05", "1000"}}),
         {{75, "100000"}, {77, "16000"}, {78, "4500"}, {79, "11500"}},
         {{75, "120000"}, {76, "19600"}, {77, "4500"}, {78, "15100"}},
         "160,00",
         "196,00",
         {{{"55555555K", "ARANA SOLA UNAI"},
           {"66666666Q", "BILBAO ROS ANE"},
           {"77777777B", "CALVO PUJOL ASIER"},
           {"99999999R", "DIEZ MORA LEIRE"}}},
         kEsperaEpigrafes},
    };

    vigilar();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        if (!disponible(caso.espera)) {
            std::cout << "[ DISABLED ] the mixed " << caso.nombre << ": waits for " << caso.espera << "\n";
            continue;
        }
        const auto& [primero, segundo, tercero, cuarto] = caso.contribuyentes;
        conContenido(caso.primera, primero);
        conContenido(caso.segunda, segundo);
        conContenido(caso.segunda, tercero);
        conContenido(caso.primera, cuarto);
        // The boxes that tell the forms apart, of a return of the data file.
        const auto distintivas = [&](const ImportesCasillas& casillas) {
            ImportesCasillas r;
            for (const auto* propias : {&caso.casillasPrimera, &caso.casillasSegunda})
                for (const auto& [casilla, importe] : *propias)
                    if (casillas.count(casilla))
                        r[casilla] = casillas.at(casilla);
            return r;
        };
        const std::vector<std::string> parejas[] = {{primero.nif, segundo.nif}, {tercero.nif, cuarto.nif}};
        const std::vector<ImportesCasillas> esperados[] = {{caso.casillasPrimera, caso.casillasSegunda},
                                                           {caso.casillasSegunda, caso.casillasPrimera}};

        m_ventanas.clear();
        std::vector<std::vector<ImportesCasillas>> escritos;
        std::vector<std::vector<std::string>> impresos;
        impresionInternet([&](gpre::F_SELECCION& w) {
            for (const auto& pareja : parejas) {
                std::filesystem::remove_all(m_carpeta / "pdf");
                std::filesystem::create_directories(m_carpeta / "pdf");
                elegir(w, pareja);
                opciones({{0, "GASTEIZ"}, {1, "1"}, {2, "1"}, {3, "05/03/2010"}});
                w.cmd_Click(1);
                std::vector<ImportesCasillas> casillas;
                for (const auto& d : importesDatos())
                    casillas.push_back(distintivas(d));
                escritos.push_back(casillas);
                impresos.push_back(textosPdfs());
            }
        });
        EXPECT_THAT(m_ventanas, ::testing::IsEmpty());

        ASSERT_EQ(escritos.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "first half first" : "second half first");
            EXPECT_EQ(escritos[i], esperados[i]);
            // One form each, with its own amount and not the other's.
            ASSERT_EQ(impresos[i].size(), 2u);
            int dePrimera = 0;
            int deSegunda = 0;
            for (const auto& texto : impresos[i]) {
                const bool primera = texto.find(caso.impresoPrimera) != std::string::npos;
                const bool segunda = texto.find(caso.impresoSegunda) != std::string::npos;
                EXPECT_NE(primera, segunda) << texto;
                dePrimera += primera;
                deSegunda += segunda;
            }
            EXPECT_EQ(dePrimera, 1);
            EXPECT_EQ(deSegunda, 1);
        }
        std::string nifs;
        for (const auto& c : caso.contribuyentes)
            nifs += (nifs.empty() ? "'" : ", '") + c.nif + "'";
        EXPECT_EQ(valor("SELECT count(*) FROM DECLARACIONES WHERE DESTINO = 'P' AND DEC_NIF IN (" + nifs + ")"), "4")
            << "every return stamped";
    }
    m_vigia.stop();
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
