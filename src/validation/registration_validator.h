// clsValMatricula: checks a Spanish vehicle registration typed as text. It
// splits the text into a letter prefix, a group of digits and a letter
// suffix, recognises the layout (the provincial layouts "11" to "15", whose
// two-character prefix must be a province code, and the national layouts
// "2N", "2E", "2R", "2C") and rebuilds the number with or without
// separators. The text is taken as typed: no trimming, no case change, so
// lower-case letters are refused. Follows the held-text protocol of
// clsValidacion; changing the accepted separators analyses the held text
// again.
#pragma once

#include "platform/collection.h"
#include "validation/validator_state.h"

#include <string>
#include <vector>

class clsValMatricula {
public:
    clsValMatricula();

    std::string strMatriculaS();
    std::string strMatricula();
    short intNum_Car_Prefijo();
    short intNum_Digitos();
    short intNum_Car_Sufijo();
    void strSeparadores_Validos(const std::string& value);
    std::string strSeparadores_Validos();
    std::string strFormato() const;     // always readable
    std::string strProvincia() const;   // always readable
    std::string strPrefijo();
    bool booFmt_Correcto();
    bool booVal_Correcto();
    bool booHay_Separador();
    bool booHay_Espacio_Sufijo();
    bool booHay_Espacio_Prefijo();
    std::string strDigitos();
    std::string strSeparador();
    std::string strSufijo();
    void strValor(const std::string& value);
    std::string strValor() const;
    short intError() const;

private:
    void Iniciar_Propiedades();
    bool Analizar();
    std::size_t Analizar_Prefijo(std::size_t inicio);
    std::size_t Analizar_Digitos(std::size_t inicio);
    std::size_t Analizar_Sufijo(std::size_t inicio);
    bool Validar();
    bool ValidarProvincia();

    clsValidacion m_estado;
    std::string m_strSeparadores_Validos = "-";
    kovel::CollectionPtr m_colProvincias;

    std::vector<std::string> m_texto;
    std::string m_strPrefijo;
    bool m_booHay_Espacio_Prefijo = false;
    std::string m_strDigitos;
    std::string m_strSufijo;
    bool m_booHay_Espacio_Sufijo = false;
    bool m_booHay_Separador = false;
    std::string m_strSeparador = "0";
    std::string m_strFormato;
    std::string m_strProvincia;
    bool m_booFallo = false;
};
