// The steps of a filing run around the print module: the print options,
// the internet file's name, the payment decisions, the bank-data object,
// the stamps and the completion, each against the filing manager's
// recording stand-in and a generated work database.
#include "presentacion_prueba.h"

#include "componentes_falsos.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/filing/grabar_datos_banco.h"
#include "main-program/filing/presentacion_interno.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/codepage.h"
#include "platform/testing/scratch_folder.h"
#include "records/procesador_ficheros.h"
#include "sql/gestor_conex_sql.h"

#include <filesystem>
#include <fstream>
#include <map>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using namespace pruebas_presentacion;

namespace {

// The options dialog: the values the user "typed", the settings it got.
class DialogoOpcionesPrueba : public componentes::OpcionesImpresion {
public:
    // The answer the steps find after the dialog closes. It starts as accepted, and a test sets it
    // to False to play a cancelled dialog.
    bool aceptar = true;
    bool impresion = true;
    bool habilPrev = true;
    // It starts False so a test can see that the step itself enabled the debt options.
    bool habilDeuda = false;
    std::string idioma;
    // One map serves both directions: the step puts its proposals here before the dialog shows,
    // such as FIN for the internet file, and reads the user's values from it afterwards.
    std::map<std::string, std::string> valores;

    bool booAceptarPulsado() const override { return aceptar; }
    void booAceptarPulsado(bool b) override { aceptar = b; }
    std::string strIdioma() const override { return idioma; }
    void strIdioma(const std::string& s) override { idioma = s; }
    bool booImpresion() const override { return impresion; }
    void booImpresion(bool b) override { impresion = b; }
    // Settings that these tests do not look at answer a fixed False, and setting them has no
    // effect.
    bool booHabilImpHojasInternas() const override { return false; }
    void booHabilImpHojasInternas(bool) override {}
    bool booHabilDeudaAplaza() const override { return habilDeuda; }
    void booHabilDeudaAplaza(bool b) override { habilDeuda = b; }
    bool booHabilCompleSustit() const override { return false; }
    void booHabilCompleSustit(bool) override {}
    bool booAdministracion() const override { return false; }
    void booAdministracion(bool) override {}
    bool booHabilPrevisualizacion() const override { return habilPrev; }
    void booHabilPrevisualizacion(bool b) override { habilPrev = b; }
    std::string strValorParametro(const std::string& k) const override
    {
        // A key that was never set reads as an empty text. The search does not add it, so the map
        // keeps only what the step or the test put there.
        auto i = valores.find(k);
        return i == valores.end() ? std::string() : i->second;
    }
    void strValorParametro(const std::string& k, const std::string& v) override { valores[k] = v; }
    // Nothing is shown, so the tests run without a user. What the user types comes from the
    // manager's MostrarFormularioImpresion.
    void Mostrar() override {}
};

// Both payment windows: what they were handed, and the user's answer.
template <class Base>
class VentanaPagoPrueba : public Base {
public:
    // The step fills these through the setters and a test reads them directly to see what the
    // window was given.
    bool domiciliacion = false;
    std::string entidad, sucursal, dc, cuenta, nif;
    // A plain pointer that owns nothing; it is kept only to check which manager the window was
    // handed.
    componentes::GesPresentacion* gestor = nullptr;
    // The user's answer. The setter writes the same field, so a step that sets it before showing
    // the window would replace the answer the test chose.
    bool aceptar = true;
    bool booDomiciliacion() const override { return domiciliacion; }
    void booDomiciliacion(bool b) override { domiciliacion = b; }
    std::string strEntidad() const override { return entidad; }
    void strEntidad(const std::string& s) override { entidad = s; }
    std::string strSucursal() const override { return sucursal; }
    void strSucursal(const std::string& s) override { sucursal = s; }
    std::string strDC() const override { return dc; }
    void strDC(const std::string& s) override { dc = s; }
    std::string strCuenta() const override { return cuenta; }
    void strCuenta(const std::string& s) override { cuenta = s; }
    std::string strNif() const override { return nif; }
    void strNif(const std::string& s) override { nif = s; }
    componentes::GesPresentacion* objGesPresentacion() const override { return gestor; }
    void objGesPresentacion(componentes::GesPresentacion* g) override { gestor = g; }
    std::string strIdioma() const override { return "C"; }
    bool booAceptar() const override { return aceptar; }
    void booAceptar(bool b) override { aceptar = b; }
    void Mostrar() override {}
};
// The change window needs just one property more than the common part, and its setter is ignored.
class CambioPagoPrueba : public VentanaPagoPrueba<componentes::CambiarFormaPago> {
public:
    bool BooDeshabilitado() const override { return false; }
    void BooDeshabilitado(bool) override {}
};
class AvisoPagoPrueba : public VentanaPagoPrueba<componentes::AvisoFormaPago> {
public:
    // The interface only lets the step read this flag. The test sets it, and the manager then puts
    // the new account in place when the notice is shown.
    bool modificado = false;
    // What the user changes the account to when the notice shows.
    std::string nuevaEntidad, nuevaSucursal, nuevoDc, nuevaCuenta;
    bool booNoCambiarFP() const override { return false; }
    void booNoCambiarFP(bool) override {}
    bool booModificado() const override { return modificado; }
};

// The filing manager, recording what the steps ask of it.
class GestorFinalPrueba : public falsos::GesPresentacion {
public:
    // The dialogs live inside the manager, so the pointers it gives out are valid as long as the
    // manager is.
    DialogoOpcionesPrueba dialogo;
    CambioPagoPrueba cambio;
    AvisoPagoPrueba aviso;
    std::shared_ptr<componentes::GrabDatosBanco> banco;
    // Every request adds one text here, so comparing the whole list checks which windows came up,
    // in what order, and that no other did.
    std::vector<std::string> llamadas;
    // The answer the manager gives when the step asks it to show the Zerbinet connection.
    bool zerbinet = false;
    std::string nombreInternet = "/ruta/fichero.zip";

