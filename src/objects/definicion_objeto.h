// clsDefinicionObjeto: the definition of one object, an ordered set of typed
// properties, each one a row of the objects table. The rows are kept as they
// were read (a keyed collection of texts per row, keyed by upper-case column
// name). An attribute is converted from its cell the first time it is asked
// and the converted form is kept beside the row, together with the cell's
// value; every later query first checks that the row is still the one at
// that place and the cell still holds that value, so a row or cell changed
// by anyone is read again. A bad cell is never kept: it fails, with its box,
// every query that reads it.
//
// Property names are looked up without regard to letter case and are never
// trimmed: blanks around a name are part of it. Positions count from 1.
//
// Every operation traps its own failures: it shows the failure in an
// information box titled after the attribute, and returns its empty result
// (0, "", false). ObtenerListaPropiedades alone stays silent.
#pragma once

#include "objects/escritor_mapa.h"
#include "platform/collection.h"
#include "platform/value.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class clsDefinicionObjeto {
public:
    // The object's name; empty until the loader sets it.
    std::string strNombre;
    // The property rows in ascending ORDEN, each under its CAMPO as stored.
    kovel::CollectionPtr Propiedades = kovel::Collection::create();

    // Empties the instance and fills it with every property's default.
    bool booCrearObjeto(const kovel::CollectionPtr& p_Objeto);
    // Adds a row under its CAMPO; false (after a box) when the name is taken.
    bool booCargarPropiedad(const kovel::CollectionPtr& p_colFila);

    std::int32_t lngNumero(const std::string& p_strPropiedad);
    std::int32_t lngLongitudExterna(const std::string& p_strPropiedad);
    std::int32_t lngLongitudSalida(const std::string& p_strPropiedad);
    std::int32_t lngContador(const std::string& p_strPropiedad);
    std::int32_t lngContadorAlternativo(const std::string& p_strPropiedad);
    std::string strTipoMemoria(const std::string& p_strPropiedad);
    // The memory type when its cell reads without a failure (and so without
    // a box); false otherwise.
    bool booTipoMemoriaSinAviso(const std::string& p_strPropiedad, std::string& p_strTipo);
    std::string strTipoDato(const std::string& p_strPropiedad);
    std::string strTipoExterno(const std::string& p_strPropiedad);
    std::string strTipoSalida(const std::string& p_strPropiedad);
    std::string strModalidad(const std::string& p_strPropiedad);
    std::string strTag(const std::string& p_strPropiedad);
    // CAMPO of the row at a 1-based position, upper case and trimmed.
    std::string strPropiedad(std::int16_t p_intNdx);
    bool booObligatorio(const std::string& p_strPropiedad);
    bool booAdmiteNegativo(const std::string& p_strPropiedad);
    // DES_EUS for the language "E" (any case, blanks around), else DES_CAS.
    std::string strDescripcion(const std::string& p_strPropiedad, const std::string& p_strIdioma);
    // The property's starting value, typed by its memory type.
    kovel::Value varValorDefecto(const std::string& p_strPropiedad);
    // Empties the list and adds every CAMPO, as stored, in definition order.
    void ObtenerListaPropiedades(const kovel::CollectionPtr& p_colLista);
    std::int32_t lngPartida(const std::string& p_strPropiedad);
    // PARTIDA of a row of this table, trimmed (0 when empty); throws when
    // the row has no such column or its text is no number.
    static std::int32_t partidaDeFila(const kovel::CollectionPtr& p_colFila);
    bool booSubPartida(const std::string& p_strPropiedad);

    // Output forms (print map, file map, box table).
    std::string strValorPAN(const std::string& p_strPropiedad, const kovel::CollectionPtr& p_ValoresObjeto,
                            const std::string& p_strIdioma);
    bool booObtenerMAC_IMP(const kovel::CollectionPtr& p_ValoresObjeto, const kovel::CollectionPtr& p_MAC_IMP,
                           bool p_booUtilizarContadorAlternativo, const std::string& p_strIdioma);
    std::string strValorFIC(const std::string& p_strPropiedad, const kovel::CollectionPtr& p_ValoresObjeto);
    std::string strValorTablaPartidas(const std::string& p_strPropiedad, const kovel::CollectionPtr& p_ValoresObjeto,
                                      bool p_booValorRenta);
    bool booObtenerMAC_FIC(const kovel::CollectionPtr& p_ValoresObjeto, const kovel::CollectionPtr& p_MAC_FIC,
                           bool p_booUtilizarContadorAlternativo);
    // The same walks, each entry handed to a writer (see clsEscritorMapa).
    bool booObtenerMAC_IMP(const kovel::CollectionPtr& p_ValoresObjeto, clsEscritorMapa& p_MAC_IMP,
                           bool p_booUtilizarContadorAlternativo, const std::string& p_strIdioma);
    bool booObtenerMAC_FIC(const kovel::CollectionPtr& p_ValoresObjeto, clsEscritorMapa& p_MAC_FIC,
                           bool p_booUtilizarContadorAlternativo);
    bool booObtenerTablaPartidas(const kovel::CollectionPtr& p_ValoresObjeto, const kovel::CollectionPtr& p_TablaPartidas,
                                 bool p_booTexto);
    bool booAgregarItemTablaPartidas(std::int32_t p_lngPartida, const std::string& p_strValor,
                                     const kovel::CollectionPtr& p_colTablaPartidas);

    std::int16_t intDecimales(const std::string& p_strPropiedad);

