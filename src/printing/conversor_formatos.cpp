// A filled-in form's field list turned into page records, and the RIM XML
// file; see conversor_formatos.h.
#include "printing/conversor_formatos.h"

#include "common/zeg_adicionales.h"
#include "common/zeg_fic.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "printing/campo_impresion.h"
#include "printing/fichero_texto.h"
#include "printing/fun_imagen.h"
#include "printing/parser_xrp.h"
#include "printing/traza.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace text = kovel::text;
using kovel::CollectionPtr;

namespace {

// A null row and an absent column both read as empty text, so callers can chain lookups without
// testing each one. A caller cannot tell a missing column from an empty one.
std::string columnaConversor(const CollectionPtr& p_fila, const char* p_strColumna)
{
    const kovel::Value* v = p_fila ? p_fila->find(p_strColumna) : nullptr;
    return v ? v->toText() : std::string();
}

// A whole number as the counters are written ("0012" gives 12; no number 0).
std::int32_t enteroConversor(const std::string& p_strTexto)
{
    // Base 10 is fixed, so leading zeros do not make the number octal. Reading stops at the first
    // character that is not a digit.
    return static_cast<std::int32_t>(std::strtol(text::trim(p_strTexto).c_str(), nullptr, 10));
}

void propiedadConversor(B_FUN_IMAGEN::ListaPropiedades& p_col, const char* p_strNombre, const std::string& p_strValor)
{
    B_FUN_IMAGEN::strPropiedadObjeto(&p_col, p_strNombre, p_strValor);
}

} // namespace

// Finds a box's value in two steps: the counter leads to a row of the FXML group, and that row's
// NOMBRE_ZERBINET names the field to read in the XRP data. Returns true when the field exists,
// even if its value is empty; a false return leaves p_strValor empty and one entry in the error
// collection.
bool clsConversorFormatos::booObtenerValorXRP(std::int32_t p_lngContador, const CollectionPtr& p_colFXML,
                                              const CollectionPtr& p_colXRP, const std::string& p_strIdioma,
                                              std::string& p_strValor, CollectionPtr& p_colErrores)
{
    p_strValor.clear();
    std::string nombre;
    bool hallado = false;
    try {
        // The caller has already checked that p_colFXML holds exactly one group, so the first one
        // is the right one. Rows inside it are looked up by counter: 12 is searched as "K_12".
        const CollectionPtr grupo = p_colFXML->collection(1);
        const kovel::Value* v = grupo->find("K_" + std::to_string(p_lngContador));
        const CollectionPtr fila = v ? v->objectAs<kovel::Collection>() : nullptr;
        if (fila) {
            nombre = text::trim(columnaConversor(fila, "NOMBRE_ZERBINET"));
            // A bilingual box has one XRP field per language. With BILING "S", a name NOM becomes
            // NOM_E for language "E", and NOM_C when no language is given.
            if (!nombre.empty() && text::ucaseTrim(columnaConversor(fila, "BILING")) == "S")
                nombre += "_" + (p_strIdioma.empty() ? std::string("C") : p_strIdioma);
        }
        if (!nombre.empty()) {
            const kovel::Value* campo = p_colXRP->find(nombre);
            if (campo) {
                // If the entry is not a collection or has no VALOR, the resulting exception lands
                // in the catch below and the box is reported like one that was not found.
                p_strValor = campo->objectAs<kovel::Collection>()->item("VALOR").toText();
                hallado = true;
            }
        }
    } catch (...) {
        // A failed lookup counts as a box not found.
        p_strValor.clear();
        hallado = false;
    }
    if (hallado)
        return true;
    std::string mensaje =
        "Campo de impresión no encontrado. Código Númerico del campo: " + std::to_string(p_lngContador) + ".";
    // The name is added only when the FXML row supplied one. A message without it therefore points
    // to the definition file, and a message with it points to the XRP data.
    if (!nombre.empty())
        mensaje += " Código XML: '" + nombre + "'.";
    B_FUN_IMAGEN::LogAgregarError(mensaje, "booObtenerValorXRP", p_colErrores, false);
    if (!booOmitirMsgCampoNoEncontrado)
        kovel::showInformation("", mensaje);
    return false;
}

