// Start-up, release and the shared routines (see principal.h).
#include "attachments/principal.h"

#include "attachments/documento.h"
#include "attachments/gestor_periodos.h"
#include "attachments/varglobal.h"
#include "attachments/windows/f_lista_documentos.h"

#include "backup/conversion_bd.h"
#include "backup/reemplazo_bd.h"
#include "common/zeg_fic.h"
#include "database/interfaz_almac_dao36.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/shared_folder.h"
#include "platform/text.h"
#include "platform/value.h"
#include "printing/procesador_impresion.h"
#include "screens/cls_gestor_pantallas.h"
#include "sql/gestor_conex_sql.h"

#include <QVariant>
#include <QWidget>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
namespace fs = std::filesystem;

namespace adjuntos {

const char* const kClavesPersona[12] = {"NIF", "NOM", "VIA", "NUM", "PISO", "CPO",
                                        "MUN", "PRO", "TEL", "EMAIL", "ESC", "PTA"};

namespace {

constexpr std::int32_t kVersionMayor = 1;
constexpr std::int32_t kVersionMenor = 0;

// The user's rows: the documents and their persons.
constexpr const char* kTablasUsuario[] = {"REQUERIMIENTO", "RECTIFICACION", "RECURSO", "PERSONAS"};

// A private copy of the shipped database at `p_strDestino`, written whole
// under a temporary name and only then named: a cut never leaves a part of
// it under its name. With `p_booReemplazar` a file there is replaced (one
// that is no database).
bool booCopiarPrivada(const std::string& p_strOrigen, const std::string& p_strDestino, bool p_booReemplazar = false)
{
    // Its own folder only: the data folder is made at the start, never
    // again (a disk gone is not given a new one).
    ::mkdir(fs::path(p_strDestino).parent_path().c_str(), 0700);
    std::string error;
    kovel::files::NewFile copia;
    const bool bien = copia.begin(p_strDestino, 0600, &error) && kovel::files::copyInto(p_strOrigen, copia, &error) &&
                      copia.finish(p_booReemplazar, &error);
    if (!bien) {
        kovel::showInformation("Base de datos de documentos anexos", "No se pudo crear '" + p_strDestino + "': " + error);
        return false;
    }
    return kovel::files::shareFile(p_strDestino, 0600);
}

// What stands at the user's copy: nothing, a database (its header read),
// something else (empty, or no database: a copy a cut left before copies
// were made whole), a database shorter than its header says with no journal
// beside it to undo a change (a copy cut after its header, or kept on a disk
// that lost its end), or a file that cannot be read (why in `p_strError`).
enum class EstadoCopia { Ninguna, Base, NoBase, Cortada, Ilegible };

// The engine's header: its page size (bytes 16-17, 1 standing for 65536)
// times its page count (bytes 28-31) is the file's length. The count holds
// only where the version it was written at (bytes 92-95) is the file's
// change counter (bytes 24-27); an older engine leaves it stale.
constexpr std::size_t kLargoCabecera = 100;

std::uint32_t numeroEn(const unsigned char* p_bytes, int p_intLargo)
{
    std::uint32_t n = 0;
    for (int i = 0; i < p_intLargo; ++i) n = n << 8 | p_bytes[i];
    return n;
}

// The length the header gives the database, or 0 when it gives none.
std::uint64_t largoSegunCabecera(const unsigned char (&p_cab)[kLargoCabecera])
{
    if (std::memcmp(p_cab + 24, p_cab + 92, 4) != 0) return 0;
    const std::uint32_t tamano = numeroEn(p_cab + 16, 2);
    const std::uint64_t pagina = tamano == 1 ? 65536 : tamano;
    return pagina * numeroEn(p_cab + 28, 4);
}

// Whether the engine has a journal of a change beside the file, which
// makes it whole again at its open.
bool conDiario(const std::string& p_strRuta)
{
    struct stat st {};
    return ::lstat((p_strRuta + "-journal").c_str(), &st) == 0 || ::lstat((p_strRuta + "-wal").c_str(), &st) == 0;
}

EstadoCopia estadoCopia(const std::string& p_strRuta, std::string& p_strError)
{
    struct stat st {};
    if (::lstat(p_strRuta.c_str(), &st) != 0) {
        if (errno == ENOENT) return EstadoCopia::Ninguna;
        p_strError = kovel::files::failureText(errno, p_strRuta);
        return EstadoCopia::Ilegible;
    }
    const int fd = kovel::files::openFile(p_strRuta, O_RDONLY | O_NONBLOCK, 0, &p_strError);
    if (fd < 0) return EstadoCopia::Ilegible;
    static constexpr char kCabecera[] = "SQLite format 3";   // and its final zero: 16 bytes
    unsigned char leida[kLargoCabecera] = {};
    ssize_t n;
    do n = ::pread(fd, leida, sizeof leida, 0);
    while (n < 0 && errno == EINTR);
    const int e = errno;
    struct stat abierta {};
    const bool regular = ::fstat(fd, &abierta) == 0 && S_ISREG(abierta.st_mode);
    ::close(fd);
    if (!regular) {
        p_strError = kovel::files::failureText(EISDIR, p_strRuta);
        return EstadoCopia::Ilegible;
    }
    if (n < 0) {
        p_strError = kovel::files::failureText(e, p_strRuta);
        return EstadoCopia::Ilegible;
    }
    if (n < static_cast<ssize_t>(sizeof kCabecera) || std::memcmp(leida, kCabecera, sizeof kCabecera) != 0)
        return EstadoCopia::NoBase;
    const std::uint64_t largo = n == static_cast<ssize_t>(sizeof leida) ? largoSegunCabecera(leida) : 0;
    if (static_cast<std::uint64_t>(abierta.st_size) < largo && !conDiario(p_strRuta)) return EstadoCopia::Cortada;
    return EstadoCopia::Base;
}

// Whether the user's database passes the engine's quick check at its first
// open of the run. One the engine finds damaged counts as such; one it
// cannot open for another reason (held by another program, a folder that
// cannot be written) is not judged here: its own use tells why.
bool booDanada(const std::string& p_strRuta)
{
    kovel::db::DbError err;
    auto bd = kovel::db::Database::open(p_strRuta, false, true, err);
    if (!bd) return err.number == 3049;
    auto check = bd->openRecordset("PRAGMA quick_check", kovel::db::RecordsetType::Snapshot, err);
    if (!check) return err.number == 3049;
    return check->eof() || check->field(0).toText() != "ok";
}

// A copy that holds the user's documents and cannot be used is never
// replaced: it is kept aside, as it is, under a name beside it that no sweep
// of the program's takes ("ZE09.MDB.AVERIADA", a number after it when that
// is taken), told once with both names, and then a new copy is made.
bool booApartarYCopiar(const std::string& p_strInstalada, const std::string& p_strUsuario)
{
    std::string aparte, error;
    for (int i = 1; i < 1000; ++i) {
        const std::string nombre = p_strUsuario + ".AVERIADA" + (i == 1 ? "" : "." + std::to_string(i));
        error.clear();
        if (kovel::files::rename(p_strUsuario, nombre, &error)) {
            aparte = nombre;
            break;
        }
        if (!kovel::files::exists(nombre)) break;
    }
    if (aparte.empty()) {
        kovel::showInformation("Base de datos de documentos anexos",
                               "La base de datos de documentos anexos '" + p_strUsuario +
                                   "' está incompleta o dañada, y no se ha podido guardar aparte para hacer una "
                                   "nueva: " + error);
        return false;
    }
    kovel::showInformation("Base de datos de documentos anexos",
                           "La base de datos de documentos anexos '" + p_strUsuario +
                               "' está incompleta o dañada. Se ha guardado aparte tal como estaba, en '" + aparte +
                               "', y se hace una nueva en su lugar.");
    return booCopiarPrivada(p_strInstalada, p_strUsuario);
}

} // namespace

std::string strRutaBDInstalada()
{
    return kovel::paths::nativePath(ZEG_FIC::strComponerRuta(kovel::paths::installFolder(), "_DA\\ZE09.MDB"));
}
std::string strRutaBDUsuario()
{
    return kovel::paths::nativePath(ZEG_FIC::strComponerRuta(kovel::paths::dataFolder(), "_DA\\ZE09.MDB"));
}
std::string strCarpetaFondos()
{
    return kovel::paths::nativePath(ZEG_FIC::strComponerRuta(kovel::paths::installFolder(), "_DA\\_WMF"));
}

bool booPrepararBDUsuario()
{
    const std::string instalada = strRutaBDInstalada();
    const std::string usuario = strRutaBDUsuario();
    std::error_code ec;
    if (!fs::exists(instalada, ec)) {
        kovel::showInformation("Base de datos de documentos anexos", "No se encuentra '" + instalada + "'.");
        return false;
    }
    // A copy that is empty or no database (one a cut left) is made again;
    // one cut short or damaged is kept aside first; one that cannot be read
    // is named with its cause and left as it is.
    std::string porque;
    switch (estadoCopia(usuario, porque)) {
    case EstadoCopia::Ninguna: return booCopiarPrivada(instalada, usuario);
    case EstadoCopia::NoBase: return booCopiarPrivada(instalada, usuario, true);
    case EstadoCopia::Cortada: return booApartarYCopiar(instalada, usuario);
    case EstadoCopia::Ilegible:
        kovel::showInformation("Base de datos de documentos anexos", "No se puede leer '" + usuario + "': " + porque);
        return false;
    case EstadoCopia::Base:
        if (booDanada(usuario)) return booApartarYCopiar(instalada, usuario);
        break;
    }
    ClsConversionBD conversion;
    if (conversion.lngVersionBD(instalada) <= conversion.lngVersionBD(usuario)) return true;
    // A newer design: the user's rows move into a fresh copy of it, which
    // then takes the old file's place; the old file stays until then.
    // Under a name of the program's own beside it: a file of the user's
    // that happens to be called like the copy is never removed, and a copy
    // a cut left is swept as every temporary of the program's.
    const std::string nueva =
        (fs::path(usuario).parent_path() / kovel::files::newFileTemporaryName(fs::path(usuario).filename().string()))
            .string();
    if (!booCopiarPrivada(instalada, nueva)) return false;
    {
        // Every table of the new design is registered: the user's carry
        // their rows over, the definitions keep the new ones.
        kovel::db::DbError err;
        auto nueva_bd = kovel::db::Database::open(instalada, false, true, err);
        std::vector<std::string> tablas;
        if (!nueva_bd || !nueva_bd->tableNames(tablas, err)) {
            kovel::showInformation("Base de datos de documentos anexos", err.description);
            return false;
        }
        for (const std::string& t : tablas) {
            bool usuario = false;
            for (const char* u : kTablasUsuario) usuario = usuario || kovel::text::ucaseTrim(t) == u;
            conversion.booAgregarTabla(t, usuario);
        }
    }
    std::string error;
    if (!conversion.booTranspasarDatos(usuario, nueva) || !kovel::backup::booReemplazarBD(nueva, usuario, error)) {
        if (!error.empty()) kovel::showInformation("Base de datos de documentos anexos", error);
        fs::remove(nueva, ec);
        return false;
    }
    return true;
}

bool booInicializar(bool p_booPruebas, const std::string& p_strDocumento, const std::string& p_strIdioma,
                    clsDocumento& p_objDocumento)
{
    ErrorTrap trap;
    const char* titulo = "Inicializar";
    bool fallo = false;
    // A step that throws counts as a failure of that step.
    auto paso = [&](auto&& f) {
        if (fallo) return;
        bool bien = false;
        if (!trap.step(titulo, [&] { bien = f(); }) || !bien) fallo = true;
    };
    std::string ruta;
    trap.step(titulo, [&] { ruta = strRutaBDUsuario(); });
    objBD = std::make_shared<clsInterfazAlmacDAO36>();
    if (!booPrepararBDUsuario() || !objBD->booConectar(ruta, false, false)) fallo = true;
    paso([&] {
        objGestorMensajes = std::make_shared<clsGestorMensajes>();
        return objGestorMensajes->booInicializar(ruta, "CON", "CON").toBool().value_or(false);
    });
    paso([&] {
        objGestorPantallas = std::make_shared<clsGestorPantallas>();
        return objGestorPantallas->booCargarGestorPantallas(*objBD);
    });
    paso([&] {
        objGestorObjetos = std::make_shared<clsgestorObjetos>();
        return objGestorObjetos->booCargarGestorObjetos(objBD->Dtb, "OBJETOS");
    });
    paso([&] {
        objGestorConexSQL = std::make_shared<clsGestorConexSQL>();
        return objGestorConexSQL->booCargarConexiones(objBD);
    });
    paso([&] {
        objProcesadorImpresion = std::make_shared<ClsProcesadorImpresion>();
        return objProcesadorImpresion->booIniciar(objBD->Dtb, p_strIdioma, p_strDocumento, strCarpetaFondos(), "ZE09",
                                                  kVersionMayor, kVersionMenor, p_booPruebas ? 1 : 0);
    });
    if (p_objDocumento.strBDProgramaAyuda.empty()) {
        kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, kovel::defaultMessageTitle(),
                           "Falta pasar el parámetro de la base de datos");
        return false;
    }
    auto lectura = std::make_shared<clsInterfazAlmacDAO36>();
    if (!fallo && !lectura->booConectar(p_objDocumento.strBDProgramaAyuda, false, true)) fallo = true;
    if (!fallo) {
        // A failure inside the period service is shown but does not stop the
        // document.
        trap.step(titulo, [&] {
            if (!p_objDocumento.objPeriodo) p_objDocumento.objPeriodo = std::make_shared<clsGestorPeriodos>();
            p_objDocumento.objPeriodo->Inicializar(*lectura, p_strIdioma);
        });
    }
    lectura.reset();
    return !fallo;
}

