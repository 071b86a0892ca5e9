// Writing an IMP container; see fic_imp.h.
#include "printing/fic_imp.h"

#include "common/zeg_adicionales.h"
#include "common/zeg_fic.h"
#include "digest/cls_zev_md5.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "printing/fichero_texto.h"
#include "printing/traza.h"
#include "printing/zeg_for_fic.h"

#include <utility>
#include <vector>

namespace {

using kovel::CollectionPtr;

using ValoresCabeceraIMP = std::vector<std::pair<std::string, std::string>>;

// One header line of the record from the values, or "" with an error line
// naming the field when a value would not read back: a number with more
// digits, or a text with more characters, than its field holds (the field
// would keep only a part of it), or a text holding a line break (it would
// split the line), or a character Windows-1252 lacks (it would come back as
// "?").
bool booLineaCabeceraIMP(const CollectionPtr& p_colFormato, const std::string& p_strRegistro,
                         const ValoresCabeceraIMP& p_valores, std::string& p_strLinea, const char* p_strProc,
                         CollectionPtr& p_colInforme)
{
    // The lookup goes by record name in the loaded format. A name the format does not define is
    // logged and returns false with p_strLinea untouched, as the other refusals below do.
    const CollectionPtr registro = ZEG_FOR_FIC::colRecuperarRegistro(p_colFormato, p_strRegistro);
    if (!registro) {
        B_FUN_IMAGEN::LogAgregarError("El formato no tiene el registro '" + p_strRegistro + "'.", p_strProc,
                                      p_colInforme, false);
        return false;
    }
    // The values are keyed by field name so that the walk below can find each one by the key of
    // the format's field.
    auto valores = kovel::Collection::create();
    for (const auto& [campo, valor] : p_valores)
        valores->add(kovel::Value(valor), campo);
    // The walk follows the fields of the format, not the list of values. A field that was given no
    // value is passed over, and so is one flagged CPO_DEFINE_TIPO, whose value gets none of the
    // checks below.
    for (const auto& c : *ZEG_FOR_FIC::colCamposRegistro(registro)) {
        const auto campo = c.value.objectAs<kovel::Collection>();
        const kovel::Value* valor = valores->find(c.key);
        if (!valor || campo->item("CPO_DEFINE_TIPO").toBool().value_or(false))
            continue;
        const std::string texto = valor->toText();
        const std::string nombre = campo->item("CPO_NOM").toText();
        // A CPO_LON that does not read as a number becomes 0, and the width check at the end of
        // the loop applies only from 1 up, so such a field takes a value of any length.
        const long ancho = campo->item("CPO_LON").toLong().value_or(0);
        long largo = 0;
        // For a NUM field only the digits count, so a sign or a separator takes no room: "-1.234"
        // counts as 4. A LONG_RIM of 20480 counts as 5 and is refused when the field is 4 wide.
        if (campo->item("CPO_TIP").toText() == "NUM") {
            for (char ch : texto)
                largo += ch >= '0' && ch <= '9' ? 1 : 0;
        } else {
            // Blanks around a text do not count towards its length, and the search for a line
            // break looks at the same trimmed text.
            largo = kovel::text::len(kovel::text::trimBlanks(texto));
            if (kovel::text::trimBlanks(texto).find_first_of("\r\n") != std::string::npos) {
                B_FUN_IMAGEN::LogAgregarError("El valor del campo " + nombre + " del registro " + p_strRegistro +
                                                  " contiene un salto de línea.",
                                              p_strProc, p_colInforme, false);
                return false;
            }
        }
        // The container is Windows-1252: a character it lacks would come
        // back as "?".
        std::string bytes;
        // Only the success of this strict conversion matters; bytes is not used afterwards.
        // FicheroTexto::escribirLinea converts again when the line is written, and that conversion
        // replaces characters instead of failing, so the refusal has to happen here.
        if (!kovel::codepage::fromUtf8(texto, kovel::codepage::CodePage::Windows1252, bytes)) {
            B_FUN_IMAGEN::LogAgregarError("El valor '" + texto + "' del campo " + nombre + " del registro " +
                                              p_strRegistro + " tiene caracteres que Windows-1252 no puede guardar.",
                                          p_strProc, p_colInforme, false);
            return false;
        }
        if (ancho >= 1 && largo > ancho) {
            B_FUN_IMAGEN::LogAgregarError("El valor del campo " + nombre + " del registro " + p_strRegistro +
                                              " tiene " + std::to_string(largo) + " caracteres y el campo sólo " +
                                              std::to_string(ancho) + ".",
                                          p_strProc, p_colInforme, false);
            return false;
        }
    }
    // Reached only when no field was refused, so the caller never receives a line built from a
    // value that failed a check.
    p_strLinea = ZEG_FOR_FIC::strGenerarRegistro(registro, valores);
    return true;
}

// Length in bytes of a file whose size goes into the header. It throws instead of returning a
// marker value, which lets booGenerarFichero use the result directly and leave a missing metafile
// to its catch block.
std::int64_t lngTamanoFicheroIMP(const std::string& p_strRuta)
{
    std::string error;
    const auto largo = kovel::files::fileLength(kovel::paths::nativePath(p_strRuta), &error);
    if (!largo)
        throw kovel::RuntimeError(kovel::err::FileNotFound, error);
    return *largo;
}

} // namespace

