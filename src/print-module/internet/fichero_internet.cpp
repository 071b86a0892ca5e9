// The run's internet filing file: each declaration added to the writer, the
// check that the declarations belong in one file, and the generation.
#include "print-module/internet/operaciones_internet.h"

#include "common/zeg_fic.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/cls_qorika.h"
#include "print-module/core/principal.h"
#include "print-support/cls_gestor_xml.h"

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
namespace text = kovel::text;

namespace tormik::QORIKA {

namespace {

// Entity rows a group return always hands over, and the number of its first.
constexpr std::int32_t kFilasEntidades = 53;
// Only model 353 passes this 2 to the writer as the first row. Every other model passes 1, the
// starting value of primeraFila in booAcumularDeclaracionInternet.
constexpr std::int32_t kPrimeraFilaEntidades = 2;

// Turns a missing manager into runtime error 91 instead of a null dereference. It is called inside
// the trap steps, so the function concerned reports false.
clsgestorObjetos& gestor(clsQORIKA& q)
{
    if (!q.objGestorObjetos)
        throw kovel::RuntimeError(91, "No hay gestor de objetos.");
    return *q.objGestorObjetos;
}

// The same guard for the writer. booGenerarFicheroInternet goes through it for the generation
// only, and afterwards tests q.objGestorXML itself, because its clean-up must also work without a
// writer.
clsGestor_XML& generador(clsQORIKA& q)
{
    if (!q.objGestorXML)
        throw kovel::RuntimeError(91, "No hay gestor del fichero Internet.");
    return *q.objGestorXML;
}

clsDeclaracionModelo& modelo(clsDeclaracionModelo* m)
{
    if (!m)
        throw kovel::RuntimeError(91, "No hay objeto de la declaración.");
    return *m;
}

// Values are keyed by the property's counter, not its name: a counter of 12 gives "K_12". Two
// properties sharing a counter would collide in the same collection.
std::string clave(clsQORIKA& q, const char* propiedad)
{
    return "K_" + std::to_string(gestor(q).lngContador("INTERNET", propiedad));
}

} // namespace

// Builds the print map, for 353 also the entity rows, and hands both to the writer together with a
// new page-record file. p_strFicheroImpresion is an output and its incoming value is overwritten.
// The result is true only if no step failed.
bool booAcumularDeclaracionInternet(clsQORIKA& q, clsDeclaracionModelo* p_objDeclaracion, CollectionPtr& v,
                                    CollectionPtr& p_colBloques, std::string& p_strFicheroImpresion,
                                    const std::string& p_strModelo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Acumular Declaración Internet";
    // Trimmed once, because the text is both compared with "353" and appended to "RP" to name the
    // section. A trailing blank would break both.
    const std::string m = text::trim(p_strModelo);
    CollectionPtr mapa = Collection::create();
    CollectionPtr tablas = Collection::create();
    std::int32_t primeraFila = 1;
    // 1. The page-record file, handed back at once so that every path of
    // the run can remove it.
    trap.step(titulo, [&] {
        p_strFicheroImpresion = ZEG_FIC::strNombreFicheroTemporal("ZEI");
        if (text::trim(p_strFicheroImpresion).empty())
            throw kovel::RuntimeError(75, "No se pudo crear el fichero de impresión de la declaración.");
    });
    // 2. The print map.
    trap.step(titulo, [&] {
        // A false result marks the trap without throwing, so the function goes on to the
        // hand-over, which settles who removes the page-record file.
        if (!modelo(p_objDeclaracion).booObtenerMAC_IMP(v, mapa))
            trap.markFailed();
    });
    // 3. The entity rows of a group return.
    if (m == "353") {
        primeraFila = kPrimeraFilaEntidades;
        CollectionPtr entidades = Collection::create();
        // The index handed to the model class runs from 1 to 53, both included.
        for (std::int32_t i = 1; i <= kFilasEntidades; ++i) {
            // Each pass needs its own collection, since the list keeps it. Reusing one would leave
            // 53 references to the same row.
            CollectionPtr fila = Collection::create();
            trap.step(titulo, [&] {
                if (!modelo(p_objDeclaracion).booObtenerMAC_IMP_Ent(i, v, fila))
                    trap.markFailed();
            });
            // Added outside the step, so a row that failed still takes its place and the later
            // rows keep their positions.
            entidades->add(fila);
        }
        // The key is the table name that the RP353 rows of the file format use.
        tablas->add(entidades, "ENTIDAD");
    }
    // 4-5. The model's section, then the declaration itself; from here the
    // writer owns the page-record file and removes it.
    bool entregado = false;
    trap.step(titulo, [&] {
        // Model 303 gives "RP303", the name of that model's section in the format table. It must
        // be set before AddDeclaracion is called.
        generador(q).strNomRegistroP = "RP" + m;
        // Set before the call, not after it: if AddDeclaracion itself fails, the writer already
        // counts as owner. It stays false only when the writer is missing, as generador throws on
        // the line above.
        entregado = true;
        generador(q).AddDeclaracion(mapa, tablas, p_colBloques, false, p_strFicheroImpresion, primeraFila);
    });
    // Removes the file only while this function still owns it. The blank test skips the case where
    // step 1 produced no name.
    if (!entregado && !text::trim(p_strFicheroImpresion).empty())
        ZEG_FIC::booBorrarFichero(p_strFicheroImpresion);
    return trap.ok();
}

// Works in two phases: every declaration is checked first, and only when all of them pass is
// p_colXML emptied and filled. After a failed check the header map is left as it was.
bool booValidarModeloEjercicioPeriodoXML(clsQORIKA& q, CollectionPtr& p_colDatosInternet, CollectionPtr& p_colErrores,
                                         CollectionPtr& p_colXML)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Validar Modelo, Ejercicio y Período XML";
    bool errores = false;
    // Records the entry and raises errores, which is kept apart from the trap: a rejected
    // declaration is a normal outcome, not a runtime error. Both must be clear for a true result.
    auto error = [&](const char* codigo, const std::string& sufijo) {
        errores = true;
        Principal::AlmacenarError(q.objGestorErrores, q.objGestorMensajes, codigo, "GRV",
                                  q.lngNumeroDeclaracionProceso(), kReferenciaComprobacion, p_colErrores, sufijo);
    };
    trap.step(titulo, [&] {
        if (!p_colDatosInternet || p_colDatosInternet->empty())
            throw kovel::RuntimeError(5, "No hay declaraciones para el fichero Internet.");
        std::string periodoReferencia;
        std::int32_t ejercicioReferencia = 0;
        CollectionPtr nifs = Collection::create();
        bool primera = true;
        for (const auto& e : *p_colDatosInternet) {
            const CollectionPtr internet = e.value.objectAs<Collection>()->collection("INTERNET");
            std::string modeloXML, periodo, nif;
            std::int32_t ejercicio = 0;
            gestor(q).RecuperarValor("INTERNET", "XML_MODELO", modeloXML, internet);
            gestor(q).RecuperarValor("INTERNET", "XML_EJERCICIO", ejercicio, internet);
            gestor(q).RecuperarValor("INTERNET", "XML_PERIODO", periodo, internet);
            gestor(q).RecuperarValor("INTERNET", "XML_NIF", nif, internet);
            // Compared without outer blanks or case, so "12x " and "12X" count as the same NIF.
            // The error entry still carries the text as it was read.
            const std::string nifClave = text::ucaseTrim(nif);
            if (nifs->contains(nifClave))
                error("110", nif);
            else
                nifs->add(Value(nifClave), nifClave);
            if (modeloXML != "303" && modeloXML != "310" && modeloXML != "390" && modeloXML != "391"
                && modeloXML != "322" && modeloXML != "353")
                error("005", modeloXML);
            // The first declaration supplies the reference period and year, so its own comparisons
            // below cannot fail.
            if (primera) {
                periodoReferencia = periodo;
                ejercicioReferencia = ejercicio;
                primera = false;
            }
            if (periodo != periodoReferencia)
                error("109", "");
            if (ejercicio != ejercicioReferencia)
                error("108", modeloXML);
            // Tested once per declaration, after all its checks. One declaration can therefore
            // leave several entries, for example 109 and 108 when both period and year differ, but
            // the ones after it are not examined.
            if (errores)
                break;
        }
    });
    if (trap.ok() && !errores)
        trap.step(titulo, [&] {
            p_colXML->clear();
            // Item 1 exists here, because an empty collection was refused above. Period and year
            // have been found equal in all declarations, so the first can speak for them.
            const CollectionPtr internet = p_colDatosInternet->collection(1)->collection("INTERNET");
            // These four are exactly the properties of the format's R0 section. A property added
            // there needs adding here too, under the key made by clave.
            for (const char* propiedad : {"XML_MODELO", "XML_EJERCICIO", "XML_COD_PERIODO", "XML_ORIGEN"}) {
                Value valor = gestor(q).varValorDefecto("INTERNET", propiedad);
                gestor(q).RecuperarValor("INTERNET", propiedad, valor, internet);
                p_colXML->add(valor, clave(q, propiedad));
            }
        });
    return trap.ok() && !errores;
}

