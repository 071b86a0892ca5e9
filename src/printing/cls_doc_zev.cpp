// One document of a container file; see cls_doc_zev.h.
#include "printing/cls_doc_zev.h"

#include "common/zeg_fic.h"
#include "digest/cls_b64.h"
#include "platform/codepage.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/shared_folder.h"
#include "platform/text.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/fic_imp.h"
#include "printing/fichero_trabajo.h"
#include "printing/fichero_texto.h"
#include "printing/servicio_zip.h"
#include "printing/traza.h"

#include <sys/stat.h>

#include <cstdio>
#include <optional>

namespace text = kovel::text;

// The variables start as an empty collection, while colPropiedades gets its list from a DOC
// record; the readers below check both for null.
clsDocZEV::clsDocZEV() : colVariablesInternet(kovel::Collection::create()) {}

clsDocZEV::~clsDocZEV() = default;

// The key is trimmed and put in upper case before the search, so " p1 " finds "P1"; entries must
// therefore be stored under keys in that form. A null collection holds nothing.
bool clsDocZEV::booExisteElemento(const kovel::CollectionPtr& p_col, const std::string& p_strClave)
{
    return p_col && p_col->contains(text::ucaseTrim(p_strClave));
}

// Each variable is itself a collection whose "VALOR" holds the text. An unknown name, an entry of
// another type, a missing "VALOR" or an exception all give an empty text.
std::string clsDocZEV::strVariableInternet(const std::string& p_strNombre) const
{
    try {
        const std::string nombre = text::ucaseTrim(p_strNombre);
        std::string valor;
        if (colVariablesInternet)
            if (const kovel::Value* v = colVariablesInternet->find(nombre))
                if (const auto entrada = v->objectAs<kovel::Collection>())
                    if (const kovel::Value* dato = entrada->find("VALOR"))
                        valor = dato->toText();
        // VERSION is the one name with a default: missing or empty, it reads as V0100.
        if (nombre == "VERSION" && valor.empty())
            valor = "V0100";
        return valor;
    } catch (...) {
        return std::string();
    }
}

// Empty unless BORRADOR, trimmed and in upper case, is "S". IDIOMA must be exactly "E" for the
// Basque text; any other value gives the Spanish one.
std::string clsDocZEV::strTextoBorrador() const
{
    try {
        if (text::ucaseTrim(strVariableInternet("BORRADOR")) != "S")
            return std::string();
        return strVariableInternet("IDIOMA") == "E" ? "Paperan Aurkezteko Kopia Baliogaea"
                                                    : "Copia no válida para presentación en papel";
    } catch (...) {
        return std::string();
    }
}

// Gives the value trimmed and in upper case, so "ab1 " reads as "AB1", and an empty text before a
// DOC record has filled the list or when reading fails.
std::string clsDocZEV::strPropiedadDocumento(const std::string& p_strNombre) const
{
    try {
        return colPropiedades ? text::ucaseTrim(B_FUN_IMAGEN::strPropiedadObjeto(colPropiedades.get(), p_strNombre))
                              : std::string();
    } catch (...) {
        return std::string();
    }
}

std::string clsDocZEV::strCodigoDocumento() const
{
    return strPropiedadDocumento("CODIGO_APLICACION");
}

std::string clsDocZEV::strVersionDocumento() const
{
    return strPropiedadDocumento("VERSION_APLICACION");
}

// Counts the raw record lines, whatever their type. booGuardar passes it along with the file that
// booGenerarFicheroRIM writes with one line per record, so the two must agree.
std::int32_t clsDocZEV::lngNumRegsRIM() const
{
    return static_cast<std::int32_t>(colRegistrosRIM.size());
}

