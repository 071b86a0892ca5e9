// The IMP container's members and the loading of its header layout; see
// fic_imp.h.
#include "printing/fic_imp.h"

#include "common/zeg_bas.h"
#include "common/zeg_fic.h"
#include "database/sql_literal.h"
#include "platform/text.h"
#include "printing/b_doczev.h"
#include "printing/cls_ftp.h"
#include "printing/conversor_formatos.h"
#include "printing/traza.h"
#include "printing/zeg_for_fic.h"

#include <cmath>
#include <cstdlib>

namespace {

// LONGITUD: its leading numeric value, rounded to a whole number with ties
// to even; empty (or no number) counts as 0.
std::int32_t longitudFormato(const std::string& p_strTexto)
{
    // strtod stops at the first character that cannot belong to a number, so "12 x" gives 12. With
    // the default rounding mode "2.5" gives 2 and "3.5" gives 4.
    const std::string t = kovel::text::trim(p_strTexto);
    char* fin = nullptr;
    const double v = std::strtod(t.c_str(), &fin);
    // fin still at the start means no number was read. The magnitude is tested before the cast
    // because converting a double outside the int32_t range is undefined: "3000000000" gives 0.
    if (fin == t.c_str() || !std::isfinite(v) || std::fabs(v) > 2147483647.0)
        return 0;
    return static_cast<std::int32_t>(std::nearbyint(v));
}

} // namespace

clsFicIMP::clsFicIMP() = default;

// An exception leaving a destructor would end the program, hence the catch around the whole body.
// BorrarCopiasWMF does the release of colArchivosWMF itself, since it needs the entries to know
// which files to delete.
clsFicIMP::~clsFicIMP()
{
    try {
        colFormato.reset();
        colRegsRIM.reset();
        objFTP.reset();
        BorrarCopiasWMF();
    } catch (...) {
    }
}

void clsFicIMP::BorrarCopiasWMF()
{
    // Entry 1 is removed whether or not its file could be deleted, which is what ends the loop;
    // the inner catch lets the remaining copies still be tried. An entry has no "ARCHIVO" when a
    // load stopped before extracting its metafile.
    while (colArchivosWMF && colArchivosWMF->count() > 0) {
        try {
            if (const auto entrada = colArchivosWMF->item(1).objectAs<kovel::Collection>())
                if (const kovel::Value* archivo = entrada->find("ARCHIVO"))
                    ZEG_FIC::booBorrarFichero(archivo->toText());
        } catch (...) {
        }
        colArchivosWMF->remove(1);
    }
    colArchivosWMF.reset();
}

bool clsFicIMP::booCargarFormato(const std::shared_ptr<kovel::db::Database>& p_Dtb, kovel::CollectionPtr& p_colInforme,
                                 const std::string& p_strTabla)
{
    static const char* proc = "booCargarFormato";
    auto error = [&](const std::string& t) { B_FUN_IMAGEN::LogAgregarError(t, proc, p_colInforme, false); };
    try {
        // The former layout is dropped here, before the table is checked or read, so after a False
        // the object holds an empty or partial layout, not the old one.
        colFormato = ZEG_FOR_FIC::colNuevoFormato("ZEV");
        // A table name cannot travel as a query parameter; it becomes part of the SQL text, so
        // only the bracketed form is used below.
        const auto tabla = kovel::sqltext::bracketedName(p_strTabla);
        if (!tabla) {
            error("El nombre de tabla '" + p_strTabla + "' no es válido.");
            return false;
        }
        // The loop opens a record whenever REGISTRO changes, so the rows of one record must come
        // together. In the order CAW, CF1, CAW the third row would try to add CAW a second time.
        const kovel::CollectionPtr filas = ZEG_BAS::colConsultaDAO(
            p_Dtb, "SELECT * FROM " + *tabla + " ORDER BY REGISTRO,ORDEN", 0, "", false, false, true);
        if (!filas) {
            error("No se pudo leer el formato de la tabla " + *tabla + ".");
            return false;
        }
        std::string actual;
        kovel::CollectionPtr registro;
        for (const auto& f : *filas) {
            const auto fila = f.value.objectAs<kovel::Collection>();
            const std::string nombre = fila->item("REGISTRO").toText();
            if (nombre != actual) {
                actual = nombre;
                registro = ZEG_FOR_FIC::colNuevoRegistro(nombre);
                if (!registro || !ZEG_FOR_FIC::booAgregarRegistro(colFormato, registro)) {
                    error("No se pudo agregar el registro '" + nombre + "' al formato.");
                    return false;
                }
            }
            // actual starts empty, so leading rows with an empty REGISTRO open no record and
            // registro is still null here.
            if (!registro) {
                error("Falta el nombre de registro de un campo del formato.");
                return false;
            }
            // A second field of one name is refused with its own box; the
            // load goes on without it.
            ZEG_FOR_FIC::colNuevoCampo(fila->item("CAMPO").toText(), fila->item("TIPO").toText(),
                                       longitudFormato(fila->item("LONGITUD").toText()),
                                       fila->item("VAL_DEFECTO").toText(),
                                       kovel::text::ucaseTrim(fila->item("DEFINE_REG").toText()) == "S", registro);
        }
        // Runs once, after the last row, when the layout has all its records and fields.
        ZEG_FOR_FIC::ObtenerValoresCalculados(colFormato);
        return true;
    } catch (const std::exception& e) {
        error(e.what());
        return false;
    }
}

