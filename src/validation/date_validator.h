// clsValFecha: checks a date typed as text (day, month, year or year, month,
// day; separators optional, one kind per text) and gives back its parts, the
// year with its century and the date rebuilt in several layouts. Follows the
// held-text protocol of clsValidacion; a stored change of any setting
// analyses the held text again.
//
// Two-digit years get their century from a pivot that moves with the current
// year R (the clock's year when later than 2000, else 2020). The library's
// build takes '00' up to (R + 1) mod 2000 as 20xx and later ones as 19xx; the
// filing manager's build (CenturyPivot::FilingManager) pivots at R mod 2000,
// one year earlier. The current year comes from an injectable clock so that
// the rule can be tested on any day.
#pragma once

#include "platform/value.h"
#include "validation/validator_state.h"

#include <cstdint>
#include <functional>
#include <string>

enum tipFormatoFecha : std::int32_t {
    tipffDDMMAAAA = 0,   // day, month, year
    tipffaaaammdd = 1,   // year, month, day
};

class clsValFecha {
public:
    enum class CenturyPivot { Library, FilingManager };
    // Gives the current year; the system clock's when not set.
    using YearClock = std::function<int()>;

    explicit clsValFecha(CenturyPivot pivot = CenturyPivot::Library, YearClock clock = {});

    short intDia();
    std::string strFechaS_ddmmaa();
    std::string strFechaS_ddmmaa(const kovel::Value& p_strSeparador);
    std::string strFechaS_ddmmaaaa();
    std::string strFechaS_ddmmaaaa(const kovel::Value& p_strSeparador);
    std::string strFechaS_aammdd();
    std::string strFechaS_aammdd(const kovel::Value& p_strSeparador);
    std::string strFechaS_aaaammdd();
    std::string strFechaS_aaaammdd(const kovel::Value& p_strSeparador);
    std::string strFecha_ddmmaa();
    std::string strFecha_ddmmaaaa();
    std::string strFecha();
    std::string strFechaS();
    kovel::Value strFecha_aammdd();   // Empty when the format is not correct
    std::string strFecha_aaaammdd();
    short intNum_Digitos_Dia();
    short intNum_Digitos_Mes();
    short intNum_Digitos_Ano();
    short intMes();
    short intAno();
    short intAno_con_siglo();
    void strSeparadores_Validos(const std::string& value);
    void Formato(tipFormatoFecha value);
    std::string strSeparadores_Validos() const;
    tipFormatoFecha Formato() const;
    short intAno_Menor_Valido() const;
    short intAno_Mayor_Valido() const;
    void intAno_Mayor_Valido(short value);
    void intAno_Menor_Valido(short value);
    std::string strDia();
    bool booFmt_Correcto() const;
    bool booVal_Correcto() const;
    bool booHay_Separador();
    std::string strMes();
    std::string strSeparador();
    std::string strAno();
    std::string strMes_mm();
    std::string strDia_dd();
    std::string strAno_aaaa();
    std::string strAno_aa();
    std::string strAno_con_Siglo();
    void strValor(const std::string& value);
    std::string strValor() const;
    short intError() const;

private:
    enum class Parte { Dia, Mes, Ano };

    void Iniciar_Propiedades();
    bool Analizar();
    std::size_t Analizar_Dia(std::size_t inicio, bool separador);
    std::size_t Analizar_Mes(std::size_t inicio);
    std::size_t Analizar_Ano(std::size_t inicio, bool separador);
    std::size_t Analizar_Parte(Parte parte, std::size_t inicio, bool separador);
    void Asignar_Siglo_Ano();
    bool Validar();
    static bool booEs_Bisiesto(int ano);
    void ReAnalizar();
    std::string separadorSalida(const kovel::Value* arg) const;
    std::string componer(const std::string& a, const std::string& b, const std::string& c,
                         const kovel::Value* arg, const char* caption);

    CenturyPivot m_pivot;
    YearClock m_clock;
    clsValidacion m_estado;
    std::string m_strSeparadores_Validos = "/-.";
    tipFormatoFecha m_Formato = tipffDDMMAAAA;
    short m_intAno_Menor_Valido = 1500;
    short m_intAno_Mayor_Valido = 2500;

    std::vector<std::string> m_texto;   // characters of the text under analysis
    short m_intNum_Digitos_Dia = 0, m_intNum_Digitos_Mes = 0, m_intNum_Digitos_Ano = 0;
    std::string m_strDia, m_strMes, m_strAno;
    short m_intDia = 0, m_intMes = 0, m_intAno = 0;
    bool m_booHay_Separador = false;
    std::string m_strSeparador = "0";
    short m_intAno_con_siglo = 0;
    std::string m_strAno_con_Siglo;
    bool m_booFallo = false;
};