void Finalizar()
{
    auto trap = ErrorTrap::silent();
    objGestorPantallas.reset();
    objGestorObjetos.reset();
    objGestorConexSQL.reset();
    objBD.reset();
    trap.step("Finalizar", [&] {
        if (objProcesadorImpresion) objProcesadorImpresion->DestruirCarpetasTemporales();
    });
    objProcesadorImpresion.reset();
    objGestorMensajes.reset();
}

bool booRecuperarDatosConexion(const std::string& p_strConexion, const CollectionPtr& p_colDatos)
{
    ErrorTrap trap;
    bool bien = false;
    trap.step("Recuperar datos conexion", [&] {
        auto sql = Collection::create();
        if (!objGestorConexSQL->booGenerarSELECT(p_strConexion, p_colDatos, *objGestorObjetos, sql)) return;
        auto filas = Collection::create();
        if (!objBD->booRecuperarDatosSQL(sql->item(1).toText(), filas, false) || filas->count() < 1) return;
        objGestorConexSQL->booBAS_MEM(p_strConexion, filas->collection(1), p_colDatos, *objGestorObjetos);
        bien = true;
    });
    return bien && trap.ok();
}

void MostrarError(const CollectionPtr& p_colErrores, const std::string& p_strObjeto, const std::string& p_strIdioma,
                  const std::string& p_strTitulo, std::string& p_strCampo, bool p_booPregunta, bool& p_booRespuesta)
{
    ErrorTrap trap;
    const char* titulo = "Mostrar Error";
    CollectionPtr entrada;
    std::string texto, separador, campo, cmp1;
    trap.step(titulo, [&] {
        entrada = p_colErrores->collection(1);
        texto = objGestorMensajes->strMensaje(entrada->item("TIP").toText(),
                                              entrada->item("COD").toLong().value_or(0), p_strIdioma);
    });
    trap.step(titulo, [&] {
        cmp1 = entrada->item("CMP1").toText();
        if (!cmp1.empty()) {
            campo = objGestorObjetos->strDescripcion(p_strObjeto, cmp1, p_strIdioma);
            separador = ":\n";
        }
    });
    p_strCampo = cmp1;
    trap.step(titulo, [&] {
        const std::string caja = texto + separador + campo;
        if (p_booPregunta) {
            if (kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo, p_strTitulo, caja) ==
                kovel::MsgAnswer::Yes)
                p_booRespuesta = true;
        } else {
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, p_strTitulo, caja);
        }
    });
}