// Starts from the CAM definition and fills in four of its properties. Each assignment has its own
// step, so one that fails does not hold back the others, and the field is still appended. The trap
// is local: a failure here does not change the caller's result.
void clsDocZEV::AgregarCampo(std::vector<B_FUN_IMAGEN::ListaPropiedadesPtr>& p_colCampos, const std::string& p_strTipo,
                             std::int32_t p_lngPX, std::int32_t p_lngPY, const std::string& p_strValor)
{
    kovel::ErrorTrap trap;
    B_FUN_IMAGEN::ListaPropiedadesPtr campo;
    trap.step("AgregarCampo", [&] { campo = B_FUN_IMAGEN::colDefinicionRegistroCAM(); });
    if (!campo)
        return;
    trap.step("AgregarCampo", [&] { B_FUN_IMAGEN::strPropiedadObjeto(campo.get(), "TIPO", p_strTipo); });
    trap.step("AgregarCampo", [&] { B_FUN_IMAGEN::strPropiedadObjeto(campo.get(), "PX", std::to_string(p_lngPX)); });
    trap.step("AgregarCampo", [&] { B_FUN_IMAGEN::strPropiedadObjeto(campo.get(), "PY", std::to_string(p_lngPY)); });
    trap.step("AgregarCampo", [&] { B_FUN_IMAGEN::strPropiedadObjeto(campo.get(), "VALOR", p_strValor); });
    trap.step("AgregarCampo", [&] { p_colCampos.push_back(campo); });
}

// Records must arrive in document order: DOC sets the document's properties, PAG opens a page and
// CAM adds a field to the last page opened. A line that cannot be split gives false and is not
// kept.
bool clsDocZEV::booAgregarRegistroImpresion(const std::string& p_strRegistro)
{
    std::string tipo, resto;
    if (!B_FUN_IMAGEN::booDescomponerRegistroImpresion(p_strRegistro, tipo, resto))
        return false;
    kovel::ErrorTrap trap;
    const char* titulo = "booAgregarRegistroImpresion";
    // The raw line is stored before its type is looked at, because saving writes these lines and
    // not the parsed pages. Records of other types are thus saved and counted too.
    trap.step(titulo, [&] { colRegistrosRIM.push_back(p_strRegistro); });
    if (tipo == "DOC") {
        trap.step(titulo, [&] {
            // A later DOC replaces the earlier list; one whose values cannot be read leaves it as
            // it was.
            if (auto lista = B_FUN_IMAGEN::colObtenerValoresRegistro(resto))
                colPropiedades = std::move(lista);
        });
    } else if (tipo == "PAG") {
        auto pagina = B_FUN_IMAGEN::colNuevaPagina();
        // The page takes its properties from the record alone. If they cannot be read the list
        // stays null, yet the page is still added, so the CAM records that follow do not land on
        // the page before.
        pagina->PROPIEDADES.reset();
        trap.step(titulo, [&] {
            auto lista = B_FUN_IMAGEN::colObtenerValoresRegistro(resto);
            if (!lista)
                return;
            // Changes the parsed page only; the line kept in colRegistrosRIM still has the value
            // as it came.
            if (B_FUN_IMAGEN::PropiedadItem* wmf = lista->buscar("PREIMPRESO_WMF"))
                wmf->VALOR = ZEG_FIC::strExtraerNombreFichero(wmf->VALOR);
            pagina->PROPIEDADES = lista;
            // BORRADOR has to be set before the PAG records are added, as it is read once for each
            // page here. The two draft fields go in ahead of the page's CAM fields and are not in
            // colRegistrosRIM, so they are neither saved nor counted.
            if (strVariableInternet("BORRADOR") == "S") {
                const std::string borrador = strTextoBorrador();
                AgregarCampo(pagina->CAMPOS, "TXT", 10, 10, borrador);
                AgregarCampo(pagina->CAMPOS, "MBO", 3000, 14400, borrador);
            }
        });
        trap.step(titulo, [&] { colPaginas.push_back(pagina); });
    } else if (tipo == "CAM") {
        // A field that comes before any page is attached to nothing, but its line stays stored and
        // the call does not fail for it.
        if (!colPaginas.empty())
            trap.step(titulo, [&] {
                if (auto lista = B_FUN_IMAGEN::colObtenerValoresRegistro(resto))
                    colPaginas.back()->CAMPOS.push_back(std::move(lista));
            });
    }
    return trap.ok();
}