// Loads the XRP data and the four definition files, then emits DOC and, page by page, PAG with its
// CAM lines. The return value tells whether the conversion ran; values that were not found do not
// make it false and are reported through p_booErrorFaltaAlgunDato. On false, records already
// emitted stay where they were put, so the caller must not use a partial result.
bool clsConversorFormatos::booXRP_to_RIM(const std::string& p_strFicXRP, const std::string& p_strFic_DOCS,
                                         const std::string& p_strFic_PAGS, const std::string& p_strFic_CPOS,
                                         const std::string& p_strFic_FXML, std::string& p_strFicRIM,
                                         const std::string& p_strCodigoAplicacion,
                                         const std::string& p_strVersionAplicacion, const std::string& p_strModelo,
                                         const std::string& p_strIdioma, bool p_booOnline, CollectionPtr& p_colRegsRIM,
                                         CollectionPtr& p_colErrores, bool& p_booErrorFaltaAlgunDato)
{
    static const char* proc = "booXRP_to_RIM";
    p_booErrorFaltaAlgunDato = false;
    // The definition-file loader writes to the collection directly.
    if (!p_colErrores)
        p_colErrores = kovel::Collection::create();
    bool fallo = false;
    // Logging and failing go together here: whatever is reported through this lambda also makes
    // the method return false at the end.
    auto error = [&](const std::string& t) {
        B_FUN_IMAGEN::LogAgregarError(t, proc, p_colErrores, false);
        fallo = true;
    };
    // Declared outside the try so that the closing step after the catch can still reach it when an
    // exception cuts the conversion short.
    impresion::FicheroTexto fichero;
    try {
        const CollectionPtr xrp = clsParserXML().colObtenerDatosXRP(p_strFicXRP, p_colErrores);
        if (!xrp)
            return false;
        const CollectionPtr docs = ZEG_COL::colCargarFicheroGenerico(p_strFic_DOCS, ";", "", true, "", false,
                                                                     "ID_DOCUMENTO", p_strModelo, p_colErrores);
        if (!docs) {
            error("Error al cargar " + p_strFic_DOCS);
            return false;
        }
        // The model must select exactly one document row, because its RP_ASOCIADO decides which
        // FXML format is used. Zero rows or two rows both stop the conversion before anything is
        // written.
        if (docs->count() != 1) {
            error("Error en la carga del fichero de documentos: Se cargaron " + std::to_string(docs->count()) +
                  " documentos.");
            return false;
        }
        const std::string rp = text::ucaseTrim(columnaConversor(docs->collection(1), "RP_ASOCIADO"));
        const CollectionPtr pags = ZEG_COL::colCargarFicheroGenerico(p_strFic_PAGS, ";", "", true, "", false,
                                                                     "ID_DOCUMENTO", p_strModelo, p_colErrores);
        if (!pags) {
            error("Error al cargar " + p_strFic_PAGS);
            return false;
        }
        // Grouped by ID_PAGINA, so that each page can later fetch its own boxes with a single key
        // lookup.
        const CollectionPtr cpos = ZEG_COL::colCargarFicheroGenerico(p_strFic_CPOS, ";", "ID_PAGINA", true, "", false,
                                                                     "ID_DOCUMENTO", p_strModelo, p_colErrores);
        if (!cpos) {
            error("Error al cargar " + p_strFic_CPOS);
            return false;
        }
        // Grouped by TIPO_REG and keyed by CONTADOR, the two levels that booObtenerValorXRP walks.
        // Changing either argument breaks its lookup.
        const CollectionPtr fxml = ZEG_COL::colCargarFicheroGenerico(p_strFic_FXML, ";", "TIPO_REG", true, "CONTADOR",
                                                                     true, "TIPO_REG", rp, p_colErrores);
        if (!fxml) {
            error("Error al cargar " + p_strFic_FXML);
            return false;
        }
        if (fxml->count() != 1) {
            error("Error en la carga del fichero de formato XML: Se cargaron " + std::to_string(fxml->count()) +
                  " formatos XML.");
            return false;
        }

        // A collection passed in by the caller takes the records and no file is opened; a null one
        // selects the file. A blank p_strFicRIM is replaced by a temporary name, which the caller
        // gets back through the reference. The early returns all come before this point, so none
        // of them leaves the file open.
        const bool aFichero = !p_colRegsRIM;
        if (aFichero) {
            if (text::trim(p_strFicRIM).empty())
                p_strFicRIM = ZEG_FIC::strNombreFicheroTemporal("ZEV");
            fichero.abrir(p_strFicRIM, impresion::FicheroTexto::Modo::Salida);
        }
        auto escribir = [&](const std::string& tipo, const B_FUN_IMAGEN::ListaPropiedades& col) {
            if (aFichero) {
                if (!B_FUN_IMAGEN::booGenerarRegistro(fichero, tipo, col))
                    fallo = true;
            } else {
                p_colRegsRIM->add(kovel::Value(B_FUN_IMAGEN::strLineaRegistro(tipo, col)));
            }
        };
        // CAM records are already text by the time they are emitted, so they need this second
        // writer instead of the one that takes a property list.
        auto escribirLinea = [&](const std::string& linea) {
            if (aFichero) {
                try {
                    fichero.escribirLinea(linea);
                } catch (const std::exception& e) {
                    kovel::showInformation("booGenerarRegistro", e.what());
                    fallo = true;
                }
            } else {
                p_colRegsRIM->add(kovel::Value(linea));
            }
        };

        // The clock is read once, so FECHA and HORA belong to the same instant even around
        // midnight.
        const std::time_t ahora = objReloj();
        std::tm t{};
        localtime_r(&ahora, &t);
        char fecha[16], hora[16];
        std::strftime(fecha, sizeof fecha, "%Y/%m/%d", &t);
        std::strftime(hora, sizeof hora, "%H:%M:%S", &t);
        const auto doc = B_FUN_IMAGEN::colDefinicionRegistroDOC();
        propiedadConversor(*doc, "CODIGO_APLICACION", p_strCodigoAplicacion);
        propiedadConversor(*doc, "VERSION_APLICACION", p_strVersionAplicacion);
        propiedadConversor(*doc, "VERSION_LIBRERIA", B_FUN_IMAGEN::strVersionLibreria());
        propiedadConversor(*doc, "FECHA", fecha);
        propiedadConversor(*doc, "HORA", hora);
        escribir("DOC", *doc);

        // Only "E" selects the EUS columns; any other language, including an empty one, falls back
        // to CAS. The suffix completes the column names FIC_ and DES_.
        const std::string sufijo = p_strIdioma == "E" ? "EUS" : "CAS";
        int numero = 0;
        for (const auto& p : *pags) {
            ++numero;
            // Without p_booOnline just the first page is converted; the later ones are passed over
            // without an error.
            if (!p_booOnline && numero > 1)
                continue;
            const CollectionPtr pagina = p.value.objectAs<kovel::Collection>();
            const std::string id = columnaConversor(pagina, "ID_PAGINA");
            std::vector<std::string> lineas;
            const kovel::Value* g = cpos->find("K_" + text::ucaseTrim(id));
            // A page with no group of boxes fails the whole conversion, but the loop goes on so
            // that problems in later pages are logged in the same run.
            if (!g) {
                B_FUN_IMAGEN::LogAgregarError("Invalid procedure call or argument", proc, p_colErrores, true);
                error("No se pudo recuperar los campos de la página '" + id + "'.");
                continue;
            }
            for (const auto& c : *g->objectAs<kovel::Collection>()) {
                const CollectionPtr fila = c.value.objectAs<kovel::Collection>();
                const auto cam = B_FUN_IMAGEN::colDefinicionRegistroCAM();
                propiedadConversor(*cam, "PX", columnaConversor(fila, "PX"));
                propiedadConversor(*cam, "PY", columnaConversor(fila, "PY"));
                propiedadConversor(*cam, "TIPO", columnaConversor(fila, "TIPO"));
                const std::string contador = columnaConversor(fila, "CONTADORPARTIDA");
                std::string valor;
                // A missing value raises the flag and nothing more. The box stays empty and is
                // dropped below, while the rest of the page is still produced.
                if (!booObtenerValorXRP(enteroConversor(contador), fxml, xrp, p_strIdioma, valor, p_colErrores))
                    p_booErrorFaltaAlgunDato = true;
                // The raw value is formatted by the box's own definition. It is handed over as a
                // one-item collection keyed by the box's counter, and an empty value skips this
                // step.
                if (!valor.empty()) {
                    clsCampoImpresion campo;
                    campo.AsignarPropiedades(fila, true);
                    auto datos = kovel::Collection::create();
                    datos->add(kovel::Value(valor), "K_" + text::trim(contador));
                    valor = campo.strValor(datos, nullptr);
                }
                propiedadConversor(*cam, "VALOR", valor);
                // Blank results, including those that became blank through formatting, give no CAM
                // record. The lines are held back because PAG goes out first and carries their
                // count: five boxes with two blank give NUM_CAMPOS 3.
                if (!text::trim(valor).empty())
                    lineas.push_back(B_FUN_IMAGEN::strLineaRegistro("CAM", *cam));
            }
            // Once something has failed no further page is emitted, yet the remaining pages are
            // still examined for errors.
            if (fallo)
                continue;
            const auto pag = B_FUN_IMAGEN::colDefinicionRegistroPAG();
            const std::string fondo = columnaConversor(pagina, ("FIC_" + sufijo).c_str());
            propiedadConversor(*pag, "COD_PAGINA", ZEG_FIC::strExtraerNombreSinExtension(fondo));
            propiedadConversor(*pag, "PREIMPRESO_WMF", ZEG_FIC::strExtraerNombreFichero(fondo));
            propiedadConversor(*pag, "NUM_CAMPOS", std::to_string(lineas.size()));
            propiedadConversor(*pag, "NUM_HOJA", columnaConversor(pagina, "NUM_HOJA"));
            propiedadConversor(*pag, "DESCRIPCION", columnaConversor(pagina, ("DES_" + sufijo).c_str()));
            propiedadConversor(*pag, "ORIENTACION", columnaConversor(pagina, "ORIENTACION"));
            escribir("PAG", *pag);
            for (const auto& l : lineas) {
                if (fallo)
                    break;
                escribirLinea(l);
            }
        }
    } catch (const std::exception& e) {
        // Unlike a page without boxes, an exception abandons the remaining pages.
        B_FUN_IMAGEN::LogAgregarError(e.what(), proc, p_colErrores, true);
        fallo = true;
    }
    // Closing has its own try because it can fail by itself, for instance when buffered text
    // cannot be written. Such a failure turns an otherwise good conversion into a false return.
    try {
        if (fichero.abierto())
            fichero.cerrar();
    } catch (const std::exception& e) {
        B_FUN_IMAGEN::LogAgregarError(e.what(), proc, p_colErrores, true);
        fallo = true;
    }
    return !fallo;
}

