// Reading an IMP container back; see fic_imp.h.
#include "printing/fic_imp.h"

#include "common/zeg_fic.h"
#include "digest/cls_zev_md5.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/value.h"
#include "printing/cls_ftp.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/fichero_texto.h"
#include "printing/fichero_trabajo.h"
#include "printing/traza.h"
#include "printing/zeg_for_fic.h"

#include <algorithm>
#include <cmath>

// One reader is handed by reference from booCargar to every loading step, so each
// booCargarRegistro takes up where the last one stopped. Declared only by name in the header, it
// keeps FicheroTexto out of fic_imp.h.
class clsFicIMP::LectorContenedor {
public:
    impresion::FicheroTexto fichero;
};

namespace {

using kovel::CollectionPtr;

// A count or size of the header: the leading numeric value of its text,
// rounded with ties to even; empty counts as 0. A value no file could hold
// is kept far past any file's end, so that every range check refuses it.
std::int64_t lngNumeroCabeceraIMP(const std::string& p_strTexto)
{
    // 1e15 is exact in a double and far below the int64_t limit, so adding it to a file position
    // cannot overflow.
    constexpr double kMaximo = 1e15;
    const double v = kovel::leadingNumber(kovel::text::trim(p_strTexto));
    if (!std::isfinite(v))
        return static_cast<std::int64_t>(kMaximo);
    // The value is clamped before the cast because converting a double outside the int64_t range
    // is undefined. Negative numbers stay negative: as a size they fail the range check, as a loop
    // count they give no turns, and as NUM_RIM they match no record count.
    return static_cast<std::int64_t>(std::nearbyint(std::fmax(-kMaximo, std::fmin(kMaximo, v))));
}

// The bytes a block of the container may take: those before the mark line.
// A block of p_lngTamano bytes at 1-based p_lngPosicion must end there; a
// file too short to hold a mark holds no block at all.
bool booBloqueDentroIMP(const std::string& p_strFichero, std::int64_t p_lngPosicion, std::int64_t p_lngTamano,
                        const char* p_strProc, CollectionPtr& p_colInforme)
{
    // An unknown length gives -1, and so does a file one byte shorter than the mark. With datos
    // below 0 even an empty block at position 1 is refused, since 0 <= -1 is false.
    const auto largo = kovel::files::fileLength(kovel::paths::nativePath(p_strFichero));
    const std::int64_t datos = largo ? *largo - clsZevMD5::kLongitudMarca : -1;
    // Position is 1-based, so position - 1 is the number of bytes before the block. With 100 data
    // bytes, a block of 20 at position 81 ends at 80 + 20 = 100 and fits; one of 21 does not. An
    // empty block at position 101 is still accepted.
    if (p_lngTamano >= 0 && p_lngPosicion >= 1 && p_lngPosicion - 1 + p_lngTamano <= datos)
        return true;
    B_FUN_IMAGEN::LogAgregarError("El bloque de " + std::to_string(p_lngTamano) + " bytes de la posición " +
                                      std::to_string(p_lngPosicion) + " no cabe en los " +
                                      std::to_string(std::max<std::int64_t>(datos, 0)) +
                                      " bytes de datos del fichero.",
                                  p_strProc, p_colInforme, false);
    return false;
}

// A block of the container copied out to p_strDestino once it is known to
// lie within the file's data.
bool booExtraerBloqueIMP(const std::string& p_strFichero, std::int64_t p_lngPosicion, std::int64_t p_lngTamano,
                         std::string& p_strDestino, const char* p_strProc, CollectionPtr& p_colInforme)
{
    // The && keeps the copy from starting when the range is refused, so the destination is then
    // left as it was. All blocks of both forms are taken out through here, which puts each
    // announced size through the check.
    return booBloqueDentroIMP(p_strFichero, p_lngPosicion, p_lngTamano, p_strProc, p_colInforme) &&
           ZEG_FOR_FIC::booExtraerCadenadeFichero(p_strFichero, p_lngPosicion, p_lngTamano, p_strDestino);
}

std::string strCampoIMP(const CollectionPtr& p_colValores, const char* p_strCampo)
{
    // A null record and a missing field both read as "", which lngNumeroCabeceraIMP turns into 0;
    // a layout without NUM_VARS therefore loads no variables instead of failing.
    const kovel::Value* v = p_colValores ? p_colValores->find(p_strCampo) : nullptr;
    return v ? v->toText() : std::string();
}

} // namespace