// Checks every line before it opens the file, so a refused document writes nothing. An empty
// p_strFichero receives the temporary name chosen here, which the caller needs to find the file.
bool clsDocZEV::booGenerarFicheroRIM(std::string& p_strFichero, kovel::CollectionPtr& p_colInforme)
{
    try {
        // The file is Windows-1252: a value holding a character it lacks
        // would come back as "?", so the document is refused, naming it.
        for (const auto& linea : colRegistrosRIM) {
            std::string bytes;
            if (kovel::codepage::fromUtf8(linea, kovel::codepage::CodePage::Windows1252, bytes))
                continue;
            // The whole line is the fallback for the message, used when the record cannot be split
            // or when none of its values is the one that fails, as with a bad character outside
            // them.
            std::string tipo, resto, valor = linea;
            if (B_FUN_IMAGEN::booDescomponerRegistroImpresion(linea, tipo, resto))
                if (const auto lista = B_FUN_IMAGEN::colObtenerValoresRegistro(resto))
                    for (const auto& p : lista->items())
                        if (!kovel::codepage::fromUtf8(p.VALOR, kovel::codepage::CodePage::Windows1252, bytes)) {
                            valor = p.VALOR;
                            break;
                        }
            B_FUN_IMAGEN::LogAgregarError("El valor '" + valor + "' tiene caracteres que Windows-1252 no puede guardar.",
                                          "booGenerarFicheroRIM", p_colInforme, false);
            return false;
        }
        if (p_strFichero.empty())
            p_strFichero = ZEG_FIC::strNombreFicheroTemporal("ZEV");
        impresion::FicheroTexto fichero;
        fichero.abrir(p_strFichero, impresion::FicheroTexto::Modo::Salida);
        for (const auto& linea : colRegistrosRIM)
            fichero.escribirLinea(linea);
        // Closed before reporting success, since the caller hands the file to the next stage
        // straight away.
        fichero.cerrar();
        return true;
    } catch (const std::exception& e) {
        B_FUN_IMAGEN::LogAgregarError(e.what(), "booGenerarFicheroRIM", p_colInforme, true);
        return false;
    }
}

// Gives one entry per page code, with the path in "FICHERO" and the code in "CODIGO", or null if
// any page failed. A failure does not stop the loop, so one run shows the message of each page
// that lacks its form.
kovel::CollectionPtr clsDocZEV::colPreimpresosWMF(const std::string& p_strBiblioteca)
{
    auto resultado = kovel::Collection::create();
    bool bien = true;
    for (const auto& pagina : colPaginas) {
        std::string codigo;
        try {
            codigo = text::ucaseTrim(B_FUN_IMAGEN::strPropiedadPagina(pagina.get(), "COD_PAGINA"));
            // Pages that share a code share one form: with "P1", "p1 " and "P2" the result has two
            // entries.
            if (booExisteElemento(resultado, codigo))
                continue;
            std::string ruta;
            if (B_FUN_IMAGEN::booObtenerPreimpreso(colPropiedades.get(), pagina.get(), p_strBiblioteca, ruta, true)) {
                auto entrada = kovel::Collection::create();
                entrada->add(kovel::Value(ruta), "FICHERO");
                entrada->add(kovel::Value(codigo), "CODIGO");
                resultado->add(entrada, codigo);
                continue;
            }
            kovel::showInformation("", "No se pudo recuperar el preimpreso de la página '" + codigo + "'.");
        } catch (const std::exception& e) {
            kovel::showInformation("colPreimpresosWMF", e.what());
        }
        // Reached only after a failure, because both a form found and a repeated code continue the
        // loop earlier.
        bien = false;
    }
    // A document without pages gives an empty collection, which booGuardar accepts; only null
    // stops the save.
    return bien ? resultado : nullptr;
}

