// The printed copies of one declaration through the print engine: the
// administration copies (with the barcode images, a preview in a run of one
// declaration) and the interested party's copies (without barcode), each as
// many times as the parameters ask; in an internet run one interested copy
// as a page-record file copied onto the internet accumulation's file.
//
// The print processor lives in the context: a new one for every declaration
// outside internet runs (the replaced one's temporary folders are removed at
// once), one for the whole internet run.
#pragma once

#include "print-module/salidas/contexto_salidas.h"

#include <cstdint>
#include <string>

namespace salidas {

// Tables the print engine reads the documents from.
inline constexpr const char* kCarpetaFondos = "_WMF";

// The name a declaration's printed document (its paper form, or the
// internet sheet of a run of that one return) takes: tax number,
// model, year and period, joined by "-" (the printer keeps what a file name
// can hold); empty, without a box, when one of them cannot be read.
std::string strNombreDocumento(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores,
                               const std::string& p_strModelo);

bool booImprimirDeclaracion(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores,
                            const std::string& p_strReferencia, bool p_booInternet,
                            const std::string& p_strFicheroDestino, const std::string& p_strModelo);

// One kind of copy ("A" administration, "I" interested party).
// p_booInteresadoRetenido is set when the user closed the administration
// copy's preview without printing.
bool booImprimirEjemplar(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores, const std::string& p_strTipo,
                         const std::string& p_strReferencia, std::int16_t p_intCopias, bool p_booInternet,
                         bool& p_booInteresadoRetenido, const std::string& p_strFicheroDestino,
                         const std::string& p_strModelo);

// The copy count of a parameter as a 16-bit integer; throws a run-time
// error when the text is no whole number in that range.
std::int16_t intCopias(const std::string& p_strTexto);

} // namespace salidas