// Builds the container in a fixed order: header lines, metafiles, RIM file, hash. p_strFichero
// goes in and out: when blank on entry it comes back holding the temporary path. Failures are
// logged in p_colInforme and give false. After a false result the path may name a file holding
// only part of the container, so the result must be checked before the file is used.
bool clsFicIMP::booGenerarFichero(const std::string& p_strRIM, std::int32_t p_lngNumRIM,
                                  const kovel::CollectionPtr& p_colWMF,
                                  const kovel::CollectionPtr& p_colVariablesInternet, std::string& p_strFichero,
                                  kovel::CollectionPtr& p_colInforme)
{
    static const char* proc = "booGenerarFichero";
    auto info = [&](const std::string& t) { B_FUN_IMAGEN::LogAgregarInfo(t, proc, p_colInforme); };
    auto error = [&](const std::string& t) { B_FUN_IMAGEN::LogAgregarError(t, proc, p_colInforme, false); };
    bool bien = true;
    try {
        info("Generación de fichero");
        if (!ZEG_FIC::booExisteFichero(p_strRIM)) {
            error("No se encuentra el archivo RIM '" + p_strRIM + "'.");
            return false;
        }
        // The size is measured before anything is written because the CF1 line, which carries it,
        // stands ahead of the RIM data in the container.
        const std::int64_t longRIM = lngTamanoFicheroIMP(p_strRIM);
        info("Tamaño fichero RIM: " + std::to_string(longRIM));
        if (kovel::text::trim(p_strFichero).empty()) {
            p_strFichero = ZEG_FIC::strNombreFicheroTemporal("ZEV");
            if (p_strFichero.empty())
                throw kovel::RuntimeError(kovel::err::PathFileAccess, "No se pudo crear un fichero temporal.");
            info("Fichero resultado temporal: " + p_strFichero);
        } else {
            ZEG_FIC::booBorrarFichero(p_strFichero);
        }
        // A null collection counts as empty. The loops below then run zero times and never touch
        // the null pointer.
        const int numVars = p_colVariablesInternet ? p_colVariablesInternet->count() : 0;
        const int numWMF = p_colWMF ? p_colWMF->count() : 0;

        // Every line is built and checked before the container is opened, so
        // a value that would not read back writes nothing.
        std::vector<std::pair<std::string, std::string>> lineas;   // line, its trace form
        // Checks one record and queues it without writing. The second text of the pair is what the
        // log shows when the line is written, so the line itself is not logged.
        auto agregar = [&](const std::string& registro, const ValoresCabeceraIMP& valores) {
            std::string linea;
            if (!booLineaCabeceraIMP(colFormato, registro, valores, linea, proc, p_colInforme))
                return false;
            lineas.emplace_back(linea, strTrazaSinClave(linea));
            return true;
        };
        // The && stops at the first refused record. CF1 announces how many CAW and VR: lines
        // follow: two metafiles and one variable give DEF, CF1, CAW, CAW, VR:, with NUM_WMF 2 and
        // NUM_VARS 1.
        bien = agregar("DEF", {{"TIPO", "IMP"}, {"SUBTIPO", "WMF+RIM"}}) &&
               agregar("CF1", {{"NUM_WMF", std::to_string(numWMF)},
                               {"LONG_RIM", std::to_string(longRIM)},
                               {"NUM_RIM", std::to_string(p_lngNumRIM)},
                               {"NUM_VARS", std::to_string(numVars)}});
        std::vector<std::string> metafiles;
        // Collections count from 1. Testing bien in the condition ends the loop at the first
        // refused line.
        for (int i = 1; bien && i <= numWMF; ++i) {
            const auto wmf = p_colWMF->collection(i);
            metafiles.push_back(wmf->item("FICHERO").toText());
            bien = agregar("CAW", {{"COD_WMF", wmf->item("CODIGO").toText()},
                                   {"LON_WMF", std::to_string(lngTamanoFicheroIMP(metafiles.back()))}});
        }
        for (int i = 1; bien && i <= numVars; ++i) {
            const auto var = p_colVariablesInternet->collection(i);
            // Name and value share one field, trimmed and joined by "=", so " A " and " 1 " become
            // "A=1". The width check therefore applies to the joined text.
            bien = agregar("VR:", {{"VARIABLE", kovel::text::trim(var->item("NOMBRE").toText()) + "=" +
                                                    kovel::text::trim(var->item("VALOR").toText())}});
        }
        if (bien) {
            impresion::FicheroTexto contenedor;
            contenedor.abrir(p_strFichero, impresion::FicheroTexto::Modo::Salida);
            for (const auto& [linea, traza] : lineas) {
                info("Grabar: '" + traza + "'.");
                contenedor.escribirLinea(linea);
            }
            // The file must be closed before the appends below, which open it by path: header
            // bytes still in the stream's buffer would otherwise not be on disk yet. Closing
            // explicitly also turns a failed last write into a throw, which the destructor would
            // not report.
            contenedor.cerrar();
        }
        // The metafiles go in the same order as their CAW lines, so the LON_WMF of the first line
        // belongs to the first block. Changing one order without the other breaks that match.
        for (std::size_t i = 0; bien && i < metafiles.size(); ++i) {
            info("Agregamos fichero WMF: '" + metafiles[i] + "'.");
            if (!ZEG_FIC::booAgregarFichero(p_strFichero, metafiles[i])) {
                error("Error al agregar fichero.");
                bien = false;
            }
        }
        if (bien) {
            info("Agregamos fichero RIM: '" + p_strRIM + "'.");
            if (!ZEG_FIC::booAgregarFichero(p_strFichero, p_strRIM)) {
                error("Error al agregar fichero.");
                bien = false;
            }
        }
        // The hash step runs once the header, the metafiles and the RIM are all in place. Any
        // append has to stay ahead of it.
        if (bien) {
            info("Agregamos HASH.");
            clsZevMD5 marca;
            marca.booUtilizarTemporal = false;
            if (!marca.booCodificarFichero(p_strFichero)) {
                error("Error al agregar el HASH.");
                bien = false;
            }
        }
    } catch (const std::exception& e) {
        // Length, temporary path and write failures thrown above all end here, so the caller sees
        // them as a logged error and false, not as an exception.
        B_FUN_IMAGEN::LogAgregarError(e.what(), proc, p_colInforme, true);
        bien = false;
    }
    if (bien)
        info("Fichero generado correctamente.");
    return bien;
}