// Works as a chain of files: record lines, IMP container, base64 text, archive, and last the
// rename onto the chosen name. Each stage runs only while bien holds, and all of them log to the
// same trace.
bool clsDocZEV::booGuardar(const std::string& p_strFichero, clsGesDocZEV& p_objGesDoc)
{
    static const char* proc = "booGuardar";
    kovel::CollectionPtr traza = kovel::Collection::create();
    bool bien = true;
    // Logs and marks the failure together. Stages that are given traza themselves just clear bien.
    auto error = [&](const std::string& t) {
        B_FUN_IMAGEN::LogAgregarError(t, proc, traza, false);
        bien = false;
    };
    {
        // The IMP container, the page-record lines, the base64 text and the
        // archive made beside the chosen file: all gone when the save ends.
        impresion::FicheroTrabajo imp, rim, b64, junto;
        try {
            imp.ruta() = ZEG_FIC::strNombreFicheroTemporal("ZE3");
            if (imp.ruta().empty())
                error("No se pudo crear un archivo temporal.");
            // The path goes in empty and by reference, so the name chosen inside ends up in rim,
            // which removes the file at the end.
            if (bien && !booGenerarFicheroRIM(rim.ruta(), traza))
                bien = false;
            kovel::CollectionPtr preimpresos;
            if (bien) {
                preimpresos = colPreimpresosWMF(p_objGesDoc.strBiblioteca);
                if (!preimpresos)
                    error("Error al obtener los preimpresos");
            }
            if (bien) {
                clsFicIMP fic;
                if (!fic.booCargarFormato(p_objGesDoc.objDTB, traza, "FORMATO_ZEV") ||
                    !fic.booGenerarFichero(rim.ruta(), lngNumRegsRIM(), preimpresos, colVariablesInternet, imp.ruta(),
                                           traza))
                    bien = false;
            }
            if (bien) {
                b64.ruta() = ZEG_FIC::strNombreFicheroTemporal("ZE4");
                B_FUN_IMAGEN::LogAgregarInfo("Codificación Base 64", proc, traza);
                clsB64 codificador;
                if (!codificador.booInicializarModoKorvan())
                    error("Error al inicializar");
                else if (b64.ruta().empty() ||
                         !codificador.booCodificarFichero(kovel::paths::nativePath(imp.ruta()),
                                                          kovel::paths::nativePath(b64.ruta()), true))
                    error("Error al codificar B64");
            }
            if (bien) {
                B_FUN_IMAGEN::LogAgregarInfo("Compresion", proc, traza);
                // The archive is made beside the chosen file and takes its
                // place only when whole, so a failed save keeps an earlier
                // one; a link at the chosen name is written through.
                std::string destino;
                std::optional<std::string> nombre;
                if (kovel::files::writeTarget(kovel::paths::nativePath(text::trim(p_strFichero)), destino)) {
                    // The temporary name is in the target's own folder because rename cannot move
                    // a file between file systems. A target with no folder part uses ".".
                    const std::string carpeta = ZEG_FIC::strExtraerRuta(destino, false);
                    nombre = kovel::files::uniqueTempName(carpeta.empty() ? "." : carpeta, ".ZEV", ".TMP");
                }
                if (!nombre) {
                    error("Error al comprimir");
                } else {
                    // Registered before the service runs, so a half-written archive is removed
                    // too. After the rename the path is cleared, as that name no longer exists.
                    junto.ruta() = *nombre;
                    auto parametros = kovel::Collection::create();
                    parametros->add(kovel::Value(b64.ruta()), "FICHERO");
                    parametros->add(kovel::Value(*nombre), "FIC_ZIP");
                    // The order matters: the service must succeed, the archive must really exist,
                    // and its permissions are set while it still has the temporary name. The
                    // rename comes last, so the chosen name changes only once all the rest has
                    // worked.
                    if (!p_objGesDoc.objInterfaz ||
                        !p_objGesDoc.objInterfaz->booEjecutarServicio("ZIP", "COMPRIMIR", parametros, traza) ||
                        !ZEG_FIC::booExisteFichero(*nombre) || !kovel::files::shareFile(*nombre, 0600) ||
                        std::rename(nombre->c_str(), destino.c_str()) != 0)
                        error("Error al comprimir");
                    else
                        junto.ruta().clear();
                }
            }
        } catch (const std::exception& e) {
            // An exception from any stage becomes a logged failure; the work files are declared
            // outside the try, so they are still removed after it.
            error(e.what());
        }
    }
    // Runs after the block has removed the work files, for good and failed saves alike, and its
    // own result does not alter the one returned.
    B_FUN_IMAGEN::booLogGuardar(traza, "ZEV-SAVE");
    return bien;
}