// Searches an upper-case copy but cuts the original, so the offsets of the two must agree. For
// "VR:password = x" the word is found at 3, igual moves from 11 to the sign at 12, and the result
// is "VR:password =****". Everything after the sign is dropped, whatever the value contains.
std::string clsFicIMP::strTrazaSinClave(const std::string& p_strLinea)
{
    static const std::string kClave = "PASSWORD";
    const std::string mayusculas = kovel::text::ucase(p_strLinea);
    // An occurrence not followed by "=" is passed over and the search goes on, so a line that
    // mentions the word earlier still has its value hidden.
    for (std::size_t p = mayusculas.find(kClave); p != std::string::npos; p = mayusculas.find(kClave, p + 1)) {
        std::size_t igual = p + kClave.size();
        while (igual < mayusculas.size() && (mayusculas[igual] == ' ' || mayusculas[igual] == '\t'))
            ++igual;
        if (igual < mayusculas.size() && mayusculas[igual] == '=')
            return p_strLinea.substr(0, igual + 1) + "****";
    }
    return p_strLinea;
}

// Clears what an earlier load left, checks the mark, reads the DEF line and hands over to the
// loader of the form it announces. colFormato must already be filled by booCargarFormato, since
// the lines are recognised through it. After a False the collections may hold what was read up to
// the failure.
bool clsFicIMP::booCargar(const std::string& p_strFichero, clsGesDocZEV& p_objGesDoc, bool& p_booGuardar,
                          kovel::CollectionPtr& p_colInforme)
{
    static const char* proc = "booCargar";
    auto info = [&](const std::string& t) { B_FUN_IMAGEN::LogAgregarInfo(t, proc, p_colInforme); };
    auto error = [&](const std::string& t) { B_FUN_IMAGEN::LogAgregarError(t, proc, p_colInforme, false); };
    bool bien = true;
    // Both stand outside the try so that the file can still be closed after an exception.
    LectorContenedor lector;
    bool abierto = false;
    try {
        p_booGuardar = false;
        colRegsRIM.reset();
        // The copies of an earlier load are this object's: they go now.
        BorrarCopiasWMF();
        colVariables.reset();
        objFTP.reset();
        info("Carga del fichero " + p_strFichero);
        // Created before the file is looked for, so a missing file leaves an empty collection here
        // and not a null one.
        colRegsRIM = kovel::Collection::create();
        if (!ZEG_FIC::booExisteFichero(p_strFichero)) {
            error("No se encuentra '" + p_strFichero + "'.");
            return false;
        }
        clsZevMD5 marca;
        // The result is only kept at this point: whether a bad mark refuses the load depends on
        // the form, which is not known until DEF has been read.
        const bool marcaBien = marca.booDecodificarFichero(p_strFichero);
        if (marcaBien)
            info("MD5 comprobado correctamente.");
        else
            error("Error MD5: " + marca.strError());
        lector.fichero.abrir(p_strFichero, impresion::FicheroTexto::Modo::Lectura);
        // Set only after abrir has returned, so a failed opening is not followed by cerrar.
        abierto = true;
        info("Fichero abierto");
        CollectionPtr def;
        // DEF must be the first line read, because its TIPO and SUBTIPO decide whether CF1 or CF2
        // is expected next.
        bien = booCargarRegistro(lector, "DEF", def, p_colInforme);
        if (bien) {
            const std::string tipo = strCampoIMP(def, "TIPO");
            const std::string subtipo = kovel::text::ucaseTrim(strCampoIMP(def, "SUBTIPO"));
            info("Tipo de fichero: " + tipo);
            info("Subtipo de fichero: " + subtipo);
            // TIPO is compared exactly as read, while SUBTIPO has been trimmed and put in upper
            // case.
            if (tipo == "IMP" && subtipo == "WMF+RIM") {
                // The CAW lines are added to this collection, so it has to exist before the loader
                // runs. For the second form it stays null.
                colArchivosWMF = kovel::Collection::create();
                if (!marcaBien) {
                    error("Error de comprobación MD5: " + marca.strError());
                    bien = false;
                } else if (!booCargarFichero_Formato1(p_strFichero, lector, abierto, p_colInforme)) {
                    error("Error al cargar Fichero Formato1");
                    bien = false;
                }
            } else if (tipo == "XML" && subtipo == "XML:RP") {
                // Set before the loader is called, so the caller sees True even when loading the
                // second form then fails.
                p_booGuardar = true;
                if (!booCargarFichero_Formato2(p_strFichero, lector, abierto, p_objGesDoc, p_colInforme)) {
                    error("Error al cargar Fichero Formato2");
                    bien = false;
                }
            } else {
                error("Tipo de fichero no tratable.");
                bien = false;
            }
        }
    } catch (const std::exception& e) {
        error(e.what());
        bien = false;
    }
    // The loaders close the file themselves once the header is read and turn abierto to False.
    // This closing serves the ways out before that: an unexpected record, a refused mark or an
    // exception. An error on closing also makes the result False.
    if (abierto) {
        try {
            lector.fichero.cerrar();
        } catch (const std::exception& e) {
            error(e.what());
            bien = false;
        }
    }
    if (bien)
        info("Carga realizada");
    return bien;
}

