// clsValFecha: reading, century and check of a typed date (see
// date_validator.h).
#include "validation/date_validator.h"

#include "platform/date.h"
#include "platform/text.h"
#include "validation/text_chars.h"

using namespace validation_detail;

clsValFecha::clsValFecha(CenturyPivot pivot, YearClock clock)
    : m_pivot(pivot), m_clock(std::move(clock))
{
    if (!m_clock) m_clock = [] { return kovel::Date::today().year(); };
    Iniciar_Propiedades();
}

// --- Parts ---------------------------------------------------------------

short clsValFecha::intDia() { return m_estado.Leer("Get_intDia", short(0), [&] { return m_intDia; }); }
short clsValFecha::intMes() { return m_estado.Leer("Get_intMes", short(0), [&] { return m_intMes; }); }
short clsValFecha::intAno() { return m_estado.Leer("Get_intAno", short(0), [&] { return m_intAno; }); }
short clsValFecha::intAno_con_siglo()
{
    return m_estado.Leer("Get_intAno_con_Siglo", short(0), [&] { return m_intAno_con_siglo; });
}
short clsValFecha::intNum_Digitos_Dia()
{
    return m_estado.Leer("Get_intNum_Digitos_Dia", short(0), [&] { return m_intNum_Digitos_Dia; });
}
short clsValFecha::intNum_Digitos_Mes()
{
    return m_estado.Leer("Get_intNum_Digitos_Mes", short(0), [&] { return m_intNum_Digitos_Mes; });
}
short clsValFecha::intNum_Digitos_Ano()
{
    return m_estado.Leer("Get_intNum_Digitos_Ano", short(0), [&] { return m_intNum_Digitos_Ano; });
}
std::string clsValFecha::strDia() { return m_estado.Leer("Get_strDia", std::string(), [&] { return m_strDia; }); }
std::string clsValFecha::strMes() { return m_estado.Leer("Get_strMes", std::string(), [&] { return m_strMes; }); }
std::string clsValFecha::strAno() { return m_estado.Leer("Get_strAno", std::string(), [&] { return m_strAno; }); }
bool clsValFecha::booHay_Separador()
{
    return m_estado.Leer("Get_booHay_Separador", false, [&] { return m_booHay_Separador; });
}
std::string clsValFecha::strSeparador()
{
    return m_estado.Leer("Get_strSeparador", std::string(), [&] { return m_strSeparador; });
}
std::string clsValFecha::strDia_dd()
{
    return m_estado.Leer("Get_strDia_dd", std::string(),
                         [&] { return m_intNum_Digitos_Dia == 1 ? "0" + m_strDia : m_strDia; });
}
std::string clsValFecha::strMes_mm()
{
    return m_estado.Leer("Get_strMes_mm", std::string(),
                         [&] { return m_intNum_Digitos_Mes == 1 ? "0" + m_strMes : m_strMes; });
}
std::string clsValFecha::strAno_con_Siglo()
{
    return m_estado.Leer("Get_strAno_con_Siglo", std::string(), [&] { return m_strAno_con_Siglo; });
}
std::string clsValFecha::strAno_aaaa()
{
    return m_estado.booFormato_Correcto() ? m_strAno_con_Siglo : std::string();
}
std::string clsValFecha::strAno_aa()
{
    if (!m_estado.booFormato_Correcto()) return {};
    return kovel::text::right(m_strAno_con_Siglo, 2);
}

// --- Rebuilt layouts -----------------------------------------------------

std::string clsValFecha::separadorSalida(const kovel::Value* arg) const
{
    if (arg) {
        std::string c = kovel::text::left(arg->toText(), 1);
        if (c.empty()) c = " ";
        if (c != " ") return c;
    }
    return m_booHay_Separador ? m_strSeparador : std::string("/");
}

std::string clsValFecha::componer(const std::string& a, const std::string& b, const std::string& c,
                                  const kovel::Value* arg, const char* caption)
{
    return m_estado.Leer(caption, std::string(), [&] {
        const std::string s = separadorSalida(arg);
        return a + s + b + s + c;
    });
}