void CrearCamposPersona(const CollectionPtr& p_colPersona)
{
    for (const char* clave : kClavesPersona) {
        if (!p_colPersona->contains(clave)) p_colPersona->add(Value(std::string()), clave);
    }
}

std::string strDescripcionPeriodo(const std::string& p_strOrden, const std::string& p_strIdioma)
{
    std::string descripcion;
    ErrorTrap trap;
    trap.step("Descripción período", [&] {
        const std::string columna = p_strIdioma == "E" ? "TXTEUS" : "TXTCAS";
        // The order is read as a number and written back as one, so nothing
        // but digits reaches the statement.
        const auto orden = static_cast<long long>(kovel::leadingNumber(p_strOrden));
        auto filas = Collection::create();
        if (objBD->booRecuperarDatosSQL("SELECT " + columna + " FROM LISTA_PERIODOS WHERE ORDEN = " +
                                            std::to_string(orden),
                                        filas, false) &&
            filas->count() > 0)
            descripcion = filas->collection(1)->item(1).toText();
    });
    return trap.ok() ? descripcion : std::string();
}

void RecuperarTexto(std::string& p_strTexto, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                    clsDocumento& p_objDocumento, bool& p_booAlta)
{
    ErrorTrap trap;
    auto datos = Collection::create();
    trap.step("Guardar Texto", [&] {
        if (p_objDocumento.booBAS_MEM(datos)) p_booAlta = false;
    });
    trap.step("Guardar Texto", [&] {
        objGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, p_strTexto, datos->collection(p_strObjeto));
    });
}