    // The interface asks for a changeable dialog from a const method, hence the cast. The managers
    // in these tests are not const objects themselves, so changing the dialog through the pointer
    // is allowed.
    componentes::OpcionesImpresion* frmImpresora() const override { return const_cast<DialogoOpcionesPrueba*>(&dialogo); }
    componentes::CambiarFormaPago* frmCambiarFP() const override { return const_cast<CambioPagoPrueba*>(&cambio); }
    componentes::AvisoFormaPago* frmAvisoCartaPago() const override { return const_cast<AvisoPagoPrueba*>(&aviso); }
    std::shared_ptr<componentes::GrabDatosBanco> objGrabDatosBanco() const override { return banco; }
    void objGrabDatosBanco(std::shared_ptr<componentes::GrabDatosBanco> b) override { banco = std::move(b); }
    // What the user types in the dialog while it shows.
    std::map<std::string, std::string> tecleado;
    void MostrarFormularioImpresion() override
    {
        // Typed values are laid over what the step has proposed. A key the user does not type
        // keeps the proposal, so FIN comes back as the proposed file.
        llamadas.push_back("opciones");
        for (const auto& [k, v] : tecleado)
            dialogo.valores[k] = v;
    }
    void MostrarFormularioCambiarFP() override { llamadas.push_back("cambio"); }
    void MostrarFormularioAvisoCartaPago(QWidget*) override
    {
        // Only a changed notice replaces the account; otherwise the window gives back the parts it
        // was handed. The copy happens while the notice shows, after the step has filled it.
        llamadas.push_back("aviso");
        if (aviso.modificado) {
            aviso.entidad = aviso.nuevaEntidad;
            aviso.sucursal = aviso.nuevaSucursal;
            aviso.dc = aviso.nuevoDc;
            aviso.cuenta = aviso.nuevaCuenta;
        }
    }
    void MostrarMensajeSinOpcionCambioFP(const std::string& m) override { llamadas.push_back("mensaje " + m); }
    void booMostrarFichero(const std::string& f) override { llamadas.push_back("fichero " + f); }
    bool booMostrarConexionZerbinet() override
    {
        llamadas.push_back("zerbinet");
        return zerbinet;
    }
    // All the arguments go into one text, so a test compares the call as a whole. The brackets
    // around the NIF make blanks left at its ends visible.
    std::string strNombreFicheroInternet(std::int16_t ejercicio, const std::string& letra, std::int16_t numero,
                                         std::int32_t cuantas, const std::string& nif, const std::string& modelo,
                                         const std::string& carpeta) override
    {
        llamadas.push_back("nombre " + std::to_string(ejercicio) + " " + letra + " " + std::to_string(numero) + " " +
                           std::to_string(cuantas) + " [" + nif + "] " + modelo + " " + carpeta);
        return nombreInternet;
    }
};

// The using lines make these members of ClsPresentacion public here, so each step of a run can be
// called and checked by itself without the print module.
class PresentacionCompleta : public PresentacionPrueba {
public:
    using ClsPresentacion::booActualizarTabla;
    using ClsPresentacion::fnRelojSello;
    using ClsPresentacion::booElegirParametrosImpresion;
    using ClsPresentacion::booFinalizarImpresion;
    using ClsPresentacion::CalcularFormaPago;
    using ClsPresentacion::MostrarAvisoInternetDBancarios;
    using ClsPresentacion::strObtenerNombreFicheroInternet;
};

// The fixture fixes the clock and offers what the completion works on: stored returns, their
// stamps as read from the work database, and error files. Its destructor takes back what is shared
// beyond one test.
class FinalPresentacion : public ConPresentacion {
protected:
    FinalPresentacion()
    {
        // The clock is reached through the class and not through an object, so it holds for every
        // filing object. With a fixed time the stamps can be compared as whole texts.
        PresentacionCompleta::fnRelojSello() = [](std::string& f, std::string& h) {
            f = "05/03/2010";
            h = "09:07:05";
        };
    }
    ~FinalPresentacion() override
    {
        PresentacionCompleta::fnRelojSello() = nullptr;
        // The manager registered by the file name test captures this fixture. Left in place, it
        // would be called after the fixture is gone.
        componentes::RegistrarGesPresentacion(nullptr);
    }
    // A stored 303 of the test's taxpayer; its row as the selection gives it.
    CollectionPtr guardada(const std::string& periodo = "1T", const std::string& entidad = "")
    {
        // The row repeats the key under which the return was stored, so the completion can find it
        // again. ENTIDAD comes from the argument and not from the return, so a test can make the
        // two differ.
        clsDeclaracion decl;
        auto datos = nueva(decl, "303", 2009, periodo);
        guardar(decl, datos);
        auto fila = Collection::create();
        const CollectionPtr d = datos->collection("DECLARACION");
        fila->add(Value(std::string(pruebas_declaraciones::kNif)), "NIF");
        fila->add(d->item("EJERCICIO"), "EJERCICIO");
        fila->add(d->item("PERIODO"), "PERIODO");
        fila->add(d->item("MODELO"), "MODELO");
        fila->add(d->item("SECUENCIA"), "SECUENCIA");
        fila->add(Value(entidad), "ENTIDAD");
        // The full return is kept as well, because the completion of a single return takes it and
        // not the row.
        m_datos.push_back(datos);
        return fila;
    }
    std::string sello(const CollectionPtr& fila)
    {
        // The four columns are joined into one text. In SQL one NULL makes the whole text NULL, so
        // a return that was never stamped is expected to read as empty. The search uses only NIF
        // and period, so returns of one test need different periods.
        return valor("SELECT FECHA || '|' || HORA || '|' || DESTINO || '|' || DOMICILIACION FROM DECLARACIONES "
                     "WHERE DEC_NIF = '" + fila->item("NIF").toText() + "' AND PERIODO = '" +
                     fila->item("PERIODO").toText() + "'");
    }
    // The print module's error file: a run closed by 715, with a serious
    // entry when asked, or without its closing entry.
    std::string errores(bool grave, bool cerrado = true)
    {
        // The entries are formed with the same kind of formats that the check of the error file
        // reads, so the completion meets a real record and not an imitation of one.
        auto log = std::make_shared<kovel::registros::clsProcesadorFicheros>();
        EXPECT_TRUE(log->booFormatos_Cargar(KOVEL_MAIN::objBDLectura->Dtb, "MI_FORMATO_LOG"));
        auto linea = [&](const char* codigo, const char* tipo) {
            auto v = Collection::create();
            for (const char* x : {"1", "", "REF0000001", "", codigo, "", tipo, "", "Texto"})
                v->add(Value(std::string(x)));
            auto avisos = Collection::create();
            return log->strCOL_FTO("ERROR", v, avisos);
        };
        const std::string ruta = m_carpeta.path() + "/ZEVERR.TXT";
        std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
        f << linea("094", "MEN") << "\r\n";
        // The serious entry stands before the closing 715, so a file can be properly closed and
        // still hold a reason to stamp nothing.
        if (grave)
            f << linea("186", "GRV") << "\r\n";
        if (cerrado)
            f << linea("715", "MEN") << "\r\n";
        return ruta;
    }