// Checks the names, fetches the definition files and the library, then converts. Any failure
// before the conversion leaves p_colRegsRIM and p_strArchivoRIM untouched; the steps are chained
// through bien so that one closing error line covers them all.
bool clsFicIMP::booGenerarArchivoRIM(const std::string& p_strFic_FXRP, const std::shared_ptr<clsFTP>& p_objFTP,
                                     const std::string& p_strCodigo, const std::string& p_strVersion,
                                     const std::string& p_strModelo, const std::string& p_strIdioma,
                                     const std::string& p_strOnline, const std::string& p_strBiblioteca,
                                     std::string& p_strArchivoRIM, kovel::CollectionPtr& p_colRegsRIM,
                                     clsGesDocZEV& p_objGesDoc, kovel::CollectionPtr& p_colInforme)
{
    static const char* proc = "booGenerarArchivoRIM";
    auto error = [&](const std::string& t) { B_FUN_IMAGEN::LogAgregarError(t, proc, p_colInforme, false); };
    try {
        const bool online = kovel::text::ucaseTrim(p_strOnline) == "S";
        // The same code and version path serves as the source folder of the definition files and,
        // under the library, as their destination. Up to the name check these are only strings; no
        // file has been touched.
        const std::string subRuta = ZEG_FIC::strComponerRuta(p_strCodigo, p_strVersion);
        const std::string carpeta = ZEG_FIC::strComponerRuta(p_strBiblioteca, subRuta);
        // The order matters: the positions 0 to 3 are used again below as the consecutive file
        // arguments of booXRP_to_RIM.
        const char* nombres[] = {"DOCS.TXT", "PAGS.TXT", "CPOS.TXT", "FXML.TXT"};
        bool bien = true;
        if (!p_objFTP) {
            error("El objeto FTP no está creado.");
            bien = false;
        } else if (!B_DOCZEV::booNombresBiblioteca(p_strBiblioteca, {p_strCodigo, p_strVersion}, proc, p_colInforme)) {
            bien = false;
        } else {
            // The FTP object can be the document manager's own, shared with other work, so a new
            // transfer is started before the files of this one are added.
            p_objFTP->NuevaTransferencia();
            for (const char* n : nombres)
                p_objFTP->AgregarArchivo(n, subRuta, carpeta, false);
            p_objFTP->AgregarArchivo(B_DOCZEV::strNombreFicheroBiblioteca(p_strCodigo, p_strVersion),
                                     B_DOCZEV::strSubCarpetaFTP(p_strCodigo),
                                     B_DOCZEV::strRutaCarpetaAplicacion(p_strBiblioteca, p_strCodigo), true);
            bool realizado = false;
            // The library step needs the value that booRecuperarArchivos leaves in realizado, and
            // the && keeps it from running when the retrieval failed.
            bien = p_objFTP->booRecuperarArchivos(false, realizado, p_strCodigo, p_colInforme) &&
                   B_DOCZEV::booGestionarComprimidoBiblioteca(realizado, p_strBiblioteca, p_strCodigo, p_strVersion,
                                                              p_colInforme, p_objGesDoc);
        }
        if (!bien) {
            error("No se pudo recuperar los archivos de definición.");
            return false;
        }
        clsConversorFormatos conversor;
        bool falta = false;
        return conversor.booXRP_to_RIM(p_strFic_FXRP, ZEG_FIC::strComponerRuta(carpeta, nombres[0]),
                                       ZEG_FIC::strComponerRuta(carpeta, nombres[1]),
                                       ZEG_FIC::strComponerRuta(carpeta, nombres[2]),
                                       ZEG_FIC::strComponerRuta(carpeta, nombres[3]), p_strArchivoRIM, p_strCodigo,
                                       p_strVersion, p_strModelo, p_strIdioma, online, p_colRegsRIM, p_colInforme,
                                       falta);
    } catch (const std::exception& e) {
        B_FUN_IMAGEN::LogAgregarError(e.what(), proc, p_colInforme, true);
        return false;
    }
}