bool clsFicIMP::booCargarRegistro(LectorContenedor& p_lector, const std::string& p_strRegistro,
                                  kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colInforme)
{
    static const char* proc = "booCargarRegistro";
    auto error = [&](const std::string& t) { B_FUN_IMAGEN::LogAgregarError(t, proc, p_colInforme, false); };
    // The caller's record is emptied first and filled only at the end, so it is null after any
    // failure, never the values of a previous line.
    p_colValores.reset();
    try {
        B_FUN_IMAGEN::LogAgregarInfo("Tipo de registro esperado: '" + p_strRegistro + "'.", proc, p_colInforme);
        std::string linea;
        if (!p_lector.fichero.leerLinea(linea)) {
            error("Fin de fichero no esperado");
            return false;
        }
        // The line is traced before its type is known, so it has to be masked here: a VR: line can
        // carry the password.
        B_FUN_IMAGEN::LogAgregarInfo("Registro='" + strTrazaSinClave(linea) + "'.", proc, p_colInforme);
        std::string nombre;
        if (!ZEG_FOR_FIC::booIdentificarRegistro(colFormato, linea, nombre)) {
            error("No se pudo identificar el registro.");
            return false;
        }
        // The header has a fixed order of records, so a valid line of another type is an error
        // too. This is also what stops a count larger than the lines present: the reading fails at
        // the first line that is not of the expected type.
        if (nombre != p_strRegistro) {
            error("El tipo de registro: '" + nombre + "' no es el esperado.");
            return false;
        }
        CollectionPtr valores =
            ZEG_FOR_FIC::colValoresRegistro(linea, ZEG_FOR_FIC::colRecuperarRegistro(colFormato, nombre));
        if (!valores) {
            error("No se pudo recuperar los valores del registro.");
            return false;
        }
        p_colValores = std::move(valores);
        return true;
    } catch (const std::exception& e) {
        B_FUN_IMAGEN::LogAgregarError(e.what(), proc, p_colInforme, true);
        return false;
    }
}