    // The steps are tested on this object, not on the m_presentacion of the base fixture, because
    // only its class makes them public.
    PresentacionCompleta m_final;
    GestorFinalPrueba m_gestor;
    std::vector<CollectionPtr> m_datos;
};

// ---- Print options ----

TEST_F(FinalPresentacion, PaperOptionsComeBackFromTheDialogWithTheMonthNameInTheLanguage)
{
    struct CasoOpciones {
        const char* idioma;
        const char* prev;
        const char* mes;
        bool previsualizar;
    };
    // Both rows use the same date, 05/03/2010, and differ in the language and in PREV: "X" asks
    // for the preview and a blank does not.
    const CasoOpciones casos[] = {{"C", "X", "Marzo", true}, {"E", " ", "Martxoa", false}};
    for (const auto& c : casos) {
        m_final.strIdioma(c.idioma);
        // The whole map is replaced, so the FIN left by the first language is gone and the check
        // below sees a proposal made in this pass.
        m_gestor.dialogo.valores = {{"LOC", "BILBAO"}, {"FEC", "05/03/2010"}, {"IMP", "PDF"}, {"INT", "1"},
                                    {"ADM", "2"},      {"DEU", "S"},          {"APL", "N"},   {"PREV", c.prev}};
        std::string impresora, lugar, mes, fichero = "/propuesto.zip", deuda, aplaza;
        std::int32_t dia = 0, ano = 0;
        std::int16_t interesado = 0, administracion = 0;
        // The flag starts as the opposite of what is expected, so a step that leaves it alone is
        // noticed.
        bool previsualizar = !c.previsualizar;
        ASSERT_TRUE(m_final.booElegirParametrosImpresion(&m_gestor, "P", impresora, lugar, dia, mes, ano, interesado,
                                                         administracion, fichero, deuda, aplaza, true, previsualizar,
                                                         true))
            << c.idioma;
        EXPECT_EQ(m_gestor.dialogo.idioma, c.idioma);
        EXPECT_TRUE(m_gestor.dialogo.impresion);
        EXPECT_TRUE(m_gestor.dialogo.habilDeuda);
        // The proposed file reaches the dialog even in a paper run; only the value handed back to
        // the caller is emptied.
        EXPECT_EQ(m_gestor.dialogo.valores["FIN"], "/propuesto.zip");
        EXPECT_EQ(lugar, "BILBAO");
        // The date text is split into three: 05 becomes the number 5, 03 the month name in the
        // language of the object, and 2010 the year.
        EXPECT_EQ(dia, 5);
        EXPECT_EQ(mes, c.mes);
        EXPECT_EQ(ano, 2010);
        EXPECT_EQ(impresora, "PDF");
        EXPECT_EQ(interesado, 1);
        EXPECT_EQ(administracion, 2);
        EXPECT_EQ(deuda, "S");
        EXPECT_EQ(aplaza, "N");
        EXPECT_EQ(previsualizar, c.previsualizar);
        EXPECT_EQ(fichero, "") << "a paper run empties the internet file";
    }
    EXPECT_TRUE(cajas().empty());
}

TEST_F(FinalPresentacion, InternetOptionsKeepThePaperOnesAndCancelChangesNothing)
{
    m_gestor.dialogo.valores = {{"IMP", "PDF"}, {"PREV", "X"}};
    m_gestor.tecleado = {{"FIN", "/elegido.zip"}};
    // All outputs start with a value of their own, so the checks below can tell what the step
    // wrote from what it left as it was.
    std::string impresora = "antes", lugar = "LUGAR", mes = "Enero", fichero = "/propuesto.zip", deuda = "S",
                aplaza = "S";
    std::int32_t dia = 9, ano = 2001;
    std::int16_t interesado = 3, administracion = 4;
    bool previsualizar = false;
    ASSERT_TRUE(m_final.booElegirParametrosImpresion(&m_gestor, "I", impresora, lugar, dia, mes, ano, interesado,
                                                     administracion, fichero, deuda, aplaza, false, previsualizar,
                                                     false));
    EXPECT_FALSE(m_gestor.dialogo.impresion) << "a type other than P opens the internet mode";
    EXPECT_EQ(impresora, "PDF");
    EXPECT_EQ(fichero, "/elegido.zip");
    EXPECT_TRUE(previsualizar);
    // Both started as "S" and come back empty, since the dialog holds neither DEU nor APL. The
    // place, the date and the two numbers keep their values.
    EXPECT_EQ(deuda, "");
    EXPECT_EQ(aplaza, "");
    EXPECT_EQ(lugar, "LUGAR");
    EXPECT_EQ(dia, 9);
    EXPECT_EQ(mes, "Enero");
    EXPECT_EQ(ano, 2001);
    EXPECT_EQ(interesado, 3);
    EXPECT_EQ(administracion, 4);

    // The second call is a paper run, which would write the place and the numbers if it were
    // accepted. Cancelled, it must answer False and leave every one of them.
    m_gestor.dialogo.aceptar = false;
    m_gestor.tecleado.clear();
    // The first call changed the file name, so it is set again to see that the cancelled call does
    // not empty it.
    fichero = "/propuesto.zip";
    EXPECT_FALSE(m_final.booElegirParametrosImpresion(&m_gestor, "P", impresora, lugar, dia, mes, ano, interesado,
                                                      administracion, fichero, deuda, aplaza, false, previsualizar,
                                                      false));
    EXPECT_EQ(fichero, "/propuesto.zip");
    EXPECT_EQ(lugar, "LUGAR");
    EXPECT_EQ(interesado, 3);
    EXPECT_TRUE(cajas().empty());
}

// ---- Internet file name ----

TEST_F(FinalPresentacion, InternetFileNameTakesThePeriodsLetterAndNumber)
{
    // The data folder is pointed at the test's own for as long as this object lives, so the
    // Zerbinet folder is made there and not in the user's data.
    kovel::testing::ScopedEnv datos("KOVEL_DATA_DIR", m_carpeta.path());
    // The step takes no manager as an argument and creates one through the registered function.
    // That manager belongs to the step, so the one made here passes the call on to m_gestor, where
    // the record outlives it.
    componentes::RegistrarGesPresentacion([this] {
        struct Prestado : GestorFinalPrueba {
            GestorFinalPrueba* real;
            std::string strNombreFicheroInternet(std::int16_t a, const std::string& b, std::int16_t c, std::int32_t d,
                                                 const std::string& e, const std::string& f,
                                                 const std::string& g) override
            {
                return real->strNombreFicheroInternet(a, b, c, d, e, f, g);
            }
        };
        auto g = std::make_unique<Prestado>();
        // The pointer must be set before the manager is handed over, as its only overridden method
        // uses it without a check.
        g->real = &m_gestor;
        return std::unique_ptr<componentes::GesPresentacion>(std::move(g));
    });
    const std::string carpeta = m_carpeta.path() + "/Zerbinet";
    struct CasoNombre {
        std::int32_t ejercicio;
        const char* periodo;
        const char* modelo;
        const char* llamada;   // "" when the manager is not asked
        bool caja;
    };
    // The period decides the letter and the number: "0" gives A 0, "3" gives T 3 and "B" gives M
    // 4. An unknown period such as "Q" shows a box, while a negative year or a blank model gives
    // an empty name without one. In none of these three is the manager asked.
    const CasoNombre casos[] = {
        {2009, "0", "390", "2009 A 0 1 [12345678Z] 390", false},
        {2009, "3", "303", "2009 T 3 1 [12345678Z] 303", false},
        {2010, "B", "303", "2010 M 4 1 [12345678Z] 303", false},
        {2010, "Q", "303", "", true},
        {-1, "0", "303", "", false},
        {2009, "0", "  ", "", false},
    };
    for (const auto& c : casos) {
        m_gestor.llamadas.clear();
        m_cajas.clear();
        // The NIF is passed with blanks on both sides and comes back trimmed in the caller's own
        // variable, also in the cases that end without a name.
        std::string nif = "  12345678Z ";
        const std::string nombre = m_final.strObtenerNombreFicheroInternet(c.ejercicio, c.periodo, 1, c.modelo, nif);
        EXPECT_EQ(nif, "12345678Z") << c.periodo;
        if (*c.llamada) {
            EXPECT_EQ(nombre, "/ruta/fichero.zip");
            ASSERT_EQ(m_gestor.llamadas.size(), 1u) << c.periodo;
            // The fixed 1 passed after the period reaches the manager as the number of returns,
            // and the folder is the one under the data folder set above.
            EXPECT_EQ(m_gestor.llamadas[0], std::string("nombre ") + c.llamada + " " + carpeta);
        } else {
            EXPECT_EQ(nombre, "") << c.periodo;
            EXPECT_TRUE(m_gestor.llamadas.empty()) << c.periodo;
        }
        EXPECT_EQ(cajas().size(), c.caja ? 1u : 0u) << c.periodo;
        if (c.caja) {
            EXPECT_EQ(cajas()[0].rfind("Nombre de Fichero Internet|", 0), 0u);
        }
    }
    // The test never creates this folder, so the step did. Only its owner may enter it.
    EXPECT_EQ(std::filesystem::status(carpeta).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

// ---- Payment decisions ----

TEST_F(FinalPresentacion, PaymentCountsOnlyReturnsToPay)
{
    auto filas = Collection::create();
    for (auto [tipo, entidad] : {std::pair{"I", "0049"}, {"I", "  "}, {"D", "0049"}, {"C", ""}}) {
        auto f = Collection::create();
        f->add(Value(std::string(tipo)), "TIPO_RDO");
        f->add(Value(std::string(entidad)), "ENTIDAD");
        filas->add(f);
    }
    // Starting at 9 shows that the counters are set and not added to; otherwise they would end at
    // 10.
    std::int16_t domiciliaciones = 9, cartas = 9;
    m_final.CalcularFormaPago(domiciliaciones, cartas, filas);
    EXPECT_EQ(domiciliaciones, 1);
    EXPECT_EQ(cartas, 1);
}

TEST_F(FinalPresentacion, ChangeOfPaymentMethodByResultType)
{
    struct CasoCambio {
        const char* tipo;
        const char* modelo;
        const char* entidad;
        const char* formaCas;
        bool aceptar;
        bool respuesta;
        std::vector<std::string> llamadas;
        const char* caja;
    };
    const CasoCambio casos[] = {
        {"I", "303", "0000", "", true, true, {"cambio"}, ""},
        {"I", "303", "0049", "", false, false, {"cambio"}, ""},
        {"C", "303", "", "", true, true, {"mensaje M_MENSAJE3"}, ""},
        {"Z", "390", "", "", true, true, {"mensaje M_MENSAJE3"}, ""},
        {"D", "303", "", "  ", true, true, {"mensaje M_MENSAJE5"}, ""},
        {"D", "353", "", "Transferencia", true, true, {"mensaje M_MENSAJE4"}, ""},
        {"D", "310", "", "", true, true, {}, "|Modelo no tratado:310"},
    };
    for (const auto& c : casos) {
        m_gestor.llamadas.clear();
        // The bank-data object of the case before is dropped, so the one found at the end was made
        // by this call.
        m_gestor.banco.reset();
        m_cajas.clear();
        m_gestor.cambio.aceptar = c.aceptar;
        // It starts True, so the row with entity 0000 passes only if the step sets it to False.
        m_gestor.cambio.domiciliacion = true;
        auto fila = Collection::create();
        for (auto [k, v] : {std::pair{"TIPO_RDO", c.tipo}, {"MODELO", c.modelo}, {"ENTIDAD", c.entidad},
                            {"SUCURSAL", "1234"}, {"DC", "56"}, {"CUENTA", "0123456789"}, {"NIF", "12345678Z"},
                            {"FORMA_PAGO_CAS", c.formaCas}, {"FORMA_PAGO_EUS", "x"}})
            fila->add(Value(std::string(v)), k);
        EXPECT_EQ(m_final.booModificarFormaPago(&m_gestor, fila), c.respuesta) << c.tipo << c.modelo;
        EXPECT_EQ(m_gestor.llamadas, c.llamadas) << c.tipo << c.modelo;
        if (*c.caja) {
            ASSERT_EQ(cajas().size(), 1u);
            EXPECT_EQ(cajas()[0], c.caja);
        } else {
            EXPECT_TRUE(cajas().empty()) << c.tipo << c.modelo;
        }
        if (std::string(c.tipo) == "I") {
            // The window gets the entity as it stands in the row, while 0000 counts as no direct
            // debit.
            EXPECT_EQ(m_gestor.cambio.domiciliacion, std::string(c.entidad) != "0000");
            EXPECT_EQ(m_gestor.cambio.entidad, c.entidad);
            EXPECT_EQ(m_gestor.cambio.cuenta, "0123456789");
            EXPECT_EQ(m_gestor.cambio.nif, "12345678Z");
            EXPECT_EQ(m_gestor.cambio.gestor, &m_gestor);
            // The manager must hold the program's own bank-data object, the one that writes to
            // PERSONAS, before the window is shown to the user.
            EXPECT_TRUE(std::dynamic_pointer_cast<ClsObjGrabarDatosBanco>(m_gestor.banco));
        }
    }
}

TEST_F(FinalPresentacion, BankNoticeOnlyForAReturnToPay)
{
    clsDeclaracion decl;
    // A new 303 has no total yet, so there is nothing to pay. cancelado starts True to show that
    // the step resets it also when no notice is shown.
    auto datos = nueva(decl, "303", 2009, "1T");
    bool cancelado = true, modificado = false;
    // Nothing to pay: no notice.
    EXPECT_TRUE(m_final.MostrarAvisoInternetDBancarios(&m_gestor, datos, cancelado, modificado, nullptr));
    EXPECT_FALSE(cancelado);
    EXPECT_TRUE(m_gestor.llamadas.empty());

    // A total of 100 makes it a return to pay, and with entity 0049 the notice opens as a direct
    // debit.
    poner(datos, "DEC_303", "TOTAL", dinero("100"));
    poner(datos, "DECLARANTE", "CODENT", Value("0049"));
    // Accepted without a change: the return keeps its account.
    m_gestor.aviso.aceptar = true;
    EXPECT_TRUE(m_final.MostrarAvisoInternetDBancarios(&m_gestor, datos, cancelado, modificado, nullptr));
    EXPECT_EQ(m_gestor.llamadas, std::vector<std::string>{"aviso"});
    EXPECT_FALSE(cancelado);
    EXPECT_FALSE(modificado);
    EXPECT_TRUE(m_gestor.aviso.domiciliacion);
    EXPECT_EQ(m_gestor.aviso.entidad, "0049");

    // Changed to another account: written into the return.
    m_gestor.aviso.modificado = true;
    m_gestor.aviso.nuevaEntidad = "2095";
    m_gestor.aviso.nuevaSucursal = "0001";
    m_gestor.aviso.nuevoDc = "12";
    m_gestor.aviso.nuevaCuenta = "1234567890";
    EXPECT_TRUE(m_final.MostrarAvisoInternetDBancarios(&m_gestor, datos, cancelado, modificado, nullptr));
    EXPECT_TRUE(modificado);
    EXPECT_EQ(datos->collection("DECLARANTE")->item("CODENT").toText(), "2095");
    EXPECT_EQ(datos->collection("DECLARANTE")->item("NUMCTA").toText(), "1234567890");

    // Closed without accepting: cancelled, still True.
    m_gestor.aviso.aceptar = false;
    EXPECT_TRUE(m_final.MostrarAvisoInternetDBancarios(&m_gestor, datos, cancelado, modificado, nullptr));
    // The return value does not tell a cancelled notice from an accepted one, so a caller has to
    // look at cancelado before going on.
    EXPECT_TRUE(cancelado);
    EXPECT_TRUE(cajas().empty());
}

// ---- The bank-data object ----

TEST_F(FinalPresentacion, BankDataObjectStoresAndLoadsTheTaxpayersAccount)
{
    ClsObjGrabarDatosBanco banco;
    // The NIF is the key for both directions and must be set before loading or storing. booBAS_MEM
    // reads the account from PERSONAS into the object and booMEM_BAS writes it back.
    banco.strNif(pruebas_declaraciones::kNif);
    // The old text shows that a stored account without values really empties the fields and does
    // not leave what was there.
    banco.strEntidad("antes");
    // No stored account yet (all NULL) reads as empty parts.
    EXPECT_TRUE(banco.booBAS_MEM());
    EXPECT_EQ(banco.strEntidad(), "");

    banco.strEntidad("2095");
    banco.strSucursal("0001");
    banco.strDC("12");
    banco.strCuenta("1234567890");
    EXPECT_TRUE(banco.booMEM_BAS());
    // The row is read directly and not through the object, so an error made alike in storing and
    // loading would not go unnoticed.
    EXPECT_EQ(valor("SELECT CODENT || '-' || CODSUC || '-' || DIGCON || '-' || NUMCTA FROM PERSONAS WHERE NIF = '" +
                    std::string(pruebas_declaraciones::kNif) + "'"),
              "2095-0001-12-1234567890");

    // An all-zero account (a payment letter) is not written.
    ClsObjGrabarDatosBanco carta;
    carta.strNif(pruebas_declaraciones::kNif);
    // The parts mix zeros with an empty branch, and together they still count as no account. The
    // call answers True although it writes nothing.
    carta.strEntidad("0000");
    carta.strSucursal("");
    carta.strDC("00");
    carta.strCuenta("0000000000");
    EXPECT_TRUE(carta.booMEM_BAS());
    // A fresh object reads the row again and finds 2095, 0001, 12 and 1234567890, the account
    // stored before the letter.
    ClsObjGrabarDatosBanco leido;
    leido.strNif(pruebas_declaraciones::kNif);
    EXPECT_TRUE(leido.booBAS_MEM());
    EXPECT_EQ(leido.strEntidad() + leido.strSucursal() + leido.strDC() + leido.strCuenta(), "20950001121234567890");

    // A taxpayer without a row leaves the fields as they were.
    ClsObjGrabarDatosBanco otro;
    otro.strNif("99999999R");
    otro.strEntidad("1111");
    // False tells the caller that the taxpayer was not found. An existing row without an account
    // answers True with empty parts, so the two cases can be told apart.
    EXPECT_FALSE(otro.booBAS_MEM());
    EXPECT_EQ(otro.strEntidad(), "1111");
    EXPECT_TRUE(cajas().empty());
}

TEST_F(FinalPresentacion, BankConnectionAnswersTheAccountColumns)
{
    // The statement needs only the taxpayer's NIF, so the data holds a single DECLARANTE object
    // and no return.
    auto datos = Collection::create();
    auto d = Collection::create();
    KOVEL_MAIN::objGestorObjetos->booCrearObjeto("DECLARANTE", d);
    KOVEL_MAIN::objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Value("12345678Z"), d);
    datos->add(d, "DECLARANTE");
    auto select = Collection::create();
    // The generator returns its statements as a collection, counted from 1. One is expected, and
    // it is run against the work database to see that it is valid there.
    ASSERT_TRUE(KOVEL_MAIN::objGestorConexSQL->booGenerarSELECT("DATOS_BANCARIOS", datos, *KOVEL_MAIN::objGestorObjetos,
                                                                select));
    ASSERT_EQ(select->count(), 1);
    auto filas = Collection::create();
    ASSERT_TRUE(KOVEL_MAIN::objBDEscritura->booRecuperarDatosSQL(select->item(1).toText(), filas, true));
    ASSERT_EQ(filas->count(), 1);
    // These names differ from the columns of PERSONAS, such as CODENT. They are the names under
    // which the result must answer, so a changed name in the connection's definition fails here.
    for (const char* columna : {"CTA_ENT", "CTA_SUC", "CTA_DC", "CTA_NUM"})
        EXPECT_TRUE(filas->collection(1)->contains(columna)) << columna;
    auto update = Collection::create();
    // The update is only generated and counted, not run, so the row keeps its values.
    ASSERT_TRUE(KOVEL_MAIN::objGestorConexSQL->booGenerarUPDATE("DATOS_BANCARIOS", datos, *KOVEL_MAIN::objGestorObjetos,
                                                                update));
    EXPECT_EQ(update->count(), 1);
}

// ---- Stamps and the completion ----

TEST_F(FinalPresentacion, StampMarksDirectDebitOnlyForANonZeroEntity)
{
    struct CasoSello {
        const char* entidad;
        const char* domiciliacion;
    };
    // An entity counts as a direct debit only when it is a number other than zero: 0000, an empty
    // text and ABC all give N, and 0049 gives S.
    const CasoSello casos[] = {{"0000", "N"}, {"", "N"}, {"ABC", "N"}, {"0049", "S"}};
    // Each case stores its return under a period of its own, because the stamp is read back by NIF
    // and period.
    const char* periodos[] = {"1T", "2T", "3T", "4T"};
    for (int i = 0; i < 4; ++i) {
        auto fila = guardada(periodos[i], casos[i].entidad);
        // "E" stands for the entity in the row. Any other text in this argument is taken as the
        // entity itself, which the second call uses with the same value and the same result.
        EXPECT_TRUE(m_final.booActualizarTabla(fila, "I", "E")) << casos[i].entidad;
        EXPECT_EQ(sello(fila), std::string("05/03/2010|09:07:05|I|") + casos[i].domiciliacion) << casos[i].entidad;
        // The entity itself instead of the row's.
        EXPECT_TRUE(m_final.booActualizarTabla(fila, "P", casos[i].entidad));
        EXPECT_EQ(sello(fila), std::string("05/03/2010|09:07:05|P|") + casos[i].domiciliacion);
    }
    // A return deleted meanwhile: said, and False.
    auto fila = guardada("1T");
    ejecutar("DELETE FROM DECLARACIONES WHERE PERIODO = '1T'");
    m_cajas.clear();
    EXPECT_FALSE(m_final.booActualizarTabla(fila, "P", "E"));
    ASSERT_EQ(cajas().size(), 1u);
    // The box has to name the return by NIF, model, year and period, so the user knows which one
    // was not stamped.
    EXPECT_EQ(cajas()[0].rfind("Actualizar Tabla|", 0), 0u);
    EXPECT_NE(cajas()[0].find("12345678Z 303 2009 1T"), std::string::npos);
}

TEST_F(FinalPresentacion, JointCompletionStampsEveryRowWithTheOneEntity)
{
    // The rows carry entity 0049, which would give S if it were used. The joint run passes one
    // entity for all, so an empty one stamps N on every row and 2095 stamps S.
    auto filas = Collection::create();
    for (const char* p : {"1T", "2T", "3T", "4T"})
        filas->add(guardada(p, "0049"));
    bool refrescar = false;
    EXPECT_TRUE(m_final.booFinalizarImpresion("P", &m_gestor, errores(false), true, filas, refrescar, ""));
    // The caller's list must be read again after stamping; the flag tells it so.
    EXPECT_TRUE(refrescar);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(sello(filas->collection(i)), "05/03/2010|09:07:05|P|N");
    EXPECT_TRUE(m_gestor.llamadas.empty()) << "no prompt, no viewer";
    EXPECT_TRUE(m_final.booFinalizarImpresion("I", &m_gestor, errores(false), true, filas, refrescar, "2095"));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(sello(filas->collection(i)), "05/03/2010|09:07:05|I|S");
    EXPECT_TRUE(cajas().empty());
}

// A joint run's stamps go in one commit: a return found no more is told
// once the others are stamped.
TEST_F(FinalPresentacion, JointCompletionTellsAReturnFoundNoMoreAfterStampingTheOthers)
{
    // One of the four rows points to a return that is deleted before the completion runs. The rows
    // still hold its key, so the step only finds out when it stamps.
    auto filas = Collection::create();
    for (const char* p : {"1T", "2T", "3T", "4T"})
        filas->add(guardada(p, ""));
    ejecutar("DELETE FROM DECLARACIONES WHERE PERIODO = '2T'");
    bool refrescar = false;
    // The answer is True although one return is missing, since the print itself went well.
    EXPECT_TRUE(m_final.booFinalizarImpresion("P", &m_gestor, errores(false), true, filas, refrescar, ""));
    // Collections count from 1, so these are the first, third and fourth quarter; the second is
    // the deleted one.
    for (int i : {1, 3, 4})
        EXPECT_EQ(sello(filas->collection(i)), "05/03/2010|09:07:05|P|N");
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(cajas()[0].rfind("Actualizar Tabla|", 0), 0u) << cajas()[0];
    EXPECT_NE(cajas()[0].find("2T"), std::string::npos) << cajas()[0];
}

TEST_F(FinalPresentacion, IndividualInternetCompletionPromptsStampsAndReloadsTheAccount)
{
    auto fila = guardada("1T");
    // The single run gets the whole return and not a row, so its entity is taken from DECLARANTE.
    auto datos = m_datos.back();
    // The return says 0000 while PERSONAS already has another account, as after a change of
    // payment method. The two differ so the test can tell which one the stamp used.
    poner(datos, "DECLARANTE", "CODENT", Value("0000"));
    ejecutar("UPDATE PERSONAS SET CODENT = '2095', CODSUC = '0001', DIGCON = '12', NUMCTA = '1234567890'");
    // The user's answer to the connection prompt ends up in booZerbinetMostrado, which starts
    // False.
    m_gestor.zerbinet = true;
    bool refrescar = false;
    EXPECT_TRUE(m_final.booFinalizarImpresion("I", &m_gestor, errores(false), false, datos, refrescar, ""));
    EXPECT_TRUE(refrescar);
    EXPECT_TRUE(m_final.booZerbinetMostrado());
    EXPECT_EQ(m_gestor.llamadas, std::vector<std::string>{"zerbinet"});
    EXPECT_EQ(sello(fila), "05/03/2010|09:07:05|I|N") << "the return's own entity 0000";
    // The account is loaded into the return after the stamp. The other order would have stamped S
    // for entity 2095.
    EXPECT_EQ(datos->collection("DECLARANTE")->item("CODENT").toText(), "2095");
    EXPECT_EQ(datos->collection("DECLARANTE")->item("NUMCTA").toText(), "1234567890");

    // On paper no prompt.
    m_gestor.llamadas.clear();
    // The flag is cleared to show that a paper run neither asks nor sets it.
    m_final.booZerbinetMostrado(false);
    EXPECT_TRUE(m_final.booFinalizarImpresion("P", &m_gestor, errores(false), false, datos, refrescar, ""));
    EXPECT_TRUE(m_gestor.llamadas.empty());
    EXPECT_FALSE(m_final.booZerbinetMostrado());
    // The same return is now stamped S, because the first completion loaded entity 2095 into it.
    EXPECT_EQ(sello(fila), "05/03/2010|09:07:05|P|S");
    EXPECT_TRUE(cajas().empty());
}

TEST_F(FinalPresentacion, SeriousOrUnfinishedErrorFileGoesToTheViewerAndStampsNothing)
{
    struct CasoFin {
        bool grave;
        bool cerrado;
        const char* periodo;
    };
    // The first case is a closed file with a serious entry, the second a file without one that was
    // never closed. Either is enough to stop the completion.
    for (const CasoFin c : {CasoFin{true, true, "1T"}, CasoFin{false, false, "2T"}}) {
        auto filas = Collection::create();
        filas->add(guardada(c.periodo, "0049"));
        m_gestor.llamadas.clear();
        m_cajas.clear();
        const std::string fichero = errores(c.grave, c.cerrado);
        // It starts False and must stay so: nothing was stamped, so there is nothing new for the
        // list to show.
        bool refrescar = false;
        EXPECT_FALSE(m_final.booFinalizarImpresion("P", &m_gestor, fichero, true, filas, refrescar, ""));
        EXPECT_FALSE(refrescar);
        EXPECT_EQ(m_gestor.llamadas, std::vector<std::string>{"fichero " + fichero});
        // The stamp columns were never filled, so the joined text reads as empty.
        EXPECT_EQ(sello(filas->collection(1)), "");
        // Our box says that nothing was stamped, beside the viewer, and
        // names the error file where the run keeps it, not the temporary
        // file the run moves there.
        ASSERT_EQ(cajas().size(), 1u);
        EXPECT_EQ(cajas()[0].rfind("Finalizar Impresion|", 0), 0u);
        EXPECT_NE(cajas()[0].find(presentacion::strFicheroGuardado("ZEVERR.TXT")), std::string::npos) << cajas()[0];
        EXPECT_EQ(cajas()[0].find(fichero), std::string::npos) << cajas()[0];
    }
}

// The texts the completion and the payment decisions ask for exist in
// both languages: the filing manager's codes and the filing's own.
TEST_F(FinalPresentacion, TextsAskedForExistInBothLanguages)
{
    // The test manager only notes the code it is asked to show and never looks it up, so a code
    // missing from the table would go unseen in the tests above.
    for (const char* codigo : {"M_MENSAJE3", "M_MENSAJE4", "M_MENSAJE5", "M_MENTITULO2"}) {
        auto filas = Collection::create();
        ASSERT_TRUE(KOVEL_MAIN::objBDLectura->booRecuperarDatosSQL(
            std::string("SELECT DES_CAS, DES_EUS FROM PRESENTACION_MENSAJES WHERE CODIGO = '") + codigo + "'", filas));
        // Exactly one row is expected for each code, so a repeated code fails as well as a missing
        // one.
        ASSERT_EQ(filas->count(), 1) << codigo;
        EXPECT_FALSE(filas->collection(1)->item(1).toText().empty()) << codigo;
        EXPECT_FALSE(filas->collection(1)->item(2).toText().empty()) << codigo;
    }
    // These numbers are read through the program's own message lookup, in Spanish and in Basque,
    // and the empty box list shows that no lookup had to report a failure.
    for (int codigo : {20, 21, 22, 23, 24, 25, 26, 27})
        for (const char* idioma : {"C", "E"})
            EXPECT_FALSE(KOVEL_MAIN::strObtenerMensaje("FIC", codigo, idioma).empty()) << codigo << idioma;
    EXPECT_TRUE(cajas().empty());
}

} // namespace
