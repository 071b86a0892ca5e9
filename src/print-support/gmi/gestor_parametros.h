// The print module's run parameters: the definitions (name, INI section and
// key, default, mandatory flag, data type, input kind, sequence) come from a
// table of the read database; the values from the parameter file the main
// program writes, or from the entry window when no file is given.
#pragma once

#include "platform/collection.h"
#include "platform/database.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <utility>

namespace gmi {

class clsGestorParametros {
public:
    std::string strFicheroParametros;

    const std::string& strFicheroINI() const { return m_strFicheroINI; }
    void strFicheroINI(const std::string& p_str) { m_strFicheroINI = p_str; }

    // Replaces the default of the named definition, keeping its field order.
    void FicheroDatosDefecto(const std::string& p_strValor, const std::string& p_strNomClave);
    void FicheroLOGDefecto(const std::string& p_strValor, const std::string& p_strNomClave);

    std::int32_t lngParametro(const std::string& p_strNombre) const;
    void strParametro(const std::string& p_strNombre, const std::string& p_strValor);
    std::string strParametro(const std::string& p_strNombre) const;
    // Entry "ZEV" of section "Parametros" of the parameter file. Every
    // return of a run asks, and the file does not change while the run it
    // drives goes on: it is read again only when its name, size or time of
    // change differ from the last reading.
    bool BooZev() const;
    std::string strParametroCont(std::int16_t p_intContador) const;

    bool booCargarConfiguracion(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strTabla);
    bool booCargar_FicParametros(const std::string& p_strFichero, bool& p_booAceptado);
    bool booCargar_FicParametros(const std::string& p_strFichero, bool& p_booAceptado, bool& p_booValDef);
    // The longest value the parameter file's reader gives: any other value
    // is cut there; a file's name is read whole and told too long instead.
    static constexpr long kLargoMaximoValor = 254;
    // The file parameters (a file input in the entry window) whose value in
    // the last file loaded is longer than that: name and length, in
    // sequence order.
    const std::vector<std::pair<std::string, long>>& colFicherosDemasiadoLargos() const
    {
        return m_colFicherosLargos;
    }
    // The first problem by sequence in p_strError; no box.
    bool booValidarParametros(std::string& p_strError) const;

    const kovel::CollectionPtr& colDefiniciones() const { return m_colDefiniciones; }
    const kovel::CollectionPtr& colValoresParametros() const { return m_colValoresParametros; }

private:
    std::string m_strFicheroINI;
    // The ZEV entry and the parameter file it was read from (name, size,
    // time of change).
    mutable std::optional<std::pair<std::string, bool>> m_zevLeido;
    kovel::CollectionPtr m_colDefiniciones = kovel::Collection::create();
    kovel::CollectionPtr m_colValoresParametros = kovel::Collection::create();
    std::vector<std::pair<std::string, long>> m_colFicherosLargos;
};

// The refusal of a file parameter whose name is longer than
// clsGestorParametros::kLargoMaximoValor, naming its entry, its section and
// its length, in Basque for the language "E", else in Spanish.
std::string strFicheroDemasiadoLargo(const std::string& p_strSeccion, const std::string& p_strEntrada,
                                     long p_lngLargo, const std::string& p_strIdioma);

// Whether a text reads as a number as a whole (blanks around, a sign, digits
// with one point, an exponent).
bool booEsNumero(const std::string& p_strTexto);

} // namespace gmi