// Checks the input files, gathers the records in memory through booXRP_to_RIM and passes them to
// booGenerarFicRIM_XML. The result file is not touched until the conversion has succeeded. A true
// return can still come with p_booFaltaAlgunDato set, so hosts need to look at both.
bool clsConversorFormatos::booGenerarXML_RIM(const std::string& p_strFicXRP,
                                             const std::string& p_strCarpetaFicherosDefinicion,
                                             const std::string& p_strFicResultado,
                                             const std::string& p_strCodigoAplicacion,
                                             const std::string& p_strVersionAplicacion, const std::string& p_strModelo,
                                             const std::string& p_strIdioma, CollectionPtr& p_colInforme,
                                             bool& p_booFaltaAlgunDato)
{
    p_booFaltaAlgunDato = false;
    try {
        if (!p_colInforme)
            p_colInforme = kovel::Collection::create();
        const std::string docs = ZEG_FIC::strComponerRuta(p_strCarpetaFicherosDefinicion, "DOCS.TXT");
        const std::string pags = ZEG_FIC::strComponerRuta(p_strCarpetaFicherosDefinicion, "PAGS.TXT");
        const std::string cpos = ZEG_FIC::strComponerRuta(p_strCarpetaFicherosDefinicion, "CPOS.TXT");
        const std::string fxml = ZEG_FIC::strComponerRuta(p_strCarpetaFicherosDefinicion, "FXML.TXT");
        bool faltan = false;
        // The loop does not stop at the first absent file, so the report names all of them at
        // once.
        for (const std::string* f : {&p_strFicXRP, &docs, &pags, &cpos, &fxml}) {
            if (!ZEG_FIC::booExisteFichero(*f)) {
                p_colInforme->add(kovel::Value("No se encuentra: " + *f));
                faltan = true;
            }
        }
        if (faltan)
            return false;
        std::string rim;
        // Being non-null, this collection makes booXRP_to_RIM store the records here; rim is then
        // neither filled nor used as a file name.
        CollectionPtr registros = kovel::Collection::create();
        if (!booXRP_to_RIM(p_strFicXRP, docs, pags, cpos, fxml, rim, p_strCodigoAplicacion, p_strVersionAplicacion,
                           p_strModelo, p_strIdioma, true, registros, p_colInforme, p_booFaltaAlgunDato))
            return false;
        return booGenerarFicRIM_XML(p_strFicResultado, registros, p_colInforme);
    } catch (const std::exception& e) {
        B_FUN_IMAGEN::LogAgregarError(e.what(), "booGenerarXML_RIM", p_colInforme, true);
        return false;
    }
}

