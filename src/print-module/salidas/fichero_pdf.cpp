// Computed values and the barcode data file (see fichero_pdf.h).
#include "print-module/salidas/fichero_pdf.h"

#include "common/zeg_fic.h"
#include "digest/cls_fic_temporal.h"
#include "external/cls_pdf.h"
#include "print-module/salidas/acceso_valores.h"
#include "print-module/salidas/epigrafes_salida.h"
#include "print-module/salidas/valores_impresion.h"
#include "print-module/salidas/valores_pdf.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/files.h"
#include "platform/held_file.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print-support/cls_gestor_xml.h"
#include "records/linea_bytes.h"
#include "records/procesador_ficheros.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <utility>

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::Value;

namespace salidas {

namespace {

// Computes a declaration's derived values, then turns its file map into records, a temporary data
// file and barcode images whose paths are stored back among the values. Each run of steps shares
// one trap, and a step starts only while that trap is ok, so the first failure skips the rest;
// removing the temporary file is the exception. The data file's bytes pass through one
// process-wide slot, which each later declaration overwrites and booGuardarCopiaZEVPDF empties
// when it writes the copy.
constexpr FormatoPDF kFormatos[] = {
    {"MI_FORMATO_PDF_303", 1, 32}, {"MI_FORMATO_PDF_SIMPL", 1, 32}, {"MI_FORMATO_PDF_322", 1, 32},
    {"MI_FORMATO_PDF_353", 2, 40}, {"MI_FORMATO_PDF_390", 2, 40},   {"MI_FORMATO_PDF_SIMPL", 2, 40},
};

// The copy of the last barcode data file not written yet: its bytes and
// where it goes.
struct CopiaPendiente {
    // Tells an empty slot from a waiting file of zero bytes, which still has to be written.
    bool hay = false;
    std::string origen, destino, bytes;
};

CopiaPendiente& pendiente()
{
    // Static, so the bytes outlive the Contexto and the declaration that produced them.
    static CopiaPendiente p;
    return p;
}

void avisarCopia(const std::string& p_strOrigen, const std::string& p_strDestino, const std::string& p_strError)
{
    kovel::showInformation("Funciones generales de ficheros:booCopiarFichero",
                           "Origen: " + kovel::files::shownPathOf(p_strOrigen) + "\r\nDestino: " +
                               kovel::files::shownPathOf(p_strDestino) + "\r\nError: " + p_strError);
}

// Keeps the bytes of the data file for its copy; a file that cannot be
// read is told as the copy's failure.
void booGuardarPendiente(const std::string& p_strOrigen, const std::string& p_strDestino)
{
    std::string error;
    const int fd = kovel::files::openFile(kovel::paths::nativePath(p_strOrigen), O_RDONLY, 0, &error);
    std::string bytes;
    bool bien = fd >= 0;
    char pieza[16384];
    while (bien) {
        const ssize_t n = ::read(fd, pieza, sizeof pieza);
        // A signal can interrupt the read before it delivers anything; that is no failure, so the
        // read is repeated.
        if (n < 0 && errno == EINTR) continue;
        // errno is turned into text at once, before another call can change it.
        if (n < 0) error = kovel::files::failureText(errno, p_strOrigen);
        if (n <= 0) {
            // Zero is the end of the file and a good result; a negative count is a failed read.
            bien = n == 0;
            break;
        }
        // Only the n bytes delivered are valid: a 40000-byte file needs at least three reads, as
        // one brings 16384 at most.
        bytes.append(pieza, static_cast<std::size_t>(n));
    }
    if (fd >= 0) ::close(fd);
    // Leaves the slot untouched, so an earlier declaration's copy stays waiting. The function
    // returns normally after the box, so the declaration goes on to its barcode.
    if (!bien) {
        avisarCopia(p_strOrigen, p_strDestino, error);
        return;
    }
    pendiente() = {true, p_strOrigen, p_strDestino, std::move(bytes)};
}

} // namespace

bool booGuardarCopiaZEVPDF()
{
    // The slot is emptied before the write, so a failed copy is not tried again and a second call
    // finds nothing waiting and returns true.
    CopiaPendiente copia = std::exchange(pendiente(), CopiaPendiente());
    if (!copia.hay) return true;
    // Whole under its name (a link written through), its folder not
    // flushed for it: the run's error file, written there next, flushes it,
    // and a cut before keeps the earlier copy, whole.
    std::string error;
    if (booGuardarCopiaEntera(copia.destino, copia.bytes, false, &error)) return true;
    avisarCopia(copia.origen, copia.destino, error);
    return false;
}

namespace {

void modeloNoTratado(const std::string& p_strModelo)
{
    kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Obtener fichero PDF",
                       "Modelo no tratado:" + p_strModelo);
}

} // namespace

