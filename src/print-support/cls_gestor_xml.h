// clsGestor_XML: the internet filing file of a print-module run.
//
// The element definitions are loaded into sections (one run of consecutive
// TIPO_REG rows each); every return added writes its DECLAR element (section
// RI plainly, its own section RP<model> with IMP/PRC attributes) into an
// accumulation file and leaves its barcode records and page-record file for
// the generation. The generation writes the body (R0, RD with the
// declarations, DATOS with the barcode records, IMPRESOS with the printed
// pages), seals it with the keyed mark (HASH of section RC), wraps it in
// ENVIO, keeps a plain copy at strZEVNET and zips it into the net file.
//
// The format is line-oriented: no escaping, so a value or copied line that
// holds CR or LF is refused (it would split the line structure) and the
// generation answers False.
#pragma once

#include "print-support/cls_campo_xml.h"

#include "digest/cls_fic_temporal.h"
#include "platform/collection.h"
#include "platform/date.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kovel::db {
class Database;
}

class clsGestor_XML {
public:
    clsGestor_XML();
    ~clsGestor_XML();
    clsGestor_XML(const clsGestor_XML&) = delete;
    clsGestor_XML& operator=(const clsGestor_XML&) = delete;

    bool booDesarrollo = false;
    std::int32_t lngMaxDeclaraciones = 100;
    std::int32_t lngMaxTamaño = 10000;
    std::string strNomRegistroP = "RP";
    std::string strCodigoError;
    // The plain copy of the finished file: ZEVNET.TXT in the data folder.
    std::string strZEVNET;
    // Whether that copy's folder is flushed as the copy is named; a run that
    // flushes its copies' folder once, after the last of them, says no.
    bool booCarpetaZEVNET = true;
    // When not -1, the finished file goes into this open file (a run's
    // temporary, which its holder names over the path once the run is
    // whole) and never to the path, which then only names it to the user;
    // nothing at the path is removed.
    int intFicheroDestino = -1;
    // The clock of FCREAC and HCREAC (tests fix it).
    std::function<kovel::Date()> reloj = [] { return kovel::Date::now(); };

    // Loads the sections of a format table. The same table of the same
    // (read-only) database loaded just before is not read again: a run asks
    // for its format at every return.
    bool booCargarFormato(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strTabla);
    kovel::CollectionPtr colObtenerMAC_RP(bool p_booPresentador, std::int32_t p_lngDeclarante);
    void AddDeclaracion(const kovel::CollectionPtr& p_Datos, const kovel::CollectionPtr& p_colDatosTablas,
                        const kovel::CollectionPtr& p_colPDF, bool p_booPresentador,
                        const std::string& p_strFicheroCoordenadas, std::int32_t p_lngComienzo = 1);
    bool booGenerarFichero(const std::string& p_strFichero, const kovel::CollectionPtr& p_colDatos,
                           bool p_booGenerarUnRegPorPag, std::int32_t p_lngNumDeclaraciones, bool p_booComprimir = true);
    bool booCrearFicNet(const std::string& p_strFic, const std::string& p_strFicNet, bool p_booComprimir = true);

    // Read access for the caller and the tests.
    const std::string& strFicheroDeclaraciones() const { return m_strFicheroDeclaraciones; }
    // The sections loaded: keys in order, and the elements of one key.
    std::vector<std::string> seccionesCargadas() const;
    const std::vector<clsCampo_XML>* seccion(const std::string& clave) const;

private:
    struct Seccion {
        std::string clave;
        std::vector<clsCampo_XML> campos;
    };
    // An open output file; lines are Windows-1252 with CR LF.
    struct Salida {
        std::FILE* f = nullptr;
    };

    void AgregarElementoFormato(std::vector<clsCampo_XML>& seccion, const kovel::Collection& fila);
    void AgregarMAC_RP(bool p_booPresentador, const kovel::CollectionPtr& p_Datos);
    void EscribirSeccion(const std::string& clave, Salida& fichero, const kovel::CollectionPtr& datos,
                         const kovel::CollectionPtr& tablas, bool formaSimple, const std::string& marca,
                         std::int32_t primeraFila);
    bool booGenerarLineasSeccion(const std::string& clave, const kovel::CollectionPtr& datos,
                                 const kovel::CollectionPtr& tablas, std::vector<std::string>& lineas, bool formaSimple,
                                 const std::string& marca, std::int32_t primeraFila);
    std::string strFormarLineaXML(const std::string& nombre, const std::string& valor) const;
    std::string strFormarLineaXML(const std::string& nombre, const std::string& valor, bool imprimible,
                                  bool tratado) const;
    bool EscribirLinea(Salida& fichero, const std::string& texto, bool finLinea);
    // A line carried over from another file, its bytes kept, between a
    // prefix and a suffix of ours.
    bool EscribirCopia(Salida& fichero, const std::string& prefijo, const std::string& bytes, const std::string& sufijo);
    bool AbrirFichero(const std::string& ruta, Salida& fichero);
    void CerrarFichero(Salida& fichero);
    bool booObtenerValorElemento(const kovel::CollectionPtr& datos, std::int32_t contador, std::string& valor) const;
    bool booAgregarInfoImpresos(Salida& fichero, const std::string& ruta, std::int32_t declaracion, bool unRegPorPag);
    bool booConcatenarFicheros(const std::string& destino, const std::string& origen);
    void CopiarFichero(const std::string& origen, const std::string& destino);
    void BorrarFicherosImpresos();
    // A copied record: refused (message, failure) when it holds CR or LF.
    bool booLineaCopiable(const std::string& linea, const std::string& titulo);

    std::vector<Seccion> m_colFormato;
    // What m_colFormato holds, when its last load succeeded.
    std::weak_ptr<kovel::db::Database> m_dtbFormato;
    std::string m_strTablaFormato;
    std::vector<kovel::CollectionPtr> m_colPDF;
    std::vector<std::string> m_colFicherosCoordenadas;
    clsFicTemporal m_objFicTemporal;
    std::string m_strFicheroDeclaraciones;
    kovel::CollectionPtr m_colMAC_RP;
    // Set when a line with CR or LF was refused: the generation fails.
    bool m_booLineaRechazada = false;
};

// A copy left for the user: `bytes` made whole under `destino` (a link
// there written through), flushed before it is named. With `carpeta` false
// its folder is left unflushed, for a run that flushes that folder once
// after its last copy. False with the reason.
bool booGuardarCopiaEntera(const std::string& destino, std::string_view bytes, bool carpeta, std::string* error);