std::string clsValFecha::strFechaS_ddmmaa()
{
    return componer(strDia_dd(), strMes_mm(), strAno_aa(), nullptr, "Get_strFechaS_ddmmaa");
}
std::string clsValFecha::strFechaS_ddmmaa(const kovel::Value& p)
{
    return componer(strDia_dd(), strMes_mm(), strAno_aa(), &p, "Get_strFechaS_ddmmaa");
}
std::string clsValFecha::strFechaS_ddmmaaaa()
{
    return componer(strDia_dd(), strMes_mm(), strAno_aaaa(), nullptr, "Get_strFechaS_ddmmaaaa");
}
std::string clsValFecha::strFechaS_ddmmaaaa(const kovel::Value& p)
{
    return componer(strDia_dd(), strMes_mm(), strAno_aaaa(), &p, "Get_strFechaS_ddmmaaaa");
}
std::string clsValFecha::strFechaS_aammdd()
{
    return componer(strAno_aa(), strMes_mm(), strDia_dd(), nullptr, "Get_strFechaS_aammdd");
}
std::string clsValFecha::strFechaS_aammdd(const kovel::Value& p)
{
    return componer(strAno_aa(), strMes_mm(), strDia_dd(), &p, "Get_strFechaS_aammdd");
}
std::string clsValFecha::strFechaS_aaaammdd()
{
    return componer(strAno_aaaa(), strMes_mm(), strDia_dd(), nullptr, "Get_strFechaS_aaaammdd");
}
std::string clsValFecha::strFechaS_aaaammdd(const kovel::Value& p)
{
    return componer(strAno_aaaa(), strMes_mm(), strDia_dd(), &p, "Get_strFechaS_aaaammdd");
}
std::string clsValFecha::strFecha_ddmmaa()
{
    return m_estado.Leer("Get_strFecha_ddmmaa", std::string(), [&] { return strDia_dd() + strMes_mm() + strAno_aa(); });
}
std::string clsValFecha::strFecha_ddmmaaaa()
{
    return m_estado.Leer("Get_strFecha_ddmmaaaa", std::string(),
                         [&] { return strDia_dd() + strMes_mm() + strAno_aaaa(); });
}
kovel::Value clsValFecha::strFecha_aammdd()
{
    if (!m_estado.booFormato_Correcto()) return kovel::Value();
    return kovel::Value(strAno_aa() + strMes_mm() + strDia_dd());
}
std::string clsValFecha::strFecha_aaaammdd()
{
    return m_estado.Leer("Get_strFecha_aaaammdd", std::string(),
                         [&] { return strAno_aaaa() + strMes_mm() + strDia_dd(); });
}
std::string clsValFecha::strFecha()
{
    return m_estado.Leer("Get_strFecha", std::string(), [&] {
        if (m_Formato == tipffDDMMAAAA) return strFecha_ddmmaaaa();
        if (m_Formato == tipffaaaammdd) return strFecha_aaaammdd();
        return std::string();
    });
}
std::string clsValFecha::strFechaS()
{
    return m_estado.Leer("Get_strFechaS", std::string(), [&] {
        if (m_Formato == tipffDDMMAAAA) return strFechaS_ddmmaaaa();
        if (m_Formato == tipffaaaammdd) return strFechaS_aaaammdd();
        return std::string();
    });
}

// --- Settings ------------------------------------------------------------

void clsValFecha::ReAnalizar()
{
    m_estado.Reanalizar([&](const std::string& v) { strValor(v); });
}

void clsValFecha::strSeparadores_Validos(const std::string& value)
{
    try {
        if (value == m_strSeparadores_Validos) return;
        m_strSeparadores_Validos = value;
        ReAnalizar();
    } catch (...) {
        m_estado.Mostrar_Fallo("Let_strSeparadores_Validos");
    }
}

void clsValFecha::Formato(tipFormatoFecha value)
{
    try {
        if (value == m_Formato) return;
        m_Formato = value;
        ReAnalizar();
    } catch (...) {
        m_estado.Mostrar_Fallo("Let_Formato");
    }
}

void clsValFecha::intAno_Mayor_Valido(short value)
{
    try {
        if (value < 1500 || value > 2500 || value == m_intAno_Mayor_Valido || value <= m_intAno_Menor_Valido)
            return;
        m_intAno_Mayor_Valido = value;
        ReAnalizar();
    } catch (...) {
        m_estado.Mostrar_Fallo("Let_intAno_Mayor_Valido");
    }
}