const FormatoPDF* formatoPDF(const std::string& p_strModelo)
{
    // Positions pair with kFormatos, so a model is added at the same place in both lists. "310" at
    // index 1 and "391" at index 5 share a table name but differ in blocks (1 and 2) and rows (32
    // and 40).
    static const char* const modelos[] = {"303", "310", "322", "353", "390", "391"};
    for (std::size_t i = 0; i < std::size(modelos); ++i)
        if (p_strModelo == modelos[i])
            return &kFormatos[i];
    return nullptr;
}

std::string strRutaZEVPDF(const Contexto& p_ctx)
{
    const std::string carpeta = p_ctx.strCarpetaDatos.empty() ? kovel::paths::dataFolder() : p_ctx.strCarpetaDatos;
    return ZEG_FIC::strComponerRuta(carpeta, "ZEVPDF.TXT");
}

bool booObtenerValoresCalculados(Contexto& p_ctx, const CollectionPtr& p_colValores, bool p_booInternet,
                                 bool p_booZev, const std::string& p_strModelo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Obtener Valores Calculados";
    const std::string modelo = text::trim(p_strModelo);
    // Runs a step only while nothing has failed; a step that returns false counts as a failure
    // just as one that throws.
    const auto paso = [&](auto&& f) {
        if (trap.ok())
            trap.step(titulo, [&] {
                if (!f())
                    trap.markFailed();
            });
    };
    paso([&] { return booObtenerValoresPDF(p_ctx, p_colValores, p_booInternet, p_booZev, modelo); });
    paso([&] { return booObtenerValoresImpresion(p_ctx, p_colValores, p_booInternet, modelo); });
    if (p_booInternet) {
        paso([&] {
            // Both results are taken before they are combined, so the payment values are still
            // obtained when the first service returns false. A service not plugged in throws and
            // ends the step there.
            const bool calculados = valores::servicio(p_ctx.servicios.booObtenerCalculadosXML,
                                                      "booObtenerCalculadosXML")(p_colValores, modelo);
            const bool formaPago = valores::servicio(p_ctx.servicios.booObtenerFormaPagoXML,
                                                     "booObtenerFormaPagoXML")(p_colValores, modelo);
            return calculados && formaPago;
        });
    }
    // Comes last, so a failure in any step above leaves the headings neither blanked nor split.
    if (modelo == "391")
        paso([&] { return booObtenerEpigrafes391(p_ctx, p_colValores); });
    else if (modelo == "310")
        paso([&] { return booObtenerEpigrafes310(p_ctx, p_colValores); });
    return trap.ok();
}