private:
    // The columns whose converted form is kept.
    enum Columna : unsigned char {
        kCampo, kTipo, kTipoDato, kTipoExt, kTipoSal, kModalidad, kTag, kNum, kLonExt, kLonSal, kContador,
        kContadorAlternativo, kPartida, kDecimales, kObligatorio, kAdmiteNeg, kSubPartida, kColumnas
    };
    // One cell as it was converted: its place in the row and its text then
    // (what tells whether it changed since), and the converted forms. The
    // texts live in the row's store (FilaLeida::textos), so that the kept
    // attributes of a property stay small: the walks over every property
    // read them all, and a large store would not stay in the cache.
    struct Celda {
        enum Estado : unsigned char { SinLeer, Lista, Fallida } estado = SinLeer;
        // The column was seen at `lugar` while the row had its kept revision
        // number: its key need not be compared again until the number moves
        // (a key or a place changes only through the row's own operations).
        bool lugarVisto = false;
        // The cell held a text when it was converted; any other value is
        // converted again on every read.
        bool esTexto = false;
        std::uint32_t lugar = 0;          // 0-based place in the row
        std::int32_t numero = 0;
        std::uint32_t inicio = 0;         // the cell's text in the store, then its converted text
        std::uint32_t largoCrudo = 0;
        std::uint32_t inicioTexto = 0;    // the converted text (it may be the cell's text itself)
        std::uint32_t largoTexto = 0;
    };
    struct FilaLeida {
        // Held, so that no other row can ever come to live at its address.
        kovel::CollectionPtr fila;
        // The row's revision number when the places of its cells were seen.
        std::uint64_t revision = 0;
        std::string textos;
        std::array<Celda, kColumnas> celdas;
    };
    // A converted cell as handed to a query: valid until the next cell of
    // the same row is converted, so the caller copies what it keeps.
    struct Leida {
        std::string_view crudo;   // the cell's text
        std::string_view texto;   // upper case and trimmed (a counter: its map key)
        std::int32_t numero = 0;
    };

    // The row of a property; throws 5 when the definition does not hold it.
    kovel::CollectionPtr fila(const std::string& p_strPropiedad) const;
    // The kept row at a 1-based place, made anew when another row is there
    // now; nullptr when the place holds no row.
    FilaLeida* filaEn(int p_lngLugar);
    // The row at a 0-based place kept anew.
    FilaLeida* filaNueva(std::size_t p_lngLugar, const kovel::ObjectRef& p_ref);
    // The converted cell of the property's column, checked against the row
    // as it is now and converted again when it changed; false when the
    // property, the column or the conversion fails (the caller's own
    // reading then meets that failure and shows it). p_lngLugar is the
    // property's place when the caller knows it, else 0.
    bool celdaLeida(const std::string& p_strPropiedad, int p_lngLugar, Columna p_columna, Leida& p_leida);
    // celdaLeida past its usual case: the place and text checked in full.
    bool celdaComprobada(FilaLeida& p_leida, Columna p_columna, Leida& p_resultado);
    // Converts the cell anew from the row as it is now.
    bool convertirCelda(FilaLeida& p_leida, Columna p_columna, Leida& p_resultado);
    // The place of the row at p_lngLugar when its own upper-case, trimmed
    // name finds it again; 0 otherwise (the name then leads elsewhere, or
    // nowhere).
    int lugarPropio(int p_lngLugar, std::string_view p_strNombre) const;
    // The walks' step: the name strPropiedad gives for the place, and the
    // place that name finds when it is this one (else 0).
    int lugarDeNombre(int p_lngLugar, std::string& p_strNombre);

    // A text column, upper case and trimmed, under the given failure title.
    std::string textoColumna(const std::string& p_strPropiedad, Columna p_columna, const char* p_strTitulo,
                             int p_lngLugar = 0);
    // A column read as a long (no test for the empty text).
    std::int32_t longColumna(const std::string& p_strPropiedad, Columna p_columna, const char* p_strTitulo,
                             int p_lngLugar = 0);
    // A Yes/No mark: true when the column, upper case and trimmed, is p_strMarca.
    bool marcaColumna(const std::string& p_strPropiedad, Columna p_columna, const char* p_strMarca,
                      const char* p_strTitulo);
    // The attribute queries for a property whose place may be known. The
    // data kind comes as its class (TipoDato in the output forms), with its
    // text kept in p_strTexto for a kind no form knows.
    std::int32_t claseTipoDato(const std::string& p_strPropiedad, int p_lngLugar, std::string& p_strTexto);
    std::int32_t numeroDe(const std::string& p_strPropiedad, int p_lngLugar);
    std::int16_t decimalesDe(const std::string& p_strPropiedad, int p_lngLugar);
    std::int32_t partidaDe(const std::string& p_strPropiedad, int p_lngLugar);
    // p_desfase: a walk's running shift between the definition's places and
    // the instance's (nullptr outside a walk).
    std::string valorPAN(const std::string& p_strPropiedad, int p_lngLugar, const kovel::CollectionPtr& p_ValoresObjeto,
                         const std::string& p_strIdioma, int* p_desfase = nullptr);
    std::string valorFIC(const std::string& p_strPropiedad, int p_lngLugar, const kovel::CollectionPtr& p_ValoresObjeto,
                         int* p_desfase = nullptr);
    std::string valorTablaPartidas(const std::string& p_strPropiedad, int p_lngLugar,
                                   const kovel::CollectionPtr& p_ValoresObjeto, bool p_booValorRenta,
                                   int* p_desfase = nullptr);

    // The converted rows by place (index 0 is place 1).
    std::vector<FilaLeida> m_filasLeidas;
    // The name a query by name found last, and its place (a guess: the key
    // at the place is compared before it is taken).
    std::string m_strUltimoNombre;
    int m_lngUltimoLugar = 0;
    // The walk shared by both maps.
    bool booObtenerMapa(const kovel::CollectionPtr& p_ValoresObjeto, clsEscritorMapa* p_objEscritor,
                        const kovel::CollectionPtr& p_colMapa, bool p_booAlternativo, bool p_booImpresion,
                        const std::string& p_strIdioma, const char* p_strTitulo);
};