// Reads the rest of the header in file order (CF1, the CAW lines, the VR: lines), then cuts the
// metafiles and the RIM block out of the bytes that follow. CF1 gives the counts and the RIM
// length; each CAW line gives the size of one metafile.
bool clsFicIMP::booCargarFichero_Formato1(const std::string& p_strFichero, LectorContenedor& p_lector,
                                          bool& p_booAbierto, kovel::CollectionPtr& p_colInforme)
{
    static const char* proc = "booCargarFichero_Formato1";
    auto info = [&](const std::string& t) { B_FUN_IMAGEN::LogAgregarInfo(t, proc, p_colInforme); };
    auto error = [&](const std::string& t) { B_FUN_IMAGEN::LogAgregarError(t, proc, p_colInforme, false); };
    impresion::FicheroTrabajo rim;
    bool bien = true;
    try {
        CollectionPtr cf1;
        if (!booCargarRegistro(p_lector, "CF1", cf1, p_colInforme))
            return false;
        const std::int64_t longRIM = lngNumeroCabeceraIMP(strCampoIMP(cf1, "LONG_RIM"));
        const std::int64_t numWMF = lngNumeroCabeceraIMP(strCampoIMP(cf1, "NUM_WMF"));
        const std::int64_t numRIM = lngNumeroCabeceraIMP(strCampoIMP(cf1, "NUM_RIM"));
        const std::int64_t numVars = lngNumeroCabeceraIMP(strCampoIMP(cf1, "NUM_VARS"));
        info("Contenido del fichero:");
        info("- Longitud RIM = " + std::to_string(longRIM));
        info("- Número   WMF   = " + std::to_string(numWMF));
        info("- Número   RIM   = " + std::to_string(numRIM));
        info("- Número   VAR   = " + std::to_string(numVars));
        // The count comes from the file and may be as large as 1e15, but each turn needs a CAW
        // line of its own, so the loop ends at the first line that is something else.
        for (std::int64_t i = 1; i <= numWMF; ++i) {
            info("Carga de la cabecera " + std::to_string(i));
            CollectionPtr caw;
            if (!booCargarRegistro(p_lector, "CAW", caw, p_colInforme))
                return false;
            // The blocks are later cut in the order of this collection, so the entries must be
            // added in the order of the CAW lines.
            colArchivosWMF->add(caw, strCampoIMP(caw, "COD_WMF"));
        }
        if (!booCargarVariables(p_lector, numVars, p_colInforme)) {
            error("Error añ cargar la variables");
            return false;
        }
        // With the last header line read, the next line's position is the first byte of the
        // metafiles. It has to be taken before the file is closed.
        std::int64_t posicion = p_lector.fichero.posicion();
        info("Posición Inicial metafiles = " + std::to_string(posicion));
        p_lector.fichero.cerrar();
        // Tells booCargar that the file is already closed; the blocks are extracted by file name,
        // without the reader.
        p_booAbierto = false;
        for (const auto& e : *colArchivosWMF) {
            const auto entrada = e.value.objectAs<kovel::Collection>();
            const std::int64_t tamano = lngNumeroCabeceraIMP(strCampoIMP(entrada, "LON_WMF"));
            info("Extracción del metafile.");
            info(" - Tamaño: " + std::to_string(tamano));
            info(" - Código: " + kovel::text::ucaseTrim(strCampoIMP(entrada, "COD_WMF")));
            // Goes in empty and is read back below as the path of the copy.
            std::string copia;
            if (!booExtraerBloqueIMP(p_strFichero, posicion, tamano, copia, proc, p_colInforme)) {
                error("Error al extraer el metafile.");
                return false;
            }
            // Noted in the entry as soon as the copy exists, so that BorrarCopiasWMF also finds it
            // when a later block fails.
            entrada->add(kovel::Value(copia), "ARCHIVO");
            info("Metafile extraido: " + copia);
            // The header holds sizes, not positions, so each start is the sum of those before.
            // From 501, with metafiles of 200 and 300 bytes, the second starts at 701 and the RIM
            // block at 1001.
            posicion += tamano;
            info("Posición del siguiente metafile " + std::to_string(posicion));
        }
        if (!booExtraerBloqueIMP(p_strFichero, posicion, longRIM, rim.ruta(), proc, p_colInforme)) {
            error("Error al extraer los registros RIM.");
            return false;
        }
        info("Carga de los registros RIM del fichero '" + rim.ruta() + "'.");
        {
            // This inner block ends the reader's life before rim, the working file it reads, goes
            // at the end of the method.
            impresion::FicheroTexto registros;
            registros.abrir(rim.ruta(), impresion::FicheroTexto::Modo::Lectura);
            std::string linea;
            // Blank lines are not records and would upset the comparison with NUM_RIM. The others
            // are kept untrimmed, with their spaces.
            while (registros.leerLinea(linea))
                if (!kovel::text::trim(linea).empty())
                    colRegsRIM->add(kovel::Value(linea));
            registros.cerrar();
        }
        // A mismatch gives False, but the records read stay in colRegsRIM.
        if (colRegsRIM->count() != numRIM) {
            error("El número de registros RIM cargados " + std::to_string(colRegsRIM->count()) +
                  " no es el esperado.");
            bien = false;
        }
    } catch (const std::exception& e) {
        B_FUN_IMAGEN::LogAgregarError(e.what(), proc, p_colInforme, true);
        bien = false;
    }
    if (bien)
        info("Carga correcta.");
    return bien;
}