void clsValFecha::intAno_Menor_Valido(short value)
{
    try {
        if (value < 1500 || value > 2500 || value == m_intAno_Menor_Valido || value >= m_intAno_Mayor_Valido)
            return;
        m_intAno_Menor_Valido = value;
        ReAnalizar();
    } catch (...) {
        m_estado.Mostrar_Fallo("Let_intAno_Menor_Valido");
    }
}

std::string clsValFecha::strSeparadores_Validos() const { return m_strSeparadores_Validos; }
tipFormatoFecha clsValFecha::Formato() const { return m_Formato; }
short clsValFecha::intAno_Menor_Valido() const { return m_intAno_Menor_Valido; }
short clsValFecha::intAno_Mayor_Valido() const { return m_intAno_Mayor_Valido; }
bool clsValFecha::booFmt_Correcto() const { return m_estado.booFormato_Correcto(); }
bool clsValFecha::booVal_Correcto() const { return m_estado.booValor_Correcto(); }
std::string clsValFecha::strValor() const { return m_estado.strValor(); }
short clsValFecha::intError() const { return m_estado.intError(); }

void clsValFecha::strValor(const std::string& value)
{
    try {
        m_estado.Asignar(value, [&] {
            Iniciar_Propiedades();
            if (Analizar()) Validar();
        });
    } catch (...) {
        m_estado.Mostrar_Fallo("Let_strValor");
    }
}

// --- Analysis ------------------------------------------------------------

void clsValFecha::Iniciar_Propiedades()
{
    try {
        m_texto.clear();
        m_intNum_Digitos_Dia = m_intNum_Digitos_Mes = m_intNum_Digitos_Ano = 0;
        m_strDia.clear();
        m_strMes.clear();
        m_strAno.clear();
        m_intDia = m_intMes = m_intAno = 0;
        m_booHay_Separador = false;
        m_strSeparador = "0";
        m_intAno_con_siglo = 0;
        m_strAno_con_Siglo.clear();
        m_booFallo = false;
    } catch (...) {
        m_estado.Mostrar_Fallo("Iniciar_Propiedades");
    }
}

bool clsValFecha::Analizar()
{
    try {
        if (!m_estado.booValor_Iniciado()) return false;
        m_texto = chars(m_estado.strValor());
        std::size_t pos = 0;
        const auto siguePermitido = [&] { return m_estado.intError() == 0 && pos != 0; };
        if (m_Formato == tipffDDMMAAAA) {
            pos = Analizar_Dia(1, true);
            if (siguePermitido()) pos = Analizar_Mes(pos);
            if (siguePermitido()) pos = Analizar_Ano(pos, false);
        } else if (m_Formato == tipffaaaammdd) {
            pos = Analizar_Ano(1, true);
            if (siguePermitido()) pos = Analizar_Mes(pos);
            if (siguePermitido()) pos = Analizar_Dia(pos, false);
        } else {
            return false;
        }
        if (pos == 0 || m_estado.intError() != 0) return false;   // a part was refused
        if (pos > m_texto.size()) {
            m_estado.booFormato_Correcto(true);
            Asignar_Siglo_Ano();
            return true;
        }
        m_estado.intError(4);
        return false;
    } catch (...) {
        m_estado.Mostrar_Fallo("[ValFecha]Analizar");
        return false;
    }
}

std::size_t clsValFecha::Analizar_Dia(std::size_t inicio, bool separador)
{
    try {
        return Analizar_Parte(Parte::Dia, inicio, separador);
    } catch (...) {
        m_estado.Mostrar_Fallo("[ValFecha]Analizar_Dia");
        return 0;
    }
}

std::size_t clsValFecha::Analizar_Mes(std::size_t inicio)
{
    try {
        return Analizar_Parte(Parte::Mes, inicio, false);
    } catch (...) {
        m_estado.Mostrar_Fallo("[ValFecha]Analizar_Mes");
        return 0;
    }
}

std::size_t clsValFecha::Analizar_Ano(std::size_t inicio, bool separador)
{
    try {
        return Analizar_Parte(Parte::Ano, inicio, separador);
    } catch (...) {
        m_estado.Mostrar_Fallo("[ValFecha]Analizar_Ano");
        return 0;
    }
}

