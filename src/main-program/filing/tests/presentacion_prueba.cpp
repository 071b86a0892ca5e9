// The filing tests' set-up (see presentacion_prueba.h).
#include "presentacion_prueba.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "records/procesador_ficheros.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace pruebas_presentacion {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

ConPresentacion::ConPresentacion()
{
    static const bool cargado = [] {
        KOVEL_MAIN::objProcesadorFicheros = std::make_shared<kovel::registros::clsProcesadorFicheros>();
        return KOVEL_MAIN::objProcesadorFicheros->booFormatos_Cargar(KOVEL_MAIN::objBDLectura->Dtb,
                                                                      "MI_FORMATO_ENTRADA");
    }();
    EXPECT_TRUE(cargado) << "MI_FORMATO_ENTRADA";
    m_fichero = m_carpeta.path() + "/ZEVDAT.TXT";
    m_cajas.clear();
}

ConPresentacion::~ConPresentacion()
{
    KOVEL_MAIN::objControlPartidas.reset();
    KOVEL_MAIN::boo2Semestre2010 = false;
}

CollectionPtr ConPresentacion::declaracion(const std::string& modelo, std::int32_t ejercicio,
                                           const std::string& periodo)
{
    clsDeclaracion decl;
    auto datos = nueva(decl, modelo, ejercicio, periodo);
    m_presentacion.strModeloEjecucion(modelo);
    return datos;
}

void ConPresentacion::poner(const CollectionPtr& datos, const std::string& objeto, const std::string& propiedad,
                            const Value& valor)
{
    ASSERT_TRUE(datos->collection(objeto)->contains(propiedad)) << objeto << "." << propiedad;
    KOVEL_MAIN::objGestorObjetos->AsignarValor(objeto, propiedad, valor, datos->collection(objeto));
}

bool ConPresentacion::escribir(const CollectionPtr& datos, const std::string& tipo)
{
    return m_presentacion.booCrearFichero(datos, m_fichero, tipo);
}

std::vector<std::string> ConPresentacion::lineas() const
{
    std::ifstream f(m_fichero, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string bytes = s.str();
    std::vector<std::string> r;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        const std::size_t fin = bytes.find("\r\n", inicio);
        EXPECT_NE(fin, std::string::npos) << "a line without CR LF";
        if (fin == std::string::npos)
            break;
        EXPECT_EQ(bytes.substr(inicio, fin - inicio).find('\n'), std::string::npos);
        r.push_back(kovel::codepage::toUtf8Lossy(bytes.substr(inicio, fin - inicio),
                                                 kovel::codepage::CodePage::Windows1252));
        inicio = fin + 2;
    }
    return r;
}

std::vector<std::string> ConPresentacion::tipos() const
{
    std::vector<std::string> r;
    for (const auto& l : lineas())
        r.push_back(campo(l, "TIPO_REG"));
    return r;
}

std::vector<std::string> ConPresentacion::deTipo(const std::string& tipo) const
{
    std::vector<std::string> r;
    for (const auto& l : lineas())
        if (campo(l, "TIPO_REG") == tipo)
            r.push_back(l);
    return r;
}

std::string ConPresentacion::campo(const std::string& registro, const std::string& nombre)
{
    return kovel::text::trim(KOVEL_MAIN::objProcesadorFicheros->strFTO_ExtraerCampo(registro, nombre, "", 0));
}

} // namespace pruebas_presentacion