// Returns early on success. On failure it first deals with the file at the path and then stores
// one error entry, each in its own step so that trouble in the deletion does not suppress the
// entry.
bool booGenerarFicheroInternet(clsQORIKA& q, const std::string& p_strFicheroInternet,
                               CollectionPtr& /*p_colDatosInternet*/, CollectionPtr& p_colErrores,
                               CollectionPtr& p_colXML)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Generar Fichero Internet";
    bool generado = false;
    trap.step(titulo, [&] {
        generado = generador(q).booGenerarFichero(p_strFicheroInternet, p_colXML, false,
                                                  q.lngNumeroDeclaracionProceso(), true);
    });
    if (generado && trap.ok())
        return true;
    // No half-written file stays where the main program looks for it. A
    // file written into the run's temporary never reached the path: what
    // stands there is the earlier run's, and it stays.
    if (!q.objGestorXML || q.objGestorXML->intFicheroDestino < 0)
        trap.step(titulo, [&] { ZEG_FIC::booBorrarFichero(p_strFicheroInternet); });
    trap.step(titulo, [&] {
        // Read after the failed generation, when the writer has set its code. Without a writer the
        // code is empty and falls to the general message below.
        const std::string codigoGenerador = q.objGestorXML ? q.objGestorXML->strCodigoError : std::string();
        // "E2" gives message 106, for instance. Anything not listed, the empty code included,
        // gives 107.
        const char* codigo = codigoGenerador == "E1"   ? "105"
                             : codigoGenerador == "E2" ? "106"
                             : codigoGenerador == "E3" ? "112"
                                                       : "107";
        Principal::AlmacenarError(q.objGestorErrores, q.objGestorMensajes, codigo, "GRV",
                                  q.lngNumeroDeclaracionProceso(), kReferenciaGeneracion, p_colErrores, "");
    });
    return false;
}

} // namespace tormik::QORIKA