// Reads one part from the 1-based position `inicio`; returns the position
// after the last character used, or 0 when the part is refused.
std::size_t clsValFecha::Analizar_Parte(Parte parte, std::size_t inicio, bool separador)
{
    const std::size_t maximo = parte == Parte::Ano ? 4 : 2;
    std::string digitos;
    std::size_t cuenta = 0;
    std::size_t pos = inicio;
    while (pos >= 1 && pos <= m_texto.size()) {
        const std::string& c = m_texto[pos - 1];
        if (isDigit(c)) {
            if (cuenta == maximo) break;   // the part ends before this digit
            digitos += c;
            ++cuenta;
            ++pos;
            continue;
        }
        if (parte != Parte::Mes) {
            if (separador && (m_strSeparadores_Validos.empty() || containsChar(m_strSeparadores_Validos, c))) {
                m_booHay_Separador = true;
                m_strSeparador = c;
                ++pos;
            } else {
                m_booFallo = true;
            }
        } else if (m_booHay_Separador && c == m_strSeparador) {
            ++pos;
        } else {
            m_booFallo = true;
        }
        break;
    }
    if (cuenta == 0) m_booFallo = true;
    if (m_booFallo) {
        m_estado.intError(parte == Parte::Dia ? 1 : parte == Parte::Mes ? 2 : 3);
        return 0;
    }
    const short valor = static_cast<short>(std::stoi(digitos));
    const short n = static_cast<short>(cuenta);
    switch (parte) {
    case Parte::Dia: m_strDia = digitos; m_intDia = valor; m_intNum_Digitos_Dia = n; break;
    case Parte::Mes: m_strMes = digitos; m_intMes = valor; m_intNum_Digitos_Mes = n; break;
    case Parte::Ano: m_strAno = digitos; m_intAno = valor; m_intNum_Digitos_Ano = n; break;
    }
    return pos;
}

void clsValFecha::Asignar_Siglo_Ano()
{
    try {
        int r = m_clock();
        if (r <= 2000) r = 2020;
        switch (m_intNum_Digitos_Ano) {
        case 1:
            m_intAno_con_siglo = static_cast<short>(m_intAno + 2000);
            m_strAno_con_Siglo = "200" + m_strAno;
            break;
        case 2: {
            const int pivote = m_pivot == CenturyPivot::Library ? (r + 1) % 2000 : r % 2000;
            if (m_intAno > pivote) {
                m_intAno_con_siglo = static_cast<short>(m_intAno + 1900);
                m_strAno_con_Siglo = "19" + m_strAno;
            } else {
                m_intAno_con_siglo = static_cast<short>(m_intAno + 2000);
                m_strAno_con_Siglo = "20" + m_strAno;
            }
            break;
        }
        case 3:
            if (m_intAno >= 500) {
                m_intAno_con_siglo = static_cast<short>(m_intAno + 1000);
                m_strAno_con_Siglo = "1" + m_strAno;
            } else {
                m_intAno_con_siglo = static_cast<short>(m_intAno + 2000);
                m_strAno_con_Siglo = "2" + m_strAno;
            }
            break;
        default:
            m_intAno_con_siglo = m_intAno;
            m_strAno_con_Siglo = m_strAno;
            break;
        }
    } catch (...) {
        m_estado.Mostrar_Fallo("Asignar_Siglo_Ano");
    }
}

bool clsValFecha::booEs_Bisiesto(int ano)
{
    if (ano == 0) return false;
    if (ano % 100 != 0) return ano % 4 == 0;
    return (ano / 100) % 4 == 0;
}

bool clsValFecha::Validar()
{
    try {
        if (!m_estado.booValor_Iniciado() || !m_estado.booFormato_Correcto()) return false;
        static const char kMeses31[] = "SNSNSNSSNSNS";
        short codigo = 0;
        if (m_intDia < 1 || m_intDia > 31) codigo = 10;
        else if (m_intMes < 1 || m_intMes > 12) codigo = 11;
        else if (m_intAno_con_siglo > m_intAno_Mayor_Valido) codigo = 12;
        else if (m_intAno_con_siglo < m_intAno_Menor_Valido) codigo = 13;
        else if (m_intDia == 31 && kMeses31[m_intMes - 1] != 'S') codigo = 14;
        else if (m_intMes == 2 && m_intDia > 29) codigo = 15;
        else if (m_intMes == 2 && m_intDia == 29 && !booEs_Bisiesto(m_intAno_con_siglo)) codigo = 16;
        if (codigo != 0) {
            m_estado.intError(codigo);
            return false;
        }
        m_estado.booValor_Correcto(true);
        return true;
    } catch (...) {
        return false;
    }
}
