// clsComun's own services (see cls_comun.h): the twelve objects of a new
// declaration, the file and print maps, the diagnostic dump, the model
// lookup, the reference and the internet flag.
#include "print-module/comun/cls_comun.h"

#include "common/zeg_fic.h"
#include "objects/escritor_mapa.h"
#include "objects/gestor_objetos.h"
#include "periods/control_partidas.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/shared_folder.h"
#include "platform/text.h"
#include "print-module/comun/carga_comun.h"
#include "print-module/core/principal.h"
#include "print-support/gmi/gestor_parametros.h"

#include <filesystem>
#include <system_error>

namespace tormik {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;

using carga::exigir;

namespace {

// The names under which the manager keeps the molds of the two maps.
const char* const kMoldeFichero = "TORMIK09_MAC_FIC";
// Kept apart from the file map's name, so storing the mold of one map does not replace the
// other's.
const char* const kMoldeImpresion = "TORMIK09_MAC_IMP";

} // namespace


const std::vector<std::string>& clsComun::NombresObjetos()
{
    // Built once, on the first call, and returned by reference. The order matters: booNuevo
    // creates the objects in it and both maps are written in it.
    static const std::vector<std::string> nombres = {
        "DECLARACION", "DEC_303",    "DEC_310",  "DEC_390",  "DEC_391",  "DEC_322",
        "DEC_353",     "DECLARANTE", "INTERNET", "OTROS",    "FACTURAS", "PRORRATA",
    };
    return nombres;
}

// Each instance walks its own copy of the list, which the destructor can clear without touching
// the shared static one.
clsComun::clsComun() : m_colNombresObjetos(NombresObjetos()) {}

clsComun::~clsComun()
{
    // The list first, then the lent references, in the order they were set.
    m_colNombresObjetos.clear();
    // Each reset gives up this object's share; a manager lives on while another shared_ptr holds
    // it. Left to the implicit member destruction, the four would go in reverse order of
    // declaration, objGestorObjetos first.
    objGestorErrores.reset();
    objGestorMensajes.reset();
    objGestorParametros.reset();
    objGestorObjetos.reset();
}

// True needs both the manager's success and the insertion. The flag is set after add, so a refused
// creation or a duplicate key gives False and leaves the collection without the new object.
bool clsComun::booAgregarObjeto(const std::string& p_strNombre, CollectionPtr& p_colDeclaracion)
{
    bool agregado = false;
    ErrorTrap trap;
    trap.step("Agregar Objeto", [&] {
        // " dec_303 " would become "DEC_303"; the names of the fixed list already have this form.
        const std::string clave = kovel::text::ucaseTrim(p_strNombre);
        auto objeto = Collection::create();
        if (!exigir(objGestorObjetos).booCrearObjeto(clave, objeto))
            return;
        // A key already present throws 457; the new instance is dropped.
        exigir(p_colDeclaracion).add(objeto, clave);
        agregado = true;
    });
    return agregado && trap.ok();
}

bool clsComun::booNuevo(CollectionPtr& p_colDeclaracion, const std::string& /*p_strModelo*/)
{
    // A return inside the lambda leaves just the step, so the outcome travels in this flag,
    // captured by reference.
    bool correcto = true;
    ErrorTrap trap;
    trap.step("Nuevo", [&] {
        for (const std::string& nombre : m_colNombresObjetos) {
            // booAgregarObjeto traps its own errors, so a failure arrives here as False, not as an
            // exception. A second booNuevo on a filled collection stops at "DECLARACION", whose
            // key is already there.
            if (!booAgregarObjeto(nombre, p_colDeclaracion)) {
                correcto = false;
                return;
            }
        }
    });
    return correcto && trap.ok();
}

// On False the map may be partly filled, since nothing is rolled back; callers must go by the
// result, not by the map's contents.
bool clsComun::booObtenerMAC_FIC(CollectionPtr& p_colValores, CollectionPtr& p_colMAC_FIC)
{
    bool correcto = true;
    ErrorTrap trap;
    trap.step("Obtener MAC FIC", [&] {
        exigir(p_colMAC_FIC);
        const CollectionPtr& mapa = p_colMAC_FIC;
        // Without a manager no writer gets built to empty the map, so it is emptied here, before
        // the next line ends the step. The previous build's entries are thus not left behind.
        if (!objGestorObjetos) mapa->clear();
        auto& objetos = exigir(objGestorObjetos);
        // Written after the keys of the last build, which every build over
        // the same definitions repeats (the writer empties the map first).
        clsEscritorMapa escritor(mapa, objetos.colMoldeMapa(kMoldeFichero));
        // Checked after the writer exists, so missing values also leave an emptied map rather than
        // the last declaration's data.
        exigir(p_colValores);
        const CollectionPtr& valores = p_colValores;
        for (const std::string& nombre : m_colNombresObjetos) {
            if (!objetos.booObtenerMAC_FIC(valores->collection(nombre), nombre, escritor, kovel::Value(false))) {
                correcto = false;
                return;
            }
        }

        auto tabla = Collection::create();
        const std::string modelo = valores->collection("DECLARACION")->item("MODELO").toText();
        const auto& reglas = Principal::objControlPartidas;
        // Missing rules and a model they do not handle both lead to the generic table below. Once
        // the rules accept the model, their failure is final: there is no falling back to the
        // objects' boxes.
        if (reglas && reglas->booModeloTratable(modelo)) {
            if (!reglas->booGenerarTablaPartidas(modelo, objetos, valores, tabla)) {
                correcto = false;
                return;
            }
        } else {
            for (const std::string& nombre : m_colNombresObjetos) {
                if (!objetos.booObtenerTablaPartidas(valores->collection(nombre), nombre, tabla, false)) {
                    correcto = false;
                    return;
                }
            }
        }
        escritor.Agregar(kovel::Value::object(tabla), "TABLA_PARTIDAS");
        escritor.Terminar();
        // Reached after a complete build only, as the failure paths return earlier; a half-written
        // map therefore cannot become the mold. When the build did not follow the kept mold, the
        // finished map supplies the one for the next build.
        if (!escritor.booSegunMolde()) objetos.MoldeMapa(kMoldeFichero, clsEscritorMapa::colMolde(*mapa));
    });
    return correcto && trap.ok();
}

// Follows the steps of booObtenerMAC_FIC with its own mold, but adds no box table.
bool clsComun::booObtenerMAC_IMP(CollectionPtr& p_colValores, CollectionPtr& p_colMAC_IMP)
{
    bool correcto = true;
    ErrorTrap trap;
    trap.step("Obtener MAC IMP", [&] {
        exigir(p_colMAC_IMP);
        const CollectionPtr& mapa = p_colMAC_IMP;
        if (!objGestorObjetos) mapa->clear();
        auto& objetos = exigir(objGestorObjetos);
        clsEscritorMapa escritor(mapa, objetos.colMoldeMapa(kMoldeImpresion));
        exigir(p_colValores);
        const CollectionPtr& valores = p_colValores;
        for (const std::string& nombre : m_colNombresObjetos) {
            // Print texts are always in the Spanish form.
            if (!objetos.booObtenerMAC_IMP(valores->collection(nombre), nombre, escritor, false, "C")) {
                correcto = false;
                return;
            }
        }
        escritor.Terminar();
        if (!escritor.booSegunMolde()) objetos.MoldeMapa(kMoldeImpresion, clsEscritorMapa::colMolde(*mapa));
    });
    return correcto && trap.ok();
}

void clsComun::DebugValores(std::string p_strRuta, CollectionPtr& p_colValores)
{
    try {
        const std::string carpeta = ZEG_FIC::strComponerRuta(p_strRuta, "_TMP");
        std::error_code ec;
        const std::filesystem::path nativa(kovel::paths::nativePath(carpeta));
        // A folder that already exists is no failure; a new one is private.
        if (std::filesystem::create_directory(nativa, ec))
            kovel::files::shareFolder(nativa.string(), 0700);
        // Tested after the folder step, so a call without manager or values can still leave an
        // empty "_TMP".
        if (!objGestorObjetos || !p_colValores)
            return;
        for (const std::string& nombre : m_colNombresObjetos) {
            // The inner try keeps one object's failure from stopping the dump of those after it;
            // the outer one covers the path and folder work.
            try {
                objGestorObjetos->MostrarValoresObjeto(carpeta, p_colValores->collection(nombre), nombre);
            } catch (...) {
            }
        }
    } catch (...) {
    }
}

std::string clsComun::strReferencia(CollectionPtr& p_colDeclaracion)
{
    std::string referencia;
    try {
        if (objGestorObjetos && p_colDeclaracion)
            objGestorObjetos->RecuperarValor("DECLARACION", "REF_DECL", referencia,
                                             p_colDeclaracion->collection("DECLARACION"));
    } catch (...) {
        // Drops whatever was written to the text before the exception, so a failed read gives ""
        // and not a fragment.
        referencia.clear();
    }
    return referencia;
}

bool clsComun::booInternet()
{
    try {
        // Any non-empty text counts as set, so "0" gives true just as "1" does. A missing manager
        // or a failed read gives false.
        return objGestorParametros && !objGestorParametros->strParametro("F_INTERNET").empty();
    } catch (...) {
        return false;
    }
}

std::string clsComun::strRecuperarModelo(CollectionPtr& p_colDeclaracion)
{
    std::string modelo;
    try {
        // Uses try instead of ErrorTrap, so the box carries this function's fixed text and not the
        // error's description.
        modelo = exigir(p_colDeclaracion).collection("DECLARACION")->item("MODELO").toText();
    } catch (...) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "",
                           "Recuperación del modelo: La colección pasada como parámetro es incorrecta.");
        modelo.clear();
    }
    // Also reached after the catch above: an invalid collection shows its own box first and then
    // this one, while an empty MODELO shows this one alone.
    if (modelo.empty())
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "", "Modelo sin asignar");
    return modelo;
}

} // namespace tormik