bool booObtenerFicheroPDF(Contexto& p_ctx, const CollectionPtr& p_colValores, bool p_booInternet, clsPDF& p_objPDF,
                          const CollectionPtr& p_colRegistros, const std::string& p_strModelo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Obtener Fichero PDF";
    const std::string modelo = text::trim(p_strModelo);
    const auto fallo = [&] { trap.markFailed(); };

    // 1-2. The file map of the declaration.
    CollectionPtr mapa = kovel::Collection::create();
    trap.step(titulo, [&] {
        if (!p_ctx.objDeclaracion)
            valores::faltaServicio("booObtenerMAC_FIC");
        if (!p_ctx.objDeclaracion->booObtenerMAC_FIC(p_colValores, mapa))
            fallo();
    });
    // 3. Box numbers of the barcode.
    if (trap.ok())
        trap.step(titulo, [&] {
            if (!valores::servicio(p_ctx.servicios.booActualizarNumPartidasMAC, "booActualizarNumPartidasMAC")(mapa))
                fallo();
        });
    // 4. The model's layout.
    const FormatoPDF* formato = nullptr;
    if (trap.ok()) {
        formato = formatoPDF(modelo);
        if (!formato) {
            modeloNoTratado(p_strModelo);
            fallo();
        }
    }
    // 5-7. The records.
    auto procesador = std::make_unique<kovel::registros::clsProcesadorFicheros>();
    if (trap.ok())
        trap.step(titulo, [&] {
            // formato is not null here, since a model without a layout has already marked the trap
            // as failed.
            if (!procesador->booFormatos_Cargar(p_ctx.dtbLectura, formato->strTabla))
                fallo();
        });
    // A record that came back empty, or whose build refused a value, would
    // put no return, or zeros in place of an amount, into the barcode.
    const auto agregar = [&](const std::string& p_strTipo, const std::string& p_strClave) {
        // A fresh collection for each record, so that a warning belongs to the record being built.
        CollectionPtr avisos = kovel::Collection::create();
        std::string registro = procesador->strMAC_FTO(p_strTipo, mapa, avisos);
        if (registro.empty() || !avisos->empty()) {
            fallo();
            return false;
        }
        if (p_booInternet) {
            p_colRegistros->add(Value(registro), p_strClave);
            return true;
        }
        // From here on only the converted text is used; registro is handed over as a modifiable
        // argument and not read again.
        const std::string host =
            valores::servicio(p_ctx.servicios.strConvertirSiHost, "strConvertirSiHost")(registro);
        if (host.empty()) {
            fallo();
            return false;
        }
        p_colRegistros->add(kovel::registros::lineaBytes(host), p_strClave);
        return true;
    };
    if (trap.ok())
        trap.step(titulo, [&] {
            // Built before the entity loop, which passes the same mapa on to be filled with each
            // entity's values.
            if (!agregar("PDFIVA", "1"))
                return;
            if (modelo == "353") {
                const std::int32_t entidades = p_ctx.objDeclaracion->lngTotEntidades();
                for (std::int32_t i = 1; i <= entidades; ++i) {
                    if (!p_ctx.objDeclaracion->booObtenerMAC_FIC_Ent(i, p_colValores, mapa)) {
                        fallo();
                        return;
                    }
                    // Key "1" is taken by the PDFIVA record, so entity i goes under i + 1: three
                    // entities give "2", "3" and "4". With no entities the PDFIVA record stands
                    // alone.
                    if (!agregar("PDF353", std::to_string(i + 1)))
                        return;
                }
            }
        });
    // 8. The barcode data file.
    std::string fichero;
    if (trap.ok())
        trap.step(titulo, [&] {
            // Held outside the step, because the copy, the generator and the final removal all
            // need the name.
            fichero = clsFicTemporal().strCrear();
            if (fichero.empty())
                throw kovel::RuntimeError(kovel::err::PathFileAccess,
                                          kovel::paths::tempFileFailure("No se puede crear un fichero temporal"));
            if (!procesador->booCOL_FTX(fichero, p_colRegistros, true))
                fallo();
        });
    // 9.
    procesador.reset();
    // 10. The copy of the last barcode data file, kept until the run ends
    // (booGuardarCopiaZEVPDF): the next declaration's would replace it.
    if (trap.ok())
        trap.step(titulo, [&] { booGuardarPendiente(fichero, strRutaZEVPDF(p_ctx)); });
    // 11. The images; a generation that fails prints the form without them.
    if (trap.ok())
        trap.step(titulo, [&] {
            // The generator gets its block limit, rows and source file before booGenerar is
            // called.
            p_objPDF.intNum_Maximo_Bloques(formato->intMaximoBloques);
            p_objPDF.intFormato(formato->intFormato);
            p_objPDF.strNF_Origen(fichero);
            bool conRegistroControl = true;
            if (!p_objPDF.booGenerar(conRegistroControl))
                return;
            for (std::int16_t b = 1; b <= p_objPDF.intNum_Bloques(); ++b) {
                char nombre[16];
                // Blocks count from 1 and the number is padded to two digits, so block 1 goes to
                // PDF_BMP_01.
                std::snprintf(nombre, sizeof nombre, "PDF_BMP_%02d", b);
                valores::asignar(p_ctx, p_colValores, "OTROS", nombre, Value(p_objPDF.strNF_Bloque(b).toText()));
            }
        });
    // 12. The temporary data file goes at once.
    if (!text::trim(fichero).empty()) {
        // A separate silent trap, so a file that cannot be removed does not change the result
        // returned below.
        auto silencio = kovel::ErrorTrap::silent();
        silencio.step(titulo, [&] { kovel::files::removeFile(fichero); });
    }
    return trap.ok();
}

} // namespace salidas