// The container brings the document as an XML block and no page records; after the variables are
// read and the block is cut out, booGenerarArchivoRIM makes the records from it. The variables
// must come first, as they supply the code, version, model, language and FTP data.
bool clsFicIMP::booCargarFichero_Formato2(const std::string& p_strFichero, LectorContenedor& p_lector,
                                          bool& p_booAbierto, clsGesDocZEV& p_objGesDoc,
                                          kovel::CollectionPtr& p_colInforme)
{
    static const char* proc = "booCargarFichero_Formato2";
    auto info = [&](const std::string& t) { B_FUN_IMAGEN::LogAgregarInfo(t, proc, p_colInforme); };
    auto error = [&](const std::string& t) { B_FUN_IMAGEN::LogAgregarError(t, proc, p_colInforme, false); };
    impresion::FicheroTrabajo xml;
    impresion::FicheroTrabajo rim;
    bool bien = true;
    try {
        CollectionPtr cf2;
        if (!booCargarRegistro(p_lector, "CF2", cf2, p_colInforme))
            return false;
        const std::int64_t lonXML = lngNumeroCabeceraIMP(strCampoIMP(cf2, "LON_XML"));
        const std::int64_t numVars = lngNumeroCabeceraIMP(strCampoIMP(cf2, "NUM_VARS"));
        info("Contenido del fichero:");
        info("- Longitud XML     = " + std::to_string(lonXML));
        info("- Número Variables = " + std::to_string(numVars));
        if (!booCargarVariables(p_lector, numVars, p_colInforme))
            return false;
        // Taken before closing, as it marks the first byte of the XML block, which follows the
        // last VR: line directly.
        const std::int64_t posicion = p_lector.fichero.posicion();
        info("Posición campos XML: " + std::to_string(posicion));
        p_lector.fichero.cerrar();
        p_booAbierto = false;
        if (!booExtraerBloqueIMP(p_strFichero, posicion, lonXML, xml.ruta(), proc, p_colInforme)) {
            error("Error al extraer los campos XML.");
            return false;
        }
        // URL alone decides whose FTP data is used: a container with USUARIO and PASSWORD but no
        // URL still uses the program's.
        if (strObtenerVariable("URL").empty()) {
            info("Se utilizan los datos FTP del programa.");
            // This shares the manager's object. The other branch makes a new one, so the
            // container's user and password do not overwrite those of the program.
            objFTP = p_objGesDoc.objFTP;
        } else {
            info("El fichero trae datos FTP.");
            objFTP = std::make_shared<clsFTP>();
            objFTP->strURL = strObtenerVariable("URL");
            objFTP->strUsuario = strObtenerVariable("USUARIO");
            objFTP->strPassword = strObtenerVariable("PASSWORD");
        }
        if (!booGenerarArchivoRIM(xml.ruta(), objFTP, strObtenerVariable("CODIGO"), strObtenerVariable("VERSION"),
                                  strObtenerVariable("MODELO"), strObtenerVariable("IDIOMA"),
                                  strObtenerVariable("ONLINE"), p_objGesDoc.strBiblioteca, rim.ruta(), colRegsRIM,
                                  p_objGesDoc, p_colInforme)) {
            error("Error al generar registros RIM");
            bien = false;
        } else {
            info("Se han generado " + std::to_string(colRegsRIM->count()) + " registros RIM.");
        }
    } catch (const std::exception& e) {
        B_FUN_IMAGEN::LogAgregarError(e.what(), proc, p_colInforme, true);
        bien = false;
    }
    if (bien)
        info("Carga correcta.");
    return bien;
}