void GuardarTexto(const std::string& p_strTexto, const std::string& p_strConexion, const std::string& p_strObjeto,
                  const std::string& p_strPropiedad, clsDocumento& p_objDocumento, const std::string& p_strIdioma,
                  bool& p_booAlta)
{
    ErrorTrap trap;
    const char* titulo = "Guardar Texto";
    auto datos = Collection::create();
    auto objeto = Collection::create();
    trap.step(titulo, [&] {
        p_objDocumento.booNuevo(objeto);
        datos->add(objeto, p_strObjeto);
    });
    trap.step(titulo, [&] { objGestorObjetos->AsignarValor(p_strObjeto, p_strPropiedad, Value(p_strTexto), objeto); });
    trap.step(titulo, [&] {
        if (p_objDocumento.booMEM_BAS(datos, p_strIdioma, p_strConexion, p_booAlta, false)) p_booAlta = false;
    });
}

void RecuperarDatos(const CollectionPtr& p_colPersona, QWidget* p_frmPrincipal, clsDocumento& p_objDocumento,
                    bool& p_booAlta, const std::string& p_strIdioma)
{
    ErrorTrap trap;
    const char* titulo = "Recuperar Datos";
    trap.step(titulo, [&] {
        const std::string nombre = p_frmPrincipal->objectName().toStdString();
        const bool rectificacion = nombre == "F_RECTIF";
        const bool requerimiento = nombre == "F_REQUER";
        const bool recurso = nombre == "F_RECURSO";
        const std::string nif = p_colPersona->count() > 0 ? p_colPersona->item("NIF").toText() : std::string();
        F_LISTA lista(p_frmPrincipal);
        lista.Inicializar(rectificacion, requerimiento, recurso, nif,
                          p_frmPrincipal->windowTitle().toStdString(), p_strIdioma);
        lista.exec();
        const std::int32_t secuencia = lista.lngSecuencia;
        p_frmPrincipal->setProperty("lngSecuencia", secuencia);
        if (secuencia > 0) {
            p_objDocumento.lngSecuencia = secuencia;
            p_objDocumento.booPrimeraVez = false;
            p_booAlta = false;
        }
    });
}

void MostrarValor(QWidget* p_frmVentana, const std::string& p_strPropiedad, const std::string& p_strValor,
                  const std::string& p_strInterfaz, const std::string& p_strObjeto, bool p_booForzar, bool p_booForzar2)
{
    ErrorTrap trap;
    trap.step("Mostrar Valor", [&] {
        QObject* control = nullptr;
        if (!objGestorPantallas->booObtenerReferenciaControl(p_frmVentana, p_strInterfaz, p_strObjeto, p_strPropiedad,
                                                             control) ||
            !control)
            return;
        const std::string actual = control->property("Text").toString().toStdString();
        if (kovel::text::trim(actual).empty() || p_booForzar || p_booForzar2)
            control->setProperty("Text", QString::fromStdString(p_strValor));
    });
}

} // namespace adjuntos