// Wraps each record in a SUBREG line without escaping its text. The loader of these files takes
// what lies between the first ">" and the last "<" of the line, so a value such as "A<B" comes
// back whole. Escaping here would need a matching change there.
bool clsConversorFormatos::booGenerarFicRIM_XML(const std::string& p_strFichero, const CollectionPtr& p_colRegistros,
                                                CollectionPtr& p_colErrores)
{
    static const char* proc = "booGenerarFicRIM_XML";
    auto anotar = [&](const std::string& descripcion) {
        if (!p_colErrores)
            p_colErrores = kovel::Collection::create();
        p_colErrores->add(kovel::Value(std::string("Error de ejecución: ") + proc + ": " + descripcion));
    };
    const std::string destino = kovel::paths::nativePath(text::trim(p_strFichero));
    // The temporary file goes in the destination's own folder because a rename cannot cross file
    // systems. A bare file name has no folder part, so the current directory is used.
    std::string carpeta = ZEG_FIC::strExtraerRuta(p_strFichero, true);
    carpeta = carpeta.empty() ? std::string(".") : kovel::paths::nativePath(carpeta);
    std::string error;
    // Written beside its place and renamed onto it only when whole: a cut
    // file must never read as a whole one over the earlier file.
    const auto temporal = kovel::files::uniqueTempName(carpeta, ".RIM", ".TMP", &error);
    if (!temporal) {
        anotar(error);
        return false;
    }
    impresion::FicheroTexto f;
    bool bien = true;
    try {
        f.abrir(*temporal, impresion::FicheroTexto::Modo::Salida);
        f.escribirLinea("<IMPRESOS>");
        f.escribirLinea("<REG NAME='1'>");
        int orden = 0;
        // The counter is raised before use, so ORDEN starts at 1; for a converted form that first
        // line is the DOC record.
        for (const auto& r : *p_colRegistros)
            f.escribirLinea("<SUBREG ORDEN='" + std::to_string(++orden) + "'>" + r.value.toText() + "</SUBREG>");
        f.escribirLinea("</REG>");
        f.escribirLinea("</IMPRESOS>");
        // Closed inside the try so that an error on the final write is caught and prevents the
        // rename.
        f.cerrar();
    } catch (const std::exception& e) {
        anotar(e.what());
        bien = false;
        // This second attempt ignores its own errors: the first one is already noted, and the
        // temporary file must still be removed below.
        try {
            if (f.abierto())
                f.cerrar();
        } catch (...) {
        }
    }
    // The rename is tried only for a completely written file.
    if (bien && std::rename(temporal->c_str(), destino.c_str()) != 0) {
        anotar("No se pudo escribir '" + p_strFichero + "'.");
        bien = false;
    }
    // Reached after a failed write and after a failed rename alike, so neither leaves the
    // temporary file behind.
    if (!bien)
        std::remove(temporal->c_str());
    return bien;
}