bool clsFicIMP::booCargarVariables(LectorContenedor& p_lector, std::int64_t p_lngNumero,
                                   kovel::CollectionPtr& p_colInforme)
{
    static const char* proc = "booCargarVariables";
    bool bien = true;
    try {
        colVariables = kovel::Collection::create();
        // bien in the condition stops the reading at the first bad line, since those after it
        // could no longer be matched to their place in the header.
        for (std::int64_t i = 1; bien && i <= p_lngNumero; ++i) {
            B_FUN_IMAGEN::LogAgregarInfo("Carga de la variable " + std::to_string(i) + ".", proc, p_colInforme);
            CollectionPtr vr;
            bien = booCargarRegistro(p_lector, "VR:", vr, p_colInforme) &&
                   booCargarVariable(strCampoIMP(vr, "VARIABLE"), p_colInforme, false);
        }
    } catch (const std::exception& e) {
        B_FUN_IMAGEN::LogAgregarError(e.what(), proc, p_colInforme, true);
        bien = false;
    }
    // The defaults come after the file's own variables because the first value of a name stays:
    // with "VERSION=V0200" read, this call finds the name taken and changes nothing. They are also
    // added when the reading failed, and their results do not alter bien.
    booCargarVariable("VERSION=V0100", p_colInforme, true);
    booCargarVariable("ONLINE=S", p_colInforme, true);
    return bien;
}

bool clsFicIMP::booCargarVariable(const std::string& p_strTexto, kovel::CollectionPtr& p_colInforme,
                                  bool p_booSilencioso)
{
    static const char* proc = "booCargarVariable";
    try {
        // The first "=" separates name and value, so a value may contain more of them: "URL=a=b"
        // gives URL and "a=b". A text with no "=", or starting with it, is passed over without
        // being an error.
        const std::size_t igual = p_strTexto.find('=');
        if (igual == std::string::npos || igual == 0)
            return true;
        const std::string nombre = kovel::text::ucaseTrim(p_strTexto.substr(0, igual));
        std::string valor = kovel::text::trim(p_strTexto.substr(igual + 1));
        if (nombre == "VERSION" && valor.empty())
            valor = "V0100";
        if (!colVariables)
            colVariables = kovel::Collection::create();
        // A repeated name from the file is an error that ends the load; a repeated default (silent
        // call) is the normal case and counts as success.
        if (colVariables->contains(nombre)) {
            if (!p_booSilencioso)
                B_FUN_IMAGEN::LogAgregarError("La variable '" + nombre + "' está repetida.", proc, p_colInforme, true);
            return p_booSilencioso;
        }
        auto entrada = kovel::Collection::create();
        entrada->add(kovel::Value(nombre), "NOMBRE");
        entrada->add(kovel::Value(valor), "VALOR");
        // Stored under the trimmed upper-case name, the form in which strObtenerVariable looks it
        // up.
        colVariables->add(entrada, nombre);
        B_FUN_IMAGEN::LogAgregarInfo("- Nombre: " + nombre, proc, p_colInforme);
        // The line was masked when it was read, but here the value stands apart from its name and
        // needs its own masking.
        B_FUN_IMAGEN::LogAgregarInfo("- Valor: " + std::string(nombre == "PASSWORD" ? "****" : valor), proc,
                                     p_colInforme);
        return true;
    } catch (const std::exception& e) {
        if (!p_booSilencioso)
            B_FUN_IMAGEN::LogAgregarError(e.what(), proc, p_colInforme, true);
        return p_booSilencioso;
    }
}

std::string clsFicIMP::strObtenerVariable(const std::string& p_strNombre) const
{
    const std::string nombre = kovel::text::ucaseTrim(p_strNombre);
    std::string valor;
    // Each step may be missing (no load yet, no such variable, no value), and any of them leaves
    // valor empty.
    if (colVariables)
        if (const kovel::Value* v = colVariables->find(nombre))
            if (const auto entrada = v->objectAs<kovel::Collection>())
                if (const kovel::Value* x = entrada->find("VALOR"))
                    valor = kovel::text::trim(x->toText());
    // Needed besides the default of booCargarVariables for when no variables were loaded. ONLINE
    // has no such rule: "ONLINE=" in the file gives "", which booGenerarArchivoRIM takes as not
    // online.
    if (nombre == "VERSION" && valor.empty())
        return "V0100";
    return valor;
}
